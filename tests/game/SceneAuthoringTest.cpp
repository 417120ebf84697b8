/*
 * Tests game components as scene files see them, from two sides. One test scans the game's headers
 * for declared component types, looks each up in the registry and passes its default settings
 * through write and read. The other loads a small scene from text, activates it and drags an item
 * onto a shelf, so that the authored settings are proved by what the game does with them.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/Registry.h"
#include "engine/scene/EngineTypes.h"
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
    // The base fixture has already built its world by the time this body runs; the engine's own
    // types, such as the colliders named in the scene text, are registered before any test loads
    // it.
    SceneAuthoringTest() { registerEngineTypes(); }
};

} // namespace

namespace {

// Reads a setting outside any scene: failures are kept, references and assets ignored.
struct CollectingReadContext final : ReadContext {
    std::vector<std::string> failures;
    void fail(const std::string& message) override { failures.push_back(message); }
    // A reference can't be resolved without a scene, so its text is kept among the failures. The
    // round trip therefore accepts a default only if reading it back asks for no reference.
    void reference(const std::string& text, Assign) override { failures.push_back(text); }
    void asset(AssetKind, const std::string&) override {}
    void enterIndex(std::size_t) override {}
    void leaveIndex() override {}
    void enterField(std::string_view) override {}
    void leaveField() override {}
};

// Every component type the game's sources declare, read from the sources themselves, so that a
// type that was never registered is caught.
std::vector<std::string> declaredGameTypes() {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(PARKPLAY_SOURCE_CONTENT).parent_path() / "game";
    // The capture group takes the macro's first argument up to the comma: ENGINE_COMPONENT(Foo,
    // ...) yields "Foo". A declaration with a space before that comma would not match.
    const std::regex declared(R"(ENGINE_COMPONENT\((\w+),)");
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        // The extra parentheses keep this from being parsed as a function declaration. The text
        // needs a name because the regex iterators below point into it.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator it(text.begin(), text.end(), declared), e; it != e; ++it)
            out.push_back((*it)[1]);
    }
    // Directory iteration has no specified order; sorting keeps the order of checks and failure
    // messages the same on every machine.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST_F(SceneAuthoringTest, EveryGameTypeIsRegisteredDeclaresItsContractAndRoundTripsItsSettings) {
    const auto types = declaredGameTypes();
    // Guards against a wrong path or pattern: with an empty list the loop below would check
    // nothing and pass.
    ASSERT_GT(types.size(), 10u);
    for (const auto& name : types) {
        SCOPED_TRACE(name);
        const TypeInfo* info = Registry::find(name);
        ASSERT_NE(info, nullptr) << "not registered by its folder's register function";
        EXPECT_NE(info->contract, nullptr) << "declares no contract";
        // A type without a create function can't be instantiated, so only its registration and
        // contract are checked.
        if (!info->create) continue;
        // Each setting reads back what it writes, so a scene can carry every default.
        auto made = info->create();
        // The second object receives what the first one wrote, so the value has to travel through
        // the Json and not merely stay where it was.
        auto again = info->create();
        for (const FieldInfo& f : info->fields) {
            const Json written = f.ops->write(f.address(*made));
            CollectingReadContext ctx;
            f.ops->read(f.address(*again), written, ctx, AssetKind::None);
            EXPECT_EQ(ctx.failures, std::vector<std::string>{}) << f.name;
            EXPECT_EQ(f.ops->write(f.address(*again)), written) << f.name;
        }
    }
    EXPECT_NE(Registry::find("Interactable")->field("arrayOfAreasToCollideWith"), nullptr);
    EXPECT_NE(Registry::find("ItemMover")->field("interactableLayer"), nullptr);
}

TEST_F(SceneAuthoringTest, AnAuthoredItemIsDraggedOntoItsAuthoredShelf) {
    // The destruction is immediate, so the fixture's mover is gone before the one in the scene
    // text arrives.
    tw->destroyNow(mover->object()); // the scene brings its own
    SceneLoader loader(tw.world());
    auto roots = loader.loadText(kScene, "test scene", tw->stagingRoot());
    for (const auto& i : loader.issues())
        ADD_FAILURE() << i.text();
    {
        // The batch spans all the moves, so the roots become active as one set when it closes; the
        // inner braces close it before anything is looked up.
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
    // The drag starts at the cup's authored position. It ends inside the shelf's box, which is
    // centred on (3, 1) with size 2 by 1 and so covers x from 2 to 4 and y from 0.5 to 1.5.
    drag({-3, -2}, {3.2f, 1.1f});
    settle();
    EXPECT_EQ(cup.transform().parent(), tw->find("Shelf")->transform().find("Point"));
    // The shelf's authored order of 40 has replaced the 3 that the cup's own sprite was given.
    EXPECT_EQ(order(cup), 40);
    EXPECT_EQ(played("Sounds/Effects"), (std::vector<std::string>{"tap", "place"}));
}
