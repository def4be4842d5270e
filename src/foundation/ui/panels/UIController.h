#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "foundation/ui/panels/UIView.h"

namespace sizzlyn {

/// Keeps the stack of open popups, and knows which open view is in front of the others, on the stack or not: the back
/// key closes that one. A view that has been destroyed is no longer on the stack, however it went.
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

    /// Brings the view to the front, and pushes it unless the stack is locked.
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

    /// A view opens, in front of every other that is open unless it is drawn behind one, as a popup on a camera's
    /// canvas is behind one on the overlay: then it waits behind that one.
    void BringToFront(UIView& view);
    /// The view is no longer open. Whichever is then in front is no longer covered.
    void Forget(const UIView& view);
    /// The open views, back to front as they are drawn.
    Stack Shown() const;
    /// The open view in front of all others, or null.
    UIView* Frontmost() const;

    /// What the back key does to the popups: nothing while it is locked, else the frontmost closes. Answers true when
    /// the key is free and nothing is open, for the scene to act on it.
    bool HandleBack() const;

    void SpawnInternetWarning() const { internetWarningPanel.Instantiate(); }

private:
    void OnCreate() override { ClaimInstance(Lifetime::App); }
    /// Only the frontmost view with a face is in sight whole.
    void Reveal() const;

    Stack uiStack;
    /// Every open view, back to front.
    Stack shown;
    bool canBack = true;
    bool isShowSandwichBtn = false;
};

}  // namespace sizzlyn
