#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class ItemAchivement;
class ScrollView;

/// Lists the achievements, those with something to claim first. It stays in its scene, and keeps its tiles from one
/// opening to the next.
class AchivementPanel final : public Popup {
public:
    Ref<ScrollView> list;
    Template<ItemAchivement> itemAchivementPrefab;

    using Popup::OnShow;
    void OnShow() override;

private:
    void OnClosed() override { Owner().SetActive(false); }
    void InitItemAchivement();
    void ReSortItemAchivement() const;

    std::vector<Ref<ItemAchivement>> itemAchivements;
};

}  // namespace sizzlyn
