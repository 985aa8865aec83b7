#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace r51core::debug {

// One node of the profiler's tree: how often a block ran under its parent, and for how long.
struct ProfileInfo {
    ProfileInfo(std::string name, ProfileInfo* parent) : name(std::move(name)), parent(parent) {}

    // The child of that name, made on first use.
    ProfileInfo& child(const std::string& childName);
    void wipe();

    std::string name;
    ProfileInfo* parent; // the enclosing block's node, which owns this one; null for the root
    std::int64_t startTime = 0;
    std::int64_t totalTime = 0;
    std::int64_t activations = 0;
    std::int64_t maxTime = std::numeric_limits<std::int32_t>::min();
    std::int64_t minTime = std::numeric_limits<std::int32_t>::max();
    std::vector<std::unique_ptr<ProfileInfo>> children; // in the order they were first entered
    std::unordered_map<std::string, ProfileInfo*> childrenByName;
};

} // namespace r51core::debug
