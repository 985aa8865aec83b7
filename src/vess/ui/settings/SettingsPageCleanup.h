#pragma once

#include <memory>

namespace vess::ui::popups {
class PopupPageHolderView;
class PopupSubview;
} // namespace vess::ui::popups

namespace vess::ui::settings {

// The page holder disposes only the page on screen when it closes; a settings page kept by its
// back history under the language or credits page would never run its closing steps (audio
// restored, the settings popup flags cleared, the ad zone hidden).
class SettingsPageCleanup {
public:
    // When `holder` is being disposed, disposes every settings page its history still holds,
    // `leaving` aside. Nothing while the holder lives on (the player only went back).
    static void closeHeldPagesOf(const std::shared_ptr<popups::PopupPageHolderView>& holder,
                                 const popups::PopupSubview* leaving);
};

} // namespace vess::ui::settings
