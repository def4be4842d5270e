/*
 * Turns a wave's text into lists of dish ids, entirely within the constructor. ReadTypes yields a
 * type for each dish, PlanDishes fills dishs with at least as many ids of each type as were asked
 * for, and GetFoodIdByType then swaps every type for an id drawn from that stock. Planning must be
 * complete before dealing starts, because each draw takes one planned dish away.
 */
#include "play/customers/OrderFactory.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>

#include "foundation/data/content/LevelData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace sizzlyn {
namespace {

/// From these levels on a player gets the second set of waves, where a level has one.
constexpr int VETERAN_LEVEL_OF_FIRST_CHAPTER = 5;
constexpr int VETERAN_LEVEL = 12;
/// This level's walk-through brings two customers of its own; the others bring one.
constexpr LevelId PUDDING_TUTORIAL{1, 13};
constexpr int WHOLE = 100;

// An empty piece in the middle is kept, one at the end is not: "1__2" gives three pieces, "1_"
// gives one and an empty text none. The pieces are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

// Reads leading digits and ignores what follows, so "60x" gives 60. Text without a number in
// front, or a number too large for an int, gives nothing.
std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? std::optional(value) : std::nullopt;
}

// In "1010_60-1020_40" the dish 1020 gets 40. The first usable entry counts, malformed ones are
// passed over, and a share above 100 is cut to 100.
std::optional<int> PercentOf(int foodId, std::string_view spawnPercent) {
    for (const std::string_view entry : Split(spawnPercent, '-')) {
        const auto fields = Split(entry, '_');
        if (fields.size() < 2 || ToInt(fields[0]) != foodId) continue;
        if (const auto percent = ToInt(fields[1])) return std::min(*percent, WHOLE);
    }
    return std::nullopt;
}

}  // namespace

WaveText WaveText::Of(const LevelData& level, int column, int highestLevel, bool isTut) {
    WaveText wave{level.waves.at(column), level.foodSpawnPercents.at(column)};
    // With a single set of waves there is nothing to switch to, and the wave is returned with
    // nobody dropped.
    if (std::ssize(level.waves) < std::ptrdiff_t{2} * LevelData::COLUMNS) return wave;

    const int veteranLevel = level.chapter == 1 ? VETERAN_LEVEL_OF_FIRST_CHAPTER : VETERAN_LEVEL;
    if (highestLevel >= veteranLevel) wave.customers = level.waves[column + LevelData::COLUMNS];
    if (isTut) wave.dropped = level.Id() == PUDDING_TUTORIAL ? 2 : 1;
    return wave;
}

OrderFactory::OrderFactory(const WaveText& wave, DishesByType offered, Random& random)
    : candidates(std::move(offered)) {
    orders = ReadTypes(wave);
    for (int type = 1; type <= DISH_TYPES; ++type) {
        int count = 0;
        for (const auto& order : orders) count += static_cast<int>(std::ranges::count(order, type));
        PlanDishes(type, count, wave.spawnPercent);
    }
    // Until here orders holds types; each is now replaced in place by a dish id.
    for (auto& order : orders)
        for (int& dish : order) dish = GetFoodIdByType(dish, random);
}

std::vector<std::vector<int>> OrderFactory::ReadTypes(const WaveText& wave) const {
    auto tokens = Split(wave.customers, '_');
    // Judged before customers are dropped, so a wave that a walk-through shortens to nothing is
    // not reported as an error.
    bool isSound = !tokens.empty();
    tokens.resize(std::max<std::ptrdiff_t>(std::ssize(tokens) - wave.dropped, 0));

    std::vector<std::vector<int>> customers;
    for (const std::string_view token : tokens) {
        std::vector<int> types;
        for (const char digit : token) {
            const int type = digit - '0';
            const bool isOnOffer = type >= 1 && type <= DISH_TYPES && !candidates[type - 1].empty();
            if (isOnOffer && types.size() < LARGEST_ORDER) types.push_back(type);
        }
        // A token is sound if each of its digits became a dish. "1232" keeps only 1, 2 and 3 and
        // is logged; a token that yields no dish brings no customer.
        isSound &= !token.empty() && types.size() == token.size();
        if (!types.empty()) customers.push_back(std::move(types));
    }
    if (!isSound) Log::Error("The wave \"{}\" cannot be filled from this level's dishes", wave.customers);
    return customers;
}

// Shares are rounded down and the last dish takes the rest: 3 dishes at 60 and 40 percent become 1
// and 2. Unlisted dishes split what is left: of 4 dishes, with one listed at 50 percent and two
// unlisted, they get 2, 1 and 1.
void OrderFactory::PlanDishes(int type, int count, std::string_view spawnPercent) {
    const std::vector<int>& ids = candidates[type - 1];
    int percentLeft = WHOLE;
    int unlisted = 0;
    for (const int id : ids) {
        const auto percent = PercentOf(id, spawnPercent);
        percentLeft -= percent.value_or(0);
        unlisted += !percent;
    }

    int given = 0;
    for (const int& id : ids) {
        const auto percent = PercentOf(id, spawnPercent);
        const int share = percent ? *percent * count / WHOLE : percentLeft * count / (unlisted * WHOLE);
        // The last dish is told by its address, so an id listed twice does no harm. Shares that
        // add up to more than 100 would make a count negative, hence the lower limit of 0.
        const int copies = std::max(&id == &ids.back() ? count - given : share, 0);
        dishs.insert(dishs.end(), copies, id);
        given += copies;
    }
}

int OrderFactory::GetFoodIdByType(int type, Random& random) {
    // The last candidate takes up the remainder, so there is always one left.
    std::vector<int> available = candidates[type - 1];
    // An id enters the draw once, however many copies of it are left.
    std::erase_if(available, [this](int id) { return !IsThisIdAvailable(id); });

    const int id = random.Pick(available);
    // Removes a single copy; the others stay for later customers.
    dishs.erase(std::ranges::find(dishs, id));
    return id;
}

bool OrderFactory::IsThisIdAvailable(int foodId) const {
    return std::ranges::find(dishs, foodId) != dishs.end();
}

}  // namespace sizzlyn
