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
    // The player has seen the hub after its tutorial. Until the hub's progress is built nothing
    // keeps the mark, which is why this one has its body here.
    virtual void visitedDavave() {}
};

} // namespace backend::seams
