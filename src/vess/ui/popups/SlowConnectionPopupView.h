#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
}

namespace vess::ui::popups {

// The slow-connection popup's picture: the small loading symbol, stopped at its first frame.
class SlowConnectionPopupView : public UIComponentSprite {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::SlowConnectionPopupView";

    explicit SlowConnectionPopupView(ConstructionKey key);
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    std::shared_ptr<platform::MovieClip> loader_;
};

} // namespace vess::ui::popups
