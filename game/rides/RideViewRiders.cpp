/*
 * Copies the riders of one wheel to the cabins of another each time the view is enabled. refresh
 * pairs cabins and faces by index, riderIn looks for a character in the cabin, copyHead takes over
 * its head pictures, and the face is then placed by expressing the rider's size and position in
 * the cabin's own space. The result is a snapshot: later changes to a rider show only at the next
 * refresh.
 */
#include "game/rides/RideViewRiders.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/characters/CharacterManager.h"

namespace park {

namespace {

// The parts of a character's head, back to front, as its meshes are named.
constexpr std::array<const char*, 3> kHeadParts{"HairBack", "Head", "Hair"};

// Searches depth first, testing a child before what lies beneath it, and stops at the first
// character, so a cabin yields one rider at most. The cabin's own object is not tested.
CharacterManager* riderIn(const engine::Transform& t) {
    for (int i = 0; i < t.childCount(); ++i) {
        engine::Transform& child = *t.child(i);
        if (auto* c = child.object().getComponent<CharacterManager>()) return c;
        if (CharacterManager* deeper = riderIn(child)) return deeper;
    }
    return nullptr;
}

void copyHead(engine::SceneObject& face, const CharacterManager& rider) {
    for (const char* part : kHeadParts) {
        engine::Transform* shown = face.transform().find(part);
        if (!shown) continue;
        const engine::Transform* mesh =
            rider.object().transform().find(std::string("SpriteMeshes/") + part);
        const auto* m = mesh ? mesh->object().getComponent<engine::SpriteMesh>() : nullptr;
        auto* r = shown->object().getComponent<engine::SpriteRenderer>();
        // A part is shown only when the rider's mesh for it is active, parents included, and names
        // a sprite. Otherwise it is switched off, or a rider without back hair would wear the one
        // left by the rider before.
        const bool on = m && r && mesh->object().activeInHierarchy() && !m->spriteName().empty();
        if (on) r->setSpriteByName(m->spriteName());
        shown->object().setActive(on);
    }
}

} // namespace

void RideViewRiders::onEnable() {
    refresh();
}

void RideViewRiders::refresh() {
    for (std::size_t k = 0; k < faces.size(); ++k) {
        engine::SceneObject* face = faces[k].get();
        if (!face) continue;
        // A face beyond the last cabin gets no rider and is hidden like that of an empty cabin.
        const engine::Transform* cabin = k < cabins.size() ? cabins[k].get() : nullptr;
        const CharacterManager* rider = cabin ? riderIn(*cabin) : nullptr;
        face->setActive(rider != nullptr);
        if (!rider) continue;
        copyHead(*face, *rider);
        // The rider's size and place in its cabin, carried over to the ride view's cabin.
        const engine::Transform& body = rider->object().transform();
        // Divides out the scale the cabin itself is drawn at: a rider of world scale 0.45 in a
        // cabin of 0.9 has size 0.5. The x scale stands for both axes.
        const float size = body.lossyScale().x / cabin->lossyScale().x;
        const engine::vec3 feet = cabin->inverseTransformPoint(body.position());
        // The head's height shrinks with the rider: with feet at y -0.4, size 0.5 and headHeight
        // 1.35, the face sits at -0.4 + 0.675 = 0.275.
        face->transform().setLocalPosition({feet.x, feet.y + headHeight * size, 0.0f});
        face->transform().setLocalScale({size, size, 1.0f});
    }
}

void RideViewRiders::contract(const RideViewRiders& self, engine::SceneContract& need) {
    // refresh pairs the two lists by index, so a length that differs would leave cabins without a
    // face or faces that never show.
    need.require(self.cabins.size() == self.faces.size(), "one face for every cabin");
    for (const auto& c : self.cabins)
        need.set(c, "cabins");
    for (const auto& f : self.faces) {
        need.set(f, "faces");
        if (const engine::SceneObject* face = f.get())
            for (const char* part : kHeadParts) {
                const engine::Transform* shown = face->transform().find(part);
                // The result also guards the dereference below: a missing part is noted as a need
                // and its renderer is not asked for.
                if (need.require(shown != nullptr, fmt::format("a face with its \"{}\"", part)))
                    need.component<engine::SpriteRenderer>(shown->object(),
                                                           "a head part's picture");
            }
    }
}

} // namespace park
