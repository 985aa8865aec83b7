/*
 * Shows one macro quest in the heads-up column and answers taps on it by redeeming a completed
 * quest, playing its intro or opening its description. Art is requested in addAssetsRequired and
 * picked up in onAssetsArrived; until then refresh does nothing. Status label and arrow each run
 * on a main-loop task whose id is kept so that it can be cancelled, while scale and position are
 * driven by tweens on the toolkit juggler. Reward and progress share one banner clip, and the kind
 * stored when it starts decides what its last frame does. Delayed callbacks check a weak handle
 * before they touch the icon.
 */
#include "vess/quests/ui/icons/HUDQuestIcon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/RuleManager.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestStaticData.h"
#include "vess/quests/ui/components/HUDQuestIconColumn.h"
#include "vess/quests/ui/icons/QuestArrowStatusEnum.h"
#include "vess/ui/VessPopupTemplateSmall.h"
#include "vess/ui/base/BaseIconColumn.h"
#include "vess/ui/base/BaseIconImage.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::quests::ui::icons {

namespace {
using vess::datatypes::VessAssetDescriptorEnum;

// Gives null for a null parent, for a missing child and for a child that is not a container, so
// callers need a single check.
std::shared_ptr<platform::DisplayObjectContainer>
containerNamed(const platform::DisplayObjectContainer* parent, const std::string& name) {
    if (parent == nullptr) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent->getChildByName(name));
}

// Slide distances are multiplied by this factor: at a factor of 2 an offset of 30 becomes 60.
double uiScale() {
    return r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
}

// "Server error" / "Please try again later." with OK, as a lost scene finish says it.
void showRedeemFailedPopup() {
    const auto& texts = r51core::managers::I18nManager::instance();
    auto popup = r51core::ui::UIComponent::create<vess::ui::VessPopupTemplateSmall>();
    popup->configureMessage(texts.getGenericText("server_error_body"),
                            texts.getGenericText("server_error_title"));
    // The button's callback belongs to the popup, so a strong pointer in it would make the popup
    // keep itself alive.
    std::weak_ptr<vess::ui::VessPopupTemplateSmall> weak = popup;
    popup->configureDefaultButton(texts.getGenericText("OKAY"), [weak] {
        if (auto p = weak.lock()) {
            p->closePopup();
        }
    });
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}
} // namespace

HUDQuestIcon::HUDQuestIcon(ConstructionKey key, MacroQuest macroQuest)
    : QuestIcon(key, std::move(macroQuest)) {
    setName(macroQuestKey());
    // Weak through the scoped handles: an icon that goes takes its listeners with it.
    click_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { showPopUp(e); });
    // This listener hangs on a global manager that does not end with the icon, so the handle has
    // to be dropped with it; dispose does so early.
    newQuest_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::QuestEvent::NEW_QUEST_UNLOCKED, [this](platform::Event& e) { onLoadingNewQuest(e); });
    vess::audio::AudioManager::instance().CreateAudio(CLICK_SOUND);
}

// Repeats the cancelling done in dispose, for an icon destroyed without it: the tasks and tweens
// are held by the main loop and the juggler, not by the icon.
HUDQuestIcon::~HUDQuestIcon() {
    cancelStatusTimer();
    platform::MainLoop::instance().cancel(arrowTask_);
    killTweens();
}

// The three descriptors added here are the ones onAssetsArrived asks for again; a new piece of art
// has to be named in both places.
void HUDQuestIcon::addAssetsRequired() {
    QuestIcon::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::rightMark());
    addAssetToDownload(VessAssetDescriptorEnum::hudQuestIconAssets());
    addAssetToDownload(VessAssetDescriptorEnum::questBannerAnimation());
    // Unlike the other icons of a column, the parts take the pointer: the picture's tooltip.
    setMouseChildren(true);
}

void HUDQuestIcon::onAssetsArrived() {
    frame_ = getSpriteAsset(VessAssetDescriptorEnum::hudQuestIconAssets(), this, false);
    if (frame_) {
        // Index 0 puts the frame behind the children already there. The qualified call goes
        // straight to the sprite, past any override of addChildAt.
        platform::Sprite::addChildAt(frame_, 0);
        if (auto bg = containerNamed(frame_.get(), "bg")) {
            // The label sits two levels down, in "bg" of the frame. It stays null when either
            // level is missing, and the status methods check for that.
            statusLabel_ = bg->getChildByName("arrowBG");
        }
        if (auto label = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(statusLabel_)) {
            statusText_ = vess::ui::GameText::createFromChild(label.get(), "questStatus");
        }
        if (statusLabel_) {
            // Hidden until showStatus finds something to say.
            statusLabel_->setVisible(false);
        }
    }
    tick_ = getSpriteAsset(VessAssetDescriptorEnum::rightMark(), this, false);
    // The tick is only fetched here; refresh puts it on display once the quest is completed.
    if (tick_) {
        tick_->setMouseEnabled(false);
    }
    banner_ = getClipAsset(VessAssetDescriptorEnum::questBannerAnimation(), this, false);
    if (banner_) {
        banner_->gotoAndStop(1);
        banner_->setMouseEnabled(false);
        // Frame scripts count from 0 while gotoAndStop counts from 1, hence the minus one. dispose
        // clears the same index, so the two must stay in step.
        banner_->addFrameScript(BANNER_LAST_FRAME - 1, [this] { onBannerLastFrame(); });
    }
    QuestIcon::onAssetsArrived();
    if (icon() && macroQuestVO()) {
        if (const auto record = macroQuestVO()->getStaticQuestData()) {
            setToolTip(icon(), record->title());
        }
    }
    // The column asks an icon for its status only when it puts the icon back on display, and a new
    // icon is on display before its art is in: without this a new icon, and so every icon after a
    // refill, would never show its status, nor a completed quest its tick.
    refresh();
}

void HUDQuestIcon::updateLayout() {
    QuestIcon::updateLayout();
    // The frame rings the picture, which stands in the middle of the selection background.
    if (frame_ && background_) {
        // Half the difference in size goes on each side: a background at x 5 and 100 wide with a
        // frame of 80 would put the frame at 5 + 20 / 2 = 15.
        frame_->setX(background_->x() + (background_->width() - FRAME_SIZE) / 2);
        frame_->setY(background_->y() + (background_->height() - FRAME_SIZE) / 2);
    }
}

// Tests completed first, then unlocked, then updated, and shows the first that holds: a key in
// both lists reads as unlocked. When none holds, the label is left as it is and its timer takes it
// away.
void HUDQuestIcon::refresh() {
    QuestIcon::refresh();
    const auto& quest = macroQuestVO();
    if (!quest || !frame_ || isDisposed()) {
        return;
    }
    const auto& manager = managers::QuestManager::instance();
    const std::string key = macroQuestKey();
    auto listed = [&key](const std::vector<std::string>& keys) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    if (quest->status == datatypes::UserMacroQuestStatusEnum::COMPLETED) {
        showStatus(QuestArrowStatusEnum::COMPLETED);
        if (tick_) {
            platform::Sprite::addChild(tick_);
            if (icon()) {
                // Lines the tick's right edge up with the picture's: a picture at x 10 and 60 wide
                // with a tick of 20 gives 10 + 60 - 20 = 50.
                tick_->setX(icon()->x() + icon()->width() - tick_->width());
                tick_->setY(icon()->y());
            }
        }
    } else if (listed(manager.getUnlockedMacroQuestKeys())) {
        showStatus(QuestArrowStatusEnum::UNLOCKED);
    } else if (listed(manager.getUpdatedMacroQuestKeys())) {
        showStatus(QuestArrowStatusEnum::UPDATED);
    }
}

void HUDQuestIcon::showStatus(const std::string& word) {
    if (statusLabel_) {
        statusLabel_->setVisible(true);
    }
    // Each status found starts the label's six seconds again.
    cancelStatusTimer();
    // The task captures the plain pointer too, which may be used only after the weak handle has
    // shown that the icon still exists. A shared pointer here would keep a removed icon alive
    // until the timer ran.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    statusTask_ = platform::MainLoop::instance().callAfter(STATUS_MS, [this, weak] {
        if (!weak.lock() || isDisposed()) {
            return;
        }
        // The task has run, so its id is forgotten before anything could try to cancel it.
        statusTask_ = 0;
        hideStatus();
    });
    if (statusText_) {
        statusText_->setText(word);
    }
}

void HUDQuestIcon::hideStatus() {
    if (statusLabel_) {
        statusLabel_->setVisible(false);
    }
}

// Zero stands for no pending task.
void HUDQuestIcon::cancelStatusTimer() {
    platform::MainLoop::instance().cancel(statusTask_);
    statusTask_ = 0;
}

// Reports what the player can see: a hidden label gives an empty string although its field still
// holds the last word.
std::string HUDQuestIcon::statusText() const {
    if (!statusLabel_ || !statusLabel_->visible() || !statusText_) {
        return "";
    }
    return statusText_->text();
}

// Holding the tick is not enough, since it is fetched for every quest; being a child of the icon
// is what counts.
bool HUDQuestIcon::tickShown() const {
    return tick_ && tick_->parent() == this;
}

// Ends the status label early; the tick of a completed quest stays. The event is not read, which
// lets showPopUp call this with one of its own.
void HUDQuestIcon::stopGlow(platform::Event&) {
    cancelStatusTimer();
    hideStatus();
}

// Takes over a new arrow and drops the one before. The same arrow passed again is ignored, so its
// time on display is not extended.
void HUDQuestIcon::showQuestArrow(const std::shared_ptr<platform::DisplayObject>& arrow) {
    if (isDisposed() || !arrow || arrow_ == arrow) {
        return;
    }
    // Has to come before the assignment, because hiding also clears arrow_.
    hideQuestArrow();
    arrow_ = arrow;
    placeQuestArrow();
}

// May be called repeatedly: an arrow already standing on the icon is left alone, and its timer
// with it.
void HUDQuestIcon::placeQuestArrow() {
    if (isDisposed() || !arrow_ || arrow_->parent() == this) {
        return;
    }
    const auto& picture = icon();
    if (!picture) {
        return;
    }
    if (picture->width() <= 0 || picture->height() <= 0) {
        // The picture is still on its way (a refill of the column makes every icon anew): the arrow
        // stands beside it once it has come, or it would be held and never drawn.
        if (!arrowWaitsForPicture_) {
            // Keeps the handler from being wrapped twice while the picture loads. An arrow
            // exchanged in the meantime is still served, since the handler places whichever one is
            // held by then.
            arrowWaitsForPicture_ = true;
            std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
            // The handler already on the picture is moved into the new one and called first, so
            // whoever set it still hears of the load.
            picture->onComplete = [this, weak, before = std::move(picture->onComplete)](
                                      const std::shared_ptr<platform::Bitmap>& bmp) {
                if (before) {
                    before(bmp);
                }
                if (weak.lock() && !isDisposed()) {
                    arrowWaitsForPicture_ = false;
                    placeQuestArrow();
                }
            };
        }
        return;
    }
    // Stands at the picture's right edge, its origin halfway down: a picture of 60 by 80 puts it
    // at 60, 40.
    arrow_->setX(picture->width());
    arrow_->setY(picture->height() * 0.5);
    platform::Sprite::addChild(arrow_);
    // A missing rule reads 0: the arrow goes again on the next turn of the loop.
    const double duration = vess::managers::RuleManager::instance().getAlertDuration();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    arrowTask_ = platform::MainLoop::instance().callAfter(std::max(0.0, duration), [this, weak] {
        if (!weak.lock() || isDisposed()) {
            return;
        }
        arrowTask_ = 0;
        hideQuestArrow();
    });
}

// Cancels the timer as well, so a task started for this arrow cannot remove a later one. The
// parent check covers an arrow that is held but was never placed.
void HUDQuestIcon::hideQuestArrow() {
    platform::MainLoop::instance().cancel(arrowTask_);
    arrowTask_ = 0;
    if (arrow_ && arrow_->parent() == this) {
        platform::Sprite::removeChild(arrow_.get());
    }
    arrow_.reset();
}

// Handles a tap: feedback first, then the action chosen by the quest's present status. A completed
// quest is redeemed; any other shows its intro, or its description when the intro has been seen.
void HUDQuestIcon::showPopUp(platform::Event&) {
    if (isDisposed()) {
        return;
    }
    vess::audio::AudioManager::instance().Play(CLICK_SOUND);
    // A pop still running from an earlier tap would otherwise drive the scale together with the
    // new one.
    killTweens();
    pop(POP_SCALE, [this] { pop(1, nullptr); });

    auto& manager = managers::QuestManager::instance();
    // Progress replaces the player's records without a refill of the column: the quest as it stands
    // now decides, not the record the icon was made with.
    const auto current = manager.getUserMacroQuestVOByMacroQuestTypeKey(macroQuestKey());
    const auto quest = current ? current : macroQuestVO();
    if (!quest) {
        return;
    }
    platform::Event stop("stopGlow");
    stopGlow(stop);
    if (quest->status == datatypes::UserMacroQuestStatusEnum::COMPLETED) {
        // One redeem at a time: the icon takes taps again when it failed, after saying so.
        click_ = {};
        std::vector<std::string> keys{macroQuestKey()};
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        manager.redeemMacroQuests(keys, nullptr, [this, weak] {
            if (!weak.lock() || isDisposed()) {
                return;
            }
            click_ =
                addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { showPopUp(e); });
            showRedeemFailedPopup();
        });
    } else {
        const auto record = quest->getStaticQuestData();
        // A quest without a static record or with an empty intro counts as played, so it goes
        // directly to the description.
        const bool introPlayed = !record || record->intro().empty() || quest->intro_shown();
        if (introPlayed) {
            helpers::QuestUIHelper::showQuestDescription(quest);
        } else {
            manager.queueQuestIntro(quest);
            // The quest flow plays the next intro's conversation, then its description.
            if (auto* flow = manager.questFlowUIController()) {
                flow->showNextIntro();
            }
        }
    }
    // Both branches end here and take the arrow away; a tap that found no quest has already
    // returned.
    hideQuestArrow();
}

// Starts from the current scale and drives both axes with one value. An empty follow-up ends the
// chain: showPopUp grows the icon to POP_SCALE, then calls this again with 1 and nothing after.
void HUDQuestIcon::pop(double to, std::function<void()> then) {
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), TWEEN_TIME);
    tween->animate(
        "scale", [this, weak] { return weak.lock() ? scaleX() : 1.0; },
        [this, weak](double v) {
            if (weak.lock()) {
                setScaleX(v);
                setScaleY(v);
            }
        },
        to);
    if (then) {
        tween->setOnComplete([this, weak, then = std::move(then)] {
            if (weak.lock() && !isDisposed()) {
                then();
            }
        });
    }
    vess::ui::ToolkitJuggler::instance().add(tween);
}

void HUDQuestIcon::onLoadingNewQuest(platform::Event&) {
    // The cast gives null both for an icon without a parent and for one in another kind of holder,
    // and neither slides in.
    if (dynamic_cast<components::HUDQuestIconColumn*>(parent()) != nullptr) {
        tweenIn();
    }
}

void HUDQuestIcon::killTweens() {
    // Each tween here is registered under the icon's address, so one call covers pops and slides
    // alike.
    vess::ui::ToolkitJuggler::instance().removeTweens(static_cast<const void*>(this));
}

void HUDQuestIcon::tweenIn(std::function<void()> cbf) {
    if (isDisposed()) {
        return;
    }
    // Placed at the start at once, not when the tween begins, so the icon does not stand in its
    // final place during the delay. The slide ends at x 0.
    setX(TWEEN_IN_FROM_X * uiScale());
    killTweens();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), TWEEN_IN_TIME,
                                                        platform::gpu::Transitions::EASE_OUT);
    tween->setDelay(TWEEN_IN_DELAY);
    tween->animate(
        "x", [this, weak] { return weak.lock() ? x() : 0.0; },
        [this, weak](double v) {
            if (weak.lock()) {
                setX(v);
            }
        },
        0);
    tween->setOnComplete([this, weak, cbf = std::move(cbf)] {
        if (weak.lock() && !isDisposed()) {
            onAddTweenFinished(cbf);
        }
    });
    vess::ui::ToolkitJuggler::instance().add(tween);
}

void HUDQuestIcon::onAddTweenFinished(const std::function<void()>& cbf) {
    if (cbf) {
        cbf();
    }
}

void HUDQuestIcon::removeFromColumn(const std::function<void()>& cbf) {
    if (isDisposed()) {
        return;
    }
    // Kept in a member rather than in the tween so that dispose can drop it. A later call replaces
    // both the callback and the running slide.
    removeCallback_ = cbf;
    killTweens();
    // A small move right, then out to the left: a quadratic curve through the bulge, timed linearly.
    const double from = x();
    const double bulge = from + TWEEN_OUT_BULGE * uiScale();
    const double to = from - TWEEN_OUT_DISTANCE * uiScale();
    // The tween animates a plain number from 0 to 1, and its getter and setter share this value,
    // which lives as long as they do.
    auto progress = std::make_shared<double>(0);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), TWEEN_OUT_TIME,
                                                        platform::gpu::Transitions::LINEAR);
    tween->animate(
        "curve", [progress] { return *progress; },
        [this, weak, progress, from, bulge, to](double t) {
            *progress = t;
            if (weak.lock()) {
                // With from 0, bulge 20 and to -100, t = 0.1 gives 3.6 - 1 = 2.6, a little to the
                // right; t = 0.5 gives 10 - 25 = -15, and t = 1 ends at -100.
                setX((1 - t) * (1 - t) * from + 2 * (1 - t) * t * bulge + t * t * to);
            }
        },
        1);
    tween->setOnComplete([this, weak] {
        // Held strongly because leaving the parent may release the last other reference, and the
        // callback is still to be read from the icon.
        const auto self = weak.lock();
        if (!self || isDisposed()) {
            return;
        }
        removeFromParent();
        // Emptied before the call, so the callback runs once even if it leads back into the icon.
        if (auto done = std::exchange(removeCallback_, nullptr)) {
            done();
        }
    });
    vess::ui::ToolkitJuggler::instance().add(tween);
}

int HUDQuestIcon::getXCoordinate() const {
    // Turns the sign and cuts the fraction: an x of -12.7 gives 12.
    return static_cast<int>(-x());
}

// Puts the banner in the icon's place, with a snapshot of the icon on it. Position, size and
// picture are taken while the icon is still in the column; after that the icon leaves and the
// banner plays.
void HUDQuestIcon::showRewardAnimation(const std::string& key) {
    auto* holder = parent();
    if (!banner_ || holder == nullptr || isDisposed()) {
        return;
    }
    if (banner_->parent() != nullptr) {
        banner_->parent()->removeChild(banner_.get());
    }
    banner_->setScaleX(1);
    banner_->setScaleY(1);
    banner_->setY(y());
    if (auto slot = containerNamed(banner_.get(), "questIcon")) {
        // Rounded up so that a fraction of a pixel is not cut off: a width of 80.2 gets 81.
        const int w = static_cast<int>(std::ceil(width()));
        const int h = static_cast<int>(std::ceil(height()));
        // The drawer comes with the renderer; without one the banner shows no picture.
        if (w > 0 && h > 0 && platform::BitmapData::hasDrawer()) {
            auto pixels = std::make_shared<platform::BitmapData>(w, h, true, 0);
            // The frame and the tick reach above and left of the icon's origin: drawn from its corner.
            const auto bounds = getBounds(this);
            platform::Matrix shift;
            // Bounds starting at -6, -4 shift the drawing by 6, 4, which brings the corner to the
            // bitmap's origin.
            shift.translate(-bounds.x, -bounds.y);
            pixels->draw(*this, &shift, nullptr, nullptr, true);
            auto picture = std::make_shared<platform::Bitmap>(pixels);
            picture->setSmoothing(true);
            slot->addChild(picture);
        }
    }
    // Remembered because the icon has no parent by the time the last frame asks for the column.
    // The weak handle does not hold a column that goes away first.
    bannerColumn_ = holder->weak_from_this();
    holder->addChildAt(banner_, 0);
    // The column may hold the last reference, and the rest of the method still uses the icon's
    // members.
    const auto self = shared_from_this();
    holder->removeChild(this);
    bannerKey_ = key;
    std::string title;
    if (const auto* tables = managers::QuestManager::instance().questStaticData()) {
        if (const auto record = tables->getMacroQuestTypeVOByKey(key)) {
            title = record->title();
        }
    }
    writeBannerText(title, 1);
    playBanner(Banner::REWARD);
}

// Unlike the reward, this leaves the icon in the column and plays the banner behind it, at index
// 0.
void HUDQuestIcon::showProgressAnimation(const std::string&) {
    auto* holder = parent();
    if (!banner_ || holder == nullptr || isDisposed()) {
        return;
    }
    if (banner_->parent() != nullptr) {
        banner_->parent()->removeChild(banner_.get());
    }
    holder->addChildAt(banner_, 0);
    constexpr double BANNER_SCALE = 0.75;
    banner_->setScaleX(BANNER_SCALE);
    banner_->setScaleY(BANNER_SCALE);
    // A tenth of the icon's height lower: an icon at y 40 and 80 high puts the banner at 48.
    banner_->setY(y() + 0.1 * height());
    constexpr double FIELD_SCALE = 1.8;
    // The field's 1.8 inside a banner at 0.75 comes to 1.35, so the word stays large although the
    // banner shrinks.
    writeBannerText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup("PROGRESS", "generic"),
                    FIELD_SCALE);
    playBanner(Banner::PROGRESS);
}

void HUDQuestIcon::writeBannerText(const std::string& text, double fieldScale) {
    if (!bannerText_) {
        bannerText_ = vess::ui::GameText::createFromTextField(bannerTextField(*banner_));
    }
    if (!bannerText_) {
        return;
    }
    // Set on each call, since the field is made once and shared: a reward title after a progress
    // word would otherwise keep the larger scale.
    bannerText_->setScaleX(fieldScale);
    bannerText_->setScaleY(fieldScale);
    bannerText_->setText(text);
    vess::ui::GameText::autoSizeHeight(*bannerText_);
}

// Looks inside "questBanner" first and then on the clip itself; a child of that name that is not a
// text field gives null.
std::shared_ptr<platform::TextField> HUDQuestIcon::bannerTextField(platform::MovieClip& banner) {
    auto strip = containerNamed(&banner, "questBanner");
    auto found = strip ? strip->getChildByName("questText") : nullptr;
    if (!found) {
        found = banner.getChildByName("questText");
    }
    return std::dynamic_pointer_cast<platform::TextField>(found);
}

std::string HUDQuestIcon::bannerText() const {
    return bannerText_ ? bannerText_->text() : std::string();
}

void HUDQuestIcon::playBanner(Banner kind) {
    // Stored before the clip starts, because onBannerLastFrame reads it to tell a reward from
    // progress.
    playing_ = kind;
    banner_->gotoAndPlay(1);
}

void HUDQuestIcon::onBannerLastFrame() {
    if (isDisposed() || !banner_) {
        return;
    }
    // Read and reset in one step, so the reward's ending cannot be carried out twice for one play.
    const Banner ended = std::exchange(playing_, Banner::NONE);
    banner_->stop();
    if (banner_->parent() != nullptr) {
        banner_->parent()->removeChild(banner_.get());
    }
    // Rewound so that the next play starts with the clip in its first frame.
    banner_->gotoAndStop(1);
    if (ended != Banner::REWARD) {
        return;
    }
    // The column may hold the last reference to the icon: kept alive to the end here.
    const auto self = shared_from_this();
    removeFromParent();
    if (auto column = std::dynamic_pointer_cast<vess::ui::BaseIconColumn>(bannerColumn_.lock())) {
        // Only a reward gets this far: the column is told to drop the icon under the key the
        // reward was shown for.
        column->removeIcon(bannerKey_);
    }
    bannerColumn_.reset();
}

void HUDQuestIcon::dispose() {
    cancelStatusTimer();
    platform::MainLoop::instance().cancel(arrowTask_);
    arrowTask_ = 0;
    killTweens();
    click_ = {};
    newQuest_ = {};
    hideQuestArrow();
    if (banner_) {
        // The script holds a plain pointer to the icon, so it is taken off before the clip is
        // released, as others may still hold the clip.
        banner_->addFrameScript(BANNER_LAST_FRAME - 1, nullptr);
        banner_->stop();
        if (banner_->parent() != nullptr) {
            banner_->parent()->removeChild(banner_.get());
        }
    }
    banner_.reset();
    bannerText_.reset();
    statusText_.reset();
    statusLabel_.reset();
    frame_.reset();
    tick_.reset();
    removeCallback_ = nullptr;
    // The base goes last, after this class has let go of its own timers, listeners and art.
    QuestIcon::dispose();
}

} // namespace vess::quests::ui::icons
