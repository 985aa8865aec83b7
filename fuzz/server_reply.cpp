// Batch replies of the game server fed to a started data manager and gateway over the fake remoting
// transport, with the managers the start-up starts listening: P0 (the A/B shards), P1 and P2 (the
// player's data and everyone registered for its keys), the payload and top-level handlers of every
// reply. The input is a flags byte (bit 0: signed replies, as the launch parameters ask for them)
// and then AMF0 values, each answering the next batch request the gateway sends (the last one
// answers every request after it). Between inputs the process reset puts everything back as a new
// process has it. Nothing crashes, and the reset always succeeds and leaves nothing of the replies.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "QuickSchedule.h"
#include "backend/ServiceEnum.h"
#include "backend/VessDataManager.h"
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/DecodeError.h"
#include "platform/amf/Value.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/FakeHttpTransport.h"
#include "support/net/FakeRemotingTransport.h"
#include "vess/UserState.h"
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
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/util/IStaticDataFileLoader.h"

namespace {

using platform::amf::Value;
using platform::net::FakeRemotingReply;
using r51core::backend::NetController;
namespace vm = vess::managers;

constexpr const char* BATCH = "service_gateway.callServices";
// The replies one input gives at most, and the virtual milliseconds it runs for.
constexpr std::size_t MAX_REPLIES = 8;
constexpr int STEPS = 40;

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small static data set cut from the generator's world, served from memory on a later pass.
class StaticData : public vm::util::IStaticDataFileLoader {
public:
    StaticData() {
        const std::string file = std::string(VESS_FUZZ_DATA) + "/server_reply/static.binary";
        bytes_ = readFile(file);
        if (bytes_.empty()) {
            std::fprintf(stderr, "server_reply: no static data in %s\n", file.c_str());
            std::abort();
        }
    }
    void load(const std::string& url, int, Loaded onLoaded, Failed) override {
        std::vector<std::uint8_t> bytes = bytes_;
        if (url == vm::VessXmlStaticDataManager::META_DATA_URL) {
            const std::string meta = "<xmlMeta><xml_list>static.binary</xml_list></xmlMeta>";
            bytes.assign(meta.begin(), meta.end());
        }
        platform::MainLoop::instance().post([onLoaded, bytes] { onLoaded(bytes); });
    }

private:
    std::vector<std::uint8_t> bytes_;
};

Value transportVO(const std::string& command, const Value& payload) {
    Value t = Value::typedObject("r51core.backend.VO.TransportVO");
    t.set("command", command);
    t.set("errorVO", Value(nullptr));
    t.set("errorMessage", "");
    t.set("payload", payload);
    t.set("serverTime", 1000.0);
    t.set("hash", "");
    return t;
}

Value metaReply(bool signedReplies) {
    Value list = Value::array();
    for (auto command : backend::ServiceEnum::ALL) {
        Value m = Value::typedObject("r51core.backend.VO.ServiceMetaVo");
        m.set("serviceName", std::string(command));
        m.set("serviceOncePerSession", false);
        m.set("hashData", signedReplies);
        m.set("isCritical", false);
        m.set("alwaysProcess", false);
        m.set("showBlocker", false);
        list.push(m);
    }
    Value collection = Value::typedObject("r51core.backend.VO.ServiceMetaCollectionVo");
    collection.set("serviceTS", 1.0);
    collection.set("serviceCT", 1.0);
    collection.set("arrayOfServiceMetaVo", list);
    collection.set("batchTimeOut", 30000.0);
    Value payload = Value::object();
    payload.set("serviceMetaCollectionVo", collection);
    return transportVO(NetController::META_DATA_COMMAND, payload);
}

void setLaunchParameters(bool signedReplies) {
    Value fv = Value::object();
    fv.set("baseUrl", "http://127.0.0.1:1/");
    fv.set("queryString", "session=abc");
    fv.set("socialNetwork", "mock");
    fv.set("gameVersion", "1.2.3");
    fv.set("catalogVersion", "9");
    fv.set("clientSSTS", "77");
    fv.set("tutorialNewUser", 6);
    fv.set("userId", "42");
    fv.set("appLocale", "en_us");
    fv.set("app_security_enabled", signedReplies ? "Y" : "N");
    fv.set("bypassSecurity", "Y");
    r51core::Game::setFlashVars(fv);
}

std::vector<Value> repliesOf(const std::uint8_t* data, std::size_t size) {
    std::vector<Value> out;
    platform::amf::Amf0Reader reader(data, size);
    while (reader.bytesAvailable() > 0 && out.size() < MAX_REPLIES) {
        try {
            out.push_back(reader.readValue());
        } catch (const platform::amf::DecodeError&) {
            break;
        }
    }
    return out;
}

// The process as the start-up leaves it before P0: the gateway with its meta data, the texts.
struct Started {
    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();
    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>(1.7e12, 0);

    Started(bool signedReplies, std::vector<Value> replies) {
        auto& loop = platform::MainLoop::instance();
        loop.reset();
        loop.setClock(clock);
        (void)backend::VessDataManager::instance();
        NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        platform::net::HttpClient::instance().setTransport(http);
        http->serve("http://127.0.0.1:1/files/ping.php", platform::net::FakeHttpResponse::ok("ok"));
        setLaunchParameters(signedReplies);
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><NET_ISSUE_HEADER>Connection trouble</NET_ISSUE_HEADER>"
            "<REFRESH>Restart</REFRESH></generic></texts>");
        static const Value plainMeta = metaReply(false);
        static const Value signedMeta = metaReply(true);
        remote->replyTo(NetController::META_DATA_COMMAND,
                        FakeRemotingReply::result(signedReplies ? signedMeta : plainMeta));
        auto next = std::make_shared<std::size_t>(0);
        remote->on(BATCH,
                   [replies = std::move(replies), next](const platform::net::CapturedRemotingRequest&) {
                       const Value& reply = replies[std::min(*next, replies.size() - 1)];
                       ++*next;
                       return FakeRemotingReply::result(reply);
                   });
        backend::VessDataManager::instance().initialize(NetController::instance());
        NetController::instance().setConfig({/*maxReqPerBatch*/ 25, /*sendBatchEvery*/ 1});
        loop.advance(1);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<StaticData> staticData = [] {
        platform::DebugOutput::setSink([](std::string_view) {});
        return std::make_shared<StaticData>();
    }();
    if (size < 2) {
        return 0;
    }
    std::vector<Value> replies = repliesOf(data + 1, size - 1);
    if (replies.empty()) {
        return 0;
    }
    auto& loop = platform::MainLoop::instance();
    {
        Started started((data[0] & 1) != 0, std::move(replies));
        if (NetController::instance().metaReceived()) {
            auto& registry = vm::VessXmlStaticDataManager::instance();
            registry.setLoader(staticData);
            bool staticReady = false;
            registry.initialize([&] { staticReady = true; });
            bool p0 = false;
            vm::UserP0DataManager::instance().getUserP0Data([&] { p0 = true; });
            for (int i = 0; i < STEPS && !(staticReady && p0); ++i) {
                loop.advance(1);
            }
            if (staticReady && p0) {
                vm::PromotionalEventDataManager::instance().initialize();
                vm::RuleManager::instance().initialize();
                vm::MaterialManager::instance().initialize();
                vm::ItemTransactionManager::instance().initialize();
                vm::UserInitialDataManager::instance().initialize();
                vm::hog::HogMasteryManager::instance().initialize();
                vess::UserState::instance().initialize();
                vm::UserInventoryManager::instance().initialize();
                vm::UserUnlocksManager::instance().initialize();
                vm::NewspaperManager::instance().initialize();
                for (int i = 0; i < STEPS; ++i) {
                    loop.advance(1);
                }
            }
        }
    }
    if (!platform::ProcessReset::resetAll().empty()) {
        std::abort(); // a reset that throws: the next start would find state left behind
    }
    // Whatever the replies held, the next start finds none of it.
    auto& initial = vm::UserInitialDataManager::instance();
    if (NetController::instance().metaReceived() || backend::VessDataManager::instance().isInitDone() ||
        initial.isP1Ready() || !initial.userData().empty() ||
        vm::UserP0DataManager::instance().p0DataReady() || vess::UserState::instance().isReady()) {
        std::abort();
    }
    return 0;
}
