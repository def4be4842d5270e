#include "shop/ads/TestAdPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Host.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/input/TapShield.h"
#include "engine/widgets/Label.h"
#include "platform/ads/StandInAdMediation.h"

namespace sizzlyn {
namespace {

constexpr float AD_SECONDS = StandInAdMediation::AD_SECONDS;

}  // namespace

void TestAdPanel::Init(StandInAdMediation& source) {
    // Has to run before the first update, which reads `mediation`.
    mediation = &source;
    Owner().KeepAcrossScenes();
    ShieldUntilSettled(Owner());
}

void TestAdPanel::OnUpdate() {
    // Real time, so the ad runs on while the game's time scale is 0.
    watched += Time::Delta(TimeBase::Real);
    progress->fillAmount = std::min(watched / AD_SECONDS, 1.0f);
    const bool isVideo = mediation->IsShowingVideo();
    if (HasRunToEnd()) {
        statusText->SetKey(isVideo ? "test_ad_earned" : "test_ad_over");
    } else {
        // Rounds up: 2.3 seconds left shows 3, and the last fraction shows 1 rather than 0.
        statusText->SetKey(isVideo ? "test_ad_reward_in" : "test_ad_ends_in",
                           static_cast<int>(std::ceil(AD_SECONDS - watched)));
    }
}

bool TestAdPanel::HasRunToEnd() const {
    return watched >= AD_SECONDS;
}

void TestAdPanel::OnClickAd() const {
    mediation->Click();
}

void TestAdPanel::OnClickClose() {
    DestroyObject();
    mediation->Close(HasRunToEnd());
}

void TestAdPresenter::OnUpdate() {
    // The cast gives null for any other mediation, which leaves the presenter idle. A living panel
    // keeps a second one from opening.
    auto* standIn = dynamic_cast<StandInAdMediation*>(Host().adMediation.get());
    if (!standIn || !standIn->IsShowing() || IsAlive(panel)) return;

    panel = panelTemplate.Instantiate();
    panel->Init(*standIn);
}

}  // namespace sizzlyn
