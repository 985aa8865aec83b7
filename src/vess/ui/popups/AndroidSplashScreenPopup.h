#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vess/ui/popups/AlertPopup.h"

namespace vess::ui::popups {

// "Please wait" while the game's pictures are uploaded again after a return from the background:
// fixed texts, no buttons and no close button; only its opener closes it.
class AndroidSplashScreenPopup : public AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::AndroidSplashScreenPopup";

    // The given title and message are replaced by the fixed texts.
    explicit AndroidSplashScreenPopup(ConstructionKey key, std::optional<std::string> title = std::nullopt,
                                      std::optional<std::string> message = std::nullopt,
                                      std::optional<std::vector<std::string>> buttonLabels = std::nullopt,
                                      std::string iconURL = "", bool allowCloseButton = false,
                                      bool doNotClosePopup = false);
};

} // namespace vess::ui::popups
