/*
 * Drives one level as a chain of coroutines. `GameLoop` sends the first wave, repeats `Play` and
 * the continue offer for as long as a continue is taken, and then hands over to `EndGame`, which
 * opens the win or lose panel. Between frames the kitchen and the customers change `run` through
 * the small reporting methods, and `Play` reads it to decide when to stop. The time scale is
 * shared state: `Play` ends by freezing it, `GameLoop` thaws it, and `CanPause` takes a scale of
 * zero to mean that something already holds the game.
 */
#include "play/level/GameController.h"

#include <stdexcept>
#include <utility>

#include "engine/input/InputRouter.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/bus/MessageManager.h"
#include "foundation/ui/panels/UIController.h"
#include "platform/base/Log.h"
#include "play/Stations.h"
#include "play/customers/CustomerController.h"
#include "play/customers/CustomerFactory.h"
#include "play/effects/ComboBarController.h"
#include "play/level/LevelBoard.h"
#include "play/panels/EndGameItemPanel.h"
#include "play/panels/LosePanelController.h"
#include "play/panels/PausePanelController.h"
#include "play/panels/WinPanelController.h"

namespace sizzlyn {
namespace {

constexpr double FIRST_WAVE_DELAY = 0.5;
/// The first customers walk in before the clock starts.
constexpr double WARM_UP = 2.3;
constexpr double LAST_CUSTOMER_GRACE = 1;
constexpr double WIND_DOWN = 1;
// Waited in real seconds, because an offer is open while the time scale is zero and game time does
// not advance.
constexpr double OFFER_POLL = 0.1;
constexpr double END_PANEL_DELAY = 0.25;
/// A second chance also saves food that is this close to burning.
constexpr float ABOUT_TO_BURN = 1;

// Sends back to work every machine whose food has burned, and each completed one with at most
// `ABOUT_TO_BURN` remaining: 0.8 left is included, 1.5 is not.
void ReviveBurnedFood() {
    for (IMachine* machine : FindAll<IMachine>()) {
        const bool isAboutToBurn =
            machine->State() == MachineStates::Completed && machine->TimeRemain() <= ABOUT_TO_BURN;
        if (isAboutToBurn || machine->State() == MachineStates::Burned) machine->BackToWorkingStatus();
    }
}

}  // namespace

void GameController::OnCreate() {
    Input().SetMultiTouch(true);
    levelData = LevelDataController::instance->currentLevel;
    if (!levelData) throw std::logic_error("no level has been chosen");
    levelState = levelData->State();
    run.goals = LevelGoals::Of(*levelData);
}

void GameController::OnStart() {
    if (!levelData) return;
    UIController::instance->ClearStack();
    PlayMusic(backgroundMusic);
    board->ShowGoals(run.goals);
    DisplayActiveIcon();
    Reports().Opened();
    btnCheat->SetActive(DataController::instance->IsTestUser());

    if (isTut) {
        // The loop is deliberately not started in this branch; `ManualStartGameLoop` gives the
        // back key back and starts it.
        UIController::instance->SetCanBack(false);
    } else {
        StartRoutine(GameLoop());
    }
}

void GameController::OnDestroy() {
    // The level may be left while it is frozen, or while the goals card or a walk-through holds the back key.
    Time::SetScale(1);
    if (UIController::instance) UIController::instance->SetCanBack(true);
}

// To be called once in a walk-through, since each call starts a loop with a first wave of its own.
void GameController::ManualStartGameLoop() {
    UIController::instance->SetCanBack(true);
    StartRoutine(GameLoop());
}

Routine GameController::GameLoop() {
    co_await Seconds(FIRST_WAVE_DELAY);
    Reports().FirstWaveSent();
    CustomerFactory::instance->SpawnWave();

    int continuesTaken = 0;
    // Another round is played only if this one ended with a continue. With `itemUsed` at 0, a
    // taken offer makes it 1, and 1 > 0 repeats; a cancelled offer leaves 0 > 0, which goes on to
    // `EndGame`.
    do {
        continuesTaken = run.itemUsed;
        co_await Play();
        if (!run.IsWon() && run.itemUsed < LevelRun::MAX_CONTINUES && itemPanel->CanOffer()) co_await OfferContinue();
        // A video that has paid for the continue may still be on screen, and the level must not run behind it.
        if (showingAds.IsRunning()) co_await showingAds.Finished();
        // `Play` left the scale at zero, and the next round's clock, which adds up
        // `Time::Delta()`, could not move without this.
        Time::SetScale(1);
    } while (run.itemUsed > continuesTaken);

    co_await EndGame();
}

// Plays one round, until the limit is reached or the condition is broken, and returns with time
// frozen. A round after a continue goes through the warm-up again.
Routine GameController::Play() {
    if (!isTut) co_await Seconds(WARM_UP);
    isPlaying = true;
    board->AnnounceStart();

    while (true) {
        if (!isPuddingActive) run.playTime += Time::Delta();
        if (CanSpawnNewWave()) CustomerFactory::instance->SpawnWave();
        // Drawn before the check below, so that the board also shows the number on which the round
        // ends.
        board->DisplayGameLimit(run);
        if (!run.CheckGameLimit() || !run.CheckGameCondition()) break;
        co_await NextFrame();
    }

    // The grace applies only when the customer limit has run out, not when a broken condition
    // alone ended the round. The result is judged after `Play` returns, so what is reported to
    // `run` during these waits is still in it.
    if (run.goals.limitType == LimitKind::Customers && !run.CheckGameLimit()) co_await Seconds(LAST_CUSTOMER_GRACE);
    isPlaying = false;
    board->AnnounceStop(run);
    co_await Seconds(WIND_DOWN);
    // A pause that began in this very frame is seen out first.
    while (Time::Scale() == 0) co_await NextFrame();
    Time::SetScale(0);
}

// Further waves come from here only in levels limited by time; under a customer limit this stays
// false, and `GameLoop` sends the first wave without asking.
bool GameController::CanSpawnNewWave() const {
    return !CustomerFactory::instance->IsWorking() && run.goals.limitType == LimitKind::Seconds && run.CheckGameLimit();
}

Routine GameController::OfferContinue() {
    // Set before the panel opens, so that an answer given during `Init` would not be overwritten
    // and leave the loop below waiting.
    waiting = true;
    itemPanel->Init(run.ContinueItem());
    while (waiting) co_await RealSeconds(OFFER_POLL);
}

// The common end of each accepted offer. Callers change `run` first, so the limit drawn here is
// already the raised one. `GameLoop` notices the higher `itemUsed` once the polling in
// `OfferContinue` has ended.
void GameController::TakeContinue() {
    waiting = false;
    ++run.itemUsed;
    PlaySfx(Sounds::BOOSTER);
    board->DisplayGameLimit(run);
}

void GameController::OnClickAddSeconds(int seconds) {
    run.bonusTime += seconds;
    activeItems.push_back(ItemType::Add_Seconds);
    TakeContinue();
}

void GameController::OnClickAddCustomer(int customers) {
    AddCustomers(customers, customers);
}

void GameController::OnClickAdd1Customer(int customers) {
    AddCustomers(customers, 1);
}

// The two amounts differ only for `OnClickAdd1Customer`: given 3 it passes 3 and 1, where
// `OnClickAddCustomer` passes 3 and 3.
void GameController::AddCustomers(int toLimit, int toSend) {
    run.bonusCustomer += toLimit;
    CustomerFactory::instance->SpawnAdditionWave(toSend);
    activeItems.push_back(ItemType::Add_Customers);
    TakeContinue();
}

void GameController::OnClickSecondChance() {
    if (run.goals.conditionType == ConditionKind::NothingBurned) ReviveBurnedFood();
    if (run.goals.conditionType == ConditionKind::NobodyUnserved)
        for (CustomerController* customer : CustomerFactory::instance->ActiveCustomers()) customer->OnUseSecondChance();
    run.Forgive();
    // Arms `SendMessageBurnedViolate` again, so that food burning after this continue is announced
    // too.
    isSentMessage = false;
    TakeContinue();
}

Routine GameController::EndGame() {
    // Set before anything else, since from here on `CanPause` must refuse the back key, the pause
    // button and leaving the app.
    isEndGame = true;
    board->Close();
    CustomerFactory::instance->StopSpawn();

    LevelDataController& levels = *LevelDataController::instance;
    // Copied before `ConsumeItems`, so that the record of the play does not depend on what that
    // does to the list.
    activeItems.insert(activeItems.end(), levels.items.begin(), levels.items.end());
    levels.ConsumeItems();
    Broadcast(TavroMessageType::OnGameEnd);

    // Decided once, ahead of the delay, so that the saved result, the record, the panel and the
    // music all agree.
    const bool isGameWin = run.IsWon();
    if (!isEvent) PlayerClassifyController::instance->SaveGameResult(isGameWin, run.itemUsed > 0);
    co_await RealSeconds(END_PANEL_DELAY);

    Time::SetScale(1);
    RecordPlay(isGameWin);
    isGameWin ? Win() : Lose();
    PlayMusic(isGameWin ? Sounds::WIN : Sounds::LOSE, false);
}

void GameController::RecordPlay(bool isWon) const {
    LevelDataController::instance->playedLevelData = PlayedLevelData{.chapter = levelData->chapter,
                                                                     .id = levelData->id,
                                                                     .result = isWon ? 1 : 0,
                                                                     .loseType = isWon ? 0 : run.LoseType(),
                                                                     .UsedBoosterList = activeItems};
}

void GameController::Win() {
    DataController::instance->IncreaseOneEnergy();
    Broadcast(TavroMessageType::OnWinGame, {levelState, static_cast<int>(run.burnedFoods.size()),
                                            static_cast<int>(run.throwFoods.size()), run.totalUnservedCustomer});
    if (!isEvent) {
        LevelDataController::instance->lastestPassedLevel = levelData;
        LevelDataController::instance->collectedGold = run.GoldReward();
        LevelDataController::instance->isWinCommitted = false;
    }
    winPanel->Init(run.GoldReward(), levelData->GetRewardExperience());
    Reports().Won();
}

void GameController::Lose() {
    // The exchange yields the previously lost level while storing this one. Storing first and
    // comparing afterwards would make every loss look like a repeat; with no earlier loss the
    // pointer is null and the answer is false.
    const LevelDataPtr lostBefore = std::exchange(LevelDataController::instance->lastestLoseLevel, levelData);
    Reports().Lost(lostBefore && lostBefore->Id() == levelData->Id());
    losePanel->Init(run);
}

void GameController::SendMessageBurnedViolate(Vec3 machinePosition) {
    if (std::exchange(isSentMessage, true)) return;
    Vibrate();
    Broadcast(TavroMessageType::OnConditionViolate, {static_cast<int>(run.goals.conditionType), machinePosition});
}

void GameController::OnFoodServed(int foodId) {
    run.servedFoods.push_back(foodId);
    comboBar->SetCombo(comboBar->Combo() + 1);
}

// Combo gold goes into both sums: a combo of 5 raises `totalGold` and `comboGold` by 5 each, so
// adding the two would count it twice.
void GameController::IncreaseGold(int value, bool isCombo) {
    run.totalGold += value;
    if (isCombo) run.comboGold += value;
}

void GameController::OnCustomerGiveHeart() {
    ++run.totalHeart;
    Broadcast(TavroMessageType::OnHeartReceived);
}

Food* GameController::GetFoddOnPlate() const {
    for (const IServePlate* plate : FindAll<IServePlate>())
        if (Food* food = plate->HeldFood()) return food;
    return nullptr;
}

void GameController::ScaleObjecttiveIcon() {
    board->UpdateObjectiveGain(run.Gained());
}

// Reports only the boosters for which the board answered that it has an icon, and reports them
// anew on each call.
void GameController::DisplayActiveIcon() {
    for (const int itemId : board->DisplayActiveIcon(LevelDataController::instance->items))
        Reports().BoosterUsed(itemId);
}

void GameController::OnUpdate() {
    if (Input().WasBackReleased()) OnHidePanel();
}

void GameController::OnHidePanel() {
    const UIController& ui = *UIController::instance;
    Log::Info("Stack length: {}", ui.StackLenght());
    // `HandleBack` has to come first: with the operands swapped, a frozen or finished game would
    // keep the back key from the UI.
    if (ui.HandleBack() && CanPause()) pausePanel->Init();
}

bool GameController::CanPause() const {
    return levelData && !isEndGame && Time::Scale() != 0;
}

void GameController::OnClickPause() {
    if (!CanPause()) return;
    pausePanel->Init();
    pausePanel->ShowInterstitialPause();
}

// An earlier wait is stopped first, or it could clear `isShowAds` while a newer ad is still up.
// `GameLoop` waits on the same handle before it thaws the level.
void GameController::EndShowAds(std::function<bool()> isAdOnScreen) {
    showingAds.Stop();
    if (isAdOnScreen()) {
        showingAds = StartRoutine(EndShowAdsAfter(std::move(isAdOnScreen)));
    } else {
        isShowAds = false;
    }
}

// Taken by value, so the function lives in the coroutine's frame and the lambda's reference to it
// holds across suspensions.
Routine GameController::EndShowAdsAfter(std::function<bool()> isAdOnScreen) {
    co_await Until([&isAdOnScreen] { return !isAdOnScreen(); });
    isShowAds = false;
}

// Does the same for either value of the argument; a game that is already frozen is left alone by
// `CanPause`.
void GameController::OnAppPause(bool) {
    if (CanPause() && !isShowAds) pausePanel->Init();
}

}  // namespace sizzlyn
