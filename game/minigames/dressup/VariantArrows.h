#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace engine {
class SceneContract;
class SceneObject;
} // namespace engine

namespace park::dressup {

// The variant every set shows when its scene opens: each set is authored with it shown.
inline constexpr int kFirstShown = 5;

// The two arrows of one kind of item, by their objects' names.
struct ArrowNames {
    std::string_view left;
    std::string_view right;
};

// How a kind plays its click: through the sound manager, or straight on its effect source.
enum class Click { playEffect, effectSource };

// One press on an arrow of a kind: the click, then a step of `current` through the children of
// `set` (hiding the shown one, showing its neighbour) unless that would pass an end. A
// `current` outside the set (a set shorter than authored) steps nothing.
void press(const engine::SceneObject& arrow, const engine::Ref<engine::SceneObject>& set,
           int& current, ArrowNames names, Click click);

// An arrow's needs: one of its kind's names, a collider, its set with at least six variants
// and variant 5 the only one shown, and the scene's sounds.
void contract(engine::SceneContract& need, const engine::SceneObject& arrow,
              const engine::Ref<engine::SceneObject>& set, std::string_view setting,
              ArrowNames names);

} // namespace park::dressup
