#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "progression/achievements/AchivementID.h"

namespace sizzlyn {

class Image;
class Label;

/// One achievement's tile, with its medal, its progress and the button that claims a tier.
class ItemAchivement final : public Component {
public:
    AchivementID id{};

    Ref<Image> imgMedal;
    /// By the number of tiers claimed.
    std::array<std::string_view, 4> sprMedals;
    std::array<Ref<Image>, 3> imgStars;
    std::string_view sprStarBackGround;
    std::string_view sprStarEnable;
    Ref<Label> txtName;
    Ref<Label> txtDes;
    Ref<Label> txtRuby;
    Ref<Label> txtComplete;
    Ref<Image> progressBar;
    Ref<Object> BtnClaim;
    Ref<Object> BtnClaimDisable;
    Ref<Object> Reward;
    Ref<Image> imgRuby;

    void SetUpData() const;
    void OnBtnClaimClick();
    /// A claimable tile goes to the top of the list, a finished one to the bottom.
    void ReSortItemAchivement() const;
};

}  // namespace sizzlyn
