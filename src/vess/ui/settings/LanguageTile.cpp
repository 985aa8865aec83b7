/*
 * Builds a tile from the locale code in its record, writes the language's name into the art's text
 * child and shows whether this language is the current choice. The selection is kept nowhere but
 * in the tick's visibility: setCheckmark writes it along with opacity and touch, and checkmark
 * reads it back. A tap broadcasts the locale first, then ticks the tile and hands the locale to
 * LocaleChangeRequest, which deals with the reply.
 */
#include "vess/ui/settings/LanguageTile.h"

#include "platform/display/Sprite.h"
#include "r51core/Game.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/utils/UnicodeCase.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/LanguageTypeEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/LanguageEvent.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/settings/LocaleChangeRequest.h"

namespace vess::ui::settings {

LanguageTile::LanguageTile(ConstructionKey key) : UITile(key) {
    hideUntilAssetsLoad = true;
}

// The match is exact and case-sensitive: "ko_kr" yields the KR face, while "ko_KR" would fall
// through to getCorrectFontByLocation.
std::string LanguageTile::fontForLocale(const std::string& locale) {
    if (locale == "ja_jp") {
        return "Noto Sans CJK JP";
    }
    if (locale == "ko_kr") {
        return "Noto Sans CJK KR";
    }
    if (locale == "zh_tw") {
        return "Noto Sans CJK TC";
    }
    return datatypes::FontFamilyEnum::getCorrectFontByLocation(locale);
}

void LanguageTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::settingsLanguageBtn());
}

void LanguageTile::createUI() {
    // A record that is not a string leaves the locale empty, and onMouseClick then ignores taps.
    locale_ = data().isString() ? data().asString() : std::string();
    art_ = getSpriteBitmapCached(datatypes::VessAssetDescriptorEnum::settingsLanguageBtn(), nullptr, false);
    if (art_) {
        addChild(art_);
        // Kept in unscaled units: art 300 wide at a scaleFactor of 2 gives a tile width of 150.
        tileWidth_ = art_->width() / scaleFactor;
        tileHeight_ = art_->height() / scaleFactor;
        tick_ = art_->getChildByName("checkMark");
        // Needs tick_ from the line above, since setCheckmark is what hides it.
        setCheckmark(false);
        const std::string name =
            r51core::utils::UnicodeCase::toUpperCase(datatypes::LanguageTypeEnum::displayName(locale_));
        nameField_ = GameText::createFromChild(art_.get(), "language", name, fontForLocale(locale_));
        if (nameField_) {
            nameField_->setWordWrap(true);
            nameField_->setEmbedFonts(true);
            nameField_->setAutoSize("center");
            nameField_->setText(name);
        }
        (void)VessButton::convertToButton(
            std::static_pointer_cast<platform::InteractiveObject>(shared_from_this()));
        if (locale_ == r51core::Game::getFlashVars().get("appLocale").asString()) {
            setCheckmark(true);
        }
    } else {
        showAssetFailurePopup();
    }
    UITile::createUI();
}

bool LanguageTile::checkmark() const {
    // False when the art has no "checkMark" child, and again after dispose has dropped tick_.
    return tick_ && tick_->visible();
}

void LanguageTile::setCheckmark(bool value) {
    auto self = std::static_pointer_cast<platform::InteractiveObject>(shared_from_this());
    if (value) {
        VessButton::disableButton(self, "disable_touch");
        setAlpha(1);
    } else {
        VessButton::enableButton(self);
        setAlpha(UNTICKED_ALPHA);
    }
    if (tick_) {
        tick_->setVisible(value);
    }
}

void LanguageTile::onMouseClick(platform::Event&) {
    if (checkmark() || locale_.empty()) {
        return;
    }
    // The page hears this first and unticks every tile, this one included.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        events::LanguageEvent(events::LanguageEvent::LANGUAGE_TOGGLE, locale_));
    // A ticked tile has returned above and the broadcast can only untick, so the negation gives
    // true here.
    setCheckmark(!checkmark());
    LocaleChangeRequest::instance().send(locale_);
}

void LanguageTile::dispose() {
    UITile::dispose();
    art_.reset();
    tick_.reset();
    nameField_.reset();
}

} // namespace vess::ui::settings
