/*
 * Packs a tutorial hint into a template that can be built later under whatever parent it is given.
 */
#include "scenes/progression/FeatureHints.h"

#include "progression/FeatureHint.h"
#include "scenes/kit/Kit.h"

namespace sizzlyn {

using namespace Kit;

Template<FeatureHint> HintAt(Object& target, Vec2 holeSize, std::string_view textKey, const Place& speech) {
    // The parameters are copied, but textKey is a view, so its characters must outlive the
    // template, as a string literal does.
    return [=, target = Ref<Object>(target)](Object& parent) -> FeatureHint& {
        auto& hint = AddScreen(parent, "FeatureHint", CanvasKind::Camera).Add<FeatureHint>();
        const SpotlightParts spotlight =
            AddSpotlight(hint.Owner(), "Spotlight", {Vec2(0), holeSize},
                         {.target = target, .onTap = Call<&FeatureHint::OnClickTut>(hint)});
        AddSpeech(*spotlight.object, "Speech", speech, {.text = textKey});
        return hint;
    };
}

}  // namespace sizzlyn
