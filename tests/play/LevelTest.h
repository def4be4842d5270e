#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/ui/bus/MessageManager.h"
#include "play/Stations.h"
#include "play/customers/CustomerController.h"
#include "play/customers/CustomerFactory.h"
#include "play/level/GameController.h"
#include "scenes/level/LevelScene.h"
#include "tests/support/FoundationTest.h"

namespace sizzlyn {

/// A machine that stays in whatever state a test gives it.
struct StillMachine final : Component, IMachine {
    explicit StillMachine(int foodId, MachineStates state = MachineStates::Standby, float timeRemain = 9)
        : foodId(foodId), state(state), timeRemain(timeRemain) {}

    Vec3 TapPosition() const override { return Position(); }
    int FoodId() const override { return foodId; }
    MachineStates State() const override { return state; }
    float TimeRemain() const override { return timeRemain; }
    void BackToWorkingStatus() override { state = MachineStates::Working; }

    int foodId;
    MachineStates state;
    float timeRemain;
};

/// Keeps every message of one type.
struct Overheard final : Tracked, IMessageHandle {
    explicit Overheard(TavroMessageType type) { Subscribe(type, *this); }
    void Handle(const Message& message) override { messages.push_back(message); }

    std::vector<Message> messages;
};

/// A whole level without a kitchen: tests take dishes straight from the pool. Every ingredient is worth 3 gold.
class LevelTest : public FoundationTest {
protected:
    static constexpr int BUN = 100, HAM = 20, EGG = 3;
    static constexpr int CHAPTER = 3;

    LevelTest();

    /// Builds the scene for `level` and `plan`, as the test has left them.
    void Open();
    /// The same, and waits for play to run and the back key to be free.
    void OpenAndStart();
    /// Runs until that many customers are waiting, and answers them in the order in which they came.
    std::vector<CustomerController*> AwaitCustomers(std::size_t count);
    static Food& Cook(int foodId);
    /// Serves a dish, and lets it land.
    void Serve(int foodId);

    /// Waits for a control, given by its action or the end of its path, and taps it.
    void Press(std::string_view actionOrPath);
    /// What the label at the end of a path shows, or nothing while it is not on the screen.
    static std::optional<std::string> TextAt(std::string_view path);
    static bool Shows(std::string_view path);
    bool AwaitShown(std::string_view path, double seconds = 90);
    /// The scene that the level is left for, after a moment.
    std::string NextScene();

    static void Unlock(int itemId, int stock);
    GameController& Game() const { return scene->game; }

    /// Seconds of patience are 30, and customers come quickly.
    LevelData level;
    LevelPlan plan;
    std::optional<LevelScene> scene;
};

}  // namespace sizzlyn
