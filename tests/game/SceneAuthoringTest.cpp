#include "engine/scene/EngineTypes.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneLoader.h"
#include "game/interaction/LockerObject.h"
#include "game/interaction/ObjectGenerator.h"
#include "tests/game/GameFixture.h"

using namespace parktest;

namespace {

// A scene file in miniature, with the settings named as scenes author them.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Floor", "tag": "Ground", "position": [0, -3],
    "components": [ { "type": "BoxCollider", "size": [40, 2] } ] },
  { "name": "Shelf", "position": [3, 1],
    "components": [
      { "type": "BoxCollider", "size": [2, 1] },
      { "type": "PlacingObjectData", "arrayOfPoints": ["@/Shelf/Point"],
        "arrayOfObjectPlacedSounds": ["place"], "isManualMode": true,
        "sortingOrderOfPlacingObject": 40 } ],
    "children": [ { "name": "Point", "position": [3, 1] } ] },
  { "name": "Cup", "position": [-3, -2],
    "components": [
      { "type": "SpriteRenderer", "sprite": "Box", "sortingOrder": 3 },
      { "type": "BoxCollider" },
      { "type": "Interactable", "arrayOfAreasToCollideWith": ["@/Shelf#BoxCollider"],
        "tappingSound": "tap", "isCheckDownwards": true } ] },
  { "name": "Cupboard",
    "components": [ { "type": "LockerObject", "isWorkingIndependently": false,
                      "arrayOfAreaUnderConsidration": [] } ] },
  { "name": "ToyBox", "position": [6, -1],
    "components": [ { "type": "BoxCollider" },
                    { "type": "ObjectGenerator", "arrayOfObjectsHolding": [],
                      "instantiationPoint": "@/Floor", "isGenerateInfinite": false } ] },
  { "name": "Mover2",
    "components": [ { "type": "ItemMover", "interactableLayer": ["InteractableObject"],
                      "BottomYLimit": -4, "minScaling": 0.5 } ] }
]})";

struct SceneAuthoringTest : GameTest {
    SceneAuthoringTest() { registerEngineTypes(); }
};

} // namespace

TEST_F(SceneAuthoringTest, EveryGameTypeIsKnownToSceneFiles) {
    for (const char* type :
         {"MainScript", "ItemMover", "CameraController", "Interactable", "PlacingObjectData",
          "PlacingObjectDataEventHandler", "LockerObject", "StateChangerObject", "SwitcherObject",
          "ObjectGenerator", "SoundManager", "Soundsss", "AudioSounds"}) {
        const TypeInfo* info = Registry::find(type);
        ASSERT_NE(info, nullptr) << type;
        EXPECT_TRUE(info->create) << type;
    }
    EXPECT_NE(Registry::find("Interactable")->field("arrayOfAreasToCollideWith"), nullptr);
    EXPECT_NE(Registry::find("ItemMover")->field("interactableLayer"), nullptr);
}

TEST_F(SceneAuthoringTest, AnAuthoredItemIsDraggedOntoItsAuthoredShelf) {
    tw->destroyNow(mover->object()); // the scene brings its own
    SceneLoader loader(tw.world());
    auto roots = loader.loadText(kScene, "test scene", tw->stagingRoot());
    for (const auto& i : loader.issues())
        ADD_FAILURE() << i.text();
    {
        World::ActivationBatch batch(tw.world());
        for (SceneObject* r : roots)
            tw->moveToActiveScene(*r);
    }
    auto* moverFromFile = tw->find("Mover2")->getComponent<park::ItemMover>();
    EXPECT_EQ(moverFromFile->BottomYLimit, -4.0f);
    EXPECT_EQ(moverFromFile->minScaling, 0.5f);
    auto* gen = tw->find("ToyBox")->getComponent<park::ObjectGenerator>();
    EXPECT_FALSE(gen->isGenerateInfinite);

    SceneObject& cup = *tw->find("Cup");
    drag({-3, -2}, {3.2f, 1.1f});
    settle();
    EXPECT_EQ(cup.transform().parent(), tw->find("Shelf")->transform().find("Point"));
    EXPECT_EQ(order(cup), 40);
    EXPECT_EQ(played("Sounds/Effects"), (std::vector<std::string>{"tap", "place"}));
}
