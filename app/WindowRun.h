#pragma once

#include <string>

namespace park::app {

class Session;

// Whether the game can open a window here (a display that shows something).
bool displayAvailable();

// Plays the session in a window until it is closed, or --seconds of play have passed: the
// window's input and sound are installed, the first scene starts, and each frame steps with
// the real frame time (at most 1/15 s) and is painted. Saves --screenshot at the end. The
// exit status.
int runWindow(Session& session);

// The last frame painted off screen at the screen's size, as a PNG; false (logged) on failure.
bool saveScreenshot(Session& session, const std::string& path);

} // namespace park::app
