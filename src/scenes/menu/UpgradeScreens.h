#pragma once

namespace sizzlyn {

class IngredientUpgradeController;
class MachineUpgradeController;
class Object;
class UpgradeHelperController;
struct KitchenPlan;

/// A restaurant's two upgrade tabs, laid out from its plan.
MachineUpgradeController& AddMachineUpgrades(Object& parent, const KitchenPlan& plan);
IngredientUpgradeController& AddIngredientUpgrades(Object& parent, const KitchenPlan& plan);

UpgradeHelperController& AddUpgradeAdvice(Object& parent);

}  // namespace sizzlyn
