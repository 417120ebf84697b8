#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
class SceneContract;
class World;
} // namespace engine

// What the pirate boat's Start and back sequences share: the scene objects they reach by
// name and the two boat parts that always move together (the fade, the camera and the ride
// music are the rides' shared ones, in RideButtons.h).
namespace park::pirateboat {

// The boat's place and size in the boarding view and in the ride view.
inline constexpr engine::vec3 kBoardingPlace{0.0f, 9.56f, 0.0f};
inline constexpr float kBoardingScale = 0.9f;
inline constexpr engine::vec3 kRidePlace{0.174f, 9.104f, 0.0f};
inline constexpr float kRideScale = 0.33f;
// The main camera's place in each view.
inline constexpr engine::vec3 kBoardingView{0.0f, 0.0f, -10.0f};
inline constexpr engine::vec3 kRideView{0.0f, 7.46f, -10.0f};
inline constexpr int kSeatHolders = 4;

// The collider of "BackButton (1)", which may not start the way back during a transition.
void setBackButton(engine::World& world, bool on);
// The colliders of the riders of "Boat": seats holding exactly one object have a rider.
void setRidersTouchable(engine::World& world, bool on);
void placeBoat(const engine::Ref<engine::Animator>& part, engine::vec3 place, float scale);

// The needs of both sequences of their scene.
void contract(engine::SceneContract& need);

} // namespace park::pirateboat
