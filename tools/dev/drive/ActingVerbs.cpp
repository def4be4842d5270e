/*
 * The commands that act on the running game. Each reads its arguments from the left, then makes
 * its change through the driver or the simulation behind it. Those that take single words or
 * numbers call `End` before they act, so a line with something left over changes nothing. Those
 * that take a text need no such call, since `Text` uses up the line. None fills in the answer:
 * failure is told by an exception.
 */
#include <algorithm>
#include <thread>
#include <utility>

#include "tools/dev/drive/Verbs.h"

namespace sizzlyn::Verbs {

void Advance(Driver& game, Arguments& arguments, Answer&) {
    const double seconds = arguments.Number();
    arguments.End();
    if (seconds < 0) throw DriverError("frames cannot run backwards; \"clock\" moves the wall clock back");
    game.Advance(seconds);
}

void Tap(Driver& game, Arguments& arguments, Answer&) {
    const Vec2 position = arguments.Position();
    arguments.End();
    game.Tap(position);
}

void Press(Driver& game, Arguments& arguments, Answer&) {
    const std::string_view control = arguments.Text();
    // "::" marks the name of an action, as in "KeyBox::OnClick". Anything else is taken as a path.
    control.find("::") == std::string_view::npos ? game.TapPath(control) : game.TapAction(control);
}

void Drag(Driver& game, Arguments& arguments, Answer&) {
    const Vec2 from = arguments.Position();
    // Two statements fix the order of reading: the start comes first on the line, then the end.
    const Vec2 to = arguments.Position();
    arguments.End();
    game.Drag(from, to);
}

void Back(Driver& game, Arguments& arguments, Answer&) {
    arguments.End();
    game.Back();
}

void Type(Driver& game, Arguments& arguments, Answer&) {
    game.Type(arguments.Text());
}

void Shot(Driver& game, Arguments& arguments, Answer&) {
    game.Shot(arguments.Text());
}

void Clock(Driver& game, Arguments& arguments, Answer&) {
    const double seconds = arguments.Number();
    arguments.End();
    // Moves the wall clock without running frames, and takes negative seconds, unlike `Advance`.
    game.Simulation().clock.JumpWallClock(seconds);
}

void Offline(Driver& game, Arguments& arguments, Answer&) {
    const std::string_view setting = arguments.Word();
    arguments.End();
    if (setting != "on" && setting != "off") throw DriverError("expected \"on\" or \"off\"");
    // The setting is about being offline, so "on" makes the device not online.
    game.Simulation().device.isOnline = setting == "off";
}

void Keyring(Driver& game, Arguments& arguments, Answer&) {
    using Found = IKeyring::Found;
    static constexpr std::pair<std::string_view, Found> STATES[] = {
        {"open", Found::Open}, {"locked", Found::Locked}, {"failing", Found::Failing}, {"missing", Found::Missing}};
    const std::string_view setting = arguments.Word();
    arguments.End();
    const auto* const state = std::ranges::find(STATES, setting, &std::pair<std::string_view, Found>::first);
    if (state == std::end(STATES)) throw DriverError("expected \"open\", \"locked\", \"failing\" or \"missing\"");
    // A driver may have been set up without a simulated keyring, so this comes before its state is
    // touched.
    if (!game.DesktopKeyring()) throw DriverError("this run has no keyring");
    game.DesktopKeyring()->state = state->second;
    // For the launch to have asked it again by the next command.
    std::this_thread::sleep_for(3 * SimulatedKeyring::REREADING);
}

void Restart(Driver& game, Arguments& arguments, Answer&) {
    // A bare command means "quit", the gentler ending. Any word given is checked before the game
    // is touched.
    const std::string_view ending = arguments.IsEmpty() ? "quit" : arguments.Word();
    arguments.End();
    if (ending != "quit" && ending != "kill") throw DriverError("expected \"quit\" or \"kill\"");
    game.Restart(ending == "kill" ? Driver::Ending::Kill : Driver::Ending::Quit);
}

void Pause(Driver& game, Arguments& arguments, Answer&) {
    arguments.End();
    game.SetPaused(true);
}

void Resume(Driver& game, Arguments& arguments, Answer&) {
    arguments.End();
    game.SetPaused(false);
}

// `Conversation` compares the verb it ran with this function to know that it is over.
void Quit(Driver& game, Arguments& arguments, Answer&) {
    arguments.End();
    game.Quit();
}

}  // namespace sizzlyn::Verbs
