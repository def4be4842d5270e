/*
 * Feeds arbitrary bytes to the readers of saves, remote tables and back-end answers and discards
 * the results, so only misbehaviour on the way matters. Tables and answers spend the first byte on
 * choosing a reader and give it the rest, while ReadSave offers the same text to several readers.
 * Saves are also merged and levels also dealt into orders, since a record can parse and still hold
 * values that upset the code behind the parser.
 */
#include "tools/fuzz/targets/FuzzTargets.h"

#include <stdexcept>

#include "engine/json/Json.h"
#include "foundation/data/content/AchivementDataDefaults.h"
#include "foundation/data/content/ContentTable.h"
#include "foundation/data/content/DeviceIdData.h"
#include "foundation/data/content/ExtraJobData.h"
#include "foundation/data/content/ItemsData.h"
#include "foundation/data/content/LevelData.h"
#include "foundation/data/content/PlayerClassifyData.h"
#include "foundation/data/content/RestaurantData.h"
#include "foundation/data/content/VersionApp.h"
#include "foundation/data/save/GameData.h"
#include "foundation/data/save/SaveStream.h"
#include "foundation/online/account/DatabaseClient.h"
#include "platform/base/Random.h"
#include "play/customers/OrderFactory.h"
#include "progression/daily/DailyRewardObjects.h"
#include "sdk/ads/Campaign.h"
#include "sdk/ads/inhouse/KroAdsStore.h"
#include "sdk/client/ConfigResponse.h"
#include "sdk/client/LoginResponse.h"
#include "sdk/net/ResponseFormatters.h"
#include "sdk/player/KroApp.h"
#include "sdk/ranking/RankingRecords.h"
#include "shop/ads/AdsData.h"
#include "shop/packs/GiftPack.h"
#include "shop/packs/Packs.h"

namespace sizzlyn::FuzzTargets {
namespace {

/// A resource that is not among the built-in ones, so that only the fuzzed text is read.
constexpr std::string_view NO_RESOURCE = "fuzz/none";

/// The first byte chooses, the rest is the text.
std::pair<unsigned, std::string_view> Choice(std::string_view bytes) {
    // front() and substr(1) need at least one byte, so empty input chooses 0 with an empty text.
    if (bytes.empty()) return {0, bytes};
    // The cast keeps bytes from 0x80 upwards out of the negative range: 0xFF chooses 255, and 255
    // % 11 is 2, the ItemsData table.
    return {static_cast<unsigned char>(bytes.front()), bytes.substr(1)};
}

template <Record T>
std::optional<T> Table(std::string_view text) {
    return ContentTable(std::string(NO_RESOURCE), std::string(text)).Parse<T>();
}

/// A level as the remote configuration sends it, and the orders that the game would draw from each of its waves.
void ReadLevel(std::string_view text) {
    const std::optional<LevelData> level = Table<LevelData>(text);
    if (!level) return;
    // The groups hold two, one, three and no dishes, so a type without a dish is tried as well.
    const OrderFactory::DishesByType dishes{{{1010, 1020}, {1110}, {1210, 1220, 1230}, {}}};
    // A fixed seed makes the same input take the same path each time, so that a finding can be
    // replayed.
    Random random(1);
    for (int column = 0; column < LevelData::COLUMNS; ++column) {
        for (const int highest : {1, 20}) {
            const WaveText wave = WaveText::Of(*level, column, highest, column == 0);
            // Building the factory is the whole exercise; no order is asked of it afterwards.
            const OrderFactory orders(wave, dishes, random);
            (void)orders;
        }
    }
}

// Parses into Raw records first and then converts them. What is thrown on the way is left to the
// caller's catch.
template <class Unpacked, class Raw>
void ReadList(std::string_view text) {
    (void)UnpackAll<Unpacked>(JsonHelper::ArrayFromJson<Raw>(text));
}

}  // namespace

void ReadSave(std::string_view bytes) {
    const std::optional<std::string_view> text = SaveStream::Unwrap(bytes);
    // Bytes that do not unwrap are read as plain JSON, so the fuzzer reaches the parsers without
    // having to hit on a valid wrapping.
    const std::string_view json = text.value_or(bytes);
    if (const auto save = FromJson<GameData>(json)) {
        // A save that parsed must survive being written and read again. If it does not, value()
        // throws, and as nothing here catches that, the run ends with a finding.
        const GameData again = FromJson<GameData>(ToJson(*save)).value();
        (void)DecideMerge(DatabaseClient{.ClientID = "x", .GameData = again}, *save);
    }
    // The other way round: the database side comes from the input and the save is a fresh one.
    if (const auto cloud = FromJson<DatabaseClient>(json)) (void)DecideMerge(*cloud, GameData{});
    (void)FromJson<AdsDataCollection>(json);
}

void ReadRemoteTable(std::string_view bytes) {
    const auto [choice, text] = Choice(bytes);
    // The remainder gives every byte a table: 14 reads Packs, as 14 % 11 is 3, and 10 falls to the
    // default. A new case needs a larger divisor, which changes the table that existing inputs
    // reach.
    switch (choice % 11) {
        case 0: return ReadLevel(text);
        case 1: (void)Table<RestaurantData>(text); return;
        case 2: (void)Table<ItemsData>(text); return;
        case 3: (void)Table<Packs>(text); return;
        case 4: (void)Table<AchivementDataDefaults>(text); return;
        case 5: (void)Table<PlayerClassifyData>(text); return;
        case 6: (void)Table<VersionApp>(text); return;
        case 7: (void)Table<ExtraJobData>(text); return;
        case 8: (void)Table<DeviceIdData>(text); return;
        case 9: (void)Table<DailyRewardObjects>(text); return;
        default: (void)Table<GiftPack>(text); return;
    }
}

void ReadBackEndAnswer(std::string_view bytes) {
    const auto [choice, text] = Choice(bytes);
    // Only std::runtime_error and what derives from it count as a refusal. Others, such as the
    // std::out_of_range of a failed at(), still escape and show up as a finding.
    try {
        switch (choice % 10) {
            case 0: (void)JsonFormatter<LoginResponse>().Deserialize(text); return;
            case 1: (void)JsonFormatter<ConfigResponse>().Deserialize(text); return;
            case 2: (void)MailBoxItemFormatter().Deserialize(text); return;
            case 3: (void)JsonFormatter<UpdateInfo>().Deserialize(text); return;
            case 4: (void)StringFormatter().Deserialize(text); return;
            case 5: (void)FromJson<Campaign>(text); return;
            case 6: return ReadList<EventData, EventRawData>(text);
            case 7: return ReadList<EventFinishedData, EventFinishedRawData>(text);
            case 8: (void)LeaderboardInfo::From(JsonHelper::RecordFromJson<LeaderboardInfoRaw>(text)); return;
            default: (void)FromJson<KroAdsStore>(text); return;
        }
        // NOLINTNEXTLINE(bugprone-empty-catch): refusing the answer is all that the client does with it.
    } catch (const std::runtime_error&) {
        // How the client's readers refuse an answer; the request then fails.
    }
}

}  // namespace sizzlyn::FuzzTargets
