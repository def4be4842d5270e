#include "shop/videos/VideoCoolDown.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/data/DataController.h"
#include "foundation/data/WallClock.h"
#include "shop/ads/AdsController.h"

namespace sizzlyn {

int VideoCoolDown::Count() {
    DataController& data = *DataController::instance;
    const double elapsed = std::trunc(WallClock::Now() - data.VideoRewardTimeStamp());
    data.SetVideoRewardDuration(
        static_cast<int>(std::clamp<double>(data.VideoRewardDuration() - elapsed, 0, std::numeric_limits<int>::max())));
    // The part of a second that was not counted stays for the next time, or frequent counts would stall the wait.
    data.SetVideoRewardTimeStamp(data.VideoRewardTimeStamp() + elapsed);
    return data.VideoRewardDuration();
}

void VideoCoolDown::Start(std::string_view adsName) {
    DataController& data = *DataController::instance;
    data.SetVideoRewardTimeStamp(WallClock::Now());
    data.SetVideoRewardDuration(AdsController::Instance->GetAdsSettingByName(adsName).adsCooldown);
    data.SaveData(true);
}

}  // namespace sizzlyn
