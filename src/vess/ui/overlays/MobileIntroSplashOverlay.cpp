/*
 * Builds the start-up splash from packaged pictures and keeps it in step with the start's
 * progress. Once on stage, each frame passes the game's progress to showProgress(), which drives
 * the gauge and the texts and requests a layout for as long as the bar is invisible. The layout
 * pass places everything, chooses the logo and reveals the bar, which ends those requests. Hiding
 * stops the listeners and the ticker at once but leaves the disposal to a delayed task, and
 * hidden_ keeps later progress calls from touching anything.
 */
#include "vess/ui/overlays/MobileIntroSplashOverlay.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/VessSharedObjectEnum.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/overlays/SplashArt.h"

namespace vess::ui::overlays {

namespace {

// A launch parameter that is there and not empty.
std::optional<std::string> parameter(const char* name) {
    // Before the launch parameters are set up every name counts as absent, so callers fall back to
    // their built-in texts.
    if (!r51core::Game::flashVarsInited()) {
        return std::nullopt;
    }
    const auto value = r51core::Game::getFlashVars().get(name);
    if (!value.isString() || value.asString().empty()) {
        return std::nullopt;
    }
    return value.asString();
}

void replaceFirst(std::string& text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) {
        text.replace(at, what.size(), with);
    }
}

bool isUsEnglish() {
    std::string locale = r51core::managers::DeviceConfigManager::instance().device_locale();
    // Lower-cased first so that "en_US" and "en-US" both match. The unsigned char parameter
    // matters because std::tolower is undefined for negative values.
    std::transform(locale.begin(), locale.end(), locale.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return locale == "en_us" || locale == "en-us";
}

std::shared_ptr<platform::Bitmap> smoothBitmap(SplashArt::Picture picture, bool twice) {
    return std::make_shared<platform::Bitmap>(SplashArt::picture(picture, twice), "auto", true);
}

} // namespace

MobileIntroSplashOverlay::MobileIntroSplashOverlay(ConstructionKey key)
    : SplashOverlay(key, [] { return std::make_shared<platform::Sprite>(); }) {}

MobileIntroSplashOverlay::~MobileIntroSplashOverlay() {
    // Covers an overlay destroyed while its delayed disposal is still pending; 0 means no task.
    if (disposeTask_ != 0) {
        platform::MainLoop::instance().cancel(disposeTask_);
    }
}

void MobileIntroSplashOverlay::addAssetsRequired() {
    // The root's scroll rectangle: the application area in design units.
    bounds_ = platform::Rectangle(0, 0, r51core::Game::appWidth(), r51core::Game::appHeight());
    const bool twice = SplashArt::useTwice();
    background_ = smoothBitmap(SplashArt::Picture::Background, twice);
    gameLogo_ = smoothBitmap(SplashArt::Picture::GameLogo, twice);
    makerLogo_ = smoothBitmap(SplashArt::Picture::MakerLogo, twice);
}

void MobileIntroSplashOverlay::onAssetsArrived() {
    SplashOverlay::show();
    bar_ = SplashArt::barClip();
    // Drawn for UI scale 2.
    const double k = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor() / 2;
    // At UI scale 1 the factor is 0.5, so a bar drawn 640 wide takes 320; at scale 2 it keeps its
    // size.
    bar_->setScaleX(k);
    bar_->setScaleY(k);
    // A soft restart has the launch parameters of the previous start already.
    if (r51core::Game::flashVarsInited()) {
        makeSubtitleText();
        makePercentText();
    }
    // Hides the clip's own text fields that have not become game texts yet. On a first start
    // neither has, so they stay hidden until the make methods turn them visible again.
    for (const char* name : {"gameNameText", "percentText"}) {
        auto child = bar_->getChildByName(name);
        const bool made = (child && (child == subtitleText_ || child == percentText_));
        if (child && !made) {
            child->setVisible(false);
        }
    }
    if (auto gauge = bar_->getChildByName("gauge")) {
        gauge_ = WaitingForAssetsSprite::create<ProgressBarScaleComponent>(gauge, true);
        gauge_->minimumScale = GAUGE_MINIMUM_SCALE;
        gauge_->animationTime = GAUGE_ANIMATION_MS;
    }
    // Hidden until updateLayout() has positioned them, so they are not seen at the origin.
    gameLogo_->setVisible(false);
    makerLogo_->setVisible(false);
    bar_->setVisible(false);
    // Child order is stacking order: the background goes in before the logos and the bar, so they
    // are drawn over it.
    addChild(background_);
    addChild(gameLogo_);
    addChild(makerLogo_);
    addChild(bar_);
    showProgress(0);
}

void MobileIntroSplashOverlay::onStage() {
    // Coming onto the stage again must not add a second frame listener, and a hidden splash must
    // not start following again.
    if (hidden_ || frames_.active()) {
        return;
    }
    frames_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
        if (auto* game = r51core::Game::instance()) {
            showProgress(game->progressShown());
        }
    });
}

void MobileIntroSplashOverlay::makePercentText() {
    percentText_ = GameText::createFromChild(bar_.get(), "percentText", std::nullopt,
                                             datatypes::FontFamilyEnum::getLocaleCompatibleFont());
    if (percentText_) {
        percentText_->setVisible(true);
    }
}

void MobileIntroSplashOverlay::makeSubtitleText() {
    subtitleText_ = GameText::createFromChild(bar_.get(), "gameNameText", std::nullopt,
                                              datatypes::FontFamilyEnum::getLocaleCompatibleFont());
    if (subtitleText_) {
        subtitleText_->setVisible(true);
    }
}

void MobileIntroSplashOverlay::showProgress(int percent) {
    if (!bar_ || hidden_) {
        return;
    }
    // Each rise is animated from where the gauge stands: the same value again would start the
    // animation over and the gauge would never arrive.
    if (gauge_ && gaugePercent_ != percent) {
        gaugePercent_ = percent;
        gauge_->setProgress(percent, 100);
    }
    // percentText_ doubles as the "not made yet" mark, so the texts are created on the first call
    // after the launch parameters arrive. On this path US English gets no subtitle.
    if (!percentText_ && r51core::Game::flashVarsInited()) {
        makePercentText();
        if (!isUsEnglish()) {
            makeSubtitleText();
        }
    }
    // At 42 the built-in text is "Loading 42%". A parameter "Laden percentage" becomes "Laden 42"
    // and then gets its "%".
    if (percent < TICKER_FROM) {
        std::string text = "Loading " + std::to_string(percent) + "%";
        if (auto loading = parameter("loading")) {
            text = *loading;
            replaceFirst(text, "percentage", std::to_string(percent));
            text += "%";
        }
        if (percentText_) {
            percentText_->setText(text);
        }
    } else {
        startDotTicker();
    }
    if (subtitleText_) {
        subtitleText_->setText(parameter("subtitle").value_or(DEFAULT_SUBTITLE));
    }
    // Repeats the layout request on each call until a pass has shown the bar.
    if (!bar_->visible()) {
        invalidate();
    }
}

void MobileIntroSplashOverlay::startDotTicker() {
    // showProgress() comes here on every frame from TICKER_FROM on. The timer is kept after its
    // last tick, so it is not started again.
    if (dotTimer_) {
        return;
    }
    dotTimer_ = std::make_unique<platform::Timer>(DOT_INTERVAL_MS, DOT_TICKS);
    dotTick_ =
        dotTimer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { onDotTick(); });
    dotTimer_->start();
    // Shows the text at once instead of after the first interval.
    onDotTick();
}

void MobileIntroSplashOverlay::onDotTick() {
    std::string base = DEFAULT_ONE_MOMENT;
    if (r51core::Game::flashVarsInited()) {
        base = parameter("oneMoment").value_or(DEFAULT_ONE_MOMENT);
        replaceFirst(base, "..", "");
    }
    const std::string dots = "...";
    // The count modulo 4 gives no dot, then one, two and three, and starts over. The parameter's
    // first ".." is removed above so that its own dots do not add to these.
    const std::string text = base + dots.substr(0, static_cast<std::size_t>(dotCount_ % 4));
    if (percentText_) {
        percentText_->setText(text);
    }
    ++dotCount_;
}

void MobileIntroSplashOverlay::updateLayout() {
    if (!bar_) {
        SplashOverlay::updateLayout();
        return;
    }
    // Decided once per overlay. The first pass writes the flag to the store, so reading it again
    // would turn a new user into a returning one during the same start.
    if (!returningUser_) {
        namespace so = r51core::utils;
        const std::string store(datatypes::VessSharedObjectEnum::IS_NEW_USER);
        auto stored = so::SharedObjectUtils::getSharedObject(store);
        if (stored && stored->get(STORE_FIELD).asBool(false)) {
            returningUser_ = true;
        } else {
            // A store that cannot be opened counts as a device that never started the game.
            (void)so::SharedObjectUtils::setSharedObject(store, STORE_FIELD,
                                                         platform::amf::Value::boolean(true));
            returningUser_ = false;
        }
    }
    const double w = bounds_.width;
    const double h = bounds_.height;
    for (const auto& logo : {makerLogo_, gameLogo_}) {
        logo->setX((w - logo->width()) / 2);
        logo->setY((h - logo->height()) / 2);
    }
    bar_->setX((w - bar_->width()) / 2);
    // Leaves 1% of the height below the bar: a bar 60 high in an area of 320 sits at 320 - 60 -
    // 3.2 = 256.8.
    bar_->setY(h - bar_->height() - 0.01 * h);
    // At most one logo shows, chosen by returningUser_, and a logo whose x comes out as exactly 0
    // stays hidden.
    gameLogo_->setVisible(gameLogo_->x() != 0 && *returningUser_);
    makerLogo_->setVisible(makerLogo_->x() != 0 && !*returningUser_);
    if (bar_->y() != 0) {
        bar_->setVisible(true);
    }
    const auto& data = *background_->bitmapData();
    // The larger ratio fills both directions: a 480x320 picture in a 960x540 area takes max(2,
    // 1.69) = 2 and becomes 960x640. The bitmap's own size is used because the display object's
    // width already includes the previous scale.
    const double cover = std::max(w / data.width(), h / data.height());
    background_->setScaleX(cover);
    background_->setScaleY(cover);
    SplashOverlay::updateLayout();
}

// Unlike the base method this does not move the asset; it only stores the size for updateLayout().
void MobileIntroSplashOverlay::center(double width, double height) {
    bounds_.width = width;
    bounds_.height = height;
    invalidate();
}

// Runs from both hide() and dispose(), so it has to tolerate being called twice. The tick listener
// is let go before its timer is destroyed.
void MobileIntroSplashOverlay::stopFollowing() {
    frames_ = platform::ScopedListener();
    dotTick_ = platform::ScopedListener();
    if (dotTimer_) {
        dotTimer_->stop();
        dotTimer_.reset();
    }
}

void MobileIntroSplashOverlay::hide() {
    if (hidden_) {
        return;
    }
    hidden_ = true;
    stopFollowing();
    dropAsset();
    invalidate();
    // A weak pointer, so the pending task neither keeps the overlay alive nor reaches one already
    // destroyed.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    disposeTask_ = platform::MainLoop::instance().callAfter(DISPOSE_DELAY_MS, [weak] {
        if (auto self = std::dynamic_pointer_cast<MobileIntroSplashOverlay>(weak.lock())) {
            // Cleared first so that dispose() does not try to cancel the task that is running.
            self->disposeTask_ = 0;
            if (!self->isDisposed()) {
                self->dispose();
            }
        }
    });
}

void MobileIntroSplashOverlay::dispose() {
    if (disposeTask_ != 0) {
        platform::MainLoop::instance().cancel(disposeTask_);
        disposeTask_ = 0;
    }
    stopFollowing();
    // The gauge's animations live on the toolkit's clock: a gauge kept to the end of the process
    // would reach that clock after it is gone.
    if (gauge_) {
        gauge_->dispose();
        gauge_.reset();
    }
    SplashOverlay::dispose();
}

} // namespace vess::ui::overlays
