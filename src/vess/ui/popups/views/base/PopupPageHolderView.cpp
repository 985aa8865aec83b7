/*
 * Shows one page at a time under a header bar, over a paper sheet, and keeps the back history.
 * showSubView is where pages are swapped: it detaches the old page, records and links the new one,
 * sizes it and settles the header. showSubViewByClass and showLastView first turn a class or a
 * history entry into a page and then go through it. A page may be given while assets still load;
 * onAssetsArrived shows it again once header and paper stand. pageViewBounds_ carries the free
 * area from calculateSubViewArea to the page.
 */
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/components/HistoryButton.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/backgrounds/PopupBackground.h"
#include "vess/ui/popups/views/components/PopupHeaderBase.h"

namespace vess::ui::popups {

using vess::ui::popups::history::HistoryItem;
using vess::ui::popups::history::PageData;
using vess::ui::popups::history::PopupHistoryManager;
using datatypes::VessAssetDescriptorEnum;
using r51core::ui::Align;

// The history exists from construction, so pages shown before the assets arrive can already be
// recorded.
PopupPageHolderView::PopupPageHolderView(ConstructionKey key, bool showTitle, bool showCloseButton)
    : FullScreenPopupView(key, showTitle, showCloseButton),
      historyManager_(std::make_shared<PopupHistoryManager>()) {}

void PopupPageHolderView::addAssetsRequired() {
    // A provisional area: with neither header nor paper yet, a page shown during loading gets the
    // whole content rectangle.
    pageViewBounds_ = contentRect_;
    addAssetToDownload(VessAssetDescriptorEnum::paperMc());
    FullScreenPopupView::addAssetsRequired();
}

void PopupPageHolderView::onAssetsArrived() {
    FullScreenPopupView::onAssetsArrived();
    // A page shown during loading may have chosen its header already; the plain one is built only
    // when no class is set.
    if (!headerClass_) {
        setHeaderClass(HeaderClass::of<PopupHeaderBase>());
    }
    if (auto paperArt = getSpriteAsset(VessAssetDescriptorEnum::paperMc(), nullptr, false)) {
        paperBG_ = paperArt->getChildByName(PAPER_CHILD);
        if (paperBG_) {
            // The sheet is lifted out of its wrapper so that it can be stacked and sized directly
            // in this view.
            paperArt->removeChild(paperBG_.get());
            // The paper belongs directly above the background: with the background at index 0 it
            // goes to 1. If the background is off the view, the paper itself goes to the bottom at
            // 0.
            int at = 0;
            if (popupBackground_ && popupBackground_->parent() == this) {
                at = getChildIndex(popupBackground_.get()) + 1;
            }
            addChildAt(paperBG_, at);
        } else {
            // The pages are shown without the sheet behind them.
            r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "PopupPageHolderView",
                                       std::string("the paper art has no \"") + PAPER_CHILD +
                                           "\"; shown without paper");
        }
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "PopupPageHolderView",
                                   "no \"PaperMc\" in the popup art");
        // Loading carries on after the failure popup, so a pending page is still shown, only
        // without paper.
        showAssetFailurePopup();
    }
    // Header and paper now take their share, so the provisional bounds are replaced before the
    // pending page is sized. The page is shown again without history, since the earlier call has
    // already settled whether it is recorded.
    pageViewBounds_ = calculateSubViewArea();
    if (pageView_) {
        showSubView(pageView_, false, false);
    }
}

PopupPageHolderView::SubviewPtr PopupPageHolderView::showSubView(const SubviewPtr& subView, bool disposeOld,
                                                                 bool allowHistory) {
    // Kept: the history or the caller may hold the page only through this call.
    SubviewPtr page = subView && !subView->isDisposed() ? subView : nullptr;
    // shared_from_this needs the holder to be owned by a shared_ptr, so a page cannot be shown
    // from the constructor.
    auto self = std::static_pointer_cast<PopupPageHolderView>(shared_from_this());
    if (pageView_ && pageView_ != page) {
        // The member is emptied before the old page is detached and disposed, so code run by those
        // steps does not find it as the current page. Showing the same page again skips this
        // block, so it is not disposed even with disposeOld.
        auto old = std::move(pageView_);
        old->setParentHolder(nullptr);
        removeChildFromParent(old);
        if (disposeOld) {
            old->dispose();
        }
    }
    pageView_ = page;
    if (page) {
        if (allowHistory) {
            addToHistory(page);
        }
        // On a ready holder this runs the page's onParentAssetsArrived at once, before the page is
        // sized or added to the display.
        page->setParentHolder(self);
        updateSubViewSize();
        if (isAllReady()) {
            addChild(page);
        }
        // A page returning a null class keeps the present header, and so does one asking for the
        // class already in use.
        if (auto cls = page->getHeaderClass()) {
            setHeaderClass(cls);
        }
    }
    // Comes after the header choice, so the header now in use gets the page; with no page it is
    // given null.
    if (header_) {
        header_->setSubView(page);
    }
    setTitle(page ? page->getTitle() : std::string());
    if (header_ && header_->backButton() &&
        r51core::managers::DeviceConfigManager::instance().deviceIsAndroid()) {
        // The device's back key serves instead.
        header_->backButton()->setVisible(false);
        removeChildFromParent(header_->backButton());
    }
    return page;
}

PopupPageHolderView::SubviewPtr PopupPageHolderView::showSubViewByClass(const SubviewClass& subViewClass,
                                                                        PageData viewData, bool disposeOld,
                                                                        bool allowHistory) {
    if (!subViewClass) {
        throw platform::Error(NULL_CLASS_ERROR);
    }
    // The search goes by data and class alone, as no instance is known yet. A live match is shown
    // with history on, whatever allowHistory says.
    if (auto item = historyManager_->find(nullptr, viewData, subViewClass)) {
        if (item->view && !item->view->isDisposed()) {
            return showSubView(item->view, disposeOld, true);
        }
    }
    auto page = subViewClass.make();
    if (!page) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "PopupPageHolderView",
                                   "cannot make a page of " + subViewClass.name());
        return nullptr;
    }
    // The data goes in before the page is shown, because addToHistory stores the page's own data
    // and setData refreshes the page.
    page->setData(std::move(viewData));
    return showSubView(page, disposeOld, allowHistory);
}

// With A then B recorded and B on view, excludeCurrent drops B and returns A. A stays in the
// history as the current entry, which is why showLastView does not record it again.
PopupHistoryManager::ItemPtr PopupPageHolderView::getLastSubview(bool excludeCurrent) {
    if (excludeCurrent) {
        (void)historyManager_->pop();
    }
    return historyManager_->getLastInHistory();
}

void PopupPageHolderView::showLastView(bool excludeCurrent) {
    auto item = getLastSubview(excludeCurrent);
    // With nothing to go back to, the current page stays on view.
    if (!item) {
        return;
    }
    // A live instance is shown again as it is; a disposed one is rebuilt from its class and data.
    // An entry offering neither changes nothing.
    if (item->view && !item->view->isDisposed()) {
        showSubView(item->view, true, false);
    } else if (item->viewClass) {
        showSubViewByClass(item->viewClass, item->data, true, false);
    }
}

void PopupPageHolderView::addToHistory(const SubviewPtr& view, const PageData& viewData,
                                       const SubviewClass& subViewClass) {
    // An entry already matching is handed to the history again instead of a second one being
    // built. For a new entry the page's own data wins, and viewData counts only when the page has
    // none.
    auto item = historyManager_->find(view, viewData, subViewClass);
    if (!item) {
        item = std::make_shared<HistoryItem>(view, view && !view->data().isNull() ? view->data() : viewData,
                                             subViewClass);
    }
    historyManager_->add(item);
}

// The page starts below the header or near the paper's top edge, whichever is lower. For a
// rectangle starting at y 0 and 700 high, a header ending at 80, a paper at 90 and a margin of 15,
// the candidates are 80 and 75, so the page starts at 80 and is 620 high.
platform::Rectangle PopupPageHolderView::calculateSubViewArea() const {
    platform::Rectangle area = contentRect_;
    double headerTop = contentRect_.y;
    // A header that is off this view or has no height yet takes no space.
    if (header_ && header_->parent() == this && header_->height() > 0) {
        headerTop = header_->y() + header_->height();
    }
    double paperTop = contentRect_.y;
    if (paperBG_) {
        paperTop = paperBG_->y() - paperMargin();
    }
    area.y = std::max(headerTop, paperTop);
    area.height = contentRect_.height - area.y;
    return area;
}

void PopupPageHolderView::updateSubViewSize() {
    if (!pageView_) {
        return;
    }
    // The page is moved to the top of the area before it gets the bounds, so an override of
    // setViewBounds that calls localViewBounds reads the new position. This pushes the bounds last
    // computed and does not recompute them.
    pageView_->setY(pageViewBounds_.y);
    pageView_->setWidth(pageViewBounds_.width);
    pageView_->setHeight(pageViewBounds_.height);
    pageView_->setViewBounds(pageViewBounds_);
}

void PopupPageHolderView::setHeaderClass(const HeaderClass& value) {
    if (value == headerClass_) {
        return;
    }
    // A null is stored as null although the plain header is built for it. When the stored class is
    // null already, the check above returns and nothing is built.
    headerClass_ = value;
    const HeaderClass cls = value ? value : HeaderClass::of<PopupHeaderBase>();
    setHeader(cls.make());
}

void PopupPageHolderView::setHeader(const std::shared_ptr<PopupHeaderBase>& value) {
    if (value == header_) {
        return;
    }
    if (header_) {
        header_->dispose();
    }
    header_ = value;
    if (!header_) {
        return;
    }
    if (auto back = header_->backButton()) {
        back->setHistoryManager(historyManager_);
        // The button belongs to the header, which this holder owns, so a strong pointer in the
        // callback would form a cycle. The locked copy also keeps the holder alive while going
        // back replaces page and header.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        back->historyRevertFunction = [this, weak] {
            if (auto keep = weak.lock(); keep && !isDisposed()) {
                showLastView();
            }
        };
    }
    header_->setWidth(contentRect_.width);
    addChild(header_);
    // The new header was just added on top, so the close button is put back above it when it is
    // shown on a ready view.
    setShowCloseButton(showCloseButton_);
}

void PopupPageHolderView::createCloseButton() {
    FullScreenPopupView::createCloseButton();
    if (closeBtn_) {
        closeBtn_->setName(CLOSE_BUTTON_NAME);
    }
}

// Only visibility changes: a hidden paper still counts in calculateSubViewArea, so the page does
// not move up.
void PopupPageHolderView::showPaper(bool value) {
    if (paperBG_) {
        paperBG_->setVisible(value);
    }
}

// The full-screen layout centres the title horizontally each time it runs, so a horizontal
// alignment given here lasts until the next layout.
void PopupPageHolderView::alignTitle(std::uint32_t alignVal, const r51core::ui::Padding& paddingVal) {
    Align::alignToParent(titleTf_.get(), alignVal, nullptr, &paddingVal);
}

void PopupPageHolderView::updateLayout() {
    FullScreenPopupView::updateLayout();
    pageViewBounds_ = calculateSubViewArea();
    updateSubViewSize();
    if (header_) {
        header_->setWidth(contentRect_.width);
    }
    if (paperBG_) {
        paperBG_->setWidth(contentRect_.width);
        // The sheet reaches one margin below the rectangle: with the bottom at 700, a margin of 15
        // and the paper at 90, the height is 625 and the lower edge lies at 715.
        paperBG_->setHeight(contentRect_.bottom() + paperMargin() - paperBG_->y());
        Align::alignTo(paperBG_.get(), contentRect_, Align::LEFT);
    }
}

void PopupPageHolderView::dispose() {
    if (isDisposed()) {
        return;
    }
    FullScreenPopupView::dispose();
    // A page given before the view was ready may not be a child yet, so it is disposed explicitly.
    if (pageView_) {
        pageView_->dispose();
        pageView_.reset();
    }
    if (header_) {
        header_->dispose();
        header_.reset();
    }
    if (historyManager_) {
        historyManager_->clearHistory(false);
        historyManager_.reset();
    }
    paperBG_.reset();
}

} // namespace vess::ui::popups
