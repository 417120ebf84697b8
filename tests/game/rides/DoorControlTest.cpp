/*
 * Presses building doors and a restroom door and checks the pictures, sounds, extra button and tap
 * area that result. The fixture supplies an open and a closed picture, and each test adds the door
 * that swaps them. Buildings are placed and switched on or off before the door's first frame, and
 * presses come after it.
 */
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/rides/DoorControl.h"
#include "game/rides/RestRoomDoorControl.h"
#include "tests/game/rides/PropsFixture.h"

using namespace parktest;

namespace {

struct BuildingDoorTest : PropsTest {
    SceneObject& openPicture = tw.object("Open");
    SceneObject& closedPicture = tw.object("Closed");

    // The scene begins with just the closed picture showing, so the first press has to open the
    // door.
    BuildingDoorTest() { openPicture.setActive(false); }

    park::DoorControl& buildingDoor(SceneObject* upButton) {
        SceneObject& o = tw.object("Door");
        o.addComponent<BoxCollider>();
        auto& door = o.addComponent<park::DoorControl>();
        door.openDoor = &openPicture;
        door.closeDoor = &closedPicture;
        door.upButton = upButton;
        return door;
    }
    // Both pictures are checked, so with both or neither showing the door counts as neither open
    // nor closed.
    bool shownOpen() const { return openPicture.activeSelf() && !closedPicture.activeSelf(); }
    bool shownClosed() const { return !openPicture.activeSelf() && closedPicture.activeSelf(); }
    // Counts lines equal to the whole text; a line that merely contains it adds nothing.
    int lines(std::string_view text) {
        int n = 0;
        for (const auto& l : tw.logs().lines())
            n += l.text == text;
        return n;
    }
};

} // namespace

TEST(DoorControlTest, TheExtraButtonShowsWithTheOpenDoorOnlyBeforeThoseBuildings) {
    const struct {
        const char* name;
        std::vector<const char*> buildings;
        bool inactive; // the buildings are there but switched off
        bool button;
        // How many times this line is logged by the opening press: once if an active "DRESS UP
        // Building" is there, else not at all.
        int asdasd;
    } cases[] = {
        {"none", {}, false, false, 0},
        {"pool party", {"Pool Party"}, false, true, 0},
        {"dress-up", {"DRESS UP Building"}, false, true, 1},
        {"both", {"Pool Party", "DRESS UP Building"}, false, true, 1},
        {"switched off", {"Pool Party", "DRESS UP Building"}, true, false, 0},
        {"another building", {"Rides"}, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty `TestBody` makes the fixture constructible by hand, giving each row its own
        // world. googletest does not call `SetUp` on it, so the setup has to sit in constructors.
        struct Case : BuildingDoorTest {
            void TestBody() override {}
        } t;
        for (const char* b : c.buildings)
            t.tw.object(b).setActive(!c.inactive);
        SceneObject& up = t.tw.object("Up");
        up.setActive(false);
        park::DoorControl& door = t.buildingDoor(&up);
        t.tw.frame();

        door.onPress();
        EXPECT_TRUE(t.shownOpen());
        // The flag runs opposite to the picture: false while the door is shown open, true once it
        // is shut again.
        EXPECT_FALSE(door.open);
        EXPECT_EQ(up.activeSelf(), c.button);
        EXPECT_EQ(t.lines("asdasd"), c.asdasd);
        door.onPress();
        EXPECT_TRUE(t.shownClosed());
        EXPECT_TRUE(door.open);
        EXPECT_FALSE(up.activeSelf());
        EXPECT_EQ(t.played(), (std::vector<std::string>{"open", "close"}));
    }
}

TEST_F(BuildingDoorTest, ABuildingDoorWithoutItsExtraButtonStillOpensAndCloses) {
    // This building would call for the extra button, so the null pointer is met on the path that
    // uses it.
    tw.object("Pool Party");
    park::DoorControl& door = buildingDoor(nullptr);
    tw.frame();
    // Pressed through its collider, as a finger does.
    for (int press = 0; press < 3; ++press)
        tap({0, 0});
    EXPECT_TRUE(shownOpen());
    EXPECT_EQ(played(), (std::vector<std::string>{"open", "close", "open"}));
    EXPECT_FALSE(door.open);
}

TEST_F(BuildingDoorTest, TheRestroomDoorsTapAreaFollowsTheLeafAndComesBackExactly) {
    SceneObject& o = tw.object("Restroom Door");
    auto& box = o.addComponent<BoxCollider>();
    // 0.1 + 1.24 - 1.24 is not 0.1 in floats.
    const vec2 closed{0.1f, 0.3f};
    box.setOffset(closed);
    auto& door = o.addComponent<park::RestRoomDoorControl>();
    door.openDoor = &openPicture;
    door.closeDoor = &closedPicture;
    tw.frame();
    // Three rounds, since a small rounding error left by one round could add up over the next.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        door.onPress();
        EXPECT_TRUE(shownOpen());
        // Open, the box sits at x = 0.1 + 1.24 with y still 0.3; shut, it must equal the starting
        // offset bit for bit.
        EXPECT_EQ(box.offset(), closed + vec2(1.24f, 0.0f));
        door.onPress();
        EXPECT_TRUE(shownClosed());
        EXPECT_EQ(box.offset(), closed);
    }
    EXPECT_TRUE(played().empty());
}
