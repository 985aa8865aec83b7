#include "vess/ui/popups/VessPopup.h"

#include <functional>
#include <stdexcept>
#include <variant>

#include <gtest/gtest.h>

#include "VessPopupTestSupport.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "vess/ui/popups/FullScreenPopup.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace {

using namespace vesspopuptest;
using vess::datatypes::VessPopupCategoryEnum;
using vess::ui::popups::FullScreenPopup;
using vess::ui::popups::PopupViewBase;

class VessPopupTest : public ::testing::Test, public VessPopupFixture {};

// A popup in the network-status category, as the slow-connection popup is.
std::shared_ptr<ProbePopup> netStatus(VessPopupFixture& f) {
    return f.make("net", DisplayWay::Given,
                  VessPopup::CategoryList{&VessPopupCategoryEnum::NET_STATUS_CATEGORY});
}

TEST_F(VessPopupTest, CategoriesDefaultToNormalAndAnEmptyListMeansNone) {
    auto plain = make("plain");
    EXPECT_TRUE(plain->isInCategory(VessPopupCategoryEnum::NORMAL_CATEGORY));
    EXPECT_EQ(plain->categories()->size(), 1U);

    auto none = make("none", DisplayWay::Given, VessPopup::CategoryList{});
    EXPECT_FALSE(none->isInCategory(VessPopupCategoryEnum::NORMAL_CATEGORY));
    // Never held back: a suppressed normal category does not touch it.
    queue.suppressCategory(VessPopupCategoryEnum::NORMAL_CATEGORY);
    EXPECT_EQ(queue.displayPopup(plain), "show_later");
    EXPECT_EQ(queue.displayPopup(none), "display");

    auto two = make("two", DisplayWay::Given,
                    VessPopup::CategoryList{&VessPopupCategoryEnum::SCENE_TYPE_CATEGORY,
                                            &VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY});
    EXPECT_EQ(*two->categories(), (VessPopup::CategoryList{&VessPopupCategoryEnum::SCENE_TYPE_CATEGORY,
                                                           &VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY}));
    EXPECT_FALSE(two->isInCategory(VessPopupCategoryEnum::NORMAL_CATEGORY));
}

// The keys are the vocabulary other parts write as strings; which ones come back after a release
// decides whether a held-back popup is lost.
TEST_F(VessPopupTest, TheCategoryTable) {
    struct Row {
        const r51core::popups::PopupCategory& category;
        const char* key;
        bool canShowLater;
    };
    const Row rows[] = {
        {VessPopupCategoryEnum::NORMAL_CATEGORY, "NORMAL", true},
        {VessPopupCategoryEnum::SCENE_TYPE_CATEGORY, "SCENE", false},
        {VessPopupCategoryEnum::TUTORIAL_TYPE_CATEGORY, "TUTORIAL", true},
        {VessPopupCategoryEnum::NET_STATUS_CATEGORY, "NetStatusPopups", false},
        {VessPopupCategoryEnum::LOADER_CATEGORY, "Loader", false},
        {VessPopupCategoryEnum::LEVEL_UP_CATEGORY, "LEVELUP", true},
        {VessPopupCategoryEnum::STATUS_OVERLAY_CATEGORY, "StatusOverlay", false},
        {VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY, "VeryImportant", false},
        {VessPopupCategoryEnum::VIRAL, "viral", false},
        {VessPopupCategoryEnum::IDLE, "idle", false},
        {VessPopupCategoryEnum::CONVERSATION, "conversation", false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.category.key(), r.key);
        EXPECT_EQ(r.category.canShowLater(), r.canShowLater) << r.key;
    }
    EXPECT_EQ(VessPopupCategoryEnum::DEFAULT_CATEGORIES,
              (VessPopup::CategoryList{&VessPopupCategoryEnum::NORMAL_CATEGORY}));
    EXPECT_EQ(VessPopupCategoryEnum::LEVEL_CATEGORIES,
              (VessPopup::CategoryList{&VessPopupCategoryEnum::LEVEL_UP_CATEGORY}));
}

// The owner's callbacks by the way the popup ends: each runs at most once, a closed popup calls
// them in the order dispose, close, clean-up.
TEST_F(VessPopupTest, TheCallbackOrderTable) {
    struct Case {
        const char* name;
        std::function<void(VessPopupTest&, const std::shared_ptr<ProbePopup>&)> end;
        DisplayWay way;
        Log expected;
    };
    const Case cases[] = {
        {"closed after render",
         [](VessPopupTest& t, const auto& p) {
             ASSERT_EQ(t.queue.displayPopup(p), "display");
             p->closePopup();
         },
         DisplayWay::Given,
         {"p added", "p dispose", "p close(self)", "p cleanup"}},
        {"closed before its display",
         [](VessPopupTest& t, const auto& p) {
             ASSERT_EQ(t.queue.displayPopup(p), "display");
             t.queue.killPopup(p);
             p->complete(); // the cancelled load can no longer render it
         },
         DisplayWay::InRender,
         {"p cleanup"}},
        {"dropped from the queue",
         [](VessPopupTest& t, const auto& p) {
             ASSERT_EQ(t.queue.displayPopup(r51core::ui::UIComponent::create<ProbePopup>(nullptr, "blocker")),
                       "display");
             ASSERT_EQ(t.queue.displayPopup(p), "queue");
             t.queue.killAll();
         },
         DisplayWay::Given,
         {"p cleanup"}},
        {"disposed directly",
         [](VessPopupTest& t, const auto& p) {
             ASSERT_EQ(t.queue.displayPopup(p), "display");
             p->dispose();
             p->dispose();
         },
         DisplayWay::Given,
         {"p added", "p dispose", "p close(self)"}},
        {"closed twice",
         [](VessPopupTest& t, const auto& p) {
             ASSERT_EQ(t.queue.displayPopup(p), "display");
             p->closePopup();
             p->closePopup();
             EXPECT_TRUE(p->isDisposed());
         },
         DisplayWay::Given,
         {"p added", "p dispose", "p close(self)", "p cleanup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto p = make("p", c.way);
        c.end(*this, p);
        EXPECT_EQ(log, c.expected);
        queue.killAll();
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    }
}

// Each slot throws once: the throw is logged, the callback is not called again, the later slots
// still run, and the queue is not left holding the popup.
TEST_F(VessPopupTest, AThrowingCallbackIsLoggedAndTheQueueCarriesOn) {
    auto p = make("p");
    int closes = 0, cleanups = 0, disposes = 0;
    p->onDisposeCB = [&] {
        ++disposes;
        throw std::runtime_error("dispose broke");
    };
    p->onCloseCallback = [&](const std::shared_ptr<VessPopup>&) {
        ++closes;
        throw std::runtime_error("close broke");
    };
    p->onCleanupCallback = [&] {
        ++cleanups;
        throw 7;
    };
    auto next = make("next");
    queue.displayPopup(p);
    queue.displayPopup(next);
    p->closePopup();
    EXPECT_EQ(disposes, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(cleanups, 1);
    EXPECT_TRUE(logger->has("onDisposeCB failed: dispose broke"));
    EXPECT_TRUE(logger->has("onCloseCallback failed: close broke"));
    EXPECT_TRUE(logger->has("onCleanupCallback failed"));
    EXPECT_EQ(queue.numStaged(), 0);
    time.advance(34);
    EXPECT_TRUE(queue.isStaged(next));
}

// A close callback without a parameter is called without one; one with a parameter gets the popup.
TEST_F(VessPopupTest, ACloseCallbackTakesThePopupOrNothing) {
    auto p = make("p");
    int plain = 0;
    p->onCloseCallback = [&] { ++plain; };
    queue.displayPopup(p);
    p->closePopup();
    EXPECT_EQ(plain, 1);
}

TEST_F(VessPopupTest, ThePopupCloseIgnoresPopupsTheQueueDoesNotHold) {
    // On a layer of its own it counts as neither queued nor staged: only the queue's kill closes it.
    auto own = make("own");
    auto ownLayer = std::make_shared<r51core::ui::Layer>(160, nullptr, "own");
    layerManager.addLayer(ownLayer);
    own->setLayer(ownLayer);
    queue.displayPopup(own);
    log.clear();
    own->closePopup();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(queue.killPopup(own));
    EXPECT_TRUE(own->isDisposed());

    // Never handed to the queue.
    auto loose = make("loose");
    log.clear();
    loose->closePopup();
    EXPECT_TRUE(log.empty());

    // Queued: the close is let through and takes it out of the queue.
    auto first = make("first"), second = make("second");
    queue.displayPopup(first);
    ASSERT_EQ(queue.displayPopup(second), "queue");
    log.clear();
    second->closePopup();
    EXPECT_FALSE(queue.isQueued(second));
    EXPECT_EQ(log, (Log{"second cleanup"}));
}

// The dim overlay is black at 0.7; the spinner stands on it while the view loads and holds back
// "NetStatusPopups"; whichever of two loading popups is ready first releases the category.
TEST_F(VessPopupTest, TheSpinnerHoldsBackNetworkStatusPopupsWhileAViewLoads) {
    auto a = make("a", DisplayWay::LoadingWidget), b = make("b", DisplayWay::LoadingWidget);
    queue.displayPopup(a);
    queue.displayIndependantPopup(b);
    ASSERT_TRUE(a->hasSpinner());
    ASSERT_TRUE(b->hasSpinner());
    const auto geometry = a->overlayReference->display()->graphics()->geometry();
    ASSERT_EQ(geometry.fills.size(), 1U);
    const auto* fill = std::get_if<platform::Graphics::SolidFill>(&geometry.fills[0].fill);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->color, 0x000000U);
    EXPECT_DOUBLE_EQ(fill->alpha, 0.7);
    EXPECT_DOUBLE_EQ(geometry.fillBounds.width, 960);
    EXPECT_TRUE(queue.isCategorySuppressed(&VessPopupCategoryEnum::NET_STATUS_CATEGORY));
    EXPECT_EQ(queue.displayPopup(netStatus(*this), true, true), "show_later");

    b->view()->complete();
    EXPECT_FALSE(b->hasSpinner());
    EXPECT_TRUE(a->hasSpinner()) << "the other popup keeps its spinner";
    EXPECT_FALSE(queue.isCategorySuppressed(&VessPopupCategoryEnum::NET_STATUS_CATEGORY));

    // A popup that never finishes loading keeps its spinner until it closes; closing releases.
    auto c = make("c", DisplayWay::LoadingWidget);
    queue.displayIndependantPopup(c);
    EXPECT_TRUE(queue.isCategorySuppressed(&VessPopupCategoryEnum::NET_STATUS_CATEGORY));
    c->closePopup();
    EXPECT_FALSE(queue.isCategorySuppressed(&VessPopupCategoryEnum::NET_STATUS_CATEGORY));

    // A plain sprite is ready at once: no spinner, nothing suppressed.
    auto plain = make("plain");
    queue.displayIndependantPopup(plain);
    EXPECT_FALSE(plain->hasSpinner());
    EXPECT_FALSE(queue.isCategorySuppressed(&VessPopupCategoryEnum::NET_STATUS_CATEGORY));
}

TEST_F(VessPopupTest, AViewAssignedInRenderEntersTheLayerThenAndLaysOutOnlyWhenAsked) {
    auto p = make("p", DisplayWay::InRender);
    queue.displayPopup(p);
    EXPECT_TRUE(p->hasSpinner());
    EXPECT_EQ(log, Log{}) << "no display, so not in its layer yet";
    p->complete();
    EXPECT_EQ(log, (Log{"p added"}));
    EXPECT_EQ(p->layouts, 0) << "the first render is not all ready yet";
    // Centred on the 300 x 200 view in the 960 x 640 area.
    EXPECT_DOUBLE_EQ(p->x(), 330);
    EXPECT_DOUBLE_EQ(p->y(), 220);
    EXPECT_TRUE(queue.isStaged(p));
}

TEST_F(VessPopupTest, AFullScreenPopupKeepsThePositionOfItsView) {
    auto sprite = box(300, 200);
    sprite->setX(12);
    auto full = r51core::ui::UIComponent::create<FullScreenPopup>(std::nullopt, sprite);
    auto centred = make("centred");
    EXPECT_TRUE(full->isFullScreen());
    EXPECT_FALSE(centred->isFullScreen());
    queue.displayPopup(full);
    queue.displayIndependantPopup(centred);
    EXPECT_DOUBLE_EQ(full->x(), 12);
    EXPECT_DOUBLE_EQ(full->y(), 0);
    EXPECT_DOUBLE_EQ(centred->x(), 430);
    r51core::Game::setAppWidth(1000);
    platform::Event resize("resize");
    stage->dispatchEvent(resize);
    EXPECT_DOUBLE_EQ(centred->x(), 450);
    EXPECT_DOUBLE_EQ(full->x(), 12);
}

// Pause and resume are not counted: the first pausing popup to leave restarts the map.
TEST_F(VessPopupTest, PausingPopupsPauseTheWorldScreensOfTheCurrentView) {
    auto world = std::make_shared<FakeWorldScreen>();
    auto view = std::make_shared<r51core::ui::View>(std::vector<std::shared_ptr<r51core::ui::Screen>>{world});
    r51core::ui::ViewManager::instance().setCurrentView(view);

    auto keepsRunning = make("result", DisplayWay::Given, std::nullopt, false);
    queue.displayPopup(keepsRunning);
    EXPECT_FALSE(world->paused);
    keepsRunning->closePopup();

    auto first = make("first"), second = make("second");
    queue.displayPopup(first);
    queue.displayIndependantPopup(second);
    EXPECT_TRUE(world->paused);
    EXPECT_EQ(world->pauses, 2);
    first->closePopup();
    EXPECT_FALSE(world->paused) << "resumed although the second popup still shows";
}

class ViewInConstructorPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "vesspopuptest::ViewInConstructorPopup";
    explicit ViewInConstructorPopup(ConstructionKey key) : VessPopup(key) { display(view); }
    std::shared_ptr<PopupViewBase> view =
        r51core::assets::WaitingForAssetsSprite::create<PopupViewBase>(false);
};

// A popup view can close the popup that holds it, however it was given.
TEST_F(VessPopupTest, AHostedViewLearnsItsPopup) {
    platform::ClassRegistry::instance().registerClass<ViewInConstructorPopup>(
        ViewInConstructorPopup::QUALIFIED_NAME, {});
    auto early = r51core::ui::UIComponent::create<ViewInConstructorPopup>();
    EXPECT_EQ(early->view->hostPopup.lock(), early);

    auto view = r51core::assets::WaitingForAssetsSprite::create<PopupViewBase>(false);
    auto given = r51core::ui::UIComponent::create<VessPopup>(std::nullopt, view);
    EXPECT_TRUE(view->hostPopup.expired()) << "a queued display is applied only when the popup renders";
    queue.displayPopup(given);
    EXPECT_EQ(view->hostPopup.lock(), given);
}

} // namespace

namespace {

using vesspopuptest::DisplayWay;
using vesspopuptest::Log;
using vesspopuptest::ProbePopup;

class VessPopupLateLoadTest : public ::testing::Test, public vesspopuptest::VessPopupFixture {
protected:
    // The queue's popup events on the bus, written into the probes' own log.
    void hearPopupEvents() {
        using r51core::popups::PopupEvent;
        for (const char* type :
             {PopupEvent::POPUP_CREATED, PopupEvent::POPUP_ADDED_TO_STAGE, PopupEvent::POPUP_SHOWN,
              PopupEvent::POPUP_REMOVED, PopupEvent::POPUP_REMOVED_FROM_STAGE}) {
            heard.emplace_back(r51core::managers::GlobalEventManager::instance().addEventListener(
                type, [this](platform::Event& e) {
                    const auto& popup = static_cast<PopupEvent&>(e).popup;
                    auto* probe = dynamic_cast<ProbePopup*>(popup.get());
                    log.push_back((probe != nullptr ? probe->name : std::string("?")) + " event " + e.type());
                }));
        }
    }
    [[nodiscard]] bool netStatusHeld() const {
        return queue.isCategorySuppressed(&vess::datatypes::VessPopupCategoryEnum::NET_STATUS_CATEGORY);
    }
    std::vector<platform::ScopedListener> heard;
};

} // namespace

// A popup whose display comes late. Its own assets late: the queue's "on_show_popup" comes at
// staging, and the popup joins its layer and announces itself when they arrive. Ready itself with
// a view still loading: it joins its layer at staging and announces itself before the queue does;
// the view's readiness only takes the spinner down. Either way the spinner holds the
// network-status popups back until then, and closing goes dispose, removal, close, clean-up.
TEST_F(VessPopupLateLoadTest, ALateLoadingPopupsEventsKeepTheirOrder) {
    struct Case {
        const char* name;
        DisplayWay way;
        Log atStaging; // creation and staging
        Log atReady;   // when the late part arrives
    };
    const Case cases[] = {
        {"its own assets come late",
         DisplayWay::InRender,
         {"p event popupEvent_created", "p event on_show_popup"},
         {"p added", "p event popupEvent_addedToStage", "p event on_show_popup"}},
        {"its view loads late",
         DisplayWay::LoadingWidget,
         {"p event popupEvent_created", "p added", "p event popupEvent_addedToStage", "p event on_show_popup",
          "p event on_show_popup"},
         {}},
    };
    hearPopupEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto p = make("p", c.way);
        ASSERT_EQ(queue.displayPopup(p), "display");
        EXPECT_TRUE(p->hasSpinner());
        EXPECT_TRUE(netStatusHeld());
        EXPECT_EQ(log, c.atStaging);
        log.clear();
        c.way == DisplayWay::InRender ? p->complete() : p->view()->complete();
        EXPECT_FALSE(p->hasSpinner());
        EXPECT_FALSE(netStatusHeld());
        EXPECT_EQ(log, c.atReady);
        log.clear();
        p->closePopup();
        EXPECT_EQ(log, (Log{"p dispose", "p event popupEvent_removedFromStage", "p close(self)", "p cleanup",
                            "p event popupEvent_remove"}));
        queue.killAll();
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    }
}

// The spinner's release is guarded: a popup that ends while loading (closed, killed or disposed)
// releases the network-status popups once; neither its view finishing afterwards nor a popup that
// never had a spinner ending releases the category another loading popup still holds.
TEST_F(VessPopupLateLoadTest, AGonePopupsLateViewReleasesNothing) {
    struct Case {
        const char* name;
        std::function<void(VessPopupLateLoadTest&, const std::shared_ptr<ProbePopup>&)> end;
    };
    const Case cases[] = {
        {"closed", [](VessPopupLateLoadTest&, const auto& p) { p->closePopup(); }},
        {"killed with the queue", [](VessPopupLateLoadTest& t, const auto& p) { t.queue.killPopup(p); }},
        {"disposed", [](VessPopupLateLoadTest&, const auto& p) { p->dispose(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto gone = make("gone", DisplayWay::LoadingWidget);
        queue.displayIndependantPopup(gone);
        auto view = gone->view();
        ASSERT_TRUE(view);
        c.end(*this, gone);
        EXPECT_FALSE(netStatusHeld()) << "the popup's end released its spinner";

        auto still = make("still", DisplayWay::LoadingWidget);
        queue.displayIndependantPopup(still);
        ASSERT_TRUE(netStatusHeld());
        gone.reset(); // the queue may still hold it: the view's late readiness must not reach it
        view->complete();
        EXPECT_TRUE(netStatusHeld()) << "the other loading popup still holds the category";
        EXPECT_TRUE(still->hasSpinner());

        // A popup that never had a spinner ends: its release has nothing to give back.
        auto plain = make("plain");
        queue.displayIndependantPopup(plain);
        plain->closePopup();
        EXPECT_TRUE(netStatusHeld()) << "a popup without a spinner released the category";

        still->view()->complete();
        EXPECT_FALSE(netStatusHeld());
        queue.killAll();
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    }
}
