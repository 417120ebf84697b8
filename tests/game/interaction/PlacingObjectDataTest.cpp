/*
 * These tests cover how a drop area picks the sorting order for items landing on it, gathers its
 * placement points and prepares its collider and sound source. The moment of setup matters: some
 * work is done on enable, some by the first frame, and the order is worked out again at each
 * query. Helpers that fill fields while the object is inactive therefore test something different
 * from fields set afterwards.
 */
#include <limits>

#include "engine/scene/SceneLoader.h"
#include "tests/game/GameFixture.h"

using namespace parktest;
using park::PlacingObjectData;

namespace {

struct PlacingObjectDataTest : GameTest {
    // The component is enabled as soon as it is added, before the caller can set any field.
    // References assigned later are seen only because the order is computed on request.
    PlacingObjectData& plain(const std::string& name) {
        SceneObject& o = at(name, {0, 0});
        o.addComponent<BoxCollider>();
        return o.addComponent<PlacingObjectData>();
    }
};

} // namespace

TEST_F(PlacingObjectDataTest, ItemsPlacedHereDrawOneAboveTheReference) {
    SceneObject& seat = at("Seat", {0, 0});
    auto& sprite = seat.addComponent<SpriteRenderer>();
    sprite.setSortingOrder(7);
    SceneObject& hand = at("Hand", {0, 0});
    auto& mesh = hand.addComponent<SpriteMesh>();
    mesh.setSortingOrder(12);

    PlacingObjectData& a = plain("A");
    a.objectForReference_SP = &sprite;
    EXPECT_EQ(a.getSortingOrderToPlace(), 8);
    a.objectForReference_SMI = &mesh; // the mesh wins
    EXPECT_EQ(a.getSortingOrderToPlace(), 13);
    mesh.setSortingOrder(20); // taken at each landing
    EXPECT_EQ(a.getSortingOrderToPlace(), 21);

    // Manual mode returns the field unchanged: 40, not 41, and neither reference is consulted
    // though both are still set.
    a.isManualMode = true;
    a.sortingOrderOfPlacingObject = 40;
    EXPECT_EQ(a.getSortingOrderToPlace(), 40);

    // With no reference and no manual mode, the stored 5 comes back without the extra one.
    PlacingObjectData& none = plain("None");
    none.sortingOrderOfPlacingObject = 5;
    EXPECT_EQ(none.getSortingOrderToPlace(), 5);
}

TEST_F(PlacingObjectDataTest, TheReferenceOrderIsTakenWhenEnabled) {
    SceneObject& seat = at("Seat", {0, 0});
    auto& sprite = seat.addComponent<SpriteRenderer>();
    sprite.setSortingOrder(7);
    SceneObject& o = at("A", {0, 0});
    auto& a = inactive<PlacingObjectData>(
        o, [&](PlacingObjectData& p) { p.objectForReference_SP = &sprite; });
    // The field itself already holds 7 + 1, with no call to getSortingOrderToPlace, so enabling
    // alone wrote it.
    EXPECT_EQ(a.sortingOrderOfPlacingObject, 8);
}

TEST_F(PlacingObjectDataTest, AutoGetTakesTheChildrenAsPointsOnEveryEnable) {
    PlacingObjectData& shelf = area("Shelf", {0, 0}, {3, 1}, 2);
    ASSERT_EQ(shelf.arrayOfPoints.size(), 2u);
    EXPECT_EQ(shelf.arrayOfPoints[1].get(), shelf.transform().child(1));

    SceneObject& extra = tw.object("Extra", &shelf.transform());
    extra.setActive(false); // inactive children count too
    EXPECT_EQ(shelf.arrayOfPoints.size(), 2u);
    shelf.setEnabled(false);
    shelf.setEnabled(true);
    // Enabling rebuilds the list instead of appending to it: two old children plus the new one
    // give 3, where appending would give 5.
    ASSERT_EQ(shelf.arrayOfPoints.size(), 3u);
    EXPECT_EQ(shelf.arrayOfPoints[2].get(), &extra.transform());
}

TEST_F(PlacingObjectDataTest, StartingMakesItATriggerAndItsOwnLoopingSource) {
    PlacingObjectData& quiet = plain("Quiet");
    SceneObject& o = at("Swing", {0, 0});
    o.addComponent<BoxCollider>();
    // isLoopType and ClipVolume are set before the first enable, so they are in place when the
    // looping source is created and given its volume.
    auto& swing = inactive<PlacingObjectData>(o, [](PlacingObjectData& p) {
        p.isLoopType = true;
        p.ClipVolume = 0.7f;
    });
    tw.frame();
    EXPECT_TRUE(quiet.myCollider2D->isTrigger());
    EXPECT_FALSE(quiet.myAudioSource);
    quiet.StopLoopSound();                          // nothing to stop
    quiet.PlayObjectPlacedEvent(quiet.transform()); // nobody listens

    ASSERT_TRUE(swing.myAudioSource);
    EXPECT_TRUE(swing.myAudioSource->loop);
    EXPECT_FALSE(swing.myAudioSource->playOnStart);
    EXPECT_FLOAT_EQ(swing.myAudioSource->volume(), 0.7f);
    swing.myAudioSource->clip = "placeLoop";
    swing.myAudioSource->play();
    // Stopping also clears the clip name, so the source keeps no trace of the loop it last played.
    swing.StopLoopSound();
    EXPECT_FALSE(swing.myAudioSource->isPlaying());
    EXPECT_TRUE(swing.myAudioSource->clip.empty());
    EXPECT_FALSE(tw.logs().containsError(""));
}

// The two paths have separate limits: the loader reports a value outside its range as an issue on
// the exact field, while a renderer's order set in code may be any int.
TEST_F(PlacingObjectDataTest, TheLargestOrdersAreRefusedInFilesAndDoNotWrapAtRunTime) {
    SceneLoader loader(tw.world());
    loader.loadText(R"({"objects": [{"name": "Shelf", "components": [
        {"type": "PlacingObjectData", "sortingOrderOfPlacingObject": 2147483647}]}]})",
                    "shelf.json", tw->stagingRoot());
    ASSERT_EQ(loader.issues().size(), 1u);
    EXPECT_EQ(loader.issues()[0].field, "components[0].sortingOrderOfPlacingObject");
    EXPECT_EQ(loader.issues()[0].message,
              "sortingOrderOfPlacingObject 2147483647 is outside -32767 to 32767");

    SceneObject& seat = at("Seat", {0, 0});
    auto& sprite = seat.addComponent<SpriteRenderer>();
    sprite.setSortingOrder(std::numeric_limits<int>::max());
    PlacingObjectData& a = plain("A");
    a.objectForReference_SP = &sprite;
    // Adding one to the largest int would overflow, so the result stays at that value instead of
    // becoming negative.
    EXPECT_EQ(a.getSortingOrderToPlace(), std::numeric_limits<int>::max());
}
