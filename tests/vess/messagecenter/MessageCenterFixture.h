/*
 * Builds the replies the message centre's tests feed it and runs the manager singleton under a
 * virtual clock. A test makes records with request, wraps them with pending and passes the result
 * to startWith, which starts the manager, checks its two opening fetches and answers the first.
 * From there the test reads the lists through idsOf, raises bus events through dispatch, and reads
 * what was handed to the sending side from the log of the double. The singleton outlives a test,
 * so SetUp and TearDown both reset it.
 */
#pragma once
// The message centre's manager over the scripted gateway of the game data tests: pending-request
// replies built from a few fields, and a recording double of the sending side.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/RequestVO.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterSending.h"
#include "vess/messagecenter/MessageEvent.h"

namespace messagecentertest {

using platform::amf::Value;
using vess::messagecenter::AppRequestTypeEnum;
using vess::messagecenter::MessageCenterManager;
using vess::messagecenter::MessageEvent;
using RequestPtr = MessageCenterManager::RequestPtr;

constexpr const char* PENDING = MessageCenterManager::GET_ALL_PENDING_REQUESTS;
constexpr const char* EXCLUDES = MessageCenterManager::GET_REQUEST_EXCLUDE_IDS;

// The one sender string fills both the user id and the network id, so naming it once in pending's
// senders matches the record in either detail list.
inline Value request(const std::string& id, int type, const std::string& sender,
                     const std::string& params = "") {
    Value v = Value::object();
    v.set("external_request_id", Value(id));
    v.set("request_key", Value("Gift"));
    v.set("sender_user_id", Value(sender));
    v.set("sender_snf_id", Value(sender));
    v.set("request_params", Value(params));
    v.set("request_type", Value(type));
    return v;
}

// A reply of pending requests, with one detail record of each list per sender named.
inline Value pending(std::vector<Value> requests, const std::vector<std::string>& senders = {}) {
    // For the sender "5000" the two lists get a network record of type "mock" and a player record
    // with play_id "player5000". A sender left out gets neither, which is how a test makes a
    // request without details.
    Value snf = Value::array();
    Value players = Value::array();
    for (const auto& id : senders) {
        Value s = Value::object();
        s.set("user_id", Value(id));
        s.set("snf_id", Value(id));
        s.set("snf_type", Value("mock"));
        snf.push(s);
        Value p = Value::object();
        p.set("user_id", Value(id));
        p.set("play_id", Value("player" + id));
        players.push(p);
    }
    Value payload = Value::object();
    payload.set("requestEntityList", Value::array(std::move(requests)));
    payload.set("senderSnfDetailsList", snf);
    payload.set("senderPlayerDetailsList", players);
    return payload;
}

// An absent list becomes the single entry "(none)", so one comparison tells it from an empty list
// and also checks order.
inline std::vector<std::string> idsOf(const std::optional<MessageCenterManager::RequestList>& list) {
    std::vector<std::string> out;
    if (!list) {
        out.push_back("(none)");
        return out;
    }
    for (const auto& r : *list) {
        out.push_back(backend::VO::textOf(r->external_request_id));
    }
    return out;
}

// The replies the manager hands on, and whether the sending side was reset.
class RecordingSending final : public vess::messagecenter::MessageCenterSending {
public:
    std::vector<std::string> log;
    void sendNotification(const RequestPtr& r) override {
        log.push_back("reply " + backend::VO::textOf(r->external_request_id));
    }
    void sendMultipleNotifications(const std::vector<RequestPtr>& rs) override {
        // Logs the batch size and not the ids, so a comparison of the log cannot tell which
        // requests were in it.
        log.push_back("replies " + std::to_string(rs.size()));
    }
    void showRequestFromFriendPopup(const std::string& key, std::int32_t type) override {
        log.push_back("ask " + key + " " + std::to_string(type));
    }
    void reset() override { log.push_back("reset"); }
};

class MessageCenterFixture : public gamedata2::GameDataFixture {
protected:
    MessageCenterManager& centre = MessageCenterManager::instance();
    std::shared_ptr<RecordingSending> sending = std::make_shared<RecordingSending>();

    void SetUp() override {
        GameDataFixture::SetUp();
        // Reset comes before the double is installed; the other way round its log would begin with
        // "reset".
        centre.reset();
        centre.setSending(sending);
    }
    void TearDown() override {
        centre.reset();
        centre.setSending(nullptr);
        GameDataFixture::TearDown();
    }
    // Starts the manager and answers its first fetch with `payload`; the exclude ids get nothing.
    void startWith(Value payload) {
        centre.initialize();
        time.advance(1);
        flush();
        const auto calls = commands();
        ASSERT_EQ(calls, (std::vector<std::string>{PENDING, EXCLUDES})) << "both fetches, in this order";
        // The calls are copied before forgetCalls, since the answer still needs the first one.
        // Counting then starts from zero for the test.
        const auto first = sent();
        forgetCalls();
        answer(first[0], std::move(payload));
    }
    [[nodiscard]] std::size_t fetchesSent() const {
        std::size_t n = 0;
        for (const auto& c : commands()) {
            n += c == PENDING ? 1 : 0;
        }
        return n;
    }
    // The named parameter is an lvalue inside the body, so a temporary event can be passed here
    // and still reach listeners that take a non-const reference.
    static void dispatch(MessageEvent&& e) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
};

} // namespace messagecentertest
