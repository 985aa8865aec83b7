#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/RuleVO.h"
#include "platform/amf/Value.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/VirtualTime.h"
#include "vess/UserState.h"
#include "vess/managers/GameDataHooks.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/NewspaperManager.h"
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
using vess::managers::GameDataHooks;

// A static-data loader that never answers: the tests put their tables straight into the registry.
class SilentLoader : public vess::managers::util::IStaticDataFileLoader {
public:
    void load(const std::string&, int, Loaded, Failed) override {}
};

// One server call the managers made, with the callbacks to answer it.
struct SentCall {
    std::string command;
    GameDataHooks::ReplyCallback onSuccess;
    GameDataHooks::ReplyCallback onFailure;
    std::vector<Value> args;
    double atMs = 0;
};

// Records every request the managers make of the server and of later subsystems, on a virtual
// clock, with the managers reset around each test.
class GameDataFixture : public ::testing::Test {
protected:
    testsupport::VirtualTime time_;
    std::vector<SentCall> sent;
    std::map<std::string, std::vector<GameDataHooks::ValueHandler>> batchHandlers;
    std::map<std::string, std::vector<GameDataHooks::ValueHandler>> payloadHandlers;
    std::map<std::string, std::vector<GameDataHooks::Mutator>> mutators;
    std::vector<std::string> traces;
    std::vector<std::string> events;
    std::vector<std::string> popups;
    std::vector<std::pair<std::string, int>> trophyCalls;
    std::vector<std::string> trackedErrors;
    int showLevelup = 0;
    bool fullyLoaded = true;
    std::vector<platform::ListenerHandle> listeners_;

    void SetUp() override {
        auto& hooks = GameDataHooks::instance();
        hooks.reset();
        hooks.send = [this](const std::string& command, GameDataHooks::ReplyCallback ok,
                            GameDataHooks::ReplyCallback fail, std::vector<Value> args) {
            sent.push_back({command, std::move(ok), std::move(fail), std::move(args),
                            platform::MainLoop::instance().now()});
        };
        hooks.registerBatchHandler = [this](const std::string& k, GameDataHooks::ValueHandler h) {
            batchHandlers[k].push_back(std::move(h));
        };
        hooks.registerPayloadHandler = [this](const std::string& k, GameDataHooks::ValueHandler h) {
            payloadHandlers[k].push_back(std::move(h));
        };
        hooks.registerPayloadMutator = [this](const std::string& k, GameDataHooks::Mutator m) {
            mutators[k].push_back(std::move(m));
        };
        hooks.showBlockingPopup = [this](std::int32_t code, const std::string& h, const std::string& b) {
            popups.push_back("blocking " + std::to_string(code) + " " + h + " / " + b);
        };
        hooks.trackError = [this](const std::string& r, const std::string&, const std::string& m) {
            trackedErrors.push_back(r + ": " + m);
        };
        hooks.isGameFullyLoaded = [this] { return fullyLoaded; };
        hooks.getText = [](const std::string& group, const std::string& key) { return group + "." + key; };
        hooks.textsLoaded = [] { return true; };
        hooks.upgradeDavaveIslandStructure = [this](const std::string& k, std::int32_t level) {
            trophyCalls.emplace_back(k, level);
        };
        hooks.setShowLevelup = [this] { ++showLevelup; };
        hooks.showBuyMoreGoldPopup = [this](std::function<void()> onClose) {
            popups.push_back("buy more gold");
            lastPopupClose = std::move(onClose);
        };
        hooks.showSmallPopup = [this](const std::string& message, const std::string& button) {
            popups.push_back("small " + message + " [" + button + "]");
        };
        hooks.killActivePopups = [this] { popups.push_back("kill all"); };
        previousSink_ =
            platform::DebugOutput::setSink([this](std::string_view line) { traces.emplace_back(line); });
        vess::managers::VessXmlStaticDataManager::instance().setLoader(std::make_shared<SilentLoader>());
        vess::managers::VessXmlStaticDataManager::instance().initialize([] {});
    }

    void TearDown() override {
        for (auto& handle : listeners_) {
            r51core::managers::GlobalEventManager::instance().removeEventListener(handle);
        }
        GameDataHooks::instance().reset();
        vess::managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
        platform::DebugOutput::setSink(previousSink_);
    }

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
    void putRules(const std::map<std::string, std::string>& rules) {
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rows;
        for (const auto& [key, value] : rules) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = "game";
            row->key = key;
            row->value = value;
            rows.push_back(row);
        }
        putTable("RuleVO", rows);
        vess::managers::RuleManager::instance().initialize();
    }

    static TransportVOPtr reply(Value payload) {
        auto r = std::make_shared<TransportVO>();
        r->payload = std::move(payload);
        return r;
    }

    [[nodiscard]] std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const auto& call : sent) {
            out.push_back(call.command);
        }
        return out;
    }

    [[nodiscard]] bool traced(const std::string& text) const {
        for (const auto& line : traces) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::function<void()> lastPopupClose;

private:
    platform::DebugOutput::Sink previousSink_;
};

} // namespace gamedata2
