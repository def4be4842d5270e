#pragma once

#include <functional>

#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "sdk/ads/inhouse/AdWidget.h"

namespace sizzlyn {

/// An ad that covers the game and can be closed once its countdown has run out. Nothing else removes it, not even a
/// change of scene, since the game is waiting for `onClose`. It takes no tap until it has settled, so that a finger on
/// its way to what was there before does not open the store.
class FullScreenAd : public AdWidget {
public:
    Ref<Object> closeBtn;
    Ref<Label> countDownText;
    /// Hidden at the end, with all that is below its object.
    Ref<Image> countDownCircle;

    std::function<void()> onClose;

    void OnClickAds();
    void OnClickClose();

protected:
    /// Real seconds, since ads are shown over a frozen game.
    Routine CountDown(int waitTime);

private:
    void OnCreate() override;
};

}  // namespace sizzlyn
