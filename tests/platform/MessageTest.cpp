/*
 * Fills message patterns from a table of language, pattern, values and expected text. One loop
 * runs each row through FillMessage, so a new case needs just a new row.
 */
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Message.h"

namespace sizzlyn {
namespace {

TEST(Message, FillsPluralsNumbersAndChoicesAsEachLanguageDoes) {
    // The # stands for the number itself, written as the language writes numbers.
    constexpr const char* DOUBLE_COINS = "{0, plural, one {Use Double Coins once} other {Use Double Coins # times}}";
    // Russian picks the form by the last digits, not by size: 1 and 21 take "one", 3 takes "few"
    // and 5 "many". The fraction 1.5 takes "other" and is written with a comma.
    constexpr const char* RUSSIAN_LEVELS =
        "{0, plural, one {# уровень} few {# уровня} many {# уровней} other {# уровня}}";
    const struct {
        std::string_view language;
        const char* pattern;
        std::vector<MessageValue> values;
        const char* text;
    } cases[] = {
        {"en", DOUBLE_COINS, {1}, "Use Double Coins once"},
        {"en", DOUBLE_COINS, {3}, "Use Double Coins 3 times"},
        {"ru", RUSSIAN_LEVELS, {1}, "1 уровень"},
        {"ru", RUSSIAN_LEVELS, {3}, "3 уровня"},
        {"ru", RUSSIAN_LEVELS, {5}, "5 уровней"},
        {"ru", RUSSIAN_LEVELS, {21}, "21 уровень"},
        {"ru", RUSSIAN_LEVELS, {1.5}, "1,5 уровня"},
        {"ja", "{0, plural, other {#回}}", {1}, "1回"},
        {"en", "Earn {0} coins", {12500}, "Earn 12,500 coins"},
        {"de", "{0} Münzen", {12500}, "12.500 Münzen"},
        {"de", "{0,number,0.00} $", {4.5f}, "4,50 $"},
        {"en", "${0,number,0.00}", {4.5f}, "$4.50"},
        {"en", "{0, select, cafe {at the Cafe} other {here}}!", {"cafe"}, "at the Cafe!"},
        {"fr", "Sers {0} toasts au {1}", {2, "Café du Matin"}, "Sers 2 toasts au Café du Matin"},
        {"en", "You're in!", {}, "You're in!"},
        {"en", "<color=#dc4637>{0}</color>", {"Oven"}, "<color=#dc4637>Oven</color>"},
        // What a bad translation cannot break: a missing value, and a text that does not parse.
        {"en", "{0} of {1}", {1}, "1 of {1}"},
        {"en", "{0, plural, one {a}", {1}, "{0, plural, one {a}"},
    };
    // A value that is not there leaves its placeholder in the text, and a pattern that does not
    // parse comes back unchanged, so the player still sees some text.
    for (const auto& [language, pattern, values, text] : cases)
        EXPECT_EQ(FillMessage(pattern, values, language), text) << pattern;
}

}  // namespace
}  // namespace sizzlyn
