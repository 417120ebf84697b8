/*
 * Turns presses on a collider into items taken from a list. A press takes the entry at
 * currentIndexToActive, detaches it, shows it and makes it draggable; then it either passes the
 * press on to ItemMover or puts the item at the release point and calls InteractedWith. Past the
 * end of the list it starts over or falls back to handOutSpare. The touch is claimed before any
 * early return, so onRelease always has a claim to give back.
 */
#include "game/interaction/ObjectGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/input/ItemMover.h"
#include "game/input/TouchClaim.h"
#include "game/interaction/Interactable.h"

namespace park {

void ObjectGenerator::onStart() {
    for (const auto& held : arrayOfObjectsHolding) {
        if (!held) continue;
        // Held items cannot be picked up from the generator.
        if (auto* item = held->getComponent<Interactable>()) item->isAllowToDrag = false;
        if (isObjectToHideAutoAtStart) held->setActive(false);
    }
}

engine::vec3 ObjectGenerator::releasePoint() const {
    if (instantiationPoint) return instantiationPoint->position();
    engine::log::error("ObjectGenerator on \"{}\": no instantiationPoint", object().path());
    return transform().position();
}

void ObjectGenerator::handOutSpare() {
    engine::Transform& t = transform();
    // Child 0 is never handed out. Detaching a spare moves the next one up to index 1, so with
    // three children two calls hand out two spares and a third does nothing.
    if (t.childCount() < 2) return;
    engine::Transform& spare = *t.child(1);
    spare.object().setActive(true);
    spare.setPosition(releasePoint());
    auto* item = spare.object().getComponent<Interactable>();
    if (item) item->isAllowToDrag = true;
    spare.setParent(nullptr, true);
    if (item) item->InteractedWith();
}

void ObjectGenerator::onPress() {
    TouchClaim::claim();
    // Still busy with the last item: it is being dragged or released.
    if (ItemMover::selectedItem) return;
    playEffect(tappingSound);

    const int held = static_cast<int>(arrayOfObjectsHolding.size());
    // With three held items the index reaches 3 after the last one. An empty list passes this test
    // too: a finite generator then goes straight to its spares, an endless one stops at the check
    // below.
    if (currentIndexToActive >= held) {
        if (!isGenerateInfinite) {
            handOutSpare();
            return;
        }
        currentIndexToActive = 0;
    }
    if (held == 0) return;
    // The index is loaded with the scene, and a negative one would become a huge subscript in the
    // cast.
    if (currentIndexToActive < 0) currentIndexToActive = 0;

    engine::SceneObject* next =
        arrayOfObjectsHolding[static_cast<std::size_t>(currentIndexToActive)].get();
    // Moved on before the checks below, so an unset or unsuitable entry costs one tap and does not
    // block the ones after it.
    ++currentIndexToActive;
    if (!next) return;
    auto* item = next->getComponent<Interactable>();
    if (!item) {
        engine::log::error("ObjectGenerator on \"{}\": \"{}\" has no Interactable", object().path(),
                           next->path());
        return;
    }
    // Pulled from wherever it lies, even mid-landing.
    item->stopLanding();
    next->transform().setParent(nullptr, true);
    next->setActive(true);
    item->isAllowToDrag = true;

    if (isObjectPickWhenClick) {
        const engine::vec2 pointer = engine::Input::pointerPosition();
        engine::Camera* cam = engine::Camera::main();
        ItemMover* mover = ItemMover::instance.get();
        // Without a main camera or a mover the item goes to the release point, as when
        // isObjectPickWhenClick is off.
        if (cam && mover) {
            const engine::vec3 w = cam->screenToWorld(pointer);
            next->transform().setPosition(engine::vec3(w.x, w.y, 0.0f));
            mover->OnTouchBegin(engine::vec3(pointer, 0.0f));
            return;
        }
    }
    next->transform().setPosition(releasePoint());
    item->InteractedWith();
}

void ObjectGenerator::onRelease() {
    TouchClaim::release();
}

void ObjectGenerator::contract(const ObjectGenerator& self, engine::SceneContract& need) {
    need.component<engine::Collider>("to be pressed");
    need.set(self.instantiationPoint, "instantiationPoint");
    // The item it hands out goes straight into the finger.
    need.mainCamera();
    need.single<ItemMover>();
}

} // namespace park
