#pragma once

#include "vess/ui/popups/AlertPopup.h"

namespace vess::ui::popups {

// External links, social logins and shares are not available on an Android restricted profile.
class RestrictedAccessPopup : public AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::RestrictedAccessPopup";

    explicit RestrictedAccessPopup(ConstructionKey key);

    // Shows the notice and answers true on an Android device without a web browser; every guarded
    // action goes on only when it answers false.
    static bool tryShowAndroidRestrictedAccessPopup();
};

} // namespace vess::ui::popups
