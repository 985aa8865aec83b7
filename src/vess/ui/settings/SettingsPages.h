#pragma once

#include "vess/managers/SettingsPagesAccess.h"

namespace vess::ui::settings {

// The settings pages in the shared page shell: the settings page by class, the language and
// credits pages as new pages over it, so that it stays in the back history.
class SettingsPages final : public managers::SettingsPagesAccess {
public:
    void showSettingsView() override;
    void showLanguageSelectionView() override;
    void showCreditsView() override;
};

} // namespace vess::ui::settings
