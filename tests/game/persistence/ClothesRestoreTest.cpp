/*
 * Dresses a character by dropping clothes on her, collects the saver's record, winds the scene
 * back by hand and checks that applying the record brings back both what she wears and what each
 * clothes object holds. The record goes through encode and decode on the way, as it would through
 * a file. A second test spoils single clothes numbers in a freshly collected record and expects
 * apply to refuse it with a reason.
 */
#include "game/persistence/StateSaverAndLoader.h"
#include "tests/game/characters/ClothesFixture.h"

using namespace parktest;

namespace {

// What the characters wear, saved and put back on a scene that has been reset to how it was made.
struct ClothesRestoreTest : ClothesTest {
    park::CharacterManager& girl = character("Girl", {0, 0}, 0, 1);
    park::ClothAttacherObjects& dress = cloth("Dress", {3, -2}, 2);
    park::ShoeAttacher& pair = shoes("Pair", {-3, -2}, 3);
    park::StateSaverAndLoader& saver =
        inactive<park::StateSaverAndLoader>(tw.object("State Saver"), [&](auto& s) {
            // This order fixes the record's indices: the girl is entry 0, the dress 1 and the pair
            // 2 in the clothes arrays checked below.
            s.arrayOfObjectStateToSave = {&girl, &dress, &pair};
            s.arrayOfAllObjects = {&girl.transform(), &dress.transform(), &pair.transform()};
        });
};

} // namespace

TEST_F(ClothesRestoreTest, ADressedCharacterComesBackDressedAndTheClothesStillSwap) {
    tw.frame();
    dropAt(dress, {0, 0.5f});
    dropAt(pair, {0, 0.5f});
    ASSERT_EQ(girl.currentDressNumber, 2);
    ASSERT_EQ(girl.currentShoeNumber, 3);
    const park::MyLevelData record = saver.collect();
    // A drop swaps: she began in dress 0 and shoes 1, so the dress object now holds 0 and the pair
    // holds 1. The pair's variant is stored among the dress numbers, and both clothes objects have
    // -1 as their shoe number.
    EXPECT_EQ(record.arrayOfDressNumber, (std::vector<std::int32_t>{2, 0, 1}));
    EXPECT_EQ(record.arrayOfShoeNumber, (std::vector<std::int32_t>{3, -1, -1}));

    // As the scene is made on the next visit.
    girl.ChangeMyDressTo(0);
    girl.currentDressNumber = 0;
    girl.ChangeMyShoesTo(1);
    girl.currentShoeNumber = 1;
    dress.holdVariant(2);
    pair.holdVariant(3);

    ASSERT_TRUE(saver.apply(*park::MyLevelData::decode(record.encode())));
    EXPECT_EQ(girl.currentDressNumber, 2);
    EXPECT_EQ(worn(girl.arrayOfDress), (std::vector<int>{2}));
    EXPECT_EQ(worn(girl.arrayOfShoes1), (std::vector<int>{3}));
    EXPECT_EQ(dress.currentIndexHolding, 0);
    EXPECT_EQ(picture(dress), folded(0));
    EXPECT_EQ(pair.currentIndexHolding, 1);
    EXPECT_EQ(picture(pair.transform().child(0)->object()), shoe(1, 1));
}

TEST_F(ClothesRestoreTest, ClothesTheSceneDoesNotHaveMakeTheRecordUnusable) {
    tw.frame();
    // Each pair spoils one number and leaves the other at 0: a dress too high, a shoe too high, a
    // negative dress.
    for (auto [dressNo, shoeNo] : {std::pair{9, 0}, {0, 4}, {-2, 0}}) {
        park::MyLevelData record = saver.collect();
        record.arrayOfDressNumber[0] = dressNo;
        record.arrayOfShoeNumber[0] = shoeNo;
        std::string why;
        EXPECT_FALSE(saver.apply(record, &why));
        EXPECT_EQ(why, "clothes that the scene does not have");
    }
    park::MyLevelData record = saver.collect();
    record.arrayOfShoeNumber[1] = 0; // a cloth has no shoes
    EXPECT_FALSE(saver.apply(record));
    EXPECT_EQ(girl.currentDressNumber, 0);
}
