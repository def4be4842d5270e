#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/text/Format.h"
#include "engine/text/Language.h"
#include "platform/storage/Files.h"

namespace sizzlyn {

/// The game's texts by key. A language's table is all the JSON files of its folder together, read when first needed;
/// what it lacks is taken from English.
class Localization {
public:
    /// Holds a `Language::code`. It is read here at launch, and written by the screens on which the player chooses.
    static constexpr std::string_view LANGUAGE_CODE_KEY = "language_code";

    /// The shipped texts, in the stored language, or else the system's, or else English.
    Localization();
    Localization(Files::Path folder, const Language& language);

    static Localization& Get();

    const Language& CurrentLanguage() const { return *language; }
    /// Takes an entry of `LANGUAGES`. Labels that show a key follow at once.
    void SetLanguage(const Language& chosen) { language = &chosen; }

    /// The text of a key, or `fallback`. Without one, an unknown key is logged as an error, once, and shown as it is.
    std::string Text(std::string_view key, std::optional<std::string_view> fallback = std::nullopt);
    /// The same, filled with its values in ICU's message format, as the current language writes them (`FillMessage`):
    /// "{0, plural, one {# key} other {# keys}}".
    std::string Fill(std::string_view key, const TextArguments& arguments,
                     std::optional<std::string_view> fallback = std::nullopt);
    bool HasKey(std::string_view key) { return Find(key) != nullptr; }
    /// Every key that was asked for and is in no table, with a fallback or without.
    const std::set<std::string>& UnknownKeys() const { return unknownKeys; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const std::string* Find(std::string_view key);
    const Table& TableOf(const Language& wanted);

    Files::Path folder;
    const Language* language;
    std::map<const Language*, Table> tables;
    std::set<std::string> unknownKeys;
};

/// The text of a key in the current language, with its placeholders filled: `Tr("keys_needed", have, need)`.
template <class... Args>
std::string Tr(std::string_view key, const Args&... arguments) {
    return Localization::Get().Fill(key, {TextArgument(arguments)...});
}

/// The same, with a text to use when the key is in no table.
template <class... Args>
std::string TrOr(std::string_view key, std::string_view fallback, const Args&... arguments) {
    return Localization::Get().Fill(key, {TextArgument(arguments)...}, fallback);
}

/// Puts a text together from translated texts, such as a restaurant's name in a sentence, in the language that is
/// current when it is called. A label that shows one calls it again after every change of language, so it must hold
/// its values rather than refer to what may be gone by then.
using Wording = std::function<std::string()>;

}  // namespace sizzlyn
