/*
 * Drives button clips on a test stage with simulated pointer input and checks what the player
 * would notice: filters, frames, captions, clicks and click sounds. A pointer call goes to the
 * stage, which hit-tests it and sends the events that the listeners added by convertToButton
 * answer; look() then turns the clip's filter list into one word to compare. Some cases dispatch a
 * CLICK straight to the clip instead, which skips the hit test. The hit area, the pressed button
 * and the switch for automatic hit areas are static, so a case that changes them has to leave them
 * as it found them.
 */
#include "vess/ui/buttons/VessButton.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/UITestSupport.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"

using platform::MouseEvent;
using vess::ui::VessButton;
using vess::ui::VessButtonState;

namespace {

// Which of the shared looks an object shows: "lighten", "darken", "desaturate", "quarter", "none",
// or "other".
std::string look(const platform::DisplayObject& o) {
    const auto& list = o.filterList();
    if (list.empty())
        return "none";
    // The empty list has returned above, so the first element exists here.
    auto* m = dynamic_cast<const platform::ColorMatrixFilter*>(list[0].get());
    // A glow, or a colour matrix with a second filter beside it, is reported as "other", so a
    // leftover filter cannot pass for one of the shared looks.
    if (list.size() != 1 || m == nullptr)
        return "other";
    if (m->matrix == VessButtonState::lightenMatrixArray)
        return "lighten";
    if (m->matrix == VessButtonState::darkenMatrixArray)
        return "darken";
    if (m->matrix == VessButtonState::desaturateMatrixArray)
        return "desaturate";
    // This matrix is the look that DISABLE_DARKEN gives; it has its own word because "darken" is
    // already the press look.
    if (m->matrix == VessButtonState::disableMatrixArray)
        return "quarter";
    return "other";
}

class VessButtonTest : public buttontest::ButtonFixture {
protected:
    // The clip covers x 100..200 and y 100..150 of the stage, so (150, 125) in the tests is its
    // centre and (500, 500) lies well outside it.
    std::shared_ptr<platform::MovieClip> addButton(bool withDisabledFrame = true) {
        auto clip = buttontest::buttonClip(withDisabledFrame);
        stage->addChild(clip);
        return clip;
    }
    // Runs on through a whole test, so a test that loops over cases has to set it back to 0
    // itself.
    int clicks = 0;
    VessButton::ClickHandler countClicks() {
        return [this](platform::Event&) { ++clicks; };
    }
};

TEST_F(VessButtonTest, HoverAndPressLooksFollowThePointer) {
    struct Case {
        const char* over;
        const char* down;
        std::vector<std::string> looks; // after over, press, release, leave
    };
    // NONE on hover leaves the clip plain, while NONE on press keeps the look the hover gave,
    // hence the two "lighten" in the last row. The third look is "none" throughout, as a release
    // clears the filter even though the pointer still rests on the button.
    const Case cases[] = {
        {"", "", {"lighten", "darken", "none", "none"}},
        {VessButtonState::NONE, "", {"none", "darken", "none", "none"}},
        {VessButtonState::DARKEN, VessButtonState::LIGHTEN, {"darken", "lighten", "none", "none"}},
        {VessButtonState::LIGHTEN_SCALEUP, VessButtonState::NONE, {"lighten", "lighten", "none", "none"}},
    };
    for (const auto& c : cases) {
        auto clip = addButton();
        VessButton::convertToButton(clip, "", std::nullopt, true, nullptr, c.over, c.down);
        std::vector<std::string> seen;
        moveTo(150, 125);
        seen.push_back(look(*clip));
        press(150, 125);
        seen.push_back(look(*clip));
        release(150, 125);
        seen.push_back(look(*clip));
        // Leaving also puts the pointer outside before the next case places its own clip on the
        // same spot.
        moveTo(500, 500);
        seen.push_back(look(*clip));
        EXPECT_EQ(seen, c.looks) << c.over << "/" << c.down;
        stage->removeChild(clip.get());
    }
}

TEST_F(VessButtonTest, ScaleUpGrowsAboutTheCentreAndComesBackOnce) {
    auto clip = addButton();
    VessButton::convertToButton(clip, "", std::nullopt, true, nullptr, VessButtonState::LIGHTEN_SCALEUP);
    moveTo(150, 125);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 1.05);
    // Scaling runs from the clip's origin, so the position must shift to hold the centre: at 1.05
    // the clip is 105 x 52.5 and has to stand at (97.5, 98.75), which puts the centre at 97.5 +
    // 52.5 = 150 and 98.75 + 26.25 = 125.
    EXPECT_DOUBLE_EQ(clip->x() + clip->width() / 2, 150);
    EXPECT_DOUBLE_EQ(clip->y() + clip->height() / 2, 125);
    moveTo(500, 500);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 1);
    EXPECT_DOUBLE_EQ(clip->x(), 100);
    EXPECT_DOUBLE_EQ(clip->y(), 100);
    // Converting again does not scale twice.
    VessButton::convertToButton(clip, "", std::nullopt, true, nullptr, VessButtonState::LIGHTEN_SCALEUP);
    // Were the first conversion's hover listener still attached beside the new one, the scale
    // could reach 1.05 * 1.05 = 1.1025.
    moveTo(150, 125);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 1.05);
}

TEST_F(VessButtonTest, AnOwnersFilterIsLostAtTheFirstHoverAndOnEnable) {
    auto clip = addButton();
    VessButton::convertToButton(clip);
    // The hover look replaces the filter list instead of adding to it, and leaving empties it. A
    // surviving glow would make look() answer "other".
    clip->setFilters({std::make_shared<platform::GlowFilter>()});
    moveTo(150, 125);
    moveTo(500, 500);
    EXPECT_EQ(look(*clip), "none");
    clip->setFilters({std::make_shared<platform::GlowFilter>()});
    // The same loss without any pointer move: enabling a button clears its filters even if it was
    // never disabled.
    VessButton::enableButton(clip);
    EXPECT_EQ(look(*clip), "none");
}

TEST_F(VessButtonTest, ConvertingTwiceKeepsOneHandlerAndOneSound) {
    auto clip = addButton();
    VessButton::convertToButton(clip, "label_tf", std::nullopt, true, countClicks());
    // The second conversion has to take the place of the first; two sets of listeners would count
    // 2 clicks for one press and release.
    VessButton::convertToButton(clip, "label_tf", std::nullopt, true, countClicks());
    press(150, 125);
    release(150, 125);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(clickSounds(), 1); // "$CATALOG$/sounds/UI/BV_UI_Click.mp3" as a sound

    // Finishing the first sound here means that the 0 below comes from the silenced button and not
    // from a sound still playing.
    resetClickSounds();
    VessButton::disableDefaultButtonSound(clip);
    press(150, 125);
    release(150, 125);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(clickSounds(), 0);
}

TEST_F(VessButtonTest, TheLabelIsAFittedFrameworkField) {
    // Started before the first conversion, so the single line counted further down also shows that
    // the two successful conversions logged nothing.
    auto log = uitest::captureLog();
    auto clip = addButton();
    auto label = VessButton::convertToButton(clip, "label_tf", std::string("A very long label indeed"));
    ASSERT_TRUE(label);
    // The returned field stands in the clip under the authored name, so code that looks the label
    // up by name gets the new field.
    EXPECT_EQ(clip->getChildByName("label_tf"), label);
    EXPECT_EQ(label->text(), "A very long label indeed");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->buttonMode());
    // With mouseChildren off, pointer events are aimed at the clip itself and not at the label
    // lying on it.
    EXPECT_FALSE(clip->mouseChildren());

    auto fitted = addButton();
    // The same text with the last argument set: the font shrinks while the box keeps the authored
    // width of 80.
    auto small = VessButton::convertToButton(fitted, "label_tf", std::string("A very long label indeed"),
                                             true, nullptr, "", "", true);
    ASSERT_TRUE(small);
    EXPECT_LT(small->getTextFormat().size.value_or(0), label->getTextFormat().size.value_or(0));
    EXPECT_DOUBLE_EQ(small->boxWidth(), 80);

    // A missing label: no field, a log line, and the button still works.
    auto other = addButton();
    EXPECT_EQ(VessButton::convertToButton(other, "title_tf", std::nullopt, true, countClicks()), nullptr);
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_NE(log->lines[0].find("title_tf"), std::string::npos);
    // Dispatched straight to the clip, since three buttons now lie on the same spot of the stage
    // and a pointer press would depend on their order.
    other->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_EQ(clicks, 1);
}

TEST_F(VessButtonTest, CreateFromChildConvertsANamedSprite) {
    auto panel = std::make_shared<platform::Sprite>();
    auto clip = buttontest::buttonClip();
    panel->addChild(clip);
    auto shape = std::make_shared<platform::Shape>();
    shape->setName("deco");
    panel->addChild(shape);
    // The panel is on no stage, so this also shows that converting does not need one. The result
    // is the child itself, not a wrapper around it.
    EXPECT_EQ(VessButton::createFromChild(panel.get(), "play_btn"), clip);
    EXPECT_TRUE(clip->buttonMode());
    // A Shape is a display object but not a Sprite, so it is turned down although the name
    // matches.
    EXPECT_EQ(VessButton::createFromChild(panel.get(), "deco"), nullptr);
    EXPECT_EQ(VessButton::createFromChild(panel.get(), "missing"), nullptr);
    EXPECT_EQ(VessButton::createFromChild(panel.get(), ""), nullptr);
    EXPECT_EQ(VessButton::createFromChild(nullptr, "play_btn"), nullptr);
    EXPECT_EQ(VessButton::convertToButton(nullptr, "label_tf"), nullptr);
}

// The button spans x 100..200; a phone's hit area reaches 20 beyond each edge.
TEST_F(VessButtonTest, APhoneReleaseCountsWithinHalfTheBufferBeyondTheEdge) {
    struct Case {
        double releaseX;
        int clicks;
    };
    // The right edge is at 200: a release at 219 is 19 beyond it and counts, one at 221 is 21
    // beyond it and does not.
    for (const Case& c : {Case{219, 1}, Case{221, 0}}) {
        // SetUp leaves a tablet in place, and a tablet gets no hit area at a press.
        buttontest::configureDevice(true);
        ASSERT_TRUE(r51core::managers::DeviceConfigManager::instance().deviceIsPhone());
        clicks = 0;
        resetClickSounds();
        auto clip = addButton();
        VessButton::convertToButton(clip, "", std::nullopt, true, countClicks());
        press(150, 125);
        ASSERT_TRUE(VessButton::lastHitArea());
        EXPECT_EQ(VessButton::pressedButton(), clip);
        // The area is the stage's last child and so lies on top, where it catches the pointer in
        // front of the button.
        EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), VessButton::lastHitArea());
        moveTo(180, 125);
        // Without the area over it, this move would be an ordinary one on the button.
        EXPECT_EQ(look(*clip), "darken") << "frozen while the hit area is up";
        moveTo(c.releaseX, 125);
        release(c.releaseX, 125);
        EXPECT_EQ(clicks, c.clicks) << c.releaseX;
        EXPECT_EQ(clickSounds(), c.clicks) << c.releaseX;
        // Counted or not, the release clears the press look, the area and the pressed button, so
        // nothing carries over into the next press.
        EXPECT_EQ(look(*clip), "none") << c.releaseX;
        EXPECT_FALSE(VessButton::lastHitArea()) << c.releaseX;
        EXPECT_FALSE(VessButton::pressedButton()) << c.releaseX;
        stage->removeChild(clip.get());
    }
}

TEST_F(VessButtonTest, AReleaseOnTheBareStageRemovesTheHitArea) {
    buttontest::configureDevice(true);
    auto clip = addButton();
    VessButton::convertToButton(clip, "", std::nullopt, true, countClicks());
    press(150, 125);
    // Held in a local pointer so that its parent can still be looked at after the button code has
    // let it go.
    auto area = VessButton::lastHitArea();
    ASSERT_TRUE(area);
    // 20 are added on each side of the 100 x 50 clip at (100, 100): 100 - 20 = 80 for x and y, 100
    // + 40 = 140 for the width and 50 + 40 = 90 for the height.
    EXPECT_DOUBLE_EQ(area->x(), 80);
    EXPECT_DOUBLE_EQ(area->y(), 80);
    EXPECT_DOUBLE_EQ(area->width(), 140);
    EXPECT_DOUBLE_EQ(area->height(), 90);
    // A press elsewhere while it is up (a second finger on the bare stage) takes it away.
    stage->handlePointerDown(600, 600);
    EXPECT_EQ(area->parent(), nullptr);
    EXPECT_FALSE(VessButton::lastHitArea());
    EXPECT_EQ(clicks, 0);
}

TEST_F(VessButtonTest, NoHitAreaOffPhonesOrWhenSwitchedOff) {
    auto tabletButton = addButton();
    VessButton::convertToButton(tabletButton);
    press(150, 125);
    EXPECT_FALSE(VessButton::lastHitArea());
    release(150, 125);

    buttontest::configureDevice(true);
    // Lies exactly over the tablet button and was added later, so the presses below land on it.
    auto phoneButton = addButton();
    VessButton::convertToButton(phoneButton);
    VessButton::allowAutoHitArea = false; // tested again at the press
    press(150, 125);
    EXPECT_FALSE(VessButton::lastHitArea());
    release(150, 125);
    // The switch is static: left off, it would also take the hit area from later tests. Back on
    // here, it shows that the missing area below is due to the button's own setting.
    VessButton::allowAutoHitArea = true;
    VessButton::disableBufferedHitArea(phoneButton);
    press(150, 125);
    EXPECT_FALSE(VessButton::lastHitArea());
}

TEST_F(VessButtonTest, DisableStyles) {
    struct Case {
        std::string style;
        std::string look;
        bool visible;
    };
    // HIDE and DESATURATE are not among the disable styles and fall back to the desaturated look;
    // HIDE in particular does not make the button invisible.
    const Case cases[] = {
        {VessButtonState::DISABLE_NORMAL, "none", true},
        {VessButtonState::DISABLE_VISIBILITY, "none", false},
        {VessButtonState::DISABLE_DARKEN, "quarter", true},
        {VessButtonState::DISABLE_DESATURATE, "desaturate", true},
        {"", "desaturate", true},
        {VessButtonState::HIDE, "desaturate", true},
        {VessButtonState::DESATURATE, "desaturate", true},
    };
    for (const auto& c : cases) {
        auto clip = addButton();
        VessButton::convertToButton(clip, "", std::nullopt, true, countClicks());
        VessButton::disableButton(clip, c.style);
        EXPECT_EQ(look(*clip), c.look) << c.style;
        EXPECT_EQ(clip->visible(), c.visible) << c.style;
        EXPECT_FALSE(clip->mouseEnabled()) << c.style;
        EXPECT_FALSE(clip->buttonMode()) << c.style;
        EXPECT_EQ(clip->currentFrameLabel(), "_disabled") << c.style;
        // On an enabled button this move would set the hover look; here the disabled look has to
        // stay.
        moveTo(150, 125);
        EXPECT_EQ(look(*clip), c.look) << c.style << ": effects are ignored";
        VessButton::enableButton(clip);
        EXPECT_EQ(look(*clip), "none") << c.style;
        EXPECT_TRUE(clip->visible() && clip->mouseEnabled() && clip->buttonMode()) << c.style;
        EXPECT_EQ(clip->currentFrameLabel(), "_disabled") << c.style << ": enable keeps the frame";
        moveTo(500, 500);
        stage->removeChild(clip.get());
    }
}

TEST_F(VessButtonTest, AClipWithoutTheDisabledFrameKeepsItsFrame) {
    auto clip = addButton(false);
    VessButton::convertToButton(clip);
    // With no "_disabled" label to go to, the clip must stay on the frame it was left on, while
    // the filter is applied all the same.
    clip->gotoAndStop("_over");
    VessButton::disableButton(clip);
    EXPECT_EQ(clip->currentFrameLabel(), "_over");
    EXPECT_EQ(look(*clip), "desaturate");
    auto custom = addButton();
    // This clip was never converted, so disabling does not depend on an earlier conversion; the
    // third argument names the frame to go to in place of "_disabled".
    VessButton::disableButton(custom, "", "_over");
    EXPECT_EQ(custom->currentFrameLabel(), "_over");
}

// A button as the clip libraries build it: its caption a timeline child on every frame, so that a
// frame change builds it again once code has swapped it for the game's own field.
std::shared_ptr<platform::MovieClip> authoredButton() {
    platform::MovieClip::FrameChild caption;
    caption.name = "btn_text";
    // Builds a new field at each call, so an authored "Unlock" can come back on a frame change
    // after the first one was replaced.
    caption.factory = [] {
        auto field = std::make_shared<platform::TextField>();
        field->setText("Unlock");
        field->setWidth(80);
        field->setHeight(30);
        return field;
    };
    std::vector<platform::MovieClip::Frame> frames(3);
    const char* labels[] = {"_up", "_over", "_disabled"};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].labels = {labels[i]};
        frames[i].children = {caption};
    }
    return std::make_shared<platform::MovieClip>(frames);
}

// The texts of every visible field the button shows, in display order.
std::vector<std::string> captions(const platform::DisplayObjectContainer& button) {
    std::vector<std::string> out;
    // Looks at direct children alone; a field nested deeper in the button would not be counted.
    for (int i = 0; i < button.numChildren(); ++i) {
        const auto child = button.getChildAt(i);
        if (const auto* field = dynamic_cast<const platform::TextField*>(child.get());
            field != nullptr && field->visible()) {
            out.push_back(field->text());
        }
    }
    return out;
}

// A caption the toolkit replaced stays the only one through disable, enable, a new label and a
// second conversion on the disabled frame; the authored caption never shows beside it.
TEST_F(VessButtonTest, AReplacedCaptionShowsAloneOnEveryFrameTheToolkitMovesTo) {
    auto clip = authoredButton();
    stage->addChild(clip);
    auto label = VessButton::convertToButton(clip, "btn_text", std::string("Collect"));
    ASSERT_TRUE(label);
    EXPECT_EQ(captions(*clip), std::vector<std::string>{"Collect"});
    for (const auto& style : {VessButtonState::DISABLE_DARKEN, VessButtonState::DISABLE_NORMAL}) {
        // Moves the clip to another frame, where the timeline brings its own caption. If that one
        // were shown, the list would hold "Unlock" as well as "Collect".
        VessButton::disableButton(clip, style);
        EXPECT_EQ(clip->currentFrameLabel(), "_disabled");
        EXPECT_EQ(captions(*clip), std::vector<std::string>{"Collect"}) << style << ": disabled";
        VessButton::enableButton(clip);
        EXPECT_EQ(captions(*clip), std::vector<std::string>{"Collect"}) << style << ": enabled again";
    }
    // The owner writes a new label into the field it finds by name: the one on screen.
    auto named = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("btn_text"));
    ASSERT_TRUE(named);
    named->setText("Unlock now");
    EXPECT_EQ(captions(*clip), std::vector<std::string>{"Unlock now"});
    // Converted again from the disabled frame: back to frame 1, still one caption.
    VessButton::convertToButton(clip, "btn_text", std::string("Collect"));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(captions(*clip), std::vector<std::string>{"Collect"});
}

TEST_F(VessButtonTest, SingleUseDisablesTheOthersAndCallsBackOnce) {
    auto clip = addButton();
    auto sibling = buttontest::buttonClip();
    auto cousin = buttontest::buttonClip();
    stage->addChild(sibling);
    stage->addChild(cousin);
    std::vector<std::string> order;
    VessButton::convertToButton(clip, "", std::nullopt, false,
                                [&](platform::Event&) { order.push_back("owner's handler"); });
    VessButton::makeSingleUse(
        clip, VessButtonState::DISABLE_DARKEN,
        std::function<void(const VessButton::ButtonPtr&)>([&](const VessButton::ButtonPtr& b) {
            order.push_back(b == clip ? "callback with the button" : "callback with another");
        }),
        {sibling, nullptr, clip, cousin});
    // The list given above holds a null and the button itself, and both have to be tolerated.
    clip->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    // A direct dispatch reaches the listeners even with the mouse disabled. The owner's handler
    // therefore runs a second time, while the single-use callback has been used up, which gives
    // three entries in all.
    clip->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_EQ(order,
              (std::vector<std::string>{"owner's handler", "callback with the button", "owner's handler"}));
    // The sibling and the cousin were never converted, yet they take the same disabled look as the
    // clicked button.
    for (const auto* b : {clip.get(), sibling.get(), cousin.get()}) {
        EXPECT_EQ(look(*b), "quarter");
        EXPECT_FALSE(b->mouseEnabled());
    }

    auto plain = addButton();
    int calls = 0;
    // The callback may also take no argument; it is held to one call in the same way.
    VessButton::makeSingleUse(plain, VessButtonState::DISABLE_VISIBILITY, [&] { ++calls; });
    plain->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    plain->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(plain->visible());
}

TEST_F(VessButtonTest, AServiceCallButtonCarriesASpinnerOnItsCentre) {
    auto panel = std::make_shared<platform::Sprite>();
    panel->setX(40);
    stage->addChild(panel);
    auto clip = buttontest::buttonClip();
    panel->addChild(clip);
    VessButton::convertToButton(clip, "label_tf");
    VessButton::setAsServiceCallButton(clip);
    // The panel stands at x 40, so on the stage the button covers x 140..240 and its centre is at
    // 190.
    press(190, 125);
    release(190, 125);
    EXPECT_EQ(look(*clip), "quarter");
    EXPECT_FALSE(clip->mouseEnabled());
    // The spinner is added to the button's parent and not to the button, so both positions
    // compared below are in the panel's coordinates.
    auto spinner = panel->getChildByName(vess::ui::overlays::WorldLoadingScreen::SMALL_SPINNER_NAME);
    ASSERT_TRUE(spinner);
    EXPECT_DOUBLE_EQ(spinner->x() + spinner->width() / 2, clip->x() + clip->width() / 2);
    EXPECT_DOUBLE_EQ(spinner->y() + spinner->height() / 2, clip->y() + clip->height() / 2);
    // The caller takes it away after a successful call.
    vess::ui::overlays::WorldLoadingScreen::removeLoader(spinner);
    EXPECT_EQ(panel->getChildByName(vess::ui::overlays::WorldLoadingScreen::SMALL_SPINNER_NAME), nullptr);

    // Without a parent a button that is a container carries the spinner itself.
    auto lone = buttontest::buttonClip();
    EXPECT_TRUE(VessButton::showLoaderOnButton(lone));
    EXPECT_TRUE(lone->getChildByName(vess::ui::overlays::WorldLoadingScreen::SMALL_SPINNER_NAME));
}

} // namespace
