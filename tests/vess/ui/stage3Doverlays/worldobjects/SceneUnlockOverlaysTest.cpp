// The tier-4 kingdoms' overlays on the generated art: the scene-unlock badge, which waits for the
// crafted item's picture and, when asked, for the kingdom object's crafting effect; and the island
// quest picture, which keeps the first quest given before its symbol has come.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/BitmapData.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DQuestOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DSceneUnlockReadyOverlay.h"
#include "vess/worldengine/WorldArtCdnFixture.h"

namespace {

using vess::ui::stage3Doverlays::worldobjects::Stage3DBaseWorldObjectOverlay;
using vess::ui::stage3Doverlays::worldobjects::Stage3DQuestOverlay;
using vess::ui::stage3Doverlays::worldobjects::Stage3DSceneUnlockReadyOverlay;
using vess::worldengine::WorldObjectRenderer;

class SceneUnlockOverlays : public worldart::WorldArtCdnFixture {
protected:
    void SetUp() override {
        WorldArtCdnFixture::SetUp();
        vess::ui::ToolkitJuggler::reset();
    }
    void TearDown() override {
        for (auto& o : made) {
            o->dispose();
        }
        made.clear();
        vess::ui::ToolkitJuggler::reset();
        WorldArtCdnFixture::TearDown();
    }
    template <class T> std::shared_ptr<T> arrived() {
        auto o = Stage3DBaseWorldObjectOverlay::make<T>(nullptr);
        made.push_back(o);
        stage_->addChild(o);
        EXPECT_TRUE(runUntil([&] { return o->isLoaded(); }));
        EXPECT_TRUE(o->rootObj()) << "the generated symbol arrives";
        return o;
    }
    static void kingdomObjectEffectEnds() {
        platform::Event done(Stage3DSceneUnlockReadyOverlay::KINGDOM_OBJECT_EFFECT_COMPLETE);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(done);
    }
    std::vector<std::shared_ptr<WorldObjectRenderer>> made;
};

TEST_F(SceneUnlockOverlays, TheBadgeShowsOnceThePictureIsInAndTheCraftingEffectHasEndedWhenAskedToWait) {
    struct Case {
        const char* name;
        bool inking;
    };
    for (const Case& c : {Case{"no crafting effect", false}, Case{"the crafting effect still plays", true}}) {
        SCOPED_TRACE(c.name);
        auto badge = arrived<Stage3DSceneUnlockReadyOverlay>();
        EXPECT_FALSE(badge->badgeShown()) << "hidden until asked";
        badge->setIsShowingInkingAnimation(c.inking);
        badge->playAnimation();
        EXPECT_FALSE(badge->badgeShown()) << "no picture yet";
        badge->setCraftTileImage(std::make_shared<platform::BitmapData>(40, 40));
        badge->playAnimation();
        EXPECT_EQ(badge->badgeShown(), !c.inking);
        kingdomObjectEffectEnds();
        EXPECT_TRUE(badge->badgeShown()) << "the effect's end shows it";
        EXPECT_TRUE(badge->sceneTile()) << "the scene's tile is made with the symbol";
    }
}

TEST_F(SceneUnlockOverlays, AnEmptyPictureCountsAsReadyAndTheSceneGivenBeforeTheSymbolReachesTheTile) {
    auto badge = Stage3DBaseWorldObjectOverlay::make<Stage3DSceneUnlockReadyOverlay>(nullptr);
    made.push_back(badge);
    auto scene = std::make_shared<backend::VO::SceneVO>();
    scene->name = "vault";
    badge->setSceneData(scene);
    badge->setCraftTileImage(nullptr);
    badge->playAnimation();
    stage_->addChild(badge);
    ASSERT_TRUE(runUntil([&] { return badge->isLoaded(); }));
    ASSERT_TRUE(badge->sceneTile());
    EXPECT_EQ(badge->sceneData(), scene);
    EXPECT_TRUE(badge->badgeShown()) << "asked for before the symbol: nothing drawn in it, but shown";
}

TEST_F(SceneUnlockOverlays, ASecondQuestBeforeTheSymbolIsIgnoredAndTheFirstOneIsKept) {
    questtest::seedQuests(
        {questtest::task("t", "play_scene", "s")},
        {questtest::macro("first", "ashvale", "t"), questtest::macro("second", "ashvale", "t")}, {});
    auto* tables = vess::quests::managers::QuestManager::instance().questStaticData();
    ASSERT_NE(tables, nullptr);
    auto overlay = Stage3DBaseWorldObjectOverlay::make<Stage3DQuestOverlay>(nullptr);
    made.push_back(overlay);
    overlay->setMacroQuest(tables->getMacroQuestTypeVOByKey("first"));
    overlay->setMacroQuest(tables->getMacroQuestTypeVOByKey("second"));
    ASSERT_TRUE(overlay->macroQuest());
    EXPECT_EQ(*overlay->macroQuest()->key, "first");
    EXPECT_EQ(overlay->priority(), 1);
    stage_->addChild(overlay);
    ASSERT_TRUE(runUntil([&] { return overlay->isLoaded(); }));
    overlay->setMacroQuest(tables->getMacroQuestTypeVOByKey("second"));
    EXPECT_EQ(*overlay->macroQuest()->key, "second") << "once the symbol is there a new quest is taken";
}

} // namespace
