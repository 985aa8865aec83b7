/*
 * Offers one tile per locale and remembers the latest choice sent through the global language
 * event. Choosing a tile does not switch the language at once: the choice is weighed when the page
 * is disposed, and a restart is requested only if it differs from the locale the page started
 * with. The tile sheet is built one frame after the assets arrive, and its render callback asks
 * for a fresh layout.
 */
#include "vess/ui/settings/LanguageSelectionView.h"

#include <algorithm>
#include <set>

#include "backend/VessLocaleTypeEnum.h"
#include "r51core/Game.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/utils/UnicodeCase.h"
#include "vess/events/LanguageEvent.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/layout/ScrollContainer.h"
#include "vess/ui/settings/LanguageTile.h"
#include "vess/ui/settings/LocaleChangeRequest.h"
#include "vess/ui/settings/SettingsPageCleanup.h"

namespace vess::ui::settings {

// The running locale is read once, at construction, and serves as the reference for the comparison
// in dispose().
LanguageSelectionView::LanguageSelectionView(ConstructionKey key)
    : PopupSubview(key), runningLocale_(r51core::Game::getFlashVars().get("appLocale").asString()) {
    hideUntilAssetsLoad = true;
    // Only the sheet's tiles send it, so hearing it from the start changes nothing for them, and a
    // choice made before the sheet exists still counts.
    toggleListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::LanguageEvent::LANGUAGE_TOGGLE, [this](platform::Event& e) { onLanguageToggle(e); });
}

std::string LanguageSelectionView::getTitle() const {
    return r51core::utils::UnicodeCase::toUpperCase(
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup("LANGUAGE_SELECTION_TITLE",
                                                                        "generic"));
}

std::vector<TileCreationData> LanguageSelectionView::getLanguageData() {
    // Ordered as text, by character code.
    std::set<std::string> locales;
    for (const auto& [language, locale] : backend::VessLocaleTypeEnum::localeMap()) {
        // The set also merges duplicates: two languages mapped to the same locale give a single
        // tile.
        locales.insert(locale);
    }
    std::vector<TileCreationData> records;
    for (const auto& locale : locales) {
        records.emplace_back([] { return r51core::assets::WaitingForAssetsSprite::create<LanguageTile>(); },
                             platform::amf::Value(locale));
    }
    return records;
}

void LanguageSelectionView::onAssetsArrived() {
    PopupSubview::onAssetsArrived();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    doNextFrame("buildSheet", [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            buildSheet();
        }
    });
}

void LanguageSelectionView::buildSheet() {
    // Makes the build a one-time step, so a repeated call cannot add a second sheet.
    if (built_) {
        return;
    }
    built_ = true;
    records_ = getLanguageData();
    sheet_ = r51core::assets::WaitingForAssetsSprite::create<HTileSheet>(
        2, static_cast<int>(TILE_PADDING_X * scaleFactor), 10,
        static_cast<int>(TILE_PADDING_Y * scaleFactor));
    // Row by row: tile i in column i mod 2, row i div 2.
    sheet_->fillDirection = std::string(ScrollContainer::Y_AXIS);
    sheet_->autoAdjust = true;
    sheet_->includeScrollBarHeight = true;
    sheet_->enableSwipeAction();
    showTiles(records_);
    addChild(sheet_);
}

void LanguageSelectionView::showTiles(const std::vector<TileCreationData>& records) {
    if (!sheet_) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The sheet fits its columns into the page's area.
    std::optional<platform::Rectangle> area;
    // Until the page has a real size the area stays unset, rather than handing the sheet an empty
    // rectangle to fit into.
    if (width() > 0 && height() > 0) {
        area = platform::Rectangle(0, 0, width(), height());
    }
    sheet_->render(records, area, [this, weak](TileSheet&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            // Asks for another layout once rendering is done, since updateLayout() centres the
            // sheet by its measured size.
            invalidate();
        }
    });
}

void LanguageSelectionView::onLanguageToggle(platform::Event& event) {
    const auto* language = dynamic_cast<const events::LanguageEvent*>(&event);
    if (language == nullptr) {
        return;
    }
    // Each toggle overwrites the one before, so only the last choice counts when the page closes.
    chosenLocale_ = language->data;
    if (!sheet_) {
        return;
    }
    // Clears the mark on every rendered language tile, the chosen one included; this page itself
    // sets no mark.
    for (const auto& tile : sheet_->renderedTiles()) {
        if (auto languageTile = std::dynamic_pointer_cast<LanguageTile>(tile)) {
            languageTile->setCheckmark(false);
        }
    }
}

void LanguageSelectionView::updateLayout() {
    PopupSubview::updateLayout();
    if (sheet_) {
        // Measured by what it shows: a sheet page of ten rows holds five here.
        sheet_->setX((width() - sheet_->width()) / 2);
        // A sheet taller than the page is pinned to the top instead of getting a negative y: with
        // a page height of 600, a sheet of 400 sits at 100, while one of 800 would give -100 and
        // is put at 0.
        sheet_->setY(std::max(0.0, (height() - sheet_->actualHeight()) / 2));
    }
}

void LanguageSelectionView::dispose() {
    // Disposing twice must not ask for a second restart.
    if (isDisposed()) {
        return;
    }
    // Dropped before anything is torn down, so a toggle sent during disposal cannot change the
    // choice or reach the tiles.
    toggleListener_ = platform::ScopedListener();
    auto holder = parentHolder();
    PopupSubview::dispose();
    if (sheet_) {
        sheet_->dispose();
        sheet_.reset();
    }
    // No choice, an empty one or the running locale means no restart. Someone running "en" who
    // picks "de" and then "en" again leaves without one, while stopping at "de" requests it.
    if (chosenLocale_ && !chosenLocale_->empty() && *chosenLocale_ != runningLocale_) {
        LocaleChangeRequest::instance().restartWhenAnswered();
    }
    SettingsPageCleanup::closeHeldPagesOf(holder, this);
}

} // namespace vess::ui::settings
