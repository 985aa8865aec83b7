/*
 * Tests the update popup first through its static helpers for addresses and text parts, then as a
 * whole on a stage with generated art. The fixture sets up both layer stacks and the popup queue
 * and replaces the URL opener with one that records. show() creates the popup, hands it to the
 * queue if it has a close button, and pumps the loop until the art should be in place. Stage,
 * layers, queue and opener are shared state, so TearDown() gives them back.
 */
#include "vess/ui/popups/GameUpdatePopup.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupArtFixture.h"
#include "platform/core/MainLoop.h"
#include "platform/core/UrlOpener.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/device/UpdatePrompts.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/GameUpdatePopupView.h"

namespace {

using vess::ui::LayerEnum;
using vess::ui::popups::GameUpdatePopup;
using vess::ui::popups::GameUpdatePopupView;

TEST(GameUpdatePopupViewAddress, OnlyAnAbsoluteWebAddressLeavesTheGame) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://apps.example.test/app/id42", true},
        {"http://store.example.test/", true},
        {"HTTPS://store.example.test", true},
        {"/files/update.html", false},
        {"store.example.test/app", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:// spaced.example.test", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameUpdatePopupView::isOpenableAddress(c.url), c.opens) << c.url;
    }
}

TEST(GameUpdatePopupViewParts, TextIsCutAtEveryTripleHash) {
    EXPECT_EQ(GameUpdatePopupView::splitParts("Title###Second"),
              (std::vector<std::string>{"Title", "Second"}));
    EXPECT_EQ(GameUpdatePopupView::splitParts("only"), (std::vector<std::string>{"only"}));
    EXPECT_EQ(GameUpdatePopupView::splitParts("a###b###c###d"),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    // Six signs are two separators with nothing between them. The empty part is kept, so later
    // parts keep their position, which decides the field they go to.
    EXPECT_EQ(GameUpdatePopupView::splitParts("a######b"), (std::vector<std::string>{"a", "", "b"}));
}

// The generated update art, both layer stacks on a stage, the queue on the popup layer, and a
// recording URL opener.
class GameUpdatePopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        stage->addChild(displayRoot);
        // The layers must exist before they can be stacked, and before the queue below asks for
        // the popup layer.
        LayerEnum::initialize(nullptr);
        LayerEnum::initializeStage3D(gpuRoot);
        LayerEnum::stackLayers(displayRoot, gpuRoot);
        queue.initialize(LayerEnum::popupLayer(), std::make_shared<r51core::popups::Transition>());
        serveArt();
        serveUpdateArt();
        // Records the address and claims success, so no browser opens during a test. The lambda
        // holds a pointer to the fixture and must be removed before the fixture goes.
        platform::UrlOpener::setBackend([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        platform::UrlOpener::setBackend(nullptr);
        // Popups go before their layers: the queue is emptied and the loop pumped once more while
        // the layers still stand. The fixture's base class is torn down last.
        queue.killAll();
        pump(50);
        LayerEnum::layerManager()->removeAllLayers();
        r51core::device::StageReference::setStage(nullptr);
        PopupArtFixture::TearDown();
    }
    void serveUpdateArt() {
        EXPECT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::gameUpdatePopupView()))
            << "the generator writes no update popup";
    }
    void setUpdateUrl(const std::string& url) {
        // Changes a copy and writes it back, so other variables, such as a user id set earlier in
        // a test, are kept. The platform is set along with the address because the address is
        // stored under the desktop name.
        auto vars = r51core::Game::getFlashVars();
        vars.set("appPlatform", platform::amf::Value("desktop"));
        vars.set("desktopUpdateUrl", platform::amf::Value(url));
        r51core::Game::setFlashVars(vars);
    }
    std::shared_ptr<GameUpdatePopupView> show(const std::string& title, const std::string& body, bool two,
                                              bool x) {
        auto popup = r51core::ui::UIComponent::create<GameUpdatePopup>(title, body, two, x);
        // A popup without a close button is not queued here; it puts itself on the layer above
        // everything else when it is created.
        if (x) {
            queue.displayPopup(popup);
        }
        pump(800);
        // Keeps the popup alive after this returns and lets tests ask about its parent or its
        // place in the queue. The result is null if the display is not the expected view, so
        // callers check it first.
        last = popup;
        return std::dynamic_pointer_cast<GameUpdatePopupView>(popup->display());
    }
    // Null for a missing name as well as for a child of another type, so a test sees both as a
    // failed ASSERT rather than a crash.
    template <class T>
    static std::shared_ptr<T> child(const platform::DisplayObjectContainer& parent, const std::string& name) {
        return std::dynamic_pointer_cast<T>(parent.getChildByName(name));
    }
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer>
    clipOf(const GameUpdatePopupView& view) const {
        // The template clip; a close button may stand above it.
        for (int i = 0; i < view.numChildren(); ++i) {
            // Looks for the child that holds "background_mc" instead of taking a fixed index,
            // because a close button may change the positions.
            auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view.getChildAt(i));
            if (c && c->getChildByName("background_mc")) {
                return c;
            }
        }
        return nullptr;
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
    std::vector<std::string> opened;
    std::shared_ptr<GameUpdatePopup> last;
};

TEST_F(GameUpdatePopupTest, TheBlockingPopupShowsItsPartsOnTopOfEverything) {
    // Two title parts fill title and titleDescription. The body has four parts for the three
    // bullets point0 to point2, so "three" must be in the last one and "four" nowhere.
    auto view = show("New###Version", "one###two###three###four", false, false);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->isAllReady());
    EXPECT_EQ(last->parent(), LayerEnum::superPriorityLayer().get());
    // While the blocking popup is up, the queue is held, so no ordinary popup can come forward.
    EXPECT_TRUE(queue.paused());
    EXPECT_FALSE(view->showCloseButton());
    auto clip = clipOf(*view);
    ASSERT_TRUE(clip);
    auto title = child<platform::TextField>(*clip, "title");
    auto second = child<platform::TextField>(*clip, "titleDescription");
    ASSERT_TRUE(title && second);
    EXPECT_EQ(title->text(), "New");
    EXPECT_EQ(second->text(), "Version");
    for (int i = 0; i < 3; ++i) {
        auto bullet = child<platform::DisplayObjectContainer>(*clip, "point" + std::to_string(i));
        ASSERT_TRUE(bullet);
        EXPECT_TRUE(bullet->visible());
    }
    EXPECT_EQ(
        child<platform::TextField>(*child<platform::DisplayObjectContainer>(*clip, "point2"), "bulletText")
            ->text(),
        "three")
        << "a fourth part is not shown";
    EXPECT_EQ(child<platform::DisplayObject>(*clip, "closeBtn"), nullptr) << "removed in the blocking mode";
}

TEST_F(GameUpdatePopupTest, BulletsStandFiftyBelowAOneLinePointAndTheThirdHidesWithTwoParts) {
    // One title part and two body parts: fewer than there are fields, so the test sees what
    // happens to the ones left over.
    auto view = show("Only a title", "first###second", false, true);
    ASSERT_TRUE(view);
    auto clip = clipOf(*view);
    ASSERT_TRUE(clip);
    auto p0 = child<platform::DisplayObjectContainer>(*clip, "point0");
    auto p1 = child<platform::DisplayObjectContainer>(*clip, "point1");
    auto p2 = child<platform::DisplayObjectContainer>(*clip, "point2");
    ASSERT_TRUE(p0 && p1 && p2);
    EXPECT_DOUBLE_EQ(p1->y() - p0->y(), 50);
    EXPECT_FALSE(p2->visible());
    auto second = child<platform::TextField>(*clip, "titleDescription");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), "A new version is here") << "without a second part the authored line stays";
}

TEST_F(GameUpdatePopupTest, UpdateNowOpensOnlyAWebAddressAndTheTimeIsStoredWhereTheOpenerReadsIt) {
    auto vars = r51core::Game::getFlashVars();
    vars.set("socialNetworkUserId", platform::amf::Value("1234"));
    r51core::Game::setFlashVars(vars);
    setUpdateUrl("javascript:alert(1)");
    auto view = show("T", "a", false, true);
    ASSERT_TRUE(view);
    // The address is read when the button is used, not when the popup is made: the first call is
    // refused, and the same view opens the new address on the second.
    view->forceUpdateGame();
    EXPECT_TRUE(opened.empty());
    setUpdateUrl("https://store.example.test/app");
    view->forceUpdateGame();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example.test/app"}));
    EXPECT_TRUE(queue.isStaged(last)) << "the popup stays";

    // Read back through the store and key names in UpdatePrompts, so writing the time under any
    // other name would fail here.
    const auto store =
        r51core::utils::SharedObjectUtils::getSharedObject(vess::device::UpdatePrompts::UPDATE_STORE, false);
    ASSERT_TRUE(store);
    const auto when = store->get(vess::device::UpdatePrompts::LAST_TIME_SHOWN);
    ASSERT_TRUE(when.isNumber());
    // Compared with the loop's own wall clock, with a second of tolerance for the time between the
    // call and this check.
    EXPECT_NEAR(when.asNumber(), platform::MainLoop::instance().clock().wallMs(), 1000);
}

} // namespace
