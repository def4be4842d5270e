#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"
#include "play/LevelServices.h"

namespace sizzlyn {

class Label;
class Toggle;

/// The shop window, with its tabs of packages, boosters and rubies. The menu and every level have one, whose own object
/// stays switched on so that it can be found by type.
class ShopController : public Popup, public IShopWindow {
public:
    static constexpr int PACKAGE_TAB = 1;
    static constexpr int ITEM_TAB = 2;

    Ref<Object> shopPanel;
    /// In the order of their numbers.
    std::vector<Ref<Toggle>> tabs;
    Ref<Object> packagePanel;
    Ref<Object> itemPanel;
    Ref<Object> rubyPanelContainer;
    /// By player class.
    std::array<Template<>, 5> rubyPanelPrefabs;
    Template<> rubyPanelFullWithAds;
    Template<> rubyPanelFullWithoutAds;
    Ref<Label> rubyText;
    /// Runs once, when the window has next closed.
    std::function<void()> onShopClose;

    void OpenShopPanel(int panelIndex) override;
    void SetOnShopClose(std::function<void()> action) override { onShopClose = std::move(action); }
    using Popup::OnShow;
    void OnShow() override;
    void OnHide() override;

    /// Each also opens the window, if need be.
    void OnClickPackagePanel() { ShowTab(PACKAGE_TAB); }
    void OnClickItemPanel() { ShowTab(ITEM_TAB); }
    void OnClickRubyPanel() { ShowTab(RUBY_TAB); }
    /// Swaps the ruby tab's selection for the whole range.
    void OnShowMore();

private:
    void OnCreate() override;
    void OnClosed() override;

    virtual bool ClosesAtOnce() const;
    void ShowTab(int panelIndex);
    void ShowRubies() const;

    Ref<Object> rubyPanel;
    int tempPanelIndex = PACKAGE_TAB;
    bool isOpened = false;
};

/// A window that animates its close inside a level too.
class ShopInGameController final : public ShopController {
    bool ClosesAtOnce() const override { return false; }
};

}  // namespace sizzlyn
