#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/Templates.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/ThreadRenderer.h"

namespace park {

// An item tied by a drawn thread to a fixed anchor. Dropped on a free point of one of its
// areas it takes it; dropped anywhere else it slides back to its start place on its string.
//
// The thread is made from ThreadPrefab when the item is first enabled and lives with the
// item: hidden while the item is, shown again (not made again) when it comes back, destroyed
// with it.
class AttacherObjects : public Interactable {
    ENGINE_COMPONENT(AttacherObjects, Interactable)

    engine::Ref<engine::Transform> startingStaticPoint;
    engine::Ref<engine::Transform> endingMovingPoint;
    // A scene object with a ThreadRenderer, a line renderer and a chain of points.
    engine::TemplateRef ThreadPrefab;
    // The line's sprite; empty draws it plain.
    std::string threadMaterial;
    engine::vec4 threadColor{1.0f};
    float threadWidth = 0.05f;

    void InteractedWith() override;
    void ResetAttacherObject();

    ThreadRenderer* thread() const { return threadUsing.get(); }

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    // After the tweens of the frame, so that the thread's end keeps up with a sliding item.
    void onAfterUpdate() override;
    void onDestroy() override;

    static void contract(const AttacherObjects& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("startingStaticPoint", &AttacherObjects::startingStaticPoint);
        v("endingMovingPoint", &AttacherObjects::endingMovingPoint);
        v("ThreadPrefab", &AttacherObjects::ThreadPrefab);
        v("threadMaterial", &AttacherObjects::threadMaterial, engine::AssetKind::Sprite);
        v("threadColor", &AttacherObjects::threadColor);
        v("threadWidth", &AttacherObjects::threadWidth, engine::ranges::extent);
    }

private:
    void makeThread();
    void pinStart();
    // The thread's end at the item, and the line drawn through the chain as it is now.
    void pullEnd();

    engine::Ref<ThreadRenderer> threadUsing;
    engine::Ref<engine::Transform> endPoint;
    engine::vec3 initialPosition{0.0f};
};

} // namespace park
