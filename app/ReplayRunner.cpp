/*
 * Plays a parsed script on a session, turning commands into finger input, session calls and checks
 * of the game's state. run() calls play(), which applies the leading settings, starts the scene
 * and passes the remaining commands to execute() in order. Waits and gestures advance the game
 * through step(), one frame at a time. Whatever ends the replay early is thrown as a Stop with its
 * exit status and caught in run(), which then still writes the trace and the last screenshot if
 * the scene had started. Operands are used without further checks, because the parser has already
 * judged their number and form.
 */
#include "app/ReplayRunner.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/StateDump.h"
#include "engine/core/Random.h"
#include "engine/core/Renderable.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiRect.h"

namespace park::app {

using engine::vec2;
using engine::vec3;

namespace {

std::string show(vec2 v) {
    return fmt::format("({:.3f}, {:.3f})", v.x, v.y);
}

// Text that does not parse would quietly give 0, so this is only for operands that parseExpect()
// has accepted as numbers.
double toNumber(const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

} // namespace

ReplayRunner::ReplayRunner(Session& session, const ReplayScript& script, Trace* trace)
    : session_(session), script_(script), trace_(trace) {
}

int ReplayRunner::run() {
    int status = 0;
    try {
        play();
    } catch (const Stop& s) {
        std::fprintf(stderr, "replay: %s\n", s.message.c_str());
        status = s.status;
    }
    // Without a started scene there is no game state worth writing, so neither the trace nor the
    // last screenshot is attempted.
    if (!started_) return status;
    if (trace_) {
        // Reached after a Stop as well: a replay that failed halfway still leaves its trace and
        // the state it failed in.
        trace_->finish(session_.world(), session_.analyticsLines(), session_.deviceLines(),
                       session_.adsLines());
        if (!trace_->writeJson("state.json", stateDump(session_.world(), session_.dumpSources())))
            std::fprintf(stderr, "replay: the state dump could not be written\n");
    }
    if (!lastFrameFile_.empty() && !session_.screenshot(lastFrameFile_)) {
        std::fprintf(stderr, "replay: the screenshot %s could not be written\n",
                     lastFrameFile_.c_str());
        // An earlier failure keeps its own status: a run whose expect failed returns 1 even if
        // this screenshot could not be written either.
        if (status == 0) status = 2;
    }
    return status;
}

// The check for file-writing commands comes before anything is played, and execute() depends on
// it: its screenshot and dump branches use trace_ without testing it.
void ReplayRunner::play() {
    // Screenshots and dumps go only into the trace folder; without one they would be lost.
    if (const ReplayCommand* c = script_.firstFileWrite(); c && !trace_)
        throw Stop{2, fmt::format("line {}: \"{}\" writes into the trace folder, and there is "
                                  "none (--trace DIR)",
                                  c->line, c->verb)};
    // The session's first scene is the fallback; a start line among the settings replaces it, and
    // the last of several wins.
    std::string scene = session_.firstScene();
    std::size_t i = 0;
    // The settings at the top, in any order, before the scene starts: the random numbers and
    // the network are as they say from the scene's first moment.
    for (; i < script_.settings; ++i) {
        // screen, fps and start are dealt with here because execute() refuses them. The other
        // settings, seed, offline and online, may also appear later in a script, so they share
        // execute().
        const ReplayCommand& c = script_.commands[i];
        if (c.verb == "screen")
            engine::Screen::setSize(static_cast<int>(c.numbers[0]), static_cast<int>(c.numbers[1]));
        else if (c.verb == "fps")
            fps_ = static_cast<int>(c.numbers[0]);
        else if (c.verb == "start")
            scene = c.texts[0];
        else
            execute(c);
    }
    // Set after the settings loop, which may have changed fps_, and before the scene starts: 50
    // frames per second give a frame time of 0.02 s.
    session_.setFrameTime(1.0f / static_cast<float>(fps_));
    auto source = std::make_unique<engine::ScriptedInput>();
    // Taken before the move, which leaves source empty. input_ owns nothing and relies on the
    // input module keeping this source for the whole replay.
    input_ = source.get();
    session_.world().module<engine::Input>().setSource(std::move(source));
    if (!session_.start(scene))
        throw Stop{2, fmt::format("the scene \"{}\" could not be started", scene)};
    started_ = true;
    // i carries on from the settings loop: with 3 settings among 10 commands, this plays
    // commands[3] to commands[9].
    for (; i < script_.commands.size(); ++i)
        execute(script_.commands[i]);
}

// All frames of a replay pass through here, so this is the one place where a closed window can end
// it, whether in a wait or in the middle of a drag.
void ReplayRunner::step() {
    session_.frame();
    if (afterFrame_ && !afterFrame_())
        throw Stop{2, fmt::format("line {}: the window was closed before the end", line_)};
}

void ReplayRunner::frames(long n) {
    for (long k = 0; k < n; ++k)
        step();
}

// Rounds to whole frames: at 60 fps, 0.51 s is 30.6 and plays 31 frames, and 0.005 s plays none.
// parseLine() rounds the same way when it adds up the length of the script.
void ReplayRunner::seconds(double s) {
    frames(std::lround(s * fps_));
}

// Looks the path up afresh at each use, since objects may come and go between lines. A path that
// leads nowhere is status 2, not 1, even inside an expect: the check could not be made at all.
engine::SceneObject& ReplayRunner::object(const std::string& path, int line) {
    engine::paths::Found f = engine::paths::resolve(path, session_.world());
    if (!f.object) throw Stop{2, fmt::format("line {}: \"{}\": {}", line, path, f.error)};
    return *f.object;
}

// Finds the pixel a target means at this moment; it does not follow an object that moves later.
// World points are taken at z 0. For an object the first of these that exists is used: the centre
// of its UiRect, of its collider, of its renderer's bounds, and at last its own position.
vec2 ReplayRunner::toScreen(const Target& t, int line) {
    if (t.kind == Target::Kind::Pixels) return {t.x, t.y};
    engine::Camera* cam = engine::Camera::main();
    if (t.kind == Target::Kind::World) {
        if (!cam) throw Stop{2, fmt::format("line {}: there is no main camera", line)};
        return cam->worldToScreen({t.x, t.y, 0});
    }
    engine::SceneObject& o = object(t.path, line);
    if (auto* rect = o.getComponent<engine::ui::UiRect>()) {
        return rect->screenRect().center();
    }
    // Tested only after the UiRect case, so that UI can be touched in a scene without a main
    // camera.
    if (!cam) throw Stop{2, fmt::format("line {}: there is no main camera", line)};
    if (auto centre = session_.colliderCentre(o)) return cam->worldToScreen(*centre);
    if (auto* r = o.getComponent<engine::Renderer>())
        return cam->worldToScreen(r->bounds().center());
    return cam->worldToScreen(o.transform().position());
}

// Without a duration this sends a single move and plays no frame; the next line that plays one
// lets the game see it. With a duration the finger travels in equal steps, a frame after each. A
// finger with no recorded position starts at its goal and stays there.
void ReplayRunner::moveFinger(int finger, vec2 to, std::optional<double> over) {
    const vec2 from = fingers_.count(finger) ? fingers_[finger] : to;
    if (!over) {
        input_->fingerMove(finger, to);
        fingers_[finger] = to;
        return;
    }
    // At least one step, so "over 0" still plays a frame and the division below is never by zero.
    // From x 100 to 400 over 0.05 s at 60 fps there are 3 steps: 200, 300 and 400.
    const long n = std::max(1L, std::lround(*over * fps_));
    for (long k = 1; k <= n; ++k) {
        const vec2 p = from + (to - from) * (static_cast<float>(k) / static_cast<float>(n));
        input_->fingerMove(finger, p);
        step();
    }
    fingers_[finger] = to;
}

void ReplayRunner::execute(const ReplayCommand& c) {
    // Kept for step(), which has no command at hand when it reports a closed window.
    line_ = c.line;
    const std::string& v = c.verb;
    if (v == "screen" || v == "fps" || v == "start") {
        throw Stop{2, fmt::format("line {}: \"{}\" must come before the first frame", c.line, v)};
    } else if (v == "seed") {
        // The parser allows whole numbers from 0 to 1e9 here, which a double holds exactly.
        engine::Random::seed(static_cast<std::uint64_t>(c.numbers[0]));
    } else if (v == "offline" || v == "online") {
        session_.setOnline(v == "online");
    } else if (v == "wait") {
        seconds(c.numbers[0]);
    } else if (v == "frames") {
        frames(static_cast<long>(c.numbers[0]));
    } else if (v == "down") {
        const vec2 p = toScreen(c.target, c.line);
        input_->fingerDown(c.finger, p);
        fingers_[c.finger] = p;
    } else if (v == "move") {
        moveFinger(c.finger, toScreen(c.target, c.line), c.over);
    } else if (v == "up") {
        input_->fingerUp(c.finger);
        fingers_.erase(c.finger);
    } else if (v == "cancel") {
        input_->fingerCancel(c.finger);
        fingers_.erase(c.finger);
    } else if (v == "tap") {
        const vec2 p = toScreen(c.target, c.line);
        input_->fingerDown(0, p);
        // Press and release each get a frame of their own; sent together, they would both fall
        // into the same frame.
        frames(1);
        input_->fingerUp(0, p);
        frames(1);
    } else if (v == "drag") {
        // Both ends are worked out before the finger goes down, so a second target that moves
        // along with the drag does not shift the goal.
        const vec2 a = toScreen(c.target, c.line);
        const vec2 b = toScreen(c.target2, c.line);
        input_->fingerDown(0, a);
        // moveFinger() starts from this entry; without it the finger would jump straight to b.
        fingers_[0] = a;
        frames(2);
        // A drag without a duration takes 0.5 s, which at 60 fps makes 2 + 30 + 1 = 33 frames.
        // parseLine() counts the same frames, so the two must change together.
        moveFinger(0, b, c.over.value_or(0.5));
        input_->fingerUp(0, b);
        fingers_.erase(0);
        frames(1);
    } else if (v == "key") {
        input_->backDown();
        frames(1);
        input_->backUp();
        frames(1);
    } else if (v == "ad") {
        if (!session_.closeAd())
            throw Stop{2, fmt::format("line {}: no full-screen ad is showing to close", c.line)};
    } else if (v == "screenshot") {
        if (!session_.screenshot((trace_->folder() / c.texts[0]).string()))
            throw Stop{2, fmt::format("line {}: the screenshot {} could not be written", c.line,
                                      c.texts[0])};
    } else if (v == "dump") {
        if (!trace_->writeJson(c.texts[0], stateDump(session_.world(), session_.dumpSources())))
            throw Stop{
                2, fmt::format("line {}: the dump {} could not be written", c.line, c.texts[0])};
    } else if (v == "expect") {
        expect(c);
    }
}

// Does not return. Code after a call relies on that, such as the use of comp once a missing
// component has been reported.
void ReplayRunner::fail(int line, const std::string& expected, const std::string& found) {
    throw Stop{1, fmt::format("line {}: expected {}, found {}", line, expected, found)};
}

// Plays no frame: it judges the state the lines before it have left. The number and quoting of the
// words were settled by parseExpect(), so they are indexed directly.
void ReplayRunner::expect(const ReplayCommand& c) {
    const auto& w = c.words;
    engine::World& world = session_.world();
    if (c.form == "scene") {
        if (world.scene().name() != w[0])
            fail(c.line, fmt::format("scene \"{}\"", w[0]),
                 fmt::format("\"{}\"", world.scene().name()));
    } else if (c.form == "active") {
        const bool want = w[1] == "true";
        const bool is = object(w[0], c.line).activeSelf();
        if (is != want)
            fail(c.line, fmt::format("\"{}\" active {}", w[0], w[1]), is ? "true" : "false");
    } else if (c.form == "parent") {
        engine::SceneObject& o = object(w[0], c.line);
        const engine::Transform* p = o.transform().parent();
        const std::string found = p ? engine::paths::of(p->object()) : "none";
        // The quotes tell a parent whose path is "none" from the bare word, which means no parent.
        // Objects are compared by address, so different spellings of a path to the same object
        // agree.
        const bool ok = c.quoted[1] ? (p && &p->object() == &object(w[1], c.line)) : !p;
        if (!ok)
            fail(c.line,
                 fmt::format("the parent of \"{}\" to be {}", w[0],
                             c.quoted[1] ? "\"" + w[1] + "\"" : "none"),
                 p ? "\"" + found + "\"" : found);
    } else if (c.form == "position") {
        const vec3 p = object(w[0], c.line).transform().position();
        // In doubles: any finite number the script holds is compared as written.
        const double x = toNumber(w[1]), y = toNumber(w[2]);
        // Five words mean that "tolerance T" was given, with T the last of them. z is not
        // compared.
        const double tol = w.size() == 5 ? toNumber(w[4]) : 0.01;
        if (std::abs(p.x - x) > tol || std::abs(p.y - y) > tol)
            fail(c.line, fmt::format("\"{}\" at ({:.3f}, {:.3f}) (tolerance {})", w[0], x, y, tol),
                 show(vec2(p)));
    } else if (c.form == "order" || c.form == "layer") {
        engine::SceneObject& o = object(w[0], c.line);
        // One pass serves both forms. For an order it is the lowest in the subtree that counts:
        // renderers at 5, 2 and 7 give 2. For a layer the object's own renderer comes first, and
        // one found by the search further down stands in if it has none.
        std::optional<int> lowest;
        std::string layer;
        for (auto* r : o.getComponentsInChildren<engine::Renderer>(true)) {
            if (layer.empty() && &r->object() == &o) layer = r->sortingLayer();
            if (!lowest || r->sortingOrder() < *lowest) lowest = r->sortingOrder();
        }
        if (c.form == "order") {
            const int want = static_cast<int>(toNumber(w[1]));
            if (!lowest || *lowest != want)
                fail(c.line, fmt::format("the lowest order of \"{}\" to be {}", w[0], want),
                     lowest ? std::to_string(*lowest) : "no renderer");
        } else {
            if (layer.empty())
                if (auto* r = o.getComponentInChildren<engine::Renderer>(true))
                    layer = r->sortingLayer();
            if (layer != w[1])
                fail(c.line, fmt::format("the sorting layer of \"{}\" to be \"{}\"", w[0], w[1]),
                     layer.empty() ? "no renderer" : "\"" + layer + "\"");
        }
    } else if (c.form == "pref") {
        // A pref that is not set differs from one set to 0: expecting 0 fails when there is none.
        const std::optional<int> v = session_.pref(w[0]);
        if (w[1] == "none") {
            if (v) fail(c.line, fmt::format("no pref \"{}\"", w[0]), std::to_string(*v));
        } else if (!v || *v != static_cast<int>(toNumber(w[1]))) {
            fail(c.line, fmt::format("pref \"{}\" = {}", w[0], w[1]),
                 v ? std::to_string(*v) : "none");
        }
    } else if (c.form == "event") {
        if (!session_.eventSent(w[0], w[1], w[2]))
            fail(c.line, fmt::format("an event \"{}\" with \"{}\" = \"{}\"", w[0], w[1], w[2]),
                 "no such event");
    } else if (c.form == "log") {
        if (w.size() == 2) {
            // With a number the count must match exactly, so 0 asserts that the text was not
            // logged; without one, a single matching line is enough.
            const int want = static_cast<int>(toNumber(w[1]));
            if (const int n = logs_.count(w[0]); n != want)
                fail(c.line, fmt::format("{} log lines with \"{}\"", want, w[0]),
                     std::to_string(n));
        } else if (!logs_.contains(w[0])) {
            fail(c.line, fmt::format("a log line with \"{}\"", w[0]), "none");
        }
    } else if (c.form == "timescale") {
        if (std::abs(world.clock().scale - toNumber(w[0])) > 1e-6)
            fail(c.line, fmt::format("time scale {}", w[0]),
                 fmt::format("{}", world.clock().scale));
    } else if (c.form == "field") {
        engine::SceneObject& o = object(w[0], c.line);
        engine::Component* comp = nullptr;
        // The loop runs to its end, so of several live components with this type name the last is
        // the one checked.
        for (const auto& owned : o.components())
            if (!owned->isDestroyed() && owned->typeInfo().name == w[1]) comp = owned.get();
        if (!comp) fail(c.line, fmt::format("\"{}\" to have a {}", w[0], w[1]), "none");
        const engine::FieldInfo* f = comp->typeInfo().field(w[2]);
        // A missing component is a failed expectation, but a field the type does not have is a
        // line that cannot be carried out, hence status 2.
        if (!f) throw Stop{2, fmt::format("line {}: {} has no field \"{}\"", c.line, w[1], w[2])};
        // Written out as JSON, a field of any type can be compared in one way. A quoted "true"
        // stays a string, while a bare true becomes a boolean.
        const engine::Json value = f->ops->write(f->address(*comp));
        engine::Json want;
        if (c.quoted[3])
            want = w[3];
        else if (w[3] == "true" || w[3] == "false")
            want = w[3] == "true";
        else
            want = toNumber(w[3]);
        // Numbers are compared as doubles with a little room, so 3 matches 3.0 and a float holding
        // 0.1 matches 0.1. For anything else both type and value must agree: a field holding 1
        // does not match true.
        const bool ok = want.is_number() && value.is_number()
                            ? std::abs(value.get<double>() - want.get<double>()) < 1e-4
                            : value == want;
        if (!ok)
            fail(c.line, fmt::format("{}.{} of \"{}\" = {}", w[1], w[2], w[0], want.dump()),
                 value.dump());
    }
}

} // namespace park::app
