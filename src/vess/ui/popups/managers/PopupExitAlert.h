#pragma once

#include <memory>

#include "vess/device/IExitAlert.h"

namespace vess::ui::popups {

class AlertPopup;

// The back key's exit confirmation as the game's alert: two buttons, no close button, on the
// super-priority layer, shown through the popup queue with the dim overlay and ahead of the active
// popup.
class PopupExitAlert final : public device::IExitAlert {
public:
    void show(const std::string& title, const std::string& message, const std::string& yesLabel,
              const std::string& noLabel, std::function<void(int button)> onButton) override;
    void close() override;

    // The alert while it is up; null once it has gone.
    [[nodiscard]] std::shared_ptr<AlertPopup> alert() const { return alert_.lock(); }

private:
    // Held weakly: the queue owns the popup, and a soft restart may clear it without telling us.
    std::weak_ptr<AlertPopup> alert_;
};

} // namespace vess::ui::popups
