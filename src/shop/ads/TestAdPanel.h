#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace sizzlyn {

class Image;
class Label;
class StandInAdMediation;

/// The screen of the stand-in mediation's ad. It can be closed at any time, but a video pays only once it has run out.
class TestAdPanel final : public Component {
public:
    Ref<Image> progress;
    Ref<Label> statusText;

    void Init(StandInAdMediation& source);
    void OnClickAd() const;
    void OnClickClose();

private:
    void OnUpdate() override;
    bool HasRunToEnd() const;

    StandInAdMediation* mediation = nullptr;
    float watched = 0;
};

/// Puts up a `TestAdPanel` whenever the mediation is the stand-in and wants an ad shown.
class TestAdPresenter final : public Component {
public:
    Template<TestAdPanel> panelTemplate;

private:
    void OnUpdate() override;

    Ref<TestAdPanel> panel;
};

}  // namespace sizzlyn
