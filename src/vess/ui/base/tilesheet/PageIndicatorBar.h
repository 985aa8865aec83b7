#pragma once

#include <memory>
#include <vector>

#include "vess/ui/layout/LayoutContainer.h"

namespace vess::ui {

class PageIndicator;

// The row of page bullets under a tile sheet: none for a single page, one per page otherwise. A
// click on a bullet records its page and sends "change"; relighting is the listener's business
// (the sheet's gotoPage calls setCurrentPage).
class PageIndicatorBar : public RowContainer {
public:
    PageIndicatorBar(ConstructionKey key, platform::DisplayObjectContainer* parent = nullptr,
                     double spacing = 8);

    [[nodiscard]] int numPages() const { return numPages_; }
    void setNumPages(int value);
    void setCurrentPage(unsigned pageNum);
    [[nodiscard]] const std::vector<std::shared_ptr<PageIndicator>>& bullets() const { return bullets_; }
    void dispose() override;

    unsigned currentPage = 0;

private:
    void updateBullets();
    void onBulletClick(PageIndicator& bullet);

    int numPages_ = 0;
    // Owned, in page order; also the bar's children.
    std::vector<std::shared_ptr<PageIndicator>> bullets_;
    std::vector<platform::ScopedListener> clicks_;
};

} // namespace vess::ui
