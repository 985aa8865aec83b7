// Building entities on the generated hub art: the controller by kind, the layer index, random
// animation delays and slots, taps on the overlay and on clickable parts, show-me and the upgrade
// close-up.
#include "vess/entities/entityTypes/structures/StructureEntity.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StructureIslandArt.h"
#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "backend/VO/RuleVO.h"
#include "gallerysupport/QuestSeed.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/entities/entityTypes/EntityCdnFixture.h"
#include "vess/entities/entityTypes/structures/LightRenderer.h"
#include "vess/entities/entityTypes/structures/StructureRenderer.h"
#include "vess/events/UserIslandsEvent.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/CharacterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TheaterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/NormalStructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/worldengine/clickHandlers/EntityClickHandler.h"

namespace {

using entitytest::animation;
using vess::entities::entityTypes::structures::FriendStructureEntity;
using vess::entities::entityTypes::structures::StructureEntity;
using vess::entities::entityTypes::structures::StructureRenderer;
using vess::fsm::gameplaycontrollers::CharacterGameplayController;
using vess::fsm::gameplaycontrollers::NormalStructureGameplayController;
using vess::worldengine::LoadStatusEnum;

// A friend's hub is shown: its view is the view manager's current one.
void showFriendIslandView() {
    auto& views = r51core::ui::ViewManager::instance();
    auto view = std::make_shared<r51core::ui::View>(std::vector<std::shared_ptr<r51core::ui::Screen>>{});
    // The view must be registered before it can be switched to. A failed ASSERT leaves only this
    // function, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(views.registerView(vess::managers::islands::FriendIslandManager::FRIEND_ISLAND_VIEW, view));
    ASSERT_TRUE(views.switchToView(vess::managers::islands::FriendIslandManager::FRIEND_ISLAND_VIEW));
    vess::managers::islands::FriendIslandManager::instance().visitMode = true;
}

// The location marker drawn as the hub island's world picture (160 x 176, solid inside an ellipse);
// every other kind is the stand-in.
class PictureOverlay : public vess::fsm::gameplaycontrollers::IWorldObjectOverlay {
public:
    PictureOverlay() : shown_(vess::worldengine::WorldObjectRenderer::create(nullptr, worldart::HUB_THUMB)) {}
    [[nodiscard]] int priority() const override { return 0; }
    // State changes are ignored, so the picture stays the same whatever the controller announces.
    void onStateChange(const std::string&) override {}
    void removeMe() override {}
    void setPosition(double x, double y) override {
        shown_->setX(x);
        shown_->setY(y);
    }
    void setVisible(bool v) override { shown_->setVisible(v); }
    // The object whose pixels a tap is tested against; it is shared with the caller, and the test
    // places its points through it.
    [[nodiscard]] std::shared_ptr<vess::worldengine::WorldObjectRenderer> displayObject() const override {
        return shown_;
    }
    void dispose() override { shown_->dispose(); }

private:
    std::shared_ptr<vess::worldengine::WorldObjectRenderer> shown_;
};

class PictureOverlays : public vess::fsm::gameplaycontrollers::GameplayOverlays::Maker {
public:
    std::shared_ptr<vess::fsm::gameplaycontrollers::IWorldObjectOverlay>
    create(const std::string& kind, vess::entities::WorldObjectEntity*) override {
        if (kind == vess::fsm::gameplaycontrollers::GameplayOverlays::LOCATION) {
            // A later request for the same kind replaces the pointer, so location is the marker
            // made last.
            location = std::make_shared<PictureOverlay>();
            return location;
        }
        return nullptr; // the other kinds are left unmade: nothing drawn
    }
    std::shared_ptr<PictureOverlay> location;
};

// Helpers for buildings made from a record of base name and level. The usual order is animations
// or overlays first, then building, then showOn, and only then part, which needs the loaded art.
class StructureEntityTest : public entitytest::EntityCdnFixture {
protected:
    // T is the entity class, by default the player's own building; tests on a friend's island pass
    // FriendStructureEntity.
    template <class T = StructureEntity>
    std::shared_ptr<T> building(const std::string& base, std::uint32_t level) {
        auto e = std::make_shared<T>(record(base, level));
        entities.push_back(e);
        return e;
    }
    // On an island map, its kingdom look loaded and complete.
    bool showOn(StructureEntity& e, vess::screens::WorldScreen& s) {
        // Asks for the kingdom look and gives false if the entity then has no renderer or its art
        // does not become complete in time, so callers assert on the result.
        e.setScreen(&s, true);
        auto* r = e.structureRenderer();
        return r != nullptr && runUntil([&] { return r->isLoaded() && r->isFullyLoaded(); });
    }
    // Gives null when the art has no direct child of that name or when it is not a clip. The
    // renderer is used unchecked, so showOn must have succeeded before.
    std::shared_ptr<assets::data::AssetClip> part(StructureEntity& e, const std::string& name) {
        return std::dynamic_pointer_cast<assets::data::AssetClip>(
            e.structureRenderer()->rootObj()->getChildByName(name));
    }
};

template <class C> bool is(const std::shared_ptr<vess::fsm::gameplaycontrollers::BaseGameplayController>& c) {
    return std::dynamic_pointer_cast<C>(c) != nullptr;
}

// The special kinds are asked first and the ordinary one last: dynamic casts also accept derived
// classes, so a controller built on the ordinary one would otherwise be reported as ordinary. The
// friends' class has the same name in another namespace and is a type of its own.
std::string controllerKind(const std::shared_ptr<vess::fsm::gameplaycontrollers::BaseGameplayController>& c) {
    namespace gc = vess::fsm::gameplaycontrollers;
    if (is<CharacterGameplayController>(c)) {
        return "character";
    }
    if (is<gc::TheaterGameplayController>(c)) {
        return "theatre";
    }
    if (is<gc::friends::NormalStructureGameplayController>(c)) {
        return "friend's ordinary";
    }
    if (is<NormalStructureGameplayController>(c)) {
        return "ordinary";
    }
    return "other";
}

// Characters come out 100 above the others, 1120 against 1020. The last row shows that this
// follows the building's kind and not its controller: on a friend's island the village has the
// ordinary controller but keeps 1120.
TEST_F(StructureEntityTest, TheKindChoosesTheControllerAndCharactersDrawAboveTheirLayer) {
    struct Case {
        const char* base;
        bool friendIsland;
        const char* controller;
        int layerIndex;
    };
    const std::vector<Case> cases = {
        {"davave_house", false, "ordinary", 1020},
        {"davave_village", false, "character", 1120},
        {"davave_theater", false, "theatre", 1020},
        {"davave_village", true, "friend's ordinary", 1120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + (c.friendIsland ? " on a friend's island" : ""));
        // The cast gives both branches of the conditional one type; the object stays a
        // FriendStructureEntity.
        std::shared_ptr<StructureEntity> e =
            c.friendIsland
                ? std::static_pointer_cast<StructureEntity>(building<FriendStructureEntity>(c.base, 1))
                : building(c.base, 1);
        EXPECT_EQ(e->layerIndex(), c.layerIndex);
        e->setLayerIndex(5);
        EXPECT_EQ(e->layerIndex(), c.layerIndex) << "derived, not set";
        EXPECT_EQ(e->getCollisionSpaceName(), std::string("collision_") + c.base);
        auto controller = e->controller();
        ASSERT_TRUE(controller);
        EXPECT_EQ(controllerKind(controller), c.controller);
        EXPECT_EQ(controller->ownerEntity(), e.get());
        // Nobody has put the entity on a screen yet, so the state cannot have come from being
        // shown.
        EXPECT_NE(e->currentState(), "") << "the controller took its state from the record at once";
        EXPECT_EQ(e->structureId(), 7u);
    }
    // A record whose type the static data lacks: no controller.
    auto unknown = std::make_shared<StructureEntity>(record("nowhere", 1));
    entities.push_back(unknown);
    EXPECT_EQ(unknown->controller(), nullptr);
    EXPECT_EQ(unknown->currentState(), "");
}

// One number is the upper bound above 0, two numbers are put in ascending order, and without
// usable numbers the range is 0 to 10. Thus "random_20|5" gives (5, 20) and "random_x|y" gives (0,
// 10); a third number or a further suffix is ignored.
TEST_F(StructureEntityTest, DelayRangesAreReadFromTheActionType) {
    struct Case {
        const char* action;
        double lo, hi;
    };
    for (const auto& c :
         {Case{"random", 0, 10}, Case{"random_5", 0, 5}, Case{"random_20|5", 5, 20}, Case{"random_3|3", 3, 3},
          Case{"random_x|y", 0, 10}, Case{"random_2|4|9", 2, 4}, Case{"random_1|6_extra", 1, 6}}) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(StructureEntity::delayRange(c.action), std::make_pair(c.lo, c.hi));
    }
    // The animations are set before the building is made. The third belongs to another building,
    // so its range must not turn up in the result.
    vess::managers::AnimationManager::instance().setAnimationsVO(
        {animation("smoke", "click", "random_20|5", "davave_house"),
         animation("flag", "idle", "random", "davave_house"),
         animation("smoke", "click", "random_9", "davave_village")});
    auto e = building("davave_house", 1);
    // The ranges keep the order of the animations, which gives each slot its index: slot 0 is the
    // smoke, slot 1 the flag.
    EXPECT_EQ(e->randomAnimationRanges(), (std::vector<std::pair<double, double>>{{5, 20}, {0, 10}}));
}

// Both animations play on the clip "smoke" with different labels, so the clip's end alone cannot
// tell which slot it belongs to. The test fixes what happens then: slot 0 waits again and slot 1
// does not.
TEST_F(StructureEntityTest, TwoRandomAnimationsOnOnePartRestartOnlyTheFirstSlot) {
    vess::managers::AnimationManager::instance().setAnimationsVO(
        {animation("smoke", "click", "random_3|3", "davave_house"),
         animation("smoke", "idle", "random_5", "davave_house")});
    auto s = makeScreen();
    auto e = building("davave_house", 2);
    ASSERT_TRUE(showOn(*e, *s));
    EXPECT_TRUE(e->isRandomAnimationWaiting(0));
    EXPECT_TRUE(e->isRandomAnimationWaiting(1));
    // Both come due; the part plays the second's label last.
    e->onTimeForRandomAnimation(0);
    e->onTimeForRandomAnimation(1);
    EXPECT_FALSE(e->isRandomAnimationWaiting(0));
    EXPECT_FALSE(e->isRandomAnimationWaiting(1));
    auto smoke = part(*e, "smoke");
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->currentLabel(), std::optional<std::string>("idle"));
    // A slot waits again only when the clip has played to its end. Either slot ends the wait, so a
    // wrong choice fails in the checks below and not as a timeout.
    ASSERT_TRUE(playUntil([&] { return e->isRandomAnimationWaiting(0) || e->isRandomAnimationWaiting(1); }));
    settle();
    EXPECT_TRUE(e->isRandomAnimationWaiting(0));
    EXPECT_FALSE(e->isRandomAnimationWaiting(1)) << "only the first slot of that clip is scheduled again";

    // Off the island map, and with the animation setting off, nothing waits.
    e->setScreen(nullptr, true);
    EXPECT_FALSE(e->isRandomAnimationWaiting(0));
    // The setting is switched off before the building is shown again, which proves that being
    // shown does not start the delays by itself.
    vess::managers::structures::PlayerStructureManager::instance().animationsActive(false);
    ASSERT_TRUE(showOn(*e, *s));
    EXPECT_FALSE(e->isRandomAnimationWaiting(0));
    EXPECT_FALSE(e->isRandomAnimationWaiting(1));
    // The manager's setting is shared, so it goes back on for later tests. The entity is then told
    // as well and schedules both slots without being shown anew.
    vess::managers::structures::PlayerStructureManager::instance().animationsActive(true);
    e->setAnimationsActive(true);
    EXPECT_TRUE(e->isRandomAnimationWaiting(0));
    EXPECT_TRUE(e->isRandomAnimationWaiting(1));
}

// Covers the kinds of hit in turn: the overlay's name and a part's name end the tap, while a tap
// with no hit passes through even if its point lies on a clickable part and plays that part's
// label.
TEST_F(StructureEntityTest, AnOverlayTapIsABuildingTapAndAClickablePartOutsideTheProfileLetsTheTapThrough) {
    // The flag's animation is registered under the building's base name and the smoke's under base
    // name and level, here "davave_house_2" for the level 2 building.
    vess::managers::AnimationManager::instance().setAnimationsVO(
        {animation("flag", "click", "click", "davave_house"),
         animation("smoke", "click", "click", "davave_house_2")});
    auto s = makeScreen();
    auto e = building("davave_house", 2);
    ASSERT_TRUE(showOn(*e, *s));
    auto* handler =
        dynamic_cast<vess::worldengine::clickHandlers::EntityClickHandler*>(e->clickHandler().get());
    ASSERT_NE(handler, nullptr);

    // The overlay's hit: the click handler acts and the tap ends here.
    EXPECT_FALSE(e->handleClick(std::string(StructureRenderer::COLLISION_OVERLAY)));
    EXPECT_TRUE(handler->isClicked());
    // A profile hit plays the label of the building's own level on the part named like it.
    EXPECT_FALSE(e->handleClick(std::string("smoke")));
    EXPECT_EQ(part(*e, "smoke")->currentLabel(), std::optional<std::string>("click"));

    // "flag" stands at (70, 0), 16 x 16, outside the building's profile (the hub's art at four times
    // that): its click plays and the tap goes on to what lies below.
    constexpr double hub = contentgen::HUB_ART_SCALE;
    auto flag = part(*e, "flag");
    ASSERT_TRUE(flag);
    // The label is set back first, so that "click" afterwards can only come from the tap below.
    flag->gotoFrameByLabel("idle");
    const double top = contentgen::kingdomSlotY(0, contentgen::HUB_ART_SCALE);
    // The point lies 5 units inside the flag on both axes. With an art scale of 4 that is x 300,
    // between the flag's edges at 280 and 344, and 20 below its top.
    const platform::Point onFlag{75 * hub, top + 5 * hub};
    EXPECT_TRUE(e->handleClick(std::monostate{}, &onFlag));
    EXPECT_EQ(flag->currentLabel(), std::optional<std::string>("click"));
    flag->gotoFrameByLabel("idle");
    // At x 30 the point is well left of the flag, which starts at 70, so the label set above must
    // survive the tap.
    const platform::Point beside{30 * hub, top + 30 * hub};
    EXPECT_TRUE(e->handleClick(std::monostate{}, &beside));
    EXPECT_EQ(flag->currentLabel(), std::optional<std::string>("idle"))
        << "a point off the part plays nothing";
    EXPECT_TRUE(e->handleClick(std::monostate{}, nullptr)) << "without a point nothing is tested";
}

TEST_F(StructureEntityTest, WhatTheActiveOverlayShowsUnderATapCountsAsTheOverlay) {
    auto overlays = std::make_shared<PictureOverlays>();
    // The maker is installed before the building exists, because the controller asks for its
    // overlay while the building is set up and shown.
    vess::fsm::gameplaycontrollers::GameplayOverlays::set(overlays);
    auto s = makeScreen();
    auto e = building("davave_house", 2);
    ASSERT_TRUE(showOn(*e, *s));
    ASSERT_TRUE(overlays->location);
    ASSERT_EQ(e->controller()->overlay(), overlays->location) << "an unlocked building shows its marker";
    auto marker = overlays->location->displayObject();
    // The marker loads apart from the building, and its picture must be there before its pixels
    // can be hit.
    ASSERT_TRUE(runUntil([&] { return marker->isLoaded(); }));
    ASSERT_EQ(marker->loadStatus(), LoadStatusEnum::LOADED);
    auto* sr = e->structureRenderer();
    // The point is given in the marker's own coordinates and turned into stage coordinates, so the
    // test holds wherever the controller put the marker. If the ellipse fills the 160 x 176
    // picture, (32, 24) is inside it: 0.36 + 0.53 is below 1.
    const auto onMarker = marker->localToGlobal({32, 24});
    const auto hit = sr->getGlobalPointContainer(onMarker);
    ASSERT_TRUE(std::holds_alternative<std::string>(hit));
    EXPECT_EQ(std::get<std::string>(hit), StructureRenderer::COLLISION_OVERLAY);
    // Away from the marker the building's own art answers.
    const auto offMarker = sr->localToGlobal({2, 2});
    const auto own = sr->getGlobalPointContainer(offMarker);
    // Any other answer will do, no hit included; only the overlay's name would be wrong here.
    EXPECT_FALSE(std::holds_alternative<std::string>(own) &&
                 std::get<std::string>(own) == StructureRenderer::COLLISION_OVERLAY);
    e->destroy();
    // The maker is global and is taken out for later tests, after the entity that used its overlay
    // has been destroyed.
    vess::fsm::gameplaycontrollers::GameplayOverlays::set(nullptr);
}

TEST_F(StructureEntityTest, LightsStandOverOrdinaryBuildingsAboveLevelZeroDuringARevisit) {
    // A revisit of the hub under way, its light craft still ahead: its night look shows, and every
    // ordinary building of the hub is lit.
    auto light = std::make_shared<backend::VO::RuleVO>();
    light->group = "revisit";
    light->key = "revisit_light_recipe";
    light->value = "lamp";
    // The rule goes into the table before the manager reads it; a rule put there afterwards would
    // not be known to it.
    putTable("RuleVO", std::vector<std::shared_ptr<backend::VO::RuleVO>>{light});
    vess::managers::RuleManager::instance().initialize();
    // The quest asks for crafting "lamp", the value of the light rule above. That match makes it
    // the light craft, and the user's open quest means it is still to be done.
    questtest::seedQuests({questtest::task("rv_t", "craft_item", "lamp")},
                          {questtest::macro("rv", "davave", "rv_t", "", "revisit")},
                          {questtest::userQuest("rv_t", "rv")});
    auto& revisits = vess::kingdomrevisits::KingdomRevisitsManager::instance();
    // Comes after rules and quests are in place, as the revisit is worked out from them. The
    // assertion below stops the test if they do not add up to a night look.
    revisits.initRevisitInfoForIsland("davave");
    ASSERT_TRUE(revisits.canSetNightMode("davave"));
    auto kingdom = makeScreen();
    auto world = makeScreen("world_map_screen");
    struct Case {
        const char* base;
        std::uint32_t level;
        bool lights;
    };
    for (const auto& c : {Case{"davave_house", 2, true}, Case{"davave_house", 0, false},
                          // Only ordinary buildings have lights.
                          Case{"davave_village", 2, false}, Case{"davave_theater", 2, false}}) {
        SCOPED_TRACE(std::string(c.base) + " " + std::to_string(c.level));
        auto e = building(c.base, c.level);
        e->setScreen(world.get(), false);
        EXPECT_EQ(e->lightRenderer(), nullptr) << "none on the world map";
        e->setScreen(kingdom.get(), true);
        // Both answers are asserted, since the block below may use the lights only where they
        // exist.
        ASSERT_EQ(e->lightRenderer() != nullptr, c.lights);
        if (c.lights) {
            EXPECT_EQ(e->lightRenderer()->screen(), kingdom.get());
            EXPECT_TRUE(e->lightRenderer()->visible());
            e->toggleLights(false);
            EXPECT_FALSE(e->lightRenderer()->visible());
            // A pointer of the test's own keeps the lights alive after the building lets go of
            // them, so that their disposal can still be observed.
            auto lights = e->lightRenderer();
            e->setScreen(nullptr, true);
            EXPECT_EQ(e->lightRenderer(), nullptr);
            EXPECT_TRUE(lights->isDisposed());
            EXPECT_EQ(lights->screen(), nullptr) << "it left the screen with its building";
        }
    }
    // The revisit lives in a shared manager, and left in place it would light buildings in other
    // tests.
    revisits.reset();
}

TEST_F(StructureEntityTest, ShowMeOnTheIslandShownZoomsNowAndShowsTheSelectionAnyway) {
    ASSERT_NO_FATAL_FAILURE(showFriendIslandView());
    auto s = makeScreen("friend_island_screen");
    // The map counts as loaded before showMe is called, so the zoom can start at once and need not
    // wait for a load.
    s->setIsLoaded(true);
    auto e = building<FriendStructureEntity>("davave_house", 2);
    ASSERT_TRUE(showOn(*e, *s));
    EXPECT_EQ(e->selectionEffect(), nullptr);
    // Both arguments are false and the selection must appear all the same.
    e->showMe(false, false);
    EXPECT_NE(e->selectionEffect(), nullptr) << "shown whatever was asked";
    // The zoom runs over time, so the test plays on until the scale is reached within a small
    // tolerance.
    ASSERT_TRUE(
        playUntil([&] { return std::abs(s->scale() - StructureEntity::SHOW_ME_SCALE) < 1e-6; }, 8000));
}

TEST_F(StructureEntityTest, ShowMeFromAnotherMapAsksForTheIslandAndWaitsOnceForItsLoad) {
    // The map shown belongs to a different island than the building, which is what sends showMe
    // down the path of switching islands.
    auto s = makeScreen("game_island_screen_other");
    auto e = building("davave_house", 2);
    ASSERT_TRUE(showOn(*e, *s));
    auto& bus = r51core::managers::GlobalEventManager::instance();
    const auto* loadStarted = vess::events::UserIslandsEvent::ISLAND_LOAD_STARTED;
    // Nobody may be listening beforehand, or the check after showMe would not show that the entity
    // is the one waiting.
    ASSERT_FALSE(bus.hasEventListener(loadStarted));
    // The hub was synced a moment ago, so the switch to it goes at once rather than after a sync.
    (void)vess::managers::DavaveInfoSyncManager::instance().checkForSyncCall();
    e->showMe(true, true);
    EXPECT_EQ(vess::managers::islands::UserIslandManager::instance().getActiveIsland(),
              std::optional<std::string>("davave"))
        << "the switch to the building's island was asked for";
    EXPECT_TRUE(bus.hasEventListener(loadStarted));
    EXPECT_EQ(e->selectionEffect(), nullptr) << "it waits for its island's map";
    // The load starts: the entity stops listening; with no island map to wait on, nothing zooms and
    // nothing opens.
    bus.dispatchEvent(platform::Event(loadStarted));
    // The entity waits for a single load start. If it stayed on the bus, a later, unrelated island
    // load would trigger the zoom again.
    EXPECT_FALSE(bus.hasEventListener(loadStarted));
    // Even when the other island's map reports itself loaded, it must not be taken for the one
    // waited for: its scale stays 1 and nothing is selected.
    s->setIsLoaded(true);
    settle();
    EXPECT_EQ(e->selectionEffect(), nullptr);
    EXPECT_DOUBLE_EQ(s->scale(), 1);
}

TEST_F(StructureEntityTest, TheUpgradeCloseUpFillsTheStageWidthWithTheFocusAreasLargerSide) {
    // The larger side decides: 1024 / 400 is 2.56, while the height would have given 5.12 and
    // pushed the area's sides off the stage. The point returned is the centre of the area, (200,
    // 100).
    const auto c = StructureEntity::upgradeCloseUp({0, 0, 400, 200}, 1024);
    EXPECT_DOUBLE_EQ(c.scale, 2.56);
    EXPECT_DOUBLE_EQ(c.x, 200);
    EXPECT_DOUBLE_EQ(c.y, 100);
    const auto odd = StructureEntity::upgradeCloseUp({1, 1, 5, 5}, 1024);
    // The exact centre is 1 + 5 / 2 = 3.5, which becomes 3.
    EXPECT_DOUBLE_EQ(odd.x, 3) << "centres are cut to whole numbers";

    auto s = makeScreen();
    // Its art's focus area is 400 x 200 times the hub's art scale.
    auto e = building("davave_house", 1);
    ASSERT_TRUE(showOn(*e, *s));
    e->showMeForUpgrade();
    // The same rule on real art: with an art scale of 4 the area is 1600 wide and the close-up
    // scale 0.64, so the map is shrunk here and not enlarged.
    const double closeUp = 1024 / (400.0 * contentgen::HUB_ART_SCALE);
    ASSERT_TRUE(playUntil([&] { return std::abs(s->scale() - closeUp) < 1e-6; }, 8000)) << s->scale();

    // Not on an island map: nothing.
    auto world = makeScreen("world_map_screen");
    auto other = building("davave_house", 1);
    // On the world map the entity has the other look, and the request must leave the map's scale
    // alone; settle gives a wrongly started zoom time to show.
    other->setScreen(world.get(), false);
    other->showMeForUpgrade();
    settle();
    EXPECT_DOUBLE_EQ(world->scale(), 1);
}

} // namespace
