#pragma once

#include <vector>

#include "kitchen/pizza/PizzaPlateController.h"
#include "kitchen/plates/ServePlateController.h"

namespace sizzlyn {

// A scene has every plate that its kitchen can ever have. These decide, once, which of them are in use, and where.

/// Shows plates once a machine is unlocked: as many as the plates' own upgrade level gives.
class PlateLayout : public Component {
public:
    int machineId = 200;

protected:
    template <class Plate>
    void Show(const std::vector<Ref<Plate>>& group) const {
        if (group.empty()) return;
        ShowFirst(group, Equipment::IsMachineUnlocked(machineId) ? Equipment::MachineCount(group.front()->id) : 0);
    }
};

template <class Plate>
class PlateRow : public PlateLayout {
public:
    std::vector<Ref<Plate>> plates;

private:
    void OnStart() final { Show(plates); }
};

class PlateLevelController final : public PlateRow<ServePlateController> {};
class PizzaCocktailController final : public PlateRow<ServePlateController> {};
class PizzaController final : public PlateRow<PizzaPlateController> {};

/// Assembly plates and serving plates, each by their own count.
class PizzaPlateLevelController final : public PlateLayout {
public:
    std::vector<Ref<PizzaPlateController>> plates;
    std::vector<Ref<ServePlateController>> servePlates;

private:
    void OnStart() override {
        Show(plates);
        Show(servePlates);
    }
};

class CheesePlateController final : public PlateLayout {
public:
    std::vector<Ref<ServePlateController>> servePlates;

private:
    void OnStart() override { Show(servePlates); }
};

/// The count too is the machine's.
class SodePlateLevel final : public PlateLayout {
public:
    std::vector<Ref<ServePlateController>> plates;

private:
    void OnStart() override { ShowFirst(plates, Equipment::CountInUse(machineId)); }
};

/// Moves one or two plates from where three would stand.
class AlignPlatePosition final : public Component {
public:
    int id = 0;
    /// In the world: the place of a single plate, then those of two.
    std::vector<Vec3> positionList;
    std::vector<Ref<ServePlateController>> servePlates;

private:
    void OnStart() override {
        const int level = Equipment::MachineLevel(id);
        if (level == 1) Move(0, 0);
        if (level == 2) {
            Move(0, 1);
            Move(1, 2);
        }
    }

    void Move(int plate, int place) const { servePlates.at(plate)->Owner().SetPosition(positionList.at(place)); }
};

}  // namespace sizzlyn
