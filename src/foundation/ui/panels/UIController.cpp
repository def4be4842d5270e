#include "foundation/ui/panels/UIController.h"

#include <algorithm>
#include <iterator>

namespace sizzlyn {
namespace {

void Remove(UIController::Stack& views, const UIView& view) {
    std::erase_if(views, [&](const Ref<UIView>& entry) { return !entry || entry == &view; });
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
    uiStack = UiStack();
    if (canBack && !uiStack.empty()) uiStack.pop_back();
}

void UIController::TakeOutOfStack(const UIView& view) {
    if (canBack) Remove(uiStack, view);
}

void UIController::ClearStack() {
    uiStack.clear();
    isShowSandwichBtn = false;
}

UIView* UIController::GetCurrentUi() const {
    const Stack open = UiStack();
    return open.empty() ? nullptr : open.back().Get();
}

void UIController::BringToFront(UIView& view) {
    Remove(shown, view);
    shown.emplace_back(view);
}

void UIController::Forget(const UIView& view) {
    Remove(shown, view);
    if (UIView* front = Frontmost()) front->OnCovered(false);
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
