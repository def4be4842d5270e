#pragma once

#include <optional>

#include "shop/MenuServices.h"

namespace sizzlyn {

class Label;

/// Where the player stands in an event restaurant, whose levels come in chunks of five with a key box after each.
struct EventCourse {
    static constexpr int CHUNK_LEVELS = 5;

    int highest = 1;
    /// The first level that is not won; the first of all once they all are.
    int next = 1;
    /// The chunk of the highest level.
    int chunk = 0;
    bool isChunkRewarded = false;
    /// Those won up to the end of that chunk.
    int keys = 0;
    /// The end of that chunk or, once its box was opened, of the next.
    int lastShown = 0;

    static EventCourse Of(int chapter);

    bool HasBox() const { return keys != lastShown || !isChunkRewarded; }
    bool IsBoxFull() const { return keys >= lastShown && !isChunkRewarded; }
    /// What the box gives if it is opened now.
    std::optional<Reward> BoxReward() const;
    /// What the box ahead holds; nothing after the last.
    std::optional<Reward> Preview() const;
};

/// Shows "71h 59m" on `label`: what is left of the event's three days, down to zero.
void ShowEventTimeLeft(Label& label, int chapter);

}  // namespace sizzlyn
