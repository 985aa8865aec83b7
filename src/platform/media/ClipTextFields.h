#pragma once

#include <functional>
#include <memory>

#include "platform/media/ClipTextFieldRecord.h"

namespace platform {
class DisplayObject;
}

namespace platform::media {

// Makes the display object of a text field that a clip library places. The display list's text
// field registers its factory here; until one is registered, a placement becomes an empty sprite
// (the timeline names it after the placement), so that label, class and name look-ups still find
// it, and the first such placement is traced once.
class ClipTextFields {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>(const ClipTextFieldRecord&)>;

    // Replaces the factory (an empty one restores the default) and returns the one it replaced.
    static Factory setFactory(Factory factory);
    [[nodiscard]] static std::shared_ptr<DisplayObject> make(const ClipTextFieldRecord& record);
};

} // namespace platform::media
