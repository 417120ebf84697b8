/*
 * Checks how bones deform a sprite mesh. A test poses bones, calls bindPose(), moves them, and
 * compares the vertices from fillDrawItem() with points worked out by hand or with the sprite
 * placed as one plain quad. Binding has to come before the movement, because vertices are measured
 * from the pose it captured. Later tests take the same path from scene text, clips, an IK chain
 * and the draw list, and check that settings which cannot be skinned are logged and leave the mesh
 * rigid.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Registry.h"
#include "engine/render/DrawList.h"
#include "engine/render/IkChain.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Sprites.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/ExpectNear.h"

using namespace engine;
using namespace enginetest;

namespace {

// "Plate": 2 x 1 units from its bottom-left pivot. "Arm": 4 x 1, pivot at its left end's middle.
struct SkinTest : ::testing::Test {
    harness::TestWorld tw;

    SkinTest() {
        registerEngineTypes();
        // Sizes are in pixels, 100 to a unit, and the pivot is a fraction of the size. "Arm"
        // therefore spans x 0 to 4 and y -0.5 to 0.5 around its pivot.
        Sprites::atlas().add({"Plate", "plate.png", 200, 100, {0.0f, 0.0f}});
        Sprites::atlas().add({"Arm", "arm.png", 400, 100, {0.0f, 0.5f}});
    }

    SpriteMesh& mesh(const std::string& name, const std::string& sprite,
                     Transform* parent = nullptr) {
        auto& m = tw.object(name, parent).addComponent<SpriteMesh>();
        m.setSpriteByName(sprite);
        return m;
    }

    // Lists the vertices as drawn, four to a quad, so corners shared by neighbouring cells appear
    // more than once: a 2 x 1 grid gives 8 entries for its 6 grid vertices.
    static std::vector<vec2> drawn(const SpriteMesh& m) {
        DrawItem item;
        EXPECT_TRUE(m.fillDrawItem(item));
        std::vector<vec2> out;
        for (const DrawVertex& v : item.vertices)
            out.push_back(v.position);
        return out;
    }

    // Grid vertex (i, j) as drawn, from the cell that has it as a corner.
    static vec2 gridVertex(const SpriteMesh& m, int i, int j) {
        DrawItem item;
        EXPECT_TRUE(m.fillDrawItem(item));
        // There is one more vertex than cells along each axis, so the last vertex is taken from
        // the last cell. With 4 columns, i = 4 gives cell 3 and its right side, while i = 2 gives
        // cell 2 and its left side.
        const int ci = std::min(i, m.grid.columns - 1);
        const int cj = std::min(j, m.grid.rows - 1);
        // Corners run counter-clockwise from the bottom left: 0 bottom left, 1 bottom right, 2 top
        // right, 3 top left.
        static constexpr int kCorner[2][2] = {{0, 3}, {1, 2}}; // [right][up]
        // Cells are numbered along a row first, from the bottom row up.
        const int quad = cj * m.grid.columns + ci;
        EXPECT_LT(quad, item.quadCount());
        return item.corner(quad, kCorner[i - ci][j - cj]);
    }

    // The mesh drawn as a plain sprite on its own object: one quad, its corners.
    static std::vector<vec2> rigid(const SpriteMesh& m, vec2 min, vec2 max) {
        std::vector<vec2> out;
        // The box is in the mesh's local space, around its pivot. Its corners are listed in the
        // order a quad has them, so the result can be compared with drawn() element by element.
        for (vec2 c : {min, vec2(max.x, min.y), max, vec2(min.x, max.y)})
            out.push_back(vec2(m.transform().transformPoint(vec3(c, 0.0f))));
        return out;
    }
};

// Turns p counter-clockwise about a point. For example (4, 0.5) about (2, 0) by 90 degrees: the
// offset (2, 0.5) becomes (-0.5, 2), which gives (1.5, 2).
vec2 turned(vec2 p, vec2 about, float degrees) {
    const float a = glm::radians(degrees);
    const vec2 d = p - about;
    return about +
           vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
}

} // namespace

TEST_F(SkinTest, ABoneCarriesTheVerticesItHoldsFromTheBindPose) {
    // The mesh is the bone's sibling, as on a character whose drawn parts hang apart from the
    // bone tree: only the bone moves it.
    struct Row {
        const char* what;
        std::function<void(Transform& bone, Transform& rig)> move;
        std::function<vec2(vec2)> expected; // of a corner's authored world point
    };
    // Where the bone stands in the world at bind, since the rig is then at the origin. Turning and
    // scaling the bone leave this point fixed.
    const vec2 pivot{3, 0};
    const Row rows[] = {
        {"moved",
         [](Transform& b, Transform&) {
             b.setLocalPosition({5, 3, 0});
         },
         [](vec2 p) { return p + vec2(2, 3); }},
        {"turned",
         [](Transform& b, Transform&) {
             b.setLocalEulerAngles({0, 0, 90});
         },
         [&](vec2 p) { return turned(p, pivot, 90); }},
        {"scaled",
         [](Transform& b, Transform&) {
             b.setLocalScale({2, 2, 1});
         },
         [&](vec2 p) { return pivot + 2.0f * (p - pivot); }},
        {"the whole rig moved and turned",
         [](Transform&, Transform& r) {
             // Bone and mesh both hang under the rig, so its movement reaches the vertices by two
             // routes and must count once. A half turn takes p to -p and the move adds (10, 0).
             r.setLocalPosition({10, 0, 0});
             r.setLocalEulerAngles({0, 0, 180});
         },
         [](vec2 p) { return vec2(10, 0) - p; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Transform& rig = tw.object("Rig").transform();
        Transform& bone = tw.object("Bone", &rig).transform();
        bone.setLocalPosition(vec3(pivot, 0));
        bone.setLocalEulerAngles({0, 0, 30}); // a bind pose that is not the identity
        SpriteMesh& m = mesh("Skin", "Plate", &rig);
        // Sets the mesh apart from its bone, so the two local spaces differ. The authored corners
        // run from (1, 1) to (3, 2).
        m.transform().setLocalPosition({1, 1, 0});
        m.bones = {&bone};
        m.bindPose();
        const std::vector<vec2> authored = drawn(m);
        const std::vector<vec2> placed = rigid(m, {0, 0}, {2, 1});
        ASSERT_EQ(authored.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k)
            expectNear(authored[k], placed[k], 1e-5f); // at bind, where it was authored

        // A row sets absolute angles, but its expectation is the change since the bind. The bind
        // turn of 30 is taken off, the row applied and the turn added back: the "turned" row goes
        // 0, 90, 120, which is 90 past the bind. Adding the angles works because they are all
        // about z.
        const vec3 turn = bone.localEulerAngles();
        bone.setLocalEulerAngles({0, 0, 0});
        row.move(bone, rig);
        bone.setLocalEulerAngles(bone.localEulerAngles() + turn);
        const std::vector<vec2> now = drawn(m);
        ASSERT_EQ(now.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k)
            expectNear(now[k], row.expected(authored[k]), 1e-4f);
        // The bone and the mesh go with the rig, so the next row starts with new ones.
        tw->destroyNow(rig.object());
    }
}

TEST_F(SkinTest, WeightsShareAVertexBetweenBonesInProportion) {
    struct Row {
        std::vector<BoneWeight> pairs;
        float shift; // of every vertex, when bone 1 moves 4 to the right
        std::vector<BoneWeight> normalised;
    };
    // Weights are divided by their sum: 3 and 1 become 0.75 and 0.25, so a move of 4 by bone 1
    // shifts the vertex by 1. A bone listed twice keeps both pairs and their shares add up: in the
    // last row bone 1 holds 0.25 twice, hence a shift of 2.
    const Row rows[] = {
        {{{0, 1}, {1, 1}}, 2.0f, {{0, 0.5f}, {1, 0.5f}}},
        {{{0, 3}, {1, 1}}, 1.0f, {{0, 0.75f}, {1, 0.25f}}},
        {{{1, 5}}, 4.0f, {{1, 1}}},
        {{{0, 0.2f}, {1, 0}}, 0.0f, {{0, 1}, {1, 0}}},
        {{{0, 1}, {1, 1}, {0, 1}, {1, 1}}, 2.0f, {{0, 0.25f}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "shift " << row.shift);
        Transform& a = tw.object("A").transform();
        Transform& b = tw.object("B").transform();
        b.setLocalPosition({0, 2, 0});
        SpriteMesh& m = mesh("Skin", "Plate");
        m.bones = {&a, &b};
        m.grid = {2, 1};
        // One entry for each grid vertex: 2 x 1 cells have 3 x 2 = 6 of them.
        m.weights.assign(6, row.pairs);
        m.bindPose();
        ASSERT_TRUE(m.isSkinned());
        EXPECT_EQ(m.vertexWeights(4), row.normalised);
        const std::vector<vec2> before = drawn(m);
        b.setLocalPosition({4, 2, 0});
        const std::vector<vec2> after = drawn(m);
        ASSERT_EQ(after.size(), 8u);
        for (std::size_t k = 0; k < after.size(); ++k)
            expectNear(after[k], before[k] + vec2(row.shift, 0), 1e-5f);
        // The next row reuses these names and find() looks objects up by name, so this row's have
        // to be gone first.
        for (const char* n : {"A", "B", "Skin"})
            tw->destroyNow(*tw->find(n));
    }
}

TEST_F(SkinTest, AutomaticWeightsBendAnArmAtTheElbow) {
    // Shoulder at 0, elbow at 2, wrist at 4 along x; the arm's sprite spans them in four cells.
    Transform& shoulder = tw.object("Shoulder").transform();
    Transform& elbow = tw.object("Elbow", &shoulder).transform();
    Transform& wrist = tw.object("Wrist", &elbow).transform();
    elbow.setLocalPosition({2, 0, 0});
    wrist.setLocalPosition({2, 0, 0});
    SpriteMesh& arm = mesh("Sleeve", "Arm");
    arm.bones = {&shoulder, &elbow};
    arm.grid = {4, 1};
    // No weights are given, so they are worked out from the bones. This has to happen while the
    // arm is still straight.
    arm.bindPose();
    ASSERT_TRUE(arm.isSkinned());
    expectNear(gridVertex(arm, 4, 1), {4, 0.5f});

    // The far top corner (4, 0.5) should swing to (1.5, 2). The joint's top vertex (2, 0.5) would
    // turn to (1.5, 0), so an equal share of both bones puts it at (1.75, 0.25).
    elbow.setLocalEulerAngles({0, 0, 90});
    for (int j = 0; j <= 1; ++j) {
        SCOPED_TRACE(j);
        // Row 0 is the sprite's lower edge. The pivot is halfway up, so the edges lie at -0.5 and
        // 0.5.
        const float y = j == 0 ? -0.5f : 0.5f;
        expectNear(gridVertex(arm, 0, j), {0, y}, 0.02f);                     // the upper arm's
        expectNear(gridVertex(arm, 4, j), turned({4, y}, {2, 0}, 90), 0.02f); // the forearm's
        // At the joint both halves pull alike: halfway between staying and turning.
        expectNear(gridVertex(arm, 2, j), (vec2(2, y) + turned({2, y}, {2, 0}, 90)) * 0.5f, 1e-3f);
        // The cells beyond the elbow go mostly with the forearm.
        const vec2 mid = gridVertex(arm, 3, j);
        // A vertex left behind by the forearm would be about 1.58 units from this point, so 0.25
        // leaves the upper arm a share of at most about 0.16.
        EXPECT_LT(glm::length(mid - turned({3, y}, {2, 0}, 90)), 0.25f);
    }
    // Vertex 0 is the bottom left one, at the shoulder end and well away from the elbow.
    const std::vector<BoneWeight> atShoulder = arm.vertexWeights(0);
    ASSERT_FALSE(atShoulder.empty());
    EXPECT_EQ(atShoulder[0].bone, 0);
    EXPECT_GT(atShoulder[0].weight, 0.99f);

    // A sprite of another size is measured again from the same bind pose.
    shoulder.setLocalEulerAngles({0, 0, 0});
    // Both bones are back in the pose they were bound in, so the new sprite's vertices should lie
    // where the sprite alone would put them.
    elbow.setLocalEulerAngles({0, 0, 0});
    // bindPose() is not called again: the weights have to follow the change of sprite by
    // themselves. The grid now spans x 0 to 2 and y 0 to 1, which puts its far top corner at (2,
    // 1).
    arm.setSpriteByName("Plate"); // 0..2: the upper arm alone
    EXPECT_GT(arm.vertexWeights(0)[0].weight, 0.99f);
    expectNear(gridVertex(arm, 4, 1), {2, 1});
}

TEST_F(SkinTest, BoundsBoxTheSkinnedVerticesAndARigidMeshKeepsItsOwn) {
    Transform& shoulder = tw.object("Shoulder").transform();
    Transform& elbow = tw.object("Elbow", &shoulder).transform();
    elbow.setLocalPosition({2, 0, 0});
    tw.object("Wrist", &elbow).transform().setLocalPosition({2, 0, 0});
    SpriteMesh& arm = mesh("Sleeve", "Arm");
    arm.bones = {&shoulder, &elbow};
    arm.grid = {4, 1};
    arm.bindPose();
    // Both bones move after the bind while the mesh's own object stays put, so a box taken from
    // the object alone would be wrong.
    elbow.setLocalEulerAngles({0, 0, 90});
    shoulder.setLocalPosition({0, -1, 0});

    Bounds expected;
    for (vec2 p : drawn(arm))
        expected.encapsulate(vec3(p, 0));
    const Bounds b = arm.bounds();
    expectNear(b.min, expected.min, 1e-5f);
    expectNear(b.max, expected.max, 1e-5f);
    // The arm's far end turns up to y 2, and the shoulder's drop of 1 leaves it at y 1. The
    // unskinned sprite would reach only 0.5.
    EXPECT_GT(b.max.y, 0.9f) << "the forearm points up";

    SpriteMesh& plain = mesh("Plain", "Arm");
    plain.grid = {4, 1}; // no bones: the grid means nothing
    plain.transform().setLocalPosition({1, 0, 0});
    // The comparison includes the number of vertices: one quad has 4, where four drawn cells would
    // have 16.
    EXPECT_EQ(drawn(plain), rigid(plain, {0, -0.5f}, {4, 0.5f}));
    expectNear(plain.bounds().min, {1, -0.5f, 0});
    expectNear(plain.bounds().max, {5, 0.5f, 0});
}

namespace {

// Changes the upper arm's sorting order from a clip event, as a character's hand events do.
class ArmSorter final : public Behaviour {
    ENGINE_COMPONENT(ArmSorter, Behaviour)
    Ref<SpriteMesh> upperArm;
    // Called when the clip reaches its "Sort" event, with that event's argument as the order. The
    // test ties the name to this method through AnimationEvents::add.
    void Sort(int order) { upperArm->setSortingOrder(order); }
    template <class V>
    static void describe(V& v) {
        // The name given here is the key that scene text uses to set the reference.
        v("upperArm", &ArmSorter::upperArm);
    }
};

// The arm is drawn from under "Meshes", outside the bone tree, but at the same (0, 1) as the
// shoulder, so its pivot lies on that joint. The clip turns only the shoulder, and the drawn arm
// can follow only through its bones.
constexpr const char* kRig = R"({"objects": [{"name": "Kid", "components": [
      {"type": "Animator", "clips": ["Wave"]}, {"type": "ArmSorter", "upperArm": "@/Kid/Meshes/Arm"}],
    "children": [
      {"name": "Hip", "children": [
        {"name": "Shoulder", "position": [0, 1], "children": [
          {"name": "Elbow", "position": [2, 0], "children": [{"name": "Wrist", "position": [2, 0]}]}]}]},
      {"name": "Meshes", "children": [
        {"name": "Arm", "position": [0, 1], "components": [{"type": "SpriteMesh", "sprite": "Arm",
          "bones": ["@/Kid/Hip/Shoulder", "@/Kid/Hip/Shoulder/Elbow"], "grid": [4, 1]}]}]}]}]})";

// The shoulder turns to 90 degrees at once and stays; at 0.5 s the arm goes in front.
constexpr const char* kWave = R"({ "name": "Wave", "length": 1, "loop": true,
    "tracks": [{ "path": "Hip/Shoulder", "property": "rotation",
                 "keys": [ { "time": 0, "value": 90 }, { "time": 1, "value": 90 } ] }],
    "events": [{ "time": 0.5, "method": "Sort", "argument": 7 }] })";

} // namespace

TEST_F(SkinTest, ALoadedRigBindsItsAuthoredPoseAndItsClipTurnsAndSortsIt) {
    // The scene names the component type and the clip names the event method, both as text, so
    // both are registered before either text is loaded.
    Registry::add<ArmSorter>();
    AnimationEvents::add<ArmSorter>("Sort", &ArmSorter::Sort);
    AnimationClipLibrary::loadString(kWave, "wave.json");
    SceneLoader loader(tw.world());
    auto roots = loader.loadText(kRig, "rig.json", tw->stagingRoot());
    ASSERT_TRUE(loader.ok()) << loader.issues()[0].text();
    SceneObject& kid = *roots[0];
    // A copy made before anything plays binds the same authored pose.
    SceneObject& twin = tw->instantiate(kid);
    for (SceneObject* o : {&kid, &twin})
        o->transform().setParent(nullptr);
    // Keeps the two apart: a copy still tied to the original's bones would draw its arm about 10
    // units from where it is expected.
    twin.transform().setPosition({10, 0, 0});
    // Enough frames to pass the event at 0.5 s, on which the sorting order of 7 below depends.
    tw.frames(40);
    // Settings applied again later (a restore) keep the bind pose.
    settingsApplied(kid);
    // The shoulder is already at 90 degrees here. Had the settings taken a new bind, that pose
    // would count as unturned and the arm would be drawn lying flat.
    tw.frame();

    for (SceneObject* o : {&kid, &twin}) {
        SCOPED_TRACE(o->name());
        const auto* arm = o->transform().find("Meshes/Arm")->object().getComponent<SpriteMesh>();
        ASSERT_TRUE(arm->isSkinned());
        // The shoulder's place in the world. For the object at the origin it is (0, 1), and the
        // arm's lower far corner (4, 0.5) turns about it to (0.5, 5).
        const vec2 base = vec2(o->transform().position()) + vec2(0, 1);
        // The whole arm turned about the shoulder from where it was authored, not from where
        // the clip had it by the first draw.
        expectNear(gridVertex(*arm, 4, 0), turned(base + vec2(4, -0.5f), base, 90), 1e-3f);
        expectNear(gridVertex(*arm, 0, 1), turned(base + vec2(0, 0.5f), base, 90), 1e-3f);
        EXPECT_EQ(arm->sortingOrder(), 7);
    }
    const auto* copyArm = twin.transform().find("Meshes/Arm")->object().getComponent<SpriteMesh>();
    EXPECT_EQ(copyArm->bones[0].get(), twin.transform().find("Hip/Shoulder"))
        << "a copy is bound to its own bones";
}

TEST_F(SkinTest, AnIkChainBendsASkinnedArmTowardItsTarget) {
    Transform& shoulder = tw.object("Shoulder").transform();
    Transform& elbow = tw.object("Elbow", &shoulder).transform();
    Transform& wrist = tw.object("Wrist", &elbow).transform();
    Transform& goal = tw.object("Goal").transform();
    elbow.setLocalPosition({2, 0, 0});
    wrist.setLocalPosition({2, 0, 0});
    auto& chain = shoulder.object().addComponent<IkChain>();
    // Two bones of length 2 reach 4 units, and the goal set below is about 2.83 away, so the arm
    // has to bend to meet it.
    chain.effector = &wrist;
    chain.target = &goal;
    SpriteMesh& arm = mesh("Sleeve", "Arm");
    arm.bones = {&shoulder, &elbow};
    arm.grid = {4, 1};
    // Binds the straight arm before a frame runs, because the chain turns the bones from the first
    // frame on.
    arm.bindPose();

    goal.setPosition({2, 2, 0});
    tw.frames(5);
    ASSERT_LE(glm::length(vec2(wrist.position()) - vec2(2, 2)), chain.tolerance);
    const DrawItem* drawnArm = nullptr;
    // Looks in the frame's own list instead of calling fillDrawItem(), so the check covers what
    // was queued for drawing. The pointer leads into that list and is used before another frame
    // runs.
    for (const DrawItem& item : tw->module<DrawList>().worldItems())
        if (item.source.get() == &arm) drawnArm = &item;
    ASSERT_NE(drawnArm, nullptr);
    // The middle of the arm's far end is the wrist, where the chain put it.
    const vec2 farEnd = (drawnArm->corner(3, 1) + drawnArm->corner(3, 2)) * 0.5f;
    EXPECT_LE(glm::length(farEnd - vec2(2, 2)), 0.02f);
    // Corners 0 and 3 of the first cell are its left side, so their middle is the sprite's pivot.
    const vec2 nearEnd = (drawnArm->corner(0, 0) + drawnArm->corner(0, 3)) * 0.5f;
    EXPECT_LE(glm::length(nearEnd), 0.02f) << "the shoulder end stays on the shoulder";
}

TEST_F(SkinTest, SettingsThatCannotBeSkinnedAreLoggedAndTheMeshDrawsRigid) {
    struct Row {
        const char* what;
        std::function<void(SpriteMesh&, Transform& a, Transform& b)> set;
        // The text expected after the component's name and object path. In it, weights[v][p] means
        // pair p of vertex v.
        const char* log;
    };
    // Valid alone: a single pair of 0.5 is scaled up to 1. Rows fill the other vertices with it,
    // so that just the entry they change is at fault.
    const BoneWeight half{0, 0.5f};
    const Row rows[] = {
        {"bone index beyond the bones",
         [&](SpriteMesh& m, Transform&, Transform&) {
             m.weights.assign(4, {half});
             // With two bones the valid indices are 0 and 1, so 2 is the first one out of range.
             // The pair before it is good, which shows that the message names the exact pair.
             m.weights[2] = {{0, 1}, {2, 1}};
         },
         R"("weights[2][1]" bone index 2 is out of range: there are 2 bones)"},
        {"negative bone index",
         [&](SpriteMesh& m, Transform&, Transform&) {
             m.weights.assign(4, {{-1, 1}});
         },
         R"("weights[0][0]" bone index -1 is out of range)"},
        {"negative weight",
         [&](SpriteMesh& m, Transform&, Transform&) {
             m.weights.assign(4, {half});
             m.weights[3] = {{1, -0.5f}, {0, 1}};
         },
         R"("weights[3][0]" weight -0.5 is not a number of 0 or more)"},
        {"not a number",
         [&](SpriteMesh& m, Transform&, Transform&) {
             // Comparisons with NaN are false, so a check for "less than 0" alone would let this
             // weight through.
             m.weights.assign(4, {{1, NAN}});
         },
         R"("weights[0][0]" weight nan is not a number of 0 or more)"},
        {"all zero",
         [&](SpriteMesh& m, Transform&, Transform&) {
             m.weights.assign(4, {half});
             // Weights are divided by their sum, which is 0 here, so no shares can be made from
             // them.
             m.weights[1] = {{0, 0}, {1, 0}};
         },
         R"("weights[1]" its weights are all zero)"},
        {"no pairs",
         [&](SpriteMesh& m, Transform&, Transform&) {
             m.weights.assign(4, {half});
             m.weights[1].clear();
         },
         R"("weights[1]" has no [boneIndex, weight] pairs)"},
        {"five pairs",
         [&](SpriteMesh& m, Transform&, Transform&) {
             m.weights.assign(4, {half});
             m.weights[0].assign(5, half);
         },
         R"("weights[0]" has 5 pairs; at most 4)"},
        {"too few entries",
         [&](SpriteMesh& m, Transform&, Transform&) { m.weights.assign(3, {half}); },
         R"("weights" has 3 entries; a 1 x 1 grid has 4 vertices)"},
        {"grid of no columns",
         [](SpriteMesh& m, Transform&, Transform&) {
             m.grid = {0, 2};
         },
         R"("grid" [0, 2] is outside 1 to 32)"},
        {"grid too fine",
         [](SpriteMesh& m, Transform&, Transform&) {
             m.grid = {1, 33};
         },
         R"("grid" [1, 33] is outside 1 to 32)"},
        {"a bone not set", [](SpriteMesh& m, Transform&, Transform&) { m.bones[1].reset(); },
         R"("bones[1]" is not set)"},
        {"a bone flat at bind",
         [](SpriteMesh&, Transform& a, Transform&) {
             // A scale of 0 on one axis flattens the bone's matrix, which then has no inverse to
             // measure vertices with.
             a.setLocalScale({0, 1, 1});
         },
         R"("bones[0]" "A" has no size at bind)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        tw.logs().clear();
        Transform& a = tw.object("A").transform();
        Transform& b = tw.object("B").transform();
        b.setLocalPosition({1, 0, 0});
        // The parent is there so that the log has to give the whole path, "Body/Skin", and not
        // just the object's name.
        SpriteMesh& m = mesh("Skin", "Plate", &tw.object("Body").transform());
        m.transform().setLocalPosition({0, 3, 0});
        m.bones = {&a, &b};
        // Comes after the bones are assigned, since one row clears bones[1], and before the bind,
        // which is where the settings are judged.
        row.set(m, a, b);
        m.bindPose();
        EXPECT_FALSE(m.isSkinned());
        EXPECT_TRUE(tw.logs().containsError(std::string("SpriteMesh on \"Body/Skin\": ") + row.log))
            << fmt::format("{}", fmt::join(tw.logs().texts(), "\n"));
        b.setLocalPosition({5, 5, 0}); // moves nothing now
        // Rigid drawing follows the mesh's own object, so the box stays at (0, 3) to (2, 4)
        // wherever bone "b" goes.
        EXPECT_EQ(drawn(m), rigid(m, {0, 0}, {2, 1}));
        const Bounds bounds = m.bounds();
        expectNear(bounds.min, {0, 3, 0});
        expectNear(bounds.max, {2, 4, 0});
        tw.frame(); // drawn in the list too, and the fault is not logged again
        // The bind, the two direct draws, the bounds and the frame all met the fault, yet together
        // they leave one message.
        EXPECT_EQ(tw.logs().count("SpriteMesh on \"Body/Skin\""), 1);
        for (const char* n : {"A", "B", "Body"})
            tw->destroyNow(*tw->find(n));
    }
}

TEST_F(SkinTest, ABoneDestroyedAfterTheBindLeavesTheMeshRigidAndIsLoggedOnce) {
    Transform& a = tw.object("A").transform();
    SpriteMesh& m = mesh("Skin", "Plate");
    m.bones = {&a};
    m.bindPose();
    a.setLocalPosition({3, 0, 0});
    // The binding was good and the bone had already moved, so what changes below comes from the
    // bone's destruction alone.
    EXPECT_TRUE(m.isSkinned());
    tw->destroyNow(a.object());
    tw.frames(3);
    EXPECT_FALSE(m.isSkinned());
    // The mesh returns to its own place at the origin and does not keep the shift of 3 the bone
    // had given it.
    EXPECT_EQ(drawn(m), rigid(m, {0, 0}, {2, 1}));
    EXPECT_EQ(tw.logs().count(R"(SpriteMesh on "Skin": "bones[0]" is gone)"), 1);
}

TEST_F(SkinTest, ScenesNameBadSkinSettingsAndValidationReportsThem) {
    struct Row {
        const char* mesh; // the SpriteMesh's settings after its sprite
        const char* issue;
    };
    // Weights nest as vertex, pair, then [boneIndex, weight], so weights[1][0] is the first pair
    // of the second vertex. A bone index has to be a whole number, which rules out 0.5.
    const Row rows[] = {
        {R"("bones": ["@/Bone", "@/Nobody"])",
         R"(field "components[0].bones[1]": reference "@/Nobody")"},
        {R"("bones": ["@/Bone"], "weights": [[[0, 1]], [[0]], [[0, 1]], [[0, 1]]])",
         R"(field "components[0].weights[1][0]": expected [boneIndex, weight], found [0])"},
        {R"("bones": ["@/Bone"], "weights": [[[0.5, 1]], [[0, 1]], [[0, 1]], [[0, 1]]])",
         R"(expected [boneIndex, weight], found [0.5,1])"},
        {R"("bones": ["@/Bone"], "grid": [2])",
         R"(field "components[0].grid": expected [columns, rows])"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mesh);
        SceneLoader loader(tw.world());
        const std::string text = std::string(R"({"objects": [{"name": "Bone"},
            {"name": "Skin", "components": [{"type": "SpriteMesh", "sprite": "Plate", )") +
                                 row.mesh + "}]}]}";
        auto roots = loader.loadText(text, "skin.json", tw->stagingRoot());
        ASSERT_FALSE(loader.ok());
        std::string all;
        // The issues are joined because the row's text may be in any one of them.
        for (const LoadIssue& i : loader.issues())
            all += i.text() + "\n";
        EXPECT_NE(all.find(row.issue), std::string::npos) << all;
        // Roots are handed back even when the load reports issues, so they are removed before the
        // next row loads the same names.
        for (SceneObject* r : roots)
            tw->destroyNow(*r);
    }

    // Read right but not drawable: the scene loads and validation names the fault.
    SceneLoader loader(tw.world());
    auto roots = loader.loadText(R"({"objects": [{"name": "Bone"}, {"name": "Skin", "components": [
        {"type": "SpriteMesh", "sprite": "Plate", "bones": ["@/Bone"],
         "weights": [[[0, 1]], [[0, 1]], [[1, 1]], [[0, 1]]]}]}]})",
                                 "skin.json", tw->stagingRoot());
    // The loader judges only the form of the weights. Index 1 is a well-formed number, and that it
    // exceeds the single bone shows only when the bones are counted.
    ASSERT_TRUE(loader.ok());
    const auto issues = checkContracts("Park", roots);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].text().find("SpriteMesh needs bones it can be drawn with: "
                                    "\"weights[2][0]\" bone index 1 is out of range: there is 1 "
                                    "bone"),
              std::string::npos)
        << issues[0].text();
    // The mesh logs the same fault itself, apart from the issue that validation returns.
    EXPECT_TRUE(tw.logs().containsError("Skin\": \"weights[2][0]\" bone index 1"));
}

TEST_F(SkinTest, SkinSettingsReadFromAFileWriteBackAsTheyWereAuthored) {
    SceneLoader loader(tw.world());
    auto roots = loader.loadText(R"({"objects": [{"name": "Upper"}, {"name": "Lower"},
        {"name": "Skin", "components": [{"type": "SpriteMesh", "sprite": "Plate",
          "bones": ["@/Upper", "@/Lower"], "grid": [1, 2],
          "weights": [[[0, 1]], [[0, 1]], [[0, 0.5], [1, 0.5]], [[0, 0.5], [1, 0.5]],
                      [[1, 1]], [[1, 1]]]}]}]})",
                                 "skin.json", tw->stagingRoot());
    ASSERT_TRUE(loader.ok()) << loader.issues()[0].text();
    // Roots come back in the order of the text: Upper, Lower, Skin.
    auto& m = *roots[2]->getComponent<SpriteMesh>();
    EXPECT_TRUE(m.isSkinned());
    EXPECT_EQ(m.bones[1].get(), &roots[1]->transform());
    EXPECT_EQ(m.grid, (MeshGrid{1, 2}));
    const TypeInfo& type = typeInfoOf<SpriteMesh>();
    // Writes one field as a save would: the type's description finds the field inside this mesh,
    // and the field's own writer turns it into JSON text.
    auto written = [&](const char* field) {
        return type.field(field)->ops->write(type.field(field)->address(m)).dump();
    };
    EXPECT_EQ(written("grid"), "[1,2]");
    // These are the authored pairs, kept apart from the normalised ones used for drawing. A 1 x 2
    // grid has 2 x 3 = 6 vertices, hence six entries.
    EXPECT_EQ(written("weights"),
              "[[[0,1.0]],[[0,1.0]],[[0,0.5],[1,0.5]],[[0,0.5],[1,0.5]],[[1,1.0]],[[1,1.0]]]");
    // The objects still hang under the staging root, so the paths written start with it although
    // the text read had "@/Upper".
    EXPECT_EQ(written("bones"), R"(["@/Staging/Upper","@/Staging/Lower"])");
    EXPECT_EQ(m.vertexWeights(2), (std::vector<BoneWeight>{{0, 0.5f}, {1, 0.5f}}));
}
