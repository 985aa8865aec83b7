// The tutorial's social meter page on the art the content generator writes, in the page holder on
// the popup queue, with the tutorial layer on the stage: the first "show_help_button_highlight"
// lights the help button and opens a nearly clear cut on it at UI scales 1 and 0.5, with or
// without the arrow's art; later events change nothing; an event before the page's art waits for
// "social_meter_ready"; the tap in the cut closes the popups without asking friends; a page gone,
// by a close or with its cut still open, hears no more events and leaves no cut behind.
#include "vess/tutorial/ui/TutorialSocialMeterView.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "backend/VO/RuleVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/tutorial/ui/TutorialGlow.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"
#include "vess/tutorial/ui/highlightUI/RectangleCutHighlightUI.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace {

using vess::tutorial::ui::TutorialSocialMeterView;
using vess::tutorial::ui::highlightUI::CutHighlightBaseUI;

class AskedFriends final : public vess::managers::IMessageCenter {
public:
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
    void showRequestFromFriendPopup(const std::string& key, std::int32_t) override { asked.push_back(key); }
    std::vector<std::string> asked;
};

class TutorialSocialMeterViewTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        using vess::datatypes::VessAssetDescriptorEnum;
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::playSocialSceneTile()));
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        if (!registry.staticData()) {
            registry.initialize([] {});
        }
        auto rule = std::make_shared<backend::VO::RuleVO>();
        rule->group = "social";
        rule->key = "meter_reward_levels";
        rule->value = "50,100,150";
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        list->push_back(rule);
        (*registry.staticData())["RuleVO"] = list;
        registry.callListeners("RuleVO");
        vess::managers::RuleManager::instance().initialize();
        vess::managers::DavaveIslandManager::instance().initialize();
        // The game's layers above the popups' own, on the stage: the cut lies on the tutorial layer.
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(layersRoot, gpuRoot);
        stage->addChild(layersRoot);
    }
    void TearDown() override {
        queue().killAll();
        if (holder_) {
            holder_->dispose();
        }
        vess::managers::DavaveIslandManager::instance().reset();
        setScale(1);
        vess::ui::LayerEnum::layerManager()->removeAllLayers();
        PopupArtFixture::TearDown();
    }
    static void setScale(double s) {
        r51core::device::StageReference::setStageUIscaleX(s);
        r51core::device::StageReference::setStageUIscaleY(s);
    }
    void serveArrow(bool served) {
        const auto& ad = vess::datatypes::VessAssetDescriptorEnum::tutorialArrow();
        if (served) {
            ASSERT_TRUE(serveGeneratedLibrary(ad));
        } else {
            http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad),
                        platform::net::FakeHttpResponse::withStatus(404));
        }
    }
    // The meter's art, served after `delayMs`.
    void serveMeter(double delayMs = 0) {
        ASSERT_TRUE(
            serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::socialMeterAssets(), delayMs));
    }
    // The tutorial page in the page holder, shown on the queue as the page popups are.
    std::shared_ptr<TutorialSocialMeterView> open(bool waitForArt = true) {
        holder_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
        holder_->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<TutorialSocialMeterView>());
        popup_ = host(holder_);
        queue().displayPopup(popup_);
        auto page = std::dynamic_pointer_cast<TutorialSocialMeterView>(holder_->subView());
        EXPECT_TRUE(page) << "the tutorial's page";
        if (page && waitForArt) {
            EXPECT_TRUE(pumpUntil([&] { return page->clip() != nullptr; })) << "the page was never built";
            validate();
        }
        return page;
    }
    static void showHelpButtonHighlight() {
        platform::Event event{std::string(vess::events::TutorialEvent::SHOW_HELP_BUTTON_HIGHLIGHT)};
        r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
    }
    // The cut once its arrow wait is over and it is drawn.
    bool cutDrawn(const TutorialSocialMeterView& page) {
        return pumpUntil([&] { return page.cut() && page.cut()->uiInitialized(); }, 5000);
    }
    void tap(const platform::Point& at) {
        stage->handlePointerMove(at.x, at.y);
        stage->handlePointerDown(at.x, at.y);
        stage->handlePointerUp(at.x, at.y);
    }

    std::shared_ptr<AskedFriends> friends = std::make_shared<AskedFriends>();
    messagecentertest::ScopedMessageCenter installed{*friends};
    std::shared_ptr<platform::Sprite> layersRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<vess::ui::popups::PopupPageHolderView> holder_;
    std::shared_ptr<popuptest::HostPopup> popup_;
};

// The arrow's art is fetched once per run: a case without it is a run of its own.
class TutorialSocialMeterCutTest : public TutorialSocialMeterViewTest,
                                   public ::testing::WithParamInterface<std::tuple<double, bool>> {};

TEST_P(TutorialSocialMeterCutTest, TheFirstEventLightsTheHelpButtonUnderACut) {
    const auto [scale, arrowArt] = GetParam();
    setScale(scale);
    serveMeter();
    serveArrow(arrowArt);
    auto page = open();
    ASSERT_TRUE(page && page->helpButton());
    EXPECT_TRUE(page->listening());
    showHelpButtonHighlight();
    EXPECT_FALSE(page->listening()) << "once";
    EXPECT_TRUE(testsupport::hasOnlyTutorialGlow(*page->helpButton()));
    ASSERT_TRUE(cutDrawn(*page)) << "the cut opens, with its arrow or without";
    const auto& cut = page->cut();
    const auto b = page->helpButton()->getBounds(stage.get());
    const auto r = cut->rectangle();
    EXPECT_NEAR(r.x, b.x / scale, 1e-6);
    EXPECT_NEAR(r.y, b.y / scale, 1e-6);
    EXPECT_NEAR(r.width, b.width / scale, 1e-6);
    EXPECT_NEAR(r.height, b.height / scale, 1e-6);
    EXPECT_DOUBLE_EQ(cut->alpha(), TutorialSocialMeterView::CUT_ALPHA);
    EXPECT_EQ(CutHighlightBaseUI::current(), cut) << "on the tutorial layer";
    pump(200, 10);
    EXPECT_EQ(cut->arrowShown(), arrowArt);

    // A second event finds the page deaf: the same cut, no second one.
    showHelpButtonHighlight();
    pump(200, 10);
    EXPECT_EQ(page->cut(), cut);
    EXPECT_EQ(CutHighlightBaseUI::current(), cut);
}

// UI scales 1 and 0.5 with the arrow's art, and scale 1 without it: the cut opens without an arrow.
INSTANTIATE_TEST_SUITE_P(ScalesAndArrowArt, TutorialSocialMeterCutTest,
                         ::testing::Values(std::make_tuple(1.0, true), std::make_tuple(0.5, true),
                                           std::make_tuple(1.0, false)));

TEST_F(TutorialSocialMeterViewTest, AnEventBeforeThePagesArtWaitsForTheMeterToBeReady) {
    serveArrow(true);
    serveMeter(500);
    auto page = open(false);
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->helpButton()) << "the art is still on its way";
    showHelpButtonHighlight();
    EXPECT_TRUE(page->waitingForMeter());
    EXPECT_FALSE(page->cut());
    ASSERT_TRUE(cutDrawn(*page)) << "highlighted once the meter is ready";
    EXPECT_FALSE(page->waitingForMeter());
    EXPECT_TRUE(testsupport::hasOnlyTutorialGlow(*page->helpButton()));
    // On the button where the laid-out page shows it.
    validate();
    const auto b = page->helpButton()->getBounds(stage.get());
    const auto r = page->cut()->rectangle();
    EXPECT_NEAR(r.x, b.x, 1e-6);
    EXPECT_NEAR(r.y, b.y, 1e-6);
    EXPECT_NEAR(r.width, b.width, 1e-6);
}

TEST_F(TutorialSocialMeterViewTest, TheTapInTheCutClosesThePopupsWithoutAskingFriends) {
    serveArrow(true);
    serveMeter();
    auto page = open();
    ASSERT_TRUE(page);
    showHelpButtonHighlight();
    ASSERT_TRUE(cutDrawn(*page));
    const auto cut = page->cut();
    const auto centre = cut->cutCentreOnStage();
    ASSERT_TRUE(centre);
    tap(*centre);
    EXPECT_TRUE(page->helpButton() == nullptr || page->helpButton()->filters().empty());
    EXPECT_FALSE(queue().isStaged(popup_)) << "every popup closed, the page's with them";
    EXPECT_TRUE(page->isDisposed());
    EXPECT_TRUE(friends->asked.empty()) << "the button's own action is not run";
    EXPECT_EQ(CutHighlightBaseUI::current(), nullptr);
}

TEST_F(TutorialSocialMeterViewTest, APageThatIsGoneHearsNoEventAndLeavesNoCut) {
    serveArrow(true);
    serveMeter();
    // Closed before the event: the event reaches nothing (a freed page before the mend).
    {
        auto page = open();
        ASSERT_TRUE(page);
        std::weak_ptr<TutorialSocialMeterView> weak = page;
        queue().killAll();
        holder_->dispose();
        holder_.reset();
        popup_.reset();
        EXPECT_FALSE(page->listening());
        page.reset();
        showHelpButtonHighlight();
        pump(200, 10);
        EXPECT_EQ(CutHighlightBaseUI::current(), nullptr);
        EXPECT_TRUE(weak.expired()) << "the listener held nothing alive";
    }
    // Closed with its cut open: the cut goes with the page, and input with it.
    {
        auto page = open();
        ASSERT_TRUE(page);
        showHelpButtonHighlight();
        ASSERT_TRUE(cutDrawn(*page));
        queue().killAll();
        EXPECT_TRUE(page->isDisposed());
        EXPECT_EQ(CutHighlightBaseUI::current(), nullptr);
    }
}

} // namespace
