#pragma once

#include <string>

#include "platform/core/Event.h"

namespace r51core::events {

// GPU context recovery: the rebuild has started, and every lost texture is back.
class TextureStateEvent : public platform::EventBase<TextureStateEvent> {
public:
    static constexpr const char* TEXTURE_UPLOADED = "texture_uploaded";
    static constexpr const char* TEXTURE_UPLOAD_STARTED = "texture_upload_started";

    explicit TextureStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable) {}
};

} // namespace r51core::events
