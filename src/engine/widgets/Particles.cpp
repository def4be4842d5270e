/*
 * Draws particles without storing them: each one's look and place are worked out anew in every
 * frame from the run's seed, its number and its age. `Play` starts a run, and its emitters record
 * which area and rate held from when, so that a change does not disturb particles already in
 * flight. `Draw` works out which numbers can still be alive and passes them to `DrawParticle`.
 */
#include "engine/widgets/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Art.h"
#include "engine/draw/Painter.h"
#include "platform/base/Random.h"

namespace sizzlyn {
namespace {

// Shared by all effects, so that each run takes the next seed and two runs of one effect differ.
struct ParticleSeeds {
    Random random{1};
};

/// How far a particle has gone after `age` seconds, under gravity and against the air.
Vec2 Travel(Vec2 velocity, const ParticleEffect& effect, float age) {
    // Without drag the formula below would divide by zero.
    if (effect.drag <= 0) return velocity * age + effect.gravity * (age * age / 2);
    // The seconds of full speed that the slowed flight is worth: with a drag of 2, one second
    // counts as about 0.43, and the total never exceeds 0.5.
    const float coasting = (1 - std::exp(-effect.drag * age)) / effect.drag;
    return velocity * coasting + effect.gravity * ((age - coasting) / effect.drag);
}

/// Rises from 0 to 1 over `length`.
float Ramp(float distance, float length) {
    // A length of 0 gives 1 at once and is never divided by.
    return distance < length ? distance / length : 1;
}

/// Every particle is scaled down from a picture of this size, so that each is rasterised once.
float FullSize(const ParticleEffect& effect) {
    return effect.size.max * std::max(effect.startScale, effect.endScale);
}

}  // namespace

Particles::Particles(ParticleEffect described) : effect(std::move(described)) {
    for (const std::string& name : effect.art) {
        // Names that are not found are left out; with none found, nothing is drawn.
        if (const Art* art = Art::Find(name)) pictures.push_back(art);
    }
}

void Particles::OnEnable() {
    if (playsOnEnable) Play();
}

void Particles::Play() {
    run = {.start = Time::Now(effect.timeBase),
           .emitsFor = effect.rate > 0 ? effect.duration : 0,
           .seed = Engine::Get().Service<ParticleSeeds>().random.Next(),
           .emitters = {{.first = effect.burst, .area = effect.area, .rate = effect.rate}}};
}

void Particles::SetEmitter(Vec2 area, float rate) {
    effect.area = area;
    effect.rate = rate;
    if (!run) return;

    const double now = Elapsed();
    std::vector<Emitter>& emitters = run->emitters;
    const Emitter& last = emitters.back();
    // Numbering carries on where the last emitter ends: at a rate of 10, 0.25 seconds have used up
    // 3 numbers, for births at 0, 0.1 and 0.2. This is worked out before the push, which may move
    // the elements and invalidate `last`.
    const std::int64_t first = last.first + static_cast<std::int64_t>(std::ceil((now - last.since) * last.rate));
    emitters.push_back({.since = now, .first = first, .area = area, .rate = rate});
    // Those whose particles have all landed.
    const auto gone = std::ranges::find_if(emitters.begin() + 1, emitters.end(),
                                           [&](const Emitter& next) { return next.since > now - effect.lifetime.max; });
    // The emitter just before `gone` is kept, because it handed over recently enough to have
    // particles in the air.
    emitters.erase(emitters.begin(), gone - 1);
}

void Particles::Stop() {
    // Particles already out live on to their end. The minimum keeps a late call from prolonging
    // emission that is over.
    if (run) run->emitsFor = std::min(run->emitsFor, Elapsed());
}

bool Particles::IsPlaying() const {
    return run && Elapsed() < run->emitsFor + effect.lifetime.max;
}

void Particles::Draw(const Painter& painter) {
    if (!IsPlaying() || pictures.empty() || FullSize(effect) <= 0) return;
    const double elapsed = Elapsed();
    const std::vector<Emitter>& emitters = run->emitters;
    // Once the first emitter has been erased, the burst is older than any lifetime, so the area of
    // its successor is never used for it.
    for (int i = 0; i < effect.burst; ++i) DrawParticle(painter, i, static_cast<float>(elapsed), emitters.front().area);

    for (auto emitter = emitters.begin(); emitter != emitters.end(); ++emitter) {
        if (emitter->rate <= 0) continue;
        const double handsOver = std::next(emitter) == emitters.end() ? elapsed : std::next(emitter)->since;
        const double until = std::min({elapsed, run->emitsFor, handsOver});
        // How many it had let go before that time.
        const auto bornBefore = [&](double time) {
            return std::llround(std::ceil(std::max(time - emitter->since, 0.0) * emitter->rate));
        };
        // Starts at the oldest that can still be alive: at a rate of 10, 5 seconds in and with
        // lifetimes up to 1, it draws numbers 40 to 49.
        for (std::int64_t i = bornBefore(elapsed - effect.lifetime.max); i < bornBefore(until); ++i) {
            const double age = elapsed - emitter->since - static_cast<double>(i) / emitter->rate;
            DrawParticle(painter, emitter->first + i, static_cast<float>(age), emitter->area);
        }
    }
}

void Particles::Prepare(const Painter& painter) {
    for (const Art* art : pictures) DrawFullSize(painter, *art, color);
}

void Particles::DrawParticle(const Painter& painter, std::int64_t number, float age, Vec2 area) const {
    // Seeding by number gives a particle the same values in each frame. The order of the draws
    // below is part of its look: one added in between changes all that follow.
    Random random(run->seed + number);
    const auto draw = [&random](ParticleEffect::Range range) { return random.Range(range.min, range.max); };
    const float life = age / draw(effect.lifetime);
    // Written this way round to turn away the NaN of a zero age over a zero lifetime too.
    if (!(life < 1)) return;

    const Vec2 origin = area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const float speed = draw(effect.speed);
    const Vec2 velocity = Rotated({speed, 0}, draw(effect.direction));
    const float rotation = draw(effect.rotation);
    const float size = draw(effect.size) * Lerp(effect.startScale, effect.endScale, life);
    // The cosine of the tumbling angle narrows the picture: 60 degrees halve its width, and past
    // 90 it is mirrored.
    const Vec2 foreshortening(1, Rotated({1, 0}, draw(effect.tumble) * age).x);
    const Transform place{origin + Travel(velocity, effect, age), foreshortening * (size / FullSize(effect)),
                          rotation + draw(effect.spin) * age};

    const Color tint = effect.colors.empty() ? color : color * random.Pick(effect.colors);
    // With a `fadeOut` of 0.3, a particle at 0.85 of its life has 0.15 left and is half faded.
    const float alpha = Ramp(life, effect.fadeIn) * Ramp(1 - life, effect.fadeOut);
    DrawFullSize(painter.Within(place, alpha), *random.Pick(pictures), tint);
}

void Particles::DrawFullSize(const Painter& painter, const Art& art, Color tint) const {
    // Fits the longer side to the full size; the particle's own transform scales down from there.
    const float fit = FullSize(effect) / std::max(art.size.x, art.size.y);
    painter.DrawArt(art, Rect::Around(Vec2(0), art.size * fit), tint);
}

}  // namespace sizzlyn
