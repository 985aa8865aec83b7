/*
 * Plays one video full screen over the game and then gives the display, sound and view mode back.
 * The screen is covered, the file is fetched if it is not packaged, a surface is chosen, and the
 * stream starts once transition, overlays and surface are ready. From then on a frame handler
 * detects the real start and changes the subtitles. A stream status, a skip or a failed download
 * leads through closeVideo and exitPlayer to the completion callback and, by option, to dispose.
 * Flags guard the steps that several routes can reach.
 */
#include "vess/HOG/ui/VideoUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "backend/VO/TextLookup.h"
#include "extensions/device/DeviceInfo.h"
#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/media/Video.h"
#include "platform/media/VideoPlane.h"
#include "platform/media/VideoPlayer.h"
#include "platform/net/NetStatusEvent.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/HOG/managers/SubtitleManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/device/mobile/MobileDeviceIdentification.h"
#include "vess/managers/RuleManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/transitions/CloudsTransition.h"
#include "vess/viz/VIZManager.h"

namespace vess::HOG::ui {

// Shared by all players: the constructor sets it, and exitPlayer, dispose or the destructor clears
// it.
bool VideoUI::videoIsPlaying_ = false;

namespace {

constexpr const char* EXTERNAL_SOUND_TRUE = "EXTERNAL_SOUND_PLAYING_TRUE";
constexpr const char* EXTERNAL_SOUND_FALSE = "EXTERNAL_SOUND_PLAYING_FALSE";

std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void hostPage(const char* call) {
    r51core::backend::ExternalInterfaceController::instance().call(call);
}

double easeOutQuad(double t) {
    // Fast at first, slow at the end: t = 0.5 already gives 0.75, while 0 and 1 map to themselves.
    return 1 - (1 - t) * (1 - t);
}

// The packaged files of the callers' table.
constexpr const char* INTRO_ANDROID = "app:/assets/googleplay/intro.flv";
constexpr const char* INTRO = "app:/assets/common/intro.mp4";

} // namespace

bool VideoUI::modelQualifies(const std::vector<std::string>& whitelist, const std::string& model) {
    // Only the model is lowered, so the whitelist entries must be lower case to match. An empty
    // model never qualifies, even if the list holds an empty entry.
    const std::string wanted = lower(model);
    return !wanted.empty() && std::any_of(whitelist.begin(), whitelist.end(),
                                          [&](const std::string& entry) { return entry == wanted; });
}

bool VideoUI::isStageVideoSupported() {
    const auto info = vess::device::mobile::MobileDeviceIdentification::instance()->deviceInfo();
    if (!info || !info->model) {
        // An unknown model counts as unsupported, which sends Android devices to the classic
        // video.
        return false;
    }
    return modelQualifies(vess::managers::RuleManager::instance().getStageVideoWhitelist(), *info->model);
}

// The game's GPU tree is the one the layers were made on; its stage is the GPU layer itself.
platform::gpu::Stage* VideoUI::gpuLayer() {
    const auto root = vess::ui::LayerEnum::stage3DRoot();
    return root ? root->stage() : nullptr;
}

platform::gpu::Sprite* VideoUI::gpuTreeRoot() {
    return vess::ui::LayerEnum::stage3DRoot().get();
}

std::string VideoUI::videoIdOf(const std::string& url) {
    // Takes the text after the last slash up to its first dot: "app:/assets/common/intro.mp4"
    // gives "intro", and "a/b.c.mp4" gives "b". A name without a dot is returned whole.
    const auto slash = url.find_last_of('/');
    std::string last = slash == std::string::npos ? url : url.substr(slash + 1);
    const auto dot = last.find('.');
    return dot == std::string::npos ? last : last.substr(0, dot);
}

std::shared_ptr<VideoUI> VideoUI::create(const std::string& url, const platform::Rectangle& rect,
                                         Options options) {
    return WaitingForAssetsSprite::create<VideoUI>(url, rect, std::move(options));
}

std::shared_ptr<VideoUI> VideoUI::playIntroVideo(Callback onStarted, Callback onComplete) {
    // The splash waits for the start: it comes once, also when the video cannot be played at all.
    auto once = std::make_shared<Callback>(std::move(onStarted));
    // The playback start and the completion share this one holder. Whichever comes first empties
    // it before calling, so the other finds nothing to call.
    auto started = [once] {
        if (auto cb = std::exchange(*once, nullptr)) {
            cb();
        }
    };
    Options options;
    options.onPlaybackStart = started;
    options.onComplete = [started, onComplete = std::move(onComplete)] {
        started();
        if (onComplete) {
            onComplete();
        }
    };
    // exitPlayer will not dispose this player; that is left to the holder of the returned pointer.
    options.autoDispose = false;
    options.cloudTransition = false;
    std::shared_ptr<VideoUI> ui;
    const bool android = r51core::managers::DeviceConfigManager::instance().deviceIsAndroid();
    if (android && !isStageVideoSupported()) {
        // The classic file is 4:3 and the other 16:9. The rectangle gives the shape, while
        // placeVideo works out the final size from the stage.
        options.forceClassicVideo = true;
        ui = create(INTRO_ANDROID, {0, 0, 1024, 768}, std::move(options));
    } else {
        ui = create(INTRO, {0, 0, 1280, 720}, std::move(options));
    }
    return ui;
}

std::shared_ptr<VideoUI> VideoUI::playStoryVideo(const std::string& name, Callback onComplete) {
    // Three sources are tried in order: Android without plane support takes the catalogue's
    // ".binary" file as a classic video, otherwise a packaged mp4 is used if it exists, and the
    // catalogue's mp4 is the last resort.
    Options options;
    options.onComplete = std::move(onComplete);
    auto& catalog = r51core::assets::AssetsCatalog::instance();
    const bool android = r51core::managers::DeviceConfigManager::instance().deviceIsAndroid();
    if (android && !isStageVideoSupported()) {
        options.forceClassicVideo = true;
        const auto ad = r51core::assets::AssetDescriptor::makeAssetDescriptor("$CATALOG$/assets/videos/" +
                                                                              name + ".binary");
        return create(catalog.getAssetURL(*ad), {0, 0, 1280, 720}, std::move(options));
    }
    const std::string packaged = "app:/assets/ios/" + name + ".mp4";
    auto& files = platform::FileStore::instance();
    // The file check needs a native path, while the player gets the "app:" address, by which
    // screenCovered knows that no download is needed.
    if (files.exists(files.nativePath(packaged))) {
        return create(packaged, {0, 0, 720, 540}, std::move(options));
    }
    const auto ad =
        r51core::assets::AssetDescriptor::makeAssetDescriptor("$CATALOG$/assets/videos/" + name + ".mp4");
    return create(catalog.getAssetURL(*ad), {0, 0, 720, 540}, std::move(options));
}

VideoUI::VideoUI(ConstructionKey key, std::string url, platform::Rectangle rect, Options options)
    : VessWaitingForAssetsSprite(key), url_(std::move(url)), rect_(rect), options_(std::move(options)) {
    // A function-local static, so the reset hook is registered once however many players are made.
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::HOG::ui::VideoUI", [] { videoIsPlaying_ = false; });
    // The id is taken now because screenCovered replaces url_ with the local path of a download,
    // whose name need not carry the id that the subtitles are looked up by.
    videoIdOf(url_).swap(videoId_);
    videoIsPlaying_ = true;
    // The overlays go on the stage only once the player is there.
    setPauseAssetsUntilStage(true);
}

VideoUI::~VideoUI() {
    // Dropped without a disposal (its stage went): what outlives the player is set right; the
    // handlers and timers check the player's life token and the stream closes with it.
    if (!disposed_) {
        videoIsPlaying_ = false;
        if (auto* gpu = gpuLayer()) {
            gpu->start();
            gpu->setVisible(true);
            restoreStageColor();
        }
        // Members are destroyed after this body, so the shared plane lets go of the stream while
        // the stream still exists.
        if (usesPlane_) {
            platform::media::VideoPlane::instance().setViewPort({0, 0, 0, 0});
            platform::media::VideoPlane::instance().attachNetStream(nullptr);
        }
    }
}

void VideoUI::addAssetsRequired() {
    // Only the enabled overlays are asked for. The stream waits until onAssetsArrived has built
    // them or assetDownloadingFailed has given them up.
    if (options_.subtitlesEnabled) {
        addAssetToDownload(datatypes::VessAssetDescriptorEnum::subtitleTemplate());
    }
    if (options_.skipEnabled) {
        addAssetToDownload(datatypes::VessAssetDescriptorEnum::videoSkipButton());
    }
}

// With the GPU layer hidden the stage's own colour shows beside a video narrower than the screen:
// black, as a player expects of a film, until the GPU layer is back.
void VideoUI::blackOutStage() {
    auto* stage = r51core::device::StageReference::stage();
    if (stage == nullptr) {
        return;
    }
    // Only the first call saves the colour; a second one would save the black set below as the
    // colour to return to.
    if (!stageColorBeforeVideo_) {
        stageColorBeforeVideo_ = stage->color();
    }
    stage->setColor(0x000000);
}

void VideoUI::restoreStageColor() {
    if (!stageColorBeforeVideo_) {
        return;
    }
    if (auto* stage = r51core::device::StageReference::stage()) {
        stage->setColor(*stageColorBeforeVideo_);
    }
    // Clearing the saved colour makes a further call do nothing, as when dispose follows
    // closeVideo.
    stageColorBeforeVideo_.reset();
}

// Step 1, after the widget base has asked for the overlays.
void VideoUI::constructed() {
    // The view mode is remembered so that exitPlayer can put it back; if it stays empty,
    // exitPlayer leaves the HUD alone.
    if (auto hud = vess::ui::huds::WorldHUD::instance(); hud && hud->viewMode()) {
        savedViewMode_ = *hud->viewMode();
    }
    if (auto* stage = r51core::device::StageReference::stage()) {
        // shared_from_this needs an owning shared_ptr, so this cannot be done in the constructor.
        stage->addChild(shared_from_this());
    }
    // The device must not go to sleep during a video without touches; dispose sets the normal mode
    // again after a delay.
    platform::NativeApplication::instance().setSystemIdleMode(platform::NativeApplication::IDLE_KEEP_AWAKE);
    if (transitionInUse()) {
        before_ = makeTransition();
        // The transition may call back after the player has gone, so the callback tests the life
        // token before it touches a member.
        auto alive = lifeToken();
        before_->transitionOutOfIsland(nullptr, [this, alive] {
            if (!alive.expired()) {
                screenCovered();
            }
        });
    } else {
        // With no transition to wait for, the next step runs within this call.
        screenCovered();
        hostPage("Utils.videoStarted");
    }
}

std::shared_ptr<vess::ui::transitions::IGameTransition> VideoUI::makeTransition() {
    return vess::ui::transitions::CloudsTransition::create();
}

std::shared_ptr<platform::MovieClip> VideoUI::subtitleTemplate() {
    return getClipAsset(datatypes::VessAssetDescriptorEnum::subtitleTemplate(), nullptr, false);
}

std::shared_ptr<platform::BitmapData> VideoUI::skipPicture() {
    return r51core::assets::AssetsContentManager::instance().getBitmapData(
        datatypes::VessAssetDescriptorEnum::videoSkipButton());
}

void VideoUI::download(const std::string& url, std::function<void(const std::string&)> stored,
                       Callback failed) {
    const auto ad = r51core::assets::AssetDescriptor::makeAssetDescriptor(url);
    // The success handler is empty on purpose: the last callback brings the stored path, which is
    // what the caller needs.
    r51core::assets::AssetsLoaderManager::instance().getSingleAsset(
        ad, [](platform::Event*) {}, [failed](platform::Event*) { failed(); }, false, false,
        [stored](const std::string& path) { stored(path); });
}

// Step 2.
void VideoUI::screenCovered() {
    if (disposed_) {
        return;
    }
    // Rendering of the game stops while the video has the screen; closeVideo, dispose or the
    // destructor starts it again.
    if (auto* gpu = gpuLayer()) {
        gpu->stop();
    }
    // rfind with position 0 tests only the beginning of the address, so an "app:" further inside
    // does not count.
    if (url_.rfind("app:", 0) == 0) {
        setUpVideo();
    } else {
        auto alive = lifeToken();
        download(
            url_,
            [this, alive](const std::string& local) {
                if (alive.expired() || disposed_) {
                    return;
                }
                // From here on url_ is the local file, which tryToStart hands to the stream.
                url_ = local;
                setUpVideo();
            },
            [this, alive] {
                if (!alive.expired() && !disposed_) {
                    // A failed download ends like a skip, so the display is restored and the
                    // caller still gets its completion.
                    skip();
                }
            });
    }
    // This is set even while a download is running; tryToStart then turns back until setUpVideo
    // has made the stream and a surface is chosen.
    transitionDone_ = true;
    tryToStart();
}

// Step 3.
void VideoUI::setUpVideo() {
    // One player has one stream, so a second call must not register the listeners again.
    if (stream_) {
        return;
    }
    auto& bus = r51core::managers::GlobalEventManager::instance();
    listeners_.emplace_back(
        bus.addEventListener(EXTERNAL_SOUND_TRUE, [this](platform::Event&) { externalSoundPlaying(true); }));
    listeners_.emplace_back(bus.addEventListener(EXTERNAL_SOUND_FALSE,
                                                 [this](platform::Event&) { externalSoundPlaying(false); }));
    stream_ = std::make_unique<platform::media::VideoPlayer>();
    statusListener_ = stream_->addEventListener(platform::net::NetStatusEvent::NET_STATUS,
                                                [this](platform::Event& e) { onStatus(e); });
    video_ = std::make_shared<platform::media::Video>();
    video_->setSmoothing(true);
    if (options_.forceClassicVideo) {
        // The classic video is asked for outright, so the plane's availability is not queried.
        chooseSurface(false);
        return;
    }
    auto& plane = platform::media::VideoPlane::instance();
    // The listener is in place before the request, so a report given within requestAvailability is
    // not missed. Any answer other than "available" selects the classic video.
    planeListener_ =
        plane.addEventListener(platform::media::VideoPlane::AVAILABILITY, [this](platform::Event& e) {
            planeListener_ = platform::ScopedListener(); // the report is taken once
            chooseSurface(static_cast<platform::media::VideoPlaneAvailability&>(e).availability() ==
                          "available");
        });
    plane.requestAvailability();
}

void VideoUI::chooseSurface(bool plane) {
    // The first choice stands; a later report cannot move the stream to another surface.
    if (surfaceChosen_ || disposed_) {
        return;
    }
    surfaceChosen_ = true;
    // Set before placeVideo, which reads it to decide whether the plane or the display object gets
    // the rectangle.
    usesPlane_ = plane;
    if (plane) {
        platform::media::VideoPlane::instance().attachNetStream(stream_.get());
        if (video_->parent() != nullptr) {
            video_->parent()->removeChild(video_);
        }
    } else {
        video_->attachNetStream(stream_.get());
        if (auto* stage = r51core::device::StageReference::stage()) {
            // Index 0 puts the picture beneath the stage's other children, so the subtitle and the
            // skip button stay on top of it.
            stage->addChildAt(video_, 0);
        }
    }
    placeVideo();
    surfaceReady_ = true;
    if (!streamStarted_) {
        tryToStart();
    }
}

// Step 4: the last of the three starts the stream, once.
void VideoUI::tryToStart() {
    // The transition, the overlays and the surface each set their flag and then call here, in
    // whatever order they finish. The first two calls turn back at this test, and the third
    // passes.
    if (streamStarted_ || disposed_ || !transitionDone_ || !overlaysReady_ || !surfaceReady_ || !stream_) {
        return;
    }
    streamStarted_ = true;
    checkBuffering_ = true;
    stream_->setBufferTime(0);
    // Silent at first; playing() sets the real volume once the picture moves.
    stream_->setVolume(0);
    auto alive = lifeToken();
    // The handler is added before play(), so it is there to see the stream's time leave zero.
    frameHandler_ =
        platform::MainLoop::instance().addFrameHandler(platform::FramePhase::Events, [this, alive] {
            if (!alive.expired()) {
                onFrame();
            }
        });
    stream_->play(url_.rfind("app:", 0) == 0 ? platform::FileStore::instance().nativePath(url_).string()
                                             : url_);
}

void VideoUI::onFrame() {
    // A time above zero is the sign that playback is really moving. Only then is the covering
    // transition released, so it does not open on an empty picture.
    if (checkBuffering_ && stream_ && stream_->time() > 0) {
        // Step 5.
        checkBuffering_ = false;
        bufferingComplete_ = true;
        if (before_) {
            // The member is emptied before the call, so a dispose reached from within it does not
            // release the same transition again.
            auto t = std::move(before_);
            t->setLoadingComplete();
        }
        playing();
    }
    if (updateSubtitles_) {
        updateSubtitles();
    }
}

// Step 6.
void VideoUI::playing() {
    auto& audio = vess::audio::AudioManager::instance();
    // Read before Mute() below changes the audio state. Muting either sound or music silences the
    // video, and so does an external sound that is already playing.
    const bool muted = externalSound_ || audio.IsMuted("sound") || audio.IsMuted("music");
    stream_->setVolume(muted ? 0 : 1);
    vess::ui::overlays::WorldLoadingScreen::instance().removeFromStage();
    stream_->resume();
    // This mutes the game's own audio; the stream's volume was set separately above.
    audio.Mute();
    if (options_.onPlaybackStart) {
        auto alive = lifeToken();
        // The start is reported a little after the picture moves. The id returns to 0 when the
        // timer fires, so dispose cancels only a timer that is still pending.
        startTimer_ = platform::MainLoop::instance().callAfter(START_CALLBACK_DELAY_MS, [this, alive] {
            if (!alive.expired()) {
                startTimer_ = 0;
                callStart();
            }
        });
    }
    if (auto* gpu = gpuLayer()) {
        // The GPU layer is hidden only now that there is a picture to show in its place.
        gpu->setVisible(false);
        blackOutStage();
    }
    vess::ui::VessUIManager::instance().toggleNativeDisplay(false);
    // Before this point taps are ignored. A button that is built later turns the listening on
    // itself in onAssetsArrived.
    if (skipButton_) {
        listeningForTaps_ = true;
    }
}

void VideoUI::callStart() {
    if (startCalled_) {
        return;
    }
    // Set before the callback, so the delayed timer and a failed play cannot both report a start.
    startCalled_ = true;
    if (options_.onPlaybackStart) {
        options_.onPlaybackStart();
    }
}

void VideoUI::callComplete() {
    if (completeCalled_) {
        return;
    }
    // Set before the callback, which may lead back here. After a stream that was not found,
    // exitPlayer calls again and finds the flag set.
    completeCalled_ = true;
    if (options_.onComplete) {
        options_.onComplete();
    }
}

// Step 7.
void VideoUI::onStatus(platform::Event& e) {
    const std::string code = static_cast<platform::net::NetStatusEvent&>(e).code();
    using P = platform::media::VideoPlayer;
    if (code == P::PLAY_START) {
        // Subtitles follow the stream only from its start report, and the frame handler skips them
        // until then.
        updateSubtitles_ = true;
        return;
    }
    if (code == P::STREAM_NOT_FOUND) {
        // The callback alone would leave the renderer stopped, the audio muted and the UI hidden:
        // the player closes as after a stop.
        callComplete();
    } else if (code == P::PLAY_FAILED) {
        // A caller waiting for the start, such as a splash, is released even though nothing will
        // play.
        if (options_.onPlaybackStart) {
            callStart();
        }
    } else if (code != P::PLAY_STOP) {
        // Any other status leaves the player running.
        return;
    }
    // One of the three endings has been taken, so later reports from the same stream are no longer
    // heard.
    statusListener_ = platform::ScopedListener();
    updateSubtitles_ = false;
    // Undoes the Mute() of playing(). A skip does not pass here; its audio comes back through
    // RestoreSettings in closeVideo or dispose.
    vess::audio::AudioManager::instance().UnMute();
    if (!transitionInUse()) {
        hostPage("Utils.logVideoFinished");
    }
    closeVideo();
}

// Step 8.
void VideoUI::closeVideo() {
    // The end of the stream, a skip and a failed download all arrive here, and only the first one
    // closes.
    if (closed_) {
        return;
    }
    closed_ = true;
    // Dropped before the stream is paused, so nothing that the pause reports is taken for another
    // ending.
    statusListener_ = platform::ScopedListener();
    if (stream_) {
        stream_->pause();
        // Zero is not saved, so a volume remembered when an external sound silenced the video is
        // kept.
        if (stream_->volume() > 0) {
            savedVolume_ = stream_->volume();
        }
        stream_->setVolume(0);
    }
    if (usesPlane_) {
        // The empty rectangle takes the picture away; the stream stays attached to the plane until
        // dispose or the destructor.
        platform::media::VideoPlane::instance().setViewPort({0, 0, 0, 0});
    }
    if (auto* gpu = gpuLayer()) {
        gpu->start();
        gpu->setVisible(true);
        restoreStageColor();
    }
    if (transitionInUse()) {
        // The subtitle lies on the stage itself, so it is taken off before the transition starts.
        if (subtitle_ && subtitle_->parent() != nullptr) {
            subtitle_->parent()->removeChild(subtitle_);
        }
        if (auto* root = gpuTreeRoot()) {
            // The layer is visible again but its root stays hidden until exitPlayer, so the game
            // does not show before the screen is covered.
            root->setVisible(false);
        }
        vess::audio::AudioManager::instance().RestoreSettings();
        after_ = makeTransition();
        auto alive = lifeToken();
        // The rest waits until the screen is covered; coveredAgain then opens the transition and
        // leaves the player.
        after_->transitionIntoIsland(nullptr, [this, alive] {
            if (!alive.expired()) {
                coveredAgain();
            }
        });
    } else {
        exitPlayer();
    }
}

// Step 9.
void VideoUI::coveredAgain() {
    if (after_) {
        // Taken out of the member first, so that dispose, which exitPlayer may call, finds no
        // transition left to release.
        auto t = std::move(after_);
        t->setLoadingComplete();
    }
    exitPlayer();
}

// Step 10.
void VideoUI::exitPlayer() {
    // Guards the restoring and the disposal below against a second run.
    if (exited_) {
        return;
    }
    exited_ = true;
    if (auto* root = gpuTreeRoot()) {
        root->setVisible(true);
    }
    vess::ui::overlays::WorldLoadingScreen::instance().removeFromStage();
    // An empty mode means that none was saved when the player was set up.
    if (auto hud = vess::ui::huds::WorldHUD::instance(); hud && !savedViewMode_.empty()) {
        hud->setViewMode(savedViewMode_);
    }
    // Cleared before the completion callback, so code run there already sees that no video is
    // playing.
    videoIsPlaying_ = false;
    // The callback may drop the last outside reference; this one keeps the player alive through
    // the dispose below.
    auto keep = std::static_pointer_cast<VideoUI>(shared_from_this());
    callComplete();
    if (options_.autoDispose) {
        dispose();
    }
}

// Step 11.
void VideoUI::skip() {
    // A failed download also comes through here, possibly before the overlays exist, hence the
    // null checks on both.
    listeningForTaps_ = false;
    if (subtitle_) {
        subtitle_->setVisible(false);
    }
    if (skipButton_) {
        // One unit beyond its own height puts the button wholly above the top edge: a height of 80
        // gives y = -81.
        skipButton_->setY(-skipButton_->height() - 1);
    }
    if (!transitionInUse()) {
        hostPage("Utils.logVideoSkipped");
    }
    closeVideo();
}

void VideoUI::skipClicked() {
    // A click counts only on a button that has come to rest in view, not while it slides in or
    // out.
    if (!skipButton_ || closed_ || !skipShown_ || skipTweening_) {
        return;
    }
    clickListener_ = platform::ScopedListener();
    // The pending hide is cancelled, since the player is about to close.
    if (skipTimer_ != 0) {
        platform::MainLoop::instance().cancel(skipTimer_);
        skipTimer_ = 0;
    }
    skip();
}

void VideoUI::stageTapped() {
    if (!listeningForTaps_ || skipTweening_ || !skipButton_ || closed_) {
        return;
    }
    // Taps are ignored from here until the slide has finished; tweenSkip turns the listening on
    // again.
    listeningForTaps_ = false;
    if (!skipShown_) {
        skipButton_->setVisible(true);
        skipButton_->setAlpha(0);
        // The button starts just above the top edge and transparent, which are the values
        // tweenSkip reads as its starting point.
        skipButton_->setY(-skipButton_->height());
        tweenSkip(true);
        if (skipTimer_ != 0) {
            platform::MainLoop::instance().cancel(skipTimer_);
        }
        auto alive = lifeToken();
        // The time runs from the beginning of the slide in, not from its end.
        skipTimer_ = platform::MainLoop::instance().callAfter(SKIP_BUTTON_SHOWN_MS, [this, alive] {
            if (alive.expired()) {
                return;
            }
            skipTimer_ = 0;
            // If a tap has already hidden the button, or a slide is under way, there is nothing
            // left for the timer to do.
            if (skipShown_ && !skipTweening_ && !closed_) {
                listeningForTaps_ = false;
                tweenSkip(false);
            }
        });
    } else {
        // A second tap hides the button early, so the timer that would have hidden it is
        // cancelled.
        if (skipTimer_ != 0) {
            platform::MainLoop::instance().cancel(skipTimer_);
            skipTimer_ = 0;
        }
        tweenSkip(false);
    }
}

void VideoUI::tweenSkip(bool in) {
    skipTweening_ = true;
    const double start = platform::MainLoop::instance().now();
    // The slide starts from wherever the button is now, so it does not jump.
    const double fromY = skipButton_->y();
    const double toY = in ? 0 : -skipButton_->height();
    const double fromAlpha = skipButton_->alpha();
    const double toAlpha = in ? 1 : 0;
    // Only one slide may drive the button at a time, so an older handler is removed first.
    if (tweenHandler_ != 0) {
        platform::MainLoop::instance().removeFrameHandler(tweenHandler_);
    }
    auto alive = lifeToken();
    tweenHandler_ =
        platform::MainLoop::instance().addFrameHandler(platform::FramePhase::Animation, [=, this] {
            if (alive.expired() || !skipButton_) {
                return;
            }
            // Capped at 1, so a late frame still ends exactly on the target. For a button 80 high
            // sliding in, half the time gives k = 0.75, so y = -20 and alpha = 0.75.
            const double t = std::min(1.0, (platform::MainLoop::instance().now() - start) / SKIP_TWEEN_MS);
            const double k = easeOutQuad(t);
            skipButton_->setY(fromY + (toY - fromY) * k);
            skipButton_->setAlpha(fromAlpha + (toAlpha - fromAlpha) * k);
            if (t >= 1) {
                // The handler removes itself on its last frame and zeroes the id, which marks that
                // no slide is running.
                platform::MainLoop::instance().removeFrameHandler(tweenHandler_);
                tweenHandler_ = 0;
                skipTweening_ = false;
                // The state is flipped rather than set from the direction, so slides in and out
                // must alternate; stageTapped sees to that by choosing the direction from this
                // flag.
                skipShown_ = !skipShown_;
                // During closing the taps stay off, or a late slide would bring the button back
                // into play.
                if (!closed_) {
                    listeningForTaps_ = true;
                }
            }
        });
}

void VideoUI::onAssetsArrived() {
    auto* stage = r51core::device::StageReference::stage();
    if (options_.subtitlesEnabled) {
        if (auto clip = subtitleTemplate()) {
            subtitle_ = vess::ui::GameText::createFromChild(clip.get(), "textField", std::string());
            if (subtitle_) {
                // Empty until updateSubtitles reaches the first line.
                subtitle_->setHtmlText("");
                if (stage != nullptr) {
                    stage->addChild(subtitle_);
                }
            }
        }
        const auto lines = managers::SubtitleManager::instance().getSubtitlesForVideoID(videoId_);
        // A video without lines is only logged and plays on without subtitles.
        if (lines.empty()) {
            vess::viz::VIZManager::instance().logEntry(
                "[VideoUI] WARNING: Could not find subtitles for video with ID:" + videoId_);
        }
        for (const auto& line : lines) {
            // The two lists run in parallel, one index for each line, and keep the store's order
            // by start time, which updateSubtitles depends on.
            subtitleTimes_.push_back(line->start_time);
            subtitleTexts_.push_back(backend::VO::TextLookup::getTextByKeyAndGroup(
                backend::VO::textOf(line->i18n_key), "subtitles"));
        }
    }
    if (options_.skipEnabled) {
        if (auto picture = skipPicture()) {
            skipButton_ = std::make_shared<platform::Sprite>();
            // Named after its picture, as the player's scripts tap it.
            skipButton_->setName("videoSkipButton");
            skipButton_->addChild(std::make_shared<platform::Bitmap>(picture));
            skipButton_->setButtonMode(true);
            skipButton_->setUseHandCursor(true);
            // Hidden until the first tap on the stage brings it in.
            skipButton_->setVisible(false);
            if (stage != nullptr) {
                stage->addChild(skipButton_);
                tapListener_ =
                    stage->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event& e) {
                        // A tap on the shown button is its click's: hiding the button first would
                        // leave the click nothing to skip.
                        const auto* on = dynamic_cast<const platform::DisplayObject*>(e.target());
                        if (on != nullptr && skipButton_ &&
                            (on == skipButton_.get() || skipButton_->contains(on))) {
                            return;
                        }
                        stageTapped();
                    });
            }
            clickListener_ =
                skipButton_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
                    // Stops the click here, so other handlers further along its path do not take
                    // it as well.
                    e.stopPropagation();
                    skipClicked();
                });
            // If playback is already under way, playing() has run without a button and will not
            // turn the listening on.
            if (bufferingComplete_) {
                listeningForTaps_ = true;
            }
        } else {
            vess::viz::VIZManager::instance().logEntry("[VideoUI] Could not find asset 'videoSkipButton')");
        }
    }
    // The overlays are placed before the flag is set, because tryToStart may start the stream
    // within this call.
    placeOverlays();
    overlaysReady_ = true;
    tryToStart();
}

void VideoUI::assetDownloadingFailed(platform::Event& evt) {
    VessWaitingForAssetsSprite::assetDownloadingFailed(evt);
    // Missing overlays do not hold the video back; it starts without them, and the code that uses
    // them tests for null.
    overlaysReady_ = true;
    tryToStart();
}

void VideoUI::updateSubtitles() {
    if (!subtitle_ || subtitleTimes_.empty() || !stream_) {
        return;
    }
    const double now = platform::MainLoop::instance().now();
    // A line is hidden after its showing time even if the next one is not due. The index stays, so
    // the same line is not shown again. This measures the main loop's clock, not the video's time.
    if (subtitleIndex_ >= 0 && subtitle_->visible() && now - subtitleShownAt_ > SUBTITLE_SHOWN_MS) {
        subtitle_->setVisible(false);
    }
    const double t = stream_->time();
    int index = -1;
    // Keeps the last line whose start has been reached, which is right only for ascending times.
    // With starts 2, 5 and 9, time 6 gives index 1, and time 1 leaves -1, so nothing is shown.
    for (std::size_t i = 0; i < subtitleTimes_.size(); ++i) {
        if (subtitleTimes_[i] <= t) {
            index = static_cast<int>(i);
        }
    }
    // The text is touched only when the line changes, not on each frame.
    if (index == -1 || index == subtitleIndex_) {
        return;
    }
    subtitleIndex_ = index;
    subtitle_->setHtmlText(subtitleTexts_[static_cast<std::size_t>(index)]);
    subtitle_->setVisible(true);
    subtitleShownAt_ = now;
    // The new text can change the field's size, and its centring and bottom edge depend on that
    // size.
    placeOverlays();
}

void VideoUI::placeVideo() {
    auto* stage = r51core::device::StageReference::stage();
    // A height of zero would divide by zero below.
    if (stage == nullptr || rect_.height <= 0) {
        return;
    }
    // The video fills the stage's height and keeps its shape. On a 1024 by 768 stage, 720 by 540
    // grows by 1.422 to fill it exactly, while 1280 by 720 becomes about 1365 wide with x near
    // -171, so its sides are cut off.
    const double factor = stage->stageHeight() / rect_.height;
    rect_.width *= factor;
    rect_.height *= factor;
    rect_.x = (stage->stageWidth() - rect_.width) / 2;
    if (usesPlane_) {
        platform::media::VideoPlane::instance().setViewPort(rect_);
    } else if (video_) {
        video_->setX(rect_.x);
        video_->setY(rect_.y);
        video_->setVideoSize(rect_.width, rect_.height);
    }
    placeOverlays();
}

void VideoUI::placeOverlays() {
    auto* stage = r51core::device::StageReference::stage();
    if (stage == nullptr) {
        return;
    }
    // A scale that is not yet known or not positive counts as 1, so the divisions below stay
    // valid.
    const double s = r51core::device::StageReference::stageUIscaleX() > 0
                         ? r51core::device::StageReference::stageUIscaleX()
                         : 1;
    // The game's scroll rectangle in points is the stage divided by the UI scale.
    const double scrollWidth = stage->stageWidth() / s;
    const double scrollHeight = stage->stageHeight() / s;
    // The overlays keep to a centred 1024 by 768 area fitted to the height. For a 1920 by 1080
    // stage at scale 1.5, the scroll area is 1280 by 720, f = 0.9375, w = 960 and a = 160.
    const double f = scrollHeight / 768;
    const double w = 1024 * f;
    const double a = (scrollWidth - w) / 2;
    if (skipButton_) {
        // Aligned to the right edge of that area, not of the screen: in the example, (160 + 960) *
        // 1.5 = 1680 less the button's width.
        skipButton_->setX((a + w) * s - skipButton_->width());
    }
    if (subtitle_) {
        subtitle_->setX(a * s + (w * s - subtitle_->width()) / 2);
        // The field's lower edge lies on the bottom of the area, 768 * 0.9375 * 1.5 = 1080 in the
        // example.
        subtitle_->setY(768 * f * s - subtitle_->height());
    }
}

void VideoUI::externalSoundPlaying(bool playingNow) {
    // Only a change of state acts, so repeated reports do not overwrite the saved volume with the
    // silence set here.
    if (playingNow && !externalSound_) {
        if (stream_ && stream_->volume() > 0) {
            savedVolume_ = stream_->volume();
            stream_->setVolume(0);
        }
        // Also set when the stream is still silent, so that playing() starts the video muted.
        externalSound_ = true;
    } else if (!playingNow && externalSound_) {
        // The volume is raised again only if an audible one was saved before.
        if (stream_ && savedVolume_ && *savedVolume_ > 0) {
            stream_->setVolume(*savedVolume_);
        }
        externalSound_ = false;
    }
}

void VideoUI::dispose() {
    // lock() gives null where shared_from_this would throw for an object without an owner. The
    // reference also keeps the player alive while it is taken off its parent.
    auto keep = weak_from_this().lock();
    try {
        if (auto* gpu = gpuLayer()) {
            gpu->start();
        }
        videoIsPlaying_ = false;
        if (video_) {
            // The display object lets go of the stream before the stream is closed further down.
            video_->attachNetStream(nullptr);
            if (video_->parent() != nullptr) {
                video_->parent()->removeChild(video_);
            }
        }
        if (usesPlane_) {
            platform::media::VideoPlane::instance().setViewPort({0, 0, 0, 0});
            platform::media::VideoPlane::instance().attachNetStream(nullptr);
        } else if (stream_) {
            stream_->setVolume(0);
        }
        // Transitions still pending are told to finish, or the screen could stay covered. Each is
        // taken out of its member before the call.
        for (auto* t : {&before_, &after_}) {
            if (*t) {
                auto transition = std::move(*t);
                transition->setLoadingComplete();
            }
        }
        if (auto* gpu = gpuLayer()) {
            gpu->setVisible(true);
            restoreStageColor();
        }
        vess::ui::overlays::WorldLoadingScreen::instance().removeFromStage();
        externalSound_ = false;
        listeners_.clear();
        // Brings back the native display that playing() switched off.
        vess::ui::VessUIManager::instance().toggleNativeDisplay(true);
        vess::audio::AudioManager::instance().RestoreSettings();
        planeListener_ = platform::ScopedListener();
        auto& loop = platform::MainLoop::instance();
        // An id of 0 means nothing is registered. Each id is zeroed after its removal, so a second
        // disposal passes over it.
        for (auto* id : {&frameHandler_, &tweenHandler_}) {
            if (*id != 0) {
                loop.removeFrameHandler(*id);
                *id = 0;
            }
        }
        for (auto* id : {&skipTimer_, &startTimer_}) {
            if (*id != 0) {
                loop.cancel(*id);
                *id = 0;
            }
        }
        statusListener_ = platform::ScopedListener();
        tapListener_ = platform::ScopedListener();
        clickListener_ = platform::ScopedListener();
        listeningForTaps_ = false;
        if (parent() != nullptr && keep) {
            parent()->removeChild(keep);
        }
        if (subtitle_ && subtitle_->parent() != nullptr) {
            subtitle_->parent()->removeChild(subtitle_);
        }
        if (skipButton_ && skipButton_->parent() != nullptr) {
            skipButton_->parent()->removeChild(skipButton_);
        }
        if (stream_) {
            // Closed after both surfaces and the status listener have let go of it, so closing
            // reports nothing back to this player.
            stream_->close();
        }
        // The base class is disposed once, even when dispose is called again.
        if (!disposed_) {
            disposed_ = true;
            VessWaitingForAssetsSprite::dispose();
        }
    } catch (const platform::Error& error) {
        vess::viz::VIZManager::instance().logError(error.errorID(), &error, "Falure at Video Disposal ");
    }
    // Stands after the try block, so it also runs when a platform error cut the disposal short. It
    // captures nothing, because the player may be gone when the timer fires.
    platform::MainLoop::instance().callAfter(IDLE_RESET_DELAY_MS, [] {
        platform::NativeApplication::instance().setSystemIdleMode(platform::NativeApplication::IDLE_NORMAL);
    });
}

} // namespace vess::HOG::ui
