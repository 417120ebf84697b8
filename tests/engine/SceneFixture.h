#pragma once

#include <filesystem>

#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Content.h"
#include "engine/scene/Templates.h"

namespace enginetest {

enum class ProbeMode { Simple, Sliced, Tiled };

} // namespace enginetest

ENGINE_ENUM_NAMES(enginetest::ProbeMode, "Simple", "Sliced", "Tiled")

namespace enginetest {

// A component with one setting of every kind scene files carry.
class Probe final : public engine::Behaviour {
    ENGINE_COMPONENT(Probe, engine::Behaviour)

    int count = 0;
    std::string label;
    std::string sprite;
    engine::vec4 tint{1, 1, 1, 1};
    ProbeMode mode = ProbeMode::Simple;
    engine::Ref<engine::Transform> target;
    engine::Ref<Probe> probe;
    std::vector<engine::Ref<engine::SceneObject>> points;
    engine::TemplateRef spawn;

    template <class V>
    static void describe(V& v) {
        v("count", &Probe::count);
        v("label", &Probe::label);
        v("sprite", &Probe::sprite, engine::AssetKind::Sprite);
        v("tint", &Probe::tint);
        v("mode", &Probe::mode);
        v("target", &Probe::target);
        v("probe", &Probe::probe);
        v("points", &Probe::points);
        v("spawn", &Probe::spawn);
    }
};

inline std::filesystem::path fixtures() {
    return PARKPLAY_TEST_FIXTURES;
}

// The fixture content folder, the Probe type and a sprite library that knows "cup".
inline void useFixtureContent() {
    engine::Content::setRoot(fixtures() / "content");
    // The object layer the fixture scenes put objects in, declared as a game declares it.
    engine::Layers::declare({"InteractableObject"});
    engine::Registry::add<Probe>();
    engine::Assets::setResolver(engine::AssetKind::Sprite,
                                [](const std::string& n) { return n == "cup"; });
    engine::Assets::setResolver(engine::AssetKind::Template, [](const std::string& n) {
        return engine::TemplateLibrary::exists(n);
    });
}

} // namespace enginetest
