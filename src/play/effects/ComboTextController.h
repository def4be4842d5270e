#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace sizzlyn {

/// A few words that float up and are gone.
class ComboTextController final : public Component {
public:
    static constexpr float LIFETIME = 1;

    Ref<Label> comboText;

    void Init(std::string_view comboValue) {
        comboText->SetText(comboValue);
        Owner().DestroyAfter(LIFETIME);
    }
};

}  // namespace sizzlyn
