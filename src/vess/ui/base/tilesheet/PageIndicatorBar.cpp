/*
 * Keeps a row of clickable bullets in step with a page count and lights the one for the current
 * page. The bullets and their click listeners sit in two vectors with matching positions, so both
 * grow and shrink together at the end.
 */
#include "vess/ui/base/tilesheet/PageIndicatorBar.h"

#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/ui/base/tilesheet/PageIndicator.h"

namespace vess::ui {

using r51core::ui::Align;

PageIndicatorBar::PageIndicatorBar(ConstructionKey key, platform::DisplayObjectContainer* parent,
                                   double spacing)
    : RowContainer(key, parent, Align::CENTER_X) {
    vAlign_ = Align::TOP;
    spacing_ = spacing * scaleFactor;
    setMouseEnabled(false);
}

void PageIndicatorBar::setNumPages(int value) {
    if (value == numPages_) {
        return;
    }
    numPages_ = value;
    updateBullets();
}

void PageIndicatorBar::updateBullets() {
    // One page or fewer gives 0 bullets, 3 pages give 3; a negative count stops here, before the
    // cast could make it huge.
    const std::size_t keep = numPages_ <= 1 ? 0 : static_cast<std::size_t>(numPages_);
    while (bullets_.size() > keep) {
        auto bullet = bullets_.back();
        bullets_.pop_back();
        clicks_.pop_back();
        removeChild(bullet);
        bullet->dispose();
    }
    while (bullets_.size() < keep) {
        // The size before the push is the new bullet's position, so its number equals its index.
        auto bullet = create<PageIndicator>(static_cast<int>(bullets_.size()));
        auto* raw = bullet.get();
        // The listener holds a plain pointer, because a shared one would let the bullet's own
        // listener keep it alive.
        clicks_.emplace_back(bullet->addEventListener(
            platform::MouseEvent::CLICK, [this, raw](platform::Event&) { onBulletClick(*raw); }));
        bullets_.push_back(bullet);
        addChild(bullet);
    }
}

void PageIndicatorBar::setCurrentPage(unsigned pageNum) {
    currentPage = pageNum;
    // All bullets go dark first, so the single toggle below can only light one. A page past the
    // end leaves the row dark.
    for (auto& bullet : bullets_) {
        bullet->disable();
    }
    if (pageNum < bullets_.size()) {
        bullets_[pageNum]->toggle();
    }
}

void PageIndicatorBar::onBulletClick(PageIndicator& bullet) {
    currentPage = bullet.number < 0 ? 0u : static_cast<unsigned>(bullet.number);
    dispatchEvent(platform::Event(platform::Event::CHANGE));
}

void PageIndicatorBar::dispose() {
    clicks_.clear();
    RowContainer::dispose();
    bullets_.clear();
}

} // namespace vess::ui
