// The world HUD drawn from the art the content generator writes, downloaded from the local game
// server's CDN, on the world map, on an island and in the middle of its slide back in; compared with
// stored pictures (VESS_UPDATE_GOLDEN=1 writes them again after a deliberate change; look at them
// before committing them). On the same art, the buttons' touch areas on the stage stand apart and
// inside the screen at both window sizes the game runs in.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/components/hud/BackFrmFriendDavaveButton.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/components/hud/WorldButton.h"
#include "vess/ui/components/hud/core/CraftButton.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"

namespace {

using vess::ui::huds::WorldHUD;

// Nothing waits and nobody is a friend: the badge stays hidden, as on a new player's map.
class QuietMessageCenter final : public vess::managers::IMessageCenter {
public:
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
};

class HudScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    // The game root installs the message centre the social button and badge read.
    QuietMessageCenter centre;
    messagecentertest::ScopedMessageCenter installed{centre};

    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        vess::ui::ToolkitJuggler::reset();
        r51core::device::StageReference::setStage(stage_.get());
        // The game area at half size, as the game root scales it.
        r51core::device::StageReference::setStageUIscaleX(0.5);
        r51core::device::StageReference::setStageUIscaleY(0.5);
        std::ifstream in(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml", std::ios::binary);
        r51core::managers::I18nManager::instance().parse(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    void TearDown() override {
        WorldHUD::resetInstance();
        r51core::device::StageReference::setStageUIscaleX(1);
        r51core::device::StageReference::setStageUIscaleY(1);
        r51core::managers::I18nManager::instance().reset();
        r51core::device::StageReference::setStage(nullptr);
        PopupScreenshotFixture::TearDown();
    }
    // Turns the virtual clock to the start of the loop's next frame. Each real-time poll above moves
    // the clock on, so the frames' phase is wherever the art's arrival left it, and a slide begun
    // late in a frame stands one frame further on at a given time than one begun early.
    void toNextFrame() {
        auto& loop = platform::MainLoop::instance();
        const auto frames = loop.frameCount();
        for (int i = 0; i < 1000 && loop.frameCount() == frames; ++i) {
            time.advance(loop.timeUntilNextDue());
        }
    }
    void compare(const std::string& name) {
        platform::render::DisplayRenderer display(*renderer_);
        display.renderFrame(*stage_, 0x406080);
        auto shot = renderer_->readFrame();
        const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/ui/huds/golden" / (name + ".png");
        // A few pixels of glyph edges may differ between font builds.
        EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 4, shot.width * shot.height / 500));
    }

    std::shared_ptr<platform::Stage> stage_ = std::make_shared<platform::Stage>(480, 320);
};

TEST_F(HudScreenshotTest, OnTheWorldMapOnAnIslandAndMidSlide) {
    auto& hud = *WorldHUD::instance();
    auto sprite = hud.worldHudSprite();
    sprite->setScaleX(0.5);
    sprite->setScaleY(0.5);
    stage_->addChild(sprite);
    hud.setViewMode("world_view");
    ASSERT_TRUE(runUntil([&] { return hud.displayReady(); })) << "the art never came";
    ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
    frame();
    compare("hud_world");
    hud.setViewMode("game_island_view");
    frame();
    compare("hud_island");
    // Sliding out, the parts are invisible at once; sliding back in they are seen on their way.
    hud.setViewMode("transition_view");
    pump(600, 10);
    toNextFrame();
    hud.setViewMode("world_view");
    pump(250, 10); // half of the 0.5 s slide, on the virtual clock
    frame();
    compare("hud_mid_slide");
}

// What a tap reaches of each button the player sees: the clip's "hit_mc" where the art has one
// (the menu's buttons overlap their clips by design), else the whole button.
struct Touchable {
    std::string name;
    std::shared_ptr<platform::DisplayObject> area;
};

std::shared_ptr<platform::DisplayObject> hitOf(const std::shared_ptr<platform::Sprite>& clip) {
    return clip ? clip->getChildByName("hit_mc") : nullptr;
}

bool seen(const platform::DisplayObject& object) {
    for (const platform::DisplayObject* o = &object; o != nullptr; o = o->parent()) {
        if (!o->visible()) {
            return false;
        }
    }
    return true;
}

std::vector<Touchable> seenButtons(vess::ui::huds::WorldHudUISprite& sprite) {
    const auto& menu = sprite.menuComponent();
    std::vector<Touchable> all = {
        {"play", hitOf(menu->playBtn())},
        {"social", hitOf(menu->socialBtn())},
        {"craft", hitOf(menu->craftButton()->buttonClip())},
        {"hub", sprite.davaveButton()},
        {"world", sprite.backToWorldButton()},
        {"back", sprite.backFromFriendIslandBtn()},
        {"friend info", sprite.friendInfoBtn()},
    };
    std::vector<Touchable> out;
    for (auto& button : all) {
        if (button.area && seen(*button.area)) {
            out.push_back(std::move(button));
        }
    }
    return out;
}

bool overlap(const platform::Rectangle& a, const platform::Rectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(HudScreenshotTest, TheButtonsStandApartAndOnScreenAtBothWindowSizes) {
    struct Size {
        int width, height;
        double scale; // the game root's scale: the game area stays 960 x 640
    };
    auto& hud = *WorldHUD::instance();
    auto sprite = hud.worldHudSprite();
    hud.setViewMode("world_view");
    ASSERT_TRUE(runUntil([&] { return hud.displayReady(); })) << "the art never came";
    for (const Size size : {Size{960, 640, 1}, Size{480, 320, 0.5}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        auto stage = std::make_shared<platform::Stage>(size.width, size.height);
        sprite->setScaleX(size.scale);
        sprite->setScaleY(size.scale);
        stage->addChild(sprite);
        for (const char* mode : {"world_view", "game_island_view", "friend_island_view"}) {
            SCOPED_TRACE(mode);
            hud.setViewMode(mode);
            frame();
            const auto buttons = seenButtons(*sprite);
            ASSERT_GE(buttons.size(), 2U) << "the mode shows its buttons";
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                const auto a = buttons[i].area->getBounds(stage.get());
                EXPECT_GT(a.width, 0) << buttons[i].name;
                EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= size.width &&
                            a.y + a.height <= size.height)
                    << buttons[i].name << " leaves the screen at (" << a.x << ", " << a.y << ") " << a.width
                    << " x " << a.height;
                for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                    const auto b = buttons[j].area->getBounds(stage.get());
                    EXPECT_FALSE(overlap(a, b))
                        << buttons[i].name << " (" << a.x << ", " << a.y << ") " << a.width << " x "
                        << a.height << " overlaps " << buttons[j].name << " (" << b.x << ", " << b.y << ") "
                        << b.width << " x " << b.height;
                }
            }
        }
        stage->removeChild(sprite.get());
    }
}

} // namespace
