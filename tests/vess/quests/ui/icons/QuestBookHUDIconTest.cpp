// The HUD's quest-book button on the generated HUD art: shown only while the player has an active
// quest of their own (judged again on every refresh), its tap area opening the quest book through
// the popup queue, and the completion banner that plays behind it and goes at its 51st frame.
#include "vess/quests/ui/icons/QuestBookHUDIcon.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/quests/ui/icons/HUDQuestIcon.h"
#include "vess/quests/ui/icons/KingdomEntryFixture.h"
#include "vess/quests/ui/popups/QuestBookPopup.h"

namespace kingdomtest {
namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::quests::ui::icons::QuestBookHUDIcon;

// Each test calls make() with its quests. Art served before that call is what the button loads, so
// a test that wants other art serves it first.
class QuestBookHUDIconTest : public KingdomEntryFixture {
protected:
    // A plain sprite is enough as the column, since the banner needs nothing more than a parent to
    // be added to.
    std::shared_ptr<platform::Sprite> column = std::make_shared<platform::Sprite>();
    // Null until make() has run, which is why TearDown checks it.
    std::shared_ptr<QuestBookHUDIcon> button;

    void SetUp() override {
        KingdomEntryFixture::SetUp();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::allQuestsBtn()));
        // The banner is lengthened to 60 playing frames, because a shorter or standing clip would
        // not reach frame 51 and would stay in the column.
        ASSERT_TRUE(
            serveGeneratedLibrary(VessAssetDescriptorEnum::questBannerAnimation(), 0, bannerOf51Frames));
        startQueue();
        stage->addChild(column);
    }
    void TearDown() override {
        // Books opened by taps are removed before the button and the managers go.
        queue().killAll();
        if (button) {
            button->dispose();
        }
        KingdomEntryFixture::TearDown();
    }
    // The player's quests (status by macro key), then the button in a column beside another child.
    void make(const std::vector<std::pair<std::string, int>>& quests) {
        // Status 2 is a completed quest and 1 an active one. For {"done", 2}, {"open", 1} the
        // player's records get the arguments 1, 2 and 0, 1.
        std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>> macros;
        std::vector<platform::amf::Value> player;
        for (const auto& [key, status] : quests) {
            macros.push_back(questtest::macro(key, "world", "t"));
            player.push_back(questtest::userQuest("t", key, status == 2 ? 1 : 0, status));
        }
        questtest::seedQuests({questtest::task("t", "play_scene", "s")}, macros, std::move(player));
        // A sibling placed below the button gives "behind the other children" a meaning: the
        // banner has to get under it to reach index 0.
        column->addChild(std::make_shared<platform::Sprite>());
        button = r51core::assets::WaitingForAssetsSprite::create<QuestBookHUDIcon>();
        // A height other than 0, so that a banner left at its default y could not pass for one
        // aligned to the button.
        button->setY(300);
        column->addChild(button);
        // A failed ASSERT ends make() but not the calling test.
        ASSERT_TRUE(settle([&] { return button->isAllReady(); }));
        ASSERT_TRUE(button->icon());
    }
    static void refreshed() {
        platform::Event e(vess::events::QuestEvent::QUESTS_REFRESHED);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
    // Counts books on display as well as those waiting, so the result does not depend on how far
    // the queue has got.
    [[nodiscard]] int booksInQueue() const {
        int books = 0;
        for (const auto& list : {queue().getStagedPopups(), queue().getQueuedPopups()}) {
            for (const auto& p : list) {
                books += std::dynamic_pointer_cast<vess::quests::ui::popups::QuestBookPopup>(p) ? 1 : 0;
            }
        }
        return books;
    }
};

TEST_F(QuestBookHUDIconTest, TheButtonShowsWhileAQuestIsActiveAndNeverInAFriendsIsland) {
    make({{"done", 2}, {"open", 1}});
    EXPECT_TRUE(button->icon()->visible());
    EXPECT_EQ(button->label()->text(), "All quests");

    // The open quest completes: hidden on the next refresh, not before.
    vess::quests::managers::QuestManager::instance().getUserMacroQuestVOByMacroQuestTypeKey("open")->status =
        2;
    // The status was changed directly on the record, without an event. The button judges its
    // quests on a refresh, so it is still visible here.
    EXPECT_TRUE(button->icon()->visible());
    refreshed();
    EXPECT_FALSE(button->icon()->visible());
    // Active again, so that when the button hides below, the view is the sole reason.
    vess::quests::managers::QuestManager::instance().getUserMacroQuestVOByMacroQuestTypeKey("open")->status =
        1;
    refreshed();
    EXPECT_TRUE(button->icon()->visible());

    auto& views = r51core::ui::ViewManager::instance();
    // A view without screens will do, because it is the name of the current view that counts.
    ASSERT_TRUE(views.registerView(
        vess::managers::islands::UserIslandManager::FRIEND_ISLAND_VIEW,
        std::make_shared<r51core::ui::View>(std::vector<std::shared_ptr<r51core::ui::Screen>>{})));
    ASSERT_TRUE(views.switchToView(vess::managers::islands::UserIslandManager::FRIEND_ISLAND_VIEW));
    refreshed();
    EXPECT_FALSE(button->icon()->visible()) << "a friend's island view";
}

TEST_F(QuestBookHUDIconTest, ATapOnTheHitAreaPutsANewQuestBookOnTheQueue) {
    make({{"open", 1}});
    auto hit = button->icon()->getChildByName("hit_mc");
    ASSERT_TRUE(hit);
    auto& audio = vess::audio::AudioManager::instance();
    // Checked before the tap, so that the sound found afterwards must come from the tap.
    EXPECT_FALSE(audio.IsAudioCreated(QuestBookHUDIcon::OPEN_SOUND));
    // The click goes to the hit area inside the art, not to the button, because that is where the
    // button listens.
    hit->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    // The popup passes through the queue, so it gets 100 ms before it is counted.
    pump(100, 10);
    EXPECT_EQ(booksInQueue(), 1);
    EXPECT_TRUE(audio.IsAudioCreated(QuestBookHUDIcon::OPEN_SOUND)) << "the book's opening sound";
    // The first book is still there. The second tap neither reuses nor replaces it, so the count
    // rises to 2.
    hit->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    pump(100, 10);
    EXPECT_EQ(booksInQueue(), 2) << "each tap makes a book of its own";
}

TEST_F(QuestBookHUDIconTest, TheBannerPlaysBehindTheColumnAtTheButtonsHeightUntilItsFrame51) {
    make({{"open", 1}});
    // The banner exists as soon as the button is ready. Playing it means adding it to the column,
    // and its parent tells whether it plays.
    auto banner = button->banner();
    ASSERT_TRUE(banner);
    button->showRewardAnimation("open");
    EXPECT_EQ(banner->parent(), column.get());
    EXPECT_EQ(column->getChildIndex(banner.get()), 0) << "behind the column's other children";
    EXPECT_EQ(banner->y(), button->y());
    // The same lookup as for the HUD quest icon's banners. It finds the field in the generated
    // art, and the text is the title of the macro quest "open".
    auto text = vess::quests::ui::icons::HUDQuestIcon::bannerTextField(*banner);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "The open quest");
    for (int i = 0; i < 200 && banner->parent(); ++i) {
        pump(10, 10);
        // The parent is asked again after the step, because that step may have taken the banner
        // away and set it back to frame 1.
        if (banner->parent()) {
            EXPECT_LT(banner->currentFrame(), 51) << "stopped at frame 51";
        }
    }
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(banner->currentFrame(), 1) << "back to its first frame";
    EXPECT_TRUE(button->icon()->visible()) << "the button stays";
}

// What the banner cannot do is skipped: a key without quest, a button outside any column.
TEST_F(QuestBookHUDIconTest, ABannerThatCannotPlayIsSkipped) {
    make({{"open", 1}});
    auto banner = button->banner();
    // No quest has this key and so there is no title to show. The request ends before the banner
    // is added.
    button->showRewardAnimation("no_such_quest");
    EXPECT_EQ(banner->parent(), nullptr);
    // The member still holds the button, so it lives on without a parent. The key is a good one
    // this time, which leaves the missing column as the cause.
    column->removeChild(button.get());
    button->showRewardAnimation("open");
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(refreshCode(), 0);
}

// Art without its named parts: no tap area, no label, a banner without text skipped; nothing thrown.
TEST_F(QuestBookHUDIconTest, ArtWithoutItsPartsGivesAButtonThatDoesNothing) {
    // Replaces the art from SetUp, and has to come before make(), which loads it.
    ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::allQuestsBtn(), 0, withoutParts()));
    ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::questBannerAnimation(), 0, [](auto& spec) {
        // First lengthened, then stripped. In the other order bannerOf51Frames would miss the text
        // field and add a new one, and the banner would have its text after all.
        bannerOf51Frames(spec);
        spec = contentgen::withoutNamedChildren(spec);
    }));
    make({{"open", 1}});
    EXPECT_FALSE(button->icon()->getChildByName("hit_mc"));
    EXPECT_FALSE(button->label());
    // The missing parts do not affect visibility, which still follows the active quest.
    EXPECT_TRUE(button->icon()->visible());
    button->showRewardAnimation("open");
    // The quest exists and the button has its column, so the missing text field is what keeps the
    // banner from playing.
    EXPECT_EQ(button->banner()->parent(), nullptr);
    EXPECT_EQ(booksInQueue(), 0);
}

} // namespace
} // namespace kingdomtest
