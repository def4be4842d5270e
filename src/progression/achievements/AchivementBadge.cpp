#include "progression/achievements/AchivementBadge.h"

#include "progression/achievements/AchivementController.h"

namespace sizzlyn {

void AchivementBadge::OnCreate() {
    // A remote table may have come since the launch.
    AchivementController::instance->LoadDefaultAchievement();
    AchivementController::instance->FillProgress();
}

bool AchivementBadge::Refresh() const {
    AchivementController::CountRestaurantWins();
    dot->SetActive(AchivementController::instance->CheckAchivementNotification());
    return dot->IsActiveSelf();
}

}  // namespace sizzlyn
