#pragma once
// Sending requests between players: "appRequest.sendRequest" stores a request for each receiver the
// server knows (friends only, any player for invitations and the notice that one was accepted) within the
// per-type daily limit of one sender to one receiver, and the generated friends answer it as a client would:
// a gift back or a gift in return for a gift, a help notice for an invitation or an ask (carrying the
// material asked for). "appRequest.getRequestExcludeIds" names, per type, the receivers the player sent to
// today, once per request, with the limits.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../amf0/ToolAmf.h"

namespace gameserver {

class AppRequestBook;
struct AppRequest;
class FriendRoster;
struct CommunityPlayer;
struct RequestContent;

// What each player sent, by day; the limits and exclude ids count it.
class SentRequestLog {
public:
    static constexpr std::int64_t DAY_SECONDS = 86400;

    void record(std::int64_t sender, int type, const std::string& receiverSnfId, std::int64_t now);
    [[nodiscard]] int countToday(std::int64_t sender, int type, const std::string& receiverSnfId,
                                 std::int64_t now) const;
    // The receivers of the sender's requests of the type today, one entry per request.
    [[nodiscard]] std::vector<std::string> receiversToday(std::int64_t sender, int type,
                                                          std::int64_t now) const;

private:
    struct Entry {
        int type = 0;
        std::string receiver;
        std::int64_t day = 0;
    };
    std::map<std::int64_t, std::vector<Entry>> sent_;
};

// The most requests of a type one sender may send one receiver a day; 0 for a type never sent.
[[nodiscard]] int dailyRequestLimit(int type);

// What the calls may touch, handed in by the gateway.
class AppRequestSendHost {
public:
    virtual ~AppRequestSendHost() = default;
    [[nodiscard]] virtual std::int64_t userId() const = 0;
    [[nodiscard]] virtual std::string playId() const = 0;
    [[nodiscard]] virtual AppRequestBook& book() = 0;
    [[nodiscard]] virtual SentRequestLog& sentLog() = 0;
    [[nodiscard]] virtual const FriendRoster& friends() const = 0;
    [[nodiscard]] virtual const std::vector<CommunityPlayer>& community() const = 0;
    [[nodiscard]] virtual const RequestContent& requestContent() const = 0;
    // Whether a player of that user id exists (an invitation may go to any player).
    [[nodiscard]] virtual bool isPlayer(std::int64_t userId) = 0;
    [[nodiscard]] virtual std::int64_t now() const = 0;
    // A request of the player's stored in a receiver's list, for the records tests read.
    virtual void recordSent(std::int64_t receiverUserId, const AppRequest& request) {
        (void)receiverUserId;
        (void)request;
    }
};

// "appRequest.sendRequest" (type, sender social id, network short name, "id,id", extra parameter,
// track code, device id) → `excludeIds` (a list). The sender is the session's player, whatever the
// second argument says. Receivers the server does not know or that are over the limit are skipped;
// a call that stores nothing, a gift of a material that is not a gift, a gift in return outside
// request/"reverse_gift_list" or malformed arguments throw RequestCallError.
void sendRequestCall(AppRequestSendHost& host, toolamf::Value& payload,
                     const std::vector<toolamf::Value>& args);

// "appRequest.getRequestExcludeIds" → `excludeIds` {"code": "id,id"} and `maxLimit` {"code": n}, for
// every type a player sends.
void requestExcludeIdsCall(AppRequestSendHost& host, toolamf::Value& payload);

} // namespace gameserver
