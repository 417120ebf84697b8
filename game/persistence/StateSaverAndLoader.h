#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Transform.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/ObjectGenerator.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/interaction/StateChangerObject.h"
#include "game/interaction/SwitcherObject.h"
#include "game/persistence/MyLevelData.h"

namespace engine {
class Camera;
}

namespace park {

// The memory of a pretend-play scene. Leaving, the scene's caller asks it to save: the listed
// items' places, parents, scales, sorting, drag and active flags, the tap objects' states, the
// characters' clothes and the camera's x go to the scene's record file. Entering again, it puts
// them back a second after the scene starts; on a first visit it gives the listed objects
// their depth sorting instead. Every index of the record refers to the lists below.
class StateSaverAndLoader : public engine::Behaviour,
                            public engine::SceneInstance<StateSaverAndLoader> {
    ENGINE_COMPONENT(StateSaverAndLoader, engine::Behaviour)

    std::vector<engine::Ref<Interactable>> arrayOfObjectStateToSave;
    // Areas whose items land again after the set-up or the restore.
    std::vector<engine::Ref<PlacingObjectData>> arrayOfPlacingObjectsToRefresh;
    std::vector<engine::Ref<ObjectGenerator>> arrayOfGeneratorsObjects;
    std::vector<engine::Ref<SwitcherObject>> arrayOfSwitcherObjects;
    std::vector<engine::Ref<StateChangerObject>> arrayOfStateChangerObjects;
    // Objects whose parent link is saved: every listed item, every place one may stand in, and
    // their ancestors, so that nothing is cut loose from a parent that is not listed.
    std::vector<engine::Ref<engine::Transform>> arrayOfAllObjects;
    std::vector<engine::Ref<engine::Transform>> arrayOfInteractableForInitStoringOrder;

    // Runs to completion: the caller requests its scene change right after. A write that
    // fails is logged and the old file stays.
    void SaveTheState();
    // The record of this moment, as SaveTheState writes it.
    MyLevelData collect();
    // Puts a record back (the steps after the wait); false, with `why`, when the record does
    // not fit these lists.
    bool apply(const MyLevelData& data, std::string* why = nullptr);

    const std::string& path() const { return pathName; }

    void onCreate() override;
    void onStart() override;

    static void contract(const StateSaverAndLoader& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("arrayOfObjectStateToSave", &StateSaverAndLoader::arrayOfObjectStateToSave);
        v("arrayOfPlacingObjectsToRefresh", &StateSaverAndLoader::arrayOfPlacingObjectsToRefresh);
        v("arrayOfGeneratorsObjects", &StateSaverAndLoader::arrayOfGeneratorsObjects);
        v("arrayOfSwitcherObjects", &StateSaverAndLoader::arrayOfSwitcherObjects);
        v("arrayOfStateChangerObjects", &StateSaverAndLoader::arrayOfStateChangerObjects);
        v("arrayOfAllObjects", &StateSaverAndLoader::arrayOfAllObjects);
        v("arrayOfInteractableForInitStoringOrder",
          &StateSaverAndLoader::arrayOfInteractableForInitStoringOrder);
    }

private:
    engine::Routine LoadTheState();
    void ChangeMySortingOrder(engine::Transform& item);
    void begin();
    void firstVisit();
    void refresh();
    bool fits(const MyLevelData& data, std::string* why) const;
    static void copyItem(const MyLevelData& from, std::size_t i, MyLevelData& to);
    static bool inPanel(const engine::Transform& character);
    static bool wearable(const Interactable& item, std::int32_t dress, std::int32_t shoes);
    static void wear(Interactable& item, std::int32_t dress, std::int32_t shoes);

    // The listed objects as the scene made them, for those that are gone when it is saved.
    std::optional<MyLevelData> authored_;
    // A saved state waits to be put back.
    bool restorePending_ = false;

    std::string savingFileName;
    std::string pathName;
    engine::Ref<engine::Camera> myCamera;
};

} // namespace park
