#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace sizzlyn {

/// The game's one entry to analytics: it turns what happens into named events. A test user's events are not sent.
/// A level name is "chapter_id_state", such as "1_1_0".
class APIController final : public Component, public Singleton<APIController> {
public:
    using TextCallback = std::function<void(const std::string&)>;

    static inline const Ref<APIController>& Instance = instance;

    bool isTester = false;
    std::string productionDomain;
    std::string developmentDomain;

    const std::string& Domain() const { return isTester ? developmentDomain : productionDomain; }

    // Currencies and boosters
    void LogEventEarnRuby(int rubyAmount, std::string_view source) const;
    void LogEventEarnGold(int goldAmount, std::string_view source) const;
    void LogEventSpentRuby(int rubyAmount, std::string_view source) const;
    void LogEventSpentGold(int goldAmount, std::string_view source) const;
    void LogEventUseItem(std::string_view itemName, std::string_view levelName) const;
    void LogEventFirstInapp(std::string_view packageId) const;
    void LogEventPiggyBankTracking(int level, int ruby) const;

    // Progress
    void LogEventLevelStart(std::string_view levelName) const;
    void LogEventWinLevel(std::string_view levelName) const;
    void LogEventBeginTut() const;
    void LogEventCompleteTut() const;
    void LogEventCertificateTracking(std::string_view certificate, int chapter) const;
    void LogEventCertiAction(std::string_view action, int chapter) const;
    void LogEventOpenRewardMilestone(std::string_view source) const;

    // The player
    void LogEventTrackingUserType(std::string_view userType) const;
    void LogEventFBFriendAction(std::string_view action, int value) const;
    /// Set for test users too.
    void SetProperty(std::string_view name, std::string_view property) const;

    // Rewarded videos, which the back end hears of as well; of a show, even from a test user.
    void LogEventShowRewardAd(std::string_view adName) const;
    void LogEventRewardedAdReward(std::string_view adName) const;

    /// `onSuccess` hears the gift's JSON, `onFail` the reason. Neither runs while the back end's client is logged out.
    void RedeemGiftCode(std::string_view code, TextCallback onSuccess, TextCallback onFail) const;

private:
    void OnCreate() override { ClaimInstance(Lifetime::App); }
};

}  // namespace sizzlyn
