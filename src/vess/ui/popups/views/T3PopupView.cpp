/*
 * Shows the page of one scheduled scene, with play, share and more tiles, reward badges and an ad
 * banner. The page data carries only a key, which refresh() turns into the schedule row that the
 * other steps read. Building has two stages: onAssetsArrived takes the clip and wires the buttons,
 * then a deferred buildSecondStep fills in texts, pictures and server state and adds the clip to
 * the page. Share and more taps are first recorded on the server, and the row's flags remember the
 * outcome. Asynchronous callbacks check that the page is still alive before touching it.
 */
#include "vess/ui/popups/views/T3PopupView.h"

#include <cmath>
#include <utility>

#include "backend/ServiceEnum.h"
#include "backend/VessDataManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/NativeDialogsManager.h"
#include "vess/managers/PlayerStatsTracker.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/managers/records/StructureRecordQueries.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/RestrictedAccessPopup.h"
#include "vess/ui/popups/T3SceneFBLoginPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/util/common/ItemNotationParser.h"
#include "vess/vaz/VazPostManager.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T3PopupView>(T3PopupView::QUALIFIED_NAME, {});
    return true;
}();

using backend::VO::textOf;
using managers::util::LoadImageUtil;

std::string text(const char* key, const char* group = "generic") {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

// A null parent, an unknown name and a child that is not a container all give null, so callers can
// chain lookups and test once at the end.
std::shared_ptr<platform::DisplayObjectContainer> containerIn(const platform::DisplayObjectContainer* parent,
                                                              const std::string& name) {
    return parent ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent->getChildByName(name))
                  : nullptr;
}

// Fitted to the field's height and centred.
void fitCentred(const std::shared_ptr<platform::TextField>& field, const std::string& value) {
    if (!field) {
        return;
    }
    // The default format applies to text set after it, so the alignment has to be in place before
    // setText. Shrinking comes last because it measures the final text.
    auto format = field->defaultTextFormat();
    format.align = "center";
    field->setDefaultTextFormat(format);
    field->setText(value);
    (void)GameText::shrinkTextSizeToHeight(*field, field->height());
}

bool adsEnabled() {
    return vess::managers::nativeExtensions::VessAdsManager::instance().isBurstlyEnabled();
}

} // namespace

T3PopupView::T3PopupView(ConstructionKey key) : T3PopupSubview(key) {
    hideUntilAssetsLoad = true;
}

// Only the key is stored, not the row; refresh() finds the row again from it. An empty row gives
// page data without a key, which refresh() turns into no row.
vess::ui::popups::history::PageData T3PopupView::pageDataFor(const Row& row) {
    return row ? vess::ui::popups::history::PageData(textOf(row->key)) : vess::ui::popups::history::PageData();
}

bool T3PopupView::isOpenableUrl(const std::string& url) {
    // Static data names the address: only an absolute web address may leave the game.
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    return false;
}

// Showing and hiding the banner both take the zone name from here, so the two calls refer to the
// same zone on either platform.
std::string T3PopupView::promopageBannerZone() {
    return r51core::managers::DeviceConfigManager::instance().deviceIsiOS() ? "promopage_banner"
                                                                            : "goo_promopage_banner";
}

// Picks the picture and its horizontal offset together, as they have to match. For key "abc" a
// non-retina tablet gets "abc_pad.jxr" at 56, a retina tablet "abc.jxr" at 112, and other devices
// "abc.jxr" at 0.
T3PopupView::Background T3PopupView::backgroundFor(const std::string& key, bool tablet, bool retina) {
    const std::string folder = std::string(IMAGES_URL) + "background/$UISCALE$/" + key;
    if (tablet && !retina) {
        return {folder + "_pad.jxr", 56};
    }
    return {folder + ".jxr", tablet ? 112.0 : 0.0};
}

// Splits the height left over by the three parts into equal gaps. With a view of 640 and parts of
// 100, 300 and 120, the 120 left gives a gap of 40, and the margin is 5 at scale 1. With a view of
// 500 the result is -6, so the gap becomes 0; the bottom margin is then given up as well, but only
// for scales above 1 and up to 2.
T3PopupView::Gaps T3PopupView::layoutGaps(double viewHeight, double logoHeight, double sceneTileHeight,
                                          double moreTileHeight, double uiScale) {
    Gaps gaps;
    gaps.gap = std::trunc((viewHeight - logoHeight - sceneTileHeight - moreTileHeight) / 3);
    gaps.margin = 5 * uiScale;
    if (gaps.gap < 0) {
        gaps.gap = 0;
        if (uiScale > 1 && uiScale <= 2) {
            gaps.margin = 0;
        }
    }
    return gaps;
}

std::string T3PopupView::getTitle() const {
    return {};
}

void T3PopupView::refresh() {
    const auto* key = data().text();
    // Cleared first, so a missing key or one that is no longer in the schedule leaves no row
    // instead of the previous one.
    row_ = nullptr;
    if (key) {
        const auto& schedule = managers::T3SceneManager::instance().schedule();
        if (auto found = schedule.find(*key); found != schedule.end()) {
            row_ = found->second;
        }
    }
}

void T3PopupView::addAssetsRequired() {
    T3PopupSubview::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::t3Popup());
}

// Walks the clip one name at a time. For "scene_tile/play_button" the first pass takes the
// characters before the slash at 10, the second starts at 11 and takes the rest. A missing step,
// or one that is not a container, ends the walk with null.
std::shared_ptr<platform::DisplayObjectContainer> T3PopupView::part(const std::string& path) const {
    std::shared_ptr<platform::DisplayObjectContainer> at = clip_;
    std::size_t from = 0;
    while (at && from <= path.size()) {
        const auto slash = path.find('/', from);
        at = containerIn(at.get(),
                         path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) {
            break;
        }
        from = slash + 1;
    }
    return at;
}

void T3PopupView::onAssetsArrived() {
    T3PopupSubview::onAssetsArrived();
    // The row may not have been resolved yet, or its lookup may have failed earlier, so it is
    // tried once more before the page gives up below.
    if (!row_) {
        refresh();
    }
    clip_ = getClipAsset(datatypes::VessAssetDescriptorEnum::t3Popup(), nullptr, false);
    if (!clip_ || !row_) {
        platform::trace(std::string("T3PopupView: ") + (clip_ ? "no running scene row" : "no page clip"));
        return;
    }
    // Takes out the holder's first child, so that it does not stay in place alongside the
    // background which loadPictures() loads into the same holder.
    if (auto thumbs = part("bg_holder/bg_thumb_holder"); thumbs && thumbs->numChildren() > 0) {
        thumbs->removeChildAt(0);
    }
    if (auto holder = part("close_btn_holder")) {
        if (auto art = std::dynamic_pointer_cast<platform::Sprite>(holder->getChildByName("close_btn"))) {
            std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
            closeButton_ = r51core::assets::WaitingForAssetsSprite::create<PopupCloseButton>(
                [this, weak] {
                    if (auto self = weak.lock(); self && !isDisposed()) {
                        closeAction();
                    }
                },
                art);
        }
    }
    // Both ticks start hidden and are turned on only by a server reply that confirms the button
    // was used.
    setTick("more_tile/more_tick", false);
    setTick("share_tile/share_tick", false);
    if (auto holder = part("scene_tile/scene_glow/scene_image_holder")) {
        holder->setVisible(false);
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Wraps a member action for use as a click handler. The weak pointer is locked before
    // isDisposed() is asked, and the locked pointer keeps the page alive while the action runs,
    // even if that action closes the popups.
    auto guarded = [this, weak](void (T3PopupView::*action)()) {
        return [this, weak, action](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*action)();
            }
        };
    };
    if (auto tile = part("more_tile")) {
        (void)VessButton::convertToButton(std::dynamic_pointer_cast<platform::InteractiveObject>(tile), "",
                                          std::nullopt, true, guarded(&T3PopupView::onMoreClicked));
    }
    if (auto tile = part("share_tile")) {
        (void)VessButton::convertToButton(std::dynamic_pointer_cast<platform::InteractiveObject>(tile), "",
                                          std::nullopt, true, guarded(&T3PopupView::onShareClicked));
    }
    if (auto play = part("scene_tile/play_button")) {
        (void)VessButton::convertToButton(std::dynamic_pointer_cast<platform::InteractiveObject>(play),
                                          "play_tf", text("PLAY"), true,
                                          guarded(&T3PopupView::onPlayClicked));
    }
    // The rest waits a turn of the loop, as the holder finishes placing the page first.
    platform::MainLoop::instance().callAfter(0, [this, weak] {
        // The page can be closed between the scheduling of this call and its turn, hence the same
        // check as in the click handlers.
        if (auto self = weak.lock(); self && !isDisposed()) {
            buildSecondStep();
        }
    });
}

void T3PopupView::setTick(const char* name, bool shown) {
    if (auto tick = part(name)) {
        // part() finds containers only, so a null result here does not yet mean that the tick is
        // absent.
        tick->setVisible(shown);
    } else if (auto clip = clip_) {
        // A tick may be a plain shape rather than a container.
        const std::string path(name);
        // Splits at the first slash: "more_tile/more_tick" gives the container "more_tile" and the
        // child "more_tick", which may then be any display object. The name passed in therefore
        // needs exactly one slash.
        auto tile = part(path.substr(0, path.find('/')));
        if (auto object = tile ? tile->getChildByName(path.substr(path.find('/') + 1)) : nullptr) {
            object->setVisible(shown);
        }
    }
}

void T3PopupView::buildSecondStep() {
    if (!clip_ || !row_ || secondStepDone_) {
        return;
    }
    // Set before the work starts, so a further call does not ask the server, add the clip or load
    // the pictures a second time.
    secondStepDone_ = true;
    showBadge("more_tile/more_gems_bottom", row_->morebtn_rewards);
    setTick("more_tile/more_tick", false);
    if (auto holder = part("scene_tile/scene_glow/scene_image_holder")) {
        holder->setVisible(false);
    }
    if (auto tick = part("scene_tile/reward_holder")) {
        if (auto mark = tick->getChildByName("tick_image")) {
            mark->setVisible(managers::T3SceneManager::instance().getMasteryStatus(textOf(row_->key)));
        }
    }
    showBadge("share_tile/share_gems_bottom", row_->sharebtn_rewards);
    // Comes after the ticks have been hidden, so that a confirmed state shown by the reply is not
    // wiped again by this step.
    askTileState();
    // Has to run before loadPictures(), because it sets rewardKey_, from which the address of the
    // reward picture is built.
    writeTexts();
    // Until the clip is a child of the page, updateLayout() returns early; the invalidate() at the
    // end of this step asks for a layout now that it can take effect.
    addChild(clip_);
    showAdBanner();
    auto& tutorial = vess::managers::TutorialStatus::get();
    // The banner requires this tutorial to have been played and the launch requires the opposite,
    // so a first visit gets the tutorial without a banner.
    if (!tutorial.isTutorialPlaying() && !tutorial.isTutorialPlayed(THEATER_TUTORIAL)) {
        (void)tutorial.tryLaunchingTutorial(THEATER_TUTORIAL);
    }
    loadPictures();
    invalidate();
}

void T3PopupView::showBadge(const std::string& badgeName, const std::optional<std::string>& rewards) {
    auto badge = part(badgeName);
    if (!badge) {
        return;
    }
    const auto list = util::common::ItemNotationParser::parse(rewards);
    // Only the first reward of the notation is shown. An empty list, a null first entry or a zero
    // amount hides the whole badge, so it never reads "0".
    if (list.empty() || !list.front() || list.front()->amount == 0) {
        badge->setVisible(false);
        return;
    }
    const auto& first = *list.front();
    badge->setVisible(true);
    const double amount = first.amount;
    fitCentred(std::dynamic_pointer_cast<platform::TextField>(badge->getChildByName("gems_tf")),
               std::to_string(static_cast<long long>(std::llround(amount))));
    if (auto image = containerIn(badge.get(), "gems_image")) {
        // The load may finish after the page has gone. The callback holds the badge weakly, so it
        // does not itself prolong the badge's life.
        std::weak_ptr<platform::DisplayObjectContainer> weakBadge = badge;
        (void)LoadImageUtil::loadImage(std::string(REWARD_IMAGES_URL) + first.itemKey + ".jxr", nullptr,
                                       image, image->width(), image->height(),
                                       [weakBadge](const std::shared_ptr<platform::Bitmap>& bitmap) {
                                           if (weakBadge.lock() && bitmap) {
                                               bitmap->setY(0);
                                           }
                                       });
    }
}

void T3PopupView::askTileState() {
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The row is captured on its own, so the reply can update its flags even when the page has
    // been closed in the meantime; only the ticks need a live page.
    auto row = row_;
    // No failure path: the marks stay hidden and the flags keep their values.
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::T3_SCENE_BTNS_INFO,
        [this, weak, row](const r51core::backend::VO::TransportVOPtr& reply) {
            if (!reply || !row) {
                return;
            }
            const auto entity = reply->payload.get("userT3SceneEntity");
            // The present value serves as the default, so a field missing from the reply changes
            // nothing.
            row->more_button_clicked = entity.get("morebtnClicked").asBool(row->more_button_clicked);
            row->share_button_clicked = entity.get("sharebtnClicked").asBool(row->share_button_clicked);
            if (auto self = weak.lock(); self && !isDisposed()) {
                // The reply can turn a tick on but not off: a tap confirmed while this request was
                // under way keeps its tick.
                if (row->more_button_clicked) {
                    setTick("more_tile/more_tick", true);
                }
                if (row->share_button_clicked) {
                    setTick("share_tile/share_tick", true);
                }
            }
        },
        nullptr, {platform::amf::Value(textOf(row_->key))});
}

void T3PopupView::writeTexts() {
    // Splits at the last slash and looks up the final name separately, because part() returns
    // containers and the target is a text field. A missing parent or field gives null, which
    // fitCentred() ignores.
    auto field = [this](const std::string& path) {
        const auto slash = path.rfind('/');
        auto parent = slash == std::string::npos ? clip_ : part(path.substr(0, slash));
        const auto name = slash == std::string::npos ? path : path.substr(slash + 1);
        return parent ? std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name))
                      : nullptr;
    };
    const std::string key = textOf(row_->key);
    fitCentred(field("scene_tile/scene_title"), text(textOf(row_->scene_title_key).c_str(), "theater"));
    // Written once: the page does not count down while it is open.
    fitCentred(field("scene_tile/time_left_counter"),
               managers::T3SceneManager::instance().getTimeRemainingForActiveT3Scene(key).value_or(""));
    fitCentred(field("scene_tile/reward_holder/reward_tf"), text("REWARD"));
    // Kept as a member because loadPictures() needs the same key for the picture of this reward.
    rewardKey_ = textOf(row_->mastery_reward);
    fitCentred(field("scene_tile/reward_holder/reward_name_tf"),
               managers::MaterialManager::getMaterialTitleByItemKey(&rewardKey_).value_or(""));
    const auto scene = managers::hog::HogStaticDataManager::instance().getSceneVO(key);
    // An unknown scene shows an energy cost of 0. The cast below drops any fraction, so 12.9 would
    // read "12".
    const double energy =
        scene ? managers::records::StructureRecordQueries::getEnergyRequirements(*scene) : 0;
    fitCentred(field("scene_tile/play_button/energy_tf"), std::to_string(static_cast<long long>(energy)));
    fitCentred(field("share_tile/share_tf"), text("SHARE_IT"));
    fitCentred(field("more_tile/more_tf"), text("MORE"));
}

void T3PopupView::showAdBanner() {
    if (!adsEnabled()) {
        platform::trace("burstly has been disabled by AB tests");
        return;
    }
    auto& tutorial = vess::managers::TutorialStatus::get();
    // The banner is held back while any tutorial plays and until the theatre one has been played,
    // so it does not appear during the guided first visit.
    if (!tutorial.isTutorialPlaying() && tutorial.isTutorialPlayed(THEATER_TUTORIAL)) {
        vess::managers::nativeExtensions::BurstlyInfoManager::instance().showZone(promopageBannerZone(), 0,
                                                                                  -1);
    }
}

void T3PopupView::loadPictures() {
    const std::string key = textOf(row_->key);
    const std::string folder = IMAGES_URL;
    auto& device = r51core::managers::DeviceConfigManager::instance();
    const bool tablet = device.getDeviceType() == "tablet";
    const auto background = backgroundFor(key, tablet, device.getIsRunningInRetina());
    if (auto thumbs = part("bg_holder/bg_thumb_holder")) {
        (void)LoadImageUtil::loadImage(background.url, nullptr, thumbs, 0, 0, nullptr, nullptr,
                                       LoadImageUtil::NO_SCALE, platform::Point{background.x, 0});
    }
    if (auto logo = part("bg_logo")) {
        std::weak_ptr<platform::DisplayObjectContainer> weakLogo = logo;
        (void)LoadImageUtil::loadImage(
            folder + "logo/$UISCALE$/" + key + ".jxr", nullptr, logo, logo->width(), logo->height(),
            [weakLogo](const std::shared_ptr<platform::Bitmap>& b) {
                auto holder = weakLogo.lock();
                // Runs once the picture has arrived, since the holder's width can change with its
                // content. A holder 300 wide in a parent 800 wide goes to x = 250.
                if (holder && b && holder->parent()) {
                    holder->setX((holder->parent()->width() - holder->width()) / 2);
                }
            });
    }
    if (auto holder = part("scene_tile/scene_glow/scene_image_holder")) {
        std::weak_ptr<platform::DisplayObjectContainer> weakHolder = holder;
        // The size is read before loading, and the bitmap is later forced to it, so the picture
        // fills the area the holder had beforehand.
        const double w = holder->width();
        const double h = holder->height();
        // Handed over for both callbacks, directly and through the bitmap handler, so the holder
        // hidden earlier is shown whichever of them runs.
        auto show = [weakHolder] {
            if (auto held = weakHolder.lock()) {
                held->setVisible(true);
            }
        };
        (void)LoadImageUtil::loadImage(
            folder + "scene/$UISCALE$/" + key + ".jxr", nullptr, holder, w, h,
            [show, w, h](const std::shared_ptr<platform::Bitmap>& b) {
                if (b) {
                    b->setWidth(w);
                    b->setHeight(h);
                }
                show();
            },
            show, LoadImageUtil::SHOW_ALL);
    }
    if (auto more = part("more_tile/more_image_holder")) {
        (void)LoadImageUtil::loadImage(folder + "more/$UISCALE$/" + key + ".jxr", nullptr, more,
                                       more->width(), more->height(), nullptr, nullptr,
                                       LoadImageUtil::EXACT_FIT);
    }
    if (auto reward = part("scene_tile/reward_holder/reward_image")) {
        std::weak_ptr<platform::DisplayObjectContainer> weakReward = reward;
        // Moves the reward picture right of centre, in step with the UI scale. At scale 2 the
        // shift is 16, so a holder 60 wide in a parent 200 wide goes to 70 + 16 = 86.
        const double shift = 8 * scaleFactor;
        (void)LoadImageUtil::loadImage(
            std::string(REWARD_IMAGES_URL) + rewardKey_ + ".jxr", nullptr, reward, reward->width(),
            reward->height(),
            [weakReward, shift](const std::shared_ptr<platform::Bitmap>& b) {
                auto holder = weakReward.lock();
                if (holder && b && holder->parent()) {
                    holder->setX((holder->parent()->width() - holder->width()) / 2 + shift);
                }
            },
            nullptr, LoadImageUtil::SHOW_ALL);
    }
}

void T3PopupView::updateLayout() {
    T3PopupSubview::updateLayout();
    // The layout can be asked for before the second building step has added the clip; there is
    // nothing to place until then.
    if (!clip_ || clip_->parent() != this) {
        return;
    }
    const auto& bounds = viewBounds();
    auto logo = part("bg_logo");
    auto sceneTile = part("scene_tile");
    auto moreTile = part("more_tile");
    auto shareTile = part("share_tile");
    auto strip = part("bg_holder");
    clip_->setX(std::trunc((bounds.width - clip_->width()) / 2));
    clip_->setY(0);
    if (strip) {
        strip->setY(std::trunc((bounds.height - strip->height()) / 2));
    }
    if (auto holder = part("close_btn_holder")) {
        // The holder sits inside the clip, so the clip's own offset is taken off. With bounds of
        // 1000, a clip at 100 and a holder 50 wide, x is 850, which puts its right edge at 1000 on
        // the page.
        holder->setX(bounds.width - clip_->x() - holder->width());
    }
    if (!logo || !sceneTile || !moreTile) {
        return;
    }
    const auto gaps =
        layoutGaps(bounds.height, logo->height(), sceneTile->height(), moreTile->height(), scaleFactor);
    logo->setY(gaps.gap);
    sceneTile->setY(logo->y() + logo->height() + gaps.gap);
    // The bottom tiles are anchored to the lower edge, not stacked under the scene tile. In a view
    // of 640 with a gap of 40, a margin of 5 and parts of 100, 300 and 120, the logo is at 40, the
    // scene tile at 180 and the more tile at 515.
    moreTile->setY(bounds.height - gaps.margin - moreTile->height());
    if (shareTile) {
        shareTile->setY(bounds.height - gaps.margin - shareTile->height());
    }
}

// Called on closing, on play and on dispose, so the banner is also hidden when the page is removed
// by something other than its own buttons.
void T3PopupView::hideAdZone() {
    if (adsEnabled()) {
        vess::managers::nativeExtensions::BurstlyInfoManager::instance().hideZone(promopageBannerZone());
    }
}

void T3PopupView::closeAction() {
    hideAdZone();
    r51core::popups::PopupManager::instance().killActivePopups();
}

void T3PopupView::onPlayClicked() {
    hideAdZone();
    // The manager closes every popup, this page included: it must not reach into it afterwards.
    auto row = row_;
    managers::T3SceneManager::instance().launchT3Scene(row);
}

// A tap takes one of three paths: without a Facebook login it offers one, with the share already
// recorded it posts at once, and otherwise it records the tap on the server and posts only after
// confirmation.
void T3PopupView::onShareClicked() {
    if (!row_ || sharePending_) {
        return;
    }
    if (!managers::UserSocialNetworksManager::instance().isSocialInterfaceAuthenticated(FACEBOOK_NETWORK)) {
        auto popup = r51core::ui::UIComponent::create<T3SceneFBLoginPopup>();
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        popup->setButtonClickedCallback([this, weak] {
            // The login popup can outlive this page. If the page is gone, the popups are closed
            // directly without touching its members; the login page opens in both cases.
            if (auto self = weak.lock(); self && !isDisposed()) {
                closeAction();
            } else {
                r51core::popups::PopupManager::instance().killActivePopups();
            }
            managers::T3SceneManager::instance().openFbLoginPage();
        });
        r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
        return;
    }
    if (row_->share_button_clicked) {
        postShare();
        return;
    }
    managers::PlayerStatsTracker tracker;
    if (tracker.isInitialized()) {
        tracker.trackGameAction("share_button", "t3_link", textOf(row_->key));
    }
    // Set before sending, so further taps are ignored while the request is out. Both the reply and
    // the failure handler clear it, which lets the player try again.
    sharePending_ = true;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto row = row_;
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::UPDATE_T3_SCENE_BTN_INFO,
        [this, weak, row](const r51core::backend::VO::TransportVOPtr& reply) {
            // A null reply or a missing field counts as not confirmed. The row is written before
            // the page check, so the result is kept even if the page has closed.
            row->share_button_clicked = reply && reply->payload.get("updatedInfo").asBool(false);
            auto self = weak.lock();
            if (!self || isDisposed()) {
                return;
            }
            sharePending_ = false;
            // Without confirmation there is neither a tick nor a post, and since the row's flag
            // stays false the next tap sends the request again.
            if (row->share_button_clicked) {
                setTick("share_tile/share_tick", true);
                postShare();
            }
        },
        [this, weak](const r51core::backend::VO::TransportVOPtr&) {
            platform::trace("Share Btn Click : Failed to update gold");
            if (auto self = weak.lock(); self && !isDisposed()) {
                sharePending_ = false;
            }
        },
        {platform::amf::Value(textOf(row_->key)), platform::amf::Value(std::string("sharebtn")),
         platform::amf::Value(true)});
}

void T3PopupView::postShare() {
    const auto scene = managers::hog::HogStaticDataManager::instance().getSceneVO(textOf(row_->key));
    const std::string title = text(textOf(row_->scene_title_key).c_str(), "theater");
    // When the scene is not in the static data, the row's key stands in for the scene name.
    vaz::VazPostManager::instance().shareT3SceneOnNewsfeed(title,
                                                           scene ? textOf(scene->name) : textOf(row_->key));
}

// Follows the same record-then-act pattern as sharing, without the login step and with a pending
// flag of its own, so one tile's request does not block the other.
void T3PopupView::onMoreClicked() {
    if (!row_ || morePending_) {
        return;
    }
    if (row_->more_button_clicked) {
        openMoreUrl();
        return;
    }
    managers::PlayerStatsTracker tracker;
    if (tracker.isInitialized()) {
        tracker.trackGameAction("more_button", "t3_link", textOf(row_->key));
    }
    morePending_ = true;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto row = row_;
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::UPDATE_T3_SCENE_BTN_INFO,
        [this, weak, row](const r51core::backend::VO::TransportVOPtr& reply) {
            row->more_button_clicked = reply && reply->payload.get("updatedInfo").asBool(false);
            auto self = weak.lock();
            if (!self || isDisposed()) {
                return;
            }
            morePending_ = false;
            // The address opens only after the server has confirmed the tap. Later taps find the
            // flag set on the row and go straight to openMoreUrl().
            if (row->more_button_clicked) {
                setTick("more_tile/more_tick", true);
                openMoreUrl();
            }
        },
        [this, weak](const r51core::backend::VO::TransportVOPtr&) {
            platform::trace("More Btn Click : Failed to update gold");
            if (auto self = weak.lock(); self && !isDisposed()) {
                morePending_ = false;
            }
        },
        {platform::amf::Value(textOf(row_->key)), platform::amf::Value(std::string("morebtn")),
         platform::amf::Value(true)});
}

void T3PopupView::openMoreUrl() {
    const std::string url = textOf(row_->morebtn_click_url);
    // Checked first, so an unusable address ends here with a trace and brings up neither the
    // restricted access popup nor the navigation gate.
    if (!isOpenableUrl(url)) {
        platform::trace("T3PopupView: the more tile's address is not an absolute web address: " + url);
        return;
    }
    // A true result means the restricted access popup has taken over, so the address is not
    // opened.
    if (RestrictedAccessPopup::tryShowAndroidRestrictedAccessPopup()) {
        return;
    }
    vess::managers::NativeDialogsManager::instance().showNavigateURLGate(url);
}

void T3PopupView::dispose() {
    if (isDisposed()) {
        return;
    }
    // The page can be disposed without closeAction() having run, for instance when another popup
    // closes them all, so the banner is hidden here too. The isDisposed() check above keeps a
    // second dispose from repeating this.
    hideAdZone();
    T3PopupSubview::dispose();
    closeButton_.reset();
    clip_.reset();
}

} // namespace vess::ui::popups
