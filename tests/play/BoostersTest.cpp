#include <gmock/gmock.h>

#include "engine/scene/Find.h"
#include "foundation/ui/Sounds.h"
#include "play/LevelServices.h"
#include "play/boosters/IceCreamItem.h"
#include "play/boosters/ItemBtnController.h"
#include "play/boosters/OfferCycle.h"
#include "play/boosters/PuddingItemController.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/BoosterWidgets.h"
#include "tests/play/LevelTest.h"

namespace sizzlyn {
namespace {

using testing::Contains;
using testing::Not;

constexpr std::string_view BUY = "GamePlayBuyItemPanelController::OnClickBuy";

/// Writes down what is opened: P for the starter pack, F for the flash sale, S for the shop.
struct Offers final : Component, IStarterPackOffer, IFlashSaleOffer, IShopWindow {
    // Without a pack this refuses before anything is recorded or stored, so the caller can move on
    // to the next offer.
    bool OfferStarterPack(std::function<void()> action) override { return hasPack && Open('P', std::move(action)); }
    bool OfferFlashSale(std::function<void()> action) override { return Open('F', std::move(action)); }
    void OpenShopPanel(int) override { Open('S', nullptr); }
    void SetOnShopClose(std::function<void()> action) override { onClose = std::move(action); }

    // Keeps only the newest close action; one stored earlier and not yet run is lost.
    bool Open(char offer, std::function<void()> action) {
        opened += offer;
        onClose = std::move(action);
        return true;
    }
    // Empties onClose before each call, so a close action that opens another offer can store its
    // own, which the next pass runs. It ends when an action opens nothing that has a close action.
    void CloseAll() {
        while (onClose) std::exchange(onClose, nullptr)();
    }

    bool hasPack = true;
    std::string opened;
    std::function<void()> onClose;
};

using Boosters = LevelTest;

TEST_F(Boosters, OneSwitchedOnInThePauseIsPaidForWhenPlayGoesOn) {
    Unlock(ItemType::Double_Coin, 0);
    Data().SetRuby(100);
    OpenAndStart();
    Press("GameController::OnClickPause");

    // This one is still locked, so it answers with a message that has to be hidden before the next
    // button can be tapped.
    Press("Boosters/Booster130000");
    Press("ItemMessagePanel::OnHide");
    Press("Boosters/Booster110000");
    Press(BUY);
    EXPECT_EQ(Data().Ruby(), 100 - Data().GetItemCost(ItemType::Double_Coin));

    Press("Boosters/Booster110000");
    // Switching on spends nothing yet. The purchase brought three, and only continuing takes one,
    // leaving two.
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 3);
    Press("PausePanelController::OnClickContinue");
    EXPECT_EQ(Levels().items, std::vector{ItemType::Double_Coin});
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 2);
    EXPECT_TRUE(AwaitShown("Board/Booster110000", 1));
}

TEST_F(Boosters, ALockedOneSaysHowItUnlocksWithThePopUpSoundNotARefusal) {
    OpenAndStart();
    Press("GameController::OnClickPause");
    auto& heard = Simulated(platform).audio.effects;
    // Drops the sounds of opening and pausing, so that just those of the tap below are judged.
    heard.clear();

    Press("Boosters/Booster130000");
    EXPECT_EQ(TextAt("ItemMessagePanel/Popup/Panel/Well/Message"), Data().GetItemUnlockMessage(ItemType::AutoServe)());
    EXPECT_THAT(heard, Contains(Sounds::POPUP));
    EXPECT_THAT(heard, Not(Contains(Sounds::ERROR)));
}

TEST_F(Boosters, APuddingBoughtOnTheSpotStopsTheClockAndThePatience) {
    Unlock(ItemType::Pudding, 0);
    Data().SetRuby(100);
    OpenAndStart();
    const CustomerController& customer = *AwaitCustomers(1)[0];
    Press("PuddingItemController::OnClickPudding");
    EXPECT_EQ(Time::Scale(), 0);
    Press(BUY);

    const float playTime = Game().run.playTime;
    Press("PuddingItemController::OnClickPudding");
    // One second short of the end: play time has not moved and patience is still full.
    Advance(scene->pudding.itemDurationEffect - 1);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 2);
    EXPECT_EQ(Game().run.playTime, playTime);
    EXPECT_EQ(customer.RemainTime(), customer.WaitTime());

    // Goes from one second before the end to one second after it, when both run again.
    Advance(2);
    EXPECT_GT(Game().run.playTime, playTime);
    EXPECT_LT(customer.RemainTime(), customer.WaitTime());
}

TEST_F(Boosters, APuddingEndsOnTimeEvenWhileAPopupHidesItsButton) {
    Unlock(ItemType::Pudding, 1);
    OpenAndStart();
    const CustomerController& customer = *AwaitCustomers(1)[0];
    Press("PuddingItemController::OnClickPudding");
    Object& hud = *Game().hudCanvas;
    // Hiding the canvas hides the button too, so the effect must not rely on the button being
    // active to end.
    hud.SetActive(false);
    Advance(scene->pudding.itemDurationEffect + 1);
    hud.SetActive(true);

    EXPECT_FALSE(Game().isPuddingActive);
    Advance(1);
    EXPECT_LT(customer.RemainTime(), customer.WaitTime());
}

TEST_F(Boosters, IceCreamRefillsACustomerAtHalfPatienceWhileItLasts) {
    Unlock(ItemType::IceCream, 2);
    // A limit counted in customers is not used up by the long waits below.
    level.limitType[0] = LimitKind::Customers;
    level.waves[0] = "1";
    Open();
    const CustomerController& customer = *AwaitCustomers(1)[0];
    // Patience is 30 seconds, so half is gone after 15. Half a second later the refill must have
    // brought it above 29, at the cost of one ice cream a round.
    for (const int stock : {1, 0}) {
        Advance(15.5);
        EXPECT_GT(customer.RemainTime(), 29);
        EXPECT_EQ(Data().GetItemQuantity(ItemType::IceCream), stock);
    }
    // The stock is empty now, so nothing refills: at most 30 less 20 leaves 10.
    Advance(20);
    EXPECT_LT(customer.RemainTime(), 11);
}

TEST_F(Boosters, AnIceCreamOnItsWayStillArrivesWhileAPopupHidesItsButton) {
    Unlock(ItemType::IceCream, 1);
    level.limitType[0] = LimitKind::Customers;
    level.waves[0] = "1";
    Open();
    const CustomerController& customer = *AwaitCustomers(1)[0];
    // The stock drops when the ice cream sets out, before patience is refilled, so the popup below
    // appears while it is under way.
    ASSERT_TRUE(AdvanceUntil([] { return Data().GetItemQuantity(ItemType::IceCream) == 0; }));
    Object& hud = *Game().hudCanvas;
    hud.SetActive(false);
    Advance(1);
    hud.SetActive(true);
    EXPECT_GT(customer.RemainTime(), 25);
}

TEST_F(Boosters, AShortageWalksThroughTheOffersAndEndsInTheShop) {
    auto& offers = Spawn<Offers>();
    auto& cycle = Spawn<OfferCycle>();
    const auto runShort = [&] {
        cycle.ShowPackInGame();
        offers.CloseAll();
        // Hands back the letters and clears them, so each case starts from an empty record.
        return std::exchange(offers.opened, {});
    };

    Data().IsShowMiniShop = 1;
    // Closing one offer leads to the next: pack, flash sale, shop. With no pack the walk starts at
    // the sale, and with the mini shop off it goes straight to the shop.
    EXPECT_EQ(runShort(), "PFS");
    offers.hasPack = false;
    EXPECT_EQ(runShort(), "FS");
    Data().IsShowMiniShop = 0;
    EXPECT_EQ(runShort(), "S");
}

TEST_F(Boosters, TheSelectionButtonTeachesBuyingAndThenChoosing) {
    constexpr int ID = ItemType::Anti_OverCook;
    Unlock(ID, 0);
    EnterLevel(level);
    auto& shop = Spawn<Offers>();
    std::string lessons;
    Ref<ItemBtnController> button;
    BuildWhole([&] {
        button = AddBoosterButton(Kit::AddCanvas(Root()), {}, ID);
        button->onClickBuy = [] { Data().AddItem(ID, 3); };
        button->itemBuyTutorial = [&](auto) { lessons += "buy "; };
        button->itemEquipTutorial = [&](auto) { lessons += "equip "; };
    });

    Press("ItemBtnController::OnClick");
    // With no stock the press chooses nothing.
    EXPECT_TRUE(Levels().items.empty());
    shop.CloseAll();
    // Enabling the button afresh gives it the chance to teach the next step.
    button->Owner().SetActive(false);
    button->Owner().SetActive(true);
    // The string holds the lessons in order, so a repeated one would show as well as a missing
    // one.
    EXPECT_EQ(lessons, "buy equip ");

    Press("ItemBtnController::OnClick");
    EXPECT_EQ(Levels().items, std::vector{ID});
    // A change of the selected level takes back the choice.
    button->OnSelectLevelChange();
    EXPECT_TRUE(Levels().items.empty());
}

}  // namespace
}  // namespace sizzlyn
