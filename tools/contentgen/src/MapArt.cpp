/*
 * Paints the world map's header, sea tiles and cloud pixel by pixel, and lays out the benchmark
 * world. Each seeded function starts a Stream of its own, so a seed gives the same result whatever
 * was called before. writeBackdrops() saves the header and both tiles from one seed;
 * cloudPicture() needs no seed, and benchmarkWorld() returns folder paths and positions without
 * writing anything.
 */
#include "MapArt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace contentgen {

namespace fs = std::filesystem;

namespace {

constexpr double PI = 3.14159265358979323846;

// Red goes into the top byte and full opacity into the lowest. Each channel is clamped before it
// is shifted, or a sum past 255 would spill into the neighbouring byte.
std::uint32_t rgba(double r, double g, double b) {
    auto c = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return c(r) << 24 | c(g) << 16 | c(b) << 8 | 0xFF;
}

// A small deterministic stream from the seed.
struct Stream {
    std::uint32_t s;
    explicit Stream(std::uint32_t seed) : s(seed * 747796405u + 2891336453u) {}
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Keeps the low 24 bits and divides by 2^24, so the result runs from 0 up to but not including
    // 1.
    double unit() { return (next() & 0xFFFFFF) / double(0x1000000); }
};

void save(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    // The stream does not create missing folders, so they have to exist before it opens. A failed
    // open also ends in the throw below, because the stream keeps its error state through the
    // write.
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f)
        throw std::runtime_error("cannot write " + p.string());
}

} // namespace

Image backdropHeader(std::uint32_t seed) {
    Stream s(seed);
    const double tint = s.unit() * 40;
    Image img(256, 120);
    for (int y = 0; y < img.height; ++y) {
        const double t = y / double(img.height - 1);
        for (int x = 0; x < img.width; ++x) {
            // Sky fading into haze, then a band of distant hills whose outline repeats every 256.
            const double hill = 96 + 8 * std::sin(2 * PI * x / 256 * 3) + 5 * std::sin(2 * PI * x / 256 * 7);
            // The outline stays between rows 83 and 109 of 120. Sky green can pass 255 just above
            // it: t 0.8 with a tint of 39 gives 257, which rgba() clamps.
            if (y > hill)
                img.set(x, y, rgba(60 + tint, 110, 80 + t * 20));
            else
                img.set(x, y, rgba(120 + 100 * t, 170 + 60 * t + tint, 235));
        }
    }
    return img;
}

Image backdropTile(std::uint32_t seed, bool revisit) {
    // The night tile draws from the next seed, so its waves get a phase of their own.
    Stream s(seed + (revisit ? 1 : 0));
    const double phase = s.unit() * 2 * PI;
    Image img(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Whole periods across the tile, so that it repeats without seams.
            const double w = std::sin(2 * PI * x / 64 * 2 + phase) * std::cos(2 * PI * y / 64 + phase) +
                             0.5 * std::sin(2 * PI * (x + y) / 64 * 3);
            // w stays within -1.5 and 1.5, so no channel reaches the clamp: the day tile's blue,
            // for one, runs from 152.5 to 227.5.
            if (revisit)
                img.set(x, y, rgba(20 + 8 * w, 30 + 10 * w, 70 + 20 * w));
            else
                img.set(x, y, rgba(40 + 12 * w, 120 + 20 * w, 190 + 25 * w));
        }
    }
    return img;
}

Image cloudPicture(int width, int height) {
    Image img(width, height);
    // Three puffs along the middle, the middle one the largest.
    const double puffs[3][3] = {{0.3, 0.6, 0.28}, {0.55, 0.45, 0.4}, {0.78, 0.62, 0.24}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double cover = 0;
            for (const auto& p : puffs) {
                // Both distances are in picture widths, so a puff keeps its shape at any aspect
                // ratio; doubling dy below makes it half as tall as it is wide.
                const double dx = (x + 0.5) / width - p[0], dy = ((y + 0.5) / height - p[1]) * height / width;
                cover = std::max(cover, 1 - std::hypot(dx, dy * 2) / p[2]);
            }
            // Cover is 1 at a puff's centre and 0 at its rim, so a puff is at full strength out to
            // two thirds of its radius and fades over the last third.
            const double a = std::clamp(cover * 3, 0.0, 1.0);
            // Alpha peaks at 230, so some of the map shows through even the thickest part.
            img.set(x, y, 0xF8FAFF00u | static_cast<std::uint32_t>(std::lround(230 * a)));
        }
    }
    return img;
}

void writeBackdrops(const fs::path& out, std::uint32_t seed) {
    const fs::path root = out / "catalog/img/backgrounds";
    save(root / "header/1x/header.jpg", encodePng(backdropHeader(seed)));
    save(root / "tiles/standard/1x/background-tile.jpg", encodePng(backdropTile(seed, false)));
    save(root / "tiles/revisit/1x/revisit-background-tile.jpg", encodePng(backdropTile(seed, true)));
}

BenchmarkWorld benchmarkWorld(std::uint32_t seed) {
    Stream s(seed ^ 0x5EED);
    BenchmarkWorld w;
    auto folder = [](const std::string& name) {
        return "$CATALOG$/assets/benchworld/" + name + "/$OS$/$SCALE$/";
    };
    auto two = [](int i) { return (i < 10 ? "0" : "") + std::to_string(i); };
    for (int l = 0; l < BenchmarkWorld::LAYERS; ++l)
        w.layers.push_back({folder("layer_" + two(l)), 0, 0, l});
    // Clips and movers draw from one stream in turn, so changing the number of clips also shifts
    // the movers. The braces evaluate left to right, which fixes x before y, and the subtracted 64
    // keeps x at or below 1856.
    for (int c = 0; c < BenchmarkWorld::CLIPS; ++c)
        w.clips.push_back(
            {folder("clip_" + two(c)), s.unit() * (w.width - 64), s.unit() * (w.height - 64), c});
    for (int m = 0; m < BenchmarkWorld::MOVERS; ++m)
        w.movers.push_back({folder("mover"), s.unit() * (w.width - 32), s.unit() * (w.height - 32), m});
    return w;
}

} // namespace contentgen
