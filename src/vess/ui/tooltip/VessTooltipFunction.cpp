/*
 * Connects tooltip events to the tooltips on screen through stateless static functions. A show
 * request uses the tooltip it carries or makes one from its contents, computes an anchor from the
 * base rectangle, positions the tooltip and then adds it to the popup tooltip layer. Updates
 * compute the anchor in the same way, and hiding detaches the tooltip before disposing it.
 * Requests that lack what they need are ignored.
 */
#include "vess/ui/tooltip/VessTooltipFunction.h"

#include "backend/seams/IHud.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/events/TooltipEvent.h"
#include "r51core/managers/TooltipManager.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/ui/tooltip/ColumnLayoutTooltip.h"
#include "vess/ui/tooltip/VessTooltip.h"

namespace vess::ui {

using r51core::managers::TooltipManager;

void VessTooltipFunction::activate() {
    // The lambda passes the width on explicitly, because a default argument is not part of a
    // function's type and would be lost through a function pointer.
    TooltipManager::instance().activate(onShowTooltip, onHideTooltip, updateTooltipPosition,
                                        [](const r51core::ui::TooltipContents& c,
                                           const platform::amf::Value& p,
                                           int width) { return getToolTipGivenParams(c, p, width); });
}

void VessTooltipFunction::onShowTooltip(r51core::events::TooltipEvent& e) {
    // Only text contents are passed on: other contents show only with a tooltip already made.
    r51core::ui::TooltipContents contents;
    // Without a string the contents stay null, so the request shows something only if the event
    // brings its own tooltip.
    if (e.str)
        contents = *e.str;
    showToolTip(contents, e.baseRect, e.arrowPos, e.textParams, e.toolTip, e.xOffset, e.yOffset);
}

void VessTooltipFunction::showToolTip(const r51core::ui::TooltipContents& contents,
                                      const std::optional<platform::Rectangle>& baseRect,
                                      const std::string& arrowPos, const platform::amf::Value& textParams,
                                      std::shared_ptr<r51core::ui::BaseTooltip> toolTip, int xOffset,
                                      int yOffset) {
    // Without a rectangle there is nothing to anchor to, so this is checked before a tooltip is
    // made.
    if (!baseRect)
        return;
    // A given tooltip is used as it is, with contents and text parameters ignored. One made here
    // gets the default width of 50, which matters only for the column kind.
    if (!toolTip)
        toolTip = getToolTipGivenParams(contents, textParams);
    if (!toolTip)
        return;
    platform::Point anchor = TooltipManager::getPointByPosition(*baseRect, arrowPos, xOffset, yOffset);
    // Placing comes before adding to the layer. A text tooltip whose art is not in yet stores this
    // placement and applies it when it renders.
    toolTip->position(anchor, arrowPos);
    if (auto* layer =
            backend::seams::SeamRegistry::instance().get<backend::seams::IHud>().popupTooltipLayer())
        layer->addComponent(toolTip);
}

void VessTooltipFunction::onHideTooltip(r51core::events::TooltipEvent& e) {
    hideTooltip(e.toolTip);
}

void VessTooltipFunction::hideTooltip(const std::shared_ptr<r51core::ui::BaseTooltip>& tt) {
    // A tooltip without a parent is left alone: it is neither removed nor disposed here, so a
    // repeated hide after removal does nothing.
    if (!tt || tt->parent() == nullptr)
        return;
    // The tooltip stands in the tooltip layer, the only layer that holds tooltips.
    tt->parent()->removeComponent(*tt);
    tt->dispose();
}

// Moves a tooltip the event already carries; it never makes one or adds one to the layer.
void VessTooltipFunction::updateTooltipPosition(r51core::events::TooltipEvent& e) {
    if (!e.toolTip || !e.baseRect)
        return;
    platform::Point anchor =
        TooltipManager::getPointByPosition(*e.baseRect, e.arrowPos, e.xOffset, e.yOffset);
    e.toolTip->position(anchor, e.arrowPos);
}

std::shared_ptr<r51core::ui::BaseTooltip>
VessTooltipFunction::getToolTipGivenParams(const r51core::ui::TooltipContents& contents,
                                           const platform::amf::Value& textParams, int width) {
    // An empty text matches neither branch, since the second excludes texts, and so it gives null
    // just as null contents do; showToolTip then shows nothing.
    if (contents.isText() && !contents.text().empty()) {
        auto tooltip = r51core::ui::UIComponent::create<VessTooltip>(textParams);
        tooltip->populate(contents.text());
        return tooltip;
    }
    if (!contents.isNull() && !contents.isText()) {
        auto tooltip = r51core::ui::UIComponent::create<ColumnLayoutTooltip>(width, textParams);
        tooltip->populate(contents);
        return tooltip;
    }
    return nullptr;
}

} // namespace vess::ui
