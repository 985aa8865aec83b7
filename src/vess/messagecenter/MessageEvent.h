#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace backend::VO {
class RequestVO;
}

namespace vess::messagecenter {

// The message centre's announcements on the global bus. `data` is the request concerned
// ("MessageAccepted", "MessageIgnored", "MessagesChanged" for one request) or the request type
// code ("AllMessagesAccepted"); either may be absent.
class MessageEvent : public platform::EventBase<MessageEvent> {
public:
    static constexpr const char* MESSAGE_ACCEPTED = "MessageAccepted";
    static constexpr const char* MESSAGE_IGNORED = "MessageIgnored";
    static constexpr const char* ALL_MESSAGES_ACCEPTED = "AllMessagesAccepted";
    static constexpr const char* MESSAGES_CHANGED = "MessagesChanged";

    explicit MessageEvent(const std::string& type, std::shared_ptr<backend::VO::RequestVO> request = nullptr)
        : EventBase(type), request(std::move(request)) {}
    MessageEvent(const std::string& type, std::int32_t requestType)
        : EventBase(type), requestType(requestType) {}

    std::shared_ptr<backend::VO::RequestVO> request;
    // 0 when the data is a request or nothing.
    std::int32_t requestType = 0;
};

} // namespace vess::messagecenter
