#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace park::ridebuttons {

// What a press on one of a ride's four buttons did to its speed bar.
enum class BarPress { none, stayed, moved };

// A press on "right" or "left" moves the bar held in `a` and `speed` one step, when it can,
// and tweens the knob to the new position; other buttons leave it alone.
BarPress press(std::string_view button, float& a, float& speed, engine::Transform* knob);
// Every frame: the speed follows the bar's position.
void follow(float& a, float& speed);

// The rides' shared sounds: the click, and the ride music on the loop player.
void click();
void startMusic();
void stopMusic();

// The first collider of an object, switched on or off (nothing when there is none).
void setCollider(engine::SceneObject* object, bool on);
// A rider is a seat's only child: a seat with none, or with more, is left alone.
void setRiderColliders(const std::vector<engine::Ref<engine::Transform>>& seats, bool on);

bool isButton(std::string_view name);

// --- the views a ride changes between (the Ferris wheel, the pirate boat) --------------------
void show(const engine::Ref<engine::SceneObject>& o, bool on);
// The screen fader: 1 covers the screen, -1 clears it.
void fade(int direction);
// How long a fade is waited for, in real seconds.
float fadeSeconds();
void moveCamera(const engine::World& world, engine::vec3 to);
// Something still tweens the main camera, such as the character panel's closing slide, which
// would take the camera back when it ends.
bool cameraSliding(const engine::World& world);

} // namespace park::ridebuttons
