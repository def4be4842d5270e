#include "foundation/ui/panels/UIController.h"

#include <algorithm>
#include <iterator>

namespace sizzlyn {

void UIController::PushUitoStack(UIView& view) {
    if (canBack) uiStack.emplace_back(view);
}

void UIController::PopUiOutStack() {
    uiStack = UiStack();
    if (canBack && !uiStack.empty()) uiStack.pop_back();
}

void UIController::TakeOutOfStack(const UIView& view) {
    if (canBack) std::erase_if(uiStack, [&](const Ref<UIView>& entry) { return entry == &view; });
}

void UIController::ClearStack() {
    uiStack.clear();
    isShowSandwichBtn = false;
}

UIView* UIController::GetCurrentUi() const {
    const Stack open = UiStack();
    return open.empty() ? nullptr : open.back().Get();
}

UIController::Stack UIController::UiStack() const {
    Stack open;
    std::ranges::copy_if(uiStack, std::back_inserter(open), IsAlive<UIView>);
    return open;
}

}  // namespace sizzlyn
