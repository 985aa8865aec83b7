#pragma once

#include <string>

namespace vess::managers::islands {

// A kingdom's island on the world map, as a link takes the player to it.
class IKingdomEntity {
public:
    virtual ~IKingdomEntity() = default;
    [[nodiscard]] virtual std::string islandKey() const = 0;
    // Entered when `zoomed` (the kingdom is open), else shown on the world map, which pans to it.
    virtual void showMe(bool zoomed) = 0;
    virtual void showSelectionEffectOnEntity() = 0;
    // Takes the selection effect off again (a quest link put it there).
    virtual void removeSelectionEffect() = 0;
    // Reads the kingdom's server state again (an unlock takes it out of its locked state). A link
    // to a kingdom that shows no server state has nothing to read, which is why this has its body.
    virtual void serverDataChanged() {}
};

} // namespace vess::managers::islands
