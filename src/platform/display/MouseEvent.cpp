/*
 * Formats a mouse event as one line of text. The modifier keys, buttonDown and relatedObject are
 * left out, so differing events can print alike.
 */
#include "platform/display/MouseEvent.h"

#include <sstream>

namespace platform {

std::string MouseEvent::toString() const {
    std::ostringstream s;
    s << "[MouseEvent type=\"" << type() << "\" bubbles=" << (bubbles() ? "true" : "false")
      << " cancelable=" << (cancelable() ? "true" : "false") << " localX=" << localX << " localY=" << localY
      << " stageX=" << stageX << " stageY=" << stageY << " delta=" << delta << "]";
    return s.str();
}

} // namespace platform
