// The building renderers on generated folders from the local CDN: smoke markers, the count of
// side renderers, lights, record changes, the upgrade focus area and both looks on screen.
#include "vess/entities/entityTypes/structures/StructureRenderer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StructureIslandArt.h"
#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "platform/gpu/Quad.h"
#include "vess/entities/entityTypes/MapRendererCdnFixture.h"
#include "vess/entities/entityTypes/structures/LightRenderer.h"
#include "vess/entities/entityTypes/structures/SmokeRenderer.h"
#include "vess/screens/WorldScreen.h"

namespace {

using maprenderertest::structureType;
using vess::entities::entityTypes::structures::LightRenderer;
using vess::entities::entityTypes::structures::SmokeRenderer;
using vess::entities::entityTypes::structures::StructureRenderer;
using vess::worldengine::LoadStatusEnum;
using vess::worldengine::WorldObjectRenderer;

// The hub's buildings, which these cases load, are drawn this many times the common size, at their
// places on the hub's ground.
constexpr double HUB = contentgen::HUB_ART_SCALE;
double slotX(std::size_t slot) {
    return contentgen::kingdomSlotX(slot, contentgen::HUB_ART_SCALE);
}
double slotY(std::size_t slot) {
    return contentgen::kingdomSlotY(slot, contentgen::HUB_ART_SCALE);
}

// The renderer's two announcements, in the order they came.
struct Announcements {
    explicit Announcements(WorldObjectRenderer& r)
        : loaded(r.addEventListener(WorldObjectRenderer::ASSET_LOADED,
                                    [this](platform::Event&) { order.emplace_back("loaded"); })),
          full(r.addEventListener(WorldObjectRenderer::ASSET_FULLY_LOADED,
                                  [this](platform::Event&) { order.emplace_back("full"); })) {}
    [[nodiscard]] int count(const std::string& what) const {
        return static_cast<int>(std::count(order.begin(), order.end(), what));
    }
    std::vector<std::string> order;
    platform::ScopedListener loaded;
    platform::ScopedListener full;
};

std::vector<std::string> childNames(const platform::gpu::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& ch : c.children()) {
        out.push_back(ch->name());
    }
    return out;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class StructureRendererTest : public maprenderertest::MapRendererCdnFixture {
protected:
    void TearDown() override {
        for (auto& r : renderers) {
            r->dispose();
        }
        renderers.clear();
        if (screen) {
            screen->dispose();
            screen.reset();
        }
        MapRendererCdnFixture::TearDown();
    }
    std::shared_ptr<StructureRenderer> make(const std::string& base, std::uint32_t level, bool zoomed = true,
                                            bool toggle = false) {
        renderers.push_back(WorldObjectRenderer::create<StructureRenderer>(
            nullptr, structureType(base, level), zoomed, toggle));
        return renderers.back();
    }
    bool allSmokesLoaded(const StructureRenderer& r) {
        for (const auto& s : r.getSmokes()) {
            if (!s->isLoaded()) {
                return false;
            }
        }
        return true;
    }
    std::vector<std::shared_ptr<StructureRenderer>> renderers;
    std::shared_ptr<vess::screens::WorldScreen> screen;
};

TEST_F(StructureRendererTest, SmokeMarkersAreReadFromOneUpToTheFirstMissingNumber) {
    struct Case {
        const char* base;
        std::size_t smokes;
        std::vector<std::string> order; // the announcements once every smoke has loaded
        std::vector<std::string> markersLeft;
        double placeX, placeY; // the building's place on its island, carried by its art
    };
    const std::vector<Case> cases = {
        // ink_1, ink_2, ink_4: the search ends at the missing 3, so ink_4 stays in the art.
        {"davave_house", 2, {"loaded", "full"}, {"ink_4"}, slotX(0), slotY(0)},
        // ink_1 to ink_20: 19 smokes; ink_20 is never looked at.
        {"davave_village", 19, {"loaded", "full"}, {"ink_20"}, slotX(1), slotY(1)},
        // No markers: ready at once, before the art is announced.
        {"davave_theater", 0, {"full", "loaded"}, {}, slotX(2), slotY(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        auto r = make(c.base, 0);
        r->setX(10);
        r->setY(20);
        Announcements seen(*r);
        EXPECT_EQ(r->smokeWaitingToLoaded, -1);
        EXPECT_FALSE(r->isFullyLoaded());
        ASSERT_TRUE(runUntil([&] { return r->isLoaded() && allSmokesLoaded(*r); }));
        settle();
        EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOADED);
        EXPECT_EQ(r->getSmokes().size(), c.smokes);
        EXPECT_EQ(seen.order, c.order);
        EXPECT_TRUE(r->isFullyLoaded());
        const auto names = childNames(*r->rootObj());
        for (std::size_t n = 1; n <= c.smokes; ++n) {
            EXPECT_FALSE(has(names, "ink_" + std::to_string(n))) << "marker " << n << " is removed";
        }
        for (const auto& left : c.markersLeft) {
            EXPECT_TRUE(has(names, left));
        }
        for (std::size_t i = 0; i < r->getSmokes().size(); ++i) {
            const auto& smoke = r->getSmokes()[i];
            // Marker n sits where the generator put it from the building's place in the art (the
            // hub's art at its larger scale); the renderer stands at (10, 20) at scale 1.
            const int n = static_cast<int>(i) + 1;
            EXPECT_DOUBLE_EQ(smoke->x(), c.placeX + contentgen::inkMarkerX(n) * HUB + 10);
            EXPECT_DOUBLE_EQ(smoke->y(), c.placeY + contentgen::inkMarkerY(n) * HUB + 20);
            // Every puff stands over the body, none in a row over the neighbours.
            EXPECT_GE(smoke->x(), c.placeX + 10) << "marker " << n;
            EXPECT_LE(smoke->x(), c.placeX + 10 + 64 * HUB) << "marker " << n;
            EXPECT_GE(smoke->y(), c.placeY + 20) << "marker " << n;
            EXPECT_LE(smoke->y(), c.placeY + 20 + 64 * HUB) << "marker " << n;
            EXPECT_EQ(smoke->layerIndex(), SmokeRenderer::LAYER_INDEX);
            EXPECT_EQ(smoke->url(), StructureRenderer::SMOKE_FOLDER);
            EXPECT_EQ(smoke->parent(), nullptr) << "the entity puts the smoke on its screen";
            ASSERT_TRUE(smoke->smoke());
            EXPECT_FALSE(smoke->smoke()->isPlaying()) << "the smoke waits on its first frame";
        }
    }
}

TEST_F(StructureRendererTest, LightsCountOnlyWhenMadeAfterTheArtArrived) {
    // Two markers and lights made before the art: the arrival sets the count to 2, so the lights
    // are no longer counted. Whichever side reports first, ready comes once, at the second smoke
    // report after the arrival; a lights report that comes after the arrival then takes the
    // count below 0 and the building is not fully loaded until its next load.
    {
        auto r = make("davave_house", 1);
        Announcements seen(*r);
        auto lights = r->createLightRenderer();
        ASSERT_TRUE(lights);
        EXPECT_EQ(r->createLightRenderer(), lights) << "made once";
        bool lightsAfterArt = false;
        platform::ScopedListener lightsReport =
            lights->addEventListener(WorldObjectRenderer::ASSET_FULLY_LOADED,
                                     [&](platform::Event&) { lightsAfterArt = r->isLoaded(); });
        ASSERT_TRUE(runUntil([&] { return r->isLoaded() && allSmokesLoaded(*r) && lights->isLoaded(); }));
        settle();
        EXPECT_EQ(r->getSmokes().size(), 2u);
        EXPECT_EQ(seen.count("full"), 1);
        EXPECT_EQ(r->smokeWaitingToLoaded, lightsAfterArt ? -1 : 0);
        EXPECT_EQ(r->isFullyLoaded(), !lightsAfterArt);
        EXPECT_FALSE(lights->visible());
        EXPECT_EQ(lights->url(),
                  "$CATALOG$/assets/structures/davave_house/davave_house_1_lights/$OS$/$SCALE$/");
        EXPECT_EQ(lights->loadStatus(), LoadStatusEnum::LOADED);
        // The lights report after the arrival, made to come now: below 0, not fully loaded.
        lights->dispatchEventWith(WorldObjectRenderer::ASSET_FULLY_LOADED);
        EXPECT_EQ(seen.count("full"), 1);
        EXPECT_FALSE(r->isFullyLoaded());
    }
    // No markers, lights made once the art is ready: counted, and ready comes again at their report.
    {
        auto r = make("davave_theater", 2, false);
        Announcements seen(*r);
        ASSERT_TRUE(runUntil([&] { return r->isLoaded(); }));
        EXPECT_EQ(seen.order, (std::vector<std::string>{"full", "loaded"}));
        auto lights = r->createLightRenderer();
        ASSERT_TRUE(lights);
        EXPECT_FALSE(r->isFullyLoaded());
        ASSERT_TRUE(runUntil([&] { return lights->isLoaded(); }));
        settle();
        EXPECT_EQ(seen.order, (std::vector<std::string>{"full", "loaded", "full"}));
        EXPECT_TRUE(r->isFullyLoaded());
        // The world-map look draws its lights at an eighth.
        EXPECT_DOUBLE_EQ(lights->scaleX(), StructureRenderer::WORLD_MAP_LIGHTS_SCALE);
        EXPECT_DOUBLE_EQ(lights->scaleY(), StructureRenderer::WORLD_MAP_LIGHTS_SCALE);
    }
    // A level-0 building has no lights.
    EXPECT_EQ(make("davave_theater", 0)->createLightRenderer(), nullptr);
}

TEST_F(StructureRendererTest, ChangeVoWhileLoadingTakesTheRecordButLoadsNothingNew) {
    auto r = make("davave_house", 0);
    auto upgraded = structureType("davave_house", 2);
    r->changeVo(upgraded);
    EXPECT_EQ(r->typeVO(), upgraded);
    EXPECT_EQ(r->url(), "$CATALOG$/assets/structures/davave_house/davave_house_0/$OS$/$SCALE$/");
    ASSERT_TRUE(runUntil([&] { return r->isLoaded() && allSmokesLoaded(*r); }));
    EXPECT_EQ(r->rootObj()->name(), "davave_house_0");
    const auto smokes = r->getSmokes();
    ASSERT_EQ(smokes.size(), 2u);

    // Once loaded, a change takes the smoke away and loads the new level.
    screen = std::make_shared<vess::screens::WorldScreen>(vess::ui::ScreenData{"map", false, false}, 1, 1.5);
    stage_->addChild(screen);
    screen->addWorldObject(r);
    screen->addWorldObjects({smokes.begin(), smokes.end()}, vess::screens::WorldScreen::FOREGROUND_OBJECT);
    r->changeVo(upgraded);
    EXPECT_TRUE(r->getSmokes().empty());
    for (const auto& s : smokes) {
        EXPECT_TRUE(s->isDisposed());
        EXPECT_EQ(s->parent(), nullptr);
        EXPECT_EQ(s->screen(), nullptr);
    }
    EXPECT_EQ(r->url(), "$CATALOG$/assets/structures/davave_house/davave_house_2/$OS$/$SCALE$/");
    ASSERT_TRUE(runUntil([&] { return r->isLoaded(); }));
    EXPECT_EQ(r->rootObj()->name(), "davave_house_2");
    EXPECT_TRUE(r->isFullyLoaded());
}

TEST_F(StructureRendererTest, ADispersedSmokeLeavesItsScreenWhileTheBuildingStillListsIt) {
    screen = std::make_shared<vess::screens::WorldScreen>(vess::ui::ScreenData{"map", false, false}, 1, 1.5);
    stage_->addChild(screen);
    auto r = make("davave_house", 0);
    screen->addWorldObject(r);
    ASSERT_TRUE(runUntil([&] { return r->isFullyLoaded(); }));
    const auto smokes = r->getSmokes();
    ASSERT_EQ(smokes.size(), 2u);
    screen->addWorldObjects({smokes.begin(), smokes.end()}, vess::screens::WorldScreen::FOREGROUND_OBJECT);
    r->showInkDisperseAnimation();
    for (const auto& s : smokes) {
        EXPECT_DOUBLE_EQ(s->smoke()->fps(), SmokeRenderer::DISPERSE_FPS);
        EXPECT_TRUE(s->smoke()->isPlaying());
    }
    ASSERT_TRUE(playUntil([&] { return smokes[0]->isDisposed() && smokes[1]->isDisposed(); }));
    EXPECT_EQ(r->getSmokes().size(), 2u) << "the list still names them";
    for (const auto& s : smokes) {
        EXPECT_EQ(s->parent(), nullptr);
        EXPECT_EQ(s->screen(), nullptr);
    }
    // The building's own end disposes them again: nothing happens the second time.
    r->dispose();
    r->dispose();
    EXPECT_TRUE(r->getSmokes().empty());
    screen->dispose();
    screen.reset();
    renderers.clear();
    settle();
    EXPECT_EQ(liveTextures(), textures0);
}

TEST_F(StructureRendererTest, TheFocusAreaComesFromTheArtOrTheRenderersOwnBounds) {
    auto withArea = make("davave_house", 1);
    auto without = make("davave_theater", 0);
    ASSERT_TRUE(runUntil([&] { return withArea->isLoaded() && without->isLoaded(); }));
    ASSERT_TRUE(withArea->getUpgradeFocusArea());
    const auto area = *withArea->getUpgradeFocusArea();
    EXPECT_EQ(std::vector<double>({area.x, area.y, area.width, area.height}),
              std::vector<double>({-100 * HUB, slotY(0) - 60 * HUB, 400 * HUB, 200 * HUB}));
    EXPECT_FALSE(has(childNames(*withArea->rootObj()), StructureRenderer::UPGRADE_LOCATION));
    ASSERT_TRUE(without->getUpgradeFocusArea());
    const auto own = without->getBounds(without.get());
    EXPECT_EQ(without->getUpgradeFocusArea()->width, own.width);
    EXPECT_EQ(without->getUpgradeFocusArea()->height, own.height);

    // A failed load keeps the area of before; a first load that fails has none.
    auto missing =
        WorldObjectRenderer::create<StructureRenderer>(nullptr, structureType("davave_house", 9), true);
    renderers.push_back(missing);
    Announcements seen(*missing);
    ASSERT_TRUE(runUntil([&] { return missing->isLoaded(); }));
    EXPECT_EQ(missing->loadStatus(), LoadStatusEnum::LOAD_FAILED);
    EXPECT_FALSE(missing->getUpgradeFocusArea());
    EXPECT_TRUE(missing->getSmokes().empty());
    EXPECT_EQ(seen.order, (std::vector<std::string>{"full", "loaded"}));
    ASSERT_EQ(missing->numChildren(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<platform::gpu::Quad>(missing->getChildAt(0)), nullptr);
    withArea->changeVo(structureType("davave_house", 9));
    ASSERT_TRUE(runUntil([&] { return withArea->isLoaded(); }));
    EXPECT_EQ(withArea->loadStatus(), LoadStatusEnum::LOAD_FAILED);
    ASSERT_TRUE(withArea->getUpgradeFocusArea());
    EXPECT_EQ(withArea->getUpgradeFocusArea()->width, 400 * HUB);
}

TEST_F(StructureRendererTest, EachLookLoadsItsFolderAndTheWorldMapLookStandsStill) {
    struct Case {
        bool zoomed;
        bool toggle;
        const char* url;
        const char* root;
    };
    const std::vector<Case> cases = {
        {true, false, "$CATALOG$/assets/structures/davave_village/davave_village_1/$OS$/$SCALE$/",
         "davave_village_1"},
        {false, false, "$CATALOG$/assets/structures/davave_village/davave_village_1/$OS$/thumb_$SCALE$/",
         "davave_village_1"},
        {true, true, "$CATALOG$/assets/structures/davave_village/davave_village_1_1/$OS$/$SCALE$/",
         "davave_village_1_1"},
        {false, true, "$CATALOG$/assets/structures/davave_village/davave_village_1_1/$OS$/thumb_$SCALE$/",
         "davave_village_1_1_thumb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = make("davave_village", 1, c.zoomed, c.toggle);
        EXPECT_EQ(r->url(), c.url);
        ASSERT_TRUE(runUntil([&] { return r->isLoaded(); }));
        ASSERT_EQ(r->loadStatus(), LoadStatusEnum::LOADED);
        EXPECT_EQ(r->rootObj()->name(), c.root);
    }
    EXPECT_EQ(make("davave_village", 1, false)->getPath("_1"),
              "$CATALOG$/assets/structures/davave_village/davave_village_1_1/$OS$/thumb_$SCALE$/");
    // The world-map look of a building with a smoke clip (an odd building index) stops it at once.
    auto thumb = make("davave_village", 0, false);
    ASSERT_TRUE(runUntil([&] { return thumb->isLoaded(); }));
    auto clip = std::dynamic_pointer_cast<assets::data::AssetClip>(thumb->rootObj()->getChildByName("smoke"));
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->isPlaying());
    // A record whose key would leave the folder loads nothing and fails.
    EXPECT_EQ(StructureRenderer::pathFor(structureType("davave_house", 1, "../x").get(), true), "");
}

TEST_F(StructureRendererTest, AnimationsPlayOnTheNamedClipAndIdleLoopsReachEveryClip) {
    auto r = make("davave_house", 2);
    EXPECT_EQ(r->playAnimation("click", "smoke"), nullptr) << "no tree yet";
    ASSERT_TRUE(runUntil([&] { return r->isLoaded(); }));
    auto clip = r->playAnimation("click", "smoke");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentLabel(), std::optional<std::string>("click"));
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(r->playAnimation("click", "body"), nullptr) << "a picture is no clip";
    EXPECT_EQ(r->playAnimation("click", "nothing"), nullptr);
    r->setLoopIdle(true);
    for (const char* name : {"smoke", "flag"}) {
        auto c = std::dynamic_pointer_cast<assets::data::AssetClip>(r->rootObj()->getChildByName(name));
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->loopIdle()) << name;
    }
}

TEST_F(StructureRendererTest, BothLooksOnScreenLookAsRecorded) {
    auto full = make("davave_house", 2, true);
    // The hub's kingdom look is drawn at its larger scale: shrunk back, it fits the frame.
    full->setScaleX(1 / HUB);
    full->setScaleY(1 / HUB);
    full->setY(-slotY(0) / HUB);
    auto thumb = make("davave_house", 2, false);
    thumb->setX(72);
    thumb->setY(72);
    stage_->addChild(full);
    stage_->addChild(thumb);
    ASSERT_TRUE(runUntil([&] { return full->isLoaded() && thumb->isLoaded(); }));
    full->pause(); // the clips stand on their first frames
    expectLikeGolden(frame(), "structure_both_looks");
}

} // namespace
