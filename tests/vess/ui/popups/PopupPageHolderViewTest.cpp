/*
 * Drives a page holder through showing pages by class and by instance, going back and copying its
 * history, and checks what is recorded, on screen and disposed after it. The test pages number
 * themselves from one shared counter, so a label tells a page that was kept from one made again.
 * In the table test run() carries out short text steps, and historyText() turns the resulting
 * entries into text to compare with each row. The tests after it cover pages shown while the art
 * is loading, disposed pages, the layout under two kinds of holder and what goes with a disposed
 * holder. The last one needs no holder and compares page data alone.
 */
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PopupArtFixture.h"
#include "platform/core/Error.h"
#include "vess/ui/popups/components/HistoryButton.h"
#include "vess/ui/popups/history/PopupHistoryManager.h"
#include "vess/ui/popups/views/base/ModifiedHeaderPageHolderView.h"
#include "vess/ui/popups/views/base/NewspaperPopupSubview.h"
#include "vess/ui/popups/views/base/PopupViewData.h"
#include "vess/ui/popups/views/components/PopupHeaderBase.h"

namespace {

using vess::ui::popups::history::PageData;
using vess::ui::popups::history::PopupHistoryManager;
using vess::ui::popups::ModifiedHeaderPageHolderView;
using vess::ui::popups::PopupPageHolderView;
using vess::ui::popups::PopupSubview;
using vess::ui::popups::PopupViewData;
using Holder = std::shared_ptr<PopupPageHolderView>;

// Pages that know their class letter and their instance number ("A#2": the second page made).
class Page : public PopupSubview {
public:
    // Counts up before storing, so the first page is number 1. The letters share the count: A and
    // then B gives A#1 and B#2, and an A made again after those is A#3.
    explicit Page(ConstructionKey key) : PopupSubview(key) { number = ++made; }
    [[nodiscard]] virtual char letter() const = 0;
    [[nodiscard]] std::string label() const {
        return std::string(1, letter()) + "#" + std::to_string(number);
    }
    // Static, so it outlives a test and a table row. Both SetUp() and the table loop set it back
    // to 0; without that the expected labels would depend on what ran before.
    static inline int made = 0;
    int number = 0;
    int refreshes = 0;
    int parentReady = 0;

protected:
    // This override and the next only count and do not call the base class, so a test can tell how
    // often the holder gave the page its data or told it of its art.
    void refresh() override { ++refreshes; }
    void onParentAssetsArrived() override { ++parentReady; }
};
class PageA : public Page {
public:
    using Page::Page;
    [[nodiscard]] char letter() const override { return 'A'; }
};
class PageB : public Page {
public:
    using Page::Page;
    [[nodiscard]] char letter() const override { return 'B'; }
};
class PageP : public Page {
public:
    using Page::Page;
    [[nodiscard]] char letter() const override { return 'P'; }
};
// A page reached from its parent page: shown first, it puts the parent in front of it.
class PageS : public Page {
public:
    using Page::Page;
    [[nodiscard]] char letter() const override { return 'S'; }

    // The base class links the page first. A null holder has no history to seed, so the method
    // stops there.
    void setParentHolder(const std::shared_ptr<vess::ui::popups::PopupPageHolderView>& holder) override {
        Page::setParentHolder(holder);
        if (!holder) {
            return;
        }
        auto history = holder->historyManager();
        // Seeds only a history of at most one entry. Once the parent and this page are both in it
        // there are two, so being linked again, as happens when the art arrives later, adds no
        // second parent.
        if (history->history().size() <= 1) {
            // The parent goes in without an instance, by class and data alone. That is why the "a
            // page seeds its parent" row counts one page made, and P#2 appears only on going back.
            history->addExplicit(nullptr, PageData("home"), vess::ui::popups::history::SubviewClass::of<PageP>(),
                                 true);
        }
    }
};

// Writes an entry as the table does: a live page with data "x" is "A#1=x", the same entry without
// its page is "A=x", and data that is not text adds nothing. An entry with neither a page nor a
// class reads "?".
std::string entryText(const PopupHistoryManager::ItemPtr& item) {
    std::string out = item->viewClass.isClassOf(nullptr) ? "?" : "";
    if (item->view) {
        // The cast is unchecked and relies on each view in these histories being a Page; a page of
        // another kind shown here would need a check first.
        out = static_cast<Page&>(*item->view).label();
    } else {
        for (auto [cls, letter] : {std::pair{vess::ui::popups::history::SubviewClass::of<PageA>(), 'A'},
                                   std::pair{vess::ui::popups::history::SubviewClass::of<PageB>(), 'B'},
                                   std::pair{vess::ui::popups::history::SubviewClass::of<PageP>(), 'P'},
                                   std::pair{vess::ui::popups::history::SubviewClass::of<PageS>(), 'S'}}) {
            if (item->viewClass == cls) {
                out = std::string(1, letter);
            }
        }
    }
    if (auto* text = item->data.text()) {
        out += "=" + *text;
    }
    return out;
}

std::vector<std::string> historyText(const PopupHistoryManager& history) {
    std::vector<std::string> out;
    for (const auto& item : history.history()) {
        out.push_back(entryText(item));
    }
    return out;
}

class PopupPageHolderViewTest : public popuptest::PopupArtFixture {
protected:
    // The art is served before any holder is created, so a test only has to call pump() to get it
    // loaded.
    void SetUp() override {
        PopupArtFixture::SetUp();
        Page::made = 0;
        serveArt();
    }
    Holder readyHolder() {
        auto holder = r51core::assets::WaitingForAssetsSprite::create<PopupPageHolderView>();
        pump();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(holder->isAllReady());
        return holder;
    }
    // A holder without a header counts as not showing the button. Otherwise the button must be
    // both visible and on a parent.
    [[nodiscard]] static bool backShown(const PopupPageHolderView& holder) {
        auto back = holder.header() ? holder.header()->backButton() : nullptr;
        return back && back->visible() && back->parent() != nullptr;
    }
};

// One script step: a page by class ("A", or "A=x" with the data "x"), "back", "copy" (without
// instances) or "copy+" (keeping them).
void run(PopupPageHolderView& holder, const std::string& step,
         std::vector<PopupHistoryManager::History>& copies) {
    using vess::ui::popups::history::SubviewClass;
    // The words are matched before the letters, since below only the first character picks the
    // class. An unknown letter makes at() throw, so a mistyped step fails instead of being
    // skipped.
    if (step == "back") {
        holder.showLastView();
        return;
    }
    if (step == "copy" || step == "copy+") {
        // The caller keeps the copy, so the entries in it stay alive until the row has been
        // checked.
        copies.push_back(holder.historyManager()->copyHistory(step == "copy+"));
        return;
    }
    const std::map<char, SubviewClass> classes = {{'A', SubviewClass::of<PageA>()},
                                                  {'B', SubviewClass::of<PageB>()},
                                                  {'P', SubviewClass::of<PageP>()},
                                                  {'S', SubviewClass::of<PageS>()}};
    PageData data;
    // "A=1" has three characters and gives the data "1". A bare "A" leaves the data empty, and so
    // would "A=", which is too short.
    if (step.size() > 2 && step[1] == '=') {
        data = PageData(step.substr(2));
    }
    holder.showSubViewByClass(classes.at(step[0]), data);
}

TEST_F(PopupPageHolderViewTest, TheBackHistoryEdgeCases) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string>
            history; // entries oldest first: "A#1" a live page, "P=home" a class and data
        std::string onScreen;
        int made; // pages made in all
        // In the order the pages were first seen, which need not be the order they were disposed
        // in.
        std::vector<std::string> disposed;
        bool backShown;
    };
    // Two rows traced. With A=1, A=2, A=2 the third step compares "2" with the oldest A entry's
    // "1", finds no match and makes A#3. With A, back the only entry goes, but there is no page
    // before it to show, so A#1 stays on screen and undisposed over an empty history.
    const std::vector<Case> cases = {
        {"A then B", {"A", "B"}, {"A#1", "B#2"}, "B#2", 2, {}, true},
        {"A, B, back: B goes, A is the same page", {"A", "B", "back"}, {"A#1"}, "A#1", 2, {"B#2"}, false},
        {"A again after B moves its entry to the end", {"A", "B", "A"}, {"B#2", "A#1"}, "A#1", 2, {}, true},
        {"same class, other data: a second entry of the class",
         {"A=1", "A=2"},
         {"A#1=1", "A#2=2"},
         "A#2",
         2,
         {},
         true},
        // Only the oldest entry of a class is compared, so the second data is never found again.
        {"the second data is not found again",
         {"A=1", "A=2", "A=2"},
         {"A#1=1", "A#2=2", "A#3=2"},
         "A#3",
         3,
         {},
         true},
        {"the first data is found again", {"A=1", "A=2", "A=1"}, {"A#2=2", "A#1=1"}, "A#1", 2, {}, true},
        {"a page seeds its parent", {"S"}, {"P=home", "S#1"}, "S#1", 1, {}, true},
        {"back to a seeded parent makes it from its class and data",
         {"S", "back"},
         {"P=home"},
         "P#2",
         2,
         {"S#1"},
         false},
        {"back with one entry keeps the page", {"A", "back"}, {}, "A#1", 1, {}, false},
        // The copy shares its entries: the holder's own history loses its pages, the one on screen too.
        {"copy without instances strips every page",
         {"A", "B", "copy"},
         {"A", "B"},
         "B#2",
         2,
         {"A#1", "B#2"},
         true},
        {"copy with instances disposes nothing", {"A", "B", "copy+"}, {"A#1", "B#2"}, "B#2", 2, {}, true},
        {"back after a stripping copy makes the page again",
         {"A", "B", "copy", "back"},
         {"A"},
         "A#3",
         3,
         {"A#1", "B#2"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page::made = 0;
        auto holder = readyHolder();
        std::vector<std::shared_ptr<Page>> seen;
        std::vector<PopupHistoryManager::History> copies;
        // Remembers each page the holder can reach at this moment, once. The shared pointer keeps
        // a page alive after the holder lets go of it, so its disposed state can still be read at
        // the end.
        auto note = [&] {
            if (auto page = std::dynamic_pointer_cast<Page>(holder->subView())) {
                if (std::find(seen.begin(), seen.end(), page) == seen.end()) {
                    seen.push_back(page);
                }
            }
            for (const auto& item : holder->historyManager()->history()) {
                if (auto page = std::dynamic_pointer_cast<Page>(item->view);
                    page && std::find(seen.begin(), seen.end(), page) == seen.end()) {
                    seen.push_back(page);
                }
            }
        };
        for (const auto& step : c.steps) {
            run(*holder, step, copies);
            // Run after each step and not just at the end: in A, B, back the page B#2 can no
            // longer be reached from the holder once the last step is done.
            note();
        }
        EXPECT_EQ(historyText(*holder->historyManager()), c.history);
        auto shown = std::dynamic_pointer_cast<Page>(holder->subView());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->label(), c.onScreen);
        // After a stripping copy the holder still returns the page that was on screen, though it
        // is disposed, so its parent is not checked.
        if (!shown->isDisposed()) {
            EXPECT_EQ(shown->parent(), holder.get()) << "the page on screen is the holder's child";
        }
        EXPECT_EQ(Page::made, c.made);
        std::vector<std::string> disposed;
        for (const auto& page : seen) {
            if (page->isDisposed()) {
                disposed.push_back(page->label());
            }
        }
        EXPECT_EQ(disposed, c.disposed);
        EXPECT_EQ(backShown(*holder), c.backShown);
        holder->dispose();
    }
}

TEST_F(PopupPageHolderViewTest, PagesShownBeforeTheArtAreRecordedAndAppearWhenItArrives) {
    // No pump() before the page is shown: the holder exists, but its art has not arrived.
    auto holder = r51core::assets::WaitingForAssetsSprite::create<PopupPageHolderView>();
    auto a = std::static_pointer_cast<Page>(holder->showSubViewByClass<PageA>(PageData("x")));
    EXPECT_EQ(a->refreshes, 1) << "the data is given before the page is shown";
    EXPECT_EQ(a->parent(), nullptr) << "not on the display while the holder loads";
    EXPECT_EQ(a->parentHolder(), holder);
    EXPECT_EQ(historyText(*holder->historyManager()), std::vector<std::string>{"A#1=x"});
    pump();
    ASSERT_TRUE(holder->isAllReady());
    EXPECT_EQ(a->parent(), holder.get());
    // Linked once while loading and once more when the art came: the holder told it each time.
    EXPECT_EQ(a->parentReady, 2);
    // Below the header and the paper's top less its margin; the paper sheet sits 84 down.
    ASSERT_TRUE(holder->header());
    // Whichever reaches lower wins. The paper gives 84 - 15 = 69, so a header 50 high would put
    // the page at 69 and one 80 high at 80.
    EXPECT_DOUBLE_EQ(a->viewBounds().y, std::max(holder->header()->height(), 84.0 - 15));
    // The page gets what is left of 640 below its top: 571 if it starts at 69.
    EXPECT_DOUBLE_EQ(a->viewBounds().height, 640 - a->viewBounds().y);
    EXPECT_DOUBLE_EQ(a->y(), a->viewBounds().y);
    EXPECT_DOUBLE_EQ(holder->header()->width(), 960);
    EXPECT_EQ(holder->historyManager()->history().size(), 1u) << "shown again without recording";
}

TEST_F(PopupPageHolderViewTest, ByClassWithoutAClassFailsAndADisposedPageCountsAsNone) {
    auto holder = readyHolder();
    EXPECT_THROW(holder->showSubViewByClass({}, PageData()), platform::Error);
    auto a = holder->showSubViewByClass<PageA>();
    // Disposed before it is offered, so the holder gets a real pointer to a dead page, which is
    // not the same case as a null one.
    auto gone = r51core::assets::WaitingForAssetsSprite::create<PageB>();
    gone->dispose();
    EXPECT_EQ(holder->showSubView(gone), nullptr);
    EXPECT_EQ(holder->subView(), nullptr);
    EXPECT_EQ(a->parent(), nullptr) << "the page left is taken off";
    EXPECT_FALSE(a->isDisposed()) << "and kept in its entry";
    EXPECT_EQ(holder->title(), "");
}

TEST_F(PopupPageHolderViewTest, AModifiedHeaderHolderHasNoTitleNoCloseButtonAndAFullPage) {
    auto holder = r51core::assets::WaitingForAssetsSprite::create<ModifiedHeaderPageHolderView>();
    pump();
    ASSERT_TRUE(holder->isAllReady());
    EXPECT_EQ(holder->closeBtn(), nullptr);
    EXPECT_FALSE(holder->showTitle());
    auto page = holder->showSubViewByClass<PageA>();
    // With this holder neither the header nor the paper pushes the page down, unlike the plain
    // holder above, so it starts at 0 and has all 640.
    EXPECT_DOUBLE_EQ(page->viewBounds().y, 0);
    EXPECT_DOUBLE_EQ(page->viewBounds().height, 640);
}

TEST_F(PopupPageHolderViewTest, DisposingTheHolderDisposesOnlyThePageOnScreen) {
    auto holder = readyHolder();
    auto a = holder->showSubViewByClass<PageA>();
    auto b = holder->showSubViewByClass<PageB>();
    // Held by the test, so the history can still be looked at after the holder is gone.
    auto history = holder->historyManager();
    // Keeps the instances, so copying disposes nothing itself. The copy is a list of its own:
    // disposing the holder empties the history but leaves both entries here.
    auto entries = history->copyHistory(true);
    holder->dispose();
    EXPECT_TRUE(b->isDisposed());
    EXPECT_FALSE(a->isDisposed()) << "a page held only by the history lives on";
    EXPECT_TRUE(history->history().empty());
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(PopupPageHolderViewTest, TheNewspapersStandInHolderGivesWayToTheRealOne) {
    auto page = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::NewspaperPopupSubview>();
    // The page has a parent holder as soon as it is created, before it is shown anywhere. Keeping
    // a pointer to that holder lets the test see it disposed after the page has moved on.
    auto standIn = std::dynamic_pointer_cast<ModifiedHeaderPageHolderView>(page->parentHolder());
    ASSERT_TRUE(standIn);
    EXPECT_TRUE(standIn->historyManager()->history().empty()) << "the page is not shown in it";
    auto holder = readyHolder();
    holder->showSubView(page);
    EXPECT_EQ(page->parentHolder(), holder);
    EXPECT_TRUE(standIn->isDisposed());
}

TEST(PopupViewDataTest, EqualByKindTypeAndTheSameDataWhateverThePage) {
    auto shared = std::make_shared<PopupViewData>("inner");
    // Each call makes a new object, so two results that compare equal do so by their content and
    // not by being one object.
    auto make = [](PageData data) { return std::make_shared<PopupViewData>("workshop", "recipes", data); };
    // a and b carry the very same inner record, while c carries another with the same content.
    // Inner records compare by identity, so only a and b are equal.
    auto a = make(PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(shared)));
    auto b = make(PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(shared)));
    auto c = make(PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(
        std::make_shared<PopupViewData>("inner"))));
    auto asData = [](const std::shared_ptr<PopupViewData>& r) {
        return PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(r));
    };
    EXPECT_TRUE(PageData::equal(asData(a), asData(b)));
    EXPECT_FALSE(PageData::equal(asData(a), asData(c))) << "two data objects differ, even when equal inside";
    EXPECT_FALSE(PageData::equal(asData(a), asData(make(PageData(1)))));
    // Text is compared by value, unlike records: two separate "x" are equal.
    EXPECT_TRUE(PageData::equal(asData(make(PageData("x"))), asData(make(PageData("x")))));
    EXPECT_FALSE(PageData::equal(asData(a), PageData()));
    // The same pair the other way round, so that empty data is tried on both sides.
    EXPECT_FALSE(PageData::equal(PageData(), asData(a)));
    EXPECT_TRUE(PageData::equal(PageData(), PageData()));
    EXPECT_FALSE(PageData::equal(PageData(1), PageData("1"))) << "values of other kinds";
}

} // namespace
