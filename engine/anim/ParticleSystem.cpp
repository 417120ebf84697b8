/*
 * Ages, moves and emits particles on the CPU, one step per frame: onUpdate passes the frame's
 * delta to simulate, which handles the live particles first and emits afterwards, so a new
 * particle first moves in the next frame. play() opens a cycle and emits its burst, while the
 * bursts of later cycles come from simulate. Both go through emit, which enforces the cap.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void ParticleSystem::play() {
    // Tests emitting_ rather than playing_, so a system that has run out but still has live
    // particles can be played again.
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    owed_ = 0.0f;
    emit(burst);
}

void ParticleSystem::stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onUpdate() {
    simulate(world().clock().delta);
}

void ParticleSystem::simulate(float dt) {
    for (Particle& p : particles_)
        p.age += dt;
    // Removal comes before the division below: a survivor has age < lifetime, so a zero lifetime
    // never reaches it.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    for (Particle& p : particles_) {
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        const float f = p.age / p.lifetime;
        p.size = startSize + (endSize - startSize) * f;
        p.color = glm::mix(startColor, endColor, f);
    }

    if (emitting_) {
        const bool lastCycle = !loop || duration <= 0.0f;
        // The last cycle only counts the part of dt inside duration: with duration 1, cycleTime_
        // 0.95 and dt 0.1, it emits for 0.05 seconds.
        const float emitting = lastCycle ? std::clamp(duration - cycleTime_, 0.0f, dt) : dt;
        // Bounded however large the rate: what cannot live this frame is not owed either.
        owed_ += (rate > 0.0f ? rate : 0.0f) * emitting;
        owed_ = owed_ >= 0.0f ? std::min(owed_, static_cast<float>(cap())) : 0.0f; // NaN too
        cycleTime_ += dt;
        double bursts = 0.0;
        if (!lastCycle && cycleTime_ >= duration) {
            // Counted, not stepped through: a tiny cycle would take forever one at a time.
            bursts = std::floor(static_cast<double>(cycleTime_) / duration);
            cycleTime_ = std::fmod(cycleTime_, duration);
        }
        // Whole particles leave and the fraction stays: at rate 10 and dt 0.016, 0.16 is added a
        // frame, so the seventh frame emits one and keeps 0.12.
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        const double burstCount = bursts * std::max(burst, 0);
        // Limited as a double before the cast, since a large burst times many cycles may not fit
        // an int.
        emit(due + static_cast<int>(std::min(burstCount, static_cast<double>(cap()))));
        if (lastCycle && cycleTime_ >= duration) emitting_ = false;
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::cap() const {
    return std::clamp(maxParticles, 0, kMaxLiveParticles);
}

void ParticleSystem::emit(int count) {
    // The room left is negative when maxParticles was lowered below the live count; nothing is
    // emitted then.
    count = std::min(count, cap() - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    const Transform& t = transform();
    const vec3 origin = t.position();
    const quat turn = t.rotation();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        if (radius > 0.0f) {
            const float a = glm::radians(Random::range(0.0f, 360.0f));
            // The square root spreads the points evenly over the disc's area; without it they
            // would crowd at the centre.
            const float r = radius * std::sqrt(Random::value());
            p.position += vec3(std::cos(a) * r, std::sin(a) * r, 0.0f);
        }
        const float half = spread * 0.5f;
        const quat aim =
            turn * glm::angleAxis(glm::radians(Random::range(-half, half)), vec3(0.0f, 0.0f, 1.0f));
        p.velocity = aim * vec3(0.0f, startSpeed, 0.0f);
        p.size = startSize;
        p.color = startColor;
        p.lifetime = lifetime;
        particles_.push_back(p);
    }
}

} // namespace engine
