#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/ranking/Rankings.h"

namespace sizzlyn {

/// A tour of the SDK: once logged in it calls every player service and writes the answers to the console. The ranking
/// events wait for a key.
class KroSample final : public Component {
public:
    int score = 700;

    /// Escape.
    void SendProgressScore();
    /// Backspace.
    void ShowActiveEvents();
    /// Return. Each reward is claimed twice, to show that the second claim fails.
    void ClaimFinishedEvents();

    static Routine DelayRun(std::function<void()> action, float delay);

private:
    using Claim = void (*)(std::string_view, std::function<void()>, ErrorCallback);

    void OnCreate() override;
    void OnStart() override;

    Routine Tour();
    FinishedEventsCallback ClaimEachWith(Claim claim);
};

}  // namespace sizzlyn
