#pragma once

#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "tools/driver/Driver.h"

namespace sizzlyn {

/// A game that is driven by lines of text, each answered with one line of JSON.
class Conversation {
public:
    explicit Conversation(const DriverOptions& options);

    std::string Answer(std::string_view line);
    /// Answers every line up to "quit" or the end of the input, and then quits the game.
    void Run(std::istream& input, std::ostream& output);

    Driver& Game() { return game; }

private:
    std::vector<std::string> TakeErrors();

    std::mutex mutex;
    std::vector<std::string> errors;
    Log::Listener listener;  ///< Before the game, to hear of its launch.
    Driver game;
    bool isOver = false;
};

}  // namespace sizzlyn
