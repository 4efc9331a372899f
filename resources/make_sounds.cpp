// Synthesizes the eight feedback sounds as 16-bit mono PCM WAV files.
// Usage: make_sounds <output folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/globals/host.h"

namespace {

// Builds sounds as buffers of doubles, from decaying sines and filtered noise, and quantizes them
// only when they are written. Each sound function shapes its buffer and fades its ends; levels
// inside it are relative, since WriteWav scales the result to the peak given in main's table. That
// table ties a buffer to its Sound value, which picks the file name. The noise seeds are fixed, so
// repeated runs of one build give the same samples.
constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Swift's sine window; with the exact pi one of its samples would move by one step.
constexpr double kSwiftWindow = 3.14159265;

using Samples = std::vector<double>;

// Calls wave once per sample, in time order, with the time in seconds. The count is cut to whole
// samples: 0.012 s gives 529 (from 529.2).
Samples Make(double seconds, const std::function<double(double)>& wave) {
    Samples out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = wave(static_cast<double>(i) / kRate);
    return out;
}

// Smooth start and end so no sound begins or ends with a crack.
void Fade(Samples& s, double in = 0.002, double out = 0.004) {
    // The defaults give ramps of 88 and 176 samples. The first sample becomes 0, the last 1/176 of
    // itself.
    const std::size_t n = s.size(), a = static_cast<std::size_t>(in * kRate),
                      b = static_cast<std::size_t>(out * kRate);
    for (std::size_t i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < a) g = static_cast<double>(i) / a;
        // Where the two ramps overlap in a short sound, the smaller gain wins. As i stays below n,
        // the unsigned n - i is at least 1.
        if (n - i < b) g = std::min(g, static_cast<double>(n - i) / b);
        s[i] *= g;
    }
}

void Normalize(Samples& s, double peak) {
    double m = 0;
    for (double v : s) m = std::max(m, std::fabs(v));
    // A silent buffer has no peak to scale by and is left as it is; without the test it would be
    // divided by zero.
    if (m > 0)
        for (double& v : s) v *= peak / m;
}

// One-pole low-pass over white noise: a soft, woody noise.
Samples Noise(double seconds, double smoothing, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    Samples out(static_cast<std::size_t>(seconds * kRate));
    double y = 0;
    for (double& v : out) {
        // Moves y the given fraction of the way to a new random value: 1 would leave the noise
        // white, smaller values make it duller. For fractions from 0 to 1, y stays within -1 to 1.
        y += (dist(gen) - y) * smoothing;
        v = y;
    }
    return out;
}

Samples Click(double pitch, double decay, double length, unsigned seed) {
    Samples noise = Noise(length, 0.35, seed);
    Samples out = Make(length, [&](double t) {
        // Both buffers are made from the same length, so the index stays inside noise.
        return std::exp(-t / decay) * (0.6 * std::sin(kTwoPi * pitch * t) +
                                       0.4 * noise[static_cast<std::size_t>(t * kRate)]);
    });
    Fade(out, 0.0005, 0.002);
    return out;
}

Samples Glass() {
    // A struck glass: a few inharmonic partials, each dying away at its own pace.
    const double f = 1318.5;
    // Each row holds a frequency ratio to f, an amplitude and a decay, halved below into a time
    // constant: 0.45 s for the first partial, 0.09 s for the last.
    const double partials[][3] = {{1.0, 1.0, 0.9}, {2.32, 0.45, 0.5}, {4.25, 0.2, 0.3}, {6.63, 0.08, 0.18}};
    Samples out = Make(1.1, [&](double t) {
        double v = 0;
        for (const auto& p : partials) v += p[1] * std::exp(-t / (p[2] * 0.5)) * std::sin(kTwoPi * f * p[0] * t);
        return v * std::min(1.0, t / 0.0015);
    });
    // After 1.1 s the first partial is still at about 9 % of its start, so the end needs this
    // longer fade.
    Fade(out, 0.0005, 0.05);
    return out;
}

Samples Error() {
    // Two short low buzzes: a softened square wave.
    Samples out = Make(0.32, [](double t) {
        const bool on = t < 0.13 || (t > 0.17 && t < 0.30);
        if (!on) return 0.0;
        const double x = kTwoPi * 196.0 * t;
        // tanh flattens the sine's tops, as tanh(3) is about 0.995.
        return std::tanh(3.0 * std::sin(x)) * 0.7 + 0.3 * std::sin(2 * x);
    });
    Fade(out, 0.004, 0.01);
    return out;
}

Samples RunStop() {
    // Two descending bell tones.
    Samples out = Make(0.5, [](double t) {
        auto tone = [](double f, double t0, double t) {
            if (t < t0) return 0.0;
            // Time counts from the tone's own start, so its sines begin at zero and the second
            // tone enters without a jump while the first still rings at about 31 %.
            const double u = t - t0;
            return std::exp(-u / 0.12) * (std::sin(kTwoPi * f * u) + 0.3 * std::sin(kTwoPi * 2 * f * u));
        };
        return tone(1046.5, 0.0, t) + tone(784.0, 0.14, t);
    });
    Fade(out, 0.001, 0.02);
    return out;
}

Samples StaplerDown() {
    // A low thump with a metallic snap on top.
    Samples noise = Noise(0.2, 0.6, 7);
    Samples out = Make(0.2, [&](double t) {
        // The factor on t falls from 130 to 70 within a few hundredths of a second, which gives
        // the thump its drop in pitch.
        const double thump = std::exp(-t / 0.035) * std::sin(kTwoPi * (70.0 + 60.0 * std::exp(-t / 0.01)) * t);
        const double snap = t > 0.012 ? std::exp(-(t - 0.012) / 0.008) * noise[static_cast<std::size_t>(t * kRate)] : 0.0;
        return 0.8 * thump + 0.6 * snap;
    });
    Fade(out, 0.0005, 0.01);
    return out;
}

Samples Swift() {
    // A short whoosh: noise through a band that sweeps upwards.
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    const double length = 0.28;
    Samples out(static_cast<std::size_t>(length * kRate));
    double low = 0, band = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 300.0 + 3500.0 * (t / length);
        // The filter's step for centre frequency f, from about 0.043 at 300 Hz to 0.535 near 3800
        // Hz.
        const double k = 2.0 * std::sin(kTwoPi * f / (2.0 * kRate));
        const double input = dist(gen);
        // A state-variable filter: low takes the previous band, high the new low, and band the new
        // high, so the order of these lines matters. The 0.5 is the damping; less would narrow the
        // band and make it ring.
        low += k * band;
        const double high = input - low - 0.5 * band;
        band += k * high;
        // Half a sine period over the whole length: silent at the start, loudest at 0.14 s, and
        // back to almost nothing.
        out[i] = band * std::sin(kSwiftWindow * t / length);
    }
    Fade(out, 0.003, 0.02);
    return out;
}

Samples TypeReturn() {
    // The carriage return of a typewriter: a ratchet run, then the bell.
    Samples out(static_cast<std::size_t>(0.45 * kRate), 0.0);
    for (int k = 0; k < 7; ++k) {
        Samples c = Click(2600.0 - 120.0 * k, 0.003, 0.012, 100 + k);
        // Clicks start 21 ms apart and last 12 ms, so they do not overlap; the seventh ends at
        // 0.15 s, before the bell at 0.17 s.
        const std::size_t at = static_cast<std::size_t>((0.012 + 0.021 * k) * kRate);
        for (std::size_t i = 0; i < c.size() && at + i < out.size(); ++i) out[at + i] += 0.5 * c[i];
    }
    const std::size_t bell = static_cast<std::size_t>(0.17 * kRate);
    for (std::size_t i = bell; i < out.size(); ++i) {
        const double u = static_cast<double>(i - bell) / kRate;
        out[i] += std::exp(-u / 0.09) * (std::sin(kTwoPi * 2093.0 * u) + 0.25 * std::sin(kTwoPi * 5230.0 * u));
    }
    Fade(out, 0.0005, 0.03);
    return out;
}

// Takes its own copy of the samples, because Normalize changes them in place.
bool WriteWav(const std::string& path, Samples s, double peak) {
    Normalize(s, peak);
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    // WAV numbers are stored low byte first; writing them byte by byte keeps that on any host.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](std::uint16_t v) { f.put(static_cast<char>(v & 0xFF)); f.put(static_cast<char>(v >> 8)); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(s.size() * 2);
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36.
    f.write("RIFF", 4); u32(36 + bytes); f.write("WAVE", 4);
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    f.write("data", 4); u32(bytes);
    for (double v : s) {
        // The clamp keeps the value within 16 bits, where it would otherwise wrap. A peak of 0.55
        // becomes 18022.
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    // The folder must already exist, as ofstream creates none.
    const std::string dir = std::string(argv[1]) + "/";
    // The file names are the program's own list, so what is made is what it loads.
    const struct { Sound sound; Samples samples; double peak; } sounds[] = {
        {Sound::Click, Click(1800.0, 0.004, 0.03, 1), 0.55},
        {Sound::ClickUp, Click(2600.0, 0.003, 0.025, 2), 0.4},
        {Sound::Error, Error(), 0.5},
        {Sound::Glass, Glass(), 0.6},
        {Sound::RunStop, RunStop(), 0.55},
        {Sound::StaplerDown, StaplerDown(), 0.7},
        {Sound::Swift, Swift(), 0.5},
        {Sound::TypeReturn, TypeReturn(), 0.55},
    };
    // A sound added to the list without a row here stops the build. Rows may stand in any order,
    // since the name is looked up by the enumerator's value.
    static_assert(std::extent_v<decltype(sounds)> == std::extent_v<decltype(kSoundFiles)>);
    for (const auto& s : sounds) {
        const char* name = kSoundFiles[static_cast<int>(s.sound)];
        if (!WriteWav(dir + name, s.samples, s.peak)) {
            std::fprintf(stderr, "make_sounds: cannot write %s%s\n", dir.c_str(), name);
            return 1;
        }
    }
    return 0;
}
