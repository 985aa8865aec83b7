#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// The debug overlay's log: lines for the developer's overlay and, when an error-log address is
// set, error reports posted there.
class IDebugOverlay {
public:
    virtual ~IDebugOverlay() = default;
    // Reports error `errorID` carrying an error whose text is `errorText`; does nothing while error
    // handling is off.
    virtual void logError(std::int32_t errorID, const std::string& errorText) = 0;
};

} // namespace backend::seams
