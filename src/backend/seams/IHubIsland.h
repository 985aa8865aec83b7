#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// The hub island's buildings, whose levels follow scores that other parts of the game report.
class IHubIsland {
public:
    virtual ~IHubIsland() = default;
    // Stores the score of the hub building `structureKey` ("davave_trophy", ...).
    virtual void upgradeDavaveIslandStructure(const std::string& structureKey, std::int32_t score) = 0;
};

} // namespace backend::seams
