/*
 * Keeps each world's enabled cameras in a module and converts between world units and screen
 * pixels. onEnable and onDisable maintain the list that `main` searches. Both conversions go
 * through viewRect and the screen size, scaling each axis on its own.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// The enabled cameras of a world, in the order they were enabled.
class CameraList final : public WorldModule {
public:
    explicit CameraList(World& world) : WorldModule(world) {}
    std::vector<Ref<Camera>> live;
};

bool isMain(const Camera& c) {
    return c.object().name() == "Main Camera" || c.object().compareTag("MainCamera");
}

} // namespace

float Camera::aspect() const {
    if (hasFixedAspect()) return fixedAspect_;
    // Following the screen needs a screen height other than zero.
    const vec2 s = screenSize();
    return s.x / s.y;
}

void Camera::setAspect(float widthOverHeight) {
    // Negative and NaN values both become 0, the mark for following the screen.
    fixedAspect_ = widthOverHeight > 0.0f ? widthOverHeight : 0.0f;
}

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    auto* list = World::current().findModule<CameraList>();
    if (!list) return nullptr;
    Camera* first = nullptr;
    for (const auto& ref : list->live) {
        Camera* c = ref.get();
        // An entry may outlive its camera or hold one that is not live, so both are passed over.
        if (!c || !c->isLive()) continue;
        if (isMain(*c)) return c;
        if (!first) first = c;
    }
    return first;
}

vec2 Camera::screenSize() const {
    return Screen::size();
}

Camera::ViewRect Camera::viewRect() const {
    // A size of 5 with aspect 1.5 gives half extents of 7.5 and 5, a view 15 wide and 10 high.
    const vec2 half{orthographicSize * aspect(), orthographicSize};
    const vec2 centre(transform().position());
    return {centre - half, centre + half};
}

vec3 Camera::screenToWorld(vec2 screenPx) const {
    const ViewRect v = viewRect();
    // With that view centred on the origin and a 1200x800 screen, pixel (300, 800) is world
    // (-3.75, 5).
    const vec2 p = v.min + screenPx / screenSize() * v.size();
    return {p, 0.0f};
}

vec2 Camera::worldToScreen(vec3 world) const {
    const ViewRect v = viewRect();
    if (v.size().x <= 0.0f || v.size().y <= 0.0f) return screenSize() * 0.5f; // no view at all
    return (vec2(world) - v.min) / v.size() * screenSize();
}

void Camera::onEnable() {
    world().module<DrawList>(); // the painter needs the view even with nothing to draw
    auto& list = world().module<CameraList>().live;
    std::erase_if(list, [](const Ref<Camera>& r) { return !r; });
    // Added at the end, so a camera that is disabled and enabled again loses its earlier place.
    list.emplace_back(this);
}

void Camera::onDisable() {
    auto& list = world().module<CameraList>().live;
    std::erase_if(list, [this](const Ref<Camera>& r) { return !r || r.get() == this; });
}

} // namespace engine
