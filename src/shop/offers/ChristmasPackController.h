#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "shop/packs/PackContents.h"

namespace sizzlyn {

class Button;
class Image;
class Label;

/// One of the winter sale's ruby packs, each of which is sold once.
class ChristmasPackController final : public Component {
public:
    /// The pack's id, and the preference that marks it as taken.
    std::string packSku;
    PackContents contents;
    std::vector<Ref<Image>> packImageElements;
    std::vector<Ref<Label>> packTextElements;
    Ref<Button> buyBtn;

    bool HasPurchased() const;
    /// Greys out a pack that has been taken.
    void InitPack() const;
    void OnCompleteBuyPack() const;

private:
    void OnStart() override { InitPack(); }
};

}  // namespace sizzlyn
