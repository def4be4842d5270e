#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tutorials/Tutor.h"

/// The popups of the tutorial events that interrupt a level.
namespace sizzlyn {

class CustomerController;
class Machine;

/// Freezes the level until it is answered.
class LevelPopup : public Tutor {
protected:
    explicit LevelPopup(bool blocksBackKey = true) : blocksBackKey(blocksBackKey) {}

    void Interrupt(const Remark& remark, Action onTap);
    /// Shows the page now, or once the popups that came first are answered: two that arrive together, such as a
    /// level's limit and its rule, are read one after the other.
    void PopUpInTurn(const Remark& remark, Action onTap);
    /// Lets the game go on, unless another of these is still to be read. True only the first time.
    bool Resume();

private:
    struct Page {
        Remark remark;
        Action onTap;
    };

    void OnCreate() final;

    bool blocksBackKey;
    bool isAnswered = false;
    std::optional<Page> waiting;
};

/// States a rule of the level.
class ConditionTutorialPanelController final : public LevelPopup {
public:
    /// Where the top board shows that rule.
    SpotArea mask;

    void Init(std::string_view message);
    void OnClick();
};

/// Shows where a rule was broken, with the level's board and buttons out of the way.
class ConditionViolatePanelController final : public LevelPopup {
public:
    void Init(Vec3 maskPos, std::string_view message);
    void OnClick();

private:
    Routine DelayStop();

    /// Hidden while this is open; empty in a scene without one.
    Ref<Object> mainCanvas;
};

/// Two pages: the goal, and the heart that a customer will give.
class HeartTutorialPanel final : public LevelPopup {
public:
    /// Where the top board shows the goal.
    SpotArea mask;

    /// At the heart of that customer, whose order is shown.
    void Init(Vec3 heartPos, const CustomerController* customer);
    void OnClick();

private:
    Vec3 maskPos{0};
    Ref<const CustomerController> guest;
    int clickCount = 0;
};

/// Points out a new dish on an order board.
class FoodTutorialPanel : public LevelPopup {
public:
    /// As in a `Remark`.
    std::string_view text;
    std::string subject;
    /// Besides the customers, what the page sends the player to, which the guide must not hide.
    std::vector<SpotArea> keptInSight;

    void Init(Vec3 position);
    virtual void OnClick() = 0;

protected:
    using LevelPopup::LevelPopup;
};

class CommonFoodTutorialPanel final : public FoodTutorialPanel {
public:
    void OnClick() override;
};

/// Pours the first one for the player.
class WaterFoodTutorialPanel final : public FoodTutorialPanel {
public:
    WaterFoodTutorialPanel() : FoodTutorialPanel(false) {}

    void OnClick() override;

private:
    Routine DelayCall();
};

/// Asks for the double tap that throws burned food away.
class FoodTossTutorialPanel final : public LevelPopup {
public:
    FoodTossTutorialPanel() : LevelPopup(false) {}

    void Init(Machine& machine);
    void OnClick();

private:
    Ref<Machine> burnMachine;
    /// Of the last tap, in real time.
    std::optional<double> timeStamp;
};

}  // namespace sizzlyn
