#pragma once

/// Everything that screens are made of. Each builder is `AddThing(parent, name, place, ...)`; see docs/kit.md.

#include "scenes/kit/Basics.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Displays.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Popups.h"
#include "scenes/kit/Spotlight.h"
