/*
 * Asks for a tooltip while the pointer is over the sprite. The roll-over handler obtains a tooltip
 * from the manager and sends it in a show event with the sprite's rectangle; the roll-out handler
 * sends a hide event naming the same tooltip. Both do nothing unless the stored contents are
 * present.
 */
#include "r51core/ui/base/tooltips/SpriteWithTooltip.h"

#include "platform/core/IntConversion.h"
#include "platform/display/MouseEvent.h"
#include "r51core/events/TooltipEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/TooltipManager.h"
#include "r51core/ui/base/tooltips/BaseTooltip.h"

namespace r51core::ui {

// The listeners call the virtual handlers, so a subclass's override runs without registering
// again.
SpriteWithTooltip::SpriteWithTooltip(ConstructionKey key) : WaitingForAssetsSprite(key) {
    // Handles: they go with the sprite, so the listeners never outlive it.
    rollOver_ =
        addEventListener(platform::MouseEvent::ROLL_OVER, [this](platform::Event& e) { onRollOver(e); });
    rollOut_ = addEventListener(platform::MouseEvent::ROLL_OUT, [this](platform::Event& e) { onRollOut(e); });
}

SpriteWithTooltip::~SpriteWithTooltip() = default;

void SpriteWithTooltip::setTooltip(const TooltipContents& str, const platform::amf::Value& params,
                                   const std::string& arrowPos_, double offsetX, double offsetY) {
    arrowPos = arrowPos_;
    tooltipOffsetX = offsetX;
    tooltipOffsetY = offsetY;
    // Null contents keep the old ones, so a call can move just the arrow. The empty text is not
    // null: it replaces them and silences both handlers.
    if (!str.isNull())
        tooltipContents = str;
    if (!params.isNullish())
        textParams = params;
}

void SpriteWithTooltip::removeTooltip() {
    tooltipContents = TooltipContents();
    textParams = platform::amf::Value::null();
}

void SpriteWithTooltip::onRollOver(platform::Event&) {
    if (!tooltipContents.present())
        return;
    // x and y are in the parent's coordinates, hence the parent does the conversion; without one
    // they are used as they are.
    platform::Point corner(x(), y());
    if (parent() != nullptr)
        corner = parent()->localToGlobal(corner);
    platform::Rectangle rect(corner.x, corner.y, width(), height());
    tooltip_ =
        managers::TooltipManager::instance().getToolTipGivenParams(tooltipContents, textParams, tooltipWidth);
    managers::GlobalEventManager::instance().dispatchEvent(events::TooltipEvent(
        events::TooltipEvent::SHOW_TOOLTIP, {}, rect, arrowPos, tooltip_, platform::amf::Value::null(),
        tooltipWidth, platform::toInt32(tooltipOffsetX), platform::toInt32(tooltipOffsetY)));
}

void SpriteWithTooltip::onRollOut(platform::Event&) {
    if (!tooltipContents.present())
        return;
    managers::GlobalEventManager::instance().dispatchEvent(
        events::TooltipEvent(events::TooltipEvent::HIDE_TOOLTIP, {}, std::nullopt, "bottom", tooltip_));
}

void SpriteWithTooltip::dispose() {
    // Listeners go first, so no roll-over arrives during the rest of the teardown.
    rollOver_.reset();
    rollOut_.reset();
    tooltipContents = TooltipContents();
    textParams = platform::amf::Value::null();
    tooltip_.reset();
    WaitingForAssetsSprite::dispose();
}

} // namespace r51core::ui
