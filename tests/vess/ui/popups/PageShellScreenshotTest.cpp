// The page shell drawn from the art the content generator writes, downloaded from the local game
// server's CDN, compared with a stored picture (VESS_UPDATE_GOLDEN=1 writes it again after a
// deliberate change; look at it before committing it).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "backend/GatewayFixture.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/codec/Xml.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/LocalCdnFixture.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::popups::PopupPageHolderView;
using vess::ui::popups::PopupSubview;

// A page that fills its rectangle, less a margin, with one colour under its own title.
class ColourPage : public PopupSubview {
public:
    using PopupSubview::PopupSubview;
    [[nodiscard]] std::string getTitle() const override { return "Workshop"; }

protected:
    void updateLayout() override {
        PopupSubview::updateLayout();
        graphics()->clear();
        graphics()->beginFill(data().text() && *data().text() == "second" ? 0x4F8F3A : 0x2D5F9A);
        graphics()->drawRect(40, 20, viewBounds().width - 80, viewBounds().height - 60);
        graphics()->endFill();
    }
};

class PageShellScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
};

TEST_F(PageShellScreenshotTest, TheShellWithTwoPagesAndItsBackButton) {
    auto holder = WaitingForAssetsSprite::create<PopupPageHolderView>();
    holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<ColourPage>(), "first");
    holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<ColourPage>(), "second");
    ASSERT_TRUE(runUntil([&] { return holder->isAllReady(); })) << "the art never came";
    ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
    vess::ui::UILayoutManager::instance().validateStack();

    auto root = std::make_shared<platform::Sprite>();
    root->setScaleX(0.5);
    root->setScaleY(0.5);
    root->addChild(holder);
    platform::render::DisplayRenderer display(*renderer_);
    display.renderFrame(*root, 0xFFFFFF);
    auto shot = renderer_->readFrame();

    const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/ui/popups/golden/page_shell.png";
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 4, 0));
    holder->dispose();
}

} // namespace
