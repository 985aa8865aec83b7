/*
 * Gives the friend pickers' sends a default that logs the request and its receiver count and sends
 * nothing, so a sending side overrides just the ones it can carry out.
 */
#include "vess/messagecenter/MessageCenterSending.h"

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"

namespace vess::messagecenter {

namespace {
// `what` completes the sentence, so it takes no article: "gift wood" with three friends logs "this
// sending side sends no gift wood (3 receivers dropped)".
void dropped(const std::string& what, const MessageCenterSending::Friends& to) {
    korvex::KorvexHub::log().info("MessageCenterSending", "this sending side sends no " + what + " (" +
                                                              std::to_string(to.size()) +
                                                              " receivers dropped)");
}
} // namespace

void MessageCenterSending::sendGiftRequest(const std::string& materialKey, const Friends& to) {
    dropped("gift " + materialKey, to);
}

void MessageCenterSending::sendInviteRequest(const Friends& to) {
    dropped("invitation", to);
}

void MessageCenterSending::sendMaterialRequest(const std::string& materialKey, const Friends& to) {
    dropped("ask for " + materialKey, to);
}

void MessageCenterSending::sendSpeedupRequest(const Friends& to) {
    dropped("speed-up ask", to);
}

void MessageCenterSending::sendInkhelpRequest(const Friends& to) {
    dropped("ink ask", to);
}

} // namespace vess::messagecenter
