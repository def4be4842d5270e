#pragma once

#include <array>
#include <string_view>

#include "platform/graphics/Fonts.h"

namespace sizzlyn {

/// One of the languages that the game speaks.
struct Language {
    std::string_view code;  ///< As stored in the preferences and shown in the settings.
    std::string_view name;
    std::string_view nativeName;
    std::string_view isoCode;  ///< As the system reports it; also its folder in assets/text.
    HanStyle hanStyle = HanStyle::Chinese;
};

/// In the order of the language chooser.
inline constexpr std::array<Language, 12> LANGUAGES = {{
    {"EN", "English", "English", "en"},
    {"FR", "French", "Français", "fr"},
    {"ID", "Indonesian", "Indonesia", "id"},
    {"DE", "German", "Deutsch", "de"},
    {"ES", "Spanish", "Español", "es"},
    {"IT", "Italian", "Italiano", "it"},
    {"CN", "Chinese", "中文", "zh", HanStyle::Chinese},
    {"KR", "Korean", "한국어", "ko", HanStyle::Korean},
    {"JP", "Japanese", "日本語", "ja", HanStyle::Japanese},
    {"RU", "Russian", "Русский", "ru"},
    {"PT", "Portuguese", "Português", "pt"},
    {"VN", "Vietnamese", "Tiếng Việt", "vi"},
}};

inline constexpr const Language& ENGLISH = LANGUAGES.front();

/// The language with this code ("JP"), name ("Japanese") or ISO code ("ja"), or null.
constexpr const Language* FindLanguage(std::string_view text) {
    for (const Language& language : LANGUAGES) {
        if (text == language.code || text == language.name || text == language.isoCode) return &language;
    }
    return nullptr;
}

}  // namespace sizzlyn
