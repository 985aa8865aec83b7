#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/amf/Value.h"
#include "vxk/VXKPhotoRequest.h"
#include "vxk/VXKValue.h"

namespace vxk {

// Turns parsed JSON back into SDK objects by their tag, and the bytes of a user photo into a
// bitmap sized for its destination.
class DataUtils {
public:
    // Photos come from remote networks: larger ones are refused before they are decoded.
    static constexpr int MAX_PHOTO_SIDE = 4096;
    static constexpr std::size_t MAX_PHOTO_BYTES = 8u * 1024u * 1024u;

    // Texts and numbers come back unchanged, tagged objects as the SDK object of their tag (the
    // target, where given, for the tags that fill one), anything else as it is. Null, true and
    // false have no members to look at: they throw, for the calling reader to catch.
    [[nodiscard]] static VXKValue initializeFromObject(const platform::amf::Value& source,
                                                       std::shared_ptr<VXKSerializable> target = nullptr);

    // Completes a photo request with the fetch's status and the picture's encoded bytes. The
    // decode runs on a later pass; the request stays referenced until it is done.
    static void convertByteArraytoBitmap(const VXKStatus& status,
                                         std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                         std::shared_ptr<VXKPhotoRequest> request);
    // The uniform scale at which a picture covers a box: the larger of the two ratios.
    [[nodiscard]] static double coverScale(double boxWidth, double boxHeight, double pictureWidth,
                                           double pictureHeight);
};

} // namespace vxk
