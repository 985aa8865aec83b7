#pragma once

#include <string>

namespace backend::seams {

// The kingdom revisits, as the island view asks them.
class IKingdomRevisits {
public:
    virtual ~IKingdomRevisits() = default;
    virtual void initRevisitInfoForIsland(const std::string& islandKey) = 0;
    [[nodiscard]] virtual bool isRevisitActive(const std::string& islandKey) const = 0;
    // Whether the island (and, when given, that building of it) shows its night look now.
    [[nodiscard]] virtual bool canSetNightMode(const std::string& islandKey,
                                               const std::string& baseKey = {}) const = 0;
    // Whether what a revisit of the island waits for is under way.
    [[nodiscard]] virtual bool isRevisitPrereqActive(const std::string& islandKey) const = 0;
    // How many revisit macro quests the island's revisits hold, and the 0-based place of the active
    // one among them (-1 without one); what a quest's story banner counts on a revisit.
    [[nodiscard]] virtual int
    getMacroQuestTotalCountForKingdomRevisits(const std::string& islandKey) const = 0;
    [[nodiscard]] virtual int getActiveQuestIndex(const std::string& islandKey) const = 0;
};

} // namespace backend::seams
