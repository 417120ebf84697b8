// The park's cast as authored: every dress or pair of shoes that can reach a character is one it
// can wear, every cloth and pair of shoes has the pictures of every variant that can reach it,
// and every seat a character may use plays a state its animator has.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/testing/TempFolder.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/characters/ShoeAttacher.h"
#include "game/interaction/PlacingObjectData.h"

namespace {

using namespace engine;

// Walks the running scene's object tree and keeps pointers to the characters, cloths and shoes it
// meets; the fixture fills it once per test. The helpers then gather, for one tag, the set of
// variant indices worn or lying about, and the tests hold each character's and item's arrays
// against that set. The last test leaves the indices aside and compares seats with animator
// states. The pointers are borrowed from the scene, so they are good only while the session lives.
struct Cast {
    std::vector<const park::CharacterManager*> characters;
    std::vector<const park::ClothAttacherObjects*> cloths;
    std::vector<const park::ShoeAttacher*> shoes;

    // Depth first: the object itself, then its children, with no test of whether an object is
    // active, so hidden branches are walked too. The three checks are independent, so an object
    // with two of these components lands in both lists.
    void collect(const SceneObject& o) {
        if (const auto* c = o.getComponent<park::CharacterManager>()) characters.push_back(c);
        if (const auto* c = o.getComponent<park::ClothAttacherObjects>()) cloths.push_back(c);
        if (const auto* c = o.getComponent<park::ShoeAttacher>()) shoes.push_back(c);
        const Transform& t = o.transform();
        for (int i = 0; i < t.childCount(); ++i)
            collect(t.child(i)->object());
    }
};

class MainSceneCastTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto options =
            park::app::Options::quietHeadless(PARKPLAY_SOURCE_CONTENT, data_.path().string());
        session_ = std::make_unique<park::app::Session>(options);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a
        // half-built cast.
        ASSERT_TRUE(session_->ready());
        ASSERT_TRUE(session_->start("Main Scene"));
        // The cast is read after one frame, so the indices compared are those the scene holds once
        // it has run, not those at load.
        session_->frame();
        for (const auto& root : session_->world().scene().roots())
            cast_.collect(*root);
    }

    // The variant indices that can reach characters tagged `tag`: those they wear and those the
    // items that fit them stand for (a swap moves indices between the two, nothing more).
    std::set<int> dressesInPlay(const std::string& tag) const {
        // A set, so an index both worn and lying about counts once: characters wearing 0 and 2
        // with cloths standing for 0 and 1 give {0, 1, 2}.
        std::set<int> in;
        for (const auto* c : cast_.characters)
            if (c->object().tag() == tag) in.insert(c->currentDressNumber);
        for (const auto* c : cast_.cloths)
            if (c->targetObjectTag == tag) in.insert(c->currentIndexHolding);
        return in;
    }
    // One index stands for a whole pair, so the tests look it up in both the first and the second
    // shoe array.
    std::set<int> shoesInPlay(const std::string& tag) const {
        std::set<int> in;
        for (const auto* c : cast_.characters)
            if (c->object().tag() == tag) in.insert(c->currentShoeNumber);
        for (const auto* s : cast_.shoes)
            if (s->targetObjectTag == tag) in.insert(s->currentIndexHolding);
        return in;
    }
    std::set<std::string> tags() const {
        std::set<std::string> out;
        for (const auto* c : cast_.characters)
            out.insert(c->object().tag());
        return out;
    }

    // Members are destroyed in reverse order: the session goes before the data folder it was
    // given.
    harness::TempFolder data_;
    std::unique_ptr<park::app::Session> session_;
    Cast cast_;
};

// True when each index lies inside the list and its entry is set. With three entries, {0, 3} fails
// because 3 is past the end, while {0, 1} passes even if entry 2 is null. The range tests come
// first so that the lookup never leaves the list. An empty set passes.
template <class T>
bool covers(const std::vector<T>& list, const std::set<int>& indices) {
    for (int k : indices)
        if (k < 0 || k >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(k)])
            return false;
    return true;
}

// The same rule for names, where an empty string counts as missing; a std::string cannot be tested
// with ! as covers does.
bool coversNames(const std::vector<std::string>& list, const std::set<int>& indices) {
    for (int k : indices)
        if (k < 0 || k >= static_cast<int>(list.size()) ||
            list[static_cast<std::size_t>(k)].empty())
            return false;
    return true;
}

TEST_F(MainSceneCastTest, EveryVariantThatCanReachACharacterIsOneItCanWear) {
    // Without these, an empty list would let the loops below pass with nothing checked.
    ASSERT_FALSE(cast_.characters.empty());
    ASSERT_FALSE(cast_.cloths.empty());
    ASSERT_FALSE(cast_.shoes.empty());
    for (const std::string& tag : tags()) {
        const std::set<int> dresses = dressesInPlay(tag), shoes = shoesInPlay(tag);
        for (const auto* c : cast_.characters) {
            if (c->object().tag() != tag) continue;
            const std::string name = c->object().name();
            // The set is the union over the tag, so a character must have dresses it does not wear
            // at the start but could be given later.
            EXPECT_TRUE(covers(c->arrayOfDress, dresses))
                << name << " has " << c->arrayOfDress.size() << " dresses for "
                << fmt::format("{}", fmt::join(dresses, ", "));
            EXPECT_TRUE(covers(c->arrayOfShoes1, shoes) && covers(c->arrayOfShoes2, shoes))
                << name << " has shoes for " << c->arrayOfShoes1.size() << " and "
                << c->arrayOfShoes2.size() << " pairs, not "
                << fmt::format("{}", fmt::join(shoes, ", "));
        }
    }
}

TEST_F(MainSceneCastTest, EveryClothAndPairOfShoesFitsSomeoneAndCanShowEveryVariantThatReachesIt) {
    const std::set<std::string> fitted = tags();
    for (const auto* c : cast_.cloths) {
        const std::string name = c->object().name();
        EXPECT_TRUE(fitted.count(c->targetObjectTag)) << name << " fits no one";
        // Holds at least the cloth's own index, so the picture checks below always have something
        // to look up, even when no character has its tag.
        const std::set<int> reach = dressesInPlay(c->targetObjectTag);
        EXPECT_TRUE(coversNames(c->arrayOfFoldedTextures, reach)) << name << ": folded looks";
        EXPECT_TRUE(coversNames(c->arrayOfunFoldedTextures, reach)) << name << ": unfolded looks";
    }
    for (const auto* s : cast_.shoes) {
        const std::string name = s->object().name();
        EXPECT_TRUE(fitted.count(s->targetObjectTag)) << name << " fits no one";
        const std::set<int> reach = shoesInPlay(s->targetObjectTag);
        EXPECT_TRUE(coversNames(s->arrayOfShoeTexture1, reach) &&
                    coversNames(s->arrayOfShoeTexture2, reach))
            << name << ": shoe looks";
    }
}

TEST_F(MainSceneCastTest, EverySeatACharacterMayUsePlaysAStateOfItsAnimator) {
    for (const auto* c : cast_.characters) {
        const auto* animator = c->getComponent<Animator>();
        // Fatal, because the next line reads through the pointer; the same goes for the collider
        // and seat checks below.
        ASSERT_NE(animator, nullptr) << c->object().name();
        const auto& states = animator->clips();
        ASSERT_FALSE(c->arrayOfAreasToCollideWith.empty()) << c->object().name() << " has no seat";
        for (const auto& collider : c->arrayOfAreasToCollideWith) {
            ASSERT_TRUE(collider) << c->object().name();
            const auto* seat = collider->getComponent<park::PlacingObjectData>();
            ASSERT_NE(seat, nullptr) << collider->object().name() << " is no drop area";
            EXPECT_FALSE(seat->arrayOfPoints.empty()) << collider->object().name();
            // A seat that names no clip has no state to look for.
            if (seat->clipToPlay.empty()) continue;
            EXPECT_NE(std::find(states.begin(), states.end(), seat->clipToPlay), states.end())
                << c->object().name() << " cannot play \"" << seat->clipToPlay << "\" of "
                << collider->object().name();
        }
    }
}

} // namespace
