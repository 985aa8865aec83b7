/*
 * Sets up the message centre for tests of its tab, holders and tiles, and lets them play the
 * server and read what came out. SetUp serves the art, loads texts, starts the gateway and fills
 * static data before it resets the centre and installs the recording sender; TearDown undoes what
 * would outlive the test, as the managers are shared singletons. A test can call hold() to start
 * the centre with its first requests, act, look at pendingCalls() and let answer() reply. Replies
 * to players collect in the sending double's log, the centre's events in a list of their own.
 */
#pragma once
// The messages tab, its holders and tiles on the art the content generator writes, over the real
// message centre manager and material data, their calls on a scripted gateway that holds every
// batch until the test answers it, and a recording double of the sending side. The material
// "nail" ("Nail") is known to static data; any other key is not.
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VessDataManager.h"
#include "platform/display/MouseEvent.h"
#include "r51core/Game.h"
#include "r51core/backend/NetController.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/FakeRemotingTransport.h"
#include "support/net/GatewayCalls.h"
#include "vess/UserState.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/messagecenter/MessageCenterFixture.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageEvent.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace messagesarttest {

using platform::amf::Value;
using vess::messagecenter::MessageCenterManager;
using vess::messagecenter::MessageEvent;

// A batch reply's recipients, as "viral param requestType: A,B".
class BatchRecordingSending final : public vess::messagecenter::MessageCenterSending {
public:
    std::vector<std::string> log;
    void sendNotification(const MessageCenterManager::RequestPtr& r) override {
        log.push_back("reply " + backend::VO::textOf(r->external_request_id));
    }
    void sendMultipleNotifications(const std::vector<MessageCenterManager::RequestPtr>& rs) override {
        log.push_back("replies " + std::to_string(rs.size()));
    }
    void showRequestFromFriendPopup(const std::string&, std::int32_t) override {}
    void reset() override {}
    // Senders A and B with reverse_gift, silver*5 and reverse_gift are logged as "reverse_gift
    // silver*5 reverse_gift: A,B". The order of the senders is kept, so an expected line has to
    // name them in the order of the batch.
    void sendBatchNotification(const std::vector<std::string>& senders, const std::string& viralType,
                               const std::string& param, const std::string& requestType) override {
        std::string to;
        for (const auto& s : senders) {
            to += (to.empty() ? "" : ",") + s;
        }
        log.push_back(viralType + " " + param + " " + requestType + ": " + to);
    }
};

class MessagesArtFixture : public popuptest::PopupArtFixture {
protected:
    MessageCenterManager& centre = MessageCenterManager::instance();
    // The HUD badge and the pages below the message centre reach it as the wiring installs it.
    messagecentertest::ScopedMessageCenter installedCentre{centre};
    // SetUp hands this same object to the centre, so a test can read here what the centre has sent
    // through it.
    std::shared_ptr<BatchRecordingSending> sending = std::make_shared<BatchRecordingSending>();
    std::vector<std::string> events;

    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        using vess::datatypes::VessAssetDescriptorEnum;
        for (const auto& ad :
             {VessAssetDescriptorEnum::noMessagesView(),
              VessAssetDescriptorEnum::messageCenterMessagesHolder(),
              VessAssetDescriptorEnum::mobileMessageCenterRefreshButton(),
              VessAssetDescriptorEnum::messageCenterMessageTile(),
              VessAssetDescriptorEnum::horizontalDivider(), VessAssetDescriptorEnum::messageTab()}) {
            serveAny(ad);
        }
        // Lines with %sender% or %item% are templates: filled with Nail, message_material_line_2
        // gives "for Nail". The item's own name comes from nail_title in the material group, the
        // one title given here.
        r51core::managers::I18nManager::instance().parse(
            "<texts><social><anonymous>Anonymous</anonymous><msg_category_gift>Gifts</msg_category_gift>"
            "<msg_category_invite>Invitations</msg_category_invite><msg_category_material>Asks</"
            "msg_category_material>"
            "<msg_category_speedup>Speed</msg_category_speedup><no_messages>None%br%here</no_messages>"
            "<message_invite_line_1>%sender% invites</message_invite_line_1>"
            "<message_invite_line_2>Play</message_invite_line_2>"
            "<message_gift_line_1>%sender% "
            "gives</message_gift_line_1><message_gift_line_2>%item%!</message_gift_line_2>"
            "<message_material_line_1>%sender% asks</message_material_line_1>"
            "<message_material_line_2>for %item%</message_material_line_2>"
            "<message_speedup_line_1>%sender% "
            "speed</message_speedup_line_1><message_speedup_line_2>s2</message_speedup_line_2>"
            "<message_inkhelp_line_1>%sender% "
            "ink</message_inkhelp_line_1><message_inkhelp_line_2>i2</message_inkhelp_line_2>"
            "<message_help_craft_line_1>%sender% "
            "sped</message_help_craft_line_1><message_help_craft_line_2>c2</message_help_craft_line_2>"
            "<message_help_ink_line_1>%sender% "
            "inked</message_help_ink_line_1><message_help_ink_line_2>k2</message_help_ink_line_2>"
            "<message_invite_accepted_line_1>%sender% joined</message_invite_accepted_line_1>"
            "<message_invite_accepted_line_2>a2</message_invite_accepted_line_2>"
            "<message_help_material_line_1>%sender% helped</message_help_material_line_1>"
            "<message_help_material_line_2>with %item%</message_help_material_line_2>"
            "<message_unknown_item_line_1>%sender% sent</message_unknown_item_line_1>"
            "<message_unknown_item_line_2>item %item%</message_unknown_item_line_2>"
            "<social_ink_game_notification>Scene ready</social_ink_game_notification></social>"
            "<generic><ACCEPT>Accept</ACCEPT><HELP>Help</HELP><SEND>Send</SEND><GO_THERE>Go</GO_THERE>"
            "<accept_all>All</accept_all></generic>"
            "<material><nail_title>Nail</nail_title></material></texts>");
        // setProvider hands back the provider it replaces; it is kept so that TearDown can put it
        // back, as the lookup is shared beyond this fixture.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        startGateway();
        seedData();
        centre.reset();
        centre.setSending(sending);
        auto& bus = r51core::managers::GlobalEventManager::instance();
        for (const char* type : {MessageEvent::MESSAGE_ACCEPTED, MessageEvent::MESSAGE_IGNORED,
                                 MessageEvent::ALL_MESSAGES_ACCEPTED}) {
            // The lambda holds this, so the handles are kept in listeners_ and dropped first in
            // TearDown, before the centre is reset. An entry reads as the event type followed by
            // the request's external id, or by the number of the request type when the event
            // carries no request. An event of another class gives 0.
            listeners_.push_back(bus.addEventListener(type, [this, type](platform::Event& e) {
                const auto* m = dynamic_cast<MessageEvent*>(&e);
                events.push_back(std::string(type) + " " +
                                 (m && m->request ? backend::VO::textOf(m->request->external_request_id)
                                                  : std::to_string(m ? m->requestType : 0)));
            }));
        }
    }
    // The listeners go first, so that events raised while the rest is taken down are not recorded.
    // The level returns to -1 and the text provider to the earlier one, because both live on after
    // the fixture and would otherwise reach the next test.
    void TearDown() override {
        listeners_.clear();
        queue().killAll();
        centre.reset();
        centre.setSending(nullptr);
        vess::UserState::instance().level(-1);
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupArtFixture::TearDown();
    }

    // A failed ASSERT leaves this function but not SetUp, which goes on to the next descriptor;
    // the test is marked as failed all the same.
    void serveAny(const r51core::assets::AssetDescriptorPtr& ad) {
        auto lib = generatedLibraryOf(ad);
        ASSERT_TRUE(lib) << "the generator writes no library of " << ad->assetID();
        if (!lib->packaged) {
            ASSERT_TRUE(serveGeneratedLibrary(ad));
            return;
        }
        auto bytes = contentgen::writeClipLibrary(lib->spec);
        auto path = dir.path() / "app" / lib->spec.file;
        // An output stream does not create directories, so the parent has to exist first. The
        // temporary stream closes at the end of the statement below, so the file is closed when
        // the function returns.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Rules: the message notice from level 3, the system messages from level 5.
    static void seedData() {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        // The registry outlives a test, so the loader is installed and run just when there is no
        // static data yet; the rows below are replaced every time.
        if (!registry.staticData()) {
            registry.setLoader(std::make_shared<gamedata2::SilentLoader>());
            registry.initialize([] {});
        }
        using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
        auto materials = std::make_shared<Rows>();
        auto types = std::make_shared<Rows>();
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = "nail";
        m->item_type = "basic";
        m->image_path = "nail";
        materials->push_back(m);
        auto t = std::make_shared<backend::VO::TransactionItemTypeVO>();
        t->key = "nail";
        t->item_type = "material";
        types->push_back(t);
        auto rules = std::make_shared<Rows>();
        for (const auto& [key, value] : {std::pair{"min_level_show_message_notice", "3"},
                                         std::pair{"min_level_show_system_messages", "5"},
                                         std::pair{"reverse_gift_list", "silver*25"}}) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            // The key is a plain character pointer here, so it is turned into a string to compare
            // the text and not the addresses. reverse_gift_list goes to the group request, the two
            // level rules to game.
            row->group = std::string(key) == "reverse_gift_list" ? "request" : "game";
            row->key = key;
            row->value = value;
            rules->push_back(row);
        }
        (*registry.staticData())["MaterialTypeVO"] = materials;
        (*registry.staticData())["TransactionItemTypeVO"] = types;
        (*registry.staticData())["RuleVO"] = rules;
        // All three tables are in place before the first listener runs, so a listener that reads a
        // second table finds the new rows. The managers are initialised after that for the same
        // reason.
        registry.callListeners("MaterialTypeVO");
        registry.callListeners("TransactionItemTypeVO");
        registry.callListeners("RuleVO");
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        vess::managers::RuleManager::instance().initialize();
    }

    void startGateway() {
        auto vars = r51core::Game::getFlashVars();
        vars.set("baseUrl", Value("http://127.0.0.1:1/"));
        vars.set("queryString", Value("session=abc"));
        vars.set("socialNetwork", Value("mock"));
        vars.set("gameVersion", Value("1.2.3"));
        vars.set("clientSSTS", Value("77"));
        vars.set("userId", Value("42"));
        r51core::Game::setFlashVars(vars);
        http->serve("http://127.0.0.1:1/files/ping.php", platform::net::FakeHttpResponse::ok("ok"));
        (void)backend::VessDataManager::instance();
        using r51core::backend::NetController;
        // The fake transport has to be in place before the data manager is initialised with the
        // controller below, so that the first calls already reach it.
        NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        remote->replyTo(NetController::META_DATA_COMMAND,
                        platform::net::FakeRemotingReply::result(
                            gatewaytest::metaReply({{MessageCenterManager::PROCESS_REQUEST},
                                                    {MessageCenterManager::GET_ALL_PENDING_REQUESTS},
                                                    {MessageCenterManager::GET_REQUEST_EXCLUDE_IDS},
                                                    {vess::UserState::LEVEL_UPDATE_COMMAND}})));
        // Batches are held without a reply, which is what lets a test inspect them with
        // pendingCalls() and choose the reply in answer().
        remote->replyTo("service_gateway.callServices", platform::net::FakeRemotingReply::hold());
        backend::VessDataManager::instance().initialize(NetController::instance());
        pump(10);
    }
    // A level change is sent to the server (left unanswered).
    static void setLevel(int level) { vess::UserState::instance().level(level); }
    // The manager starts and its first fetch is answered with `payload` (the exclude ids get the same
    // record, which names none).
    void hold(Value payload) {
        centre.initialize();
        answer(payload);
    }
    // The calls of the batches not answered yet, as "command(args)", once the gateway has sent them.
    [[nodiscard]] std::vector<std::string> pendingCalls() {
        // Time has to pass for queued calls to leave in a batch, so reading without this could
        // miss those just made. Reading answers nothing: a second call lists the same calls again.
        pump(500);
        std::vector<std::string> out;
        for (const auto& call : platform::net::pendingGatewayCalls(*remote)) {
            if (call.command != vess::UserState::LEVEL_UPDATE_COMMAND) {
                out.push_back(call.command + "(" + platform::net::joinedArgs(call.args, ",") + ")");
            }
        }
        return out;
    }
    // Answers every pending batch, each call with `payload`, or refused with `errorCode`.
    void answer(const Value& payload = Value::object(), int errorCode = 0) {
        pump(500);
        for (const auto& b : remote->requestsFor("service_gateway.callServices")) {
            // The transport also lists batches from earlier rounds; skipping the answered ones
            // keeps each to a single reply, so answer() can be called repeatedly in a test.
            if (b.answered) {
                continue;
            }
            // One entry per command, in the order of the batch. With an error code the payload is
            // not used: each call gets an empty object together with the code.
            Value rets = Value::array();
            for (const auto& c : gatewaytest::batchCommands(b)) {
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
        // Lets the replies reach their callers, so a test can check the outcome right after
        // answer() returns.
        pump(100);
    }
    // The event goes straight to the object, without a position or a hit test, so something lying
    // over the target does not stop it.
    static void click(platform::DisplayObject& target) {
        target.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    static void validate() { vess::ui::UILayoutManager::instance().validateStack(); }

    backend::VO::TextLookup::Provider previousTexts_;
    std::vector<platform::ListenerHandle> listeners_;
    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
};

} // namespace messagesarttest
