// The wait steps through the step runner, with the "wait" row as the game root installs it, on the
// popup queue of the generated popup art: what ends each wait and what does not (the event before
// the start, other data or key, the same type on another bus), the UI blocker and the stage switch
// each leaves as it found them, at its end and at a reset, and no listener left behind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codec/Xml.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/TutorialEvent.h"
#include "vess/friendladder/FriendsPanel.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialManagerFixture.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/tutorialActions/transitionActions/TransitionActionRows.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitActionFactory.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/PopupQueueArtFixture.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/SocialMeterView.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace {

using r51core::managers::GlobalEventManager;
using r51core::managers::GlobalGpuEventManager;
using r51core::utils::MiscUtils;
using tutorialtest::HoldAction;
using vess::events::TutorialEvent;
using vess::tutorial::TutorialManager;
using vess::tutorial::datatypes::StepsVO;
using vess::tutorial::tutorialActions::TutorialBaseAction;
using vess::tutorial::tutorialActions::waitActions::WaitActionFactory;

enum class Bus { tutorial, global, gpu };

void post(Bus bus, const std::string& type, const std::string& key = {}, const std::string& data = {}) {
    switch (bus) {
    case Bus::tutorial:
        TutorialManager::instance().dispatchEvent(
            TutorialEvent(type, key.empty() ? std::nullopt : std::optional<std::string>(key),
                          data.empty() ? platform::amf::Value() : platform::amf::Value(data)));
        break;
    case Bus::global:
        GlobalEventManager::instance().dispatchEvent(platform::Event(type));
        break;
    case Bus::gpu:
        GlobalGpuEventManager::instance().dispatchEventWith(type);
        break;
    }
}

bool listened(Bus bus, const std::string& type) {
    switch (bus) {
    case Bus::tutorial:
        return TutorialManager::instance().hasEventListener(type);
    case Bus::global:
        return GlobalEventManager::instance().hasEventListener(type);
    case Bus::gpu:
        return GlobalGpuEventManager::instance().hasEventListener(type);
    }
    return false;
}

class FrontPage : public vess::ui::popups::PopupSubview {
public:
    using PopupSubview::PopupSubview;
};

class WaitSteps : public popuptest::PopupQueueArtFixture {
protected:
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        serveArt();
        queue.enable();
        auto& table = manager().stepTable();
        WaitActionFactory::installStepRows(table);
        table.add("hold", [this](const StepsVO& step, std::int32_t) {
            holds.push_back(TutorialBaseAction::create<HoldAction>(step));
        });
    }
    void TearDown() override {
        manager().reset();
        WaitActionFactory::uninstallStepRows(manager().stepTable());
        manager().stepTable().remove("hold");
        MiscUtils::enableStage();
        vess::ui::popups::PopupManagerBV::dispose();
        PopupQueueArtFixture::TearDown();
    }
    static TutorialManager& manager() { return TutorialManager::instance(); }

    // A tutorial of the wait `subType` (more action data in `extra`) and two waiting steps after it.
    void play(const std::string& subType, const std::string& extra = {}) {
        const std::string xml = "<tutorials><t key=\"waits\"><s><type>wait</type><action_type>" + subType +
                                "</action_type>" + extra +
                                "</s><s><type>hold</type></s><s><type>hold</type></s></t></tutorials>";
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse(xml));
        manager().takeDefinitions(parser);
        ASSERT_TRUE(manager().tryLaunchingTutorial("waits"));
    }
    [[nodiscard]] static int completed() { return manager().numberOfStepsCompleted(); }
    [[nodiscard]] static int blocker() { return vess::ui::VessUIManager::instance().enabledCount(); }

    std::vector<std::shared_ptr<HoldAction>> holds;
};

// One wait that an event ends: where it comes, what it carries, what the wait switches meanwhile.
struct EventWait {
    const char* subType;
    const char* extra;
    Bus bus;
    const char* type;
    const char* key;   // the tutorial event's key that ends it ("" none)
    const char* data;  // the tutorial event's data that ends it ("" none)
    const char* other; // a key or data that must not end it ("" none)
    bool blocks;       // raises the UI blocker while it waits
    bool stageOff;     // turns all input off while it waits
    int completions;   // steps completed by the awaited event (and what it shows)
    bool delayed;      // the completion comes 1 ms after the event
};

const EventWait EVENT_WAITS[] = {
    {"form_paper", "", Bus::tutorial, "doober_started", "", "form_paper", "gem", false, false, 1, false},
    {"ink", "", Bus::tutorial, "ink_drop", "", "", "", false, false, 1, false},
    {"mastery", "", Bus::tutorial, "master_star_reward", "", "", "", false, false, 1, false},
    {"craft", "", Bus::tutorial, "collect_craft", "", "", "", false, false, 1, false},
    // Its conversation completes a second step when closed; with no conversation views here it
    // closes at once (the conversation shown: ConversationActionsTest).
    {"crafting_slot", "<Dialogue>tutorial_slot</Dialogue>", Bus::tutorial, "buy_craft_slot", "", "", "",
     false, false, 2, false},
    {"crafting_slot", "", Bus::tutorial, "craft_close_button_clicked", "", "", "", false, false, 2, false},
    {"crafting_slot", "", Bus::global, "CRAFT_SUBVIEW_ACTIVATED", "", "", "", false, false, 2, false},
    {"crafting_slot", "", Bus::global, "inventory_popup_view", "", "", "", false, false, 2, false},
    {"quest", "<macroQuest>mq_main</macroQuest>", Bus::tutorial, "new_quest_launched", "mq_main", "",
     "mq_other", false, true, 1, false},
    {"view_switch_event", "", Bus::gpu, "SWITCHED_VIEW", "", "", "", false, false, 1, false},
    {"inkling_village_popup", "", Bus::global, "popupEvent_addedToStage", "", "", "", false, false, 1, false},
    {"social_meter", "", Bus::global, "social_meter_ready", "", "", "", true, false, 1, false},
    {"crafting_start", "", Bus::global, "craftingStarted", "", "", "", false, false, 1, false},
    {"friends_ladder", "", Bus::global, "friend_ladder_shown", "", "", "", true, false, 1, false},
    {"friend_tile", "", Bus::global, "default_friend_tile_ready", "", "", "", true, false, 1, false},
    {"friends_tab_content", "", Bus::global, "friends_tab_ready", "", "", "", true, false, 1, true},
};

TEST_F(WaitSteps, EachEventWaitEndsOnItsEventAloneAndLeavesInputAndListenersAsItFoundThem) {
    for (const auto& row : EVENT_WAITS) {
        SCOPED_TRACE(std::string(row.subType) + " on " + row.type);
        const Bus elsewhere = row.bus == Bus::tutorial ? Bus::global : Bus::tutorial;
        const bool listenedBefore = listened(row.bus, row.type);
        // Before the start: nothing waits yet.
        post(row.bus, row.type, row.key, row.data);
        play(row.subType, row.extra);
        EXPECT_EQ(completed(), 0);
        EXPECT_EQ(blocker(), row.blocks ? 1 : 0);
        EXPECT_EQ(MiscUtils::isStageDisabled(), row.stageOff);
        EXPECT_TRUE(listened(row.bus, row.type));

        post(elsewhere, row.type, row.key, row.data);
        if (*row.other != '\0') {
            post(row.bus, row.type, row.bus == Bus::tutorial && *row.key ? row.other : "",
                 *row.data ? row.other : "");
        }
        time.advance(5);
        EXPECT_EQ(completed(), 0) << "another bus, key or item";
        if (row.stageOff) {
            EXPECT_FALSE(MiscUtils::isStageDisabled()) << "any launch turns input back on";
        }

        post(row.bus, row.type, row.key, row.data);
        if (row.delayed) {
            EXPECT_EQ(completed(), 0) << "the completion waits 1 ms";
            EXPECT_EQ(blocker(), 0) << "the blocker goes at the end, before the completion";
            time.advance(1);
        }
        EXPECT_EQ(completed(), row.completions);
        EXPECT_EQ(blocker(), 0);
        EXPECT_FALSE(MiscUtils::isStageDisabled());
        EXPECT_EQ(listened(row.bus, row.type), listenedBefore) << "no listener after the end";
        post(row.bus, row.type, row.key, row.data);
        time.advance(5);
        EXPECT_EQ(completed(), row.completions) << "an ended wait hears nothing";

        // A reset while it waits restores what it switched.
        manager().reset();
        play(row.subType, row.extra);
        EXPECT_EQ(blocker(), row.blocks ? 1 : 0);
        manager().reset();
        EXPECT_EQ(blocker(), 0);
        EXPECT_FALSE(MiscUtils::isStageDisabled());
        EXPECT_EQ(listened(row.bus, row.type), listenedBefore) << "no listener after a reset";
        holds.clear();
    }
}

TEST_F(WaitSteps, TheStageClearedWaitEndsOnlyOnceNoPopupIsUpOrQueued) {
    play("stage_cleared");
    EXPECT_EQ(completed(), 1) << "nothing up: ends in its start";

    auto first = r51core::ui::UIComponent::create<vess::ui::popups::VessPopup>(
        std::nullopt, std::make_shared<platform::Sprite>());
    auto second = r51core::ui::UIComponent::create<vess::ui::popups::VessPopup>(
        std::nullopt, std::make_shared<platform::Sprite>());
    queue.displayPopup(first);
    queue.displayPopup(second);
    pump(500);
    ASSERT_TRUE(queue.isPopupStagedOrQueued());
    manager().reset();
    play("stage_cleared");
    EXPECT_EQ(completed(), 0);
    post(Bus::global, "stage fully cleared event");
    EXPECT_EQ(completed(), 0) << "popups still up";
    queue.killAll();
    pump(500);
    post(Bus::global, "stage fully cleared event");
    EXPECT_EQ(completed(), 1);
}

TEST_F(WaitSteps, TheMessageCentreWaitTakesAnyPageHolderButNoOtherPopup) {
    play("message_center_popup");
    EXPECT_EQ(completed(), 0);
    auto plain = r51core::ui::UIComponent::create<vess::ui::popups::VessPopup>(
        std::nullopt, std::make_shared<platform::Sprite>());
    queue.displayPopup(plain);
    pump(500);
    EXPECT_EQ(completed(), 0) << "not a page holder";
    queue.killAll();
    pump(500);

    auto shell = vess::ui::popups::PopupManagerBV::instance().displayPopupHolder();
    pump(500);
    ASSERT_TRUE(queue.isStaged(shell));
    EXPECT_EQ(completed(), 1);

    manager().reset();
    play("message_center_popup");
    EXPECT_EQ(completed(), 1) << "one already up ends it in its start";
}

// A page holder up without its page: the wait follows the page put up next; a page that is not
// the named one is watched for its art, and its art does not end the wait.
TEST_F(WaitSteps, ThePopupWaitFollowsThePageOfTheHolderUpAtItsStartAndKeepsTheBlockerOnce) {
    auto& front = vess::ui::popups::PopupManagerBV::instance();
    auto shell = front.displayPopupHolder();
    pump(500);
    play("popup_action", "<name>message_center</name>");
    EXPECT_EQ(blocker(), 1);
    EXPECT_TRUE(GlobalEventManager::instance().hasEventListener("active_subview_ready"));
    front.showSubviewClass(vess::ui::popups::history::SubviewClass::of<FrontPage>());
    pump(500);
    EXPECT_EQ(completed(), 0) << "another page";
    EXPECT_EQ(blocker(), 1);
    manager().reset();
    EXPECT_EQ(blocker(), 0);

    play("popup_action", "<name>no_such_page</name>");
    EXPECT_EQ(completed(), 0) << "a name no page has";
    EXPECT_EQ(blocker(), 1);
}

// The social building opens its meter page while the lesson's first words are up: a page that has
// already announced itself ends the meter wait at once; one still waiting for its art is waited for.
TEST_F(WaitSteps, TheMeterWaitEndsAtOnceOnAMeterPageBuiltBeforeItsStart) {
    using vess::ui::popups::PopupManagerBV;
    using vess::ui::popups::SocialMeterView;
    ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::socialMeterAssets(), 300));
    auto& front = PopupManagerBV::instance();
    (void)front.showSubviewClass(PopupManagerBV::SubviewClass::of<SocialMeterView>());
    const auto page = std::dynamic_pointer_cast<SocialMeterView>(
        front.activePopup() && front.activePopup()->view() ? front.activePopup()->view()->subView()
                                                           : nullptr);
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->clip()) << "the art is not in yet";

    play("social_meter");
    EXPECT_EQ(completed(), 0) << "a page without its art has not announced itself";
    EXPECT_EQ(blocker(), 1);
    ASSERT_TRUE(pumpUntil([&] { return page->clip() != nullptr; })) << "the page was never built";
    EXPECT_EQ(completed(), 1);
    EXPECT_EQ(blocker(), 0);

    manager().reset();
    play("social_meter");
    EXPECT_EQ(completed(), 1) << "the built page ends it in its start";
    EXPECT_EQ(blocker(), 0);
    EXPECT_FALSE(GlobalEventManager::instance().hasEventListener(SocialMeterView::SOCIAL_METER_READY));

    queue.killAll();
    pump(500);
    manager().reset();
    play("social_meter");
    EXPECT_EQ(completed(), 0) << "a closed page is no page";
    EXPECT_EQ(blocker(), 1);
}

TEST_F(WaitSteps, UnknownSubTypesPassAndTheContextMenuWaitsForWhateverCompletesIt) {
    play("no_such_wait");
    EXPECT_EQ(completed(), 1);
    manager().reset();
    play("context_menu");
    EXPECT_EQ(completed(), 0);
    manager().dispatchEvent(TutorialEvent::stepCompleted(-1));
    EXPECT_EQ(completed(), 1);
}

// A ladder without friends says so when asked for the default friend's tile; the wait then waits.
TEST_F(WaitSteps, TheFriendTileWaitOnALadderWithoutFriendsAnnouncesItAndWaits) {
    auto panel = vess::friendladder::FriendsPanel::instance();
    int emptyLadder = 0;
    platform::ScopedListener heard = GlobalEventManager::instance().addEventListener(
        vess::friendladder::FriendsPanel::FRIENDS_PANEL_READY, [&](platform::Event&) { ++emptyLadder; });
    play("friend_tile");
    EXPECT_EQ(emptyLadder, 1);
    EXPECT_EQ(completed(), 0);
    EXPECT_EQ(blocker(), 1);
    post(Bus::global, "default_friend_tile_ready");
    EXPECT_EQ(completed(), 1);
    EXPECT_EQ(blocker(), 0);
    vess::friendladder::FriendsPanel::resetInstance();
}

// The message-centre step opens the message centre on its friends tab and keeps it for the steps
// after it; the first gift tile's pick before its gifts tab was shown passes.
TEST_F(WaitSteps, TheMessageCentreStepKeepsItsPageForTheGiftTilePick) {
    using vess::tutorial::tutorialActions::transitionActions::TransitionActionRows;
    TransitionActionRows::installStepRows(manager().stepTable());
    auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
    parser->parse(
        platform::Xml::parse("<tutorials><t key=\"mc\"><s><type>show_social_menu_popup</type></s>"
                             "<s><type>first_tab_select</type></s><s><type>hold</type></s></t></tutorials>"));
    manager().takeDefinitions(parser);
    ASSERT_TRUE(manager().tryLaunchingTutorial("mc"));
    EXPECT_EQ(completed(), 2) << "both end at once";
    EXPECT_FALSE(MiscUtils::isStageDisabled());
    const auto holder =
        std::dynamic_pointer_cast<vess::ui::popups::FullScreenPopupPageHolder>(manager().messageCenterPopup);
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->view());
    const auto page =
        std::dynamic_pointer_cast<vess::messagecenter::MessageCenterTabView>(holder->view()->subView());
    ASSERT_TRUE(page);
    pump(1000);
    EXPECT_EQ(page->activeTabID(), vess::messagecenter::MessageCenterTabView::FRIENDS_TAB);
    EXPECT_FALSE(page->giftTabContent()) << "the gifts tab was never shown";
    TransitionActionRows::uninstallStepRows(manager().stepTable());
}

} // namespace
