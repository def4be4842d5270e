#pragma once

#include <string>
#include <string_view>

#include "foundation/data/content/LevelId.h"

namespace sizzlyn {

/// Tells analytics and the preference counters how one play of a level went.
class LevelLog {
public:
    /// 1 after the same level was lost twice running, which makes the menu open on the upgrades; 0 after any win.
    static constexpr std::string_view CAN_SHOW_UPGRADE = "CanShowUpgrade";
    /// The highest chapter that analytics have been told of.
    static constexpr std::string_view USER_PROPERTY_LEVEL = "user_property_level";

    /// `state` is how often the level had been won before.
    LevelLog(LevelId level, int state) : level(level), state(state) {}

    /// Chapter, level and state: "1_4_0".
    std::string Name() const;
    std::string LossCounterKey() const { return CounterKey(state + 1); }
    std::string QuitCounterKey() const { return CounterKey(state); }

    void Opened() const;
    void FirstWaveSent() const;
    void BoosterUsed(int itemId) const;
    void Won() const;
    void Lost(bool wasLostLastTime) const;
    void Quit() const;
    /// The win has been seen, so the losses before it are forgotten.
    void ForgetLosses() const;

private:
    std::string CounterKey(int suffix) const;
    bool IsVeryFirstPlay() const { return level == LevelId{1, 1} && state == 0; }

    LevelId level;
    int state = 0;
};

}  // namespace sizzlyn
