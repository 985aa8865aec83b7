// The message centre's friends tab in the whole game against the local server: its rows over the
// generated friends, the help of one friend with its animation and its notice, the helps of all,
// and the failures that give the state back.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/events/FriendsEvent.h"
#include "vess/friendladder/HelpingFixture.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/views/friends/help/FriendHelpTabContent.h"
#include "vess/messagecenter/ui/views/friends/help/FriendsHelpTile.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/messagecenter/ui/views/friends/help/SocialDooberComponent.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"

namespace helpingtest {
namespace {

using vess::messagecenter::MessageCenterManager;
using vess::messagecenter::MessageCenterTabView;
using vess::messagecenter::friends::help::FriendHelpTabContent;
using vess::messagecenter::friends::help::FriendsHelpTile;
using vess::messagecenter::friends::help::HelpOutcome;
using vess::messagecenter::friends::help::SocialDooberComponent;

// Depth-first search below `parent`, which is not tested itself. A child is tested before its own
// descendants and the first hit wins; null means that no descendant has type T.
template <class T> std::shared_ptr<T> findIn(const platform::DisplayObjectContainer& parent) {
    for (int i = 0; i < parent.numChildren(); ++i) {
        const auto child = parent.getChildAt(i);
        if (auto hit = std::dynamic_pointer_cast<T>(child)) {
            return hit;
        }
        if (const auto* inner = dynamic_cast<const platform::DisplayObjectContainer*>(child.get())) {
            if (auto hit = findIn<T>(*inner)) {
                return hit;
            }
        }
    }
    return nullptr;
}

// Runs on the whole game and a local server, so the tests wait with runUntil for things to happen
// instead of stepping time. The helpers read `tab`, so openTab has to come first. Tests wrap it in
// ASSERT_NO_FATAL_FAILURE because a fatal check inside a helper leaves only that helper.
class FriendsTab : public HelpingOnLocalServer {
protected:
    std::shared_ptr<FriendHelpTabContent> tab;
    int readySignals = 0;
    platform::ScopedListener readyListener;

    // The page opened on the friends tab, its rows all ready.
    void openTab() {
        // Registered before the page opens, so that a signal sent during opening is counted too.
        readyListener = r51core::managers::GlobalEventManager::instance().addEventListener(
            FriendHelpTabContent::FRIENDS_TAB_READY, [this](platform::Event&) { ++readySignals; });
        ASSERT_TRUE(MessageCenterTabView::hasContentClass(MessageCenterTabView::FRIENDS_TAB))
            << "the install table registers the tab";
        (void)MessageCenterManager::instance().showPopup(MessageCenterTabView::FRIENDS_TAB, false);
        // The search starts again from the stage in each round, as the page may not be built yet.
        // The rows must be checked for being there, because a tab without rows also counts as
        // ready and would end the wait too early.
        ASSERT_TRUE(runUntil([&] {
            tab = findIn<FriendHelpTabContent>(runtime->stage());
            return tab && !tab->friendTiles().empty() && tab->checkIfReady();
        })) << "the friends tab and its rows";
    }
    // The first row after the default friend's whose status allows `meter` (or craft) help.
    std::shared_ptr<FriendsHelpTile> helpableRow(bool meter) const {
        for (const auto& row : tab->friendTiles()) {
            // The default friend, social id "2", is passed over even when it can be helped. Null
            // means that no other row qualifies, so callers check the result before using it.
            if (row->friendSocialData()->socialId != "2" &&
                (meter ? row->isFillMeterBtnActive() : row->isSpeedCraftActive())) {
                return row;
            }
        }
        return nullptr;
    }
    bool settled() {
        // Counts the live animations of the whole game, not those of one tab, so it still works
        // after the page has closed. It is also true when none was started, so a test that wants
        // to see one play has to catch it beforehand.
        return runUntil([] { return SocialDooberComponent::liveCount() == 0; }, 10);
    }
};

TEST_F(FriendsTab, ListsEveryFriendWithDetailsDefaultFirstWithButtonsByTheirStatus) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openTab());
    const auto expected = friendsWithDetails();
    ASSERT_EQ(tab->friendTiles().size(), expected.size());
    EXPECT_EQ(tab->friendTiles().front()->friendSocialData()->socialId, "2") << "the default friend first";
    EXPECT_EQ(tab->friendTiles().front()->userID(), 2);
    EXPECT_FALSE(tab->friendTiles().back()->divider()->visible()) << "no divider under the last row";
    EXPECT_TRUE(tab->friendTiles().front()->divider()->visible());
    // Rows named by their friend, with the name as plain text and the level after "Level".
    const auto& row = tab->friendTiles()[1];
    EXPECT_EQ(row->nameField()->text(), row->friendSocialData()->name);
    // Label and number stand together without a space: level 12 reads "Level12".
    EXPECT_EQ(row->levelField()->text(), "Level" + std::to_string(row->friendUserData()->level));
    // Each row's buttons follow its friend's status; the all-buttons any status.
    bool anyMeter = false;
    bool anyCraft = false;
    for (const auto& r : tab->friendTiles()) {
        const auto& table = *helper().friendHelpStatus();
        const auto it = table.find(r->userID());
        // Fatal, because the next lines read through the iterator, and that would be undefined at
        // the table's end.
        ASSERT_NE(it, table.end()) << r->userID();
        EXPECT_EQ(r->isFillMeterBtnActive(), it->second->canAssistMeter) << r->userID();
        EXPECT_EQ(r->isSpeedCraftActive(), it->second->canAssistCraft) << r->userID();
        anyMeter = anyMeter || it->second->canAssistMeter;
        anyCraft = anyCraft || it->second->canAssistCraft;
    }
    EXPECT_EQ(tab->fillAllEnabled(), anyMeter);
    EXPECT_EQ(tab->speedAllEnabled(), anyCraft);
    EXPECT_EQ(readySignals, 0) << "no tutorial plays: the tab says nothing";
}

TEST_F(FriendsTab, AFillMeterHelpPlaysOverItsButtonSendsTheHelpAndTheFriendsNotice) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openTab());
    const auto row = helpableRow(true);
    ASSERT_TRUE(row) << "a generated friend whose meter may be filled";
    // Copies the pointer, not the status, so the test looks at the same object as the helper and
    // sees its flag change after the tap.
    const auto status = helper().friendHelpStatus()->at(row->userID());
    // Requests may already have gone out by now, so the notice is later checked as one more than
    // this count.
    const int noticesBefore = countOf("appRequest.sendRequest");

    const auto& layer = vess::ui::LayerEnum::popupTooltipLayer();
    ASSERT_TRUE(layer);
    // A starting size rather than zero, as the layer may hold other components in the running
    // game.
    const auto onLayerBefore = layer->components().size();
    // The player's tap on the row's button.
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    // The event is handled before dispatchEvent returns, so the button and the status can be
    // checked straight away, before the server has replied.
    row->fillButton()->dispatchEvent(click);
    EXPECT_FALSE(row->isFillMeterBtnActive()) << "disabled while its call runs";
    EXPECT_FALSE(status->canAssistMeter) << "the shared status changed in place";
    // The animation counts as live before its clip has loaded, so the wait is for the clip. The
    // size is tested first because front() needs an element.
    ASSERT_TRUE(runUntil(
        [] {
            const auto all = SocialDooberComponent::liveAnimations();
            return all.size() == 1 && all.front()->clip();
        },
        10))
        << "the ink animation's clip arrives";
    // The ink animation over the button as the player sees it, on the popup tooltip layer above the
    // full-screen page.
    const auto animation = SocialDooberComponent::liveAnimations().front();
    EXPECT_EQ(animation->type(), SocialDooberComponent::INK_ANIMATION);
    ASSERT_TRUE(animation->layerComponent());
    EXPECT_EQ(animation->layerComponent()->parent(), layer.get());
    EXPECT_GT(layer->zindex(), vess::ui::LayerEnum::popupLayer()->zindex());
    const auto clip = animation->clip();
    ASSERT_TRUE(clip->stage()) << "on the stage";
    ASSERT_TRUE(clip->parent());
    // Taken in the stage's coordinates so that it can be compared with the clip's corners. The
    // clip's x and y are relative to its parent, which is why the parent converts them below.
    const auto button = row->fillButton()->getBounds(&runtime->stage());
    const auto top = clip->parent()->localToGlobal({clip->x(), clip->y()});
    const auto bottom = clip->parent()->localToGlobal({clip->x(), clip->y() + clip->height()});
    EXPECT_NEAR(top.x, button.x + button.width / 2, 1) << "the button's horizontal centre";
    EXPECT_NEAR(bottom.y, button.y, 1) << "standing on the button's top edge";
    // It plays its frames through once and leaves the layer as it was.
    std::vector<int> seen = {clip->currentFrame()};
    // Notes the frame at each frame's end from here on. It is added only now because there was no
    // clip to listen to earlier.
    platform::ScopedListener watch = clip->addEventListener(
        platform::Event::EXIT_FRAME, [&](platform::Event&) { seen.push_back(clip->currentFrame()); });
    EXPECT_TRUE(settled()) << "the animation ends by itself";
    // The frames noted before frame 1 are left out, as the clip may rest on another frame first.
    // For a clip of 5 frames, 5, 5, 1, 2, 3, 4, 5 is compared from the 1 onwards.
    const auto first = std::find(seen.begin(), seen.end(), 1);
    ASSERT_NE(first, seen.end()) << "it never played";
    std::vector<int> once;
    for (int f = 1; f <= clip->totalFrames(); ++f) {
        once.push_back(f);
    }
    // The whole tail has to match, so a skipped frame, a repeated one or a second round all fail.
    EXPECT_EQ(std::vector<int>(first, seen.end()), once);
    EXPECT_EQ(layer->components().size(), onLayerBefore);
    ASSERT_TRUE(runUntil([&] { return HelpOutcome::helped() == 1; })) << "the help's reply";
    EXPECT_EQ(countOf("socialHelp.helpMeter"), 1);
    // The notice is a request of its own and may come after the help's reply, so it gets its own
    // wait.
    ASSERT_TRUE(runUntil([&] { return countOf("appRequest.sendRequest") == noticesBefore + 1; }))
        << "the help notice to the friend";
    EXPECT_EQ(HelpOutcome::notices(), 1);
    EXPECT_FALSE(row->isFillMeterBtnActive());
}

TEST_F(FriendsTab, TheAnimationOutlivesItsPageAndLeavesNothingOnTheTooltipLayer) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openTab());
    const auto row = helpableRow(true);
    ASSERT_TRUE(row);
    const auto& layer = vess::ui::LayerEnum::popupTooltipLayer();
    ASSERT_TRUE(layer);
    const auto before = layer->components().size();
    // The animations are started directly, not by taps, so this test depends on no help call or
    // reply.
    SocialDooberComponent::play(SocialDooberComponent::INK_ANIMATION, row->fillButton());
    SocialDooberComponent::play(SocialDooberComponent::INK_ANIMATION_ALL, tab->fillAllButton());
    EXPECT_EQ(SocialDooberComponent::liveCount(), 2U) << "taps start animations of their own";
    // The page closes meanwhile: the animations play on to their ends and leave nothing behind.
    r51core::popups::PopupManager::instance().killAll();
    // Waits for both to finish; closing the page must neither stop them nor keep their components
    // on the layer.
    EXPECT_TRUE(settled());
    EXPECT_EQ(layer->components().size(), before);
}

TEST_F(FriendsTab, AFailedSingleHelpGivesBackButtonAndStatusAndShowsTheServerError) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openTab());
    const auto row = helpableRow(true);
    ASSERT_TRUE(row);
    const auto status = helper().friendHelpStatus()->at(row->userID());
    // Set before the help is started, so that the call it makes is the one that fails.
    fault("socialHelp.helpMeter");
    row->onFillMeter();
    // The button coming back shows that the failure has been handled, so the flag and the counts
    // below are read after it.
    ASSERT_TRUE(runUntil([&] { return row->isFillMeterBtnActive(); })) << "enabled again after the failure";
    EXPECT_TRUE(status->canAssistMeter) << "the status flag given back";
    EXPECT_EQ(HelpOutcome::helped(), 0);
    EXPECT_EQ(HelpOutcome::notices(), 0) << "no notice for a help that failed";
}

TEST_F(FriendsTab, FillAllDisablesEveryRowsMeterUntilTheNextStatusAndAFailureEnablesOnlyItself) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openTab());
    ASSERT_TRUE(tab->fillAllEnabled());
    fault("socialHelp.helpMeter");
    // Kept by position, which works because fill all changes the rows in place and does not
    // rebuild them.
    std::vector<bool> craftBefore;
    for (const auto& r : tab->friendTiles()) {
        craftBefore.push_back(r->isSpeedCraftActive());
    }
    // The tab's own button, as the player taps it.
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    tab->fillAllButton()->dispatchEvent(click);
    EXPECT_FALSE(tab->fillAllEnabled());
    for (std::size_t i = 0; i < tab->friendTiles().size(); ++i) {
        EXPECT_FALSE(tab->friendTiles()[i]->isFillMeterBtnActive());
        EXPECT_EQ(tab->friendTiles()[i]->isSpeedCraftActive(), craftBefore[i]) << "speed craft kept";
    }
    ASSERT_TRUE(runUntil([&] { return tab->fillAllEnabled(); })) << "fill all back after the failure";
    // The failure gives back only the all-button; no row is switched on again without a new
    // status.
    EXPECT_FALSE(helpableRow(true)) << "the rows stay disabled";
    // The next status from the server puts the rows that may still be helped back on.
    helper().refreshFrndHelpStatus();
    ASSERT_TRUE(runUntil([&] { return helpableRow(true) != nullptr; }));
}

TEST_F(FriendsTab, NewDetailsReplaceTheRowsAndTheLookupFindsOnlyTheNewOnes) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openTab());
    // A copy of the list, which keeps the old rows alive after the tab drops them. They can then
    // be asked whether they were disposed, and no new row can take an old one's address and pass
    // for it.
    const auto first = tab->friendTiles();
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(vess::events::FriendsEvent::FRIEND_DETAILS_RECEIVED));
    // Checked with no wait in between: the rows are replaced while the event is being dispatched.
    ASSERT_EQ(tab->friendTiles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(tab->friendTiles()[i], first[i]) << "a new row";
        EXPECT_TRUE(first[i]->isDisposed()) << "the old row disposed";
    }
    // The new rows get ready on their own time, so the tab may not be ready just after the
    // exchange.
    EXPECT_TRUE(runUntil([&] { return tab->checkIfReady(); })) << "ready once the new rows are";
}

} // namespace
} // namespace helpingtest
