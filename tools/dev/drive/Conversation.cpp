/*
 * Runs a game by commands, one line of text in and one line of JSON out. `Answer` finds the verb,
 * runs it and turns any standard exception into a failed answer, so a bad command does not end the
 * talk. Meanwhile the listener gathers logged errors under the mutex, and the next answer hands
 * them over.
 */
#include "tools/dev/drive/Conversation.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "tools/dev/drive/Verbs.h"

namespace sizzlyn {
namespace {

Verbs::Verb* FindVerb(Arguments& arguments) {
    const std::string_view name = arguments.IsEmpty() ? "" : arguments.Word();
    const auto* entry = std::ranges::find(Verbs::ALL, name, &Verbs::Entry::name);
    if (entry == std::end(Verbs::ALL)) throw DriverError(fmt::format("there is no command \"{}\"", name));
    return entry->run;
}

/// A run's keyring, which the player may lock, and which a restart reads anew.
DriverOptions WithKeyring(DriverOptions options) {
    // Takes the place of any keyring already in the options.
    options.desktopKeyring = std::make_shared<SimulatedKeyring>();
    return options;
}

}  // namespace

Conversation::Conversation(const DriverOptions& options)
    : listener([this](Log::Level level, std::string_view line) {
          const std::scoped_lock lock(mutex);
          if (level == Log::Level::Error) errors.emplace_back(line);
      }),
      game(WithKeyring(options)) {}

std::string Conversation::Answer(std::string_view line) {
    // `getline` leaves the carriage return of a Windows line ending.
    if (line.ends_with('\r')) line.remove_suffix(1);

    Verbs::Answer answer{{"ok", true}};
    try {
        Arguments arguments(line);
        Verbs::Verb* verb = FindVerb(arguments);
        verb(game, arguments, answer);
        // Reached only when the verb did not throw: "quit" with extra words leaves the
        // conversation open.
        isOver = verb == Verbs::Quit;
    } catch (const std::exception& failure) {
        // Replaces the whole answer, along with anything the verb had put in it.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    if (game.HasQuit()) answer["quit"] = true;
    // Logged errors do not turn "ok" to false.
    answer["errors"] = TakeErrors();
    // Without indentation the answer stays on one line, and bytes that are not UTF-8 are replaced
    // instead of throwing.
    return answer.dump(-1, ' ', false, Verbs::Answer::error_handler_t::replace);
}

void Conversation::Run(std::istream& input, std::ostream& output) {
    for (std::string line; !isOver && std::getline(input, line);) output << Answer(line) << '\n' << std::flush;
    // Also ends the game when the input runs out without a "quit".
    game.Quit();
}

std::vector<std::string> Conversation::TakeErrors() {
    const std::scoped_lock lock(mutex);
    return std::exchange(errors, {});
}

}  // namespace sizzlyn
