#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"
#include "play/effects/Flight.h"

namespace sizzlyn {

class Image;
class Label;
class OfferCycle;

/// Sells a bundle of one booster for rubies, inside a level.
class GamePlayBuyItemPanelController final : public Popup {
public:
    static constexpr int BUNDLE = 3;

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> costText;
    Ref<Label> rubyText;
    Ref<Image> itemIcon;
    Ref<Object> rubyBar;
    Ref<OfferCycle> offers;
    /// What flies in when an offer pays out.
    Template<> rubyPropPrefab;
    Template<> itemPropPrefab;

    /// `callBack` runs once the panel has gone, whether or not anything was bought.
    void Init(int id, std::function<void()> callBack = nullptr);
    void OnClickBuy();
    void OnClickBuyRuby() const;
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

    /// Only for show: the caller has added the rubies or boosters already.
    void IncreaseGem(Vec3 spawnPos, int totalGem);
    void IncreaseItem(const Object& parent);

private:
    void OnClosed() override;
    void ShowRubies() const;
    Routine SendRubies(Vec3 spawnPos, int count);
    Routine SendProp(Template<> prefab, Vec3 from, Vec2 target, Scatter scatter, std::string_view sound);

    int itemId = 0;
    std::function<void()> closeCallBack;
};

}  // namespace sizzlyn
