#include "platform/base/Random.h"

namespace sizzlyn {

// SplitMix64: every seed is a good one, and neighbouring seeds give unrelated draws.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    const double fraction = static_cast<double>(Next() >> 11) * 0x1p-53;
    return static_cast<float>(min + (double{max} - min) * fraction);
}

}  // namespace sizzlyn
