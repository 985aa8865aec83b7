/*
 * Assembles the settings controls into nested rows and columns and forwards the button taps to the
 * functions in Links. Everything is created in addAssetsRequired, so the getters for the controls
 * and columns return null before it runs and again after dispose. Spacings are multiplied by
 * scaleFactor, as the containers are laid out in scaled units.
 */
#include "vess/ui/settings/SettingsPopupSubview.h"

#include <utility>

#include "r51core/Game.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/datatypes/LanguageTypeEnum.h"
#include "vess/ui/settings/SettingsLabelButton.h"
#include "vess/ui/settings/toggles/MusicToggle.h"
#include "vess/ui/settings/toggles/NetworkToggle.h"
#include "vess/ui/settings/toggles/SoundToggle.h"

namespace vess::ui::settings {

namespace {
using r51core::assets::WaitingForAssetsSprite;
std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}
} // namespace

SettingsPopupSubview::SettingsPopupSubview(ConstructionKey key, Links links)
    : ColumnContainer(key), links_(std::move(links)) {
    waitForChildren = true;
}

void SettingsPopupSubview::addAssetsRequired() {
    ColumnContainer::addAssetsRequired();
    setSpacing(20 * scaleFactor);
    row_ = WaitingForAssetsSprite::create<RowContainer>();
    row_->setSpacing(100 * scaleFactor);
    left_ = WaitingForAssetsSprite::create<ColumnContainer>();
    left_->setSpacing(20 * scaleFactor);
    right_ = WaitingForAssetsSprite::create<ColumnContainer>();
    right_->setSpacing(20 * scaleFactor);

    music_ = WaitingForAssetsSprite::create<MusicToggle>();
    sound_ = WaitingForAssetsSprite::create<SoundToggle>();
    facebook_ = WaitingForAssetsSprite::create<FaceBookToggle>();
    auto& device = r51core::managers::DeviceConfigManager::instance();
    // On any other device platformNetwork_ stays null, which is why its later uses are checked.
    if (device.deviceIsiOS()) {
        platformNetwork_ = WaitingForAssetsSprite::create<GameCenterToggle>();
    }
    if (device.deviceIsAndroid()) {
        platformNetwork_ = WaitingForAssetsSprite::create<GooglePlusToggle>();
    }
    // Wraps a link so that a button can call it even when it was left empty; calling an empty
    // std::function would throw. The link is captured by value, so the wrapper does not depend on
    // links_, which dispose clears.
    auto click = [](const std::function<void()>& f) {
        return [f] {
            if (f)
                f();
        };
    };
    // Labelled with the name of the running language rather than with a fixed caption.
    language_ = WaitingForAssetsSprite::create<SettingsLabelButton>(
        datatypes::LanguageTypeEnum::displayName(r51core::Game::getFlashVars().get("appLocale").asString()),
        click(links_.language));
    support_ = WaitingForAssetsSprite::create<SettingsLabelButton>(generic("SUPPORT"), click(links_.support));
    credits_ = WaitingForAssetsSprite::create<SettingsLabelButton>(generic("CREDITS"), click(links_.credits));

    auto audioRow = WaitingForAssetsSprite::create<RowContainer>();
    audioRow->setSpacing(20 * scaleFactor);
    audioRow->addChild(music_);
    audioRow->addChild(sound_);
    auto networkRow = WaitingForAssetsSprite::create<RowContainer>();
    networkRow->setSpacing(20 * scaleFactor);
    networkRow->addChild(facebook_);
    if (platformNetwork_) {
        networkRow->addChild(platformNetwork_);
    }
    left_->addChild(audioRow);
    left_->addChild(networkRow);
    right_->addChild(language_);
    right_->addChild(support_);
    right_->addChild(credits_);
    row_->addChild(left_);
    row_->addChild(right_);
    // The list needs one element type, hence the casts to the common base. Only the switches and
    // buttons are waited for here, not the rows and columns that hold them.
    for (const std::shared_ptr<WaitingForAssetsSprite>& child :
         {std::static_pointer_cast<WaitingForAssetsSprite>(music_),
          std::static_pointer_cast<WaitingForAssetsSprite>(sound_),
          std::static_pointer_cast<WaitingForAssetsSprite>(facebook_),
          std::static_pointer_cast<WaitingForAssetsSprite>(language_),
          std::static_pointer_cast<WaitingForAssetsSprite>(support_),
          std::static_pointer_cast<WaitingForAssetsSprite>(credits_)}) {
        (void)waitForChild(child);
    }
    // Kept out of the list above because it may be null.
    if (platformNetwork_) {
        (void)waitForChild(platformNetwork_);
    }
    addChild(row_);
}

void SettingsPopupSubview::updateLayout() {
    ColumnContainer::updateLayout();
    // The row is missing until addAssetsRequired has built it. Centring example: a column 1000
    // wide with a row 600 wide puts the row at x 200.
    if (row_) {
        row_->setX((width() - row_->width()) / 2);
    }
}

void SettingsPopupSubview::dispose() {
    // Makes a second call harmless, for instance when the owning page has disposed the column
    // before its own children are taken down.
    if (isDisposed()) {
        return;
    }
    // The platform switch may be null, so each entry is tested before its dispose.
    for (const auto& toggle :
         {music_, sound_, std::static_pointer_cast<ToggleIconComponent>(facebook_), platformNetwork_}) {
        if (toggle) {
            toggle->dispose();
        }
    }
    ColumnContainer::dispose();
    music_.reset();
    sound_.reset();
    facebook_.reset();
    platformNetwork_.reset();
    language_.reset();
    support_.reset();
    credits_.reset();
    row_.reset();
    left_.reset();
    right_.reset();
    // Releases the link functions along with whatever they captured.
    links_ = {};
}

} // namespace vess::ui::settings
