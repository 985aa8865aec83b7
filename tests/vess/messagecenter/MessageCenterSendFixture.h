/*
 * Sets up the whole sending path for a test, from static tables, texts and rules through the
 * gateway to two scripted networks, and installs a real sender in the manager. A test acts on the
 * sender, reads the server calls waiting in pendingCalls and releases them with answer. Facebook
 * dialogs are a second, separate wait, released one at a time by the network's own answer. What
 * the player would be shown ends up in confirmations and failures. SetUp's order matters, since
 * tables must be in place before the managers that read them are initialized.
 */
#pragma once
// The sending side of the message centre over the real gateway (a scripted transport under it), the
// real social manager with scripted networks: a community network that answers at once and a
// Facebook network whose request dialogs wait for the test, and the request popups on the
// generated popup art.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/GatewayFixture.h"
#include "backend/VO/AchievementTypeVO.h"
#include "backend/VO/MacroAchievementTypeVO.h"
#include "backend/VO/RequestVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/Game.h"
#include "r51core/backend/NetController.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/ProcessManager.h"
#include "r51core/social/SocialTestDoubles.h"
#include "support/net/FakeRemotingTransport.h"
#include "support/net/GatewayCalls.h"
#include "vess/achievements/AchievementManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterSender.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace messagecentertest {

using platform::amf::Value;

// A Facebook network whose request dialogs stay open until the test answers them.
class DialogNetwork : public socialtest::ScriptedNetwork {
public:
    DialogNetwork() : ScriptedNetwork(1) {}
    // Returns true to say that the request was taken, while its callback is kept unanswered with
    // the receivers. Several dialogs can be open at once and are answered first in, first out.
    bool sendViral(const r51core::social::ViralVO& viral, const std::vector<std::string>& receivers,
                   r51core::social::ViralCallback callback) override {
        sent.push_back(viral);
        dialogs.push_back({receivers, std::move(callback)});
        return true;
    }
    struct Dialog {
        std::vector<std::string> receivers;
        r51core::social::ViralCallback answer;
    };
    // Answers the oldest open dialog.
    void answer(const Value& reply) {
        // Taking the front of an empty vector is undefined, so the check has to come first. In a
        // void helper it ends this function and not the test that called it.
        ASSERT_FALSE(dialogs.empty()) << "no dialog open";
        auto dialog = std::move(dialogs.front());
        // The dialog is moved out and erased before its callback runs. The callback may open
        // another dialog, and the push_back could then move the vector's storage from under a
        // dialog still in use.
        dialogs.erase(dialogs.begin());
        dialog.answer(reply);
    }
    // Shapes the reply of a player who picked something in the dialog: an object whose "params" is
    // the chosen string.
    static Value chose(const std::string& params) {
        Value reply = Value::object();
        reply.set("params", Value::string(params));
        return reply;
    }
    std::vector<Dialog> dialogs;
};

class MessageCenterSendFixture : public popuptest::PopupArtFixture {
protected:
    using Manager = vess::messagecenter::MessageCenterManager;
    static constexpr const char* REWARD = "xp*5";

    // Puts a whole table in the static data under its type name, replacing any earlier one of that
    // name, and then runs the listeners for that type.
    template <class T>
    static void putTable(std::string_view type, const std::vector<std::shared_ptr<T>>& rows) {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        // The store is created when there is none yet. Later calls reuse it, so the rules stay in
        // place when the achievement tables follow.
        if (!registry.staticData()) {
            registry.initialize([] {});
        }
        // A vector of pointers to T does not convert to a vector of another pointer type, so the
        // rows are copied over one at a time.
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& row : rows) {
            list->push_back(row);
        }
        (*registry.staticData())[std::string(type)] = list;
        // Listeners run last, so that they find the new rows when they look the table up.
        registry.callListeners(type);
    }

    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><OKAY>Okay</OKAY><server_error_title>Oops</server_error_title>"
            "<server_error_body>Try again</server_error_body></generic>"
            "<social><gift_sent>Gift sent!</gift_sent><request_sent>Asked!</request_sent>"
            "<invite_sent>Invited!</invite_sent><invite_fail>Not invited</invite_fail>"
            "<request_from_friend_title>Ask friends</request_from_friend_title></social>"
            "<crafting><ITEM_TITILE_SPEED_UP_CRAFTING>A speed-up</ITEM_TITILE_SPEED_UP_CRAFTING></crafting>"
            "</texts>");
        // One gift in return, so a drawn reward is known; asking for a material is an action the
        // client reports, and one achievement counts it.
        auto rule = std::make_shared<backend::VO::RuleVO>();
        rule->group = "request";
        rule->key = "reverse_gift_list";
        rule->value = REWARD;
        auto reported = std::make_shared<backend::VO::RuleVO>();
        reported->group = "quest";
        reported->key = "fe_quest_action_trigger";
        reported->value = "tapped,ask_gift";
        // Both rules go in with one call, because a second call for "RuleVO" would replace the
        // first table.
        putTable("RuleVO", std::vector<std::shared_ptr<backend::VO::RuleVO>>{rule, reported});
        vess::managers::RuleManager::instance().initialize();
        auto asking = std::make_shared<backend::VO::AchievementTypeVO>();
        asking->key = "ask_friends";
        // This matches the second entry of the rule's "tapped,ask_gift", which ties the reported
        // action to the achievement.
        asking->achievement_category = "ask_gift";
        putTable("AchievementTypeVO", std::vector<std::shared_ptr<backend::VO::AchievementTypeVO>>{asking});
        auto group = std::make_shared<backend::VO::MacroAchievementTypeVO>();
        group->key = "generous";
        // The group names its member by key, so it must be the key given to the achievement above.
        group->achievement_type_keys = "ask_friends";
        putTable("MacroAchievementTypeVO",
                 std::vector<std::shared_ptr<backend::VO::MacroAchievementTypeVO>>{group});
        // Both achievement tables and the rules are in place by now, so the manager can be
        // initialized from them.
        vess::achievements::AchievementManager::instance().initialize();
        startGateway();
        auto& social = socialtest::SocialInterfacesManager::instance();
        social.initialize(std::make_shared<socialtest::FixedViralStore>(std::vector<std::string>{
            "Gift", "invite", "material", "speedup", "meter_help", "reverse_gift", "rev_help_material",
            "rev_help_speedup", "rev_help_socialink", "invite_accepted"}));
        // The outcome, the player and the friends are scripted before the network is handed over,
        // because it answers at once and would otherwise do so without them.
        community->setOutcome(true);
        community->setReady(true);
        community->setMe("7", "Player");
        community->addFriend("21", "Ann");
        community->addFriend("22", "Ben");
        // The number is the one the scripted network was built with: 8 for the community, 1 for
        // Facebook.
        social.authenticateSocialNetwork(8, {}, community);
        facebook->setOutcome(true);
        facebook->setReady(true);
        facebook->setMe("100001", "Desktop Player");
        facebook->addFriend("100002", "Ada");
        facebook->addFriend("100003", "Bram");
        facebook->addFriend("100004", "Cleo");
        social.authenticateSocialNetwork(1, {}, facebook);
        sender = std::make_shared<vess::messagecenter::MessageCenterSender>(Manager::instance());
        Manager::instance().setSending(sender);
        // Both hooks record instead of showing a popup. They capture the fixture, so the sender
        // must not be used once the fixture is gone; TearDown takes it out of the manager and lets
        // go of it.
        sender->requests().showConfirmation = [this](vess::messagecenter::RequestSender::Confirmation c) {
            confirmations.push_back(c);
        };
        sender->requests().showFailure = [this] { ++failures; };
    }
    void TearDown() override {
        // The manager's reference goes first and the fixture's second. The manager's own reset
        // comes later, when no sender is installed for it to reach.
        Manager::instance().setSending(nullptr);
        sender.reset();
        vess::managers::RuleManager::instance().reset();
        queue().killAll();
        socialtest::SocialInterfacesManager::instance().reset();
        Manager::instance().reset();
        PopupArtFixture::TearDown();
    }

    void startGateway() {
        gatewaytest::setGatewayLaunchVars();
        http->serve("http://127.0.0.1:1/files/ping.php", platform::net::FakeHttpResponse::ok("ok"));
        (void)backend::VessDataManager::instance();
        using r51core::backend::NetController;
        // The scripted transport has to be in place before the data manager is initialized at the
        // end, as that step starts the traffic.
        NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        remote->replyTo(
            NetController::META_DATA_COMMAND,
            platform::net::FakeRemotingReply::result(gatewaytest::metaReply(
                {{"appRequest.sendRequest"}, {"achievement.registerAchievementCategoryForUpdate"}})));
        // The metadata is answered at once so that startup can finish, while service calls are
        // held. They stay pending until a test calls answer, which lets it inspect them first.
        remote->replyTo("service_gateway.callServices", platform::net::FakeRemotingReply::hold());
        backend::VessDataManager::instance().initialize(NetController::instance());
        pump(10);
    }

    // The server calls sent and not answered yet, as "command(arg|arg|...)".
    std::vector<std::string> pendingCalls() {
        pump(500); // the gateway batches what a turn sends
        std::vector<std::string> out;
        // Reading the calls does not answer them, so a test can check the list and then settle the
        // same calls with answer.
        for (const auto& call : platform::net::pendingGatewayCalls(*remote)) {
            out.push_back(call.command + "(" + platform::net::joinedArgs(call.args, "|") + ")");
        }
        return out;
    }
    // Answers every pending batch: with `payload`, or refused with `errorCode`.
    void answer(const Value& payload = Value::object(), int errorCode = 0) {
        // Sends whatever is still waiting to be batched, so that calls made just before this one
        // are answered too.
        pump(500);
        for (const auto& b : remote->requestsFor("service_gateway.callServices")) {
            // The transport also lists batches from earlier rounds, and those already answered
            // must not get a second reply.
            if (b.answered) {
                continue;
            }
            Value rets = Value::array();
            for (const auto& c : gatewaytest::batchCommands(b)) {
                // Each command of a batch gets its own entry, in batch order. With two commands
                // and errorCode 0 both receive the same payload; with another code both are
                // refused and the payload is ignored.
                rets.push(errorCode == 0 ? gatewaytest::transportVO(c, payload)
                                         : gatewaytest::transportVO(c, Value::object(), errorCode,
                                                                    "ignore_and_continue", "refused"));
            }
            Value body = Value::object();
            body.set("rets", rets);
            body.set("serverTime", Value(2000.0));
            body.set("clientSSTS", Value("77"));
            remote->respond(b.id, platform::net::FakeRemotingReply::result(body));
        }
        // Gives the replies time to arrive, so that a test can check their effects as soon as this
        // returns.
        pump(100);
    }
    // The manager's exclude ids and limits as an exclude-ids reply gives them.
    static void excludeFor(std::int32_t type, const std::string& ids, std::int32_t limit) {
        // For example excludeFor(11, "21,21", 2) names Ann twice against a limit of 2, which
        // excludes her for type 11. It goes straight to the manager's handler, so no server call
        // is made or left pending.
        Value excludes = Value::object();
        excludes.set(std::to_string(type), Value::string(ids));
        Value limits = Value::object();
        limits.set(std::to_string(type), Value::integer(limit));
        auto transport = std::make_shared<r51core::backend::VO::TransportVO>();
        transport->payload = Value::object();
        transport->payload.set("excludeIds", excludes);
        transport->payload.set("maxLimit", limits);
        Manager::instance().onExcludeIds(transport);
    }
    // Fills only what is passed in. The request is not added to the manager's lists, so a test
    // that needs it there has to file it itself.
    static std::shared_ptr<backend::VO::RequestVO> request(std::int32_t type, const std::string& senderSnfId,
                                                           const std::string& params = "",
                                                           const std::string& id = "r1") {
        auto r = std::make_shared<backend::VO::RequestVO>();
        r->request_type = type;
        r->sender_snf_id = senderSnfId;
        r->request_params = params;
        r->external_request_id = id;
        return r;
    }
    // Looks the ids up among the friends scripted in SetUp, from either network, and keeps the
    // order given: "21" is Ann and "100002" is Ada.
    std::vector<r51core::social::SocialUserVOPtr> friends(std::initializer_list<const char*> ids) {
        std::vector<r51core::social::SocialUserVOPtr> out;
        for (const char* id : ids) {
            out.push_back(
                socialtest::SocialInterfacesManager::instance().getSocialUserVOGivenOnlySocialId(id));
        }
        return out;
    }
    [[nodiscard]] std::string deviceId() const {
        return r51core::managers::DeviceConfigManager::instance().deviceUid();
    }

    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
    std::shared_ptr<socialtest::ScriptedNetwork> community = std::make_shared<socialtest::ScriptedNetwork>(8);
    std::shared_ptr<DialogNetwork> facebook = std::make_shared<DialogNetwork>();
    std::shared_ptr<vess::messagecenter::MessageCenterSender> sender;
    // Kept in the order they were raised, so a test can check both how many there were and which
    // came first.
    std::vector<vess::messagecenter::RequestSender::Confirmation> confirmations;
    int failures = 0;
};

} // namespace messagecentertest
