// The message centre page in a page holder on the generated popup and tab art: the tab it opens on
// (by data, by its creation id, by default), the contents made on first show and kept, the change
// acted on a frame after the taps, a tab without a content class, the headers overlapping evenly on
// a narrow page, the content box's padded bounds, and a new shell at every opening.
#include "vess/messagecenter/MessageCenterTabView.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "vess/messagecenter/MessageCenterBaseTabContent.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/ui/base/tabs/TabContainer.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::messagecenter::MessageCenterBaseTabContent;
using vess::messagecenter::MessageCenterTabView;
using Page = std::shared_ptr<MessageCenterTabView>;

// A tab content that says which tab made it.
class NamedContent : public MessageCenterBaseTabContent {
public:
    // The key is handed on to the base, so an instance is made through
    // WaitingForAssetsSprite::create, as the factory registered in SetUp() does.
    NamedContent(ConstructionKey key, std::string tab)
        : MessageCenterBaseTabContent(key), tab(std::move(tab)) {}
    std::string tab;
};

// Registers a counting factory for every tab id, so a test can tell which contents the page built
// and how often. A test opens the page with open(), changes tabs on it and calls settle() before
// looking at the result.
class MessageCenterTabViewTest : public popuptest::PopupArtFixture {
protected:
    // Contents built per tab id. A tab that was never shown has no entry at all, so comparing the
    // whole map also proves that no other content was made.
    std::map<std::string, int> made;

    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        using vess::datatypes::VessAssetDescriptorEnum;
        for (const auto& ad : {VessAssetDescriptorEnum::paperType2(), VessAssetDescriptorEnum::paperTab()}) {
            serveAny(ad);
        }
        // The title is what getTitle() is compared with. The four category texts use the tab ids
        // as their keys.
        r51core::managers::I18nManager::instance().parse(
            "<texts><social><message_center_title>Friends</message_center_title>"
            "<message_center_category_invites>Invite</message_center_category_invites>"
            "<message_center_category_messages>Messages</message_center_category_messages>"
            "<message_center_category_gifts>Gifts</message_center_category_gifts>"
            "<message_center_category_friends>Help</message_center_category_friends></social></texts>");
        for (const auto& id : MessageCenterTabView::tabIds()) {
            // The id is captured by value because the factory runs long after this loop, when the
            // tab is first shown. The content carries the id as its label, which shown() reads
            // back.
            MessageCenterTabView::registerContentClass(id, [this, id] {
                ++made[id];
                return WaitingForAssetsSprite::create<NamedContent>(id);
            });
        }
    }
    // The content classes are registered statically and their factories hold this fixture's
    // address, so they are replaced by null before the fixture goes away.
    void TearDown() override {
        for (const auto& id : MessageCenterTabView::tabIds()) {
            MessageCenterTabView::registerContentClass(id, nullptr);
        }
        // Null when the test has disposed and dropped the holder itself, or has opened its pages
        // through the manager instead of open().
        if (holder_) {
            holder_->dispose();
        }
        // Drops what a test left in the queue, such as the two shells of the last test.
        queue().killAll();
        PopupArtFixture::TearDown();
    }

    // The page by class with `data` (none when empty), or the instance given; once it stands on a tab
    // and the row's change has gone out.
    Page open(const std::string& data, Page instance = nullptr) {
        // Every call makes a new holder and lets go of the previous one without disposing it, so a
        // test that opens twice has to dispose the first itself.
        holder_ = WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
        // An instance brings its own creation id. `data` is not passed on in this branch.
        if (instance) {
            holder_->showSubView(instance);
        } else {
            vess::ui::popups::history::PageData pageData;
            // Empty data leaves pageData as constructed, so the page sees no data rather than an
            // empty string.
            if (!data.empty()) {
                pageData = data;
            }
            holder_->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<MessageCenterTabView>(),
                                        pageData);
        }
        stage->addChild(holder_);
        // Looked up afresh on each pass, because the page opened by class need not exist on the
        // first one. A subview of another type counts as no page.
        auto page = [this] { return std::dynamic_pointer_cast<MessageCenterTabView>(holder_->subView()); };
        // An EXPECT, since gtest's fatal assertions cannot be used in a function that returns a
        // value. The callers assert on the returned page instead.
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return page() && page()->isAllReady() && !page()->activeTabID().empty();
        })) << "the page was never built";
        // The tab id is set before its content is on show, so the wait above can end a frame too
        // early for shown().
        settle();
        return page();
    }
    // The row's change a frame later, and a layout.
    void settle() {
        pump(100);
        validate();
    }
    // Reads the tab from the content itself and not from activeTabID(), so a test can catch the
    // row and the content standing on different tabs. No content, or one of another class, gives
    // "(none)".
    static std::string shown(const Page& page) {
        auto* content = dynamic_cast<NamedContent*>(page->activeContent().get());
        return content ? content->tab : "(none)";
    }

    std::shared_ptr<vess::ui::popups::PopupPageHolderView> holder_;
};

TEST_F(MessageCenterTabViewTest, TheTabOpenedOnComesFromTheDataTheCreationIdOrTheInvites) {
    struct Case {
        const char* name;
        std::string data;
        std::string created; // the creation id of an instance; empty: opened by class
        std::string tab;
    } cases[] = {
        {"gifts by data", MessageCenterTabView::GIFTS_TAB, "", MessageCenterTabView::GIFTS_TAB},
        {"no data", "", "", MessageCenterTabView::INVITES_TAB},
        {"an id of no tab", "message_center_category_lobby", "", MessageCenterTabView::INVITES_TAB},
        {"the tutorial's page, no data", "", MessageCenterTabView::FRIENDS_TAB,
         MessageCenterTabView::FRIENDS_TAB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the counts of earlier cases would add up: the second case would find one
        // gifts and one invites content.
        made.clear();
        // With an empty `created` the instance is null and open() goes by class and data. The
        // tutorial case takes the other way and has only its creation id to choose the friends
        // tab.
        const auto page =
            open(c.data, c.created.empty() ? nullptr
                                           : WaitingForAssetsSprite::create<MessageCenterTabView>(c.created));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->activeTabID(), c.tab);
        EXPECT_EQ(shown(page), c.tab);
        EXPECT_EQ(made, (std::map<std::string, int>{{c.tab, 1}})) << "no other tab's content is made";
        EXPECT_EQ(page->getTitle(), "Friends");
        // The next open() overwrites holder_, so this page is disposed first. The reset also keeps
        // TearDown() from disposing it again after the last case.
        holder_->dispose();
        holder_.reset();
    }
}

TEST_F(MessageCenterTabViewTest, ContentsAreMadeOnFirstShowAndKeptWhileOtherTabsShow) {
    const auto page = open(MessageCenterTabView::MESSAGE_TAB);
    ASSERT_TRUE(page);
    const auto messages = page->activeContent();
    // Asked before the gifts tab was ever shown, so the accessor has nothing to return yet.
    EXPECT_FALSE(page->giftTabContent()) << "the accessor never makes a content";
    page->setActiveTabID(MessageCenterTabView::GIFTS_TAB);
    settle();
    const auto gifts = page->giftTabContent();
    ASSERT_TRUE(gifts);
    EXPECT_EQ(page->activeContent(), gifts);
    EXPECT_EQ(messages->parent(), nullptr) << "taken off the page, not disposed";
    EXPECT_FALSE(messages->isDisposed());
    page->setActiveTabID(MessageCenterTabView::MESSAGE_TAB);
    settle();
    EXPECT_EQ(page->activeContent(), messages) << "the same object back";
    EXPECT_EQ(page->giftTabContent(), gifts) << "kept while another tab shows";
    // Three shows, messages, gifts and messages again, but one content made for each of the two
    // tabs.
    EXPECT_EQ(made, (std::map<std::string, int>{{MessageCenterTabView::MESSAGE_TAB, 1},
                                                {MessageCenterTabView::GIFTS_TAB, 1}}));

    // The test still holds pointers to the page and both contents, so the check below sees an
    // explicit disposal and not objects that died with their last owner.
    holder_->dispose();
    holder_.reset();
    EXPECT_TRUE(messages->isDisposed() && gifts->isDisposed()) << "disposed with the page";
}

TEST_F(MessageCenterTabViewTest, TwoChangesWithinAFrameEndOnTheLast) {
    const auto page = open(MessageCenterTabView::INVITES_TAB);
    ASSERT_TRUE(page);
    // Nothing is pumped between the two calls, so both fall into the same frame and the gifts
    // content must not be left on the page.
    page->setActiveTabID(MessageCenterTabView::GIFTS_TAB);
    page->setActiveTabID(MessageCenterTabView::FRIENDS_TAB);
    EXPECT_EQ(shown(page), MessageCenterTabView::INVITES_TAB) << "acted on a frame later";
    settle();
    EXPECT_EQ(shown(page), MessageCenterTabView::FRIENDS_TAB);
    EXPECT_EQ(page->activeContent()->parent(), page.get());
    int onPage = 0;
    // The parent check above would miss a second content, such as the invites one not taken off,
    // so the children are counted too.
    for (int i = 0; i < page->numChildren(); ++i) {
        onPage += dynamic_cast<NamedContent*>(page->getChildAt(i).get()) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(onPage, 1) << "one content on show";
}

TEST_F(MessageCenterTabViewTest, ATabWithoutAContentClassShowsNone) {
    // Replaces the factory from SetUp(). It need not be put back, since the next SetUp() registers
    // every tab again.
    MessageCenterTabView::registerContentClass(MessageCenterTabView::FRIENDS_TAB, nullptr);
    const auto page = open(MessageCenterTabView::GIFTS_TAB);
    ASSERT_TRUE(page);
    page->setActiveTabID(MessageCenterTabView::FRIENDS_TAB);
    settle();
    // The row moves to the tab even though there is nothing to show for it.
    EXPECT_EQ(page->activeTabID(), MessageCenterTabView::FRIENDS_TAB);
    EXPECT_FALSE(page->activeContent()) << "the gifts content went and nothing came";
    EXPECT_FALSE(page->friendsTabContent());
}

TEST_F(MessageCenterTabViewTest, HeadersTooWideForTheRowOverlapEvenlyAndTheContentFillsTheArea) {
    const auto page = open(MessageCenterTabView::GIFTS_TAB);
    ASSERT_TRUE(page);
    auto* row = page->tabs();
    ASSERT_TRUE(row);
    // The width the headers need side by side. Both page widths below are derived from it, so the
    // test holds for any size of the generated art.
    double total = 0;
    for (int i = 0; i < row->numChildren(); ++i) {
        total += row->getChildAt(i)->width();
    }
    // A quarter too narrow, which three gaps have to take up. Four headers of 100 points need 400;
    // in 300 points each gap becomes about -33.3 and the last header ends at 300.
    const double narrow = total * 0.75;
    page->setViewBounds(platform::Rectangle{0, 0, narrow, 400});
    validate();
    pump(50);
    validate();
    // Fatal, because the fourth child is read by index further down.
    ASSERT_EQ(row->numChildren(), 4);
    std::vector<double> gaps;
    for (int i = 1; i < row->numChildren(); ++i) {
        const auto* prev = row->getChildAt(i - 1).get();
        // From the right edge of one header to the left edge of the next: zero when they touch,
        // negative when they overlap.
        gaps.push_back(row->getChildAt(i)->x() - (prev->x() + prev->width()));
    }
    for (const double gap : gaps) {
        EXPECT_LT(gap, 0) << "overlapping";
        EXPECT_NEAR(gap, gaps.front(), 0.5) << "evenly";
    }
    const auto* last = row->getChildAt(3).get();
    EXPECT_NEAR(last->x() + last->width(), narrow, 1) << "never past the row's end";

    // Twice the needed width, so nothing has to overlap; the spare room stays behind the headers
    // instead of spreading them.
    page->setViewBounds(platform::Rectangle{0, 0, total * 2, 400});
    validate();
    pump(50);
    validate();
    const auto* first = row->getChildAt(0).get();
    EXPECT_NEAR(row->getChildAt(1)->x(), first->x() + first->width(), 0.5) << "never apart";

    // The content box: the area less 15 points on every side.
    auto* content = dynamic_cast<MessageCenterBaseTabContent*>(page->activeContent().get());
    ASSERT_TRUE(content);
    // Only the size counts, the position 40, 50 drops out: 300 less twice 15 is 270, 200 less
    // twice 15 is 170, and the box starts at 15, 15.
    content->setSizeFrom(platform::Rectangle{40, 50, 300, 200});
    EXPECT_EQ(content->viewBounds(), (platform::Rectangle{15, 15, 270, 170}));
    // NamedContent overrides nothing here, so this is the base class's own answer.
    EXPECT_EQ(content->contentBounds(), content->viewBounds());
}

TEST_F(MessageCenterTabViewTest, EveryOpeningIsANewShell) {
    auto& centre = vess::messagecenter::MessageCenterManager::instance();
    const auto first = centre.showPopup(MessageCenterTabView::GIFTS_TAB, true);
    const auto second = centre.showPopup(MessageCenterTabView::MESSAGE_TAB, true);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "the open shell is not reused";
    // Goes from the shell through its view to the page; a subview of another class comes back as
    // null.
    auto pageOf = [](const std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder>& shell) {
        return std::dynamic_pointer_cast<MessageCenterTabView>(shell->view()->subView());
    };
    // Both pages already exist right after showPopup(). Only the first is then waited for until it
    // is ready and on its tab.
    ASSERT_TRUE(pageOf(first) && pageOf(second));
    EXPECT_TRUE(pumpUntil([&] {
        validate();
        return pageOf(first)->isAllReady() && !pageOf(first)->activeTabID().empty();
    }));
    EXPECT_EQ(pageOf(first)->activeTabID(), MessageCenterTabView::GIFTS_TAB);
    const auto& staged = queue().stagedPopUps();
    const auto queued = queue().getQueuedPopups();
    // A shell counts as held whether it is staged or still waiting, so the test does not depend on
    // how many the queue shows at once.
    auto held = [&](const std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder>& shell) {
        return std::find(staged.begin(), staged.end(), shell) != staged.end() ||
               std::find(queued.begin(), queued.end(), shell) != queued.end();
    };
    EXPECT_TRUE(held(first) && held(second)) << "both handed to the queue";
}

} // namespace
