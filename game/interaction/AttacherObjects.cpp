/*
 * Keeps a drawn thread between a fixed anchor and a draggable item, and decides where the item
 * goes when it is dropped. Enabling makes the thread from its template or shows the one made
 * before; the chain's first point is pinned to the anchor then, while its last follows the item
 * after the updates of each frame. A drop replaces the base class's landing search: it tries the
 * listed areas around the item and otherwise slides it back to its start place. Sounds, drawing
 * order and the search for a free point come from Interactable.
 */
#include "game/interaction/AttacherObjects.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

using engine::vec2;
using engine::vec3;

namespace {

constexpr const char* kPlacedLayer = "Default";
constexpr float kSlide = 0.25f;

} // namespace

void AttacherObjects::onEnable() {
    // Both ends are placed again before the thread is seen, since the item or the anchor may have
    // moved while it was hidden.
    if (ThreadRenderer* existing = threadUsing.get()) {
        existing->object().setActive(true);
        pinStart();
        pullEnd();
        return;
    }
    makeThread();
}

void AttacherObjects::onDisable() {
    // The thread hides with its item rather than hang from the anchor to nothing.
    if (ThreadRenderer* t = threadUsing.get()) t->object().setActive(false);
}

void AttacherObjects::onDestroy() {
    // The thread is a scene object of its own that is not made a child of the item here, so it has
    // to be destroyed by hand.
    if (ThreadRenderer* t = threadUsing.get()) world().destroy(t->object());
}

void AttacherObjects::makeThread() {
    const engine::SceneObject* original = ThreadPrefab.get();
    if (!original) {
        engine::log::error("AttacherObjects on \"{}\": no thread template \"{}\"", object().path(),
                           ThreadPrefab.name);
        return;
    }
    engine::SceneObject& copy = world().instantiate(*original);
    // Set explicitly, so that the copy is shown even if the template is kept inactive.
    copy.setActive(true);
    threadUsing = copy.getComponent<ThreadRenderer>();
    // On failure threadUsing stays empty, so pinning and pulling do nothing and the next enable
    // tries to make the thread again.
    if (!threadUsing) {
        engine::log::error("AttacherObjects on \"{}\": thread template \"{}\" has no "
                           "ThreadRenderer",
                           object().path(), ThreadPrefab.name);
        world().destroy(copy);
        return;
    }
    if (auto* line = copy.getComponent<engine::LineRenderer>()) {
        if (!threadMaterial.empty()) line->setSpriteByName(threadMaterial);
        // Fully opaque, whatever the colour's alpha says.
        const engine::vec4 colour(vec3(threadColor), 1.0f);
        line->startColor = colour;
        line->endColor = colour;
        line->startWidth = threadWidth;
        line->endWidth = threadWidth;
    }
    const auto& points = threadUsing->arrayOfThreadPoints;
    // With an empty chain endPoint is cleared, and pullEnd then moves nothing and only has the
    // line drawn.
    endPoint = points.empty() ? engine::Ref<engine::Transform>() : points.back();
    pinStart();
    pullEnd();
}

// Called on making and on showing the thread, not each frame, so the anchor is expected to stand
// still while the item is enabled.
void AttacherObjects::pinStart() {
    ThreadRenderer* t = threadUsing.get();
    if (!t || t->arrayOfThreadPoints.empty() || !startingStaticPoint) return;
    if (engine::Transform* first = t->arrayOfThreadPoints.front().get())
        first->setPosition(startingStaticPoint->position());
}

void AttacherObjects::pullEnd() {
    if (endPoint && endingMovingPoint) endPoint->setPosition(endingMovingPoint->position());
    if (ThreadRenderer* t = threadUsing.get()) t->drawThrough();
}

void AttacherObjects::onStart() {
    // The base start records the parent, rotation and drawing order that ResetAttacherObject puts
    // back. The position saved next is local to that same parent.
    Interactable::onStart();
    initialPosition = transform().localPosition();
}

void AttacherObjects::onAfterUpdate() {
    pullEnd();
}

void AttacherObjects::InteractedWith() {
    engine::Transform& t = transform();
    const vec3 p = t.position();
    const auto* sprite = getComponent<engine::SpriteRenderer>();
    // A quarter of the sprite's world width: a sprite 2 units wide is tested with a radius of 0.5.
    // Without a sprite the radius is 0.
    const float r = 0.25f * (sprite ? sprite->bounds().size().x : 0.0f);

    for (engine::Collider* c : engine::Physics::overlapCircle(vec2(p), r)) {
        // A closed locker's area still takes a thread item: only its collider decides.
        auto* area = c->getComponent<PlacingObjectData>();
        if (!area) continue;
        for (std::size_t j = 0; j < arrayOfAreasToCollideWith.size(); ++j) {
            // Only areas listed for this item can take it. The index j is needed below, because
            // the point search takes a place in this list rather than the area.
            if (arrayOfAreasToCollideWith[j].get() != c) continue;
            engine::log::info("Object is dragged inside an area");
            // An area without points takes the item where it was let go, with no slide.
            if (area->arrayOfPoints.empty()) {
                t.setParent(&area->transform(), true);
                t.setLocalScale(originalScale);
                PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType,
                                            area->myAudioSource.get());
                ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), kPlacedLayer);
                return;
            }
            const int k = FindNearestAvailableChildPointInArea(static_cast<int>(j));
            // A full area does not end the search, as another area under the item may still have a
            // free point.
            if (k == -1) continue;
            engine::Transform* point = area->arrayOfPoints[static_cast<std::size_t>(k)].get();
            if (!point) continue;
            PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType,
                                        area->myAudioSource.get());
            // Parenting before the slide makes the point count as taken at once, not only when the
            // item arrives.
            t.setParent(point, true);
            t.setLocalScale(originalScale);
            ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), kPlacedLayer);
            engine::tween::move(t, point->position(), kSlide);
            return;
        }
    }
    // Reached when no area took the item, also when it overlaps a listed area whose points are all
    // taken.
    ResetAttacherObject();
}

void AttacherObjects::ResetAttacherObject() {
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, kPlacedLayer);
    engine::Transform& t = transform();
    // The parent comes first, because the scale, rotation and position that follow are local to
    // it. Only the position is animated; the rest changes at once.
    t.setParent(initParent.get(), true);
    t.setLocalScale(originalScale);
    t.setLocalRotation(originalRotation);
    engine::tween::localMove(t, initialPosition, kSlide);
}

void AttacherObjects::contract(const AttacherObjects& self, engine::SceneContract& need) {
    need.component<engine::SpriteRenderer>("whose width sizes its landing test");
    need.set(self.startingStaticPoint, "startingStaticPoint");
    need.set(self.endingMovingPoint, "endingMovingPoint");
    // Without a name there is no template to look into, so the remaining checks are skipped.
    if (self.ThreadPrefab.name.empty()) {
        need.require(false, "its setting \"ThreadPrefab\" set");
        return;
    }
    const engine::SceneObject* original = self.ThreadPrefab.get();
    if (!original) return; // the loader reports a missing template
    const auto* thread = original->getComponent<ThreadRenderer>();
    need.require(thread && original->getComponent<engine::LineRenderer>(),
                 "a thread template with a ThreadRenderer and a LineRenderer on its root");
    if (thread)
        need.require(thread->arrayOfThreadPoints.size() >= 2 &&
                         thread->arrayOfThreadPoints.back().get(),
                     "a thread template whose ThreadRenderer lists its chain of points, the "
                     "anchor's first and the item's last");
}

} // namespace park
