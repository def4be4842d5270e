/*
 * Looks up texts by key and fills in their values. `Text` and `Fill` rely on `Find`, which asks
 * the current language's table and then the English one, while `TableOf` reads a language's files
 * on first use and keeps the result. Switching the language therefore only changes a pointer.
 */
#include "engine/text/Localization.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "platform/base/Log.h"
#include "platform/base/Message.h"
#include "platform/storage/Assets.h"

namespace sizzlyn {
namespace {

const Language& LanguageAtLaunch() {
    // A stored code that matches no language counts as none, and the system's is tried next.
    if (const Language* stored = FindLanguage(Prefs().GetString(Localization::LANGUAGE_CODE_KEY))) return *stored;
    const Language* system = FindLanguage(Host().device->Language());
    return system ? *system : ENGLISH;
}

std::map<std::string, std::string> ReadTexts(const Files::Path& file) {
    try {
        // The conversion to a map needs one object with only strings as values. A single number or
        // nested object fails the whole file, which then adds no text.
        return nlohmann::json::parse(Files::Read(file).value_or(""));
    } catch (const nlohmann::json::exception& failure) {
        Log::Error("{} is no table of texts: {}", file.string(), failure.what());
        return {};
    }
}

}  // namespace

Localization::Localization() : Localization(Assets::PathOf("text"), LanguageAtLaunch()) {}

Localization::Localization(Files::Path folder, const Language& language)
    : folder(std::move(folder)), language(&language) {}

Localization& Localization::Get() {
    return Engine::Get().Service<Localization>();
}

std::string Localization::Text(std::string_view key, std::optional<std::string_view> fallback) {
    if (const std::string* text = Find(key)) return *text;
    const bool isNew = unknownKeys.emplace(key).second;
    if (isNew && !fallback) Log::Error("There is no text \"{}\"", key);
    return std::string(fallback.value_or(key));
}

std::string Localization::Fill(std::string_view key, const TextArguments& arguments,
                               std::optional<std::string_view> fallback) {
    std::vector<MessageValue> values;
    values.reserve(arguments.size());
    for (const TextArgument& argument : arguments) {
        std::visit([&values](const auto& value) { values.emplace_back(value); }, argument.value);
    }
    return FillMessage(Text(key, fallback), values, language->isoCode);
}

const std::string* Localization::Find(std::string_view key) {
    for (const Language* source : {language, &ENGLISH}) {
        const Table& table = TableOf(*source);
        if (const auto entry = table.find(key); entry != table.end()) return &entry->second;
    }
    return nullptr;
}

const Localization::Table& Localization::TableOf(const Language& wanted) {
    // Tables are found by the address of the `Language`, so a copy of an entry would be read anew.
    // The table stays even if the folder yields nothing, and is not read again.
    const auto [entry, isNew] = tables.try_emplace(&wanted);
    Table& table = entry->second;
    if (!isNew) return table;

    for (const Files::Path& file : Files::List(folder / wanted.isoCode)) {
        if (file.extension() != ".json") continue;
        for (const auto& [key, text] : ReadTexts(file)) {
            // The first file listed wins. Repeating the same text is silent; only a different one
            // is reported.
            if (table.try_emplace(key, text).first->second == text) continue;
            Log::Warning("{} gives \"{}\" a second text, which is not used", file.string(), key);
        }
    }
    return table;
}

}  // namespace sizzlyn
