#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/seams/IPlayerStructures.h"

namespace managerstest {

// The player's structures with nothing built; records each switch of their animations.
class RecordingStructures : public backend::seams::IPlayerStructures {
public:
    std::vector<bool> animations;
    [[nodiscard]] std::optional<std::int32_t> locationBuildingLevel(const std::string&) const override {
        return std::nullopt;
    }
    [[nodiscard]] std::vector<std::string> islandMaterialKeys(const std::string&, bool, bool,
                                                              bool) const override {
        return {};
    }
    void animationsActive(bool active) override { animations.push_back(active); }
};

} // namespace managerstest
