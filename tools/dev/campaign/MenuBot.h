#pragma once

#include "tools/dev/campaign/Finger.h"

namespace sizzlyn {

class DetailPanelController;
struct UpgradeKind;

/// Finds its way through everything outside a kitchen to the next level of a restaurant. It follows tutorials, takes
/// what is given, closes what is offered, and buys the recommended upgrades with gold. It remembers nothing, and so
/// carries on from any screen.
class MenuBot {
public:
    MenuBot(Driver& game, Finger& finger) : game(game), finger(finger) {}

    /// Answers the tutorial or popup in front, and tells whether there was one.
    bool AnswerPopup();
    /// One move in the main menu, or none while that is busy.
    void HeadFor(int chapter);

private:
    void CrossMap(int chapter);
    void VisitRestaurant(const DetailPanelController& panel, int chapter);
    void Buy(const DetailPanelController& panel, const UpgradeKind& kind, int id);
    void Play(const DetailPanelController& panel, int chapter);
    void WaitForEnergy();

    Driver& game;
    Finger& finger;
};

}  // namespace sizzlyn
