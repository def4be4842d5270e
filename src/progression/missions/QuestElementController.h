#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace sizzlyn {

class Image;
class Label;
class Quest;
class QuestPanelController;

/// One mission's row: how far it has got, and a button to claim it or to swap it for another.
class QuestElementController final : public Component {
public:
    static constexpr int REFRESH_PRICE = 5;

    std::string adsName = "default";
    int questIndex = 0;
    Ref<QuestPanelController> panel;
    Ref<Label> tittle;
    Ref<Label> description;
    Ref<Label> progressText;
    Ref<Label> rewardText;
    Ref<Image> progressBar;
    /// One of these four shows.
    Ref<Object> claimBtn;
    Ref<Object> adsRefreshBtn;
    Ref<Object> rubyRefreshBtn;
    Ref<Object> tickIcon;

    void UpdateElementDetail() const;
    void OnClickClaim();
    void OnClickAdsRefresh();
    void OnEarnReward();
    void OnClickRubyRefresh();

private:
    void OnCreate() override { UpdateElementDetail(); }
    const Quest& Mission() const;
};

}  // namespace sizzlyn
