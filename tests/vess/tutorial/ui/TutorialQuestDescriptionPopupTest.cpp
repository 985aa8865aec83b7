// The tutorial's quest description on the art the content generator writes, with the player's
// quests seeded and the funnel read back from the tracking requests: no task row offers a gold
// skip, whatever its price; show-me ends the step once, sends its line and takes the description
// down without its close; the close sends its line, announces "QUEST_SHOW_NEXT_CTA" and then ends
// the step; a quest outside the funnel's table sends nothing and still ends it.
#include "vess/tutorial/ui/TutorialQuestDescriptionPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/managers/VessTrackerEventPriorityManager.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/Game.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "tracker/TrackedLines.h"
#include "tracker/Tracker.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/quests/ui/popups/QuestDescriptionView.h"
#include "vess/tutorial/ui/TutorialQuestActionTile.h"
#include "vess/tutorial/ui/TutorialQuestDescriptionView.h"
#include "vess/tutorial/ui/TutorialQuestPopupBanner.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace {

using platform::amf::Value;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::events::QuestEvent;
using vess::tutorial::ui::TutorialQuestActionTile;
using vess::tutorial::ui::TutorialQuestDescriptionPopup;
using vess::tutorial::ui::TutorialQuestDescriptionView;

// Used both to start the tracker and to pick out its requests; if the two differed, funnel would
// find nothing.
constexpr const char* ENDPOINT = "http://tracking.test/track/?";

// Keeps two records: heard holds events inside the process in order, and funnel reads back what
// went to the tracker. The order between the two is not compared.
class TutorialQuestDescriptionPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // The old provider is saved before the first ASSERT can leave SetUp, so TearDown has the
        // real one to put back even when a library cannot be served.
        previousTexts_ = backend::VO::TextLookup::setProvider(
            [](const std::string& key, const std::string&) { return "text of " + key; });
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::questListView()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::questListTile()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::rewardsBarLabel()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::rewardItemHolder()));
        // The real tracker in direct mode: each line is a request of the fake transport.
        tracker::Tracker::getInstance().initialize("device_1", "vess", "en_US", "en_US", "m", "1.2.3", 1,
                                                   false, false, ENDPOINT);
        r51core::backend::managers::TrackerWrapper::initialize("device_1", "vess", "m", "1.2.3", "en_US",
                                                               "en_US", 1);
        backend::managers::VessTrackerEventPriorityManager::install();
        // Read, changed in one key and written back whole, so the other flash vars survive.
        Value flashVars = r51core::Game::getFlashVars();
        flashVars.set("biLogThreshold", Value(4));
        r51core::Game::setFlashVars(flashVars);
        // Counted once the tracker is running, so funnel can skip whatever the set-up itself sent.
        forgotten_ = trackertest::linesSentTo(*http, ENDPOINT).size();
        device_ = r51core::managers::DeviceConfigManager::instance().getDeviceTypeBI();
        cta_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            QuestEvent::QUEST_SHOW_NEXT_CTA, [this](platform::Event&) { heard.push_back("next cta"); });

        // The tutorial's three quests, each with a task of a gold price and a show-me link, and a
        // quest outside the funnel's table.
        std::vector<std::shared_ptr<backend::VO::QuestTypeVO>> tasks;
        // The price matters: on a free task a hidden skip button would prove nothing.
        for (const char* key : {"k1_t1", "k1_t2", "k2_t1", "k3_t1", "x_t1"}) {
            auto t = questtest::task(key, "collect_item", "wood", 3);
            t->show_link = 1;
            t->real_cash_cost = "5";
            tasks.push_back(t);
        }
        // The first quest lists two tasks and so gives two rows, while the others list one. Of the
        // five tasks, k1_t1 alone has a user quest.
        questtest::seedQuests(tasks,
                              {questtest::macro("qel_kingdom_quest_1", "qel", "k1_t1,k1_t2"),
                               questtest::macro("qel_kingdom_quest_2", "qel", "k2_t1"),
                               questtest::macro("qel_kingdom_quest_3", "qel", "k3_t1"),
                               questtest::macro("other_quest", "qel", "x_t1")},
                              {questtest::userQuest("k1_t1", "qel_kingdom_quest_1", 1)});
    }
    void TearDown() override {
        // Dropped first, so a prompt announced while the queue is being emptied is no longer
        // recorded.
        cta_ = platform::ScopedListener();
        queue().killAll();
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupArtFixture::TearDown();
    }

    // Sets the quest before the popup goes on the queue, then pumps until the page and its rows
    // are ready. The callback handed to the popup is the end of the tutorial step and leaves its
    // mark in heard.
    std::shared_ptr<TutorialQuestDescriptionPopup> open(const std::string& macroKey) {
        auto popup = r51core::ui::UIComponent::create<TutorialQuestDescriptionPopup>(
            [this](platform::Event*) { heard.push_back("step ended"); });
        auto quest = std::make_shared<backend::VO::UserMacroQuestVO>();
        quest->macro_quest_type_key = macroKey;
        quest->status = 1;
        popup->setMacroQuest(quest);
        queue().displayPopup(popup);
        // The view may still be null, so it is fetched anew on each call. Empty rows count as not
        // ready, because all_of over an empty range is true and would end the wait too soon.
        auto ready = [&popup] {
            const auto& view = popup->view();
            if (!view || !view->isAllReady() || view->rows().empty()) {
                return false;
            }
            const auto& rows = view->rows();
            return std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r->isAllReady(); });
        };
        // Stops after 300 rounds, so art that does not arrive fails the expectation below and does
        // not hang the run.
        for (int i = 0; i < 300 && !ready(); ++i) {
            pump(10, 10);
            validate();
        }
        EXPECT_TRUE(ready()) << macroKey;
        return popup;
    }
    // The funnel lines sent since the set-up, as "context message".
    [[nodiscard]] std::vector<std::string> funnel() const {
        std::vector<std::string> out;
        const auto sent = trackertest::linesSentTo(*http, ENDPOINT);
        // Starts past the lines already counted: with forgotten_ at 3 and five lines sent, entries
        // 3 and 4 are looked at. Tracking lines of other kinds are passed over.
        for (std::size_t i = forgotten_; i < sent.size(); ++i) {
            if (sent[i].get("tag") == "game_action" && sent[i].get("action") == "new_user_flow") {
                out.push_back(sent[i].get("context") + " " + sent[i].get("message"));
            }
        }
        return out;
    }
    // Gives the same shape as funnel: with a device_ of "d", step 22 and quest_cottage_close make
    // "d-22 quest_cottage_close".
    [[nodiscard]] std::string line(const char* step, const char* message) const {
        return device_ + "-" + step + " " + message;
    }
    static TutorialQuestActionTile& row(const TutorialQuestDescriptionPopup& popup, std::size_t i) {
        auto tile = std::dynamic_pointer_cast<TutorialQuestActionTile>(popup.view()->rows().at(i));
        EXPECT_TRUE(tile) << "the tutorial's task row";
        return *tile;
    }

    std::vector<std::string> heard;
    backend::VO::TextLookup::Provider previousTexts_;
    platform::ScopedListener cta_;
    std::size_t forgotten_ = 0;
    std::string device_;
};

TEST_F(TutorialQuestDescriptionPopupTest, NoTaskRowOffersAGoldSkipAndTheBannerAndCloseAreTheTutorials) {
    auto popup = open("qel_kingdom_quest_1");
    auto view = std::dynamic_pointer_cast<TutorialQuestDescriptionView>(popup->view());
    ASSERT_TRUE(view) << "the tutorial's page";
    EXPECT_TRUE(std::dynamic_pointer_cast<vess::tutorial::ui::TutorialQuestPopupBanner>(view->banner()));
    ASSERT_EQ(view->rows().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The button has to exist first, or one missing from the art could pass as hidden. Being
        // unseen and taking no mouse input are checked apart, since one does not imply the other.
        const auto& skip = row(*popup, i).skipButton();
        ASSERT_TRUE(skip) << "the art has the skip button";
        EXPECT_FALSE(skip->visible()) << "a price of 5 gold shows nothing";
        EXPECT_FALSE(skip->mouseEnabled());
        EXPECT_TRUE(row(*popup, i).showMeButton()->visible()) << "show-me stays";
    }
    EXPECT_FALSE(view->closePlaysVideo());
}

TEST_F(TutorialQuestDescriptionPopupTest, ShowMeEndsTheStepOnceSendsItsLineAndClosesWithoutTheClose) {
    auto popup = open("qel_kingdom_quest_1");
    auto& tile = row(*popup, 1);
    tile.showMeButton()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(heard, (std::vector<std::string>{"step ended"})) << "no close line, no next quest prompt";
    EXPECT_EQ(funnel(), (std::vector<std::string>{line("22", "quest_cottage_showme")}));
    // Asked before any pump, so the popup has to leave the queue within the click itself.
    EXPECT_FALSE(queue().isStaged(popup)) << "taken down at once";
    pump(1000, 10);
    // A late close of the taken-down popup ends nothing more.
    popup->closeThisPopup();
    // Counts this one entry, so the check says nothing about other entries the late close might
    // add.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "step ended"), 1);
}

TEST_F(TutorialQuestDescriptionPopupTest, TheCloseSendsItsLineThenClosesThenEndsTheStep) {
    struct Case {
        const char* quest;
        std::vector<std::string> lines;
    };
    // The lines lack device_, which is known at run time and is put in front below. The last quest
    // expects no line at all, yet the same two events in heard.
    const Case cases[] = {
        {"qel_kingdom_quest_1", {"22 quest_cottage_close"}},
        {"qel_kingdom_quest_2", {"28 quest_basket_close"}},
        {"qel_kingdom_quest_3", {"34 quest_unlock-village"}},
        {"other_quest", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        heard.clear();
        // Moved forward for each quest, so a case sees its own lines and not those of the case
        // before.
        forgotten_ = trackertest::linesSentTo(*http, ENDPOINT).size();
        auto popup = open(c.quest);
        ASSERT_TRUE(popup->view()->pageCloseButton());
        // The page's close button, as the player taps it.
        auto art = popup->view()->questListView()->getChildByName("close_btn");
        ASSERT_TRUE(art) << "the name the end-to-end script taps";
        // The click goes to the art child and not to closeThisPopup, so the way from the page's
        // button to the tracker is covered too.
        art->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
        std::vector<std::string> expected;
        for (const auto& l : c.lines) {
            expected.push_back(device_ + "-" + l);
        }
        EXPECT_EQ(funnel(), expected);
        // Compared before any pump, so both entries come from the click itself, with the prompt
        // first.
        EXPECT_EQ(heard, (std::vector<std::string>{"next cta", "step ended"}));
        pump(1000, 10);
        EXPECT_FALSE(queue().isStaged(popup));
        // The popup is off the queue by now; a second callback when it left would make this 3.
        EXPECT_EQ(heard.size(), 2u) << "the step ends once";
    }
}

} // namespace
