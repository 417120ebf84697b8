#include "engine/scene/EngineTypes.h"

#include <filesystem>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SimpleAnimation.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/IkChain.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Content.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

void registerEngineTypes() {
    Registry::add<BoxCollider>();
    Registry::add<CircleCollider>();
    Registry::add<PolygonCollider>();
    Registry::add<RigidBody>();
    Registry::add<HingeJoint>();
    Registry::add<DistanceJoint>();
    Registry::add<Camera>();
    Registry::add<SpriteRenderer>();
    Registry::add<SpriteMesh>();
    Registry::add<LineRenderer>();
    Registry::add<IkChain>();
    Registry::add<Animator>();
    Registry::add<SimpleAnimation>();
    Registry::add<ParticleSystem>();
    Registry::add<AudioSource>();
    Registry::add<ui::Canvas>();
    Registry::add<ui::UiRect>();
    Registry::add<ui::Image>();
    Registry::add<ui::Text>();
    Registry::add<ui::Button>();

    Assets::setResolver(AssetKind::Sprite,
                        [](const std::string& n) { return Sprites::find(n) != nullptr; });
    Assets::setResolver(AssetKind::AnimationClip,
                        [](const std::string& n) { return AnimationClipLibrary::contains(n); });
    Assets::setResolver(AssetKind::AudioClip,
                        [](const std::string& n) { return AudioClipLibrary::find(n) != nullptr; });
    Assets::setResolver(AssetKind::Template,
                        [](const std::string& n) { return TemplateLibrary::exists(n); });
}

void loadContentLibraries() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = Content::root();
    if (fs::is_regular_file(root / "sprites.json", ec))
        Sprites::loadFile((root / "sprites.json").string());
    if (fs::is_directory(root / "clips", ec)) AnimationClipLibrary::loadFolder(root / "clips");
    if (fs::is_regular_file(root / "sounds.json", ec))
        AudioClipLibrary::loadFile(root / "sounds.json");
}

} // namespace engine
