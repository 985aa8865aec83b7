#pragma once

#include <memory>
#include <string>

#include "platform/core/Singleton.h"

namespace platform {
class DisplayObject;
}

namespace backend::managers {

// The game's registry of tooltips on display objects. Registration is switched off in this game:
// every request is refused and nothing is kept, so no registered tooltip is ever shown.
class VessToolTipManager
    : public platform::Singleton<VessToolTipManager, platform::ProcessReset::Scope::Start,
                                 platform::NothingToReset> {
    friend Singleton;

public:
    // `register` in the game's own naming, a reserved word here.
    [[nodiscard]] bool registerTooltip(const std::shared_ptr<platform::DisplayObject>& button,
                                       const std::string& tooltipParams, int delay = -1);
    void unregister(const std::shared_ptr<platform::DisplayObject>& button);

private:
    VessToolTipManager() = default;
};

} // namespace backend::managers
