#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/data/content/LevelData.h"
#include "play/level/LevelLog.h"
#include "play/level/LevelRun.h"

namespace sizzlyn {

class ComboBarController;
class EndGameItemPanel;
class Food;
class LevelBoard;
class LosePanelController;
class PausePanelController;
class WinPanelController;

/// Runs the level of a restaurant scene from the first wave to the win or lose panel. Everybody reports to it what
/// happens; the rules are `LevelRun`'s, and what is shown is `LevelBoard`'s. There is one in a scene, found by type.
class GameController final : public Component {
public:
    /// The name of the scene's canvas of the board, the boosters and the pause button.
    static constexpr std::string_view HUD_CANVAS = "Canvas";

    std::string_view backgroundMusic;
    Ref<LevelBoard> board;
    Ref<ComboBarController> comboBar;
    Ref<PausePanelController> pausePanel;
    Ref<WinPanelController> winPanel;
    Ref<LosePanelController> losePanel;
    Ref<EndGameItemPanel> itemPanel;
    /// The testers' button that wins the level.
    Ref<Object> btnCheat;
    /// The canvas of the board, the boosters and the pause button, which a popup that needs the whole kitchen in view
    /// hides.
    Ref<Object> hudCanvas;
    /// The parent for widgets that lie in the world.
    Ref<Object> canvasWorld;
    /// A walk-through: play waits for `ManualStartGameLoop`.
    bool isTut = false;
    bool isEvent = false;

    /// Both are there from creation on, so that other components can read them when they start.
    LevelDataPtr levelData;
    LevelRun run;

    /// Play is running.
    bool isPlaying = false;
    bool isEndGame = false;
    /// Play time stands still.
    bool isPuddingActive = false;
    /// An ad or a hint panel is up, so leaving the app does not open the pause panel.
    bool isShowAds = false;
    /// Clears `isShowAds` once `isAdOnScreen` answers false, which it is asked at once and then every frame. A level
    /// that a continue offer froze stays frozen until then.
    void EndShowAds(std::function<bool()> isAdOnScreen);

    /// How often the level had been won when it began.
    int LevelState() const { return levelState; }
    LevelLog Reports() const { return {levelData->Id(), levelState}; }
    /// The dish on the first plate that holds one, or null.
    Food* GetFoddOnPlate() const;

    // What happens in the kitchen and the room

    void OnFoodBurned(int foodId) { run.burnedFoods.push_back(foodId); }
    void OnPlayerThrowFood(int foodId) { run.throwFoods.push_back(foodId); }
    /// Tells the bus, once, that food has burned in a level that forbids it.
    void SendMessageBurnedViolate(Vec3 machinePosition);
    void OnFoodServed(int foodId);
    void IncreaseGold(int value, bool isCombo);
    void OnCustomerGiveHeart();
    /// For everybody who leaves a seat, served or not.
    void OnCustomerServed() { ++run.totalServerCustomer; }
    void OnCustomerUnserved() { ++run.totalUnservedCustomer; }

    // The board

    /// A coin, heart or dish has flown in.
    void ScaleObjecttiveIcon();
    /// Shows the boosters that are active, and reports them.
    void DisplayActiveIcon();

    // The course of the level

    void ManualStartGameLoop();
    bool CanSpawnNewWave() const;
    void OnClickPause();
    void OnClickCompleteLevel() { run.Cheat(); }
    /// The win panel is being left: the losses counted against this level are forgotten.
    void LogFirstWinKro() const { Reports().ForgetLosses(); }

    // The answers to a continue offer, which waits for exactly one of them

    void OnClickAddSeconds(int seconds);
    void OnClickAddCustomer(int customers);
    /// Raises the limit by `customers`, but sends only one.
    void OnClickAdd1Customer(int customers);
    void OnClickSecondChance();
    void OnPlayerCancelItemPanel() { waiting = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    Routine GameLoop();
    Routine Play();
    Routine OfferContinue();
    Routine EndGame();
    Routine EndShowAdsAfter(std::function<bool()> isAdOnScreen);
    void Win();
    void Lose();
    void RecordPlay(bool isWon) const;

    void OnHidePanel();
    /// False when the game is frozen already, or over.
    bool CanPause() const;
    void TakeContinue();
    void AddCustomers(int toLimit, int toSend);

    int levelState = 0;
    /// The continues taken and, from the end on, the boosters that were active.
    std::vector<int> activeItems;
    /// A continue offer is open.
    bool waiting = false;
    bool isSentMessage = false;
    RoutineHandle showingAds;
};

}  // namespace sizzlyn
