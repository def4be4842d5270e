#pragma once

#include "engine/scene/Object.h"

namespace sizzlyn {

class AdsController;
struct AdTokens;

/// The ads manager on an object of its own, with the mediation below it and the look of the stand-in's test ad.
AdsController& AddAdManagers(Object& parent, const AdTokens& tokens);

}  // namespace sizzlyn
