#pragma once

#include <string>

#include "vess/ui/popups/base/TierUnlockPopupBase.h"

namespace vess::ui::popups {

// The tier-2 kingdom unlock popup; the device back key does not close it.
class T2UnlockPopup : public TierUnlockPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::T2UnlockPopup";

    T2UnlockPopup(ConstructionKey key, std::string islandTypeKey);

protected:
    void render() override;
};

} // namespace vess::ui::popups
