/*
 * Keeps two lists of views: `uiStack`, which can be locked, and `shown`, which holds whatever is
 * open and decides who is covered and who gets the back key. Changes to `shown` end in `Reveal`,
 * which tells each open view anew whether it is covered. Entries may outlive their views, so
 * readers work on copies holding only the living ones.
 */
#include "foundation/ui/panels/UIController.h"

#include <algorithm>
#include <iterator>

#include "engine/draw/Placement.h"

namespace sizzlyn {
namespace {

void Remove(UIController::Stack& views, const UIView& view) {
    std::erase_if(views, [&](const Ref<UIView>& entry) { return !entry || entry == &view; });
}

Placement PlacementOf(const UIView& view) {
    const Object* face = view.Face();
    return Placement::Of(face ? *face : view.Owner());
}

UIController::Stack Living(const UIController::Stack& views) {
    UIController::Stack living;
    std::ranges::copy_if(views, std::back_inserter(living), IsAlive<UIView>);
    return living;
}

}  // namespace

void UIController::PushUitoStack(UIView& view) {
    BringToFront(view);
    if (canBack) uiStack.emplace_back(view);
}

void UIController::PopUiOutStack() {
    // Dead entries go first, so that the pop takes the topmost living view.
    uiStack = UiStack();
    if (canBack && !uiStack.empty()) uiStack.pop_back();
}

void UIController::TakeOutOfStack(const UIView& view) {
    if (canBack) Remove(uiStack, view);
}

void UIController::ClearStack() {
    // `shown` is left alone, so views that are still open keep answering the back key.
    uiStack.clear();
    isShowSandwichBtn = false;
}

UIView* UIController::GetCurrentUi() const {
    const Stack open = UiStack();
    return open.empty() ? nullptr : open.back().Get();
}

void UIController::BringToFront(UIView& view) {
    // This drops dead entries too, so the loop below can dereference what it meets.
    Remove(shown, view);
    // Of two on the same layer, the newer was put later in the tree, and so in front.
    const Placement placement = PlacementOf(view);
    // The view starts at the front and moves back past each one it is drawn behind. With A and B
    // on the overlay, a C on a camera's canvas passes both, giving C, A, B.
    auto place = shown.end();
    while (place != shown.begin() && placement.IsBehind(PlacementOf(**std::prev(place)))) --place;
    shown.insert(place, view);
    Reveal();
}

void UIController::Forget(const UIView& view) {
    Remove(shown, view);
    Reveal();
}

void UIController::Reveal() const {
    const Stack open = Shown();
    const auto front =
        std::ranges::find_if(open.rbegin(), open.rend(), [](const Ref<UIView>& view) { return view->Face(); });
    // Iterators run from front to back, so a greater one lies further behind. With A, B and a
    // faceless shield on top, B is the front: A is covered, B and the shield are not. If no view
    // has a face, `front` is the end and none is covered.
    for (auto behind = open.rbegin(); behind != open.rend(); ++behind) (*behind)->OnCovered(behind > front);
}

UIController::Stack UIController::Shown() const {
    return Living(shown);
}

UIView* UIController::Frontmost() const {
    const Stack open = Shown();
    return open.empty() ? nullptr : open.back().Get();
}

bool UIController::HandleBack() const {
    if (!canBack) return false;
    UIView* front = Frontmost();
    // The key counts as used even if the view's `OnHide` does nothing.
    if (front) front->OnHide();
    return !front;
}

UIController::Stack UIController::UiStack() const {
    return Living(uiStack);
}

void UIView::OnDestroy() {
    if (UIController* ui = UIController::instance) ui->Forget(*this);
}

}  // namespace sizzlyn
