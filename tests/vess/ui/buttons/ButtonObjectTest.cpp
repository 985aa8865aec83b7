/*
 * Checks three kinds of button: VessButton made from parameters, GenericLabelButton fed with ready
 * art, and GpuButton driven by touch events. VessButton tests parse or fill a parameter struct,
 * add live sprites, create the button and then dispatch mouse events or call its setters. The
 * label button tests replace the asset loading, so a button is complete as soon as create returns.
 * Several tests are sequences in which each step relies on the state left by the one before, so
 * their order matters.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "backend/GatewayFixture.h"
#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/TouchEvent.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/ui/R51UIFilters.h"
#include "r51core/ui/base/buttons/BasicButtonFunctionality.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/buttons/GpuButton.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonParams.h"

namespace {

using platform::MouseEvent;
using platform::amf::Value;
using r51core::assets::WaitingForAssetsSprite;
using r51core::ui::R51UIFilters;
using vess::ui::GenericLabelButton;
using vess::ui::GpuButton;
using vess::ui::VessButton;
using vess::ui::VessButtonParams;

Value obj(const std::string& json) {
    return platform::Json::parse(json);
}

// The drawn content is what gives the shape a width and height for a button to measure.
std::shared_ptr<platform::Shape> rect(double w, double h, std::uint32_t color = 0x888888) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(color);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

class ButtonObjectTest : public buttontest::ButtonFixture {};

TEST_F(ButtonObjectTest, ParamsDefaultsAndTheirDerivedFontParameters) {
    struct Case {
        const char* json;
        bool resize;
        int textSize;
        double lineSpacing; // of the given font parameters (3), unless set to 0
        const char* alignment;
    };
    // A label in contents turns resize on unless resize is given. Font size 12 sets the line
    // spacing to 0, while 13 keeps the given 3. An alignment inside fontParams is not overwritten
    // by the default "left", and an unknown key is ignored.
    const Case cases[] = {
        {R"({"fontParams":{"lineSpacing":3}})", false, 16, 3, "left"},
        {R"({"contents":"OK","fontParams":{"lineSpacing":3}})", true, 16, 3, "left"},
        {R"({"contents":"OK","resize":false,"fontParams":{"lineSpacing":3}})", false, 16, 3, "left"},
        {R"({"fontSize":12,"fontParams":{"lineSpacing":3}})", false, 12, 0, "left"},
        {R"({"fontSize":13,"nonsense":7,"fontParams":{"lineSpacing":3}})", false, 13, 3, "left"},
        {R"({"textAlignment":"center","fontParams":{"lineSpacing":3}})", false, 16, 3, "center"},
        {R"({"fontParams":{"lineSpacing":3,"textAlignment":"right"}})", false, 16, 3, "right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        VessButtonParams p(obj(c.json));
        EXPECT_EQ(p.resolvedResize(), c.resize);
        EXPECT_EQ(p.wMargin, 8);
        EXPECT_EQ(p.hMargin, 2);
        EXPECT_EQ(p.padding, 4);
        EXPECT_EQ(p.color, "purple");
        EXPECT_EQ(p.maxTextWidth, -1);
        EXPECT_TRUE(p.enabled);
        // No case gives textSize or padding inside fontParams, so both must be merged in from the
        // button's own settings without losing what was given there.
        EXPECT_EQ(p.fontParams.get("textSize").asInt(), c.textSize);
        EXPECT_EQ(p.fontParams.get("padding").asInt(), 4);
        EXPECT_EQ(p.fontParams.get("lineSpacing").asNumber(), c.lineSpacing);
        EXPECT_EQ(p.fontParams.get("textAlignment").asString(), c.alignment);
    }
}

TEST_F(ButtonObjectTest, ATextButtonIsSizedToItsLabelPlusMargins) {
    VessButtonParams p(obj(R"({"contents":"OK"})"));
    // A live sprite has no JSON form, so it is set on the parsed parameters, before the button is
    // made from them.
    p.bg = rect(10, 10);
    auto button = VessButton::createButtonParams(nullptr, p);
    auto label = button->textField();
    ASSERT_NE(label, nullptr);
    // The default margins of 8 and 2 count on both sides, hence 16 and 4. The sum is rounded up to
    // whole pixels and replaces the 10 x 10 the background was drawn with.
    EXPECT_EQ(button->backgroundSprite()->width(), std::ceil(label->width() + 16));
    EXPECT_EQ(button->backgroundSprite()->height(), std::ceil(label->height() + 4));
    EXPECT_EQ(label->x(), 8);
    EXPECT_EQ(label->y(), 2);
    EXPECT_EQ(button->getChildAt(button->numChildren() - 1), label) << "the label is on top";

    button->setButtonWidth(200);
    EXPECT_EQ(button->backgroundSprite()->width(), 200);
    // A width set by hand centres the label in place of the 8 px margin; the half pixel of
    // tolerance allows for rounding.
    EXPECT_NEAR(label->x(), std::round((200 - label->width()) / 2), 0.5);

    // Without contents there is nothing to size to: the background stays 60 x 20 and the margins
    // are half of that, 30 and 10.
    VessButtonParams plain;
    plain.bg = rect(60, 20);
    auto fixed = VessButton::createButtonParams(nullptr, plain);
    EXPECT_EQ(fixed->backgroundSprite()->width(), 60);
    EXPECT_EQ(fixed->horizontalMargin(), 30);
    EXPECT_EQ(fixed->verticalMargin(), 10);
    EXPECT_THROW(fixed->setText("x"), platform::Error) << "no label";

    VessButtonParams picture;
    picture.bg = rect(60, 20);
    picture.contents = std::shared_ptr<platform::DisplayObject>(rect(5, 5));
    auto pictured = VessButton::createButtonParams(nullptr, picture);
    // Caught by hand and not with EXPECT_THROW, because the missing label above throws the same
    // type and only the message tells the two cases apart.
    try {
        pictured->setText("x");
        FAIL() << "a display-object label takes no text";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), VessButton::TEXT_ON_NON_TEXT_LABEL_ERROR);
    }
}

TEST_F(ButtonObjectTest, ClicksGoToTheHandlerByStateWithTheirParametersAndAlwaysSound) {
    // Disabled from the start, so the ghosted filters have to be applied while the button is being
    // made and not only in setEnabled.
    VessButtonParams p(obj(R"({"contents":"Go","enabled":false})"));
    p.bg = rect(10, 10);
    std::vector<std::string> calls;
    p.clickFunc = [&](platform::Event&, const std::vector<Value>& args) {
        calls.push_back("click " + std::to_string(args.size()));
    };
    p.clickParams = {Value("a"), Value("b")};
    auto button = VessButton::createButtonParams(nullptr, p);
    EXPECT_EQ(button->filters().size(), R51UIFilters::GHOSTED().size());
    EXPECT_FALSE(button->filters().empty()) << "ghosted at once";
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_TRUE(calls.empty()) << "disabled, and no disabled handler";
    EXPECT_EQ(clickSounds(), 1);
    // The counter is cleared between clicks so that each later check sees the sound of one click
    // alone.
    resetClickSounds();

    button->disabledClickFunc = [&](platform::Event&, const std::vector<Value>&) {
        calls.push_back("disabled");
    };
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_EQ(clickSounds(), 1) << "a disabled click sounds too";
    resetClickSounds();
    button->setEnabled(true);
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_EQ(calls, (std::vector<std::string>{"disabled", "click 2"}));
    // A click hands the parameters to the handler without using them up, so the next click would
    // get the same two.
    EXPECT_EQ(button->clickParams.size(), 2u);
    EXPECT_EQ(clickSounds(), 1);
}

TEST_F(ButtonObjectTest, StateSpritesFollowSelectionRolloverAndToggling) {
    // Four equal rectangles but separate objects: the checks go by parent and child index, so
    // identity alone tells which state is shown.
    auto bg = rect(50, 20), over = rect(50, 20), sel = rect(50, 20), tog = rect(50, 20);
    VessButtonParams p;
    p.bg = bg;
    p.bg_over = over;
    p.bg_selected = sel;
    p.bg_toggled = tog;
    auto button = VessButton::createButtonParams(nullptr, p);
    platform::Event rollOver(MouseEvent::ROLL_OVER), rollOut(MouseEvent::ROLL_OUT);

    button->onRollOver(rollOver);
    EXPECT_EQ(over->parent(), button.get());
    EXPECT_EQ(bg->parent(), nullptr);
    // The rollover sprite is still up from the step before, so this shows that disabling removes
    // it without waiting for a roll-out.
    button->setEnabled(false);
    EXPECT_EQ(over->parent(), nullptr) << "disabling puts the background back at once";
    EXPECT_EQ(button->getChildAt(0), bg);
    button->onRollOver(rollOver);
    EXPECT_EQ(over->parent(), nullptr) << "no rollover while disabled";

    // Selecting disables the button and deselecting enables it, even though it had been disabled
    // by hand beforehand. The earlier state is not restored, so a caller who wants it to stay
    // disabled must call setEnabled(false) again.
    button->setSelected(true);
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(button->getChildAt(0), sel);
    button->setSelected(false);
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(button->getChildAt(0), bg);
    EXPECT_TRUE(button->filters().empty()) << "the ghosted look is cleared";

    button->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_TRUE(button->toggled()) << "a click flips a button with a toggled sprite";
    button->onRollOver(rollOver);
    EXPECT_EQ(button->getChildAt(0), over);
    EXPECT_EQ(button->getChildAt(1), tog) << "the rollover goes beneath the toggled sprite";
    EXPECT_EQ(bg->parent(), nullptr);
    // Toggled is still set, so rolling out brings back the toggled sprite and not the plain
    // background.
    button->onRollOut(rollOut);
    EXPECT_EQ(button->getChildAt(0), tog);
    button->setEnabled(false);
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_FALSE(button->toggled()) << "a disabled button still toggles";
}

// Passes null for every argument after the key, so the base constructor never receives the object
// itself and throws before an instance exists.
class NotItself : public r51core::ui::BasicButtonFunctionality {
public:
    explicit NotItself(ConstructionKey key)
        : BasicButtonFunctionality(key, nullptr, nullptr, nullptr, nullptr) {}
};

TEST_F(ButtonObjectTest, OnlyASubclassPassingItselfConstructsTheBase) {
    try {
        (void)WaitingForAssetsSprite::create<NotItself>();
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), r51core::ui::BasicButtonFunctionality::ABSTRACT_ERROR);
    }
}

// --- the label button, on art given without the pipeline

class ArtLabelButton : public GenericLabelButton {
public:
    // The descriptor only has to be non-null, since a null one makes the base constructor throw;
    // the overrides below never load it. NAN for explicitW means that no width is asked for.
    ArtLabelButton(ConstructionKey key, std::shared_ptr<platform::Sprite> art, std::string label,
                   std::function<void(GenericLabelButton&)> cb, double explicitW = NAN)
        : GenericLabelButton(key,
                             r51core::assets::AssetDescriptor::makeAssetDescriptor("$CATALOG$/lib/btn.clip"),
                             std::move(label), std::move(cb)),
          art_(std::move(art)) {
        // This and art_ are set after the base constructor has run, so the asset step must start
        // later than construction. A virtual call from the base constructor would not reach the
        // overrides below.
        explicitWidth_ = explicitW;
    }

protected:
    // Reports completion inside the call, with no loading, so the button is built by the time
    // create returns and tests need no wait.
    void startDownloadingAssets() override {
        platform::Event done(r51core::assets::AssetWaiter::INSTANCES_COMPLETE_EVENT);
        onAssetsAndInstancesComplete(done);
    }
    // Returns the same sprite whatever is asked for. The button widens that sprite and takes the
    // label out of it, so one art object must serve one button only.
    std::shared_ptr<platform::Sprite> getSpriteAsset(const r51core::assets::AssetDescriptorPtr&,
                                                     r51core::assets::IAssetsContentRequester*,
                                                     bool) override {
        return art_;
    }

private:
    std::shared_ptr<platform::Sprite> art_;
};

class GenericLabelButtonTest : public buttontest::ButtonFixture {
protected:
    // The test framework makes a new fixture for each test, so every test starts with an empty
    // recorder.
    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    void SetUp() override {
        ButtonFixture::SetUp();
        // The registry is a shared instance, so the recorder has to be installed before a test
        // creates a button that may report to it.
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
    }
    // A 100-wide button with its label field at x 10.
    static std::shared_ptr<platform::Sprite> art(bool withLabel = true) {
        auto clip = buttontest::buttonClip();
        if (!withLabel) {
            clip->removeChild(clip->getChildByName("label_tf").get());
        }
        // Placed at the origin so that a press at (50, 25) falls within the 100 px wide button.
        clip->setX(0);
        clip->setY(0);
        return clip;
    }
};

TEST_F(GenericLabelButtonTest, TheArtWidensToTheLabelOrKeepsTheWantedWidth) {
    struct Case {
        const char* name;
        std::string label;
        double explicitWidth;
    };
    const Case cases[] = {
        {"narrow label", "OK", NAN},
        {"wide label", "A label far wider than the button art", NAN},
        {"explicit 300", "OK", 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New art for every case, because the previous button has already changed the width and
        // children of its own.
        auto b = WaitingForAssetsSprite::create<ArtLabelButton>(art(), c.label, nullptr, c.explicitWidth);
        ASSERT_TRUE(b->isAllReady());
        ASSERT_NE(b->label(), nullptr);
        // NAN compares unequal even to itself, hence isnan. The label needs 10 px on each side:
        // "OK" leaves the art at 100, the long label widens it to its own width plus 20, and an
        // explicit 300 holds while the label fits inside it.
        const double wanted = std::isnan(c.explicitWidth) ? 100 : c.explicitWidth;
        EXPECT_DOUBLE_EQ(b->art()->width(), std::max(wanted, b->label()->width() + 20));
        EXPECT_DOUBLE_EQ(b->label()->x(), (b->art()->width() - b->label()->width()) / 2);
        EXPECT_EQ(b->label()->parent(), b.get()) << "the label is not stretched with the art";
        EXPECT_EQ(b->label()->text(), c.label);
    }
}

TEST_F(GenericLabelButtonTest, ItClicksOnceWithoutASound) {
    int calls = 0;
    GenericLabelButton* seen = nullptr;
    auto b = WaitingForAssetsSprite::create<ArtLabelButton>(art(), "OK", [&](GenericLabelButton& btn) {
        ++calls;
        seen = &btn;
    });
    stage->addChild(b);
    // The first press and release uses the button up; the second lands on the same spot and must
    // not reach the callback.
    for (int i = 0; i < 2; ++i) {
        press(50, 25);
        release(50, 25);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(b->mouseEnabled()) << "single use";
    EXPECT_EQ(seen, b.get());
    EXPECT_EQ(clickSounds(), 0);
}

TEST_F(GenericLabelButtonTest, MissingArtPartsAndDescriptorsFailClearly) {
    // Missing art parts do not throw: create still returns a button, its label is null, and one
    // refresh request reaches the popup recorder. Callers therefore have to check label().
    auto broken = WaitingForAssetsSprite::create<ArtLabelButton>(art(false), "OK", nullptr);
    EXPECT_EQ(broken->label(), nullptr);
    EXPECT_EQ(popups->refreshes.size(), 1u) << "art without its label asks for the refresh";

    // Uses the plain class, because ArtLabelButton always supplies a descriptor and could not
    // reach this error.
    try {
        (void)WaitingForAssetsSprite::create<GenericLabelButton>(nullptr, "OK");
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), GenericLabelButton::NO_DESCRIPTOR_ERROR);
    }
}

// --- the GPU button

TEST(GpuButtonTest, PressShrinksAndDragsBeyondTheMarginCancel) {
    struct Case {
        const char* name;
        double dragBeyond; // pixels right of the right edge of the pressed button
        bool comeBack;
        bool clicked;
    };
    const Case cases[] = {
        {"tap", 0, false, true},
        {"40 out still clicks", 40, false, true},
        {"60 out cancels", 60, false, false},
        {"60 out and back cancels", 60, true, false},
    };
    namespace gpu = platform::gpu;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<gpu::Sprite>();
        auto quad = std::make_shared<gpu::Quad>(100, 50);
        auto button = std::make_shared<GpuButton>(quad);
        root->addChild(button);
        int clicks = 0, leaked = 0;
        // Both listeners sit on the root, above the button: CLICKED has to bubble up to it, while
        // TOUCH must not get that far.
        platform::ScopedListener l =
            root->addEventListener(GpuButton::CLICKED, [&](platform::Event&) { ++clicks; });
        platform::ScopedListener t =
            root->addEventListener(gpu::TouchEvent::TOUCH, [&](platform::Event&) { ++leaked; });
        auto touch = [&](gpu::TouchPhase phase, double x, double y) {
            gpu::Touch tp;
            tp.phase = phase;
            tp.globalX = x;
            tp.globalY = y;
            // Touches start at the quad, the child of the button, so they pass through the button
            // on their way up to the root.
            tp.target = quad;
            gpu::TouchEvent e({tp});
            quad->dispatchEvent(e);
        };
        touch(gpu::TouchPhase::Began, 50, 25);
        EXPECT_DOUBLE_EQ(button->x(), 4.5);
        EXPECT_DOUBLE_EQ(button->scaleX(), 0.9);
        // The pressed button is 90 wide from x = 4.5, so its right edge is at 94.5. A release 40
        // px further, at 134.5, still clicks and a move to 154.5 cancels, which puts the margin
        // between 40 and 60 px.
        const double right = 4.5 + 90;
        touch(gpu::TouchPhase::Moved, right + c.dragBeyond, 25);
        // Once cancelled, a touch stays cancelled: it ends at x = 50, well inside the button, and
        // still sends no click.
        if (c.comeBack) {
            touch(gpu::TouchPhase::Moved, 50, 25);
        }
        touch(gpu::TouchPhase::Ended, c.comeBack ? 50 : right + c.dragBeyond, 25);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        // Clicked or cancelled, the button must return to its place and full size, or the next
        // press would shrink it from the wrong start.
        EXPECT_EQ(button->x(), 0);
        EXPECT_EQ(button->scaleX(), 1);
        EXPECT_EQ(leaked, 0) << "touches stop at the button";
    }
}

} // namespace
