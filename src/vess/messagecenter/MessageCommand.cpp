/*
 * Answers the `msg` console line by doing what the message centre's buttons do and reporting in
 * one line of text. A line's words go through the sub-command table to a handler, which looks the
 * requests up in the manager and, for accept and ignore, sends their ids to the server. That
 * answer only says what was started: counters, events and replies to the senders follow in the
 * callback, once the server has replied. The table is shared by the whole process, so other code
 * can add its own sub-commands to it.
 */
#include "vess/messagecenter/MessageCommand.h"

#include <cstdlib>
#include <utility>

#include "backend/VO/RequestVO.h"
#include "backend/VessDataManager.h"
#include "platform/amf/Value.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageEvent.h"
#include "vess/viz/VIZManager.h"

namespace vess::messagecenter {

namespace {
constexpr std::size_t MAX_WORDS = 8;

using RequestList = MessageCenterManager::RequestList;
using TransportPtr = MessageCenterManager::TransportPtr;

void print(const std::string& line) {
    r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<MessageCommand>(), line);
}

// Joins the external ids with commas for the server call, so ids 12 and 15 become "12,15" and an
// empty list gives an empty text. The entries are dereferenced unchecked and must not be null.
std::string idsOf(const RequestList& requests) {
    std::string ids;
    for (const auto& request : requests) {
        ids += (ids.empty() ? "" : ",") + backend::VO::textOf(request->external_request_id);
    }
    return ids;
}

// New friends from an accepted invitation, as a tile hands them on.
void updateFriends(const TransportPtr& reply) {
    if (!reply) {
        return;
    }
    const auto neighbours = reply->payload.get("userServerInfoForNeighborsVOList");
    const auto players = reply->payload.get("userPlayerDetailsList");
    // The two lists describe the same new friends, so they are handed on together or not at all; a
    // reply to an ignored or friendless request simply lacks them.
    if (!neighbours.isNullish() && !players.isNullish()) {
        managers::UserSocialNetworksManager::instance().updateFriendsData(neighbours, players);
    }
}

// One server call for requests of a single type. `done` runs on success only; a failure just
// prints a line, so the counters, events and replies that the callers put in `done` do not happen
// for requests the server did not process.
void process(std::string_view subAction, std::int32_t type, const RequestList& requests,
             std::function<void(const TransportPtr&)> done) {
    backend::VessDataManager::instance().send(
        MessageCenterManager::PROCESS_REQUEST, std::move(done),
        [type](const TransportPtr&) {
            print("msg: processing requests of type " + std::to_string(type) + " failed");
        },
        {platform::amf::Value(std::string(AppRequestAction::ACCEPT_SEND_ALL)),
         platform::amf::Value(std::string(subAction)), platform::amf::Value(type),
         platform::amf::Value(idsOf(requests))});
}

// What a message tile's accept and ignore buttons do.
std::string answerOne(const std::vector<std::string>& args, bool accept) {
    if (args.empty()) {
        return std::string("usage: msg ") + (accept ? "accept" : "ignore") + " ID";
    }
    auto request = MessageCenterManager::instance().findRequest(args.front());
    if (!request) {
        return "msg: no pending request " + args.front();
    }
    // The callback holds the request itself, which keeps it alive until the reply arrives even if
    // the manager has dropped it by then.
    process(accept ? AppRequestSubAction::ACCEPT : AppRequestSubAction::IGNORE, request->request_type,
            {request}, [request, accept](const TransportPtr& reply) {
                auto& bus = r51core::managers::GlobalEventManager::instance();
                // Ignoring ends with its event: nothing is counted and the sender gets no reply.
                if (!accept) {
                    bus.dispatchEvent(MessageEvent(MessageEvent::MESSAGE_IGNORED, request));
                    return;
                }
                // The friends are brought up to date before the event goes out, so its listeners
                // already find the new friend. The reply to the sender comes last.
                updateFriends(reply);
                auto& centre = MessageCenterManager::instance();
                centre.reportAccepted(1);
                bus.dispatchEvent(MessageEvent(MessageEvent::MESSAGE_ACCEPTED, request));
                centre.sendNotification(request);
            });
    return std::string("msg: ") + (accept ? "accepting " : "ignoring ") + args.front();
}

// What a category holder's accept-all button does: one call per type held (the gifts category
// sends its gifts in return and its gifts apart).
std::string acceptAll(const std::vector<std::string>& args) {
    if (args.empty()) {
        return "usage: msg accept_all TYPE";
    }
    // A word that is not a number reads as type 0.
    const auto category = std::atoi(args.front().c_str());
    std::vector<std::int32_t> types = {category};
    // Gifts in return are a type of their own but belong to the same category, so accepting the
    // gifts takes two server calls, the gifts in return first.
    if (category == AppRequestTypeEnum::GIFT) {
        types = {AppRequestTypeEnum::REVGIFT, AppRequestTypeEnum::GIFT};
    }
    std::size_t total = 0;
    for (const auto type : types) {
        auto& centre = MessageCenterManager::instance();
        const auto held =
            type == AppRequestTypeEnum::GIFT ? centre.getGiftRequests() : centre.getRequestsOfType(type);
        // Game notices are never accepted in bulk, and a type with nothing held makes no server
        // call, so the total can stay 0.
        if (!held || held->empty() || type == AppRequestTypeEnum::GAME_NOTIFICATION) {
            continue;
        }
        total += held->size();
        // The callback gets its own copy of the list, so the count and the replies match what was
        // sent even if the manager's list changes before the server replies.
        process(AppRequestSubAction::ACCEPT, type, *held,
                [type, requests = *held](const TransportPtr& reply) {
                    updateFriends(reply);
                    auto& centre = MessageCenterManager::instance();
                    centre.reportAccepted(static_cast<std::int32_t>(requests.size()));
                    centre.sendMultipleNotifications(requests);
                    r51core::managers::GlobalEventManager::instance().dispatchEvent(
                        MessageEvent(MessageEvent::ALL_MESSAGES_ACCEPTED, type));
                });
    }
    // The total covers both calls of the gifts category: 2 gifts in return and 3 gifts are
    // reported as 5.
    return "msg: accepting " + std::to_string(total) + " of type " + args.front();
}
// The friends the server has today's requests of a type from the player for, as its last reply
// to a send or to the exclude ids' fetch named them: what the server recorded, not what was asked.
std::string sentToday(const std::vector<std::string>& args) {
    if (args.empty()) {
        return "usage: msg sent TYPE";
    }
    const auto type = std::atoi(args.front().c_str());
    const auto& all = MessageCenterManager::instance().excludeIds();
    // A type the server has named no one for has no entry, which reads as an empty list rather
    // than an error.
    const auto it = all.find(type);
    const std::vector<std::string> none;
    const auto& ids = it == all.end() ? none : it->second;
    std::string list;
    for (const auto& id : ids) {
        list += (list.empty() ? "" : ",") + id;
    }
    // For friends a and b and type 3 this reads "msg: the server recorded 2 requests of type 3
    // today: a,b"; without friends it ends after "today".
    return "msg: the server recorded " + std::to_string(ids.size()) + " request" +
           (ids.size() == 1 ? "" : "s") + " of type " + std::to_string(type) + " today" +
           (list.empty() ? "" : ": " + list);
}
} // namespace

// The table is made on first use, so a sub-command can be added before or after `msg` itself is
// registered.
common::SubcommandTable& MessageCommand::table() {
    static common::SubcommandTable entries(NAME);
    return entries;
}

void MessageCommand::addSubcommand(const std::string& name, Subcommand run, const std::string& usage) {
    table().add(name, std::move(run), usage);
}

void MessageCommand::removeSubcommand(const std::string& name) {
    table().remove(name);
}

bool MessageCommand::hasSubcommand(const std::string& name) {
    return table().has(name);
}

std::string MessageCommand::run(const std::vector<std::string>& words) {
    return table().run(words);
}

void MessageCommand::registerOwnSubcommands() {
    addSubcommand(
        "accept", [](const std::vector<std::string>& args) { return answerOne(args, true); }, "ID");
    addSubcommand(
        "ignore", [](const std::vector<std::string>& args) { return answerOne(args, false); }, "ID");
    addSubcommand("accept_all", acceptAll, "TYPE");
    addSubcommand("sent", sentToday, "TYPE");
    addSubcommand("status",
                  [](const std::vector<std::string>&) { return MessageCenterManager::instance().status(); });
}

// The console gets one entry point that looks the sub-command up at each line, so those added
// later work without registering `msg` again.
void MessageCommand::registerCommand() {
    registerOwnSubcommands();
    viz::VIZManager::instance().registerGameCommand(
        NAME,
        "SUB [ARGS] - The message centre: accept ID, ignore ID, accept_all TYPE, sent TYPE, status, ...",
        MAX_WORDS, [](const std::vector<std::string>& words) { return run(words); }, print);
}

} // namespace vess::messagecenter
