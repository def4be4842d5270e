/*
 * Splits marked-up UTF-8 into decoded characters and a parallel list of colours, by peeling one
 * tag or one run of plain text at a time off the front. A stack of open colours decides what each
 * run gets.
 */
#include "engine/text/RichText.h"

#include "platform/base/Utf8.h"

namespace sizzlyn {
namespace {

constexpr std::string_view OPENING_TAG = "<color=";
constexpr std::string_view CLOSING_TAG = "</color>";

void Append(RichText& text, std::string_view run, std::optional<Color> color) {
    text.characters += Utf8::Decode(run);
    // Only the new entries take the colour, and counting characters, not bytes, keeps both lists
    // the same length.
    text.colors.resize(text.characters.size(), color);
}

/// The colour of the opening tag with which `markup` begins, if it does.
std::optional<Color> OpenedColor(std::string_view markup) {
    if (!markup.starts_with(OPENING_TAG)) return std::nullopt;
    markup.remove_prefix(OPENING_TAG.size());
    const std::size_t end = markup.find('>');
    return end == std::string_view::npos ? std::nullopt : Color::Parse(markup.substr(0, end));
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText text;
    // The bottom entry is never popped, so a surplus closing tag does no harm and back() always
    // has something to read.
    std::vector<std::optional<Color>> open = {std::nullopt};
    while (!markup.empty()) {
        if (const auto color = OpenedColor(markup)) {
            open.push_back(color);
            markup.remove_prefix(markup.find('>') + 1);
        } else if (markup.starts_with(CLOSING_TAG)) {
            if (open.size() > 1) open.pop_back();
            markup.remove_prefix(CLOSING_TAG.size());
        } else {
            // The search starts at 1 so that a bracket which begins no tag is taken as text;
            // otherwise the run would be empty and the loop would never end.
            const std::string_view run = markup.substr(0, markup.find('<', 1));
            Append(text, run, open.back());
            markup.remove_prefix(run.size());
        }
    }
    return text;
}

RichText RichText::Literal(std::string_view text) {
    RichText literal;
    Append(literal, text, std::nullopt);
    return literal;
}

std::string RichText::Plain() const {
    return Utf8::Encode(characters);
}

}  // namespace sizzlyn
