#pragma once

#include <memory>
#include <string>

namespace platform {
class Bitmap;
class DisplayObjectContainer;
} // namespace platform

namespace vess::messagecenter {

// Puts the pictures of the message centre's tiles into their holders: a person's portrait, a gift's
// picture, a request's thumbnail. An address that comes from another player goes through
// `addressOf` first, so no tile ever loads a picture from a host the catalogue does not own.
class PortraitLoader {
public:
    PortraitLoader() = delete;

    // `url` when the shared picture-address rule lets it be shown, else `fallback`; a refused
    // address is logged with `who`, an empty one quietly gives the fallback.
    [[nodiscard]] static std::string addressOf(const std::string& url, const std::string& fallback,
                                               const std::string& who);

    // Loads the picture at its own size and, once it arrives, fits it into the holder less
    // `padding` on each side and centres it there. Nothing without a holder or an address.
    static std::shared_ptr<platform::Bitmap>
    centreIn(const std::string& address, const std::shared_ptr<platform::DisplayObjectContainer>& holder,
             double padding);

    // Fits the picture into the holder's own box (its size before its scale) less `inset` on each
    // side, placed at the inset. Nothing without a holder or an address.
    static std::shared_ptr<platform::Bitmap>
    fitInto(const std::string& address, const std::shared_ptr<platform::DisplayObjectContainer>& holder,
            double inset);
};

} // namespace vess::messagecenter
