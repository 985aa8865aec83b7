#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vess/viz/VIZComponent.h"

namespace vess::viz {

// The panel that shows what `Trace` is given, one time-stamped line a call.
class VIZScreenTrace : public VIZComponent {
public:
    explicit VIZScreenTrace(VIZManager& viz) : VIZComponent(viz, 3) {}

    void init();
    void traceToScreen(const std::vector<std::string>& args);
    std::string clearTrace();
    void registerConsoleCommands();
    [[nodiscard]] std::string text() const;

private:
    std::shared_ptr<platform::TextField> textArea_;
};

} // namespace vess::viz
