/*
 * Checks how Row and Column place their children along one axis, align them across the other and
 * spread them over a given width or height. Adding a child places it along the axis at currentPos,
 * while alignment across depends on the mode, on the box being on the stage, and on alignChildren
 * being called. The later tests cover text and picture parsing, default font parameters, and
 * waiting for children whose assets are still loading. CountingRow and Pending let a test count
 * alignments and choose the moment a download completes.
 */
#include "r51core/ui/base/align/Box.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/assets/content/WaitingForAssetsGenericObject.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/ui/base/align/Column.h"
#include "r51core/ui/base/align/Gap.h"
#include "r51core/ui/base/align/Row.h"
#include "r51core/ui/base/text/CustomTextField.h"

namespace {

using platform::DisplayObject;
using r51core::ui::Box;
using r51core::ui::Column;
using r51core::ui::Gap;
using r51core::ui::Row;

std::shared_ptr<platform::Shape> box(double w, double h) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(0xFF0000);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

struct Pos {
    double x, y;
    friend bool operator==(const Pos&, const Pos&) = default;
};

// Lets the test library print positions readably when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Pos& p) {
    return os << "(" << p.x << ", " << p.y << ")";
}

// Follows child order, which is also layout order, and takes in every child, so gaps would be
// listed too.
std::vector<Pos> positions(const platform::DisplayObjectContainer& c) {
    std::vector<Pos> out;
    for (const auto& child : c.children()) {
        out.push_back({child->x(), child->y()});
    }
    return out;
}

class BoxTest : public ::testing::Test {
protected:
    // Tests add boxes here when they need addChild to align across the axis as well; off the stage
    // it only places along it.
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
};

TEST_F(BoxTest, ColumnAndRowPlaceAtWholePixels) {
    auto column = std::make_shared<Column>(12, Box::ALIGN_CENTER);
    stage->addChild(column);
    column->addChild(box(100, 20));
    column->addChild(box(60, 30));
    // The wide child sets the width: (100 - 60) / 2 = 20. Along the axis the second child starts
    // at 20 + 12 = 32.
    EXPECT_EQ(positions(*column), (std::vector<Pos>{{0, 0}, {20, 32}}));
    // 20 + 12 + 30 + 12: the spacing after the last child is counted, so this is where the next
    // child would go, not the height of the content.
    EXPECT_EQ(column->currentPos, 74);

    auto row = std::make_shared<Row>(12, Box::ALIGN_MIDDLE);
    stage->addChild(row);
    row->addChild(box(30, 10));
    row->addChild(box(40, 40));
    row->addChild(box(10, 25)); // 20 - 12.5: the half rounds up
    // Along the row: 30 + 12 = 42, then 42 + 40 + 12 = 94. Across it the tallest child is 40 high,
    // so the first sits at (40 - 10) / 2 = 15.
    EXPECT_EQ(positions(*row), (std::vector<Pos>{{0, 15}, {42, 0}, {94, 8}}));

    // Fractional sizes advance by rounded steps, so every child starts on a whole pixel.
    auto fractional = std::make_shared<Row>(0, Box::ALIGN_BOTTOM);
    stage->addChild(fractional);
    fractional->addChild(box(10.5, 20));
    fractional->addChild(box(10.4, 8));
    fractional->addChild(box(3, 3));
    // The step of 10.5 rounds to 11 and the step of 10.4 to 10, so the third child starts at 21.
    // Bottom alignment gives 20 - 8 = 12 and 20 - 3 = 17.
    EXPECT_EQ(positions(*fractional), (std::vector<Pos>{{0, 0}, {11, 12}, {21, 17}}));

    auto right = std::make_shared<Column>(
        0, Box::ALIGN_RIGHT, std::vector<std::shared_ptr<DisplayObject>>{box(101, 10), box(50.4, 10)});
    // This column is not on the stage, so nothing has aligned it yet; an explicit call works there
    // too. 101 - 50.4 = 50.6 rounds to 51.
    right->alignChildren();
    EXPECT_EQ(positions(*right), (std::vector<Pos>{{0, 0}, {51, 10}}));
    auto centred = std::make_shared<Column>(
        0, Box::ALIGN_CENTER, std::vector<std::shared_ptr<DisplayObject>>{box(101, 10), box(50, 10)});
    centred->alignChildren();
    EXPECT_EQ(positions(*centred)[1], (Pos{26, 10})); // 50.5 - 25 = 25.5 rounds up
}

TEST_F(BoxTest, ModesThatKeepTheCrossAxis) {
    auto top = std::make_shared<Row>(12, Box::ALIGN_TOP);
    auto a = box(10, 10);
    top->addChild(a);
    a->setY(7); // kept: a top row only places along the row
    top->addChild(box(10, 40));
    stage->addChild(top);
    EXPECT_EQ(positions(*top), (std::vector<Pos>{{0, 7}, {22, 0}}));

    auto left = std::make_shared<Column>(12, Box::ALIGN_LEFT);
    auto b = box(10, 10);
    left->addChild(b);
    // Like y in the top row: a left column places only downwards, so this x must survive the next
    // addChild and the arrival on the stage.
    b->setX(5);
    left->addChild(box(100, 10));
    stage->addChild(left);
    EXPECT_EQ(positions(*left), (std::vector<Pos>{{5, 0}, {0, 22}}));
}

TEST_F(BoxTest, AlignsOnceWhenItFirstReachesTheStage) {
    auto column = std::make_shared<Column>(12, Box::ALIGN_CENTER);
    column->addChild(box(100, 20));
    auto narrow = box(60, 30);
    column->addChild(narrow);
    EXPECT_EQ(narrow->x(), 0); // off the stage, addChild only places along the axis
    stage->addChild(column);
    EXPECT_EQ(narrow->x(), 20);

    // Moved by hand to make a second alignment visible: it would bring x back to 20. Leaving the
    // stage and returning must not cause one.
    narrow->setX(3);
    stage->removeChild(column);
    stage->addChild(column);
    EXPECT_EQ(narrow->x(), 3);
}

TEST_F(BoxTest, FinalAlignEndsAlignment) {
    auto row = std::make_shared<Row>(10, Box::ALIGN_MIDDLE);
    stage->addChild(row);
    row->addChild(box(10, 40));
    auto small = box(10, 10);
    row->addChild(small);
    // Aligns one last time, (40 - 10) / 2 = 15, and then switches alignment off for good.
    row->finalAlign();
    EXPECT_EQ(small->y(), 15);
    EXPECT_FALSE(row->alignable());

    // Set to a value that alignment would change back to 15, so that both calls below prove to do
    // nothing.
    small->setY(0);
    row->alignChildren();
    row->invalidate();
    EXPECT_EQ(small->y(), 0);
    auto late = box(10, 10);
    row->addChild(late); // placed by addChild only
    // Two children of 10 and two spacings of 10 give x 40. y stays 0, where a middle row that
    // still aligned would give 15.
    EXPECT_EQ((Pos{late->x(), late->y()}), (Pos{40, 0}));
}

TEST_F(BoxTest, OffsetsShowFromTheNextAlignment) {
    auto row = std::make_shared<Row>(0, Box::ALIGN_MIDDLE);
    stage->addChild(row);
    row->addChild(box(10, 40));
    auto icon = box(10, 10);
    // The offset is remembered but not yet applied: adding the child gives the plain middle, 15,
    // and only the next alignment makes it 15 + 3 = 18.
    row->addChildOffset(icon, 3);
    EXPECT_EQ(icon->y(), 15);
    row->alignChildren();
    EXPECT_EQ(icon->y(), 18);
    row->alignChildren();
    EXPECT_EQ(icon->y(), 18); // a middle row places again before adding it

    // A top row keeps y, so the offset adds up on every alignment.
    auto top = std::make_shared<Row>(0, Box::ALIGN_TOP);
    auto t = box(10, 10);
    top->addChildOffset(t, 2);
    top->alignChildren();
    top->alignChildren();
    EXPECT_EQ(t->y(), 4);
}

TEST_F(BoxTest, InsertionInvalidationAndConversion) {
    auto row = std::make_shared<Row>(5, Box::ALIGN_TOP,
                                     std::vector<std::shared_ptr<DisplayObject>>{box(10, 10), box(20, 10)});
    // Children passed to the constructor count as added: 10 + 5 + 20 + 5 = 40.
    EXPECT_EQ(row->currentPos, 40);
    auto first = box(30, 10);
    row->addChildAt(first, 0); // aligns off the stage too, without advancing
    EXPECT_EQ(row->currentPos, 40);
    // The new first child is 30 wide, so the others move to 30 + 5 = 35 and 35 + 10 + 5 = 50.
    EXPECT_EQ(positions(*row), (std::vector<Pos>{{0, 0}, {35, 0}, {50, 0}}));

    // invalidate adds everything again from 0, so currentPos counts the inserted child now.
    row->invalidate();
    // 30 + 5 + 10 + 5 + 20 + 5 = 75. Until this call a child added at the end would have been
    // placed at the outdated 40.
    EXPECT_EQ(row->currentPos, 75);
    EXPECT_EQ(row->getChildAt(0), first);
    EXPECT_EQ(positions(*row), (std::vector<Pos>{{0, 0}, {35, 0}, {50, 0}}));

    auto absolute = box(10, 10);
    absolute->setX(99);
    // Inserts at an index without placing anything; an alignment at this point would have moved x
    // from 99 to 35.
    row->addChildAbsolute(absolute, 1);
    EXPECT_EQ(row->getChildAt(1), absolute);
    EXPECT_EQ(absolute->x(), 99);

    auto parent = std::make_shared<platform::Sprite>();
    auto picture = box(40, 40);
    picture->setX(30);
    picture->setY(40);
    parent->addChild(picture);
    parent->addChild(box(1, 1));
    // The row takes over the picture's position and the picture moves to the row's origin, so it
    // stays where it was on screen. The row becomes the last child of the parent, in front of the
    // other box, rather than taking the picture's old index.
    auto wrapped = Row::convertToRow(picture, 8, Box::ALIGN_MIDDLE);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(parent->getChildAt(parent->numChildren() - 1), wrapped);
    EXPECT_EQ((Pos{wrapped->x(), wrapped->y()}), (Pos{30, 40}));
    EXPECT_EQ(picture->parent(), wrapped.get());
    EXPECT_EQ((Pos{picture->x(), picture->y()}), (Pos{0, 0}));
    EXPECT_EQ(wrapped->spacing, 8);
    EXPECT_EQ(Row::convertToRow(nullptr), nullptr);
    // An object without a parent can be wrapped as well; there is just no parent to put the column
    // into.
    auto column = Column::convertToColumn(box(5, 5));
    ASSERT_TRUE(column);
    EXPECT_EQ(column->numChildren(), 1);
}

TEST_F(BoxTest, SizeSettersOnlyWidenAndExplicitSizesWin) {
    auto column = std::make_shared<Column>(0, Box::ALIGN_CENTER);
    column->setWidth(120);
    // Smaller than the width already set, so it has no effect: the setter can raise the minimum
    // but not lower it.
    column->setWidth(80);
    EXPECT_GE(column->width(), 120);
    EXPECT_EQ(column->scaleX(), 1); // a box's width never scales it
    column->addChild(box(20, 20));
    // Empties the box and starts again from 0, but the width set by hand outlives the children.
    column->clear();
    EXPECT_EQ(column->numChildren(), 0);
    EXPECT_EQ(column->currentPos, 0);
    EXPECT_GE(column->width(), 120);

    // The column centres in its reported width.
    auto fixed = std::make_shared<Column>(0, Box::ALIGN_CENTER);
    // Centring uses this width and not that of the widest child: (300 - 100) / 2 = 100. With the
    // content width alone the only child would sit at 0.
    fixed->explicitWidth = 300;
    auto child = box(100, 10);
    fixed->addChild(child);
    fixed->alignChildren();
    EXPECT_EQ(fixed->width(), 300);
    EXPECT_EQ(child->x(), 100);
    EXPECT_EQ(Box::reportedWidth(*fixed), 300);
}

TEST_F(BoxTest, ParseArrayTakesTextsAndPicturesAndSkipsTheRest) {
    auto row = std::make_shared<Row>(4, Box::ALIGN_TOP);
    auto style = platform::amf::Value::object();
    style.set("textSize", 22);
    style.set("autoSizeText", "none");
    row->setFontParams(style);
    auto picture = box(20, 20);
    // The string becomes a text field 50 wide and the picture is added as it is. The empty entry
    // and the null pointer are skipped without leaving a gap.
    row->parseArray({std::string("Collect"), std::monostate{}, picture, std::shared_ptr<DisplayObject>()},
                    50);
    // Has to stop the test on failure, since the next line reads child 0.
    ASSERT_EQ(row->numChildren(), 2);
    auto* field = dynamic_cast<r51core::ui::CustomTextField*>(row->getChildAt(0).get());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "Collect");
    EXPECT_EQ(field->getTextFormat().size, 22);
    EXPECT_EQ(field->width(), 50);
    // The field's 50 plus the spacing of 4.
    EXPECT_EQ(picture->x(), 54);
}

TEST_F(BoxTest, ABoxWithoutFontParametersKeepsTheDefaultItFirstRead) {
    auto first = platform::amf::Value::object();
    first.set("textSize", 18);
    Box::setDefaultFontParams(first);
    auto column = std::make_shared<Column>();
    // This first read is what ties the column to 18; the later change of the shared default
    // reaches only boxes that have not read it yet.
    EXPECT_EQ(column->fontParams().get("textSize").asInt(), 18);
    auto second = platform::amf::Value::object();
    second.set("textSize", 30);
    Box::setDefaultFontParams(second);
    EXPECT_EQ(column->fontParams().get("textSize").asInt(), 18);
    EXPECT_EQ(std::make_shared<Row>()->fontParams().get("textSize").asInt(), 30);
}

// One row of the table: the width to fill, whether the ends get margins, and the expected
// positions, spacing and end gaps.
struct DistributeCase {
    const char* what;
    double across;
    bool autoMargins;
    std::vector<double> xs; // of the three children
    std::int32_t spacing;
    double firstGap, lastGap; // -1: no gaps
};

TEST_F(BoxTest, DistributeAcrossARow) {
    // Three children of 50 leave 200 - 150 = 50. Without margins two spaces share it: 25 each.
    // With auto margins four shares of 12 use 48; the last 2 pixels split into end gaps of 1, so
    // the first child starts at 1 + 12 = 13. At 201 the remainder is 3, split 1 and 2. At 120 the
    // rest is -30, so the spacing is -15 and the children overlap.
    const DistributeCase cases[] = {
        {"no margins", 200, false, {0, 75, 150}, 25, -1, -1},
        {"auto margins take the leftover pixels", 200, true, {13, 75, 137}, 12, 1, 1},
        {"an odd leftover goes to the far end", 201, true, {13, 75, 137}, 12, 1, 2},
        {"a narrow object pulls the children together", 120, false, {0, 35, 70}, -15, -1, -1},
    };
    for (const auto& c : cases) {
        auto row = std::make_shared<Row>(12, Box::ALIGN_TOP);
        std::vector<std::shared_ptr<DisplayObject>> kids{box(50, 10), box(50, 10), box(50, 10)};
        for (const auto& k : kids) {
            row->addChild(k);
        }
        auto across = platform::amf::Value::object();
        across.set("width", c.across);
        row->distributeAcross(across, c.autoMargins);
        EXPECT_EQ(row->spacing, c.spacing) << c.what;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            EXPECT_EQ(kids[i]->x(), c.xs[i]) << c.what << " child " << i;
        }
        if (c.firstGap >= 0) {
            // The margins are real children: a Gap at each end makes five out of three, so child
            // indexes shift by one after distributing.
            ASSERT_EQ(row->numChildren(), 5) << c.what;
            EXPECT_EQ(dynamic_cast<Gap&>(*row->getChildAt(0)).gapSize, c.firstGap) << c.what;
            EXPECT_EQ(dynamic_cast<Gap&>(*row->getChildAt(4)).gapSize, c.lastGap) << c.what;
        } else {
            EXPECT_EQ(row->numChildren(), 3) << c.what;
        }
    }

    auto single =
        std::make_shared<Row>(12, Box::ALIGN_TOP, std::vector<std::shared_ptr<DisplayObject>>{box(50, 10)});
    // A single child has no space between children to divide by, yet the call must still leave a
    // usable spacing.
    single->distributeAcross(*box(200, 1)); // a display object has a width
    EXPECT_EQ(single->spacing, 0);          // divided by zero children between: cut to 0, not undefined
}

TEST_F(BoxTest, DistributeAcrossAColumnWithCustomMargins) {
    struct Case {
        const char* what;
        double across;
        double top, bottom;
        std::vector<double> ys;
        double firstGap, lastGap;
    } cases[] = {
        // The custom ends are counted; placed only when whole pixels leave something over.
        {"no remainder: the top margin is counted but not placed", 200, 10, 0, {10, 70, 130}, 0, 0},
        {"a remainder places both", 203, 10, 0, {21, 81, 141}, 11, 2},
    };
    for (const auto& c : cases) {
        auto column = std::make_shared<Column>(12, Box::ALIGN_LEFT);
        std::vector<std::shared_ptr<DisplayObject>> kids{box(10, 50), box(10, 50), box(10, 50)};
        for (const auto& k : kids) {
            column->addChild(k);
        }
        auto margins = platform::amf::Value::object();
        margins.set("top", c.top);
        margins.set("bottom", c.bottom);
        auto across = platform::amf::Value::object();
        across.set("height", c.across);
        // Auto margins are off here, yet both gaps are inserted, because passing custom margins is
        // enough to ask for them.
        column->distributeAcross(across, false, margins);
        EXPECT_EQ(column->spacing, 10) << c.what;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            EXPECT_EQ(kids[i]->y(), c.ys[i]) << c.what << " child " << i;
        }
        EXPECT_EQ(dynamic_cast<Gap&>(*column->getChildAt(0)).gapSize, c.firstGap) << c.what;
        EXPECT_EQ(dynamic_cast<Gap&>(*column->getChildAt(4)).gapSize, c.lastGap) << c.what;
    }
}

TEST_F(BoxTest, DistributeAcrossSomethingWithoutTheSizeIsAnError) {
    auto row =
        std::make_shared<Row>(12, Box::ALIGN_TOP, std::vector<std::shared_ptr<DisplayObject>>{box(50, 10)});
    auto column =
        std::make_shared<Column>(12, Box::ALIGN_LEFT, std::vector<std::shared_ptr<DisplayObject>>{box(5, 5)});
    // Each object has only the size the other box type needs, which shows that a row looks at
    // width alone and a column at height alone. Undefined and null values fail with the same
    // message.
    auto noWidth = platform::amf::Value::object();
    noWidth.set("height", 100);
    auto noHeight = platform::amf::Value::object();
    noHeight.set("width", 100);
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { row->distributeAcross(noWidth); }, "no width!"},
        {[&] { row->distributeAcross(platform::amf::Value()); }, "no width!"},
        {[&] { column->distributeAcross(noHeight, true); }, "no height!"},
        {[&] { column->distributeAcross(platform::amf::Value::null()); }, "no height!"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Nothing was inserted before the check failed.
    EXPECT_EQ(row->numChildren(), 1);
    EXPECT_EQ(column->numChildren(), 1);
}

TEST_F(BoxTest, GapReportsItsSize) {
    // Reports the same size on both axes, which lets one type serve rows and columns alike.
    Gap gap(14);
    EXPECT_EQ(gap.width(), 14);
    EXPECT_EQ(gap.height(), 14);
    EXPECT_EQ(Gap().width(), 0);
}

// A widget that never starts its download, so the test decides when its waiter completes.
class Pending : public r51core::assets::WaitingForAssetsSprite {
public:
    explicit Pending(ConstructionKey key) : WaitingForAssetsSprite(key) {}
    // Sends the event a finished download would send. It can be called repeatedly, which the test
    // uses to check that a box listens only once.
    void complete() {
        waiter->dispatchEvent(platform::Event(r51core::assets::AssetWaiter::INSTANCES_COMPLETE_EVENT));
    }

protected:
    void startDownloadingAssets() override {}
};

// Counts calls made through the virtual method, including those Row makes itself, and still does
// the real alignment.
class CountingRow : public Row {
public:
    using Row::Row;
    int alignments = 0;
    void alignChildren() override {
        ++alignments;
        Row::alignChildren();
    }
};

TEST_F(BoxTest, SetChildrenToAlignWaitsForTheLastWaiter) {
    auto row = std::make_shared<CountingRow>(0, Box::ALIGN_MIDDLE);
    auto ready = r51core::assets::WaitingForAssetsSprite::create();
    // Without assets to fetch this sprite is ready from the start, so it counts at once and needs
    // no event.
    ASSERT_TRUE(ready->isAllReady());
    auto waiting = r51core::assets::WaitingForAssetsSprite::create<Pending>();
    ASSERT_FALSE(waiting->isAllReady());
    row->addChild(box(10, 40));
    row->addChild(ready);
    row->addChild(waiting);
    // Read after the children are added, so that the differences below come from waiting alone.
    const int before = row->alignments;

    row->setChildrenToAlign({ready, waiting});
    // One of the two is still loading, so no alignment yet: the row waits for the last one instead
    // of aligning for each.
    EXPECT_EQ(row->alignments, before);
    EXPECT_EQ(row->childrenToAlign(), 2);
    EXPECT_EQ(row->childrenReady(), 1);
    waiting->complete();
    EXPECT_EQ(row->alignments, before + 1);
    waiting->complete(); // its listener is gone
    EXPECT_EQ(row->alignments, before + 1);
    EXPECT_EQ(row->childrenReady(), 2);

    // All ready at once: aligns at once. The counts add up over calls.
    auto object = r51core::assets::WaitingForAssetsGenericObject::create();
    // 2 + 1 = 3: a further call adds to the earlier totals instead of starting over, and as
    // everything is ready the row aligns at once.
    row->setChildrenToAlign({object});
    EXPECT_EQ(row->alignments, before + 2);
    EXPECT_EQ(row->childrenToAlign(), 3);
}

TEST_F(BoxTest, AWaiterThatOutlivesItsBoxCallsNothing) {
    auto waiting = r51core::assets::WaitingForAssetsSprite::create<Pending>();
    {
        // The inner scope destroys the row while the widget it waits for lives on.
        auto row = std::make_shared<CountingRow>(0, Box::ALIGN_MIDDLE);
        row->setChildrenToAlign({waiting});
    }
    waiting->complete(); // would call into the freed row if the registration were kept
    SUCCEED();
}

} // namespace
