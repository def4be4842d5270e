#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/draw/Placement.h"
#include "foundation/ui/panels/Popup.h"
#include "foundation/ui/panels/QuitPanelController.h"
#include "foundation/ui/panels/UIController.h"
#include "play/panels/PausePanelController.h"
#include "tests/support/ErrorLog.h"
#include "tools/dev/gallery/Gallery.h"

namespace sizzlyn {

void PrintTo(const GalleryEntry& entry, std::ostream* out) {
    *out << entry.name;
}

namespace {

bool IsClosed(const Ref<UIView>& view) {
    const auto* popup = dynamic_cast<const Popup*>(view.Get());
    return !IsAlive(view) || (popup && popup->IsClosing());
}

bool IsWithin(const Node& node, const UIView& view) {
    return node.path.starts_with(view.Owner().Path() + "/");
}

/// Whether a control of the covered view is in sight, other than what the frontmost, which may lie within it, holds.
bool ShowsAControl(const View& view, const UIView& covered, const UIView& front) {
    return std::ranges::any_of(view.nodes, [&](const Node& node) {
        return node.control && !node.control->action.empty() && IsWithin(node, covered) && !IsWithin(node, front);
    });
}

/// Every picture of the gallery that has a popup in front, as the gallery stages it.
class LongBackKey : public testing::TestWithParam<GalleryEntry> {
protected:
    ErrorLog errors;
    Driver game;
};

TEST_P(LongBackKey, ClosesTheFrontmostPopupAloneAndOnlyItLooksLive) {
    GetParam().stage(game);
    const UIController& ui = *UIController::instance;
    const UIController::Stack open = ui.Shown();
    if (open.empty() || !ui.CanBack()) GTEST_SKIP() << "nothing that the back key closes";
    // The kit's samples stand in a scene of their own, which reads no back key.
    if (game.Look().scene == Driver::STAGE_SCENE) GTEST_SKIP() << "a staged scene";

    const View before = game.Look();
    for (const Node& node : before.nodes)
        if (node.IsTappable()) EXPECT_TRUE(IsWithin(node, *open.back())) << node.path << " is live";
    const bool isFrontOnOverlay = Placement::Of(open.back()->Owner()).isOverlay;
    for (const Ref<UIView>& covered : open) {
        if (covered == open.back()) continue;
        EXPECT_FALSE(ShowsAControl(before, *covered, *open.back())) << covered->Owner().Path();
        // Nothing of a world or camera canvas can be drawn in front of an overlay.
        EXPECT_FALSE(!isFrontOnOverlay && Placement::Of(covered->Owner()).isOverlay) << covered->Owner().Path();
    }

    game.Back();
    game.Advance(1);
    EXPECT_TRUE(IsClosed(open.back())) << open.back()->Owner().Path();
    const UIController::Stack after = ui.Shown();
    for (const Ref<UIView>& under : open)
        if (under != open.back()) EXPECT_TRUE(std::ranges::count(after, under) == 1) << under->Owner().Path();
    for (const Ref<UIView>& opened : after) {
        if (std::ranges::count(open, opened) > 0) continue;
        EXPECT_FALSE(dynamic_cast<const QuitPanelController*>(opened.Get()));
        EXPECT_FALSE(dynamic_cast<const PausePanelController*>(opened.Get()));
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, LongBackKey, testing::ValuesIn(GalleryEntriesNamed("")),
                         [](const testing::TestParamInfo<GalleryEntry>& info) { return info.param.name; });

}  // namespace
}  // namespace sizzlyn
