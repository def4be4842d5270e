/*
 * Builds shine and celebration out of pictures and particle emitters. The bursts and both kinds of
 * confetti go through one helper, which puts them in real time on the effect layer, while rays,
 * glow and twinkle are given no layer here. Confetti rain also carries a component that refits its
 * emitter whenever the window's width changes.
 */
#include "scenes/kit/Effects.h"

#include <utility>

#include "engine/draw/Screen.h"

namespace sizzlyn::Kit {
namespace {

// Sets the time base itself, so a builder's description need not name one and cannot choose
// another. Without a place the object sits in the middle of its parent.
Object& AddEffect(Object& parent, std::string name, ParticleEffect effect, const Place& place = {}) {
    effect.timeBase = TimeBase::Real;
    Object& object = AddGroup(parent, std::move(name), place);
    object.layer = Layer::EFFECT;
    object.Add<Particles>(std::move(effect));
    return object;
}

/// Keeps an emitter as wide as the window, with as many particles to a pixel of its width.
class WindowWide final : public Component {
public:
    // Attaching already fits the emitter, so the object must have its `Particles` before this is
    // added.
    explicit WindowWide(float ratePerPixel) : ratePerPixel(ratePerPixel) {}

private:
    void OnAttach() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

    void Fit() {
        const float width = Screen::VisibleSize().x;
        // Spares the emitter a call in frames where the width is unchanged. `fitted` starts at 0,
        // so the first call gets through for any real window.
        if (width == fitted) return;
        fitted = width;
        // The rate grows with the width, so the rain looks equally dense in a narrow and a wide
        // window.
        Owner().Get<Particles>()->SetEmitter({width, 0}, width * ratePerPixel);
    }

    float ratePerPixel;
    float fitted = 0;
};

// The look that blast and rain share. How many pieces there are, how long they live and how they
// travel is left to the caller.
ParticleEffect Confetti() {
    return {.art = {"fx/confetti", "fx/confetti", "fx/star"},
            .colors = {Color::Hex(0xff6b5a), Color::Hex(0xffd84d), Color::Hex(0x7fd957), Color::Hex(0x58b7ff),
                       Color::Hex(0xff8fc0), Color::Hex(0xb78cff)},
            .rotation = {0, 360},
            .spin = {-240, 240},
            .tumble = {200, 600},
            .size = {22, 38},
            .fadeOut = 0.2f};
}

}  // namespace

Image& AddRays(Object& parent, const Place& place, Color color) {
    Image& rays = AddPicture(parent, "Rays", place, "fx/rays");
    rays.color = color;
    Animate(rays.Owner(), Motion::TURN);
    return rays;
}

Image& AddGlow(Object& parent, const Place& place, Color color) {
    Image& glow = AddPicture(parent, "Glow", place, "fx/glow");
    glow.color = color;
    return glow;
}

Particles& AddTwinkle(Object& parent, const Place& place) {
    Object& field = AddGroup(parent, "Twinkle", place);
    return field.Add<Particles>(ParticleEffect{.art = {"fx/sparkle"},
                                               .rate = 5,
                                               .area = SizeOf(field),
                                               .lifetime = {0.7f, 1.2f},
                                               .size = {30, 64},
                                               .startScale = 0.4f,
                                               .fadeIn = 0.4f,
                                               .fadeOut = 0.5f,
                                               .timeBase = TimeBase::Real});
}

Object& AddSparkleBurst(Object& parent) {
    return AddEffect(parent, "SparkleBurst",
                     {.art = {"fx/sparkle", "fx/star"},
                      .colors = {Palette::WHITE, Palette::GOLD, Color::Hex(0xffc233)},
                      .burst = 22,
                      .lifetime = {0.5f, 0.9f},
                      .speed = {300, 850},
                      .gravity = {0, -260},
                      .drag = 3.5f,
                      .spin = {-200, 200},
                      .size = {30, 66},
                      .endScale = 0.3f});
}

Object& AddPuff(Object& parent) {
    return AddEffect(parent, "Puff",
                     {.art = {"fx/puff"},
                      .burst = 9,
                      .lifetime = {0.4f, 0.65f},
                      .speed = {160, 360},
                      .gravity = {0, 140},
                      .drag = 4,
                      .size = {70, 120},
                      .startScale = 0.5f,
                      .fadeOut = 0.6f});
}

Object& AddConfettiBlast(Object& parent) {
    ParticleEffect blast = Confetti();
    blast.burst = 90;
    blast.lifetime = {1.6f, 2.6f};
    // Degrees around 90, which is straight up: 55 to either side.
    blast.direction = {35, 145};
    blast.speed = {700, 2200};
    blast.gravity = {0, -900};
    blast.drag = 2.2f;
    return AddEffect(parent, "ConfettiBlast", std::move(blast));
}

Object& AddConfettiRain(Object& parent) {
    // Above a window of 4:3, the tallest there is; 24 a second over the width of one of 21:9.
    constexpr float ABOVE_ANY_WINDOW = 740, RATE_PER_PIXEL = 24.0f / 2520;
    ParticleEffect rain = Confetti();
    // So that it plays at once; the window's width keeps it fitted after.
    rain.rate = Screen::VisibleSize().x * RATE_PER_PIXEL;
    // A line without height, so all pieces start level with the object. At a width of 1260, half
    // of 2520, the rate above comes to 12 a second.
    rain.area = {Screen::VisibleSize().x, 0};
    rain.lifetime = {3.6f, 4.4f};
    // Within 15 degrees of 270, straight down.
    rain.direction = {255, 285};
    rain.speed = {300, 460};
    Object& object = AddEffect(parent, "ConfettiRain", std::move(rain), {0, ABOVE_ANY_WINDOW});
    // Has to follow `AddEffect`, which puts the `Particles` on the object. It takes the same rate
    // per pixel as above, so its first fit changes nothing.
    object.Add<WindowWide>(RATE_PER_PIXEL);
    return object;
}

}  // namespace sizzlyn::Kit
