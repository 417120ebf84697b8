/*
 * Checks the trade between a character and a loose item: the character takes the variant that the
 * cloth or pair holds, and the item keeps the old one and shows its picture. Numbers, shown
 * objects and pictures are stored separately, so the tests compare them with each other. After a
 * swap the item falls to a floor if there is one, and its resting place is read after 0.6 s. A
 * character in the panel refuses cloths but still trades shoes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/characters/ClothesFixture.h"

using namespace parktest;
using park::CharacterManager;
using park::ClothAttacherObjects;
using park::ShoeAttacher;

// The swap is complete when the drop returns; only the fall needs time. Girl 1 and cloth 3 become
// 3 and 1, and the second drop turns them back.
TEST_F(ClothesTest, ACharacterPutsOnTheClothsVariantAndTheClothFallsFoldedAsTheOldOne) {
    CharacterManager& girl = character("Girl", {0, 0}, 1, 0);
    ground("Floor", {0, -4}, {20, 1});
    ClothAttacherObjects& dress = cloth("Dress", {-5, 3}, 3);
    tw.frame();

    dropAt(dress, {0.1f, 0.2f});
    EXPECT_EQ(girl.currentDressNumber, 3);
    EXPECT_EQ(worn(girl.arrayOfDress), std::vector<int>{3});
    EXPECT_EQ(dress.currentIndexHolding, 1);
    EXPECT_EQ(picture(dress), folded(1));
    tw.seconds(0.6); // falls to the floor and takes the order of its height
    EXPECT_NEAR(pos(dress.object()).y, -4.0f, 1e-4f);
    EXPECT_NEAR(pos(dress.object()).x, 0.1f, 1e-4f);
    EXPECT_EQ(order(dress.object()), 540 + 400);
    EXPECT_EQ(layer(dress.object()), "Default");

    // Dropped back, everything is as it was.
    dropAt(dress, {0, 0});
    EXPECT_EQ(girl.currentDressNumber, 1);
    EXPECT_EQ(worn(girl.arrayOfDress), std::vector<int>{1});
    EXPECT_EQ(dress.currentIndexHolding, 3);
    EXPECT_EQ(picture(dress), folded(3));
}

TEST_F(ClothesTest, TheClothsColliderIsRefittedInPlaceToTheNewPicture) {
    character("Girl", {0, 0}, 1, 0);
    ClothAttacherObjects& dress = cloth("Dress", {-5, 3}, 3); // 1.6 wide
    auto* box = dress.getComponent<BoxCollider>();
    // Set before the drop to show that a refit changes the shape and leaves this flag alone.
    box->setTrigger(true);
    Ref<BoxCollider> handle = box;
    tw.frame();

    dropAt(dress, {0, 0.5f}); // no floor: it stays there, folded as variant 1 (1.2 wide)
    // Checked before box is read again: if the collider had been replaced instead of refitted, box
    // would point at a destroyed component.
    ASSERT_TRUE(handle);
    EXPECT_EQ(dress.object().getComponents<Collider>().size(), 1u);
    EXPECT_NEAR(box->size().x, 1.2f, 1e-5f);
    EXPECT_NEAR(box->size().y, 0.6f, 1e-5f);
    EXPECT_TRUE(box->isTrigger());
    // Left where it lies, it takes the scale of its height.
    const float sx = dress.transform().localScale().x;
    // Takes x in the cloth's unscaled units and applies its scale; y needs none, as 0.5 is the
    // cloth's own height. The new box reaches 0.6 to each side and the old one 0.8, so 0.55 hits
    // and 0.7 misses.
    auto clothAt = [&](vec2 p) {
        const auto found = Physics::overlapPointAll({p.x * sx, p.y});
        return std::find(found.begin(), found.end(), box) != found.end();
    };
    EXPECT_TRUE(clothAt({0.55f, 0.5f}));
    EXPECT_FALSE(clothAt({0.7f, 0.5f})); // inside the old shape only

    // Hung open, the collider follows a picture hanging from its top edge.
    dress.open();
    EXPECT_EQ(picture(dress), open(1));
    EXPECT_NEAR(box->size().x, 0.8f, 1e-5f);
    EXPECT_NEAR(box->size().y, 1.6f, 1e-5f);
    EXPECT_NEAR(box->offset().y, -0.8f, 1e-5f);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_TRUE(tw.logs().contains("Invoke1"));
}

// Three characters and one item hold four variants between them, so a swap may only reorder 0 to
// 3. A lost or doubled variant changes the sorted list.
TEST_F(ClothesTest, SwapsNeverDuplicateOrLoseAVariant) {
    CharacterManager& anna = character("Anna", {-3, 0}, 0, 0);
    CharacterManager& bea = character("Bea", {3, 0}, 1, 1);
    CharacterManager& cleo = character("Cleo", {0, 3}, 2, 2); // in the panel: hands hidden
    hideHands(cleo);
    ground("Floor", {0, -4}, {20, 1});
    ClothAttacherObjects& red = cloth("Red", {-6, -2}, 3);
    ShoeAttacher& boots = shoes("Boots", {6, -2}, 3);
    tw.frame();

    auto dresses = [&] {
        std::vector<int> v{anna.currentDressNumber, bea.currentDressNumber, cleo.currentDressNumber,
                           red.currentIndexHolding};
        std::sort(v.begin(), v.end());
        return v;
    };
    auto shoePairs = [&] {
        std::vector<int> v{anna.currentShoeNumber, bea.currentShoeNumber, cleo.currentShoeNumber,
                           boots.currentIndexHolding};
        std::sort(v.begin(), v.end());
        return v;
    };
    const std::vector<int> everyVariant{0, 1, 2, 3};
    // The sequence returns to earlier characters and ends with Anna twice in a row, where the
    // second drop undoes the first.
    const CharacterManager* targets[] = {&anna, &bea, &cleo, &bea, &anna, &cleo, &anna, &anna};
    for (const CharacterManager* target : targets) {
        SCOPED_TRACE(target->object().name());
        const vec2 onIt(pos(target->object()));
        dropAt(red, onIt);
        dropAt(boots, onIt);
        tw.seconds(0.6);
        EXPECT_EQ(dresses(), everyVariant);
        EXPECT_EQ(shoePairs(), everyVariant);
        for (const CharacterManager* c : {&anna, &bea, &cleo}) {
            EXPECT_EQ(worn(c->arrayOfDress), std::vector<int>{c->currentDressNumber});
            EXPECT_EQ(worn(c->arrayOfShoes1), std::vector<int>{c->currentShoeNumber});
            EXPECT_EQ(worn(c->arrayOfShoes2), std::vector<int>{c->currentShoeNumber});
        }
        EXPECT_EQ(picture(red), folded(red.currentIndexHolding));
        EXPECT_EQ(picture(boots.transform().child(0)->object()),
                  shoe(1, boots.currentIndexHolding));
        EXPECT_EQ(picture(boots.transform().child(1)->object()),
                  shoe(2, boots.currentIndexHolding));
    }
    EXPECT_EQ(cleo.currentDressNumber, 2); // a character in the panel keeps its dress
    // The boots reach Cleo twice: her shoes go from 2 to 1 and then to 3.
    EXPECT_NE(cleo.currentShoeNumber, 2);  // but not its shoes
}

// Being in the panel blocks only the dress swap. The refused cloth must also lose its held state
// and get back the parent, place, layer and order it had before.
TEST_F(ClothesTest, AClothOnACharacterInThePanelGoesHomeButShoesStillSwap) {
    CharacterManager& girl = character("Girl", {0, 0}, 1, 1);
    hideHands(girl);
    ground("Floor", {0, -4}, {20, 1});
    SceneObject& rack = at("Rack", {-4, 2});
    ClothAttacherObjects& dress = cloth("Dress", {-3.5f, 1.5f}, 3, &rack.transform());
    ShoeAttacher& pair = shoes("Pair", {5, -3}, 2);
    tw.frame();
    // As the mover leaves a held item: at the root, in the drag layer.
    dress.transform().setParent(nullptr, true);
    dress.getComponent<SpriteRenderer>()->setSortingLayer("Drag_Layer");
    dress.getComponent<SpriteRenderer>()->setSortingOrder(60);

    dropAt(dress, {0, 0});
    EXPECT_EQ(girl.currentDressNumber, 1);
    EXPECT_EQ(worn(girl.arrayOfDress), std::vector<int>{1});
    EXPECT_EQ(dress.currentIndexHolding, 3);
    EXPECT_EQ(dress.transform().parent(), &rack.transform());
    // Home is (-3.5, 1.5) in the world, which is (0.5, -0.5) from the rack at (-4, 2).
    EXPECT_EQ(dress.transform().localPosition(), vec3(0.5f, -0.5f, 0));
    EXPECT_EQ(order(dress.object()), 5);
    EXPECT_EQ(layer(dress.object()), "Default");

    dropAt(pair, {0, 0});
    EXPECT_EQ(girl.currentShoeNumber, 2);
    EXPECT_EQ(worn(girl.arrayOfShoes1), std::vector<int>{2});
    EXPECT_EQ(pair.currentIndexHolding, 1);
}

// If the floor is reported before the girl, the cloth just lies there, although it touches her as
// well.
TEST_F(ClothesTest, TheFirstColliderTheOverlapReportsDecides) {
    struct Case {
        const char* name;
        bool floorFirst;
    };
    for (const Case c : {Case{"floor first", true}, Case{"character first", false}}) {
        SCOPED_TRACE(c.name);
        SceneObject* floor = nullptr;
        // The order of creation sets the order of the report, so the floor is made either before
        // or after the girl.
        if (c.floorFirst) floor = &ground("Floor", {0, 0}, {20, 1});
        CharacterManager& girl = character("Girl", {0, 0}, 1, 0);
        if (!c.floorFirst) floor = &ground("Floor", {0, 0}, {20, 1});
        ClothAttacherObjects& dress = cloth("Dress", {-5, 3}, 3);
        tw.frame();
        // Confirms that premise at the drop point; with another order the checks below would test
        // the wrong case.
        const auto found = Physics::overlapCircle({0, 0.2f}, 0.1f);
        ASSERT_GE(found.size(), 2u);
        ASSERT_EQ(&found[0]->object() == floor, c.floorFirst);

        dropAt(dress, {0, 0.2f});
        EXPECT_EQ(girl.currentDressNumber, c.floorFirst ? 1 : 3);
        EXPECT_EQ(dress.currentIndexHolding, c.floorFirst ? 3 : 1);
        if (c.floorFirst) {
            EXPECT_EQ(order(dress.object()), 540 - 20); // sorted where it lies
        }
        tw.seconds(0.6);
        // A cloth that lies on the floor keeps its drop height of 0.2, while one that has swapped
        // falls to the floor's y 0.
        EXPECT_NEAR(pos(dress.object()).y, c.floorFirst ? 0.2f : 0.0f, 1e-4f);
        // A floor or girl left over would turn up in the next case's overlap.
        for (SceneObject* o : {floor, &girl.object(), &dress.object()})
            tw->destroyNow(o);
    }
}

// Runs the whole way from pickup to release through the mover, where the other tests call dropAt,
// and must end in the same swap and fall.
TEST_F(ClothesTest, ADraggedClothDressesTheCharacterItIsLetGoOn) {
    CharacterManager& girl = character("Girl", {2, 0}, 0, 0);
    ground("Floor", {0, -4}, {20, 1});
    ClothAttacherObjects& dress = cloth("Dress", {-3, 0}, 2);
    tw.frame();

    drag({-3, 0}, {2, 0.3f});
    settle();
    EXPECT_EQ(girl.currentDressNumber, 2);
    EXPECT_EQ(dress.currentIndexHolding, 0);
    tw.seconds(0.6);
    EXPECT_NEAR(pos(dress.object()).y, -4.0f, 1e-4f);
    EXPECT_EQ(layer(dress.object()), "Default");
}
