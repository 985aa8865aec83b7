#include "vess/managers/notifications/GameNotificationTypeEnum.h"

#include <memory>

#include "backend/VO/RequestVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/events/UserIslandsEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace vess::managers::notifications {

// The one wait a press of "inkling_scene_ready" leaves: first for the switch's island load, then
// for that map's "READY". A later press replaces it; a soft restart ends it.
class GameNotificationHubWait : public platform::Singleton<GameNotificationHubWait> {
    friend Singleton;

public:
    void reset() {
        loadStarted.reset();
        ready.reset();
    }
    platform::ScopedListener loadStarted;
    platform::ScopedListener ready;

private:
    GameNotificationHubWait() = default;
};

namespace {

GameNotificationHubWait& hubWait() {
    return GameNotificationHubWait::instance();
}

void launchHubTutorial() {
    hubWait().ready.reset();
    (void)vess::managers::TutorialStatus::get().tryLaunchingTutorial(
        GameNotificationTypeEnum::HUB_TUTORIAL);
}

void onHubLoadStarted() {
    auto& wait = hubWait();
    wait.loadStarted.reset();
    auto& userIslands = islands::UserIslandManager::instance();
    const auto active = userIslands.getActiveIsland();
    const auto& map = userIslands.activeIslandMap();
    // Another island's load (the hub's switch never came) or no map made: nothing to wait for.
    if (!map || !active || *active != GameNotificationTypeEnum::HUB_ISLAND) {
        return;
    }
    if (map->isLoaded()) {
        launchHubTutorial();
        return;
    }
    wait.ready = map->addReadyListener([] { launchHubTutorial(); });
}

void goToHub() {
    auto& userIslands = islands::UserIslandManager::instance();
    GameNotificationTypeEnum::cancelPendingActions();
    const bool played =
        vess::managers::TutorialStatus::get().isTutorialPlayed(GameNotificationTypeEnum::HUB_TUTORIAL);
    // On the hub already, the switch loads no map: the tutorial is not tried from here. The switch's
    // answer does not tell (the hub's switch may wait for its sync first), and a switch without
    // clouds announces its load before it returns: the wait is set up first.
    const bool onHub =
        r51core::ui::ViewManager::instance().currentViewType() ==
            std::optional<std::string>(islands::UserIslandManager::GAME_ISLAND_VIEW) &&
        userIslands.getActiveIsland() == std::optional<std::string>(GameNotificationTypeEnum::HUB_ISLAND);
    if (!played && !onHub) {
        hubWait().loadStarted = r51core::managers::GlobalEventManager::instance().addEventListener(
            vess::events::UserIslandsEvent::ISLAND_LOAD_STARTED,
            [](platform::Event&) { onHubLoadStarted(); });
    }
    (void)userIslands.switchToIslandView(std::string(GameNotificationTypeEnum::HUB_ISLAND));
    if (played) {
        if (const auto building = structures::PlayerStructureManager::instance().getStructureByBaseId(
                GameNotificationTypeEnum::HUB_SOCIAL_BUILDING)) {
            building->showMe();
        }
    }
}

} // namespace

std::optional<std::string>
GameNotificationTypeEnum::getTitleTextByNotificationType(const backend::VO::RequestVO& request) {
    const std::string kind = backend::VO::textOf(request.request_key);
    if (kind == INKLING_SCENE_READY) {
        return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(INKLING_TITLE, TITLE_GROUP);
    }
    if (kind == ACHIEVEMENT_READY || kind == DAVAVE_BUILDING_READY_FOR_UPGRADE || kind == USER_INACTIVE) {
        return std::string();
    }
    return std::nullopt;
}

void GameNotificationTypeEnum::onGameNotificationClicked(const backend::VO::RequestVO& request) {
    if (backend::VO::textOf(request.request_key) == INKLING_SCENE_READY) {
        goToHub();
    }
}

void GameNotificationTypeEnum::cancelPendingActions() {
    hubWait().reset();
}

} // namespace vess::managers::notifications
