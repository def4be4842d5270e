/*
 * Builds a level's displays out of kit widgets and hands their parts to the controllers that drive
 * them. The board is an unsized group at the top of the canvas: its pills and badges are children
 * of it, and a small component shifts the group so that whatever is visible looks centred. The
 * combo bar is added to a finished board, while the banner and the goals card go on the canvas and
 * so do not shift with it. Many texts and pictures start out empty and are only connected here.
 */
#include "scenes/level/TopBoard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "foundation/ui/Icons.h"
#include "play/effects/ComboBarController.h"
#include "play/effects/ComboTextController.h"
#include "play/level/GoalsTarget.h"
#include "play/level/LevelBoard.h"
#include "play/level/TooltipController.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/BoosterWidgets.h"
#include "scenes/level/LevelEffects.h"
#include "scenes/level/Stage.h"

namespace sizzlyn {
namespace {

using namespace Kit;

constexpr std::string_view ANIMATIONS = "level/board";
constexpr float BOARD_Y = -66;
constexpr float PILL_HEIGHT = 96;
constexpr float ICON = 104;

/// Keeps the board in the middle of the window, whichever of its badges are shown.
class CentredBoard final : public Component {
    // Takes the right edge of the rightmost visible part and centres the span from `LEFT_EDGE` to
    // there. With the objective as the last part, the edge is -12 + 520 / 2 = 248, so the board
    // goes to (936 - 248) / 2 = 344. From an edge of 664 on, the second limit takes over and keeps
    // the parts off the pause button: at 700 the board goes to 100 rather than 118.
    void OnLateUpdate() override {
        constexpr float EASING_RATE = 12;
        // The left edge is that of the combo pill, -748 - 376 / 2, and counts even when there is
        // no such pill. It has to change together with the numbers in `AddComboBar`.
        constexpr float LEFT_EDGE = -936, PAUSE_BUTTON_EDGE = 800;

        float right = 0;
        for (const auto& part : Owner().Children()) {
            // The tooltips hang below the board, in a layer of their own.
            if (part->IsActiveSelf() && !part->layer) right = std::max(right, part->localPosition.x + part->size.x / 2);
        }
        const float wanted = std::min(-(LEFT_EDGE + right) / 2, PAUSE_BUTTON_EDGE - right);
        // The first update jumps straight to the place, and later ones glide. A frame longer than
        // a twelfth of a second would give a share above 1 and overshoot, hence the cap below.
        const float share = std::exchange(isPlaced, true) ? EASING_RATE * Time::Delta(TimeBase::Real) : 1;
        Owner().localPosition.x = std::lerp(Owner().localPosition.x, wanted, std::min(share, 1.0f));
    }

    bool isPlaced = false;
};

Object& AddPill(Object& parent, std::string name, float x, float width) {
    return AddPicture(parent, std::move(name), {x, 0, width, PILL_HEIGHT}, "ui/pill").Owner();
}

/// Makes a part of the board explain itself at a tap.
template <auto Handler>
void AddTooltip(Object& part) {
    // The part must already have its parent and its final position, since the card becomes its
    // sibling and copies its x once. The handler is a template argument, so parts share this code
    // and differ only in which method a tap calls.
    auto& tooltip = part.Add<TooltipController>();
    MakeTappable(part, Call<Handler>(tooltip));

    // Beside the part rather than on it, so that it does not swell and shrink along.
    Object& tip = AddCard(*part.Parent(), part.name + "Tip", {part.localPosition.x, -140, 560, 170});
    tip.layer = Stage::EFFECT_LAYER;
    // Starts closed, and so takes no part in the picture until the controller opens it.
    tip.SetActive(false);
    Animate(tip, Motion::POP_IN);
    AddPicture(tip, "Tail", {Anchors::TOP, 0, 7}, "level/board_tail").Owner().rotation = 90;
    tooltip.tipPanel = tip;
    tooltip.icon = AddPicture(tip, "Icon", {-196, 26, 84, 84}, {});
    tooltip.amountText = AddText(tip, "Amount", {-196, -38}, Plain(""), OUTLINED.Sized(34));
    tooltip.descriptionText = AddText(tip, "Description", {60, 6, 380, 130}, Plain(""), BODY.Sized(34).Left());
}

void AddLimit(LevelBoard& board) {
    Object& pill = AddPill(board.Owner(), "Limit", -418, 224);
    // Has no picture yet, because the kind of limit is not known while the board is being built.
    board.limitIcon = AddPicture(pill, "Icon", {Anchors::LEFT, 34, 5, ICON, ICON}, {});
    board.limitText = AddText(pill, "Text", {36, 5, 124, 80}, Plain("0123456789"), HEADING.Sized(58));
    board.limitedTextAnimator = board.limitText->Owner().Add<Animator>(ANIMATIONS);
    AddTooltip<&TooltipController::OnClickLimitTips>(pill);
}

void AddObjective(LevelBoard& board) {
    Object& pill = AddPill(board.Owner(), "Objective", -12, 520);
    board.objectivePlate = pill;
    const BarParts bar = AddBar(pill, "Bar", {32, 4, 416, 58}, {.text = Plain("0123456789/")});
    board.objectiveProgress = bar.fill;
    board.objectiveProgressText = bar.label;

    // Lies over the bar as one group, so that the twinkle and the tick can be switched together
    // through `progressSkeleton`. The icon is added afterwards and stays in front of it.
    Object& done = AddGroup(pill, "Done", Anchors::FILL);
    AddTwinkle(done, Anchors::FILL);
    Animate(AddPicture(done, "Tick", {Anchors::RIGHT, -52, 10, 76, 76}, "icons/tick").Owner(), Motion::POP_IN);
    board.progressSkeleton = done;

    board.objectiveIcon = AddPicture(pill, "Icon", {Anchors::LEFT, 34, 5, ICON, ICON}, {});
    board.objectiveIconAnim = board.objectiveIcon->Owner().Add<Animator>(ANIMATIONS);
    AddTooltip<&TooltipController::OnClickObjectiveTips>(pill);
}

void AddCondition(LevelBoard& board) {
    // The picture and the badge are the same object: hiding the badge hides the icon, and
    // `CentredBoard` then stops counting its right edge, 314 + 104 / 2 = 366.
    board.conditionIcon = AddPicture(board.Owner(), "Condition", {314, 4, ICON, ICON}, {});
    board.conditionBadge = board.conditionIcon->Owner();
    AddTooltip<&TooltipController::OnClickConditionTips>(*board.conditionBadge);
}

void AddActiveBoosters(LevelBoard& board) {
    // The discs are all made in advance, at the same spot and hidden. The id stored beside each
    // disc is what finds it again when its booster is in use.
    for (const int id : LEVEL_BOOSTERS) {
        Object& disc =
            AddPicture(board.Owner(), "Booster" + std::to_string(id), {0, 0, 94, 94}, "ui/round_cream").Owner();
        AddPicture(disc, "Icon", {0, 4, 68, 68}, Icons::OfItem(id));
        Animate(disc, Motion::POP_IN);
        disc.SetActive(false);
        board.boosterItems.push_back({id, disc});
    }
}

void AddBanner(LevelBoard& board, Object& canvas) {
    board.bannerText = AddText(canvas, "Banner", {0, -40}, "level_banner_go", PRIZE.Sized(150));
    Object& banner = board.bannerText->Owner();
    board.bannerAnim = banner.Add<Animator>(ANIMATIONS);
    // Does not look at what has finished: any animation that ends on this animator hides the
    // banner. Whoever plays one must therefore activate the banner first.
    board.bannerAnim->onFinish.Connect(board, [&banner](const std::string&) { banner.SetActive(false); });
    banner.SetActive(false);
}

// Refers to objects that belong to the tree, so it is only for passing them on while the card is
// being built.
struct GoalTile {
    Object& tile;
    Image& icon;
    Label& caption;
};

GoalTile AddGoalTile(Object& row, std::string name) {
    Object& tile = AddInset(row, std::move(name), {0, 0, 390, 400});
    AddGlow(tile, {0, 90, 280, 280});
    return {tile, AddPicture(tile, "Icon", {0, 104, 160, 160}, {}),
            AddText(tile, "Caption", {0, -130, 360, 116}, Plain(""), BODY.Sized(34))};
}

}  // namespace

LevelBoard& AddTopBoard(Object& canvas) {
    // The group has no size of its own, so the x of its parts is measured from the point that
    // `CentredBoard` moves.
    auto& board = AddGroup(canvas, "Board", {Anchors::TOP, 0, BOARD_Y}).Add<LevelBoard>();
    board.closeBoardAnim = board.Owner().Add<Animator>(ANIMATIONS, "OpenPanel");
    board.Owner().Add<CentredBoard>();
    AddLimit(board);
    AddCondition(board);
    AddActiveBoosters(board);
    AddObjective(board);
    AddBanner(board, canvas);
    return board;
}

ComboBarController& AddComboBar(LevelBoard& board) {
    // The stars stand at -66, -14, 38 and so on. The pitch is 2 less than a star's size, so
    // neighbours overlap slightly.
    constexpr float STAR = 54, STAR_PITCH = 52, FIRST_STAR_X = -66;

    Object& pill = AddPill(board.Owner(), "Combo", -748, 376);
    auto& bar = pill.Add<ComboBarController>();
    Object& dial = AddPicture(pill, "Dial", {Anchors::LEFT, 42, 4, ICON, ICON}, "level/dial").Owner();
    bar.comboCountDown = AddPicture(dial, "CountDown", Anchors::FILL, "level/dial_ring");
    bar.comboCountDown->fill = Image::Fill::Radial;
    AddPicture(dial, "Icon", {0, 1, 58, 58}, "icons/chef_hat");

    for (int i = 0; i < ComboBarController::LONGEST_RUN; ++i) {
        const Place place(FIRST_STAR_X + STAR_PITCH * static_cast<float>(i), 5, STAR, STAR);
        Object& socket = AddPicture(pill, "Step" + std::to_string(i + 1), place, "icons/star_empty").Owner();
        // The full star covers its empty socket as a child. Only the full one goes into
        // `comboLevels`, so hiding it leaves the socket visible.
        Object& star = AddPicture(socket, "Star", Anchors::FILL, "icons/star").Owner();
        star.Add<Animator>(ANIMATIONS, "Star");
        bar.comboLevels.emplace_back(star);
    }

    bar.combosBonus = {{{5, Sounds::COMBO_3, ComboEffect(3)},
                        {10, Sounds::COMBO_4, ComboEffect(4)},
                        {20, Sounds::COMBO_5, ComboEffect(5)}}};
    bar.goldBonusEffect = AddComboBonusText;
    // Comes after the bonuses and the gold effect are set, because the sample is made by calling
    // them.
    PrepareArtOf(pill, [&](Object& sample) {
        for (const auto& bonus : bar.combosBonus) bonus.effect(sample);
        bar.goldBonusEffect(sample);
    });
    return bar;
}

GoalsTarget& AddGoalsCard(Object& canvas) {
    auto& card = AddGroup(canvas, "GoalsCard").Add<GoalsTarget>();
    card.anim = card.Owner().Add<Animator>(ANIMATIONS);
    Object& panel = AddPanel(card.Owner(), {.title = "level_goals_title", .size = {940, 590}, .ribbon = Skin::Blue});
    // The two tiles take 2 * 390 = 780 of the row's 820.
    Object& row = AddRow(panel, "Goals", {0, -22, 820, 400});

    const GoalTile objective = AddGoalTile(row, "Objective");
    card.objectiveIcon = objective.icon;
    card.objectiveCaption = objective.caption;
    card.objectiveText = AddText(objective.tile, "Amount", {0, -22}, Plain(""), TITLE.Sized(72));

    const GoalTile condition = AddGoalTile(row, "Condition");
    condition.icon.Owner().localPosition.y = 60;  // it has no amount below it
    condition.icon.Owner().zoom = 1.25f;
    // The whole tile is handed over, not just its icon and caption, so that a level without a
    // condition can drop it from the row.
    card.conditionTile = condition.tile;
    card.conditionIcon = condition.icon;
    card.conditionCaption = condition.caption;
    return card;
}

}  // namespace sizzlyn
