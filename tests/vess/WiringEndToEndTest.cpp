// The wiring of the whole game on the desktop runtime against the local game server: what the
// install table puts in place after a start, and what the process reset takes down again.
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "DesktopGameRun.h"
#include "assets/data/AssetClip.h"
#include "backend/seams/IConnectionTexts.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/IPopupFront.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/ITutorialProbe.h"
#include "backend/seams/IVxkManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ProcessReset.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/SceneFlowDoor.h"
#include "vess/common/GpuAppSize.h"
#include "vess/crafts/managers/CraftCommand.h"
#include "vess/crafts/ui/views/CraftDetailsPages.h"
#include "vess/entities/entityTypes/structures/EnergyReqReductionAnimation.h"
#include "vess/friendladder/FriendsPanel.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/GamePausedPopupManager.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/NativeDialogsManager.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/cheats/PopupCheats.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/popups/ConversationParts.h"
#include "vess/ui/stage3DEffects/UpgradeEffects.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace desktopgametest {
namespace {

using namespace backend::seams;

// A list of seam types, never made.
template <class... Seam> struct SeamList { static constexpr std::size_t size = sizeof...(Seam); };

// The seams the install table wires: after a start each holds the game's implementation.
using Installed =
    SeamList<IPopupFront, IGameRoot, ITracker, IConnectionTexts, IKingdomScenes, ITutorialProbe,
             // The social SDK's Google Plus side.
             IVxkManager>;
// Seams the game leaves at their null object. None is: every seam is installed by the game root.
using NotBuilt = SeamList<>;
// Every slot of the registry is in exactly one list: a new seam must say which kind it is.
static_assert(Installed::size + NotBuilt::size == SeamRegistry::size());

template <class... Seam>
std::vector<std::string> whereDefaultIs([[maybe_unused]] bool expected, SeamList<Seam...>) {
    std::vector<std::string> wrong;
    const auto& seams = SeamRegistry::instance();
    ((seams.isDefault<Seam>() != expected ? wrong.push_back(typeid(Seam).name()) : void()), ...);
    return wrong;
}

class Wiring : public GameOnLocalServer {
protected:
    bool reachWorldMap() {
        using vess::managers::islands::UserIslandManager;
        return runUntil([&] {
            return game->startupsReached() > 0 && viewIs(UserIslandManager::WORLD_VIEW) &&
                   !game->splashOverlay();
        });
    }
};

// The installed seams whose default something else holds: a row that wrapped the slot's previous
// holder, the default, and forwards part of its calls there, where they are dropped.
template <class... Seam> std::vector<std::string> forwardingToTheirDefault(SeamList<Seam...>) {
    std::vector<std::string> wrong;
    const auto& seams = SeamRegistry::instance();
    ((seams.isDefaultHeldOutside<Seam>() ? wrong.push_back(typeid(Seam).name()) : void()), ...);
    return wrong;
}

template <class Seam> bool seamIn() {
    return !SeamRegistry::instance().isDefault<Seam>();
}

// One hand-in of each of the root's calls to a subsystem's wiring, read where the subsystem keeps it:
// a call the root leaves out, or rows that are not taken back, show here by the wiring's name.
struct WiringProbe {
    const char* wiring;
    std::function<bool()> inPlace;
};
const std::vector<WiringProbe>& wiringProbes() {
    using vess::messagecenter::MessageCenterTabView;
    static const std::vector<WiringProbe> probes = {
        {"tutorial status", [] { return vess::managers::TutorialStatus::isInstalled(); }},
        {"social networks",
         [] {
             return &vess::managers::UserSocialNetworksManager::instance().interfaces() ==
                    static_cast<platform::EventDispatcher*>(
                        &r51core::social::SocialInterfacesManager::instance());
         }},
        {"message centre",
         [] { return vess::messagecenter::MessageCenterManager::instance().sending() != nullptr; }},
        // The HUD, the hub, the workshop's tiles and the quests' links reach the manager itself.
        {"message centre status",
         [] {
             return vess::managers::MessageCenterStatus::isInstalled() &&
                    &vess::managers::MessageCenterStatus::get() ==
                        static_cast<vess::managers::IMessageCenter*>(
                            &vess::messagecenter::MessageCenterManager::instance());
         }},
        {"social SDK", &seamIn<IVxkManager>},
        {"message centre tabs",
         [] {
             bool all = true;
             for (const char* tab : {MessageCenterTabView::GIFTS_TAB, MessageCenterTabView::INVITES_TAB,
                                     MessageCenterTabView::MESSAGE_TAB, MessageCenterTabView::FRIENDS_TAB}) {
                 all = all && MessageCenterTabView::hasContentClass(tab);
             }
             return all;
         }},
        {"friends ladder", [] { return vess::ui::VessUIManager::instance().hasFriendsPanelSource(); }},
        {"crafts", [] { return vess::crafts::managers::CraftCommand::hasSubcommand("open"); }},
        {"crafting slots",
         [] {
             return vess::managers::structures::PlayerStructureManager::instance().craftSlots() != nullptr;
         }},
        {"crafts, for the popup cheats", [] { return vess::managers::cheats::PopupCheats::hasWorkshop(); }},
        {"craft pages",
         [] {
             return vess::crafts::managers::CraftCommand::hasSubcommand(
                 vess::crafts::ui::views::CraftDetailsPages::NAME);
         }},
        {"quest hand-ins", [] { return vess::managers::NewspaperManager::instance().hasLinkOpener(); }},
        {"hub pages", [] { return vess::managers::NewspaperManager::instance().hasPageOpener(); }},
        {"quest flow", [] { return vess::quests::managers::QuestManager::instance().worldHud() != nullptr; }},
        {"tutorial",
         [] { return vess::tutorial::TutorialManager::instance().hubSteps().setQuestGlow != nullptr; }},
        {"quest videos", [] { return vess::quests::managers::QuestManager::instance().hasVideoFactory(); }},
        {"quest conversations",
         [] { return vess::ui::popups::ConversationParts::current().makeNativeView != nullptr; }},
        {"hub", [] { return vess::managers::T3SceneManager::instance().sceneFlow() != nullptr; }},
        {"tier-4 kingdoms",
         [] { return vess::managers::T4KingdomManager::instance().hasDescriptionOpener(); }},
        {"trading post",
         [] {
             return vess::tradingPost::ui::TradingPostUIHelper::hasDetailsPageMaker() &&
                    vess::managers::TradingPostManager::instance().succeedAlert != nullptr;
         }},
        {"kingdom revisits",
         [] { return vess::kingdomrevisits::KingdomRevisitsManager::instance().islandScreen() != nullptr; }},
    };
    return probes;
}

std::vector<std::string> wiringsWhere(bool inPlace) {
    std::vector<std::string> names;
    for (const auto& probe : wiringProbes()) {
        if (probe.inPlace() == inPlace) {
            names.emplace_back(probe.wiring);
        }
    }
    return names;
}

TEST_F(Wiring, AfterStartupEveryInstalledSeamIsRealAndOnlyTheUnbuiltOnesAreAtTheirDefault) {
    ASSERT_TRUE(reachWorldMap());
    EXPECT_EQ(whereDefaultIs(false, Installed{}), std::vector<std::string>{}) << "still at the default";
    EXPECT_EQ(forwardingToTheirDefault(Installed{}), std::vector<std::string>{})
        << "installed, but forwarding to the default";
    EXPECT_EQ(whereDefaultIs(true, NotBuilt{}), std::vector<std::string>{}) << "installed though not built";
    EXPECT_TRUE(SeamRegistry::instance().get<IGameRoot>().isGameFullyLoaded());
    EXPECT_EQ(wiringsWhere(false), std::vector<std::string>{}) << "a subsystem's wiring not in place";
    // The friends ladder is handed to the UI shell, which put it on the HUD layer of the world map.
    EXPECT_TRUE(vess::ui::VessUIManager::instance().hasFriendsPanelSource());
    ASSERT_TRUE(vess::friendladder::FriendsPanel::isInstantiated());
    EXPECT_EQ(vess::friendladder::FriendsPanel::instance()->parent(), vess::ui::LayerEnum::hudLayer().get());
    // The world engine is handed below it: the islands hold its world map, the clouds its factory.
    auto& transitions = vess::ui::transitions::TransitionManager::instance();
    EXPECT_NE(vess::managers::islands::UserIslandManager::instance().worldMap(), nullptr);
    EXPECT_NE(transitions.cloudRendererFactory(), nullptr);
    // The world HUD is handed to what is made far from the root.
    using vess::fsm::gameplaycontrollers::BaseGameplayController;
    auto& flow = vess::HOG::managers::HogManager::instance();
    EXPECT_NE(BaseGameplayController::worldHud(), nullptr) << "the building controllers reach the HUD";
    EXPECT_EQ(flow.worldHud(), BaseGameplayController::worldHud()) << "the scene flow reaches the same one";
    // So are the upgrade shows, and the scene flow's one door to the tiles and the hub.
    using vess::fsm::gameplaycontrollers::StructureGameplayController;
    EXPECT_NE(StructureGameplayController::upgradeEffects(), nullptr) << "the building controllers' shows";
    const vess::managers::hog::ISceneFlow* door = &vess::HOG::managers::SceneFlowDoor::door();
    EXPECT_EQ(vess::ui::huds::WorldHUD::sceneFlow(), door) << "the scene tiles ask at every call";
    EXPECT_EQ(vess::managers::T3SceneManager::instance().sceneFlow(), door) << "so does the theatre";
    // The managers below the UI open its popups through their queue, and the desktop's native
    // dialogs fall back on its text input.
    auto& nativeDialogs = vess::managers::NativeDialogsManager::instance();
    EXPECT_EQ(&vess::managers::PopupQueue::get(),
              static_cast<vess::managers::IPopupQueue*>(&vess::ui::popups::GamePopupQueue::instance()));
    EXPECT_TRUE(nativeDialogs.hasTextInputDialog());
    // The hub's managers started with the game and have their data.
    EXPECT_TRUE(vess::managers::DavaveInfoSyncManager::instance().initDone()) << "P1's hub record applied";
    EXPECT_TRUE(vess::managers::DavaveIslandManager::instance().isReady());
    EXPECT_NE(vess::managers::DavaveIslandManager::instance().socialMeterController(), nullptr);
    EXPECT_TRUE(vess::managers::T3SceneManager::instance().initDone());
    // The tutorial took the served progress of a returning player from the configuration's texts:
    // both parts of the new-user flow, and every bit of the interactive field (past bit 31).
    const auto& tutorial = vess::tutorial::TutorialManager::instance();
    EXPECT_EQ(tutorial.newUserField(), 6);
    EXPECT_EQ(tutorial.interactiveField(), -1);
    EXPECT_FALSE(tutorial.isTutorialPlaying());

    // The game goes: every row is taken back, and nothing points at the dead root.
    game.reset();
    EXPECT_EQ(whereDefaultIs(true, Installed{}), std::vector<std::string>{})
        << "left installed by a game that is gone";
    EXPECT_EQ(transitions.cloudRendererFactory(), nullptr) << "the clouds of a game that is gone";
    EXPECT_EQ(BaseGameplayController::worldHud(), nullptr) << "the HUD of a game that is gone";
    EXPECT_EQ(flow.worldHud(), nullptr);
    EXPECT_EQ(StructureGameplayController::upgradeEffects(), nullptr) << "the shows of a game that is gone";
    EXPECT_EQ(vess::ui::huds::WorldHUD::sceneFlow(), nullptr);
    EXPECT_FALSE(vess::managers::PopupQueue::isInstalled()) << "the popup queue of a game that is gone";
    EXPECT_FALSE(nativeDialogs.hasTextInputDialog());
    EXPECT_EQ(wiringsWhere(true), std::vector<std::string>{}) << "left in place by a game that is gone";
}

// The banner a building's upgrade ends with, asked of the shows the root handed the building
// controllers, as they ask it: it stands on the root of the GPU stage with the building's name in
// its line, plays, and leaves the stage before the upgrade's end is told, once.
TEST_F(Wiring, TheUpgradesEnergyBannerPlaysOnTheGpuStageAndLeavesIt) {
    ASSERT_TRUE(reachWorldMap());
    using vess::entities::entityTypes::structures::EnergyReqReductionAnimation;
    const auto root = vess::ui::LayerEnum::stage3DRoot();
    ASSERT_TRUE(root);
    const auto banner = [&]() -> std::shared_ptr<EnergyReqReductionAnimation> {
        for (int i = 0; i < root->numChildren(); ++i) {
            if (auto b = std::dynamic_pointer_cast<EnergyReqReductionAnimation>(root->getChildAt(i))) {
                return b;
            }
        }
        return nullptr;
    };
    int played = 0;
    bool onStageAtTheEnd = true;
    auto* const effects = vess::fsm::gameplaycontrollers::StructureGameplayController::upgradeEffects();
    ASSERT_NE(effects, nullptr);
    effects->showEnergyReductionBanner("Qel cottage", [&] {
        ++played;
        onStageAtTheEnd = banner() != nullptr;
    });
    ASSERT_TRUE(banner()) << "the banner is on the GPU stage's root";
    // Art that failed would close it at once: the banner is seen with its art and line.
    ASSERT_TRUE(runUntil([&] { return banner() && banner()->animation() && banner()->lineField(); }));
    EXPECT_NE(banner()->lineField()->text().find("Qel cottage"), std::string::npos)
        << banner()->lineField()->text();
    EXPECT_TRUE(banner()->animation()->visible());
    const auto& b = *banner();
    EXPECT_NEAR(b.x() + b.width() / 2, vess::common::GpuAppSize::width() / 2.0, 1) << "in the middle";
    EXPECT_NEAR(b.y() + b.height() / 2, vess::common::GpuAppSize::height() / 2.0, 1);
    EXPECT_EQ(played, 0) << "told only once it has played";
    ASSERT_TRUE(runUntil([&] { return played > 0; }));
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(onStageAtTheEnd);
    EXPECT_FALSE(banner());
}

TEST_F(Wiring, TheProcessResetTakesTheInputBlockerThePauseAlertAndTheScenePlayDown) {
    ASSERT_TRUE(reachWorldMap());
    // A scene under way, with its HUD and input, as a tile starts it.
    auto& flow = vess::HOG::managers::HogManager::instance();
    const auto scene = vess::managers::hog::HogStaticDataManager::instance().getSceneVO("theater_scene1");
    ASSERT_TRUE(scene);
    flow.startScene({scene}, true, false);
    ASSERT_TRUE(runUntil([&] { return flow.scenePlay().inputHandler() != nullptr; }));
    ASSERT_NE(flow.worldHud(), nullptr);
    EXPECT_EQ(flow.scenePlay().moduleParts().worldHud, flow.worldHud()) << "the input hears conversations";
    auto& ui = vess::ui::VessUIManager::instance();
    auto& pause = vess::managers::GamePausedPopupManager::instance();
    ui.enableUIBlocker(true);
    ui.enableUIBlocker(true);
    pause.isGameNotInSplashScreen = true; // as a device report after the splash finds it
    pause.showPopup();
    ASSERT_GT(ui.enabledCount(), 0);
    ASSERT_NE(ui.blocker()->parent(), nullptr) << "the blocker is up on its layer";
    ASSERT_NE(pause.alertPopup, nullptr);

    EXPECT_TRUE(platform::ProcessReset::resetAll().empty());
    EXPECT_EQ(ui.enabledCount(), 0);
    EXPECT_EQ(ui.blocker() ? ui.blocker()->parent() : nullptr, nullptr) << "no blocker over the screen";
    EXPECT_EQ(pause.alertPopup, nullptr);
    EXPECT_FALSE(pause.isFrozen());
    EXPECT_FALSE(pause.isGameNotInSplashScreen) << "the next start's splash arms the hooks anew";
    EXPECT_FALSE(flow.isSceneActive());
    EXPECT_EQ(flow.scenePlay().inputHandler(), nullptr) << "no current scene play";
    EXPECT_EQ(flow.scenePlay().gamePlayController(), nullptr);
    EXPECT_EQ(flow.scenePlay().hogHUD(), nullptr);
}

} // namespace
} // namespace desktopgametest
