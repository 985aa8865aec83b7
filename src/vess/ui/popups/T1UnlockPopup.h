#pragma once

#include <string>

#include "vess/ui/popups/base/TierUnlockPopupBase.h"

namespace vess::ui::popups {

// The kingdom unlock popup of every tier but 2; the device back key closes it.
class T1UnlockPopup : public TierUnlockPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::T1UnlockPopup";

    T1UnlockPopup(ConstructionKey key, std::string islandTypeKey);

protected:
    void render() override;
};

} // namespace vess::ui::popups
