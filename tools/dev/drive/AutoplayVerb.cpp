/*
 * Lets the bot play at the given pace, or its usual one, and puts the result, taps and seconds in
 * the answer. The command returns only when the bot has finished.
 */
#include <nlohmann/json.hpp>

#include "tools/dev/bot/Bot.h"
#include "tools/dev/drive/Verbs.h"

namespace sizzlyn::Verbs {

void Autoplay(Driver& game, Arguments& arguments, Answer& answer) {
    const double tapsPerSecond = arguments.IsEmpty() ? Bot::USUAL_TAPS_PER_SECOND : arguments.Number();
    arguments.End();
    if (tapsPerSecond < 0) throw DriverError("the taps a second cannot be negative");

    const Outcome outcome = Bot(game, tapsPerSecond).Play();
    // An outcome neither won nor lost is reported as "stuck".
    answer["result"] = outcome.IsWon() ? "won" : outcome.result == Outcome::Result::Lost ? "lost" : "stuck";
    answer["taps"] = outcome.taps;
    answer["seconds"] = outcome.seconds;
}

}  // namespace sizzlyn::Verbs
