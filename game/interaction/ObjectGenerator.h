#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace park {

// Hands out items on every tap of its collider: the next of its held items, which lands by its
// own drop logic or goes straight into the player's finger. Used up (when not endless), it
// hands out its own spare children instead.
class ObjectGenerator : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectGenerator, engine::Behaviour)

    // Each carries an Interactable.
    std::vector<engine::Ref<engine::SceneObject>> arrayOfObjectsHolding;
    bool isObjectToHideAutoAtStart = false;
    // The next held item to hand out; saved with the scene.
    int currentIndexToActive = 0;
    // Where an item that does not go into the finger is put.
    engine::Ref<engine::Transform> instantiationPoint;
    // After the last held item, start again from the first.
    bool isGenerateInfinite = true;
    bool isObjectPickWhenClick = false;
    std::string tappingSound;

    void onStart() override;
    void onPress() override;
    void onRelease() override;

    // What it needs of its scene, for validate.
    static void contract(const ObjectGenerator& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("arrayOfObjectsHolding", &ObjectGenerator::arrayOfObjectsHolding);
        v("isObjectToHideAutoAtStart", &ObjectGenerator::isObjectToHideAutoAtStart);
        v("currentIndexToActive", &ObjectGenerator::currentIndexToActive);
        v("instantiationPoint", &ObjectGenerator::instantiationPoint);
        v("isGenerateInfinite", &ObjectGenerator::isGenerateInfinite);
        v("isObjectPickWhenClick", &ObjectGenerator::isObjectPickWhenClick);
        v("tappingSound", &ObjectGenerator::tappingSound, engine::AssetKind::AudioClip);
    }

private:
    engine::vec3 releasePoint() const;
    void handOutSpare();
};

} // namespace park
