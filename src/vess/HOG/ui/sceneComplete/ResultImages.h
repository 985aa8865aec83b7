#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Bitmap;
}

namespace vess::HOG::ui::sceneComplete {

// The pictures of the scene-complete widgets that can fail: the stand-in for a picture that did
// not come, and friends' photos, whose addresses come from the social networks.
class ResultImages {
public:
    // A photo larger than this is not a photo: its download is cut off and it fails.
    static constexpr std::size_t MAX_PHOTO_BYTES = 512 * 1024;
    static constexpr std::uint32_t FAILURE_COLOR = 0xFFFF2222;

    ResultImages() = delete;

    // A filled box of the failure colour (at least 1 x 1).
    [[nodiscard]] static std::shared_ptr<platform::Bitmap> failureImage(double width, double height);
    // Only catalogue paths and http(s) addresses on the catalogue's host, without blanks or
    // control characters, are loaded: the addresses come from other players' profiles.
    [[nodiscard]] static bool isAcceptedPhotoAddress(const std::string& url);

    using Done = std::function<void(std::shared_ptr<platform::Bitmap> picture, bool failed)>;
    // Downloads and decodes a photo, fitted whole into the box; a refused address, a failed or
    // oversized download and bytes that are no picture give the failure image (failed = true).
    // `done` runs from a later main-loop pass; dropping the token cancels, and then nothing runs.
    [[nodiscard]] static std::shared_ptr<void> loadPhoto(const std::string& url, double width, double height,
                                                         Done done);
};

} // namespace vess::HOG::ui::sceneComplete
