/*
 * Turns the text of a replay script into a list of checked commands. parse() goes line by line:
 * tokenize() splits the line, a Reader hands out its tokens in order, and parseLine() takes the
 * operands its command needs, leaving expectations to parseExpect(). A line that breaks a rule
 * throws a Failure, which parse() stores with the line number before it stops. Progress carries
 * the frame rate and the time played from line to line, so a script that is too long is refused
 * before anything runs. Its counting has to match the frames ReplayRunner really plays.
 */
#include "app/ReplayScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fstream>

#include <fmt/format.h>

namespace park::app {
namespace {

// The flag outlives the quotes because they carry meaning: "none" is a path and none is no parent,
// "100" is text and 100 a number. An empty pair of quotes is a token too.
struct Token {
    std::string text;
    bool quoted = false;
};

// Thrown by the helpers below and caught in parse(), which knows the line number they do not.
struct Failure {
    std::string message;
};

// Trace files a screenshot or a dump must not overwrite.
constexpr std::string_view kTraceFiles[] = {"log.txt",      "analytics.jsonl", "scenes.txt",
                                            "sounds.jsonl", "ads.jsonl",       "device.jsonl",
                                            "state.json"};

// Some file systems treat State.json and state.json as one file, so a comparison by exact case
// would let a script overwrite a trace file there.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A file name for the trace folder: plain, printable, and none of the trace's own.
void checkFileName(const std::string& file) {
    // The runner joins this name to the trace folder, so nothing in it may lead elsewhere. Two
    // dots in a row are refused anywhere, as in a..b.png, and so is a leading dot.
    if (file.empty() || file.find('/') != std::string::npos ||
        file.find('\\') != std::string::npos || file.find("..") != std::string::npos ||
        file.front() == '.')
        throw Failure{fmt::format("\"{}\" is not a plain file name", file)};
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would be
    // negative and be taken for control characters.
    for (const char ch : file)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            throw Failure{"a file name cannot hold a control character"};
    for (const std::string_view own : kTraceFiles)
        if (sameIgnoringCase(file, own))
            throw Failure{fmt::format("\"{}\" is a file of the trace itself", file)};
}

// A number written in an expect: finite, or the check could never fail.
bool finiteNumber(const std::string& s, double& v) {
    // from_chars also reads inf and nan. Every comparison with a NaN is false, so a check of the
    // form "difference > tolerance" would pass whatever the game did.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

// Splits at spaces, tabs and carriage returns, so files with Windows line ends read the same. A #
// opens a comment only where a token could begin: in "frames 3#x" the second word is 3#x. A bare
// word also ends at a quote, so log"text" gives two tokens.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    text += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    text += line[i++];
                }
            }
            // A quoted text cannot run on into the next line, as only one line is ever passed in.
            if (!closed) throw Failure{"a quote is not closed"};
            out.push_back({std::move(text), true});
        } else {
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' &&
                   line[end] != '\r' && line[end] != '"')
                ++end;
            out.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return out;
}

// A cursor over the tokens of one line. The methods that take an operand move past it, so the
// order of the calls is the grammar of the command; `what` names the operand in the error message.
class Reader {
public:
    explicit Reader(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    bool done() const { return i_ >= t_.size(); }
    // Has no bounds check: ask done() first, as peekWord() does.
    const Token& peek() const { return t_[i_]; }
    bool peekWord(std::string_view w) const {
        return !done() && !peek().quoted && peek().text == w;
    }

    // Accepts a token with or without quotes; quoted() is for operands that must have them.
    std::string word(const char* what) {
        if (done()) throw Failure{fmt::format("{} is missing", what)};
        return t_[i_++].text;
    }
    std::string quoted(const char* what) {
        if (done()) throw Failure{fmt::format("{} is missing", what)};
        const Token& tok = t_[i_++];
        if (!tok.quoted) throw Failure{fmt::format("{} must be in double quotes", what)};
        return tok.text;
    }
    // The whole token has to be a number: 12px is refused, and so is "12" in quotes, which is
    // text.
    double number(const char* what) {
        if (done()) throw Failure{fmt::format("{} is missing", what)};
        const Token& tok = t_[i_++];
        double v = 0;
        const char* b = tok.text.data();
        const char* e = b + tok.text.size();
        auto [p, ec] = std::from_chars(b, e, v);
        if (tok.quoted || ec != std::errc() || p != e || !std::isfinite(v))
            throw Failure{fmt::format("{}: \"{}\" is not a number", what, tok.text)};
        return v;
    }
    int whole(const char* what, int min) {
        const double v = number(what);
        // The ceiling of 1e9 lies below the largest int, so the cast always fits. 2.0 and 1e3
        // count as whole, 2.5 does not.
        if (v != std::floor(v) || v < min || v > 1e9)
            throw Failure{fmt::format("{}: {} is not a whole number of at least {}", what, v, min)};
        return static_cast<int>(v);
    }
    // A point kept well inside what a float holds.
    float coordinate(const char* what) {
        const double v = number(what);
        if (std::abs(v) > ReplayScript::kMaxCoordinate)
            throw Failure{fmt::format("{}: {} is beyond {} either way", what, v,
                                      ReplayScript::kMaxCoordinate)};
        return static_cast<float>(v);
    }
    // The first token decides the form: quotes mean an object's path, the bare word world a point
    // in the scene, and anything else must be two screen coordinates. Whether the object exists is
    // not known until the line is played.
    Target target() {
        if (done()) throw Failure{"a target is missing"};
        Target t;
        if (peek().quoted) {
            t.kind = Target::Kind::Object;
            t.path = t_[i_++].text;
        } else if (peekWord("world")) {
            ++i_;
            t.kind = Target::Kind::World;
            t.x = coordinate("the world x");
            t.y = coordinate("the world y");
        } else {
            t.x = coordinate("the screen x");
            t.y = coordinate("the screen y");
        }
        return t;
    }
    // No "over" and "over 0" are different results: for a move, the first plays no frame and the
    // second plays one.
    std::optional<double> over() {
        if (!peekWord("over")) return std::nullopt;
        ++i_;
        const double s = number("the seconds after \"over\"");
        if (s < 0) throw Failure{"the seconds after \"over\" cannot be negative"};
        return s;
    }
    // Refuses leftovers, so that "wait 1 2" is an error instead of a wait that ignores the 2.
    void end() {
        if (!done()) throw Failure{fmt::format("unexpected \"{}\"", peek().text)};
    }
    // Fills words and quoted side by side: the same index in both belongs to the same token.
    void rest(ReplayCommand& c) {
        while (!done()) {
            c.words.push_back(t_[i_].text);
            c.quoted.push_back(t_[i_].quoted);
            ++i_;
        }
    }

private:
    std::vector<Token> t_;
    std::size_t i_ = 0;
};

void parseExpect(Reader& r, ReplayCommand& c) {
    c.form = r.word("the kind of expectation");
    // Has to come before the checks below, which index words and quoted without looking at their
    // size.
    auto need = [&](std::size_t n) {
        if (c.words.size() != n)
            throw Failure{fmt::format("\"expect {}\" takes {} operands, found {}", c.form, n,
                                      c.words.size())};
    };
    auto mustQuote = [&](std::size_t i, const char* what) {
        if (!c.quoted[i]) throw Failure{fmt::format("{} must be in double quotes", what)};
    };
    auto mustNumber = [&](std::size_t i, const char* what) {
        double v = 0;
        if (c.quoted[i] || !finiteNumber(c.words[i], v))
            throw Failure{fmt::format("{}: \"{}\" is not a finite number", what, c.words[i])};
        return v;
    };
    // Orders and preference values are ints: a fraction or a number past their range could
    // never be met.
    auto mustWhole = [&](std::size_t i, const char* what) {
        // A double holds every 32-bit int exactly, so the limits are sharp: 2147483647 passes and
        // 2147483648 does not.
        const double v = mustNumber(i, what);
        if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
            v > std::numeric_limits<int>::max())
            throw Failure{fmt::format("{}: {} is not a whole number", what, c.words[i])};
    };
    // The operands are collected first, since all the checks look at c.words and c.quoted.
    r.rest(c);
    if (c.form == "scene") {
        need(1);
        mustQuote(0, "the scene name");
    } else if (c.form == "active") {
        need(2);
        mustQuote(0, "the path");
        if (c.words[1] != "true" && c.words[1] != "false") throw Failure{"expected true or false"};
    } else if (c.form == "parent") {
        need(2);
        mustQuote(0, "the path");
        if (!c.quoted[1] && c.words[1] != "none")
            throw Failure{"the parent must be a quoted path or none"};
    } else if (c.form == "position") {
        // Three words are the path, x and y; five add "tolerance" and its number. Four would leave
        // one of that pair without the other.
        if (c.words.size() != 3 && c.words.size() != 5)
            throw Failure{"\"expect position\" takes \"Path\" X Y [tolerance T]"};
        mustQuote(0, "the path");
        mustNumber(1, "x");
        mustNumber(2, "y");
        if (c.words.size() == 5) {
            if (c.words[3] != "tolerance")
                throw Failure{fmt::format("unexpected \"{}\"", c.words[3])};
            // No distance is below zero, so with a negative tolerance the expectation would fail
            // even at the exact spot.
            if (mustNumber(4, "the tolerance") < 0)
                throw Failure{"the tolerance cannot be negative"};
        }
    } else if (c.form == "order") {
        need(2);
        mustQuote(0, "the path");
        mustWhole(1, "the order");
    } else if (c.form == "layer") {
        need(2);
        mustQuote(0, "the path");
        mustQuote(1, "the sorting layer");
    } else if (c.form == "pref") {
        need(2);
        mustQuote(0, "the key");
        if (c.words[1] != "none") mustWhole(1, "the value");
    } else if (c.form == "event") {
        need(3);
        for (std::size_t i = 0; i < 3; ++i)
            mustQuote(i, "the event name, key and value");
    } else if (c.form == "log") {
        if (c.words.size() != 1 && c.words.size() != 2)
            throw Failure{"\"expect log\" takes \"text\" [N]"};
        mustQuote(0, "the text");
        if (c.words.size() == 2) mustWhole(1, "the number of lines");
    } else if (c.form == "timescale") {
        need(1);
        mustNumber(0, "the time scale");
    } else if (c.form == "field") {
        need(4);
        for (std::size_t i = 0; i < 3; ++i)
            mustQuote(i, "the path, component and field");
        // A quoted value is compared as text and needs no check. A bare one must be true, false or
        // a number, the kinds the runner tells apart.
        if (!c.quoted[3] && c.words[3] != "true" && c.words[3] != "false")
            mustNumber(3, "the value");
    } else {
        // The unknown kind must be caught here: the runner's expect() does nothing for a form it
        // does not recognise, and the line would pass.
        throw Failure{fmt::format("unknown expectation \"{}\"", c.form)};
    }
}

// What the lines read so far add up to.
struct Progress {
    // Set by any line that plays time, even "wait 0".
    bool framesRan = false;
    // The same default as the runner's fps_; if the two differed, scripts without an fps line
    // would be measured wrongly.
    int fps = 60;
    double played = 0; // seconds of game time
};

// `settingsOver`: a command other than a setting has been read, so the scene has started by
// the time this line runs.
void parseLine(Reader& r, ReplayCommand& c, Progress& p, bool settingsOver) {
    c.verb = r.word("a command");
    const std::string& v = c.verb;
    auto beforeFirstFrame = [&] {
        // Two conditions, since a line can end the settings without playing a frame: after "down
        // 10 10" no frame has run, yet an fps line is refused because the scene has started.
        if (p.framesRan) throw Failure{fmt::format("\"{}\" must come before the first frame", v)};
        if (settingsOver)
            throw Failure{fmt::format(
                "\"{}\" must come before the first frame, with the settings at the top", v)};
    };
    // Each line's frames as the runner plays them, against the one limit on a whole script.
    auto play = [&](double seconds) {
        p.framesRan = true;
        p.played += seconds;
        // Written as "not within the limit" so that a NaN is refused along with numbers that are
        // too large. A wait so long that its frame count overflows to infinity also stops here,
        // before the runner would round it to an integer.
        if (!(p.played <= ReplayScript::kMaxSeconds))
            throw Failure{fmt::format("the script plays more than {} seconds of game time",
                                      ReplayScript::kMaxSeconds)};
    };
    // Converts frames to game time at the script's rate: 90 frames at 60 fps are 1.5 s. Since fps
    // lines are only allowed among the settings, the rate no longer changes once frames are
    // counted.
    auto frames = [&](double n) { play(n / p.fps); };
    // The same rounding and minimum of one frame as in the runner's moveFinger().
    auto steps = [&](double over) { frames(std::max(1.0, std::round(over * p.fps))); };
    if (v == "screen") {
        beforeFirstFrame();
        const int w = r.whole("the width", 1), h = r.whole("the height", 1);
        if (w > ReplayScript::kMaxScreen || h > ReplayScript::kMaxScreen)
            throw Failure{
                fmt::format("the screen is at most {} pixels a side", ReplayScript::kMaxScreen)};
        c.numbers = {static_cast<double>(w), static_cast<double>(h)};
    } else if (v == "fps") {
        beforeFirstFrame();
        const int fps = r.whole("the frames per second", 1);
        if (fps > ReplayScript::kMaxFps)
            throw Failure{
                fmt::format("the frames per second are at most {}", ReplayScript::kMaxFps)};
        p.fps = fps;
        c.numbers = {static_cast<double>(fps)};
    } else if (v == "seed") {
        // There is no beforeFirstFrame() here: a seed may be set again in the middle of a script,
        // and so may offline and online.
        c.numbers = {static_cast<double>(r.whole("the seed", 0))};
    } else if (v == "offline" || v == "online" || v == "up" || v == "cancel") {
    } else if (v == "start") {
        beforeFirstFrame();
        c.texts = {r.quoted("the scene name")};
    } else if (v == "wait") {
        const double s = r.number("the seconds");
        if (s < 0) throw Failure{"the seconds cannot be negative"};
        c.numbers = {s};
        // Rounded to frames before it is counted, as the runner does: at 60 fps, 0.51 s becomes 31
        // frames, or about 0.517 s.
        frames(std::round(s * p.fps));
    } else if (v == "frames") {
        c.numbers = {static_cast<double>(r.whole("the number of frames", 0))};
        frames(c.numbers[0]);
    } else if (v == "down") {
        c.target = r.target();
    } else if (v == "move") {
        c.target = r.target();
        c.over = r.over();
        if (c.over) steps(*c.over);
    } else if (v == "finger") {
        // Starts at 1 because finger 0 is the one the runner uses for tap and drag.
        c.finger = r.whole("the finger", 1);
        const std::string action = r.word("down, move, up or cancel");
        if (action == "down") {
            c.target = r.target();
        } else if (action == "move") {
            c.target = r.target();
            c.over = r.over();
            if (c.over) steps(*c.over);
        } else if (action != "up" && action != "cancel") {
            throw Failure{fmt::format("unknown finger action \"{}\"", action)};
        }
        // The runner knows no "finger" verb; it sees the plain action with c.finger set. v refers
        // to c.verb and changes with it, so this comes last in the branch.
        c.verb = action;
    } else if (v == "tap") {
        c.target = r.target();
        frames(2);
    } else if (v == "drag") {
        c.target = r.target();
        if (r.word("\"to\"") != "to") throw Failure{"expected \"to\" between the two targets"};
        c.target2 = r.target();
        c.over = r.over();
        // Two frames after the finger goes down and one after it lifts; the way between is counted
        // by steps(), with the same 0.5 s default as in execute().
        frames(3);
        steps(c.over.value_or(0.5));
    } else if (v == "key") {
        if (r.word("the key") != "back") throw Failure{"the only key is \"back\""};
        frames(2);
    } else if (v == "ad") {
        if (r.word("what to do with the ad") != "close")
            throw Failure{"the only thing to do with an ad is \"close\""};
    } else if (v == "screenshot" || v == "dump") {
        // With no token left the name is empty for a moment, but word() then reports it as missing
        // before checkFileName() sees it.
        const std::string file = r.done() ? "" : r.peek().text;
        r.word("the file name");
        checkFileName(file);
        c.texts = {file};
    } else if (v == "expect") {
        parseExpect(r, c);
        // Skips end(): rest() has already taken every token, and parseExpect() has judged how many
        // there are.
        return;
    } else {
        throw Failure{fmt::format("unknown command \"{}\"", v)};
    }
    r.end();
}

} // namespace

std::string ReplayError::text() const {
    return fmt::format("line {}: {}", line, message);
}

bool ReplayScript::isSetting(std::string_view verb) {
    return verb == "screen" || verb == "fps" || verb == "seed" || verb == "offline" ||
           verb == "online" || verb == "start";
}

// Of repeated settings the last is returned, the one that also wins when the runner applies them
// in order. The pointer leads into commands and lasts only while that list is unchanged; null
// means the script has no such line at its top.
const ReplayCommand* ReplayScript::setting(std::string_view verb) const {
    const ReplayCommand* found = nullptr;
    for (std::size_t i = 0; i < settings; ++i)
        if (commands[i].verb == verb) found = &commands[i];
    return found;
}

const ReplayCommand* ReplayScript::firstFileWrite() const {
    for (const auto& c : commands)
        if (c.verb == "screenshot" || c.verb == "dump") return &c;
    return nullptr;
}

// Success shows in `error` being empty, not in the returned text, which is also empty for an empty
// file.
std::string readReplayFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return {};
    }
    // One byte past the limit tells a script that is too large from one that just fits, and a
    // file without an end (a device) is read no further.
    std::string text(ReplayScript::kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reading fewer bytes than asked for sets the end and fail flags, which is the normal case for
    // a script within the limit, so only bad() counts as an error.
    if (in.bad()) {
        error = "cannot be read";
        return {};
    }
    // Cuts off the zero padding left where the file was shorter than the buffer.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > ReplayScript::kMaxBytes) {
        error = fmt::format("is larger than {} bytes", ReplayScript::kMaxBytes);
        return {};
    }
    error.clear();
    return text;
}

// Stops at the first bad line. The commands read before it stay in the script, so callers have to
// look at `error` before playing it.
ReplayScript ReplayScript::parse(std::string_view text) {
    ReplayScript script;
    Progress progress;
    int lineNo = 0;
    std::size_t pos = 0;
    // pos may equal the size, for an empty text or after a final newline. That gives one last
    // empty line, which has no tokens and adds no command.
    while (pos <= text.size()) {
        const auto nl = text.find('\n', pos);
        const std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Blank and comment lines are counted too, so the numbers match those of a text editor.
        ++lineNo;
        try {
            auto tokens = tokenize(line);
            if (!tokens.empty()) {
                Reader r(std::move(tokens));
                ReplayCommand c;
                c.line = lineNo;
                // The two counts are equal as long as only settings have been read. For screen,
                // fps, wait, seed the settings stop at 2: wait makes the list longer than that,
                // and the later seed is played in its place as an ordinary command.
                const bool settingsOver = script.settings < script.commands.size();
                parseLine(r, c, progress, settingsOver);
                if (!settingsOver && isSetting(c.verb)) ++script.settings;
                script.commands.push_back(std::move(c));
            }
        } catch (const Failure& f) {
            script.error = ReplayError{lineNo, f.message};
            return script;
        }
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return script;
}

} // namespace park::app
