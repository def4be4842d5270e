/*
 * Builds what moves and sparkles over a level: coins, hearts and dishes in flight, rising amounts,
 * bursts of stars and the pointing hand. AddProps and AddHintHand each put a lasting object into
 * the scene, while the other public functions are builders, or return one, to be stored and called
 * when an effect is wanted. They share small helpers for stars, rings and rising text. Flying
 * props and rising texts are animated on a child, so that their root can be placed or moved
 * independently.
 */
#include "scenes/level/LevelEffects.h"

#include "engine/ui/HintHand.h"
#include "engine/widgets/Particles.h"
#include "play/effects/ComboBarController.h"
#include "play/effects/PropFactory.h"
#include "play/hints/InstructionController.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Stage.h"

namespace sizzlyn {
namespace {

using namespace Kit;

constexpr std::string_view ANIMATIONS = "level/effects";
constexpr float PROP_SIZE = 96;
/// Combos are announced at an order board, and shown beside it so that they hide less of the order.
constexpr float COMBO_SHIFT = 130;
// One colour per rank in ComboEffect, so a further combo step needs a further entry here.
constexpr Color COMBO_COLORS[]{Color::Hex(0x8fe3ff), Color::Hex(0xffa3d1), Color::Hex(0xffb23e)};

Object& AddEffectRoot(Object& parent, std::string name) {
    Object& root = parent.AddChild(std::move(name));
    root.layer = Stage::EFFECT_LAYER;
    return root;
}

void AddStars(Object& parent, int count, float speed, Color color) {
    // The given speed is the upper limit and a third of it the lower: 460 throws stars at about
    // 153 to 460.
    parent.Add<Particles>(ParticleEffect{.art = {"fx/sparkle", "fx/star"},
                                         .colors = {Palette::WHITE, Palette::GOLD, color},
                                         .burst = count,
                                         .lifetime = {0.4f, 0.75f},
                                         .speed = {speed / 3, speed},
                                         .gravity = {0, -300},
                                         .drag = 3.5f,
                                         .spin = {-200, 200},
                                         .size = {26, 54},
                                         .endScale = 0.3f});
}

void AddShockwave(Object& parent, float size, Color color) {
    Image& ring = AddPicture(parent, "Shockwave", {0, 0, size, size}, "fx/ring");
    ring.color = color;
    ring.Owner().Add<Animator>(ANIMATIONS, "Shockwave");
}

ComboTextController& AddRisingText(Object& parent, Vec2 offset, const TextStyle& style) {
    auto& text = parent.AddChild("FloatingText").Add<ComboTextController>();
    // The placeholder holds the plus and all ten digits, so the sample built in AddProps covers
    // the characters of an amount such as +25.
    text.comboText = AddText(text.Owner(), "Text", offset, Plain("+0123456789"), style);
    // Float plays on the text and not on its parent, which therefore stays where the caller puts
    // it.
    text.comboText->Owner().Add<Animator>(ANIMATIONS, "Float");
    return text;
}

ComboTextController& AddCoinValue(Object& parent) {
    return AddRisingText(parent, {40, -66}, PRIZE.Sized(52));
}

template <class Prop>
Prop& AddProp(Object& parent, std::string name, std::string_view art) {
    auto& prop = parent.AddChild(std::move(name)).template Add<Prop>();
    // The body stands between the prop and its picture, so that clips can move it while the prop
    // itself travels. AddCoin finds the picture by the path Body/Picture, so these names must
    // change together with that path.
    Object& body = AddGroup(prop.Owner(), "Body");
    AddGlow(body, {0, 0, 2 * PROP_SIZE, 2 * PROP_SIZE}, Palette::GOLD);
    AddPicture(body, "Picture", {0, 0, PROP_SIZE, PROP_SIZE}, art);
    prop.animator = body.Add<Animator>(ANIMATIONS);
    return prop;
}

CoinPropController& AddCoin(Object& parent) {
    auto& coin = AddProp<CoinPropController>(parent, "Coin", "icons/coin");
    coin.doubleCoinSprite = coin.Owner().FindChild("Body/Picture")->Get<Image>();
    // Index 0 is the double coin and 1 the plain one, which AddProp has already put on the
    // picture. AddProps counts on this order when it prepares sprites[0].
    coin.sprites = {"icons/booster_double_coin", "icons/coin"};
    return coin;
}

HeartPropController& AddHeart(Object& parent) {
    return AddProp<HeartPropController>(parent, "Heart", "icons/heart");
}

DishPropController& AddDish(Object& parent) {
    return AddProp<DishPropController>(parent, "Dish", "icons/dish");
}

}  // namespace

void AddProps(Object& root) {
    auto& props = AddEffectRoot(root, "Props").Add<PropFactory>();
    // These are functions, not objects: a prop comes into being only when its builder is called.
    props.coinPrefab = AddCoin;
    props.heartPrefab = AddHeart;
    props.dishPrefab = AddDish;
    props.valuePrefab = AddCoinValue;

    PrepareArtOf(root, [](Object& sample) {
        CoinPropController& coin = AddCoin(sample);
        // A new coin shows the plain picture, so the double one is added by hand to get its art
        // into the sample.
        coin.doubleCoinSprite->Owner().Add<Image>(coin.sprites[0]);
        AddHeart(sample);
        AddDish(sample);
        AddCoinValue(sample);
        AddIceCreamProp(sample);
    });
}

InstructionController& AddHintHand(Object& root) {
    // Both components share one object, with the ripple and the hand as its children, so switching
    // that object shows or hides the whole hint. It starts hidden.
    auto& hand = AddEffectRoot(root, "HintHand").Add<InstructionController>();
    hand.Owner().Add<HintHand>();
    AddPicture(hand.Owner(), "Ripple", {0, 0, 150, 150}, "fx/ring");
    AddPicture(hand.Owner(), "Hand", {}, "ui/hand");
    hand.animator = hand.Owner().Add<Animator>("level/hand");
    hand.Owner().SetActive(false);
    return hand;
}

Object& AddServedEffect(Object& parent) {
    Object& effect = AddEffectRoot(parent, "Served");
    AddShockwave(effect, 190, Palette::GOLD);
    AddStars(effect, 9, 460, Color::Hex(0x9be15d));
    return effect;
}

Object& AddPuddingEffect(Object& parent) {
    Object& effect = parent.AddChild("PuddingEffect");
    // A rate in place of a burst keeps the sparkles coming. At 7 a second, each living 0.7 to 1.1
    // seconds, about six show at once.
    effect.Add<Particles>(ParticleEffect{.art = {"fx/sparkle"},
                                         .colors = {Palette::WHITE, Palette::GOLD},
                                         .rate = 7,
                                         .area = {220, 240},
                                         .lifetime = {0.7f, 1.1f},
                                         .size = {28, 52},
                                         .startScale = 0.4f,
                                         .fadeIn = 0.4f});
    // The pop plays on the group and the wobble on the picture inside it, so neither motion
    // overwrites the other.
    Object& treat = AddGroup(effect, "Treat", {0, -150});
    Animate(treat, Motion::POP_IN);
    AddPicture(treat, "Pudding", {0, 0, 116, 116}, "icons/booster_pudding").Owner().Add<Animator>(ANIMATIONS, "Wobble");
    return effect;
}

Object& AddIceCreamProp(Object& parent) {
    Object& cone = AddEffectRoot(parent, "IceCream");
    AddGlow(cone, {0, 0, 2 * PROP_SIZE, 2 * PROP_SIZE});
    AddPicture(cone, "Picture", {}, "icons/booster_ice_cream").Owner().Add<Animator>(ANIMATIONS, "Wobble");
    return cone;
}

ComboTextController& AddFloatingText(Object& parent) {
    return AddRisingText(parent, {0, 70}, PRIZE.Sized(64));
}

// The shift is that of the centre in ComboEffect, and -6 against its 62 puts the amount 68 pixels
// below the word. Move the two together.
ComboTextController& AddComboBonusText(Object& parent) {
    return AddRisingText(parent, {COMBO_SHIFT, -6}, PRIZE);
}

// The step is captured by value because the effect is built later, when the returned template is
// called.
Template<> ComboEffect(int step) {
    return [step](Object& parent) -> Object& {
        // The rank must be 0 to 2, or COMBO_COLORS is read outside its bounds. At rank 2 the ring
        // is 300 + 140 = 440 across, 14 + 16 = 30 stars fly at up to 700 + 360 = 1060, and the
        // word has size 58 + 14 = 72.
        const int rank = step - ComboBarController::FIRST_BONUS;
        const auto grandeur = static_cast<float>(rank);
        Object& effect = parent.AddChild("Combo" + std::to_string(step));
        Object& centre = AddGroup(effect, "Centre", {COMBO_SHIFT, 62});
        AddShockwave(centre, 300 + 70 * grandeur, COMBO_COLORS[rank]);
        AddStars(centre, 14 + 8 * rank, 700 + 180 * grandeur, COMBO_COLORS[rank]);

        const TextStyle style = TITLE.Sized(58 + 7 * grandeur).Colored(COMBO_COLORS[rank]);
        AddText(centre, "Word", {}, Key("level_combo", step), style).Owner().Add<Animator>(ANIMATIONS, "Combo");
        return effect;
    };
}

}  // namespace sizzlyn
