/*
 * Works out the inner area of a tab's content from the rectangle it is given and swaps the single
 * content a holder shows.
 */
#include "vess/messagecenter/MessageCenterBaseTabContent.h"

namespace vess::messagecenter {

MessageCenterBaseTabContent::MessageCenterBaseTabContent(ConstructionKey key) : LayoutContainer(key) {
    setAllPadding(PADDING * scaleFactor);
}

void MessageCenterBaseTabContent::setViewBounds(const platform::Rectangle& value) {
    // With a padding of 15 on each side, a 600 x 400 area gives 570 x 370 at (15, 15); the area's
    // own position is not used.
    viewBounds_ =
        platform::Rectangle{padding_.left, padding_.top, value.width - padding_.left - padding_.right,
                            value.height - padding_.top - padding_.bottom};
    // Set anew on every call, so a subclass has to narrow the content bounds again afterwards.
    contentBounds_ = viewBounds_;
    invalidate();
}

bool MessageCenterBaseTabContent::showContent(platform::DisplayObjectContainer& holder,
                                              std::shared_ptr<MessageCenterBaseTabContent>& shown,
                                              const std::shared_ptr<MessageCenterBaseTabContent>& value) {
    if (value == shown) {
        return false;
    }
    // Content that has meanwhile moved to another parent is left there.
    if (shown && shown->parent() == &holder) {
        holder.removeChild(shown);
    }
    // `shown` is the caller's own pointer; a null `value` leaves the holder without content.
    shown = value;
    if (shown) {
        holder.addChild(shown);
    }
    return true;
}

void MessageCenterBaseTabContent::setSizeFrom(const platform::Rectangle& rect) {
    setViewBounds(rect);
    setExplicitWidth(rect.width);
    setExplicitHeight(rect.height);
}

} // namespace vess::messagecenter
