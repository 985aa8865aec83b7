/*
 * Checks the page arithmetic behind a tile sheet without any display objects. Rows times columns
 * gives the items per page, and the index of the first item shown decides the page and which
 * shifts are possible. Items have to be set before the index, because a new list resets it to 0
 * and the index is clamped to the list. Tables of cases cover uneven last pages, positions off the
 * page grid, empty lists and zero divisors.
 */
#include "vess/ui/base/tilesheet/TileSheetData.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"

namespace {

using vess::ui::TileCreationData;
using vess::ui::TileSheetData;

// Default records are enough, since only their number enters the sums.
std::vector<TileCreationData> records(int n) {
    return std::vector<TileCreationData>(static_cast<std::size_t>(n));
}

// The page arithmetic over a table of shapes and positions, empty lists and zero divisors included.
TEST(TileSheetDataTest, PagesAndIndicesFollowTheShapeAndTheIndex) {
    // Ten items at 4 per page make 3 pages, the last with 2 items. From index 5 the page is 5 / 4
    // = 1 and the next page starts at 9. From 8 it would start at 12 and is cut to 10, the item
    // count.
    struct Case {
        const char* name;
        int items, rows, columns, index;
        int numPages, currentPage, nextPageItemIndex;
        // Counts the places on a page, limited by the length of the whole list. The last page of
        // ten items still gives 4, while a list of three gives 3.
        unsigned visible;
        bool canLeft, canRight;
    };
    const Case cases[] = {
        {"10 items, 4 columns, at 0", 10, 1, 4, 0, 3, 0, 4, 4, false, true},
        {"10 items, 4 columns, at 4", 10, 1, 4, 4, 3, 1, 8, 4, true, true},
        {"10 items, 4 columns, at 8", 10, 1, 4, 8, 3, 2, 10, 4, true, false},
        {"off the grid at 5", 10, 1, 4, 5, 3, 1, 9, 4, true, true},
        {"2 x 2 pages, 9 items", 9, 2, 2, 8, 3, 2, 9, 4, true, false},
        {"fewer items than a page", 3, 2, 4, 0, 1, 0, 3, 3, false, false},
        {"empty list", 0, 1, 4, 0, 1, 0, 0, 0, false, false},
        {"index beyond the end is clamped", 10, 1, 4, 99, 3, 2, 10, 4, true, false},
        {"negative index is clamped", 10, 1, 4, -3, 3, 0, 4, 4, false, true},
        {"zero columns", 10, 1, 0, 3, 1, 0, 3, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TileSheetData d(nullptr, c.rows, c.columns);
        d.setItems(records(c.items));
        d.setIndex(c.index);
        EXPECT_EQ(d.numItems(), c.items);
        EXPECT_EQ(d.numPages(), c.numPages);
        EXPECT_EQ(d.currentPage(), c.currentPage);
        EXPECT_EQ(d.nextPageItemIndex(), c.nextPageItemIndex);
        EXPECT_EQ(d.visibleItemsPerPage(), c.visible);
        EXPECT_EQ(d.canShiftLeft(), c.canLeft);
        EXPECT_EQ(d.canShiftRight(), c.canRight);
    }
}

TEST(TileSheetDataTest, ZeroDivisorsGiveZeroAndPlacementFollowsTheFillDirection) {
    // A shape of 0 by 0 would divide by zero in each of these calls, and all of them must answer 0
    // instead.
    TileSheetData d(nullptr, 0, 0);
    for (unsigned i : {0u, 1u, 7u}) {
        EXPECT_EQ(d.getPageForIndex(i), 0u);
        EXPECT_EQ(d.getPageNumByRow(i), 0u);
        EXPECT_EQ(d.getPageNumByColumn(i), 0u);
        EXPECT_EQ(d.getPageIndexByRow(i), 0u);
        EXPECT_EQ(d.getPageIndexByColumn(i), 0u);
    }
    // 3 rows and 2 columns: along x item 7 is in column 2, row 1; along y in column 1, row 3.
    TileSheetData shape(nullptr, 3, 2);
    // The row calls divide by the 3 rows: 7 / 3 = 2, remainder 1. The column calls divide by the 2
    // columns: 7 / 2 = 3, remainder 1.
    EXPECT_EQ(shape.getPageNumByRow(7), 2u);
    EXPECT_EQ(shape.getPageIndexByRow(7), 1u);
    EXPECT_EQ(shape.getPageIndexByColumn(7), 1u);
    EXPECT_EQ(shape.getPageNumByColumn(7), 3u);
    EXPECT_EQ(shape.maxRows(), 3) << "rows come first";
    EXPECT_EQ(shape.maxColumns(), 2);
}

TEST(TileSheetDataTest, PageShiftsNeverWrapAndRefuseWithoutItemsPerPage) {
    TileSheetData d(nullptr, 1, 4);
    d.setItems(records(10));
    // Two shifts go from 0 to 4 to 8. A third would reach 12, past the ten items, so it is refused
    // and the index stays.
    EXPECT_TRUE(d.shiftPageRight());
    EXPECT_TRUE(d.shiftPageRight());
    EXPECT_EQ(d.index(), 8);
    EXPECT_FALSE(d.shiftPageRight()) << "no wrap at the end";
    EXPECT_EQ(d.index(), 8);

    // A shift left would give 2 - 4 = -2. It is refused outright and not cut to 0, so the first
    // two items need another way back.
    d.setIndex(2);
    EXPECT_FALSE(d.shiftPageLeft()) << "2 is below one page";
    EXPECT_EQ(d.index(), 2);

    d.setIndex(5);
    // With no items per page a shift could not move, so both directions return false and the index
    // keeps its 5.
    d.setColumnsPerPage(0);
    EXPECT_EQ(d.itemsPerPage(), 0);
    EXPECT_FALSE(d.shiftPageRight());
    EXPECT_FALSE(d.shiftPageLeft());
    EXPECT_EQ(d.index(), 5);
    EXPECT_EQ(d.maxColumns(), 4) << "the constructed shape stays";
}

// The setter moves in whole pages from where the index is, clamped at both ends.
TEST(TileSheetDataTest, SettingTheCurrentPageMovesInWholePages) {
    // The move is the difference in pages times 4, added to the index. From 1 on page 0 to page 2
    // that is 1 + 8 = 9. From 3 towards page 5 it stops at 7, since 11 would lie beyond the last
    // item.
    struct Case {
        const char* name;
        int startIndex, page, index;
    };
    const Case cases[] = {
        {"forward two pages", 0, 2, 8},          {"beyond the last page stops on it", 0, 9, 8},
        {"negative stops on page 0", 8, -4, 0},  {"back one page", 8, 1, 4},
        {"off the grid stays off it", 1, 2, 9},  {"off the grid, beyond the end", 3, 5, 7},
        {"the same page does nothing", 5, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TileSheetData d(nullptr, 1, 4);
        d.setItems(records(10));
        d.setIndex(c.startIndex);
        d.setCurrentPage(c.page);
        EXPECT_EQ(d.index(), c.index);
    }
}

TEST(TileSheetDataTest, ItemsResetTheIndexAndShapeChangesAreAnnounced) {
    TileSheetData d(nullptr, 2, 3);
    int changes = 0;
    auto h = d.addEventListener(platform::Event::CHANGE, [&](platform::Event&) { ++changes; });
    d.setItems(records(20));
    d.setIndex(12);
    // A list of the same length still resets the index, so callers that want to keep their place
    // must set it again.
    d.setItems(records(20));
    EXPECT_EQ(d.index(), 0);
    d.setIndex(4);
    d.setItems({});
    EXPECT_EQ(d.index(), 0);
    d.setIndex(3);
    EXPECT_EQ(d.index(), 0) << "an empty list holds the index at 0";
    // New items and index moves are silent. Only the two changes of shape below send CHANGE, one
    // each.
    EXPECT_EQ(changes, 0);
    d.setRowsPerPage(1);
    d.setColumnsPerPage(5);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(d.itemsPerPage(), 5);
}

} // namespace
