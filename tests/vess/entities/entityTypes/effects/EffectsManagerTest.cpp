// Ground-tap effects on a test map screen, from the generated effect folders on the local CDN; and
// the whole road of a tap on an island's grass: its sound, then a grass effect where it fell.
#include "vess/entities/entityTypes/effects/EffectsManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "platform/core/DebugOutput.h"
#include "platform/gpu/Touch.h"
#include "support/media/FakeAudioOutput.h"
#include "vess/audio/AudioManager.h"
#include "vess/entities/entityTypes/effects/EffectEntity.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/FakeWorldEngine.h"
#include "vess/screens/map/TestMapScreen.h"
#include "vess/worldengine/WorldArtCdnFixture.h"
#include "vess/worldengine/collision/HitTestHandler.h"

namespace {

using vess::entities::entityTypes::effects::EffectEntity;
using vess::entities::entityTypes::effects::EffectsManager;
using vess::managers::islands::UserIslandManager;
using vess::screens::WorldScreen;
using vess::screens::map::TestMapScreen;
using vess::worldengine::LoadStatusEnum;
using vess::worldengine::WorldObjectRenderer;

// Collects the clips of a renderer's object tree in the order iterate visits them, and gives an
// empty list while there is no root object. The pointers share ownership, so a test can still read
// a clip after its renderer was disposed.
std::vector<std::shared_ptr<assets::data::AssetClip>> clipsOf(const WorldObjectRenderer& r) {
    std::vector<std::shared_ptr<assets::data::AssetClip>> out;
    if (r.rootObj()) {
        r.rootObj()->iterate([&](assets::data::AssetObject& node) {
            if (auto* c = dynamic_cast<assets::data::AssetClip*>(&node)) {
                out.push_back(std::static_pointer_cast<assets::data::AssetClip>(c->shared_from_this()));
            }
        });
    }
    return out;
}

// Its layers readable.
class EffectMap : public TestMapScreen {
public:
    using TestMapScreen::getListOfRenderers;
    using TestMapScreen::TestMapScreen;
};

// Runs the one shared EffectsManager against a map without objects. Each test starts with an
// initialized manager and leaves it reset, so live effects do not carry over.
class EffectsOnAMap : public worldart::WorldArtCdnFixture {
protected:
    void SetUp() override {
        WorldArtCdnFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The island manager switches its views over the maps the game root hands it.
        UserIslandManager::instance().setWorldMaps(worldMaps.get());
        map = std::make_shared<EffectMap>(std::vector<vess::screens::map::TestMapObject>{}, 128, 128);
        stage_->addChild(map);
        map->build();
        // Without init the manager makes no effects, so this comes last, once the map they are
        // placed on is built.
        manager.init();
    }
    void TearDown() override {
        // Live effects have renderers in the map's layer, so the manager lets go of them before
        // the map is disposed. The map is null when SetUp stopped early.
        manager.reset();
        if (map) {
            map->dispose();
            map.reset();
        }
        // The island manager was given a raw pointer to an object this fixture owns, so it is
        // cleared before the fixture goes away.
        UserIslandManager::instance().setWorldMaps(nullptr);
        WorldArtCdnFixture::TearDown();
    }
    // Loads and plays in real time, the GPU stage's clock running at 50 ms a turn.
    template <class F> bool animateUntil(F done, int turns = 400) {
        // The inner wait has a condition that is never true, so each turn spends its 5 ms on
        // loading before the clips move on by 50 ms. The default 400 turns make 20 seconds of
        // animation in about 2 seconds of waiting. The condition is asked again at the end, so it
        // should have no side effects.
        for (int i = 0; i < turns && !done(); ++i) {
            runUntil([] { return false; }, 5);
            stage_->advanceTime(0.05);
        }
        return done();
    }
    // Compares addresses and never reads through the pointer, so it may be given a renderer that
    // no longer exists. It returns a count, so a renderer added twice would show as 2.
    [[nodiscard]] std::size_t inContentLayer(const WorldObjectRenderer* r) {
        const auto& list = *map->getListOfRenderers(WorldScreen::CONTENT_OBJECT);
        return std::count_if(list.begin(), list.end(), [r](const auto& x) { return x.get() == r; });
    }

    std::shared_ptr<islandtest::FakeWorld> worldMaps = std::make_shared<islandtest::FakeWorld>();
    std::shared_ptr<EffectMap> map;
    EffectsManager& manager = EffectsManager::instance();
};

// Nine grass effects and one without a screen fill the ten places. The grass effects end by
// themselves and the screenless one stays, which shows that places are freed one by one.
TEST_F(EffectsOnAMap, TenLiveEffectsRefuseTheEleventhUntilOneEnds) {
    std::vector<EffectsManager::Effect> made;
    for (int i = 0; i < 9; ++i) {
        made.push_back(
            manager.createEffect(EffectEntity::EFFECT_GRASS, platform::Point{10.0 * i, 20}, map.get()));
        ASSERT_TRUE(made.back()) << i;
    }
    // Made without a screen: no renderer, never ends, keeps its place.
    auto screenless = manager.createEffect(EffectEntity::EFFECT_DUST);
    ASSERT_TRUE(screenless);
    EXPECT_FALSE(screenless->renderer());
    EXPECT_TRUE(manager.isBusy());
    // At the limit the manager returns null and leaves the live effects alone, so the count stays
    // at 10.
    EXPECT_FALSE(manager.createEffect(EffectEntity::EFFECT_GRASS, platform::Point{0, 0}, map.get()))
        << "the eleventh";
    EXPECT_EQ(manager.effects().size(), 10U);

    // The vector keeps the effect alive after the manager drops it, so its final state can still
    // be read.
    const auto& first = made.front();
    ASSERT_TRUE(first->renderer());
    EXPECT_EQ(first->renderer()->url(), "$CATALOG$/assets/effects/particles/GrassTouch/$OS$/$SCALE$/");
    EXPECT_EQ(first->renderer()->layerIndex(), 99);
    EXPECT_EQ(inContentLayer(first->renderer().get()), 1U);
    // The address is taken now because the effect gives up its renderer when it ends; later it is
    // only compared.
    const WorldObjectRenderer* firstRenderer = first->renderer().get();
    // The first wait sees a place become free, the second sees all nine grass effects gone,
    // leaving the screenless one.
    ASSERT_TRUE(animateUntil([&] { return manager.effects().size() < 10; }));
    ASSERT_TRUE(animateUntil([&] { return manager.effects().size() == 1; }));
    EXPECT_EQ(manager.effects().front(), screenless);
    EXPECT_TRUE(first->isCompleted());
    EXPECT_FALSE(first->renderer()) << "detached: its renderer disposed";
    EXPECT_EQ(inContentLayer(firstRenderer), 0U);
    EXPECT_FALSE(manager.isBusy());
    // With nine places free again, a new effect is accepted.
    EXPECT_TRUE(manager.createEffect(EffectEntity::EFFECT_WATER, platform::Point{0, 0}, map.get()));
}

// The dust art holds two clips of different length. The shorter one ends the effect, and the
// longer one must not raise a second completion.
TEST_F(EffectsOnAMap, TheFirstOfSeveralClipsEndsTheEffectOnce) {
    auto dust = manager.createEffect(EffectEntity::EFFECT_DUST, platform::Point{30, 40}, map.get());
    ASSERT_TRUE(dust);
    ASSERT_TRUE(animateUntil([&] { return dust->renderer() && dust->renderer()->isLoaded(); }));
    // A reference of its own, because the effect drops its renderer on completion and the test
    // checks afterwards that it was disposed.
    auto renderer = dust->renderer();
    EXPECT_DOUBLE_EQ(renderer->x(), 30) << "exactly at the position, in the layer's space";
    EXPECT_DOUBLE_EQ(renderer->y(), 40);
    const auto clips = clipsOf(*renderer);
    ASSERT_EQ(clips.size(), 2U);
    EXPECT_TRUE(clips[0]->isPlaying() && clips[1]->isPlaying()) << "each clip is started once";
    EXPECT_FALSE(clips[0]->loops());
    int ends = 0;
    bool longerStillPlaying = false;
    platform::ScopedListener h =
        dust->addEventListener(EffectsManager::EFFECT_COMPLETED, [&](platform::Event&) {
            ++ends;
            // Read inside the listener, as this is about the moment of completion: the second clip
            // has 8 frames and must not have reached the last.
            longerStillPlaying = clips[1]->numFrames() == 8 && clips[1]->currentFrame() < 8;
        });
    ASSERT_TRUE(animateUntil([&] { return ends > 0; }));
    // Another 20 turns, one second of animation, leave time for a wrongly repeated event. The
    // condition never holds, so the result is ignored.
    animateUntil([] { return false; }, 20);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(longerStillPlaying);
    EXPECT_TRUE(renderer->isDisposed());
    EXPECT_TRUE(manager.effects().empty());
}

// A folder that fails shows the failure quad and would never end: it ends at once and frees its
// place. An unknown name makes no effect.
TEST_F(EffectsOnAMap, AFailedFolderFreesItsPlaceAndAnUnknownNameMakesNothing) {
    // Removed before the effect is made, so that its load finds the folder incomplete.
    std::filesystem::remove(cdn_->content() /
                            "catalog/assets/effects/particles/WaterTouch/web/1x/scene_definition.ba");
    // With one place, a single effect makes the manager busy, and isBusy turning false proves that
    // the place was given back.
    manager.setMaxEffects(1);
    auto water = manager.createEffect(EffectEntity::EFFECT_WATER, platform::Point{0, 0}, map.get());
    ASSERT_TRUE(water);
    EXPECT_TRUE(manager.isBusy());
    // Waits without advancing the stage's clock, so the effect has to end through the failed load
    // and not through a clip playing out.
    ASSERT_TRUE(runUntil([&] { return water->isCompleted(); }));
    EXPECT_FALSE(water->renderer());
    EXPECT_TRUE(manager.effects().empty());
    EXPECT_FALSE(manager.isBusy());

    std::vector<std::string> traced;
    auto old = platform::DebugOutput::setSink([&](std::string_view l) { traced.emplace_back(l); });
    EXPECT_FALSE(manager.createEffect("collision_tree", platform::Point{0, 0}, map.get()));
    // The earlier sink is put back before the checks, since the temporary one writes into a local
    // vector.
    platform::DebugOutput::setSink(std::move(old));
    EXPECT_NE(std::find(traced.begin(), traced.end(), "Uknown effect"), traced.end());
    EXPECT_TRUE(manager.effects().empty());
}

// Made while an island is shown (zoomed), ended after the player went to the world map: the effect
// detaches its non-zoomed mode, and its zoomed renderer stays where it was.
TEST_F(EffectsOnAMap, AnEffectDetachesInTheModeOfTheMomentItEnds) {
    // The island has to be shown before the effect is made, because the effect takes its zoomed
    // mode from that moment.
    ASSERT_TRUE(UserIslandManager::instance().switchToIslandView(std::string("kingdom_a")));
    ASSERT_EQ(UserIslandManager::instance().activeIslandMapKey(), "kingdom_a");
    auto grass = manager.createEffect(EffectEntity::EFFECT_GRASS, platform::Point{5, 5}, map.get());
    ASSERT_TRUE(grass);
    EXPECT_TRUE(grass->zoomed());
    ASSERT_TRUE(grass->zoomedRenderer());
    const auto zoomedRenderer = grass->zoomedRenderer();
    ASSERT_TRUE(animateUntil([&] { return zoomedRenderer->isLoaded(); }));
    // The switch comes after the renderer has loaded and before its clip ends, so creation and
    // completion fall into different modes.
    ASSERT_TRUE(UserIslandManager::instance().switchToWorldView());
    ASSERT_EQ(UserIslandManager::instance().activeIslandMapKey(), std::nullopt);
    ASSERT_TRUE(animateUntil([&] { return grass->isCompleted(); }));
    // Completion takes the effect off the manager's list, yet the zoomed renderer stays
    // undisposed, attached to the effect and counted once in the layer.
    EXPECT_FALSE(zoomedRenderer->isDisposed());
    EXPECT_EQ(grass->zoomedRenderer(), zoomedRenderer);
    EXPECT_EQ(inContentLayer(zoomedRenderer.get()), 1U);
    EXPECT_TRUE(manager.effects().empty());
}

// Reset ends live effects without waiting for their clips and returns the manager to its state
// before init, where createEffect gives null until init is called again.
TEST_F(EffectsOnAMap, ResetDestroysLiveEffectsAndTakesNoneBeforeInit) {
    auto a = manager.createEffect(EffectEntity::EFFECT_GRASS, platform::Point{0, 0}, map.get());
    auto b = manager.createEffect(EffectEntity::EFFECT_DUST, platform::Point{0, 0}, map.get());
    ASSERT_TRUE(a && b);
    // Held separately, because the effect no longer returns its renderer after the reset.
    const auto ra = a->renderer();
    manager.reset();
    EXPECT_TRUE(ra->isDisposed());
    EXPECT_FALSE(a->renderer());
    // The completion listener is gone too, so a destroyed effect cannot report back to the
    // manager.
    EXPECT_FALSE(a->hasEventListener(EffectsManager::EFFECT_COMPLETED));
    EXPECT_TRUE(manager.effects().empty());
    EXPECT_FALSE(manager.createEffect(EffectEntity::EFFECT_GRASS, platform::Point{0, 0}, map.get()));
    manager.init();
    EXPECT_TRUE(manager.createEffect(EffectEntity::EFFECT_GRASS, platform::Point{0, 0}, map.get()));
}

// Stands in for an island's animation layer: its picture is the generated island (grass over x 0
// to 96, ground 96 to 224, water 224 to 320), and a tap on a ground profile asks for its effect there.
class IslandLayer : public vess::entities::WorldObjectEntity {
public:
    explicit IslandLayer(std::string folder) : folder_(std::move(folder)) {}
    // A hit that carries a string names the ground profile, and that name is used directly as the
    // effect name. Returns false when the tap was used this way, and true for another kind of hit
    // or when there is no local point.
    bool handleClick(const HitObject& hit, const platform::Point* local) override {
        if (const auto* profile = std::get_if<std::string>(&hit); profile && local) {
            effect = EffectsManager::instance().createEffect(*profile, *local, screen());
            return false;
        }
        return true;
    }
    // The effect of the latest ground tap; each new one replaces it, and it is null if the manager
    // refused.
    EffectsManager::Effect effect;

protected:
    RendererPtr createZoomedRenderer() override { return WorldObjectRenderer::create(this, folder_); }

private:
    std::string folder_;
};

TEST_F(EffectsOnAMap, ATapOnAnIslandsGrassPlaysItsSoundAndShowsAGrassEffect) {
    auto out = testsupport::FakeAudioOutput::install();
    vess::worldengine::collision::HitTestHandler handler(map->getContainer());
    auto& audio = vess::audio::AudioManager::instance();
    const std::string grassSound = vess::worldengine::collision::HitTestHandler::SOUND_GRASS;
    // The sound loads in its own time and may not exist yet, so the test waits until it is ready;
    // otherwise the tap could come before it can play.
    ASSERT_TRUE(runUntil([&] {
        auto o = audio.getAudioObject(grassSound, "sound");
        return o && o->IsReady();
    }));
    auto island = std::make_shared<IslandLayer>("$CATALOG$/assets/islands/davave/$OS$/$SCALE$/");
    // The island is put on its screen before its renderer is asked for and registered with the
    // handler.
    island->setScreen(map.get(), true);
    handler.registerRenderer(island->renderer());
    // The tap waits for the picture, since the ground under a point comes from the loaded art.
    ASSERT_TRUE(runUntil([&] { return island->renderer()->loadStatus() == LoadStatusEnum::LOADED; }));

    platform::gpu::Touch tap;
    tap.globalX = 20;
    tap.globalY = 50;
    // Sound and effect are checked straight after this call, so the handler has to deal with the
    // touch before it returns.
    handler.handleTouch(tap);
    auto sound = audio.getAudioObject(grassSound, "sound");
    EXPECT_TRUE(sound->IsPlaying());
    ASSERT_TRUE(island->effect);
    EXPECT_EQ(island->effect->effectName(), EffectEntity::EFFECT_GRASS);
    ASSERT_TRUE(animateUntil([&] {
        return island->effect->renderer() &&
               island->effect->renderer()->loadStatus() == LoadStatusEnum::LOADED;
    }));
    // The effect lies at the tapped point, 20 and 50, so the local point given to handleClick
    // equals the global one here.
    EXPECT_DOUBLE_EQ(island->effect->renderer()->x(), 20);
    EXPECT_DOUBLE_EQ(island->effect->renderer()->y(), 50);
    ASSERT_TRUE(animateUntil([&] { return island->effect->isCompleted(); }));

    // The water band (the hub's ground is 1280 wide, water over its last 384): its own effect.
    tap.globalX = 1000;
    // Water begins at 1280 - 384 = 896, so x 1000 falls inside it; y is still 50. The grass effect
    // has ended by now, and handleClick puts the water effect in its place.
    handler.handleTouch(tap);
    ASSERT_TRUE(island->effect);
    EXPECT_EQ(island->effect->effectName(), EffectEntity::EFFECT_WATER);
    EXPECT_TRUE(audio.getAudioObject(vess::worldengine::collision::HitTestHandler::SOUND_WATER, "sound"));
    // Destroyed by hand while its map still exists, as the fixture's TearDown knows nothing of
    // this island.
    island->destroy();
}

} // namespace
