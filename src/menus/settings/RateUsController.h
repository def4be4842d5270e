#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "menus/ResidentPopup.h"
#include "menus/settings/FeedbackController.h"

namespace sizzlyn {

/// Asks for a rating. Five stars lead to the store, and fewer to the feedback popup.
class RateUsController final : public ResidentPopup {
public:
    static constexpr std::string_view RATING = "rating";
    static constexpr int BEST_RATING = 5;

    Template<FeedbackController> feedBackPanel;
    std::vector<Ref<Object>> stars;
    Ref<Object> continueBtn;
    std::string storeUrl;

    /// Unless forced, it leaves alone a player who has given five stars.
    void Spawn(bool forceSpawn);
    void OnShow() override;
    void OnHide() override;

    void OnClickStar(int star);
    void OnClickContinue();
    void OnClickLater() { Close(); }
    void OnClickOpenStore();
    void ShowFeedBack();

private:
    /// The remote configuration chooses between two entrances.
    bool slidesIn = false;
    int currentStar = 0;
};

}  // namespace sizzlyn
