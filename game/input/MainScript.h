#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Transform.h"

namespace park {

// Turns the first finger into scene-wide notifications (begun, moved, ended) for components
// that react to touches anywhere rather than on their own collider, and publishes half the
// background's height, which drag limits and depth orders are measured against.
class MainScript : public engine::Behaviour, public engine::SceneInstance<MainScript> {
    ENGINE_COMPONENT(MainScript, engine::Behaviour)

    // Handler shapes of the three notifications.
    using TouchBegin = void(engine::vec3 mousePosition); // screen pixels, z = 0
    using TouchMoved = void();
    using TouchEnded = void();

    // Half the height of the background sprite's bounds, world units; kept from the last
    // enabled dispatcher, also after its scene is left.
    static float maxHeightFromCenter;
    // The drawing order a world height calls for: |trunc(100 H) - trunc(100 y)| with H the
    // half height above, hundredths of the stored heights cut toward zero (so a height held
    // as -4.8499999 is -484), held within the int range. Lower draws in front.
    static int depthOrderOf(float y);

    // Class-wide, so that subscribers need no dispatcher and stay across scenes until they
    // remove themselves.
    static engine::Event<engine::vec3> OnMouseDown;
    static engine::Event<> OnMouseMoved;
    static engine::Event<> OnMouseEnded;

    // The scene's background; it carries the sprite renderer whose bounds are the scene's extent.
    engine::Ref<engine::Transform> bgTransform;

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    static void resetStatics();

    // What it needs of its scene, for validate.
    static void contract(const MainScript& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("bgTransform", &MainScript::bgTransform);
    }
};

} // namespace park
