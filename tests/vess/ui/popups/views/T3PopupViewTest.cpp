// The theatre page on the art the content generator writes, its calls on a scripted gateway: the
// reward badges by the first reward entry, the used marks hidden until the server says otherwise,
// the time left written once, the mastered mark from level 3; the share tile (the log-in popup; a
// signed-in first use asks the server and posts after its reply, later ones post at once), the more
// tile (the server first, then the leave-app gate, or the restricted-profile alert, and its address
// rule), a failed first use; the ad zone's rule and the theatre tutorial's launch.
#include "vess/ui/popups/views/T3PopupView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../../managers/SocialNetworksDouble.h"
#include "../PopupArtFixture.h"
#include "../RestrictedDeviceDouble.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/T3SceneVO.h"
#include "backend/VessDataManager.h"
#include "extensions/device/DeviceContext.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MovieClip.h"
#include "platform/extensions/ExtensionContext.h"
#include "platform/text/TextField.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/FakeRemotingTransport.h"
#include "support/net/GatewayCalls.h"
#include "vess/device/mobile/MobileDeviceInfo.h"
#include "vess/managers/RecordingLeaveAppGate.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/nativeExtensions/RecordedAds.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/popups/RestrictedAccessPopup.h"
#include "vess/ui/popups/T3SceneFBLoginPopup.h"
#include "vess/ui/popups/views/base/ModifiedHeaderPageHolderView.h"
#include "vess/vaz/PostedStories.h"

namespace {

using platform::amf::Value;
using platform::net::FakeRemotingReply;
using r51core::backend::NetController;
using vess::managers::T3SceneManager;
using vess::ui::popups::T3PopupView;
using Lines = std::vector<std::string>;

// The ad layer's calls.
struct Doubles {
    nativetest::RecordedAds ads;
};

// One call of a batch: its command and its arguments joined by ",".
struct Call {
    std::string command, args;
    // Comparison and printing let a whole batch be checked with one EXPECT_EQ, and a mismatch
    // prints as command(arguments).
    bool operator==(const Call&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Call& c) {
        return out << c.command << "(" << c.args << ")";
    }
};

// Opens the real page in its holder while the server, the social network, the device and the
// leave-app gate are doubles. The one `row` is given to both the scene manager and the page, so a
// test changes the row to set up a state and reads its clicked flags to see what a reply did.
class T3PopupViewTest : public popuptest::PopupArtFixture {
protected:
    // The art, texts, gateway and row are all in place before a test calls open(). A failed ASSERT
    // here skips the test body but not TearDown, which therefore has to cope with a page that was
    // never opened.
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::t3Popup()));
        networks = socialtest::SocialNetworksDouble::install();
        // With this progress the theatre tutorial counts as played, so opening the page does not
        // ask to launch it. The ad zone test swaps in other progress to see the launch.
        tutorialtest::setReturningPlayersTutorialProgress();
        startGateway();
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><SHARE_IT>Share it</SHARE_IT><MORE>More</MORE><DAY_LEFT>day left</DAY_LEFT>"
            "</generic><theater><show_title>The show</show_title></theater></texts>");
        // The same key ties everything together: it is the first argument of the server calls, the
        // picture key in the posted story and the scene name in the mastery test.
        row->key = "show";
        row->scene_title_key = "show_title";
        row->start_date = "1/1/2030";
        row->scene_duration = 3;
        // Each list holds name*amount entries parted by commas, and the badge follows the first
        // one. Here "real_cash*0" hides the more badge although "silver*9" follows, while
        // "real_cash*5" shows a share badge reading 5.
        row->morebtn_rewards = "real_cash*0,silver*9";
        row->sharebtn_rewards = "real_cash*5";
        row->morebtn_click_url = "https://www.example.com/show";
        auto& t3 = T3SceneManager::instance();
        // One and a half days before the end: the page writes "1 day left".
        const double end = *T3SceneManager::parseStartDate("1/4/2030");
        // The end is captured by value because the clock is called long after SetUp has returned.
        t3.setServerClock([end] { return end - 1.5 * T3SceneManager::DAY_MS; });
        t3.onRows({row});
    }
    // The page goes first, while the managers it works with still hold their state. The managers
    // are singletons shared by the tests of the process, so a reset left out here would carry
    // scenes, scores or device settings into the next test.
    void TearDown() override {
        // Null when SetUp failed, when the test never opened a page, or when the test has already
        // disposed of it and reset the pointer.
        if (holder_) {
            holder_->dispose();
        }
        queue().killAll();
        T3SceneManager::instance().reset();
        socialtest::SocialNetworksDouble::uninstall();
        vess::managers::hog::HogMasteryManager::instance().reset();
        vess::managers::hog::HogStaticDataManager::instance().reset();
        platform::Capabilities::setManufacturer(manufacturer_);
        r51core::managers::DeviceConfigManager::instance().reset();
        vess::device::mobile::MobileDeviceInfo::instance().reset();
        PopupArtFixture::TearDown();
    }

    // The data manager on a scripted gateway that holds every batch until the test answers it.
    void startGateway() {
        gatewaytest::setGatewayLaunchVars();
        http->serve("http://127.0.0.1:1/files/ping.php", platform::net::FakeHttpResponse::ok("ok"));
        (void)backend::VessDataManager::instance();
        // The fake transport goes in before initialize(), so the data manager's calls meet the
        // scripted replies and not a real connection.
        NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        // The command list offered to the client names the two calls the page makes: reading the
        // state of the tiles and updating it.
        remote->replyTo(NetController::META_DATA_COMMAND,
                        FakeRemotingReply::result(gatewaytest::metaReply(
                            {{"feature.getT3SceneBtnsInfo"}, {"feature.updateT3SceneBtnsInfo"}})));
        // Held replies let a test look at the page between a call and its answer, for example to
        // see that nothing is posted too early.
        remote->replyTo("service_gateway.callServices", FakeRemotingReply::hold());
        backend::VessDataManager::instance().initialize(NetController::instance());
        pump(10);
    }
    // The calls of the batches not answered yet.
    [[nodiscard]] std::vector<Call> pendingCalls() const {
        std::vector<Call> out;
        for (const auto& call : platform::net::pendingGatewayCalls(*remote)) {
            std::string args;
            for (std::size_t a = 0; a < call.args.size(); ++a) {
                const Value v = call.args.at(a);
                // Booleans are spelled out and other values are taken as strings, so the arguments
                // "show", "sharebtn" and true become "show,sharebtn,true". Commas inside an
                // argument are not escaped.
                args += (a ? "," : "") + (v.isBoolean() ? std::string(v.asBool() ? "true" : "false") : v.asString());
            }
            out.push_back({call.command, args});
        }
        return out;
    }
    // Answers every pending batch: each call with the payload `reply` gives it, or with an error
    // record when it gives none.
    void answer(const std::function<std::optional<Value>(const std::string& command)>& reply) {
        // The transport keeps its earlier requests too, so the batches answered before are passed
        // over.
        for (const auto& b : remote->requestsFor("service_gateway.callServices")) {
            if (b.answered) {
                continue;
            }
            // The reply carries one record for each command of the batch, pushed in the order of
            // the commands.
            Value rets = Value::array();
            for (const auto& c : gatewaytest::batchCommands(b)) {
                // An empty optional stands for a refusal: that call gets an error record with an
                // empty payload, while the batch as a whole still succeeds.
                const auto payload = reply(c);
                rets.push(payload ? gatewaytest::transportVO(c, *payload)
                                  : gatewaytest::transportVO(c, Value::object(), 10, "", "refused"));
            }
            Value body = Value::object();
            body.set("rets", rets);
            body.set("serverTime", Value(2000.0));
            body.set("clientSSTS", Value("77"));
            remote->respond(b.id, FakeRemotingReply::result(body));
        }
        // Lets the replies reach their callbacks, so a caller can check the page straight after
        // answer().
        pump(100);
    }
    // The payload of the state query. It is wrapped in an optional only to fit the callback of
    // answer(), and is never empty.
    static std::optional<Value> tileState(bool more, bool share) {
        Value entity = Value::object();
        entity.set("morebtnClicked", Value(more));
        entity.set("sharebtnClicked", Value(share));
        Value payload = Value::object();
        payload.set("userT3SceneEntity", entity);
        return payload;
    }
    // The payload of the update call, whose flag tells whether the server accepted the first use.
    static std::optional<Value> updated(bool value) {
        Value payload = Value::object();
        payload.set("updatedInfo", Value(value));
        return payload;
    }
    // The opening's state query answered: neither tile used yet.
    std::shared_ptr<T3PopupView> openAnswered() {
        // Opening the page sends the state query by itself. Answering it here leaves no call
        // pending, so a test can then compare pendingCalls() with exactly what its own tap sent.
        auto page = open();
        pump(300);
        EXPECT_EQ(pendingCalls(), (std::vector<Call>{{"feature.getT3SceneBtnsInfo", "show"}}));
        answer([](const std::string&) { return tileState(false, false); });
        return page;
    }
    // An Android device from now on, with a restricted profile or not.
    void androidDevice(bool restricted) { popuptest::becomeAndroidDevice(device, restricted); }
    // Reads the node's own flag only, not those of its parents. A path that the art does not have
    // counts as not shown.
    [[nodiscard]] bool shown(const std::shared_ptr<T3PopupView>& page, const std::string& path) const {
        auto node = at(page->clip(), path);
        return node && node->visible();
    }
    // Builds the page the way the popup does, through the holder and the page data of the row. The
    // EXPECT does not stop the test, so the result can be null and callers assert it before use.
    std::shared_ptr<T3PopupView> open() {
        holder_ =
            r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::ModifiedHeaderPageHolderView>();
        holder_->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<T3PopupView>(),
                                    T3PopupView::pageDataFor(row));
        stage->addChild(holder_);
        // The holder is asked again on each check, because the page appears in it only after some
        // pumping.
        auto page = [this] { return std::dynamic_pointer_cast<T3PopupView>(holder_->subView()); };
        EXPECT_TRUE(pumpUntil([&] { return page() && page()->secondStepDone(); }))
            << "the page was never built";
        validate();
        return page();
    }
    // Walks down the display tree by child names parted by "/". A missing name, or a step into
    // something that is not a container, ends the walk with null.
    static std::shared_ptr<platform::DisplayObject>
    at(const std::shared_ptr<platform::DisplayObjectContainer>& in, const std::string& path) {
        std::shared_ptr<platform::DisplayObject> node = in;
        std::size_t from = 0;
        while (node) {
            // For "more_tile/more_tick" the slash is at 9, so the first name is characters 0 to 8
            // and the next search starts at 10. No slash is found then, and substr cuts the
            // oversized count down to the rest, "more_tick".
            const auto slash = path.find('/', from);
            auto* container = dynamic_cast<platform::DisplayObjectContainer*>(node.get());
            node = container ? container->getChildByName(path.substr(from, slash - from)) : nullptr;
            if (slash == std::string::npos) {
                break;
            }
            from = slash + 1;
        }
        return node;
    }
    static std::string text(const std::shared_ptr<platform::DisplayObjectContainer>& in,
                            const std::string& path) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(at(in, path));
        // The marker keeps a missing field apart from a field whose text is empty.
        return field ? field->text() : "(none)";
    }

    // GoogleTest builds a new fixture object for each test, so the row and the doubles below start
    // fresh each time.
    std::shared_ptr<backend::VO::T3SceneVO> row = std::make_shared<backend::VO::T3SceneVO>();
    std::shared_ptr<vess::test::RecordingLeaveAppGate> gate =
        std::make_shared<vess::test::RecordingLeaveAppGate>();
    std::shared_ptr<socialtest::SocialNetworksDouble> networks;
    std::shared_ptr<Doubles> doubles = std::make_shared<Doubles>();
    vaztest::PostedStories posts;
    std::shared_ptr<popuptest::DeviceNative> device = std::make_shared<popuptest::DeviceNative>();
    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
    // Kept in the fixture and not in the test, so that TearDown can still dispose of the page when
    // a failed ASSERT leaves the test early.
    std::shared_ptr<vess::ui::popups::PopupPageHolderView> holder_;
    // Read when the fixture is built, before a test can turn the device into an Android one;
    // TearDown writes it back.
    std::string manufacturer_ = platform::Capabilities::manufacturer();
};

// The state query is left unanswered here, so the hidden marks are what the page shows on its own
// before the server has spoken.
TEST_F(T3PopupViewTest, TheBadgesShowTheFirstRewardAndTheMarksWaitForTheServer) {
    auto page = open();
    ASSERT_TRUE(page && page->clip());
    const auto& clip = page->clip();
    // Asserted first because the next line dereferences the node.
    ASSERT_TRUE(at(clip, "more_tile/more_gems_bottom"));
    EXPECT_FALSE(at(clip, "more_tile/more_gems_bottom")->visible()) << "real_cash*0 comes first: no badge";
    ASSERT_TRUE(at(clip, "share_tile/share_gems_bottom"));
    EXPECT_TRUE(at(clip, "share_tile/share_gems_bottom")->visible());
    EXPECT_EQ(text(clip, "share_tile/share_gems_bottom/gems_tf"), "5");
    EXPECT_FALSE(at(clip, "more_tile/more_tick")->visible());
    EXPECT_FALSE(at(clip, "share_tile/share_tick")->visible());
    EXPECT_EQ(text(clip, "scene_tile/scene_title"), "The show");
    EXPECT_EQ(text(clip, "scene_tile/time_left_counter"), "1 day left");
    EXPECT_EQ(text(clip, "share_tile/share_tf"), "Share it");
    EXPECT_EQ(text(clip, "scene_tile/play_button/energy_tf"), "0") << "no scene record: no energy asked";
    EXPECT_EQ(page->getTitle(), "");
}

TEST_F(T3PopupViewTest, ShareAsksAPlayerNotOnFacebookToLogInAndSendsNothing) {
    auto page = open();
    ASSERT_TRUE(page);
    // No network has been marked as authenticated, so the double reports a player who is not
    // signed in.
    page->onShareClicked();
    pump(300);
    bool loginShown = false;
    // The popup may still be waiting in the queue or may already be on the stage, so both lists
    // are searched.
    for (const auto& p : queue().getQueuedPopups()) {
        loginShown =
            loginShown || std::dynamic_pointer_cast<vess::ui::popups::T3SceneFBLoginPopup>(p) != nullptr;
    }
    for (const auto& p : queue().getStagedPopups()) {
        loginShown =
            loginShown || std::dynamic_pointer_cast<vess::ui::popups::T3SceneFBLoginPopup>(p) != nullptr;
    }
    EXPECT_TRUE(loginShown);
    EXPECT_FALSE(row->share_button_clicked);
}

TEST_F(T3PopupViewTest, AUsedMoreTileOpensOnlyAnAbsoluteWebAddressThroughTheGate) {
    // Set before the page opens, so the tile counts as used and the tap goes to the gate without
    // asking the server.
    row->more_button_clicked = true;
    auto page = open();
    ASSERT_TRUE(page);
    page->onMoreClicked();
    // Checked without pumping: for a used tile the address reaches the gate within the click
    // itself.
    EXPECT_EQ(gate->urls(), (std::vector<std::string>{"https://www.example.com/show"}));
    // The page already exists when the row changes, so the address is read and judged at each tap.
    // The count stays at the one address from the first tap.
    row->morebtn_click_url = "javascript:alert(1)";
    page->onMoreClicked();
    EXPECT_EQ(gate->urls().size(), 1U) << "another scheme opens nothing";
}

TEST_F(T3PopupViewTest, ASignedInFirstShareAsksTheServerAndPostsAfterItsReplyLaterSharesPostAtOnce) {
    // Signs the player in before the page opens; otherwise the tap would lead to the log-in popup
    // and no call would be made.
    networks->authenticated.insert(1);
    auto page = openAnswered();
    ASSERT_TRUE(page);
    page->onShareClicked();
    // The second tap comes before any pumping, while the first call has no reply yet.
    page->onShareClicked();
    pump(300);
    EXPECT_EQ(pendingCalls(), (std::vector<Call>{{"feature.updateT3SceneBtnsInfo", "show,sharebtn,true"}}))
        << "one call, a second tap while it is unanswered sends nothing";
    EXPECT_EQ(posts.lines(), Lines{}) << "nothing is posted before the reply";
    EXPECT_FALSE(shown(page, "share_tile/share_tick"));

    // The accepted update is what sets the row's flag, shows the mark and releases the story; the
    // checks above found none of these before it.
    answer([](const std::string&) { return updated(true); });
    EXPECT_TRUE(row->share_button_clicked);
    EXPECT_TRUE(shown(page, "share_tile/share_tick"));
    EXPECT_EQ(posts.lines(), (Lines{"t3_scene The show|show"})) << "the title and the feed picture's key";

    // The flag is set now, so this tap skips the server and adds a second, identical line to the
    // posts.
    page->onShareClicked();
    pump(300);
    EXPECT_TRUE(pendingCalls().empty()) << "a later share asks nothing";
    EXPECT_EQ(posts.lines(), (Lines{"t3_scene The show|show", "t3_scene The show|show"}));
    EXPECT_FALSE(queue().getStagedPopupOfType<vess::ui::popups::T3SceneFBLoginPopup>());
}

TEST_F(T3PopupViewTest, TheFirstMoreAsksTheServerThenTheGateOrOnARestrictedProfileTheAlert) {
    struct Case {
        bool restricted;
        Lines gate;
        int notices;
    };
    // Both rounds send the same call and mark the tile as used; they differ only after the reply.
    // A plain device gets the address at the gate and no alert, a restricted profile gets an empty
    // gate and one alert.
    for (const Case& c : {Case{false, {"https://www.example.com/show"}, 0}, Case{true, {}, 1}}) {
        SCOPED_TRACE(c.restricted ? "restricted profile" : "plain device");
        // The device is set before the page opens, so the whole round runs under the same profile.
        androidDevice(c.restricted);
        // The row outlives the page, and the round before has marked the tile as used. Left set,
        // the tap would skip the server call this test is about.
        row->more_button_clicked = false;
        gate->clear();
        auto page = openAnswered();
        ASSERT_TRUE(page);
        page->onMoreClicked();
        pump(300);
        EXPECT_EQ(pendingCalls(),
                  (std::vector<Call>{{"feature.updateT3SceneBtnsInfo", "show,morebtn,true"}}));
        EXPECT_TRUE(gate->urls().empty()) << "the address waits for the reply";
        answer([](const std::string&) { return updated(true); });
        pump(300);
        EXPECT_TRUE(row->more_button_clicked);
        EXPECT_TRUE(shown(page, "more_tile/more_tick"));
        EXPECT_EQ(gate->urls(), c.gate);
        EXPECT_EQ(popuptest::restrictedNotices(), c.notices);
        // The page, its popups and their leftovers are cleared so that the next round starts with
        // an empty queue. Resetting the pointer also keeps TearDown from disposing of the page
        // twice.
        holder_->dispose();
        holder_.reset();
        queue().killAll();
        pump(300);
    }
}

// One page serves both tiles in turn, which also shows that a refused share does not block the
// more tile.
TEST_F(T3PopupViewTest, AFailedFirstUseMarksPostsAndOpensNothingAndTheNextTapAsksAgain) {
    struct Case {
        const char* tile;
        std::function<void(T3PopupView&)> tap;
        const char* button;
        const char* tick;
        const char* line;
    };
    networks->authenticated.insert(1);
    const Case cases[] = {
        {"share", [](T3PopupView& p) { p.onShareClicked(); }, "sharebtn", "share_tile/share_tick",
         "Share Btn Click : Failed to update gold"},
        {"more", [](T3PopupView& p) { p.onMoreClicked(); }, "morebtn", "more_tile/more_tick",
         "More Btn Click : Failed to update gold"},
    };
    auto page = openAnswered();
    ASSERT_TRUE(page);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        // Emptied so that the expected line can only come from this tap.
        traces.clear();
        c.tap(*page);
        pump(300);
        answer([](const std::string&) { return std::nullopt; });
        EXPECT_TRUE(traced(c.line));
        // Both flags are checked in each round, so a failure on one tile must not mark the other
        // either.
        EXPECT_FALSE(row->share_button_clicked || row->more_button_clicked);
        EXPECT_FALSE(shown(page, c.tick));
        EXPECT_EQ(posts.lines(), Lines{});
        EXPECT_TRUE(gate->urls().empty());
        // The refusal has to end the wait for a reply as well. If the page still took the call as
        // open, this tap would be dropped like the second tap in the sharing test.
        c.tap(*page);
        pump(300);
        EXPECT_EQ(pendingCalls(), (std::vector<Call>{{"feature.updateT3SceneBtnsInfo",
                                                      std::string("show,") + c.button + ",true"}}));
        // Answered so that the next tile starts with no call pending; its own pending list is
        // compared exactly.
        answer([](const std::string&) { return std::nullopt; });
    }
}

TEST_F(T3PopupViewTest, TheMasteredMarkShowsFromMasteryLevelThree) {
    // The scene's record and the theatre's mastery table: scores 450, 600 and 1500 are levels 2.5,
    // 3 and (the cap) 3.
    questtest::prepareStaticData();
    tutorialtest::setReturningPlayersTutorialProgress();
    std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
    int step = 0;
    // Five thresholds become level_1 to level_5. A score of 450 lies halfway between 300 (level 2)
    // and 600 (level 3), hence 2.5, while 1500 reaches the fifth threshold but is capped at 3.
    for (const char* threshold : {"100", "300", "600", "1000", "1500"}) {
        auto r = std::make_shared<backend::VO::RuleVO>();
        r->group = "mastery_t3";
        r->key = "level_" + std::to_string(++step);
        r->value = threshold;
        rules.push_back(r);
    }
    questtest::putTable("RuleVO", rules);
    vess::managers::RuleManager::instance().initialize();
    auto& scenes = vess::managers::hog::HogStaticDataManager::instance();
    scenes.initialize();
    questtest::putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{});
    questtest::putTable("SceneObjectVO", std::vector<std::shared_ptr<backend::VO::SceneObjectVO>>{});
    auto scene = std::make_shared<backend::VO::SceneVO>();
    // The name equals the row's key and the sceneName of the score records below, which is how the
    // page finds its scene and its score.
    scene->name = "show";
    scene->location = "davave_theater";
    questtest::putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{scene});
    ASSERT_TRUE(scenes.getSceneVO("show"));

    struct Case {
        double score;
        bool mastered;
    };
    for (const Case& c : {Case{450, false}, Case{600, true}, Case{1500, true}}) {
        SCOPED_TRACE(c.score);
        Value record = Value::object();
        record.set("sceneName", Value("show"));
        record.set("totalScore", Value(c.score));
        Value payload = Value::object();
        payload.set("userSceneList", Value::array({record}));
        // The scores go straight to the mastery manager, without a gateway call, and before the
        // page opens, so the page is built with them.
        vess::managers::hog::HogMasteryManager::instance().onUserScenes(payload);
        auto page = open();
        ASSERT_TRUE(page);
        EXPECT_EQ(shown(page, "scene_tile/reward_holder/tick_image"), c.mastered);
        holder_->dispose();
        holder_.reset();
    }
}

// Each case runs twice, once left by play and once by close, and both ways out must give the same
// ad calls and launches.
TEST_F(T3PopupViewTest, TheAdZoneShowsOnlyWithAdsOnAndTheTheatreTutorialPlayedAndGoesWithThePage) {
    struct Case {
        const char* what;
        bool ads, played, playing;
        Lines zones;    // built, then played or closed, then disposed
        Lines launches; // the theatre tutorial
    };
    // An Android device, whose ad layer takes the promo page's zone.
    doubles->ads.start({T3PopupView::promopageBannerZone()});
    const std::string zone = T3PopupView::promopageBannerZone();
    // Only the first case shows the zone. With ads on, leaving and disposing each send a hide,
    // even if nothing was shown; with ads off there are no ad calls at all. The launch depends on
    // the tutorial not being played, whether ads are on or off.
    const Case cases[] = {
        {"ads on, tutorial played",
         true,
         true,
         false,
         {"show " + zone + " at 0,-1", "hide " + zone, "hide " + zone},
         {}},
        {"ads on, tutorial not played",
         true,
         false,
         false,
         {"hide " + zone, "hide " + zone},
         {T3PopupView::THEATER_TUTORIAL}},
        {"ads on, a tutorial playing", true, true, true, {"hide " + zone, "hide " + zone}, {}},
        {"ads off", false, false, false, {}, {T3PopupView::THEATER_TUTORIAL}},
    };
    for (const auto& c : cases) {
        for (const bool play : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (play ? ", then play" : ", then close"));
            nativetest::RecordedAds::setGate(c.ads);
            if (c.played) {
                tutorialtest::setReturningPlayersTutorialProgress();
            } else {
                tutorialtest::setReturningPlayerWithout({T3PopupView::THEATER_TUTORIAL});
            }
            // Lives to the end of the round, so the other tutorial is running while the page opens
            // and while it is left.
            std::optional<tutorialtest::TutorialTestRun> playing;
            if (c.playing) {
                playing.emplace("theatre_test_tutorial");
            }
            doubles->ads.calls->clear();
            // Created before the page, because the launch is asked for while the page opens.
            tutorialtest::LaunchAsks launches;
            traces.clear();
            auto page = open();
            ASSERT_TRUE(page);
            if (play) {
                page->onPlayClicked();
            } else {
                page->closeAction();
            }
            // Disposed before the checks, since the last hide in the expected log comes from here.
            holder_->dispose();
            holder_.reset();
            queue().killAll();
            EXPECT_EQ(doubles->ads.log(), c.zones);
            EXPECT_EQ(launches.keys, c.launches);
            EXPECT_EQ(traced("burstly has been disabled by AB tests"), !c.ads);
        }
    }
}

} // namespace
