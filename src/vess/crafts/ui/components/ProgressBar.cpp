/*
 * Drives a scaled fill and a time text from a controller or a slot record. Both update methods
 * settle visibility first, then progress, then time, because setProgress ignores a hidden bar. The
 * fill and the text are looked up once by name in the art, and either may be missing.
 */
#include "vess/crafts/ui/components/ProgressBar.h"

#include <utility>

#include "backend/VO/CraftingSlotVO.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "vess/crafts/managers/CraftRecordQueries.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::crafts::ui::components {

namespace {
// Null when the art is null, is not a container or has no child of that name.
std::shared_ptr<platform::DisplayObject> childOf(const std::shared_ptr<platform::DisplayObject>& art,
                                                 const char* name) {
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(art.get());
    return container ? container->getChildByName(name) : nullptr;
}
} // namespace

ProgressBar::ProgressBar(ConstructionKey key, std::shared_ptr<platform::DisplayObject> art, double minScale)
    // A bar that ticks once a second moves in steps; the fill is not tweened between them.
    : ProgressBarScaleComponent(key, childOf(art, "bar_mc"), false), art_(std::move(art)) {
    fill_ = sprite_;
    timeTf_ = std::dynamic_pointer_cast<platform::TextField>(childOf(art_, "time_tf"));
    // With a minimum of 0.2, half the progress gives a fill scale of 1 - 0.5 x 0.8 = 0.6.
    minimumScale = minScale;
    reversed = true;
    // Snapping the fill's width to whole pixels would move its scale off the formula.
    snapToPixels = false;
}

bool ProgressBar::shown() const {
    // The art's flag decides, since the art is what the player sees.
    return art_ ? art_->visible() : visible();
}

void ProgressBar::show(bool value) {
    ProgressBarComponent::setVisible(value);
    if (art_) {
        art_->setVisible(value);
    }
}

void ProgressBar::update(const CraftTileController* controller, bool allowVisibilityChange) {
    if (controller == nullptr) {
        return;
    }
    // When visibility may not change, a hidden bar still gets its time text but not the new fill.
    if (allowVisibilityChange) {
        show(controller->isInProgress());
    }
    setProgress(controller->getProgress());
    setTime(controller->getTimeRemaining());
}

void ProgressBar::updateBySlot(const backend::VO::CraftingSlotVO* slot, bool allowVisibilityChange) {
    if (slot == nullptr) {
        // Set before hiding, since a hidden bar would ignore it. As the bar is reversed, progress
        // 0 means a full fill.
        setProgress(0);
        if (allowVisibilityChange) {
            show(false);
        }
        return;
    }
    if (allowVisibilityChange) {
        show(slot->isInProgress());
    }
    setProgress(vess::crafts::managers::CraftRecordQueries::getProgress(*slot));
    setTime(vess::crafts::managers::CraftRecordQueries::timeRemaining(*slot));
}

void ProgressBar::setTime(int seconds) {
    if (timeTf_) {
        timeTf_->setText(vess::ui::DisplayUtils::formatTime(seconds, !idle_));
    }
}

void ProgressBar::setProgress(double value, double total) {
    if (!shown()) {
        return;
    }
    ProgressBarScaleComponent::setProgress(value, total);
}

void ProgressBar::setIsIdle(bool value) {
    // Only stored here: the text takes the other form at the next setTime.
    idle_ = value;
    show(!value);
}

void ProgressBar::dispose() {
    ProgressBarScaleComponent::dispose();
    art_.reset();
    fill_.reset();
    timeTf_.reset();
}

} // namespace vess::crafts::ui::components
