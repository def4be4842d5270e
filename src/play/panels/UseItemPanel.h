#pragma once

#include <string_view>

#include "foundation/data/content/LevelData.h"
#include "foundation/ui/panels/Popup.h"
#include "play/LevelServices.h"

namespace sizzlyn {

class Button;
class Image;
class Label;

/// The localization key that tells why a level has stopped and what that continue booster would do; empty if none does.
std::string_view ContinueReason(int itemId, ConditionKind condition);

/// The plain continue offer: spend a booster from stock, or give up.
class UseItemPanel final : public Popup, public IContinueOffer {
public:
    static constexpr int SECONDS = 20;
    static constexpr int CUSTOMERS = 3;

    Ref<Label> tittle;
    Ref<Label> itemQuantity;
    Ref<Label> reasonText;
    Ref<Image> itemIcon;
    Ref<Button> useButton;

    void Init(int id) override;
    void OnClickUseItem();
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

private:
    int itemId = 0;
};

}  // namespace sizzlyn
