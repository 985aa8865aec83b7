/*
 * Makes the low-storage alert, with texts that are there even before the language data is loaded,
 * and records in a process-wide flag that one was made. The constructor sets the flag but does not
 * read it, so a caller has to ask hasBeenDisplayed() before making another.
 */
#include "vess/ui/popups/StorageWarningPopup.h"

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ProcessReset.h"
#include "r51core/managers/I18nManager.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<StorageWarningPopup>(
        StorageWarningPopup::QUALIFIED_NAME, {});
    return true;
}();

// Both statics are set up at the first call, so the flag does not depend on initialization order
// between files, and its reset is registered once.
bool& displayedFlag() {
    static bool displayed = false;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::ui::popups::StorageWarningPopup::hasBeenDisplayed", [] { displayed = false; },
        platform::ProcessReset::Scope::Process);
    return displayed;
}

struct Texts {
    std::string title, message, button;
};

Texts storageTexts() {
    const auto& texts = r51core::managers::I18nManager::instance();
    if (texts.hasData()) {
        return {texts.getGenericText("DISK_SPACE_LIMIT_POPUP_TITLE"),
                texts.getGenericText("DISK_SPACE_LIMIT_POPUP_MESSAGE"), texts.getGenericText("OKAY")};
    }
    return {"Insufficient Storage Space!",
            "Your device is almost full! Please clear out some space for a better gameplay experience.",
            "Ok"};
}
} // namespace

StorageWarningPopup::StorageWarningPopup(ConstructionKey key)
    : AlertPopup(key, storageTexts().title, storageTexts().message,
                 std::vector<std::string>{storageTexts().button}) {
    // Set on construction, not on display: a popup that is made but not shown counts too.
    displayedFlag() = true;
}

bool StorageWarningPopup::hasBeenDisplayed() {
    return displayedFlag();
}

} // namespace vess::ui::popups
