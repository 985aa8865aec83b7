#pragma once

#include "vess/ui/popups/AlertPopup.h"

namespace vess::ui::popups {

// The device is almost full: one "OKAY" button that closes it. Shown at most once per process.
class StorageWarningPopup : public AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::StorageWarningPopup";

    explicit StorageWarningPopup(ConstructionKey key);

    // Set when one is made and never cleared: a soft restart keeps it, a new process starts without.
    [[nodiscard]] static bool hasBeenDisplayed();
};

} // namespace vess::ui::popups
