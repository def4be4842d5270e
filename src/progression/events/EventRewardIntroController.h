#pragma once

#include <string>
#include <vector>

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Image;
class Label;
struct Reward;

/// Shows what an event's next key box holds and how long the event has left, and leads to its levels.
class EventRewardIntroController final : public Popup {
public:
    struct Card {
        Ref<Image> icon;
        Ref<Label> text;
    };

    Ref<Label> title;
    Ref<Image> stall;
    Ref<Label> countDownText;
    /// In a row, which centres those that are shown.
    std::vector<Card> rewardElements;

    void Init(int chapter, const Reward& prize);
    void OnClickPlay();
    void OnClickClose() { Close(); }

private:
    void OnClosed() override;

    int eventId = 0;
    bool opensList = false;
};

/// The picture of an event restaurant's stall.
std::string EventStallArt(int chapter);

}  // namespace sizzlyn
