/*
 * Each spawn call takes a resting prop of its kind, or builds one, and passes the flight on to its
 * Init. Nothing is handed back: a prop that has switched itself off counts as free.
 */
#include "play/effects/PropFactory.h"

#include <fmt/format.h>

namespace sizzlyn {

void PropFactory::SpawnCoin(int value, Vec2 position, const Object* target, std::function<void()> action) {
    IdleProp(coinsPool, coinPrefab).Init(position, target, std::move(action));
    valuePrefab.Instantiate(Owner(), {position, Position().z}).Init(fmt::format("+{}", value));
}

void PropFactory::SpawnHeart(Vec2 position, const Object* target, std::function<void()> action) {
    IdleProp(heartsPool, heartPrefab).Init(position, target, std::move(action));
}

void PropFactory::SpawnDish(Vec2 position, const Object* target, std::function<void()> action) {
    IdleProp(dishesPool, dishPrefab).Init(position, target, std::move(action));
}

PropController& PropFactory::IdleProp(Props& pool, const Template<PropController>& prefab) {
    // Init has to switch the prop on before the next request, or the same one would be handed out
    // twice. The pool grows to the largest number in use at once.
    for (PropController* prop : pool)
        if (!prop->Owner().IsActiveSelf()) return *prop;
    return *pool.emplace_back(prefab.Instantiate(Owner()));
}

}  // namespace sizzlyn
