#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "foundation/ui/panels/UIView.h"

namespace sizzlyn {

/// Keeps the stack of open popups, so that the back key closes the one on top. A view that has been destroyed is no
/// longer on the stack, however it went.
class UIController final : public Component, public Singleton<UIController> {
public:
    /// Bottom first.
    using Stack = std::vector<Ref<UIView>>;

    Template<UIView> internetWarningPanel;

    /// The last panel of each kind that was opened.
    Ref<Component> UINoInternet;
    Ref<Component> UILogin;

    /// While false the back key does nothing, and views are neither pushed nor popped.
    bool CanBack() const { return canBack; }
    void SetCanBack(bool value) { canBack = value; }

    /// Whether the main menu's side menu is expanded.
    bool IsShowSandwichBtn() const { return isShowSandwichBtn; }
    void SetIsShowSandwichBtn(bool value) { isShowSandwichBtn = value; }

    void PushUitoStack(UIView& view);
    void PopUiOutStack();
    /// Pops this very view wherever it lies, and nothing if it was never pushed.
    void TakeOutOfStack(const UIView& view);
    void ClearStack();

    int StackLenght() const { return static_cast<int>(UiStack().size()); }
    /// Null when the stack is empty.
    UIView* GetCurrentUi() const;
    Stack UiStack() const;
    void SetUiStack(Stack stack) { uiStack = std::move(stack); }

    void SpawnInternetWarning() const { internetWarningPanel.Instantiate(); }

private:
    void OnCreate() override { ClaimInstance(Lifetime::App); }

    Stack uiStack;
    bool canBack = true;
    bool isShowSandwichBtn = false;
};

}  // namespace sizzlyn
