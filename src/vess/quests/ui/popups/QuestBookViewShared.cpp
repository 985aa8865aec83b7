/*
 * Builds the quest book page and keeps its two halves in step. The icon column and the quest list
 * are created while assets are being requested, then hung into the named clips of the book art
 * when it arrives. A frame later the column is filled, and its change event drives the list
 * through onSelectionChanged and refreshQuestList. Subclasses step in at scaleAssets,
 * onIconsLoaded and the selection hooks.
 */
#include "vess/quests/ui/popups/QuestBookViewShared.h"

#include "backend/VO/IslandTypeVO.h"
#include "platform/core/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/quests/ui/components/QuestBookIconColumn.h"
#include "vess/quests/ui/components/QuestTileList.h"
#include "vess/quests/ui/icons/QuestIcon.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::quests::ui::popups {

namespace {
using vess::datatypes::VessAssetDescriptorEnum;

std::shared_ptr<platform::DisplayObjectContainer>
containerOf(const std::shared_ptr<platform::DisplayObject>& d) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(d);
}
} // namespace

QuestBookViewShared::QuestBookViewShared(ConstructionKey key)
    // The art brings its own title and close button.
    : FullScreenPopupView(key, false, false) {}

void QuestBookViewShared::addAssetsRequired() {
    FullScreenPopupView::addAssetsRequired();
    column_ = create<components::QuestBookIconColumn>();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The callback captures a raw this, so it first checks that the view still exists and has not
    // been disposed. The deferred calls further down use the same check.
    change_ = column_->addEventListener(platform::Event::CHANGE, [this, weak](platform::Event& e) {
        if (weak.lock() && !isDisposed()) {
            onSelectionChanged(e);
        }
    });
    questList_ = create<components::QuestTileList>(nullptr, r51core::ui::Align::TOP);
    questList_->setHAlign(r51core::ui::Align::CENTER_X);
    addAssetToDownload(VessAssetDescriptorEnum::questBookView());
}

std::shared_ptr<platform::DisplayObject> QuestBookViewShared::part(const char* name) const {
    return art_ ? art_->getChildByName(name) : nullptr;
}

void QuestBookViewShared::onAssetsArrived() {
    FullScreenPopupView::onAssetsArrived();
    art_ = getClipAsset(VessAssetDescriptorEnum::questBookView(), nullptr, false);
    // Without the book art there is nothing to attach to: the host popup is told, and the column
    // is never filled.
    if (!art_) {
        if (auto host = std::dynamic_pointer_cast<vess::ui::popups::VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        return;
    }
    art_->gotoAndStop(1);
    listBg_ = part("listbg_mc");
    if (auto holder = containerOf(listBg_)) {
        // The list becomes a child of this clip and inherits its scale, so the width is converted
        // to the clip's own units. A clip 600 wide at scale 1.5 gives the list 400. A scale of
        // zero counts as 1 to avoid dividing by it.
        questList_->setWidth(listBg_->width() / (listBg_->scaleX() != 0 ? listBg_->scaleX() : 1));
        holder->addChild(questList_);
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object QuestBookView]",
                                   "the book has no \"listbg_mc\"", "onAssetsArrived");
    }
    leftColumn_ = part("leftColumn_mc");
    if (auto holder = containerOf(leftColumn_)) {
        holder->addChild(column_);
    }
    if (auto close = std::dynamic_pointer_cast<platform::Sprite>(part("close_btn"))) {
        bookCloseBtn_ = makeCloseButton(close);
    }
    bookTitle_ = part("title_mc");
    if (auto title = containerOf(bookTitle_)) {
        // Not the base's title field: the base would centre it on the screen inside its clip.
        bookTitleTf_ = vess::ui::GameText::createFromChild(title.get(), "title_tf");
        if (bookTitleTf_) {
            // Measured before the text is replaced, so the translated title is shrunk to the room
            // the art drew for it.
            const double width = bookTitleTf_->width();
            bookTitleTf_->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                "QUEST_BOOK_TITLE", "quest_text"));
            (void)vess::ui::GameText::shrinkTextSizeToWidth(*bookTitleTf_, width);
        }
    }
    art_->setX(contentRect_.x);
    art_->setY(contentRect_.y);
    addChild(art_);
    // Runs after the list and the title are in place, because an override may read and change
    // their widths.
    scaleAssets();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Filling the column waits one frame, and the view may be disposed in that time, hence the
    // check inside.
    doNextFrame("populateColumn", [this, weak] {
        if (weak.lock() && !isDisposed()) {
            populateColumn();
        }
    });
}

void QuestBookViewShared::populateColumn() {
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    column_->populateIcons([this, weak] {
        if (weak.lock() && !isDisposed()) {
            // Set before the hook, so an override of onIconsLoaded already sees populated() as
            // true.
            populated_ = true;
            onIconsLoaded();
        }
    });
}

void QuestBookViewShared::onSelectionChanged(platform::Event&) {
    // No selection, or an icon of another type, gives a null island, which is passed on to the
    // list as it is.
    const auto selected = std::dynamic_pointer_cast<icons::QuestIcon>(column_->selectedIcon());
    refreshQuestList(selected ? selected->islandTypeVO() : nullptr);
}

void QuestBookViewShared::refreshQuestList(const Island& islandTypeVO) {
    if (questList_) {
        questList_->showIslandQuests(islandTypeVO);
    }
}

// Repeated calls do nothing. The selection listener goes first, so a change raised during teardown
// can't reach a half-disposed page. The pointers are cleared only after the base has finished.
void QuestBookViewShared::dispose() {
    if (isDisposed()) {
        return;
    }
    change_.reset();
    // Some widgets may not exist yet if the page is disposed before its assets arrive. Casting a
    // null pointer gives null, and the loop skips it.
    for (auto& widget : {std::static_pointer_cast<vess::ui::UIComponentSprite>(column_),
                         std::static_pointer_cast<vess::ui::UIComponentSprite>(questList_),
                         std::static_pointer_cast<vess::ui::UIComponentSprite>(bookCloseBtn_)}) {
        if (widget) {
            widget->dispose();
        }
    }
    FullScreenPopupView::dispose();
    column_.reset();
    questList_.reset();
    bookCloseBtn_.reset();
    art_.reset();
    listBg_.reset();
    leftColumn_.reset();
    bookTitle_.reset();
    bookTitleTf_.reset();
}

} // namespace vess::quests::ui::popups
