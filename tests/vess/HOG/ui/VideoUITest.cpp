// The full-screen video player on the generated story videos, on virtual time, with its overlays,
// its transitions and its download given by the test.
#include "vess/HOG/ui/VideoUI.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "VideoFiles.h"
#include "backend/VO/SubtitleVO.h"
#include "backend/VO/TextLookup.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/media/Video.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "support/TempDir.h"
#include "vess/HOG/managers/SubtitleManager.h"
#include "vess/HOG/ui/VideoCommands.h"
#include "vess/audio/AudioManager.h"
#include "vess/screens/MapScreenFixture.h"
#include "vess/ui/transitions/IGameTransition.h"

namespace {

using vess::HOG::ui::VideoUI;

// What the doubles saw, in order.
struct World {
    // One list for the doubles, the callbacks and the renderer's state, so a test can compare the
    // order of events across them.
    std::vector<std::string> log;
    // Borrowed from the fixture, which sets it in SetUp.
    platform::gpu::Stage* gpu = nullptr;
    std::shared_ptr<platform::gpu::Sprite> root = std::make_shared<platform::gpu::Sprite>();
    // Read once, when the player is constructed; set it before open().
    bool overlaysPaused = false;
    bool skipPictureMissing = false;
    // Downloads wait for the test: it answers with stored(path) or failed().
    std::function<void(const std::string&)> stored;
    std::function<void()> failed;
    // Entry 0 belongs to the first transition started, entry 1 to the second.
    std::vector<std::function<void()>> idles; // the transitions' idle callbacks, in order
};

// A transition that does not end by itself: it drops its first callback and stores the idle one,
// so the test decides when the clouds have finished by calling it.
class Transition final : public vess::ui::transitions::IGameTransition {
public:
    Transition(World* w, std::string name) : world_(w), name_(std::move(name)) {}
    void transitionOutOfIsland(Callback, Callback idle) override {
        world_->log.push_back(name_ + " out");
        world_->idles.push_back(std::move(idle));
    }
    void transitionIntoIsland(Callback, Callback idle) override {
        world_->log.push_back(name_ + " in");
        world_->idles.push_back(std::move(idle));
    }
    void setLoadingComplete() override { world_->log.push_back(name_ + " loading complete"); }
    void dispose() override {}

private:
    World* world_;
    std::string name_;
};

// The player with its surroundings replaced: overlays, pictures, transitions, GPU layer and
// download come from World or are made in code. It keeps a plain pointer to World, which therefore
// has to outlive it.
class TestVideoUI : public VideoUI {
public:
    TestVideoUI(ConstructionKey key, std::string url, platform::Rectangle rect, Options options, World* world)
        : VideoUI(key, std::move(url), rect, std::move(options)), world_(world),
          held_(world->overlaysPaused) {}
    void overlaysArrive() {
        // Cleared first, because the check below passes through the override, which would swallow
        // it while held.
        held_ = false;
        checkIfAllReady();
    }

protected:
    // Held back until the test lets them arrive, on the stage or not.
    void checkIfAllReady() override {
        // A check made while held is dropped, not queued. That is why overlaysArrive() has to make
        // a new one.
        if (!held_) {
            VideoUI::checkIfAllReady();
        }
    }
    // With nothing required, the player does not wait for any asset of its own.
    void addAssetsRequired() override {}
    std::shared_ptr<platform::MovieClip> subtitleTemplate() override {
        auto clip = std::make_shared<platform::MovieClip>();
        auto field = std::make_shared<platform::TextField>();
        field->setName("textField");
        field->setWidth(400);
        field->setHeight(40);
        clip->addChild(field);
        return clip;
    }
    std::shared_ptr<platform::BitmapData> skipPicture() override {
        if (world_->skipPictureMissing) {
            // Null plays the part of a picture that could not be had.
            return nullptr;
        }
        // The tests rely on these values: the 120 width gives the button's right edge, and the
        // opaque orange is looked for in the drawn frame.
        return std::make_shared<platform::BitmapData>(120, 40, true, 0xFFFF8800);
    }
    std::shared_ptr<vess::ui::transitions::IGameTransition> makeTransition() override {
        // Counted per player, so the cover is clouds1 and the uncovering clouds2.
        return std::make_shared<Transition>(world_, "clouds" + std::to_string(++transitions_));
    }
    platform::gpu::Stage* gpuLayer() override { return world_->gpu; }
    platform::gpu::Sprite* gpuTreeRoot() override { return world_->root.get(); }
    void download(const std::string& url, std::function<void(const std::string&)> stored,
                  Callback failed) override {
        // Nothing is fetched. Both callbacks are kept, and a further request would replace them.
        world_->log.push_back("download " + url);
        world_->stored = std::move(stored);
        world_->failed = std::move(failed);
    }

private:
    World* world_;
    bool held_;
    int transitions_ = 0;
};

// Writes the story videos as real files, so the player decodes them, and drives it with advance()
// on virtual time. The counters and the log are filled by the callbacks that options() installs.
class VideoUITest : public mapscreentest::MapScreenTest {
protected:
    World world;
    std::string story = "app:/assets/ios/k1_qel_mid.mp4";
    std::string silentStory = "app:/assets/ios/k2_vro_end.mp4";
    std::string corruptStory = "app:/assets/ios/k3_mep_end.mp4";
    int completed = 0;
    int started = 0;

    void SetUp() override {
        MapScreenTest::SetUp();
        world.gpu = gpu.get();
        // The renderer has to be running beforehand, or stopping and restarting it could not be
        // told from its initial state.
        gpu->start();
        for (const auto& video : contentgen::storyVideos()) {
            // rfind with position 0 is a test for the prefix; videos outside app/ are not written.
            if (video.file.rfind("app/", 0) != 0) {
                continue;
            }
            // Cuts the four characters of "app/", so app/assets/ios/k1_qel_mid.mp4 lands under
            // assets/ios in the test's folder.
            const auto path = folders.path() / video.file.substr(4);
            std::filesystem::create_directories(path.parent_path());
            auto bytes = contentgen::encodeVideo(video.spec);
            // Damaged after encoding, so the file is found but its playback fails, unlike a
            // missing one.
            if (video.corrupt) {
                bytes = contentgen::corruptVideo(bytes);
            }
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    }

    // The callbacks capture the fixture, so a player made with these options must not call back
    // after the test has ended.
    VideoUI::Options options(bool clouds = false) {
        VideoUI::Options o;
        o.cloudTransition = clouds;
        o.forceClassicVideo = true;
        o.onComplete = [this] {
            ++completed;
            world.log.push_back("complete");
        };
        o.onPlaybackStart = [this] {
            ++started;
            world.log.push_back("start callback at " + std::to_string(now()));
        };
        return o;
    }
    // Notes the renderer's state before and after creation. What stands between the two entries in
    // the log happened while the player was being created.
    std::shared_ptr<TestVideoUI> open(const std::string& url, VideoUI::Options o) {
        world.log.push_back("gpu " + std::string(gpu->isStarted() ? "running" : "stopped"));
        auto ui = r51core::assets::WaitingForAssetsSprite::create<TestVideoUI>(
            url, platform::Rectangle{0, 0, 720, 540}, std::move(o), &world);
        world.log.push_back("gpu " + std::string(gpu->isStarted() ? "running" : "stopped"));
        return ui;
    }
    [[nodiscard]] std::vector<std::string> hostCalls() const {
        std::vector<std::string> out;
        // The controller's list keeps growing through a test, so a caller interested in one player
        // has to cut off the earlier calls.
        for (const auto& c : r51core::backend::ExternalInterfaceController::instance().calls()) {
            out.push_back(c.functionName);
        }
        return out;
    }
    [[nodiscard]] bool onStage(const std::shared_ptr<platform::DisplayObject>& o) const {
        // A null object counts as off the stage.
        return o && o->stage() != nullptr;
    }
    // The event goes to the stage itself, not to an object on it, so it counts as a tap anywhere.
    void tapStage() { display->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_UP)); }
};

TEST_F(VideoUITest, WithoutCloudsItStopsTheRendererFirstThenPlaysToTheEndAndRestoresEverything) {
    auto ui = open(story, options());
    // The second entry shows that the renderer was stopped during creation, with no transition or
    // download logged in between.
    EXPECT_EQ(world.log, (std::vector<std::string>{"gpu running", "gpu stopped"}));
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"Utils.videoStarted"});
    EXPECT_TRUE(VideoUI::videoIsPlaying());
    ASSERT_TRUE(onStage(ui->classicVideo()));
    EXPECT_EQ(display->getChildIndex(ui->classicVideo().get()), 0); // under the game's UI
    advance(100);
    ASSERT_TRUE(ui->bufferingComplete());
    EXPECT_TRUE(vess::audio::AudioManager::instance().IsMuted());
    // The game is muted while the video's own sound is up, so the mute does not reach the stream.
    EXPECT_DOUBLE_EQ(ui->stream()->volume(), 1);
    EXPECT_FALSE(gpu->visible());
    // The video fills the stage's height, centred: 720 x 540 scaled to 640 high.
    EXPECT_NEAR(ui->videoRect().height, 640, 1e-9);
    // Scaled, the width is 720 * 640 / 540 = 853.33, which leaves 53.33 on each side of a 960 wide
    // stage.
    EXPECT_NEAR(ui->videoRect().x, (960 - 720 * 640.0 / 540) / 2, 1e-9);
    // Long enough to run past the video's end and through the closing.
    advance(7000);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"Utils.videoStarted", "Utils.logVideoFinished"}));
    EXPECT_TRUE(gpu->isStarted());
    EXPECT_TRUE(gpu->visible());
    EXPECT_FALSE(vess::audio::AudioManager::instance().IsMuted());
    EXPECT_FALSE(VideoUI::videoIsPlaying());
    EXPECT_TRUE(ui->disposed()); // auto-dispose
    EXPECT_FALSE(onStage(ui));
    EXPECT_FALSE(onStage(ui->classicVideo()));
}

TEST_F(VideoUITest, ThePlaybackStartCallbackComesHalfASecondAfterBufferingNotAtTheSilentStart) {
    auto ui = open(story, options());
    ASSERT_TRUE(ui->streamStarted());
    EXPECT_DOUBLE_EQ(ui->stream()->volume(), 0); // silent until buffering completes
    // -1 stands for not buffered yet.
    long buffered = -1;
    // Steps of 5 ms, at most 100 ms in all, so the moment of buffering is noted closely enough for
    // the half second measured from it.
    for (int i = 0; i < 20 && buffered < 0; ++i) {
        advance(5);
        if (ui->bufferingComplete()) {
            buffered = now();
        }
    }
    ASSERT_GE(buffered, 0);
    // At 499 ms after the noted time the callback is still due; at 519 ms it must have come.
    advance(499);
    EXPECT_EQ(started, 0);
    advance(20);
    EXPECT_EQ(started, 1);
    ui->dispose();
}

// Every way out calls back once, starts the renderer again and leaves the game's audio as the
// path says.
struct ExitCase {
    // One way for a video to end. act brings it about, and the other fields say what must be seen
    // once the player has closed but is not yet disposed.
    const char* name;
    std::string url;
    std::function<void(TestVideoUI&)> act;
    std::vector<std::string> hostCalls; // after "Utils.videoStarted"
    int startCallbacks;
    bool gameAudioMutedAfter;
};

TEST_F(VideoUITest, EveryExitCallsBackOnceAndRestartsTheRenderer) {
    const std::vector<ExitCase> cases = {
        {"played to its end",
         story,
         [this](TestVideoUI&) { advance(7000); },
         {"Utils.logVideoFinished"},
         1,
         false},
        {"stream not found: closes as after a stop",
         "app:/assets/ios/nowhere.mp4",
         [this](TestVideoUI&) { advance(200); },
         {"Utils.logVideoFinished"},
         0,
         false},
        {"play failed: the start callback at once, then closed",
         corruptStory,
         [this](TestVideoUI&) { advance(200); },
         {"Utils.logVideoFinished"},
         1,
         false},
        {"skipped: the game's audio stays muted until disposal",
         story,
         [this](TestVideoUI& ui) {
             // A full second first, so that the start callback, due half a second after buffering,
             // has come before the skip.
             advance(1000);
             tapStage();
             // Lets the button finish its tween in; skipShown() is required before the click.
             advance(400);
             ASSERT_TRUE(ui.skipShown());
             ui.skipButton()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
         },
         {"Utils.logVideoSkipped"},
         1,
         true},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        completed = 0;
        started = 0;
        // The host calls of the earlier cases are still in the list; this many are erased from its
        // front below.
        const auto before = hostCalls().size();
        auto o = options();
        // Keeps the closed player alive, so that the state between closing and disposal can be
        // checked, above all the audio left muted after a skip.
        o.autoDispose = false;
        auto ui = open(c.url, o);
        c.act(*ui);
        advance(100);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(started, c.startCallbacks);
        EXPECT_TRUE(gpu->isStarted());
        EXPECT_FALSE(VideoUI::videoIsPlaying());
        EXPECT_EQ(vess::audio::AudioManager::instance().IsMuted(), c.gameAudioMutedAfter);
        auto calls = hostCalls();
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
        auto expected = c.hostCalls;
        // Common to all cases, so the table leaves it out.
        expected.insert(expected.begin(), "Utils.videoStarted");
        EXPECT_EQ(calls, expected);
        // Without auto-dispose it stays until the caller disposes it; twice does no harm.
        EXPECT_TRUE(onStage(ui));
        ui->dispose();
        ui->dispose();
        EXPECT_FALSE(onStage(ui));
        EXPECT_FALSE(vess::audio::AudioManager::instance().IsMuted());
        // A timer left behind by the disposed player would have a second to call back again.
        advance(1000);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(VideoUITest, WithCloudsTheVideoStartsBehindTheCoverAndUncoversAfterTheSecondTransition) {
    auto ui = open(story, options(true));
    // With clouds the renderer keeps running after creation, since it still has to draw them.
    EXPECT_EQ(world.log, (std::vector<std::string>{"gpu running", "clouds1 out", "gpu running"}));
    EXPECT_FALSE(ui->streamStarted());
    // The clouds now cover the screen. The renderer stops and the stream starts within this very
    // call, with no time passing.
    world.idles.at(0)();
    EXPECT_FALSE(gpu->isStarted());
    ASSERT_TRUE(ui->streamStarted());
    advance(100);
    EXPECT_NE(std::find(world.log.begin(), world.log.end(), "clouds1 loading complete"), world.log.end());
    advance(7000);
    EXPECT_EQ(world.log.back(), "clouds2 in");
    // The video is over, but completion waits for the second transition, and the GPU tree stays
    // hidden until then.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(world.root->visible());
    world.idles.at(1)();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(world.root->visible());
    EXPECT_TRUE(hostCalls().empty()); // the host page hears nothing with the clouds on
}

TEST_F(VideoUITest, OverlaysArrivingLastStartThePlayback) {
    // Set before open(), as the player's constructor reads it.
    world.overlaysPaused = true;
    auto ui = open(story, options());
    // Time alone must not start the stream while the overlays are missing.
    advance(500);
    EXPECT_FALSE(ui->streamStarted());
    ui->overlaysArrive();
    advance(20);
    EXPECT_TRUE(ui->streamStarted());
    ui->dispose();
}

TEST_F(VideoUITest, ADownloadedVideoStartsWithItsLocalCopyOnlyOnceStored) {
    auto ui = open("http://cdn.example/assets/videos/k1_qel_end.mp4", options());
    EXPECT_EQ(world.log.back(), "gpu stopped");
    // Entry 1 lies between the two renderer states, so the download is asked for during creation
    // and the renderer is stopped while it runs.
    EXPECT_EQ(world.log[1], "download http://cdn.example/assets/videos/k1_qel_end.mp4");
    advance(500);
    EXPECT_FALSE(ui->streamStarted());
    ASSERT_TRUE(world.stored);
    // A file of another name is handed over on purpose: url() must then give this path, not the
    // address asked for.
    world.stored((folders.path() / "assets/ios/k1_qel_mid.mp4").string());
    EXPECT_TRUE(ui->streamStarted());
    EXPECT_EQ(ui->url(), (folders.path() / "assets/ios/k1_qel_mid.mp4").string());
    advance(200);
    EXPECT_TRUE(ui->bufferingComplete());
    ui->dispose();
}

TEST_F(VideoUITest, ADownloadErrorClosesAsASkip) {
    auto ui = open("http://cdn.example/assets/videos/k1_qel_end.mp4", options());
    ASSERT_TRUE(world.failed);
    // The failure is handled inside the call: the player closes without any time passing, and the
    // host is told of a skip instead of a finish.
    world.failed();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"Utils.videoStarted", "Utils.logVideoSkipped"}));
    EXPECT_TRUE(gpu->isStarted());
}

TEST_F(VideoUITest, WithTheGamesMusicMutedTheVideoPlaysWithoutSound) {
    // Muted before the player opens. The stream then stays at volume 0 after buffering, where it
    // would otherwise go to 1.
    vess::audio::AudioManager::instance().Mute("music");
    auto ui = open(story, options());
    advance(100);
    ASSERT_TRUE(ui->bufferingComplete());
    EXPECT_DOUBLE_EQ(ui->stream()->volume(), 0);
    ui->dispose();
}

TEST_F(VideoUITest, TheSkipButtonShowsForThreeSecondsAfterATapAndTapsDuringItsTweenDoNothing) {
    auto ui = open(story, options());
    advance(100);
    ASSERT_TRUE(ui->skipButton());
    // The button exists from the start and only waits for a tap to become visible.
    EXPECT_FALSE(ui->skipButton()->visible());
    tapStage();
    EXPECT_TRUE(ui->skipButton()->visible());
    advance(100);
    // Were this tap taken, it would send the button out again and the check below would fail.
    tapStage(); // during the tween in: ignored
    advance(300);
    EXPECT_TRUE(ui->skipShown());
    EXPECT_NEAR(ui->skipButton()->y(), 0, 1e-9);
    EXPECT_NEAR(ui->skipButton()->alpha(), 1, 1e-9);
    // Its right edge on the right edge of the 1024 x 768 area fitted to the stage's height.
    const double area = 1024 * 640.0 / 768;
    // The area is 853.33 wide and starts at 53.33, so the button's right edge is at 906.67 and its
    // x at 786.67.
    EXPECT_NEAR(ui->skipButton()->x() + 120, (960 - area) / 2 + area, 1e-6);
    advance(2700); // 3.1 s after the tap: on its way out
    EXPECT_LT(ui->skipButton()->alpha(), 1);
    // 3.4 s after the first tap the tween out is over too.
    advance(300);
    EXPECT_FALSE(ui->skipShown());
    tapStage();
    advance(400);
    EXPECT_TRUE(ui->skipShown());
    // Well within the three seconds, so it is the tap and not the timer that hides the button.
    tapStage(); // a tap while shown hides it at once
    advance(400);
    EXPECT_FALSE(ui->skipShown());
    EXPECT_NEAR(ui->skipButton()->alpha(), 0, 1e-9);
    EXPECT_EQ(completed, 0);
    ui->dispose();
}

TEST_F(VideoUITest, AMissingSkipPictureIsLoggedAndThereIsNoButton) {
    world.skipPictureMissing = true;
    auto ui = open(story, options());
    advance(100);
    EXPECT_FALSE(ui->skipButton());
    // The video must go on without the button.
    EXPECT_TRUE(ui->bufferingComplete());
    ui->dispose();
}

TEST_F(VideoUITest, SubtitlesShowFromTheirStartUntilTheNextOrFifteenSeconds) {
    auto rows = std::make_shared<vess::managers::StaticDataRequests::Records::element_type>();
    // Given in reverse, so the 3.5 s line shows first only if the rows are put in order.
    for (double start : {5.0, 3.5}) {
        auto row = std::make_shared<backend::VO::SubtitleVO>();
        row->video_id = "k1_qel_mid";
        row->start_time = start;
        row->i18n_key = "line at " + std::to_string(start);
        rows->push_back(row);
    }
    vess::HOG::managers::SubtitleManager::instance().onDataReady(rows);
    auto ui = open(story, options());
    ASSERT_TRUE(ui->subtitleField());
    advance(3400);
    // Before the first line the field may be hidden or merely empty; either will do.
    EXPECT_FALSE(ui->subtitleField()->visible() && !ui->subtitleField()->text().empty());
    advance(200); // 3.6 s
    EXPECT_TRUE(ui->subtitleField()->visible());
    const std::string first = ui->subtitleField()->text();
    EXPECT_FALSE(first.empty());
    advance(1500); // 5.1 s
    // At 5 s the second line replaces the first, long before its fifteen seconds are up.
    EXPECT_NE(ui->subtitleField()->text(), first);
    // Centred in the design area, its bottom on the area's bottom.
    EXPECT_NEAR(ui->subtitleField()->y() + ui->subtitleField()->height(), 640, 1e-6);
    ui->dispose();
}

TEST_F(VideoUITest, TheStoryVideoAtFourSecondsWithItsSubtitleAndSkipButton) {
    // The generated world's English texts, so that the subtitle shows its line.
    testsupport::TempDir content;
    contentgen::ContentGenerator(1).write(content.path());
    std::ifstream in(content.path() / "catalog/xml/en_us/text_manager_server.xml", std::ios::binary);
    auto& texts = r51core::managers::I18nManager::instance();
    texts.parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    // The records read the store as the game wires them.
    struct ForgetTexts {
        // The initializer installs the new provider and keeps the old one, so creating the object
        // is what switches the lookup.
        backend::VO::TextLookup::Provider before =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        // Runs also when an ASSERT leaves the test early. The object is declared before the
        // player, so it is destroyed after the test's own pointer to it.
        ~ForgetTexts() {
            backend::VO::TextLookup::setProvider(std::move(before));
            r51core::managers::I18nManager::instance().reset();
        }
    } forget;
    auto rows = std::make_shared<vess::managers::StaticDataRequests::Records::element_type>();
    auto row = std::make_shared<backend::VO::SubtitleVO>();
    row->video_id = "k1_qel_mid";
    row->start_time = 3.5;
    row->i18n_key = "subtitles_k1_qel_mid_1";
    rows->push_back(row);
    vess::HOG::managers::SubtitleManager::instance().onDataReady(rows);
    auto ui = open(story, options());
    // The tap comes half a second before the picture is taken: enough for the button to tween in,
    // and well short of the three seconds after which it leaves.
    advance(3500);
    tapStage();
    // Single milliseconds stop the clock as soon as the stream reaches 4 s, so the same frame is
    // drawn on each run.
    while (ui->stream()->time() < 4.0) {
        advance(1);
    }
    ASSERT_NEAR(ui->stream()->time(), 4.0, 0.02);
    const auto& bitmap = ui->classicVideo()->bitmapData();
    ASSERT_TRUE(bitmap);
    // 120 frames in 4 s are 30 a second. The number is read from the decoded picture itself, not
    // from the stream's clock.
    EXPECT_EQ(contentgen::readFrameNumber(bitmap->pixels().data(), bitmap->width(), bitmap->height()), 120);
    ASSERT_TRUE(ui->skipShown());
    ASSERT_TRUE(ui->subtitleField()->visible());
    EXPECT_EQ(ui->subtitleField()->text(), "The first line, from three and a half seconds.");

    platform::render::RenderWindowOptions o;
    o.width = mapscreentest::W;
    o.height = mapscreentest::H;
    // Drawn without a visible window; the frame is read back from the renderer.
    o.headless = true;
    o.resizable = false;
    o.vsync = false;
    platform::render::RenderWindow window(o);
    platform::render::Renderer renderer(window);
    platform::render::DisplayRenderer drawer(renderer);
    drawer.renderStage(*display);
    const auto image = renderer.readFrame();
    ASSERT_EQ(image.width, mapscreentest::W);
    // The frame fills the height, centred; the skip button's orange in the top right of the area.
    EXPECT_TRUE(testsupport::pixelNear(image, 480, 600, 0xFF00186F, 12))
        << "the video's blue under the blocks";
    // The button covers x from 786.67 to 906.67 and y from 0 to 40, so this point lies well inside
    // it.
    EXPECT_TRUE(testsupport::pixelNear(image, 827, 20, 0xFFFF8800, 4)) << "the skip button";
    // Beside the frame, where the hidden GPU layer leaves the stage showing: black, not white.
    for (const int x : {10, mapscreentest::W - 10}) {
        EXPECT_TRUE(testsupport::pixelNear(image, x, 300, 0xFF000000, 4)) << "the side bar at x " << x;
    }
    const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/HOG/ui/golden/story_video_4s.png";
    // A fraction of the pixels, one in 500, is passed as the limit, so it follows the size of the
    // stage.
    EXPECT_TRUE(testsupport::matchesPicture(image, golden, 6, mapscreentest::W * mapscreentest::H / 500));
    ui->dispose();
    EXPECT_EQ(display->color(), 0xFFFFFFu) << "the stage's own colour back once the GPU layer shows";
}

TEST_F(VideoUITest, TheConsoleCommandPlaysAStoryVideoByNameOneAtATime) {
    using vess::HOG::ui::VideoCommands;
    EXPECT_EQ(VideoCommands::video({}), "usage: video NAME");
    EXPECT_EQ(VideoCommands::video({"k1_qel_mid"}), "video: playing k1_qel_mid");
    EXPECT_TRUE(VideoUI::videoIsPlaying());
    // Refused while the first video plays, even though the name is the same.
    EXPECT_EQ(VideoCommands::video({"k1_qel_mid"}), "video: a video plays already");
}

// The callers' table: what a story video by name opens, by device and packaged file.
TEST_F(VideoUITest, AStoryVideoByNameOpensThePackagedFileOrTheCatalogueOne) {
    struct Case {
        const char* name;
        const char* manufacturer;
        // Only the end is compared, because what stands before it depends on where the file is
        // served from.
        std::string urlEnd;
        double width;
    };
    const std::vector<Case> cases = {
        {"k1_qel_mid", "Linux", "assets/ios/k1_qel_mid.mp4", 720},
        {"k1_qel_end", "Linux", "assets/videos/k1_qel_end.mp4", 720},
        {"k1_qel_mid", "Android Linux", "assets/videos/k1_qel_mid.binary", 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + c.manufacturer);
        // Set before the call, as the choice of file depends on the device.
        platform::Capabilities::setManufacturer(c.manufacturer);
        auto ui = VideoUI::playStoryVideo(c.name);
        ASSERT_TRUE(ui);
        const std::string& url = ui->url();
        // min keeps the start of substr at 0 for a url shorter than the expected end; the strings
        // then simply differ.
        EXPECT_EQ(url.substr(url.size() - std::min(url.size(), c.urlEnd.size())), c.urlEnd);
        // The requested rectangle scaled to the stage's height keeps the table's aspect ratio.
        EXPECT_NEAR(ui->videoRect().width / ui->videoRect().height, c.width / (c.width == 720 ? 540 : 720),
                    1e-9);
        ui->dispose();
    }
}

TEST(VideoUIDeviceTest, OnlyAnExactWhitelistEntryQualifiesTheModel) {
    // A model qualifies only when it equals an entry after lower-casing; holding one or being held
    // by one is not enough.
    struct Case {
        std::vector<std::string> whitelist;
        std::string model;
        bool qualifies;
    };
    const std::vector<Case> cases = {
        {{"nexus 7", "sm-t810"}, "SM-T810", true}, // both lower-cased
        {{"nexus 7"}, "Nexus 7 (2013)", false},    // the entry only begins the model
        {{"nexus 7 (2013)"}, "Nexus 7", false},    // the entry holds the model
        {{""}, "", false},                         // an absent rule qualifies nobody
        {{}, "Nexus 7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(VideoUI::modelQualifies(c.whitelist, c.model), c.qualifies);
    }
    EXPECT_EQ(VideoUI::videoIdOf("app:/assets/ios/k1_qel_mid.mp4"), "k1_qel_mid");
    // The id ends at the first dot of the file name, so "v2" is dropped together with the
    // extension.
    EXPECT_EQ(VideoUI::videoIdOf("http://cdn/x/intro.v2.mp4"), "intro");
}

} // namespace
