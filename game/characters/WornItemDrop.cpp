/*
 * Decides where a dropped cloth or pair of shoes ends up, and supplies the tweens for falling and
 * vanishing. dropWornItem tries a circle around the item, then a ray below it, and stops at the
 * first collider that settles the matter; tryListedArea finds out whether an area has room. What
 * differs between items sits behind the WornItemDrop callbacks. Objects may go away before a tween
 * ends or a collider's turn comes, so they are held by Ref and tested before use.
 */
#include "game/characters/WornItemDrop.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterManager.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

using engine::vec2;
using engine::vec3;

namespace {

constexpr const char* kGroundTag = "Ground";
constexpr float kFallToGround = 0.5f;
constexpr float kVanish = 0.25f;
constexpr float kGrowBack = 1.0f;
const vec2 kDown{0.0f, -1.0f};

// Whether one of the item's listed areas stands for `hit` and takes the item.
bool tryListedArea(Interactable& item, engine::Collider& hit, PlacingObjectData& area,
                   bool downward, const WornItemDrop& how) {
    for (std::size_t j = 0; j < item.arrayOfAreasToCollideWith.size(); ++j) {
        // The item must list this very collider for the area to count. The position j is needed
        // below, as the point search takes the list index.
        if (item.arrayOfAreasToCollideWith[j].get() != &hit) continue;
        engine::log::info(downward ? "We raycasted and get an area with points or nor.."
                                   : "Object is dragged inside an area");
        if (area.arrayOfPoints.empty()) {
            how.inside(area, downward);
            return true;
        }
        const int p = item.FindNearestAvailableChildPointInArea(static_cast<int>(j));
        // -1 means that no point is free. The loop then goes on, and a false result lets the
        // caller try the next collider.
        if (p != -1) {
            how.onPoint(area, p, downward);
            return true;
        }
    }
    return false;
}

// Handles, since landing may move colliders and the query's pointers do not outlive that.
std::vector<engine::Ref<engine::Collider>> handles(const std::vector<engine::Collider*>& found) {
    return {found.begin(), found.end()};
}

} // namespace

Interactable::Landing wornLanding(bool downward) {
    return {.downward = downward,
            .sound = !downward,
            .unitScaleNear = false,
            .itemRules = false,
            .clipOnTopmost = !downward,
            .remember = false};
}

void dropWornItem(Interactable& item, float radius, const std::string& targetTag,
                  const WornItemDrop& how) {
    const vec3 p = item.transform().position();

    for (const auto& ref : handles(engine::Physics::overlapCircle(vec2(p), radius))) {
        engine::Collider* c = ref.get();
        if (!c) continue;
        engine::SceneObject& o = c->object();
        // An empty tag matches no character. A tagged object without a CharacterManager is still
        // tested as an area or a floor.
        if (!targetTag.empty() && o.compareTag(targetTag)) {
            if (auto* character = o.getComponent<CharacterManager>()) {
                how.wear(*character);
                return;
            }
        }
        if (auto* area = c->getComponent<PlacingObjectData>()) {
            if (tryListedArea(item, *c, *area, false, how)) return;
            // An area that does not take the item is passed over, even if its object is also
            // tagged as ground.
            continue;
        }
        if (o.compareTag(kGroundTag)) {
            item.ChangeMySortingOrderAccordingToWorld();
            return;
        }
    }

    // The hits are copied into handles before any callback runs. Characters are not looked for
    // below, so wear is called from the circle alone.
    std::vector<engine::Ref<engine::Collider>> below;
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(vec2(p), kDown))
        below.emplace_back(hit.collider);
    for (const auto& ref : below) {
        engine::Collider* c = ref.get();
        if (!c) continue;
        if (auto* area = c->getComponent<PlacingObjectData>()) {
            if (tryListedArea(item, *c, *area, true, how)) return;
            continue;
        }
        if (c->object().compareTag(kGroundTag)) {
            how.toGround();
            return;
        }
    }
    how.nothingFound();
}

void goToNearestGround(Interactable& item) {
    engine::Transform& t = item.transform();
    const vec3 here = t.position();
    engine::SceneObject* nearest = nullptr;
    float best = 0.0f;
    for (engine::SceneObject* g : item.object().world().findAllWithTag(kGroundTag)) {
        // Measured between positions, not straight down, so the nearest floor need not lie below.
        // At equal z, an item at (0, 5) is about 3.2 from a floor at (3, 4) and 5 from one at (0,
        // 0); it picks the first and falls to y 4.
        const float d = glm::distance(here, g->transform().position());
        if (!nearest || d < best) {
            nearest = g;
            best = d;
        }
    }
    if (!nearest) {
        item.ChangeMySortingOrderAccordingToWorld();
        return;
    }
    engine::Ref<Interactable> self = &item;
    engine::tween::moveY(t, nearest->transform().position().y, kFallToGround).onComplete([self] {
        if (self) self->ChangeMySortingOrderAccordingToWorld();
    });
}

void vanishAndReappear(Interactable& item, vec3 home) {
    engine::Ref<Interactable> self = &item;
    engine::tween::scale(item.transform(), vec3(0.0f), kVanish).onComplete([self, home] {
        if (!self) return;
        engine::Transform& t = self->transform();
        // Done while the item is shrunk to nothing, so the jump is not seen. It is detached first,
        // so that it no longer follows the place it was used up on.
        t.setParent(nullptr, true);
        t.setPosition(home);
        engine::tween::scale(t, self->originalScale, kGrowBack);
    });
}

} // namespace park
