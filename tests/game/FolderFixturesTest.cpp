/*
 * Checks what the folders' fixtures promise their tests. Where a fixture builds a camera, mover or
 * sound manager, the game's global access point must lead to that same object after one frame; the
 * shell fixture is asked only for a scene's build number.
 */
#include "engine/render/Camera.h"
#include "tests/game/characters/CharactersFixture.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/minigames/MinigamesFixture.h"
#include "tests/game/persistence/PersistenceFixture.h"
#include "tests/game/rides/RidesFixture.h"
#include "tests/game/shell/ShellFixture.h"

using namespace parktest;

// Each folder's fixture composes a world its tests can play in from the first frame.
namespace {

template <class Fixture>
void expectAPlayableView(Fixture& f) {
    f.tw.frame();
    EXPECT_EQ(Camera::main(), f.camera);
    EXPECT_FLOAT_EQ(park::MainScript::maxHeightFromCenter, 5.4f);
}

} // namespace

TEST_F(CharactersTest, TheViewAndTheMoverAreReady) {
    expectAPlayableView(*this);
    // Comparing with the fixture's own pointer, not just with null, also catches another mover
    // having become the shared instance.
    EXPECT_EQ(park::ItemMover::instance.get(), mover);
}
TEST_F(PersistenceTest, TheViewAndTheMoverAreReady) {
    expectAPlayableView(*this);
    EXPECT_EQ(park::ItemMover::instance.get(), mover);
}
TEST_F(RidesTest, TheViewIsReady) {
    expectAPlayableView(*this);
}
TEST_F(MinigamesTest, TheCameraIsTheMainOne) {
    tw.frame();
    EXPECT_EQ(Camera::main(), camera);
}
TEST_F(EconomyTest, TheSoundsAreReady) {
    tw.frame();
    EXPECT_EQ(park::SoundManager::instance.get(), sounds);
}
TEST_F(ShellTest, SceneNumbersFollowTheBuildList) {
    EXPECT_EQ(tw->module<SceneManager>().buildIndexOf("Main Scene"), 1);
}
