/*
 * Builds the top bar from generated art instead of hand-made clips, to check that the parts the
 * counters look for are the parts the generator writes. A test serves the library, creates the bar
 * and calls pump() to let the load run; the parts and the refresh code are meaningful only after
 * that. One test uses the library as generated, the other strips its named parts.
 */
#include "platform/text/TextField.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/components/hud/core/EnergyComponent.h"
#include "vess/ui/components/hud/core/ExperienceComponent.h"
#include "vess/ui/components/hud/core/GoldComponent.h"
#include "vess/ui/components/hud/core/HUDTopBar.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace popuptest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::datatypes::VessAssetDescriptorEnum;
using namespace vess::ui::components::hud;

// The real counters on the HUD library the content generator writes, through the pipeline.
class HudArtTest : public PopupArtFixture {
protected:
    // edit changes the library before it is served; the default passes no change.
    void serveHud(const Edit& edit = {}) {
        EXPECT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::energyHUD(), 0, edit))
            << "the generator writes no HUD";
    }
};

TEST_F(HudArtTest, TheCountersFindEveryPartTheyNeedInTheGeneratedArt) {
    serveHud();
    auto bar = WaitingForAssetsSprite::create<HUDTopBar>();
    EXPECT_FALSE(bar->visible()) << "hidden until all three counters are ready";
    pump();
    ASSERT_TRUE(bar->isAllReady());
    EXPECT_TRUE(bar->visible());
    const auto& energy = bar->energyComponent();
    EXPECT_TRUE(energy->valueText());
    EXPECT_TRUE(energy->_energyNoteTf());
    EXPECT_TRUE(energy->bar());
    EXPECT_TRUE(energy->addButton());
    const auto& xp = bar->experienceComponent();
    EXPECT_TRUE(xp->levelText());
    EXPECT_TRUE(xp->valueText());
    EXPECT_TRUE(xp->bar());
    const auto& gold = bar->goldComponent();
    EXPECT_TRUE(gold->valueText());
    EXPECT_TRUE(gold->addButton());
    EXPECT_TRUE(gold->phoneHitButton());
    // 0 means that no load failure popup was opened; the next test expects a different code.
    EXPECT_EQ(refreshCode(), 0);
    bar->dispose();
}

TEST_F(HudArtTest, ArtWithoutItsNamedPartsOpensTheLoadFailurePopupInsteadOfFailing) {
    serveHud(withoutParts());
    auto bar = WaitingForAssetsSprite::create<HUDTopBar>();
    pump();
    EXPECT_NE(refreshCode(), 0);
    EXPECT_FALSE(bar->energyComponent()->valueText());
    bar->energyComponent()->update(); // nothing to write into, and no crash
    bar->experienceComponent()->update();
    bar->dispose();
}

} // namespace
} // namespace popuptest
