// A child let loose on the park square: thousands of random taps and drags all over the screen,
// and the character panel slid up and down. After every drop has settled, every item must still
// exist and be somewhere it may be: on a placement point of its own (never two on one point),
// inside an area without points, on a floor, back at its start place, or, for a character, on a
// standing point of the panel (only plates and glasses may be gone, into the bin); every character
// wears the dress and shoes its numbers say, and the dress and shoe variants in play (worn and
// lying about) are the ones the park started with. The same on a small fixture scene whose shelf
// has no floor below it, where an item going home to a full shelf stays on its start point.

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectPath.h"
#include "engine/testing/TempFolder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/characters/ShoeAttacher.h"
#include "game/input/ItemMover.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/NetDrag.h"
#include "game/interaction/PlacingObjectData.h"

namespace {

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
};

enum class Place { Start, Point, Area, Floor, Hidden, Panel, LetGo, Binned, Count };
const char* const kPlaceNames[] = {"start place", "point", "area",   "floor",
                                   "hidden",      "panel", "let go", "binned"};

// What the bin takes, and so what may be gone.
bool binnable(const std::string& name) {
    return name == "plate" || name == "glass";
}

// The dress and shoe variants in play: each one a character wears or an item stands for.
using Variants = std::multiset<std::pair<std::string, int>>;

class SoakRun {
public:
    explicit SoakRun(const char* content = PARKPLAY_SOURCE_CONTENT) {
        park::app::Options options;
        options.headless = true;
        options.content = content;
        options.dataDir = data_.path().string();
        options.logLevel = "error";
        options.seed = 2024;
        session_ = std::make_unique<park::app::Session>(options);
        auto source = std::make_unique<ScriptedInput>();
        input_ = source.get();
        session_->world().module<Input>().setSource(std::move(source));
    }

    bool start(const std::string& scene = "Main Scene") {
        if (!session_->ready() || !session_->start(scene)) return false;
        for (const auto& root : session_->world().scene().roots())
            collect(*root);
        if (const auto bar = park::CharacterBarController::instance)
            for (const auto& p : bar->arrayOfStandingPoints)
                if (p) standing_.insert(p.get());
        // The lockers settle their contents two seconds in.
        frames(150);
        startVariants_ = variants();
        return true;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session_->frame();
        frameCount_ += n;
    }

    void tap(vec2 at) {
        input_->fingerDown(0, at);
        frames(1);
        input_->fingerUp(0, at);
        frames(1);
    }

    // Presses the character panel's button; false in a scene without one.
    bool togglePanel() {
        SceneObject* button = find("Canvas/Character Button");
        const auto* rect = button ? button->getComponent<ui::UiRect>() : nullptr;
        if (!rect) return false;
        tap(rect->screenRect().center());
        return true;
    }

    void drag(vec2 from, vec2 to, int steps) {
        input_->fingerDown(0, from);
        frames(2);
        for (int k = 1; k <= steps; ++k) {
            input_->fingerMove(0, glm::mix(from, to, float(k) / float(steps)));
            frames(1);
        }
        input_->fingerUp(0, to);
        frames(1);
    }

    // Frames until the release has been handled and no item is still sliding, falling or
    // shrinking away; false when that never happens.
    bool settle() {
        frames(7);
        for (int waited = 0; waited < 10 * 60; ++waited) {
            if (!park::ItemMover::selectedItem && !anyItemMoving()) return true;
            frames(1);
        }
        return false;
    }

    // "" when every item is where it may be, else what is wrong.
    std::string problems(std::array<int, std::size_t(Place::Count)>& tally) const {
        std::string out;
        std::map<const Transform*, std::pair<const SceneObject*, const park::Interactable*>> taken;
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
            const Transform* parent = o->transform().parent();
            if (parent && points_.count(parent)) {
                const auto other = taken.find(parent);
                // Home to a full place with no floor below, an item stays on its start point.
                const bool home =
                    sharedStartPoints_ && (atStart(*o, *interactable) ||
                                           (other != taken.end() &&
                                            atStart(*other->second.first, *other->second.second)));
                if (other != taken.end() && !home)
                    out +=
                        fmt::format("{} and {} share the point {}; ", other->second.first->name(),
                                    item.name, paths::of(parent->object()));
                taken[parent] = {o, interactable};
            }
            const std::string where = whereIs(*o, *interactable, item, tally);
            if (!where.empty()) out += where + "; ";
            if (const auto* cm = o->getComponent<park::CharacterManager>())
                out += wearing(*cm, item.name);
        }
        if (const Variants now = variants(); now != startVariants_) {
            Variants lost, gained;
            std::set_difference(startVariants_.begin(), startVariants_.end(), now.begin(),
                                now.end(), std::inserter(lost, lost.end()));
            std::set_difference(now.begin(), now.end(), startVariants_.begin(),
                                startVariants_.end(), std::inserter(gained, gained.end()));
            out += fmt::format("variants lost {}, gained {}; ", lost, gained);
        }
        return out;
    }

    void allowSharedStartPoints() { sharedStartPoints_ = true; }
    // Where an object of the scene is now, on the screen; the origin when it is not found.
    vec2 screenPointOf(const std::string& path) const {
        const paths::Found f = paths::resolve(path, session_->world());
        return f.object ? camera()->worldToScreen(f.object->transform().position()) : vec2(0.0f);
    }
    SceneObject* find(const std::string& path) const {
        return paths::resolve(path, session_->world()).object;
    }

    Camera* camera() const { return Camera::main(); }
    const std::vector<Item>& items() const { return items_; }
    long frameCount() const { return frameCount_; }

private:
    void collect(SceneObject& o) {
        if (o.getComponent<park::Interactable>())
            items_.push_back({Ref<SceneObject>(&o), o.name(), o.transform().parent()});
        if (auto* area = o.getComponent<park::PlacingObjectData>()) {
            if (area->arrayOfPoints.empty()) pointless_.insert(&o.transform());
            const bool net = o.getComponent<park::NetDrag>() != nullptr;
            for (const auto& p : area->arrayOfPoints)
                if (p) {
                    points_.insert(p.get());
                    if (net) netPoints_.insert(p.get());
                }
        }
        if (o.tag() == "Ground")
            if (auto* c = o.getComponent<Collider>()) floors_.push_back(Ref<Collider>(c));
        Transform& t = o.transform();
        for (int i = 0; i < t.childCount(); ++i)
            collect(t.child(i)->object());
    }

    bool anyItemMoving() const {
        for (const Item& item : items_)
            if (SceneObject* o = item.object.get(); o && tween::isTweening(*o)) return true;
        return false;
    }

    // The dresses and shoes of every character and item, worn or held.
    Variants variants() const {
        Variants out;
        for (const Item& item : items_) {
            const SceneObject* o = item.object.get();
            if (!o) continue;
            if (const auto* cm = o->getComponent<park::CharacterManager>()) {
                out.insert({"dress of " + o->tag(), cm->currentDressNumber});
                out.insert({"shoes of " + o->tag(), cm->currentShoeNumber});
            } else if (const auto* cloth = o->getComponent<park::ClothAttacherObjects>()) {
                out.insert({"dress of " + cloth->targetObjectTag, cloth->currentIndexHolding});
            } else if (const auto* shoes = o->getComponent<park::ShoeAttacher>()) {
                out.insert({"shoes of " + shoes->targetObjectTag, shoes->currentIndexHolding});
            }
        }
        return out;
    }

    // "" when the character shows exactly the dress and the pair of shoes its numbers say.
    static std::string wearing(const park::CharacterManager& cm, const std::string& name) {
        std::string out;
        auto check = [&](const std::vector<Ref<SceneObject>>& worn, int current, const char* what) {
            for (std::size_t k = 0; k < worn.size(); ++k)
                if (worn[k] && worn[k]->activeSelf() != (static_cast<int>(k) == current))
                    out += fmt::format("{} shows {} {} as {}, wearing {}; ", name, what, k,
                                       worn[k]->activeSelf() ? "on" : "off", current);
        };
        check(cm.arrayOfDress, cm.currentDressNumber, "dress");
        check(cm.arrayOfShoes1, cm.currentShoeNumber, "shoe");
        check(cm.arrayOfShoes2, cm.currentShoeNumber, "shoe");
        return out;
    }

    std::string whereIs(const SceneObject& o, const park::Interactable& interactable,
                        const Item& item, std::array<int, std::size_t(Place::Count)>& tally) const {
        const Transform& t = o.transform();
        const Transform* parent = t.parent();
        const vec3 p = t.position();
        auto count = [&](Place place) {
            ++tally[std::size_t(place)];
            return std::string();
        };
        if (const auto* cm = o.getComponent<park::CharacterManager>(); cm && cm->isInCharacterBar) {
            // In the panel: on a standing point of its own, everything it shows in the panel's
            // layer (a variant it does not wear is not drawn).
            if (!parent || !standing_.count(parent))
                return fmt::format("{} is in the panel off its standing points", item.name);
            if (glm::length(t.localPosition()) > 0.01f)
                return fmt::format("{} is off its standing point by {:.3f}", item.name,
                                   glm::length(t.localPosition()));
            for (const Renderer* part : interactable.parts(true))
                if (part->sortingLayer() != "Character_Layer")
                    return fmt::format("{} shows a part on \"{}\" in the panel", item.name,
                                       part->sortingLayer());
            return count(Place::Panel);
        }
        // A net draws what it caught in the drag layer, over the net.
        const bool caught = parent && netPoints_.count(parent);
        for (const Renderer* part : interactable.parts())
            if (part->sortingLayer() != "Default" &&
                !(caught && part->sortingLayer() == "Drag_Layer"))
                return fmt::format("{} is still drawn on \"{}\"", item.name, part->sortingLayer());
        if (!o.activeSelf()) {
            // Only a generator's stock waits hidden, where it was authored.
            if (parent == item.loadParent) return count(Place::Hidden);
            return fmt::format("{} is hidden away from its stock", item.name);
        }
        if (t.localScale().x < 0.05f) return fmt::format("{} has shrunk to nothing", item.name);
        if (atStart(o, interactable)) return count(Place::Start);
        if (parent && points_.count(parent)) {
            if (glm::distance(vec2(p), vec2(parent->position())) > 0.01f)
                return fmt::format("{} is off its point by {:.3f}", item.name,
                                   glm::distance(vec2(p), vec2(parent->position())));
            return count(Place::Point);
        }
        if (parent && pointless_.count(parent)) {
            const auto* c = parent->object().getComponent<Collider>();
            if (c && !inside(c->bounds(), vec2(p), kNear))
                return fmt::format("{} lies outside its area {}", item.name,
                                   paths::of(parent->object()));
            return count(Place::Area);
        }
        if (!parent) {
            for (const auto& floor : floors_) {
                const Collider* c = floor.get();
                if (!c) continue;
                const Bounds2D b = c->bounds();
                const bool onTop = std::abs(p.y - b.max().y) < 0.01f && p.x >= b.min().x - kNear &&
                                   p.x <= b.max().x + kNear;
                if (onTop || inside(b, vec2(p), kNear)) return count(Place::Floor);
            }
            // Shoes with nothing at all below them stay where they were let go.
            if (o.getComponent<park::ShoeAttacher>() && !floorBelow(p)) return count(Place::LetGo);
            return fmt::format("{} hangs in the air at ({:.2f}, {:.2f})", item.name, p.x, p.y);
        }
        return fmt::format("{} ended up under {}", item.name, paths::of(parent->object()));
    }

    bool floorBelow(vec3 p) const {
        for (const auto& floor : floors_)
            if (const Collider* c = floor.get()) {
                const Bounds2D b = c->bounds();
                if (p.x >= b.min().x && p.x <= b.max().x && b.min().y <= p.y) return true;
            }
        return false;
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
    std::set<const Transform*> points_;
    std::set<const Transform*> pointless_;
    std::set<const Transform*> netPoints_;
    std::vector<Ref<Collider>> floors_;
    std::set<const Transform*> standing_;
    Variants startVariants_;
    long frameCount_ = 0;
    bool sharedStartPoints_ = false;
};

// Random taps and drags on `run`, each followed by the check that every item is where it may
// be; a failure names the last few actions. The tally of where the items were found.
std::array<int, std::size_t(Place::Count)> soak(SoakRun& run, int actions, unsigned seed,
                                                int& itemDrags) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f);
    std::uniform_int_distribution<int> steps(3, 40);
    std::uniform_int_distribution<std::size_t> anyItem(0, run.items().size() - 1);
    std::array<int, std::size_t(Place::Count)> tally{};
    // The last few actions, to tell how a failure came about.
    std::vector<std::string> history;

    for (int action = 0; action < actions; ++action) {
        const vec2 to{x(random), y(random)};
        std::string what;
        switch (random() % 7) {
        case 0:
        case 1:
            run.tap(to);
            what = fmt::format("tap ({:.0f}, {:.0f})", to.x, to.y);
            break;
        case 2:
        case 3: {
            const vec2 from{x(random), y(random)};
            run.drag(from, to, steps(random));
            what = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x,
                               to.y);
            break;
        }
        case 6:
            if (run.togglePanel()) what = "the panel button";
            break;
        default: {
            // A finger that goes for an item, wherever it lies now.
            const Item& item = run.items()[anyItem(random)];
            SceneObject* o = item.object.get();
            if (!o) break;
            const vec2 from = run.camera()->worldToScreen(o->transform().position());
            run.drag(from, to, steps(random));
            ++itemDrags;
            what = fmt::format("drag {} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", item.name,
                               from.x, from.y, to.x, to.y);
            break;
        }
        }
        history.push_back(fmt::format("{}: {}", action, what));
        if (history.size() > 6) history.erase(history.begin());
        EXPECT_TRUE(run.settle()) << "an item never came to rest after\n"
                                  << fmt::format("{}", fmt::join(history, "\n"));
        std::array<int, std::size_t(Place::Count)> now{};
        const std::string wrong = run.problems(now);
        EXPECT_EQ(wrong, "") << "after\n" << fmt::format("{}", fmt::join(history, "\n"));
        if (::testing::Test::HasFailure()) break;
        for (std::size_t k = 0; k < now.size(); ++k)
            tally[k] += now[k];
    }
    return tally;
}

std::string summary(const std::array<int, std::size_t(Place::Count)>& tally) {
    std::string out;
    for (std::size_t k = 0; k < tally.size(); ++k)
        out += fmt::format(" {} {},", kPlaceNames[k], tally[k]);
    return out;
}

TEST(MainSceneSoak, RandomTapsAndDragsLoseNothing) {
    log::Capture logs;
    SoakRun run;
    ASSERT_TRUE(run.start());
    ASSERT_GE(run.items().size(), 12u);

    int itemDrags = 0;
    const auto tally = soak(run, 2000, 7, itemDrags);
    ASSERT_FALSE(::testing::Test::HasFailure());

    // The log heard the game (its drop diagnostics), and nothing the scene asks for was missing
    // or refused along the way.
    ASSERT_GT(logs.count("Object is dragged inside an area"), 0);
    for (const log::Line& line : logs.lines())
        EXPECT_NE(line.level, log::Level::Error) << line.text;

    std::printf("soak: 2000 actions (%d aimed at items), %ld frames; item checks:%s\n", itemDrags,
                run.frameCount(), summary(tally).c_str());
}

TEST(FullShelfSoak, AnItemGoingHomeToAFullShelfWithNoFloorBelowStaysOnItsStartPoint) {
    log::Capture logs;
    SoakRun run(PARKPLAY_TEST_FIXTURES "/soak");
    ASSERT_TRUE(run.start("Full Shelf"));
    run.allowSharedStartPoints();
    ASSERT_EQ(run.items().size(), 3u);

    // The cup to the lawn, the ball onto the cup's point, the cup let go of above the empty
    // left: its home is taken, the shelf full, nothing below.
    run.drag(run.screenPointOf("Shelf/Top/Point[0]/Cup"), run.camera()->worldToScreen({3, -2, 0}),
             10);
    ASSERT_TRUE(run.settle());
    ASSERT_NE(run.find("Cup"), nullptr) << "on the lawn";
    run.drag(run.screenPointOf("Ball"), run.screenPointOf("Shelf/Top/Point[0]"), 10);
    ASSERT_TRUE(run.settle());
    ASSERT_NE(run.find("Shelf/Top/Point[0]/Ball"), nullptr);
    run.drag(run.screenPointOf("Cup"), run.camera()->worldToScreen({-8, 3, 0}), 10);
    ASSERT_TRUE(run.settle());
    EXPECT_NE(run.find("Shelf/Top/Point[0]/Cup"), nullptr) << "back on its start point";
    std::array<int, std::size_t(Place::Count)> now{};
    EXPECT_EQ(run.problems(now), "");

    int itemDrags = 0;
    const auto tally = soak(run, 500, 11, itemDrags);
    ASSERT_FALSE(::testing::Test::HasFailure());
    for (const log::Line& line : logs.lines())
        EXPECT_NE(line.level, log::Level::Error) << line.text;
    std::printf("soak on a full shelf: 500 actions (%d aimed at items); item checks:%s\n",
                itemDrags, summary(tally).c_str());
}

} // namespace
