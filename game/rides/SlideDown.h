#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace park::slide {

// The ride down a slide shared by both slides: the character seated on `point` (its first
// child) slides to `foot` (local to the point) over 1.5 s, then idles, takes its full size,
// leaves the slide for the scene root and is drawn in the scene's layer again. With
// `sortByHeight` it also takes the drawing order of the height it ends at.
void down(engine::Transform& point, engine::vec3 foot, bool sortByHeight);

} // namespace park::slide
