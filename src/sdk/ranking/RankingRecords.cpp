/*
 * Turns packed ranking records into ones with a member for each value, and ties members to JSON
 * keys. The `From` of a container copies the shared base part and hands its list to `UnpackAll`,
 * which calls the element's own `From` for each entry. Those split their text through `PackedRow`,
 * so the indexes used there are the wire format and must follow the order in which values are
 * packed.
 */
#include "sdk/ranking/RankingRecords.h"

#include "sdk/base/Text.h"

namespace sizzlyn {
namespace {

/// Values separated by vertical bars. One that is missing or is no number reads as empty or 0.
class PackedRow {
public:
    // The fields are views into `row`, so its text must outlive this object. Each `From` keeps
    // both within one call.
    explicit PackedRow(std::string_view row) : fields(SdkText::SplitAtBars(row)) {}

    bool Has(std::size_t index) const { return index < fields.size(); }
    std::string Text(std::size_t index) const { return Has(index) ? std::string(fields[index]) : std::string(); }

    template <class Integer>
    Integer Number(std::size_t index) const {
        return SdkText::ParseInteger<Integer>(Text(index)).value_or(0);
    }

private:
    std::vector<std::string_view> fields;
};

}  // namespace

RewardTopData RewardTopData::From(const RewardTopRawData& raw) {
    const PackedRow range(raw.topRange);
    // "1|3" gives `fromTop` 1 and `toTop` 3, while "5" alone gives 5 and 0.
    return {range.Number<int>(0), range.Number<int>(1), raw.reward};
}

EventData EventData::From(const EventRawData& raw) {
    // The cast picks out the base part, which comes first when an aggregate with a base is
    // initialised; the derived members follow it.
    return {static_cast<const EventTerms&>(raw), UnpackAll<RewardTopData>(raw.rewards)};
}

UserData UserData::From(std::string_view row) {
    const PackedRow user(row);
    // A fifth value marks the own row by being there, whatever it says: "u7|Bo|pic|120|0" still
    // sets `isSelf`.
    return {user.Text(0), user.Text(1), user.Text(2), user.Number<int>(3), user.Has(4)};
}

EventFinishedData EventFinishedData::From(const EventFinishedRawData& raw) {
    return {static_cast<const EventOutcome&>(raw), UnpackAll<UserData>(raw.topPlayerRawDatas)};
}

LeaderboardItem LeaderboardItem::From(std::string_view row) {
    const PackedRow item(row);
    // Two country values come first, so the user id sits at index 2 here but at 0 in `UserData`.
    return {item.Text(0), item.Text(1), item.Text(2), item.Text(3), item.Text(4), item.Number<std::int64_t>(5),
            item.Has(6)};
}

LeaderboardInfo LeaderboardInfo::From(const LeaderboardInfoRaw& raw) {
    return {static_cast<const LeaderboardStanding&>(raw), UnpackAll<LeaderboardItem>(raw.leaderboard)};
}

void RewardTopRawData::ListFields(Fields& field) {
    field("topRange", topRange);
    field("reward", reward);
}

void RewardTopData::ListFields(Fields& field) {
    field("fromTop", fromTop);
    field("toTop", toTop);
    field("reward", reward);
}

void EventTerms::ListFields(Fields& field) {
    field("id", id);
    field("scoreType", scoreType);
    field("triggerPoint", triggerPoint);
    field("eventType", eventType);
    field("endTime", endTime);
    field("endClaimTime", endClaimTime);
    field("milestones", milestones);
}

void EventRawData::ListFields(Fields& field) {
    // This function hides the base's one of the same name, so without this call the shared keys
    // would be left out.
    EventTerms::ListFields(field);
    field("rewards", rewards);
}

void EventData::ListFields(Fields& field) {
    EventTerms::ListFields(field);
    field("rewards", rewards);
}

void UserData::ListFields(Fields& field) {
    field("userId", userId);
    field("userName", userName);
    field("avatar", avatar);
    field("score", score);
    field("isSelf", isSelf);
}

void EventOutcome::ListFields(Fields& field) {
    field("id", id);
    field("top", top);
    field("reward", reward);
    field("milestones", milestones);
}

void EventFinishedRawData::ListFields(Fields& field) {
    EventOutcome::ListFields(field);
    field("topPlayerRawDatas", topPlayerRawDatas);
}

void EventFinishedData::ListFields(Fields& field) {
    EventOutcome::ListFields(field);
    field("topPlayerDatas", topPlayerDatas);
}

void EventScoreUpdateData::ListFields(Fields& field) {
    field("eventId", eventId);
    field("score", score);
}

// The base `LeaderboardStanding` lists no fields itself, so its members are named here along with
// the rows.
void LeaderboardInfoRaw::ListFields(Fields& field) {
    field("username", username);
    field("avatar", avatar);
    field("score", score);
    field("rank", rank);
    field("limit", limit);
    field("leaderboard", leaderboard);
}

}  // namespace sizzlyn
