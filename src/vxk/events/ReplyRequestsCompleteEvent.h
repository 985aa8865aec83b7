/*
 * Pairs the optional status of the base with a shared dictionary holding the response, in place of
 * the result object its sibling events use.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKDictionary.h"
#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "replyRequestsComplete", dispatched on the controller.
class ReplyRequestsCompleteEvent : public GenericStatusEventOf<ReplyRequestsCompleteEvent> {
public:
    static constexpr const char* REPLY_REQUESTS_COMPLETE = "replyRequestsComplete";

    ReplyRequestsCompleteEvent(std::string type, std::optional<VXKStatus> status,
                               std::shared_ptr<VXKDictionary> response = nullptr, bool bubbles = false,
                               bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable),
          response(std::move(response)) {}

    // Null when the creator passed none. Clones share the dictionary, so a listener that edits it
    // changes it for them too.
    std::shared_ptr<VXKDictionary> response;
};

} // namespace vxk
