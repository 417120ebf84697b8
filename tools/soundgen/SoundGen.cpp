// parkplay_soundgen: synthesises the park's sound effects and music as 16-bit mono WAV files.
// Every sound comes from fixed numbers and seeds, so each run writes the same files.
//
//   parkplay_soundgen OUTPUT_DIR
//
// The sounds are meant for small children: sine, triangle and softened square waves, gentle
// attacks, and noise only ever heard through a filter.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Peak levels after normalising: effects a little below full scale, the loops that play under
// everything else lower still.
constexpr double kEffectPeak = 0.7;
constexpr double kAmbientPeak = 0.5;
constexpr double kMusicPeak = 0.6;

using Samples = std::vector<double>;

int samplesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

Samples silence(double seconds) {
    return Samples(static_cast<std::size_t>(samplesFor(seconds)), 0.0);
}

// MIDI note number to frequency; 69 is A4 (440 Hz).
double noteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// xorshift32. The standard distributions differ between libraries; this gives the same noise
// everywhere.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed == 0 ? 1u : seed) {}

    // White noise in [-1, 1).
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }

    double between(double lo, double hi) { return lo + (next() + 1.0) * 0.5 * (hi - lo); }

private:
    std::uint32_t state;
};

// Chamberlin state-variable filter, run twice per sample so that it stays stable up to the
// few kilohertz these sounds use.
class Filter {
public:
    explicit Filter(double dampingFactor) : damping(dampingFactor) {}

    void step(double in, double cutoffHz) {
        const double f = 2.0 * std::sin(kPi * cutoffHz / (2.0 * kRate));
        for (int pass = 0; pass < 2; ++pass) {
            low += f * band;
            const double high = in - low - damping * band;
            band += f * high;
        }
    }

    double lowPass() const { return low; }
    // Scaled by the damping so that the peak gain at the cutoff is about one.
    double bandPass() const { return band * damping; }

private:
    double damping;
    double low = 0.0;
    double band = 0.0;
};

enum class Wave { Sine, Triangle, SoftSquare };

// One cycle of a wave of frequency hz at phase p in [0, 1).
double waveAt(Wave wave, double p, double hz) {
    const double x = 2.0 * kPi * p;
    switch (wave) {
    case Wave::Sine:
        return std::sin(x);
    case Wave::Triangle:
        return 4.0 * std::abs(p - 0.5) - 1.0;
    case Wave::SoftSquare: {
        // The first four odd harmonics only, the hollow square colour without its buzz; those
        // that would fold back from above the Nyquist frequency are left out.
        double sum = 0.0;
        for (int k = 1; k <= 7; k += 2) {
            if (k * hz > 0.4 * kRate) break;
            sum += std::sin(k * x) / k;
        }
        return 0.9 * sum;
    }
    }
    return 0.0;
}

struct Note {
    double start = 0.0;  // s
    double length = 0.1; // s, until the release begins
    double hz = 440.0;
    double endHz = 0.0; // glide target, reached after glide seconds; 0 keeps the pitch
    double glide = 0.0; // s; 0 glides over the whole length
    Wave wave = Wave::Sine;
    double gain = 1.0;
    double attack = 0.005; // s
    double decay = 0.2;    // s, time constant of the fall from the peak toward the sustain
    double sustain = 0.0;  // level the decay settles at
    double release = 0.05; // s, linear fade to silence after the length
};

double envelope(const Note& n, double t) {
    if (t < n.attack) {
        const double s = std::sin(0.5 * kPi * t / n.attack);
        return s * s;
    }
    double level = n.sustain + (1.0 - n.sustain) * std::exp(-(t - n.attack) / n.decay);
    if (t > n.length) level *= std::max(0.0, 1.0 - (t - n.length) / n.release);
    return level;
}

// Adds a note to out. With wrap, a note running past the end continues at the start, which is
// what makes a loop seamless.
void play(Samples& out, const Note& n, bool wrap = false) {
    const int first = samplesFor(n.start);
    const int count = samplesFor(n.length + n.release);
    const double glide = n.glide > 0.0 ? n.glide : n.length;
    const int size = static_cast<int>(out.size());
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        int at = first + i;
        if (at >= size) {
            if (!wrap) break;
            at %= size;
        }
        const double t = static_cast<double>(i) / kRate;
        double hz = n.hz;
        if (n.endHz > 0.0) hz = n.hz * std::pow(n.endHz / n.hz, std::min(t / glide, 1.0));
        out[static_cast<std::size_t>(at)] += n.gain * envelope(n, t) * waveAt(n.wave, phase, hz);
        phase += hz / kRate;
        phase -= std::floor(phase);
    }
}

// A soft bell: nearly harmonic partials, the higher ones dying away sooner.
void bell(Samples& out, double start, double hz, double gain, double decay, bool wrap = false) {
    struct Partial {
        double ratio, gain, decay;
    };
    constexpr Partial partials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.35, 0.55}, {3.01, 0.15, 0.35}, {5.2, 0.06, 0.2}};
    for (const auto& p : partials) {
        if (hz * p.ratio > 0.45 * kRate) continue;
        Note n;
        n.start = start;
        n.hz = hz * p.ratio;
        n.gain = gain * p.gain;
        n.attack = 0.003;
        n.decay = decay * p.decay;
        n.length = decay * p.decay * 4.0;
        n.release = decay * p.decay;
        play(out, n, wrap);
    }
}

// A hollow wooden knock: a low body tone and two inharmonic overtones, plus a muffled tap of
// noise for the contact.
void knock(Samples& out, double start, double hz, double gain, std::uint32_t seed) {
    struct Partial {
        double ratio, gain, decay;
    };
    constexpr Partial partials[] = {{1.0, 1.0, 0.05}, {2.32, 0.4, 0.028}, {3.63, 0.18, 0.016}};
    for (const auto& p : partials) {
        Note n;
        n.start = start;
        n.hz = hz * p.ratio;
        n.endHz = hz * p.ratio * 0.96;
        n.glide = 0.03;
        n.gain = gain * p.gain;
        n.attack = 0.0015;
        n.decay = p.decay;
        n.length = p.decay * 3.0;
        n.release = p.decay * 2.0;
        play(out, n);
    }
    Noise noise(seed);
    Filter filter(1.0);
    const int first = samplesFor(start);
    const int count = samplesFor(0.03);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        filter.step(noise.next(), 1500.0);
        const double env = (1.0 - std::exp(-t / 0.0008)) * std::exp(-t / 0.006);
        out[static_cast<std::size_t>(first + i)] += 0.5 * gain * env * filter.lowPass();
    }
}

// Filtered noise whose cutoff and level follow the given functions of time (s). A band-pass
// alone keeps too much hiss above its band, so it is followed by a low-pass.
template <class Cutoff, class Level>
void noiseBurst(Samples& out, double start, double seconds, std::uint32_t seed, double damping,
                bool bandPass, Cutoff cutoff, Level level) {
    Noise noise(seed);
    Filter filter(damping);
    Filter smooth(1.0);
    const int first = samplesFor(start);
    const int count = samplesFor(seconds);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = cutoff(t);
        filter.step(noise.next(), hz);
        double v = filter.lowPass();
        if (bandPass) {
            smooth.step(filter.bandPass(), 1.4 * hz);
            v = smooth.lowPass();
        }
        out[static_cast<std::size_t>(first + i)] += level(t) * v;
    }
}

void normalise(Samples& s, double peak) {
    double most = 0.0;
    for (double v : s)
        most = std::max(most, std::abs(v));
    if (most <= 0.0) return;
    for (double& v : s)
        v *= peak / most;
}

// One-shots start and end on silence whatever their voices did.
Samples finishOneShot(Samples s) {
    normalise(s, kEffectPeak);
    const int in = std::min<int>(samplesFor(0.002), static_cast<int>(s.size()));
    const int out = std::min<int>(samplesFor(0.015), static_cast<int>(s.size()));
    for (int i = 0; i < in; ++i)
        s[static_cast<std::size_t>(i)] *= static_cast<double>(i) / in;
    for (int i = 0; i < out; ++i)
        s[s.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<double>(i) / out;
    return s;
}

// ---------------------------------------------------------------------------------------------
// The sounds

Samples tap() {
    Samples s = silence(0.14);
    Note body;
    body.hz = 880.0;
    body.endHz = 420.0;
    body.glide = 0.05;
    body.attack = 0.002;
    body.decay = 0.035;
    body.length = 0.07;
    body.release = 0.05;
    play(s, body);
    Note overtone = body;
    overtone.hz = 1320.0;
    overtone.endHz = 640.0;
    overtone.decay = 0.018;
    overtone.gain = 0.2;
    play(s, overtone);
    return finishOneShot(s);
}

Samples pick() {
    Samples s = silence(0.22);
    Note blip;
    blip.hz = 520.0;
    blip.endHz = 1040.0;
    blip.glide = 0.12;
    blip.attack = 0.006;
    blip.decay = 0.08;
    blip.length = 0.14;
    blip.release = 0.06;
    play(s, blip);
    blip.wave = Wave::Triangle;
    blip.gain = 0.25;
    play(s, blip);
    return finishOneShot(s);
}

Samples place() {
    Samples s = silence(0.25);
    knock(s, 0.0, 620.0, 1.0, 11);
    return finishOneShot(s);
}

Samples drop() {
    Samples s = silence(0.4);
    Note thud;
    thud.hz = 160.0;
    thud.endHz = 60.0;
    thud.glide = 0.15;
    thud.attack = 0.003;
    thud.decay = 0.09;
    thud.length = 0.25;
    thud.release = 0.12;
    play(s, thud);
    Note body = thud;
    body.wave = Wave::Triangle;
    body.hz = 240.0;
    body.endHz = 90.0;
    body.decay = 0.05;
    body.gain = 0.2;
    play(s, body);
    noiseBurst(
        s, 0.0, 0.2, 23, 1.0, false, [](double) { return 500.0; },
        [](double t) { return 0.9 * (1.0 - std::exp(-t / 0.002)) * std::exp(-t / 0.04); });
    return finishOneShot(s);
}

Samples whoosh() {
    constexpr double length = 0.42;
    Samples s = silence(length);
    noiseBurst(
        s, 0.0, length, 31, 0.6, true,
        [](double t) { return 350.0 + 1250.0 * std::pow(std::sin(kPi * t / length), 1.5); },
        [](double t) {
            const double w = std::sin(kPi * t / length);
            return w * w;
        });
    return finishOneShot(s);
}

Samples cupboardOpen() {
    Samples s = silence(0.4);
    knock(s, 0.0, 300.0, 0.8, 41);
    knock(s, 0.11, 420.0, 0.5, 42);
    noiseBurst(
        s, 0.05, 0.3, 43, 1.2, true, [](double t) { return 600.0 + 900.0 * t; },
        [](double t) {
            const double w = std::sin(kPi * t / 0.3);
            return 0.15 * w * w;
        });
    return finishOneShot(s);
}

Samples cupboardClose() {
    Samples s = silence(0.4);
    knock(s, 0.0, 240.0, 1.0, 51);
    knock(s, 0.075, 205.0, 0.35, 52);
    Note thud;
    thud.hz = 110.0;
    thud.endHz = 80.0;
    thud.attack = 0.003;
    thud.decay = 0.06;
    thud.length = 0.15;
    thud.release = 0.08;
    thud.gain = 0.4;
    play(s, thud);
    return finishOneShot(s);
}

Samples chestOpen() {
    Samples s = silence(1.3);
    knock(s, 0.0, 260.0, 0.7, 61);
    const int arpeggio[] = {84, 88, 91, 96}; // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i)
        bell(s, 0.08 + 0.08 * i, noteHz(arpeggio[i]), 0.35, 0.3);
    return finishOneShot(s);
}

Samples switchClick() {
    Samples s = silence(0.12);
    const double clicks[][3] = {{0.0, 2400.0, 1.0}, {0.035, 1800.0, 0.6}}; // start, hz, gain
    for (const auto& c : clicks) {
        Note n;
        n.start = c[0];
        n.hz = c[1];
        n.gain = c[2];
        n.attack = 0.0008;
        n.decay = 0.005;
        n.length = 0.02;
        n.release = 0.01;
        play(s, n);
        noiseBurst(
            s, c[0], 0.02, 71, 1.0, false, [](double) { return 2000.0; },
            [g = c[2]](double t) { return 0.4 * g * std::exp(-t / 0.003); });
    }
    return finishOneShot(s);
}

Samples lampOn() {
    Samples s = silence(1.2);
    Note click;
    click.hz = 2000.0;
    click.attack = 0.0008;
    click.decay = 0.004;
    click.length = 0.015;
    click.release = 0.01;
    click.gain = 0.3;
    play(s, click);
    bell(s, 0.02, noteHz(88), 0.5, 0.28); // E6
    bell(s, 0.12, noteHz(95), 0.45, 0.3); // B6
    return finishOneShot(s);
}

// The first `loop` samples of `bed`, its tail past the loop crossfaded (equal power) into the
// start, so that the loop has no seam.
Samples seamless(const Samples& bed, int loop, int overlap) {
    Samples s(static_cast<std::size_t>(loop), 0.0);
    for (int i = 0; i < loop; ++i)
        s[static_cast<std::size_t>(i)] = bed[static_cast<std::size_t>(i)];
    for (int i = 0; i < overlap; ++i) {
        const double x = static_cast<double>(i) / overlap;
        s[static_cast<std::size_t>(i)] =
            bed[static_cast<std::size_t>(i)] * std::sin(0.5 * kPi * x) +
            bed[static_cast<std::size_t>(loop + i)] * std::cos(0.5 * kPi * x);
    }
    return s;
}
Samples fountainLoop() {
    constexpr double length = 2.0;
    constexpr double fade = 0.25;
    const int loop = samplesFor(length);
    const int overlap = samplesFor(fade);

    // The murmur: soft band-passed noise, rendered past the loop's end and folded back over its
    // start with an equal-power crossfade so that the seam cannot be heard. Its slow swell has
    // periods that divide the loop.
    Samples bed = silence(length + fade);
    noiseBurst(
        bed, 0.0, length + fade, 81, 1.4, true,
        [](double t) { return 650.0 + 120.0 * std::sin(kPi * t); },
        [](double t) {
            return 0.22 * (1.0 + 0.25 * std::sin(kPi * t) + 0.15 * std::sin(3.0 * kPi * t + 1.0));
        });
    Samples s = seamless(bed, loop, overlap);

    // Bubbles: short sine chirps rising in pitch, wrapped around the loop.
    Noise random(82);
    for (int i = 0; i < 44; ++i) {
        Note b;
        b.start = random.between(0.0, length);
        b.hz = random.between(320.0, 900.0);
        b.endHz = b.hz * random.between(1.3, 1.7);
        b.attack = 0.002;
        b.decay = random.between(0.015, 0.035);
        b.length = b.decay * 2.0;
        b.release = b.decay;
        b.glide = b.length + b.release;
        b.gain = random.between(0.15, 0.45);
        play(s, b, true);
    }
    normalise(s, kAmbientPeak);
    return s;
}

Samples pop() {
    Samples s = silence(0.3);
    noiseBurst(
        s, 0.0, 0.15, 91, 0.9, false, [](double t) { return 600.0 + 1900.0 * std::exp(-t / 0.01); },
        [](double t) { return 1.0 * (1.0 - std::exp(-t / 0.0005)) * std::exp(-t / 0.02); });
    Note thump;
    thump.hz = 320.0;
    thump.endHz = 110.0;
    thump.glide = 0.06;
    thump.attack = 0.001;
    thump.decay = 0.05;
    thump.length = 0.12;
    thump.release = 0.08;
    thump.gain = 0.7;
    play(s, thump);
    Note flap = thump;
    flap.wave = Wave::Triangle;
    flap.hz = 180.0;
    flap.endHz = 120.0;
    flap.decay = 0.06;
    flap.gain = 0.2;
    play(s, flap);
    return finishOneShot(s);
}

Samples coin() {
    Samples s = silence(1.0);
    const double notes[][3] = {{0.0, 83.0, 0.1}, {0.08, 88.0, 0.22}}; // start, B5 then E6, decay
    for (const auto& n : notes) {
        Note v;
        v.start = n[0];
        v.hz = noteHz(static_cast<int>(n[1]));
        v.wave = Wave::SoftSquare;
        v.gain = 0.15;
        v.attack = 0.003;
        v.decay = n[2];
        v.length = n[2] * 2.5;
        v.release = n[2];
        play(s, v);
        bell(s, n[0], v.hz, 0.6, n[2] * 1.2);
    }
    return finishOneShot(s);
}

Samples sparkle() {
    Samples s = silence(1.3);
    const int pentatonic[] = {84, 86, 88, 91, 93, 96, 98, 100}; // C6 .. E7
    Noise random(101);
    for (int i = 0; i < 11; ++i) {
        // Mostly rising, with a little wander so it twinkles rather than climbs.
        const int step = std::clamp(i * 7 / 10 + static_cast<int>(random.between(-1.0, 2.0)), 0, 7);
        const double start = 0.055 * i + random.between(0.0, 0.02);
        const double gain = 0.45 * (1.0 - 0.05 * i);
        bell(s, start, noteHz(pentatonic[step]), gain, random.between(0.14, 0.24));
    }
    return finishOneShot(s);
}

Samples iceCream() {
    Samples s = silence(1.15);
    struct Step {
        double start, length;
        int midi;
    };
    // G5 C6 E6 G6, then A6 G6 and a held C7.
    constexpr Step tune[] = {{0.0, 0.09, 79},  {0.11, 0.09, 84}, {0.22, 0.09, 88}, {0.33, 0.1, 91},
                             {0.48, 0.09, 93}, {0.6, 0.09, 91},  {0.72, 0.22, 96}};
    for (const auto& step : tune) {
        Note n;
        n.start = step.start;
        n.length = step.length;
        n.hz = noteHz(step.midi);
        n.wave = Wave::SoftSquare;
        n.gain = 0.3;
        n.attack = 0.008;
        n.decay = 0.15;
        n.sustain = 0.5;
        n.release = 0.12;
        play(s, n);
        bell(s, step.start, n.hz, 0.25, 0.2);
    }
    for (double start : {0.0, 0.72}) {
        Note bass;
        bass.start = start;
        bass.length = 0.2;
        bass.hz = noteHz(60);
        bass.wave = Wave::Triangle;
        bass.gain = 0.4;
        bass.decay = 0.2;
        bass.release = 0.15;
        play(s, bass);
    }
    return finishOneShot(s);
}

// 16 s at 120 beats a minute: eight bars of four beats, C G Am F C G F-G C.
Samples musicPark() {
    constexpr double beat = 0.5;
    Samples s = silence(32 * beat);

    struct Step {
        double beat, beats;
        int midi;
    };
    constexpr Step melody[] = {
        {0, 1, 76},    {1, 1, 79},      {2, 1, 84},     {3, 1, 79},               // E G C G
        {4, 1, 83},    {5, 0.5, 86},    {5.5, 0.5, 83}, {6, 2, 79},               // B D B G
        {8, 1, 81},    {9, 1, 84},      {10, 1, 88},    {11, 1, 84},              // A C E C
        {12, 1.5, 86}, {13.5, 0.5, 84}, {14, 2, 81},                              // D C A
        {16, 0.5, 76}, {16.5, 0.5, 77}, {17, 1, 79},    {18, 1, 84}, {19, 1, 88}, // E F G C E
        {20, 1, 86},   {21, 1, 83},     {22, 1, 79},    {23, 1, 83},              // D B G B
        {24, 1, 81},   {25, 1, 84},     {26, 1, 83},    {27, 1, 86},              // A C B D
        {28, 3, 84},   {31, 1, 79},                                               // C, G
    };
    for (const auto& step : melody) {
        Note n;
        n.start = step.beat * beat;
        n.length = step.beats * beat * 0.85;
        n.hz = noteHz(step.midi);
        n.wave = Wave::SoftSquare;
        n.gain = 0.28;
        n.attack = 0.012;
        n.decay = 0.3;
        n.sustain = 0.55;
        n.release = 0.08;
        play(s, n, true);
    }

    struct Chord {
        double beat, beats;
        int root, fifth;
        int triad[3];
    };
    constexpr Chord chords[] = {
        {0, 4, 48, 55, {60, 64, 67}},  {4, 4, 43, 50, {59, 62, 67}},  {8, 4, 45, 52, {60, 64, 69}},
        {12, 4, 41, 48, {60, 65, 69}}, {16, 4, 48, 55, {60, 64, 67}}, {20, 4, 43, 50, {59, 62, 67}},
        {24, 2, 41, 48, {60, 65, 69}}, {26, 2, 43, 50, {59, 62, 67}}, {28, 4, 48, 55, {60, 64, 67}},
    };
    for (const auto& chord : chords) {
        for (int b = 0; b < static_cast<int>(chord.beats); ++b) {
            const double at = (chord.beat + b) * beat;
            // Oom-pah bass: root on the strong beats, fifth on the weak ones.
            Note bass;
            bass.start = at;
            bass.length = 0.2 * beat * 2.0;
            bass.hz = noteHz(b % 2 == 0 ? chord.root : chord.fifth);
            bass.wave = Wave::Triangle;
            bass.gain = 0.45;
            bass.attack = 0.006;
            bass.decay = 0.25;
            bass.sustain = 0.3;
            bass.release = 0.06;
            play(s, bass, true);
            // Light chord plucks on the off-beats.
            for (int midi : chord.triad) {
                Note pluck;
                pluck.start = at + 0.5 * beat;
                pluck.length = 0.12;
                pluck.hz = noteHz(midi);
                pluck.gain = 0.07;
                pluck.attack = 0.004;
                pluck.decay = 0.1;
                pluck.release = 0.06;
                play(s, pluck, true);
            }
            // A soft kick on the first and third beat of the bar.
            const int beatInBar = static_cast<int>(chord.beat + b) % 4;
            if (beatInBar == 0 || beatInBar == 2) {
                Note kick;
                kick.start = at;
                kick.length = 0.1;
                kick.hz = 120.0;
                kick.endHz = 50.0;
                kick.glide = 0.08;
                kick.attack = 0.002;
                kick.decay = 0.07;
                kick.release = 0.08;
                kick.gain = 0.35;
                play(s, kick, true);
            }
        }
    }
    normalise(s, kMusicPeak);
    return s;
}

// The pieces of the shorter tunes: a melody, a bass line and a soft beat, all wrapped at the
// end so that each loops without a seam.
struct TuneNote {
    double beat, beats;
    int midi;
};

struct TuneChord {
    double beat, beats;
    int root, fifth;
};

// A bright mallet: a sine with a quick fall and an octave partial that dies sooner still.
void mallet(Samples& out, double start, double length, int midi, double gain) {
    Note body;
    body.start = start;
    body.length = length;
    body.hz = noteHz(midi);
    body.gain = gain;
    body.attack = 0.004;
    body.decay = 0.18;
    body.sustain = 0.25;
    body.release = 0.1;
    play(out, body, true);
    Note shine = body;
    shine.hz *= 2.0;
    shine.gain = 0.3 * gain;
    shine.decay = 0.06;
    shine.sustain = 0.0;
    play(out, shine, true);
}

void tuneBass(Samples& out, double beat, const TuneChord& c, bool bounce) {
    for (int b = 0; b < static_cast<int>(c.beats); ++b) {
        // Root on the strong beats and the fifth between; with bounce a pickup on the "and".
        Note n;
        n.start = (c.beat + b) * beat;
        n.length = 0.4 * beat;
        n.hz = noteHz(b % 2 == 0 ? c.root : c.fifth);
        n.wave = Wave::Triangle;
        n.gain = 0.42;
        n.attack = 0.006;
        n.decay = 0.22;
        n.sustain = 0.3;
        n.release = 0.06;
        play(out, n, true);
        if (bounce && b % 2 == 1) {
            n.start += 0.5 * beat;
            n.length = 0.2 * beat;
            n.hz = noteHz(c.root + 12);
            n.gain = 0.25;
            play(out, n, true);
        }
    }
}

// A kick on beats one and three and a shaker of filtered noise on every off-beat, both soft.
void softBeat(Samples& out, double beat, int beats, std::uint32_t seed) {
    for (int b = 0; b < beats; ++b) {
        if (b % 2 == 0) {
            Note kick;
            kick.start = b * beat;
            kick.length = 0.1;
            kick.hz = 110.0;
            kick.endHz = 48.0;
            kick.glide = 0.08;
            kick.attack = 0.002;
            kick.decay = 0.07;
            kick.release = 0.08;
            kick.gain = 0.3;
            play(out, kick, true);
        }
        noiseBurst(
            out, (b + 0.5) * beat, 0.06, seed + static_cast<std::uint32_t>(b), 0.7, true,
            [](double) { return 5000.0; }, [](double t) { return 0.05 * std::exp(-t / 0.02); });
    }
}

// 13⅓ s at 144 beats a minute, for the menu: a skipping tune in G, eight bars of G C D G,
// G Em C D-G.
Samples musicMenu() {
    constexpr double beat = 60.0 / 144.0;
    constexpr int beats = 32;
    Samples s = silence(beats * beat);
    constexpr TuneNote melody[] = {
        {0, 1, 79},  {1, 0.5, 83},  {1.5, 0.5, 81},  {2, 1, 79},  {3, 1, 74},  // G B A G D
        {4, 1, 76},  {5, 1, 79},    {6, 2, 84},                                // E G C
        {8, 1, 81},  {9, 0.5, 83},  {9.5, 0.5, 81},  {10, 1, 78}, {11, 1, 74}, // A B A F# D
        {12, 1, 79}, {13, 1, 83},   {14, 2, 86},                               // G B D
        {16, 1, 86}, {17, 0.5, 84}, {17.5, 0.5, 83}, {18, 2, 79},              // D C B G
        {20, 1, 76}, {21, 1, 79},   {22, 2, 83},                               // E G B
        {24, 1, 84}, {25, 1, 83},   {26, 1, 81},     {27, 1, 78},              // C B A F#
        {28, 2, 79}, {30, 1, 74},   {31, 1, 78},                               // G D F#
    };
    for (const auto& n : melody)
        mallet(s, n.beat * beat, n.beats * beat * 0.8, n.midi, 0.3);
    constexpr TuneChord chords[] = {
        {0, 4, 43, 50},  {4, 4, 48, 55},  {8, 4, 50, 57},  {12, 4, 43, 50}, {16, 4, 43, 50},
        {20, 4, 40, 47}, {24, 4, 48, 55}, {28, 2, 50, 57}, {30, 2, 43, 50},
    };
    for (const auto& c : chords)
        tuneBass(s, beat, c, false);
    softBeat(s, beat, beats, 0x6d656e75u);
    normalise(s, kMusicPeak);
    return s;
}

// 12 s at 120 beats a minute, for the pool: a lazy, bouncing tune in F with a calypso bass,
// six bars of F Bb C F, Bb C.
Samples musicPool() {
    constexpr double beat = 0.5;
    constexpr int beats = 24;
    Samples s = silence(beats * beat);
    constexpr TuneNote melody[] = {
        {0, 0.5, 72},  {0.5, 1, 77},  {1.5, 0.5, 76},  {2, 1, 74},  {3, 1, 72}, // C F E D C
        {4, 0.5, 70},  {4.5, 1, 74},  {5.5, 0.5, 72},  {6, 2, 70},              // Bb D C Bb
        {8, 0.5, 72},  {8.5, 1, 76},  {9.5, 0.5, 79},  {10, 2, 76},             // C E G E
        {12, 0.5, 77}, {12.5, 1, 81}, {13.5, 0.5, 79}, {14, 2, 77},             // F A G F
        {16, 0.5, 74}, {16.5, 1, 77}, {17.5, 0.5, 74}, {18, 2, 70},             // D F D Bb
        {20, 1, 72},   {21, 1, 76},   {22, 1, 79},     {23, 1, 76},             // C E G E
    };
    for (const auto& n : melody)
        mallet(s, n.beat * beat, n.beats * beat * 0.8, n.midi, 0.3);
    constexpr TuneChord chords[] = {
        {0, 4, 41, 48},  {4, 4, 46, 53},  {8, 4, 48, 55},
        {12, 4, 41, 48}, {16, 4, 46, 53}, {20, 4, 48, 55},
    };
    for (const auto& c : chords)
        tuneBass(s, beat, c, true);
    softBeat(s, beat, beats, 0x706f6f6cu);
    normalise(s, kMusicPeak);
    return s;
}

// ---------------------------------------------------------------------------------------------
// The props: the toy stall's balloon and bubble wand, the goal's net

// A rubbery squeak: a rising triangle with a quick wobble, twice, the second shorter.
Samples balloonSqueak() {
    Samples s = silence(0.36);
    const double squeaks[][4] = {{0.0, 0.13, 620.0, 980.0}, {0.17, 0.09, 760.0, 1150.0}};
    for (const auto& q : squeaks) {
        const int first = samplesFor(q[0]);
        const int count = samplesFor(q[1]);
        double phase = 0.0;
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double x = t / q[1];
            const double hz =
                (q[2] + (q[3] - q[2]) * x) * (1.0 + 0.04 * std::sin(2.0 * kPi * 38.0 * t));
            const double env = std::sin(kPi * x) * std::sin(kPi * x);
            s[static_cast<std::size_t>(first + i)] +=
                env * (0.8 * waveAt(Wave::Triangle, phase, hz) + 0.3 * std::sin(4.0 * kPi * phase));
            phase += hz / kRate;
            phase -= std::floor(phase);
        }
    }
    return finishOneShot(s);
}

// A wet bloop: a sine that rises fast and dies, as a wand comes out of the soap.
Samples wandDip() {
    Samples s = silence(0.3);
    const double bloops[][3] = {{0.0, 280.0, 1.0}, {0.09, 420.0, 0.55}}; // start, hz, gain
    for (const auto& b : bloops) {
        Note n;
        n.start = b[0];
        n.hz = b[1];
        n.endHz = b[1] * 3.2;
        n.glide = 0.07;
        n.gain = b[2];
        n.attack = 0.003;
        n.decay = 0.035;
        n.length = 0.07;
        n.release = 0.04;
        play(s, n);
    }
    noiseBurst(
        s, 0.0, 0.12, 121, 1.0, true, [](double) { return 2400.0; },
        [](double t) { return 0.12 * std::exp(-t / 0.03); });
    return finishOneShot(s);
}

// The wand being waved: a soft fizz with small bubbles popping in it, seamless as a loop.
Samples bubbleFizz() {
    constexpr double length = 2.0;
    constexpr double fade = 0.25;
    const int loop = samplesFor(length);
    const int overlap = samplesFor(fade);

    Samples bed = silence(length + fade);
    noiseBurst(
        bed, 0.0, length + fade, 131, 1.1, true,
        [](double t) { return 2600.0 + 500.0 * std::sin(2.0 * kPi * t); },
        [](double t) { return 0.1 * (1.0 + 0.3 * std::sin(kPi * t)); });
    Samples s = seamless(bed, loop, overlap);

    // Bubbles: quick high chirps, a few of them lower and fuller, wrapped around the loop.
    Noise random(132);
    for (int i = 0; i < 60; ++i) {
        const bool big = i % 6 == 0;
        Note b;
        b.start = random.between(0.0, length);
        b.hz = big ? random.between(500.0, 800.0) : random.between(1100.0, 2200.0);
        b.endHz = b.hz * random.between(1.4, 1.9);
        b.attack = 0.001;
        b.decay = big ? random.between(0.02, 0.04) : random.between(0.006, 0.015);
        b.length = b.decay * 2.0;
        b.release = b.decay;
        b.glide = b.length + b.release;
        b.gain = big ? random.between(0.35, 0.55) : random.between(0.12, 0.3);
        play(s, b, true);
    }
    normalise(s, kAmbientPeak);
    return s;
}

// Something landing in the net: a swish that falls in pitch and a soft thump of the mesh.
Samples netSwish() {
    constexpr double length = 0.38;
    Samples s = silence(length);
    noiseBurst(
        s, 0.0, 0.3, 141, 0.7, true, [](double t) { return 2200.0 * std::exp(-t / 0.12) + 500.0; },
        [](double t) {
            const double w = std::sin(kPi * std::min(t / 0.3, 1.0));
            return 0.9 * w * w;
        });
    Note thump;
    thump.start = 0.12;
    thump.hz = 150.0;
    thump.endHz = 90.0;
    thump.glide = 0.1;
    thump.attack = 0.004;
    thump.decay = 0.06;
    thump.length = 0.12;
    thump.release = 0.1;
    thump.gain = 0.35;
    play(s, thump);
    return finishOneShot(s);
}

// ---------------------------------------------------------------------------------------------
// The characters: the panel, seats and clothes

// A soft rising whoosh with a bright little chime on top: a character lifted out of the panel.
Samples panelWhoosh() {
    constexpr double length = 0.5;
    Samples s = silence(length);
    noiseBurst(
        s, 0.0, 0.42, 131, 0.7, true, [](double t) { return 500.0 + 2200.0 * t; },
        [](double t) {
            const double w = std::sin(kPi * t / 0.42);
            return 0.8 * w * w;
        });
    Note rise;
    rise.hz = noteHz(72);
    rise.endHz = noteHz(84);
    rise.glide = 0.25;
    rise.wave = Wave::Triangle;
    rise.gain = 0.22;
    rise.attack = 0.04;
    rise.decay = 0.2;
    rise.length = 0.26;
    rise.release = 0.1;
    play(s, rise);
    bell(s, 0.24, noteHz(91), 0.25, 0.12); // G6
    return finishOneShot(s);
}

// Sitting down on a cushion: a round, falling "plop" with a muffled thump under it.
Samples seatPlop() {
    Samples s = silence(0.3);
    Note plop;
    plop.hz = 420.0;
    plop.endHz = 150.0;
    plop.glide = 0.07;
    plop.attack = 0.002;
    plop.decay = 0.05;
    plop.length = 0.1;
    plop.release = 0.08;
    play(s, plop);
    Note cushion = plop;
    cushion.wave = Wave::Triangle;
    cushion.hz = 140.0;
    cushion.endHz = 80.0;
    cushion.glide = 0.1;
    cushion.decay = 0.08;
    cushion.gain = 0.5;
    play(s, cushion);
    noiseBurst(
        s, 0.0, 0.08, 137, 1.0, false, [](double) { return 700.0; },
        [](double t) { return 0.5 * (1.0 - std::exp(-t / 0.002)) * std::exp(-t / 0.015); });
    return finishOneShot(s);
}

// Fabric flicked through the air: two quick strokes of airy noise, the second softer.
Samples clothSwish() {
    Samples s = silence(0.35);
    const double strokes[][3] = {{0.0, 0.16, 1.0}, {0.13, 0.18, 0.6}}; // start, length, gain
    for (const auto& stroke : strokes) {
        const double length = stroke[1];
        noiseBurst(
            s, stroke[0], length, static_cast<std::uint32_t>(141 + 10 * stroke[0]), 0.5, true,
            [length](double t) { return 1800.0 + 2200.0 * std::sin(kPi * t / length); },
            [length, gain = stroke[2]](double t) {
                const double w = std::sin(kPi * t / length);
                return gain * w * w * w;
            });
    }
    return finishOneShot(s);
}

// Pool Party and its changing room.

// Something dropped into the pool: a falling gulp of water, a spray of noise and a few droplets
// that patter back down.
Samples splash() {
    Samples s = silence(0.7);
    Note gulp;
    gulp.hz = 520.0;
    gulp.endHz = 160.0;
    gulp.glide = 0.09;
    gulp.attack = 0.002;
    gulp.decay = 0.06;
    gulp.length = 0.12;
    gulp.release = 0.08;
    gulp.gain = 0.6;
    play(s, gulp);
    noiseBurst(
        s, 0.0, 0.45, 151, 0.8, true, [](double t) { return 900.0 + 2600.0 * std::exp(-t / 0.12); },
        [](double t) { return 0.9 * (1.0 - std::exp(-t / 0.004)) * std::exp(-t / 0.12); });
    Noise random(152);
    for (int i = 0; i < 9; ++i) {
        Note drop;
        drop.start = 0.12 + random.between(0.0, 0.45);
        drop.hz = random.between(900.0, 1600.0);
        drop.endHz = drop.hz * 1.6;
        drop.attack = 0.001;
        drop.decay = 0.012;
        drop.length = 0.025;
        drop.release = 0.015;
        drop.gain = random.between(0.15, 0.35);
        play(s, drop);
    }
    return finishOneShot(s);
}

// The shower running: a soft hiss of falling water with a slow swell, folded over its own
// start so that the loop has no seam, and droplets pattering on the tiles.
Samples showerLoop() {
    constexpr double length = 2.0;
    constexpr double fade = 0.25;
    const int loop = samplesFor(length);
    const int overlap = samplesFor(fade);
    Samples bed = silence(length + fade);
    noiseBurst(
        bed, 0.0, length + fade, 161, 0.9, true,
        [](double t) { return 1700.0 + 300.0 * std::sin(kPi * t); },
        [](double t) { return 0.2 * (1.0 + 0.2 * std::sin(2.0 * kPi * t)); });
    Samples s = seamless(bed, loop, overlap);
    Noise random(162);
    for (int i = 0; i < 50; ++i) {
        Note drop;
        drop.start = random.between(0.0, length);
        drop.hz = random.between(1200.0, 2400.0);
        drop.endHz = drop.hz * random.between(1.2, 1.5);
        drop.attack = 0.001;
        drop.decay = random.between(0.006, 0.012);
        drop.length = drop.decay * 2.0;
        drop.release = drop.decay;
        drop.gain = random.between(0.1, 0.25);
        play(s, drop, true);
    }
    normalise(s, kAmbientPeak);
    return s;
}

// A door swinging open: the latch's click, a creak rising gently, and a bright little chime.
Samples doorOpen() {
    Samples s = silence(0.8);
    knock(s, 0.0, 700.0, 0.4, 171);
    Note creak;
    creak.start = 0.05;
    creak.hz = 260.0;
    creak.endHz = 420.0;
    creak.wave = Wave::Triangle;
    creak.attack = 0.04;
    creak.decay = 0.3;
    creak.sustain = 0.6;
    creak.length = 0.3;
    creak.release = 0.1;
    creak.gain = 0.25;
    play(s, creak);
    bell(s, 0.3, noteHz(84), 0.35, 0.25);
    bell(s, 0.4, noteHz(91), 0.3, 0.25);
    return finishOneShot(s);
}

// The door shutting: a soft wooden thud and the latch falling to.
Samples doorClose() {
    Samples s = silence(0.45);
    knock(s, 0.0, 180.0, 1.0, 181);
    knock(s, 0.09, 620.0, 0.35, 182);
    Note thud;
    thud.hz = 95.0;
    thud.endHz = 70.0;
    thud.attack = 0.003;
    thud.decay = 0.07;
    thud.length = 0.15;
    thud.release = 0.1;
    thud.gain = 0.45;
    play(s, thud);
    return finishOneShot(s);
}

// ---------------------------------------------------------------------------------------------
// Output

void putU32(std::ofstream& out, std::uint32_t v) {
    const char bytes[] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                          static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    out.write(bytes, 4);
}

void putU16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    out.write(bytes, 2);
}

bool writeWav(const std::filesystem::path& path, const Samples& s) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    putU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    putU32(out, 16); // size of the format chunk
    putU16(out, 1);  // PCM
    putU16(out, 1);  // mono
    putU32(out, kRate);
    putU32(out, kRate * 2); // bytes per second
    putU16(out, 2);         // bytes per frame
    putU16(out, 16);        // bits per sample
    out.write("data", 4);
    putU32(out, dataBytes);
    for (double v : s) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        putU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return static_cast<bool>(out);
}

// ---------------------------------------------------------------------------------------------
// The mini-game carousel

// The carousel turning one place: two light wooden ticks over a short swish.
Samples carouselTurn() {
    constexpr double length = 0.36;
    Samples s = silence(length);
    noiseBurst(
        s, 0.0, 0.3, 151, 0.7, true, [](double t) { return 700.0 + 1400.0 * t; },
        [](double t) {
            const double w = std::sin(kPi * t / 0.3);
            return 0.45 * w * w;
        });
    knock(s, 0.02, 980.0, 0.8, 157);
    knock(s, 0.11, 1180.0, 0.6, 163);
    return finishOneShot(s);
}

// The four notes of a major chord, one after another, as soft bells: up when the carousel
// opens, down when it closes.
Samples chimeRun(const int (&notes)[4], double gain, std::uint32_t seed, bool rising) {
    constexpr double length = 0.85;
    Samples s = silence(length);
    for (int i = 0; i < 4; ++i)
        bell(s, 0.07 * i, noteHz(notes[i]), gain * (1.0 - 0.08 * i), 0.16);
    noiseBurst(
        s, 0.0, 0.4, seed, 0.7, true,
        [rising](double t) { return rising ? 600.0 + 2400.0 * t : 1600.0 - 2000.0 * t; },
        [](double t) {
            const double w = std::sin(kPi * t / 0.4);
            return 0.35 * w * w;
        });
    return finishOneShot(s);
}

Samples carouselOpen() {
    constexpr int notes[4] = {72, 76, 79, 84}; // C5 E5 G5 C6
    return chimeRun(notes, 0.55, 167, true);
}

Samples carouselClose() {
    constexpr int notes[4] = {84, 79, 76, 72};
    return chimeRun(notes, 0.45, 173, false);
}

// Avoid the bomb: a springy boing as the ball hops, a sine rising with a wobble.
Samples bombJump() {
    Samples s = silence(0.4);
    const int count = samplesFor(0.32);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / 0.32;
        const double hz = (260.0 + 520.0 * x) * (1.0 + 0.09 * std::sin(2.0 * kPi * 17.0 * t));
        const double env = std::sin(kPi * std::min(1.0, 4.0 * x) / 2.0) * std::exp(-3.0 * x);
        s[static_cast<std::size_t>(i)] += 0.8 * env * waveAt(Wave::Sine, phase, hz);
        phase += hz / kRate;
        phase -= std::floor(phase);
    }
    return finishOneShot(s);
}

// A soft cartoon poof as a bomb goes off: a puff of low noise and a round thump, nothing sharp.
Samples bombBlast() {
    Samples s = silence(0.7);
    noiseBurst(
        s, 0.0, 0.6, 211, 0.8, false, [](double t) { return 300.0 + 1200.0 * std::exp(-t / 0.08); },
        [](double t) { return 0.9 * (1.0 - std::exp(-t / 0.01)) * std::exp(-t / 0.18); });
    Note thump;
    thump.hz = 180.0;
    thump.endHz = 60.0;
    thump.glide = 0.25;
    thump.attack = 0.004;
    thump.decay = 0.12;
    thump.length = 0.3;
    thump.release = 0.2;
    thump.gain = 0.6;
    play(s, thump);
    return finishOneShot(s);
}

// A card turned over on the table: a quick papery flick and the soft tap of it landing.
Samples cardsFlip() {
    constexpr double length = 0.22;
    Samples s = silence(length);
    noiseBurst(
        s, 0.0, 0.12, 191, 0.7, true, [](double t) { return 2200.0 + 9000.0 * t; },
        [](double t) { return 0.7 * (1.0 - std::exp(-t / 0.004)) * std::exp(-t / 0.035); });
    knock(s, 0.1, 900.0, 0.35, 192);
    return finishOneShot(s);
}

// A pair found: two bright notes going up and a little sparkle over them.
Samples cardsMatch() {
    Samples s = silence(0.9);
    const int notes[] = {79, 84, 88}; // G5, C6, E6
    for (int i = 0; i < 3; ++i)
        bell(s, 0.09 * i, noteHz(notes[i]), 0.55 - 0.08 * i, 0.2 + 0.05 * i);
    bell(s, 0.3, noteHz(96), 0.25, 0.3);
    return finishOneShot(s);
}

// The ball-toss stall: a tin can struck by a ball, a bright metal clank that rings briefly,
// a little out of tune, over a dull thud of the hit.
Samples balltossClank() {
    constexpr double length = 0.45;
    Samples s = silence(length);
    knock(s, 0.0, 420.0, 0.6, 181);
    bell(s, 0.004, 1180.0, 0.45, 0.09);
    bell(s, 0.006, 1710.0, 0.3, 0.07);
    noiseBurst(
        s, 0.0, 0.08, 187, 0.6, true, [](double t) { return 3200.0 - 12000.0 * t; },
        [](double t) { return 0.5 * std::exp(-t / 0.015); });
    return finishOneShot(s);
}

// The burger stand: a soft squashy plop with a little chirp on top, for an ingredient landing
// on the stack.
Samples burgerPlop() {
    Samples s = silence(0.3);
    Note squash;
    squash.hz = 300.0;
    squash.endHz = 130.0;
    squash.glide = 0.06;
    squash.attack = 0.003;
    squash.decay = 0.06;
    squash.length = 0.1;
    squash.release = 0.08;
    play(s, squash);
    Note chirp;
    chirp.wave = Wave::Triangle;
    chirp.hz = 660.0;
    chirp.endHz = 990.0;
    chirp.glide = 0.05;
    chirp.attack = 0.004;
    chirp.decay = 0.04;
    chirp.length = 0.07;
    chirp.release = 0.05;
    chirp.gain = 0.3;
    play(s, chirp);
    return finishOneShot(s);
}

// ---------------------------------------------------------------------------------------------
// The dress-up booth

// An arrow trying the next thing on: a short springy boing that bends up and settles.
Samples dressupBoing() {
    Samples s = silence(0.3);
    Note n;
    n.length = 0.16;
    n.hz = noteHz(67);
    n.endHz = noteHz(79);
    n.glide = 0.07;
    n.wave = Wave::Triangle;
    n.gain = 0.7;
    n.decay = 0.12;
    n.release = 0.08;
    play(s, n);
    Note sparkle = n;
    sparkle.start = 0.05;
    sparkle.hz = noteHz(91);
    sparkle.endHz = 0.0;
    sparkle.wave = Wave::Sine;
    sparkle.gain = 0.25;
    sparkle.decay = 0.06;
    play(s, sparkle);
    return finishOneShot(s);
}

// The cubicle's curtain drawn along its rail: a swish of cloth and the rings ticking along.
Samples dressupCurtain() {
    constexpr double length = 0.5;
    Samples s = silence(length);
    noiseBurst(
        s, 0.0, 0.42, 181, 0.6, true, [](double t) { return 1500.0 + 1800.0 * t; },
        [](double t) {
            const double w = std::sin(kPi * t / 0.42);
            return 0.55 * w * w;
        });
    for (int i = 0; i < 5; ++i)
        bell(s, 0.03 + 0.07 * i, 2600.0 + 180.0 * i, 0.12, 0.03);
    return finishOneShot(s);
}

// ---------------------------------------------------------------------------------------------
// The hammer hit

// The soft hammer's bonk on a face: a rubbery thump and a springy boing sliding up.
Samples hammerBonk() {
    Samples s = silence(0.5);
    knock(s, 0.0, 240.0, 0.8, 191);
    Note boing;
    boing.start = 0.02;
    boing.hz = 220.0;
    boing.endHz = 520.0;
    boing.glide = 0.18;
    boing.wave = Wave::Triangle;
    boing.attack = 0.004;
    boing.decay = 0.14;
    boing.sustain = 0.2;
    boing.length = 0.26;
    boing.release = 0.12;
    boing.gain = 0.5;
    play(s, boing);
    Note wobble = boing;
    wobble.hz = 330.0;
    wobble.endHz = 780.0;
    wobble.wave = Wave::Sine;
    wobble.gain = 0.2;
    play(s, wobble);
    return finishOneShot(s);
}

// The bomb's pop, friendly rather than loud: a muffled puff of noise, a low bump and a little
// falling whistle.
Samples hammerPoof() {
    Samples s = silence(0.9);
    noiseBurst(
        s, 0.0, 0.6, 197, 0.8, false, [](double t) { return 300.0 + 1500.0 * std::exp(-t / 0.08); },
        [](double t) { return 0.8 * (1.0 - std::exp(-t / 0.004)) * std::exp(-t / 0.16); });
    Note bump;
    bump.hz = 140.0;
    bump.endHz = 60.0;
    bump.attack = 0.003;
    bump.decay = 0.12;
    bump.length = 0.25;
    bump.release = 0.15;
    bump.gain = 0.6;
    play(s, bump);
    Note whistle;
    whistle.start = 0.15;
    whistle.hz = noteHz(91);
    whistle.endHz = noteHz(79);
    whistle.attack = 0.02;
    whistle.decay = 0.3;
    whistle.sustain = 0.4;
    whistle.length = 0.45;
    whistle.release = 0.2;
    whistle.gain = 0.18;
    play(s, whistle);
    return finishOneShot(s);
}

// The win: a quick rising fanfare of bells ending on a held chord.
Samples hammerWin() {
    Samples s = silence(1.6);
    constexpr int run[] = {72, 76, 79, 84, 79, 84}; // C5 E5 G5 C6 G5 C6
    for (int i = 0; i < 6; ++i)
        bell(s, 0.1 * i, noteHz(run[i]), 0.5, 0.16);
    for (int midi : {84, 88, 91})
        bell(s, 0.62, noteHz(midi), 0.4, 0.45);
    return finishOneShot(s);
}

struct Sound {
    const char* name;
    Samples (*make)();
};

constexpr Sound kSounds[] = {
    {"tap", tap},
    {"pick", pick},
    {"place", place},
    {"drop", drop},
    {"whoosh", whoosh},
    {"cupboard_open", cupboardOpen},
    {"cupboard_close", cupboardClose},
    {"chest_open", chestOpen},
    {"switch_click", switchClick},
    {"lamp_on", lampOn},
    {"fountain_loop", fountainLoop},
    {"pop", pop},
    {"coin", coin},
    {"sparkle", sparkle},
    {"ice_cream", iceCream},
    {"music_park", musicPark},
    {"music_menu", musicMenu},
    {"music_pool", musicPool},
    {"balloon_squeak", balloonSqueak},
    {"wand_dip", wandDip},
    {"bubble_fizz", bubbleFizz},
    {"net_swish", netSwish},
    {"panel_whoosh", panelWhoosh},
    {"seat_plop", seatPlop},
    {"cloth_swish", clothSwish},
    // Pool Party and its changing room.
    {"splash", splash},
    {"shower_loop", showerLoop},
    {"door_open", doorOpen},
    {"door_close", doorClose},
    // The mini-game carousel.
    {"carousel_turn", carouselTurn},
    {"carousel_open", carouselOpen},
    {"carousel_close", carouselClose},
    // Avoid the bomb.
    {"bomb_jump", bombJump},
    {"bomb_blast", bombBlast},
    // Match card.
    {"cards_flip", cardsFlip},
    {"cards_match", cardsMatch},
    // The ball-toss stall.
    {"balltoss_clank", balltossClank},
    // The burger game.
    {"burger_plop", burgerPlop},
    // The dress-up booth.
    {"dressup_boing", dressupBoing},
    {"dressup_curtain", dressupCurtain},
    // The hammer hit.
    {"hammer_bonk", hammerBonk},
    {"hammer_poof", hammerPoof},
    {"hammer_win", hammerWin},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::cerr << "usage: parkplay_soundgen OUTPUT_DIR\n"
                     "Writes the park's sounds into OUTPUT_DIR as <name>.wav "
                     "(16-bit mono PCM, 22050 Hz).\n";
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "parkplay_soundgen: cannot create " << dir.string() << ": " << error.message()
                  << "\n";
        return 1;
    }
    for (const auto& sound : kSounds) {
        const auto path = dir / (std::string(sound.name) + ".wav");
        if (!writeWav(path, sound.make())) {
            std::cerr << "parkplay_soundgen: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
