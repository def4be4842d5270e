#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/text/Language.h"
#include "engine/text/RichText.h"
#include "foundation/data/content/RestaurantName.h"
#include "platform/base/Message.h"
#include "platform/storage/Assets.h"
#include "progression/achievements/AchivementController.h"
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {
namespace {

using Table = std::map<std::string, std::string>;
using Chapters = std::set<int>;

Table TableOf(const Language& language) {
    Table table;
    for (const std::string& file : Assets::List("text/" + std::string(language.isoCode))) {
        for (const auto& [key, text] : nlohmann::json::parse(Assets::Read(file).value()).get<Table>())
            EXPECT_EQ(table.try_emplace(key, text).first->second, text) << file << " gives a second text to " << key;
    }
    return table;
}

/// The values that a text takes, each once however many forms of the text show it, and its colour tags, in any order.
std::multiset<std::string> MarksOf(const std::string& text) {
    static const std::regex MARK(R"(\{\d+|</?color[^>]*>)");
    std::multiset<std::string> marks;
    for (auto mark = std::sregex_token_iterator(text.begin(), text.end(), MARK); mark != std::sregex_token_iterator();
         ++mark) {
        if (!mark->str().starts_with('{') || !marks.contains(*mark)) marks.insert(*mark);
    }
    return marks;
}

/// The restaurants that each text is about, as the content has it: an achievement is about the restaurants whose menus
/// have its dishes, or whose levels it counts.
std::map<std::string, Chapters> SubjectsFromContent() {
    std::map<std::string, Chapters> subjects;
    const auto about = [&](AchivementID id, int chapter) { subjects["achi_Des_" + NameOf(id)].insert(chapter); };
    for (const KitchenPlan& plan : AllKitchens()) {
        for (const Recipe& dish : plan.recipes) {
            if (const auto id = AchivementController::OfDish(DishId(dish))) {
                about(*id, plan.chapter);
                about(AchivementController::ALL_DISHES, plan.chapter);
            }
        }
        if (const auto id = AchivementController::OfRestaurant(plan.chapter)) about(*id, plan.chapter);
    }
    subjects["tut_welcome"] = {1};  // The first play is in the first restaurant.
    return subjects;
}

/// Where a name stands within another, as "Pizzeria" might, the longer one is taken.
Chapters NamedIn(std::string text, const std::map<std::string, int>& names) {
    std::vector<std::pair<std::string, int>> longestFirst(names.begin(), names.end());
    std::ranges::sort(longestFirst, std::greater(), [](const auto& entry) { return entry.first.size(); });
    Chapters named;
    for (const auto& [name, chapter] : longestFirst) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name)) {
            named.insert(chapter);
            text.replace(at, name.size(), "\x01");
        }
    }
    return named;
}

bool IsLatinLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

/// A Latin letter after the word's end or before its start makes it a part of a longer word.
bool HasWord(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !IsLatinLetter(text[at - 1])) && (end == text.size() || !IsLatinLetter(text[end]))) return true;
    }
    return false;
}

/// "x3" or "x{0}", where the sign is meant.
bool WritesTimesAsX(std::string_view text) {
    for (std::size_t at = text.find('x'); at != std::string_view::npos; at = text.find('x', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : ' ';
        if ((at == 0 || !IsLatinLetter(text[at - 1])) &&
            (std::isdigit(static_cast<unsigned char>(next)) || next == '{'))
            return true;
    }
    return false;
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
    // With the separators that the language writes into a number.
    const MessageValue number = 1234567.5;
    Table texts = table;
    texts.emplace("a number", FillMessage("{0}", {&number, 1}, GetParam().isoCode));
    for (const auto& [key, text] : texts) {
        for (const char32_t character : RichText::Parse(text).characters) {
            EXPECT_TRUE(character == U'\n' || fonts->Advance(character, GetParam().hanStyle))
                << key << " has U+" << std::hex << static_cast<unsigned>(character);
        }
    }
}

TEST_P(Texts, NameTheRestaurantsThatTheyAreAboutAndNoOther) {
    const std::map<std::string, Chapters> subjects = SubjectsFromContent();
    std::map<std::string, int> names;
    std::set<std::string> nameKeys;
    for (const KitchenPlan& plan : AllKitchens()) {
        for (const std::string& key : {plan.NameKey(), RestaurantNameKey(plan.chapter)}) {
            if (!table.contains(key)) continue;
            nameKeys.insert(key);
            const auto [entry, isNew] = names.emplace(table.at(key), plan.chapter);
            EXPECT_EQ(entry->second, plan.chapter) << key << " names another restaurant: " << entry->first;
        }
        if (table.contains(RestaurantNameKey(plan.chapter)))
            EXPECT_EQ(table.at(RestaurantNameKey(plan.chapter)), table.at(plan.NameKey())) << plan.NameKey();
    }

    // These are given the name of the restaurant that they speak of.
    for (const auto& [key, placeholder] : {std::pair("welcome", "{0}"), std::pair("item_panel_message", "{1}")})
        EXPECT_NE(table.at(key).find(placeholder), std::string::npos) << key << ": " << table.at(key);
    for (const auto& [key, text] : table) {
        if (nameKeys.contains(key)) continue;
        const auto subject = subjects.find(key);
        EXPECT_EQ(NamedIn(text, names), subject == subjects.end() ? Chapters() : subject->second)
            << key << ": " << text;
    }
}

TEST_P(Texts, CallTheMoneyCoinsAndWriteTimesWithTheSign) {
    // The word that each language would use for gold, where the counters and the shop say coins.
    const std::map<std::string_view, std::vector<std::string_view>> gold = {
        {"en", {"gold", "Gold"}}, {"fr", {"or"}},    {"id", {"emas"}}, {"de", {"Gold"}},
        {"es", {"oro"}},          {"it", {"oro"}},   {"zh", {"金子"}}, {"ko", {"골드"}},
        {"ja", {"ゴールド"}},     {"ru", {"золот"}}, {"pt", {"ouro"}}, {"vi", {"vàng"}},
    };
    // A dish or a machine may be golden, or yellow.
    std::set<std::string> kitchenNames;
    for (const KitchenPlan& plan : AllKitchens()) {
        for (const IngredientPlan& ingredient : plan.ingredients) kitchenNames.insert(plan.NameKey(ingredient.id));
        for (const StationPlan& station : plan.stations) kitchenNames.insert(plan.NameKey(station.Id()));
    }
    for (const auto& [key, text] : table) {
        if (kitchenNames.contains(key)) continue;
        for (const std::string_view word : gold.at(GetParam().isoCode))
            EXPECT_FALSE(HasWord(text, word)) << key << ": " << text;
        EXPECT_FALSE(WritesTimesAsX(text)) << key << ": " << text;
    }
}

TEST_P(Texts, AreMessagesThatParse) {
    const std::vector<MessageValue> values(3, MessageValue(std::int64_t{2}));
    for (const auto& [key, text] : table) {
        if (text.find('{') == std::string::npos) continue;
        EXPECT_NE(FillMessage(text, values, GetParam().isoCode), text) << key << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(, Texts, testing::ValuesIn(LANGUAGES),
                         [](const auto& info) { return std::string(info.param.isoCode); });

}  // namespace
}  // namespace sizzlyn
