// The quest description on the art the content generator writes, with the player's quests seeded:
// a row per task with its progress, the rewards without "ink_black", closing itself on skips and on
// completion (after "QUEST_SHOW_NEXT_CTA"), the completion test on missing records, the rate-app
// request once per device, and the video quest's close button.
#include "vess/quests/ui/popups/QuestDescriptionPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/crafts/ui/components/rewards/RewardsBar.h"
#include "vess/crafts/ui/components/rewards/RewardsItem.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/VideoInstance.h"
#include "vess/quests/ui/components/QuestActionTile.h"
#include "vess/quests/ui/popups/QuestDescriptionView.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace {

using platform::amf::Value;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::events::QuestEvent;
using vess::quests::managers::QuestManager;
using vess::quests::managers::VideoInstance;
using vess::quests::ui::popups::QuestDescriptionPopup;
using vess::quests::ui::popups::QuestDescriptionView;

// The keys of the rewards the bar shows, in order.
std::vector<std::string> shownKeys(const vess::crafts::ui::components::rewards::RewardsBar& bar) {
    // The keys come back in the order of the bar's items, so a test can compare order and content
    // in one go. A bar without items gives an empty vector, which is how the quest without a
    // static record is checked.
    std::vector<std::string> keys;
    for (const auto& item : bar.rewardItems()) {
        keys.push_back(item->reward()->itemKey);
    }
    return keys;
}

// Holds just the quest's key and a status. The title, tasks and rewards are found through the key
// in the seeded tables, so a key with no record there still makes a popup that can be opened.
std::shared_ptr<backend::VO::UserMacroQuestVO> userMacro(const std::string& key) {
    auto q = std::make_shared<backend::VO::UserMacroQuestVO>();
    q->macro_quest_type_key = key;
    q->status = 1;
    return q;
}

// The tests share one course: seed() fills the quest tables, open() shows the popup and waits for
// its art, then an event or a click acts on it. What the global bus carried meanwhile is read from
// heard, and whether the popup is still up from the queue.
class QuestDescriptionPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // Each text becomes its key with a prefix, so an expected "text of m_title" shows which
        // key was looked up without any language file. The provider that was set before is kept,
        // because TearDown has to put it back.
        previousTexts_ = backend::VO::TextLookup::setProvider(
            [](const std::string& key, const std::string&) { return "text of " + key; });
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::questListView()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::questListTile()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::rewardsBarLabel()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::rewardItemHolder()));
        (void)r51core::utils::SharedObjectUtils::setSharedObject(QuestDescriptionPopup::RATE_APP_STORE,
                                                                 QuestDescriptionPopup::RATE_APP_PROPERTY,
                                                                 Value::null(), false);
        auto& bus = r51core::managers::GlobalEventManager::instance();
        for (const char* type : {QuestEvent::QUEST_SHOW_NEXT_CTA, QuestEvent::SHOW_ME_COMPLETE,
                                 vess::ui::popups::PopupViewBase::POPUP_CLOSE_BUTTON_CLICKED}) {
            // The returned listener is stored because it is scoped: dropping it would end the
            // subscription at once.
            listeners_.push_back(bus.addEventListener(type, [this, type](platform::Event&) {
                // The suffix records whether the popup from the last open() was still staged at
                // the moment of the event. One string thus checks both that an event came and
                // whether it came before or after the popup left.
                heard.push_back(std::string(type) + (popupStaged() ? " (staged)" : ""));
            }));
        }
    }
    // The listeners go first, since their callbacks use this fixture's members and the bus
    // outlives the test.
    void TearDown() override {
        listeners_.clear();
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupArtFixture::TearDown();
    }

    // "m" of qel: a play_scene task done, a collect_item task at 1 of 3, a video task;
    // rewards XP, silver and black ink. "video" is the video quest; "other" a second quest.
    void seed(int collected = 1) {
        // This task is made separately because it needs show_link set. It is the second row of
        // quest "m", whose Show me button a later test clicks.
        auto linked = questtest::task("m_t2", "collect_item", "wood", 3);
        linked->show_link = 1;
        // The lists are the tasks, the quests that name them by key, and the player's progress.
        // Only m_t1 and m_t2 get a progress record; o_t1 is left without one on purpose, as the
        // completion test needs such a task. m_t3 and v_t1 name the same video, so a difference
        // between their two quests cannot come from the video. Tasks are built anew on each call,
        // so a skip mark set on an earlier task is not carried over to the new ones.
        questtest::seedQuests(
            {questtest::task("m_t1", "play_scene", "s1"), linked,
             questtest::task("m_t3", "play_video", "k1_qel_mid"),
             questtest::task("v_t1", "play_video", "k1_qel_mid"), questtest::task("o_t1", "tapped", "qel")},
            {withReward(questtest::macro("m", "qel", "m_t1,m_t2"), "xp*50,silver*100,ink_black*2"),
             questtest::macro(QuestDescriptionView::VIDEO_QUEST, "qel", "v_t1"),
             questtest::macro("m_video", "qel", "m_t3"), questtest::macro("other", "qel", "o_t1"),
             questtest::macro(QuestDescriptionPopup::VRO_QUEST_TRIGGER, "vro", "o_t1")},
            {questtest::userQuest("m_t1", "m", 1, 2), questtest::userQuest("m_t2", "m", collected)});
    }
    static std::shared_ptr<backend::VO::VessMacroQuestTypeVO>
    withReward(std::shared_ptr<backend::VO::VessMacroQuestTypeVO> q, const std::string& reward) {
        // Changes the record it was given and returns the same pointer, so the call can stand
        // inside the list of quests.
        q->reward_key = reward;
        return q;
    }

    // Shows the quest through the real queue and returns when the page, the rewards bar and the
    // rows have their art, or when the rounds run out. The popup is returned in either case, so a
    // caller that needs more than the page's readiness has to check it.
    std::shared_ptr<QuestDescriptionPopup> open(const std::string& macroKey) {
        auto popup = r51core::ui::UIComponent::create<QuestDescriptionPopup>(userMacro(macroKey));
        queue().displayPopup(popup);
        // The rows bring their own art, after the page.
        auto ready = [&popup] {
            // The order of these checks matters: the view and the bar may not exist yet in the
            // first rounds, and each is tested before it is used.
            if (!popup->view() || !popup->view()->isAllReady() || !popup->view()->rewardsBar() ||
                !popup->view()->rewardsBar()->isAllReady()) {
                return false;
            }
            const auto& rows = popup->view()->rows();
            // With no rows this is true at once, so a quest without tasks counts as ready as soon
            // as its page and bar are.
            return std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r->isAllReady(); });
        };
        // The limit of 300 rounds keeps art that never comes from hanging the run; the expectation
        // below then reports the quest's key.
        for (int i = 0; i < 300 && !ready(); ++i) {
            pump(10, 10);
            validate();
        }
        // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(popup->view() && popup->view()->isAllReady()) << macroKey;
        // Set after the waiting, so an event heard while the popup is still opening would carry no
        // "(staged)" suffix, or would report on the popup opened before.
        shown_ = popup;
        return popup;
    }
    [[nodiscard]] bool popupStaged() const {
        // The pointer is weak so that the fixture does not keep a closed popup alive. When nothing
        // was opened, or the popup is gone, the answer is false.
        auto p = shown_.lock();
        return p && queue().isStaged(p);
    }
    // The mark is set before the event goes out, because the popup tests its quest for completion
    // while handling the event. The task must be among the seeded ones, as the pointer is used
    // unchecked.
    static void skip(const std::string& taskKey) {
        auto task = QuestManager::instance().questStaticData()->getQuestTypeVOByKey(taskKey);
        task->quest_skipped = true;
        QuestEvent skipped(QuestEvent::QUEST_SKIPPED, task);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(skipped);
    }
    static void click(platform::DisplayObject& target) {
        // Sends the event straight to the target, with no pointer position or hit test involved.
        // The handlers have run when this returns, so tests check the result without pumping.
        target.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }

    std::vector<std::string> heard;
    backend::VO::TextLookup::Provider previousTexts_;
    std::vector<platform::ScopedListener> listeners_;
    std::weak_ptr<QuestDescriptionPopup> shown_;
};

TEST_F(QuestDescriptionPopupTest,
       ThePageShowsTheTitleARowPerTaskWithItsProgressAndTheRewardsWithoutBlackInk) {
    seed();
    auto popup = open("m");
    const auto& view = popup->view();
    EXPECT_EQ(view->title(), "text of m_title");
    ASSERT_TRUE(view->titleTf());
    EXPECT_EQ(view->titleTf()->text(), "text of m_title");
    ASSERT_EQ(view->rows().size(), 2u);
    EXPECT_EQ(view->rows()[0]->questTypeKey(), "m_t1");
    // m_t1 was seeded without a count and its total shows as 1; the player's record has it at 1,
    // hence "1/1". m_t2 was seeded with a count of 3 and a progress of 1, hence "1/3".
    EXPECT_EQ(view->rows()[0]->progressText(), "1/1");
    EXPECT_EQ(view->rows()[1]->questTypeKey(), "m_t2");
    EXPECT_EQ(view->rows()[1]->progressText(), "1/3");
    EXPECT_EQ(view->rows()[1]->titleText(), "text of m_t2_title");
    // The cast makes both sides the same pointer type, so this compares identity: the row sits
    // directly in the tile holder.
    EXPECT_EQ(view->rows()[1]->parent(),
              static_cast<platform::DisplayObjectContainer*>(view->questTileHolder().get()));
    ASSERT_TRUE(view->rewardsBar());
    // The seeded reward string is "xp*50,silver*100,ink_black*2". The first two come through in
    // that order and the third is left out.
    EXPECT_EQ(shownKeys(*view->rewardsBar()), (std::vector<std::string>{"xp", "silver"}));

    // A refresh of the quest screens rebuilds the rows from the new progress.
    seed(3);
    QuestEvent refresh(QuestEvent::REFRESH_CURRENT_QUEST_SCREEN);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(refresh);
    // The rows are already rebuilt when the dispatch returns, though their art is not in yet.
    // Checking the size here also guards the index used in the waiting loop.
    ASSERT_EQ(view->rows().size(), 2u);
    for (int i = 0; i < 300 && !view->rows()[1]->isAllReady(); ++i) {
        pump(10, 10);
        validate();
    }
    EXPECT_EQ(view->rows()[1]->progressText(), "3/3");
}

TEST_F(QuestDescriptionPopupTest, AQuestWithoutItsStaticRecordShowsAnEmptyPageAndNeverClosesOnSkips) {
    seed();
    auto popup = open("no_such_quest");
    EXPECT_EQ(popup->view()->title(), "");
    EXPECT_TRUE(popup->view()->rows().empty());
    EXPECT_TRUE(shownKeys(*popup->view()->rewardsBar()).empty());
    // For quest "m" this skip would finish the last open task and close the popup. Here the shown
    // quest has no record, which counts as not complete, so nothing happens.
    skip("m_t2");
    EXPECT_TRUE(queue().isStaged(popup));
    EXPECT_TRUE(heard.empty());
}

// Whichever task a skip names, the popup closes once the quest it shows is done or skipped.
TEST_F(QuestDescriptionPopupTest, ASkipClosesThePopupOnlyWhenEveryTaskOfTheShownQuestIsDoneOrSkipped) {
    struct Case {
        const char* name;
        int collected;       // of 3 for m_t2
        const char* skipped; // the task the skip marks and names
        bool closes;
    };
    // m_t1 is finished in each case, so m_t2 decides. Skipping m_t2 at 1 of 3 completes the quest,
    // and so does any skip once m_t2 stands at 3 of 3, even one for o_t1, which "m" does not list.
    // At 1 of 3 without its own skip, m_t2 keeps the popup open.
    const std::vector<Case> cases = {
        {"the last unfinished task skipped", 1, "m_t2", true},
        {"a task of another quest, the shown one unfinished", 1, "o_t1", false},
        {"a task of another quest, the shown one complete", 3, "o_t1", true},
        {"a finished task skipped, another still open", 1, "m_t1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        seed(c.collected);
        auto popup = open("m");
        skip(c.skipped);
        EXPECT_EQ(!queue().isStaged(popup), c.closes);
        if (c.closes) {
            // Announced while the popup is still up, before its close; the server has not answered.
            EXPECT_EQ(heard, std::vector<std::string>{"QUEST_SHOW_NEXT_CTA (staged)"});
        } else {
            EXPECT_TRUE(heard.empty());
        }
        // The cases that do not close leave their popup up, so the queue is emptied before the
        // next one opens.
        queue().killAll();
        pump(10, 10);
    }
}

TEST_F(QuestDescriptionPopupTest, TheCompletionTestCountsATaskWithoutProgressRecordAsZero) {
    seed();
    const auto* data = QuestManager::instance().questStaticData();
    auto record = [&](const std::string& key) { return data->getMacroQuestTypeVOByKey(key); };
    EXPECT_FALSE(QuestDescriptionPopup::isQuestComplete(nullptr)) << "no static record";
    // An empty task list has nothing unfinished in it, yet it must not count as complete;
    // otherwise such a quest would close on the first skip.
    auto empty = questtest::macro("empty", "qel", "");
    EXPECT_FALSE(QuestDescriptionPopup::isQuestComplete(empty)) << "no task list";
    EXPECT_FALSE(QuestDescriptionPopup::isQuestComplete(record("m"))) << "m_t2 at 1 of 3";
    EXPECT_FALSE(QuestDescriptionPopup::isQuestComplete(record("other"))) << "o_t1 without a record";
    // Setting the mark is enough, with no event sent: the completion test reads it from the static
    // task each time it is called.
    data->getQuestTypeVOByKey("o_t1")->quest_skipped = true;
    EXPECT_TRUE(QuestDescriptionPopup::isQuestComplete(record("other"))) << "skipped counts as done";
    data->getQuestTypeVOByKey("m_t2")->quest_skipped = true;
    // The two ways of being done are mixed here: m_t1 by its count, m_t2 by its mark.
    EXPECT_TRUE(QuestDescriptionPopup::isQuestComplete(record("m")));
}

TEST_F(QuestDescriptionPopupTest, TheRateAppRequestIsMadeOnceOnTheDeviceAfterTheTriggerQuestsDescription) {
    seed();
    // Another quest asks for nothing and leaves the store alone.
    auto other = open("m");
    EXPECT_FALSE(other->tryLaunchingRateAppPopup());
    auto store =
        r51core::utils::SharedObjectUtils::getSharedObject(QuestDescriptionPopup::RATE_APP_STORE, false);
    ASSERT_TRUE(store);
    // SetUp wrote null to this property, so null still being there means that the call for the
    // other quest recorded nothing.
    EXPECT_TRUE(store->get(QuestDescriptionPopup::RATE_APP_PROPERTY).isNull());
    queue().killAll();

    // The first close of the trigger quest's description asks (through the popup's leaving its layer).
    auto first = open(QuestDescriptionPopup::VRO_QUEST_TRIGGER);
    first->closeThisPopup();
    // Leaving the layer takes some rounds after the close, and the request hangs on that leaving,
    // so the store is read again only after this wait.
    for (int i = 0; i < 50 && queue().isStaged(first); ++i) {
        pump(10, 10);
    }
    store = r51core::utils::SharedObjectUtils::getSharedObject(QuestDescriptionPopup::RATE_APP_STORE, false);
    EXPECT_EQ(store->get(QuestDescriptionPopup::RATE_APP_PROPERTY).asNumber(), 1);
    // The store is the device's, not the player's: no user suffix.
    EXPECT_EQ(r51core::utils::SharedObjectUtils::storeName(QuestDescriptionPopup::RATE_APP_STORE, false),
              "rateApp_null");
    // Any later description of it asks no more.
    auto second = r51core::ui::UIComponent::create<QuestDescriptionPopup>(
        userMacro(QuestDescriptionPopup::VRO_QUEST_TRIGGER));
    // This is a new popup that was never displayed, so the refusal cannot come from state kept in
    // the first one; it comes from the stored mark.
    EXPECT_FALSE(second->tryLaunchingRateAppPopup());
}

TEST_F(QuestDescriptionPopupTest, TheVideoQuestsCloseButtonPlaysItsVideoAndTakesThePopupDownSilently) {
    std::vector<std::string> played;
    // The factory notes the video's name and returns an instance whose player does nothing, so the
    // test sees what would be played without playing it.
    QuestManager::instance().setVideoFactory([&played](const std::string& name, std::function<void()>) {
        played.push_back(name);
        return std::make_shared<VideoInstance>(name, nullptr, nullptr,
                                               VideoInstance::Player{nullptr, [](const auto&, auto) {}});
    });
    seed();
    auto popup = open(QuestDescriptionView::VIDEO_QUEST);
    ASSERT_TRUE(popup->view()->pageCloseButton());
    EXPECT_TRUE(popup->view()->closePlaysVideo());
    click(*popup->view()->pageCloseButton()->sprite());
    EXPECT_EQ(played, std::vector<std::string>{"k1_qel_mid"});
    EXPECT_FALSE(queue().isStaged(popup));
    // No close announcement on that path: the quest flow's wait goes on.
    EXPECT_TRUE(heard.empty());

    // A video task on any other quest leaves the close button a close button.
    played.clear();
    // The task of this quest names the same video as the video quest's task, so what differs is
    // the quest itself.
    auto plain = open("m_video");
    EXPECT_FALSE(plain->view()->closePlaysVideo());
    click(*plain->view()->pageCloseButton()->sprite());
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(queue().isStaged(plain));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"QUEST_SHOW_NEXT_CTA (staged)", "POPUP_CLOSE_BUTTON_CLICKED"}));
    // The factory holds a reference to the local list of names, so it must be taken out before
    // that list goes away.
    QuestManager::instance().setVideoFactory(nullptr);
}

TEST_F(QuestDescriptionPopupTest, ShowMeOnATaskRowClosesThePopupAndAnnouncesItIsDone) {
    seed();
    auto popup = open("m");
    ASSERT_EQ(popup->view()->rows().size(), 2u);
    // A copy of the pointer, not a reference into the view's rows, so the row outlives the popup
    // that its own click takes down.
    auto row = popup->view()->rows()[1];
    ASSERT_TRUE(row->showMeButton());
    ASSERT_TRUE(row->showMeButton()->visible());
    click(*row->showMeButton());
    EXPECT_FALSE(queue().isStaged(popup));
    // Taken down by the link, not closed by its button: no call to action follows.
    EXPECT_EQ(heard, (std::vector<std::string>{"SHOW_ME_COMPLETE"}));
}

// Art that does not arrive whole: without the page the refresh popup asks for a restart; with a
// page that lacks its named parts the description still shows its rows, without a close button.
class QuestDescriptionArtFailureTest : public QuestDescriptionPopupTest {
protected:
    // Calls the base fixture directly and skips the parent's SetUp, because that one serves the
    // complete page and each test here serves its own damaged one. The bus listeners are not added
    // either, so heard stays empty. The inherited TearDown still fits, since the previous text
    // provider is saved here too.
    void SetUp() override {
        PopupArtFixture::SetUp();
        previousTexts_ = backend::VO::TextLookup::setProvider(
            [](const std::string& key, const std::string&) { return "text of " + key; });
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::questListTile()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::rewardsBarLabel()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::rewardItemHolder()));
    }
};

TEST_F(QuestDescriptionArtFailureTest, WithoutThePageTheRefreshPopupAsksForARestart) {
    ASSERT_TRUE(
        serveGeneratedLibrary(VessAssetDescriptorEnum::questListView(), 0, without({"QuestListViewAsset"})));
    seed();
    // Not done through open(), which expects the page to become ready; here it never does, and the
    // wait is for the refresh popup's code instead.
    auto popup = r51core::ui::UIComponent::create<QuestDescriptionPopup>(userMacro("m"));
    queue().displayPopup(popup);
    for (int i = 0; i < 300 && refreshCode() == 0; ++i) {
        pump(10, 10);
        validate();
    }
    EXPECT_EQ(refreshCode(), 1);
    ASSERT_TRUE(popup->view());
    EXPECT_TRUE(popup->view()->rows().empty());
}

TEST_F(QuestDescriptionArtFailureTest, APageWithoutItsNamedPartsStillListsTheTasks) {
    ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::questListView(), 0, withoutParts()));
    seed();
    auto popup = open("m");
    // Rows do not depend on the page's named parts, and open() has already checked that such a
    // page still reports itself ready.
    EXPECT_EQ(popup->view()->rows().size(), 2u);
    EXPECT_FALSE(popup->view()->pageCloseButton());
    EXPECT_FALSE(popup->view()->titleTf());
    // Zero means that no refresh popup was asked for: missing parts are tolerated, while a missing
    // page is not.
    EXPECT_EQ(refreshCode(), 0);
}

} // namespace
