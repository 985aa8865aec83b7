/*
 * Fits the book art to the content area once the shared page has placed its parts. Height is
 * handled by stretching the tall pieces, width by shifting the right-hand pieces by one offset,
 * dx. A negative dx also narrows the paper, divider and list; otherwise the list background moves
 * along with the rest.
 */
#include "vess/quests/ui/popups/QuestBookView.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/quests/ui/components/QuestTileList.h"

namespace vess::quests::ui::popups {

QuestBookView::QuestBookView(ConstructionKey key) : QuestBookViewShared(key) {}

void QuestBookView::scaleAssets() {
    if (!art_) {
        return;
    }
    const double artWidth = art_->width();
    const double artHeight = art_->height();
    if (artWidth <= 0 || artHeight <= 0) {
        return;
    }
    const double availableHeight = contentRect_.height - HEIGHT_MARGIN * scaleFactor;
    const double availableWidth = contentRect_.width;
    const double margin = RIGHT_MARGIN * scaleFactor;
    auto leftCover = part("leftCover_mc");
    auto paper = part("paper_mc");
    auto bottomCover = part("bottomCover_mc");
    auto trCorner = part("trCorner_mc");
    auto brCorner = part("brCorner_mc");
    // Only the covers and the paper are stretched, so the corners keep their shape. Art 600 high
    // in 720 of free height gives 1.2.
    const double stretch = availableHeight / artHeight;
    for (const auto& piece : {leftCover, paper, bottomCover}) {
        if (piece) {
            piece->setScaleY(piece->scaleY() * stretch);
        }
    }
    // The top right corner marks the art's right edge; without it dx can't be measured and only
    // the vertical fit applies.
    if (!trCorner) {
        return;
    }
    const double dx = availableWidth - (trCorner->x() + trCorner->width()) - margin;
    for (const auto& piece : {part("close_btn"), paper, bottomCover, trCorner, brCorner, bookTitle_}) {
        if (piece) {
            piece->setX(piece->x() + dx);
        }
    }
    // The corner wasn't stretched, so it is set against the bottom edge of the cover that was.
    if (brCorner && bottomCover) {
        brCorner->setY(bottomCover->y() + bottomCover->height() - brCorner->height());
    }
    if (dx < 0) {
        if (paper) {
            // Taken after the shift and before the narrowing, so the paper gives up its width on
            // the left. With art 1000 wide, 900 available, the corner ending at 1000 and a margin
            // of 10, dx is -110 and the paper's scale is multiplied by 0.89.
            const double right = paper->x() + paper->width();
            paper->setScaleX(paper->scaleX() * (artWidth + dx) / artWidth);
            paper->setX(right - margin - paper->width());
        }
        if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(listBg_)) {
            if (auto divider = container->getChildByName("divider_mc")) {
                divider->setWidth(divider->width() + dx);
            }
        }
        if (questList_) {
            questList_->setWidth(questList_->listWidth() + dx);
        }
        if (bookTitle_ && listBg_) {
            bookTitle_->setX(listBg_->x() + (listBg_->width() - bookTitle_->width()) / 2);
        }
    } else if (listBg_) {
        listBg_->setX(listBg_->x() + dx);
    }
}

} // namespace vess::quests::ui::popups
