/*
 * Taps, turn tweens and a per-frame update cooperate through the static state. A press counts the
 * card in `turning`; turnedUp moves it to `doCheck` and stores its name; at two, onUpdate calls
 * judge, which either removes the pair's colliders or schedules turnBackPair. The same update
 * drains the bar and leads to win or fail. StartGamePlay has to come first, as onUpdate does
 * nothing before it, and setTable opens and closes the table by switching the cards' colliders.
 */
#include "game/minigames/matchcard/Check.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioSounds.h"
#include "game/audio/SoundManager.h"
#include "game/economy/CoinSystem.h"
#include "game/minigames/flow/MiniGameFlow.h"

namespace park {

namespace {

// Half of a turn: squeezing and opening together take 0.3 s.
constexpr float kHalfTurn = 0.15f;
constexpr float kShowMismatch = 0.4f;
constexpr float kFailWait = 0.5f;
constexpr const char* kTimer = "Sounds";
constexpr const char* kCompleted = "Mini Game CardMatching Completed ";
constexpr const char* kFailed = "Mini Game CardMatching Fail";
constexpr const char* kAgain = "Mini Game MatchCard Again";

void playClip(std::string AudioSounds::*clip) {
    if (AudioSounds* clips = AudioSounds::instance.get()) playEffect(clips->*clip);
}

// Turns `card` over in two halves: squeezed to nothing, its back moved to `backOrder`, and
// opened again; then `done`.
void turn(engine::SceneObject& card, int backOrder, std::function<void()> done) {
    engine::Ref<engine::SceneObject> ref(card);
    // The back changes its order at zero width, where the swap cannot be seen. A card gone by then
    // ends the turn without calling `done`.
    engine::tween::scaleX(card.transform(), 0.0f, kHalfTurn)
        .onComplete([ref, backOrder, done = std::move(done)]() mutable {
            engine::SceneObject* c = ref.get();
            if (!c) return;
            if (auto* back = c->getComponent<engine::SpriteRenderer>())
                back->setSortingOrder(backOrder);
            engine::tween::scaleX(c->transform(), 1.0f, kHalfTurn).onComplete(std::move(done));
        });
}

} // namespace

void Check::resetStatics() {
    gameobjectsNames = {};
    doCheck = 0;
    numberOfMatches = 0;
    barDecrement = kBarStart;
    breakk = false;
    turning = 0;
    leaving = false;
    waitingToTurnBack = false;
}

// Runs for each card, with the same result each time: the start panel up, the table off and the
// shared counts back at their start.
void Check::onCreate() {
    if (engine::SceneObject* p = popUp.get()) p->setActive(true);
    setTable(false);
    resetStatics();
}

void Check::StartGamePlay() {
    isGameStart = true;
    if (engine::SceneObject* p = popUp.get()) p->setActive(false);
    setTable(true);
}

bool Check::canTurnUp() {
    // Turning cards count like face-up ones: one up and one turning make 2, so a third is refused,
    // while one up and none turning leave room for a second.
    return !breakk && !waitingToTurnBack && doCheck + turning < 2;
}

void Check::onPress() {
    if (up_ || !canTurnUp()) return;
    playClip(&AudioSounds::cardflip);
    // Closed for the length of the turn; turnedUp opens it again if a second card is still wanted.
    setTable(false);
    up_ = true;
    ++turning;
    engine::Ref<Check> self(this);
    turn(object(), kBackBehind, [self] {
        if (Check* me = self.get()) me->turnedUp();
    });
}

void Check::turnedUp() {
    // The card passes from `turning` to `doCheck`, so the sum canTurnUp tests is the same before
    // and after.
    --turning;
    if (doCheck >= 2) { // never: a third card does not start turning while two are up
        engine::log::error("card \"{}\" turned up beside a waiting pair", object().name());
        return;
    }
    // `doCheck` is also the free slot: 0 for the first card, 1 for the second.
    gameobjectsNames[static_cast<std::size_t>(doCheck)] = object().name();
    ++doCheck;
    // With two up the table stays off until they are judged.
    if (doCheck < 2 && turning == 0) setTable(true);
    // Face up, it cannot be pressed again.
    if (auto* own = getComponent<engine::BoxCollider>()) own->setEnabled(false);
}

void Check::onUpdate() {
    if (!isGameStart) return;

    // The last step may take the value just below 0; after that this block no longer runs.
    if (barDecrement >= 0.0f && fillBar) {
        barDecrement -= kBarStep;
        engine::SpriteRenderer& bar = *fillBar;
        // A width of 0 or less would draw the sprite's own size: a full bar at the end.
        if (barDecrement > 0.0f)
            bar.size.x = barDecrement;
        else
            bar.setEnabled(false);
    }
    if (barDecrement <= 0.0f && numberOfMatches != kPairs && !breakk) {
        // Set before the delayed call, so fail is scheduled once and not again on each later
        // frame.
        breakk = true;
        callLater(&Check::fail, kFailWait);
    }
    // Judged before the win test, so a seventh pair wins in this same frame, even if the bar has
    // just run out; fail then finds the next button active and returns.
    if (doCheck == 2) judge();
    if (numberOfMatches == kPairs && !(nextButton && nextButton->activeSelf())) win();
}

void Check::judge() {
    // Cleared first, or the next frame would judge the same two names again.
    doCheck = 0;
    engine::SceneObject* a = cardNamed(gameobjectsNames[0]);
    engine::SceneObject* b = cardNamed(gameobjectsNames[1]);
    const std::string picture = a ? pictureOf(*a) : std::string();
    // A missing card, the same card found twice or an empty picture counts as a mismatch.
    if (a && b && a != b && !picture.empty() && picture == pictureOf(*b)) {
        engine::log::info("Match");
        for (engine::SceneObject* card : {a, b})
            if (auto* collider = card->getComponent<engine::BoxCollider>())
                world().destroyNow(collider);
        playClip(&AudioSounds::matchcard);
        ++numberOfMatches;
        setTable(true);
        return;
    }
    setTable(false);
    mismatched_ = {engine::Ref<engine::SceneObject>(a), engine::Ref<engine::SceneObject>(b)};
    // `doCheck` is already 0 here, so this flag alone keeps a new card from turning until the pair
    // starts back.
    waitingToTurnBack = true;
    callLater(&Check::turnBackPair, kShowMismatch);
}

void Check::turnBackPair() {
    waitingToTurnBack = false;
    engine::Ref<Check> self(this);
    for (auto& ref : mismatched_) {
        engine::SceneObject* card = ref.get();
        if (!card) continue;
        ++turning;
        // Each finished turn lowers the count: from 2 to 1 the table stays closed, from 1 to 0 it
        // opens.
        turn(*card, kBackInFront, [self, ref] {
            --turning;
            if (engine::SceneObject* c = ref.get())
                if (auto* check = c->getComponent<Check>()) check->up_ = false;
            if (Check* me = self.get())
                if (turning == 0) me->setTable(true);
        });
    }
    mismatched_ = {};
    // Reached with 0 when neither card was there to turn, so no callback would open the table.
    if (turning == 0) setTable(true);
}

void Check::win() {
    // Stops onUpdate on this card, so the bar halts and the win is paid once.
    isGameStart = false;
    if (engine::SceneObject* next = nextButton.get()) next->setActive(true);
    minigame::celebrate(world(), winParticles, kTimer);
    minigame::payWin(kCompleted);
}

void Check::fail() {
    // The last pair found as the bar ran out: the win stands.
    if (nextButton && nextButton->activeSelf()) return;
    if (engine::SceneObject* panel = failPopup.get()) panel->setActive(true);
    minigame::reportFail(kFailed);
}

void Check::play12() {
    // The flag is shared with Retry, so whichever button comes first shuts out the other as well.
    if (std::exchange(leaving, true)) return; // a double tap loads once
    // Traces and replays see where the buttons lead.
    engine::log::info("match card: to scene number {}", minigame::returnSceneNumber());
    minigame::leave(world());
}

void Check::Retry() {
    if (std::exchange(leaving, true)) return;
    engine::log::info("match card: to scene number {}", kScene);
    minigame::retry(kScene, kAgain);
}

void Check::setTable(bool enabled) {
    for (const auto& ref : gameobjects)
        if (engine::SceneObject* card = ref.get())
            if (auto* collider = card->getComponent<engine::BoxCollider>())
                collider->setEnabled(enabled);
}

// Returns the first card of that name, which is why the contract asks for distinct names.
engine::SceneObject* Check::cardNamed(const std::string& name) const {
    for (const auto& ref : gameobjects)
        if (engine::SceneObject* card = ref.get())
            if (card->name() == name) return card;
    return nullptr;
}

std::string Check::pictureOf(const engine::SceneObject& card) {
    const engine::Transform& t = card.transform();
    // Both levels are checked before the grandchild is read; a card without them gives an empty
    // name, which never matches.
    if (t.childCount() == 0 || t.child(0)->childCount() == 0) return {};
    const auto* picture = t.child(0)->child(0)->object().getComponent<engine::SpriteRenderer>();
    return picture ? picture->spriteName() : std::string();
}

void Check::contract(const Check& self, engine::SceneContract& need) {
    need.component<engine::BoxCollider>("a box collider to be tapped");
    need.component<engine::SpriteRenderer>("a sprite renderer for its back");
    need.require(!pictureOf(self.object()).empty(),
                 "a picture: a sprite on its first child's first child");
    need.set(self.fillBar, "fillBar");
    need.set(self.popUp, "popUp");
    need.set(self.failPopup, "failPopup");
    need.set(self.nextButton, "nextButton");
    need.single<AudioSounds>();
    need.single<SoundManager>();
    need.single<CoinSystem>();
    need.object(kTimer);

    bool holdsItself = false;
    std::set<std::string> names;
    std::map<std::string, int> pictures;
    for (const auto& ref : self.gameobjects) {
        const engine::SceneObject* card = need.set(ref, "gameobjects");
        if (!card) continue;
        holdsItself = holdsItself || card == &self.object();
        // A set drops repeats, so two cards of one name among fourteen leave 13 names and fail the
        // size test below.
        names.insert(card->name());
        ++pictures[pictureOf(*card)];
    }
    need.require(holdsItself, "itself among \"gameobjects\"");
    need.require(names.size() == self.gameobjects.size(),
                 "\"gameobjects\" with a name of its own each (cards are found by name)");
    // An even count is enough, so four cards with one picture pass as two pairs.
    const bool pairs = std::all_of(pictures.begin(), pictures.end(), [](const auto& p) {
        return !p.first.empty() && p.second % 2 == 0;
    });
    need.require(self.gameobjects.size() == 2 * kPairs && pairs,
                 "\"gameobjects\" of fourteen cards, seven pairs of pictures");
}

} // namespace park
