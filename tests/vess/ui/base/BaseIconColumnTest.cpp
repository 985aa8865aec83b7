/*
 * Checks how a column of icons takes in, orders, selects and lets go of its icons. The test
 * classes override the asset hooks, so icons are ready as soon as they are created, unless a
 * picture is made pending and completed by hand. TestColumn supplies the ordering step that the
 * base leaves open: it sorts, registers each icon by key and stacks them. The fixture makes a new
 * column for each test, after resetting the shared layout manager.
 */
#include "vess/ui/base/BaseIconColumn.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/VirtualTime.h"
#include "gallerysupport/QuestSeed.h"
#include "vess/ui/base/BaseIcon.h"
#include "vess/ui/base/BaseIconImage.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::BaseIcon;
using vess::ui::BaseIconColumn;
using vess::ui::BaseIconImage;

// What the quest manager announces after a banner request without an icon (the HUD quest icons'
// own banners are the icons' tests).
struct RecordingQuests {
    std::vector<std::string> calls;
};

// A picture that is ready at once, or only when the test completes it.
class TestImage : public BaseIconImage {
public:
    TestImage(ConstructionKey key, bool pending) : BaseIconImage(key), pending_(pending) {}
    void complete() {
        // Passes the completion event straight to the handler, with no waiter or loader in
        // between, so the image is ready when this returns.
        platform::Event done(r51core::assets::AssetWaiter::INSTANCES_COMPLETE_EVENT);
        onAssetsAndInstancesComplete(done);
    }

protected:
    void startDownloadingAssets() override {
        // A pending image does nothing here and stays unready until the test calls complete().
        if (!pending_) {
            complete();
        }
    }
    void loadImage() override {}

private:
    bool pending_;
};

// An icon whose selection background comes without the pipeline.
class TestIcon : public BaseIcon {
public:
    TestIcon(ConstructionKey key, std::string name, std::uint32_t priority, bool imagePending = false)
        : BaseIcon(key), imagePending_(imagePending) {
        // The name doubles as the icon's unique key, so icons in one column need different names
        // to be found and removed separately. Name and priority are both set before a column can
        // sort or register the icon.
        setName(name);
        setPriority(priority);
    }
    [[nodiscard]] std::string getUniqueKey() const override { return name(); }

protected:
    void startDownloadingAssets() override {
        platform::Event done(r51core::assets::AssetWaiter::INSTANCES_COMPLETE_EVENT);
        onAssetsAndInstancesComplete(done);
    }
    std::shared_ptr<platform::Sprite> getSpriteAsset(const r51core::assets::AssetDescriptorPtr&,
                                                     r51core::assets::IAssetsContentRequester*,
                                                     bool) override {
        // Ignores which asset was asked for and draws a 40 x 40 square, as high as the column's
        // step between icons.
        auto bg = std::make_shared<platform::Sprite>();
        bg->graphics()->beginFill(0xffffff);
        bg->graphics()->drawRect(0, 0, 40, 40);
        bg->graphics()->endFill();
        return bg;
    }
    std::shared_ptr<BaseIconImage> createIcon() override {
        // The flag is already set here: a virtual call from the BaseIcon constructor would not
        // reach this override.
        return WaitingForAssetsSprite::create<TestImage>(imagePending_);
    }

private:
    bool imagePending_;
};

// Orders by priority, lowest on top, and registers every icon by key.
class TestColumn : public BaseIconColumn {
public:
    using BaseIconColumn::BaseIconColumn;
    // Counts the ordering passes, so a test can tell an icon that joined from a child that changed
    // nothing.
    int orderings = 0;

protected:
    void refreshOrder() override {
        ++orderings;
        // The sort is stable, so icons of equal priority keep the order in which they joined.
        std::stable_sort(iconHolders_.begin(), iconHolders_.end(),
                         [](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
        double y = 0;
        for (auto& icon : iconHolders_) {
            // Runs again on each pass for icons already registered, so registering the same icon
            // twice has to be harmless. Lookup by key depends on this call.
            registerIcon(icon);
            // The first icon stands at 0, the next at 40, then 80.
            icon->setY(y);
            y += 40;
        }
    }
};

class BaseIconColumnTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::shared_ptr<RecordingQuests> quests = std::make_shared<RecordingQuests>();
    std::shared_ptr<TestColumn> column;

    void SetUp() override {
        // The layout manager is shared by the process, so it is reset before the new column is
        // made.
        vess::ui::UILayoutManager::instance().reset();
        column = WaitingForAssetsSprite::create<TestColumn>();
    }
    void TearDown() override { backend::seams::SeamRegistry::instance().restoreDefaults(); }
    static std::shared_ptr<TestIcon> icon(const std::string& name, std::uint32_t priority = 0,
                                          bool pending = false) {
        return WaitingForAssetsSprite::create<TestIcon>(name, priority, pending);
    }
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (const auto& i : column->iconHolders()) {
            names.push_back(i->name());
        }
        return names;
    }
};

TEST_F(BaseIconColumnTest, IconsJoinOnceInPriorityOrderAndLeaveByKey) {
    // The icon with priority 2 joins first, so the expected order a, b can come only from sorting.
    auto b = icon("b", 2), a = icon("a", 1);
    column->addChild(b);
    column->addChild(a);
    column->addChild(a);
    // A child that is no icon is accepted on display but must not enter the list of holders.
    column->addChild(std::make_shared<platform::Sprite>());
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(column->orderings, 2) << "a repeated icon and a plain child order nothing";
    EXPECT_EQ(column->getIcon("b"), b);

    // An unknown key is ignored without an error.
    column->removeIcon("nothing");
    // Takes the icon off the list but neither off the display nor out of use; the caller still has
    // to deal with it.
    column->removeIcon("a");
    EXPECT_EQ(order(), std::vector<std::string>{"b"});
    EXPECT_EQ(a->parent(), column.get()) << "left on display";
    EXPECT_FALSE(a->isDisposed());

    // Clears the column: the holder still listed is disposed, and its key is forgotten along with
    // the list.
    column->populate();
    EXPECT_TRUE(b->isDisposed());
    EXPECT_TRUE(column->iconHolders().empty());
    EXPECT_EQ(column->getIcon("b"), nullptr);
}

TEST_F(BaseIconColumnTest, SelectionSendsTheImmediateEventNowAndChangeAFrameLater) {
    auto a = icon("a"), b = icon("b");
    column->addChildren(a, b);
    std::vector<std::string> events;
    platform::ScopedListener now = column->addEventListener(
        BaseIconColumn::CHANGE_IMMEDIATE, [&](platform::Event&) { events.push_back("now"); });
    platform::ScopedListener later = column->addEventListener(
        platform::Event::CHANGE, [&](platform::Event&) { events.push_back("change"); });

    column->setSelectedIcon(a);
    EXPECT_TRUE(a->selected());
    EXPECT_TRUE(a->background()->visible());
    EXPECT_EQ(events, std::vector<std::string>{"now"});
    // The second event is still missing after 16 ms and has arrived after 17, which fits one frame
    // of 1000 / 60 = 16.7 ms.
    time.advance(16);
    EXPECT_EQ(events.size(), 1u);
    time.advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"now", "change"}));

    column->setSelectedIcon(a);
    time.advance(50);
    EXPECT_EQ(events.size(), 2u) << "the selected icon again sends nothing";

    // Null clears the selection. That counts as a change, so both events are sent again, the later
    // one once more a frame behind.
    column->setSelectedIcon(nullptr);
    time.advance(20);
    EXPECT_FALSE(a->selected());
    EXPECT_FALSE(a->background()->visible());
    EXPECT_EQ(events, (std::vector<std::string>{"now", "change", "now", "change"}));
}

TEST_F(BaseIconColumnTest, RewardAnimationsGoToTheQuestIconOrTheBanner) {
    struct Case {
        const char* name;
        const char* key;
        bool worldMain;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"an icon that is no HUD quest icon", "plain", true, {}},
        // The book's banner needs the world HUD; the HUD's tests show it.
        {"no icon, a world quest", "quest_gone", true, {"refresh"}},
        {"no icon, a side quest", "quest_side", false, {"refresh"}},
    };
    // The quest manager tells world quests from side quests and announces its refresh.
    questtest::seedQuests({questtest::task("t", "play_scene", "s")},
                          {questtest::macro("quest_gone", "davave", "t"),
                           questtest::macro("quest_side", "davave", "t", "", "side")},
                          {});
    // Captures the fixture and listens on a process-wide manager, so it has to be scoped to end
    // with the test.
    platform::ScopedListener refreshed = r51core::managers::GlobalEventManager::instance().addEventListener(
        "QUESTS_REFRESHED", [this](platform::Event&) { quests->calls.push_back("refresh"); });
    // "plain" is found on the column, while "quest_gone" and "quest_side" have no icon here and so
    // take the path without one.
    column->addChildren(icon("quest_a"), icon("plain"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what seeding or the previous case announced, so each case is compared with its own
        // calls alone.
        quests->calls.clear();
        column->showRewardAnimation(c.key);
        EXPECT_EQ(quests->calls, c.calls);
    }
}

TEST_F(BaseIconColumnTest, AHolderWaitsHiddenForItsImage) {
    auto holder = icon("quest_slow", 0, true);
    EXPECT_FALSE(holder->isAllReady()) << "the background arrived, the image did not";
    EXPECT_FALSE(holder->visible());
    column->addChild(holder);
    // Asked for while the image is still missing: the holder has to cope with an animation request
    // before it can be shown.
    column->showProgressAnimation("quest_slow");
    // The cast holds because TestIcon creates its image as a TestImage. Completing it is the last
    // thing the holder waits for.
    std::static_pointer_cast<TestImage>(holder->icon())->complete();
    EXPECT_TRUE(holder->isAllReady());
    EXPECT_TRUE(holder->visible());
    // Leaves time for an animation that was put off until the image came.
    time.advance(1000);
    EXPECT_TRUE(quests->calls.empty()) << "no banner of a holder that is no HUD quest icon";
}

TEST_F(BaseIconColumnTest, TheBaseLeavesOrderingToTheColumns) {
    auto plain = WaitingForAssetsSprite::create<BaseIconColumn>();
    // Joining asks for an ordering at once, and the base has none to offer, so the error comes out
    // of addChild itself and not out of creating the column.
    EXPECT_THROW(plain->addChild(icon("x")), platform::Error);
}

} // namespace
