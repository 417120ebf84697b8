/*
 * Runs the landing of an item once it is dropped, and keeps the start state it can return to.
 * InteractedWith passes the colliders it finds to tryArea, which hands the item to landOnPoint or
 * landInside; if no area takes it, it settles on the ground, falls, or goes home through ResetMe.
 * Creation and start record the home values, so both must have run before a reset. A point is
 * taken when it has a child, so parenting alone tells who stands where. Slides, falls and
 * shrinking are tweens on the item's object, which stopLanding ends together.
 */
#include "game/interaction/Interactable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SourceControl.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

using engine::vec2;
using engine::vec3;

namespace {

constexpr const char* kGroundTag = "Ground";
constexpr const char* kPlacedLayer = "Default";
constexpr float kGroundProbeRadius = 0.1f;
// Ground objects farther than this from the item are not its ground.
constexpr float kGroundReach = 100.0f;
// The distance a taken point gets, so that any free point nearer wins.
constexpr float kTakenPoint = 100.0f;
constexpr float kSlideToPoint = 0.25f;
constexpr float kSlideIntoArea = 0.5f;
constexpr float kFallToGround = 0.5f;
constexpr float kShrink = 1.0f;
constexpr float kStayHidden = 3.0f;
const vec2 kDown{0.0f, -1.0f};

// The ground object straight below `p` nearest to it, within reach; none when there is none.
engine::SceneObject* groundBelow(vec3 p) {
    engine::SceneObject* ground = nullptr;
    float nearest = kGroundReach;
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(vec2(p), kDown)) {
        engine::SceneObject& o = hit.collider->object();
        if (!o.compareTag(kGroundTag)) continue;
        // Measured to the ground object's own position, not to where the ray hit it. The test
        // below is strict, so at equal distances the first hit stays and an object at exactly 100
        // is left out.
        const float d = glm::distance(o.transform().position(), p);
        if (d < nearest) {
            nearest = d;
            ground = &o;
        }
    }
    return ground;
}

// The list must not be empty, which the callers check first. The result refers into that list
// rather than to a copy.
const std::string& pickRandom(const std::vector<std::string>& clips) {
    return clips[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(clips.size())))];
}

} // namespace

// The position is a local one, so it has its meaning only under the start parent or a point that
// stands in for it.
void Interactable::onCreate() {
    engine::Transform& t = transform();
    originalScale = t.localScale();
    originalPosition = t.localPosition();
    object().setLayer(engine::Layers::index("InteractableObject"));
}

void Interactable::onStart() {
    engine::Transform& t = transform();
    initParent = t.parent();
    originalRotation = t.localRotation();
    initAllowToDrag = isAllowToDrag;
    // The lowest order is kept because ChangeMySortingOrderAccordingToPlace puts the lowest part
    // on the value it is given. Passing this one back later restores the order of the whole item.
    initSortingOrder = GetLowesetSortingOrder();

    // The world width of the first sprite found, or of a sprite mesh when there is no sprite. It
    // is measured once, at the item's starting scale, and sizes the landing test in
    // InteractedWith.
    if (auto* sprite = object().getComponentInChildren<engine::SpriteRenderer>())
        boundsArea = sprite->bounds().size().x;
    else if (auto* mesh = object().getComponentInChildren<engine::SpriteMesh>())
        boundsArea = mesh->bounds().size().x;

    if (isLoopType) myAudioSource = &addLoopingSource(object(), ClipVolume);
}

// ---- drawing order --------------------------------------------------------------------------

std::vector<engine::Renderer*> Interactable::parts(bool activeOnly) const {
    std::vector<engine::Renderer*> out;
    // The engine's flag asks for inactive objects as well, hence the negation. Renderers that are
    // neither sprites nor sprite meshes are left out, so changes of layer and order made through
    // this list do not reach them.
    for (engine::Renderer* r : object().getComponentsInChildren<engine::Renderer>(!activeOnly))
        if (dynamic_cast<engine::SpriteRenderer*>(r) || dynamic_cast<engine::SpriteMesh*>(r))
            out.push_back(r);
    return out;
}

int Interactable::GetLowesetSortingOrder() const {
    const auto all = parts();
    // An item with nothing to draw counts as order 0 rather than as the int limit the search
    // starts from.
    if (all.empty()) return 0;
    int lowest = std::numeric_limits<int>::max();
    for (const engine::Renderer* r : all)
        lowest = std::min(lowest, r->sortingOrder());
    return lowest;
}

int Interactable::GetHighestSortingOrder() const {
    const auto all = parts();
    if (all.empty()) return 0;
    int highest = std::numeric_limits<int>::min();
    for (const engine::Renderer* r : all)
        highest = std::max(highest, r->sortingOrder());
    return highest;
}

void Interactable::ChangeMySortingOrderAccordingToPlace(int l,
                                                        const std::string& sortingOrderLayer) {
    // Each part is shifted by the same amount, which keeps their order among themselves: parts at
    // 3, 5 and 6 moved to 10 become 10, 12 and 13. The difference is taken in 64 bits because two
    // ints can lie farther apart than an int can hold.
    const std::int64_t d = std::int64_t{l} - GetLowesetSortingOrder();
    for (engine::Renderer* r : parts()) {
        r->setSortingLayer(sortingOrderLayer);
        r->setSortingOrder(engine::addClamped(r->sortingOrder(), d));
    }
}

// For an item standing on the ground, whose height decides both its scale and its order. With a
// half height of 5 and the item at y -2 the order is |500 - (-200)| = 700. Without a mover in the
// scene the scale stays as it is.
void Interactable::ChangeMySortingOrderAccordingToWorld() {
    // Truncated toward zero, as the saved scenes expect; the same rule as the characters'.
    const int l = MainScript::depthOrderOf(transform().position().y);
    if (ItemMover* mover = ItemMover::instance.get())
        mover->ChangeMyScaleAccordingToWorld(transform());
    ChangeMySortingOrderAccordingToPlace(l, kPlacedLayer);
}

// ---- touch events ---------------------------------------------------------------------------

void Interactable::StartAction() {
    OnTouchDown.raise();
}

void Interactable::EndAction() {
    OnTouchEnded.raise();
}

// ---- sounds ---------------------------------------------------------------------------------

void Interactable::PlayARandomPlaceOrItemSound(const std::vector<std::string>& PODSounds,
                                               bool isLoop, engine::AudioSource* mySource) {
    // The sounds of the place go first; the item's own are used only when the place has none.
    if (!PODSounds.empty()) {
        const std::string& clip = pickRandom(PODSounds);
        if (isLoop && mySource) {
            mySource->clip = clip;
            mySource->play();
        } else {
            // An area whose own source is not made yet still sounds, once.
            playEffect(clip);
        }
        return;
    }
    if (arrayOfObjectPlacedSounds.empty()) return;
    if (isLoopType)
        PlayLoopSound();
    else
        playEffect(pickRandom(arrayOfObjectPlacedSounds));
}

void Interactable::PlayLoopSound() {
    // The source is made at start and only for looping items, so for others, or before the start,
    // the call does nothing.
    if (!myAudioSource || arrayOfObjectPlacedSounds.empty()) return;
    myAudioSource->clip = pickRandom(arrayOfObjectPlacedSounds);
    myAudioSource->play();
}

void Interactable::StopLoopSound() {
    stopAndClear(myAudioSource.get());
}

// ---- places ---------------------------------------------------------------------------------

int Interactable::FindNearestAvailableChildPointInArea(int Index) {
    // Returns -1 for a bad index, a missing area, an area without points or a full one, so callers
    // need a single test.
    if (Index < 0 || Index >= static_cast<int>(arrayOfAreasToCollideWith.size())) return -1;
    engine::Collider* collider = arrayOfAreasToCollideWith[static_cast<std::size_t>(Index)].get();
    auto* area = collider ? collider->getComponent<PlacingObjectData>() : nullptr;
    if (!area || area->arrayOfPoints.empty()) return -1;

    const vec3 here = transform().position();
    const engine::Transform* myParent = transform().parent();
    // A free point counts with its distance, a taken or vanished one with 100. The point the item
    // already hangs on gives -1 and so beats each free one. Points that are taken, free at 2.5 and
    // free at 1.5 give 100, 2.5 and 1.5, and index 2 is returned.
    auto distanceTo = [&](const engine::Ref<engine::Transform>& ref) {
        const engine::Transform* point = ref.get();
        if (!point) return kTakenPoint;
        if (point->childCount() == 0) return glm::distance(here, point->position());
        return point == myParent ? -1.0f : kTakenPoint;
    };

    float best = distanceTo(area->arrayOfPoints[0]);
    int result = best == kTakenPoint ? -1 : 0;
    for (std::size_t k = 1; k < area->arrayOfPoints.size(); ++k) {
        const float d = distanceTo(area->arrayOfPoints[k]);
        if (d < best) {
            best = d;
            result = static_cast<int>(k);
        }
    }
    return result;
}

void Interactable::playOwnAnimation(const std::string& state) {
    if (auto* animator = getComponent<engine::Animator>())
        animator->play(state);
    else
        engine::log::error("Interactable on \"{}\": no animator to play \"{}\"", object().path(),
                           state);
}

void Interactable::playTopmostAnimation(const std::string& state) {
    engine::Transform* top = &transform();
    // Climbs to the root of the hierarchy. After a landing that root lies above the place, so the
    // animator found belongs to whatever carries the place.
    while (top->parent())
        top = top->parent();
    if (auto* animator = top->object().getComponent<engine::Animator>())
        animator->play(state);
    else
        engine::log::error("Interactable on \"{}\": no animator on \"{}\" to play \"{}\"",
                           object().path(), top->object().path(), state);
}

void Interactable::stopLanding() {
    engine::tween::kill(object());
}

void Interactable::landOnPoint(PlacingObjectData& area, int point, bool downward) {
    landOnPoint(area, point, Landing{.downward = downward});
}

void Interactable::landInside(PlacingObjectData& area, bool downward) {
    landInside(area, Landing{.downward = downward});
}

void Interactable::landOnPoint(PlacingObjectData& area, int point, const Landing& how) {
    // The index is not checked here: tryArea has already ruled out -1. A point that is gone ends
    // the landing before anything has changed.
    engine::Ref<engine::Transform> target = area.arrayOfPoints[static_cast<std::size_t>(point)];
    if (!target) return;
    if (how.sound)
        PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType,
                                    area.myAudioSource.get());

    engine::Transform& t = transform();
    // Done before the slide, so that the point is taken from this moment and no other item can
    // choose it in the meantime.
    t.setParent(target.get(), true);
    t.setLocalScale(how.downward || !how.unitScaleNear ? originalScale : vec3(1.0f));
    t.setLocalRotation(originalRotation);
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), kPlacedLayer);

    // The slide ends later than this call, when the area, the point or the item may be gone, so
    // the callback holds handles to all three.
    engine::Ref<PlacingObjectData> place = &area;
    engine::Ref<engine::Transform> moved = &t;
    engine::tween::move(t, target->position(), kSlideToPoint).onComplete([place, target, moved] {
        // The slide aims where the point was; a point that moved meanwhile (a swaying hand)
        // still gets the item exactly on it.
        if (moved && target && moved->parent() == target.get()) moved->setLocalPosition(vec3(0.0f));
        if (place && target) place->PlayObjectPlacedEvent(*target);
    });

    if (how.itemRules && area.isTouchedObjectReset) {
        // Shrinks away, stays hidden a while, then reappears at its start place.
        engine::Ref<Interactable> self = this;
        // The second tween scales from 0 to 0 and serves as a timer, so ResetMe runs 1 + 3 = 4 s
        // after the landing. Both steps go through a handle, as the item may be destroyed while it
        // waits.
        engine::tween::scale(t, vec3(0.0f), kShrink).onComplete([self] {
            if (!self) return;
            engine::tween::scale(self->transform(), vec3(0.0f), kStayHidden).onComplete([self] {
                if (self) self->ResetMe();
            });
        });
        // A near landing ends here: no clip is played and the place is not remembered. A downward
        // one goes on to the animation below.
        if (!how.downward) return;
    }

    // The area's clip goes before the item's own trigger, which is looked at only when the area
    // has no clip.
    if (!area.clipToPlay.empty()) {
        if (how.clipOnTopmost)
            playTopmostAnimation(area.clipToPlay);
        else
            playOwnAnimation(area.clipToPlay);
    } else if (how.itemRules && !how.downward && !animationToTrigger.empty()) {
        // The place animates instead: the item sits exactly on the point, and the slide (with
        // its placed event) is given up.
        engine::tween::pause(object());
        t.setLocalPosition(vec3(0.0f));
        if (auto* animator = area.getComponent<engine::Animator>())
            animator->play(animationToTrigger);
        else
            engine::log::error("PlacingObjectData on \"{}\": no animator to play \"{}\"",
                               area.object().path(), animationToTrigger);
        // ItemMover sets the flag back when the item is picked up, and finds the place through
        // lastInteractedWithObject, which is why the place is remembered below.
        if (auto* other = area.getComponent<Interactable>())
            other->isAllowToChangeAnimation = false;
    }
    if (how.remember) lastInteractedWithObject = &area.object();
}

void Interactable::landInside(PlacingObjectData& area, const Landing& how) {
    engine::Transform& t = transform();
    const vec3 dropped = t.position();
    t.setParent(&area.transform(), true);
    t.setLocalScale(originalScale);
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), kPlacedLayer);
    // Slides straight down to the area's own height: an item let go at (2, 3) above an area at y
    // -1 ends at (2, -1). A near landing stays where it was let go.
    if (how.downward)
        engine::tween::move(t, vec3(dropped.x, area.transform().position().y, 0.0f),
                            kSlideIntoArea);
    if (how.itemRules && !animationToTrigger.empty()) playOwnAnimation(animationToTrigger);
    if (how.remember) lastInteractedWithObject = &area.object();
}

// True means the item has landed and the caller must stop looking. The ground flag is raised here
// but not cleared, so one flag can be carried through a whole list of hits. An enabled area does
// not count as ground, even with the ground tag.
bool Interactable::tryArea(engine::Collider& hit, bool downward, bool& groundSeen) {
    auto* area = hit.getComponent<PlacingObjectData>();
    if (!area || !area->enabled()) {
        if (hit.object().compareTag(kGroundTag)) groundSeen = true;
        return false;
    }
    for (std::size_t j = 0; j < arrayOfAreasToCollideWith.size(); ++j) {
        if (arrayOfAreasToCollideWith[j].get() != &hit) continue;
        engine::log::info(downward ? "We raycasted and get an area with points or nor.."
                                   : "Object is dragged inside an area");
        if (area->arrayOfPoints.empty()) {
            landInside(*area, downward);
            return true;
        }
        // When the area is full the method ends with false, and the caller goes on to the next
        // collider.
        const int p = FindNearestAvailableChildPointInArea(static_cast<int>(j));
        if (p != -1) {
            landOnPoint(*area, p, downward);
            return true;
        }
    }
    return false;
}

void Interactable::InteractedWith() {
    const vec3 p = transform().position();
    // A width of 2 gives a radius of 0.5, so an area must reach well under the item's middle to
    // take it.
    const float r = boundsArea * 0.25f;

    bool groundHere = false;
    // Ground is only noted while the hits are tried, so an area wins over ground whichever the
    // query returns first.
    for (engine::Collider* c : engine::Physics::overlapCircle(vec2(p), r))
        if (tryArea(*c, false, groundHere)) return;
    if (groundHere) {
        ChangeMySortingOrderAccordingToWorld();
        return;
    }
    // Such an item ignores areas further down and falls to the ground, or goes home when there is
    // none.
    if (!isCheckDownwards) {
        DetectNearestGround(false);
        return;
    }

    // Landing can move colliders; keep handles, not the query's pointers.
    std::vector<engine::Ref<engine::Collider>> below;
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(vec2(p), kDown))
        below.emplace_back(hit.collider);
    // Within this method the flag hides the helper function of the same name.
    bool groundBelow = false;
    for (const auto& c : below)
        if (c && tryArea(*c, true, groundBelow)) return;
    if (groundBelow)
        DetectNearestGround(false);
    else
        ResetMe();
}

void Interactable::DetectNearestGround(bool onGround) {
    const vec3 p = transform().position();
    // With true, an item already touching ground within 0.1 is only given its order and scale and
    // does not fall. The calls in this class pass false and go straight to the search below.
    if (onGround) {
        for (engine::Collider* c : engine::Physics::overlapCircle(vec2(p), kGroundProbeRadius))
            if (c->object().compareTag(kGroundTag)) {
                ChangeMySortingOrderAccordingToWorld();
                return;
            }
    }
    engine::SceneObject* ground = groundBelow(p);
    if (!ground) {
        // Nothing to fall onto: home is what a child expects rather than an item left hanging.
        ResetMe();
        return;
    }
    engine::Ref<Interactable> self = this;
    // The fall takes 0.5 s from whatever height. Order and scale wait for its end, because both
    // are worked out from the height the item comes to rest at.
    engine::tween::moveY(transform(), ground->transform().position().y, kFallToGround)
        .onComplete([self] {
            if (self) self->ChangeMySortingOrderAccordingToWorld();
        });
}

// Chooses the parent for a reset without changing anything. When the place is full it still
// returns the start point and sets toGround, so the caller has somewhere to put the item before it
// looks for a floor. An item that started without a parent gets null.
engine::Transform* Interactable::homePoint(bool& toGround) const {
    toGround = false;
    engine::Transform* home = initParent.get();
    if (!home) return nullptr;
    bool taken = false;
    // The item itself may still hang on its start point, so only children other than it make the
    // point taken.
    for (int i = 0; i < home->childCount(); ++i)
        if (&home->child(i)->object() != &object()) taken = true;
    engine::Transform* areaTransform = home->parent();
    PlacingObjectData* area =
        areaTransform ? areaTransform->object().getComponent<PlacingObjectData>() : nullptr;
    if (!taken || !area) return home;
    const auto& points = area->arrayOfPoints;
    // Sharing a parent matters only if that parent is one of the area's points. Any other parent
    // can hold several items and is kept as home.
    if (std::find(points.begin(), points.end(), home) == points.end()) return home;
    // Someone has taken the start point meanwhile: the nearest free point of the same place,
    // or, when it is full, the floor below.
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& p : points) {
        engine::Transform* point = p.get();
        if (!point || point->childCount() > 0) continue;
        // Measured from the start point, not from where the item is now, so it returns as near to
        // its old place as it can.
        const float d = glm::distance(point->position(), home->position());
        if (!best || d < bestDistance) {
            best = point;
            bestDistance = d;
        }
    }
    if (!best) toGround = true;
    return best ? best : home;
}

void Interactable::ResetMe() {
    engine::Transform& t = transform();
    bool toGround = false;
    engine::Transform* home = homePoint(toGround);
    // Comes before the local scale and position, which are relative to the new parent. If another
    // point was chosen, the item gets the same offset from it as it had from its start point.
    t.setParent(home, true);
    t.setLocalScale(originalScale);
    t.setLocalPosition(originalPosition);
    t.setRotation(originalRotation);
    isAllowToDrag = initAllowToDrag;
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, kPlacedLayer);
    // A full place with no floor below it: the item stays on its start point rather than
    // look for a home that is not there again and again.
    if (toGround && groundBelow(t.position())) {
        // Leaves the occupied point before falling, so that it no longer counts as a child there.
        // The world position is kept and the fall starts from the start place.
        t.setParent(nullptr, true);
        DetectNearestGround(false);
    }
}

void Interactable::contract(const Interactable& self, engine::SceneContract& need) {
    (void)self;
    need.component<engine::Collider>("to be picked up");
}

} // namespace park
