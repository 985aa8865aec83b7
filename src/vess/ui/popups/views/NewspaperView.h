#pragma once

#include "platform/core/MainLoop.h"
#include "vess/ui/popups/views/NewspaperViewShared.h"

namespace vess::ui::popups {

// The newspaper page that is shown: it takes the "NewspaperPopup" frame and puts the large spinner
// on the stage when its assets take longer than LOADER_DELAY_MS.
class NewspaperView : public NewspaperViewShared {
public:
    static constexpr double LOADER_DELAY_MS = 2000;

    explicit NewspaperView(ConstructionKey key);

    // Opens the page in a new holder without header (the manager's opener).
    static void show();

    // Whether this page put the spinner on the stage.
    [[nodiscard]] bool loaderShown() const { return loaderShown_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    void cancelLoaderDelay();

    platform::MainLoop::TaskId loaderDelay_ = 0;
    bool loaderShown_ = false;
};

} // namespace vess::ui::popups
