// Click handlers: touch tracking from GPU touches on the followed renderer, and what the island and
// building handlers do on a click.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/StructureTypeVO.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchEvent.h"
#include "support/VirtualTime.h"
#include "vess/audio/SoundPipeline.h"
#include "vess/clickHandlers/IClickActionController.h"
#include "vess/clickHandlers/IStructureClickOwner.h"
#include "vess/clickHandlers/IslandClickHandler.h"
#include "vess/clickHandlers/StructureClickHandler.h"
#include "vess/entities/IWorldObjectController.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/worldengine/WorldObjectRenderer.h"
#include "vess/worldengine/clickHandlers/EntityClickHandler.h"

namespace {

using vess::clickHandlers::IslandClickHandler;
using vess::clickHandlers::StructureClickHandler;
using vess::entities::WorldObjectEntity;
using vess::worldengine::WorldObjectRenderer;
using vess::worldengine::clickHandlers::EntityClickHandler;

// A 100 x 100 picture, loaded as far as touches care.
class SquareRenderer : public WorldObjectRenderer {
public:
    // The quad gives the renderer its bounds, so at x = 100, y = 100 it covers 100 to 200 on both
    // axes, and the touch points below are worked out from that.
    SquareRenderer(ConstructionKey key, WorldObjectEntity* e) : WorldObjectRenderer(key, e) {
        addChild(std::make_shared<platform::gpu::Quad>(100, 100));
    }
};

// One double for both controller roles: the island flag decides which kind it claims to be, and
// actions counts the clicks that got through to it.
struct Controller : vess::entities::IWorldObjectController, vess::clickHandlers::IClickActionController {
    explicit Controller(bool island) : island(island) {}
    void screenRefreshed() override {}
    void dispose() override {}
    [[nodiscard]] bool isIslandController() const override { return island; }
    void performActionOnClick() override { ++actions; }
    bool island;
    int actions = 0;
};

// A building entity: its controller and its type record come from the test.
class Building : public WorldObjectEntity, public vess::clickHandlers::IStructureClickOwner {
public:
    // Writes the entity's controller field directly, and null is allowed: it stands for an entity
    // that has no controller.
    void setController(std::shared_ptr<vess::entities::IWorldObjectController> c) {
        _gameplayCtrl = std::move(c);
    }
    // Null stands for a building without a type record, which the structure handler must treat
    // differently from a missing controller.
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO() const override {
        return record;
    }
    std::shared_ptr<backend::VO::StructureTypeVO> record;
};

class ClickHandlers : public ::testing::Test {
protected:
    // The sound is loaded before any click, so that a click's play reaches the output at once and
    // can be counted right after onClick().
    void SetUp() override {
        renderer = WorldObjectRenderer::create<SquareRenderer>(entity.get());
        renderer->setX(100);
        renderer->setY(100);
        stage->addChild(renderer);
        sounds.load(IslandClickHandler::ISLAND_CLICK_SOUND);
    }

    // Members are built in this order, and it matters: the sound pipeline needs the main loop to
    // be on the virtual clock already, so time must stay above sounds.
    testsupport::VirtualTime time;
    audiotest::SoundPipeline sounds{{IslandClickHandler::ISLAND_CLICK_SOUND}};
    std::shared_ptr<platform::gpu::Stage> stage = std::make_shared<platform::gpu::Stage>(960, 640);
    // The renderer and the handlers get this entity as a raw pointer. Declared before the
    // renderer, it is destroyed after it.
    std::shared_ptr<Building> entity = std::make_shared<Building>();
    std::shared_ptr<WorldObjectRenderer> renderer;
};

// The renderer covers (100, 100) to (200, 200) on the stage; every case begins a touch at
// (150, 150), moves it through the points given, and reads the flags.
TEST_F(ClickHandlers, TouchesOnTheRendererKeepTheHoverAndClickFlags) {
    struct Case {
        const char* what;
        std::vector<platform::Point> moves;
        bool ended;
        bool hovering, clicked;
    };
    // The click limit is measured from the start of the touch: 170 - 150 = 20 keeps the click, 171
    // - 150 = 21 drops it for good. The hover limit is measured from the bounds with a margin of
    // 15: x = 215 is 200 + 15 and still hovers, 216 does not, and y = 84 is 100 - 16 and is out as
    // well.
    const Case cases[] = {
        {"a touch that began", {}, false, true, true},
        {"moved 20 px: still a click", {{170, 150}}, false, true, true},
        {"moved 21 px: no longer a click", {{171, 150}}, false, true, false},
        {"moved back after 21 px: no click again", {{171, 150}, {150, 150}}, false, true, false},
        {"15 px right of the bounds: still hovering", {{215, 150}}, false, true, false},
        {"16 px right of the bounds: rolled out", {{216, 150}}, false, false, false},
        {"16 px above the bounds: rolled out", {{150, 84}}, false, false, false},
        {"15 px left and below: still hovering", {{85, 215}}, false, true, false},
        {"rolled out, then back inside: a move does not roll over",
         {{300, 300}, {150, 150}},
         false,
         false,
         false},
        {"ended", {}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new handler for each case starts with both flags cleared, so no case inherits the
        // outcome of the one before.
        EntityClickHandler handler(entity.get());
        handler.rendererChanged(renderer.get());
        EXPECT_FALSE(handler.isHovering());
        stage->touchBegan(1, 150, 150);
        for (const auto& p : c.moves) {
            stage->touchMoved(1, p.x, p.y);
        }
        if (c.ended) {
            stage->touchEnded(1, 150, 150);
        }
        EXPECT_EQ(handler.isHovering(), c.hovering);
        EXPECT_EQ(handler.isClicked(), c.clicked);
        // Touch 1 must be over before the next case begins it again. This comes after the checks
        // because ending a touch clears both flags.
        if (!c.ended) {
            stage->touchEnded(1, 150, 150);
        }
    }
}

TEST_F(ClickHandlers, OnlyTheCurrentLiveRendererIsFollowed) {
    EntityClickHandler handler(entity.get());
    auto other = WorldObjectRenderer::create<SquareRenderer>(entity.get());
    // Only x is set, so this renderer lies away from the first one and the point (450, 50) falls
    // in its middle.
    other->setX(400);
    stage->addChild(other);
    handler.rendererChanged(renderer.get());
    handler.rendererChanged(other.get());
    stage->touchBegan(1, 150, 150);
    EXPECT_FALSE(handler.isHovering()) << "the previous renderer is no longer followed";
    stage->touchEnded(1, 150, 150);

    // Null detaches the handler: a touch on the renderer it followed last must now leave it alone.
    handler.rendererChanged(nullptr);
    stage->touchBegan(1, 450, 50);
    EXPECT_FALSE(handler.isHovering()) << "none followed";
    stage->touchEnded(1, 450, 50);

    // A disposed renderer that still hears a touch is not read.
    handler.rendererChanged(other.get());
    // The handler follows the renderer first and it is disposed afterwards, so the listener is in
    // place when the event arrives. The touch is built by hand and dispatched straight to the
    // renderer, which makes it arrive without relying on the stage's hit test.
    other->dispose();
    platform::gpu::Touch t;
    t.globalX = 450;
    t.globalY = 50;
    t.phase = platform::gpu::TouchPhase::Began;
    t.target = other;
    platform::gpu::TouchEvent e({t});
    other->dispatchEvent(e);
    EXPECT_FALSE(handler.isHovering());
    other.reset();
    stage->touchBegan(1, 450, 50); // its listener went with it
    EXPECT_FALSE(handler.isHovering());
}

TEST_F(ClickHandlers, AnIslandClickPlaysItsSoundAndActsOnlyWithAnIslandController) {
    struct Case {
        const char* what;
        bool hasController, island;
        int actions;
        long sounds;
    };
    // Only the first case has a controller that reports itself as an island's, so only there may
    // the action and the sound happen.
    for (const Case& c :
         {Case{"an island controller", true, true, 1, 1}, Case{"a building controller", true, false, 0, 0},
          Case{"no controller", false, false, 0, 0}}) {
        SCOPED_TRACE(c.what);
        // A one-shot must end before it can play again, so a sound left over from an earlier case
        // is finished first.
        sounds.finishAll();
        // The output's history runs on through the loop, so each case counts only the plays added
        // since this point.
        const long before = sounds.plays(IslandClickHandler::ISLAND_CLICK_SOUND);
        auto controller = std::make_shared<Controller>(c.island);
        // The controller object exists even when the entity gets null, so its count can still be
        // checked to have stayed at 0.
        entity->setController(c.hasController ? controller : nullptr);
        IslandClickHandler handler(entity.get());
        handler.rendererChanged(renderer.get());
        stage->touchBegan(1, 150, 150);
        // A move of 30 px is over the limit of 20 and clears the click flag, while x = 180 is
        // still inside the bounds and keeps the hover. A click flag that is set after onClick()
        // therefore comes from the handler and not from the touch.
        stage->touchMoved(1, 180, 150); // no longer a click by itself
        handler.onClick();
        EXPECT_EQ(controller->actions, c.actions);
        EXPECT_EQ(sounds.plays(IslandClickHandler::ISLAND_CLICK_SOUND) - before, c.sounds);
        EXPECT_EQ(handler.isHovering(), true) << "rolled over again after the click, or left as it was";
        EXPECT_EQ(handler.isClicked(), c.actions == 1);
        // A refresh of the tooltip ends the hover even though the touch is still down.
        handler.handleTooltipOnRefresh();
        EXPECT_FALSE(handler.isHovering());
        stage->touchEnded(1, 180, 150);
    }
}

TEST_F(ClickHandlers, ABuildingActsOnlyWithItsTypeRecordAndPlaysNothing) {
    struct Case {
        const char* what;
        bool hasController, hasRecord;
        int actions;
        bool hoveringAfter;
    };
    // The two refusals differ in what they leave behind: without a record the hover is taken away,
    // without a controller the hover from the touch stays as it was.
    for (const Case& c : {Case{"controller and record", true, true, 1, true},
                          Case{"no record: rolled out, no action", true, false, 0, false},
                          Case{"no controller: nothing at all", false, true, 0, true}}) {
        SCOPED_TRACE(c.what);
        auto controller = std::make_shared<Controller>(false);
        entity->setController(c.hasController ? controller : nullptr);
        // An empty record is enough, since the cases differ only in whether one is there.
        entity->record = c.hasRecord ? std::make_shared<backend::VO::StructureTypeVO>() : nullptr;
        StructureClickHandler handler(entity.get());
        handler.rendererChanged(renderer.get());
        stage->touchBegan(1, 150, 150);
        handler.onClick();
        EXPECT_EQ(controller->actions, c.actions);
        EXPECT_EQ(handler.isHovering(), c.hoveringAfter);
        // The total is compared with 0 and not with an earlier count: the fixture is new for this
        // test and loading the sound does not play it.
        EXPECT_EQ(sounds.plays(IslandClickHandler::ISLAND_CLICK_SOUND), 0);
        stage->touchEnded(1, 150, 150);
    }
}

} // namespace
