// The start-up splash on the virtual clock: the intro splash's texts, ticker, logos and layout, and
// the component's hide handshake with the tutorial, the popup framework and the device reports
// answered by doubles.
#include "vess/ui/overlays/SplashOverlay.h"

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClipLibraryWriter.h"
#include "backend/IdlePopupFront.h"
#include "backend/seams/SeamRegistry.h"
#include "extensions/device/NativeDevice.h"
#include "platform/amf/Value.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MovieClip.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "platform/storage/FileStore.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/assets/UnreachableCdn.h"
#include "r51core/device/StageReference.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "vess/HOG/ui/VideoUI.h"
#include "vess/managers/GamePausedPopupManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/overlays/MobileIntroSplashOverlay.h"
#include "vess/ui/overlays/SplashOverlayComponent.h"

namespace {

using platform::amf::Value;
using vess::ui::overlays::MobileIntroSplashOverlay;
using vess::ui::overlays::SplashOverlay;
using vess::ui::overlays::SplashOverlayComponent;

// Launch parameters with one string.
Value param(const char* key, const char* text) {
    Value v = Value::object();
    v.set(key, Value::string(text));
    return v;
}

// The pause manager the splash arms: a process singleton, called directly.
vess::managers::GamePausedPopupManager& pauseManager() {
    return vess::managers::GamePausedPopupManager::instance();
}

struct CountingPopupFront : backend::seams::IdlePopupFront {
    int slowConnectionCloses = 0;
    void closeSlowConnectionPopups() override { ++slowConnectionCloses; }
};

class SplashTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    testsupport::TempDir app, storage;
    std::vector<std::string> languages = platform::Capabilities::languages();
    std::shared_ptr<CountingPopupFront> popups = std::make_shared<CountingPopupFront>();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();

    void SetUp() override {
        auto& files = platform::FileStore::instance();
        files.setRoot(platform::FileRoot::Application, app.path());
        files.setRoot(platform::FileRoot::Storage, storage.path());
        // The packaged bar as the generator writes it; the pictures are left out, so the drawn
        // stand-ins show (and say so in the log).
        const auto bar = app.path() / "flash/embed/splash/SplashProgressBar.clip";
        std::filesystem::create_directories(bar.parent_path());
        const auto bytes = contentgen::writeClipLibrary(contentgen::splashBarLibrary());
        std::ofstream(bar, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        platform::Capabilities::setLanguages({"en-US"});
        auto& seams = backend::seams::SeamRegistry::instance();
        tutorialtest::setReturningPlayersTutorialProgress();
        pauseManager().isGameNotInSplashScreen = false;
        seams.set<backend::seams::IPopupFront>(popups);
        r51core::device::StageReference::setStage(stage.get());
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        stage->addChild(displayRoot);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(std::make_shared<platform::gpu::Sprite>());
        vess::ui::LayerEnum::stackLayers(displayRoot, std::make_shared<platform::gpu::Sprite>());
    }
    void TearDown() override {
        platform::Capabilities::setLanguages(languages);
        auto& seams = backend::seams::SeamRegistry::instance();
        pauseManager().isGameNotInSplashScreen = false;
        seams.set<backend::seams::IPopupFront>(nullptr);
        r51core::device::StageReference::setStage(nullptr);
        vess::tutorial::TutorialManager::instance().setIntroParts({});
    }
    int welcomes = 0;

    // The start's splash on the splash layer, as the root puts it there.
    std::shared_ptr<SplashOverlayComponent> splash() {
        auto overlay = r51core::assets::WaitingForAssetsSprite::create<MobileIntroSplashOverlay>();
        auto component = r51core::ui::UIComponent::create<SplashOverlayComponent>(overlay);
        // The tutorial's intro on the intro video, handed in as the game root does; the welcome
        // popup after it is only recorded.
        using Parts = vess::tutorial::TutorialManager::IntroParts;
        Parts parts;
        parts.playIntroVideo = [](Parts::Callback onStarted, Parts::Callback onComplete) -> Parts::Callback {
            std::weak_ptr<vess::HOG::ui::VideoUI> player =
                vess::HOG::ui::VideoUI::playIntroVideo(std::move(onStarted), std::move(onComplete));
            return [player] {
                platform::MainLoop::instance().post([player] {
                    if (auto p = player.lock(); p && !p->disposed()) {
                        p->dispose();
                    }
                });
            };
        };
        parts.showWelcomePopup = [this](Parts::Callback) { ++welcomes; };
        vess::tutorial::TutorialManager::instance().setIntroParts(std::move(parts));
        vess::ui::LayerEnum::splashLayer()->addComponent(component);
        layout();
        return component;
    }
    static void layout() {
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
    static void launch(Value params = Value::object()) { r51core::Game::setFlashVars(std::move(params)); }
    // Before the first configuration reply of a process: no launch parameters at all.
    static void freshProcess() {
        r51core::Game::reset();
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
    }
    static std::string percent(const SplashOverlayComponent& s) {
        const auto& field = s.overlay()->percentText();
        return field ? field->text() : "<none>";
    }
    static std::string subtitle(const SplashOverlayComponent& s) {
        const auto& field = s.overlay()->subtitleText();
        return field ? field->text() : "<none>";
    }
    static void hudReady() {
        r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
            SplashOverlayComponent::WORLD_HUD_READY);
    }
    static bool onSplashLayer(const SplashOverlayComponent& s) {
        return s.parent() == vess::ui::LayerEnum::splashLayer().get();
    }
};

// --- texts

TEST_F(SplashTest, ThePercentTextFollowsTheProgressAndItsTemplateUntil98) {
    struct Case {
        const char* name;
        Value params;
        int progress;
        std::string text;
    } cases[] = {
        {"default", Value::object(), 97, "Loading 97%"},
        {"default at 0", Value::object(), 0, "Loading 0%"},
        {"template", param("loading", "Chargement percentage"), 42, "Chargement 42%"},
        {"first word only", param("loading", "percentage of percentage"), 7, "7 of percentage%"},
        {"empty template", param("loading", ""), 50, "Loading 50%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshProcess();
        auto s = splash();
        // Until the launch parameters are in there is no text; the bar alone moves.
        s->overlay()->showProgress(c.progress);
        EXPECT_FALSE(s->overlay()->percentText());
        launch(c.params);
        s->overlay()->showProgress(c.progress);
        EXPECT_EQ(percent(*s), c.text);
        EXPECT_DOUBLE_EQ(s->overlay()->gauge()->scale(), 0.1 + 0.9 * c.progress / 100);
        s->forceHide();
    }
}

TEST_F(SplashTest, From98TheTickerCyclesItsDotsEverySecondAndStopsAfter100Ticks) {
    struct Case {
        const char* name;
        Value params;
        std::string base;
    } cases[] = {
        {"default", Value::object(), "One moment"},
        {"text", param("oneMoment", "Un instant"), "Un instant"},
        // The first ".." goes, so a text that ends in two dots ends in the ticker's alone.
        {"two dots", param("oneMoment", "Please wait.."), "Please wait"},
        {"empty", param("oneMoment", ""), "One moment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.params);
        auto s = splash();
        s->overlay()->showProgress(98);
        std::vector<std::string> seen{percent(*s)};
        for (int i = 0; i < 4; ++i) {
            // Later frames neither restart the ticker nor write the percentage over it.
            s->overlay()->showProgress(99);
            time.advance(MobileIntroSplashOverlay::DOT_INTERVAL_MS);
            seen.push_back(percent(*s));
        }
        EXPECT_EQ(seen,
                  (std::vector<std::string>{c.base, c.base + ".", c.base + "..", c.base + "...", c.base}));
        // One tick at once and 100 of the timer: the last one, 100 s after the first, writes dot
        // count 100, and 100 mod 4 is 0.
        time.advance(96 * MobileIntroSplashOverlay::DOT_INTERVAL_MS);
        const auto last = percent(*s);
        EXPECT_EQ(last, c.base);
        time.advance(10 * MobileIntroSplashOverlay::DOT_INTERVAL_MS);
        EXPECT_EQ(percent(*s), last);
        s->forceHide();
    }
}

TEST_F(SplashTest, TheSubtitleShowsOutsideUsEnglishOrWhenTheParametersCameBeforeTheSplash) {
    struct Case {
        const char* name;
        const char* locale;
        bool parametersFirst; // a soft restart: the previous start's parameters are there
        Value params;
        std::string subtitle;
    } cases[] = {
        {"first start, en-US", "en-US", false, Value::object(), "<none>"},
        {"first start, en_us", "en_us", false, Value::object(), "<none>"},
        {"first start, fr-FR", "fr-FR", false, Value::object(), "Brindlemoor"},
        {"first start, own subtitle", "de-DE", false, param("subtitle", "Das Spiel"), "Das Spiel"},
        {"soft restart, en-US", "en-US", true, Value::object(), "Brindlemoor"},
        {"empty subtitle", "fr-FR", false, param("subtitle", ""), "Brindlemoor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Capabilities::setLanguages({c.locale});
        freshProcess();
        if (c.parametersFirst) {
            launch(c.params);
        }
        auto s = splash();
        launch(c.params);
        s->overlay()->showProgress(10);
        EXPECT_EQ(percent(*s), "Loading 10%");
        EXPECT_EQ(subtitle(*s), c.subtitle);
        // A child whose field was not made stays hidden.
        auto name = s->overlay()->bar()->getChildByName("gameNameText");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->visible(), c.subtitle != "<none>");
        s->forceHide();
    }
}

// --- layout

TEST_F(SplashTest, TheMakersLogoShowsOnTheFirstStartOfADeviceAndTheGameLogoAfterwards) {
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "returning" : "new");
        auto s = splash();
        const auto& o = *s->overlay();
        ASSERT_EQ(o.isReturningUser(), returning);
        EXPECT_EQ(o.makerLogo()->visible(), !returning);
        EXPECT_EQ(o.gameLogo()->visible(), returning);
        // The flag is stored at once, for the next start.
        auto store = r51core::utils::SharedObjectUtils::getSharedObject("isnewuser");
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->get(MobileIntroSplashOverlay::STORE_FIELD).asBool(false));
        // Centred in the application area; the bar 1 % of its height above the bottom; the
        // background covers it.
        const auto& logo = returning ? o.gameLogo() : o.makerLogo();
        EXPECT_DOUBLE_EQ(logo->x(), (960 - logo->width()) / 2);
        EXPECT_DOUBLE_EQ(logo->y(), (640 - logo->height()) / 2);
        EXPECT_TRUE(o.bar()->visible());
        EXPECT_DOUBLE_EQ(o.bar()->y() + o.bar()->height(), 640 - 6.4);
        EXPECT_GE(o.background()->width(), 960 - 1e-9);
        EXPECT_GE(o.background()->height(), 640 - 1e-9);
        // Drawn for UI scale 2: half size at UI scale 1.
        EXPECT_DOUBLE_EQ(o.bar()->scaleX(), 0.5);
        s->forceHide();
    }
}

TEST_F(SplashTest, ASplashOverlayMakesItsAssetWhenShownAndNamesAMissingChild) {
    int made = 0;
    auto overlay = r51core::assets::WaitingForAssetsSprite::create<SplashOverlay>([&] {
        ++made;
        return std::make_shared<platform::Sprite>();
    });
    EXPECT_FALSE(overlay->mouseEnabled());
    overlay->show();
    overlay->show();
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(overlay->asset());
    EXPECT_EQ(overlay->asset()->parent(), overlay.get());
    displayRoot->addChild(overlay);
    overlay->hide();
    EXPECT_FALSE(overlay->asset());
    EXPECT_EQ(overlay->parent(), nullptr);

    platform::Sprite box;
    box.setName("box");
    try {
        overlay->setAssetFromChildByName(box, "logo");
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Cant find instance name logo in container box");
    }
}

// --- the hide handshake

TEST_F(SplashTest, TheSplashGoesOnlyOnceTheWorldAndTheHudAreReadyInEitherOrder) {
    struct Case {
        const char* name;
        bool worldFirst;
    } cases[] = {{"world first", true}, {"HUD first", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pauseManager().isGameNotInSplashScreen = false;
        popups->slowConnectionCloses = 0;
        r51core::popups::PopupManager::instance().disable();
        auto s = splash();
        auto overlay = s->overlay();
        EXPECT_FALSE(SplashOverlayComponent::_isHide());
        c.worldFirst ? s->worldReady() : hudReady();
        EXPECT_TRUE(onSplashLayer(*s));
        EXPECT_FALSE(SplashOverlayComponent::_isHide());
        c.worldFirst ? hudReady() : s->worldReady();
        EXPECT_FALSE(onSplashLayer(*s));
        EXPECT_TRUE(SplashOverlayComponent::_isHide());
        EXPECT_FALSE(r51core::popups::PopupManager::instance().paused());
        EXPECT_EQ(popups->slowConnectionCloses, 1);
        EXPECT_TRUE(pauseManager().isGameNotInSplashScreen);
        EXPECT_TRUE(overlay->isHidden());
        EXPECT_FALSE(overlay->asset());
        // Disposed 1000 ms later; the device may sleep 5000 ms after the hide.
        time.advance(MobileIntroSplashOverlay::DISPOSE_DELAY_MS - 1);
        EXPECT_FALSE(overlay->isDisposed());
        time.advance(1);
        EXPECT_TRUE(overlay->isDisposed());
        platform::NativeApplication::instance().setSystemIdleMode(
            platform::NativeApplication::IDLE_KEEP_AWAKE);
        time.advance(SplashOverlayComponent::SLEEP_AGAIN_DELAY_MS);
        EXPECT_EQ(platform::NativeApplication::instance().systemIdleMode(),
                  platform::NativeApplication::IDLE_NORMAL);
        // A repeated hide changes nothing.
        s->worldReady();
        hudReady();
        EXPECT_TRUE(pauseManager().isGameNotInSplashScreen);
    }
}

TEST_F(SplashTest, ANewPlayerSkipsTheHudAndTheSplashGoesWhenTheIntroVideoHasStarted) {
    // The intro's player asks the asset loader for its overlays, which find nothing here.
    assettest::startPipelineOnUnreachableCdn(app.path());
    vess::tutorial::TutorialManager::instance().setTutorialStatus("", "1");
    auto s = splash();
    s->worldReady();
    EXPECT_TRUE(s->isHudReady());
    // The intro's player is up; the splash stays while the video is being prepared, and a late HUD
    // event asks for no second video.
    ASSERT_TRUE(vess::HOG::ui::VideoUI::videoIsPlaying());
    hudReady();
    EXPECT_TRUE(onSplashLayer(*s));
    EXPECT_FALSE(SplashOverlayComponent::_isHide());
    // No intro file is packaged here: the player gives up, and the splash goes as for a start.
    for (int i = 0; i < 100 && vess::HOG::ui::VideoUI::videoIsPlaying(); ++i) {
        platform::FileStore::instance().waitForWorker(); // the overlays' failed reads
        time.advance(20);
    }
    EXPECT_FALSE(vess::HOG::ui::VideoUI::videoIsPlaying());
    EXPECT_FALSE(onSplashLayer(*s));
    EXPECT_TRUE(SplashOverlayComponent::_isHide());
    EXPECT_TRUE(pauseManager().isGameNotInSplashScreen);
    // The failed video's end is the intro's: the welcome popup comes after it.
    EXPECT_EQ(welcomes, 1);
    // A video that gives up after its splash's component is gone reaches nothing.
    auto other = splash();
    other->worldReady();
    EXPECT_TRUE(vess::HOG::ui::VideoUI::videoIsPlaying());
    vess::ui::LayerEnum::splashLayer()->removeAllComponents();
    other.reset();
    time.advance(200);
}

TEST_F(SplashTest, AForcedHideGoesAtOnceWithoutArmingThePausePopupAndALaterWorldReadyFinishesTheHide) {
    r51core::popups::PopupManager::instance().disable();
    auto s = splash();
    s->forceHide();
    EXPECT_FALSE(onSplashLayer(*s));
    EXPECT_TRUE(SplashOverlayComponent::_isHide());
    EXPECT_FALSE(r51core::popups::PopupManager::instance().paused());
    EXPECT_EQ(popups->slowConnectionCloses, 0);
    EXPECT_FALSE(pauseManager().isGameNotInSplashScreen);
    EXPECT_FALSE(s->isWorldReady());
    s->worldReady();
    hudReady();
    EXPECT_TRUE(pauseManager().isGameNotInSplashScreen);
    time.advance(MobileIntroSplashOverlay::DISPOSE_DELAY_MS);
    EXPECT_TRUE(s->overlay()->isDisposed());
}

TEST_F(SplashTest, ASoftRestartDuringTheDisposeDelayLeavesTheNewSplashAlone) {
    auto first = splash();
    first->worldReady();
    hudReady();
    auto firstOverlay = first->overlay();
    ASSERT_TRUE(SplashOverlayComponent::_isHide());
    // The next start: new layers' stack, a new splash, before the 1000 ms are over.
    time.advance(MobileIntroSplashOverlay::DISPOSE_DELAY_MS / 2);
    vess::ui::LayerEnum::stackLayers(displayRoot, std::make_shared<platform::gpu::Sprite>());
    auto second = splash();
    first.reset();
    EXPECT_FALSE(SplashOverlayComponent::_isHide());
    platform::NativeApplication::instance().setSystemIdleMode(platform::NativeApplication::IDLE_KEEP_AWAKE);
    time.advance(SplashOverlayComponent::SLEEP_AGAIN_DELAY_MS);
    EXPECT_TRUE(firstOverlay->isDisposed());
    EXPECT_FALSE(second->overlay()->isDisposed());
    EXPECT_FALSE(second->overlay()->isHidden());
    EXPECT_TRUE(onSplashLayer(*second));
    EXPECT_FALSE(SplashOverlayComponent::_isHide());
    // The new start keeps the screen awake until its own splash has gone.
    EXPECT_EQ(platform::NativeApplication::instance().systemIdleMode(),
              platform::NativeApplication::IDLE_KEEP_AWAKE);
    // The new splash still follows the frames.
    launch();
    second->overlay()->showProgress(30);
    EXPECT_EQ(percent(*second), "Loading 30%");
}

} // namespace
