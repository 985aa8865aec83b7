#pragma once

#include <optional>
#include <string>

namespace backend::seams {

// The friend island visit's mode, which the island switches read and end.
class IFriendVisits {
public:
    virtual ~IFriendVisits() = default;
    [[nodiscard]] virtual bool visitMode() const = 0;
    virtual void endVisitMode() = 0;
    // The key of the friend's island shown now; none outside a visit.
    [[nodiscard]] virtual std::optional<std::string> getActiveIsland() const = 0;
};

} // namespace backend::seams
