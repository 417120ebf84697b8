/*
 * Adds five component types to the registry, where SceneLoader::readComponent looks up the type
 * names that scene files give and learns how to create them.
 */
#include "engine/render/register.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/IkChain.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void registerRenderTypes() {
    Registry::add<Camera>();
    Registry::add<SpriteRenderer>();
    Registry::add<SpriteMesh>();
    Registry::add<LineRenderer>();
    Registry::add<IkChain>();
}

} // namespace engine
