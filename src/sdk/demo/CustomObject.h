#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace sizzlyn {

/// A game's own record, as it might be kept in the user property `data`.
struct CustomObject {
    std::string address;
    int age = 0;
    DateTime birthDay;
    bool isMale = false;
    std::int64_t updateTime = 0;
    std::vector<int> progress;
};

}  // namespace sizzlyn
