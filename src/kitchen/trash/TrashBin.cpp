/*
 * Answers a toss with a sound, a report to the level and an opening lid. If the level's condition
 * forbids throwing food away, the violation is broadcast before that, at a limited rate.
 */
#include "kitchen/trash/TrashBin.h"

#include "engine/scene/Find.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "kitchen/Equipment.h"
#include "play/level/GameController.h"

namespace sizzlyn {
namespace {

constexpr double SECONDS_BETWEEN_VIOLATIONS = 0.25;
constexpr float OPEN_SECONDS = 0.3f;

}  // namespace

void TrashBin::TossTrash(int foodId) {
    GameController* game = Find<GameController>();
    const ConditionKind condition = LevelCondition();
    // The timestamp moves only when a violation is announced. After one at 0 seconds, a toss at
    // 0.1 is not announced but one at 0.3 is.
    if (condition == ConditionKind::NothingThrownAway && game && game->isPlaying &&
        Time::Now() - tossTimeStamp > SECONDS_BETWEEN_VIOLATIONS) {
        tossTimeStamp = Time::Now();
        Vibrate();
        Broadcast(TavroMessageType::OnConditionViolate,
                  {static_cast<int>(condition), Position(), Ref<Component>(this)});
    }
    PlaySfx(binOpenSound);
    if (game) game->OnPlayerThrowFood(foodId);
    OpenLid();
}

void TrashBinApplePie::OpenLid() {
    ShowLid(true);
    After(OPEN_SECONDS, [this] { ShowLid(false); });
}

void TrashBinApplePie::ShowLid(bool isOpen) const {
    Open->SetActive(isOpen);
    Close->SetActive(!isOpen);
}

}  // namespace sizzlyn
