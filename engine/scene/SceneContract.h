#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

class Camera;

// What a component needs of the scene it is placed in, beyond its settings: the objects its
// code looks up by name at run time, the components it expects on its own object or on others,
// the children it walks. A component type declares its needs with
//   static void contract(const T& self, SceneContract& need);
// and `validate` checks them on every scene of the build list, on the scene as built (nothing
// active, no hook run). Each unmet need is one issue: needs of the scene as a whole once per
// scene, naming every type that has them; needs of an object once per object.
class SceneContract {
public:
    SceneContract(std::string scene, std::vector<SceneObject*> roots);

    // The component whose needs follow.
    void setSubject(const Component& subject);
    const Component* subject() const { return subject_; }

    // --- needs of the scene ------------------------------------------------------------------
    // An object found by name anywhere in the scene, or by a path "A/B" from a root.
    SceneObject* object(std::string_view nameOrPath);
    // Such an object carrying a component of type C.
    template <class C>
    C* object(std::string_view nameOrPath) {
        return static_cast<C*>(object(nameOrPath, typeInfoOf<C>()));
    }
    SceneObject* objectTagged(std::string_view tag);
    // Whether `o` is one of the scene's root objects (while checked, roots sit under a holder
    // that is not part of the scene).
    bool isRoot(const SceneObject& o) const;
    // The main camera, as the game's code names it: an enabled camera on an object named
    // "Main Camera" (a tag or a lone camera would do for the runtime, but not for the code
    // that looks it up by name).
    Camera* mainCamera();
    // Exactly one component of type C in the scene: a per-scene `instance` that the code
    // reaches from elsewhere. Two are as broken as none, since the later one wins.
    template <class C>
    C* single() {
        return static_cast<C*>(single(typeInfoOf<C>()));
    }

    // --- needs of an object ------------------------------------------------------------------
    // A component of type C on `on` (for what: a few words).
    template <class C>
    C* component(const SceneObject& on, std::string_view what) {
        return static_cast<C*>(component(on, typeInfoOf<C>(), what, false));
    }
    template <class C>
    C* component(std::string_view what) {
        return component<C>(subjectObject(), what);
    }
    // On `on` or one of its descendants.
    template <class C>
    C* componentBelow(const SceneObject& on, std::string_view what) {
        return static_cast<C*>(component(on, typeInfoOf<C>(), what, true));
    }
    // At least `count` children under `on`.
    bool children(const SceneObject& on, int count, std::string_view what);
    // A reference setting that must point somewhere.
    template <class X>
    X* set(const Ref<X>& reference, std::string_view setting) {
        X* target = reference.get();
        if (!target) need(subjectObject(), fmt::format("its setting \"{}\" set", setting));
        return target;
    }
    // Any other need of the subject's object: `ok` or the issue "<Type> needs <what>".
    bool require(bool ok, std::string_view what);

    // Every unmet need, as issues naming the scene, the object and the need.
    std::vector<LoadIssue> issues() const;

private:
    Component* object(std::string_view nameOrPath, const TypeInfo& type);
    Component* single(const TypeInfo& type);
    Component* component(const SceneObject& on, const TypeInfo& type, std::string_view what,
                         bool below);
    SceneObject* findObject(std::string_view nameOrPath) const;
    const SceneObject& subjectObject() const;
    std::string subjectName() const;
    void need(const SceneObject& on, std::string what);
    void needOfScene(std::string what);

    std::string scene_;
    std::vector<SceneObject*> roots_;
    const Component* subject_ = nullptr;
    // A need of the scene and the types that have it, in the order first seen.
    std::vector<std::pair<std::string, std::set<std::string>>> sceneNeeds_;
    std::vector<LoadIssue> objectNeeds_;
    std::set<std::pair<std::string, std::string>> seen_;
};

// Runs the contracts of every component under `roots` (inactive ones too).
std::vector<LoadIssue> checkContracts(const std::string& scene,
                                      const std::vector<SceneObject*>& roots);

} // namespace engine
