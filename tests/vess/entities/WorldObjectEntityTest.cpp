// The world object entity: its two renderers per mode, the arrival step, its bounds (from the
// picture or a collision profile of a generated folder) and its selection effect.
#include "vess/entities/WorldObjectEntity.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "platform/gpu/Quad.h"
#include "vess/entities/IWorldObjectController.h"
#include "vess/screens/MapScreenFixture.h"
#include "vess/screens/WorldScreen.h"
#include "vess/worldengine/WorldArtCdnFixture.h"
#include "vess/worldengine/clickHandlers/IWorldObjectClickHandler.h"
#include "vess/worldengine/effects/WorldParticleEffect.h"

namespace {

using vess::entities::WorldObjectEntity;
using vess::screens::WorldScreen;
using vess::worldengine::LoadStatusEnum;
using vess::worldengine::WorldObjectRenderer;

// A renderer whose loads end when the test says so.
class HeldRenderer : public WorldObjectRenderer {
public:
    // With loaded set, the status is LOADED from the start and no load end is announced, so the
    // entity meets a finished renderer when it attaches it.
    HeldRenderer(ConstructionKey key, WorldObjectEntity* e, bool loaded) : WorldObjectRenderer(key, e) {
        // Gives the renderer a known size of 40 by 20, from which the expected bounds are worked
        // out.
        addChild(std::make_shared<platform::gpu::Quad>(40, 20));
        if (loaded) {
            setLoadStatus(LoadStatusEnum::LOADED);
        }
    }
    // Stops at LOADING and fetches nothing; the load stays open until finish is called.
    void loadFromUrl(const std::string& path) override {
        setUrl(path);
        setLoadStatus(LoadStatusEnum::LOADING);
    }
    // The status is set before onAssetLoaded so that whoever is notified there reads the final
    // one. A failed load takes the same path as a successful one.
    void finish(bool ok) {
        setLoadStatus(ok ? LoadStatusEnum::LOADED : LoadStatusEnum::LOAD_FAILED);
        onAssetLoaded();
    }
};

// Writes to the same log as the entity and the click handler, so one list shows the order across
// all three. The log is not owned and must outlive them.
struct Controller : vess::entities::IWorldObjectController {
    std::vector<std::string>* log;
    explicit Controller(std::vector<std::string>* l) : log(l) {}
    void screenRefreshed() override { log->push_back("screenRefreshed"); }
    void dispose() override {}
};

struct ClickHandler : vess::worldengine::clickHandlers::IWorldObjectClickHandler {
    std::vector<std::string>* log;
    explicit ClickHandler(std::vector<std::string>* l) : log(l) {}
    void rendererChanged(WorldObjectRenderer* r) override {
        // A null renderer is a regular notice: it arrives when the mode just attached or detached
        // leaves the entity without a current renderer.
        log->push_back(r != nullptr ? "rendererChanged " + r->name() : "rendererChanged none");
    }
    void dispose() override {}
};

// An entity whose renderers come from the test: held (loading until finished), loaded at once,
// a generated folder, or none for a mode.
class ProbeEntity : public WorldObjectEntity {
public:
    enum class Make { Loading, Loaded, Folder, None };
    ProbeEntity(std::vector<std::string>* log, Make zoomed, Make nonZoomed, std::string folder = {})
        : log_(log), zoomedMake_(zoomed), nonZoomedMake_(nonZoomed), folder_(std::move(folder)) {
        // Both are in place before any screen is attached, so the first attachment already has
        // them to notify.
        _gameplayCtrl = std::make_shared<Controller>(log);
        _clickHandler = std::make_shared<ClickHandler>(log);
        // Subscribed in the constructor, so an EntityReady sent during the very first attachment
        // is logged too.
        readyHandle_ =
            addEventListener(ENTITY_READY, [log](platform::Event&) { log->push_back("EntityReady"); });
    }
    // When set, the bounds are read from the collision profile of this name; when empty, they come
    // from the picture.
    std::optional<std::string> profile;
    [[nodiscard]] std::optional<std::string> getCollisionSpaceName() const override { return profile; }
    using WorldObjectEntity::getAnimatedParent;

protected:
    RendererPtr createZoomedRenderer() override { return make(zoomedMake_, "zoomed"); }
    RendererPtr createNonZoomedRenderer() override { return make(nonZoomedMake_, "nonZoomed"); }

private:
    RendererPtr make(Make how, const std::string& name) {
        RendererPtr r;
        switch (how) {
        case Make::None:
            return nullptr;
        case Make::Folder:
            r = WorldObjectRenderer::create(this, folder_);
            break;
        default:
            // Covers Loading and Loaded, which differ only in the status the renderer starts with.
            r = WorldObjectRenderer::create<HeldRenderer>(this, how == Make::Loaded);
        }
        // None has already returned, so a mode without a renderer leaves no "created" entry in the
        // log.
        r->setName(name);
        log_->push_back("created " + name);
        return r;
    }
    std::vector<std::string>* log_;
    Make zoomedMake_, nonZoomedMake_;
    std::string folder_;
    platform::ListenerHandle readyHandle_;
};

using Make = ProbeEntity::Make;

class WorldObjectEntityTest : public mapscreentest::MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        screen = std::make_shared<WorldScreen>(vess::ui::ScreenData{"map", false, false}, 0.5, 2);
    }
    void TearDown() override {
        for (auto& e : entities) {
            // setScreen was given a raw pointer to the screen, so the entities are destroyed while
            // that screen still exists and before the base fixture is taken down.
            e->destroy();
        }
        entities.clear();
        screen.reset();
        MapScreenTest::TearDown();
    }
    std::shared_ptr<ProbeEntity> entity(Make zoomed, Make nonZoomed) {
        // The list keeps the entity alive after the test's own pointer is gone, so TearDown can
        // still destroy it.
        entities.push_back(std::make_shared<ProbeEntity>(&log, zoomed, nonZoomed));
        return entities.back();
    }
    [[nodiscard]] bool onScreen(const std::shared_ptr<WorldObjectRenderer>& r) const {
        const auto& list = screen->getContainer()->children()[1]; // the content holder
        // Tests the actual place in the display tree and not the screen the renderer remembers; a
        // null renderer counts as not on screen.
        return r && r->parent() == list.get();
    }
    std::shared_ptr<WorldScreen> screen;
    std::vector<std::shared_ptr<ProbeEntity>> entities;
};

TEST_F(WorldObjectEntityTest, AttachingTwiceMakesTheRendererOnceAndALoadedOneIsReadyEachTime) {
    auto e = entity(Make::Loaded, Make::None);
    // There is no renderer yet, so the entity has to remember the index and hand it to the one it
    // makes.
    e->setLayerIndex(7);
    e->setScreen(screen.get(), true);
    // The controller is refreshed before the entity announces itself, and the click handler is
    // told last.
    EXPECT_EQ(log, (std::vector<std::string>{"created zoomed", "screenRefreshed", "EntityReady",
                                             "rendererChanged zoomed"}));
    EXPECT_EQ(e->renderer()->layerIndex(), 7);
    EXPECT_TRUE(onScreen(e->renderer()));
    EXPECT_EQ(e->screen(), screen.get());
    log.clear();
    // The same screen and mode again: no "created" entry, so the renderer is reused, but the three
    // notices are repeated because it is loaded.
    e->setScreen(screen.get(), true);
    EXPECT_EQ(log, (std::vector<std::string>{"screenRefreshed", "EntityReady", "rendererChanged zoomed"}));
}

TEST_F(WorldObjectEntityTest, EachModeKeepsItsRendererUntilThatModeIsDetached) {
    auto e = entity(Make::Loaded, Make::Loaded);
    e->setScreen(screen.get(), true);
    auto zoomed = e->zoomedRenderer();
    // The second argument names the mode, true for zoomed and false for non-zoomed. The mode
    // attached last supplies the current renderer.
    e->setScreen(screen.get(), false);
    EXPECT_EQ(e->renderer(), e->nonZoomedRenderer());
    EXPECT_FALSE(zoomed->isDisposed()) << "the other mode's renderer is not touched";
    EXPECT_TRUE(onScreen(zoomed));

    log.clear();
    // A null screen detaches the named mode only. This one is current, so renderer() and screen()
    // become null and the click handler hears "none".
    e->setScreen(nullptr, false);
    EXPECT_EQ(e->renderer(), nullptr);
    EXPECT_EQ(e->nonZoomedRenderer(), nullptr);
    EXPECT_EQ(e->screen(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"rendererChanged none"}));
    EXPECT_FALSE(zoomed->isDisposed());

    // The zoomed mode is no longer the current one, yet its renderer must still be removed and
    // disposed. The local pointer keeps the object alive for the checks that follow.
    e->setScreen(nullptr, true);
    EXPECT_TRUE(zoomed->isDisposed());
    EXPECT_FALSE(onScreen(zoomed)) << "taken off its screen first";
    EXPECT_EQ(zoomed->screen(), nullptr);

    // A mode without a renderer remembers the screen and tells the click handler only.
    auto bare = entity(Make::None, Make::None);
    log.clear();
    bare->setScreen(screen.get(), true);
    EXPECT_EQ(bare->screen(), screen.get());
    EXPECT_EQ(bare->renderer(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"rendererChanged none"}));
}

TEST_F(WorldObjectEntityTest, LoadEndsAnnounceTheEntityAsItsRendererWasWhenAttached) {
    struct Case {
        const char* what;
        Make make;
        std::vector<bool> loads; // each later load: true succeeds, false fails
        int readyFromLoads;      // EntityReady events those loads bring
    };
    // In the first case three load ends, one of them a failure, bring 3 events. In the second the
    // event already came at the attachment, so two later loads bring 0.
    const Case cases[] = {
        {"loading when attached: every load end", Make::Loading, {true, false, true}, 3},
        {"loaded when attached: none of them", Make::Loaded, {true, true}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto e = entity(c.make, Make::None);
        e->setScreen(screen.get(), true);
        e->setScreen(screen.get(), true); // the listener is added once however often attached
        // Drops the entries made by the two attachments, so that only the later loads are counted.
        log.clear();
        // The cast holds because both cases use Loading or Loaded, for which the probe makes a
        // HeldRenderer; a Folder renderer would not be one.
        auto* held = static_cast<HeldRenderer*>(e->renderer().get());
        for (bool ok : c.loads) {
            held->loadFromUrl("next level/");
            held->finish(ok);
        }
        EXPECT_EQ(std::count(log.begin(), log.end(), "EntityReady"), c.readyFromLoads);
        EXPECT_EQ(std::count(log.begin(), log.end(), "screenRefreshed"), c.readyFromLoads)
            << "a failed load refreshes the controller too";
    }
}

TEST_F(WorldObjectEntityTest, BoundsAreOneRectangleOverwrittenByTheNextCall) {
    auto e = entity(Make::Loaded, Make::Loaded);
    const platform::Rectangle& none = e->getBounds();
    EXPECT_TRUE(none.isEmpty());
    e->setScreen(screen.get(), false);
    // Attached last, so zoomed is the current mode; the non-zoomed renderer stays attached for the
    // explicit request further down.
    e->setScreen(screen.get(), true);
    e->renderer()->setX(100);
    e->renderer()->setY(50);
    screen->setScale(2);
    const platform::Rectangle& first = e->getBounds();
    // Position and size are both multiplied by the screen scale of 2: (100, 50) becomes (200, 100)
    // and 40 by 20 becomes 80 by 40.
    EXPECT_EQ(first, platform::Rectangle(200, 100, 80, 40));
    e->nonZoomedRenderer()->setX(3);
    const platform::Rectangle& second = e->getBounds(e->nonZoomedRenderer().get());
    // Both references name the same rectangle, so a caller that wants to keep a result past the
    // next call must copy it.
    EXPECT_EQ(&first, &second);
    // The earlier reference now shows the new values: x is 3 * 2 = 6, and y was never set and
    // stays 0.
    EXPECT_EQ(first, platform::Rectangle(6, 0, 80, 40)) << "the renderer asked for, not the current one";
    // In the map container's coordinates.
    EXPECT_EQ(e->getLocalBounds(), platform::Rectangle(100, 50, 40, 20));
    // Without a renderer: the previous answer.
    e->setScreen(nullptr, true);
    // The rectangle left by getLocalBounds comes back without being scaled again, so the two
    // methods share the one result.
    EXPECT_EQ(e->getBounds(), platform::Rectangle(100, 50, 40, 20));
}

TEST_F(WorldObjectEntityTest, TheSelectionEffectIsPlacedInTheMapContainerUnderTheObject) {
    auto e = entity(Make::Loaded, Make::None);
    e->setScreen(screen.get(), true);
    e->renderer()->setX(100);
    e->renderer()->setY(50);
    e->showSelectionEffectOnEntity();
    auto effect = e->selectionEffect();
    ASSERT_TRUE(effect);
    // The parent is the container itself and not the content holder the renderers stand in, so the
    // effect is not a child of the object it marks.
    EXPECT_EQ(effect->parent(), screen->getContainer().get());
    EXPECT_EQ(effect->spreadWidth(), 20);
    EXPECT_EQ(effect->spreadHeight(), -1);
    EXPECT_EQ(screen->getContainer()->getChildIndex(effect.get()), screen->getContainer()->numChildren() - 1);
    // The local pointer keeps the effect alive, so the loss of its parent can be checked after the
    // entity has let go of it.
    e->removeSelectionEffect();
    EXPECT_EQ(e->selectionEffect(), nullptr);
    EXPECT_EQ(effect->parent(), nullptr);

    // Leaving the map the effect stands in releases it: kept, it would stay in a map nobody shows
    // again, and the next show on the new map would only move it there. Leaving the other mode's
    // map leaves it where it is.
    auto both = entity(Make::Loaded, Make::Loaded);
    auto worldMap = std::make_shared<WorldScreen>(vess::ui::ScreenData{"world", false, false}, 0.5, 2);
    // The two modes stand on different screens: non-zoomed on the world map and zoomed, attached
    // last and so current, on the map where the effect is placed.
    both->setScreen(worldMap.get(), false);
    both->setScreen(screen.get(), true);
    both->showSelectionEffectOnEntity();
    // A weak pointer does not prolong the effect's life, so expired() can show that the entity was
    // its last owner.
    std::weak_ptr<vess::worldengine::effects::WorldParticleEffect> shown = both->selectionEffect();
    both->setScreen(nullptr, false);
    ASSERT_EQ(both->selectionEffect(), shown.lock()) << "the world map's renderer did not place it";
    EXPECT_EQ(shown.lock()->parent(), screen->getContainer().get());
    both->setScreen(nullptr, true);
    EXPECT_EQ(both->selectionEffect(), nullptr);
    EXPECT_TRUE(shown.expired()) << "nothing else holds the effect of a map that was left";
    auto nextMap = std::make_shared<WorldScreen>(vess::ui::ScreenData{"map2", false, false}, 0.5, 2);
    both->setScreen(nextMap.get(), true);
    both->showSelectionEffectOnEntity();
    ASSERT_TRUE(both->selectionEffect());
    EXPECT_EQ(both->selectionEffect()->parent(), nextMap->getContainer().get());
    // Destroyed here because worldMap and nextMap are locals and are gone by the time TearDown
    // runs. TearDown calls destroy on this entity again, so destroy has to accept a second call.
    both->destroy();

    // Without a renderer on a screen the effect is made and never placed; later calls move it.
    auto bare = entity(Make::None, Make::None);
    bare->showSelectionEffectOnEntity();
    ASSERT_TRUE(bare->selectionEffect());
    EXPECT_EQ(bare->selectionEffect()->parent(), nullptr);
    bare->showSelectionEffectOnEntity();
    EXPECT_EQ(bare->selectionEffect()->parent(), nullptr);
}

// On the generated world's folders, served by the local CDN.
class WorldObjectEntityCdnTest : public worldart::WorldArtCdnFixture {
protected:
    void TearDown() override {
        for (auto& e : entities) {
            e->destroy();
        }
        // The entities hold a pointer to log, which is declared after them and so would be
        // destroyed first. Clearing the list here drops them while the log still exists.
        entities.clear();
        screen.reset();
        WorldArtCdnFixture::TearDown();
    }
    std::shared_ptr<ProbeEntity> attached(const std::string& folder) {
        // Made on the first call and then shared, so all entities of one test stand on the same
        // screen.
        if (!screen) {
            screen = std::make_shared<WorldScreen>(vess::ui::ScreenData{"map", false, false}, 0.5, 4);
            stage_->addChild(screen);
        }
        entities.push_back(std::make_shared<ProbeEntity>(&log, Make::Folder, Make::None, folder));
        // Attaches the zoomed mode only. The folder may still be loading on return, so the tests
        // wait for isLoaded before they look at its contents.
        entities.back()->setScreen(screen.get(), true);
        return entities.back();
    }
    std::shared_ptr<WorldScreen> screen;
    std::vector<std::shared_ptr<ProbeEntity>> entities;
    std::vector<std::string> log;
};

TEST_F(WorldObjectEntityCdnTest, ACollisionProfileGivesTheBoundsInPlaceOfThePicture) {
    auto e = attached(worldart::HUB_THUMB);
    ASSERT_TRUE(runUntil([&] { return e->renderer()->isLoaded(); }));
    ASSERT_EQ(e->renderer()->loadStatus(), LoadStatusEnum::LOADED);
    EXPECT_EQ(std::count(log.begin(), log.end(), "EntityReady"), 1);
    e->renderer()->setX(50);
    e->renderer()->setY(20);
    // Affects getBounds only; getLocalBounds stays in container coordinates, so the picture keeps
    // its 160 by 176.
    screen->setScale(2);

    // The picture: 160 x 176 at (50, 20) in the container.
    EXPECT_EQ(e->getLocalBounds(), platform::Rectangle(50, 20, 160, 176));
    // "collision_ground": at (-30, 80), 5 columns and 2 rows of 8.
    e->profile = "collision_ground";
    // The profile's origin is relative to the renderer: 50 - 30 = 20 and 20 + 80 = 100. Its size
    // is 5 * 8 = 40 by 2 * 8 = 16. getBounds then doubles all four numbers.
    EXPECT_EQ(e->getLocalBounds(), platform::Rectangle(20, 100, 40, 16));
    EXPECT_EQ(e->getBounds(), platform::Rectangle(40, 200, 80, 32));
    // A profile the record lacks converts the rectangle read before.
    e->profile = "collision_nowhere";
    // The last read left (40, 200, 80, 32), and taking the scale of 2 out of it gives this result.
    // The picture is not used as a fallback when a profile name is set but not found.
    EXPECT_EQ(e->getLocalBounds(), platform::Rectangle(20, 100, 40, 16));
}

TEST_F(WorldObjectEntityCdnTest, AHitPictureResolvesToTheAnimatedPartHoldingItAndPauseStopsOnlyContent) {
    auto e = attached(worldart::VILLAGE_THUMB);
    // Made without an entity, so it stands on the screen as plain background and the test itself
    // has to dispose of it at the end.
    auto background = WorldObjectRenderer::create(nullptr, worldart::VILLAGE_THUMB);
    screen->addWorldObject(background, WorldScreen::BACKGROUND_OBJECT);
    ASSERT_TRUE(runUntil([&] { return e->renderer()->isLoaded() && background->isLoaded(); }));
    ASSERT_TRUE(e->renderer()->rootObj());
    auto puff = e->renderer()->getChildForName("puff", true);
    auto smoke = e->renderer()->getChildForName("smoke", true);
    auto body = e->renderer()->getChildForName("body", true);
    ASSERT_TRUE(puff && smoke && body);
    // "puff" is a picture held by the animated part "smoke" and resolves to that part, while
    // "body" resolves to itself.
    EXPECT_EQ(e->getAnimatedParent(puff), smoke);
    EXPECT_EQ(e->getAnimatedParent(body), body);
    // A name can be passed in place of an object; one that leads to no animated part gives null.
    EXPECT_EQ(e->getAnimatedParent(std::string("collision_davave_village")), nullptr);

    auto contentClip = std::dynamic_pointer_cast<assets::data::AssetClip>(smoke);
    auto backgroundClip =
        std::dynamic_pointer_cast<assets::data::AssetClip>(background->getChildForName("smoke", true));
    ASSERT_TRUE(contentClip && backgroundClip);
    // Puts the content into its playing state first, so that a stopped clip after pause() is the
    // effect of that call.
    screen->resume();
    // Started by hand, so that it is known to be running when the screen pauses.
    backgroundClip->play();
    screen->pause();
    EXPECT_FALSE(contentClip->isPlaying());
    EXPECT_TRUE(backgroundClip->isPlaying()) << "the other layers go on playing";
    screen->resume();
    EXPECT_TRUE(contentClip->isPlaying());
    // No entity owns this renderer, so TearDown would not dispose of it.
    background->dispose();
}

} // namespace
