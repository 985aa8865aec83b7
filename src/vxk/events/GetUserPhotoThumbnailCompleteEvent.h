/*
 * Holds one picture in two forms, as bytes and as text, and has no status field because it derives
 * from the platform's EventBase.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace vxk {

// The SDK's completion of "getUserPhotoThumbnailComplete", dispatched on the controller.
class GetUserPhotoThumbnailCompleteEvent : public platform::EventBase<GetUserPhotoThumbnailCompleteEvent> {
public:
    static constexpr const char* GET_USER_PHOTO_THUMBNAIL_COMPLETE = "getUserPhotoThumbnailComplete";

    // Both forms are stored as given; nothing here decodes one from the other or compares them.
    GetUserPhotoThumbnailCompleteEvent(std::string type, std::vector<std::uint8_t> imageByteArray,
                                       std::string imageDataStr, bool bubbles = false,
                                       bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable), imageByteArray(std::move(imageByteArray)),
          imageDataStr(std::move(imageDataStr)) {}

    // Held by value, so copying the event duplicates the whole buffer.
    std::vector<std::uint8_t> imageByteArray;
    // The picture as received: Base64 text.
    std::string imageDataStr;
};

} // namespace vxk
