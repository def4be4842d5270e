/*
 * Numbers the achievements and turns a value into its name and back. `AchivementNamed` tries
 * `NameOf` on each value, so only an exact name is found, and the two cannot drift apart.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sizzlyn {

/// The save, the definitions and the text keys know an achievement by the name of its value.
enum class AchivementID {
    Achivement_1,
    Achivement_2,
    Achivement_3,
    Achivement_4,
    Achivement_5,
    Achivement_6,
    Achivement_7,
    Achivement_8,
    Achivement_9,
    Achivement_10,
    Achivement_11,
    Achivement_12,
    Achivement_13,
    Achivement_14,
    Achivement_15,
    Achivement_16,
    Achivement_17,
    Achivement_18,
    Achivement_19,
    Achivement_20,
    Achivement_21,
    Achivement_22,
    Achivement_23,
    Achivement_24,
    Achivement_25,
    Achivement_26,
    Achivement_0,
};

// Holds only while `Achivement_0` stays the last value.
inline constexpr int ACHIVEMENT_ID_COUNT = static_cast<int>(AchivementID::Achivement_0) + 1;

inline std::string NameOf(AchivementID id) {
    // `Achivement_0` comes last, so the remainder wraps it round: value 0 gives 1, 25 gives 26,
    // and 26 gives 27 % 27 = 0.
    return "Achivement_" + std::to_string((static_cast<int>(id) + 1) % ACHIVEMENT_ID_COUNT);
}

inline std::optional<AchivementID> AchivementNamed(std::string_view name) {
    for (int value = 0; value < ACHIVEMENT_ID_COUNT; ++value)
        if (NameOf(AchivementID{value}) == name) return AchivementID{value};
    return std::nullopt;
}

}  // namespace sizzlyn
