#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vess/messagecenter/MessageCenterSending.h"
#include "vess/messagecenter/ReplyNotifications.h"
#include "vess/messagecenter/RequestSender.h"

namespace vess::messagecenter {

class MessageCenterManager;

// The sending side the game root hands the message centre: the send operations, the reply queue,
// the ask-friends popup, and the console's `msg send`.
class MessageCenterSender final : public MessageCenterSending {
public:
    // `manager` must outlive this sender.
    explicit MessageCenterSender(MessageCenterManager& manager);
    ~MessageCenterSender() override;

    void sendNotification(const RequestPtr& request) override;
    void sendMultipleNotifications(const std::vector<RequestPtr>& requests) override;
    void sendBatchNotification(const std::vector<std::string>& senders, const std::string& viralType,
                               const std::string& param, const std::string& requestType) override;
    void showRequestFromFriendPopup(const std::string& materialKey, std::int32_t requestType) override;
    void reset() override;
    void sendGiftRequest(const std::string& materialKey, const Friends& to) override;
    void sendInviteRequest(const Friends& to) override;
    void sendMaterialRequest(const std::string& materialKey, const Friends& to) override;
    void sendSpeedupRequest(const Friends& to) override;
    void sendInkhelpRequest(const Friends& to) override;

    [[nodiscard]] RequestSender& requests() { return requests_; }
    [[nodiscard]] ReplyNotifications& replies() { return replies_; }

    // `msg send gift|invite|material|speedup|ink KEY IDS`: IDS are social ids joined by ","; a
    // friend of no network is taken as a community player. KEY is ignored by invite, speedup and ink.
    [[nodiscard]] std::string runSendCommand(const std::vector<std::string>& args);

private:
    RequestSender requests_;
    ReplyNotifications replies_;
};

} // namespace vess::messagecenter
