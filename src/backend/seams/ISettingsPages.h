#pragma once

namespace backend::seams {

// The settings pages in the shared page-holder popup: the settings page, the language selection
// and the credits.
class ISettingsPages {
public:
    virtual ~ISettingsPages() = default;
    virtual void showSettingsView() = 0;
    virtual void showLanguageSelectionView() = 0;
    virtual void showCreditsView() = 0;
};

} // namespace backend::seams
