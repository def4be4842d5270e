/*
 * Runs one sale from opening to callback. Init fills the panel for a booster and opens it; buying
 * or closing starts the close, and OnClosed then removes the object and reports back. The ruby
 * count follows the data's change signal, so it is right again after a payment or an offer. A
 * player who is short of rubies is led to the offers while this panel stays open.
 */
#include "play/boosters/GamePlayBuyItemPanelController.h"

#include <algorithm>

#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Icons.h"
#include "foundation/ui/Sounds.h"
#include "play/Descriptions.h"
#include "play/boosters/OfferCycle.h"

namespace sizzlyn {
namespace {

constexpr float CLOSING_SECONDS = 0.15f;
constexpr int MOST_RUBY_PROPS = 10;
constexpr int ITEM_PROPS = 2;
constexpr Vec3 IN_FRONT{0, 0, -0.1f};

}  // namespace

void GamePlayBuyItemPanelController::Init(int id, std::function<void()> callBack) {
    itemId = id;
    closeCallBack = std::move(callBack);
    Open();
    PlaySfx(Sounds::POPUP);

    DataController& data = *DataController::instance;
    titleText->SetText(data.GetItemName(id));
    descriptionText->SetKey(BoosterDescription(id));
    costText->SetText(std::to_string(data.GetItemCost(id)));
    itemIcon->SetArt(Icons::OfItem(id));
    ShowRubies();
    data.onDataChange.Connect(*this, [this] { ShowRubies(); });
}

void GamePlayBuyItemPanelController::ShowRubies() const {
    rubyText->SetText(std::to_string(DataController::instance->Ruby()));
}

void GamePlayBuyItemPanelController::OnClickBuy() {
    DataController& data = *DataController::instance;
    const int cost = data.GetItemCost(itemId);
    if (data.Ruby() < cost) return OnClickBuyRuby();
    // Nothing is paid unless the panel agrees to close, so a refused close cannot charge the
    // player. A negative cost is turned away because subtracting it would add rubies.
    if (cost < 0 || !Close(CLOSING_SECONDS)) return;

    PlaySfx(Sounds::REWARD);
    data.SetRuby(data.Ruby() - cost);
    data.AddItem(itemId, BUNDLE);
    data.SaveData(true);
}

void GamePlayBuyItemPanelController::OnClickBuyRuby() const {
    offers->ShowPackInGame();
}

void GamePlayBuyItemPanelController::OnClickClose() {
    Close(CLOSING_SECONDS);
}

void GamePlayBuyItemPanelController::OnClosed() {
    DestroyObject();
    // The callback is a member read after DestroyObject, so this relies on the component outliving
    // that call.
    if (closeCallBack) closeCallBack();
}

void GamePlayBuyItemPanelController::IncreaseGem(Vec3 spawnPos, int totalGem) {
    // The props are capped, not matched to the amount: 500 rubies send 10 props, 4 rubies send 4.
    StartRoutine(SendRubies(spawnPos, std::min(totalGem, MOST_RUBY_PROPS)));
}

Routine GamePlayBuyItemPanelController::SendRubies(Vec3 spawnPos, int count) {
    for (int i = 0; i < count; ++i) {
        StartRoutine(
            SendProp(rubyPropPrefab, spawnPos, rubyBar->Position(), {.timeBase = TimeBase::Real}, Sounds::COIN));
        // Leaving a frame apart makes the rubies trail one another.
        co_await NextFrame();
    }
}

void GamePlayBuyItemPanelController::IncreaseItem(const Object& parent) {
    for (int i = 0; i < ITEM_PROPS; ++i) {
        // Both boosters start together, but the first takes 0.5 seconds each way and the second
        // 0.56, so they arrive separately.
        const float seconds = 0.5f + 0.06f * static_cast<float>(i);
        const Scatter scatter{.spread = 1.5f, .outSeconds = seconds, .inSeconds = seconds, .timeBase = TimeBase::Real};
        StartRoutine(SendProp(itemPropPrefab, parent.Position(), itemIcon->Position(), scatter, {}));
    }
}

Routine GamePlayBuyItemPanelController::SendProp(Template<> prefab, Vec3 from, Vec2 target, Scatter scatter,
                                                 std::string_view sound) {
    // Whatever depth the offer gives, the prop must not be behind this panel.
    from.z = std::min(from.z, Position().z);
    // With the panel at z -5, a spawn at z -2 starts at -5.1, and one at -7 starts at -7.1.
    const Ref<Object> prop = prefab.Instantiate(Owner(), from + IN_FRONT);
    co_await ScatterAndFly(prop, target, scatter);
    PlaySfx(sound);
    prop->Destroy();
}

}  // namespace sizzlyn
