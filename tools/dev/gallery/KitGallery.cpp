/*
 * Builds gallery pictures of the widget kit, the customer looks and a few common panels, all over
 * the same street backdrop. KitGallery pairs each picture's name with a build function that fills
 * a canvas, and OverStreet wraps the pair in an entry that does no work until a Driver runs it.
 * The widget picture is split into three groups, and each helper places its controls relative to
 * the group it is given. Build order matters throughout, because later siblings are drawn over
 * earlier ones.
 */
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/widgets/Carousel.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/RewardItem.h"
#include "foundation/ui/panels/UIController.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/CommonPanels.h"
#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {
namespace {

using namespace Kit;

// Fills the onClose and onClick slots of the sample controls, so that a tap there runs a valid
// handler with no effect.
Action Nothing() {
    return {"Nothing", [] {}};
}

// The large buttons form a grid: centres 270 apart with a width of 260 leave 10 between columns,
// and rows 122 apart with a height of 116 leave 6.
void ShowButtons(Object& column) {
    AddButton(column, "Play", {-135, 290, 260, 116}, {.text = Plain("Play")});
    AddButton(column, "Double", {135, 290, 260, 116}, {.text = Plain("×2"), .icon = "icons/video", .skin = Skin::Blue});
    AddButton(column, "Price", {-135, 168, 260, 116}, {.text = 1200, .icon = "icons/coin", .skin = Skin::Gold});
    AddButton(column, "Quit", {135, 168, 260, 116}, {.text = Plain("Quit"), .skin = Skin::Red});

    Object& row = AddRow(column, "Round", {0, 44, 530, 120}, 14);
    // The round buttons pass an empty placement because the row arranges them.
    AddRoundButton(row, "Home", {}, {.icon = "icons/home", .skin = Skin::Blue});
    AddRoundButton(row, "Replay", {}, {.icon = "icons/replay"});
    AddRoundButton(row, "Settings", {}, {.icon = "icons/settings", .skin = Skin::Purple});
    const ButtonParts gift = AddRoundButton(row, "Gift", {}, {.icon = "icons/gift", .skin = Skin::Cream});
    AddBadge(*gift.object, "Badge", {Anchors::TOP_RIGHT, -12, -12}, 3);

    AddToggle(column, "Toggle", {-170, -80}, true);
    AddSwitchSlider(column, "Switch", {40, -80});
    AddCheckbox(column, "Checkbox", {215, -80}).SetOn(true);
    AddSlider(column, "Slider", {0, -180, 520, 52}).SetValue(0.6f);
    AddTextField(column, "Field", {0, -290, 530, 96}, {.placeholder = Plain("Gift code")});
}

void ShowLists(Object& column) {
    AddTabs(column, "Tabs", {0, 296, 620, 100},
            {{"Food", Plain("Food"), "icons/dish", {}}, {"Chef", Plain("Kitchen"), "icons/chef_hat", {}}});

    Object& rewards = *AddScrollList(column, "Rewards", {0, 130, 590, 210},
                                     {.axis = ScrollView::Axis::Horizontal, .padding = 44, .hasArrows = true})
                           .content;
    // Only the first element names std::pair. It fixes the element type of the list, which bare
    // braces alone could not, and the later elements convert to it.
    for (const auto& [id, amount] : {std::pair{RewardItem::GOLD, 500},
                                     {RewardItem::UNLIMITED_ENERGY, 30},
                                     {ItemType::Pudding, 3},
                                     {ItemType::AutoServe, 1}})
        AddRewardTile(rewards, "Reward", {0, 0, 154, 154}, id, amount);

    Object& missions = *AddScrollList(column, "Missions", {0, -166, 620, 350}, {.spacing = 6, .padding = 12}).content;
    // Covers a mission under way, a finished one and one barely begun. Only 30 of 30 gets the gold
    // card and the tick.
    for (const int done : {12, 30, 4}) {
        Object& card = AddCard(missions, "Mission", {0, 0, 584, 140}, done == 30 ? "ui/card_gold" : "ui/card");
        AddText(card, "Text", {-50, 32, 420, 50}, Plain("Earn <color=#dc4637>30</color> hearts"),
                BODY.Sized(34).Left());
        // The cast comes before the division: 12 of 30 fills 0.4 of the bar, where whole-number
        // division would give 0.
        AddBar(card, "Bar", {-50, -20, 390, 44},
               {.text = Plain(std::to_string(done) + "/30"),
                .icon = "icons/heart",
                .fill = static_cast<float>(done) / 30});
        AddPicture(card, "Prize", {220, 6, 90, 90}, done == 30 ? "icons/tick" : "icons/gift");
    }
}

/// Offers that snap into place one at a time, with the next one peeking in at the side.
void ShowOffers(Object& column) {
    // The carousel and the handler below must share this distance. Cards are 360 wide, so 380
    // leaves a gap of 20; the next card starts 200 from the centre and the window ends at 220, so
    // 20 of it peeks in.
    constexpr float PITCH = 380;
    Object& window = AddGroup(column, "Offers", {0, -196, 440, 300});
    // Without clipping, the waiting cards would show outside the window; at position 0 the third
    // one is centred 760 to the right.
    window.clipsChildren = true;
    auto& carousel = window.Add<Carousel>();
    // Must equal the number of offers listed below.
    carousel.itemCount = 3;
    carousel.itemPitch = PITCH;

    const struct {
        std::string_view art, chest;
        int amount;
        const char* sale;
    } offers[] = {{"ui/card_blue", "icons/ruby_pile_4", 950, "-50%"},
                  {"ui/card_gold", "icons/gold_pile_4", 25000, "-30%"},
                  {"ui/card_green", "icons/ruby_pile_2", 120, "-20%"}};
    std::vector<Ref<Object>> cards;
    // The first is drawn last, so that its sticker lies over the next card.
    for (int index = std::size(offers) - 1; index >= 0; --index) {
        const auto& [art, chest, amount, sale] = offers[index];
        Object& offer = AddCard(window, "Offer", {0, -16, 360, 220}, art);
        AddPicture(offer, "Chest", {-78, 6, 180, 150}, chest);
        AddText(offer, "Amount", {90, -20, 160, 90}, amount, PRIZE);
        AddSticker(offer, "Sale", {Anchors::TOP_RIGHT, -30, -14, 120, 120}, Plain(sale));
        // Inserting at the front undoes the reversed loop: after building 2, 1, 0 the vector holds
        // 0, 1, 2, so a card's index matches its carousel position and its dot.
        cards.insert(cards.begin(), offer);
    }

    Object& dots = AddRow(column, "Dots", {0, -358, 120, 20}, 12);
    std::vector<Ref<Image>> lights;
    lights.reserve(cards.size());
    for (std::size_t index = 0; index < cards.size(); ++index)
        lights.emplace_back(AddPicture(dots, "Dot", {0, 0, 18, 18}, "ui/circle"));

    // The references are captured by value because both vectors are gone once this function
    // returns, while the handler goes on being called.
    carousel.onPositionChanged.Connect(carousel, [cards, lights](float position) {
        for (std::size_t index = 0; index < cards.size(); ++index) {
            // Distance from the current position, in cards. At position 0.25 the three cards are
            // at -0.25, 0.75 and 1.75, which puts them at x -95, 285 and 665.
            const float away = static_cast<float>(index) - position;
            cards[index]->localPosition.x = away * PITCH;
            // The strict comparison lights one dot at most; exactly halfway between two cards,
            // both are faded.
            lights[index]->color = std::abs(away) < 0.5f ? Palette::BLUE : Palette::FADED;
        }
    });
    // Comes after Connect because the cards are all built at x 0 and it is the handler that
    // spreads them out.
    carousel.JumpTo(0);
}

// The samples cover accented Latin, Vietnamese, Cyrillic, Chinese, Japanese and Korean, so one
// picture exercises the fonts for all of them. Six lines of 62 take 372 of the inset's 430; a
// seventh would not fit.
void ShowScripts(Object& column) {
    Object& lines = AddColumn(AddInset(column, "Scripts", {0, 130, 440, 430}), "Lines", Anchors::FILL, 2);
    for (const char* line :
         {"Bon appétit!", "Chúc ngon miệng!", "Приятного аппетита!", "祝你好胃口！", "召し上がれ！", "맛있게 드세요!"})
        AddText(lines, "Line", {0, 0, 400, 62}, Plain(line));

    ShowOffers(column);
}

void ShowWidgets(Object& canvas) {
    Object& popup = AddPopupRoot(canvas, "Kit");
    Object& panel = AddPanel(popup, {.title = Plain("Sizzlyn Kitchen"), .size = {1800, 880}, .onClose = Nothing()});
    // Lowers the panel to make room for the counters and the bar, which hang from the popup's top
    // corners and not from the panel.
    panel.localPosition.y = -80;
    ShowButtons(AddGroup(panel, "Buttons", {-570, -16}));
    ShowLists(AddGroup(panel, "Lists", {50, -16}));
    ShowScripts(AddGroup(panel, "Texts", {615, -16}));

    AddCounter(popup, "Gold", {Anchors::TOP_LEFT, 210, -70, 330, 84},
               {.text = 12450, .icon = "icons/coin", .onClick = Nothing()});
    AddCounter(popup, "Rubies", {Anchors::TOP_LEFT, 550, -70, 280, 84},
               {.text = 85, .icon = "icons/ruby", .onClick = Nothing()});
    AddCounter(popup, "Keys", {Anchors::TOP_RIGHT, -170, -70, 250, 84}, {.text = Plain("12/15"), .icon = "icons/key"});
    AddBar(popup, "Xp", {Anchors::TOP_RIGHT, -510, -66, 340, 52},
           {.text = Plain("70%"), .icon = "icons/xp", .skin = Skin::Blue, .fill = 0.7f});
}

void ShowSpotlight(Object& canvas) {
    // The button has to exist first, since the spotlight takes it as its target.
    const ButtonParts play = AddButton(canvas, "Play", {480, -260}, {.text = Plain("Play")});
    const SpotlightParts spotlight = AddSpotlight(canvas, "Spotlight", {0, 0, 380, 180}, {.target = play.object});
    AddSpeech(*spotlight.object, "Speech", {-120, 40},
              {.text = Plain("Our first guests are here! Tap <color=#3a9a30>Play</color> to open the cafe.")});
    AddSpeech(*spotlight.object, "Tip", {560, -60, 360, 120}, {.text = Plain("Right here!"), .chef = ""});
}

// The rays are added first so that they lie behind the ribbon and the chef, and the confetti after
// them so that it falls in front.
void ShowCelebration(Object& canvas) {
    Object& popup = AddPopupRoot(canvas, "Celebration");
    AddRays(popup, {0, 40, 1100, 1100});
    AddRibbon(popup, "Title", {0, 370, 860, 134}, Plain("Delicious!"), Skin::Gold);
    AddChef(popup, {0, 40, 376, 520}, Chef::CHEER);
    AddTwinkle(popup, {0, 40, 900, 600});
    Object& row = AddRow(popup, "Boosters", {0, -350, 1800, 180}, 14);
    for (const int id :
         {ItemType::Anti_OverCook, ItemType::Add_Customers, ItemType::Add_Seconds, ItemType::Second_Chance,
          ItemType::Pudding, ItemType::IceCream, ItemType::Double_Coin, ItemType::Instant_Cook, ItemType::AutoServe})
        AddRewardTile(row, "Booster", {}, id, 3);
    AddConfettiBlast(popup);
    AddConfettiRain(popup);
    // The burst is given only a parent, so an empty group supplies its position.
    AddSparkleBurst(AddGroup(popup, "Left", {-600, 100}));
    AddSpinner(popup, {600, 100});
}

/// Every look of customer side by side, in two rows, each in the clip given.
template <const std::string_view& Clip>
void ShowCustomers(Object& canvas) {
    // Fourteen looks at seven per row fill two rows, with the skins named "100" to "113".
    constexpr int FIRST_LOOK = 100, LOOKS = 14, PER_ROW = 7;
    constexpr float SPACING = 260, TOP_ROW_Y = 120, ROW_HEIGHT = 470;
    for (int index = 0; index < LOOKS; ++index) {
        // Columns are centred on x 0. Index 9 is column 2 of the second row: (2 - 3) * 260 gives x
        // -260, and 120 - 470 gives y -350. The row relies on index / PER_ROW being a whole-number
        // division done before the multiplication.
        const Vec2 at((index % PER_ROW - (PER_ROW - 1) / 2.0f) * SPACING, TOP_ROW_Y - index / PER_ROW * ROW_HEIGHT);
        Object& customer = AddGroup(canvas, "Customer" + std::to_string(FIRST_LOOK + index), {at.x, at.y});
        customer.Add<Skeleton>("customer", Clip).SetSkin(std::to_string(FIRST_LOOK + index));
    }
}

// These are named constants because a template's reference argument needs an object with static
// storage. Each clip thus yields a plain function that OverStreet can take.
constexpr std::string_view IDLE = "idle", HAPPY = "happy", DISCOMFORT = "discomfort", FRUSTRATED = "frustrating";

/// A picture of something in front of the title street.
GalleryEntry OverStreet(std::string name, void (*build)(Object& canvas)) {
    // Both lambdas copy the function pointer, as they run after this call has returned. The
    // backdrop is added before build so that it stays behind everything, and the game then
    // advances by 0.5 to let the new scene get going.
    return {std::move(name), [build](Driver& game) {
                game.Stage([build](Object& root) {
                    Object& canvas = AddCanvas(root);
                    AddBackdrop(canvas, "splash/street");
                    build(canvas);
                });
                game.Advance(0.5);
            }};
}

}  // namespace

// The lambdas capture nothing, which lets them convert to the function pointer OverStreet expects.
// The internet warning ignores the canvas and goes through UIController::instance, which must
// therefore be set by the time that entry runs.
GalleryEntries KitGallery() {
    return {
        OverStreet("kit", ShowWidgets),
        OverStreet("kit_spotlight", ShowSpotlight),
        OverStreet("kit_celebration", ShowCelebration),
        OverStreet("kit_customers", ShowCustomers<IDLE>),
        OverStreet("kit_customers_happy", ShowCustomers<HAPPY>),
        OverStreet("kit_customers_uneasy", ShowCustomers<DISCOMFORT>),
        OverStreet("kit_customers_frustrated", ShowCustomers<FRUSTRATED>),
        OverStreet("kit_quit", [](Object& canvas) { AddQuitPanel(canvas).OnShow(); }),
        OverStreet("kit_no_internet", [](Object& canvas) { AddNoInternetPanel(canvas); }),
        OverStreet("kit_internet_warning", [](Object&) { UIController::instance->SpawnInternetWarning(); }),
    };
}

}  // namespace sizzlyn
