/*
 * Saves what the player left in a scene and puts it back at the next visit, matching record to
 * scene by index in the authored lists. Starting schedules begin, which takes a snapshot of the
 * scene and then either starts the delayed restore or lands the items as on a first visit. The
 * snapshot later stands in for objects that have gone, and a pending flag keeps a save from
 * overwriting a record not yet restored. Restoring checks the record before it changes anything,
 * then works from parents through places and looks to landing.
 */
#include "game/persistence/StateSaverAndLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Storage.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/characters/ShoeAttacher.h"
#include "game/input/MainScript.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/LockerObject.h"
#include "game/interaction/ObjectGenerator.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/interaction/StateChangerObject.h"
#include "game/interaction/SwitcherObject.h"

namespace park {

namespace {

constexpr float kRestoreDelay = 1.0f;

template <class T>
int count(const std::vector<engine::Ref<T>>& list) {
    return static_cast<int>(list.size());
}

// The first index at which `t` occurs in `list`, or -1.
int indexOf(const std::vector<engine::Ref<engine::Transform>>& list, const engine::Transform* t) {
    // Null is turned away first, since an unset list entry would compare equal to it and give a
    // false index.
    if (!t) return -1;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k].get() == t) return static_cast<int>(k);
    return -1;
}

// The layer of the first active sprite renderer, depth first, else of the first active mesh;
// for an item hidden with its whole place (a character in the closed panel), of its first
// renderer or mesh, so that it does not come back on another layer.
std::string layerOf(const engine::SceneObject& item) {
    if (const auto* r = item.getComponentInChildren<engine::SpriteRenderer>())
        return r->sortingLayer();
    if (const auto* m = item.getComponentInChildren<engine::SpriteMesh>()) return m->sortingLayer();
    if (const auto* r = item.getComponentInChildren<engine::SpriteRenderer>(true))
        return r->sortingLayer();
    if (const auto* m = item.getComponentInChildren<engine::SpriteMesh>(true))
        return m->sortingLayer();
    return {};
}

// Moves a group of parts as one block: the first part gets order c and the rest keep their
// distance from it. With c = 500, orders 3, 5 and 2 become 500, 502 and 499.
template <class R>
void sortFrom(const std::vector<R*>& parts, std::int64_t c) {
    if (parts.empty()) return;
    // Read before the loop, which overwrites the first part's order in its first turn.
    const std::int64_t r0 = parts.front()->sortingOrder();
    for (R* r : parts) {
        r->setSortingLayer("Default");
        r->setSortingOrder(
            engine::addClamped(static_cast<int>(std::clamp<std::int64_t>(c, INT32_MIN, INT32_MAX)),
                               std::int64_t{r->sortingOrder()} - r0));
    }
}

// Replays a stored touch through the object's own handlers instead of setting its count, so that
// whatever a touch does happens again.
void tap(engine::Behaviour& tapObject) {
    tapObject.onPress();
    tapObject.onRelease();
}

} // namespace

void StateSaverAndLoader::onCreate() {
    instance = this;
}

void StateSaverAndLoader::onStart() {
    myCamera = engine::Camera::main();
    savingFileName = engine::SceneManager::get().activeSceneName();
    const std::string fileName = MyLevelData::fileNameFor(savingFileName);
    // The scene's name comes from data: a name that can't be one file of the folder saves
    // nothing rather than writing somewhere else.
    if (auto path = world().module<engine::Storage>().folder().pathFor(fileName)) {
        // When the folder gives no path, nothing is set here; begin and SaveTheState take an empty
        // pathName as having no file to read or write.
        pathName = path->string();
        // What a save cut short by a crash left beside the record.
        engine::removeStaleTemporaries(*path);
    }
    engine::log::info("Saving Path Name = {}", pathName);
    // After every other start of the scene's first frame, so that the items have taken their
    // start places and looks before they are read or landed again.
    callLater(&StateSaverAndLoader::begin, 0.0f);
}

void StateSaverAndLoader::begin() {
    // Taken before anything is restored or landed. authored_ is still empty while this first
    // collect runs; later calls fall back on it for objects that have gone.
    authored_ = collect();
    std::error_code ec;
    if (!pathName.empty() && std::filesystem::exists(pathName, ec)) {
        restorePending_ = true;
        startRoutine(LoadTheState());
        return;
    }
    firstVisit();
}

void StateSaverAndLoader::firstVisit() {
    for (const auto& t : arrayOfInteractableForInitStoringOrder)
        if (t) ChangeMySortingOrder(*t);
    refresh();
}

void StateSaverAndLoader::ChangeMySortingOrder(engine::Transform& item) {
    // One hundredth of a world unit lower is one order higher, with no factor.
    const std::int64_t c = MainScript::depthOrderOf(item.position().y);
    // Sprites and meshes are two groups, so the first of each lands on c. Hidden parts are
    // included, so they have their depth already when they are shown.
    sortFrom(item.object().getComponentsInChildren<engine::SpriteRenderer>(true), c);
    sortFrom(item.object().getComponentsInChildren<engine::SpriteMesh>(true), c);
}

void StateSaverAndLoader::refresh() {
    for (const auto& area : arrayOfPlacingObjectsToRefresh) {
        if (!area) continue;
        // Landing may move items between areas; work on the list of this moment.
        std::vector<engine::Ref<Interactable>> items;
        for (Interactable* item : area->object().getComponentsInChildren<Interactable>())
            items.emplace_back(item);
        for (const auto& item : items)
            if (item) item->InteractedWith();
    }
}

MyLevelData StateSaverAndLoader::collect() {
    // Index i in the record is index i in the scene's list. An unset or gone entry keeps its slot,
    // since leaving it out would shift the ones behind it.
    MyLevelData data(count(arrayOfObjectStateToSave), count(arrayOfAllObjects),
                     count(arrayOfGeneratorsObjects), count(arrayOfSwitcherObjects),
                     count(arrayOfStateChangerObjects));
    const bool authored = authored_.has_value();
    // The first index of each listed object, looked up once per link rather than searched.
    std::unordered_map<const engine::Transform*, std::int32_t> first;
    first.reserve(arrayOfAllObjects.size());
    // try_emplace keeps the first index, so an object listed at 2 and 7 is known as 2, the same
    // answer indexOf gives.
    for (std::size_t k = 0; k < arrayOfAllObjects.size(); ++k)
        if (const engine::Transform* t = arrayOfAllObjects[k].get())
            first.try_emplace(t, static_cast<std::int32_t>(k));
    const auto index = [&](const engine::Transform* t) {
        const auto found = t ? first.find(t) : first.end();
        return found == first.end() ? -1 : found->second;
    };
    for (std::size_t k = 0; k < arrayOfAllObjects.size(); ++k) {
        const engine::Transform* t = arrayOfAllObjects[k].get();
        serializationInfo link{static_cast<std::int32_t>(k), -1};
        if (t) {
            link.childIndex = index(t);
            link.parentIndex = index(t->parent());
        } else if (authored) {
            // Gone since the scene started (a binned plate): it comes back as it was made.
            link = authored_->arrayOfStructure[k];
        }
        data.arrayOfStructure[k] = link;
    }
    for (std::size_t i = 0; i < arrayOfObjectStateToSave.size(); ++i) {
        Interactable* item = arrayOfObjectStateToSave[i].get();
        if (!item) {
            if (authored) copyItem(*authored_, i, data);
            continue;
        }
        const engine::Transform& t = item->transform();
        // Places are relative to the parent, so they mean something only together with the link
        // stored above.
        data.arrayOfPositionsX[i] = t.localPosition().x;
        data.arrayOfPositionsY[i] = t.localPosition().y;
        data.arrayOfPositionsZ[i] = t.localPosition().z;
        // One number is enough because apply uses it for both X and Y.
        data.arrayOfLocalScaleX[i] = t.localScale().x;
        data.arrayOfBaseSortingOrder[i] = item->GetLowesetSortingOrder();
        data.arrayOfSortingLayerName[i] = layerOf(item->object());
        data.arrayOfIsAllowToDrag[i] = item->isAllowToDrag;
        data.arrayOfActiveStatus[i] = item->object().activeSelf();
        // The variant of a cloth or a shoe pair goes into the dress array and its shoe entry stays
        // -1; other items keep -1 in both. wearable and wear tell the classes apart in the same
        // way, so a new kind needs a branch in all three.
        if (auto* character = dynamic_cast<CharacterManager*>(item)) {
            data.arrayOfDressNumber[i] = character->currentDressNumber;
            data.arrayOfShoeNumber[i] = character->currentShoeNumber;
        } else if (auto* cloth = dynamic_cast<ClothAttacherObjects*>(item)) {
            data.arrayOfDressNumber[i] = cloth->currentIndexHolding;
        } else if (auto* shoes = dynamic_cast<ShoeAttacher*>(item)) {
            data.arrayOfDressNumber[i] = shoes->currentIndexHolding;
        }
    }
    for (std::size_t j = 0; j < arrayOfGeneratorsObjects.size(); ++j)
        if (const auto& g = arrayOfGeneratorsObjects[j])
            data.arrayOfGeneratorObjectUsed[j] = g->currentIndexToActive;
    // true is the value for which apply does not tap, so it also stands for a switcher that has
    // gone. A gone state changer below keeps 0, for no taps.
    for (std::size_t j = 0; j < arrayOfSwitcherObjects.size(); ++j)
        data.arrayOfSwitcherObjectsUsed[j] =
            arrayOfSwitcherObjects[j] ? arrayOfSwitcherObjects[j]->touchCount : true;
    for (std::size_t j = 0; j < arrayOfStateChangerObjects.size(); ++j)
        if (const auto& s = arrayOfStateChangerObjects[j])
            data.arrayOfStateChangerObjectsUsed[j] = s->touchCount;
    if (engine::Camera* cam = myCamera.get()) data.CameraX = cam->transform().position().x;
    return data;
}

// Copies one item's slot in the arrays parallel to the items. A new per-item array must be added
// here too, or a gone item would be saved with the constructor's filler.
void StateSaverAndLoader::copyItem(const MyLevelData& from, std::size_t i, MyLevelData& to) {
    to.arrayOfPositionsX[i] = from.arrayOfPositionsX[i];
    to.arrayOfPositionsY[i] = from.arrayOfPositionsY[i];
    to.arrayOfPositionsZ[i] = from.arrayOfPositionsZ[i];
    to.arrayOfLocalScaleX[i] = from.arrayOfLocalScaleX[i];
    to.arrayOfBaseSortingOrder[i] = from.arrayOfBaseSortingOrder[i];
    to.arrayOfSortingLayerName[i] = from.arrayOfSortingLayerName[i];
    to.arrayOfIsAllowToDrag[i] = from.arrayOfIsAllowToDrag[i];
    to.arrayOfActiveStatus[i] = from.arrayOfActiveStatus[i];
    to.arrayOfDressNumber[i] = from.arrayOfDressNumber[i];
    to.arrayOfShoeNumber[i] = from.arrayOfShoeNumber[i];
}

void StateSaverAndLoader::SaveTheState() {
    engine::log::info("State is Saving,...");
    // Left before the saved state came back: the scene still shows what it was made with, and
    // writing that would wipe what the player left here last time.
    if (restorePending_) {
        engine::log::info("the saved state of \"{}\" is not back yet; it is kept as it is",
                          savingFileName);
        return;
    }
    // Closing the panel and locking the lockers come before collect, so that the record holds the
    // scene as these calls leave it.
    if (CharacterBarController* panel = CharacterBarController::instance.get()) panel->ClosePanel();
    for (LockerObject* locker : world().findObjectsOfType<LockerObject>())
        locker->LockObjects();

    const MyLevelData data = collect();
    for (const std::int32_t order : data.arrayOfBaseSortingOrder)
        engine::log::info("{}", order);
    if (pathName.empty()) {
        engine::log::error("scene \"{}\" can't be saved: its name can't be a file name",
                           savingFileName);
        return;
    }
    // A failed write is logged by the writer and keeps the old record; the player leaves
    // all the same.
    (void)engine::writeFileAtomic(pathName, data.encode());
}

// Decides whether a decoded record belongs to this scene, without changing anything. It runs while
// the file is read, so that a misfit is set aside like a damaged file, and again at the start of
// apply.
bool StateSaverAndLoader::fits(const MyLevelData& data, std::string* why) const {
    const auto same = [](std::size_t stored, std::size_t listed) { return stored == listed; };
    // Lengths come first because the loops below index the record by the scene's lists.
    // arrayOfPositionsX speaks for the other item arrays, which decode has already held to the
    // same length.
    if (same(data.arrayOfPositionsX.size(), arrayOfObjectStateToSave.size()) &&
        same(data.arrayOfStructure.size(), arrayOfAllObjects.size()) &&
        same(data.arrayOfGeneratorObjectUsed.size(), arrayOfGeneratorsObjects.size()) &&
        same(data.arrayOfSwitcherObjectsUsed.size(), arrayOfSwitcherObjects.size()) &&
        same(data.arrayOfStateChangerObjectsUsed.size(), arrayOfStateChangerObjects.size())) {
        // A place or size that is no number would lose the item (and upset the physics).
        const auto finite = [](const std::vector<float>& values) {
            return std::all_of(values.begin(), values.end(),
                               [](float v) { return std::isfinite(v); });
        };
        // Infinities are refused as well as NaN. Z is not tested because apply sets it to 0.
        if (!finite(data.arrayOfPositionsX) || !finite(data.arrayOfPositionsY) ||
            !finite(data.arrayOfLocalScaleX) || !std::isfinite(data.CameraX)) {
            if (why) *why = "a place or size that is not a number";
            return false;
        }
        // An empty array is a record without clothes, with nothing to test. The numbers are
        // checked here because wear passes them on as they are.
        if (!data.arrayOfDressNumber.empty())
            for (std::size_t i = 0; i < arrayOfObjectStateToSave.size(); ++i)
                if (const auto& item = arrayOfObjectStateToSave[i];
                    item &&
                    !wearable(*item, data.arrayOfDressNumber[i], data.arrayOfShoeNumber[i])) {
                    if (why) *why = "clothes that the scene does not have";
                    return false;
                }
        // Each stored tap is replayed: a count no changer can reach is no record of this scene.
        for (std::size_t j = 0; j < arrayOfStateChangerObjects.size(); ++j) {
            const auto& changer = arrayOfStateChangerObjects[j];
            const std::int32_t taps = data.arrayOfStateChangerObjectsUsed[j];
            // The upper bound is included: with 3 states, 0 to 3 taps pass while -1 and 4 are
            // refused. This also bounds the replay loop in apply.
            if (changer && (taps < 0 || taps > changer->stateCount())) {
                if (why) *why = "a state changer's count is beyond its states";
                return false;
            }
        }
        return true;
    }
    if (why) *why = "its lists differ from the scene's (the scene changed since it was saved)";
    return false;
}

bool StateSaverAndLoader::apply(const MyLevelData& data, std::string* why) {
    if (!fits(data, why)) return false;

    // Links go first, since the stored places are relative to the parents set here. The indices
    // need no range test: decode kept them within the stored list, and fits found that list as
    // long as this one.
    for (const serializationInfo& link : data.arrayOfStructure) {
        engine::Transform* t = arrayOfAllObjects[static_cast<std::size_t>(link.childIndex)].get();
        if (!t) continue;
        engine::Transform* parent =
            link.parentIndex < 0
                ? nullptr
                : arrayOfAllObjects[static_cast<std::size_t>(link.parentIndex)].get();
        if (link.parentIndex >= 0 && !parent) continue; // a parent gone since: leave it be
        // Setting the same parent again would move the object among its siblings.
        if (t->parent() != parent) t->setParent(parent, true);
    }

    if (engine::Camera* cam = myCamera.get()) {
        engine::vec3 p = cam->transform().position();
        p.x = data.CameraX;
        cam->transform().setPosition(p);
    }

    for (std::size_t j = 0; j < arrayOfGeneratorsObjects.size(); ++j)
        if (const auto& g = arrayOfGeneratorsObjects[j])
            g->currentIndexToActive = data.arrayOfGeneratorObjectUsed[j];
    // A stored false takes one tap and a stored true none. Taps add to the state the object is in,
    // so a second apply on the same scene would tap again.
    for (std::size_t j = 0; j < arrayOfSwitcherObjects.size(); ++j)
        if (const auto& s = arrayOfSwitcherObjects[j]; s && !data.arrayOfSwitcherObjectsUsed[j])
            tap(*s);
    // The changer is tested on every turn, because a tap may remove it. A count of 2 gives two
    // taps.
    for (std::size_t j = 0; j < arrayOfStateChangerObjects.size(); ++j)
        if (const auto& s = arrayOfStateChangerObjects[j])
            for (std::int32_t n = 0; n < data.arrayOfStateChangerObjectsUsed[j] && s; ++n)
                tap(*s);

    const std::size_t items = arrayOfObjectStateToSave.size();
    // After the taps, so that the stored place wins over whatever a tap moved. The single scale
    // serves X and Y: 0.5 gives (0.5, 0.5, 1).
    for (std::size_t i = 0; i < items; ++i)
        if (Interactable* item = arrayOfObjectStateToSave[i].get()) {
            item->transform().setLocalPosition(
                {data.arrayOfPositionsX[i], data.arrayOfPositionsY[i], 0.0f});
            const float s = data.arrayOfLocalScaleX[i];
            item->transform().setLocalScale({s, s, 1.0f});
        }
    const bool clothes = data.arrayOfDressNumber.size() == items;
    for (std::size_t i = 0; i < items; ++i) {
        Interactable* item = arrayOfObjectStateToSave[i].get();
        if (!item) continue;
        item->isAllowToDrag = data.arrayOfIsAllowToDrag[i];
        // Done before the layer is looked up below, since layerOf prefers active parts.
        item->object().setActive(data.arrayOfActiveStatus[i]);
        if (clothes) wear(*item, data.arrayOfDressNumber[i], data.arrayOfShoeNumber[i]);
        // Relies on the links restored above: being in the panel is read from the character's
        // parent.
        if (auto* character = dynamic_cast<CharacterManager*>(item))
            character->restoredInPanel(inPanel(character->transform()));
        // The stored order exactly: one above it at every visit would let items creep in
        // front of what is drawn in front of them.
        std::string layer = data.arrayOfSortingLayerName[i];
        // A record made when the item had nothing to draw holds an empty layer; then its present
        // layer is taken, and last of all "Default".
        if (layer.empty()) layer = layerOf(item->object());
        if (layer.empty()) layer = "Default";
        item->ChangeMySortingOrderAccordingToPlace(data.arrayOfBaseSortingOrder[i], layer);
        engine::log::info("{}", data.arrayOfBaseSortingOrder[i]);
    }
    // Landing goes last, when each item has its stored parent, place and order.
    refresh();
    return true;
}

// Tells whether an item can take the stored variants. For a character with 4 dresses, -1 to 3 pass
// and -2 or 4 fail. A cloth or shoe pair has its variant in dress, so its shoe number must be -1.
bool StateSaverAndLoader::wearable(const Interactable& item, std::int32_t dress,
                                   std::int32_t shoes) {
    const auto within = [](std::int32_t v, std::size_t n) {
        return v == -1 || (v >= 0 && static_cast<std::size_t>(v) < n);
    };
    if (const auto* c = dynamic_cast<const CharacterManager*>(&item))
        return within(dress, c->arrayOfDress.size()) && within(shoes, c->arrayOfShoes1.size());
    if (const auto* cloth = dynamic_cast<const ClothAttacherObjects*>(&item))
        return within(dress, cloth->arrayOfFoldedTextures.size()) && shoes == -1;
    if (const auto* pair = dynamic_cast<const ShoeAttacher*>(&item))
        return within(dress, pair->arrayOfShoeTexture1.size()) && shoes == -1;
    return dress == -1 && shoes == -1;
}

// Only a standing point that is the direct parent counts. A character without a parent is turned
// away first, since an unset point would compare equal to null.
bool StateSaverAndLoader::inPanel(const engine::Transform& character) {
    const CharacterBarController* panel = CharacterBarController::instance.get();
    if (!panel || !character.parent()) return false;
    for (const auto& point : panel->arrayOfStandingPoints)
        if (point.get() == character.parent()) return true;
    return false;
}

// -1 leaves the item as it is. Other numbers must have passed wearable, as there is no range test
// here. A character's number is set along with its look because collect reads that number at the
// next save.
void StateSaverAndLoader::wear(Interactable& item, std::int32_t dress, std::int32_t shoes) {
    if (auto* character = dynamic_cast<CharacterManager*>(&item)) {
        if (dress >= 0) {
            character->currentDressNumber = dress;
            character->ChangeMyDressTo(dress);
        }
        if (shoes >= 0) {
            character->currentShoeNumber = shoes;
            character->ChangeMyShoesTo(shoes);
        }
    } else if (auto* cloth = dynamic_cast<ClothAttacherObjects*>(&item)) {
        if (dress >= 0) cloth->holdVariant(dress);
    } else if (auto* pair = dynamic_cast<ShoeAttacher*>(&item)) {
        if (dress >= 0) pair->holdVariant(dress);
    }
}

engine::Routine StateSaverAndLoader::LoadTheState() {
    engine::log::info("State is Loading,...");
    co_await engine::wait(kRestoreDelay);
    // Cleared in the same step that restores: nothing below waits, so no save can come between
    // this line and the end of the routine.
    restorePending_ = false;
    std::error_code ec;
    if (!std::filesystem::exists(pathName, ec)) co_return;
    const auto record = engine::readOrMoveAside(pathName, [this](const std::string& bytes) {
        std::string why;
        auto data = MyLevelData::decode(bytes, &why);
        // Tested inside the reading, so that a record of a changed scene gives the same empty
        // result as damaged bytes and its file is set aside too.
        if (data && !fits(*data, &why)) data.reset();
        if (!data) engine::log::info("saved scene \"{}\" can't be used: {}", savingFileName, why);
        return data;
    });
    // A record that can't be used was kept aside: the scene starts as if new.
    if (!record) {
        firstVisit();
        co_return;
    }
    apply(*record);
}

void StateSaverAndLoader::contract(const StateSaverAndLoader& self, engine::SceneContract& need) {
    need.single<StateSaverAndLoader>();
    // Saving closes the panel first, and the depth sorting measures against the background.
    need.single<CharacterBarController>();
    need.single<MainScript>();
    need.mainCamera();
    const auto allSet = [](const auto& list) {
        for (const auto& r : list)
            if (!r) return false;
        return true;
    };
    need.require(allSet(self.arrayOfObjectStateToSave) && allSet(self.arrayOfAllObjects) &&
                     allSet(self.arrayOfPlacingObjectsToRefresh) &&
                     allSet(self.arrayOfGeneratorsObjects) && allSet(self.arrayOfSwitcherObjects) &&
                     allSet(self.arrayOfStateChangerObjects) &&
                     allSet(self.arrayOfInteractableForInitStoringOrder),
                 "every entry of its lists set");
    // A restore sets every listed object's parent: one whose parent is not listed would be cut
    // loose from it.
    for (const auto& t : self.arrayOfAllObjects)
        if (t && !need.isRoot(t->object()) && t->parent() &&
            indexOf(self.arrayOfAllObjects, t->parent()) < 0) {
            // collect would store -1 for such a parent, and apply would read that as no parent.
            // The scene's roots are exempt.
            need.require(false, "the parent of \"" + t->object().path() +
                                    "\" in \"arrayOfAllObjects\", as the object is");
            break;
        }
    // An item's place is stored relative to its parent, and only objects in arrayOfAllObjects get
    // their parent back.
    for (const auto& item : self.arrayOfObjectStateToSave)
        if (item && indexOf(self.arrayOfAllObjects, &item->transform()) < 0) {
            need.require(false, "the saved item \"" + item->object().path() +
                                    "\" in \"arrayOfAllObjects\" too");
            break;
        }
}

} // namespace park
