#pragma once

// A whole session driven by a scripted finger, and the checks a soak makes after every action:
// every item, character, cloth and pair of shoes still exists and is somewhere it may be, and
// the dress and shoe variants in play are the ones the scene began with.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectPath.h"
#include "engine/testing/TempFolder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonAction.h"
#include "engine/ui/UiRect.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/characters/ShoeAttacher.h"
#include "game/characters/Unfolded.h"
#include "game/input/ItemMover.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/LockerObject.h"
#include "game/interaction/NetDrag.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/rides/GoBackRidesMenu.h"
#include "game/rides/RidesSelection.h"
#include "game/shell/BacktoMainMenu.h"
#include "game/shell/DoorScripts.h"
#include "game/shell/GoBackMainScene.h"
#include "game/shell/MainSceneSelection.h"

namespace soak {

using namespace engine;

// The start place of an item is kept by the item itself, out of public reach.
struct StartPlace : park::Interactable {
    static Transform* of(const park::Interactable& item) {
        return (item.*(&StartPlace::initParent)).get();
    }
};

struct Item {
    Ref<SceneObject> object;
    std::string name;
    Transform* loadParent = nullptr; // where it was authored
    vec3 loadLocalPosition{0.0f};
};

enum class Place {
    Start,
    Point,
    Area,
    Floor,
    Hand,
    LetGo,
    Hidden,
    Panel,
    Seated,
    Standing,
    Binned,
    InFront, // of two characters whose bodies overlap, the lower one
    // Found and let pass, as the game behaves today; counted so that a run shows how often
    // play comes upon them.
    HomeFolded,
    Count
};
inline const char* const kPlaceNames[] = {"start place", "point", "area", "floor", "hand", "let go",
                                          "hidden", "in the panel", "seated", "standing", "binned",
                                          "in front",
                                          // let pass:
                                          "home to a rack folded"};
using Tally = std::array<int, std::size_t(Place::Count)>;

// What the bin takes, and so what may be gone.
inline bool binnable(const std::string& name) {
    return name == "plate" || name == "glass";
}

class SoakRun {
public:
    explicit SoakRun(const char* content = PARKPLAY_SOURCE_CONTENT) {
        auto options = park::app::Options::quietHeadless(content, data_.path().string());
        options.seed = 2024;
        session_ = std::make_unique<park::app::Session>(options);
        auto source = std::make_unique<ScriptedInput>();
        input_ = source.get();
        session_->world().module<Input>().setSource(std::move(source));
    }

    // A ride's Start moves the view to its ride view and may hide the panel button there.
    bool viewMovesWithTheRide = false;

    bool start(const std::string& scene = "Main Scene") {
        if (!session_->ready() || !session_->start(scene)) return false;
        for (const auto& root : session_->world().scene().roots())
            collect(*root);
        stayInScene();
        // The lockers settle their contents two seconds in.
        frames(150);
        variantsAtStart_ = variants();
        if (const Camera* cam = camera()) cameraRestY_ = cam->transform().position().y;
        return true;
    }

    // A soak plays one scene: the ways out of it (buildings, back and home buttons, doors'
    // way-through buttons, the games carousel) are closed; the doors themselves still open and
    // close.
    void stayInScene() {
        World& w = session_->world();
        for (auto* b : w.findObjectsOfType<park::MainSceneSelection>())
            b->setEnabled(false);
        for (auto* b : w.findObjectsOfType<park::GoBackMainScene>())
            b->setEnabled(false);
        for (auto* b : w.findObjectsOfType<park::GoBackRidesMenu>())
            b->setEnabled(false);
        for (auto* b : w.findObjectsOfType<park::RidesSelection>())
            b->setEnabled(false);
        for (auto* b : w.findObjectsOfType<park::BacktoMainMenu>())
            if (auto* button = b->getComponent<ui::Button>()) button->interactable = false;
        for (auto* d : w.findObjectsOfType<park::DoorScripts>())
            if (auto* button = d->nextButton.get()) button->interactable = false;
        // The carousel's games leave the scene: its opening button stays shut.
        for (auto* a : w.findObjectsOfType<ui::ButtonAction>())
            if (a->method == "OpenMiniGameSelection")
                if (auto* button = a->getComponent<ui::Button>()) button->interactable = false;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session_->frame();
        frameCount_ += n;
    }

    void tap(vec2 at) {
        input_->fingerDown(0, at);
        frames(1);
        lift(at);
    }

    void drag(vec2 from, vec2 to, int steps) {
        input_->fingerDown(0, from);
        frames(2);
        for (int k = 1; k <= steps; ++k) {
            input_->fingerMove(0, glm::mix(from, to, float(k) / float(steps)));
            frames(1);
        }
        lift(to);
    }

    // Taps the panel button; false when the scene has no panel with a button on the screen.
    bool tapPanelButton() {
        const std::optional<vec2> at = panelButton();
        if (!at) return false;
        tap(*at);
        return true;
    }
    std::optional<vec2> panelButton() const {
        const park::CharacterBarController* bar = bar_.get();
        const Transform* button = bar ? bar->characterPanelTransform.get() : nullptr;
        const auto* rect = button ? button->object().getComponent<ui::UiRect>() : nullptr;
        if (!rect) return std::nullopt;
        return rect->screenRect().center();
    }
    bool panelOpen() const { return bar_ && bar_->isCharacterPanelOpen; }

    // Frames until the release has been handled and nothing is still sliding, falling or
    // shrinking away, the panel included; false when that never happens.
    bool settle() {
        // The mover drops what it held 0.1 s after the release and takes nothing meanwhile,
        // even when the panel or the bin took the item from the finger at once.
        frames(heldAtRelease_ ? 7 : 1);
        heldAtRelease_ = false;
        for (int waited = 0; waited < 10 * 60; ++waited) {
            if (!park::ItemMover::selectedItem && !anythingMoving()) return true;
            frames(1);
        }
        return false;
    }

    // "" when everything is where it may be and the variants in play are the ones the scene
    // began with, else what is wrong.
    std::string problems(Tally& tally) const {
        std::string out;
        std::map<const Transform*, std::pair<const SceneObject*, const park::Interactable*>> taken;
        auto takes = [&](const SceneObject& o, const park::Interactable& interactable,
                         const std::string& name) {
            const Transform* parent = o.transform().parent();
            if (!parent || !points_.count(parent)) return;
            const auto other = taken.find(parent);
            // Home to a full place with no floor below, an item stays on its start point.
            const bool home =
                sharedStartPoints_ &&
                (atStart(o, interactable) ||
                 (other != taken.end() && atStart(*other->second.first, *other->second.second)));
            if (other != taken.end() && !home)
                out += fmt::format("{} and {} share the point {}; ", other->second.first->name(),
                                   name, paths::of(parent->object()));
            taken[parent] = {&o, &interactable};
        };
        for (const Item& item : items_) {
            SceneObject* o = item.object.get();
            if (!o || o->isDestroyed()) {
                if (binnable(item.name))
                    ++tally[std::size_t(Place::Binned)];
                else
                    out += fmt::format("{} is gone; ", item.name);
                continue;
            }
            const auto* interactable = o->getComponent<park::Interactable>();
            takes(*o, *interactable, item.name);
            const std::string where = whereIs(*o, *interactable, item, tally);
            if (!where.empty()) out += where + "; ";
        }
        for (const Item& item : characters_) {
            SceneObject* o = item.object.get();
            if (!o || o->isDestroyed()) {
                out += fmt::format("{} is gone; ", item.name);
                continue;
            }
            const auto* character = o->getComponent<park::CharacterManager>();
            takes(*o, *character, item.name);
            const std::string where = whereIsCharacter(*o, *character, item, tally);
            if (!where.empty()) out += where + "; ";
            const std::string dressed = wears(*character, item.name);
            if (!dressed.empty()) out += dressed + "; ";
        }
        out += crowdedStandingPoints();
        out += depthOrder(tally);
        out += panelAtRest();
        for (const Item& item : items_)
            if (const SceneObject* o = item.object.get(); o && !o->isDestroyed()) {
                const std::string look = looksLikeItsVariant(*o, item.name, tally);
                if (!look.empty()) out += look + "; ";
            }
        const auto now = variants();
        if (now != variantsAtStart_)
            for (const auto& [kind, was] : variantsAtStart_) {
                const auto it = now.find(kind);
                const std::multiset<int> is = it == now.end() ? std::multiset<int>{} : it->second;
                if (is != was)
                    out += fmt::format("the {} in play were {{{}}}, now {{{}}}; ", kind,
                                       fmt::join(was, ", "), fmt::join(is, ", "));
            }
        return out;
    }

    void allowSharedStartPoints() { sharedStartPoints_ = true; }
    // Where an object of the scene is now, on the screen; the origin when it is not found.
    vec2 screenPointOf(const std::string& path) const {
        const paths::Found f = paths::resolve(path, session_->world());
        return f.object ? camera()->worldToScreen(f.object->transform().position()) : vec2(0.0f);
    }
    // Where a finger goes for an object: the middle of its collider, else its position.
    vec2 grip(const SceneObject& o) const {
        if (const auto* c = o.getComponent<Collider>())
            return camera()->worldToScreen(vec3(c->bounds().center(), 0.0f));
        return camera()->worldToScreen(o.transform().position());
    }
    SceneObject* find(const std::string& path) const {
        return paths::resolve(path, session_->world()).object;
    }

    Camera* camera() const { return Camera::main(); }
    World& world() { return session_->world(); }
    // The items, characters left out; cloths and shoe pairs are items too.
    const std::vector<Item>& items() const { return items_; }
    const std::vector<Item>& characters() const { return characters_; }
    // The cloths and shoe pairs.
    const std::vector<Item>& wearables() const { return wearables_; }
    const park::CharacterBarController* bar() const { return bar_.get(); }
    // The points of drop areas that are not a character's hands.
    const std::vector<const Transform*>& seats() const { return seats_; }
    long frameCount() const { return frameCount_; }

private:
    void lift(vec2 at) {
        heldAtRelease_ = bool(park::ItemMover::selectedItem);
        input_->fingerUp(0, at);
        frames(1);
    }

    void collect(SceneObject& o) {
        Transform& t = o.transform();
        const Item item{Ref<SceneObject>(&o), o.name(), t.parent(), t.localPosition()};
        if (o.getComponent<park::CharacterManager>()) {
            characters_.push_back(item);
        } else if (o.getComponent<park::Interactable>()) {
            items_.push_back(item);
            if (o.getComponent<park::ClothAttacherObjects>() ||
                o.getComponent<park::ShoeAttacher>())
                wearables_.push_back(item);
        }
        if (auto* bar = o.getComponent<park::CharacterBarController>())
            bar_ = Ref<park::CharacterBarController>(bar);
        if (auto* area = o.getComponent<park::PlacingObjectData>()) {
            if (area->arrayOfPoints.empty()) pointless_.insert(&o.transform());
            const bool onCharacter = o.getComponentInParent<park::CharacterManager>() != nullptr;
            const bool net = o.getComponent<park::NetDrag>() != nullptr;
            for (const auto& p : area->arrayOfPoints) {
                if (!p) continue;
                points_.insert(p.get());
                if (o.getComponent<park::Unfolded>()) unfoldingPoints_.insert(p.get());
                if (net) netPoints_.insert(p.get());
                if (onCharacter) {
                    handPoints_.insert(p.get());
                } else {
                    seats_.push_back(p.get());
                    seatStates_[p.get()] = area->clipToPlay;
                }
            }
        }
        if (o.tag() == "Ground")
            if (auto* c = o.getComponent<Collider>()) floors_.push_back(Ref<Collider>(c));
        for (int i = 0; i < t.childCount(); ++i)
            collect(t.child(i)->object());
    }

    bool anythingMoving() const {
        for (const auto* list : {&items_, &characters_})
            for (const Item& item : *list)
                if (SceneObject* o = item.object.get(); o && tween::isTweening(*o)) return true;
        if (const park::CharacterBarController* bar = bar_.get()) {
            if (tween::isTweening(bar->object())) return true;
            if (const Camera* cam = camera(); cam && tween::isTweening(cam->object())) return true;
            if (const Transform* button = bar->characterPanelTransform.get();
                button && tween::isTweening(button->object()))
                return true;
        }
        return false;
    }

    std::string whereIs(const SceneObject& o, const park::Interactable& interactable,
                        const Item& item, Tally& tally) const {
        const Transform& t = o.transform();
        const Transform* parent = t.parent();
        const vec3 p = t.position();
        auto count = [&](Place place) {
            ++tally[std::size_t(place)];
            return std::string();
        };
        if (!o.activeSelf()) {
            // Only a generator's stock waits hidden, where it was authored.
            if (parent == item.loadParent) return count(Place::Hidden);
            return fmt::format("{} is hidden away from its stock", item.name);
        }
        if (parent && handPoints_.count(parent)) {
            const Transform* hand = parent->parent();
            if (hand && !hand->object().activeSelf())
                return fmt::format("{} is held in a hidden hand, {}", item.name,
                                   paths::of(hand->object()));
        }
        // A net draws what it caught in the drag layer, over the net.
        const bool caught = parent && netPoints_.count(parent);
        for (const Renderer* part : interactable.parts())
            if (part->sortingLayer() != "Default" &&
                !(caught && part->sortingLayer() == "Drag_Layer"))
                return fmt::format("{} is still drawn on \"{}\"", item.name, part->sortingLayer());
        if (t.localScale().x < 0.05f) return fmt::format("{} has shrunk to nothing", item.name);
        if (atStart(o, interactable)) return count(Place::Start);
        if (parent && points_.count(parent)) {
            if (glm::distance(vec2(p), vec2(parent->position())) > 0.01f)
                return fmt::format("{} is off its point {} by {:.3f}", item.name,
                                   paths::of(parent->object()),
                                   glm::distance(vec2(p), vec2(parent->position())));
            return count(handPoints_.count(parent) ? Place::Hand : Place::Point);
        }
        if (parent && pointless_.count(parent)) {
            const auto* c = parent->object().getComponent<Collider>();
            if (c && !inside(c->bounds(), vec2(p), kNear))
                return fmt::format("{} lies outside its area {}", item.name,
                                   paths::of(parent->object()));
            return count(Place::Area);
        }
        if (!parent) {
            if (onFloor(p)) return count(Place::Floor);
            // A pair of shoes let go of where nothing lies below stays there, but not over the
            // panel's bar: behind the bar, and below the view once the panel closes, it is lost.
            if (o.getComponent<park::ShoeAttacher>() && !floorBelow(p)) {
                if (hiddenByThePanel(p))
                    return fmt::format("{} lies behind the panel's bar at ({:.2f}, {:.2f})",
                                       item.name, p.x, p.y);
                return count(Place::LetGo);
            }
            return fmt::format("{} hangs in the air at ({:.2f}, {:.2f})", item.name, p.x, p.y);
        }
        return fmt::format("{} ended up under {}", item.name, paths::of(parent->object()));
    }

    // In the panel: on a standing point, small, on the panel's layer, hands hidden. In the
    // scene: seated, standing on a floor, or where it was authored, hands shown.
    std::string whereIsCharacter(const SceneObject& o, const park::CharacterManager& character,
                                 const Item& item, Tally& tally) const {
        const Transform& t = o.transform();
        const Transform* parent = t.parent();
        const vec3 p = t.position();
        auto count = [&](Place place) {
            ++tally[std::size_t(place)];
            return std::string();
        };
        if (!o.activeSelf()) return fmt::format("{} is hidden", item.name);
        const park::CharacterBarController* bar = bar_.get();
        const bool onStand = parent && bar && isStandingPoint(*bar, *parent);
        if (onStand != character.isInCharacterBar)
            return fmt::format("{} {} but isInCharacterBar is {}", item.name,
                               onStand ? "stands in the panel" : "is out of the panel",
                               character.isInCharacterBar);
        const std::string layer = onStand ? "Character_Layer" : "Default";
        for (const Renderer* part : visibleParts(o))
            if (part->sortingLayer() != layer)
                return fmt::format("{} is {} but its {} is drawn on \"{}\"", item.name,
                                   onStand ? "in the panel" : "in the scene", part->object().name(),
                                   part->sortingLayer());
        // The panel hides the hands of its characters as it opens; the closed bar hides all.
        const bool handsMatter = !onStand || bar->isCharacterPanelOpen;
        for (const auto& hand : character.arrayOfHands)
            if (handsMatter && hand && hand->object().activeSelf() == onStand)
                return fmt::format("{} is {} with its hand {} {}", item.name,
                                   onStand ? "in the panel" : "in the scene", hand->object().name(),
                                   onStand ? "shown" : "hidden");
        // One that cannot be picked up is lost to the child, unless a locker (a ride's cabin)
        // holds it: closed, or opened a moment ago and about to let go.
        if ((!onStand || bar->isCharacterPanelOpen) && !character.isAllowToDrag && !heldByLocker(o))
            return fmt::format("{} is {} but cannot be dragged (under {})", item.name,
                               onStand ? "in the open panel" : "in the scene",
                               o.transform().parent() ? paths::of(o.transform().parent()->object())
                                                      : std::string("nothing"));
        if (onStand) {
            if (glm::length(vec2(t.localPosition())) > 0.01f)
                return fmt::format("{} is off its standing point by {:.3f}", item.name,
                                   glm::length(vec2(t.localPosition())));
            if (bar->isCharacterPanelOpen &&
                std::abs(t.localScale().x - bar->CharacterScalingUpFactor) > 0.01f)
                return fmt::format("{} stands in the open panel at scale {:.2f}", item.name,
                                   t.localScale().x);
            return count(Place::Panel);
        }
        if (t.localScale().x < 0.05f) return fmt::format("{} has shrunk to nothing", item.name);
        if (parent && points_.count(parent) && !handPoints_.count(parent)) {
            if (glm::distance(vec2(p), vec2(parent->position())) > 0.01f)
                return fmt::format("{} is off its seat by {:.3f}", item.name,
                                   glm::distance(vec2(p), vec2(parent->position())));
            // It sits as the seat has it sit.
            const auto state = seatStates_.find(parent);
            const auto* animator = o.getComponent<Animator>();
            if (state != seatStates_.end() && !state->second.empty() && animator &&
                animator->currentState() != state->second)
                return fmt::format("{} sits on {} playing \"{}\", not \"{}\"", item.name,
                                   paths::of(parent->object()), animator->currentState(),
                                   state->second);
            return count(Place::Seated);
        }
        if (parent && pointless_.count(parent)) {
            const auto* c = parent->object().getComponent<Collider>();
            if (c && !inside(c->bounds(), vec2(p), kNear))
                return fmt::format("{} stands outside its area {}", item.name,
                                   paths::of(parent->object()));
            return count(Place::Area);
        }
        if (parent == item.loadParent &&
            glm::distance(t.localPosition(), item.loadLocalPosition) < 0.01f)
            return count(Place::Start);
        if (!parent) {
            if (onFloor(p)) return count(Place::Standing);
            return fmt::format("{} hangs in the air at ({:.2f}, {:.2f})", item.name, p.x, p.y);
        }
        return fmt::format("{} ended up under {}", item.name, paths::of(parent->object()));
    }

    // The dress and the shoes a character wears are the ones its numbers say.
    static bool heldByLocker(const SceneObject& o) {
        for (const Transform* t = o.transform().parent(); t; t = t->parent())
            if (const auto* locker = t->object().getComponent<park::LockerObject>())
                return locker->CurrentState() == park::lockerState::close ||
                       locker->isCallPending(&park::LockerObject::UnlockObjects);
        return false;
    }

    static std::string wears(const park::CharacterManager& c, const std::string& name) {
        auto check = [&](const std::vector<Ref<SceneObject>>& list, int worn, const char* what) {
            if (list.empty()) return std::string();
            if (worn < 0 || worn >= int(list.size()))
                return fmt::format("{} wears {} {} of {}", name, what, worn, list.size());
            for (std::size_t k = 0; k < list.size(); ++k)
                if (list[k] && list[k]->activeSelf() != (int(k) == worn))
                    return fmt::format("{} wears {} {} but {} is {}", name, what, worn,
                                       list[k]->name(), list[k]->activeSelf() ? "shown" : "hidden");
            return std::string();
        };
        std::string out = check(c.arrayOfDress, c.currentDressNumber, "dress");
        if (out.empty()) out = check(c.arrayOfShoes1, c.currentShoeNumber, "shoe pair");
        if (out.empty()) out = check(c.arrayOfShoes2, c.currentShoeNumber, "shoe pair");
        return out;
    }

    // A cloth shows its variant folded or hanging; a pair of shoes shows its variant's shoes.
    std::string looksLikeItsVariant(const SceneObject& o, const std::string& name,
                                    Tally& tally) const {
        auto shows = [](const SpriteRenderer* r, const std::vector<std::string>& sprites, int i) {
            return r && i >= 0 && i < int(sprites.size()) &&
                   r->spriteName() == sprites[std::size_t(i)];
        };
        if (const auto* cloth = o.getComponent<park::ClothAttacherObjects>()) {
            const auto* r = o.getComponent<SpriteRenderer>();
            const int i = cloth->currentIndexHolding;
            const Transform* parent = o.transform().parent();
            // Hanging where it unfolds, it shows its unfolded look.
            if (parent && unfoldingPoints_.count(parent)) {
                // Sent home to the rack it started on (its own point, or the nearest free one
                // when that is taken), it hangs there as it came, folded or not: going home is
                // not a landing, so the rack does not hear of it.
                const Transform* start = StartPlace::of(*cloth);
                const bool home = start && start->parent() == parent->parent() &&
                                  shows(r, cloth->arrayOfFoldedTextures, i);
                if (home) ++tally[std::size_t(Place::HomeFolded)];
                if (!home && !shows(r, cloth->arrayOfunFoldedTextures, i))
                    return fmt::format("{} hangs on {} folded, as \"{}\"", name,
                                       paths::of(parent->object()),
                                       r ? r->spriteName() : "nothing");
            } else if (!shows(r, cloth->arrayOfFoldedTextures, i) &&
                       !shows(r, cloth->arrayOfunFoldedTextures, i)) {
                return fmt::format("{} stands for dress {} but shows \"{}\"", name, i,
                                   r ? r->spriteName() : "nothing");
            }
        }
        if (const auto* shoes = o.getComponent<park::ShoeAttacher>()) {
            const Transform& t = o.transform();
            const int i = shoes->currentIndexHolding;
            for (int k = 0; k < 2 && k < t.childCount(); ++k) {
                const auto* r = t.child(k)->object().getComponent<SpriteRenderer>();
                if (!shows(r, k == 0 ? shoes->arrayOfShoeTexture1 : shoes->arrayOfShoeTexture2, i))
                    return fmt::format("{} stands for shoe pair {} but its {} shows \"{}\"", name,
                                       i, t.child(k)->object().name(),
                                       r ? r->spriteName() : "nothing");
            }
        }
        return {};
    }

    // The variants worn and lying about, by kind and by the tag of the characters they fit.
    std::map<std::string, std::multiset<int>> variants() const {
        std::map<std::string, std::multiset<int>> out;
        auto dresses = [](const std::string& tag) { return fmt::format("dresses of \"{}\"", tag); };
        auto shoes = [](const std::string& tag) { return fmt::format("shoes of \"{}\"", tag); };
        for (const Item& item : characters_)
            if (const SceneObject* o = item.object.get()) {
                const auto* c = o->getComponent<park::CharacterManager>();
                if (!c->arrayOfDress.empty()) out[dresses(o->tag())].insert(c->currentDressNumber);
                if (!c->arrayOfShoes1.empty()) out[shoes(o->tag())].insert(c->currentShoeNumber);
            }
        for (const Item& item : wearables_)
            if (const SceneObject* o = item.object.get()) {
                if (const auto* cloth = o->getComponent<park::ClothAttacherObjects>())
                    out[dresses(cloth->targetObjectTag)].insert(cloth->currentIndexHolding);
                if (const auto* pair = o->getComponent<park::ShoeAttacher>())
                    out[shoes(pair->targetObjectTag)].insert(pair->currentIndexHolding);
            }
        return out;
    }

    // Characters standing about whose bodies overlap are drawn lower in front.
    std::string depthOrder(Tally& tally) const {
        std::vector<const park::CharacterManager*> standing;
        for (const Item& item : characters_)
            if (const SceneObject* o = item.object.get())
                if (const auto* c = o->getComponent<park::CharacterManager>();
                    !c->isInCharacterBar && !o->transform().parent())
                    standing.push_back(c);
        std::string out;
        for (std::size_t i = 0; i < standing.size(); ++i)
            for (std::size_t j = i + 1; j < standing.size(); ++j) {
                const park::CharacterManager* a = standing[i];
                const park::CharacterManager* b = standing[j];
                const auto* ca = a->getComponent<Collider>();
                const auto* cb = b->getComponent<Collider>();
                if (!ca || !cb || !ca->bounds().intersects(cb->bounds())) continue;
                const float ya = a->transform().position().y, yb = b->transform().position().y;
                if (std::abs(ya - yb) < 0.05f) continue;
                const park::CharacterManager* lower = ya < yb ? a : b;
                const park::CharacterManager* higher = ya < yb ? b : a;
                if (lower->GetLowesetSortingOrder() <= higher->GetHighestSortingOrder())
                    out += fmt::format("{} stands lower than {} but is not drawn in front; ",
                                       lower->object().name(), higher->object().name());
                else
                    ++tally[std::size_t(Place::InFront)];
            }
        return out;
    }

    // A standing point holds one character, two only on a full panel.
    std::string crowdedStandingPoints() const {
        const park::CharacterBarController* bar = bar_.get();
        if (!bar) return {};
        bool full = true;
        for (const auto& point : bar->arrayOfStandingPoints)
            full = full && point && point->childCount() > 0;
        std::string out;
        for (const auto& point : bar->arrayOfStandingPoints)
            if (point && point->childCount() > 1 && !full)
                out += fmt::format("{} characters share the standing point {} of a panel with "
                                   "room; ",
                                   point->childCount(), paths::of(point->object()));
        return out;
    }

    // At rest, the bar is shown exactly while the panel is open, and the button answers.
    std::string panelAtRest() const {
        const park::CharacterBarController* bar = bar_.get();
        if (!bar) return {};
        std::string out;
        if (bar->object().activeSelf() != bar->isCharacterPanelOpen)
            out += fmt::format("the panel is {} but its bar is {}; ",
                               bar->isCharacterPanelOpen ? "open" : "closed",
                               bar->object().activeSelf() ? "shown" : "hidden");
        // The view stands a bar's height lower exactly while the panel is open.
        const SpriteRenderer* picture = bar->myBarRenderer.get();
        if (const Camera* cam = camera(); cam && picture && !viewMovesWithTheRide) {
            const float rest =
                cameraRestY_ - (bar->isCharacterPanelOpen ? picture->bounds().size().y : 0.0f);
            const float y = cam->transform().position().y;
            if (std::abs(y - rest) > 0.01f)
                out += fmt::format("the view stands at y {:.2f} with the panel {}, not at {:.2f}; ",
                                   y, bar->isCharacterPanelOpen ? "open" : "closed", rest);
        }
        const Transform* button = bar->characterPanelTransform.get();
        const auto* b = button ? button->object().getComponent<ui::Button>() : nullptr;
        // A ride hides the button for its ride view (and may leave it hidden).
        const bool hiddenByRide = viewMovesWithTheRide && b && !b->object().activeInHierarchy();
        if (b && !b->canClick() && !hiddenByRide) out += "the panel button does not answer; ";
        return out;
    }

    static bool isStandingPoint(const park::CharacterBarController& bar, const Transform& t) {
        for (const auto& point : bar.arrayOfStandingPoints)
            if (point.get() == &t) return true;
        return false;
    }

    // The renderers that draw when the character's own objects are shown.
    static std::vector<const Renderer*> visibleParts(const SceneObject& o) {
        std::vector<const Renderer*> out;
        if (!o.activeSelf()) return out;
        for (const Renderer* r : o.getComponents<Renderer>())
            out.push_back(r);
        const Transform& t = o.transform();
        for (int i = 0; i < t.childCount(); ++i)
            for (const Renderer* r : visibleParts(t.child(i)->object()))
                out.push_back(r);
        return out;
    }

    bool onFloor(vec3 p) const {
        for (const auto& floor : floors_) {
            const Collider* c = floor.get();
            if (!c) continue;
            const Bounds2D b = c->bounds();
            const bool onTop = std::abs(p.y - b.max().y) < 0.01f && p.x >= b.min().x - kNear &&
                               p.x <= b.max().x + kNear;
            if (onTop || inside(b, vec2(p), kNear)) return true;
        }
        return false;
    }

    bool floorBelow(vec3 p) const {
        for (const RaycastHit& hit : Physics::raycastAll(vec2(p), vec2(0.0f, -1.0f)))
            if (hit.collider && hit.collider->object().compareTag("Ground")) return true;
        return false;
    }

    // Where the bar lies: behind it while the panel is open, below the view while it is closed.
    // The bar stays put in the world as it slides; only the view moves.
    bool hiddenByThePanel(vec3 p) const {
        const park::CharacterBarController* bar = bar_.get();
        const SpriteRenderer* picture = bar ? bar->myBarRenderer.get() : nullptr;
        return picture && picture->bounds().contains2D(vec2(p));
    }

    static bool atStart(const SceneObject& o, const park::Interactable& interactable) {
        const Transform& t = o.transform();
        return t.parent() && t.parent() == StartPlace::of(interactable) &&
               glm::distance(t.localPosition(), interactable.originalPosition) < 0.01f;
    }

    static bool inside(const Bounds2D& b, vec2 p, float margin) {
        return p.x >= b.min().x - margin && p.x <= b.max().x + margin &&
               p.y >= b.min().y - margin && p.y <= b.max().y + margin;
    }

    // The landing test reaches a quarter of an item's width around it.
    static constexpr float kNear = 0.45f;

    harness::TempFolder data_;
    std::unique_ptr<park::app::Session> session_;
    ScriptedInput* input_ = nullptr;
    std::vector<Item> items_;
    std::vector<Item> characters_;
    std::vector<Item> wearables_;
    Ref<park::CharacterBarController> bar_;
    std::set<const Transform*> points_;
    std::set<const Transform*> handPoints_;
    std::set<const Transform*> pointless_;
    std::set<const Transform*> unfoldingPoints_;
    std::set<const Transform*> netPoints_;
    std::vector<const Transform*> seats_; // in scene order, for choosing among them
    std::map<const Transform*, std::string> seatStates_;
    std::vector<Ref<Collider>> floors_;
    std::map<std::string, std::multiset<int>> variantsAtStart_;
    float cameraRestY_ = 0.0f;
    long frameCount_ = 0;
    bool sharedStartPoints_ = false;
    bool heldAtRelease_ = false;
};

} // namespace soak
