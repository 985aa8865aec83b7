#include "vess/ui/popups/sceneSelector/SceneSelectorView.h"

#include <utility>

#include "vess/ui/base/VessDeviceScrollBar.h"
#include "vess/ui/base/scrolling/ScrollBarTweened.h"
#include "vess/ui/layout/ScrollContainer.h"

namespace vess::ui::popups::sceneSelector {

SceneSelectorView::SceneSelectorView(ConstructionKey key, Sources sources)
    : SceneSelectorViewShared(key, std::move(sources)) {}

void SceneSelectorView::setupScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>& sheet) {
    if (bar_) {
        bar_->dispose();
        bar_.reset();
    }
    if (!sheet) {
        return;
    }
    bar_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::VessDeviceScrollBar>(
        sheet, vess::ui::VessDeviceScrollBar::VERT, 0, BAR_RIGHT * scaleFactor, BAR_TOP * scaleFactor,
        BAR_BOTTOM * scaleFactor);
    addChild(bar_);
}

void SceneSelectorView::repositionScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>& sheet) {
    if (!bar_ || !sheet) {
        return;
    }
    bar_->reposition();
    if (const auto& bar = bar_->scrollBar()) {
        bar->setViewLength(sheet->explicitHeight());
        bar->setContentLength(sheet->actualHeight());
    }
}

void SceneSelectorView::dispose() {
    // The bar leaves the view before it is disposed: taking it off the stage lays the view out
    // again, and that layout must not reach a bar half disposed.
    if (auto bar = std::move(bar_)) {
        bar->dispose();
    }
    SceneSelectorViewShared::dispose();
}

} // namespace vess::ui::popups::sceneSelector
