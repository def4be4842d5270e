#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "foundation/ui/panels/Popup.h"
#include "shop/packs/PackContents.h"

namespace sizzlyn {

class Image;
class Label;

/// The welcome bundle's panel, dressed for the zone of the highest restaurant reached.
class ZoneOfferPanelController final : public Popup {
public:
    PackContents contents;
    Ref<Label> packageNameTxt;
    Ref<Image> leftZoneSymbol;
    Ref<Image> rightZoneSymbol;
    std::array<std::string_view, 4> leftZoneIconSprites;
    std::array<std::string_view, 4> rightZoneIconSprites;
    /// Only for the first zone.
    Ref<Object> japanSymbol1;
    Ref<Object> japanSymbol2;

    void OnHide() override;
    void OnClickBuy();

private:
    void OnStart() override;

    void SetupData() const;
    void DisplayZoneSymbol(int restaurant) const;
    /// To whichever of the level's popups is open.
    void FlyInLevel() const;
};

}  // namespace sizzlyn
