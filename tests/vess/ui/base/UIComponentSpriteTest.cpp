/*
 * Checks the life of a widget from loading through readiness and layout to disposal. A probe
 * widget logs its hooks and counts its layouts, and in pending mode its asset batch ends only when
 * the test calls complete or fail. Layouts and next-frame calls are queued and run when the test
 * sends a frame event by tick, or validates the layout queue directly. The event manager, layout
 * queue, popup front and text manager are process-wide singletons, so SetUp puts a fresh popup
 * recorder and an emptied queue in place before a test starts.
 */
#include "vess/ui/base/UIComponentSprite.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/GatewayFixture.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Event.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/BadConnectionTextEnum.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace {

using r51core::assets::AssetWaiter;
using r51core::assets::WaitingForAssetsSprite;
using vess::ui::UIComponentSprite;

// A widget on a fake waiter: with `pending` its batch completes or fails only when the test says.
class Probe : public UIComponentSprite {
public:
    // Writing the pause flag in the constructor puts it in force before anything can complete. The
    // log may be null, and then the probe only counts.
    Probe(ConstructionKey key, std::vector<std::string>* log = nullptr, bool pending = false,
          bool paused = false)
        : UIComponentSprite(key), log_(log), pending_(pending) {
        assetArrivalPaused_ = paused;
    }
    // Hands the completion handler an event made on the spot, so the widget runs its real
    // readiness path without any download. Calling it on a widget that still waits for children
    // does not make it ready.
    void complete() {
        platform::Event e(AssetWaiter::INSTANCES_COMPLETE_EVENT);
        onAssetsAndInstancesComplete(e);
    }
    void fail() {
        platform::Event e(AssetWaiter::DOWNLOAD_FAILED_EVENT);
        assetDownloadingFailed(e);
    }
    // The arguments are used twice: they are part of the key under which the call is queued, and
    // the callback notes them. A logged "next 1" therefore shows which of several calls with one
    // tag ran, and "next -" stands for a call without arguments.
    void later(const std::string& tag, std::optional<std::string> args) {
        doNextFrame(
            tag, [this, args] { note("next " + args.value_or("-")); }, args);
    }
    // A 100 x 50 drawing of its own.
    void drawBox(double w = 100, double h = 50) {
        graphics()->beginFill(0xff0000);
        graphics()->drawRect(0, 0, w, h);
        graphics()->endFill();
    }
    int layouts = 0;
    int built = 0;
    int childReady = 0;

protected:
    void startDownloadingAssets() override {
        // A pending probe skips the base step, so its batch stays open until complete or fail is
        // called; other probes go through the base and are ready when create returns.
        if (!pending_) {
            UIComponentSprite::startDownloadingAssets();
        }
    }
    void onAssetsArrived() override {
        ++built;
        note("built");
    }
    void afterAssetsArrived() override {
        // Noted ahead of the base call, so "after" stands before anything the base call itself
        // logs.
        note("after");
        UIComponentSprite::afterAssetsArrived();
    }
    void childIsReady(WaitingForAssetsSprite* child) override {
        // Counts reports, not registrations: a child listed twice is counted once, and a child
        // that was ready beforehand is counted too.
        ++childReady;
        UIComponentSprite::childIsReady(child);
    }
    void updateLayout() override {
        // Raised for a layout that really ran, so tests compare it with an earlier value to tell
        // gathered requests from executed ones.
        ++layouts;
        note("layout");
        UIComponentSprite::updateLayout();
    }

private:
    void note(const std::string& s) {
        if (log_) {
            log_->push_back(s);
        }
    }
    // Not owned. The vector has to outlive the probe, which still writes to it from queued calls.
    std::vector<std::string>* log_;
    bool pending_;
};

class UIComponentSpriteTest : public ::testing::Test {
protected:
    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    std::vector<std::string> log;

    void SetUp() override {
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        // The queue outlives a single test, so entries left by an earlier one would otherwise be
        // laid out by this test's first tick.
        vess::ui::UILayoutManager::instance().reset();
    }
    // Stands for one frame. Both the queued next-frame calls and the gathered layouts run from
    // this event; without it, invalidated widgets simply stay queued.
    static void tick() {
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
    std::shared_ptr<Probe> pending(bool paused = false) {
        return WaitingForAssetsSprite::create<Probe>(&log, true, paused);
    }
};

// --- readiness

TEST_F(UIComponentSpriteTest, AWidgetThatDeclaresNothingIsReadyAndLaidOutWhenCreateReturns) {
    auto w = WaitingForAssetsSprite::create<Probe>(&log);
    EXPECT_TRUE(w->isAllReady());
    EXPECT_TRUE(w->assetsAlreadyLoaded());
    EXPECT_EQ(log, (std::vector<std::string>{"built", "after", "layout"}))
        << "the first layout happens inside the readiness call";
}

TEST_F(UIComponentSpriteTest, APausedWidgetBuildsWhenThePauseLiftsOrItReachesTheStage) {
    auto w = pending(true);
    // The batch is finished but the pause holds back the build. Lifting the pause then does the
    // whole sequence at once, with no second completion needed.
    w->complete();
    EXPECT_FALSE(w->isAllReady());
    EXPECT_EQ(w->built, 0);
    w->setAssetArrivalPaused(false);
    EXPECT_EQ(log, (std::vector<std::string>{"built", "after", "layout"}));

    // After readiness a pause only withholds isAllReady; lifting it runs the after-hook again.
    int ready = 0;
    // Added after the first readiness, so the count of 1 below belongs to the second lifting
    // alone. The build hook is not repeated: built stays at 1.
    platform::ScopedListener l =
        w->addEventListener(Probe::ASSETS_READY_EVENT, [&](platform::Event&) { ++ready; });
    w->setAssetArrivalPaused(true);
    EXPECT_FALSE(w->isAllReady());
    w->setAssetArrivalPaused(false);
    EXPECT_EQ(w->built, 1);
    EXPECT_EQ(ready, 1);

    // Reaching the stage lifts a pause set before the base ran.
    log.clear();
    auto staged = pending(true);
    staged->complete();
    auto root = std::make_shared<platform::Sprite>();
    // The event is sent by hand, as the widget only needs to hear that it was added and not to sit
    // on a real stage.
    platform::Event added(platform::Event::ADDED_TO_STAGE);
    staged->dispatchEvent(added);
    EXPECT_TRUE(staged->isAllReady());
    EXPECT_EQ(staged->built, 1);
}

TEST_F(UIComponentSpriteTest, CompletionCallbacksRunLastInFirstOutThenTheEvent) {
    auto w = pending();
    std::vector<std::string> order;
    // Callbacks run from the newest to the oldest, so one that relies on another's work has to be
    // added before it. Listeners of the ready event come after both.
    w->addCompletionCallback([&] { order.push_back("first"); });
    w->addCompletionCallback([&] { order.push_back("second"); });
    platform::ScopedListener l =
        w->addEventListener(Probe::ASSETS_READY_EVENT, [&](platform::Event&) { order.push_back("event"); });
    w->complete();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "event"}));
}

TEST_F(UIComponentSpriteTest, WaitedForChildrenHoldReadinessUntilTheLastArrives) {
    auto parent = pending();
    parent->hideUntilAssetsLoad = true;
    auto a = pending(), b = pending();
    EXPECT_TRUE(parent->waitForChild(a));
    // The second call still answers true but does not make a second entry: one completion of a
    // settles it, and childReady goes to 1 and not to 2.
    EXPECT_TRUE(parent->waitForChild(a)) << "registered once, still waited for";
    EXPECT_TRUE(parent->waitForChild(b));
    EXPECT_FALSE(parent->visible()) << "hidden while it waits for a child";
    // The parent's own batch is done here, yet two children are open. Readiness needs both
    // conditions, and the last child to arrive triggers it.
    parent->complete();
    EXPECT_FALSE(parent->isAllReady());
    a->complete();
    EXPECT_FALSE(parent->isAllReady());
    EXPECT_EQ(parent->childReady, 1);
    b->complete();
    EXPECT_TRUE(parent->isAllReady());
    EXPECT_EQ(parent->childReady, 2);
    EXPECT_TRUE(parent->visible());
    EXPECT_EQ(parent->built, 1);

    auto late = pending();
    EXPECT_FALSE(parent->waitForChild(late)) << "after readiness nothing is waited for";
    auto ready = WaitingForAssetsSprite::create<Probe>();
    auto other = pending();
    // False means that there is nothing to wait for, though the child is still reported. A caller
    // must not read it as a failure.
    EXPECT_FALSE(other->waitForChild(ready));
    EXPECT_EQ(other->childReady, 1) << "a ready child is reported at once and not listed";
}

TEST_F(UIComponentSpriteTest, AddChildWaitsOnlyWhileLoadingWithWaitForChildren) {
    auto parent = pending();
    // With this flag a plain addChild registers a loading child just as waitForChild does. It
    // matters only while the parent itself is loading.
    parent->waitForChildren = true;
    auto child = pending();
    parent->addChild(child);
    parent->complete();
    EXPECT_FALSE(parent->isAllReady());
    child->complete();
    EXPECT_TRUE(parent->isAllReady());

    auto after = pending();
    parent->addChild(after);
    EXPECT_TRUE(parent->isAllReady()) << "a child added after readiness is not waited for";
}

TEST_F(UIComponentSpriteTest, DisposingALoadingWidgetDisposesTheChildrenItWaitsFor) {
    auto parent = pending();
    auto child = pending();
    parent->waitForChild(child);
    parent->dispose();
    EXPECT_TRUE(child->isDisposed());
    parent->dispose(); // harmless
    // The child finishes after both were disposed. If the parent were still listening, this would
    // build a widget that is already gone.
    child->complete();
    EXPECT_EQ(parent->built, 0) << "a child's late readiness does not reach the disposed parent";
}

TEST_F(UIComponentSpriteTest, AFailedBatchOpensTheRefreshPopupInTheDeviceLocaleOrTheLoadedTexts) {
    struct Case {
        const char* name;
        const char* deviceLocale;
        const char* texts; // null: none loaded
        std::string header, body;
    };
    using vess::datatypes::BadConnectionTextEnum;
    // Looks up the expected text under the table's own key form, so the cases also cover how a
    // device locale is mapped: "de-DE" has to find "de_de", and a bare "ja" has to find "ja_jp".
    const auto header = [](const char* locale) {
        return BadConnectionTextEnum::textFor(BadConnectionTextEnum::NO_SERVER_CONNECTION_HEADER_MAP(),
                                              locale);
    };
    const auto body = [](const char* locale) {
        return BadConnectionTextEnum::textFor(BadConnectionTextEnum::NO_SERVER_CONNECTION_BODY_MAP(), locale);
    };
    const Case cases[] = {
        {"built-in English", "en-US", nullptr, header("en_us"), body("en_us")},
        {"built-in German on a German device", "de-DE", nullptr, header("de_de"), body("de_de")},
        {"built-in Japanese on a Japanese device", "ja", nullptr, header("ja_jp"), body("ja_jp")},
        {"loaded texts", "de-DE",
         "<texts><generic><REFRESH>Neu laden</REFRESH><ASSETS_LOAD_FAIL>Bilder fehlen</ASSETS_LOAD_FAIL>"
         "</generic></texts>",
         "Neu laden", "Bilder fehlen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, so it is emptied for the size check to count this
        // case's popup alone.
        popups->refreshes.clear();
        platform::Capabilities::setLanguages({c.deviceLocale});
        // The text manager is a singleton and nothing here unloads its texts, so the case that
        // loads them stands last. Moved up, it would change what the built-in cases after it see.
        // Its device is German as well, which shows that loaded texts win over the built-in ones.
        if (c.texts) {
            r51core::managers::I18nManager::instance().parse(c.texts);
        }
        auto w = pending();
        w->fail();
        ASSERT_EQ(popups->refreshes.size(), 1u);
        EXPECT_EQ(popups->refreshes[0].title, c.header);
        EXPECT_EQ(popups->refreshes[0].body, c.body);
        EXPECT_FALSE(w->isAllReady());
        EXPECT_EQ(w->built, 0);
    }
}

// --- deferred layout

TEST_F(UIComponentSpriteTest, ExplicitSizesAreReportedByMeasureTypeWithoutScaling) {
    auto w = WaitingForAssetsSprite::create<Probe>();
    w->drawBox();
    int resizes = 0;
    platform::ScopedListener l = w->addEventListener(platform::Event::RESIZE, [&](platform::Event& e) {
        ++resizes;
        EXPECT_FALSE(e.bubbles());
    });
    w->widthAlgorithm = UIComponentSprite::MEASURE_EXPLICIT;
    EXPECT_EQ(w->width(), 0) << "unset explicit width";
    w->widthAlgorithm = UIComponentSprite::MEASURE_AUTO;
    w->setWidth(300);
    // The same width again is no change and sends no second resize, which is why the count stays
    // at 1.
    w->setWidth(300);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(w->scaleX(), 1);
    // The drawing keeps its 100 px: an explicit width is reported by width() but does not stretch
    // the content.
    EXPECT_EQ(w->actualWidth(), 100);
    struct Case {
        std::uint32_t measure;
        double width;
    };
    // With an explicit width of 300 over a drawing of 100, AUTO and EXPLICIT report 300. The
    // others fall back to the drawing, PROXY among them because no proxy has been set yet.
    for (auto c :
         {Case{UIComponentSprite::MEASURE_AUTO, 300}, Case{UIComponentSprite::MEASURE_ACTUAL, 100},
          Case{UIComponentSprite::MEASURE_EXPLICIT, 300}, Case{UIComponentSprite::MEASURE_PROCESSED, 100},
          Case{UIComponentSprite::MEASURE_PROXY, 100}, Case{5, 100}}) {
        w->widthAlgorithm = c.measure;
        EXPECT_EQ(w->width(), c.width) << "measure " << c.measure;
    }
    auto proxy = std::make_shared<platform::Shape>();
    proxy->graphics()->beginFill(0);
    proxy->graphics()->drawRect(0, 0, 42, 7);
    w->setWidthAndHeightProxy(proxy);
    EXPECT_EQ(w->width(), 42);
    EXPECT_EQ(w->height(), 7);
    // Removing the proxy goes to AUTO and not back to the measure in use before, which was the
    // loop's last value.
    w->setWidthAndHeightProxy(nullptr);
    EXPECT_EQ(w->widthAlgorithm, UIComponentSprite::MEASURE_AUTO);

    // The minimum measure reaches from the parent's origin to the far edge.
    auto parent = std::make_shared<platform::Sprite>();
    auto m = WaitingForAssetsSprite::create<Probe>();
    m->drawBox(50, 10);
    m->widthAlgorithm = UIComponentSprite::MEASURE_MINIMUM;
    EXPECT_EQ(m->width(), 50) << "no parent: the actual width";
    parent->addChild(m);
    m->setX(10);
    // The offset of 10 plus the width of 50. Moving the widget therefore changes its width under
    // this measure.
    EXPECT_EQ(m->width(), 60);
}

TEST_F(UIComponentSpriteTest, InvalidationIsGatheredIntoOneLayoutPerRun) {
    auto w = WaitingForAssetsSprite::create<Probe>();
    // Creation has already done a first layout, so the test compares with this value and not with
    // 0. Four requests then cost one layout, and the second tick finds nothing left to do.
    const int before = w->layouts;
    w->invalidate();
    w->setExplicitWidth(10);
    w->setSize(20, 30);
    w->invalidate();
    tick();
    EXPECT_EQ(w->layouts, before + 1);
    tick();
    EXPECT_EQ(w->layouts, before + 1);
}

TEST_F(UIComponentSpriteTest, ALoadingWidgetIsNeverLaidOutAndAReadyOneReactsToChildrenAtOnce) {
    auto loading = pending();
    loading->addChild(std::make_shared<platform::Sprite>());
    loading->invalidate();
    tick();
    // Neither a new child nor invalidate gets through while the widget is loading; its first
    // layout comes with readiness.
    EXPECT_EQ(loading->layouts, 0);

    int bubblingResizes = 0;
    auto root = std::make_shared<platform::Sprite>();
    root->addChild(loading);
    platform::ScopedListener l = root->addEventListener(
        platform::Event::RESIZE, [&](platform::Event& e) { bubblingResizes += e.bubbles() ? 1 : 0; });
    loading->complete();
    EXPECT_EQ(loading->layouts, 1);
    EXPECT_EQ(bubblingResizes, 1) << "readiness ends with a bubbling resize";

    loading->addChild(std::make_shared<platform::Sprite>());
    // No tick lies between the two lines, so this layout did not wait for the queue.
    EXPECT_EQ(loading->layouts, 2) << "laid out before addChild returns";
}

TEST_F(UIComponentSpriteTest, ChildEventsAreStoppedOrIgnoredByTheFlags) {
    auto w = WaitingForAssetsSprite::create<Probe>();
    auto child = WaitingForAssetsSprite::create<Probe>();
    w->addChild(child);
    const int base = w->layouts;
    w->listenToChildEvents = false;
    int seenByOthers = 0;
    // This listener is added after the widget began listening to the child through addChild.
    // Events reach listeners in the order they were added, so the widget can stop the resize
    // before it gets here.
    platform::ScopedListener l =
        child->addEventListener(platform::Event::RESIZE, [&](platform::Event&) { ++seenByOthers; });
    child->setWidth(77);
    EXPECT_EQ(w->layouts, base);
    EXPECT_EQ(seenByOthers, 0) << "stopped also for later listeners on the child";

    w->listenToChildEvents = true;
    // An ordinary sprite would cause a layout at once, as the test above shows. The text field is
    // left out although listening is switched on again.
    w->addChild(std::make_shared<r51core::ui::CustomTextField>());
    EXPECT_EQ(w->layouts, base) << "a framework text field is ignored";
}

TEST_F(UIComponentSpriteTest, NextFrameCallsAreKeyedByTagAndArgumentsAndCancelledByDispose) {
    auto w = WaitingForAssetsSprite::create<Probe>(&log);
    log.clear();
    w->later("f", std::nullopt);
    w->later("f", std::nullopt);
    w->later("f", std::string("1")); // dropped: pending without arguments
    tick();
    EXPECT_EQ(log, std::vector<std::string>{"next -"});

    log.clear();
    // Different arguments make separate calls, run in the order they were asked for. The repeated
    // "2" matches one still queued and is dropped, so three requests give two runs.
    w->later("g", std::string("1"));
    w->later("g", std::string("2"));
    w->later("g", std::string("2"));
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"next 1", "next 2"}));

    log.clear();
    w->later("h", std::nullopt);
    // Disposal empties the widget's own list of calls as well, which the count below confirms. The
    // callback holds a bare this pointer, so it must not run once the widget is gone.
    w->dispose();
    tick();
    EXPECT_TRUE(log.empty()) << "a disposed widget's calls never run";
    EXPECT_EQ(w->pendingNextFrameCalls(), 0u);
}

TEST_F(UIComponentSpriteTest, DisposeLeavesTheParentAndTheQueueAndCallsBackOnce) {
    auto parent = std::make_shared<platform::Sprite>();
    auto w = WaitingForAssetsSprite::create<Probe>();
    parent->addChild(w);
    auto kept = std::make_shared<platform::Sprite>();
    w->addChild(kept);
    int called = 0;
    w->onDisposeCB = [&] { ++called; };
    // Puts the widget into the layout queue, so that disposal has an entry to take out.
    w->invalidate();
    w->dispose();
    w->dispose();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(w->parent(), nullptr);
    // The child is released from the list even though the test still holds a reference to it.
    EXPECT_EQ(w->numChildren(), 0);
    EXPECT_EQ(vess::ui::UILayoutManager::instance().size(), 0u);
    EXPECT_FALSE(w->invalidated());
}

TEST_F(UIComponentSpriteTest, ReplaceClipPutsAnEmptyWidgetOnTopWhereTheArtStood) {
    auto parent = std::make_shared<platform::Sprite>();
    auto art = std::make_shared<platform::Sprite>();
    art->setX(5);
    art->setScaleY(2);
    parent->addChild(art);
    parent->addChild(std::make_shared<platform::Sprite>());
    parent->addChild(std::make_shared<platform::Sprite>());
    auto owner = WaitingForAssetsSprite::create<Probe>();
    // The art stood at index 0 of three children. It leaves and the widget goes on top at index 2,
    // so the count stays at 3 while the stacking order changes. Position and scale are taken over
    // from the art.
    auto widget = owner->replaceClip(art);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(parent->numChildren(), 3);
    EXPECT_EQ(parent->getChildAt(2), widget);
    EXPECT_EQ(art->parent(), nullptr);
    EXPECT_EQ(widget->x(), 5);
    EXPECT_EQ(widget->scaleY(), 2);
}

TEST_F(UIComponentSpriteTest, ChildrenAddedWhenReadyAndPrioritiesPassedDown) {
    auto parent = WaitingForAssetsSprite::create<Probe>();
    auto loading = pending();
    parent->addChildWhenReady(loading);
    // Until it is ready the child has no parent at all, so code that expects to find it among the
    // children must wait too.
    EXPECT_EQ(loading->parent(), nullptr);
    loading->complete();
    EXPECT_EQ(loading->parent(), parent.get());
    auto ready = WaitingForAssetsSprite::create<Probe>();
    parent->addChildWhenReady(ready);
    EXPECT_EQ(ready->parent(), parent.get()) << "a ready child at once";

    // A plain container in between passes the value on unchanged.
    auto plain = std::make_shared<platform::Sprite>();
    auto inner = WaitingForAssetsSprite::create<Probe>();
    plain->addChild(inner);
    parent->addChild(plain);
    // A child widget gets its parent's value plus one, here 6. The plain sprite adds no step of
    // its own, so the widget inside it gets 6 as well and not 7.
    parent->setValidationPriority(5);
    EXPECT_EQ(loading->validationPriority(), 6u);
    EXPECT_EQ(inner->validationPriority(), 6u);
}

TEST_F(UIComponentSpriteTest, AStageResizeCountsOnlyOnceReadyAndInvalidatesOnTheNextTick) {
    auto stage = std::make_shared<platform::Stage>(200, 100);
    auto loading = pending();
    stage->addChild(loading);
    platform::Event resize(platform::Event::RESIZE);
    stage->dispatchEvent(resize);
    EXPECT_EQ(loading->pendingNextFrameCalls(), 0u) << "ignored before readiness";

    auto w = WaitingForAssetsSprite::create<Probe>();
    stage->addChild(w);
    // Works off layouts that adding to the stage may have queued, so the count taken next starts
    // from a settled state.
    vess::ui::UILayoutManager::instance().validateStack();
    const int before = w->layouts;
    stage->dispatchEvent(resize);
    EXPECT_FALSE(w->invalidated());
    // The resize only queues a next-frame call. The first tick runs that call, which marks the
    // widget invalid, and the layout follows on the second tick.
    tick();
    EXPECT_TRUE(w->invalidated());
    tick();
    EXPECT_EQ(w->layouts, before + 1);
}

TEST_F(UIComponentSpriteTest, DebugBoundsFollowTheWidgetOnTheStageAndGoWithIt) {
    auto stage = std::make_shared<platform::Stage>(200, 100);
    auto w = WaitingForAssetsSprite::create<Probe>();
    w->drawBox(40, 20);
    w->setX(30);
    stage->addChild(w);
    w->setDebugDisplayAreaColor(0x80FF0000);
    w->setDebugDisplayArea(true);
    // The bounds shape comes with a layout, so the queue is run now instead of waiting for a tick.
    // The shape then sits on the stage beside the widget and not inside it.
    vess::ui::UILayoutManager::instance().validateStack();
    ASSERT_EQ(stage->numChildren(), 2);
    auto shape = stage->getChildAt(1);
    // Measured in stage coordinates: the 40 px box drawn at x 30 has to be covered exactly where
    // it appears.
    auto bounds = shape->getRect(stage.get());
    EXPECT_EQ(bounds.x, 30);
    EXPECT_EQ(bounds.width, 40);
    w->setDebugDisplayArea(false);
    EXPECT_EQ(stage->numChildren(), 1) << "switched off, the shape goes";

    w->setDebugDisplayArea(true);
    vess::ui::UILayoutManager::instance().validateStack();
    EXPECT_EQ(stage->numChildren(), 2);
    // The shape is a child of the stage, so leaving the widget's parent would not remove it;
    // disposal has to take it away separately.
    w->dispose();
    EXPECT_EQ(stage->numChildren(), 0) << "the widget and its shape leave together";
    // No object means no shape, and null comes back.
    EXPECT_EQ(UIComponentSprite::drawDisplayBounds(nullptr), nullptr);
}

TEST_F(UIComponentSpriteTest, DictionaryContentsAreDisposedOnceAndDeletedOnRequest) {
    std::map<std::string, std::shared_ptr<platform::DisplayObject>> map;
    auto a = WaitingForAssetsSprite::create<Probe>();
    // Counts the calls of the dispose callback; 1 is the expected result after two passes.
    int disposedTwice = 0;
    a->onDisposeCB = [&] { ++disposedTwice; };
    map["a"] = a;
    map["plain"] = std::make_shared<platform::Sprite>();
    // With false the entries stay in the map, so the second pass meets a widget that is already
    // disposed and must not call back again. With true the map is emptied too. The plain sprite
    // shows that the map may hold objects that are not widgets.
    UIComponentSprite::disposeDictionaryContents(map, false);
    UIComponentSprite::disposeDictionaryContents(map, true);
    EXPECT_TRUE(a->isDisposed());
    EXPECT_EQ(disposedTwice, 1);
    EXPECT_TRUE(map.empty());
}

} // namespace
