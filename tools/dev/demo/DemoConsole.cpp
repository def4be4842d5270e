/*
 * Queues log lines as they are heard and copies the newest to the labels in the late update. The
 * mutex guards the queue between the two, so a line may come from another thread without touching
 * a label.
 */
#include "tools/dev/demo/DemoConsole.h"

#include "platform/base/Utf8.h"
#include "scenes/kit/Style.h"

namespace sizzlyn {
namespace {

constexpr std::size_t LONGEST_LINE = 62;

std::string OnOneLine(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::erase(characters, U'\n');
    // Counted in characters, not bytes: 63 become the first 62 and an ellipsis.
    if (characters.size() > LONGEST_LINE) characters.erase(LONGEST_LINE).append(U"…");
    return Utf8::Encode(characters);
}

}  // namespace

void DemoConsole::Hear(Log::Level level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    lines.push_back({level, OnOneLine(text)});
}

void DemoConsole::OnLateUpdate() {
    const std::scoped_lock lock(mutex);
    while (lines.size() > rows.size()) lines.pop_front();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rows[i]->SetPlainText(lines[i].text);
        rows[i]->color = lines[i].level == Log::Level::Info ? Kit::Palette::INK : Kit::Palette::RED;
    }
}

}  // namespace sizzlyn
