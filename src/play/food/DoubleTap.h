#pragma once

#include <limits>

#include "engine/core/Time.h"

namespace sizzlyn {

/// Tells a second tap that follows a first closely enough to mean "throw it away".
class DoubleTap {
public:
    static constexpr double WINDOW = 0.5;

    /// Notes a tap now, and answers whether it is such a second one.
    bool Tap() {
        const bool isSecond = !Deadline{clickTimeStamp + WINDOW}.HasPassed();
        clickTimeStamp = Time::Now();
        return isSecond;
    }

private:
    double clickTimeStamp = -std::numeric_limits<double>::infinity();
};

}  // namespace sizzlyn
