#pragma once

#include <memory>

#include "platform/display/Rectangle.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::messagecenter {

// The base of every content shown in a message centre tab: a padded box that turns the area it is
// given into view bounds (inside the padding) and content bounds, which subclasses narrow further.
class MessageCenterBaseTabContent : public ui::LayoutContainer {
public:
    static constexpr double PADDING = 15;

    explicit MessageCenterBaseTabContent(ConstructionKey key);

    [[nodiscard]] const platform::Rectangle& viewBounds() const { return viewBounds_; }
    // The rectangle's size less the padding, at the padding's corner; the content bounds follow.
    void setViewBounds(const platform::Rectangle& value);
    [[nodiscard]] const platform::Rectangle& contentBounds() const { return contentBounds_; }
    // Sets the view bounds from the rectangle, then sizes the box to it.
    void setSizeFrom(const platform::Rectangle& rect);

    // The one content a holder (the page, a tab with sub-tabs) shows at a time: the old one leaves
    // the holder, not disposed, so its tab can show it again; the new one joins it. False, changing
    // nothing, when `value` is the one shown already.
    static bool showContent(platform::DisplayObjectContainer& holder,
                            std::shared_ptr<MessageCenterBaseTabContent>& shown,
                            const std::shared_ptr<MessageCenterBaseTabContent>& value);

protected:
    platform::Rectangle viewBounds_;
    platform::Rectangle contentBounds_;
};

} // namespace vess::messagecenter
