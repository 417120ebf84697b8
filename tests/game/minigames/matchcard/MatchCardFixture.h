#pragma once

#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "engine/analytics/MemoryAnalytics.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/AudioSounds.h"
#include "game/minigames/matchcard/Check.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/kits/CameraKit.h"

namespace parktest {

// A match-card table as the scene has it: fourteen cards in two rows of seven under "Table",
// each with its back in front (order 2) and its picture on its first child's first child, the
// pictures in pairs ("pic0".."pic6", card i showing pic i/2); the timer bar, the start popup,
// the win and fail panels, the mini-game clips, the wallet and three celebration particles.
// Built inactive and shown at once, so every card's start runs in one batch; not started.
// One world at a time: a table of cases makes one per case.
struct MatchCardTable : Economy, CameraKit {
    std::vector<SceneObject*> cards;
    SpriteRenderer* bar = nullptr;
    SceneObject* popUp = nullptr;
    SceneObject* failPopup = nullptr;
    SceneObject* nextButton = nullptr;
    std::vector<ParticleSystem*> particles;

    MatchCardTable() : CameraKit(tw) {
        for (const char* clip : {"cardflip", "matchcard"})
            AudioClipLibrary::add(AudioClip{clip, std::string("sounds/") + clip + ".wav", 0.3f});
        sprite("cards_back", 120, 160);
        sprite("cards_bar", 100, 52);
        for (int k = 0; k < park::Check::kPairs; ++k)
            sprite("pic" + std::to_string(k), 100, 100);

        auto& clips = tw.object("Clips").addComponent<park::AudioSounds>();
        clips.cardflip = "cardflip";
        clips.matchcard = "matchcard";
        addWallet();

        SceneObject& barObject = placeAt(tw, "Bar", {-2.7f, 4.5f});
        bar = &barObject.addComponent<SpriteRenderer>();
        bar->setSpriteByName("cards_bar");
        bar->drawMode = SpriteRenderer::DrawMode::Sliced;
        bar->size = {park::Check::kBarStart, 0.52f};
        popUp = &tw.object("Start Popup");
        failPopup = &tw.object("Fail Panel");
        failPopup->setActive(false);
        nextButton = &tw.object("Win Panel");
        nextButton->setActive(false);
        for (int i = 0; i < 3; ++i) {
            particles.push_back(
                &inactive<ParticleSystem>(tw.object("Confetti " + std::to_string(i)),
                                          [](ParticleSystem& p) { p.playOnAwake = false; }));
        }
    }

    int coins() { return prefs().getInt("Coins"); }

    // The table, its cards shown (and created) together; `spoil` may change a card's settings
    // before that.
    template <class F>
    void deal(F spoil) {
        SceneObject& table = tw.object("Table");
        table.setActive(false);
        for (int i = 0; i < 2 * park::Check::kPairs; ++i) {
            SceneObject& card =
                placeAt(tw, "Card " + std::to_string(i),
                        {-6.0f + 2.0f * static_cast<float>(i % 7), i < 7 ? 1.5f : -1.5f},
                        &table.transform());
            auto& back = card.addComponent<SpriteRenderer>();
            back.setSpriteByName("cards_back");
            back.setSortingOrder(park::Check::kBackInFront);
            card.addComponent<BoxCollider>().setSize({1.2f, 1.6f});
            SceneObject& face = tw.object("Face", &card.transform());
            SceneObject& picture = tw.object("Picture", &face.transform());
            picture.addComponent<SpriteRenderer>().setSpriteByName("pic" + std::to_string(i / 2));
            cards.push_back(&card);
        }
        for (SceneObject* card : cards) {
            auto& check = card->addComponent<park::Check>();
            for (SceneObject* c : cards)
                check.gameobjects.push_back(c);
            check.fillBar = bar;
            check.popUp = popUp;
            check.failPopup = failPopup;
            check.nextButton = nextButton;
            for (ParticleSystem* p : particles)
                check.winParticles.push_back(p);
            spoil(check);
        }
        table.setActive(true);
        tw.frame();
    }
    void deal() {
        deal([](park::Check&) {});
    }

    // The card the start button is bound to.
    park::Check& starter() { return *cards.front()->getComponent<park::Check>(); }
    void start() {
        starter().StartGamePlay();
        tw.frame();
    }

    SceneObject& card(int i) { return *cards[static_cast<std::size_t>(i)]; }
    BoxCollider* collider(int i) { return card(i).getComponent<BoxCollider>(); }
    bool pressable(int i) {
        BoxCollider* c = collider(i);
        return c && c->enabled();
    }
    bool faceUp(int i) {
        return card(i).getComponent<SpriteRenderer>()->sortingOrder() == park::Check::kBackBehind;
    }

    // A finger down on the card and up a frame later.
    void tap(int i) {
        tw.touchDown(0, px(vec2(pos(card(i)))));
        tw.frame();
        tw.touchUp(0);
        tw.frame();
    }
    // Tapped, and its turn (0.3 s) over.
    void turnUp(int i) {
        tap(i);
        tw.seconds(0.35);
    }
    // Both turned, the pair judged, and a mismatch turned back (0.4 s + 0.3 s).
    void turnPair(int i, int j) {
        turnUp(i);
        turnUp(j);
        tw.seconds(0.8);
    }

    int plays(const std::string& clip) { return audio().countPlays(clip); }
    int events(const std::string& event, const std::string& text) {
        int n = 0;
        for (const auto& e : analytics.events())
            if (e.name == "MiniGame" && e.parameters == analytics::Parameters{{event, text}}) ++n;
        return n;
    }
    // What the cards' contracts find missing in the scene as it stands: needs of the scene and
    // needs of the first card (every card has the same settings).
    std::vector<std::string> cardNeeds() {
        std::vector<SceneObject*> roots;
        for (const auto& root : tw->scene().roots())
            roots.push_back(root.get());
        std::vector<std::string> out;
        for (const LoadIssue& i : checkContracts("Test", roots))
            if (i.object == cards.front()->path() ||
                (i.object.empty() && i.message.find("Check") != std::string::npos))
                out.push_back(i.message);
        return out;
    }

    int logged(const std::string& text) {
        int n = 0;
        for (const auto& l : tw.logs().lines())
            n += l.text == text;
        return n;
    }
};

struct MatchCardTest : ::testing::Test, MatchCardTable {};

} // namespace parktest
