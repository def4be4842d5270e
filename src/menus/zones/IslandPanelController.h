#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/widgets/Carousel.h"
#include "menus/zones/IslandElement.h"

namespace sizzlyn {

/// The "Zones" scene: a carousel of islands. A tap brings an island to the middle, and a second one enters it.
class IslandPanelController final : public Component {
public:
    Ref<Carousel> scroller;
    Ref<Animator> rootZone;
    std::vector<Ref<IslandElement>> pool;
    /// As shares of the carousel: from one island to the next, and where the selected one is.
    float cellInterval = 0.2f;
    float scrollOffset = 0.5f;
    bool loop = false;

    void SelectCell(int index);
    void UpdateSelection(int index);
    void UpdatePosition(float position);
    void Refresh() { UpdatePosition(currentPosition); }
    /// Returns to the map, as the back key does.
    void OnClickBack();

    static int CircularIndex(int index, int size) { return size <= 0 ? 0 : (index % size + size) % size; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void UpdateCells(float firstPosition, int firstIndex);
    Routine EnterZone(int zone);

    std::shared_ptr<Context> context = std::make_shared<Context>();
    float currentPosition = 0;
    bool isQuit = false;
};

}  // namespace sizzlyn
