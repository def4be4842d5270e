#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"
#include "shop/packs/PackContents.h"

namespace sizzlyn {

class PurchaseProp;
class Label;

/// The panel of one sale pack.
class PackPanelController final : public Popup {
public:
    /// Also the preference that marks it as taken.
    std::string packId = "com.plonari.fennimar.free.saletest";
    PackContents contents;
    Template<PurchaseProp> itemPropPrefab;
    Ref<Label> countDownText;

    void OnClickBuy();

private:
    void OnStart() override;
};

}  // namespace sizzlyn
