/*
 * Keeps in-house creatives on disk with a store that describes them, and shows them from there. A
 * login leads to `LoadAds`, which reads the saved store and then asks for the campaign. Creatives
 * already on disk enter the store at once, the others when their download is written. A show looks
 * up a creative by kind, opens it through a callback, reports it and asks for the campaign again.
 * The events live in an engine service, so static methods can emit them without a controller.
 */
#include "sdk/ads/inhouse/AdInhouseController.h"

#include <filesystem>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/routine/Fetch.h"
#include "sdk/ads/KroAds.h"
#include "sdk/ads/inhouse/KroInterstitialAds.h"
#include "sdk/ads/inhouse/KroVideoAds.h"
#include "sdk/base/Notify.h"
#include "sdk/client/KroCore.h"

namespace sizzlyn {
namespace {

constexpr std::size_t MOST_CREATIVES_KEPT = 30;
/// The HTTP client needs a limit. This one lets a video through on a slow line.
constexpr double LONGEST_DOWNLOAD = 300;

Files::Path DataPath() {
    return Host().dataDir / "kro_ads_inhouse.json";
}

Files::Path AdsFolder() {
    return std::filesystem::absolute(Host().dataDir / "adinhouse");
}

}  // namespace

AdInhouseController::AdEvents& AdInhouseController::Events() {
    return Engine::Get().Service<AdEvents>();
}

void AdInhouseController::OnStart() {
    // Without this return, a controller that did not get the claim would still listen for logins
    // and send requests of its own.
    if (!ClaimInstance(Lifetime::Scene)) return;
    KroCore& client = KroCore::Instance();
    client.OnLoginSuccess.Connect(*this, [this] {
        Log::Info("OnLoginSuccess");
        LoadAds();
    });
    // The login may have come before the signal was connected, and then the handler above would
    // not hear of it.
    if (client.IsLoggedIn()) LoadAds();
    RemoveFile(AdsFolder(), MOST_CREATIVES_KEPT);
}

void AdInhouseController::LoadAds() {
    LoadKroAdsData();
    RequestAds();
}

void AdInhouseController::LoadKroAdsData() {
    const std::string text = Files::Read(DataPath()).value_or("");
    // A missing file reads as empty text here, so a first run leaves the store as it was and logs
    // no error. Text that does not parse also leaves the store alone, but is logged.
    if (text.empty()) return;
    std::string problem;
    if (auto store = FromJson<KroAdsStore>(text, &problem)) {
        adsStore = std::move(*store);
    } else {
        Log::Error("{}", problem);
    }
}

void AdInhouseController::SaveKroAdsData() const {
    Files::WriteQuietly(DataPath(), ToJson(adsStore));
}

void AdInhouseController::RemoveFile(const Files::Path& adsFolder, std::size_t limit) {
    const std::vector<Files::Path> files = Files::List(adsFolder);
    // All or nothing: with a limit of 30, a folder of 29 files is left alone, while one of 30
    // loses every file that was listed, not just the surplus.
    if (files.size() < limit) return;
    for (const Files::Path& file : files) Files::Remove(file);
}

void AdInhouseController::RequestAds() {
    KroAds::RequestAdsCampaign(Guard([this](const std::optional<Campaign>& campaign) { ApplyCampaign(campaign); }),
                               Guard([this](std::int64_t, const std::string&) { ApplyCampaign(std::nullopt); }));
}

void AdInhouseController::ApplyCampaign(const std::optional<Campaign>& campaign) {
    if (!campaign) {
        adsStore = {};
        return;
    }
    for (const AdsItem& item : campaign->ads) {
        if (!item.HasPlainName()) {
            // The rejected name may hold control characters, so it is encoded before it goes into
            // the log.
            Log::Error("Skipping a creative whose name is no plain file name: {}", PercentEncode(item.name));
        } else if (item.IsAdsAvaiable(AdsFolder())) {
            // This changes the store in memory only. Saving is left to `Download`.
            adsStore.UpdateAdsData(*campaign, item, AdsFolder());
        } else {
            StartRoutine(Download(*campaign, item));
        }
    }
}

// Both parameters are taken by value because the routine goes on after the loop that started it.
// References into the campaign could dangle once the fetch is awaited.
Routine AdInhouseController::Download(Campaign campaign, AdsItem item) {
    const HttpRequest request{.url = item.url, .timeoutSeconds = LONGEST_DOWNLOAD};
    const HttpResponse response = co_await Fetch(request);
    if (!response.IsSuccess()) {
        // A player who walks out of range is no fault of anyone's.
        Log::Write(IsNetworkEnabled() ? Log::Level::Error : Log::Level::Warning, FailureText(response));
    } else if (Files::WriteQuietly(AdsFolder() / item.name, response.body)) {
        // The store learns of the creative only after its file has been written, so that an entry
        // does not point to a file that is still on its way.
        adsStore.UpdateAdsData(campaign, item, AdsFolder());
        SaveKroAdsData();
    }
}

bool AdInhouseController::IsNetworkEnabled() {
    return Host().device->IsOnline();
}

bool AdInhouseController::IsVideoRewardAdsReady() {
    return IsNetworkEnabled() && (GetAdsData(KroAdsType::VideoAdLandscape) || GetAdsData(KroAdsType::VideoAdPortrait));
}

bool AdInhouseController::IsInterstitialAdsReady() {
    return IsNetworkEnabled() && (GetAdsData(KroAdsType::AdFullLandscape) || GetAdsData(KroAdsType::AdFullPortrait));
}

void AdInhouseController::ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) {
    // The lambda captures by reference and moves the callbacks out, so it must run at most once
    // and before this method returns. `ShowAd` keeps no copy of it.
    OnShowVideoAd([&](const KroAdsData& data) {
        const bool isLandscape = data.type == KroAdsType::VideoAdLandscape;
        KroVideoAds::Spawn(isLandscape ? landscapeVideoAdsTemplate : verticalVideoAdsTemplate, data,
                           std::move(onUserEarnedReward), std::move(onAdClosed));
    });
}

void AdInhouseController::ShowInterstitial(std::function<void()> onAdClosed) {
    OnShowInterstitialAd([&](const KroAdsData& data) {
        const bool isLandscape = data.type == KroAdsType::AdFullLandscape;
        KroInterstitialAds::Spawn(isLandscape ? landscapeInterstitialAdsTemplate : verticalInterstitialAdsTemplate,
                                  data, std::move(onAdClosed));
    });
}

void AdInhouseController::ShowAd(KroAdsType type, const OpenAd& onOpenAd) {
    const std::optional<KroAdsData> data = GetAdsData(type);
    // With no creative, this emits the failure, and the call below then does nothing but ask for
    // the campaign.
    if (!data) Events().OnAdLoadFailEvent.Emit(std::runtime_error("Load Ad " + NameOf(type) + " failed"));
    ShowAd(data, onOpenAd);
}

void AdInhouseController::ShowAd(const std::optional<KroAdsData>& data, const OpenAd& onOpenAd) {
    if (data) {
        try {
            Notify(onOpenAd, *data);
            // Emitted after the callback, so a creative whose opening throws gets the failure
            // event and not this one.
            Events().OnAdOpenedEvent.Emit(*data);
        } catch (const std::exception& failure) {
            Events().OnAdOpenFailEvent.Emit(*data, failure);
        }
        KroAds::ActionAds(ActionAdsData::AdsActionType::Show, data->type, data->id);
    }
    RequestAds();
}

void AdInhouseController::OnClickAd(const KroAdsData& adsData) {
    Events().OnAdClickEvent.Emit(adsData);
    Host().device->OpenUrl(adsData.urlRedirect);
}

void AdInhouseController::OnCLoseAd(const KroAdsData& adsData) {
    Events().OnAdCloseEvent.Emit(adsData);
}

}  // namespace sizzlyn
