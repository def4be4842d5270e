#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"
#include "shop/packs/PackContents.h"

namespace sizzlyn {

class PurchaseProp;

/// The panel of one flash sale. How it is left decides how soon the next one comes.
class FlashSalePanelController final : public Popup {
public:
    static constexpr float WAIT_AFTER_BUYING = 86'400;
    static constexpr float WAIT_AFTER_DECLINING = 172'800;

    /// Also the preference that marks it as taken.
    std::string packId = "com.plonari.sizzlyn.games.saletest";
    PackContents contents;
    /// Counts toward the day's spending.
    float packValue = 0;
    Template<PurchaseProp> itemPropPrefab;
    /// Asks whether to let the sale go.
    Ref<Object> quitPanel;
    /// Runs when the sale is declined.
    std::function<void()> callBack;

    void OnHide() override;
    void OnClickBuy();
    void OnShowQuitPanel() const { quitPanel->SetActive(true); }
    void OnHideQuitPanel() const { quitPanel->SetActive(false); }

private:
    void OnStart() override;
    void FlyBoosters() const;
};

}  // namespace sizzlyn
