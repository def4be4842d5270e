#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/widgets/ParticleEffect.h"

namespace sizzlyn {

struct Art;

/// Sparks, steam and confetti, which move with their object. A particle's whole life follows from its number, so
/// nothing is simulated: an effect costs nothing unless it is drawn, and leaves the game's randomness alone.
class Particles final : public Graphic {
public:
    explicit Particles(ParticleEffect described);

    /// Plays each time that its object is switched on.
    bool playsOnEnable = true;

    /// Starts afresh.
    void Play();
    /// Emits no more; those in the air live out their time.
    void Stop();
    /// Whether any particle is in the air or still to come.
    bool IsPlaying() const;
    /// Where particles appear from now on, and how many a second, for an effect whose reach follows the window. Those
    /// in the air fly on as they were.
    void SetEmitter(Vec2 area, float rate);

    void Draw(const Painter& painter) override;
    void Prepare(const Painter& painter) override;

private:
    /// Particles born from `since` seconds into the run on, numbered from `first`, until the next emitter takes over.
    struct Emitter {
        double since = 0;
        std::int64_t first = 0;
        Vec2 area{0};
        float rate = 0;
    };

    struct Run {
        double start = 0;
        double emitsFor = 0;
        std::uint64_t seed = 0;
        /// Oldest first. The burst comes from the first.
        std::vector<Emitter> emitters;
    };

    void OnEnable() override;
    void OnDisable() override { run.reset(); }

    double Elapsed() const { return Time::Now(effect.timeBase) - run->start; }
    void DrawParticle(const Painter& painter, std::int64_t number, float age, Vec2 area) const;
    void DrawFullSize(const Painter& painter, const Art& art, Color tint) const;

    ParticleEffect effect;
    std::vector<const Art*> pictures;
    std::optional<Run> run;
};

}  // namespace sizzlyn
