#pragma once

#include "vess/ui/popups/VessPopup.h"

namespace vess::ui::popups {

// The idle hint that tells a player who has finished the cart-craft tutorial, and has never been to
// the hub, about the hub; its show-me button leads there.
class VovidavuPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::VovidavuPopup";
    // The name under which server data names it as an idle popup.
    static constexpr const char* IDLE_POPUP_NAME = "com.tovrin.vess.ui.popups.VovidavuPopup";
    static constexpr const char* CART_CRAFT_TUTORIAL = "ostrel_cart_craft";

    explicit VovidavuPopup(ConstructionKey key);

    // Not on the hub, not in a scene; then only while the hub was never visited and the cart-craft
    // tutorial has been played.
    [[nodiscard]] static bool canShowPopup();
    // Puts the popup in the idle-popup table under both the idle manager's and the class's names.
    static void registerIdlePopup();
    static void unregisterIdlePopup();

protected:
    void render() override;
};

} // namespace vess::ui::popups
