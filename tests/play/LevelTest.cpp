/*
 * Builds a level around sample content and drives it by simulated time and taps. The constructor
 * prepares the data, the test adjusts level and plan, and Open turns both into a scene, which Game
 * and the helpers then need. Press, AwaitCustomers and AwaitShown all move time forward while they
 * wait, so the clock and patience run on between the steps of a test.
 */
#include "tests/play/LevelTest.h"

#include "engine/scene/SceneManager.h"
#include "foundation/ui/flow/SceneNames.h"
#include "foundation/ui/panels/UIController.h"
#include "play/food/FoodFactory.h"
#include "sdk/client/KroCore.h"
#include "tests/support/SampleContent.h"
#include "tools/driver/View.h"

namespace sizzlyn {

LevelTest::LevelTest() : level(SampleLevel(CHAPTER, 1)) {
    Spawn<KroCore>();
    RestaurantData restaurant =
        SampleRestaurant(CHAPTER, {}, {SampleIngredient(BUN), SampleIngredient(HAM), SampleIngredient(EGG)});
    // A name other than the menu's lets NextScene tell a replay from an exit.
    restaurant.sceneName = "Replay";
    UseRestaurant(restaurant);
    // Empty scenes are enough: a test asks only which one became active.
    for (const std::string_view name : {SceneNames::MAIN_MENU, std::string_view("Replay")})
        Scenes().Register(name, [](Object&) {});

    level.customerSpeed = {20, 20, 20};
    level.customerIntervals = {1, 1, 1};
    // Three dish types with one dish each, from the plain bun to the bun with both extras. The
    // function that would dress them does nothing.
    plan.menu = {{{{BUN}}, {{BUN, HAM}}, {{BUN, HAM, EGG}}}, [](Object&, const FoodBaseAsset&) {}};
}

void LevelTest::Open() {
    EnterLevel(level);
    BuildWhole([this] { scene.emplace(BuildLevel(Root(), plan)); });
    Step();
}

void LevelTest::OpenAndStart() {
    Open();
    // Play can run while something still holds the back key, so both are awaited.
    ASSERT_TRUE(AdvanceUntil([this] { return Game().isPlaying && UIController::instance->CanBack(); }));
}

std::vector<CustomerController*> LevelTest::AwaitCustomers(std::size_t count) {
    std::vector<CustomerController*> waiting;
    const bool haveCome = AdvanceUntil([&] {
        // Starts over on each check, so the answer holds only those who are waiting at that
        // moment.
        waiting.clear();
        for (CustomerController* customer : CustomerFactory::instance->ActiveCustomers())
            if (customer->IsWaiting()) waiting.push_back(customer);
        return waiting.size() >= count;
    });
    if (!haveCome) throw std::runtime_error("the customers did not come");
    return waiting;
}

Food& LevelTest::Cook(int foodId) {
    return *FoodFactory::instance->SpawnFoodById(foodId, Root());
}

void LevelTest::Serve(int foodId) {
    EXPECT_TRUE(Cook(foodId).OnClick()) << "nobody wants " << foodId;
    Advance(0.25);
}

void LevelTest::Press(std::string_view actionOrPath) {
    // 180 rounds of half a second make 90 seconds at most. Time moves before the first look, so
    // even a control already on the screen costs half a second.
    for (int attempt = 0; attempt < 180; ++attempt) {
        Advance(0.5);
        const View view = View::Take();
        const Node* node = view.TappableFor(actionOrPath);
        // The action has precedence; the text is tried as a path only when no control answers to
        // it.
        if (!node) node = view.TappableAt(actionOrPath);
        if (node) return Tap(node->rect.Centre());
    }
    throw std::runtime_error("nothing to tap for " + std::string(actionOrPath));
}

std::optional<std::string> LevelTest::TextAt(std::string_view path) {
    const View view = View::Take();
    const Node* node = view.AtPath(path);
    return node && node->text ? std::optional(node->text->shown) : std::nullopt;
}

bool LevelTest::Shows(std::string_view path) {
    return View::Take().AtPath(path) != nullptr;
}

bool LevelTest::AwaitShown(std::string_view path, double seconds) {
    // Looks before it waits, so something already shown costs no time. A limit of 3 allows six
    // half-second steps.
    for (double waited = 0; waited < seconds && !Shows(path); waited += 0.5) Advance(0.5);
    return Shows(path);
}

std::string LevelTest::NextScene() {
    // Gives the change of scene time to finish before the active one is read.
    Advance(2);
    return Scenes().ActiveName();
}

void LevelTest::Unlock(int itemId, int stock) {
    for (ItemData& item : Data().itemsData.items)
        if (item.id == itemId) item.unlock = "1_1";
    Data().AddItem(itemId, stock);
}

}  // namespace sizzlyn
