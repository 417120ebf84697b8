#pragma once

namespace park {

// Whether the UI has the pointer: the primary pointer is over a UI element this frame, or an
// element is selected. Presses it has are not the scene's to handle.
bool pointerClaimedByUi();

} // namespace park
