/*
 * Feeds raw pointer, wheel, touch, gesture and key input into the stage and checks which events
 * reach which objects, and in what order. The stage finds the object under the point and compares
 * it with the one hovered or pressed before; listeners record what arrives, and the tests compare
 * those records with expected lists. Hover and press carry over from one call to the next, so the
 * order of the calls matters, and setup moves are followed by take to discard their lines. Tests
 * that depend on time advance the fixture's clock instead of waiting.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Multitouch.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TransformGestureEvent.h"

using displaytest::box;
using displaytest::Log;
using platform::Event;
using platform::MouseEvent;
using platform::Sprite;
using platform::TouchEvent;
using platform::TouchPhase;
using Lines = std::vector<std::string>;

namespace {

const std::vector<std::string> kPointer = {
    MouseEvent::MOUSE_OVER,   MouseEvent::MOUSE_OUT,  MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT,
    MouseEvent::MOUSE_DOWN,   MouseEvent::MOUSE_UP,   MouseEvent::CLICK,     MouseEvent::RELEASE_OUTSIDE,
    MouseEvent::DOUBLE_CLICK, MouseEvent::MOUSE_WHEEL};

// stage
//   panel (0,0 200x200)
//     a (10,10 50x50)
//     b (100,10 50x50)
//   other (300,0 100x100)
class InputRouting : public displaytest::StageFixture {
protected:
    InputRouting() {
        panel = box("panel", 0, 0, 200, 200);
        a = box("a", 10, 10, 50, 50);
        b = box("b", 100, 10, 50, 50);
        other = box("other", 300, 0, 100, 100);
        panel->addChild(a);
        panel->addChild(b);
        stage->addChild(panel);
        stage->addChild(other);
        // Only the target's own listeners count: record at-target and own non-bubbling events.
        for (auto& [obj, name] :
             std::vector<std::pair<platform::EventDispatcher*, std::string>>{{stage.get(), "stage"},
                                                                             {panel.get(), "panel"},
                                                                             {a.get(), "a"},
                                                                             {b.get(), "b"},
                                                                             {other.get(), "other"}}) {
            for (const auto& type : kPointer) {
                // obj and name are copied into the listener because the vector they come from ends
                // with the loop. The copies are spelled out because structured bindings cannot be
                // captured directly before C++20.
                handles.emplace_back(obj->addEventListener(type, [this, obj = obj, name = name](Event& e) {
                    // A press on a also bubbles to panel and stage, which listen for it as well;
                    // this check keeps it to the single line a:mouseDown.
                    if (e.target() == obj) {
                        lines.push_back(name + ":" + e.type());
                    }
                }));
            }
        }
    }
    Lines take() { return std::exchange(lines, {}); }

    std::shared_ptr<Sprite> panel, a, b, other;
    Lines lines;
    // Declared last, so the listeners go away before the lines they write to. They hold raw
    // pointers and keep no sprite alive, which the tests that destroy a sprite depend on.
    std::vector<platform::ScopedListener> handles;
};

} // namespace

TEST_F(InputRouting, OverOutAndRollSequences) {
    struct Step {
        double x, y;
        Lines expected;
    };
    // Each step starts from where the last one left the pointer. mouseOut and mouseOver go to the
    // innermost object left and entered; rollOut goes outward and rollOver inward through the
    // objects that are not on both ancestor chains. From a to b the panel is on both, so it gets
    // no roll event, and the stage is rolled over just once, on entry.
    const std::vector<Step> steps = {
        {500, 500, {"stage:rollOver", "stage:mouseOver"}},
        {20, 20, {"stage:mouseOut", "panel:rollOver", "a:rollOver", "a:mouseOver"}},
        {25, 25, {}}, // same target: nothing
        {110, 20, {"a:mouseOut", "a:rollOut", "b:rollOver", "b:mouseOver"}},
        {180, 180, {"b:mouseOut", "b:rollOut", "panel:mouseOver"}},
        {350, 50, {"panel:mouseOut", "panel:rollOut", "other:rollOver", "other:mouseOver"}},
        {20, 20, {"other:mouseOut", "other:rollOut", "panel:rollOver", "a:rollOver", "a:mouseOver"}},
        {600, 20, {"a:mouseOut", "a:rollOut", "panel:rollOut", "stage:mouseOver"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        stage->handlePointerMove(steps[i].x, steps[i].y);
        EXPECT_EQ(take(), steps[i].expected) << "step " << i;
    }
    // Leaving takes the pointer off the stage too, so here the stage gets a rollOut, which no step
    // above produces.
    stage->handlePointerLeave();
    EXPECT_EQ(take(), (Lines{"stage:mouseOut", "stage:rollOut"}));
}

TEST_F(InputRouting, PressReleaseSequences) {
    struct Case {
        const char* what;
        double downX, downY, upX, upY;
        Lines expected; // from the press on
    };
    // The objects pressed and released on decide the ending: the same one gives a click, while a
    // release outside the pressed object sends it releaseOutside. In the last case a is inside
    // panel, so it is neither.
    const std::vector<Case> cases = {
        {"click on one object", 20, 20, 30, 30, {"a:mouseDown", "a:mouseUp", "a:click"}},
        {"release on a sibling",
         20,
         20,
         110,
         20,
         {"a:mouseDown", "a:mouseOut", "a:rollOut", "b:rollOver", "b:mouseOver", "b:mouseUp",
          "a:releaseOutside"}},
        {"release on the bare stage",
         20,
         20,
         700,
         500,
         {"a:mouseDown", "a:mouseOut", "a:rollOut", "panel:rollOut", "stage:mouseOver", "stage:mouseUp",
          "a:releaseOutside"}},
        {"release on a child of the pressed container: no click, no releaseOutside",
         180,
         180,
         20,
         20,
         {"panel:mouseDown", "panel:mouseOut", "a:rollOver", "a:mouseOver", "a:mouseUp"}},
    };
    for (const auto& c : cases) {
        stage->handlePointerMove(c.downX, c.downY);
        take();
        stage->handlePointerDown(c.downX, c.downY);
        // No move comes before the release, so handlePointerUp itself has to update the hover at
        // the new position before it sends mouseUp.
        stage->handlePointerUp(c.upX, c.upY);
        EXPECT_EQ(take(), c.expected) << c.what;
        stage->handlePointerMove(900, 900); // park on the stage between cases
        take();
    }
}

TEST_F(InputRouting, MouseEventFieldsAndBubbling) {
    // Shifts a to x 15 on the stage, so local and stage coordinates differ: 25 - 15 = 10.
    panel->setX(5);
    std::vector<MouseEvent> seen;
    auto h = panel->addEventListener(MouseEvent::MOUSE_DOWN,
                                     [&](Event& e) { seen.push_back(static_cast<MouseEvent&>(e)); });
    stage->handlePointerDown(25, 30, 0, platform::Keyboard::MOD_SHIFT | platform::Keyboard::MOD_CTRL);
    ASSERT_EQ(seen.size(), 1u);           // bubbled from a to the panel
    EXPECT_DOUBLE_EQ(seen[0].localX, 10); // relative to a (at 15, 10 on the stage)
    EXPECT_DOUBLE_EQ(seen[0].localY, 20);
    EXPECT_DOUBLE_EQ(seen[0].stageX, 25);
    EXPECT_TRUE(seen[0].buttonDown);
    EXPECT_TRUE(seen[0].shiftKey);
    EXPECT_TRUE(seen[0].ctrlKey);
    EXPECT_FALSE(seen[0].altKey);
}

TEST_F(InputRouting, DoubleClickNeedsTheFlagAndQuickClicks) {
    struct Case {
        bool enabled;
        double gapMs;
        Lines expected;
    };
    // With the flag set, the second click becomes doubleClick after 100 ms but stays a click after
    // 600, so the limit lies between the two.
    const std::vector<Case> cases = {
        {true, 100, {"a:click", "a:doubleClick"}},
        {true, 600, {"a:click", "a:click"}},
        {false, 100, {"a:click", "a:click"}},
    };
    for (const auto& c : cases) {
        a->setDoubleClickEnabled(c.enabled);
        stage->handlePointerMove(20, 20);
        take();
        stage->handlePointerDown(20, 20);
        stage->handlePointerUp(20, 20);
        time.advance(c.gapMs);
        stage->handlePointerDown(20, 20);
        stage->handlePointerUp(20, 20);
        Lines clicks;
        for (const auto& l : take()) {
            // Matches both click and doubleClick, whose capital C differs, and drops the down, up
            // and hover lines.
            if (l.find("lick") != std::string::npos) {
                clicks.push_back(l);
            }
        }
        EXPECT_EQ(clicks, c.expected) << c.enabled << " " << c.gapMs;
        // Moves well past the double click limit, so the last click here cannot pair with the
        // first of the next case.
        time.advance(1000);
    }
}

TEST_F(InputRouting, HoverFollowsTheTreeMovingUnderAStillPointer) {
    stage->handlePointerMove(20, 20);
    take();
    a->setX(500); // a moves away from under the pointer
    // Lets a frame pass, so the hover check runs without pointer input. panel gets a mouseOver but
    // no rollOver, as the pointer never left it.
    time.advance(17);
    EXPECT_EQ(take(), (Lines{"a:mouseOut", "a:rollOut", "panel:mouseOver"}));
}

TEST_F(InputRouting, WheelGoesToTheTargetEvenWithCtrl) {
    std::vector<int> deltas;
    std::vector<bool> ctrl;
    auto h = a->addEventListener(MouseEvent::MOUSE_WHEEL, [&](Event& e) {
        deltas.push_back(static_cast<MouseEvent&>(e).delta);
        ctrl.push_back(static_cast<MouseEvent&>(e).ctrlKey);
    });
    stage->handleWheel(20, 20, 3);
    stage->handleWheel(20, 20, -3, true);
    EXPECT_EQ(deltas, (std::vector<int>{3, -3}));
    EXPECT_EQ(ctrl, (std::vector<bool>{false, true}));
}

TEST_F(InputRouting, ZoomGestureOnlyInGestureMode) {
    std::vector<std::string> got;
    auto h = panel->addEventListener(platform::TransformGestureEvent::GESTURE_ZOOM, [&](Event& e) {
        auto& g = static_cast<platform::TransformGestureEvent&>(e);
        got.push_back(g.phase + " " + std::to_string(g.scaleX) + " " + std::to_string(int(g.stageX)));
    });
    // The point lies over a, and panel hears the event as its ancestor. The mode is still the one
    // the test starts with, which allows gestures.
    EXPECT_TRUE(stage->handleZoomGesture(1.1, 1.1, 20, 20, "begin"));
    EXPECT_TRUE(stage->handleZoomGesture(0.5, 0.5, 20, 20, "end"));
    platform::Multitouch::setInputMode(platform::Multitouch::NONE);
    // Returns false and sends nothing, so got keeps its two entries.
    EXPECT_FALSE(stage->handleZoomGesture(2, 2, 20, 20, "update"));
    EXPECT_EQ(got, (Lines{"begin 1.100000 20", "end 0.500000 20"}));
    EXPECT_THROW(platform::Multitouch::setInputMode("pinch"), platform::ArgumentError);
}

TEST_F(InputRouting, TouchPointsInTouchPointMode) {
    platform::Multitouch::setInputMode(platform::Multitouch::TOUCH_POINT);
    stage->setTouchEmulatesMouse(false);
    Log log;
    const std::vector<std::string> types = {TouchEvent::TOUCH_BEGIN,     TouchEvent::TOUCH_MOVE,
                                            TouchEvent::TOUCH_END,       TouchEvent::TOUCH_TAP,
                                            TouchEvent::TOUCH_OVER,      TouchEvent::TOUCH_OUT,
                                            TouchEvent::TOUCH_ROLL_OVER, TouchEvent::TOUCH_ROLL_OUT};
    std::vector<platform::ScopedListener> hs;
    for (auto& [obj, name] : std::vector<std::pair<Sprite*, std::string>>{{a.get(), "a"}, {b.get(), "b"}}) {
        for (const auto& t : types) {
            hs.emplace_back(obj->addEventListener(t, [&log, obj = obj, name = name](Event& e) {
                if (e.target() == obj) {
                    auto& te = static_cast<TouchEvent&>(e);
                    log.lines.push_back(name + ":" + e.type() + "#" + std::to_string(te.touchPointID) +
                                        (te.isPrimaryTouchPoint ? "p" : ""));
                }
            }));
        }
    }
    stage->handleTouch(1, TouchPhase::Begin, 20, 20);
    // The first touch down is the primary one. Touch 2 does not take over that role when touch 1
    // ends.
    stage->handleTouch(2, TouchPhase::Begin, 110, 20);
    stage->handleTouch(1, TouchPhase::End, 30, 30);
    // Touch 2 leaves b for a, so its out and over events come before the move. Ending on a gives
    // no touchTap, because it began on b; touch 1 began and ended on a and does tap.
    stage->handleTouch(2, TouchPhase::Move, 20, 20);
    stage->handleTouch(2, TouchPhase::End, 20, 20);
    EXPECT_EQ(log.take(), (Lines{"a:touchRollOver#1p", "a:touchOver#1p", "a:touchBegin#1p",              //
                                 "b:touchRollOver#2", "b:touchOver#2", "b:touchBegin#2",                 //
                                 "a:touchEnd#1p", "a:touchTap#1p", "a:touchOut#1p", "a:touchRollOut#1p", //
                                 "b:touchOut#2", "b:touchRollOut#2", "a:touchRollOver#2", "a:touchOver#2",
                                 "a:touchMove#2", //
                                 "a:touchEnd#2", "a:touchOut#2", "a:touchRollOut#2"}));
    EXPECT_TRUE(take().empty()); // no mouse emulation
}

TEST_F(InputRouting, PrimaryTouchActsAsTheMouse) {
    platform::Multitouch::setInputMode(platform::Multitouch::GESTURE);
    // Finger 7 is first down and thus primary; its end gives mouseUp and click but no mouseOut, so
    // the mouse stays hovering over a.
    stage->handleTouch(7, TouchPhase::Begin, 20, 20);
    stage->handleTouch(8, TouchPhase::Begin, 110, 20); // a second finger does not drive the mouse
    stage->handleTouch(8, TouchPhase::End, 110, 20);
    stage->handleTouch(7, TouchPhase::End, 20, 20);
    EXPECT_EQ(take(), (Lines{"stage:rollOver", "panel:rollOver", "a:rollOver", "a:mouseOver", "a:mouseDown",
                             "a:mouseUp", "a:click"}));
}

TEST_F(InputRouting, KeysGoToTheFocusOrTheStage) {
    std::vector<std::string> got;
    // Builds a listener that labels its lines with who. who is copied since the listener outlives
    // the call; got is shared by reference.
    auto onKey = [&](const std::string& who) {
        return [&got, who](Event& e) {
            auto& k = static_cast<platform::KeyboardEvent&>(e);
            got.push_back(who + ":" + e.type() + ":" + std::to_string(k.keyCode) +
                          (k.shiftKey ? "+shift" : ""));
        };
    };
    auto h1 = stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, onKey("stage"));
    auto h2 = a->addEventListener(platform::KeyboardEvent::KEY_DOWN, onKey("a"));
    auto h3 = stage->addEventListener(platform::KeyboardEvent::KEY_UP, onKey("stage"));
    stage->handleKey(true, platform::Keyboard::ENTER, 13);
    stage->setFocus(a);
    // The focused a hears the key first and the stage hears it again as it bubbles, so one press
    // gives two lines.
    stage->handleKey(true, platform::Keyboard::EQUAL, '=', platform::Keyboard::MOD_SHIFT);
    stage->handleKey(false, platform::Keyboard::EQUAL, '=');
    panel->removeChild(a); // focus off the stage: back to the stage
    stage->handleKey(true, platform::Keyboard::TAB, 9);
    EXPECT_EQ(got, (Lines{"stage:keyDown:13", "a:keyDown:187+shift", "stage:keyDown:187+shift",
                          "stage:keyUp:187", "stage:keyDown:9"}));
}

TEST_F(InputRouting, BackKeyQuitsUnlessPrevented) {
    int exits = 0;
    // Counts exit requests in place of the default handling, which would set the main loop to
    // quitting.
    platform::NativeApplication::instance().setExitHook([&](int) { ++exits; });
    struct Case {
        const char* what;
        std::uint32_t key;
        bool down;
        bool prevent;
        int exits;
    };
    const std::vector<Case> cases = {
        {"back, not prevented", platform::Keyboard::BACK, true, false, 1},
        {"back, prevented", platform::Keyboard::BACK, true, true, 0},
        {"back released", platform::Keyboard::BACK, false, false, 0},
        {"escape is not back", platform::Keyboard::ESCAPE, true, false, 0},
    };
    for (const auto& c : cases) {
        exits = 0;
        auto h = stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, [&](Event& e) {
            if (c.prevent) {
                e.preventDefault();
            }
        });
        // handleKey returns false when a listener prevented the default. A released back key
        // neither runs the keyDown listener nor exits, so it returns true.
        bool proceeded = stage->handleKey(c.down, c.key);
        EXPECT_EQ(exits, c.exits) << c.what;
        EXPECT_EQ(proceeded, !c.prevent) << c.what;
        h.remove();
    }
    // Other keys are not cancelable: preventDefault has no effect on them.
    auto h = stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
    EXPECT_TRUE(stage->handleKey(true, platform::Keyboard::ENTER));
}

TEST_F(InputRouting, DefaultExitHookQuitsTheLoop) {
    // No exit hook is set in this test, so the built-in handling runs: it asks the loop to quit
    // and notes the request on the application.
    stage->handleKey(true, platform::Keyboard::BACK);
    EXPECT_TRUE(platform::MainLoop::instance().isQuitting());
    EXPECT_TRUE(platform::NativeApplication::instance().exitRequested());
}

TEST_F(InputRouting, RelatedObjectNamesTheOtherSide) {
    std::vector<std::string> got;
    auto name = [&](const std::shared_ptr<platform::InteractiveObject>& o) {
        return o ? (o.get() == stage.get() ? std::string("stage") : o->name()) : std::string("null");
    };
    auto h1 = a->addEventListener(MouseEvent::MOUSE_OUT, [&](Event& e) {
        got.push_back("out->" + name(static_cast<MouseEvent&>(e).relatedObject));
    });
    auto h2 = b->addEventListener(MouseEvent::MOUSE_OVER, [&](Event& e) {
        got.push_back("over<-" + name(static_cast<MouseEvent&>(e).relatedObject));
    });
    auto h3 = b->addEventListener(MouseEvent::ROLL_OVER, [&](Event& e) {
        got.push_back("rollOver<-" + name(static_cast<MouseEvent&>(e).relatedObject));
    });
    stage->handlePointerMove(20, 20);
    stage->handlePointerMove(110, 20);
    // An out event names the object being entered, and the over events name the one being left.
    EXPECT_EQ(got, (Lines{"out->b", "rollOver<-a", "over<-a"}));
}

TEST_F(InputRouting, HoveredObjectDestroyedUnderThePointer) {
    stage->handlePointerMove(20, 20);
    take();
    panel->removeChild(a);
    handles.clear(); // drop the listeners that watch `a`, then the object itself
    lines.clear();
    std::weak_ptr<Sprite> weakA = a;
    a.reset();
    // Proves that the stage's memory of the hovered object does not own it; an owning reference
    // would keep a alive here.
    EXPECT_TRUE(weakA.expired());
    Lines heard;
    // The fixture's listeners are gone, so panel gets one of its own, with the same check against
    // bubbled events.
    auto h = panel->addEventListener(MouseEvent::MOUSE_OVER, [&](Event& e) {
        if (e.target() == panel.get()) {
            heard.push_back("panel:mouseOver");
        }
    });
    time.advance(17); // the frame's hover check finds the panel; nothing is sent to the dead object
    EXPECT_EQ(heard, (Lines{"panel:mouseOver"}));
    // No result is compared: the press and release only have to get through after the hovered
    // object is gone.
    stage->handlePointerDown(20, 20);
    stage->handlePointerUp(20, 20);
}

TEST_F(InputRouting, PressedObjectDestroyedBeforeTheRelease) {
    stage->handlePointerDown(20, 20);
    panel->removeChild(a);
    handles.clear();
    a.reset();
    stage->handlePointerUp(20, 20); // no click, no releaseOutside to a dead object
    EXPECT_EQ(stage->hitTarget(20, 20), panel);
}

TEST_F(InputRouting, HandCursorOverButtonsAndTheirChildren) {
    panel->setButtonMode(true);
    struct Case {
        double x, y;
        bool useHand;
        bool expected;
    };
    // The second and third points are the same and only the hand setting differs, so the cursor
    // choice must follow the flag without a change of target.
    for (const auto& c : std::vector<Case>{{20, 20, true, true},      // a child of the button
                                           {180, 180, true, true},    // the button itself
                                           {180, 180, false, false},  // hand switched off
                                           {350, 50, true, false}}) { // elsewhere
        panel->setUseHandCursor(c.useHand);
        stage->handlePointerMove(c.x, c.y);
        EXPECT_EQ(stage->wantsHandCursor(), c.expected) << c.x << "," << c.y;
    }
}
