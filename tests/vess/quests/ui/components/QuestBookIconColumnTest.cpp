// The quest book's kingdom column and quest list over the real quest manager and islands: which
// kingdoms get an entry and in what order, the entry selected where the player stands, the tier-4
// entry, what each entry lists, and where View leads.
#include "vess/quests/ui/components/QuestBookIconColumn.h"

#include <gtest/gtest.h>

#include "backend/VO/IslandTypeVO.h"
#include "platform/display/MouseEvent.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/quests/ui/components/QuestBookTileShared.h"
#include "vess/quests/ui/components/QuestTileList.h"
#include "vess/quests/ui/icons/QuestBookIcon.h"
#include "vess/quests/ui/popups/QuestBookPopup.h"
#include "vess/quests/ui/popups/QuestDescriptionPopup.h"
#include "vess/ui/popups/components/KingdomPreview.h"

namespace questtest {
namespace {

using Keys = std::vector<std::string>;
using vess::quests::ui::components::QuestBookIconColumn;
using vess::quests::ui::components::QuestTileList;
using vess::quests::ui::icons::QuestBookIcon;

// Kingdoms "coldmere" (sort 1), "qel" (sort 2), "brook" (sort 2), the hub (sort 5), the tier-4
// "tfour" (sort 3) and the tier-2 "frostfen" (sort 4): their keys' order is not their `sort` order.
class QuestBook : public QuestFixture {
protected:
    // A singleton shared by all tests, hence the reset in TearDown.
    vess::managers::T4KingdomManager& t4 = vess::managers::T4KingdomManager::instance();
    // The tier-4 descriptions the manager was asked to open, by macro quest.
    Keys described;
    // Held by the fixture, so TearDown can dispose it even when a test stops early at a fatal
    // check.
    std::shared_ptr<QuestBookIconColumn> column;
    std::shared_ptr<QuestTileList> list;
    std::shared_ptr<r51core::ui::Layer> popupLayer =
        std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");

    void SetUp() override {
        QuestFixture::SetUp();
        // Tier-4 descriptions are noted by key instead of being opened. The function captures the
        // fixture, so TearDown clears it.
        t4.setDescriptionOpener(
            [this](const auto& quest) { described.push_back(*quest->macro_quest_type_key); });
        // The one kingdom with an end time, which its entry is expected to carry as its priority.
        auto timed = islandtest::island("frostfen", 2, 4);
        timed->endTime = 2000000000;
        // Handed over out of order on purpose: an order seen in the column has to come from
        // sorting and not from this list.
        putWorld({islandtest::island("davave", 1, 5), islandtest::island("qel", 1, 2),
                  islandtest::island("coldmere", 1, 1), islandtest::island("brook", 1, 2),
                  islandtest::island("tfour", 4, 3), timed});
        r51core::popups::PopupManager::instance().initialize(popupLayer,
                                                             std::make_shared<r51core::popups::Transition>());
    }
    void TearDown() override {
        // Popups go first, then the column and list, then the tier-4 manager, and the base fixture
        // last, so the parts built on the quests are gone before the quests are.
        r51core::popups::PopupManager::instance().killAll();
        for (const auto& widget : std::vector<std::shared_ptr<vess::ui::UIComponentSprite>>{column, list}) {
            // Both are null when a test ends before start() has made them.
            if (widget) {
                widget->dispose();
            }
        }
        t4.setDescriptionOpener(nullptr);
        t4.reset();
        QuestFixture::TearDown();
    }
    // The tier-4 kingdom in play is the manager's own answer: "tfour" once a quest of it is active.
    void start(const std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>>& macros) {
        // All macro quests share the single task "t", and each gets a player's quest of its own,
        // which makes it active. The tier-4 manager is initialized after the quests have started,
        // as its kingdom depends on them; the column and list come last.
        putQuests({questTask("t", "play_scene", "s")}, macros);
        for (const auto& m : macros) {
            questInfo.push(userQuest("t", *m->key));
        }
        startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere", "brook", "tfour"}));
        t4.initialize();
        column = r51core::assets::WaitingForAssetsSprite::create<QuestBookIconColumn>();
        list = r51core::assets::WaitingForAssetsSprite::create<QuestTileList>();
    }
    // Fills the column where the player stands (the world map for none).
    void openAt(const std::optional<std::string>& where) {
        // The place is set before filling, because filling is what selects the entry.
        showIsland(where);
        bool loaded = false;
        column->populateIcons([&loaded] { loaded = true; });
        // Checked right after the call: the callback has to have run before populateIcons returns
        // here.
        EXPECT_TRUE(loaded);
    }
    [[nodiscard]] std::string selected() const {
        return column->selectedIcon() ? column->selectedIcon()->getUniqueKey() : "";
    }
    // Null for an unknown key. When two entries share a key, this gives the later one.
    [[nodiscard]] std::shared_ptr<QuestBookIcon> entry(const std::string& key) const {
        return std::dynamic_pointer_cast<QuestBookIcon>(column->getIcon(key));
    }
    // The macro quests the list shows for that record.
    [[nodiscard]] Keys listed(const QuestBookIcon::Island& island) const {
        // Refills the one shared list, so the tiles of an earlier call are replaced; the returned
        // keys are copies and stay valid.
        list->showIslandQuests(island);
        Keys out;
        for (const auto& tile : list->tiles()) {
            out.push_back(tile->macroQuestKey());
        }
        return out;
    }
    // One macro quest per place. "brook" has just a side quest and still gets an entry, while
    // "tfour" has none, so no tier-4 entry appears with this set.
    static std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>> everyKingdom() {
        return {macroQuest("h1", "davave", "t", "", "normal", 1),
                macroQuest("a1", "qel", "t", "", "normal", 1),
                macroQuest("b1", "brook", "t", "", "side", 1),
                macroQuest("c1", "coldmere", "t", "", "normal", 1),
                macroQuest("f1", "frostfen", "t", "", "normal", 1),
                macroQuest("w1", "world", "t", "", "normal", 1)};
    }
};

TEST_F(QuestBook, KingdomsStandBySortThenKeyOneHundredPointsApart) {
    start(everyKingdom());
    openAt(std::nullopt);
    // By sort: coldmere 1, brook and qel 2, frostfen 4, davave 5. The tie at 2 is settled by key,
    // so brook stands before qel.
    EXPECT_EQ(column->order(), (Keys{"coldmere", "brook", "qel", "frostfen", "davave"}))
        << "no entry of its own for \"world\", which repeats the hub's list";
    for (std::size_t i = 0; i < column->iconHolders().size(); ++i) {
        // Five entries stand at 0, 100, 200, 300 and 400.
        EXPECT_DOUBLE_EQ(column->iconHolders()[i]->y(), 100.0 * static_cast<double>(i) * 1.0);
    }
    EXPECT_EQ(entry("frostfen")->priority(), 2000000000U) << "a tier-2 kingdom carries its end time";
    EXPECT_EQ(entry("qel")->priority(), 0U);
}

// The name doubles as the suffix of the generated test's name, so it must be unique and hold
// nothing but letters, digits and underscores.
struct SelectionCase {
    const char* name;
    // Where the player goes first, then where the book opens.
    std::vector<std::optional<std::string>> path;
    const char* selected;
};

class QuestBookSelection : public QuestBook, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(QuestBookSelection, TheBookOpensOnTheEntryOfWhereThePlayerStands) {
    start(everyKingdom());
    const auto& path = GetParam().path;
    // Visits all stops but the last, which openAt() takes. For {"qel", none} the player goes to
    // qel first and the book then opens on the world map; a path of one stop skips the loop. A
    // path needs at least one stop, since back() reads it.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        showIsland(path[i]);
    }
    openAt(path.back());
    EXPECT_EQ(selected(), GetParam().selected);
    // The column's choice and the entry's own state are separate, so both are checked.
    EXPECT_TRUE(column->selectedIcon()->selected());
}

// The second case shows that an earlier visit to qel leaves no trace once the player is on the
// world map. In the last one the player stands in "tfour", which has no quest here and so no
// entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestBookSelection,
    ::testing::Values(SelectionCase{"WorldMapTakesTheFirstEntry", {std::nullopt}, "coldmere"},
                      SelectionCase{"WorldMapAfterAKingdomTakesTheFirstEntry",
                                    {std::string("qel"), std::nullopt},
                                    "coldmere"},
                      SelectionCase{"AKingdomTakesItsOwn", {std::string("qel")}, "qel"},
                      SelectionCase{"TheHubTakesItsOwn", {std::string("davave")}, "davave"},
                      SelectionCase{"AKingdomWithoutEntryTakesTheFirst", {std::string("tfour")}, "coldmere"}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(QuestBook, AKingdomWhoseOnlyQuestsAreTier4HasNoEntryAndTheTier4EntryComesLast) {
    start({macroQuest("a1", "qel", "t", "", "normal", 1), macroQuest("q4", "tfour", "t", "", "t4", 1)});
    openAt(std::string("tfour"));
    EXPECT_EQ(column->order(), (Keys{"qel", "tfour"}));
    // This local hides the fixture's manager of the same name for the rest of the test.
    auto t4 = entry("tfour");
    ASSERT_TRUE(t4);
    EXPECT_TRUE(t4->isT4Entry());
    EXPECT_EQ(t4->priority(), QuestBookIcon::T4_PRIORITY);
    EXPECT_EQ(t4->islandTypeVO()->tier, 4);
    EXPECT_EQ(selected(), "tfour");
    // The entry carries its own record, and listing by that record is what yields the "t4" quests.
    EXPECT_EQ(listed(t4->islandTypeVO()), Keys{"q4"});
}

TEST_F(QuestBook, OnATier4KingdomWithNormalQuestsTheTier4EntryTakesItsKeyAndEachListsItsOwnKind) {
    start({macroQuest("n1", "tfour", "t", "", "normal", 1), macroQuest("q4", "tfour", "t", "", "t4", 2),
           macroQuest("s1", "tfour", "t", "", "side", 3)});
    openAt(std::string("tfour"));
    ASSERT_EQ(column->iconHolders().size(), 2U) << "both entries stand in the column";
    // Taken by position, because both entries have the key "tfour" and a lookup by key reaches
    // just one of them.
    auto kingdom = std::dynamic_pointer_cast<QuestBookIcon>(column->iconHolders()[0]);
    auto t4 = std::dynamic_pointer_cast<QuestBookIcon>(column->iconHolders()[1]);
    EXPECT_FALSE(kingdom->isT4Entry());
    EXPECT_TRUE(t4->isT4Entry());
    EXPECT_EQ(entry("tfour"), t4) << "the later entry replaced the kingdom's under the same key";
    EXPECT_EQ(selected(), "tfour");
    // Compared as pointers, since the key above would read the same for either entry.
    EXPECT_EQ(column->selectedIcon(), t4);
    // The side quest "s1" turns up in neither list.
    EXPECT_EQ(listed(kingdom->islandTypeVO()), Keys{"n1"}) << "a tier-4 kingdom lists only its normal quests";
    EXPECT_EQ(listed(t4->islandTypeVO()), Keys{"q4"});
}

TEST_F(QuestBook, AnActiveTier4KingdomWithoutListedQuestsStillGetsItsEntryWithAnEmptyList) {
    // A side quest makes the kingdom active and gives it its own entry (it may show in the book), yet
    // neither of its lists shows it: the kingdom's lists only normal quests, the tier-4 entry "t4" ones.
    start({macroQuest("a1", "qel", "t", "", "normal", 1), macroQuest("s4", "tfour", "t", "", "side", 1)});
    // Confirms the setup: the side quest alone is enough to make the kingdom active.
    ASSERT_EQ(t4.activeT4IslandKey(), "tfour");
    openAt(std::nullopt);
    // "tfour" stands twice: first the kingdom's own entry, then the tier-4 one.
    EXPECT_EQ(column->order(), (Keys{"qel", "tfour", "tfour"}));
    auto kingdom = std::dynamic_pointer_cast<QuestBookIcon>(column->iconHolders()[1]);
    ASSERT_TRUE(kingdom);
    EXPECT_FALSE(kingdom->isT4Entry());
    EXPECT_TRUE(listed(kingdom->islandTypeVO()).empty());
    // Compared with the looked-up text, so the test does not depend on the wording.
    EXPECT_EQ(entry("tfour")->labelText(), r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                                               "T4_INKLING_QUESTS", "quest_text"));
    EXPECT_TRUE(listed(entry("tfour")->islandTypeVO()).empty());
    EXPECT_FALSE(list->setQuestList({})) << "an empty list is refused";
    EXPECT_TRUE(list->tiles().empty());
}

TEST_F(QuestBook, AKingdomWithoutRecordIsTheWorldsEntryAndListsNothing) {
    start(
        {macroQuest("a1", "qel", "t", "", "normal", 1), macroQuest("g1", "ghostland", "t", "", "normal", 1)});
    openAt(std::nullopt);
    // "ghostland" has no island record, so its quest brings in an entry keyed "world". Its sort
    // counts as 0, which puts it ahead of qel at 2.
    EXPECT_EQ(column->order(), (Keys{"world", "qel"})) << "no record, so no sort: 0";
    EXPECT_EQ(entry("world")->islandTypeVO(), nullptr);
    EXPECT_TRUE(listed(nullptr).empty());
    // A record whose key has no quests must list nothing, just like a null record.
    auto unknown = std::make_shared<backend::VO::IslandTypeVO>();
    unknown->key = "nowhere";
    EXPECT_TRUE(listed(unknown).empty()) << "a key without list";
}

TEST_F(QuestBook, RefillingReplacesTheEntriesAndATapSelectsOnce) {
    start(everyKingdom());
    openAt(std::nullopt);
    auto before = entry("qel");
    int changes = 0;
    auto watch =
        column->addEventListener(platform::Event::CHANGE, [&changes](platform::Event&) { ++changes; });
    // Filling selects an entry too, and its "change" may come on a later frame. Letting time pass
    // and then zeroing the counter leaves just the tap to be counted.
    time.advance(100);
    changes = 0;
    platform::MouseEvent tap(platform::MouseEvent::CLICK);
    before->dispatchEvent(tap);
    EXPECT_EQ(selected(), "qel");
    EXPECT_EQ(changes, 0) << "\"change\" follows on a later frame";
    time.advance(100);
    EXPECT_EQ(changes, 1);
    before->dispatchEvent(tap);
    time.advance(100);
    EXPECT_EQ(changes, 1) << "the entry already selected changes nothing";

    column->populateIcons(nullptr);
    // The test still holds the old entry, so its address cannot be reused and the comparison below
    // proves that a new object was made.
    EXPECT_TRUE(before->isDisposed());
    EXPECT_NE(entry("qel"), before);
    // The tapped "qel" is not remembered: refilling selects again by where the player stands, and
    // the world map gives the first entry.
    EXPECT_EQ(selected(), "coldmere");
    // Still five and not ten, so the old entries were replaced rather than added to.
    EXPECT_EQ(column->iconHolders().size(), 5U);
}

TEST_F(QuestBook, ATier2KingdomsListWaitsForItsPictureAndOthersMakeNone) {
    start(everyKingdom());
    EXPECT_EQ(listed(islands.getIslandInfo("frostfen")), Keys{"f1"});
    ASSERT_TRUE(list->preview());
    EXPECT_EQ(list->preview()->islandTypeVO(), islands.getIslandInfo("frostfen"));
    // Kept in a local so that it can still be asked whether it was disposed after the list lets go
    // of it.
    auto preview = list->preview();
    EXPECT_EQ(listed(islands.getIslandInfo("qel")), Keys{"a1"});
    EXPECT_EQ(list->preview(), nullptr);
    EXPECT_TRUE(preview->isDisposed()) << "the last kingdom's picture goes with its list";
}

TEST_F(QuestBook, ViewClosesTheBookAndOpensTheDescriptionOfItsKind) {
    start({macroQuest("a1", "qel", "t", "", "normal", 1), macroQuest("q4", "tfour", "t", "", "t4", 1)});
    auto& queue = r51core::popups::PopupManager::instance();
    // A void lambda, so the fatal check inside compiles; a failure there leaves the lambda and not
    // the test.
    auto openBook = [&queue] {
        (void)queue.displayPopup(
            r51core::ui::UIComponent::create<vess::quests::ui::popups::QuestBookPopup>());
        ASSERT_TRUE(queue.isTypeActive<vess::quests::ui::popups::QuestBookPopup>());
    };
    openBook();
    // The kingdom's own record lists normal quests, and "q4" is a "t4" one, so the tier-4 record
    // below is needed to get its tile.
    EXPECT_TRUE(listed(islands.getIslandInfo("tfour")).empty());

    list->showIslandQuests(QuestBookIconColumn::makeT4EntryRecord("tfour"));
    ASSERT_EQ(list->tiles().size(), 1U);
    // The list belongs to the fixture and not to the book popup, so its tile outlives the closing
    // and can be used a second time. The second call must not open the description again.
    list->tiles()[0]->onView();
    list->tiles()[0]->onView();
    EXPECT_FALSE(queue.isTypeActive<vess::quests::ui::popups::QuestBookPopup>(false, false));
    EXPECT_EQ(described, Keys{"q4"}) << "once";
    // A tier-4 quest goes through the manager's opener and leaves the ordinary description popup
    // closed.
    EXPECT_FALSE(queue.isTypeActive<vess::quests::ui::popups::QuestDescriptionPopup>(true));

    time.advance(1000);
    openBook();
    (void)listed(islands.getIslandInfo("qel"));
    // A normal quest takes the other way: the description popup opens, and the tier-4 opener is
    // not called again.
    list->tiles()[0]->onView();
    EXPECT_FALSE(queue.isTypeActive<vess::quests::ui::popups::QuestBookPopup>(false, false));
    EXPECT_TRUE(queue.isTypeActive<vess::quests::ui::popups::QuestDescriptionPopup>(true));
    EXPECT_EQ(described, Keys{"q4"});
}

} // namespace
} // namespace questtest
