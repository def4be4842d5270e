#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// A popup about a place that the player cannot go to yet. Its "find" button leads to where keys can be earned.
class UnlockPanel : public Popup {
public:
    void OnHide() override { Close(SECONDS_TO_CLOSE); }
    void OnClickFind();

private:
    static constexpr float SECONDS_TO_CLOSE = 0.25f;

    void OnCreate() override;
};

/// Tells how many keys a restaurant needs.
class RestaurantUnlockPanel final : public UnlockPanel {
public:
    Ref<Image> resImage;
    /// By chapter less one.
    std::vector<std::string> resSprites;
    Ref<Label> resName;
    Ref<Label> unlockCondition;

    void Init(int chapter);
    void OnClickClose() { OnHide(); }
};

/// Offers the flight to another zone, or tells why there is none.
class ZoneUnlockPanelController final : public UnlockPanel {
public:
    static constexpr std::string_view SWITCH_ZONE_INDEX = "switch_zone_index";

    void Init(int zone);
    void OnClickGo();
};

}  // namespace sizzlyn
