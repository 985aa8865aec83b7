#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/GatewayFixture.h"
#include "backend/ServiceEnum.h"
#include "backend/VO/RuleVO.h"
#include "backend/managers/VessTrackerEventPriorityManager.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "r51core/Game.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "tracker/TrackedLines.h"
#include "tracker/Tracker.h"
#include "vess/UserState.h"
#include "vess/managers/HubScoreRecorder.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/PlayerStatsTracker.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/UserP0DataManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace gamedata2 {

using platform::amf::Value;
using r51core::backend::VO::TransportVO;
using r51core::backend::VO::TransportVOPtr;

// A static-data loader that never answers: the tests put their tables straight into the registry.
class SilentLoader : public vess::managers::util::IStaticDataFileLoader {
public:
    void load(const std::string&, int, Loaded, Failed) override {}
};

// One server call the managers made: one gateway request, as the server received it.
struct SentCall {
    std::string command;
    Value args;
    double atMs = 0;
    std::uint64_t request = 0;
};

// The real tracker in direct mode, so each line goes out when it is tracked, read back from the
// GETs the fake transport received.
class TrackingRecorder {
public:
    static constexpr const char* ENDPOINT = "http://tracking.test/track/?";

    explicit TrackingRecorder(const platform::net::FakeHttpTransport* http = nullptr) : http_(http) {}

    // Tracking as the start-up leaves it, with every filtered event let through.
    void start(const platform::net::FakeHttpTransport& http) {
        http_ = &http;
        tracker::Tracker::getInstance().initialize("device_1", "vess", "en_US", "en_US", "m", "1.2.3", 1,
                                                   false, false, ENDPOINT);
        r51core::backend::managers::TrackerWrapper::initialize("device_1", "vess", "m", "1.2.3", "en_US",
                                                               "en_US", 1);
        backend::managers::VessTrackerEventPriorityManager::install();
        Value flashVars = r51core::Game::getFlashVars();
        flashVars.set("biLogThreshold", Value(4));
        r51core::Game::setFlashVars(flashVars);
        forget();
    }
    void forget() { forgotten_ = all().size(); }

    [[nodiscard]] std::vector<trackertest::TrackedLine> lines() const {
        auto out = all();
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(forgotten_, out.size())));
        return out;
    }
    // "reason: message" of the error lines.
    [[nodiscard]] std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& l : lines()) {
            if (l.get("tag") == "error") {
                out.push_back(l.get("reason") + ": " + l.get("message"));
            }
        }
        return out;
    }
    // "context|action|message" of the game actions.
    [[nodiscard]] std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& l : lines()) {
            if (l.get("tag") == "game_action") {
                out.push_back(l.get("context") + "|" + l.get("action") + "|" + l.get("message"));
            }
        }
        return out;
    }
    // "start USER_P1_DATA", "end USER_P1_DATA" of the data-loading steps.
    [[nodiscard]] std::vector<std::string> loading() const {
        std::vector<std::string> out;
        const std::string prefix = "dataLoading_";
        for (const auto& l : lines()) {
            const std::string location = l.get("location");
            if (l.get("tag") != "step_timing" || location.rfind(prefix, 0) != 0) {
                continue;
            }
            const std::size_t cut = location.rfind('_');
            out.push_back(location.substr(cut + 1) + " " +
                          location.substr(prefix.size(), cut - prefix.size()));
        }
        return out;
    }

private:
    [[nodiscard]] std::vector<trackertest::TrackedLine> all() const {
        return http_ ? trackertest::linesSentTo(*http_, ENDPOINT) : std::vector<trackertest::TrackedLine>{};
    }
    const platform::net::FakeHttpTransport* http_;
    std::size_t forgotten_ = 0;
};

class RecordingGameRoot : public backend::seams::IGameRoot {
public:
    bool fullyLoaded = true;
    [[nodiscard]] bool isGameFullyLoaded() const override { return fullyLoaded; }
    void forceGameRefresh() override {}
    void hideLoadingOverlay() override {}
};

class RecordingHubIsland {
public:
    std::vector<std::pair<std::string, int>> scores;
    vess::testing::HubScoreRecorder recorder{
        [this](const std::string& key, std::int32_t score) { scores.emplace_back(key, score); }};
};

// What the managers and the player's state ask of the popup queue above them.
class RecordingPopupQueue : public vess::managers::IPopupQueue {
public:
    std::vector<std::string> shown;
    std::function<void()> lastClose;
    void showSmallPopup(const std::string& message, const std::string& button) override {
        shown.push_back("small " + message + " [" + button + "]");
    }
    void showBuyMoreGoldPopup(std::function<void()> onClose) override {
        shown.push_back("buy more gold");
        lastClose = std::move(onClose);
    }
    void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>&) override {
        shown.push_back("level up");
    }
    void killActivePopups() override { shown.push_back("kill all"); }
};

// The texts of the tests' text file.
inline const char* const TEXTS = R"(<texts>
  <generic>
    <NET_ISSUE_HEADER>Connection trouble</NET_ISSUE_HEADER>
    <NET_ISSUE_BODY>Restart to try again.</NET_ISSUE_BODY>
    <REFRESH>Restart</REFRESH>
    <COLLECTED>Collected</COLLECTED>
    <COLLECT>Collect</COLLECT>
    <TOMORROW>Tomorrow</TOMORROW>
    <DAYS>days</DAYS>
    <OKAY>Okay</OKAY>
  </generic>
  <crafting>
    <NOT_ALL_INGREDIENTS>Missing ingredients</NOT_ALL_INGREDIENTS>
  </crafting>
</texts>)";

// The game data managers on the real data manager and gateway, over the fake remoting transport:
// every call the managers make is one gateway request (a batch of one), held until the test
// answers it. The later subsystems are recording doubles; the texts are loaded.
class GameDataFixture : public gatewaytest::GatewayTest {
protected:
    // A call that carries batch-level data to the client, the way any call's batch reply can.
    static constexpr const char* CARRIER = backend::ServiceEnum::USER_GET_STATS;

    std::shared_ptr<TrackingRecorder> tracker = std::make_shared<TrackingRecorder>();
    std::shared_ptr<RecordingGameRoot> gameRoot = std::make_shared<RecordingGameRoot>();
    std::shared_ptr<RecordingHubIsland> hubIsland = std::make_shared<RecordingHubIsland>();
    std::shared_ptr<RecordingPopupQueue> popupQueue = std::make_shared<RecordingPopupQueue>();
    std::vector<std::string> events;
    std::vector<platform::ListenerHandle> listeners_;

    void SetUp() override {
        GatewayTest::SetUp();
        auto& seams = backend::seams::SeamRegistry::instance();
        tracker = std::make_shared<TrackingRecorder>();
        tracker->start(*http);
        seams.set<backend::seams::ITracker>(std::make_shared<vess::managers::PlayerStatsTracker>());
        seams.set<backend::seams::IGameRoot>(gameRoot);
        hubIsland->recorder.listen();
        vess::managers::PopupQueue::install(popupQueue.get());
        r51core::managers::I18nManager::instance().parse(TEXTS);

        std::vector<gatewaytest::MetaRow> rows;
        for (auto command : backend::ServiceEnum::ALL) {
            rows.push_back({std::string(command)});
        }
        // No batch time-out: a held request does not hold back the next one.
        start(rows, std::nullopt);
        ASSERT_TRUE(net().metaReceived());
        net().setConfig({/*maxReqPerBatch*/ 1, /*sendBatchEvery*/ 1});
        net().connection()->setTimeoutMs(0);

        vess::managers::VessXmlStaticDataManager::instance().setLoader(std::make_shared<SilentLoader>());
        vess::managers::VessXmlStaticDataManager::instance().initialize([] {});
    }

    void TearDown() override {
        for (auto& handle : listeners_) {
            r51core::managers::GlobalEventManager::instance().removeEventListener(handle);
        }
        vess::managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
        vess::managers::PopupQueue::install(nullptr);
        GatewayTest::TearDown();
    }

    // --- calls

    // The calls sent since the last forgetCalls(), in order.
    [[nodiscard]] std::vector<SentCall> sent() const {
        std::vector<SentCall> out;
        const auto requests = batches();
        for (std::size_t i = forgotten_; i < requests.size(); ++i) {
            const auto& r = requests[i];
            const Value record = r.arg(1).at(0);
            out.push_back({record.get("service_name").asString() + "." + record.get("method_name").asString(),
                           record.get("args"), r.sentAtMs, r.id});
        }
        return out;
    }
    [[nodiscard]] std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const auto& call : sent()) {
            out.push_back(call.command);
        }
        return out;
    }
    void forgetCalls() { forgotten_ = batches().size(); }
    // Lets the gateway send every call queued so far.
    void flush() {
        for (int i = 0; i < 100 && net().queueSize() > 0; ++i) {
            time.advance(1);
        }
    }

    // --- answers, each a batch reply to the call's request, handled before they return

    void answer(const SentCall& call, Value payload, const Value& batchData = Value()) {
        respond(call, Value::array({gatewaytest::transportVO(call.command, std::move(payload))}), batchData);
    }
    // A failure record (an error code other than 0, no error action).
    void answerFailure(const SentCall& call, int errorCode = 500) {
        respond(call, Value::array({gatewaytest::transportVO(call.command, Value::object(), errorCode)}));
    }
    // A batch reply without a record for the call.
    void answerWithoutRecord(const SentCall& call) { respond(call, Value::array()); }
    // Batch-level data (top-level keys of a batch reply), carried by a call of the fixture's own.
    void pushBatchData(const Value& batchData) {
        backend::VessDataManager::instance().send(CARRIER, nullptr, nullptr, {});
        flush();
        answer(sent().back(), Value::object(), batchData);
    }

    // --- the rest

    // Records the types of the bus events given.
    void listen(std::initializer_list<const char*> types) {
        for (const char* type : types) {
            listeners_.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
                type, [this](platform::Event& e) { events.push_back(e.type()); }));
        }
    }

    // Puts a table of records into the static-data registry and calls whoever waits for it.
    template <class T> void putTable(std::string_view type, const std::vector<std::shared_ptr<T>>& rows) {
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& row : rows) {
            list->push_back(row);
        }
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        (*registry.staticData())[std::string(type)] = list;
        registry.callListeners(type);
    }

    // Rules of group "game".
    // Rules of other groups by group name, when given.
    void putRules(const std::map<std::string, std::string>& rules,
                  const std::map<std::string, std::map<std::string, std::string>>& otherGroups = {}) {
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rows;
        auto add = [&rows](const std::string& group, const std::map<std::string, std::string>& keys) {
            for (const auto& [key, value] : keys) {
                auto row = std::make_shared<backend::VO::RuleVO>();
                row->group = group;
                row->key = key;
                row->value = value;
                rows.push_back(row);
            }
        };
        add("game", rules);
        for (const auto& [group, keys] : otherGroups) {
            add(group, keys);
        }
        putTable("RuleVO", rows);
        vess::managers::RuleManager::instance().initialize();
    }

    [[nodiscard]] bool sawTrace(const std::string& text) const {
        for (const auto& line : traced) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // The blocking refresh popups shown, as "title / body".
    [[nodiscard]] std::vector<std::string> refreshPopups() const {
        std::vector<std::string> out;
        for (const auto& r : popups->refreshes) {
            out.push_back(r.title + " / " + r.body);
        }
        return out;
    }

private:
    void respond(const SentCall& call, Value rets, const Value& batchData = Value()) {
        Value reply = Value::object();
        reply.set("rets", std::move(rets));
        reply.set("serverTime", Value(2000.0));
        reply.set("clientSSTS", Value("77"));
        if (batchData.isObject()) {
            batchData.forEachProperty([&](const std::string& key, const Value& v) { reply.set(key, v); });
        }
        remote->respond(call.request, platform::net::FakeRemotingReply::result(reply));
        time.advance(1);
    }

    std::size_t forgotten_ = 0;
};

} // namespace gamedata2
