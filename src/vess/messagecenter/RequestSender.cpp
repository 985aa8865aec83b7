/*
 * Sends requests to friends over their social networks and follows them until the network step and
 * the server reply have come in. The public send operations pick the type, parameters and
 * confirmation and hand them to sendRequest, which groups the friends by network and calls
 * startNetwork per group; the friend selector goes to startNetwork directly. One shared Send
 * record is captured by the callbacks of all its networks, and its two counters decide when the
 * send is settled and when a confirmation may appear. Successful server replies also pass exclude
 * ids back to the manager.
 */
#include "vess/messagecenter/RequestSender.h"

#include <optional>
#include <utility>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/achievements/AchievementManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/SendRequestHelper.h"
#include "vess/messagecenter/popups/GiftSentPopup.h"
#include "vess/messagecenter/popups/InviteSentPopup.h"
#include "vess/messagecenter/popups/RequestFailedPopup.h"
#include "vess/messagecenter/popups/RequestSentPopup.h"
#include "vess/quests/managers/QuestManager.h"

namespace vess::messagecenter {

using platform::amf::Value;

namespace {

constexpr const char* LOG_TAG = "RequestSender";
constexpr const char* ASK_GIFT = "ask_gift";

// The queue is tested before the popup is created, so nothing is built that could not be shown;
// the send itself goes on either way.
template <class Popup, class... Args> void showIndependent(Args&&... args) {
    auto& popups = r51core::popups::PopupManager::instance();
    if (!popups.initialized()) {
        korvex::KorvexHub::log().info(LOG_TAG, "the popup queue is not set up; a request popup is not shown");
        return;
    }
    popups.displayIndependantPopup(r51core::ui::UIComponent::create<Popup>(std::forward<Args>(args)...),
                                   true);
}

Value params(std::initializer_list<std::pair<const char*, std::string>> entries) {
    Value out = Value::object();
    for (const auto& [key, value] : entries) {
        out.set(key, Value::string(value));
    }
    return out;
}

struct MaterialTexts {
    std::string title;
    std::string image;
};

// An unknown key gives two empty texts, so the request still goes out, with an empty name and
// image.
MaterialTexts materialTexts(const std::string& materialKey) {
    if (const auto material = managers::MaterialManager::instance().getMaterialTypeVOByKey(materialKey)) {
        return {material->text_title(), material->imagePath()};
    }
    return {};
}

} // namespace

// One send over all its networks: the networks still to report, and whether any went wrong.
struct RequestSender::Send {
    std::int32_t requestType = 0;
    std::string param;
    Value templateParams;
    std::string viralKey;
    Confirmation confirmation = Confirmation::None;
    Outcome outcome;
    int networksToSettle = 0;
    // Falls with a server success and a server failure alike, but not when a network ends before
    // its server step.
    int serverRepliesOwed = 0;
    // Cleared for good once one network has no own user or ends in its network step; that
    // withholds the confirmation of the whole send.
    bool confirmable = true;
    // Set by the first server failure; it blocks the confirmation and further failure popups of
    // this send.
    bool failed = false;

    void settleOne() {
        if (--networksToSettle == 0 && outcome.settled) {
            // The handler is moved out and the member cleared before the call, so the record no
            // longer holds it while it runs and it cannot run twice.
            auto settled = std::move(outcome.settled);
            outcome.settled = nullptr;
            settled();
        }
    }
};

RequestSender::RequestSender(MessageCenterManager& manager) : manager_(manager) {
    // Both handlers are public and may be replaced or emptied later, which is why startNetwork
    // tests them before calling.
    showConfirmation = [](Confirmation confirmation) {
        switch (confirmation) {
        case Confirmation::GiftSent:
            showIndependent<popups::GiftSentPopup>();
            break;
        case Confirmation::RequestSent:
            showIndependent<popups::RequestSentPopup>();
            break;
        case Confirmation::InviteSent:
            showIndependent<popups::InviteSentPopup>();
            break;
        case Confirmation::None:
            break;
        }
    };
    showFailure = [] { showIndependent<popups::RequestFailedPopup>(); };
}

void RequestSender::sendGiftRequest(const std::string& materialKey, const Friends& to) {
    const auto material = materialTexts(materialKey);
    Outcome outcome;
    // Runs once per server success with the size of that network's group: three friends on one
    // network and two on another give two calls, 3 and 2, in the order the replies come. The
    // captured sender is still there, since the reply callback checks the alive token first.
    outcome.delivered = [this](std::int32_t receivers) { manager_.reportGiftsSent(receivers); };
    sendRequest(AppRequestTypeEnum::GIFT, to, materialKey,
                params({{"giftName", material.title},
                        {"imgUrl", material.image},
                        {"source", std::string(RequestSourceTypeEnum::GIFT_TAB)}}),
                std::string(VessViralTypeEnum::GIFT), Confirmation::GiftSent, std::move(outcome));
}

void RequestSender::sendInviteRequest(const Friends& to) {
    sendRequest(AppRequestTypeEnum::INVITE, to, "",
                params({{"imgUrl", ""}, {"source", std::string(RequestSourceTypeEnum::INVITE_TAB)}}),
                std::string(VessViralTypeEnum::INVITE), Confirmation::InviteSent);
}

void RequestSender::sendMaterialRequest(const std::string& materialKey, const Friends& to) {
    // The ask counts for quests and achievements whatever becomes of the send.
    quests::managers::QuestManager::instance().checkAnyQuestToUpdate(ASK_GIFT, materialKey);
    achievements::AchievementManager::instance().checkAnyAchievementToUpdate(ASK_GIFT, materialKey);
    const auto material = materialTexts(materialKey);
    sendRequest(AppRequestTypeEnum::MATERIAL, to, materialKey,
                params({{"materialName", material.title},
                        {"imgUrl", material.image},
                        {"source", std::string(RequestSourceTypeEnum::ASK_TAB)}}),
                std::string(VessViralTypeEnum::MATERIAL), Confirmation::RequestSent);
}

void RequestSender::sendSpeedupRequest(const Friends& to) {
    sendRequest(AppRequestTypeEnum::SPEEDUP, to, "",
                params({{"imgUrl", ""}, {"source", std::string(RequestSourceTypeEnum::SPEEDUP_TAB)}}),
                std::string(VessViralTypeEnum::SPEEDUP), Confirmation::RequestSent);
}

// The exclude ids are filed under the INKHELP type, while the network step works with the
// METER_HELP viral key; the two are not interchangeable.
void RequestSender::sendInkhelpRequest(const Friends& to) {
    sendRequest(AppRequestTypeEnum::INKHELP, to, "",
                params({{"imgUrl", ""}, {"source", std::string(RequestSourceTypeEnum::INK_HELP_TAB)}}),
                std::string(VessViralTypeEnum::METER_HELP), Confirmation::RequestSent);
}

void RequestSender::sendRequestWithFriendSelector(unsigned snfTypeInt, std::int32_t requestType,
                                                  const std::string& viralKey) {
    // Tested here as well as in startNetwork, so a missing own user ends the call before a record
    // is made and without a log line.
    if (!r51core::social::SocialInterfacesManager::instance().getMe(snfTypeInt)) {
        return;
    }
    auto send = std::make_shared<Send>();
    send->requestType = requestType;
    send->templateParams = params({{"imgUrl", ""}, {"source", std::string(RequestSourceTypeEnum::ASK_TAB)}});
    send->viralKey = viralKey;
    send->confirmation = Confirmation::InviteSent;
    // One network is started outside a loop, so no extra count is held as in sendRequest.
    send->networksToSettle = 1;
    send->serverRepliesOwed = 1;
    // No list at all, as opposed to an empty one, tells the helper that the network chooses the
    // receivers.
    startNetwork(send, snfTypeInt, std::nullopt);
}

void RequestSender::sendRequest(std::int32_t requestType, const Friends& to, const std::string& param,
                                const Value& templateParams, const std::string& viralKey,
                                Confirmation confirmation, Outcome outcome) {
    // The networks in the order their first friend comes, each with its friends' ids in order.
    std::vector<std::pair<unsigned, std::vector<std::string>>> groups;
    // Null friends are skipped and repeated ids are kept. Friends with networks 1, 4, 1 and ids a,
    // b, c become the groups 1 with a, c and 4 with b.
    for (const auto& user : to) {
        if (!user) {
            continue;
        }
        auto group = groups.begin();
        while (group != groups.end() && group->first != user->snType) {
            ++group;
        }
        if (group == groups.end()) {
            groups.emplace_back(user->snType, std::vector<std::string>{});
            // emplace_back may move the storage and invalidate the iterator, so it is taken again
            // from the end.
            group = std::prev(groups.end());
        }
        group->second.push_back(user->socialId);
    }
    auto send = std::make_shared<Send>();
    send->requestType = requestType;
    send->param = param;
    send->templateParams = templateParams;
    send->viralKey = viralKey;
    send->confirmation = confirmation;
    send->outcome = std::move(outcome);
    // With two groups this starts at 3; if both answer inside the loop it falls to 1, and the last
    // settleOne brings it to 0. With no groups it starts at 1 and settles at once.
    send->networksToSettle = static_cast<int>(groups.size()) + 1;
    // Set in full before the first start, so a server reply that arrives during the loop cannot
    // bring it to zero while other networks are still to be started.
    send->serverRepliesOwed = static_cast<int>(groups.size());
    for (auto& [bit, ids] : groups) {
        startNetwork(send, bit, std::move(ids));
    }
    // The extra count held over the loop keeps a network that answers within the call from
    // settling the send before the next network has started.
    send->settleOne();
}

void RequestSender::startNetwork(const std::shared_ptr<Send>& send, unsigned bit,
                                 std::optional<std::vector<std::string>> ids) {
    const auto me = r51core::social::SocialInterfacesManager::instance().getMe(bit);
    if (!me) {
        korvex::KorvexHub::log().info(LOG_TAG, "no own user on network %u: its receivers are skipped", bit);
        // Cleared before settleOne, which may run the settled handler.
        send->confirmable = false;
        send->settleOne();
        return;
    }
    // The template is shared by all networks of the send, while the player's name is looked up per
    // network, so the name goes into a fresh copy.
    Value values = Value::object();
    if (send->templateParams.isObject()) {
        send->templateParams.forEachProperty(
            [&](const std::string& key, const Value& value) { values.set(key, value); });
    }
    values.set("tovrin_first_name", Value::string(me->name));
    // Read before the list is moved into the helper; afterwards its size could not be relied on.
    const auto count = static_cast<std::int32_t>(ids ? ids->size() : 0);
    auto helper = SendRequestHelper::create(values, send->param, std::move(ids), me->socialId,
                                            send->requestType, bit, send->viralKey);
    SendRequestHelper::Callbacks callbacks;
    // A dialog or a server reply may come after a soft restart has dropped this sender.
    const std::weak_ptr<int> alive = alive_;
    // With the token the helper can stop before the server step. The server's later answer is
    // passed on without that test, so the callbacks below check for themselves.
    callbacks.owner = std::weak_ptr<const void>(alive_);
    callbacks.networkSuccess = [send, alive] {
        if (!alive.expired()) {
            send->settleOne();
        }
    };
    // Nothing was sent on this network, so the confirmation is withheld even if the other networks
    // succeed.
    callbacks.ended = [send, alive] {
        if (alive.expired()) {
            return;
        }
        send->confirmable = false;
        send->settleOne();
    };
    callbacks.serverReply = [this, send, count, alive](const TransportPtr& reply) {
        if (alive.expired()) {
            return;
        }
        onUpdateExcludeIds(send->requestType, reply);
        if (send->outcome.delivered) {
            send->outcome.delivered(count);
        }
        // The decrement stands first so that it happens whatever the other conditions say. With
        // two networks the first success goes from 2 to 1 and shows nothing, the second reaches 0
        // and confirms; had one of them failed, the failed flag would stop it.
        if (--send->serverRepliesOwed == 0 && send->confirmable && !send->failed &&
            send->confirmation != Confirmation::None && showConfirmation) {
            showConfirmation(send->confirmation);
        }
    };
    callbacks.serverFailure = [this, send, alive](const TransportPtr&) {
        if (alive.expired()) {
            return;
        }
        // If the failure comes last the count reaches 0 here, and no confirmation follows because
        // that test is made in the success callback.
        --send->serverRepliesOwed;
        // Several failing networks lead to one failure popup per send.
        if (!send->failed) {
            send->failed = true;
            // Replies go out unseen; only a send the player made hears of its failure.
            if (showFailure && send->confirmation != Confirmation::None) {
                showFailure();
            }
        }
    };
    helper->sendCallToSNNBE(std::move(callbacks));
}

void RequestSender::onUpdateExcludeIds(std::int32_t requestType, const TransportPtr& transport) {
    // A reply without the key leaves the stored ids as they are, whereas an empty list replaces
    // them with nothing.
    if (!transport || transport->payload.isNullish() || !transport->payload.has("excludeIds")) {
        return;
    }
    const Value list = transport->payload.get("excludeIds");
    std::vector<std::string> ids;
    if (list.isArray()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            ids.push_back(list.at(i).asString());
        }
    } else if (list.isString()) {
        std::string text = list.asString();
        std::size_t start = 0;
        // Splits at commas: "12,7" gives "12" from position 0, then "7" from position 3, where no
        // further comma ends the loop. An empty text skips the loop and yields an empty list.
        while (!text.empty() && start <= text.size()) {
            const auto comma = text.find(',', start);
            ids.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    } else {
        // A value that is neither a list nor a text leaves the stored ids untouched.
        return;
    }
    manager_.setRequestExcludeIds(requestType, std::move(ids));
}

} // namespace vess::messagecenter
