#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace sizzlyn {

/// Owns the running tweens and steps them in the order in which they were started.
class TweenScheduler {
public:
    Tween& Start(Component& owner, float seconds, Ease ease, std::function<void(float)> apply);
    void StopKeyed(const Component& owner, std::string_view key);
    void StopAll(const Component& owner);
    void Tick();

private:
    std::vector<std::unique_ptr<Tween>> tweens;
};

}  // namespace sizzlyn
