/*
 * Shows the quest-book button while any quest is active, opens the book on a tap, and plays the
 * completion banner behind the button. The arrival of the art builds the button and starts
 * listening for quest refreshes, which decide its visibility. The banner is one clip used again
 * for each reward: it is put into the button's parent, not into the button, and a script on its
 * last frame takes it out. Failure and disposal go through the same ending, so the clip is left
 * stopped and rewound.
 */
#include "vess/quests/ui/icons/QuestBookHUDIcon.h"

#include <utility>

#include "platform/core/Error.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/icons/HUDQuestIcon.h"
#include "vess/quests/ui/popups/QuestBookPopup.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/viz/VIZManager.h"

namespace vess::quests::ui::icons {

namespace {

using vess::datatypes::VessAssetDescriptorEnum;

constexpr int BANNER_ERROR_ID = 1;

} // namespace

QuestBookHUDIcon::QuestBookHUDIcon(ConstructionKey key) : UIComponentSprite(key) {}

// The frame script holds a raw `this`, and the clip may outlive the button if something else still
// owns it. Frame scripts count from 0, so the last frame, 51, has index 50. After `dispose` the
// pointer is null and nothing is left to do.
QuestBookHUDIcon::~QuestBookHUDIcon() {
    if (banner_) {
        banner_->addFrameScript(HUDQuestIcon::BANNER_LAST_FRAME - 1, nullptr);
    }
}

void QuestBookHUDIcon::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::allQuestsBtn());
    addAssetToDownload(VessAssetDescriptorEnum::questBannerAnimation());
}

void QuestBookHUDIcon::onAssetsArrived() {
    icon_ = getClipAsset(VessAssetDescriptorEnum::allQuestsBtn(), nullptr, false);
    banner_ = getClipAsset(VessAssetDescriptorEnum::questBannerAnimation(), nullptr, false);
    if (banner_) {
        banner_->gotoAndStop(1);
        // The banner's strip must not catch taps meant for what lies beneath it.
        banner_->setMouseEnabled(false);
        banner_->setMouseChildren(false);
    }
    if (icon_) {
        // Named after its art, so that a script can tap it by that name.
        icon_->setName("collectionsBtn");
        // A weak pointer, because the button keeps `hit_` and a strong one in its handler would
        // hold the button alive through itself. Locking it also keeps the button alive while the
        // tap is handled.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        hit_ = vess::ui::VessButton::createFromChild(icon_.get(), "hit_mc", "", std::nullopt, false,
                                                     [this, weak](platform::Event&) {
                                                         if (auto keep = weak.lock()) {
                                                             openQuestBook();
                                                         }
                                                     });
        if (auto authored =
                std::dynamic_pointer_cast<platform::TextField>(icon_->getChildByName("label_txt"))) {
            // The authored width, read before the translated text goes in, is the limit the text
            // is shrunk to.
            const double room = authored->width();
            label_ = r51core::ui::CustomTextField::createFromTextField(authored);
            if (label_) {
                label_->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                    "HUD_ALL_QUESTS", "generic"));
                (void)vess::ui::GameText::shrinkTextSizeToWidth(*label_, room, 1);
            }
        }
    }
    // The handler captures `this` without a guard, so the listener must not outlast the button;
    // `dispose` drops it first.
    questsRefreshed_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::QuestEvent::QUESTS_REFRESHED, [this](platform::Event&) { refreshVisibility(); });
    // The event tells of later refreshes only, so the present state is read once here, before the
    // button is added.
    refreshVisibility();
    if (icon_) {
        addChild(icon_);
    }
    // Called last, so that the base's arrival step finds the button already among the children.
    UIComponentSprite::onAssetsArrived();
}

void QuestBookHUDIcon::refreshVisibility() {
    if (icon_) {
        icon_->setVisible(managers::QuestManager::instance().hasAnyActiveQuests());
    }
}

void QuestBookHUDIcon::openQuestBook() {
    // The handler's weak pointer tells whether the object exists, not whether it was disposed, so
    // a late tap is stopped here.
    if (isDisposed()) {
        return;
    }
    audio::AudioManager::instance().CreateAndPlay(OPEN_SOUND, audio::AudioConstants::SOUND);
    r51core::popups::PopupManager::instance().displayPopup(
        r51core::ui::UIComponent::create<popups::QuestBookPopup>());
}

// A banner that cannot be shown is logged and does not disturb the caller. `endBanner` is needed
// in the handler because the missing text field is noticed after the clip has started. Exceptions
// other than `platform::Error` pass through.
void QuestBookHUDIcon::showRewardAnimation(const std::string& key) {
    try {
        playBanner(key);
    } catch (const platform::Error& error) {
        viz::VIZManager::instance().logError(BANNER_ERROR_ID, &error, error.message());
        endBanner();
    }
}

// Throws for whatever is missing. Art, parent and quest are checked before the clip is touched.
void QuestBookHUDIcon::playBanner(const std::string& key) {
    if (isDisposed() || !banner_) {
        throw platform::Error("QuestBookHUDIcon: the banner art is not loaded");
    }
    auto* holder = parent();
    if (!holder) {
        throw platform::Error("QuestBookHUDIcon: the button is not in a column");
    }
    const auto* data = managers::QuestManager::instance().questStaticData();
    // Absent static data and an unknown key both give null, and so the same error.
    const auto quest = data ? data->getMacroQuestTypeVOByKey(key) : nullptr;
    if (!quest) {
        throw platform::Error("QuestBookHUDIcon: no macro quest \"" + key + "\"");
    }
    // Its first frame before the text: going to a frame puts back what the timeline draws there.
    banner_->gotoAndPlay(1);
    auto field = HUDQuestIcon::bannerTextField(*banner_);
    if (!field) {
        throw platform::Error("QuestBookHUDIcon: the banner lacks \"questText\"");
    }
    bannerText_ = vess::ui::GameText::createFromTextField(field);
    if (bannerText_) {
        bannerText_->setText(quest->title());
        (void)vess::ui::GameText::autoSizeHeight(*bannerText_);
    }
    // Index 0 puts the banner behind the parent's other children, this button included.
    holder->addChildAt(banner_, 0);
    // Banner and button share a parent here, so the button's `y` can be used unconverted.
    banner_->setY(y());
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    banner_->addFrameScript(HUDQuestIcon::BANNER_LAST_FRAME - 1, [this, weak] {
        if (auto keep = weak.lock()) {
            endBanner();
        }
    });
}

// Reached from the last frame, from a failed start and from `dispose`, so it must also work when
// no banner is playing. The clip itself is kept for the next reward.
void QuestBookHUDIcon::endBanner() {
    if (!banner_) {
        return;
    }
    banner_->addFrameScript(HUDQuestIcon::BANNER_LAST_FRAME - 1, nullptr);
    banner_->stop();
    removeChildFromParent(banner_);
    banner_->gotoAndStop(1);
}

void QuestBookHUDIcon::dispose() {
    questsRefreshed_ = platform::ScopedListener();
    // Has to run before `banner_` is reset, which would make it return at once. The banner sits in
    // the parent, so it is taken out here and not left to the button's own teardown.
    endBanner();
    UIComponentSprite::dispose();
    icon_.reset();
    banner_.reset();
    hit_.reset();
    label_.reset();
    bannerText_.reset();
}

} // namespace vess::quests::ui::icons
