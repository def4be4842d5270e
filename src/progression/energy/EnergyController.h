#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/online/login/LoginRewardEffects.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

class EnergyPanelController;
class Image;
class Label;

/// The main menu's energy bar. It counts the time that has passed into units and off the unlimited time, and shows
/// both.
class EnergyController final : public Component, public IEnergyLoop, public IUnlimitedEnergyEffect {
public:
    /// Seconds for one unit.
    static constexpr int ENERGY_REPLENISH_TIME = 1800;

    Ref<Label> energyCount;
    Ref<Label> timeCountDown;
    Ref<Image> energyIcon;
    /// The usual one, and the one for unlimited energy.
    std::array<std::string_view, 2> imageEneryIcons;
    Ref<Object> buyEnergyBtn;
    Ref<Object> cameraCanvas;
    Template<EnergyPanelController> energyPanelPrefab;
    Template<> energyProp;
    Template<> unlimitedEnergyProp;

    void OpenBuyEnergyPanel();
    /// Flies in the units that were bought.
    void PlayIncreaseEnergyEffect();
    void PlayUnlimitedEnergyEffect(Object* parent) override;
    void StopEnergyLoop() override { loop.Stop(); }

private:
    void OnCreate() override;

    static int CalculateGainEnergy();
    static int CalculateTimePassUnlimitedEnergy();
    static void CountUnlimitedTime();
    Routine ReplenishEnergy();
    void ShowUnits();
    void ShowTime(double sinceLastUnit) const;
    Routine IMove(Ref<Object> prop, Vec2 pos, float speed);
    Routine FlyUnlimitedEnergy(Ref<Object> prop);

    RoutineHandle loop;
    /// The units last shown.
    int currentEnergy = 0;
};

}  // namespace sizzlyn
