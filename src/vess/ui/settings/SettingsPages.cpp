/*
 * Forwards page requests to the PopupManagerBV singleton and ignores what it returns; the settings
 * page goes by class, the others as ready-made views.
 */
#include "vess/ui/settings/SettingsPages.h"

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/settings/GameCreditsView.h"
#include "vess/ui/settings/LanguageSelectionView.h"
#include "vess/ui/settings/UserSettingsView.h"

namespace vess::ui::settings {

void SettingsPages::showSettingsView() {
    (void)popups::PopupManagerBV::instance().showSubviewClass(
        vess::ui::popups::history::SubviewClass::of<UserSettingsView>());
}

// Builds a new view on each call, so a choice made on an earlier visit is not carried over.
void SettingsPages::showLanguageSelectionView() {
    (void)popups::PopupManagerBV::instance().setActiveSubView(
        r51core::assets::WaitingForAssetsSprite::create<LanguageSelectionView>());
}

void SettingsPages::showCreditsView() {
    (void)popups::PopupManagerBV::instance().setActiveSubView(
        r51core::assets::WaitingForAssetsSprite::create<GameCreditsView>());
}

} // namespace vess::ui::settings
