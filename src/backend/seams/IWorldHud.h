#pragma once

#include <functional>
#include <string>
#include <utility>

namespace backend::seams {

// The world HUD's view mode, the positions of its counters and its quest column's closing flow.
class IWorldHud {
public:
    virtual ~IWorldHud() = default;
    // Applies a view mode ("world_view", "transition_view", ...); `onApplied` runs once it is.
    virtual void setViewMode(const std::string& mode, std::function<void()> onApplied = nullptr) = 0;
    // The stage point a reward of that item key flies to.
    [[nodiscard]] virtual std::pair<double, double>
    getCoordsOfComponentByType(const std::string& itemKey) const = 0;
    // The quest column flies its icons out; `onDone` runs exactly once when it has.
    virtual void showQuestClosingFlowAnimation(std::function<void()> onDone) = 0;
};

} // namespace backend::seams
