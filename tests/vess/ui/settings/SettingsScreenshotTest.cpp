// The three settings pages in the page shell, drawn from the art, texts and credits file the content
// generator writes, downloaded from the local game server's CDN, in English and Japanese; compared
// with stored pictures (VESS_UPDATE_GOLDEN=1 writes them again after a deliberate change; look at
// them before committing them).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/GatewayFixture.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/codec/Xml.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/LocalCdnFixture.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/settings/GameCreditsView.h"
#include "vess/ui/settings/LanguageSelectionView.h"
#include "vess/ui/settings/UserSettingsView.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::popups::history::SubviewClass;
using vess::ui::popups::PopupPageHolderView;
using namespace vess::ui::settings;

// Puts one page at a time on a small stage, draws that stage and compares the frame with a stored
// picture. The base fixture supplies the content, the CDN and the renderer; this one adds the
// stage, the global reference to it and the texts of a locale.
class SettingsScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        r51core::device::StageReference::setStage(stage_.get());
    }
    void TearDown() override {
        // The reference is global and holds a plain pointer, while the stage belongs to this
        // fixture. Clearing it keeps the pointer from outliving the stage.
        r51core::device::StageReference::setStage(nullptr);
        r51core::managers::I18nManager::instance().reset();
        PopupScreenshotFixture::TearDown();
    }
    // A locale has two halves: the launch variable that names it and the texts handed to the text
    // manager. Both are set before a page is created, so that the page is built with the right
    // language. The file is read as binary, which leaves its bytes unchanged.
    void useLocale(const std::string& locale) {
        auto vars = r51core::Game::getFlashVars();
        vars.set("appLocale", locale);
        r51core::Game::setFlashVars(vars);
        std::ifstream in(cdn_->content() / "catalog/xml" / locale / "text_manager_server.xml",
                         std::ios::binary);
        r51core::managers::I18nManager::instance().parse(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    // A holder on the stage, drawn at half size.
    std::shared_ptr<PopupPageHolderView> holderOnStage() {
        auto holder = WaitingForAssetsSprite::create<PopupPageHolderView>();
        // At a scale of 0.5 the 480 by 320 stage shows an area of 960 by 640 in the holder's own
        // units.
        holder->setScaleX(0.5);
        holder->setScaleY(0.5);
        stage_->addChild(holder);
        return holder;
    }
    // Draws the whole stage on white and does not use the object passed in. Whatever else is on
    // the stage would be in the picture, so each page has to be removed before the next is drawn.
    void compare(platform::DisplayObject&, const std::string& name) {
        platform::render::DisplayRenderer display(*renderer_);
        display.renderFrame(*stage_, 0xFFFFFF);
        // The allowance for differing pixels grows with the frame: one of 480 by 320 allows 153600
        // / 500, that is 307 pixels after integer division.
        auto shot = renderer_->readFrame();
        const auto golden =
            std::filesystem::path(VESS_TESTS_DIR) / "vess/ui/settings/golden" / (name + ".png");
        // A few pixels of glyph edges may differ between font builds.
        EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 4, shot.width * shot.height / 500));
    }

    std::shared_ptr<platform::Stage> stage_ = std::make_shared<platform::Stage>(480, 320);
};

TEST_F(SettingsScreenshotTest, TheThreePagesInEnglishAndJapanese) {
    // Two locales and three pages give six pictures, named by page and locale, such as
    // settings_en_us.
    for (const std::string locale : {"en_us", "ja_jp"}) {
        SCOPED_TRACE(locale);
        useLocale(locale);
        {
            auto holder = holderOnStage();
            holder->showSubViewByClass(SubviewClass::of<UserSettingsView>());
            // The holder and the page inside it load separately, so both must be ready. The holder
            // is asked first, and the page is only looked at once the holder is ready.
            ASSERT_TRUE(runUntil([&] { return holder->isAllReady() && holder->subView()->isAllReady(); }))
                << "the art never came";
            // Checked before the picture is taken, so missing art is reported here and not as a
            // puzzling difference in pixels.
            ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
            compare(*holder, "settings_" + locale);
            // Taken off the stage before it is disposed, which leaves the stage empty for the next
            // page.
            stage_->removeChild(holder);
            holder->dispose();
        }
        {
            auto holder = holderOnStage();
            // The page is created here and handed over, unlike the settings page above, which the
            // holder makes from its class. The cast gives access to the tile sheet that the wait
            // below needs.
            auto page = std::dynamic_pointer_cast<LanguageSelectionView>(
                holder->showSubView(WaitingForAssetsSprite::create<LanguageSelectionView>()));
            ASSERT_TRUE(page);
            // A ready holder is not enough, since the sheet appears later and then still has to
            // prepare its first page. The null check keeps the last call from running before there
            // is a sheet.
            ASSERT_TRUE(runUntil(
                [&] { return holder->isAllReady() && page->sheet() && page->sheet()->firstPageIsReady(); }));
            // The condition stays false, so the loop simply runs on for the full time and the page
            // can settle before it is drawn.
            runUntil([] { return false; }, 200);
            compare(*holder, "language_" + locale);
            stage_->removeChild(holder);
            holder->dispose();
        }
        {
            auto holder = holderOnStage();
            auto page = std::dynamic_pointer_cast<GameCreditsView>(
                holder->showSubView(WaitingForAssetsSprite::create<GameCreditsView>()));
            ASSERT_TRUE(page);
            // The list can exist before it is attached, and in that state it would not be drawn;
            // hence the wait for its parent as well.
            ASSERT_TRUE(runUntil([&] {
                return holder->isAllReady() && page->scrollList() && page->scrollList()->parent() != nullptr;
            })) << "the credits never came";
            runUntil([] { return false; }, 200);
            compare(*holder, "credits_" + locale);
            stage_->removeChild(holder);
            holder->dispose();
        }
    }
}

} // namespace
