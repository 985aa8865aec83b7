#pragma once
// The requests between players: "appRequest.getAllPendingRequests" answers what waits for the
// player, "appRequest.processRequest" accepts or ignores some of it and says what the accept
// grants; and the generated friends send the player their rounds of requests (the first when the
// player is first seen, the next ones with the friends' forced rounds). Sending a request
// (AppRequestSendCalls.cpp) stores into the same book.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../amf0/ToolAmf.h"

namespace gameserver {

class FriendRoster;
struct CommunityPlayer;

// The request type codes the client and server share.
struct RequestType {
    static constexpr int INVITE = 10;
    static constexpr int GIFT = 11;
    static constexpr int MATERIAL = 12;
    static constexpr int SPEEDUP = 14;
    static constexpr int INKHELP = 15;
    static constexpr int HELPNOTIF = 16;
    static constexpr int REVGIFT = 17;
};

struct AppRequest {
    // The server's id: "mock" and a number for community senders, digits for Facebook ones.
    std::string externalId;
    std::string key; // the viral the request went out through
    std::int64_t senderUserId = 0;
    std::string senderSnfId;
    std::string senderSnfType; // the network's short name, "mock" or "facebook"
    std::string senderPlayId;
    std::string params; // the material key, the reward of a gift in return, or a help kind
    int type = 0;
    std::int64_t sentAt = 0;
};

// What the friends' requests draw on: the giftable materials, the rule request/reverse_gift_list
// (gifts in return, item notation) and the materials a friend may ask for.
struct RequestContent {
    std::vector<std::string> giftMaterials;
    std::vector<std::string> reverseGifts;
    std::vector<std::string> askMaterials;
};

// What an accept of "appRequest.processRequest" gives the accepting player.
struct ProcessOutcome {
    // Item notations to grant ("amber*1").
    std::vector<std::string> grants;
    // Senders of accepted invitations, who become the player's friends.
    std::vector<AppRequest> newFriends;
    // Requests the call named that were not waiting (already answered, or never the player's).
    std::vector<std::string> unknownIds;
};

// A call refused: the server answers an error record of `code`.
struct RequestCallError {
    int code = 400;
    std::string message;
};

class AppRequestBook {
public:
    // Stores a request for the receiver; one without an id gets the next of its network.
    const AppRequest& add(std::int64_t receiver, AppRequest request);
    [[nodiscard]] std::vector<AppRequest> pendingFor(std::int64_t receiver) const;

    // "appRequest.processRequest" ("ACCEPT_SEND_ALL", "ACCEPT" or "IGNORE", type, "id,id"): the
    // named requests of that type leave the receiver's list; an accept says what they grant. Throws
    // RequestCallError for malformed arguments.
    ProcessOutcome process(std::int64_t receiver, const std::vector<toolamf::Value>& args);

    // Whether a player has a Facebook id on the account: only such a player hears from friends
    // through Facebook, as a player off it can neither see who sent it nor answer there.
    using OnFacebook = std::function<bool(std::int64_t player)>;

    // The player's first round of the friends' requests, when the player is first seen.
    void seePlayer(std::int64_t player, const FriendRoster& friends,
                   const std::vector<CommunityPlayer>& strangers, const RequestContent& content,
                   std::int64_t now, const OnFacebook& onFacebook = {});
    // A forced round: every player seen so far gets the next friends' requests.
    void actRound(const FriendRoster& friends, const std::vector<CommunityPlayer>& strangers,
                  const RequestContent& content, std::int64_t now, const OnFacebook& onFacebook = {});
    [[nodiscard]] int roundsOf(std::int64_t player) const;

    // The whole book as JSON, and the book again from it: kept in the player database, so that a
    // request answered in one run of the server is never offered, nor granted, again in the next.
    [[nodiscard]] nlohmann::json state() const;
    // Replaces the book; false (and the book left empty) for a state this book cannot read.
    bool restore(const nlohmann::json& state);

private:
    void sendRound(std::int64_t player, int round, const FriendRoster& friends,
                   const std::vector<CommunityPlayer>& strangers, const RequestContent& content,
                   std::int64_t now, bool onFacebook);

    std::map<std::int64_t, std::vector<AppRequest>> pending_;
    std::map<std::int64_t, int> rounds_;
    std::int64_t nextId_ = 1;
};

// The three lists of "appRequest.getAllPendingRequests" set into the payload: `requestEntityList`
// (RequestVO), `senderSnfDetailsList` ({user_id, snf_id, snf_type}) and `senderPlayerDetailsList`
// ({user_id, play_id}), one detail record per sender.
void pendingRequestsPayload(toolamf::Value& payload, const std::vector<AppRequest>& requests);

// The reply's friend lists of an accepted invitation: `userServerInfoForNeighborsVOList` and
// `userPlayerDetailsList`.
void newFriendsPayload(toolamf::Value& payload, const std::vector<AppRequest>& senders, std::int64_t now);

} // namespace gameserver
