/*
 * Shows the credits as a scrolling column of titles and text. Once the page's assets are there it
 * prepares an empty list, and a frame later it starts a parser, whose completion fills the list
 * and only then adds it to the page. A failed load is logged and leaves the list off the page.
 * Callbacks that arrive late first check that the page still exists and is not disposed.
 */
#include "vess/ui/settings/GameCreditsView.h"

#include <cmath>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/Capabilities.h"
#include "platform/text/TextFormat.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/utils/UnicodeCase.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/components/CategoryTitle.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/settings/CreditsParser.h"
#include "vess/ui/settings/SettingsPageCleanup.h"
#include "vess/viz/VIZManager.h"

namespace vess::ui::settings {

namespace {

std::string text(const char* key, const char* group = "generic") {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

// Turns the two characters backslash and n, as written in the file, into one real line break: a
// backslash-n between "A" and "B" shrinks four characters to three. The search goes on just after
// the inserted break.
std::string withLineBreaks(std::string entry) {
    for (std::size_t at = entry.find("\\n"); at != std::string::npos; at = entry.find("\\n", at + 1)) {
        entry.replace(at, 2, "\n");
    }
    return entry;
}

} // namespace

GameCreditsView::GameCreditsView(ConstructionKey key) : PopupSubview(key) {
    hideUntilAssetsLoad = true;
}

std::string GameCreditsView::getTitle() const {
    return r51core::utils::UnicodeCase::toUpperCase(text("CREDITS"));
}

std::string GameCreditsView::aboutLines() {
    std::string lines = text("SPLASH_GAME_SUBTITLE") + "\n";
    lines += text("VERSION") + ": " + platform::Capabilities::applicationVersionNumber() + "\n";
    for (const char* key : {"PUBLISHED_BY", "COPY_RIGHT", "VISIT_US", "CUSTOMER_SUPPORT", "VISIT_HELP_URL"}) {
        lines += text(key) + "\n";
    }
    // The leading break leaves one blank line before the charges notice. The text ends with a line
    // break, so entries appended by fillList() start on a line of their own.
    lines += "\n" + text("CHARGES_MAY_APPLY") + "\n";
    return lines;
}

void GameCreditsView::onAssetsArrived() {
    PopupSubview::onAssetsArrived();
    list_ = r51core::assets::WaitingForAssetsSprite::create<ColumnScrollContainer>(ScrollContainer::Y_AXIS);
    list_->setHAlign(r51core::ui::Align::CENTER_X);
    list_->setSpacing(10 * scaleFactor);
    list_->padding().top = 20 * scaleFactor;
    list_->setExplicitWidth(viewBounds().width);
    // Leaves 160 scaled units of the view's height free: a height of 600 at scale 0.5 gives a list
    // of 520.
    list_->setExplicitHeight(viewBounds().height - 160 * scaleFactor);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    doNextFrame("startParser", [this, weak] {
        // The lock comes first because the captured this may point to a destroyed page;
        // isDisposed() may only be asked while self keeps the page alive.
        if (auto self = weak.lock(); self && !isDisposed()) {
            startParser();
        }
    });
}

void GameCreditsView::startParser() {
    // The parser is held by the page, and its loader callbacks hold it only weakly, so dropping
    // parser_ in dispose() also silences a load still under way.
    parser_ = std::make_shared<CreditsParser>();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    parser_->initialize(
        [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                fillList();
            }
        },
        [this, weak](const std::string& message) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onLoadFailed(message);
            }
        });
}

void GameCreditsView::onLoadFailed(const std::string& message) {
    // Nothing retries: the page keeps its title only, and the console's error log has the cause.
    platform::trace("GameCreditsView: " + message);
    const platform::Error error(message);
    viz::VIZManager::instance().logError(1, &error, message);
}

void GameCreditsView::addText(const std::string& value) {
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    // Rounded down to a whole size: at scale 0.75, 25 becomes 18.75 and then 18.
    format.size = std::floor(TEXT_SIZE * scaleFactor);
    format.font = datatypes::FontFamilyEnum::getLocaleCompatibleFont();
    format.align = "center";
    format.bold = false;
    format.leading = 1;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMultiline(true);
    field->setWordWrap(false);
    field->setAutoSize("center");
    field->setText(value);
    auto fitted = GameText::createFromTextField(field, "", false);
    // The plain field is used when no fitted text comes back, so the line is still shown.
    list_->addChild(fitted ? std::static_pointer_cast<platform::DisplayObject>(fitted) : field);
}

void GameCreditsView::fillList() {
    if (!list_ || !parser_) {
        return;
    }
    const auto& data = parser_->getCreditsData();
    for (const auto& key : parser_->getSortList()) {
        // at() throws for an unknown key, so this relies on the parser entering every listed key
        // in its data as well.
        const auto& category = data.at(key);
        const std::string titleKey = r51core::utils::UnicodeCase::toUpperCase(key);
        list_->addChild(r51core::assets::WaitingForAssetsSprite::create<CategoryTitle>(
            text(titleKey.c_str(), "Credits")));
        // Compared with the key as the file writes it, not the upper-case form used for the title.
        // This category becomes a single text field, the about lines followed by its entries; the
        // others get one field per entry, and only here are written backslash-n pairs converted.
        if (key == "About") {
            std::string block = aboutLines();
            for (const auto& entry : category.entries) {
                block += withLineBreaks(entry) + "\n";
            }
            addText(block);
        } else {
            for (const auto& entry : category.entries) {
                addText(entry);
            }
        }
    }
    addChild(list_);
    invalidate();
}

void GameCreditsView::updateLayout() {
    PopupSubview::updateLayout();
    // The list exists before it is filled but has no parent until fillList() adds it, so it is not
    // placed before then. A page 1000 wide centres a list of 800 at x 100.
    if (list_ && list_->parent() == this) {
        list_->setX((width() - list_->width()) / 2);
    }
}

void GameCreditsView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Taken before the base class is disposed, because the cleanup at the end still needs the
    // holder.
    auto holder = parentHolder();
    if (list_) {
        list_->disposeChildren();
    }
    PopupSubview::dispose();
    if (list_) {
        list_->dispose();
        list_.reset();
    }
    parser_.reset();
    SettingsPageCleanup::closeHeldPagesOf(holder, this);
}

} // namespace vess::ui::settings
