#pragma once

#include "tools/driver/Driver.h"

namespace sizzlyn {

/// Replaces the loaded scenes with one in which the SDK's sample components call every service of the back end, beside
/// a console that shows what they hear.
void OpenSdkDemo(Driver& game);

}  // namespace sizzlyn
