#include "game/characters/CharacterBarController.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteMesh.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterManager.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/TouchClaim.h"
#include "game/interaction/AttacherObjects.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

using engine::vec2;
using engine::vec3;

namespace {

constexpr float kSlideSeconds = 0.8f;
constexpr float kMakeRoomSeconds = 0.25f;
// A taken standing point is this far away for a character looking for a free one.
constexpr float kTakenDistance = 100.0f;
const char* const kBarLayer = "Character_Layer";

// The sprite renderers and sprite meshes of `root` and its descendants; with `hiddenToo`, the
// inactive ones as well.
void setPartsLayer(engine::SceneObject& root, const char* layer, bool hiddenToo = false) {
    for (engine::SpriteRenderer* r :
         root.getComponentsInChildren<engine::SpriteRenderer>(hiddenToo))
        r->setSortingLayer(layer);
    for (engine::SpriteMesh* m : root.getComponentsInChildren<engine::SpriteMesh>(hiddenToo))
        m->setSortingLayer(layer);
}

void playFirstClip(engine::SceneObject& o) {
    if (auto* animator = o.getComponent<engine::Animator>())
        if (!animator->clips().empty()) animator->play(animator->clips().front());
}

void disableOwnDropArea(engine::SceneObject& o) {
    if (auto* area = o.getComponent<PlacingObjectData>()) area->setEnabled(false);
}

// Flat on the screen: the bar's picture is tested as the camera sees it, whatever its z.
bool contains(const engine::SpriteRenderer& r, vec3 p) {
    return r.bounds().contains2D(vec2(p));
}

} // namespace

void CharacterBarController::onCreate() {
    instance = this;
}

void CharacterBarController::onEnable() {
    MainScript::OnMouseDown.add(this, &CharacterBarController::OnTouchBegin);
    MainScript::OnMouseMoved.add(this, &CharacterBarController::OnTouchMoved);
    MainScript::OnMouseEnded.add(this, &CharacterBarController::OnTouchEnded);
}

void CharacterBarController::onDisable() {
    MainScript::OnMouseDown.remove(this, &CharacterBarController::OnTouchBegin);
    MainScript::OnMouseMoved.remove(this, &CharacterBarController::OnTouchMoved);
    MainScript::OnMouseEnded.remove(this, &CharacterBarController::OnTouchEnded);
}

void CharacterBarController::onStart() {
    setPartsLayer(object(), kBarLayer);
    myCamera = engine::Camera::main();
    myBarRenderer = object().getComponent<engine::SpriteRenderer>();
    SetPanelRelatedSettings();
    CalculatePositionsData();
    if (isAutoGetStandingPoints) {
        arrayOfStandingPoints.clear();
        for (int i = 0; i < transform().childCount(); ++i)
            arrayOfStandingPoints.emplace_back(transform().child(i));
    }
    if (MakeScalingUpFactor_CharacterScale)
        for (Interactable* c : standing())
            c->originalScale = vec3(CharacterScalingUpFactor, CharacterScalingUpFactor, 1.0f);
    if (engine::Transform* t = characterPanelTransform.get()) {
        characterPanelButton = t->object().getComponent<engine::ui::Button>();
        if (characterPanelButton)
            characterPanelButton->clicked.add(this, &CharacterBarController::PanelButtonFunction);
    }
    started_ = true;
    ClosePanel();
}

void CharacterBarController::SetPanelRelatedSettings() {
    engine::SpriteRenderer* bar = myBarRenderer.get();
    engine::Camera* cam = myCamera.get();
    if (!bar || !cam) return;
    const float h = bar->bounds().size().y;
    panelHeight = h;
    vec3 p = transform().position();
    p.y = cam->transform().position().y - MainScript::maxHeightFromCenter - 0.5f * h;
    transform().setPosition(p);

    const float v = cam->orthographicSize * static_cast<float>(engine::Screen::width()) /
                    static_cast<float>(engine::Screen::height());
    const float w = bar->bounds().size().x;
    const float x = transform().localPosition().x;
    minimum_CameraX = v + (x - 0.5f * w);
    maximum_CameraX = (x + 0.5f * w) - v;

    if (isScrollingOff) {
        isScrollingOff = false;
        const vec2 drawn = bar->drawnSize();
        bar->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
        bar->size = vec2(drawn.x + 2.0f * minimum_CameraX, drawn.y);
        SetPanelRelatedSettings();
    }
}

bool CharacterBarController::covers(vec3 worldPoint) const {
    const engine::SpriteRenderer* bar = myBarRenderer.get();
    return bar && object().activeInHierarchy() && contains(*bar, worldPoint);
}

void CharacterBarController::CalculatePositionsData() {
    originalPositionY = transform().localPosition().y;
    if (engine::Camera* cam = myCamera.get()) cameraInitPositionY = cam->transform().position().y;
}

std::vector<Interactable*> CharacterBarController::standing() const {
    std::vector<Interactable*> out;
    for (const auto& point : arrayOfStandingPoints) {
        if (!point) continue;
        // Every occupant: a full bar may stand two on point 0.
        for (int i = 0; i < point->childCount(); ++i)
            if (auto* c = point->child(i)->object().getComponent<Interactable>()) out.push_back(c);
    }
    return out;
}

void CharacterBarController::setButtonInteractable(bool on) {
    if (engine::ui::Button* b = characterPanelButton.get()) b->interactable = on;
}

void CharacterBarController::endSlide() {
    // A close asked for while the panel opens (a ride starting, a save) takes over the slide,
    // so the opening's end cannot make the characters of a hidden bar draggable.
    for (engine::tween::Handle& h : slide_)
        h.kill();
    slide_.clear();
}

void CharacterBarController::slide(float barY, float buttonY, float cameraY, float scale,
                                   bool opening) {
    endSlide();
    for (Interactable* c : standing())
        slide_.push_back(engine::tween::scale(c->transform(), vec3(scale), kSlideSeconds));
    if (engine::Transform* button = characterPanelTransform.get())
        slide_.push_back(engine::tween::localMoveY(*button, buttonY, kSlideSeconds));
    slide_.push_back(engine::tween::localMoveY(transform(), barY, kSlideSeconds));

    engine::Camera* cam = myCamera.get();
    if (!cam) {
        TouchClaim::release();
        slideEnded(opening);
        return;
    }
    engine::Ref<CharacterBarController> self(this);
    engine::tween::Handle h = engine::tween::moveY(cam->transform(), cameraY, kSlideSeconds);
    // The pan cannot fight the slide: held at every step, whoever released it meanwhile.
    h.onStep([] { TouchClaim::claim(); });
    h.onComplete([self, opening] {
        TouchClaim::release();
        if (CharacterBarController* bar = self.get()) bar->slideEnded(opening);
    });
    slide_.push_back(h);
}

void CharacterBarController::slideEnded(bool opening) {
    slide_.clear();
    if (opening) {
        stop = false;
        setButtonInteractable(true);
        isCharacterPanelOpen = true;
        for (Interactable* c : standing())
            c->isAllowToDrag = true;
    } else {
        object().setActive(false);
        setButtonInteractable(true);
        isCharacterPanelOpen = false;
    }
}

void CharacterBarController::OpenPanel() {
    // Before its start the rest heights are not known yet; the start closes the panel anyway.
    if (!started_) return;
    stop = true;
    setButtonInteractable(false);
    TouchClaim::claim();
    object().setActive(true);
    for (Interactable* c : standing()) {
        disableOwnDropArea(c->object());
        if (auto* character = dynamic_cast<CharacterManager*>(c))
            for (const auto& hand : character->arrayOfHands)
                if (hand) hand->object().setActive(false);
    }
    slide(originalPositionY + panelHeight, ButtonYPositionWithShowingPanel,
          cameraInitPositionY - panelHeight, CharacterScalingUpFactor, true);
}

void CharacterBarController::ClosePanel() {
    if (!started_) return;
    setButtonInteractable(false);
    TouchClaim::claim();
    stop = true;
    for (Interactable* c : standing())
        c->isAllowToDrag = false;
    for (AttacherObjects* tied : object().getComponentsInChildren<AttacherObjects>())
        tied->ResetAttacherObject();
    slide(originalPositionY, ButtonYPositionWithHiddenPanel, cameraInitPositionY,
          CharacterScalingDownFactor, false);
}

void CharacterBarController::PanelButtonFunction() {
    if (ItemMover::selectedItem) OnTouchEnded();
    if (stop)
        OpenPanel();
    else
        ClosePanel();
}

vec3 CharacterBarController::worldPoint(vec2 screen) const {
    engine::Camera* cam = myCamera.get();
    if (!cam) return vec3(0.0f);
    vec3 p = cam->screenToWorld(screen);
    p.z = 0.0f;
    return p;
}

void CharacterBarController::OnTouchBegin(vec3 mosPosition) {
    location = worldPoint(vec2(mosPosition));
    if (stop) return;
    engine::SpriteRenderer* bar = myBarRenderer.get();
    if (!bar || !contains(*bar, location)) return;
    TouchClaim::claim();
    TouchStartingPosition = vec3(engine::Input::pointerPosition(), 0.0f);
    PanelStartingPostion = transform().localPosition();
    onTouchMove = true;
}

void CharacterBarController::OnTouchMoved() {
    if (stop || !onTouchMove) return;
    engine::SpriteRenderer* bar = myBarRenderer.get();
    if (!bar) return;
    location = worldPoint(engine::Input::pointerPosition());
    if (engine::SceneObject* item = ItemMover::selectedItem.get()) {
        if (!item->compareTag("Character") || !contains(*bar, item->transform().position())) return;
        makeRoomAt(FindTheNearestChildPoint(item->transform()));
        return;
    }
    if (!contains(*bar, location)) return;
    currentTouchPosition = vec3(engine::Input::pointerPosition(), 0.0f);
    float x = PanelStartingPostion.x + (location.x - worldPoint(vec2(TouchStartingPosition)).x);
    // Below the minimum gives the minimum, else above the maximum the maximum, so that limits
    // that cross (a bar narrower than the view) still give one place.
    if (x < minimum_CameraX)
        x = minimum_CameraX;
    else if (x > maximum_CameraX)
        x = maximum_CameraX;
    const vec3 p = transform().localPosition();
    transform().setLocalPosition(vec3(x, p.y, p.z));
}

void CharacterBarController::makeRoomAt(int a) {
    const int n = static_cast<int>(arrayOfStandingPoints.size());
    if (a < 0 || a >= n) return;
    int f = 0;
    for (int p = 0; p < n; ++p) {
        const auto& point = arrayOfStandingPoints[p];
        if (point && point->childCount() == 0) {
            f = p;
            break;
        }
    }
    const int step = f > a ? 1 : -1;
    for (int p = a; p != f; p += step) {
        engine::Transform* from = arrayOfStandingPoints[p].get();
        engine::Transform* to = arrayOfStandingPoints[p + step].get();
        if (!from || !to || from->childCount() == 0) continue;
        // The first child is the earlier occupant: one moved here a step ago is the last.
        engine::Transform& moved = *from->child(0);
        engine::tween::kill(moved.object());
        moved.setParent(to, true);
        engine::tween::localMoveX(moved, 0.0f, kMakeRoomSeconds);
    }
}

void CharacterBarController::OnTouchEnded() {
    onTouchMove = false;
    TouchClaim::release();
    engine::SceneObject* item = ItemMover::selectedItem.get();
    if (!item) return;
    if (!item->compareTag("Character") && !item->compareTag("FemaleCharacter")) return;
    engine::SpriteRenderer* bar = myBarRenderer.get();
    if (!bar || !contains(*bar, item->transform().position())) return;
    // Without a point to stand on the bar takes nothing: the character's own drop runs.
    bool anyPoint = false;
    for (const auto& p : arrayOfStandingPoints)
        anyPoint = anyPoint || p;
    if (!anyPoint) return;

    engine::Transform& t = item->transform();
    t.setParent(nullptr, true);
    engine::Transform* point = arrayOfStandingPoints[FindTheNearestChild_WithoutParent(t)].get();

    ItemMover::selectedItem.reset();
    object().setLayer(engine::Layers::kDefault);
    // The dress and shoe variants it does not wear too: one swapped on in the bar (shoes are)
    // would otherwise be drawn in the park's layer, behind the bar.
    setPartsLayer(*item, kBarLayer, true);
    t.setParent(point, false);
    t.setLocalPosition(vec3(0.0f));
    t.setLocalScale(vec3(CharacterScalingUpFactor, CharacterScalingUpFactor, 1.0f));
    playFirstClip(*item);

    auto* character = item->getComponent<CharacterManager>();
    if (character) {
        character->isInCharacterBar = true;
        character->StopLoopSound();
        character->sendHeldItemsHome();
        character->showHands(false);
    }
    disableOwnDropArea(*item);
}

int CharacterBarController::nearestPoint(const engine::Transform& objectDragged,
                                         bool freeOnly) const {
    const vec3 at = objectDragged.position();
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < arrayOfStandingPoints.size(); ++k) {
        const engine::Transform* point = arrayOfStandingPoints[k].get();
        if (!point) continue;
        const float d = freeOnly && point->childCount() > 0 ? kTakenDistance
                                                            : glm::distance(at, point->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(k);
        }
    }
    return best;
}

int CharacterBarController::FindTheNearestChildPoint(engine::Transform& objectDragged) {
    return nearestPoint(objectDragged, false);
}

int CharacterBarController::FindTheNearestChild_WithoutParent(engine::Transform& objectDragged) {
    return nearestPoint(objectDragged, true);
}

void CharacterBarController::contract(const CharacterBarController& self,
                                      engine::SceneContract& need) {
    need.single<CharacterBarController>();
    // The bar rides on the camera: it stays at the view's bottom edge while the view pans, and
    // its slide up on the camera against the camera's slide down keeps it still in the world.
    if (engine::Camera* cam = need.mainCamera())
        need.require(self.transform().isChildOf(cam->transform()), "to be under the main camera");
    // The bar's rest height is measured against the dispatcher's background, whose touches it
    // hears.
    need.single<MainScript>();
    need.component<engine::SpriteRenderer>("the bar's picture: its size and what counts as on it");
    if (need.set(self.characterPanelTransform, "characterPanelTransform"))
        need.component<engine::ui::Button>(self.characterPanelTransform->object(),
                                           "the panel button");
    if (self.isAutoGetStandingPoints) {
        need.children(self.object(), 1, "the standing points");
    } else {
        need.require(!self.arrayOfStandingPoints.empty(),
                     "standing points (its setting \"arrayOfStandingPoints\", or "
                     "\"isAutoGetStandingPoints\")");
        for (const auto& point : self.arrayOfStandingPoints)
            if (need.set(point, "arrayOfStandingPoints"))
                need.require(point->isChildOf(self.transform()),
                             "its standing points under the bar");
    }
    // It starts the closed panel, which hides the bar; a bar hidden in the file never starts.
    // A file is checked loaded under the world's inactive staging root, which is not the file's.
    bool active = true;
    const engine::Transform* staging = &self.object().world().stagingRoot();
    for (const engine::Transform* t = &self.transform(); t && t != staging; t = t->parent())
        active = active && t->object().activeSelf();
    need.require(active, "to be active in the scene file (it hides itself when it starts)");
}

} // namespace park
