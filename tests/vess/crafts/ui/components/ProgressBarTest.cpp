// The workshop's time bar on authored art: the reversed fill by the minimum scale, the hidden bar
// keeping its fill, and the full time form of the countdowns.
#include "vess/crafts/ui/components/ProgressBar.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/VirtualTime.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::components::ProgressBar;

// "bar_mc" 100 wide and "time_tf", as the slot tile's art has them.
std::shared_ptr<platform::Sprite> barArt() {
    auto art = std::make_shared<platform::Sprite>();
    auto fill = std::make_shared<platform::Shape>();
    // ProgressBar looks its parts up by these instance names. When a name is absent, the matching
    // getter returns null, as the last test shows, so a renamed part would leave the bar with
    // nothing to scale.
    fill->setName("bar_mc");
    fill->graphics()->beginFill(0x3F8F3A);
    fill->graphics()->drawRect(0, 0, 100, 20);
    fill->graphics()->endFill();
    art->addChild(fill);
    auto time = std::make_shared<platform::TextField>();
    time->setName("time_tf");
    art->addChild(time);
    return art;
}

class CraftProgressBar : public ::testing::Test {
protected:
    // As a member it is constructed before SetUp() runs and outlives the test body, so the juggler
    // is reset and the bars work with the virtual clock already in place.
    testsupport::VirtualTime time;
    void SetUp() override { vess::ui::ToolkitJuggler::reset(); }
};

TEST_F(CraftProgressBar, TheReversedFillShrinksFromFullToTheMinimumScale) {
    struct Case {
        double minimum, progress, scale;
    };
    // The expected scale is 1 - progress * (1 - minimum). With a minimum of 0.2 and half the
    // progress that is 1 - 0.5 * 0.8 = 0.6, and at full progress exactly the minimum is left. A
    // minimum of 0 lets the fill vanish.
    for (const Case c : {Case{0.2, 0.5, 0.6}, Case{0, 0.5, 0.5}, Case{0.2, 0, 1}, Case{0.2, 1, 0.2},
                         Case{0, 1, 0}, Case{0, 0.25, 0.75}}) {
        SCOPED_TRACE(std::to_string(c.minimum) + " at " + std::to_string(c.progress));
        // Fresh art for each case, so no scale left by an earlier case can make a later one pass.
        auto art = barArt();
        auto bar = WaitingForAssetsSprite::create<ProgressBar>(art, c.minimum);
        // The bar has to be shown first, because progress given to a hidden bar is dropped.
        bar->show(true);
        bar->setProgress(c.progress);
        EXPECT_NEAR(art->getChildByName("bar_mc")->scaleX(), c.scale, 1e-9);
    }
}

TEST_F(CraftProgressBar, AHiddenBarKeepsItsLastFillAndStartsFromItWhenShownAgain) {
    auto art = barArt();
    auto bar = WaitingForAssetsSprite::create<ProgressBar>(art, 0.0);
    bar->show(true);
    bar->setProgress(0.5);
    bar->show(false);
    EXPECT_FALSE(art->visible()) << "hiding the bar hides its art";
    // This would give a scale of 0.1 on a shown bar. Hidden, the fill stays at 0.5.
    bar->setProgress(0.9);
    EXPECT_NEAR(bar->fill()->scaleX(), 0.5, 1e-9);
    bar->show(true);
    // Showing the bar does not catch up on the 0.9 it was given while hidden. Only the next
    // setProgress() moves the fill.
    EXPECT_NEAR(bar->fill()->scaleX(), 0.5, 1e-9);
    bar->setProgress(0.9);
    EXPECT_NEAR(bar->fill()->scaleX(), 0.1, 1e-9);
}

TEST_F(CraftProgressBar, TheTimeTextIsTheFullFormWithDaysAndHoursOnlyWhenReached) {
    auto art = barArt();
    auto bar = WaitingForAssetsSprite::create<ProgressBar>(art, 0.0);
    // Negative seconds count as zero. Hours appear from 3600 on, and once a day is reached they
    // stay even at zero, so 86400 reads "1d 0h 00:00". The last row has one of each: 86400 + 3600
    // + 60 + 1 = 90061.
    for (const auto& [seconds, text] :
         std::initializer_list<std::pair<int, const char*>>{{0, "00:00"},
                                                            {-5, "00:00"},
                                                            {75, "01:15"},
                                                            {3599, "59:59"},
                                                            {3600, "1h 00:00"},
                                                            {86400, "1d 0h 00:00"},
                                                            {90061, "1d 1h 01:01"}}) {
        bar->setTime(seconds);
        EXPECT_EQ(bar->timeTf()->text(), text) << seconds;
    }
}

TEST_F(CraftProgressBar, ArtWithoutItsPartsChangesNothingAndDoesNotFail) {
    // A bare sprite has neither child, so each call below runs with both the fill and the text
    // field null, and update() gets a null argument as well.
    auto art = std::make_shared<platform::Sprite>();
    auto bar = WaitingForAssetsSprite::create<ProgressBar>(art, 0.2);
    bar->show(true);
    bar->setProgress(0.5);
    bar->setTime(75);
    bar->update(nullptr);
    EXPECT_EQ(bar->fill(), nullptr);
    EXPECT_EQ(bar->timeTf(), nullptr);
}

} // namespace
