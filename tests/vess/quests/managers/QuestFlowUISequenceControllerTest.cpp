// The sequence after a redeem, driven the way the server drives it (progress records with redeemed
// and unlocked keys) on the islands of the island fixture: what plays where, in which order, what
// waits, what is parked and what is dropped. The screens are recording parts, handed in as the game
// root hands in the real ones.
#include "vess/quests/managers/QuestFlowUISequenceController.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "r51core/popups/Popup.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestFixture.h"

namespace questtest {
namespace {

using Keys = std::vector<std::string>;
using r51core::popups::PopupManager;

class QuestFlow : public QuestFixture {
protected:
    // What the flow showed: "outro K", "intro K", "doobers K", "banner K", "progress K", "icon K",
    // "description K".
    Keys screens;
    // The conversations on screen, oldest first: their host popup and the flow's close callback.
    struct Conversation {
        std::shared_ptr<r51core::popups::Popup> host;
        std::function<void()> onClose;
    };
    std::vector<Conversation> conversations;
    // Quests whose HUD icon is missing.
    std::set<std::string> missingIcons;
    std::shared_ptr<r51core::ui::Layer> popupLayer =
        std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");

    void SetUp() override {
        QuestFixture::SetUp();
        putWorld();
        PopupManager::instance().initialize(popupLayer, std::make_shared<r51core::popups::Transition>());
        quests.setQuestFlowUIParts(parts());
        listen({"QUEST_DOOBER_FINISHED"});
    }
    void TearDown() override {
        quests.setQuestFlowUIParts({});
        PopupManager::instance().killAll();
        QuestFixture::TearDown();
    }

    vess::quests::managers::QuestFlowUIParts parts() {
        vess::quests::managers::QuestFlowUIParts p;
        p.makeConversationPopup = [this](const auto& quest, std::function<void()> onClose, bool isIntro,
                                         std::vector<std::string> categories, bool, bool) {
            EXPECT_EQ(categories, Keys{"conversation"});
            screens.push_back(std::string(isIntro ? "intro " : "outro ") + backend::VO::textOf(quest->key));
            auto host = r51core::ui::UIComponent::create<r51core::popups::Popup>();
            host->flagAsCategory(r51core::popups::PopupCategoriesEnum::CONVERSATION);
            conversations.push_back({host, std::move(onClose)});
            return host;
        };
        p.showQuestRewardDoobers = [this](const backend::VO::VessMacroQuestTypeVO& q) {
            screens.push_back("doobers " + backend::VO::textOf(q.key));
        };
        p.showQuestCompleteBannerAnimation = [this](const backend::VO::VessMacroQuestTypeVO& q) {
            screens.push_back("banner " + backend::VO::textOf(q.key));
        };
        p.showQuestProgressBannerAnimation = [this](const std::string& key) {
            screens.push_back("progress " + key);
        };
        p.isContainQuest = [this](const std::string& key) { return missingIcons.count(key) == 0; };
        p.addMacroQuestIcon = [this](const QuestManager::UserMacroQuest& q) {
            const std::string key = backend::VO::textOf(q->macro_quest_type_key);
            screens.push_back("icon " + key);
            missingIcons.erase(key);
        };
        p.showQuestDescription = [this](const QuestManager::UserMacroQuest& q) {
            screens.push_back("description " + backend::VO::textOf(q->macro_quest_type_key));
        };
        return p;
    }

    vess::quests::managers::QuestFlowUISequenceController& flow() { return *quests.questFlowUIController(); }

    // The player ends the oldest conversation: its host leaves the screen, then the flow hears.
    void endConversation() {
        ASSERT_FALSE(conversations.empty());
        auto c = conversations.front();
        conversations.erase(conversations.begin());
        c.host->closeThisPopup();
        c.onClose();
        time.advance(100);
    }
    // The reward items of the quest shown land, as the reward flight announces each.
    void land() {
        flow().setWaitingAnimation(false);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            QuestEvent(QuestEvent::QUEST_DOOBER_FINISHED));
    }
    void closeDescription() {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            platform::Event("POPUP_CLOSE_BUTTON_CLICKED"));
    }
    // Texts of group "macro_quest_type" added to those `questTexts` gave.
    static void moreTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        std::string xml = "<texts><macro_quest_type>";
        for (const auto& [key, text] : texts) {
            xml += "<" + key + ">" + text + "</" + key + ">";
        }
        r51core::managers::I18nManager::instance().parse(xml + "</macro_quest_type></texts>");
    }
    [[nodiscard]] long refreshes() const {
        return std::count(events.begin(), events.end(), "QUESTS_REFRESHED");
    }

    // "qel": a1 (with an outro) -> a2 (with an intro), its last quest a3 beside; the hub's story
    // quest h; coldmere's c1; a normal world quest w; the player's a1, a2, h, c1 and w active.
    void putLines() {
        putQuests({questTask("t", "play_scene", "s")},
                  {macroQuest("a1", "qel", "t"), macroQuest("a2", "qel", "t", "a1"),
                   macroQuest("h", "davave", "t"), macroQuest("c1", "coldmere", "t"),
                   macroQuest("w", "world", "t")});
        questTexts({{"a1_outro", "Guide: well done."},
                    {"a2_intro", "Guide: next."},
                    {"h_outro", "Guide: home."},
                    {"w_outro", "Guide: the world."},
                    {"w_intro", "Guide: far."},
                    {"a1_intro", "Guide: first."}});
        questInfo = Value::array(
            {userQuest("t", "a1"), userQuest("t", "h"), userQuest("t", "c1"), userQuest("t", "w")});
    }
    void onIsland(const std::optional<std::string>& key) {
        showIsland(key);
        hudSwitchesTo(key ? "game_island_view" : "world_view");
        screens.clear();
    }
    // The server reports the quests redeemed, and the quests they unlock.
    void redeemed(const Keys& keys, const Keys& unlocked = {}) {
        std::vector<Value> tasks;
        for (const auto& k : unlocked) {
            tasks.push_back(userQuest("t", k));
        }
        progress(std::move(tasks), {}, unlocked, keys);
    }
};

// On its island a redeemed quest plays its outro, then its rewards; their landing runs the
// completion step, whose refresh queues the unlocked quest's intro, and that intro's close opens its
// description. The conversations go through the popup queue.
TEST_F(QuestFlow, ARedeemOnTheIslandPlaysOutroRewardsThenTheNextIntroAndItsDescription) {
    putLines();
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
    onIsland(std::string("qel"));
    redeemed({"a1"}, {"a2"});
    EXPECT_EQ(screens, Keys{"outro a1"});
    EXPECT_TRUE(quests.getUserMacroQuestVOByMacroQuestTypeKey("a1")->outro_shown());
    EXPECT_TRUE(PopupManager::instance().isPopupStagedOrQueued());
    const long before = refreshes();
    endConversation();
    EXPECT_EQ(screens, (Keys{"outro a1", "doobers a1"}));
    EXPECT_EQ(refreshes(), before) << "the completion waits for the landing";
    land();
    land(); // a second item of the same flight passes by
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_EQ(screens, (Keys{"outro a1", "doobers a1", "intro a2"}));
    EXPECT_TRUE(quests.getUserMacroQuestVOByMacroQuestTypeKey("a2")->intro_shown());
    endConversation();
    EXPECT_EQ(screens.back(), "description a2");
    closeDescription();
    EXPECT_EQ(screens.size(), 4U) << "no other intro waits";
}

// Where the redeem reply arrives decides: in a scene, or on another kingdom, the quest is parked
// under its own kingdom (redeemed) and nothing shows; back on that kingdom the next view switch
// plays it and takes its entry out. A normal world quest plays on any island's map at once.
TEST_F(QuestFlow, QuestsRedeemedAwayFromTheirKingdomWaitInTheStoreAndPlayThere) {
    putLines();
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
    showSceneView();
    hud->setViewMode("hog_view");
    redeemed({"a1"});
    onIsland(std::string("coldmere"));
    redeemed({"c1"});
    EXPECT_EQ(screens, Keys{"doobers c1"}) << "coldmere's own quest plays there";
    land();
    EXPECT_EQ(parked("qel"), Keys{"a1:1"}) << "not on coldmere";
    screens.clear();
    redeemed({"w"});
    EXPECT_EQ(screens, Keys{"outro w"});
    endConversation();
    land();

    onIsland(std::string("qel"));
    // onIsland cleared what the switch showed: look again from the store and the conversations.
    EXPECT_TRUE(parked("qel").empty()) << "the entry goes when its outro plays";
    ASSERT_EQ(conversations.size(), 1U);
    endConversation();
    EXPECT_EQ(screens, Keys{"doobers a1"});
}

// A hidden kingdom cannot be stood in before its own outro shows it: its quests play their outro
// on any map, on another kingdom or on the world map, at once; a scene still parks them.
TEST_F(QuestFlow, AHiddenKingdomsQuestPlaysOnAnyMapAndIsParkedOnlyInAScene) {
    putQuests({questTask("t", "play_scene", "s")},
              {macroQuest("a1", "ashvale", "t"), macroQuest("x1", "hollow", "t", "", "t4"),
               macroQuest("x2", "hollow", "t", "x1", "t4"), macroQuest("x3", "hollow", "t", "x2", "t4")});
    questTexts({{"x1_outro", "Guide: a hidden kingdom!"}, {"x2_outro", "_blank_"}, {"x3_outro", "_blank_"}});
    questInfo = Value::array(
        {userQuest("t", "a1"), userQuest("t", "x1"), userQuest("t", "x2"), userQuest("t", "x3")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "ashvale", "coldmere"}));
    onIsland(std::string("coldmere"));
    redeemed({"x1"});
    EXPECT_EQ(screens, Keys{"outro x1"}) << "on another kingdom's island";
    endConversation();
    EXPECT_EQ(screens, (Keys{"outro x1", "doobers x1"}));
    land();
    EXPECT_TRUE(parked("hollow").empty());

    onIsland(std::nullopt);
    redeemed({"x2"});
    EXPECT_EQ(screens, Keys{"doobers x2"}) << "on the world map";
    land();

    showSceneView();
    hud->setViewMode("hog_view");
    redeemed({"x3"});
    EXPECT_EQ(parked("hollow"), Keys{"x3:1"}) << "nothing plays in a scene";
    EXPECT_EQ(screens, (Keys{"doobers x2"}));
}

// A kingdom's last outro holds its unlock effect, which lets the flow go on while the conversation
// is still up. Neither a start put off in a scene long before nor a quest redeemed during the
// conversation may start then: the outro keeps its quest, its rewards fly when it ends, and only
// then does the next quest play.
TEST_F(QuestFlow, AnEffectsReleaseInsideAnOutroStartsNothingUntilTheOutroEnds) {
    putQuests({questTask("t", "play_scene", "s")},
              {macroQuest("a1", "qel", "t"), macroQuest("a2", "qel", "t"), macroQuest("c1", "coldmere", "t"),
               macroQuest("c2", "coldmere", "t"), macroQuest("c3", "coldmere", "t")});
    questTexts(
        {{"c1_outro", "@@kingdom_unlock_effect@coldmere@@###Guide: a new land!"}, {"c2_outro", "_blank_"}});
    questInfo = Value::array({userQuest("t", "a1"), userQuest("t", "a2"), userQuest("t", "c1"),
                              userQuest("t", "c2"), userQuest("t", "c3")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
    // A redeem in a scene puts the flow's start off.
    showSceneView();
    hud->setViewMode("hog_view");
    redeemed({"a1"});
    ASSERT_TRUE(flow().hasPendingStep());

    onIsland(std::string("coldmere"));
    EXPECT_FALSE(flow().hasPendingStep()) << "the start put off is served once the flow starts on a map";
    redeemed({"c1"});
    ASSERT_EQ(screens, Keys{"outro c1"});
    hud->setViewMode("conversation_popup_view");
    redeemed({"c2"});
    // The unlock effect holds the flow, then lets it go on while the conversation is up.
    flow().holdQuestDialogues();
    flow().callNextFunction();
    EXPECT_EQ(screens, Keys{"outro c1"});
    EXPECT_EQ(flow().currentActiveMacroQuestKey(), "c1");

    hud->setViewMode("game_island_view");
    endConversation();
    EXPECT_EQ(screens, (Keys{"outro c1", "doobers c1"})) << "the outro's own rewards";
    land();
    EXPECT_EQ(screens, (Keys{"outro c1", "doobers c1", "doobers c2"}));
    land();
    EXPECT_FALSE(flow().hasPendingStep());
}

// Quests redeemed together play one after the other, by `sort` compared as text: 10 before 9.
TEST_F(QuestFlow, QuestsRedeemedTogetherPlayBySortAsText) {
    auto nine = macroQuest("nine", "qel", "t", "", "normal", 9);
    auto ten = macroQuest("ten", "qel", "t", "", "normal", 10);
    // A third quest keeps the kingdom unfinished.
    putQuests({questTask("t", "play_scene", "s")}, {nine, ten, macroQuest("later", "qel", "t")});
    questTexts({{"nine_outro", "_blank_"}, {"ten_outro", "_blank_"}});
    questInfo = Value::array({userQuest("t", "nine"), userQuest("t", "ten"), userQuest("t", "later")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    onIsland(std::string("qel"));
    redeemed({"nine", "ten"});
    EXPECT_EQ(screens, Keys{"doobers ten"});
    land();
    EXPECT_EQ(screens, (Keys{"doobers ten", "doobers nine"}));
    land();
    EXPECT_EQ(screens.size(), 2U);
}

// A hub story quest parked earlier and played on a kingdom's island shows its outro and then only
// the complete banner; the completion step follows 2000 ms later. Without an outro text the same
// quest gets its flying rewards; so does one whose icon the HUD column lacked (it gets one first).
TEST_F(QuestFlow, AParkedHubQuestOnAKingdomShowsOnlyItsBannerAndCompletesTwoSecondsLater) {
    putLines();
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    // The kingdom's list is made on the first visit; only then are the hub's entries offered there.
    onIsland(std::string("qel"));
    auto parkInScene = [this] {
        showSceneView();
        hud->setViewMode("hog_view");
        redeemed({"h"});
        ASSERT_EQ(parked("davave"), Keys{"h:1"});
        showIsland(std::string("qel"));
        screens.clear();
        hudSwitchesTo("game_island_view");
    };
    parkInScene();
    EXPECT_EQ(screens, Keys{"outro h"});
    endConversation();
    EXPECT_EQ(screens.back(), "banner h");
    // The banner began when the conversation closed, 100 ms ago.
    const long before = refreshes();
    time.advance(1800);
    EXPECT_EQ(refreshes(), before);
    time.advance(200);
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_TRUE(parked("davave").empty());

    missingIcons.insert("h");
    parkInScene();
    EXPECT_EQ(screens, (Keys{"icon h", "outro h"}));
    endConversation();
    EXPECT_EQ(screens.back(), "doobers h");
    land();

    moreTexts({{"h_outro", "_blank_"}});
    parkInScene();
    EXPECT_EQ(screens, Keys{"doobers h"});
}

// The 2000 ms banner timer dies with the flow: a reset (soft restart) before it runs leaves nothing
// to run against a dropped controller.
TEST_F(QuestFlow, TheBannerTimerEndsWithTheQuestManagersReset) {
    putLines();
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    onIsland(std::string("qel"));
    showSceneView();
    hud->setViewMode("hog_view");
    redeemed({"h"});
    showIsland(std::string("qel"));
    hudSwitchesTo("game_island_view");
    endConversation();
    ASSERT_EQ(screens.back(), "banner h");
    quests.reset();
    const long before = refreshes();
    time.advance(3000);
    EXPECT_EQ(refreshes(), before);
}

// A quest whose player record already has `outro_shown` goes straight to the completion step: no
// conversation, no flying rewards. The hold makes the outro a pending step until it is released.
TEST_F(QuestFlow, AHeldOutroWaitsAndAnOutroShownAlreadyGoesStraightToCompletion) {
    putLines();
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    onIsland(std::string("qel"));
    flow().holdQuestDialogues();
    redeemed({"a1"}, {"a2"});
    EXPECT_TRUE(screens.empty()) << "held";
    EXPECT_TRUE(flow().hasPendingStep());
    quests.getUserMacroQuestVOByMacroQuestTypeKey("a1")->outo_shown(true);
    const long before = refreshes();
    flow().callNextFunction();
    EXPECT_FALSE(flow().shouldHoldQuestDialogues());
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_EQ(screens, Keys{"intro a2"}) << "no outro, no rewards: the next intro";
}

// A quest rewarded with "ink_black" alone flies nothing: the real reward flight announces the
// landing at once and the completion step runs.
TEST_F(QuestFlow, AnInkOnlyRewardCompletesAtOnce) {
    auto ink = macroQuest("ink", "qel", "t");
    ink->reward_key = "ink_black*3";
    putQuests({questTask("t", "play_scene", "s")}, {ink});
    questTexts({{"ink_outro", "_blank_"}});
    questInfo = Value::array({userQuest("t", "ink")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    auto real = parts();
    real.showQuestRewardDoobers = &vess::quests::helpers::QuestUIHelper::showQuestRewardDoobers;
    quests.setQuestFlowUIParts(real);
    onIsland(std::string("qel"));
    const long before = refreshes();
    redeemed({"ink"});
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "QUEST_DOOBER_FINISHED"), 1);
}

// A level-up with nothing in the flow opens at once and holds the flow until its popup closes; one
// owed during a quest's sequence waits for the completion step, and the next intro waits for the
// popup's close.
TEST_F(QuestFlow, ALevelUpOpensAtOnceWhenIdleAndAfterTheRewardsOtherwise) {
    putLines();
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    auto levelUps = [this] {
        return std::count(popupQueue->shown.begin(), popupQueue->shown.end(), "level up");
    };
    flow().setShowLevelup(true);
    EXPECT_EQ(levelUps(), 1);
    EXPECT_TRUE(flow().shouldHoldQuestDialogues());
    EXPECT_FALSE(flow().showLevelup()) << "cleared where it is shown";
    flow().callNextFunction(); // the popup closes
    EXPECT_FALSE(flow().shouldHoldQuestDialogues());

    onIsland(std::string("qel"));
    redeemed({"a1"}, {"a2"});
    flow().setShowLevelup(true);
    EXPECT_EQ(levelUps(), 1) << "a quest plays: owed";
    endConversation();
    land();
    EXPECT_EQ(levelUps(), 2);
    EXPECT_EQ(screens, (Keys{"outro a1", "doobers a1"})) << "the next intro waits for the popup";
    flow().callNextFunction();
    EXPECT_EQ(screens.back(), "intro a2");
}

// The last quest of a kingdom finishes it: with the island map shown its kingdom-complete sequence
// starts (once per quest) and the next steps wait for its end.
TEST_F(QuestFlow, AFinishedKingdomShowsItsSequenceOnlyWithAMap) {
    putQuests(
        {questTask("t", "play_scene", "s")},
        {macroQuest("a1", "qel", "t"), macroQuest("c1", "coldmere", "t"), macroQuest("w2", "world", "t")});
    questTexts({{"a1_outro", "_blank_"}, {"w2_intro", "Guide: onwards."}});
    questInfo = Value::array({userQuest("t", "a1"), userQuest("t", "c1")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
    onIsland(std::string("qel"));
    ASSERT_FALSE(world->islandMaps.empty());
    auto map = world->islandMaps.back();
    redeemed({"a1"}, {"w2"});
    land();
    EXPECT_EQ(map->kingdomCompleteSequences, 1);
    EXPECT_TRUE(flow().hasPendingStep());
    EXPECT_EQ(screens, Keys{"doobers a1"}) << "the next intro waits for the sequence's end";
    flow().callNextFunction();
    EXPECT_EQ(screens.back(), "intro w2");
    endConversation();
    closeDescription();
    hudSwitchesTo("world_view");
    hudSwitchesTo("game_island_view");
    EXPECT_EQ(map->kingdomCompleteSequences, 1) << "once per quest";
}

// Switching islands while quests wait drops their sequences: the outro on screen ends without
// rewards, and the quest that waited never plays.
TEST_F(QuestFlow, AnIslandSwitchDropsTheWaitingSequences) {
    putLines();
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
    onIsland(std::string("qel"));
    redeemed({"a1", "w"});
    ASSERT_EQ(screens.size(), 1U);
    ASSERT_EQ(flow().currentActiveMacroVos().size(), 1U);
    showIsland(std::string("coldmere"));
    EXPECT_TRUE(flow().currentActiveMacroVos().empty());
    EXPECT_TRUE(flow().currentActiveMacroQuests().empty());
    endConversation();
    EXPECT_EQ(screens.size(), 1U) << "no rewards, no other outro";
}

// Progress banners show on a map only, for active quests that are no world quests.
TEST_F(QuestFlow, ProgressBannersShowOnAMapForActiveKingdomQuests) {
    putQuests({questTask("t", "play_scene", "s", 3)},
              {macroQuest("a", "qel", "t"), macroQuest("done", "qel", "t"), macroQuest("w", "davave", "t")});
    questInfo = Value::array({userQuest("t", "a"), userQuest("t", "done", 1, 2), userQuest("t", "w")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    const Keys updated = {"a", "done", "w", "unknown"};
    hud->setViewMode("hog_view");
    flow().checkQuestProgressFlow(updated, quests.userMacroQuestsByKey());
    EXPECT_TRUE(screens.empty()) << "no banner away from the maps";
    hud->setViewMode("game_island_view");
    flow().checkQuestProgressFlow(updated, quests.userMacroQuestsByKey());
    EXPECT_EQ(screens, Keys{"progress a"}) << "not a completed quest, nor a world quest";
}

// The intro's description holds the next intro until it closes or a task's Show me moved the view;
// a quest queued meanwhile plays then.
TEST_F(QuestFlow, TheNextIntroWaitsForTheDescriptionToCloseOrShowMe) {
    putLines();
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    onIsland(std::string("qel"));
    quests.queueQuestIntro(quests.getUserMacroQuestVOByMacroQuestTypeKey("w"));
    flow().showNextIntro();
    endConversation();
    ASSERT_EQ(screens, (Keys{"intro w", "description w"}));
    quests.queueQuestIntro(quests.getUserMacroQuestVOByMacroQuestTypeKey("a1"));
    EXPECT_EQ(screens.size(), 2U) << "the description is up";
    r51core::managers::GlobalEventManager::instance().dispatchEvent(QuestEvent(QuestEvent::SHOW_ME_COMPLETE));
    EXPECT_EQ(screens.back(), "intro a1");
    closeDescription();
    EXPECT_EQ(screens.size(), 3U) << "the description's wait has gone with the Show me";
}

// A conversation the popup queue drops (its category suppressed while rewards fly) never closes by
// itself: the flow goes on as if it had been skipped, and the callback runs once.
TEST_F(QuestFlow, AConversationThePopupQueueDropsCountsAsSkipped) {
    putLines();
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    onIsland(std::string("qel"));
    PopupManager::instance().suppressCategory(r51core::popups::PopupCategoriesEnum::CONVERSATION);
    int closes = 0;
    auto a1 = quests.questStaticData()->getMacroQuestTypeVOByKey("a1");
    (void)flow().showConversationPopup(
        a1, [&] { ++closes; }, false);
    EXPECT_EQ(closes, 1);
    PopupManager::instance().unsuppressCategory(r51core::popups::PopupCategoriesEnum::CONVERSATION);
    conversations.front().onClose();
    EXPECT_EQ(closes, 1) << "once";
}

} // namespace
} // namespace questtest
