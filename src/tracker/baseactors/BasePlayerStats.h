#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tracker::baseactors {

// The player's level and experience that lines with player stats carry. One shared record is
// filled anew for each line that is given stats; later lines without stats of their own show it.
class BasePlayerStats {
public:
    virtual ~BasePlayerStats() = default;

    static BasePlayerStats& getInstance(std::uint32_t level, std::int32_t experience);

    // What a line with all stats writes in place of `exp` and `level`: a derived record's own
    // public fields as texts. The base record has none, so it always writes the two.
    [[nodiscard]] virtual std::vector<std::pair<std::string, std::string>> allStatsFields() const {
        return {};
    }

    // Unsigned as the record has it: a level of -1 travels as 4294967295.
    std::uint32_t level = 0;
    std::int32_t experience = 0;
};

} // namespace tracker::baseactors
