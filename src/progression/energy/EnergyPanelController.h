#pragma once

#include <functional>
#include <string>

#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Button;

/// Sells energy: a full refill for rubies, or one unit for a video.
class EnergyPanelController final : public Popup {
public:
    static constexpr int REFILL_PRICE = 40;

    std::string adsName;
    /// Holds the video button, in a row that centres the refill when it is alone.
    Ref<Object> videoOffer;
    Ref<Button> videoRewardBtn;
    Ref<Button> refillBtn;
    /// Offers rubies inside a level.
    Template<> endGameRubyPanelPrefab;

    /// A level passes no `onBuyCallback`.
    static EnergyPanelController& Spawn(const Template<EnergyPanelController>& prefab, Object& parent,
                                        std::function<void()> onBuyCallback);

    void OnClickBuyEnergy();
    void OnClickShowVideo();
    void OnEarnReward();

private:
    void OnCreate() override;
    void CompletePurchase();

    std::function<void()> onBuyCompleted;
};

}  // namespace sizzlyn
