#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The console. Any thread may write to it. An error is a fault of ours or a loss to the player: tests fail on one
/// that they did not expect.
namespace sizzlyn::Log {

/// No line is written at `Silent`: it is the console level that prints nothing.
enum class Level { Info, Warning, Error, Silent };

void Write(Level level, std::string_view line);

/// Lines below this level are not printed to standard error; listeners still hear them.
void SetConsoleLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives, one line at a time, on the thread that wrote it.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler handler;
};

}  // namespace sizzlyn::Log
