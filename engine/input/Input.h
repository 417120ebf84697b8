#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"

namespace engine {

// This frame's touches, primary pointer and back key, read from an InputSource at the start of
// the frame; and the collider pointer hooks (onPress, onDrag, onClick, onRelease), run after the
// physics steps.
//
// Phases: a finger put down shows Began in the next frame read, then Moved or Stationary; a
// lifted (or cancelled) finger shows Ended (Canceled) for one frame and is gone in the next.
// A finger put down and lifted between two frames still shows Began, then Ended a frame later.
// The primary pointer is the first finger put down while no finger was primary; it stays
// primary until lifted. A cancelled primary is released, but clicks nothing.
class Input final : public WorldModule {
public:
    // A screen pixel to the world point under it (the main camera's conversion).
    using ScreenToWorld = std::function<vec3(vec2 screenPixel)>;
    // The colliders under a world point (a physics point query).
    using PointerTargets = std::function<std::vector<Component*>(vec2 worldPoint)>;

    struct Pointer {
        int finger = -1;     // none
        vec2 position{0.0f}; // where it is, or was last
        bool pressed = false;
        bool held = false;
        bool released = false; // lifted or cancelled this frame
        bool canceled = false; // cancelled this frame
    };

    explicit Input(World& world);
    ~Input() override;

    // --- this frame's state in the current world, for game code ---------------------------
    static Input& current();
    static int touchCount();
    // The i-th touch, in the order the fingers went down; out of range logs an error and
    // gives an empty Canceled touch.
    static Touch touch(int index);
    static bool pointerPressed();
    static bool pointerHeld();
    static bool pointerReleased();
    // Where the primary pointer is, or was last.
    static vec2 pointerPosition();
    static bool backDown();
    static bool backHeld();

    const std::vector<Touch>& touches() const { return touches_; }
    // The touch of a finger this frame, or none.
    const Touch* findTouch(int fingerId) const;
    const Pointer& pointer() const { return pointer_; }

    // --- wiring -----------------------------------------------------------------------------
    void setSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* source() const { return source_.get(); }
    void setScreenToWorld(ScreenToWorld f) { screenToWorld_ = std::move(f); }
    void setPointerTargets(PointerTargets f) { targets_ = std::move(f); }

    // The collider a press at this screen pixel lands on; none without both wirings.
    Component* pick(vec2 screenPixel) const;
    // The object of the collider the current press landed on, while it is held.
    SceneObject* pressedObject() const { return pressed_.get(); }

    void readInput() override;
    void pointerHooks() override;

private:
    enum class Applied { Done, Wait };

    Touch* find(int fingerId);
    Applied applyFinger(const InputEvent& e);
    Applied applyBack(const InputEvent& e);
    void updatePointer();
    void callOnObject(SceneObject& object, const char* hook, void (Component::*method)());

    std::unique_ptr<InputSource> source_;
    ScreenToWorld screenToWorld_;
    PointerTargets targets_;

    std::vector<Touch> touches_;
    // Events that must wait for a later frame so that every phase is seen (a finger put down
    // and lifted between two frames), in their order.
    std::vector<InputEvent> waiting_;
    std::vector<InputEvent> events_;
    Pointer pointer_;
    bool backDown_ = false;
    bool backHeld_ = false;

    Ref<SceneObject> pressed_;
};

} // namespace engine
