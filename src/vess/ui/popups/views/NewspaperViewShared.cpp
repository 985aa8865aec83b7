/*
 * Builds and lays out the newspaper page: a banner strip, a top-right panel, a strip of daily
 * rewards and an ad banner. onAssetsArrived() makes them from the loaded clips and
 * NewspaperManager's records, then sets built_, which both updateLayout() and the page timer wait
 * for. The banner strip turns by a one-shot timer that is started again after each turn; a press
 * stops it, and a move or release starts it anew. The close button and title come from frame_,
 * which may be null and has to be set before onAssetsArrived() runs here.
 */
#include "vess/ui/popups/views/NewspaperViewShared.h"

#include <algorithm>

#include "backend/VO/NewspaperVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/tiles/NewspaperLeftBannerTile.h"
#include "vess/ui/tiles/NewspaperRewardBannerTile.h"

namespace vess::ui::popups {

namespace {

using datatypes::VessAssetDescriptorEnum;
using managers::NewspaperManager;

constexpr const char* NEWSPAPER_TUTORIAL = "davave_island_newspaper";
constexpr const char* PICTURE_FOLDER = "$CATALOG$/img/newspaper/$UISCALE$/";

void logMissing(const std::string& what) {
    platform::DebugOutput::write(platform::TraceLevel::Warning,
                                 "NewspaperView: the art has no \"" + what + "\"");
}

std::string newspaperText(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "newspaper");
}

template <class T = platform::Sprite>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                           const char* name) {
    // A null parent gives null without a log entry. A child that is absent or of another type is
    // logged, so the warning names the child and not the clip around it.
    if (!parent) {
        return nullptr;
    }
    auto child = std::dynamic_pointer_cast<T>(parent->getChildByName(name));
    if (!child) {
        logMissing(name);
    }
    return child;
}

// The field's text, shrunk until it fits the width the field had before it was set.
void setFitted(platform::DisplayObjectContainer* parent, const char* name, const std::string& text) {
    if (!parent) {
        return;
    }
    auto field = GameText::createFromChild(parent, name);
    if (!field) {
        logMissing(name);
        return;
    }
    const double width = field->width();
    field->setText(text);
    GameText::shrinkTextSizeToWidth(*field, width);
}

void takeOut(const std::shared_ptr<platform::DisplayObject>& child) {
    // Does nothing for null or for a child without a parent, so callers needn't test first. The
    // caller's own pointer keeps the child alive once its parent lets go.
    if (child && child->parent()) {
        child->parent()->removeChild(child);
    }
}

} // namespace

NewspaperViewShared::NewspaperViewShared(ConstructionKey key) : NewspaperPopupSubview(key) {
    hideUntilAssetsLoad = true;
}

std::string NewspaperViewShared::adZone() {
    return NewspaperManager::adZone();
}

void NewspaperViewShared::addAssetsRequired() {
    NewspaperPopupSubview::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::newspaperTopLeft());
    addAssetToDownload(VessAssetDescriptorEnum::newspaperAssets());
    addAssetToDownload(VessAssetDescriptorEnum::dailyBonusPartition());
    addAssetToDownload(VessAssetDescriptorEnum::burstlyBanner());
}

void NewspaperViewShared::onAssetsArrived() {
    NewspaperPopupSubview::onAssetsArrived();
    const double s = scaleFactor;
    // 1. The clips, and the frame's close button.
    assets_ = getClipAsset(VessAssetDescriptorEnum::newspaperAssets(), nullptr, false);
    partition_ = getClipAsset(VessAssetDescriptorEnum::dailyBonusPartition(), nullptr, false);
    burstly_ = getClipAsset(VessAssetDescriptorEnum::burstlyBanner(), nullptr, false);
    topLeft_ = getClipAsset(VessAssetDescriptorEnum::newspaperTopLeft(), nullptr, false);
    if (frame_) {
        frame_->gotoAndStop(1);
        // The button is only created here; it joins the page further down, right after the frame,
        // so that it lies above it.
        if (auto closeArt = childOf(frame_, "closeBtn")) {
            std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
            closeButton_ = r51core::assets::WaitingForAssetsSprite::create<PopupCloseButton>(
                [this, weak] {
                    if (auto self = weak.lock(); self && !isDisposed()) {
                        onCloseButton();
                    }
                },
                closeArt);
        }
    }
    if (assets_) {
        dailyHolder_ = childOf(assets_, "daily_bonus_area");
        topRightPanel_ = childOf(assets_, "top_right_corner");
    }

    // 2. Texts.
    setFitted(frame_.get(), "title_tf", newspaperText("NEWSPAPER_TITLE"));
    setFitted(partition_.get(), "daily_bonus_tf", newspaperText("DAILY_BONUS"));
    if (topRightPanel_) {
        // childOf() may return null, which setFitted() accepts. The temporary pointer lives until
        // the call has returned, so the raw pointer taken from it stays valid throughout.
        setFitted(childOf(topRightPanel_, "go_button_top_right").get(), "tf_go_button_top_right",
                  newspaperText("GO_NOW"));
        setFitted(topRightPanel_.get(), "title_top_right", newspaperText("davave_island"));
    }

    // 3. The top-right record and its picture. Without one the panel has nothing to show or follow.
    for (const auto& [position, banner] : NewspaperManager::instance().bannerData()) {
        // The first matching record wins; later ones of the same category are ignored.
        if (banner && backend::VO::textOf(banner->category) == "top_right_corner") {
            topRight_ = banner;
            break;
        }
    }
    if (topRightPanel_ && !topRight_) {
        topRightPanel_->setVisible(false);
    }
    loadTopRightPicture();

    // 4. The banner strip, where the "top_left_corner" holder stands.
    bannerSheet_ =
        r51core::assets::WaitingForAssetsSprite::create<HTileSheet>(1, static_cast<int>(40 * s), 1);
    bannerSheet_->autoMargin = true;
    bannerSheet_->padding().bottom = 0;
    bannerSheet_->includeScrollBarHeight = true;
    bannerSheet_->setShowPageIndicators(false);
    // The holder is only measured and stays in its clip. Its size is what lasts, since
    // updateLayout() sets a new position once the page is built. Without a holder the strip keeps
    // its default size.
    if (auto holder = childOf<platform::DisplayObject>(topLeft_, "top_left_corner")) {
        bannerSheet_->setSize(holder->width(), holder->height());
        bannerSheet_->setX(holder->x());
        bannerSheet_->setY(holder->y());
    }
    // The strip has to be filled before the page count is tested at the end of this method, as
    // that decides whether the timer starts.
    populateTopLeftCorner();
    pressListener_ = bannerSheet_->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                                    [this](platform::Event& e) { onMouseDown(e); });
    // Listened to for the whole life of the page; only a gesture that began with a press acts.
    moveListener_ = bannerSheet_->addEventListener(platform::MouseEvent::MOUSE_MOVE,
                                                   [this](platform::Event& e) { onMouseMove(e); });
    releaseListener_ = bannerSheet_->addEventListener(platform::MouseEvent::MOUSE_UP,
                                                      [this](platform::Event& e) { onMouseUp(e); });

    // 5. The daily strip, where the "daily_bonus_area" holder stands.
    dailySheet_ =
        r51core::assets::WaitingForAssetsSprite::create<HTileSheet>(100, static_cast<int>(5 * s), 1);
    dailySheet_->autoMargin = true;
    dailySheet_->padding().top = 7 * s;
    dailySheet_->setShowPageIndicators(false);
    if (dailyHolder_) {
        dailySheet_->setSize(dailyHolder_->width(), dailyHolder_->height());
    }
    std::vector<TileCreationData> days;
    for (const auto& reward : NewspaperManager::instance().rewardData()) {
        // Named by their day in the list, so that a script taps a day by its place.
        const std::string name = "daily_tile_" + std::to_string(days.size() + 1);
        // Each entry carries a function that makes its tile. It captures the reward and the name
        // by value, so it doesn't depend on the loop variables when it is called. The first day
        // finds an empty list and becomes "daily_tile_1".
        days.emplace_back(
            [reward, name] {
                auto tile = r51core::assets::WaitingForAssetsSprite::create<NewspaperRewardBannerTile>();
                tile->setName(name);
                tile->render(reward);
                return tile;
            },
            platform::amf::Value(static_cast<double>(reward->reward_days)));
    }
    dailySheet_->render(days);
    // The event is listened for on the strip, not on the manager, so it has to reach the strip for
    // updateNextTile() to run.
    nextTileListener_ = dailySheet_->addEventListener(NewspaperManager::UPDATE_NEXT_REWARD_TILE,
                                                      [this](platform::Event& e) { updateNextTile(e); });
    // The manager holds the strip from here on; dispose() sets it back to null before the strip is
    // disposed.
    NewspaperManager::instance().setRewardStrip(dailySheet_);

    // 6. Children, each above the previous.
    if (frame_) {
        addChild(frame_);
    }
    if (closeButton_) {
        addChild(closeButton_);
    }
    addChild(bannerSheet_);
    // The holder, and the panel below, leave the art clip for the page, because updateLayout()
    // places them in the page's coordinates.
    takeOut(dailyHolder_);
    if (dailyHolder_) {
        addChild(dailyHolder_);
    }
    addChild(dailySheet_);
    takeOut(topRightPanel_);
    if (topRightPanel_) {
        addChild(topRightPanel_);
    }
    if (burstly_) {
        addChild(burstly_);
    }
    if (partition_) {
        addChild(partition_);
    }

    // 7. The ad banner.
    showAdZone();

    // 8. The top-right panel's link.
    if (topRightPanel_) {
        // With mouse children off, a click on the button or text inside the panel arrives as a
        // click on the panel itself, so one listener covers it all.
        topRightPanel_->setMouseChildren(false);
        topRightListener_ = topRightPanel_->addEventListener(
            platform::MouseEvent::CLICK, [this](platform::Event& e) { onTopRightCornerClicked(e); });
    }

    // 9. Turning by time, with more than one page.
    built_ = true;
    if (bannerSheet_->numPages() > 1) {
        // The strip's own swipe is switched off because the mouse handlers of this page turn it.
        // resetTimer() needs built_ to be set already, or it would return without starting
        // anything.
        bannerSheet_->enableSwipeAction(false);
        resetTimer();
    }
    // Asks for another layout, as updateLayout() skipped the page's own parts while built_ was
    // false.
    invalidate();
}

void NewspaperViewShared::populateTopLeftCorner() {
    if (!bannerSheet_) {
        return;
    }
    // Cleared and collected anew, so a repeated call replaces the strip's contents instead of
    // adding to them.
    stripBanners_.clear();
    std::vector<TileCreationData> entries;
    for (const auto& [position, banner] : NewspaperManager::instance().bannerData()) {
        if (!banner || backend::VO::textOf(banner->category) != "top_left_corner") {
            continue;
        }
        stripBanners_.push_back(banner);
        // The capture makes a copy of the loop's banner pointer, so the record stays alive for as
        // long as the tile function does.
        entries.emplace_back(
            [banner = banner] {
                return r51core::assets::WaitingForAssetsSprite::create<NewspaperLeftBannerTile>(banner);
            },
            platform::amf::Value(static_cast<double>(position)));
    }
    bannerSheet_->render(entries);
}

void NewspaperViewShared::loadTopRightPicture() {
    // Needs both the record and the panel, so it has to run after both were looked up.
    if (!topRight_ || !topRightPanel_) {
        return;
    }
    // Kept by the page: the image loader holds its target weakly.
    topRightPicture_ = std::make_shared<platform::Sprite>();
    auto holder = topRightPicture_;
    // The page and the picture are captured weakly, so a load in progress keeps neither alive.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    std::weak_ptr<platform::Sprite> weakHolder = holder;
    (void)managers::util::LoadImageUtil::loadImage(
        PICTURE_FOLDER + backend::VO::textOf(topRight_->image_url) + ".jxr", nullptr, holder, 0, 0,
        [this, weak, weakHolder](const std::shared_ptr<platform::Bitmap>&) {
            auto self = weak.lock();
            auto picture = weakHolder.lock();
            // The picture may arrive after the page was disposed or the panel released; it is then
            // dropped.
            if (!self || isDisposed() || !picture || !topRightPanel_) {
                return;
            }
            // The panel's size is divided by its scale because the picture becomes its child and
            // is scaled with it: a panel 300 wide at scale 1.5 needs a picture of 200. The lower
            // limit of 1e-9 avoids a division by zero.
            const double w = topRightPanel_->width() / std::max(topRightPanel_->scaleX(), 1e-9);
            const double h = topRightPanel_->height() / std::max(topRightPanel_->scaleY(), 1e-9);
            picture->setWidth(w);
            picture->setHeight(h);
            // Goes in just above the panel's first child and below the others, so the texts and
            // the button above that aren't covered. In an empty panel min() gives index 0, as 1
            // would be out of range.
            topRightPanel_->addChildAt(picture, std::min(1, topRightPanel_->numChildren()));
        },
        nullptr, managers::util::LoadImageUtil::NO_SCALE);
}

void NewspaperViewShared::showAdZone() {
    if (!vess::managers::nativeExtensions::VessAdsManager::instance().isBurstlyEnabled()) {
        platform::trace("burstly has been disabled by AB tests");
        return;
    }
    auto& tutorial = vess::managers::TutorialStatus::get();
    // The ad waits until no tutorial is running and the newspaper's own tutorial has been played,
    // and it needs the banner clip to know its place.
    if (tutorial.isTutorialPlaying() || !tutorial.isTutorialPlayed(NEWSPAPER_TUTORIAL) || !burstly_) {
        return;
    }
    const auto at = burstly_->localToGlobal({0, 0});
    vess::managers::nativeExtensions::BurstlyInfoManager::instance().showZone(adZone(), at.x, at.y);
}

void NewspaperViewShared::onCloseButton() {
    // Hidden before the popups are closed. dispose() hides the zone as well, which covers a page
    // that closes some other way.
    vess::managers::nativeExtensions::BurstlyInfoManager::instance().hideZone(adZone());
    GamePopupQueue::instance().killActivePopups();
}

void NewspaperViewShared::updateNextTile(platform::Event&) {
    if (!dailySheet_) {
        return;
    }
    for (const auto& tile : dailySheet_->renderedTiles()) {
        auto day = std::dynamic_pointer_cast<NewspaperRewardBannerTile>(tile);
        // Looks for the tile whose reward is one day away and redraws only that one's border; the
        // search ends at the first match. Tiles of another type or without a reward are passed
        // over.
        if (day && day->reward() && day->reward()->reward_days == 1) {
            day->updateBorder();
            return;
        }
    }
}

void NewspaperViewShared::onTopRightCornerClicked(platform::Event&) {
    if (topRight_) {
        NewspaperManager::instance().handleShowMeClick(*topRight_);
    }
}

void NewspaperViewShared::stopTimer() {
    // An id of 0 means that no timer is pending, so this may be called at any time.
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
}

void NewspaperViewShared::resetTimer() {
    // The old timer goes first, even when no new one follows, so two can't run side by side and
    // turn the strip twice.
    stopTimer();
    // A timer of 0 s would fire every frame: the strip then turns only by hand.
    const double seconds = managers::RuleManager::instance().getNewspaperSwipeTimer();
    if (!built_ || isDisposed() || !bannerSheet_ || bannerSheet_->numPages() <= 1 || seconds <= 0) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The rule is in seconds and the loop counts in milliseconds: 5 becomes 5000.
    timer_ = platform::MainLoop::instance().callAfter(seconds * 1000, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            // Cleared before the turn, because onTimerEvent() calls resetTimer(), which would
            // otherwise cancel a task that has already run.
            timer_ = 0;
            onTimerEvent();
        }
    });
}

void NewspaperViewShared::onTimerEvent() {
    if (!bannerSheet_) {
        return;
    }
    const int pages = bannerSheet_->numPages();
    if (pages > 1) {
        // Wraps from the last page to the first: on page 2 of 3 pages, counted from 0, (2 + 1) % 3
        // is 0.
        bannerSheet_->gotoPage(static_cast<unsigned>((bannerSheet_->currentPage() + 1) % pages));
    }
    // The timer fires once, so each turn has to start the next wait.
    resetTimer();
}

void NewspaperViewShared::onMouseDown(platform::Event& event) {
    // The strip holds still while the player's finger or button is down; the move or release that
    // ends the gesture starts the wait again.
    stopTimer();
    const auto* mouse = dynamic_cast<const platform::MouseEvent*>(&event);
    pressX_ = mouse ? mouse->stageX : 0;
    gesture_ = true;
}

void NewspaperViewShared::onMouseMove(platform::Event& event) {
    if (!gesture_) {
        return;
    }
    const auto* mouse = dynamic_cast<const platform::MouseEvent*>(&event);
    // An event that isn't a mouse event counts as no movement, and no page is turned.
    const double x = mouse ? mouse->stageX : pressX_;
    const int pages = bannerSheet_ ? bannerSheet_->numPages() : 0;
    if (pages > 1) {
        const int current = bannerSheet_->currentPage();
        // A move to the left shows the next page and one to the right the previous. Pressed at 300
        // and moved to 290 on page 0 of 3, the strip goes to page 1. Unlike the timer, this stops
        // at the first and last page.
        if (x < pressX_ && current + 1 < pages) {
            bannerSheet_->gotoPage(static_cast<unsigned>(current + 1));
        } else if (x > pressX_ && current > 0) {
            bannerSheet_->gotoPage(static_cast<unsigned>(current - 1));
        }
    }
    resetTimer();
    // The first move ends the gesture whether or not a page was turned. Without this, every
    // further move of the same drag would turn another page.
    stopGesture();
}

void NewspaperViewShared::onMouseUp(platform::Event&) {
    // After a move the gesture is already over and the timer runs. Only a press released without
    // moving gets past here, to restart the timer that the press stopped.
    if (!gesture_) {
        return;
    }
    resetTimer();
    stopGesture();
}

void NewspaperViewShared::stopGesture() {
    gesture_ = false;
}

void NewspaperViewShared::updateLayout() {
    NewspaperPopupSubview::updateLayout();
    // A layout can come before the assets; there is nothing to place until onAssetsArrived() has
    // finished.
    if (!built_) {
        return;
    }
    const double s = scaleFactor;
    const double W = viewBounds().width;
    const double H = viewBounds().height;
    auto heightOf = [](const std::shared_ptr<platform::DisplayObject>& o) { return o ? o->height() : 0.0; };
    if (frame_) {
        frame_->setX((W - frame_->width()) / 2);
    }
    const double holderWidth =
        dailyHolder_ ? dailyHolder_->width() : (dailySheet_ ? dailySheet_->width() : 0);
    // The margin that centres the daily area, and also the left edge of the partition and the
    // banner strip. A view 1000 wide with a holder of 900 gives 50.
    const double m = (W - holderWidth) / 2;
    auto clasp = frame_ ? frame_->getChildByName("right_clasp") : nullptr;
    const double dailyHeight =
        dailyHolder_ ? dailyHolder_->height() : (dailySheet_ ? dailySheet_->height() : 0);
    // The height left over by the five parts is split into four equal gaps; a missing part counts
    // as 0. With H 768 and heights of 100 for the clasp, 250 for the panel, 40 for the partition,
    // 200 for the daily area and 90 for the ad banner, 88 is left and g is 22.
    double g = (H - heightOf(clasp) - heightOf(topRightPanel_) - heightOf(partition_) - dailyHeight -
                heightOf(burstly_)) /
               4;
    // The gap has a lower limit of 2 * s, which also replaces a negative result when the parts are
    // taller than the view. The header divider is hidden in that case, because the stack then
    // reaches further up.
    const bool cramped = g < 2 * s;
    if (cramped) {
        g = 2 * s;
    }
    if (auto divider = frame_ ? frame_->getChildByName("header_divider") : nullptr) {
        divider->setVisible(!cramped);
    }
    gap_ = g;
    // The parts are stacked from the bottom edge upwards, and bottom moves to the top of each part
    // once it is placed. With the numbers above, the ad banner lands at 678, the daily area at
    // 456, the partition at 394 and the top row at 122, which is one gap below the clasp.
    double bottom = H;
    if (burstly_) {
        burstly_->setX((W - burstly_->width()) / 2);
        burstly_->setY(bottom - burstly_->height());
        bottom = burstly_->y();
    }
    const double dailyTop = bottom - g - dailyHeight;
    if (dailyHolder_) {
        dailyHolder_->setX(m);
        dailyHolder_->setY(dailyTop);
    }
    if (dailySheet_) {
        dailySheet_->setX(m);
        dailySheet_->setY(dailyTop);
    }
    bottom = dailyTop;
    if (partition_) {
        partition_->setX(m);
        partition_->setY(bottom - g - partition_->height());
        bottom = partition_->y();
    }
    // The strip and the panel share one top edge, so the taller of them sets the height and
    // neither reaches down into the partition.
    const double stripHeight =
        std::max(heightOf(topRightPanel_), bannerSheet_ ? bannerSheet_->height() : 0.0);
    const double top = bottom - g - stripHeight;
    if (bannerSheet_) {
        bannerSheet_->setX(m);
        bannerSheet_->setY(top);
    }
    if (topRightPanel_) {
        // Keeps the same margin on the right: with W 1000, m 50 and a panel 300 wide, x is 650.
        topRightPanel_->setX(W - m - topRightPanel_->width());
        topRightPanel_->setY(top);
    }
}

void NewspaperViewShared::dispose() {
    if (isDisposed()) {
        return;
    }
    // Comes before the teardown, and only where ads are enabled, the same condition under which
    // showAdZone() shows the zone.
    if (vess::managers::nativeExtensions::VessAdsManager::instance().isBurstlyEnabled()) {
        vess::managers::nativeExtensions::BurstlyInfoManager::instance().hideZone(adZone());
    }
    NewspaperPopupSubview::dispose();
    stopTimer();
    // Keeps resetTimer() from starting a new timer, and updateLayout() from placing parts, while
    // the rest is torn down.
    built_ = false;
    stopGesture();
    // The strip's listeners are dropped before the strip is disposed, so it can't call back into a
    // page that is half gone.
    pressListener_ = {};
    moveListener_ = {};
    releaseListener_ = {};
    if (bannerSheet_) {
        bannerSheet_->dispose();
        bannerSheet_.reset();
    }
    nextTileListener_ = {};
    topRightListener_ = {};
    // The manager lets go of the strip before it is disposed.
    NewspaperManager::instance().setRewardStrip(nullptr);
    if (dailySheet_) {
        dailySheet_->dispose();
        dailySheet_.reset();
    }
    if (closeButton_) {
        closeButton_->dispose();
        closeButton_.reset();
    }
    frame_.reset();
    assets_.reset();
    partition_.reset();
    burstly_.reset();
    topLeft_.reset();
    dailyHolder_.reset();
    topRightPanel_.reset();
    topRightPicture_.reset();
    stripBanners_.clear();
    topRight_.reset();
}

} // namespace vess::ui::popups
