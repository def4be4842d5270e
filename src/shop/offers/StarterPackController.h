#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "play/LevelServices.h"
#include "shop/packs/PackContents.h"

namespace sizzlyn {

class Label;
class StarterPackPanelController;

/// The one-time bundle for a player who has never paid. From its first offer it runs through three windows, each with
/// a panel of its own. The menu and every level have one.
class StarterPackController final : public Component, public IStarterPackOffer {
public:
    /// When it was first offered, which the menu stores; 0 before.
    static constexpr std::string_view STARTER_PACK_HASH = "starter_pack";
    static constexpr std::string_view STARTER_PACK_OPEN_TIMESTAMP = "starter_pack_timestamp";
    static constexpr std::string_view HAS_BUY_STARTER_PACK = "has_buy_starter_pack";

    enum Window { Starter, Sale90, Appreciation };
    static constexpr std::array<std::string_view, 3> PACK_IDS{"com.plonari.sizzlyn.games.starterpack",
                                                              "com.plonari.sizzlyn.games.starterpack90",
                                                              "com.plonari.sizzlyn.games.appreciationpack"};
    static constexpr std::array PERCENT_OFF{80, 90, 90};

    /// These three are left out in a level.
    Ref<Object> starterPackBtn;
    Ref<Label> starterPackCountdown;
    Ref<Label> saleTag;
    std::array<Template<StarterPackPanelController>, 3> starterPackPanels;
    int rubyAmount = 200;

    static bool CanDisplayPack();
    static bool ShouldOffer90PercentSale() { return HasPassed(Starter); }
    static bool CanShowAppreciationPack() { return HasPassed(Sale90); }
    static bool HasDisplayedPackToday();
    /// On the wall clock.
    static double EndOf(Window window);
    PackContents Contents() const;

    void CalculateTimeAndDisplay();
    void ShowIcon() { CalculateTimeAndDisplay(); }

    void OnClickOpenPanel();
    /// Opens the panel of the window that is running.
    StarterPackPanelController& OpenPackPanel();
    void OpenStarterPackSale90() { OpenPanel(Sale90); }
    void OpenAppreciationPack() { OpenPanel(Appreciation); }
    bool OfferStarterPack(std::function<void()> onClose) override;

    void OnClickBuyPack();

private:
    void OnStart() override { CalculateTimeAndDisplay(); }

    static bool HasPassed(Window window);
    static Window CurrentWindow();
    StarterPackPanelController& OpenPanel(Window window);

    Deadline nextTap;
};

}  // namespace sizzlyn
