#pragma once

namespace vess::managers {

// The settings pages in the shared page-holder popup, which sit above the managers: the game root
// hands the settings manager its one set, and takes it back before it goes.
class SettingsPagesAccess {
public:
    virtual ~SettingsPagesAccess() = default;
    virtual void showSettingsView() = 0;
    virtual void showLanguageSelectionView() = 0;
    virtual void showCreditsView() = 0;
};

} // namespace vess::managers
