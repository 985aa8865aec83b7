/*
 * Carries out the message centre's sends through two members: a request sender for gifts,
 * invitations and asks, and a reply queue for the answers to accepted requests. Building the
 * object also registers the console's send command, and destroying it takes the command back. That
 * command turns typed ids into users and calls the same request sender as the overridden send
 * methods, so a console send takes the same path as theirs.
 */
#include "vess/messagecenter/MessageCenterSender.h"

#include <sstream>

#include "r51core/social/MockNetwork.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCommand.h"
#include "vess/messagecenter/popups/RequestFromFriendPopup.h"

namespace vess::messagecenter {

namespace {
constexpr const char* SEND = "send";
constexpr const char* SEND_USAGE = "send gift|invite|material|speedup|ink KEY IDS";

// Cuts at commas and skips empty pieces: "a,,b" gives a and b, and an empty text gives an empty
// list. Spaces stay part of an id, and repeated ids are kept.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::stringstream stream(text);
    std::string id;
    while (std::getline(stream, id, ',')) {
        if (!id.empty()) {
            ids.push_back(id);
        }
    }
    return ids;
}
} // namespace

// `replies_` is built from `requests_`, so `requests_` must stay declared first in the class:
// members are constructed in declaration order, whatever this list says.
MessageCenterSender::MessageCenterSender(MessageCenterManager& manager)
    : requests_(manager), replies_(manager, requests_) {
    MessageCommand::addSubcommand(
        SEND, [this](const std::vector<std::string>& args) { return runSendCommand(args); }, SEND_USAGE);
}

MessageCenterSender::~MessageCenterSender() {
    // The registered handler holds a raw `this`, so it has to be gone before the members it uses
    // are destroyed.
    MessageCommand::removeSubcommand(SEND);
}

void MessageCenterSender::sendNotification(const RequestPtr& request) {
    replies_.sendNotification(request);
}

void MessageCenterSender::sendMultipleNotifications(const std::vector<RequestPtr>& requests) {
    replies_.sendMultipleNotifications(requests);
}

void MessageCenterSender::sendBatchNotification(const std::vector<std::string>& senders,
                                                const std::string& viralType, const std::string& param,
                                                const std::string& requestType) {
    replies_.sendMultipleNotifications(senders, viralType, param, requestType);
}

void MessageCenterSender::showRequestFromFriendPopup(const std::string& materialKey,
                                                     std::int32_t requestType) {
    (void)popups::RequestFromFriendPopup::show(materialKey, requestType);
}

// Clears the reply queue only; the console command stays registered, so the same object goes on
// serving after a soft restart.
void MessageCenterSender::reset() {
    replies_.reset();
}

void MessageCenterSender::sendGiftRequest(const std::string& materialKey, const Friends& to) {
    requests_.sendGiftRequest(materialKey, to);
}

void MessageCenterSender::sendInviteRequest(const Friends& to) {
    requests_.sendInviteRequest(to);
}

void MessageCenterSender::sendMaterialRequest(const std::string& materialKey, const Friends& to) {
    requests_.sendMaterialRequest(materialKey, to);
}

void MessageCenterSender::sendSpeedupRequest(const Friends& to) {
    requests_.sendSpeedupRequest(to);
}

void MessageCenterSender::sendInkhelpRequest(const Friends& to) {
    requests_.sendInkhelpRequest(to);
}

std::string MessageCenterSender::runSendCommand(const std::vector<std::string>& args) {
    // The kinds that ignore KEY still need a word in its place, as in `invite x 12,34`, because
    // the ids are read from the third argument.
    if (args.size() != 3) {
        return std::string("usage: msg ") + SEND_USAGE;
    }
    const std::string& kind = args[0];
    const std::string& key = args[1];
    auto& social = r51core::social::SocialInterfacesManager::instance();
    RequestSender::Friends to;
    for (const auto& id : splitIds(args[2])) {
        // An id the lookup does not find still becomes a receiver, through a user made from the id
        // alone.
        auto user = social.getSocialUserVOGivenOnlySocialId(id);
        to.push_back(user ? user : r51core::social::MockNetwork::convertToSocialUser(id));
    }
    // A list such as "," passes the argument count but yields no id, so it ends here before
    // anything is sent.
    if (to.empty()) {
        return "msg send: no receivers";
    }
    if (kind == "gift") {
        requests_.sendGiftRequest(key, to);
    } else if (kind == "invite") {
        requests_.sendInviteRequest(to);
    } else if (kind == "material") {
        requests_.sendMaterialRequest(key, to);
    } else if (kind == "speedup") {
        requests_.sendSpeedupRequest(to);
    } else if (kind == "ink") {
        requests_.sendInkhelpRequest(to);
    } else {
        return std::string("usage: msg ") + SEND_USAGE;
    }
    // Counts the users handed to the request sender, repeats included: "7,7" reports 2.
    return "msg send: " + kind + " to " + std::to_string(to.size()) + " friends";
}

} // namespace vess::messagecenter
