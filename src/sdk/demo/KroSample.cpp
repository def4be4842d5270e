#include "sdk/demo/KroSample.h"

#include <nlohmann/json.hpp>

#include "engine/Host.h"
#include "engine/input/InputRouter.h"
#include "sdk/analytics/KroAnalytics.h"
#include "sdk/client/KroCore.h"
#include "sdk/demo/CustomObject.h"
#include "sdk/player/KroMailBox.h"
#include "sdk/player/KroTime.h"
#include "sdk/player/KroUser.h"
#include "sdk/player/ValidatorGiftCode.h"

namespace sizzlyn {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view GROUP = "A";
constexpr std::string_view USER_TYPE = "2";
constexpr std::string_view TRIGGER_POINT = "level7";
constexpr std::string_view PROGRESS_EVENT = "rising_chef";
constexpr int BOARD_SCORE = 1000;
constexpr int TIMELINE_RATING = 20;
constexpr int TIMELINE_SCORE = 250;
constexpr float SECOND_CLAIM_DELAY = 3;

/// A callback that writes a line, whatever it is called with.
auto Say(std::string line, Log::Level level = Log::Level::Info) {
    return [line = std::move(line), level](const auto&...) { Log::Write(level, line); };
}

void SayError(std::int64_t status, const std::string& message) {
    Log::Error("Status {}: {}", status, message);
}

void ShowConfig(const std::optional<ConfigResponse>& config) {
    if (!config) return;
    Log::Info("config: {}", ToJson(*config));
    if (config->environment == Environment::Production) Log::Info("Environment: Production");
}

Json AsJson(const CustomObject& data) {
    return {{"address", data.address},           {"age", data.age},
            {"birthDay", data.birthDay.ToIso()}, {"isMale", data.isMale},
            {"updateTime", data.updateTime},     {"progress", data.progress}};
}

void SetProperties() {
    using enum PropertyPreset;
    const CustomObject record{"7 Saffron Lane",
                              28,
                              DateTime::FromCalendar(1998, 4, 12),
                              false,
                              Host().clock->LocalNow().ticks,
                              {3, 3, 3, 2, 2, 1, 1, 1, 0, 0}};
    const auto dictionary = AsJson(record).get<std::map<std::string, Json>>();
    KroUser::SetUserProperties(std::vector<Property>{{name, "Pepper"},
                                                     {avatar, "pepper.png"},
                                                     {facebookId, "1000001"},
                                                     {email, "pepper@mail.example"},
                                                     {firebaseId, "sample-cloud-id"},
                                                     {lang, "en"},
                                                     {userType, USER_TYPE},
                                                     {fcmToken, "sample-push-address"},
                                                     {scene, "demo"},
                                                     {deviceName, Host().device->Model()},
                                                     {data, dictionary},
                                                     {data, AsJson(record)}});
}

void ReadProperties() {
    using enum PropertyPreset;
    const auto show = [](const std::string& answer) { Log::Info("User Properties: {}", answer); };
    KroUser::GetProperties({name, data}, [show](const std::string& answer) {
        show(answer);
        const Json properties = Json::parse(answer, nullptr, false);
        Log::Info("name: {}", properties.is_object() ? properties.value("name", "") : "");
    });
    KroUser::GetProperties({avatar, email, lang, userType, scene, deviceName}, show);
}

void LogProgress() {
    for (const auto outcome : {LevelTrackingStatus::win, LevelTrackingStatus::lose, LevelTrackingStatus::quit}) {
        KroAnalytics::LevelLog(1, LevelTrackingStatus::start, GROUP, USER_TYPE, "");
        KroAnalytics::LevelLog(1, outcome, GROUP, USER_TYPE, "");
    }
    for (const auto& [priority, duration] : {std::pair(1, 240), std::pair(2, 500)}) {
        KroAnalytics::TaskQuestLog(3, "serve_toast", priority, TaskQuestStatus::start, GROUP, USER_TYPE, "");
        KroAnalytics::TaskQuestLog(3, "serve_toast", priority, TaskQuestStatus::candone, GROUP, USER_TYPE, "");
        KroAnalytics::TaskQuestLog(3, "serve_toast", priority, TaskQuestStatus::done, duration, GROUP, USER_TYPE, "");
    }
}

void LogEarnings() {
    for (const char* currency : {"gold", "ruby", "energy"}) {
        KroAnalytics::ResourceLog(3, FlowType::earn, currency, "level", "win", 50, GROUP, USER_TYPE, "");
        KroAnalytics::ResourceLog(3, FlowType::spend, currency, "shop", "upgrade", 20, GROUP, USER_TYPE, "");
    }
    KroAnalytics::AdImpressionLog(3, AdPlatform::Ironsource, "sample_network", "rewarded", 0.018829, GROUP, USER_TYPE,
                                  "");
    for (const auto action : {AdActionType::show, AdActionType::click, AdActionType::view}) {
        KroAnalytics::AdsLog(3, AdType::videoReward, "demo", GROUP, USER_TYPE, action, "");
    }
}

void LogFunnel() {
    constexpr int STEPS = 6;
    for (int step = 1; step <= STEPS; ++step) {
        KroAnalytics::FunnelLog("tutorial_funnel", step, fmt::format("step {}", step), GROUP, "", "");
    }
}

void RedeemGiftCodes() {
    for (const char* code : {"WELCOME", "TIPJAR", "NIGHTSHIFT", "TOOLBOX", "FEAST"}) {
        ValidatorGiftCode::RedeemGiftCode(
            code, [](const std::string& gift) { Log::Info("Gift code result: \n{}", gift); },
            [](const std::string& error) { Log::Error("{}", error); });
    }
}

void OpenMail(const std::vector<MailBoxItem>& mails) {
    for (const MailBoxItem& mail : mails) {
        Log::Info("{}", ToJson(mail));
        KroMailBox::ReadMail(mail.id, Say("Read mail '" + mail.title + "' success"),
                             Say("Read mail '" + mail.title + "' error", Log::Level::Warning));
        if (mail.type == MailContentType::Input && !mail.used) {
            KroMailBox::SubmitInput(mail.id, "pepper@mail.example", Say("Submit Email success"), SayError);
        }
    }
}

void UseMailbox() {
    KroMailBox::ActivatedTriggerPoint(TRIGGER_POINT, Say(fmt::format("Active TriggerPoint {} success", TRIGGER_POINT)),
                                      Say(fmt::format("Active TriggerPoint {} false", TRIGGER_POINT)));
    KroMailBox::GetMailCount([](std::int64_t count) { Log::Info("Mail Count: {}", count); }, SayError);
    KroMailBox::GetMails(OpenMail, "en", SayError);
}

void EnterFirstSeason(const std::vector<EventData>& seasons) {
    if (seasons.empty()) return;
    const EventData& season = seasons.front();
    Log::Info("Event Leaderboard Season: {}", ToJson(season));
    KroLeaderboadSeason::UpdateScore(season.id, BOARD_SCORE, Say("Update Score Leaderboard Season Success"), SayError);
    KroLeaderboadSeason::GetLeaderBoard(season.id, {}, SayError);
}

void UseLeaderboards() {
    KroLeaderboard::UpdateScore(BOARD_SCORE, Say("Update Score Leaderboard Success"), SayError);
    KroLeaderboard::GetLeaderBoardGlobal({}, SayError);
    KroLeaderboard::GetLeaderBoardInCountry({}, SayError);
    KroLeaderboadSeason::GetActiveEventsData(EnterFirstSeason, SayError);
}

void EnterTimelineEvents(const std::vector<EventData>& events) {
    const auto showRows = [](const std::vector<UserData>& rows) {
        Log::Info("{}", JsonHelper::ArrayToJsonString(rows));
    };
    for (const EventData& event : events) {
        Log::Info("{}", ToJson(event));
        KroEventTimeline::UpdateScoreAndGetLeaderBoard(event.id, TIMELINE_SCORE, showRows, SayError);
    }
}

}  // namespace

void KroSample::OnCreate() {
    KroCore::Instance().OnMaintain.Connect(*this,
                                           [](const std::string& message) { Log::Info("Main tain: {}", message); });
}

void KroSample::OnStart() {
    Input().onKey.Connect(*this, [this](KeyEvent::Key key) {
        if (key == KeyEvent::Key::Back) SendProgressScore();
        if (key == KeyEvent::Key::Backspace) ShowActiveEvents();
        if (key == KeyEvent::Key::Enter) ClaimFinishedEvents();
    });
    StartRoutine(Tour());
}

Routine KroSample::Tour() {
    KroCore::Instance().GetConfig(ShowConfig);
    while (!KroCore::Instance().IsLoggedIn()) co_await NextFrame();

    SetProperties();
    co_await NextFrame();  // Requests overtake one another, so the write gets a head start.
    ReadProperties();
    LogProgress();
    LogEarnings();
    LogFunnel();
    KroTime::GetUTCTime([](DateTime now) { Log::Info("Time: {}", now.ToIso()); });
    RedeemGiftCodes();
    UseMailbox();
    KroUser::GetInviteCount([](int count) { Log::Info("Inivte Count: {}", count); });
    UseLeaderboards();
}

void KroSample::SendProgressScore() {
    KroEventProgress::UpdateScore(PROGRESS_EVENT, score++);
}

void KroSample::ShowActiveEvents() {
    KroEventProgress::GetEventData(
        TRIGGER_POINT, [](const EventData& event) { Log::Info("Event Progress {}", ToJson(event)); }, SayError);
    KroEventTimeline::GetActiveEventsData(TIMELINE_RATING, EnterTimelineEvents, SayError);
}

void KroSample::ClaimFinishedEvents() {
    KroEventProgress::GetFinishEvents(ClaimEachWith(KroEventProgress::ClaimReward), SayError);
    KroEventTimeline::GetFinishEvents(ClaimEachWith(KroEventTimeline::ClaimReward), SayError);
}

FinishedEventsCallback KroSample::ClaimEachWith(Claim claim) {
    return Guard([this, claim](const std::vector<EventFinishedData>& events) {
        for (const EventFinishedData& event : events) {
            Log::Info("{}", ToJson(event));
            const auto tryClaim = [claim, id = event.id] {
                claim(id, Say("Claim reward succeeded"), Say("Claim reward failed"));
            };
            tryClaim();
            StartRoutine(DelayRun(tryClaim, SECOND_CLAIM_DELAY));
        }
    });
}

Routine KroSample::DelayRun(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    action();
}

}  // namespace sizzlyn
