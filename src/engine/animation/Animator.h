#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace sizzlyn {

struct AnimationSet;
struct Clip;
struct Track;

/// Plays named states on its object and those below it. It writes only their `pose`, so it never fights with code that
/// moves or scales them. A track whose object is missing is skipped, which lets unlike panels share one file.
class Animator final : public Component {
public:
    /// `file` is a name in assets/animations. `restingState`, if any, is played whenever the object is switched on.
    explicit Animator(std::string_view file, std::string_view restingState = {}, TimeBase timeBase = TimeBase::Game);
    explicit Animator(const AnimationSet& set, std::string_view restingState = {}, TimeBase timeBase = TimeBase::Game);

    float speed = 1;
    /// A state that does not loop has reached its end.
    Signal<const std::string&> onFinish;

    /// Shows the state's first frame at once, or the one that is `normalizedTime` of the way through.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Empty when nothing has been played.
    std::string_view State() const;
    /// Until the state reaches its end, in the animator's own time; 0 for a loop, or when nothing is playing.
    float SecondsLeft() const;

private:
    struct Binding {
        const Track* track = nullptr;
        Ref<Object> target;
        float pixelSize = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Bind();
    void Show() const;

    const AnimationSet& set;
    std::string restingState;
    TimeBase timeBase;
    const Clip* clip = nullptr;
    std::vector<Binding> bindings;
    float elapsed = 0;
    bool isFinished = false;
};

}  // namespace sizzlyn
