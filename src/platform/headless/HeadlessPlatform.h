#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"
#include "platform/headless/SimulatedAudio.h"
#include "platform/headless/SimulatedClock.h"
#include "platform/headless/SimulatedDevice.h"

namespace sizzlyn {

struct HeadlessOptions {
    Files::Path dataDir;
    std::uint64_t seed = 1;
    DateTime now = DateTime::FromCalendar(2027, 3, 1, 9);  ///< UTC at launch.
    Size2i size{1920, 1080};
    std::string cloudUrl;  ///< When empty, the cloud is out of reach.
};

/// A platform with no display, no sound device and a clock that stands still, on which one seed replays exactly.
/// Files and web requests are real. Throws `StartupError` when the data folder cannot be written.
Platform MakeHeadlessPlatform(const HeadlessOptions& options);

/// The parts of a headless platform that tests and tools steer and look into.
struct SimulatedParts {
    SimulatedClock& clock;
    SimulatedDevice& device;
    SimulatedAudio& audio;
};

/// `Simulated(platform).clock.Advance(1)`. Throws for a platform that is not headless.
SimulatedParts Simulated(const Platform& platform);

}  // namespace sizzlyn
