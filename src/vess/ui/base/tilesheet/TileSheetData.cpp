/*
 * Holds the position in a list of creation records as one index and answers paging questions from
 * it and the page shape. The page number is not stored but divided out of the index on demand, so
 * a new shape changes the current page without moving the index. Moves by page go through the two
 * shift methods, which refuse at the ends.
 */
#include "vess/ui/base/tilesheet/TileSheetData.h"

#include <algorithm>

#include "platform/core/Event.h"

namespace vess::ui {

namespace {

// A page shape with a zero or negative side yields 0 here instead of dividing by zero.
unsigned divOrZero(unsigned index, int divisor) {
    return divisor <= 0 ? 0u : index / static_cast<unsigned>(divisor);
}

unsigned modOrZero(unsigned index, int divisor) {
    return divisor <= 0 ? 0u : index % static_cast<unsigned>(divisor);
}

} // namespace

TileSheetData::TileSheetData(TileSheet* tileSheet, int rows, int columns, int /*shiftAmount*/,
                             int extraTilesInstantiated)
    : rowsPerPage_(rows), columnsPerPage_(columns), maxRows_(rows), maxColumns_(columns),
      extraItemsInstantiated_(extraTilesInstantiated), tileSheet_(tileSheet) {
    (void)tileSheet_;
}

void TileSheetData::setItems(std::vector<TileCreationData> items) {
    items_ = std::move(items);
    index_ = 0;
}

// With no records the upper bound would be -1, so it is raised to 0 and the index stays 0.
void TileSheetData::setIndex(int value) {
    index_ = std::clamp(value, 0, std::max(0, numItems() - 1));
}

void TileSheetData::setRowsPerPage(int value) {
    rowsPerPage_ = value;
    dispatchEvent(platform::Event(platform::Event::CHANGE));
}

void TileSheetData::setColumnsPerPage(int value) {
    columnsPerPage_ = value;
    dispatchEvent(platform::Event(platform::Event::CHANGE));
}

int TileSheetData::nextPageItemIndex() const {
    return std::min(index_ + itemsPerPage(), numItems());
}

unsigned TileSheetData::visibleItemsPerPage() const {
    return toUnsigned(std::min(itemsPerPage(), numItems()));
}

// Counts from the last record's page: 10 records at 4 per page put record 9 on page 2, giving 3.
// An empty list still counts as one page.
int TileSheetData::numPages() const {
    return static_cast<int>(getPageForIndex(toUnsigned(std::max(0, numItems() - 1)))) + 1;
}

void TileSheetData::setCurrentPage(int page) {
    int p = std::clamp(page, 0, numPages());
    int d = p - currentPage();
    // Either loop also ends when a shift is refused, so an unreachable page stops at the nearest
    // one.
    for (; d > 0 && shiftPageRight(); --d) {
    }
    for (; d < 0 && shiftPageLeft(); ++d) {
    }
}

unsigned TileSheetData::getPageForIndex(unsigned index) const {
    return divOrZero(index, itemsPerPage());
}

unsigned TileSheetData::getPageNumByRow(unsigned index) const {
    return divOrZero(index, rowsPerPage_);
}

unsigned TileSheetData::getPageNumByColumn(unsigned index) const {
    return divOrZero(index, columnsPerPage_);
}

unsigned TileSheetData::getPageIndexByRow(unsigned index) const {
    return modOrZero(index, rowsPerPage_);
}

unsigned TileSheetData::getPageIndexByColumn(unsigned index) const {
    return modOrZero(index, columnsPerPage_);
}

bool TileSheetData::shiftPageRight() {
    // A shift that cannot move the index (no items per page) is a refusal, not a success.
    if (itemsPerPage() <= 0) {
        return false;
    }
    // With 10 records at 4 per page the index goes 0, 4, 8; 12 is then refused and 8 stays.
    int n = index_ + itemsPerPage();
    if (numItems() > n) {
        index_ = n;
        return true;
    }
    return false;
}

bool TileSheetData::shiftPageLeft() {
    if (itemsPerPage() > 0 && index_ >= itemsPerPage()) {
        index_ -= itemsPerPage();
        return true;
    }
    return false;
}

} // namespace vess::ui
