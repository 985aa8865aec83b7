#pragma once

#include "vess/ui/popups/VessPopup.h"

namespace vess::HOG::ui::popups {

// Covers the whole screen in opaque black while a scene is entered or left, with the loader clip of
// that direction (an iPod gets only the small spinner), and holds back the network-status popups
// while it is up.
class HOGLoaderPopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.HOG.ui.popups::HOGLoaderPopup";

    explicit HOGLoaderPopup(ConstructionKey key, bool exiting = false);

    [[nodiscard]] bool exiting() const { return exiting_; }
    void cleanupPreTransition() override;

protected:
    void render() override;

private:
    void renderBlackOverlay(platform::Sprite& overlay) const;

    bool exiting_;
};

} // namespace vess::HOG::ui::popups
