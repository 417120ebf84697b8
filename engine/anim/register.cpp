/*
 * Adds the animation components Animator, SimpleAnimation and ParticleSystem to the Registry in
 * one call.
 */
#include "engine/anim/register.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SimpleAnimation.h"
#include "engine/core/Registry.h"

namespace engine {

void registerAnimTypes() {
    Registry::add<Animator>();
    Registry::add<SimpleAnimation>();
    Registry::add<ParticleSystem>();
}

} // namespace engine
