/*
 * Connects the engine's component types and asset libraries to the scene loader. One function
 * fills the registry and gives Assets a check for each of four asset kinds, and the other reads
 * the library files under the content root. The checks query the libraries when they are called,
 * so they can be installed before anything is loaded. Scenes should be read after both, or their
 * sprite names are looked up in an empty manifest.
 */
#include "engine/scene/EngineTypes.h"

#include <filesystem>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/register.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/register.h"
#include "engine/core/Registry.h"
#include "engine/physics/register.h"
#include "engine/render/Sprites.h"
#include "engine/render/register.h"
#include "engine/scene/Content.h"
#include "engine/scene/Templates.h"
#include "engine/ui/register.h"

namespace engine {

void registerEngineTypes() {
    // One call per folder that has component types.
    registerPhysicsTypes();
    registerRenderTypes();
    registerAnimTypes();
    registerAudioTypes();
    registerUiTypes();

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
    // With an error_code a failed check gives false instead of throwing, so an absent file or
    // folder just leaves its library unfilled.
    std::error_code ec;
    const fs::path root = Content::root();
    if (fs::is_regular_file(root / "sprites.json", ec))
        Sprites::loadFile((root / "sprites.json").string());
    if (fs::is_directory(root / "clips", ec)) AnimationClipLibrary::loadFolder(root / "clips");
    if (fs::is_regular_file(root / "sounds.json", ec))
        AudioClipLibrary::loadFile(root / "sounds.json");
}

} // namespace engine
