#include "game/rides/SlideDown.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Interactable.h"

namespace park::slide {

namespace {

constexpr float kSlideSeconds = 1.5f;
constexpr float kGrowSeconds = 0.5f;
// Full size; z stays 1 so that the character's matrix keeps an inverse for what it is handed.
constexpr engine::vec3 kFullSize{1.0f, 1.0f, 1.0f};
constexpr const char* kIdleState = "CharacterIdle";
constexpr const char* kSceneLayer = "Default";

void landed(engine::Transform& c, bool sortByHeight) {
    engine::SceneObject& o = c.object();
    if (auto* animator = o.getComponent<engine::Animator>()) animator->play(kIdleState);
    engine::tween::scale(c, kFullSize, kGrowSeconds);
    Interactable* item = o.getComponent<Interactable>();
    // The item's own rule, not a character's re-sorting of the others around it.
    if (sortByHeight && item) item->Interactable::ChangeMySortingOrderAccordingToWorld();
    c.setParent(nullptr, true);
    if (item)
        for (engine::Renderer* part : item->parts(true))
            part->setSortingLayer(kSceneLayer);
}

} // namespace

void down(engine::Transform& point, engine::vec3 foot, bool sortByHeight) {
    if (point.childCount() == 0) return;
    engine::log::info("done");
    engine::Ref<engine::Transform> rider = point.child(0);
    engine::tween::localMove(*rider, foot, kSlideSeconds).onComplete([rider, sortByHeight] {
        if (rider) landed(*rider, sortByHeight);
    });
}

} // namespace park::slide
