/*
 * Turns a pattern and its values into UTF-8 text through ICU's `MessageFormat`. The values are
 * converted to ICU's own type in order, and one status runs through parsing and formatting, so a
 * failure in either ends in a warning and the unchanged pattern.
 */
#include "platform/base/Message.h"

#include <vector>

#include <unicode/msgfmt.h>
#include <unicode/unistr.h>

#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

struct ToFormattable {
    icu::Formattable operator()(std::int64_t number) const { return {number}; }
    icu::Formattable operator()(double number) const { return {number}; }
    icu::Formattable operator()(const std::string& text) const { return {icu::UnicodeString::fromUTF8(text)}; }
};

}  // namespace

std::string FillMessage(std::string_view pattern, std::span<const MessageValue> values, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::MessageFormat format(
        icu::UnicodeString::fromUTF8({pattern.data(), static_cast<int32_t>(pattern.size())}),
        icu::Locale(std::string(language).c_str()), status);
    std::vector<icu::Formattable> arguments;
    // Order matters: the first value fills "{0}", the second "{1}".
    for (const MessageValue& value : values) arguments.push_back(std::visit(ToFormattable(), value));
    icu::UnicodeString text;
    icu::FieldPosition ignored;
    // A pattern that did not parse is not formatted, and its status still names the parse error
    // for the warning below.
    if (U_SUCCESS(status))
        format.format(arguments.data(), static_cast<int32_t>(arguments.size()), text, ignored, status);
    if (U_FAILURE(status)) {
        Log::Warning("\"{}\" is no message in \"{}\": {}", pattern, language, u_errorName(status));
        return std::string(pattern);
    }
    std::string utf8;
    return text.toUTF8String(utf8);
}

}  // namespace sizzlyn
