// The island renderers on generated folders from the local CDN: both looks, the name place and
// the localised name label on the world map only, the label's size by content scale, the
// coming-soon banner and the flat thumbnails, also when their picture does not come.
#include "vess/entities/entityTypes/islands/IslandRenderer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StructureIslandArt.h"
#include "assets/data/AssetObject.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "vess/entities/entityTypes/MapRendererCdnFixture.h"
#include "vess/entities/entityTypes/islands/ComingSoonRenderer.h"
#include "vess/entities/entityTypes/islands/IslandNameRenderer.h"
#include "vess/entities/entityTypes/islands/IslandThumbObjectRenderer.h"
#include "vess/screens/WorldScreen.h"

namespace {

using maprenderertest::islandType;
using vess::entities::entityTypes::islands::ComingSoonRenderer;
using vess::entities::entityTypes::islands::IslandNameRenderer;
using vess::entities::entityTypes::islands::IslandRenderer;
using vess::entities::entityTypes::islands::IslandThumbObjectRenderer;
using vess::screens::WorldScreen;
using vess::worldengine::LoadStatusEnum;
using vess::worldengine::WorldObjectRenderer;

// Two asset keys whose art carries a name plate. Only the second also has a centre point, which is
// what makes the renderer take the plate out of the art.
const char* const NAMED = "test_named_island";
const char* const CENTERED = "test_centered_island";

// Looks at direct children only; a match nested deeper does not count.
bool hasChild(const platform::gpu::DisplayObjectContainer& c, const std::string& name) {
    for (const auto& ch : c.children()) {
        if (ch->name() == name) {
            return true;
        }
    }
    return false;
}

// Tests put what they create into renderers, and TearDown disposes it from there. The screen is
// optional: a test without makeScreen loads its renderers off any map.
class IslandRendererTest : public maprenderertest::MapRendererCdnFixture {
protected:
    // Renderers go first, while the screen they may stand on still exists, and the base fixture's
    // own teardown comes last. Some tests have already disposed a renderer that is still listed,
    // so dispose must bear a second call.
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
    // May be called repeatedly, as the locale test does for each case: the previous screen is
    // disposed, so a new case starts with an empty overlay layer. Renderers of earlier cases stay
    // listed until TearDown.
    void makeScreen(const std::string& type) {
        if (screen) {
            screen->dispose();
        }
        screen = std::make_shared<WorldScreen>(vess::ui::ScreenData{type, false, false}, 1, 1.5);
        stage_->addChild(screen);
    }
    std::shared_ptr<IslandRenderer> island(const std::string& key, bool zoomed) {
        renderers.push_back(WorldObjectRenderer::create<IslandRenderer>(nullptr, islandType(key), zoomed));
        // The list stores the base type; the cast back holds because the entry was created as an
        // IslandRenderer one line above.
        return std::static_pointer_cast<IslandRenderer>(renderers.back());
    }
    // The overlay is the fourth child of the screen's container. The cast is unchecked, so a
    // change in the order of the layers must be followed here. The reference belongs to the
    // current screen and ends with the next makeScreen.
    [[nodiscard]] const platform::gpu::DisplayObjectContainer& overlayLayer() const {
        return static_cast<const platform::gpu::DisplayObjectContainer&>(
            *screen->getContainer()->children()[3]);
    }
    std::vector<std::shared_ptr<WorldObjectRenderer>> renderers;
    std::shared_ptr<WorldScreen> screen;
};

TEST_F(IslandRendererTest, EachLookLoadsItsFolderUnderTheIslandsName) {
    auto world = island("davave", false);
    auto kingdom = island("davave", true);
    EXPECT_EQ(world->url(), "$CATALOG$/assets/islands/davave/$OS$/thumb_$SCALE$/");
    EXPECT_EQ(kingdom->url(), "$CATALOG$/assets/islands/davave/$OS$/$SCALE$/");
    EXPECT_EQ(world->name(), "islandRenderer-davave");
    ASSERT_TRUE(runUntil([&] { return world->isLoaded() && kingdom->isLoaded(); }));
    EXPECT_EQ(world->loadStatus(), LoadStatusEnum::LOADED);
    EXPECT_EQ(kingdom->loadStatus(), LoadStatusEnum::LOADED);
    // Both generated looks carry a name place: the world look's centre point takes its plate away,
    // the kingdom look's empty marker stays.
    ASSERT_TRUE(world->islandNamePosition() && kingdom->islandNamePosition());
    EXPECT_EQ(*world->islandNamePosition(), platform::Point(80, 152));
    EXPECT_FALSE(hasChild(*world->rootObj(), IslandRenderer::ISLAND_NAME));
    EXPECT_FALSE(hasChild(*world->rootObj(), IslandRenderer::CENTER_POINT));
    // The hub's kingdom art is drawn at its larger scale: the place is at the middle of its ground's
    // width, 16 times the scale above its bottom.
    constexpr int hub = contentgen::HUB_ART_SCALE;
    // With an art scale of 4, for example, the place is at x 640 and 64 above the bottom edge.
    EXPECT_EQ(*kingdom->islandNamePosition(),
              platform::Point(160 * hub, contentgen::kingdomIslandHeight(hub) - 16 * hub));
    EXPECT_TRUE(hasChild(*kingdom->rootObj(), IslandRenderer::ISLAND_NAME));
    // A record change loads the new asset key, unless a load is running.
    world->changeVo(islandType("davave", NAMED));
    // This change arrives while the load for the first new key is still running, so it is dropped,
    // and the address checked next still names the first key.
    world->changeVo(islandType("davave", CENTERED));
    EXPECT_EQ(world->url(), "$CATALOG$/assets/islands/test_named_island/$OS$/thumb_$SCALE$/");
    EXPECT_EQ(IslandRenderer::pathFor(islandType("x", "../up").get(), true), "");
}

// Each case sets locale, screen and island in that order, because the label takes its text from
// the current locale and appears only if the island stands on the world map when its art arrives.
TEST_F(IslandRendererTest, TheNameLabelComesOnceOnTheWorldMapInEveryLocaleButEnglish) {
    struct Case {
        const char* locale;
        const char* screen;
        bool label;
    };
    // The upper-case rows show that letter case does not matter: "FR_FR" gets a label like
    // "fr_fr", and "EN_US" gets none, like "en_us".
    const std::vector<Case> cases = {
        {"fr_fr", "world_map_screen", true},           {"FR_FR", "world_map_screen", true},
        {"fr_fr", "game_island_screen_davave", false}, {"fr_fr", "friend_island_screen", false},
        {"en_us", "world_map_screen", false},          {"EN_US", "world_map_screen", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " on " + c.screen);
        useLocale(c.locale);
        makeScreen(c.screen);
        auto r = island(NAMED, false);
        // A position other than zero makes the label's offset visible: the place at (32, 16) in
        // the art must come out as (72, 46) on the layer.
        r->setX(40);
        r->setY(30);
        screen->addWorldObject(r);
        ASSERT_TRUE(runUntil([&] { return r->isLoaded(); }));
        ASSERT_TRUE(r->islandNamePosition());
        EXPECT_EQ(r->islandNamePosition()->x, 32);
        EXPECT_EQ(r->islandNamePosition()->y, 16);
        EXPECT_TRUE(hasChild(*r->rootObj(), IslandRenderer::ISLAND_NAME)) << "without centre point it stays";
        if (!c.label) {
            EXPECT_EQ(r->nameRenderer(), nullptr);
            // The layer is counted too, so a label made but not handed out by nameRenderer would
            // be noticed.
            EXPECT_EQ(overlayLayer().numChildren(), 0);
            continue;
        }
        auto label = r->nameRenderer();
        ASSERT_TRUE(label);
        // The label is a child of the overlay layer and not of the island, so it does not follow
        // the island's coordinates by itself. Its position has to be the sum of the island's
        // position and the name place, as the next two checks expect.
        EXPECT_EQ(label->parent(), &overlayLayer());
        EXPECT_DOUBLE_EQ(label->x(), 40 + 32);
        EXPECT_DOUBLE_EQ(label->y(), 30 + 16);
        EXPECT_EQ(label->nameField()->text(),
                  r51core::managers::I18nManager::instance().getTextByKeyAndGroup(NAMED, "inventory"));
        // The literal is checked besides the lookup above, since a missing translation would be
        // the same on both sides of that comparison.
        EXPECT_EQ(label->nameField()->text(), "[Français] Named Island");
        // The next load of the same renderer makes no second label.
        r->changeVo(islandType(NAMED));
        ASSERT_TRUE(runUntil([&] { return r->isLoaded(); }));
        EXPECT_EQ(r->nameRenderer(), label);
        // The label has a load of its own, which may end later than the island's; only then is its
        // banner art among its children and the drawing order worth testing.
        ASSERT_TRUE(runUntil([&] { return label->isLoaded(); }));
        EXPECT_EQ(overlayLayer().numChildren(), 1);
        // Children are drawn in order, so the last index is the topmost.
        EXPECT_EQ(label->getChildIndex(label->nameField().get()), label->numChildren() - 1)
            << "the name lies over the banner art";
        // The island's end leaves the label to the world map.
        r->dispose();
        // The label belongs to the layer from here on. Disposing it with the island would take the
        // name off a map that is still shown.
        EXPECT_EQ(label->parent(), &overlayLayer());
        EXPECT_FALSE(label->isDisposed());
    }
}

TEST_F(IslandRendererTest, ACentrePointTakesTheNamePlaceOffTheArtButTheLabelStillComes) {
    useLocale("fr_fr");
    makeScreen("world_map_screen");
    auto r = island(CENTERED, false);
    screen->addWorldObject(r);
    // As the world map does while "AssetsLoaded" is announced: the island and its layer are baked
    // with the plate still in the art.
    auto* layer = dynamic_cast<platform::gpu::Sprite*>(r->parent());
    ASSERT_TRUE(layer);
    // The handler bakes in the middle of the load's announcement, so both batches hold the plate.
    // Taking the plate out of the child list alone would leave it in those batches.
    auto h = r->addEventListener(WorldObjectRenderer::ASSET_LOADED, [&](platform::Event&) {
        r->flatten();
        layer->flatten();
    });
    ASSERT_TRUE(runUntil([&] { return r->isLoaded(); }));
    EXPECT_FALSE(hasChild(*r->rootObj(), IslandRenderer::ISLAND_NAME));
    EXPECT_FALSE(hasChild(*r->rootObj(), IslandRenderer::CENTER_POINT));
    // The bakes were made again without it: only the ground is drawn.
    EXPECT_EQ(r->bakedQuadCount(), 1u);
    EXPECT_EQ(layer->bakedQuadCount(), 1u);
    // The handler refers to this test's local variables, while the renderer lives on in the list
    // until TearDown, so it is taken off here.
    h.remove();
    ASSERT_TRUE(r->nameRenderer());
    EXPECT_EQ(r->nameRenderer()->nameField()->text(), "[Français] Centred Island");
}

TEST_F(IslandRendererTest, TheLabelIsSizedByTheContentScaleFactor) {
    struct Case {
        double scale;
        double width, height;
        int font;
    };
    // All sizes are the base of 170 x 26 with font size 13 times the factor, and the font size is
    // cut to a whole number: at 0.25 that gives 42.5 x 6.5, and 3.25 becomes 3.
    for (const auto& c : {Case{0.25, 42.5, 6.5, 3}, Case{1, 170, 26, 13}, Case{2, 340, 52, 26}}) {
        SCOPED_TRACE(c.scale);
        // The factor is set before the label is made, because the sizes are checked straight after
        // construction, before any art has loaded.
        r51core::managers::DeviceConfigManager::instance().setContentScaleFactor(c.scale);
        auto label = IslandNameRenderer::make("Davave");
        renderers.push_back(label);
        EXPECT_DOUBLE_EQ(label->textFieldWidth(), c.width);
        EXPECT_DOUBLE_EQ(label->textFieldHeight(), c.height);
        EXPECT_EQ(label->defaultFontSize(), c.font);
        const auto& field = label->nameField();
        EXPECT_DOUBLE_EQ(field->boxWidth(), c.width);
        // The field is centred on the label's origin, so that the label can be placed directly on
        // an island's name point: at factor 1 it starts at (-85, -13).
        EXPECT_DOUBLE_EQ(field->x(), -c.width / 2);
        EXPECT_DOUBLE_EQ(field->y(), -c.height / 2);
        // Only an upper bound holds here, since a long name may be shrunk to fit the box.
        EXPECT_LE(field->fontSize(), c.font);
        EXPECT_EQ(field->color(), 0xFFFFFFu);
        EXPECT_FALSE(label->touchable());
        ASSERT_TRUE(runUntil([&] { return label->isLoaded(); }));
        EXPECT_EQ(label->loadStatus(), LoadStatusEnum::LOADED);
    }
}

TEST_F(IslandRendererTest, TheComingSoonBannerWritesItsTextOverItsBox) {
    useLocale("fr_fr");
    auto banner = WorldObjectRenderer::create<ComingSoonRenderer>();
    renderers.push_back(banner);
    EXPECT_EQ(banner->url(), ComingSoonRenderer::PATH);
    EXPECT_FALSE(banner->touchable());
    // The text field takes its place from a box inside the art, so it is looked at only after the
    // load.
    ASSERT_TRUE(runUntil([&] { return banner->isLoaded(); }));
    const auto& field = banner->textField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "[Français] Coming soon");
    // The box sits in "sign" at (14, 22), 100 x 20, and stays visible under the text.
    // (The fit to the width sets the field's height to its line's.)
    EXPECT_EQ(std::vector<double>({field->x(), field->y(), field->boxWidth()}),
              std::vector<double>({14, 22, 100}));
    auto box = banner->getChildForName(ComingSoonRenderer::TEXT_BOX, true);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(banner->defaultFontSize(), 13);
    // The field hangs on the banner itself, while the box stays inside "sign".
    EXPECT_EQ(field->parent(), banner.get());
}

// The three keys cover a picture that arrives, one that fails during loading and one refused
// before any load starts. In all three the renderer must end with exactly one child and one
// announcement.
TEST_F(IslandRendererTest, AThumbnailAnnouncesItselfWhetherItsPictureCameOrNot) {
    struct Case {
        const char* key;
        int status;
        bool atOnce; // failed inside its construction, before anyone could listen
    };
    for (const auto& c :
         {Case{"davave", LoadStatusEnum::LOADED, false}, Case{"nowhere", LoadStatusEnum::LOAD_FAILED, false},
          Case{"../davave", LoadStatusEnum::LOAD_FAILED, true}}) {
        SCOPED_TRACE(c.key);
        auto thumb = WorldObjectRenderer::create<IslandThumbObjectRenderer>(nullptr, c.key);
        renderers.push_back(thumb);
        // isLoaded means that loading is over, not that it went well: the refused key is already
        // "loaded" here with the status LOAD_FAILED.
        EXPECT_EQ(thumb->isLoaded(), c.atOnce);
        // The refused key has made its announcement before a listener could exist, so its count
        // starts at 1. The wait below then ends at once, and the check after settle shows that no
        // second one follows.
        int announced = c.atOnce ? 1 : 0;
        platform::ScopedListener h = thumb->addEventListener(WorldObjectRenderer::ASSET_LOADED,
                                                             [&](platform::Event&) { ++announced; });
        ASSERT_TRUE(runUntil([&] { return announced > 0; }));
        settle();
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(thumb->loadStatus(), c.status);
        ASSERT_EQ(thumb->numChildren(), 1);
        if (c.status == LoadStatusEnum::LOADED) {
            ASSERT_TRUE(thumb->image());
            EXPECT_EQ(thumb->getChildAt(0), thumb->image());
            EXPECT_EQ(thumb->image()->width(), 128);
        } else {
            // A failed picture leaves the placeholder quad as the only child, so the thumbnail
            // still has something to draw.
            auto quad = std::dynamic_pointer_cast<platform::gpu::Quad>(thumb->getChildAt(0));
            ASSERT_TRUE(quad) << "the red quad of every failed map renderer";
            EXPECT_EQ(quad->color(), WorldObjectRenderer::NOT_READY_QUAD_COLOR);
        }
        thumb->dispose();
    }
    // The list holds the last owners of the thumbnails. It is emptied and pending work is run off
    // before the textures are counted against the number from the start.
    renderers.clear();
    settle();
    EXPECT_EQ(liveTextures(), textures0);
}

TEST_F(IslandRendererTest, BothLooksOnScreenLookAsRecorded) {
    auto kingdom = island("davave", true);
    // The hub's kingdom look is drawn at its larger scale: shrunk back, it fits the frame.
    kingdom->setScaleX(1.0 / contentgen::HUB_ART_SCALE);
    // Both axes get the same factor, 0.25 for an art scale of 4, which keeps the proportions of
    // the picture.
    kingdom->setScaleY(1.0 / contentgen::HUB_ART_SCALE);
    auto world = island("davave", false);
    world->setX(40);
    world->setY(80);
    stage_->addChild(kingdom);
    // The world look is added second and therefore drawn over the kingdom look; swapping the two
    // lines would change the recorded picture.
    stage_->addChild(world);
    ASSERT_TRUE(runUntil([&] { return kingdom->isLoaded() && world->isLoaded(); }));
    // Both are held still before the frame is taken, so that moving clips cannot make it differ
    // from the recording.
    world->pause();
    kingdom->pause();
    expectLikeGolden(frame(), "island_both_looks");
}

} // namespace
