/*
 * Builds small dressing scenes for tests: characters with switchable dress and shoe variants, and
 * the loose cloths and shoe pairs that trade variants with them. The constructor registers the
 * sprites first, because items look their pictures up by the names that folded, open and shoe make
 * from a variant index. Pictures, dress objects and items share that index, so a swap can be
 * checked by comparing numbers. A test creates its objects, lets a frame pass, calls dropAt and
 * reads the result through worn and picture.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/characters/ShoeAttacher.h"
#include "game/characters/Unfolded.h"
#include "tests/game/characters/CharactersFixture.h"

namespace parktest {

// Characters with dress and shoe variants, and the cloths and shoe pairs that dress them.
// Folded cloth k is 1 + 0.2 k wide, open cloth k hangs from its top edge, 1.5 + 0.1 k long.
struct ClothesTest : CharactersTest {
    // Variant indices run from 0 to 3. The texture lists in shoes spell out four names and have to
    // change along with this number.
    static constexpr int kVariants = 4;
    static constexpr const char* kTag = "FemaleCharacter";

    ClothesTest() {
        for (int k = 0; k < kVariants; ++k) {
            sprite(folded(k), 100 + 20 * k, 60);
            // The pivot in the middle of the top edge puts the picture below the object's
            // position: open cloth 1 is 1.6 high, so its centre lies 0.8 below.
            addSprite(open(k), 80, 150 + 10 * k, {0.5f, 1.0f});
            sprite(shoe(1, k), 40, 30);
            sprite(shoe(2, k), 40, 30);
        }
    }

    static std::string folded(int k) { return "Folded" + std::to_string(k); }
    static std::string open(int k) { return "Open" + std::to_string(k); }
    static std::string shoe(int foot, int k) {
        return "Shoe" + std::to_string(foot) + "_" + std::to_string(k);
    }
    static std::vector<std::string> all(std::string (*name)(int)) {
        std::vector<std::string> out;
        for (int k = 0; k < kVariants; ++k)
            out.push_back(name(k));
        return out;
    }
    static void addSprite(const std::string& name, int w, int h, vec2 pivot) {
        Sprite s;
        s.name = name;
        s.image = name + ".png";
        s.width = w;
        s.height = h;
        s.pivot = pivot;
        Sprites::atlas().add(s);
    }

    // A character wearing dress `dress` and shoes `shoes` of kVariants each, standing in the
    // scene with its hands shown.
    park::CharacterManager& character(const std::string& name, vec2 position, int dress, int shoes,
                                      const std::string& tag = kTag) {
        SceneObject& o = at(name, position);
        o.setTag(tag);
        o.addComponent<BoxCollider>().setSize({1, 2});
        return inactive<park::CharacterManager>(o, [&](park::CharacterManager& c) {
            c.isInCharacterBar = false;
            for (int k = 0; k < kVariants; ++k) {
                const std::string n = std::to_string(k);
                c.arrayOfDress.emplace_back(&tw.object(name + "Dress" + n, &o.transform()));
                c.arrayOfShoes1.emplace_back(&tw.object(name + "ShoeL" + n, &o.transform()));
                c.arrayOfShoes2.emplace_back(&tw.object(name + "ShoeR" + n, &o.transform()));
            }
            // The shown variant and the stored number are both set, so that worn and
            // currentDressNumber agree before the first swap.
            c.ChangeMyDressTo(dress);
            c.ChangeMyShoesTo(shoes);
            c.currentDressNumber = dress;
            c.currentShoeNumber = shoes;
            c.arrayOfHands = {&tw.object(name + "LeftHand", &o.transform()).transform(),
                              &tw.object(name + "RightHand", &o.transform()).transform()};
        });
    }
    // As the panel leaves a character standing in it.
    static void hideHands(park::CharacterManager& c) {
        c.isInCharacterBar = true;
        for (auto& hand : c.arrayOfHands)
            hand->object().setActive(false);
    }

    park::ClothAttacherObjects& cloth(const std::string& name, vec2 position, int variant,
                                      Transform* parent = nullptr) {
        // The position is in world space even under a parent: a cloth at (-3, 2) under a rack at
        // (-4, 2) gets the local position (1, 0).
        SceneObject& o = at(name, position, parent);
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSpriteByName(folded(variant));
        r.setSortingOrder(5);
        // Measured after the picture is set, so the box fits it: variant 3 gives 1.6 by 0.6.
        o.addComponent<BoxCollider>().setSize(r.drawnSize());
        return inactive<park::ClothAttacherObjects>(o, [&](park::ClothAttacherObjects& c) {
            c.arrayOfFoldedTextures = all(folded);
            c.arrayOfunFoldedTextures = all(open);
            c.currentIndexHolding = variant;
            c.targetObjectTag = kTag;
        });
    }

    park::ShoeAttacher& shoes(const std::string& name, vec2 position, int variant) {
        SceneObject& o = at(name, position);
        // The pair has one box on the parent, while the renderers sit on its two children; tests
        // reach the pictures through child 0 and child 1.
        o.addComponent<BoxCollider>().setSize({0.8f, 0.3f});
        for (int foot = 1; foot <= 2; ++foot) {
            SceneObject& s = at(name + std::to_string(foot),
                                position + vec2(foot == 1 ? -0.2f : 0.2f, 0), &o.transform());
            auto& r = s.addComponent<SpriteRenderer>();
            r.setSpriteByName(shoe(foot, variant));
            r.setSortingOrder(7);
        }
        return inactive<park::ShoeAttacher>(o, [&](park::ShoeAttacher& s) {
            s.arrayOfShoeTexture1 = {shoe(1, 0), shoe(1, 1), shoe(1, 2), shoe(1, 3)};
            s.arrayOfShoeTexture2 = {shoe(2, 0), shoe(2, 1), shoe(2, 2), shoe(2, 3)};
            s.currentIndexHolding = variant;
            s.targetObjectTag = kTag;
        });
    }

    // Lets go of an item without the mover. No pickup happens, so before InteractedWith the
    // parent, sorting layer and order are still the old ones, and a test that depends on the held
    // state has to set it up itself.
    static void dropAt(park::Interactable& it, vec2 where) {
        it.transform().setPosition(vec3(where, 0.0f));
        it.InteractedWith();
    }

    // The dresses a character shows, by index.
    static std::vector<int> worn(const std::vector<Ref<SceneObject>>& variants) {
        // A list rather than one index, so that two variants shown at once, or none, fail the
        // comparison.
        std::vector<int> out;
        for (std::size_t k = 0; k < variants.size(); ++k)
            if (variants[k]->activeSelf()) out.push_back(static_cast<int>(k));
        return out;
    }
    static const std::string& picture(const park::Interactable& it) {
        return it.getComponent<SpriteRenderer>()->spriteName();
    }
    static const std::string& picture(const SceneObject& o) {
        return o.getComponent<SpriteRenderer>()->spriteName();
    }
};

} // namespace parktest
