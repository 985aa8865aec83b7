#pragma once

#include <cstdint>

namespace vess::messagecenter {

// What the senders of replies and gifts tell the message centre they sent, for `msg status`.
class MessageCenterReport {
public:
    virtual ~MessageCenterReport() = default;
    // One reply (a gift back, a gift in return or a help notice) went out to a sender.
    virtual void reportReplySent() = 0;
    // A gift went out to `receivers` friends.
    virtual void reportGiftsSent(std::int32_t receivers) = 0;
};

} // namespace vess::messagecenter
