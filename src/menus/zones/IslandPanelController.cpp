/*
 * Turns taps and carousel movement into one selected index and a place for each island. The index
 * lives in the context shared with the islands, whose clicks come back through it to SelectCell.
 * The scroller reports positions, which UpdatePosition spreads over the pool, and selections,
 * which go to UpdateSelection. Once isQuit is set, by going back or by entering a zone, further
 * taps are ignored.
 */
#include "menus/zones/IslandPanelController.h"

#include <cmath>
#include <utility>

#include "engine/Host.h"
#include "engine/input/InputRouter.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "foundation/ui/panels/Popup.h"
#include "menus/map/Zones.h"
#include "shop/MenuServices.h"

namespace sizzlyn {
namespace {

constexpr float SCROLL_SECONDS = 0.35f;

}  // namespace

void IslandPanelController::OnCreate() {
    context->OnCellClicked = Guard([this](int index) { SelectCell(index); });
    for (IslandElement* island : pool) island->SetupContext(context);
}

void IslandPanelController::OnStart() {
    rootZone->Play(Popup::APPEAR);
    scroller->onPositionChanged.Connect(*this, [this](float position) { UpdatePosition(position); });
    scroller->onSelectionChanged.Connect(*this, [this](int index) { UpdateSelection(index); });
    scroller->itemCount = Zones::COUNT;
    scroller->loop = loop;
    // SelectCell drops an index outside the pool, so a stored value such as -3 is first brought to
    // 0.
    SelectCell(std::clamp(Prefs().GetInt(ZONE_INDEX), 0, Zones::BUILDING));
}

void IslandPanelController::OnUpdate() {
    if (Input().WasBackReleased()) OnClickBack();
}

void IslandPanelController::OnClickBack() {
    if (!std::exchange(isQuit, true)) SceneController::instance->LoadScene(SceneNames::MAIN_MENU, true);
}

void IslandPanelController::SelectCell(int index) {
    if (index < 0 || index >= std::ssize(pool) || isQuit) return;
    if (index != context->SelectedIndex) {
        // Selecting ahead of the scroll means that a later report of the same index from the
        // scroller changes nothing.
        UpdateSelection(index);
        scroller->ScrollTo(index, SCROLL_SECONDS, Ease::CubicOut);
    } else if (DataController::instance->GetTotalKeyGranted() >= Zones::KEYS_REQUIRED.at(index)) {
        StartRoutine(EnterZone(index));
    }
}

Routine IslandPanelController::EnterZone(int zone) {
    // Set ahead of the wait, so that neither a tap nor the back key can start another exit while
    // the panel disappears.
    isQuit = true;
    rootZone->Play(Popup::DISAPPEAR);
    co_await Seconds(0.2);
    Zones::Enter(zone);
}

void IslandPanelController::UpdateSelection(int index) {
    if (std::exchange(context->SelectedIndex, index) != index) Refresh();
}

void IslandPanelController::UpdatePosition(float position) {
    currentPosition = position;
    // Works in units of islands. With the default interval 0.2 and offset 0.5, position 2 puts the
    // left end at -0.5, so island 0 is the first, at 0.1, and island 2 stands at 0.5, the middle.
    const float leftEnd = position - scrollOffset / cellInterval;
    const float first = std::ceil(leftEnd);
    UpdateCells((first - leftEnd) * cellInterval, static_cast<int>(first));
}

void IslandPanelController::UpdateCells(float firstPosition, int firstIndex) {
    const int count = static_cast<int>(pool.size());
    for (int i = 0; i < count; ++i) {
        const int wrapped = CircularIndex(firstIndex + i, count);
        IslandElement& island = *pool[wrapped];
        // Without looping the index may run past the pool, and SelectCell then turns the tap away.
        island.Index = loop ? wrapped : firstIndex + i;
        island.UpdatePosition(firstPosition + static_cast<float>(i) * cellInterval);
    }
}

}  // namespace sizzlyn
