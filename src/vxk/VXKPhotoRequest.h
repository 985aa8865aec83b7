#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "vxk/VXKSocialNetwork.h"
#include "vxk/VXKStatus.h"

namespace vxk {

class VXKUser;

// The caller's side of a photo request: where the picture goes, whose thumbnail it is and who is
// told. The bridge keeps it under the call id until the native side hands back the bytes.
struct VXKPhotoRequest {
    using GameCallback = std::function<void(const VXKStatus&, std::shared_ptr<platform::BitmapData>)>;

    // A display container (the picture is added to it) or a picture view (its picture is set).
    std::shared_ptr<platform::DisplayObject> imageDestination;
    // The box to size the picture to; 0 counts as absent.
    std::optional<double> imageWidth;
    std::optional<double> imageHeight;
    std::shared_ptr<VXKUser> user;
    std::optional<VXKSocialNetwork> socialNetwork;
    GameCallback gameCallback;
};

} // namespace vxk
