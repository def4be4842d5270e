#pragma once

#include "engine/scene/Object.h"

/// What the login reward asks of the menus. Each is found by type, and passed over when no object has it.
namespace sizzlyn {

class IRubyGainEffect {
public:
    /// Shows rubies, already granted, flying from a world position to the counter.
    virtual void PlayRubyGain(Vec3 from, int rubies) = 0;

protected:
    ~IRubyGainEffect() = default;
};

class IUnlimitedEnergyEffect {
public:
    /// Shows unlimited energy, already granted, flying to the energy bar: under `parent`, or the camera canvas if null.
    virtual void PlayUnlimitedEnergyEffect(Object* parent) = 0;

protected:
    ~IUnlimitedEnergyEffect() = default;
};

}  // namespace sizzlyn
