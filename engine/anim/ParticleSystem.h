#pragma once

#include <string>
#include <vector>

#include "engine/anim/Particle.h"
#include "engine/core/Component.h"
#include "engine/core/Renderable.h"

namespace engine {

// A small CPU emitter for looks (sparkles, confetti, puffs). While playing it emits `rate`
// particles a second (plus `burst` at the start of each cycle of `duration` seconds) from a
// disc of `radius` around its object, each moving at `startSpeed` in a direction within
// `spread` degrees of the object's up, pulled down by `gravity`, and blending from the start
// size and colour to the end ones over its lifetime. Particles live in world space: moving
// the emitter does not drag them along. Directions and offsets come from engine::Random, so
// a seeded run repeats exactly.
//
// isPlaying is true from play() until stop(), or, for a system that does not loop, until its
// duration has passed and its last particle has died. After stop() the live particles go on
// until they die (clear() removes them at once). A painter reads particles() with the sprite,
// sorting layer and order.
class ParticleSystem final : public Behaviour, public Renderable {
    ENGINE_COMPONENT(ParticleSystem, Behaviour)

    // Live particles at most, whatever maxParticles says: the work of a frame stays bounded.
    static constexpr int kMaxLiveParticles = 10000;

    float duration = 1.0f; // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true; // plays whenever the object becomes active
    float rate = 10.0f;      // particles per second
    int burst = 0;           // particles at the start of each cycle
    float lifetime = 1.0f;   // seconds
    float startSpeed = 1.0f; // world units per second
    float spread = 360.0f;   // degrees around the object's up
    float radius = 0.0f;     // of the disc they start on
    float startSize = 0.1f;
    float endSize = 0.1f;
    vec4 startColor{1.0f};
    vec4 endColor{1.0f};
    float gravity = 0.0f; // world units per second², downward
    int maxParticles = 200;
    std::string sprite;
    std::string layer = "Default"; // the sorting layer it draws in
    int order = 0;                 // within the sorting layer

    void play();
    void stop();
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void onUpdate() override;

    const std::string& sortingLayer() const override { return layer; }
    void setSortingLayer(std::string_view name) override { layer = std::string(name); }
    int sortingOrder() const override { return order; }
    void setSortingOrder(int value) override { order = value; }
    bool hasSprite() const override { return true; }
    void setSpriteByName(std::string_view name) override { sprite = std::string(name); }

    template <class V>
    static void describe(V& v) {
        v("duration", &ParticleSystem::duration, ranges::duration);
        v("loop", &ParticleSystem::loop);
        v("playOnAwake", &ParticleSystem::playOnAwake);
        v("rate", &ParticleSystem::rate, ranges::rate);
        v("burst", &ParticleSystem::burst, ranges::count);
        v("lifetime", &ParticleSystem::lifetime, ranges::duration);
        v("startSpeed", &ParticleSystem::startSpeed, ranges::speed);
        v("spread", &ParticleSystem::spread, ranges::angle);
        v("radius", &ParticleSystem::radius, ranges::extent);
        v("startSize", &ParticleSystem::startSize, ranges::extent);
        v("endSize", &ParticleSystem::endSize, ranges::extent);
        v("startColor", &ParticleSystem::startColor);
        v("endColor", &ParticleSystem::endColor);
        v("gravity", &ParticleSystem::gravity, ranges::speed);
        v("maxParticles", &ParticleSystem::maxParticles, ranges::count);
        v("sprite", &ParticleSystem::sprite, AssetKind::Sprite);
        v("sortingLayer", &ParticleSystem::layer);
        v("sortingOrder", &ParticleSystem::order, ranges::sortingOrder);
    }

private:
    void simulate(float dt);
    void emit(int count);
    int cap() const; // maxParticles within 0..kMaxLiveParticles

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f; // seconds into the current cycle
    float owed_ = 0.0f;      // fractional particles carried to the next frame
};

} // namespace engine
