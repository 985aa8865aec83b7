#pragma once

#include <functional>
#include <memory>

#include "platform/media/ClipTextFieldRecord.h"

namespace platform {
class DisplayObject;
}

namespace platform::media {

// Makes the display object of a text field that a clip library places. By default a TextField
// with the record's text, font family, size, colour, alignment and box size (inside a sprite at
// the box's offset when the box does not start at the placement's origin); a factory set here
// replaces it.
class ClipTextFields {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>(const ClipTextFieldRecord&)>;

    // Replaces the factory (an empty one restores the default) and returns the one it replaced.
    static Factory setFactory(Factory factory);
    [[nodiscard]] static std::shared_ptr<DisplayObject> make(const ClipTextFieldRecord& record);
    // The default: the display list's text field.
    [[nodiscard]] static std::shared_ptr<DisplayObject> makeTextField(const ClipTextFieldRecord& record);
};

} // namespace platform::media
