// The task row on the generated art: its progress, done state and buttons by the task's record and
// the player's count; Skip short of gold; and a skip's reply (done on success, the mark taken back
// on a refusal, nothing reaching a row that is gone).
#include "vess/quests/ui/components/QuestActionTile.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/PopupQueue.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::events::QuestEvent;
using vess::quests::managers::QuestManager;
using vess::quests::ui::components::QuestActionTile;

// Stands in for the popup queue: a request for the gold popup is recorded with its close callback
// and nothing is drawn, so a test decides when that popup closes by calling the stored function.
// The other requests are swallowed.
class GoldPopups : public vess::managers::IPopupQueue {
public:
    // One entry per gold popup asked for, oldest first: the size counts the requests, and calling
    // an entry plays that popup's closing.
    std::vector<std::function<void()>> goldPopups;
    void showSmallPopup(const std::string&, const std::string&) override {}
    void showBuyMoreGoldPopup(std::function<void()> onClose) override {
        goldPopups.push_back(std::move(onClose));
    }
    void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>&) override {}
    void killActivePopups() override {}
};

class QuestRows : public popuptest::PopupArtFixture {
protected:
    // The queue is installed as a raw pointer, so this member has to keep the object alive until
    // TearDown installs null.
    std::shared_ptr<GoldPopups> gold = std::make_shared<GoldPopups>();
    // The text provider in place before the test, put back in TearDown because the one set here
    // captures the fixture.
    backend::VO::TextLookup::Provider previousTexts_;
    platform::ScopedListener skipped_;
    // Keys of the tasks announced as skipped, in order; "?" stands for an event that carried no
    // task.
    std::vector<std::string> skippedTasks;
    // The task's title, when set; otherwise every text reads "text of" its key.
    std::string title;

    void SetUp() override {
        PopupArtFixture::SetUp();
        // The provider reads `title` at each lookup, so a test can change it between rows without
        // installing a new provider. With `title` empty, "t_title" reads "text of t_title".
        previousTexts_ =
            backend::VO::TextLookup::setProvider([this](const std::string& key, const std::string&) {
                return key == "t_title" && !title.empty() ? title : "text of " + key;
            });
        startQueue();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::questListTile()));
        vess::managers::PopupQueue::install(gold.get());
        skipped_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            QuestEvent::QUEST_SKIPPED, [this](platform::Event& e) {
                // The pointer form of any_cast gives null on a payload of another type instead of
                // throwing, so a wrong payload ends up as "?" and fails the comparison of keys.
                const auto* task = std::any_cast<std::shared_ptr<backend::VO::QuestTypeVO>>(
                    &static_cast<QuestEvent&>(e).data());
                skippedTasks.push_back(task && *task ? backend::VO::textOf((*task)->key) : "?");
            });
    }
    void TearDown() override {
        // The listener captures the fixture and the queue points into it, so both are undone
        // before the fixture goes.
        skipped_ = {};
        vess::managers::PopupQueue::install(nullptr);
        // The user state is a singleton that outlives the test. Taking away its own balance brings
        // it to zero (10 - 10 = 0), which the short-of-gold test relies on.
        vess::UserState::instance().changeRealCash(-vess::UserState::instance().gold());
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupArtFixture::TearDown();
    }

    // The defaults describe an unfinished task, 0 of 1, with a link and a price of 2, so a case
    // names just what differs. Designated initializers must follow the declaration order: moving a
    // field breaks cases such as {.threshold = 5, .count = 2, .skipped = true}.
    struct TaskSpec {
        const char* category = "play_scene";
        int threshold = 1;
        int count = 0;
        int showLink = 1;
        // Text, as in the task's record, which lets a case give a fractional price such as "2.5".
        const char* price = "2";
        bool skipped = false;
    };
    // Seeds task "t" of macro quest "m" in kingdom "qel", then builds the row from those two keys.
    // The records go in first because the row is given nothing but the keys. Every call seeds
    // afresh, so one test can run through many specs.
    std::shared_ptr<QuestActionTile> row(const TaskSpec& t) {
        auto task = questtest::task("t", t.category, "s1", t.threshold);
        task->show_link = static_cast<std::uint32_t>(t.showLink);
        task->real_cash_cost = t.price;
        task->quest_skipped = t.skipped;
        questtest::seedQuests({task}, {questtest::macro("m", "qel", "t")},
                              {questtest::userQuest("t", "m", t.count)});
        auto made =
            r51core::assets::WaitingForAssetsSprite::create<QuestActionTile>(container.get(), "t", "m");
        // Bounded at 300 rounds, so art that never gets ready fails the check below instead of
        // hanging the test.
        for (int i = 0; i < 300 && !made->isAllReady(); ++i) {
            pump(10, 10);
            validate();
        }
        // EXPECT and not ASSERT, since a fatal check cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(made->isAllReady());
        return made;
    }
    // A missing button and a hidden one count alike as not shown.
    static bool shown(const std::shared_ptr<platform::Sprite>& button) { return button && button->visible(); }
    // Stricter than shown(): a button that is visible but has its mouse input off is not usable.
    static bool usable(const std::shared_ptr<platform::Sprite>& button) {
        return button && button->visible() && button->mouseEnabled();
    }
    static void click(const std::shared_ptr<platform::Sprite>& target) {
        target->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
};

TEST_F(QuestRows, TheRowShowsItsProgressDoneStateAndButtonsByTheTaskAndTheCount) {
    // The flags are filled by position, so their order here must match the table: done, Skip, Show
    // me, Play video, View story.
    struct Case {
        const char* name;
        TaskSpec task;
        const char* progress;
        bool done, skip, showMe, video, view;
        const char* cost;
    };
    // Progress stays empty for a threshold of 1 until the task is done, then reads 1/1. A skipped
    // task reads as full whatever its count: 2 of 5 shows 5/5, not 2/5.
    const std::vector<Case> cases = {
        {"threshold 1 in progress: no progress text", {}, "", false, true, true, false, false, "2"},
        {"threshold 1 done: 1/1", {.count = 1}, "1/1", true, false, false, false, false, "0"},
        {"3 of 5", {.threshold = 5, .count = 3}, "3/5", false, true, true, false, false, "2"},
        {"skipped at 2 of 5: done as 5/5",
         {.threshold = 5, .count = 2, .skipped = true},
         "5/5",
         true,
         false,
         false,
         false,
         false,
         "2"},
        {"price 0: no Skip", {.price = "0"}, "", false, false, true, false, false, "0"},
        {"a price of 2.5 reads 3", {.price = "2.5"}, "", false, true, true, false, false, "3"},
        {"a video task with a price: Play video, never Skip",
         {.category = "play_video"},
         "",
         false,
         false,
         true,
         true,
         false,
         "2"},
        {"show_link 0: no Show me", {.showLink = 0}, "", false, true, false, false, false, "2"},
        {"a story task: View story", {.category = "play_story"}, "", false, true, true, false, true, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = row(c.task);
        EXPECT_EQ(r->progressText(), c.progress);
        EXPECT_EQ(r->isDone(), c.done);
        // Fatal, because the next line dereferences the mark.
        ASSERT_TRUE(r->doneMark());
        EXPECT_EQ(r->doneMark()->visible(), c.done);
        EXPECT_EQ(shown(r->skipButton()), c.skip);
        EXPECT_EQ(shown(r->showMeButton()), c.showMe);
        EXPECT_EQ(shown(r->getVideoButton()), c.video);
        EXPECT_EQ(shown(r->viewButton()), c.view);
        // The cost is compared just where Skip shows; in the other cases the table's value is not
        // read.
        if (c.skip) {
            EXPECT_EQ(r->skipCostText(), c.cost);
        }
        EXPECT_EQ(r->titleText(), "text of t_title");
        EXPECT_EQ(r->parent(), static_cast<platform::DisplayObjectContainer*>(container.get()));
        // The next case reuses the keys "t" and "m", so this row is taken down before they are
        // seeded again.
        r->dispose();
    }
}

// However long, a title is read whole at a readable size inside its column: shrunk to the width
// down to three quarters of its authored size, then over two lines with the hint moved below them.
TEST_F(QuestRows, ALongTitleWrapsAtAReadableSizeAboveItsHint) {
    struct Case {
        const char* title;
        bool shrunk;
        int lines;
    } cases[] = {
        {"Play Moonlit Garden", false, 1},
        {"Collect 3 Golden Spindles", true, 1},
        {"Upgrade Qel cottage to level 2", true, 1},
        {"Reach mastery 3 in the Moonlit Garden of the Old Tower", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Set before the row is built, because the row gets its title from the provider that reads
        // this member.
        title = c.title;
        auto r = row({});
        ASSERT_GT(r->numChildren(), 0);
        // The art is the row's first child, and the two text fields are found in it by name.
        auto* art = dynamic_cast<platform::DisplayObjectContainer*>(r->getChildAt(0).get());
        ASSERT_TRUE(art);
        auto title_ = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("title_tf"));
        auto hint = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("label_tf"));
        ASSERT_TRUE(title_ && hint);
        EXPECT_EQ(r->titleText(), c.title);
        const unsigned authored = 15; // the generated row's title size
        // A format without a size reads as 0 and so fails the lower bound below.
        const double size = title_->defaultTextFormat().size.value_or(0);
        // The bound follows the tile's own constant, while the authored 15 belongs to the art and
        // has to change with it.
        EXPECT_GE(size, authored * QuestActionTile::MIN_TITLE_SIZE_PERCENT / 100);
        EXPECT_EQ(size < authored, c.shrunk) << size;
        EXPECT_EQ(title_->numLines(), c.lines) << size;
        EXPECT_LE(title_->textWidth(), title_->width()) << "every line inside the title's column";
        // Measured from the height of the text and not of the field, so a second title line must
        // really push the hint down.
        EXPECT_GE(hint->y(), title_->y() + title_->textHeight()) << "the hint below the title's lines";
        EXPECT_EQ(r->hintText(), "text of t_hint");
        r->dispose();
    }
}

// The balance is 0 and the price 5, so the tap ends at the gold popup: no mark on the record, no
// event, and the buttons off until the popup's close callback runs.
TEST_F(QuestRows, ASkipShortOfGoldOpensTheGoldPopupMarksNothingAndGivesTheButtonsBackWhenItCloses) {
    // Run with and without a link, because giving the buttons back must not reveal a Show me that
    // was hidden before the tap.
    for (const int showLink : {1, 0}) {
        SCOPED_TRACE(showLink ? "with Show me" : "without Show me");
        gold->goldPopups.clear();
        skippedTasks.clear();
        auto r = row({.showLink = showLink, .price = "5"});
        click(r->skipButton());
        // Fatal, because the first entry is called below.
        ASSERT_EQ(gold->goldPopups.size(), 1u);
        EXPECT_FALSE(r->questTypeVO()->quest_skipped);
        EXPECT_TRUE(skippedTasks.empty());
        EXPECT_FALSE(usable(r->skipButton()));
        gold->goldPopups[0]();
        EXPECT_TRUE(usable(r->skipButton()));
        EXPECT_EQ(usable(r->showMeButton()), showLink == 1) << "Show me only as visible as it was";
        // Usable once more: a second tap asks again.
        click(r->skipButton());
        // Two, because the first popup's entry is still in the list.
        EXPECT_EQ(gold->goldPopups.size(), 2u);
        r->dispose();
    }
}

TEST_F(QuestRows, ASkipWithTheGoldMarksTheTaskAndAnnouncesItAtOnce) {
    // 10 covers the price of 2.5, which the row shows as 3, so the tap takes the other branch and
    // opens no gold popup.
    vess::UserState::instance().changeRealCash(10);
    auto r = row({.threshold = 3, .price = "2.5"});
    click(r->skipButton());
    EXPECT_TRUE(gold->goldPopups.empty());
    // The mark goes on the shared record during the tap, before any reply.
    EXPECT_TRUE(r->questTypeVO()->quest_skipped);
    EXPECT_EQ(skippedTasks, std::vector<std::string>{"t"});
    EXPECT_FALSE(usable(r->skipButton()));
    EXPECT_FALSE(usable(r->showMeButton()));
    // The mark alone does not turn a standing row to done, although a row built on a marked record
    // starts out done, as in the "skipped at 2 of 5" case.
    EXPECT_FALSE(r->isDone()) << "done only on the server's yes";
    EXPECT_EQ(vess::UserState::instance().gold(), 10) << "the row never charges the gold itself";
    r->dispose();
}

// View story stays usable after each tap, whereas Play video switches itself off on the first.
TEST_F(QuestRows, ViewStoryMayBeTappedAgainAndPlayVideoOnlyOnce) {
    auto story = row({.category = "play_story"});
    click(story->viewButton());
    EXPECT_TRUE(usable(story->viewButton()));
    click(story->viewButton());
    EXPECT_TRUE(usable(story->viewButton()));
    story->dispose();
    auto video = row({.category = "play_video"});
    click(video->getVideoButton());
    EXPECT_FALSE(usable(video->getVideoButton())) << "no video was started: it stays disabled";
    video->dispose();
}

} // namespace

namespace questtest {
namespace {

// The row's skip against the gateway: the row needs no art to send it and hear the reply.
class SkipRow : public QuestActionTile {
public:
    using QuestActionTile::onSkipClicked;
    using QuestActionTile::QuestActionTile;
};

// Runs the skip as far as the recorded gateway calls. A request waits in sent() until the test
// answers it, so the test chooses the reply and what happens to the row before it.
class QuestRowSkips : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        putWorld();
        // Threshold 3 with a count of 1 below: the task is not done by its count, so a done state
        // can come from the skip alone.
        auto task = questTask("t", "play_scene", "s1", 3);
        task->real_cash_cost = "2";
        putQuests({task}, {macroQuest("m", "qel", "t")});
        questInfo = Value::array({userQuest("t", "m", 1)});
        startWith({});
        // 5 covers the price of 2; with less, the skip would stop at the gold popup and send
        // nothing.
        vess::UserState::instance().changeRealCash(5);
        // Drops the calls made while starting, so that sent()[0] is the skip.
        forgetCalls();
    }
    void TearDown() override {
        vess::UserState::instance().changeRealCash(-vess::UserState::instance().gold());
        QuestFixture::TearDown();
    }
    // Makes a row without a parent, runs its skip handler directly and flushes, so the request is
    // in sent() on return. The caller holds the row: dropping the returned pointer is how a test
    // makes it go away.
    [[nodiscard]] std::shared_ptr<SkipRow> skip() {
        auto r = r51core::assets::WaitingForAssetsSprite::create<SkipRow>(nullptr, "t", "m");
        r->onSkipClicked();
        flush();
        return r;
    }
    // Reads the shared record and not a row, so it still answers once the row is gone.
    [[nodiscard]] bool marked() const {
        return quests.questStaticData()->getQuestTypeVOByKey("t")->quest_skipped;
    }
};

TEST_F(QuestRowSkips, TheServersYesPutsTheRowInItsDoneStateAndARefusalTakesTheMarkBack) {
    ASSERT_NE(quests.questStaticData(), nullptr);
    auto accepted = skip();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].command, "quest.skipQuest");
    EXPECT_EQ(sent()[0].args.at(0).asString(), "t");
    EXPECT_EQ(sent()[0].args.at(1).asString(), "m");
    EXPECT_TRUE(marked());
    answer(sent()[0], Value::object());
    EXPECT_TRUE(accepted->isDone());
    EXPECT_TRUE(marked());

    // The accepted skip left its mark on the shared record; without this reset the second row
    // would start from a task already skipped.
    quests.questStaticData()->getQuestTypeVOByKey("t")->quest_skipped = false;
    forgetCalls();
    auto refused = skip();
    // Checked before the reply, so the later check shows that the refusal removed a mark that was
    // there.
    EXPECT_TRUE(marked());
    answerFailure(sent()[0], 211);
    EXPECT_FALSE(marked()) << "a refused skip leaves no later row showing the task done";
    EXPECT_FALSE(refused->isDone());
}

TEST_F(QuestRowSkips, AReplyAfterTheRowWentStillTakesTheMarkBackAndTouchesNoRow) {
    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused" : "accepted");
        quests.questStaticData()->getQuestTypeVOByKey("t")->quest_skipped = false;
        forgetCalls();
        auto r = skip();
        r->dispose();
        // The expired weak pointer shows that the waiting request does not keep the row alive, so
        // the reply below really arrives with no row left.
        std::weak_ptr<SkipRow> gone = r;
        r.reset();
        EXPECT_TRUE(gone.expired());
        if (refuse) {
            answerFailure(sent()[0], 211);
        } else {
            answer(sent()[0], Value::object());
        }
        // The mark follows the answer even without a row: cleared on a refusal, kept on a yes.
        EXPECT_EQ(marked(), !refuse);
    }
}

} // namespace
} // namespace questtest
