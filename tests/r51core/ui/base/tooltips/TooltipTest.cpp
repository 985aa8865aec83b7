/*
 * Exercises tooltips from geometry to events: anchor points on a target, placement of the tooltip
 * and its arrow, behaviour inside a layer, and the requests sent on roll-over and roll-out.
 * Sprites and text fields dispatch show and hide events, and the functions installed in the
 * tooltip manager receive them. The manager is a shared instance that keeps its first set of
 * functions until it is deactivated or reset, so a new set must wait for one of those calls. If a
 * maker function is installed as well, the request carries a ready tooltip, and the matching hide
 * request names the same one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/Game.h"
#include "r51core/events/TooltipEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/TooltipManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/base/tooltips/BaseTooltip.h"
#include "r51core/ui/base/tooltips/SpriteWithTooltip.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "support/VirtualTime.h"

using r51core::events::TooltipEvent;
using r51core::managers::GlobalEventManager;
using r51core::managers::TooltipManager;
using r51core::ui::BaseTooltip;
using r51core::ui::TooltipContents;

namespace {

// The size comes from the drawing, so the shape has to be filled and drawn before anything
// measures it. Serves as background, as arrow and as a non-text item in tooltip contents.
std::shared_ptr<platform::Sprite> rect(double w, double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics()->beginFill(0x804020);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

// A background of 100 x 40 and an arrow of 20 x 10, with the base's placement parameters.
class PlainTooltip : public BaseTooltip {
public:
    static constexpr const char* QUALIFIED_NAME = "tooltiptest::PlainTooltip";
    // The two shapes go into the base's own members, and their sizes are what the expected numbers
    // in the placement table are worked out from. Changing 100 x 40 or 20 x 10 means recalculating
    // that table.
    explicit PlainTooltip(ConstructionKey key) : BaseTooltip(key) {
        background_ = rect(100, 40);
        arrow_ = rect(20, 10);
    }
};

class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ClassRegistry::instance().registerClass<PlainTooltip>(PlainTooltip::QUALIFIED_NAME, {});
        // The application size must be set before a tooltip is placed, because the area it is kept
        // within is derived from it.
        r51core::Game::setAppWidth(800);
        r51core::Game::setAppHeight(600);
    }
    static std::shared_ptr<PlainTooltip> placed(const std::string& pos, double x, double y) {
        auto tt = r51core::ui::UIComponent::create<PlainTooltip>();
        // position() rounds the point it is given in place, so it needs a named variable and not a
        // temporary.
        platform::Point p(x, y);
        tt->position(p, pos);
        return tt;
    }
    testsupport::VirtualTime time;
};

TEST_F(TooltipTest, AnchorsAreTheMiddleOfTheEdgeTheArrowPointsAt) {
    struct Case {
        const char* pos;
        double x, y;
    };
    // The target spans x 100 to 140 and y 50 to 70. For "top" the tooltip sits below, so the
    // anchor is the middle of the lower edge: 100 + 40 / 2 = 120 and 50 + 20 = 70. For "left" it
    // is the middle of the right edge, 140 and 60. "middle" gives the target's top left corner,
    // not its centre.
    const Case cases[] = {
        {"top", 120, 70},    {"top_left", 120, 70},    {"top_right", 120, 70},
        {"bottom", 120, 50}, {"bottom_left", 120, 50}, {"bottom_right", 120, 50},
        {"left", 140, 60},   {"right", 100, 60},       {"middle", 100, 50},
    };
    const platform::Rectangle target(100, 50, 40, 20);
    for (const auto& c : cases) {
        auto p = TooltipManager::getPointByPosition(target, c.pos);
        EXPECT_EQ(p.x, c.x) << c.pos;
        EXPECT_EQ(p.y, c.y) << c.pos;
        // Offsets are simply added after the anchor is found: "top" moves from 120, 70 to 125, 67.
        auto moved = TooltipManager::getPointByPosition(target, c.pos, 5, -3);
        EXPECT_EQ(moved.x, c.x + 5) << c.pos;
        EXPECT_EQ(moved.y, c.y - 3) << c.pos;
    }
}

// The tooltip and arrow positions by arrow position, with the base defaults, on an 800 x 600
// application (the area runs from -150 to 950 and 750).
TEST_F(TooltipTest, PlacementByArrowPosition) {
    // px and py are the point aimed at, x and y the resulting tooltip position, and the arrow
    // values are relative to the tooltip.
    struct Case {
        const char* pos;
        double px, py;
        double x, y, arrowX, arrowY, arrowRotation;
    };
    // Centred positions subtract half the background, so "bottom" at 300 gives x 300 - 50 = 250.
    // Corner positions leave 20 on the short side: "top_left" gives 300 - 20 = 280 and "top_right"
    // 300 - 80 = 220. When "bottom" aims at -200, x would be -250 and is pulled back to -150, but
    // the arrow stays at 60, so it no longer points at the target. At y -150 both "left" and
    // "right" work out to -170, and only "left" is brought back to -150.
    const Case cases[] = {
        {"bottom", 300, 200, 250, 150, 60, 39, 0},  // 200 - 40 - 10; arrow round(40 - 0.75 x 2)
        {"top", 300, 200, 250, 208, 40, 2, 180},    // arrow turned: still 20 x 10
        {"left", 300, 200, 300, 180, 2, 10, 90},    // 20 x 10 turned a quarter: 10 wide, 20 high
        {"right", 300, 200, 190, 180, 97, 30, -90}, // 300 - 100 - 10
        {"top_left", 300, 200, 280, 208, 10, 2, 180},
        {"top_right", 300, 200, 220, 208, 70, 2, 180},
        {"bottom_left", 300, 200, 280, 150, 30, 38, 0}, // arrow y round(40 - 2.5)
        {"bottom_right", 300, 200, 220, 150, 90, 38, 0},
        {"bottom", 10, 200, -40, 150, 60, 39, 0},    // inside the area: not moved
        {"bottom", -200, 200, -150, 150, 60, 39, 0}, // 100 beyond the area: pulled back by it
        {"bottom", 300, 30, 250, -20, 60, 39, 0},
        {"bottom", 300, -120, 250, -150, 60, 39, 0},    // above the area: pulled down
        {"right", 300, -150, 190, -170, 97, 30, -90},   // "right" never moves vertically
        {"left", 300, -150, 300, -150, 2, 10, 90},      // "left" does
        {"top_left", -400, 200, -420, 208, 10, 2, 180}, // corners never move horizontally
    };
    for (const auto& c : cases) {
        auto tt = placed(c.pos, c.px, c.py);
        // Several rows share a position name, so the coordinates are needed to tell which one
        // failed.
        std::string label = std::string(c.pos) + " at " + std::to_string(c.px) + "," + std::to_string(c.py);
        EXPECT_EQ(tt->x(), c.x) << label;
        EXPECT_EQ(tt->y(), c.y) << label;
        EXPECT_EQ(tt->arrow()->x(), c.arrowX) << label;
        EXPECT_EQ(tt->arrow()->y(), c.arrowY) << label;
        EXPECT_EQ(tt->arrow()->rotation(), c.arrowRotation) << label;
        // Drawn above the background.
        EXPECT_EQ(tt->display()->getChildIndex(tt->arrow().get()), tt->display()->numChildren() - 1) << label;
    }
}

TEST_F(TooltipTest, APointIsRoundedInPlaceAndAnUnknownPositionKeepsTheArrow) {
    auto tt = placed("bottom", 300, 200);
    // 10.5 rounds up to 11 and 20.4 down to 20. An unknown position puts the tooltip's origin on
    // the rounded point, and the arrow keeps the x of 60 from the "bottom" placement made first.
    platform::Point p(10.5, 20.4);
    tt->position(p, "sideways");
    EXPECT_EQ(p.x, 11);
    EXPECT_EQ(p.y, 20);
    EXPECT_EQ(tt->x(), 11);
    EXPECT_EQ(tt->y(), 20);
    EXPECT_EQ(tt->arrow()->x(), 60);
}

TEST_F(TooltipTest, APressOnATooltipReachesNoneOfItsHolders) {
    auto stage = std::make_shared<platform::Stage>(800, 600);
    auto root = std::make_shared<platform::Sprite>();
    // The root has to be on the stage, so that a press that did bubble up from the tooltip would
    // reach both holders.
    stage->addChild(root);
    r51core::ui::LayerManager layers(root);
    auto layer = std::make_shared<r51core::ui::Layer>(300, nullptr, "popupTooltips");
    layers.addLayer(layer);
    // Aimed at 300, 200 the tooltip lies at 250, 150 and its background covers 250 to 350 by 150
    // to 190, so the pointer at 300, 170 is in its middle.
    auto tt = placed("bottom", 300, 200);
    layer->addComponent(tt);
    std::vector<std::string> heard;
    // Declared after the list the listeners write to by reference, so the handles are destroyed
    // before it.
    std::vector<platform::ScopedListener> handles;
    for (const char* type :
         {platform::MouseEvent::CLICK, platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_UP})
        for (auto* holder : {static_cast<platform::EventDispatcher*>(root.get()),
                             static_cast<platform::EventDispatcher*>(stage.get())})
            handles.emplace_back(
                holder->addEventListener(type, [&heard, type](platform::Event&) { heard.push_back(type); }));
    stage->handlePointerMove(300, 170);
    stage->handlePointerDown(300, 170);
    stage->handlePointerUp(300, 170);
    EXPECT_TRUE(heard.empty());
    // Proves that the listeners work, so the empty list above is not just a missing registration.
    // A single entry is expected although root and stage both listen: root has nothing at this
    // spot, so only the stage hears the press.
    stage->handlePointerDown(700, 500); // elsewhere: heard
    EXPECT_EQ(heard, std::vector<std::string>{"mouseDown"});
}

TEST_F(TooltipTest, ATooltipThatDisposesWhenRemovedGoesWithItsLayer) {
    auto root = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layers(root);
    auto layer = std::make_shared<r51core::ui::Layer>(300);
    layers.addLayer(layer);
    auto kept = placed("bottom", 0, 0);
    auto gone = placed("bottom", 0, 0);
    // The two tooltips differ in this flag alone. The local pointers keep both objects alive after
    // removal, so their disposed state can still be read.
    gone->disposeWhenRemoved = true;
    layer->addComponent(kept);
    layer->addComponent(gone);
    layer->removeComponent(*kept);
    layer->removeComponent(*gone);
    EXPECT_FALSE(kept->isDisposed());
    EXPECT_TRUE(gone->isDisposed());
}

TEST_F(TooltipTest, TheManagerInstallsOneSetOfFunctionsWhileActive) {
    auto& manager = TooltipManager::instance();
    std::vector<std::string> calls;
    // Builds a handler that records its own name and the event type. The name is captured by copy
    // because the argument is a temporary that is gone when the event arrives.
    auto fn = [&calls](const std::string& name) {
        return [&calls, name](TooltipEvent& e) { calls.push_back(name + ":" + e.type()); };
    };
    // The second call is ignored while the first set is installed. That set has no update
    // function, so three events leave only two entries.
    manager.activate(fn("first show"), fn("first hide"));
    manager.activate(fn("second show"), fn("second hide"), fn("second update"));
    auto& bus = GlobalEventManager::instance();
    bus.dispatchEvent(TooltipEvent(TooltipEvent::SHOW_TOOLTIP, "x"));
    bus.dispatchEvent(TooltipEvent(TooltipEvent::HIDE_TOOLTIP));
    bus.dispatchEvent(TooltipEvent(TooltipEvent::UPDATE_TOOLTIP_POSITION));
    EXPECT_EQ(calls, (std::vector<std::string>{"first show:Show_Tooltip", "first hide:Hide_Tooltip"}));

    calls.clear();
    // Deactivating stops the delivery of events and frees the place for another set. With no maker
    // installed, asking for a tooltip gives null.
    manager.deactivate();
    bus.dispatchEvent(TooltipEvent(TooltipEvent::SHOW_TOOLTIP, "x"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager.getToolTipGivenParams("x"), nullptr);
    // The same second set that was refused before now takes hold, this time with a maker as the
    // fourth argument.
    manager.activate(fn("second show"), fn("second hide"), fn("second update"),
                     [](const TooltipContents&, const platform::amf::Value&, int) {
                         return r51core::ui::UIComponent::create<PlainTooltip>();
                     });
    bus.dispatchEvent(TooltipEvent(TooltipEvent::UPDATE_TOOLTIP_POSITION));
    EXPECT_EQ(calls, std::vector<std::string>{"second update:Update_Tooltip_Position"});
    EXPECT_NE(manager.getToolTipGivenParams("x"), nullptr);
}

TEST_F(TooltipTest, TextContentsGoToStrOtherContentsToTheColumn) {
    // Text leaves the column null, and a list leaves str unset, so a receiver can tell the two
    // kinds apart by which one is filled.
    TooltipEvent text(TooltipEvent::SHOW_TOOLTIP, "hello");
    EXPECT_EQ(text.str, "hello");
    EXPECT_TRUE(text.columnContents.isNull());
    TooltipEvent list(TooltipEvent::SHOW_TOOLTIP, TooltipContents::list({std::string("a"), rect(1, 1)}));
    EXPECT_FALSE(list.str);
    EXPECT_EQ(list.columnContents.items().size(), 2u);
    EXPECT_EQ(list.arrowPos, "bottom");
    EXPECT_EQ(list.width, 50);
}

// A sprite with contents asks on roll-over with a tooltip of its own making, and names it on
// roll-out; without contents it asks nothing.
class Asker : public r51core::ui::SpriteWithTooltip {
public:
    using SpriteWithTooltip::arrowPos;
    using SpriteWithTooltip::SpriteWithTooltip;
    using SpriteWithTooltip::textParams;
    using SpriteWithTooltip::tooltipContents;
    using SpriteWithTooltip::tooltipOffsetX;
    using SpriteWithTooltip::tooltipOffsetY;
};

TEST_F(TooltipTest, SpritesAskForTheirTooltipOnRollOver) {
    std::vector<TooltipEvent> seen;
    // Show and hide go into one list, so its order also shows the order of the requests. Events
    // are stored as copies, as the handlers receive references.
    TooltipManager::instance().activate([&](TooltipEvent& e) { seen.push_back(e); },
                                        [&](TooltipEvent& e) { seen.push_back(e); }, nullptr,
                                        [](const TooltipContents&, const platform::amf::Value&, int) {
                                            return r51core::ui::UIComponent::create<PlainTooltip>();
                                        });
    auto parent = std::make_shared<platform::Sprite>();
    // Parent at 50 plus sprite at 10 gives the expected base x of 60, which shows that the
    // rectangle is not in the parent's coordinates.
    parent->setX(50);
    auto sprite = r51core::assets::WaitingForAssetsSprite::create<Asker>();
    sprite->graphics()->beginFill(0);
    sprite->graphics()->drawRect(0, 0, 30, 20);
    sprite->setX(10);
    parent->addChild(sprite);

    sprite->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OVER, false));
    EXPECT_TRUE(seen.empty()) << "the empty text asks for nothing";

    // The offsets lose their fraction towards zero: 3.7 becomes 3, where rounding would give 4,
    // and -2.2 becomes -2, where rounding down would give -3.
    sprite->setTooltip("Gold", platform::amf::Value::null(), "left", 3.7, -2.2);
    sprite->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OVER, false));
    sprite->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OUT, false));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type(), TooltipEvent::SHOW_TOOLTIP);
    EXPECT_FALSE(seen[0].str) << "the sprite sends its own tooltip, not its text";
    ASSERT_TRUE(seen[0].toolTip);
    EXPECT_EQ(seen[0].baseRect->x, 60);
    EXPECT_EQ(seen[0].baseRect->width, 30);
    EXPECT_EQ(seen[0].arrowPos, "left");
    EXPECT_EQ(seen[0].xOffset, 3);
    EXPECT_EQ(seen[0].yOffset, -2);
    EXPECT_EQ(seen[1].type(), TooltipEvent::HIDE_TOOLTIP);
    // The same pointer in both events lets the receiver hide exactly the tooltip that was shown.
    EXPECT_EQ(seen[1].toolTip, seen[0].toolTip);

    // No contents given: the earlier ones stay; position and offsets go back.
    sprite->setTooltip(TooltipContents());
    EXPECT_EQ(sprite->tooltipContents.text(), "Gold");
    EXPECT_EQ(sprite->arrowPos, "bottom");
    EXPECT_EQ(sprite->tooltipOffsetX, 0);
    sprite->removeTooltip();
    // Emptied first, so that the check below sees only what the roll-over after removal sends.
    seen.clear();
    sprite->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OVER, false));
    EXPECT_TRUE(seen.empty());
}

TEST_F(TooltipTest, TextFieldsAskWithTheirTextAndTakeThePointer) {
    // This fixture does not derive from the one with the metrics double, so the double is
    // installed here before the first field is created and taken out again at the end.
    platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
    std::vector<TooltipEvent> seen;
    TooltipManager::instance().activate([&](TooltipEvent& e) { seen.push_back(e); },
                                        [&](TooltipEvent& e) { seen.push_back(e); });
    auto field = r51core::ui::CustomTextField::createTextField("42");
    EXPECT_FALSE(field->mouseEnabled() && field->tooltipContents().present());
    // Set to something other than the default first, so that finding "bottom" afterwards proves
    // that setting contents resets it.
    field->arrowPos = "top";
    field->setTooltipContents("Forty-two");
    EXPECT_TRUE(field->mouseEnabled());
    EXPECT_EQ(field->arrowPos, "bottom");
    field->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OVER, false));
    field->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OUT, false));
    // Both elements are read below, so a missing request must end the test here.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].str, "Forty-two");
    EXPECT_FALSE(seen[0].toolTip) << "no maker installed: the show function makes it";
    EXPECT_TRUE(seen[0].baseRect);
    EXPECT_EQ(seen[1].type(), TooltipEvent::HIDE_TOOLTIP);

    // With a maker the field's hide request names the tooltip its show request brought.
    TooltipManager::instance().reset();
    seen.clear();
    // Takes effect only because of the reset above; with the earlier functions still installed
    // this call would be ignored and no maker would be present.
    TooltipManager::instance().activate([&](TooltipEvent& e) { seen.push_back(e); },
                                        [&](TooltipEvent& e) { seen.push_back(e); }, nullptr,
                                        [](const TooltipContents&, const platform::amf::Value&, int) {
                                            return r51core::ui::UIComponent::create<PlainTooltip>();
                                        });
    field->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OVER, false));
    field->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OUT, false));
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_TRUE(seen[0].toolTip);
    EXPECT_EQ(seen[1].toolTip, seen[0].toolTip);
    // The installed double is shared state, so it is removed to keep it from reaching tests that
    // run later.
    platform::TextMetrics::install(nullptr);
}

} // namespace
