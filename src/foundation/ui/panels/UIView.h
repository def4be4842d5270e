#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Something that can be shown and hidden like a popup.
class IBaseView {
public:
    virtual ~IBaseView() = default;

    /// What the back key does to it.
    virtual void OnHide() = 0;
    virtual void OnShow() = 0;
    virtual void OnShow(Object& parent) = 0;
};

/// Whatever can be on the panel stack. Most views derive from `Popup`, which knows how to come and go.
class UIView : public Component, public IBaseView {
public:
    void OnHide() override {}
    void OnShow() override {}
    void OnShow(Object& /*parent*/) override {}

    /// What comes into view when it opens; null for a view that shows nothing, such as a shield, and hides nothing.
    virtual Object* Face() const { return nullptr; }
    /// Told by `UIController` when a view with a face is in front of this one, and when none is any more.
    virtual void OnCovered(bool /*covered*/) {}

protected:
    /// A view that goes, however it goes, is no longer open.
    void OnDestroy() override;
};

}  // namespace sizzlyn
