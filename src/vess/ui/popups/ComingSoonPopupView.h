#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace platform {
class MovieClip;
}

namespace vess::ui::popups {

// The coming-soon notice from the symbol "ComingSoonPopup", stopped at the frame named after the
// feature; no close button.
class ComingSoonPopupView : public PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::ComingSoonPopupView";

    ComingSoonPopupView(ConstructionKey key, std::string feature);

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    std::string feature_;
    std::shared_ptr<platform::MovieClip> clip_;
};

} // namespace vess::ui::popups
