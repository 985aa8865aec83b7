/*
 * Sets up a scene that input can be played into, without the flow that normally starts one. SetUp
 * installs process-wide state and builds the two stages with an empty scene tree. A test then adds
 * objects, marks some as findable with activate(), loads the rules, may make the HUD, and passes
 * parts() to the handler it builds. parts() lends raw pointers to the fixture's doubles, so a
 * handler must be destroyed before the fixture. TearDown empties the singletons and puts the saved
 * settings back, which keeps one test's state out of the next.
 */
#pragma once
// A playing scene module without the scene flow's pipeline: the rules served as game data, the
// runtime stage and the GPU stage on the virtual clock, a scene tree of named quads built in code,
// a top HUD on art made in memory whose object list has tiles the test plays out by hand, and the
// hint controller and the world HUD recorded.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/TextLookup.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Multitouch.h"
#include "platform/display/Stage.h"
#include "platform/gpu/FrameDriver.h"
#include "platform/gpu/InputRouter.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/text/MetricsDouble.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/HOG/SceneFlowDouble.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/helper/ICameraSurround.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogModuleParts.h"
#include "vess/HOG/ui/QuadrantMiniMapTile.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/HOG/ui/hud/TooManyClicks.h"
#include "vess/HOG/ui/hud/TopHudArtFixture.h"
#include "vess/VessSharedGame.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/hog/BaseSceneObjectTile.h"

namespace sceneplaytest {

using Log = std::vector<std::string>;
using platform::amf::Value;
using r51core::assets::WaitingForAssetsSprite;

// The world HUD's view mode is all a scene's input asks of it; the module's parts hand it in, as
// the scene play hands in the one the game root gave the flow.
struct WorldHud : vess::managers::WorldHudAccess {
    // Public so that a test can assign it in mid-scene; the handler sees the change at its next
    // touch.
    std::string mode = "hog_view";
    void setViewMode(const std::string& m) override { mode = m; }
    [[nodiscard]] std::string viewMode() const override { return mode; }
    [[nodiscard]] std::string lastViewMode() const override { return {}; }
    [[nodiscard]] std::pair<double, double> getCoordsOfComponentByType(const std::string&) const override {
        return {0, 0};
    }
    // Runs the callback at once, within the call, so nothing waits on an animation; an empty
    // function would throw here.
    void showQuestClosingFlowAnimation(std::function<void()> onDone) override { onDone(); }
    void showContextOptions(const std::vector<backend::seams::ContextMenuTile>&) override {}
    void hideContextOptions() override {}
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> davaveButton() override {
        return nullptr;
    }
};


// What the camera follows, as the scene play answers it: the fixture's top HUD; the cull of the
// list is written down.
struct HudSurround : vess::HOG::helper::ICameraSurround {
    // Null until parts() copies the fixture's HUD in. Until then hasHud() is false, the height is
    // 0 and the forwarding calls do nothing.
    std::shared_ptr<vess::HOG::ui::hud::BaseHOGSceneTopHudShared> hud;
    std::vector<std::int32_t> culled;
    [[nodiscard]] bool hasHud() const override { return hud != nullptr; }
    [[nodiscard]] double getHudHeight() override { return hud ? hud->getHudHeight() : 0; }
    void resizeHandler() override {
        if (hud) {
            hud->resizeHandler();
        }
    }
    void setSelectedMiniMapRegion(std::int32_t region) override {
        if (hud) {
            hud->setSelectedMiniMapRegion(region);
        }
    }
    // Only the region is noted and the list keeps its items; repeated requests for one region stay
    // as separate entries.
    void cullItemsInRegion(std::int32_t region) override { culled.push_back(region); }
};

// The hint controller, writing down the idle timer's restarts.
class RecordingHints : public vess::HOG::controllers::HintController {
public:
    // The entry is written first and the real method still runs, so the timer behaves as usual
    // while the test sees the order of calls.
    void resetIdleTimer() override {
        log.push_back("reset");
        HintController::resetIdleTimer();
    }
    void restartIdleTimer() override {
        log.push_back("restart");
        HintController::restartIdleTimer();
    }
    // Holds the calls in order. One tap outside a conversation leaves reset, restart, reset,
    // restart: a pair for the touch's start and a pair for its end.
    Log log;
};

// The slow-down panel on a text field made in code.
class DrawnTooManyClicks : public vess::HOG::ui::hud::TooManyClicks {
public:
    DrawnTooManyClicks(ConstructionKey key) : TooManyClicks(key, nullptr) {}

protected:
    void addAssetsRequired() override {}
    // Fills the base's panel_ and timerTxt_ directly instead of calling the base version. The
    // panel starts hidden, so a test that finds it visible knows the block has shown it.
    void onAssetsArrived() override {
        panel_ = std::make_shared<platform::Sprite>();
        timerTxt_ = std::make_shared<platform::TextField>();
        panel_->addChild(timerTxt_);
        addChild(panel_);
        panel_->setVisible(false);
    }
};

// The quadrant mini map on pictures made in code, which arrive at once.
class DrawnMiniMapTile : public vess::HOG::ui::QuadrantMiniMapTile {
public:
    explicit DrawnMiniMapTile(ConstructionKey key) : QuadrantMiniMapTile(key) {}

protected:
    void addAssetsRequired() override {}
    // Ignores the descriptor: each picture is the same 10 x 10 square, so a test can't tell tiles
    // apart by their look.
    std::shared_ptr<platform::DisplayObject> picture(const r51core::assets::AssetDescriptorPtr&) override {
        auto sp = std::make_shared<platform::Sprite>();
        sp->graphics()->beginFill(0x202020);
        sp->graphics()->drawRect(0, 0, 10, 10);
        sp->graphics()->endFill();
        return sp;
    }
};

// Differs from its base only in the tiles it makes, so the map's own logic is what runs in a test.
class DrawnMiniMap : public vess::HOG::ui::ZoomQuadrantMiniMap {
public:
    using ZoomQuadrantMiniMap::ZoomQuadrantMiniMap;

protected:
    [[nodiscard]] std::shared_ptr<vess::HOG::ui::QuadrantMiniMapTile> makeTile() const override {
        return create<DrawnMiniMapTile>();
    }
};

// A tile that shows its names at once and plays its found animation out when the test says so.
class PlayedTile : public vess::ui::hog::BaseSceneObjectTile {
public:
    PlayedTile(ConstructionKey key, vess::ui::hog::BaseObjectListLayOut* parent)
        : BaseSceneObjectTile(key, parent) {}
    // Needs both flags. animOut() clears showing_ but leaves the tile visible, so a found tile
    // already counts as inactive while it is still on screen.
    [[nodiscard]] bool isActive() const override { return visible() && showing_; }
    void animIn() override {
        setVisible(true);
        showing_ = true;
    }
    // Keeps the callback instead of playing anything, so the tile stays in its animating state
    // until vanish() or hideAfterAnimationComplete(). A second call before then replaces the first
    // callback, which is then not run.
    void animOut(AnimateOutCB cb) override {
        outCB_ = std::move(cb);
        _isAnimating = true;
        showing_ = false;
    }
    void flipIn() override {}
    void pauseTimer() override {}
    void applyGlow(std::uint32_t) override {}
    void removeGlow() override {}
    // Ends the animation without telling anyone: the callback is dropped, whereas vanish() runs
    // it.
    void hideAfterAnimationComplete() override {
        _isAnimating = false;
        outCB_ = nullptr;
        setVisible(false);
    }
    // True from animOut() with a callback until that callback is run or dropped.
    [[nodiscard]] bool vanishing() const { return static_cast<bool>(outCB_); }
    // The end of the found animation: the slot has vanished.
    void vanish() {
        // The flag and the visibility are settled before the callback runs, so whoever it tells
        // finds the tile idle and hidden and may fill it again at once.
        _isAnimating = false;
        setVisible(false);
        // The exchange empties outCB_ before the call. If the callback starts another animOut() on
        // this tile, the new callback survives, and a second vanish() without one does nothing.
        if (auto cb = std::exchange(outCB_, nullptr)) {
            cb(*this);
        }
    }

protected:
    void addAssetsRequired() override {}

private:
    // Set by animIn() and cleared by animOut(); separate from visibility because the two differ
    // while a found tile waits to vanish.
    bool showing_ = false;
    AnimateOutCB outCB_;
};

class PlayedList : public vess::ui::hog::BaseObjectListLayOut {
public:
    PlayedList(ConstructionKey key) : BaseObjectListLayOut(key, nullptr) {}

protected:
    std::shared_ptr<vess::ui::hog::BaseSceneObjectTile>
    getObjectListTile(BaseObjectListLayOut& holder) override {
        // The layout uses this for its slots, which is what lets tile() in the fixture cast each
        // one to PlayedTile.
        return WaitingForAssetsSprite::create<PlayedTile>(&holder);
    }
    // Only the name is put into the tile; no title or picture is looked up, so shown() can be
    // compared with the names of the scene objects.
    void loadSceneObjInfoInTile(const std::string& name, vess::ui::hog::BaseSceneObjectTile& tile) override {
        tile.addObjectNameToTile(name);
    }
};

// By default three wrong taps within 2000 ms block the scene for 5000 ms. The numbers are text
// because loadRules() serves them as string values. The pointers are not copied, so they must
// outlive the struct; string literals do.
struct Rules {
    const char* tapCount = "3";
    const char* tapDuration = "2000";
    const char* blockDuration = "5000";
    const char* tutorialScene = "tutorial_attic";
};

class ScenePlayTest : public vess::testing::StaticDataFixture {
protected:
    // Used for both stages, the app size and the screen resolution alike, so a stage unit is one
    // screen pixel. At 100 dpi the height is 640 / 100 = 6.4 inches, at 160 dpi it is 4.
    static constexpr int W = 960;
    static constexpr int H = 640;

    void SetUp() override {
        StaticDataFixture::SetUp();
        platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
        platform::MainLoop::instance().setFrameRate(60);
        display = std::make_shared<platform::Stage>(W, H);
        // A raw pointer to a stage the fixture owns, which is why TearDown sets it back to null
        // before the members are destroyed.
        r51core::device::StageReference::setStage(display.get());
        gpu = std::make_shared<platform::gpu::Stage>(W, H);
        router = std::make_unique<platform::gpu::InputRouter>(display, gpu);
        driver = std::make_unique<platform::gpu::FrameDriver>(*gpu);
        vess::VessSharedGame::setGpuAppSize(W, H);
        auto vars = Value::object();
        vars.set("appLocale", Value("en_us"));
        r51core::Game::setFlashVars(vars);
        // Read before the calls below overwrite them; TearDown writes these three values back.
        dpi = platform::Capabilities::screenDPI();
        resX = platform::Capabilities::screenResolutionX();
        resY = platform::Capabilities::screenResolutionY();
        // 6.4 inches high: the camera of large screens.
        platform::Capabilities::setScreenResolution(W, H);
        platform::Capabilities::setScreenDPI(100);
        tutorialtest::setReturningPlayersTutorialProgress();
        vess::managers::hog::HOGEventManager::instance().reset();
        vess::ui::UILayoutManager::instance().reset();
        // setProvider() hands back the provider it replaces, which is kept for TearDown. The new
        // one reads I18nManager, so texts given through titles() are found.
        previousTexts =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        hints = std::make_shared<RecordingHints>();
        // Two nested sprites: the camera moves and scales the outer one, while objects hang in the
        // inner one and keep their coordinates whatever the zoom.
        scene = std::make_shared<platform::gpu::Sprite>();
        root = std::make_shared<platform::gpu::Sprite>();
        scene->addChild(root);
        gpu->addChild(scene);
    }
    void TearDown() override {
        auto& flow = vess::HOG::managers::HogManager::instance();
        // The active objects are held by a singleton, so they would otherwise still be findable in
        // the next test.
        flow.clearObjects();
        vess::managers::hog::HOGEventManager::instance().reset();
        // Only tests that called makeHud() have a HUD to dispose of.
        if (hud) {
            hud->dispose();
            hud.reset();
        }
        hudtest::BaseHOGSceneTopHud::resetAndroidState();
        vess::ui::ToolkitJuggler::reset();
        r51core::popups::PopupManager::instance().reset();
        r51core::managers::I18nManager::instance().reset();
        backend::VO::TextLookup::setProvider(previousTexts);
        resetAll();
        platform::Capabilities::setScreenDPI(dpi);
        platform::Capabilities::setScreenResolution(resX, resY);
        platform::Multitouch::reset();
        vess::VessSharedGame::setGpuAppSize(0, 0);
        r51core::device::StageReference::setStage(nullptr);
        r51core::Game::setFlashVars(Value());
        backend::seams::SeamRegistry::instance().restoreDefaults();
        platform::TextMetrics::install(nullptr);
        // Both were built on the stages, which are members and so still exist at this point.
        driver.reset();
        router.reset();
        StaticDataFixture::TearDown();
    }

    void loadRules(const Rules& r = {}) {
        // The meta data names the file and the next call supplies it, so both must be in place
        // before start() asks for them.
        serveMeta("rules.binary");
        serve("rules.binary",
              vess::testing::dataFile(
                  {{"RuleVO",
                    {vess::testing::rule("scene_block", "tap_count", Value(r.tapCount)),
                     vess::testing::rule("scene_block", "tap_duration", Value(r.tapDuration)),
                     vess::testing::rule("scene_block", "block_duration", Value(r.blockDuration)),
                     vess::testing::rule("tutorial", "tutorial_scene", Value(r.tutorialScene))}}}));
        start();
        settle();
        // Demands exactly one ready signal. A test that loads rules a second time must first call
        // resetAll() and set readyCount to 0, or this fails. The rule manager is initialized only
        // once the data has arrived.
        ASSERT_EQ(1, readyCount);
        vess::managers::RuleManager::instance().initialize();
    }

    // An object of the scene: a quad of that size, or, with `holes`, a frame of 1-unit quads on its
    // edges and one 10 x 10 quad in its top-left corner, so that most of its box is transparent.
    std::shared_ptr<platform::gpu::DisplayObject> object(const std::string& name, double x, double y,
                                                         double w, double h, bool holes = false) {
        std::shared_ptr<platform::gpu::DisplayObject> o;
        if (holes) {
            auto sp = std::make_shared<platform::gpu::Sprite>();
            sp->addChild(std::make_shared<platform::gpu::Quad>(10, 10, 0xFF0000));
            // With the 10 x 10 quad at the origin this one stretches the box to exactly w by h.
            // For 30 x 200 it sits at (29, 199), and everything between the two quads is empty.
            auto corner = std::make_shared<platform::gpu::Quad>(1, 1, 0xFF0000);
            corner->setX(w - 1);
            corner->setY(h - 1);
            sp->addChild(corner);
            o = sp;
        } else {
            o = std::make_shared<platform::gpu::Quad>(w, h, 0x00FF00);
        }
        o->setName(name);
        o->setX(x);
        o->setY(y);
        // Each object goes on top of those added before it, so the order of object() calls decides
        // which of two overlapping ones is higher.
        root->addChild(o);
        return o;
    }
    void activate(const std::vector<std::string>& names) {
        auto& flow = vess::HOG::managers::HogManager::instance();
        for (const auto& n : names) {
            // Found by name among root's children, so object() must have been called for it first.
            // Names should be unique within a test.
            flow.addToActiveObject(root->getChildByName(n));
        }
    }
    // The top HUD on art made in memory, hosting a list whose tiles the test plays out.
    void makeHud() {
        // The flow double is lent as a raw pointer and stays owned by the fixture. The HUD is
        // stored in the member that parts() reads, so this has to run before a handler that needs
        // it is built.
        hud = hudtest::makeHud(hudReady, 12, "regular", 1200, false, run.get());
        list = WaitingForAssetsSprite::create<PlayedList>();
        hud->addSceneObjectLayout(list);
        display->addChild(hud);
        vess::ui::UILayoutManager::instance().validateStack();
    }
    // at() throws for a slot that doesn't exist. The cast holds because PlayedList makes no other
    // kind of tile.
    PlayedTile& tile(std::size_t i) { return static_cast<PlayedTile&>(*list->tiles().at(i)); }
    // The names each tile shows ("-" for none), in slot order.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto& t : list->tiles()) {
            std::string names;
            for (const auto& n : t->sceneObjItemNames()) {
                // A tile with several names joins them: two names a and b give "a+b". An active
                // tile without names gives an empty string, which differs from the "-" of an
                // inactive one.
                names += (names.empty() ? "" : "+") + n;
            }
            out.push_back(t->isActive() ? names : "-");
        }
        return out;
    }
    vess::HOG::managers::HogModuleParts parts(bool retina = false) {
        // Built afresh from the present members on each call. A HUD or slow-down panel set later
        // does not reach a handler that already has its parts.
        vess::HOG::managers::HogModuleParts p;
        p.scene = scene;
        p.root = root;
        p.topHogHud = hud;
        p.tooManyClicks = tooManyClicks;
        // Gives the camera's double the same HUD as the handler, or none if makeHud() was not
        // called.
        surround.hud = hud;
        p.camera = &surround;
        p.hintController = hints.get();
        p.worldHud = worldHud.get();
        p.retina = retina;
        return p;
    }
    // Texts of the objects' titles, by record name.
    static void titles(const std::vector<std::pair<std::string, std::string>>& byRecord) {
        // A record named lamp gets its text in the element lamp_title of the group scene_objects.
        // Titles are pasted in unescaped, so they must hold no ampersand or angle bracket.
        std::string xml = "<texts><scene_objects>";
        for (const auto& [record, title] : byRecord) {
            xml += "<" + record + "_title>" + title + "</" + record + "_title>";
        }
        r51core::managers::I18nManager::instance().parse(xml + "</scene_objects></texts>");
    }

    std::shared_ptr<platform::Stage> display;
    std::shared_ptr<platform::gpu::Stage> gpu;
    std::unique_ptr<platform::gpu::InputRouter> router;
    std::unique_ptr<platform::gpu::FrameDriver> driver;
    std::shared_ptr<WorldHud> worldHud = std::make_shared<WorldHud>();
    std::shared_ptr<hogtest::SceneFlowDouble> run = std::make_shared<hogtest::SceneFlowDouble>();
    HudSurround surround;
    std::shared_ptr<RecordingHints> hints;
    std::shared_ptr<hudtest::TestHud> hud;
    std::shared_ptr<PlayedList> list;
    // Null unless a test assigns it before calling parts(); the test that makes it also disposes
    // of it.
    std::shared_ptr<vess::HOG::ui::hud::TooManyClicks> tooManyClicks;
    std::shared_ptr<platform::gpu::Sprite> scene;
    std::shared_ptr<platform::gpu::Sprite> root;
    backend::VO::TextLookup::Provider previousTexts;
    int hudReady = 0;
    double dpi = 0;
    int resX = 0;
    int resY = 0;
};

} // namespace sceneplaytest
