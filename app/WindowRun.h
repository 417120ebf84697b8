#pragma once

#include <functional>
#include <string>

#include "engine/platform/sdl/AdLayer.h"

namespace park::app {

class Session;
class Trace;
struct ReplayScript;

// Whether the game can open a window here (a display that shows something).
bool displayAvailable();

// Plays the session in a window until it is closed, or --seconds of play have passed: the
// window's input and sound are installed, the first scene starts, and each frame steps with
// the real frame time (at most 1/15 s) and is painted. Saves --screenshot at the end. The
// exit status.
int runWindow(Session& session);

// Plays a replay in a window for looking at it: the replay's input at the replay's fixed frame
// time and screen size, as headless, each frame painted and paced to real time. The window
// quits at the end of the script; the exit status is the replay's (2 if the window is closed
// before the end). Saves --screenshot of the last frame.
int runReplayInWindow(Session& session, const ReplayScript& script, Trace* trace);

// The window's "test ad" layer: drawn over the game while `state` says an ad shows; its close
// control calls `onClose`. Set before runWindow; without it no ad is ever drawn.
void showAdsWith(engine::sdl::AdLayer::StateProvider state, std::function<void()> onClose);

// The last frame painted off screen at the screen's size, as a PNG; false (logged) on failure.
bool saveScreenshot(Session& session, const std::string& path);

} // namespace park::app
