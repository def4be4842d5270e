/*
 * Lines that reach the console's level go to standard error, and every line goes to the registered
 * listeners. All threads share one console and its mutex, so handlers run one at a time.
 */
#include "platform/base/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace sizzlyn::Log {
namespace {

struct Console {
    std::mutex mutex;
    Level level = Level::Info;
    // Not owned: each points into a living `Listener`, whose destructor takes it out.
    std::vector<const Listener::Handler*> handlers;
};

Console& TheConsole() {
    static Console console;
    return console;
}

}  // namespace

void Write(Level level, std::string_view line) {
    static constexpr std::array PREFIXES{"", "warning: ", "error: "};

    Console& console = TheConsole();
    const std::scoped_lock lock(console.mutex);
    if (level >= console.level) fmt::print(stderr, "{}{}\n", PREFIXES.at(static_cast<std::size_t>(level)), line);
    // The mutex is still held here, so a handler that wrote a line or made or destroyed a listener
    // would lock it a second time.
    for (const auto* handler : console.handlers) (*handler)(level, line);
}

void SetConsoleLevel(Level level) {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().level = level;
}

Listener::Listener(Handler handler) : handler(std::move(handler)) {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().handlers.push_back(&this->handler);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheConsole().mutex);
    std::erase(TheConsole().handlers, &handler);
}

}  // namespace sizzlyn::Log
