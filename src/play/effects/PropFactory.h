#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "play/effects/ComboTextController.h"
#include "play/effects/PropController.h"

namespace sizzlyn {

/// Launches the scene's reward props, at its own depth, and reuses those that have landed. `action` runs on arrival.
class PropFactory final : public Component, public Singleton<PropFactory> {
public:
    Template<PropController> coinPrefab;
    Template<PropController> heartPrefab;
    Template<PropController> dishPrefab;
    /// Shows what a coin is worth.
    Template<ComboTextController> valuePrefab;

    void SpawnCoin(int value, Vec2 position, const Object* target, std::function<void()> action);
    void SpawnHeart(Vec2 position, const Object* target, std::function<void()> action);
    void SpawnDish(Vec2 position, const Object* target, std::function<void()> action);

private:
    using Props = std::vector<Ref<PropController>>;

    void OnCreate() override { ClaimInstance(Lifetime::Scene); }
    PropController& IdleProp(Props& pool, const Template<PropController>& prefab);

    Props coinsPool;
    Props heartsPool;
    Props dishesPool;
};

}  // namespace sizzlyn
