/*
 * Plays a loaded level in a loop: each pass looks for the end panel, then answers whatever holds
 * the game up, cooks, or just waits a moment. Taps and waits go through Tap and Wait, which also
 * keep the counts in `outcome`. Both AnswerPanel and Cook wait at least once per call, so elapsed
 * time is refreshed on every pass and the limit in Play takes effect.
 */
#include "tools/dev/bot/Bot.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Time.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Find.h"
#include "foundation/ui/panels/UIController.h"
#include "play/LevelServices.h"
#include "play/level/GameController.h"
#include "play/panels/WinPanelController.h"
#include "tools/dev/bot/Chef.h"
#include "tutorials/level/LevelPopups.h"

namespace sizzlyn {
namespace {

/// How long it takes to notice something new, and to read a panel.
constexpr double GLANCE_SECONDS = 0.2, READING_SECONDS = 0.5;
/// A tap takes a frame to press and one to lift.
constexpr double TAP_SECONDS = 2.0 / Driver::FRAMES_PER_SECOND;

template <class T>
const T& Required() {
    const T* component = Find<T>();
    if (!component) throw DriverError("no level is loaded");
    return *component;
}

/// The way out of an offer, else the step of a walk-through, else whatever is in front.
const Node* ChooseControl(const View& view, bool isWalkThrough) {
    // Searches from the last node back, so the one drawn in front wins. An empty word matches any
    // action, which is why the pause button has to be left out: a walk-through would otherwise tap
    // it.
    const auto frontmost = [&view](std::string_view word) -> const Node* {
        for (const Node& node : view.nodes | std::views::reverse) {
            if (!node.IsTappable() || node.control->action.ends_with("OnClickPause")) continue;
            if (node.control->action.find(word) != std::string::npos) return &node;
        }
        return nullptr;
    };

    for (const std::string_view word : {"Close", "Cancel", "Resume", "Tut"})
        if (const Node* node = frontmost(word)) return node;
    return isWalkThrough ? frontmost("") : nullptr;
}

}  // namespace

// The cookbook is built from the level and the kitchen, so those two have to be declared before
// it.
Bot::Bot(Driver& game, double tapsPerSecond)
    : game(game),
      tapsPerSecond(tapsPerSecond),
      level(&Required<GameController>()),
      kitchen(&Required<Kitchen>()),
      cookbook(kitchen->plan, level->levelData->id),
      startTime(Time::Now(TimeBase::Real)) {}

Outcome Bot::Play(double seconds) {
    // Leaving the loop by the time limit, or because the level is gone, keeps the result at Stuck.
    while (level && outcome.seconds < seconds) {
        if (Find<EndPanel>()) {
            outcome.result = Find<WinPanelController>() ? Outcome::Result::Won : Outcome::Result::Lost;
            break;
        }

        if (IsHeldUp()) {
            AnswerPanel();
        } else if (level->isPlaying || (!level->isTut && level->run.playTime == 0)) {
            Cook();
        } else {
            Wait(GLANCE_SECONDS);
        }
    }
    if (level) outcome.run = level->run;
    return outcome;
}

bool Bot::IsHeldUp() const {
    return Time::Scale() == 0 || UIController::instance->StackLenght() > 0;
}

void Bot::AnswerPanel() {
    Wait(READING_SECONDS);
    // The game runs on during the wait, so the panel may have closed by itself or the level may
    // have ended, which Play deals with.
    if (!level || !IsHeldUp() || Find<EndPanel>()) return;

    const bool isOffer = Find<IContinueOffer>() != nullptr;
    const View view = game.Look();
    if (const Node* control = ChooseControl(view, !isOffer)) {
        Tap(control->rect.Centre());
        if (Find<FoodTossTutorialPanel>()) Tap(control->rect.Centre());
    } else if (isOffer) {
        game.Back();
    }
}

void Bot::Cook() {
    const Sight sight = Sight::Take(*kitchen);
    if (!sight.orders.empty()) outcome.lowestPatience = std::min(outcome.lowestPatience, sight.orders.front().patience);

    const bool mayThrow = level->run.goals.conditionType != ConditionKind::NothingThrownAway;
    // A rate of 0 gives no move here, which also keeps the division below from being reached.
    const auto move = tapsPerSecond > 0 ? Chef(cookbook, sight, mayThrow).Choose() : std::nullopt;
    if (!move) return Wait(GLANCE_SECONDS);

    // A double tap is as quick as the game needs it, and the rest after it as long as for two.
    const int taps = move->isDouble ? 2 : 1;
    for (int i = 0; i < taps; ++i) Tap(Screen::FromWorld(Vec2(move->position)));
    Wait(taps * (1 / tapsPerSecond - TAP_SECONDS));
}

void Bot::Tap(Vec2 windowPoint) {
    game.Tap(windowPoint);
    ++outcome.taps;
}

void Bot::Wait(double seconds) {
    game.Advance(seconds);
    outcome.seconds = Time::Now(TimeBase::Real) - startTime;
}

}  // namespace sizzlyn
