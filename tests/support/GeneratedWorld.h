#pragma once
// The worlds the content generator writes for a seed, made once per build of the test program and
// UTC day and shared by all its test processes: generating one takes seconds, and the same seed on
// the same day gives the same files (support/CachedFolder.h). For the programs that link the
// generator.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "ContentGenerator.h"
#include "support/CachedFolder.h"
#include "support/TempDir.h"

namespace testsupport {

namespace detail {
// The cached world of `seed` (two kingdoms), or empty where the cache failed.
inline std::filesystem::path cachedWorld(std::uint32_t seed) {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    // One folder per program: the programs' builds of the generator are told apart by their files.
    return cachedFolder(exe.filename().string() + "-world-" + std::to_string(seed), exe,
                        [seed](const std::filesystem::path& into, std::int64_t day) {
                            contentgen::ContentGenerator(seed, 2, day).write(into);
                            return true;
                        });
}
} // namespace detail

// The world of `seed` written into `into`, a copy the test may change.
inline void writeWorld(std::uint32_t seed, const std::filesystem::path& into) {
    const auto cached = detail::cachedWorld(seed);
    if (cached.empty()) {
        contentgen::ContentGenerator(seed).write(into);
    } else {
        copyCachedFolder(cached, into);
    }
}

// The world of `seed` for tests that only read it; one copy for the whole process.
inline const std::filesystem::path& sharedWorld(std::uint32_t seed) {
    static std::map<std::uint32_t, TempDir> worlds;
    const auto found = worlds.find(seed);
    if (found != worlds.end()) {
        return found->second.path();
    }
    const auto& world = worlds[seed].path();
    writeWorld(seed, world);
    return world;
}

} // namespace testsupport
