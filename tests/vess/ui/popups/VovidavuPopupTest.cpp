// The idle hint's show test and the hub button's highlight its show-me flow ends in: taps outside
// the hole do nothing, a tap inside leads on, and the back key, the button leaving the stage or the
// world map left end it without the tap, so that the cover never stays to swallow every tap.
#include "vess/ui/popups/VovidavuPopup.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/SeamRegistry.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/popups/HubButtonHighlight.h"

namespace {

using vess::ui::popups::HubButtonHighlight;
using vess::ui::popups::VovidavuPopup;

TEST(VovidavuPopupShowTest, OfferedOnlyWhileTheHubWasNeverVisitedAfterTheCartCraft) {
    auto& hub = vess::managers::DavaveIslandManager::instance();
    struct Case {
        bool visited;
        bool cartCraftPlayed;
        bool offered;
    };
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false},
                         Case{true, false, false}}) {
        SCOPED_TRACE(std::string(c.visited ? "visited" : "never visited") +
                     (c.cartCraftPlayed ? ", cart craft played" : ", cart craft not played"));
        hub.setVisitedDavave(c.visited);
        if (c.cartCraftPlayed) {
            tutorialtest::setReturningPlayersTutorialProgress();
        } else {
            tutorialtest::setReturningPlayerWithout({VovidavuPopup::CART_CRAFT_TUTORIAL});
        }
        EXPECT_EQ(VovidavuPopup::canShowPopup(), c.offered);
    }
    hub.setVisitedDavave(false);
    backend::seams::SeamRegistry::instance().restoreDefaults();
}

class HubButtonHighlightTest : public ::testing::Test {
public:
    void SetUp() override {
        stage->addChild(hud);
        button->graphics()->beginFill(0x336699);
        button->graphics()->drawRect(0, 0, 60, 90);
        button->graphics()->endFill();
        button->setX(300);
        button->setY(200);
        hud->addChild(button);
        highlight = std::make_shared<HubButtonHighlight>(
            button, nullptr, [this] { events.push_back("inside"); }, [this] { events.push_back("ended"); });
        ASSERT_TRUE(highlight->show());
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> hud = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> button = std::make_shared<platform::Sprite>();
    std::shared_ptr<HubButtonHighlight> highlight;
    std::vector<std::string> events;
};

TEST_F(HubButtonHighlightTest, TheCoverHasAHoleOnTheButtonAndOnlyATapInsideLeadsOn) {
    ASSERT_TRUE(highlight->cover() && highlight->hole());
    EXPECT_EQ(highlight->cover()->parent(), stage.get()) << "on top of everything";
    EXPECT_DOUBLE_EQ(highlight->cover()->alpha(), 1) << "the fill's own alpha makes it nearly invisible";
    EXPECT_TRUE(highlight->cover()->hitTestPoint(20, 20, true)) << "the cover takes taps away from the hole";
    EXPECT_FALSE(highlight->cover()->hitTestPoint(330, 245, true)) << "the hole is open at the button";
    EXPECT_TRUE(highlight->hole()->hitTestPoint(330, 245, true));
    EXPECT_FALSE(highlight->hole()->hitTestPoint(330 + 31, 245, true)) << "radius 90 / 3";
    EXPECT_FALSE(button->filters().empty()) << "the button glows";

    highlight->cover()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_TRUE(events.empty()) << "a tap outside does nothing";
    EXPECT_TRUE(highlight->active());

    highlight->hole()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(events, (std::vector<std::string>{"inside"}));
    EXPECT_FALSE(highlight->active());
    EXPECT_EQ(stage->numChildren(), 1) << "only the HUD is left";
    EXPECT_TRUE(button->filters().empty());
}

TEST_F(HubButtonHighlightTest, ItEndsWithoutTheTapOnTheBackKeyTheButtonGoneOrTheWorldMapLeft) {
    struct Case {
        const char* what;
        std::function<void(HubButtonHighlightTest&)> act;
    };
    const std::vector<Case> cases = {{"the back key",
                                      [](HubButtonHighlightTest& t) {
                                          t.stage->dispatchEvent(
                                              platform::KeyboardEvent(platform::KeyboardEvent::KEY_DOWN, true,
                                                                      false, 0, platform::Keyboard::BACK));
                                      }},
                                     {"the button leaving the stage",
                                      [](HubButtonHighlightTest& t) { t.hud->removeChild(t.button.get()); }},
                                     {"another view", [](HubButtonHighlightTest&) {
                                          r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(
                                              platform::Event(vess::events::WorldEvents::SWITCHED_VIEW));
                                      }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!button->parent()) {
            hud->addChild(button);
        }
        events.clear();
        highlight = std::make_shared<HubButtonHighlight>(
            button, nullptr, [this] { events.push_back("inside"); }, [this] { events.push_back("ended"); });
        ASSERT_TRUE(highlight->show());
        c.act(*this);
        EXPECT_EQ(events, (std::vector<std::string>{"ended"}));
        EXPECT_FALSE(highlight->active());
        EXPECT_EQ(stage->numChildren(), 1) << "the cover is gone";
    }
}

TEST(HubButtonHighlightOffStage, AButtonNotOnTheStageShowsNothing) {
    auto button = std::make_shared<platform::Sprite>();
    bool ended = false;
    auto highlight = std::make_shared<HubButtonHighlight>(button, nullptr, nullptr, [&] { ended = true; });
    EXPECT_FALSE(highlight->show());
    EXPECT_FALSE(highlight->active());
    EXPECT_FALSE(ended);
}

} // namespace
