#pragma once

#include <array>

#include "kitchen/machine/Machine.h"
#include "play/food/Food.h"

namespace sizzlyn {

/// A drink machine with no cups: it starts by itself, and then waits with its drink until that is served.
class Spout : public Machine {
public:
    bool FillIngredent() final;

protected:
    Spout() : Machine(SkinBy::IngredientLevel) {}

    void SetUp() override;
    /// Begins the next portion, whatever it was doing.
    void Restart();

private:
    void Step() final;
    /// A frame in which the drink is ready.
    virtual void Offer() = 0;
};

/// One portion, which goes straight to a customer. Its group takes the taps.
class WaterMachine final : public Spout {
public:
    Ref<Object> coffeeSpawnPos;

    bool ServeFood() override;

private:
    void Offer() override;
};

/// Sets out a glass for each upgrade level. Serving one starts the round again.
class WineMachine final : public Spout {
public:
    std::array<Ref<Object>, 3> foodSpawnPos;
    std::array<Ref<Food>, 3> foods;

    bool ServeFood() override;
    void OnSelect() override { ServeFood(); }

private:
    void SetUp() override;
    void Offer() override;

    int machineLevel = 1;
};

}  // namespace sizzlyn
