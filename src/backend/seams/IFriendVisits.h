#pragma once

namespace backend::seams {

// The friend island visit's mode, which the island switches read and end.
class IFriendVisits {
public:
    virtual ~IFriendVisits() = default;
    [[nodiscard]] virtual bool visitMode() const = 0;
    virtual void endVisitMode() = 0;
};

} // namespace backend::seams
