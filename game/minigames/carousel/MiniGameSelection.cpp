/*
 * Serves two roles, which contract() tells apart by whether the carousel lists hold anything. As a
 * carousel it shifts the icons round the slots and turns a chosen game number into a scene number.
 * As a tappable object it saves the state on a press and opens the scene of myIndex after a short
 * wait. Both roles store the active scene's number in the static backSceneLoadingIndex before they
 * hand over to LoadingScene, since that is where the mini-games return to.
 */
#include "game/minigames/carousel/MiniGameSelection.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/ads/AnalyticsVantor.h"
#include "game/economy/RewardedVideoScript.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/shell/LoadingScene.h"

namespace park {

namespace {

constexpr float kPanelSeconds = 1.0f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kSaveWait = 0.5f;
// Slots 0..3 take sibling positions 3..0, so the centre icon draws over the rest.
constexpr int kOrderedSlots = 4;

// The scenes a player can leave for a mini-game, and the catalogue number that brings them back.
constexpr std::array<std::pair<std::string_view, int>, 12> kReturnPoints{{
    {"Main Menu", 4},
    {"Chair Swing Ride", 0},
    {"Ferris Wheel", 1},
    {"Hammer Hit", 2},
    {"Hit & Win", 3},
    {"Main Scene", 5},
    {"Merrygo Round", 6},
    {"Pirate Boat", 7},
    {"Pool Party", 8},
    {"Rides Menu", 9},
    {"Roller Coaster", 10},
    {"Dress Up", 11},
}};

engine::vec3 scaleOfSlot(int slot) {
    if (slot == 0) return {1.5f, 1.5f, 0.0f};
    if (slot == 2 || slot == 4) return {1.0f, 1.0f, 0.0f};
    return {1.2f, 1.2f, 0.0f};
}

void showVideoButton(bool shown) {
    if (RewardedVideoScript* videos = RewardedVideoScript::instance.get())
        if (engine::SceneObject* button = videos->videoAdButton.get()) button->setActive(shown);
}

} // namespace

void MiniGameSelection::NextBackBtnClicked(bool status) {
    const int n = static_cast<int>(positions.size());
    // The shortest of the three lists bounds both loops, so lists of unequal length are not read
    // past their end.
    const std::size_t count = std::min({positions.size(), gamesIcon.size(), currentPos.size()});
    if (n == 0) return;

    // Collected by slot first, because the sibling order below goes by slot while the icons are
    // stored in their own fixed order.
    std::array<engine::Transform*, kOrderedSlots> bySlot{};
    for (std::size_t i = 0; i < count; ++i) {
        int& slot = currentPos[i];
        // Each slot moves by one and wraps: with 5 positions, next takes slot 4 to 0 and back
        // takes slot 0 to 4. As the icons shift together, no two come to share a slot.
        slot += status ? 1 : -1;
        if (slot >= n) slot = 0;
        if (slot < 0) slot = n - 1;
        if (engine::SceneObject* icon = gamesIcon[i].get())
            if (slot < kOrderedSlots) bySlot[static_cast<std::size_t>(slot)] = &icon->transform();
    }
    // From the back to the front, so that each move leaves the ones already placed in place.
    for (int slot = kOrderedSlots - 1; slot >= 0; --slot)
        if (engine::Transform* icon = bySlot[static_cast<std::size_t>(slot)])
            icon->setSiblingIndex(kOrderedSlots - 1 - slot);

    for (std::size_t j = 0; j < count; ++j) {
        engine::SceneObject* icon = gamesIcon[j].get();
        if (!icon) continue;
        const int slot = currentPos[j];
        engine::ui::Button* button = icon->getComponent<engine::ui::Button>();
        if (button) button->interactable = false;
        icon->transform().setLocalScale(scaleOfSlot(slot));
        if (button) button->interactable = slot == 0;
        if (engine::Transform* target = positions[static_cast<std::size_t>(slot)].get())
            engine::tween::move(icon->transform(), target->position(), kTurnSeconds);
    }
    play(miniGameMove);
}

void MiniGameSelection::ActivatePanel() {
    // ClosePanel() leaves the parent switched off, so it must be on again before the panel can be
    // seen opening.
    if (engine::Transform* root = transform().parent()) root->object().setActive(true);
    panelTween_.kill(); // a close still running would hide the panel again when it ends
    panelTween_ = engine::tween::scaleY(transform(), kOpenScaleY, kPanelSeconds);
    showVideoButton(false);
    play(miniGameOpen);
    AnalyticsVantor::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::MiniGameSelection,
                                 "Mini Game Selection Activate");
}

void MiniGameSelection::ClosePanel() {
    // An opening tween still running would work against the closing one on the same scale.
    panelTween_.kill();
    // The tween may end after this component is gone, so the callback holds a Ref and looks it up
    // again instead of capturing `this`.
    engine::Ref<MiniGameSelection> self(this);
    panelTween_ = engine::tween::scaleY(transform(), 0.0f, kPanelSeconds).onComplete([self] {
        MiniGameSelection* me = self.get();
        if (!me) return;
        // Done at the end of the tween, as hiding the parent sooner would cut the closing
        // animation off.
        if (engine::Transform* root = me->transform().parent()) root->object().setActive(false);
        showVideoButton(true);
    });
    play(miniGameClose);
}

void MiniGameSelection::GameIconClicked(int index) {
    LoadSelectedGame(index);
}

void MiniGameSelection::LoadSelectedGame(int gameNumber) {
    ClosePanel();
    play(miniGameClick);
    if (const auto scene = sceneNumberOfGame(gameNumber)) miniGameIndex_ = *scene;
    // Must come before the load, while the scene being left is still the active one.
    rememberCurrentScene();
    LoadingScene::LoadScene(miniGameIndex_);
}

void MiniGameSelection::onPress() {
    // While the delayed load is pending, another press would save again and schedule a second
    // load.
    if (isCallPending(&MiniGameSelection::continueTappedLoad)) return;
    if (engine::Collider* collider = getComponent<engine::Collider>()) collider->setEnabled(false);
    // With a saver present the load is put off by kSaveWait after the save is started; without one
    // there is nothing to wait for.
    if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) {
        saver->SaveTheState();
        callLater(&MiniGameSelection::continueTappedLoad, kSaveWait);
        return;
    }
    continueTappedLoad();
}

void MiniGameSelection::continueTappedLoad() {
    play(miniGameClick);
    rememberCurrentScene();
    LoadingScene::LoadScene(myIndex);
}

std::optional<int> MiniGameSelection::sceneNumberOfGame(int gameNumber) {
    switch (gameNumber) {
    case 1:
        return 12;
    case 2:
        return 13;
    case 3:
        return 14;
    case 6:
        return 15;
    // These two have no scene, so LoadSelectedGame() keeps the number it held before.
    case 4:
    case 5:
        return std::nullopt;
    // Any other game number leads to 4, the number kReturnPoints lists for "Main Menu".
    default:
        return 4;
    }
}

std::optional<int> MiniGameSelection::returnNumberOf(std::string_view sceneName) {
    // Names must match exactly, so a scene renamed in the project needs its entry here renamed
    // too.
    for (const auto& [name, number] : kReturnPoints)
        if (name == sceneName) return number;
    return std::nullopt;
}

void MiniGameSelection::rememberCurrentScene() {
    // By name, not by build-list position: a list still missing scenes keeps the same answer.
    if (const auto number = returnNumberOf(engine::SceneManager::get().activeSceneName())) {
        backSceneLoadingIndex = *number;
    } else {
        engine::log::error("No Case Match");
        // A scene without an entry returns to 0, the number listed for "Chair Swing Ride".
        backSceneLoadingIndex = 0;
    }
    // Traces and replays see the return point here.
    engine::log::info("mini-games return to scene number {}", backSceneLoadingIndex);
}

// An empty clip name or an unset source just means silence, so the callers need no checks of their
// own.
void MiniGameSelection::play(const std::string& clip) {
    if (clip.empty()) return;
    if (engine::AudioSource* source = miniGameAudioSource.get()) source->playOnce(clip);
}

void MiniGameSelection::contract(const MiniGameSelection& self, engine::SceneContract& need) {
    need.set(self.miniGameAudioSource, "miniGameAudioSource");
    // One filled list is enough to count as a carousel, so a half-filled one is reported for its
    // gaps rather than taken for a tappable object.
    const bool carousel =
        !self.positions.empty() || !self.gamesIcon.empty() || !self.currentPos.empty();
    if (!carousel) {
        // A tappable object: pressed on its collider, it opens the scene of myIndex.
        need.component<engine::Collider>("a collider to be pressed on");
        need.require(LoadingScene::sceneNameOf(self.myIndex).has_value(),
                     "\"myIndex\" a scene number of the catalogue");
        return;
    }
    // Opening and closing switch the parent on and off, so the panel needs one above it.
    need.require(!need.isRoot(self.object()), "a panel root as its parent");
    const std::size_t n = self.positions.size();
    if (!need.require(self.gamesIcon.size() == n && self.currentPos.size() == n,
                      "as many \"gamesIcon\" and \"currentPos\" entries as \"positions\""))
        return;
    // Out-of-range slots are skipped and the set drops duplicates, so its size reaches n just when
    // each slot occurs once: {0, 1, 1} for three positions gives 2 and fails.
    std::set<int> slots;
    for (int slot : self.currentPos)
        if (slot >= 0 && slot < static_cast<int>(n)) slots.insert(slot);
    need.require(slots.size() == n, "\"currentPos\" holding each slot 0..n-1 once");
    for (const auto& slot : self.positions)
        need.set(slot, "positions");
    for (const auto& icon : self.gamesIcon)
        if (const engine::SceneObject* o = need.set(icon, "gamesIcon"))
            need.component<engine::ui::Button>(*o, "a button to choose its game");
}

} // namespace park
