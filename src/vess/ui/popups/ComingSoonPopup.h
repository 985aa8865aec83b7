#pragma once

#include <string>

#include "vess/ui/popups/VessPopup.h"

namespace vess::ui::popups {

// A building's feature that is not there yet: the template's frame of the feature, its message and
// an "OKAY" that closes it. Centred horizontally; it stays at the top of the game area.
class ComingSoonPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::ComingSoonPopup";
    static constexpr const char* ACHIEVEMENTS = "achievements";
    static constexpr const char* T3_THEATER = "t3_theater";

    ComingSoonPopup(ConstructionKey key, std::string feature);
    // Queues the popup of the feature; nothing before the popup queue is set up (logged).
    static void show(const std::string& feature);

    [[nodiscard]] const std::string& feature() const { return feature_; }
    void alignY() override {}

protected:
    void render() override;

private:
    std::string feature_;
};

} // namespace vess::ui::popups
