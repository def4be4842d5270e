/*
 * Keeps each tween behind its own pointer, so the reference from `Start` survives growth of the
 * list. Stopping only marks a tween; `Tick` erases the marked ones after its pass, so callbacks
 * may start or stop tweens during it.
 */
#include "engine/tween/TweenScheduler.h"

#include "engine/scene/Component.h"

namespace sizzlyn {

Tween& TweenScheduler::Start(Component& owner, float seconds, Ease ease, std::function<void(float)> apply) {
    // Puts the starting value in place at once, and before `apply` is moved away.
    if (!owner.IsDestroyed()) apply(0);
    return *tweens.emplace_back(std::make_unique<Tween>(owner, seconds, ease, std::move(apply)));
}

void TweenScheduler::StopKeyed(const Component& owner, std::string_view key) {
    for (const auto& tween : tweens)
        if (tween->owner == &owner && tween->key == key) tween->Stop();
}

void TweenScheduler::StopAll(const Component& owner) {
    for (const auto& tween : tweens)
        if (tween->owner == &owner) tween->Stop();
}

void TweenScheduler::Tick() {
    // Those that a completion starts take their first step in the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
        if (!tweens[i]->IsOver()) tweens[i]->Advance();
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace sizzlyn
