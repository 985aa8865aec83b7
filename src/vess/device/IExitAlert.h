#pragma once

#include <functional>
#include <string>

namespace vess::device {

// The two-button alert of the exit confirmation, on the super-priority layer with the dim overlay,
// bypassing the active popup. The popup framework implements it.
class IExitAlert {
public:
    virtual ~IExitAlert() = default;
    // `onButton` gets the index of the pressed button (0 yes, 1 no); the alert closes itself after.
    virtual void show(const std::string& title, const std::string& message, const std::string& yesLabel,
                      const std::string& noLabel, std::function<void(int button)> onButton) = 0;
    virtual void close() = 0;
};

} // namespace vess::device
