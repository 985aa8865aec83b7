/*
 * Sets up a whole game session for gateway tests on fake transports, and builds the replies they
 * feed it. SetUp puts the fakes into process-wide singletons, start() registers the meta reply and
 * initializes the data manager, and a test then reads what was sent through batches() and can
 * answer it with okBatchReply. The singletons outlive one fixture object, so nextCase() resets the
 * process before it sets up again. The free builders keep no state and work without the fixture.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/IdlePopupFront.h"
#include "backend/VessClientErrorReportManager.h"
#include "backend/VessDataManager.h"
#include "backend/seams/ITutorialProbe.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "platform/codec/Json.h"
#include "platform/codec/Md5.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "r51core/backend/BuildSettings.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"
#include "support/net/FakeRemotingTransport.h"

namespace gatewaytest {

using platform::amf::Value;
using platform::net::CapturedRemotingRequest;
using platform::net::FakeRemotingReply;
using r51core::backend::NetController;
using r51core::backend::VO::TransportVOPtr;

// The tutorial's answer below the game: the first tutorial played unless a test says otherwise.
class FirstTutorial : public backend::seams::ITutorialProbe {
public:
    // Read again on each call, so a test can change the answer midway through its `tutorial`
    // pointer.
    bool played = true;
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return played; }
};

// Records what the game asked the popup subsystem for.
class RecordingPopups : public backend::seams::IdlePopupFront {
public:
    struct Refresh {
        std::string title, body;
        std::vector<std::string> buttons;
    };
    std::vector<Refresh> refreshes;
    int maxEnergy = 0;
    int slowShown = 0;
    int slowClosed = 0;
    bool slowUp = false;
    // Stays set once an update popup was asked for; nothing here clears it except a fresh
    // recorder.
    bool updateQueued = false;

    // The callback is dropped, so a recorded refresh never runs what the game attached to it.
    void showRefreshPopup(const std::string& t, const std::string& b, const std::vector<std::string>& buttons,
                          std::function<void()>) override {
        refreshes.push_back({t, b, buttons});
    }
    void showUpdatePopup(const std::string&, const std::string&, bool, bool) override { updateQueued = true; }
    [[nodiscard]] bool isUpdatePopupActiveOrQueued() const override { return updateQueued; }
    void showMaxEnergyAlert() override { ++maxEnergy; }
    [[nodiscard]] bool isSlowConnectionPopupShownOrQueued() const override { return slowUp; }
    // Counts requests, not popups: a second call while one is up still raises slowShown.
    void showSlowConnectionPopup() override {
        ++slowShown;
        slowUp = true;
    }
    // Counts only a close that had something to close. Show, show, close, close leaves slowShown
    // at 2 and slowClosed at 1.
    void closeSlowConnectionPopups() override {
        if (slowUp) {
            ++slowClosed;
        }
        slowUp = false;
    }
};

// One service's row in the meta reply. The flags all start off, so a test spells out just those it
// is about; metaReply writes them under their wire names, such as oncePerSession as
// serviceOncePerSession.
struct MetaRow {
    std::string name;
    bool oncePerSession = false;
    bool hashData = false;
    bool isCritical = false;
    bool alwaysProcess = false;
    bool showBlocker = false;
};

// Builds the envelope of one service's answer. The error code decides its kind: with 0 the errorVO
// is null and `action` and `message` are ignored; any other code puts all three into an errorVO
// object. The payload is set either way, so an error can carry one too.
inline Value transportVO(const std::string& command, Value payload = Value::object(), int errorCode = 0,
                         const std::string& action = "", const std::string& message = "") {
    Value t = Value::typedObject("r51core.backend.VO.TransportVO");
    t.set("command", Value(command));
    if (errorCode != 0) {
        Value e = Value::object();
        e.set("errorCode", Value(errorCode));
        e.set("action", Value(action));
        e.set("message", Value(message));
        t.set("errorVO", e);
    } else {
        t.set("errorVO", Value(nullptr));
    }
    t.set("errorMessage", Value(""));
    t.set("payload", payload);
    t.set("serverTime", Value(1000.0));
    t.set("hash", Value(""));
    return t;
}

// The launch variables of a session on the mock network at a gateway on 127.0.0.1:1, set over the
// ones the test has already.
inline void setGatewayLaunchVars() {
    // Starts from the current variables, so a key not named below, such as the fixture's
    // catalogVersion, keeps its value.
    auto vars = r51core::Game::getFlashVars();
    vars.set("baseUrl", Value("http://127.0.0.1:1/"));
    vars.set("queryString", Value("session=abc"));
    vars.set("socialNetwork", Value("mock"));
    vars.set("gameVersion", Value("1.2.3"));
    vars.set("clientSSTS", Value("77"));
    vars.set("userId", Value("42"));
    r51core::Game::setFlashVars(vars);
}

// Answers the meta data command with one ServiceMetaVo per row, in the order given. An empty
// `rows` gives an empty list, not a missing one.
inline Value metaReply(const std::vector<MetaRow>& rows, std::optional<double> batchTimeOut = 30000.0) {
    Value list = Value::array();
    for (const auto& r : rows) {
        Value m = Value::typedObject("r51core.backend.VO.ServiceMetaVo");
        m.set("serviceName", Value(r.name));
        m.set("serviceOncePerSession", Value(r.oncePerSession));
        m.set("hashData", Value(r.hashData));
        m.set("isCritical", Value(r.isCritical));
        m.set("alwaysProcess", Value(r.alwaysProcess));
        m.set("showBlocker", Value(r.showBlocker));
        list.push(m);
    }
    Value collection = Value::typedObject("r51core.backend.VO.ServiceMetaCollectionVo");
    collection.set("serviceTS", Value(1.0));
    collection.set("serviceCT", Value(1.0));
    collection.set("arrayOfServiceMetaVo", list);
    // std::nullopt leaves the key out altogether, so a test can see what the game does with no
    // timeout from the server.
    if (batchTimeOut) {
        collection.set("batchTimeOut", Value(*batchTimeOut));
    }
    Value payload = Value::object();
    payload.set("serviceMetaCollectionVo", collection);
    return transportVO(NetController::META_DATA_COMMAND, payload);
}

// The commands of the records a batch request carries.
inline std::vector<std::string> batchCommands(const CapturedRemotingRequest& r) {
    std::vector<std::string> out;
    // The argument at index 1 of the gateway call is the list of call records.
    Value records = r.arg(1);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Joined to the dotted form the commands use: service "user" and method "load" give
        // "user.load".
        out.push_back(records.at(i).get("service_name").asString() + "." +
                      records.at(i).get("method_name").asString());
    }
    return out;
}

// A batch reply answering every call of the request with success (payload {echo: command}).
inline Value okBatchReply(const CapturedRemotingRequest& r, const std::string& stamp = "77") {
    Value rets = Value::array();
    for (const auto& c : batchCommands(r)) {
        Value payload = Value::object();
        payload.set("echo", Value(c));
        rets.push(transportVO(c, payload));
    }
    Value reply = Value::object();
    reply.set("rets", rets);
    reply.set("serverTime", Value(2000.0));
    reply.set("clientSSTS", Value(stamp));
    return reply;
}

class GatewayTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    // The test keeps its own pointers to the fakes, to script replies and read back what was
    // recorded. SetUp replaces them, so a pointer copied before nextCase() refers to the previous
    // case's fake.
    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    std::shared_ptr<FirstTutorial> tutorial = std::make_shared<FirstTutorial>();
    // Lines written to the debug output since SetUp.
    std::vector<std::string> traced;
    platform::DebugOutput::Sink oldSink;

    void SetUp() override {
        // Fresh fakes each time: a table test runs TearDown and SetUp between its cases.
        remote = std::make_shared<platform::net::FakeRemotingTransport>();
        http = std::make_shared<platform::net::FakeHttpTransport>();
        popups = std::make_shared<RecordingPopups>();
        traced.clear();
        // The sink captures `this`, so it must come off before the fixture is destroyed; TearDown
        // puts the old one back.
        oldSink = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
        // Registered under the interface type, not the recorder's own.
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        tutorial = std::make_shared<FirstTutorial>();
        backend::seams::SeamRegistry::instance().set<backend::seams::ITutorialProbe>(tutorial);
        // Made now: it links itself to the net controller and installs the game's error reporter.
        (void)backend::VessDataManager::instance();
        NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        platform::net::HttpClient::instance().setTransport(http);
        http->serve("http://127.0.0.1:1/files/ping.php", platform::net::FakeHttpResponse::ok("ok"));
        // Defaults only; a test that needs other variables calls setFlashVars again.
        setFlashVars({});
    }

    void TearDown() override { platform::DebugOutput::setSink(std::move(oldSink)); }

    // Between the cases of a table: the process as a new test finds it.
    void nextCase() {
        // Must come first: otherwise SetUp would save this fixture's own sink as the old one, and
        // the real one would be lost.
        TearDown();
        EXPECT_TRUE(platform::ProcessReset::resetAll().empty());
        time = testsupport::VirtualTime();
        SetUp();
    }

    // Replaces all the launch variables, unlike setGatewayLaunchVars: extras from an earlier call
    // are gone.
    void setFlashVars(const std::map<std::string, Value>& extra) {
        Value fv = Value::object();
        fv.set("baseUrl", Value("http://127.0.0.1:1/"));
        fv.set("queryString", Value("session=abc"));
        fv.set("socialNetwork", Value("mock"));
        fv.set("gameVersion", Value("1.2.3"));
        fv.set("catalogVersion", Value("9"));
        fv.set("clientSSTS", Value("77"));
        fv.set("tutorialNewUser", Value(6));
        fv.set("userId", Value("42"));
        // Applied last, so an extra wins over a default: {"clientSSTS", "78"} replaces "77".
        for (const auto& [k, v] : extra) {
            fv.set(k, v);
        }
        r51core::Game::setFlashVars(fv);
    }

    // Starts the data manager; the meta reply is answered with these rows unless `answerMeta` is off.
    void start(const std::vector<MetaRow>& rows, std::optional<double> batchTimeOut = 30000.0,
               bool answerMeta = true) {
        // The reply has to be in place before initialize below. With answerMeta off, `rows` and
        // `batchTimeOut` go unused.
        if (answerMeta) {
            remote->replyTo(NetController::META_DATA_COMMAND,
                            FakeRemotingReply::result(metaReply(rows, batchTimeOut)));
        }
        backend::VessDataManager::instance().initialize(NetController::instance());
        // Virtual time moves only when told to, so one step is taken for work that waits on it.
        time.advance(1);
    }

    // A snapshot of the batch requests so far; call it again after advancing time to see later
    // ones.
    std::vector<CapturedRemotingRequest> batches() const {
        return remote->requestsFor("service_gateway.callServices");
    }

    static backend::VessDataManager& dm() { return backend::VessDataManager::instance(); }
    static NetController& net() { return NetController::instance(); }
};

} // namespace gatewaytest
