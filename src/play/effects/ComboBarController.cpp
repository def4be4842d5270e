/*
 * SetCombo is the one place where the run changes: it stores the count, pays a bonus that is due,
 * restarts the clock and lights the marks. OnUpdate drains the bar from that clock and calls
 * SetCombo(0) when the time is up. SpawnComboEffect shows a bonus but pays nothing; both find it
 * through BonusAt.
 */
#include "play/effects/ComboBarController.h"

#include <array>

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "play/effects/ComboTextController.h"
#include "play/level/GameController.h"

namespace sizzlyn {
namespace {

constexpr ByTier<double> TIME_OUT{.struggling = 3, .normal = 3, .doingWell = 2.25};
constexpr float EFFECT_SECONDS = 2.6f;
/// From the longest run down.
constexpr std::array COMBO_MESSAGES{TavroMessageType::OnCombo5, TavroMessageType::OnCombo4, TavroMessageType::OnCombo3};

}  // namespace

void ComboBarController::OnStart() {
    gameController = Find<GameController>();
    // The tier is read once, so a later change of tier leaves this bar's limit as it is.
    timeOut = TIME_OUT[PlayerClassifyController::instance->GetPlayerTier()];
    SetCombo(0);
}

void ComboBarController::OnUpdate() {
    // During the tutorial this also skips the drawing, so the bar stays full as well as the run
    // staying alive.
    if (isTut || combo == 0) return;

    const double elapsed = Time::Now() - comboTimeStamp;
    if (elapsed > timeOut) {
        SetCombo(0);
    } else {
        comboCountDown->fillAmount = static_cast<float>(1 - elapsed / timeOut);
    }
}

void ComboBarController::SetCombo(int value) {
    // The value 5 is kept, so that its bonus is paid, while 6 wraps round to 1 and 7 to 2.
    combo = value > LONGEST_RUN ? value - LONGEST_RUN : value;
    if (const Bonus* bonus = BonusAt(combo)) {
        PlaySfx(bonus->sound);
        gameController->IncreaseGold(bonus->gold, true);
        // The messages run downwards: a combo of 5 takes index 0, and 3 takes index 2.
        Broadcast(COMBO_MESSAGES.at(LONGEST_RUN - combo));
        isTut = false;
    }

    comboTimeStamp = Time::Now();
    comboCountDown->fillAmount = combo > 0 ? 1 : 0;
    for (int i = 0; i < std::ssize(comboLevels); ++i) comboLevels[i]->SetActive(i < combo);
}

void ComboBarController::SpawnComboEffect(Vec2 spawnPos, int step) const {
    const Bonus* bonus = BonusAt(step);
    if (!bonus) return;

    Object& canvas = *gameController->canvasWorld;
    const Vec3 position(spawnPos, canvas.Position().z);
    bonus->effect.Instantiate(canvas, position).DestroyAfter(EFFECT_SECONDS);
    goldBonusEffect.Instantiate(canvas, position).Init(fmt::format("+ {}", bonus->gold));
}

const ComboBarController::Bonus* ComboBarController::BonusAt(int step) const {
    // Step 3 maps to index 0 and step 5 to index 2; any other step, 0 included, gives null, which
    // callers take as no bonus.
    return step >= FIRST_BONUS && step <= LONGEST_RUN ? &combosBonus[step - FIRST_BONUS] : nullptr;
}

}  // namespace sizzlyn
