#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vess/ui/popups/AlertPopup.h"

namespace vess::ui::popups {

// The blocking alert that ends in a restart: on the super-priority layer, shown at once over a
// queue that it empties, moves under itself and pauses. It displays itself as the last step of its
// construction; the caller then registers the button callbacks.
class RefreshAppPopup : public AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::RefreshAppPopup";

    explicit RefreshAppPopup(ConstructionKey key, std::optional<std::string> title = std::nullopt,
                             std::optional<std::string> message = std::nullopt,
                             std::optional<std::vector<std::string>> buttonLabels = std::nullopt,
                             std::string iconURL = "", bool allowCloseButton = false,
                             bool doNotClosePopup = false);

protected:
    void runConstructorSteps() override;
    // A host page reloads the game itself; everywhere else the registered callbacks run (the
    // restart). An unknown network name is no reason to leave the player behind a blocking popup.
    void onButtonClicked(int index) override;
};

} // namespace vess::ui::popups
