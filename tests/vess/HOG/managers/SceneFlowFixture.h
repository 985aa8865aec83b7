#pragma once
// The scene flow on the generated scene art from the local game server's CDN, with the gateway
// over the fake remoting transport (every call one batch, held until the test answers it) and
// scene play, the hints, the progression popups and the social features as recording doubles.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/GpuCdnFixture.h"
#include "backend/GatewayFixture.h"
#include "backend/ServiceEnum.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/ITutorialProbe.h"
#include "vess/vaz/PostedStories.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Multitouch.h"
#include "platform/display/Stage.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/backend/NetController.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/ProcessManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "support/net/FakeRemotingTransport.h"
#include "vess/HOG/controllers/HogBaseGamePlayController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/events/TutorialEvent.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/SocialNetworksDouble.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/popups/HogPlayReadyToStartPopup.h"
#include "vess/ui/popups/OutOfEnergyPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace sceneflowtest {

using platform::amf::Value;
using Log = std::vector<std::string>;

// A generated scene: "backdrop", two decorations, then the objects apple0 ... hat7.
inline const std::string ART = "qel_cottage_location_silhouette";
inline const std::vector<std::string> OBJECTS = {"apple0", "bell1", "candle2", "dice3",
                                                 "egg4",   "fan5",  "glove6",  "hat7"};

class SilentLoader : public vess::managers::util::IStaticDataFileLoader {
public:
    void load(const std::string&, int, Loaded, Failed) override {}
};

// The popups the flow opened itself, staged or still queued, in the queue's order.
template <class T> std::vector<std::shared_ptr<T>> popupsUp() {
    auto& queue = r51core::popups::PopupManager::instance();
    std::vector<std::shared_ptr<T>> found;
    for (const auto& list : {queue.getStagedPopups(), queue.getQueuedPopups()}) {
        for (const auto& p : list) {
            if (auto typed = std::dynamic_pointer_cast<T>(p); typed && !p->isDisposed()) {
                found.push_back(typed);
            }
        }
    }
    return found;
}

// What the flow's popups were given: the tallies' views, the out-of-energy popups' origins, and
// whether a ready popup is up.
struct ScenePopupsSeen {
    [[nodiscard]] std::vector<std::shared_ptr<vess::HOG::ui::sceneComplete::SceneCompletePopupView>>
    results() const {
        std::vector<std::shared_ptr<vess::HOG::ui::sceneComplete::SceneCompletePopupView>> views;
        for (const auto& popup : popupsUp<vess::HOG::ui::sceneComplete::SceneCompletePopup>()) {
            views.push_back(popup->view());
        }
        return views;
    }
    [[nodiscard]] std::vector<std::string> outOfEnergyOrigins() const {
        std::vector<std::string> origins;
        for (const auto& popup : popupsUp<vess::ui::popups::OutOfEnergyPopup>()) {
            origins.push_back(popup->triggerOrigin().value_or(""));
        }
        return origins;
    }
    [[nodiscard]] bool readyPopup() const {
        return !popupsUp<vess::ui::popups::HogPlayReadyToStartPopup>().empty();
    }
};

// The message centre's notifications a run sends.
struct FakeSocial : vess::managers::IMessageCenter {
    explicit FakeSocial(Log& l) : log(l) {}
    Log& log;
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
};

// The tutorial's answer below the game, from the tutorial manager.
struct Tutorial : backend::seams::ITutorialProbe {
    [[nodiscard]] bool isFirstTutorialPlayed() const override {
        return vess::tutorial::TutorialManager::instance().isFirstTutorialPlayed();
    }
};

// A returning player but for `unplayed`, whose progress bits are clear; `waiting` are in the
// tutorial table, each one step that waits, and every start is written down in `launched`.
struct SceneTutorials {
    std::vector<std::string> launched;
    platform::ScopedListener started;

    void set(const std::set<std::string>& unplayed, const std::vector<std::string>& waiting = {}) {
        auto& manager = vess::tutorial::TutorialManager::instance();
        if (manager.isTutorialPlaying()) {
            manager.endTutorial();
        }
        std::uint32_t interactive = 0xFFFFFFFFu;
        for (const auto& key : unplayed) {
            interactive &=
                ~static_cast<std::uint32_t>(vess::tutorial::datatypes::TutorialEnum::getTutorialMask(key));
        }
        manager.setTutorialStatus(std::to_string(interactive), "6");
        manager.stepTable().add("wait", [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        std::string xml = "<tutorials>";
        for (const auto& key : waiting) {
            xml += "<t key=\"" + key + "\"><s><type>wait</type></s></t>";
        }
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse(xml + "</tutorials>"));
        manager.takeDefinitions(parser);
        launched.clear();
        started = manager.addEventListener("tutorial_start", [this](platform::Event& e) {
            launched.push_back(static_cast<vess::events::TutorialEvent&>(e).tutorialKey.value_or(""));
        });
    }
};

// A sent call: its command and arguments, and the request to answer.
struct SentCall {
    std::string command;
    Value args;
    std::uint64_t request = 0;
};

class SceneFlowFixture : public assettest::GpuCdnFixture {
protected:
    Log log;
    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
    std::shared_ptr<gatewaytest::RecordingPopups> front = std::make_shared<gatewaytest::RecordingPopups>();
    ScenePopupsSeen popups;
    std::shared_ptr<FakeSocial> social = std::make_shared<FakeSocial>(log);
    messagecentertest::ScopedMessageCenter installedSocial{*social};
    // The stories a run posts.
    vaztest::PostedStories stories;
    std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
    SceneTutorials tutorials;
    std::shared_ptr<platform::Stage> displayStage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    std::vector<platform::ListenerHandle> listeners_;
    vess::HOG::managers::HogManager& flow = vess::HOG::managers::HogManager::instance();

    void SetUp() override {
        GpuCdnFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        auto& seams = backend::seams::SeamRegistry::instance();
        seams.set<backend::seams::IPopupFront>(front);
        seams.set<backend::seams::ITutorialProbe>(tutorial);
        tutorials.set({});
        // Three friends besides the default one, the last on the test network "mock", which a start
        // leaves out as it does the default friend.
        socialtest::holdFriends({{11, 11, "fb", "s11"}, {12, 12, "fb", "s12"}, {13, 13, "mock", "s13"}});

        // The gateway on the fake remoting transport; the assets keep the real network.
        gatewaytest::setGatewayLaunchVars();
        (void)backend::VessDataManager::instance();
        r51core::backend::NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        std::vector<gatewaytest::MetaRow> rows;
        for (auto command : backend::ServiceEnum::ALL) {
            rows.push_back({std::string(command)});
        }
        remote->replyTo(r51core::backend::NetController::META_DATA_COMMAND,
                        platform::net::FakeRemotingReply::result(gatewaytest::metaReply(rows, std::nullopt)));
        backend::VessDataManager::instance().initialize(r51core::backend::NetController::instance());
        ASSERT_TRUE(runUntil([] { return r51core::backend::NetController::instance().metaReceived(); }));
        r51core::backend::NetController::instance().setConfig({1, 1});
        r51core::backend::NetController::instance().connection()->setTimeoutMs(0);

        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        registry.setLoader(std::make_shared<SilentLoader>());
        registry.initialize([] {});

        r51core::assets::AssetsContentManager::instance().activate(true);
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        r51core::device::StageReference::setStage(displayStage.get());
        displayStage->setFrameRate(60);
        displayStage->addChild(container);
        layerManager.addLayer(layer);
        r51core::popups::PopupManager::instance().initialize(layer,
                                                             std::make_shared<r51core::popups::Transition>());
        vess::HOG::managers::HogManager::setCompleteAnimationParent(stage_);
        listen({"exit_hog", "DISABLE_ALL_HINTS"});
        listenScene({vess::events::hog::HogEvent::HOG_STARTED});
    }

    void TearDown() override {
        if (IsSkipped()) {
            GpuCdnFixture::TearDown();
            return;
        }
        flow.reset();
        for (auto& handle : listeners_) {
            r51core::managers::GlobalEventManager::instance().removeEventListener(handle);
        }
        r51core::popups::PopupManager::instance().killAll();
        vess::managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
        r51core::device::StageReference::setStage(nullptr);
        vess::HOG::managers::HogManager::setCompleteAnimationParent(nullptr);
        backend::seams::SeamRegistry::instance().restoreDefaults();
        platform::Multitouch::reset();
        GpuCdnFixture::TearDown();
    }

    // --- the social meter

    // A social run as the hub's meter sees it: `held` social ink, and `scene` the next social scene,
    // needing `needed` ink (gold stands in for the rest at the default price of 1 a unit).
    void holdSocialInk(std::int32_t held, const std::shared_ptr<backend::VO::SceneVO>& scene,
                       std::int32_t needed) {
        auto& hub = vess::managers::DavaveIslandManager::instance();
        if (hub.socialMeterController() == nullptr) {
            hub.initialize();
        }
        scene->requirements = "ink_social*" + std::to_string(needed);
        hub.setNextSocialSceneInfo(backend::VO::textOf(scene->name), 100);
        auto& inventory = vess::managers::UserInventoryManager::instance();
        inventory.reset();
        Value item = Value::object();
        item.set("item_type", Value("material"));
        item.set("item_type_key", Value("ink_social"));
        item.set("amount", Value(held));
        inventory.addInventory(Value::array({item}));
    }

    // --- static data

    template <class T> void putTable(std::string_view type, const std::vector<std::shared_ptr<T>>& rows) {
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& row : rows) {
            list->push_back(row);
        }
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        (*registry.staticData())[std::string(type)] = list;
        registry.callListeners(type);
    }
    static std::shared_ptr<backend::VO::SceneVO> scene(const std::string& name,
                                                       const std::string& kind = "regular") {
        auto s = std::make_shared<backend::VO::SceneVO>();
        s->name = name;
        s->kind = kind;
        s->location = "qel_cottage";
        s->asset_path = ART;
        s->hidden_items_amount = "4";
        s->width = 256;
        s->height = 200;
        return s;
    }
    // The scenes with the generated objects, and the flow initialised as the start-up does.
    void loadScenes(const std::vector<std::shared_ptr<backend::VO::SceneVO>>& scenes) {
        std::vector<std::shared_ptr<backend::VO::SceneObjectVO>> objects;
        for (const auto& s : scenes) {
            for (const auto& o : OBJECTS) {
                auto object = std::make_shared<backend::VO::SceneObjectVO>();
                object->scene = s->name;
                object->name = o + "_" + backend::VO::textOf(s->name);
                object->difficulty = "easy";
                objects.push_back(object);
            }
        }
        putTable("RuleVO", std::vector<std::shared_ptr<backend::VO::RuleVO>>{});
        vess::managers::RuleManager::instance().initialize();
        auto location = std::make_shared<backend::VO::LocationVO>();
        location->name = "qel_cottage";
        location->base_structure_key = "library_building"; // no building of the player's
        putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{location});
        putTable("SceneVO", scenes);
        putTable("SceneRewardVO", std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>{});
        putTable("SceneObjectVO", objects);
        vess::managers::hog::HogStaticDataManager::instance().initialize();
        flow.initialize();
    }

    // --- calls and answers

    // The calls sent since the last forgetCalls(), in order.
    [[nodiscard]] std::vector<SentCall> sent() const {
        std::vector<SentCall> out;
        const auto requests = remote->requestsFor("service_gateway.callServices");
        for (std::size_t n = forgotten_; n < requests.size(); ++n) {
            const auto& r = requests[n];
            const Value records = r.arg(1);
            for (std::size_t i = 0; i < records.size(); ++i) {
                const Value record = records.at(i);
                out.push_back(
                    {record.get("service_name").asString() + "." + record.get("method_name").asString(),
                     record.get("args"), r.id});
            }
        }
        return out;
    }
    void forgetCalls() { forgotten_ = remote->requestsFor("service_gateway.callServices").size(); }
    [[nodiscard]] Log commands() const {
        Log out;
        for (const auto& c : sent()) {
            out.push_back(c.command);
        }
        return out;
    }
    // Waits until a call of `command` has gone out; the last one.
    SentCall waitFor(const std::string& command) {
        EXPECT_TRUE(runUntil(
            [&] {
                for (const auto& c : sent()) {
                    if (c.command == command) {
                        return true;
                    }
                }
                return false;
            },
            5000))
            << command << " was not sent";
        SentCall last;
        for (const auto& c : sent()) {
            if (c.command == command) {
                last = c;
            }
        }
        return last;
    }
    void answer(const SentCall& call, Value payload) {
        respond(call, Value::array({gatewaytest::transportVO(call.command, std::move(payload))}));
    }
    void answerFailure(const SentCall& call, int code = 500) {
        respond(call, Value::array({gatewaytest::transportVO(call.command, Value::object(), code)}));
    }

    // --- the rest

    void listen(std::initializer_list<const char*> types) {
        for (const char* type : types) {
            listeners_.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
                type, [this](platform::Event& e) { log.push_back("global " + e.type()); }));
        }
    }
    void listenScene(std::initializer_list<const char*> types) {
        for (const char* type : types) {
            sceneListeners_.push_back(vess::managers::hog::HOGEventManager::instance().addEventListener(
                type, [this](platform::Event& e) { log.push_back("scene " + e.type()); }));
        }
    }
    // Runs until the result popup shows, with the banner's frames advancing.
    bool waitForResults() {
        return runUntil(
            [&] {
                stage_->advanceTime(40);
                return !popups.results().empty();
            },
            12000);
    }
    // One frame tick of the frame clock, which runs no frames here.
    static void tick() {
        platform::Event event("time_elapsed");
        r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
    }
    // Leaves through the exit: the clean-up after its delay, then the switch on the next tick.
    bool leave() {
        if (!runUntil([&] { return !flow.currScene(); }, 3000)) {
            return false;
        }
        tick();
        return logged("global exit_hog");
    }
    [[nodiscard]] static bool loaderUp() {
        return r51core::popups::PopupManager::instance().isTypeActive<vess::HOG::ui::popups::HOGLoaderPopup>(
            true);
    }
    [[nodiscard]] bool logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    // The scene-end stories posted so far whose picture is the scene `name`'s.
    [[nodiscard]] long storiesOf(const std::string& name) const {
        const auto posted = stories.of("play_scene");
        return std::count_if(posted.begin(), posted.end(), [&](const std::string& line) {
            return line.size() > name.size() &&
                   line.compare(line.size() - name.size() - 1, std::string::npos, "|" + name) == 0;
        });
    }

    // --- the flow's own scene play, as the player meets it
    [[nodiscard]] vess::HOG::managers::HogScenePlay& play() const { return flow.scenePlay(); }
    // The module's input handler and gameplay controller are made.
    [[nodiscard]] bool handlersMade() const {
        return play().inputHandler() != nullptr && play().gamePlayController() != nullptr;
    }
    [[nodiscard]] bool closeButtonShown() const {
        const auto& hud = play().hudParts().topHogHud;
        return hud && hud->closeBtn() && hud->closeBtn()->visible();
    }
    // The object list shows: play has started and the tiles are in (the ready popup holds them back).
    [[nodiscard]] bool listShown() const {
        const auto& hud = play().hudParts().topHogHud;
        return hud && hud->objListLayOut() && hud->objListLayOut()->visible();
    }

private:
    void respond(const SentCall& call, Value rets) {
        Value reply = Value::object();
        reply.set("rets", std::move(rets));
        reply.set("serverTime", Value(2000.0));
        reply.set("clientSSTS", Value("77"));
        remote->respond(call.request, platform::net::FakeRemotingReply::result(reply));
        settle(3);
    }
    std::vector<platform::ListenerHandle> sceneListeners_;
    std::size_t forgotten_ = 0;
};

} // namespace sceneflowtest
