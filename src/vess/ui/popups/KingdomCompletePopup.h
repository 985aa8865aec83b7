#pragma once

#include <string>

#include "vess/ui/popups/VessPopup.h"

namespace vess::ui::popups {

// Congratulates the player on the story of the kingdom shown now: the kingdom's picture, its
// title in the message, and an "AWESOME" that closes it like the close button. The opener (the
// kingdom-complete banner) sets `onCloseCallback`, which runs once the popup has left the screen.
// Normal category; the back key does not close it.
class KingdomCompletePopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::KingdomCompletePopup";

    // Made with `UIComponent::create<KingdomCompletePopup>(islandTypeKey)`.
    KingdomCompletePopup(ConstructionKey key, std::string islandTypeKey);

    [[nodiscard]] const std::string& islandTypeKey() const { return islandTypeKey_; }

protected:
    void render() override;

private:
    std::string islandTypeKey_;
};

} // namespace vess::ui::popups
