#pragma once

#include <string>

namespace backend::seams {

// The kingdom revisits, as the island view asks them.
class IKingdomRevisits {
public:
    virtual ~IKingdomRevisits() = default;
    virtual void initRevisitInfoForIsland(const std::string& islandKey) = 0;
    [[nodiscard]] virtual bool isRevisitActive(const std::string& islandKey) const = 0;
};

} // namespace backend::seams
