/*
 * Checks the shop's rules by their visible results: countdown texts, pack lookups, grants, the
 * rotation of sales and the closing of the in-game window. The fixture's tests share remote
 * values, the save and the preferences: they set these up, call the shop and read back what
 * changed.
 */
#include <string_view>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "shop/Countdown.h"
#include "shop/offers/FlashSaleController.h"
#include "shop/packs/Packs.h"
#include "shop/packs/SaleRotation.h"
#include "shop/window/ShopController.h"
#include "shop/window/ShopPackController.h"
#include "tests/support/FoundationTest.h"

namespace sizzlyn {
namespace {

using PacksTest = FoundationTest;

constexpr std::string_view BUNDLE = "com.plonari.sizzlyn.games.bundle1";

TEST(CountdownTest, WritesEachFormAndStopsAtZero) {
    // 90061 seconds are 25 hours, 1 minute and 1 second: the hours run on past 24 instead of
    // turning into days.
    EXPECT_EQ(Countdown::Clock(90'061), "25:01:01");
    EXPECT_EQ(Countdown::ShortClock(64'800), " 18:00:00");
    // The fraction is cut, not rounded, or 3599.9 would read as a full hour.
    EXPECT_EQ(Countdown::ShortClock(3599.9), " 59:59");
    EXPECT_EQ(Countdown::WithUnits(3661), "1h 1m 1s");
    EXPECT_EQ(Countdown::WithUnits(-75), "0m 0s");
    EXPECT_EQ(Countdown::InDays(10 * 86'400 + 5 * 3600 + 7 * 60), "10d5h 7m");
}

TEST_F(PacksTest, LookupsFollowTheRemoteCatalogueButTheSilentGrantDoesNot) {
    remote.active["iap_packs"] =
        fmt::format(R"({{"packs":[{{"id":"{}","price":7,"lifeTime":60,"rubyAmount":999}}]}})", BUNDLE);
    EXPECT_EQ(IAPPackHelper::GetPackPrice(BUNDLE), 7);
    EXPECT_EQ(IAPPackHelper::GetPackLifeTime(BUNDLE), 60);
    EXPECT_EQ(IAPPackHelper::GetPackLifeTime("unknown"), 0);
    EXPECT_FLOAT_EQ(IAPPackHelper::GetTrackingPackPrice(BUNDLE), 1.99f);
    EXPECT_TRUE(IAPPackHelper::GetContentPack(BUNDLE).starts_with(R"({"id":"com.)"));

    Data().SetRuby(0);
    IAPSilentProcesser::ProcessPurchase(BUNDLE);
    IAPSilentProcesser::ProcessPurchase("unknown");
    // The grant ignores the remote 999, and the unknown id adds nothing to the 60.
    EXPECT_EQ(Data().Ruby(), 60);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), 2);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
}

TEST_F(PacksTest, APackWithUnevenListsGrantsNothing) {
    Data().SetRuby(50);
    // Two item ids stand against one amount, so the 20 rubies are withheld as well: the pack is
    // granted whole or not at all.
    auto& package = Spawn<ShopPackController>();
    package.contents = {.rubyAmount = 20, .itemIds = {ItemType::Pudding, ItemType::IceCream}, .itemAmounts = {1}};
    package.OnClickBuy();
    errors.Expect("not granted");
    EXPECT_EQ(Data().Ruby(), 50);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 0);
}

TEST_F(PacksTest, ATakenPackDropsItsSlotsVariantsFromTheRotation) {
    const std::array<std::string, 6> ids{"a", "a1", "a2", "b", "b1", "b2"};
    Packs catalogue;
    for (const std::string& id : ids) catalogue.packs.push_back({.id = id, .lifeTime = 100});
    const SaleRotation rotation(ids, catalogue);

    EXPECT_EQ(rotation.Choose(1000)->index, 0);
    EXPECT_EQ(rotation.Choose(1100)->index, 1);
    Prefs().SetInt("a1", 1);
    EXPECT_EQ(rotation.CycleTime(), 400);
    // Counted from the first choice at 1000, "a" fills 100 seconds. With "a1" and "a2" out, second
    // 101 falls to "b", at index 3. Second 401 is 1 into the next round of 400, which is "a"
    // again.
    EXPECT_EQ(rotation.Choose(1101)->index, 3);
    EXPECT_EQ(rotation.Choose(1401)->index, 0);
}

TEST_F(PacksTest, TheInGameWindowAnimatesItsCloseAndThenCallsBackOnce) {
    auto& shop = Spawn<ShopInGameController>();
    shop.shopPanel = shop.packagePanel = shop.Owner().AddChild("Window");
    shop.itemPanel = shop.shopPanel->AddChild("Boosters");
    shop.tabs = {Spawn<Toggle>()};
    shop.rubyText = Spawn<Label>();
    int closes = 0;
    shop.onShopClose = [&] { ++closes; };

    // The second visit shows that the callback is spent after the first: two closes, one call.
    for (int visit = 0; visit < 2; ++visit) {
        shop.OpenShopPanel(ShopController::PACKAGE_TAB);
        shop.OnHide();
        Advance(0.1);
        EXPECT_TRUE(shop.shopPanel->IsActive());
        Advance(0.1);
        EXPECT_FALSE(shop.shopPanel->IsActive());
    }
    EXPECT_EQ(closes, 1);
}

TEST(FlashSaleTest, ChoosesTheLastBoosterNoMorePlentifulThanTheFirst) {
    EXPECT_EQ(FlashSaleController::GetIdOfSmallestQuantity({{1, 5}, {2, 2}, {3, 7}}), 2);
    // The bar is the first one's quantity, not the lowest so far: 3, with 5, wins over 2, with 0.
    EXPECT_EQ(FlashSaleController::GetIdOfSmallestQuantity({{1, 5}, {2, 0}, {3, 5}}), 3);
    EXPECT_EQ(FlashSaleController::GetIdOfSmallestQuantity({{1, 0}, {2, 3}}), 1);
}

}  // namespace
}  // namespace sizzlyn
