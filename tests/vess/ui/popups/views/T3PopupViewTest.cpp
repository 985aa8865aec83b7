// The theatre page on the art the content generator writes: the reward badges by the first reward
// entry, the used marks hidden until the server says otherwise, the time left written once, and the
// share and more tiles' taps that need no server reply (the log-in popup, the leave-app gate and its
// address rule).
#include "vess/ui/popups/views/T3PopupView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../../managers/SocialNetworksDouble.h"
#include "../PopupArtFixture.h"
#include "backend/VO/T3SceneVO.h"
#include "backend/seams/ILeaveAppGate.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/ui/popups/T3SceneFBLoginPopup.h"
#include "vess/ui/popups/views/base/ModifiedHeaderPageHolderView.h"

namespace {

using vess::managers::T3SceneManager;
using vess::ui::popups::T3PopupView;

class Gate final : public backend::seams::ILeaveAppGate {
public:
    void showNavigateURLGate(const std::string& url) override { asked.push_back(url); }
    std::vector<std::string> asked;
};

class T3PopupViewTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::t3Popup()));
        auto& seams = backend::seams::SeamRegistry::instance();
        seams.set<backend::seams::ILeaveAppGate>(gate);
        networks = socialtest::SocialNetworksDouble::install();
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><SHARE_IT>Share it</SHARE_IT><MORE>More</MORE><DAY_LEFT>day left</DAY_LEFT>"
            "</generic><theater><show_title>The show</show_title></theater></texts>");
        row->key = "show";
        row->scene_title_key = "show_title";
        row->start_date = "1/1/2030";
        row->scene_duration = 3;
        row->morebtn_rewards = "real_cash*0,silver*9";
        row->sharebtn_rewards = "real_cash*5";
        row->morebtn_click_url = "https://www.example.com/show";
        auto& t3 = T3SceneManager::instance();
        // One and a half days before the end: the page writes "1 day left".
        const double end = *T3SceneManager::parseStartDate("1/4/2030");
        t3.setServerClock([end] { return end - 1.5 * T3SceneManager::DAY_MS; });
        t3.onRows({row});
    }
    void TearDown() override {
        if (holder_) {
            holder_->dispose();
        }
        queue().killAll();
        T3SceneManager::instance().reset();
        socialtest::SocialNetworksDouble::uninstall();
        PopupArtFixture::TearDown();
    }
    std::shared_ptr<T3PopupView> open() {
        holder_ =
            r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::ModifiedHeaderPageHolderView>();
        holder_->showSubViewByClass(vess::crafts::history::SubviewClass::of<T3PopupView>(),
                                    T3PopupView::pageDataFor(row));
        stage->addChild(holder_);
        auto page = [this] { return std::dynamic_pointer_cast<T3PopupView>(holder_->subView()); };
        EXPECT_TRUE(pumpUntil([&] { return page() && page()->secondStepDone(); }))
            << "the page was never built";
        validate();
        return page();
    }
    static std::shared_ptr<platform::DisplayObject>
    at(const std::shared_ptr<platform::DisplayObjectContainer>& in, const std::string& path) {
        std::shared_ptr<platform::DisplayObject> node = in;
        std::size_t from = 0;
        while (node) {
            const auto slash = path.find('/', from);
            auto* container = dynamic_cast<platform::DisplayObjectContainer*>(node.get());
            node = container ? container->getChildByName(path.substr(from, slash - from)) : nullptr;
            if (slash == std::string::npos) {
                break;
            }
            from = slash + 1;
        }
        return node;
    }
    static std::string text(const std::shared_ptr<platform::DisplayObjectContainer>& in,
                            const std::string& path) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(at(in, path));
        return field ? field->text() : "(none)";
    }

    std::shared_ptr<backend::VO::T3SceneVO> row = std::make_shared<backend::VO::T3SceneVO>();
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::shared_ptr<socialtest::SocialNetworksDouble> networks;
    std::shared_ptr<vess::ui::popups::PopupPageHolderView> holder_;
};

TEST_F(T3PopupViewTest, TheBadgesShowTheFirstRewardAndTheMarksWaitForTheServer) {
    auto page = open();
    ASSERT_TRUE(page && page->clip());
    const auto& clip = page->clip();
    ASSERT_TRUE(at(clip, "more_tile/more_gems_bottom"));
    EXPECT_FALSE(at(clip, "more_tile/more_gems_bottom")->visible()) << "real_cash*0 comes first: no badge";
    ASSERT_TRUE(at(clip, "share_tile/share_gems_bottom"));
    EXPECT_TRUE(at(clip, "share_tile/share_gems_bottom")->visible());
    EXPECT_EQ(text(clip, "share_tile/share_gems_bottom/gems_tf"), "5");
    EXPECT_FALSE(at(clip, "more_tile/more_tick")->visible());
    EXPECT_FALSE(at(clip, "share_tile/share_tick")->visible());
    EXPECT_EQ(text(clip, "scene_tile/scene_title"), "The show");
    EXPECT_EQ(text(clip, "scene_tile/time_left_counter"), "1 day left");
    EXPECT_EQ(text(clip, "share_tile/share_tf"), "Share it");
    EXPECT_EQ(text(clip, "scene_tile/play_button/energy_tf"), "0") << "no scene record: no energy asked";
    EXPECT_EQ(page->getTitle(), "");
}

TEST_F(T3PopupViewTest, ShareAsksAPlayerNotOnFacebookToLogInAndSendsNothing) {
    auto page = open();
    ASSERT_TRUE(page);
    page->onShareClicked();
    pump(300);
    bool loginShown = false;
    for (const auto& p : queue().getQueuedPopups()) {
        loginShown =
            loginShown || std::dynamic_pointer_cast<vess::ui::popups::T3SceneFBLoginPopup>(p) != nullptr;
    }
    for (const auto& p : queue().getStagedPopups()) {
        loginShown =
            loginShown || std::dynamic_pointer_cast<vess::ui::popups::T3SceneFBLoginPopup>(p) != nullptr;
    }
    EXPECT_TRUE(loginShown);
    EXPECT_FALSE(row->share_button_clicked);
}

TEST_F(T3PopupViewTest, AUsedMoreTileOpensOnlyAnAbsoluteWebAddressThroughTheGate) {
    row->more_button_clicked = true;
    auto page = open();
    ASSERT_TRUE(page);
    page->onMoreClicked();
    EXPECT_EQ(gate->asked, (std::vector<std::string>{"https://www.example.com/show"}));
    row->morebtn_click_url = "javascript:alert(1)";
    page->onMoreClicked();
    EXPECT_EQ(gate->asked.size(), 1U) << "another scheme opens nothing";
}

} // namespace
