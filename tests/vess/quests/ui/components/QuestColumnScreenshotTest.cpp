// The HUD's quest column in the running game against the local game server, on the generated
// world: on the first kingdom the column holds the icons of the kingdom's quests and the reminder
// arrow beside its story quest, and the column's strip of the screen matches its picture within
// the shared tolerance (VESS_UPDATE_GOLDEN=1 writes it again; look at it before committing).
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/GoldenPicture.h"
#include "vess/DesktopGameRun.h"
#include "vess/managers/islands/IslandCommands.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/ui/components/HUDQuestIconColumn.h"
#include "vess/quests/ui/icons/HUDQuestIcon.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/ui/components/hud/QuestColumn.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace {

namespace fs = std::filesystem;
using vess::managers::islands::UserIslandManager;
using vess::quests::ui::components::HUDQuestIconColumn;

constexpr int STRIP_WIDTH = 120;

std::shared_ptr<vess::ui::components::hud::QuestColumn> questColumn() {
    if (!vess::ui::huds::WorldHUD::isInstantiated()) {
        return nullptr;
    }
    const auto& sprite = vess::ui::huds::WorldHUD::instance()->worldHudSprite();
    return sprite ? sprite->questColumn() : nullptr;
}

// The column at rest: its flows done and every icon it holds ready and on display.
bool columnSettled(std::size_t icons) {
    const auto column = questColumn();
    if (!column || column->openingPlaying() || column->closingPlaying() || !column->questIcons()) {
        return false;
    }
    const auto& holders = column->questIcons()->iconHolders();
    if (holders.size() != icons || !column->questIcons()->visible()) {
        return false;
    }
    for (const auto& icon : holders) {
        if (!icon->isAllReady() || icon->parent() == nullptr) {
            return false;
        }
    }
    return true;
}

platform::render::PixelImage leftStrip(const platform::render::PixelImage& shot, int width) {
    platform::render::PixelImage strip;
    strip.width = std::min(width, shot.width);
    strip.height = shot.height;
    strip.argb.reserve(static_cast<std::size_t>(strip.width) * static_cast<std::size_t>(strip.height));
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < strip.width; ++x) {
            strip.argb.push_back(shot.at(x, y));
        }
    }
    return strip;
}

class QuestColumnScreenshot : public desktopgametest::GameOnLocalServer {};

TEST_F(QuestColumnScreenshot, TheFirstKingdomsQuestIconsAndTheArrowOnGeneratedQuests) {
    ASSERT_TRUE(runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }));
    ASSERT_TRUE(vess::screens::map::WorldMap::exists());
    auto world = vess::screens::map::WorldMap::instance();
    ASSERT_TRUE(runUntil([&] { return world->isLoaded() && !world->waitingToBeLoaded(); }));
    // The world's own quest first: its icon in the column, the flows done.
    ASSERT_TRUE(runUntil([] { return columnSettled(1); }));
    // The generated world's first kingdom (the run script's world names it the same).
    const std::string kingdom = contentgen::ContentGenerator(7).kingdoms().at(1);
    const std::string answer = vess::managers::islands::IslandCommands::island({kingdom});
    ASSERT_EQ(answer.find("unknown"), std::string::npos) << answer;
    auto& transitions = vess::ui::transitions::TransitionManager::instance();
    ASSERT_TRUE(runUntil([&] {
        return viewIs(UserIslandManager::GAME_ISLAND_VIEW) && !transitions.isTransitionActive();
    })) << answer
        << " / " << r51core::ui::ViewManager::instance().currentViewType().value_or("none") << " "
        << transitions.isTransitionActive();
    // The kingdom's quests of a new player: its story quest, its unlock quest and a side quest.
    ASSERT_TRUE(runUntil([] { return columnSettled(3); }));
    const auto icons = questColumn()->questIcons();
    EXPECT_EQ(icons->iconHolders().front()->getUniqueKey(), kingdom + "_quest1");

    platform::Event ask(HUDQuestIconColumn::EVENT_SHOW_QUEST_ARROW);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(ask);
    ASSERT_TRUE(icons->pointAtQuestIcon()) << "no popup staged, no tutorial playing";
    EXPECT_EQ(icons->pointAtQuestIcon()->macroQuestKey(), kingdom + "_quest1");
    runUntil([] { return false; }, 0.3);

    runtime->drawFrame();
    const std::string shot = (shots.path() / "column.png").string();
    ASSERT_TRUE(runtime->renderer().screenshot(shot));
    const auto strip = leftStrip(platform::render::PixelImage::loadPng(shot), STRIP_WIDTH);
    const fs::path golden =
        fs::path(VESS_TESTS_DIR) / "vess" / "quests" / "ui" / "components" / "golden" / "quest_column.png";
    // The map behind the icons moves on real time: a few pixels may differ by a frame.
    EXPECT_TRUE(testsupport::matchesPicture(strip, golden, 8, strip.width * strip.height / 100));
}

} // namespace
