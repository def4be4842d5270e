#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/text/Language.h"
#include "engine/text/RichText.h"
#include "platform/storage/Assets.h"

namespace sizzlyn {
namespace {

using Table = std::map<std::string, std::string>;

Table TableOf(const Language& language) {
    Table table;
    for (const std::string& file : Assets::List("text/" + std::string(language.isoCode))) {
        for (const auto& [key, text] : nlohmann::json::parse(Assets::Read(file).value()).get<Table>())
            EXPECT_EQ(table.try_emplace(key, text).first->second, text) << file << " gives a second text to " << key;
    }
    return table;
}

/// The placeholders and colour tags of a text, in any order.
std::multiset<std::string> MarksOf(const std::string& text) {
    static const std::regex MARK(R"(\{[^}]*\}|</?color[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), MARK), std::sregex_token_iterator()};
}

class Texts : public testing::TestWithParam<Language> {
protected:
    const Table table = TableOf(GetParam());
};

TEST_P(Texts, MatchTheEnglishInKeysAndPlaceholders) {
    ASSERT_FALSE(table.empty());
    const Table english = TableOf(ENGLISH);
    for (const auto& [key, text] : english) {
        const auto translated = table.find(key);
        if (translated == table.end() || translated->second.empty()) {
            ADD_FAILURE() << "missing: " << key;
        } else {
            EXPECT_EQ(MarksOf(translated->second), MarksOf(text)) << key;
        }
    }
    for (const auto& [key, text] : table) EXPECT_TRUE(english.contains(key)) << "not in English: " << key;
}

TEST_P(Texts, HaveAGlyphForEveryCharacter) {
    const auto fonts = MakeNotoFonts();
    for (const auto& [key, text] : table) {
        for (const char32_t character : RichText::Parse(text).characters) {
            EXPECT_TRUE(character == U'\n' || fonts->Advance(character, GetParam().hanStyle))
                << key << " has U+" << std::hex << static_cast<unsigned>(character);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Texts, testing::ValuesIn(LANGUAGES),
                         [](const auto& info) { return std::string(info.param.isoCode); });

}  // namespace
}  // namespace sizzlyn
