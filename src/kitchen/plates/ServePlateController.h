#pragma once

#include <string_view>

#include "engine/scene/Template.h"
#include "kitchen/KitchenPiece.h"
#include "kitchen/plates/DishHolder.h"
#include "play/Stations.h"

namespace sizzlyn {

/// How one class of plate differs from the ordinary one.
struct PlateTraits {
    enum class Picture { ByLevel, AsBuilt, Hidden };

    Picture picture = Picture::ByLevel;
    /// It can be tapped only while it holds a dish.
    bool switchesTapArea = true;
    bool hops = true;
};

/// A plate or a cup. Machines fill it, toppings add to its dish, and a tap or the auto-serve booster serves it.
class ServePlateController : public KitchenPiece, public DishHolder, public IServePlate {
public:
    explicit ServePlateController(PlateTraits traits = {}) : traits(traits) {}

    /// The machine id of its group.
    int id = 100;
    Ref<Image> dish;
    LevelPictures dishSprites;
    std::string_view addIngredientSfx, foodServeSfx;
    Template<> autoServeEffect;

    /// Puts a new dish on it. False unless it was empty.
    virtual bool StoreCookedFood(int dishId);
    /// False when it is empty, or its dish cannot take that.
    bool AddIngredient(int ingredientId);
    /// What a tap does.
    virtual void ServeFood();
    /// Hints that this plate needs a dish.
    void Pulse();

    void OnSelect() final { ServeFood(); }
    Food* HeldFood() const override { return activeFood; }
    Vec3 TapPosition() const final { return TapPoint(); }

protected:
    void SetUp() override;
    /// Serves what a waiting customer wants. False when that is nothing.
    virtual bool AutoServe();

private:
    void OnUpdate() final;
    void FitTapArea() const;

    PlateTraits traits;
};

/// Keeps the picture that its scene gave it.
class OrangePlate final : public ServePlateController {
public:
    OrangePlate() : ServePlateController({.picture = PlateTraits::Picture::AsBuilt}) {}
};

class JuicePlateController final : public ServePlateController {
public:
    JuicePlateController() : ServePlateController({.hops = false}) {}
};

/// The drink stands alone, with nothing under it.
class SodaPlateController final : public ServePlateController {
public:
    SodaPlateController() : ServePlateController({.picture = PlateTraits::Picture::Hidden, .hops = false}) {}
};

class KingCrabPlateController final : public ServePlateController {
public:
    KingCrabPlateController() : ServePlateController({.hops = false}) {}
};

/// Takes taps even while it is empty.
class CocktailPlateController final : public ServePlateController {
public:
    CocktailPlateController() : ServePlateController({.switchesTapArea = false, .hops = false}) {}
};

}  // namespace sizzlyn
