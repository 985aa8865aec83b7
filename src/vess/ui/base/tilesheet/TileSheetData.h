#pragma once

#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/TileCreationData.h"

namespace vess::ui {

class TileSheet;

// The paging arithmetic of a tile sheet: the creation records, the page shape and the index of the
// first record of the current position. It draws nothing; a shape change is announced as "change".
class TileSheetData : public platform::EventDispatcher {
public:
    // Rows come before columns: the sheet passes its maximum rows first. `shiftAmount` has no
    // effect; it is kept so the sheet's arguments pass through unchanged.
    explicit TileSheetData(TileSheet* tileSheet, int rows, int columns = 1, int shiftAmount = 1,
                           int extraTilesInstantiated = 1);

    [[nodiscard]] const std::vector<TileCreationData>& items() const { return items_; }
    // Returns the index to 0.
    void setItems(std::vector<TileCreationData> items);

    [[nodiscard]] int index() const { return index_; }
    void setIndex(int value);

    [[nodiscard]] int rowsPerPage() const { return rowsPerPage_; }
    [[nodiscard]] int columnsPerPage() const { return columnsPerPage_; }
    void setRowsPerPage(int value);
    void setColumnsPerPage(int value);
    [[nodiscard]] int maxRows() const { return maxRows_; }
    [[nodiscard]] int maxColumns() const { return maxColumns_; }
    [[nodiscard]] int extraItemsInstantiated() const { return extraItemsInstantiated_; }
    void setExtraItemsInstantiated(int value) { extraItemsInstantiated_ = value; }

    [[nodiscard]] int numItems() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] int itemsPerPage() const { return columnsPerPage_ * rowsPerPage_; }
    [[nodiscard]] int nextPageItemIndex() const;
    [[nodiscard]] unsigned visibleItemsPerPage() const;
    [[nodiscard]] int numPages() const;
    [[nodiscard]] int currentPage() const { return static_cast<int>(getPageForIndex(toUnsigned(index_))); }
    // Moves in whole pages from the current index, so an index off the page grid stays off it.
    void setCurrentPage(int page);

    [[nodiscard]] unsigned getPageForIndex(unsigned index) const;
    [[nodiscard]] unsigned getPageNumByRow(unsigned index) const;
    [[nodiscard]] unsigned getPageNumByColumn(unsigned index) const;
    [[nodiscard]] unsigned getPageIndexByRow(unsigned index) const;
    [[nodiscard]] unsigned getPageIndexByColumn(unsigned index) const;
    [[nodiscard]] unsigned getCurrentRelativeCol() const { return getPageNumByRow(toUnsigned(index_)); }

    [[nodiscard]] bool canShiftLeft() const { return index_ > 0; }
    [[nodiscard]] bool canShiftRight() const { return numItems() > nextPageItemIndex(); }
    // Neither wraps: at the end (or the start) they refuse and change nothing.
    bool shiftPageRight();
    bool shiftPageLeft();

    [[nodiscard]] const TileCreationData& getItemAt(int index) const { return items_.at(index); }

private:
    static unsigned toUnsigned(int v) { return v < 0 ? 0u : static_cast<unsigned>(v); }

    std::vector<TileCreationData> items_;
    int rowsPerPage_;
    int columnsPerPage_;
    int maxRows_;
    int maxColumns_;
    int index_ = 0;
    int extraItemsInstantiated_;
    // The sheet that owns this provider; nothing reads it.
    TileSheet* tileSheet_;
};

} // namespace vess::ui
