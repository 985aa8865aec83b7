/*
 * Drives a tab container and single tabs with simulated clicks, selection calls and a test clock,
 * using generated tab art served by the fixture. A selection change announces itself at once
 * through CHANGE_IMMEDIATE and again through CHANGE one frame later, with a click's callback in
 * between. Listeners and callbacks append to one shared `events` log, so a single comparison
 * checks content, number and order. A test has to let the art load with `pump` before it clicks a
 * tab or reads its clips. The last tests load art with missing parts to show which gaps count as a
 * failure.
 */
#include "vess/ui/base/tabs/TabContainer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/tilesheet/SheetArtFixture.h"
#include "vess/ui/components/TabComponent.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::TabComponent;
using vess::ui::TabContainer;

// The delay before CHANGE follows, one frame at 60 per second or about 16.67 ms. The click test
// advances 15.67 ms and still expects two events, then 1 ms more brings the third.
constexpr double LATER_MS = 1000.0 / 60;

class TabContainerTest : public sheettest::SheetArtFixture {
protected:
    void SetUp() override {
        // The base goes first because it creates the stage and starts the asset pipeline that the
        // next lines rely on.
        SheetArtFixture::SetUp();
        serve(VessAssetDescriptorEnum::paperTab(), contentgen::miscTilesLibrary());
        tabs = WaitingForAssetsSprite::create<TabContainer>();
        stage->addChild(tabs);
    }
    // Three tabs side by side, made by the container and added in order.
    void threeTabs() {
        // The ids are string literals, so the pointer each callback captures by value stays good
        // long after this loop has ended.
        for (const char* id : {"invites", "gifts", "friends"}) {
            auto tab = tabs->createTab(
                id, id, [this, id](platform::Event*) { events.push_back(std::string("cb ") + id); });
            tabs->addChild(tab);
        }
        // Loading comes before the tick, so the tabs have their art when the elapsed-time event
        // goes out.
        pump();
        tick();
    }
    void record() {
        handles.push_back(tabs->addEventListener(TabContainer::CHANGE_IMMEDIATE, [this](platform::Event&) {
            events.push_back("immediate " + tabs->activeTabID());
        }));
        // Both listeners read the active id when they run, not when the selection was made. A late
        // event therefore names whatever tab is selected by then.
        handles.push_back(tabs->addEventListener(platform::Event::CHANGE, [this](platform::Event&) {
            events.push_back("change " + tabs->activeTabID());
        }));
    }
    void clickTab(const std::string& id) {
        auto* tab = dynamic_cast<TabComponent*>(tabs->getTab(id).get());
        // The middle of a tab that measures 100 by 36, turned into stage coordinates because the
        // click enters through the stage. The id must belong to a tab that was added to the
        // container.
        auto at = tab->localToGlobal({50, 18});
        click(at.x, at.y);
    }
    // Casting to a reference throws std::bad_cast on a tab of another type, where the pointer form
    // would give null.
    TabComponent& tab(const std::string& id) { return dynamic_cast<TabComponent&>(*tabs->getTab(id)); }

    std::shared_ptr<TabContainer> tabs;
    std::vector<std::string> events;
    // Declared after `events` and `tabs`, so these handles are destroyed before the log and the
    // container their listeners use.
    std::vector<platform::ListenerHandle> handles;
};

TEST_F(TabContainerTest, AClickAnnouncesAtOnceThenCallsBackThenChangesOneFrameLater) {
    threeTabs();
    record();
    clickTab("gifts");
    EXPECT_EQ(events, (std::vector<std::string>{"immediate gifts", "cb gifts"}));
    time.advance(LATER_MS - 1);
    EXPECT_EQ(events.size(), 2u);
    time.advance(1);
    EXPECT_EQ(events.back(), "change gifts");
    EXPECT_TRUE(tab("gifts").active());
    EXPECT_TRUE(tab("gifts").onClip()->visible());
    EXPECT_FALSE(tab("invites").onClip()->visible());
    EXPECT_EQ(tabs->selectedIndex(), 1);

    events.clear();
    clickTab("gifts");
    time.advance(LATER_MS);
    EXPECT_TRUE(events.empty()) << "the selected tab takes no click";
    // No time passes between these two clicks, so both late events are still waiting when gifts
    // becomes active. Each then reads the current id, which gives "change gifts" twice and no
    // "change friends".
    clickTab("friends");
    clickTab("gifts");
    time.advance(LATER_MS);
    EXPECT_EQ(events, (std::vector<std::string>{"immediate friends", "cb friends", "immediate gifts",
                                                "cb gifts", "change gifts", "change gifts"}))
        << "gifts is clickable again once another tab was selected";
}

TEST_F(TabContainerTest, SelectionChangesByIdIndexAndTabSendBothEventsOnlyOnAChange) {
    threeTabs();
    record();
    // The steps run on one container and each starts from the selection the previous one left, so
    // their order matters. An empty list means the call changed nothing. "immediate " with nothing
    // after the space means the active id was empty, as for index 3 when the children are 0 to 2.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> events;
    };
    const Step steps[] = {
        {"by id", [&] { tabs->setActiveTabID("friends"); }, {"immediate friends", "change friends"}},
        {"the same tab", [&] { tabs->setSelectedTab(tabs->getTab("friends")); }, {}},
        {"an unknown id clears", [&] { tabs->setActiveTabID("nope"); }, {"immediate ", "change "}},
        {"an unknown id with nothing selected", [&] { tabs->setActiveTabID("nope"); }, {}},
        {"by index", [&] { tabs->setSelectedIndex(0); }, {"immediate invites", "change invites"}},
        {"an index beyond the children clears",
         [&] { tabs->setSelectedIndex(3); },
         {"immediate ", "change "}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        events.clear();
        s.act();
        // Lets this step's late event arrive before the comparison, so that it can't spill into
        // the next step's log.
        time.advance(LATER_MS);
        EXPECT_EQ(events, s.events);
    }
    // Created by the container but never made its child. The index is then -1 although a tab is
    // selected, so -1 alone doesn't prove that the selection is empty.
    auto loose = tabs->createTab("loose", "Loose");
    tabs->setSelectedTab(loose);
    EXPECT_EQ(tabs->selectedIndex(), -1) << "selected but never added";
    EXPECT_EQ(tabs->activeTabID(), "loose");
}

TEST_F(TabContainerTest, TwoQuickChangesSendTwoLateChangesAndADisposedContainerNone) {
    threeTabs();
    record();
    tabs->setActiveTabID("invites");
    // The second change comes 5 ms after the first and doesn't cancel it. The late events fall due
    // at about 16.67 and 21.67 ms, both after friends was selected, so both carry that id.
    time.advance(5);
    tabs->setActiveTabID("friends");
    time.advance(LATER_MS);
    EXPECT_EQ(events, (std::vector<std::string>{"immediate invites", "immediate friends", "change friends",
                                                "change friends"}));
    events.clear();
    tabs->setActiveTabID("gifts");
    // Taken before the disposal, so the test still holds the tab and can ask whether it was
    // disposed.
    auto giftsTab = tabs->getTab("gifts");
    tabs->dispose();
    // Two whole frames, well past the moment when the pending CHANGE for gifts would have been
    // sent.
    time.advance(LATER_MS * 2);
    EXPECT_EQ(events, (std::vector<std::string>{"immediate gifts"}));
    EXPECT_TRUE(dynamic_cast<TabComponent&>(*giftsTab).isDisposed()) << "the container disposes its tabs";
}

TEST_F(TabContainerTest, ToggleModeFlipsOnEveryClickAndStaysClickable) {
    auto toggle = WaitingForAssetsSprite::create<TabComponent>("All");
    // Without a container, the tab switches itself on each click. Three clicks give on, off, on,
    // whereas a selected tab in a container ignores a second click.
    toggle->toggle = true;
    int clicks = 0;
    toggle->onClickCB = [&](platform::Event* e) {
        EXPECT_NE(e, nullptr);
        ++clicks;
    };
    stage->addChild(toggle);
    pump();
    tick();
    std::vector<bool> seen;
    for (int i = 0; i < 3; ++i) {
        auto at = toggle->localToGlobal({50, 18});
        click(at.x, at.y);
        seen.push_back(toggle->active() && toggle->onClip()->visible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(clicks, 3);
}

TEST_F(TabContainerTest, TitlesHiddenHeadersAndTabKinds) {
    // A tab kind of its own receives the same five arguments.
    struct Seen {
        std::string title;
        bool hide = false;
    } seen;
    // Adds no behaviour. It exists so that the dynamic_cast below can tell that the given factory
    // made the tab and not the default one.
    class WideTab : public TabComponent {
    public:
        WideTab(ConstructionKey key, const std::string& title, ClickCallback cb,
                r51core::assets::AssetDescriptorPtr ad, std::shared_ptr<platform::Sprite> sprite, bool hide)
            : TabComponent(key, title, std::move(cb), std::move(ad), std::move(sprite), hide) {}
    };
    auto kind = TabContainer::tabKind<WideTab>();
    auto wide = tabs->createTab(
        "wide", "Wide", nullptr, nullptr, nullptr,
        [&](const std::string& title, TabComponent::ClickCallback cb, r51core::assets::AssetDescriptorPtr ad,
            std::shared_ptr<platform::Sprite> sprite, bool hide) {
            // Notes the title and the hide flag on the way through, then hands all five arguments
            // on to the real factory.
            seen = {title, hide};
            return kind(title, std::move(cb), std::move(ad), std::move(sprite), hide);
        },
        true);
    EXPECT_NE(dynamic_cast<WideTab*>(wide.get()), nullptr);
    auto titled = tabs->createTab("titled", "Before");
    // The title changes before the art has loaded. Both the on and the off field must show it
    // afterwards, so the tab has to keep the text until its fields exist.
    titled->setTitle("Messages");
    tabs->addChild(titled);
    tabs->addChild(wide);
    pump();
    tick();
    EXPECT_EQ(seen.title, "Wide");
    EXPECT_TRUE(seen.hide);
    // An ASSERT, because the lines below dereference both fields.
    ASSERT_TRUE(titled->onTitle() && titled->offTitle());
    EXPECT_EQ(titled->onTitle()->text(), "Messages");
    EXPECT_EQ(titled->offTitle()->text(), "Messages");
    EXPECT_EQ(titled->width(), 100) << "the size clip's width";
    EXPECT_EQ(titled->height(), 36) << "the off clip's height";

    // The true passed to createTab hides the display and shuts off the mouse, which leaves the
    // container's own calls as the way to select this tab.
    EXPECT_FALSE(wide->tabDisplay()->visible());
    EXPECT_FALSE(wide->mouseEnabled());
    tabs->setSelectedTab(wide);
    EXPECT_TRUE(wide->active()) << "a hidden tab is still selected through the container";
    EXPECT_TRUE(popups->refreshes.empty());
}

// The loaded library stays with the content manager for the test, so each variant has its own.
class BrokenTabArtTest : public sheettest::SheetArtFixture {
protected:
    std::shared_ptr<TabComponent> tabOn(const contentgen::ClipLibrarySpec& art) {
        serve(VessAssetDescriptorEnum::paperTab(), art);
        auto tab = WaitingForAssetsSprite::create<TabComponent>("Gifts");
        pump();
        // State and title are set after loading, when parts may be missing, so both calls must
        // cope with absent clips and fields.
        tab->setActive(true);
        tab->setTitle("Other");
        return tab;
    }
};

TEST_F(BrokenTabArtTest, PartsWithoutNamesLogAndAskForTheRefresh) {
    auto tab = tabOn(contentgen::brokenMiscTilesLibrary());
    // Missing names count as broken art: one refresh request and a log line naming the part, yet
    // the tab still reports itself ready.
    EXPECT_EQ(popups->refreshes.size(), 1u);
    EXPECT_TRUE(logger->has("size_mc"));
    EXPECT_EQ(tab->onTitle(), nullptr);
    EXPECT_EQ(tab->onClip(), nullptr);
    EXPECT_TRUE(tab->isAllReady()) << "the tab shows what there is";
}

TEST_F(BrokenTabArtTest, ClipsWithoutTitleFieldsAreAllowed) {
    auto tab = tabOn(contentgen::untitledMiscTilesLibrary());
    // Absent title fields are no error, unlike absent clips. No refresh is asked for, and the on
    // clip still follows the active state.
    EXPECT_TRUE(popups->refreshes.empty());
    EXPECT_EQ(tab->onTitle(), nullptr);
    EXPECT_EQ(tab->offTitle(), nullptr);
    ASSERT_NE(tab->onClip(), nullptr);
    EXPECT_TRUE(tab->onClip()->visible());
}

} // namespace
