#pragma once

#include <vector>

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Image;
class Label;
class QuestElementController;
class Skeleton;

/// The missions' panel: the three rows, the time that is left, and the chest for claiming them all.
class QuestPanelController final : public Popup {
public:
    Ref<Label> questTittle;
    Ref<Label> countDownText;
    Ref<Label> questProgressText;
    Ref<Image> progressMask;
    Ref<Skeleton> giftBox;
    /// One of these three shows.
    Ref<Object> claimBtn;
    Ref<Object> tick;
    Ref<Object> guideText;
    /// Switched off until they have a mission to show.
    std::vector<Ref<QuestElementController>> rows;

    void UpdatePanelDisplay() const;
    void OnClickClaim();
    void OnClickClose() { Close(); }

private:
    void OnCreate() override;
    Routine ShowMissions();
    Routine CountDown();
};

}  // namespace sizzlyn
