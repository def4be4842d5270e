#include "sdk/player/KroTime.h"

#include "sdk/base/Notify.h"
#include "sdk/client/KroClient.h"

namespace sizzlyn::KroTime {

void GetUTCTime(const std::function<void(DateTime)>& onSuccess, const TextCallback& onFail) {
    const KroClient* client = KroClient::GetInstance();
    if (!client) return;
    if (!client->IsLoggedIn()) return Notify(onFail, "Not logged in");
    Notify(onSuccess, DateTime{client->GetUTCTimeInTicks()});
}

}  // namespace sizzlyn::KroTime
