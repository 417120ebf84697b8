#include "game/interaction/ThreadRenderer.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void ThreadRenderer::onStart() {
}
void ThreadRenderer::onUpdate() {
}
void ThreadRenderer::contract(const ThreadRenderer&, engine::SceneContract&) {
}

} // namespace park
