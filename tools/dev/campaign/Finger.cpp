/*
 * Turns a wish to press a control into taps or drags that go through the driver. `Reach` starts
 * from an object and asks the input router what a finger would hit there, while `TapAny` starts
 * from a look at the whole screen and goes by action names. Both tap through `Tap`, which tells
 * `onTap` before the game can react.
 */
#include "tools/dev/campaign/Finger.h"

#include <ranges>

#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/ScrollView.h"

namespace sizzlyn {
namespace {

/// Of a list's size. It flings on by about as much again.
constexpr float LONGEST_DRAG = 0.25f;

Rect WholeWindow() {
    return {Vec2(0), Screen::Size()};
}

}  // namespace

void Finger::Reach(const Object& control) {
    const auto* target = control.GetInChildren<PointerTarget>();
    if (!target) return;

    const Vec2 middle = target->WindowArea().Centre();
    // Being on screen is not enough: the topmost target must be this very one. A covered control
    // goes on to the drag, which gives up in turn when the list's own centre is covered.
    if (WholeWindow().Contains(middle) && InputRouter::TargetAt(middle) == target) {
        Tap(target->ActionName(), middle);
    } else {
        DragTowardMiddle(control, middle);
    }
}

bool Finger::TapAny(std::span<const std::string_view> words, std::string_view except) {
    const View view = game.Look();
    for (const std::string_view word : words) {
        const Node* chosen = nullptr;
        // Backwards, so the frontmost node comes first. The first partial match is kept while the
        // search goes on for an exact one.
        for (const Node& node : view.nodes | std::views::reverse) {
            if (!node.IsTappable() || node.control->action == except) continue;
            // A word that is a whole action means that control, not one whose action merely contains it.
            if (node.control->action == word) {
                chosen = &node;
                break;
            }
            if (!chosen && node.control->action.find(word) != std::string::npos) chosen = &node;
        }
        if (!chosen) continue;
        Tap(chosen->control->action, chosen->rect.Centre());
        return true;
    }
    return false;
}

void Finger::Tap(const std::string& action, Vec2 position) {
    if (onTap) onTap(action);
    game.Tap(position);
}

void Finger::DragTowardMiddle(const Object& control, Vec2 position) {
    const auto* list = control.GetInParent<ScrollView>();
    if (!list) return;

    // Only the part of the list inside the window can be touched.
    const Rect area = list->WindowArea().Intersection(WholeWindow());
    const PointerTarget* touched = InputRouter::TargetAt(area.Centre());
    if (!touched || touched->Owner().GetInParent<ScrollView>() != list) return;

    // With 800 visible, one drag is at most 200: a control 500 past the centre is pulled back by
    // 200, one 50 past it by 50.
    const Vec2 longest = area.size * LONGEST_DRAG;
    game.Drag(area.Centre(), area.Centre() + glm::clamp(area.Centre() - position, -longest, longest));
}

}  // namespace sizzlyn
