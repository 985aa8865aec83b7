#include "vess/wiring/TutorialWiring.h"

#include <string>
#include <utility>
#include <vector>

#include "backend/seams/ITutorialProbe.h"
#include "platform/core/MainLoop.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/TutorialSceneParts.h"
#include "vess/HOG/ui/VideoUI.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/syncedgame/MobileWelcomePopup.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialManagerProbe.h"
#include "vess/tutorial/misc/HardCodeNUFInkDrops.h"
#include "vess/tutorial/misc/TutorialHogManager.h"
#include "vess/tutorial/tutorialActions/animationActions/AnimationActionRows.h"
#include "vess/tutorial/tutorialActions/conversation/ConversationActionRows.h"
#include "vess/tutorial/tutorialActions/gameControlActions/GameControlActionRows.h"
#include "vess/tutorial/tutorialActions/highlightActions/HighlightActionFactory.h"
#include "vess/tutorial/tutorialActions/sceneActions/SceneActionRows.h"
#include "vess/tutorial/tutorialActions/transitionActions/TransitionActionRows.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitActionFactory.h"
#include "vess/tutorial/ui/DismissableArrow.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/tutorial/ui/TutorialInputSwitch.h"
#include "vess/ui/base/TutorialArrows.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/overlays/KingdomLoadingProgressBar.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"

namespace vess::wiring {

namespace {
using tutorial::TutorialManager;
namespace actions = tutorial::tutorialActions;

// The rows a group of step actions puts in the manager's step table, and takes out of it.
template <class Rows> Plug stepRows() {
    return {[] { Rows::installStepRows(TutorialManager::instance().stepTable()); },
            [] { Rows::uninstallStepRows(TutorialManager::instance().stepTable()); }};
}

TutorialManager::HubSteps hubSteps() {
    TutorialManager::HubSteps steps;
    steps.setQuestGlow = [] {
        using ui::huds::WorldHUD;
        const auto sprite = WorldHUD::isInstantiated() ? WorldHUD::instance()->worldHudSprite() : nullptr;
        if (sprite && sprite->davaveButton()) {
            sprite->davaveButton()->setQuestGlow();
        }
    };
    steps.setHubOverlaysVisible = [](bool visible) {
        auto& hub = managers::DavaveIslandManager::instance();
        visible ? hub.showAllOverlays() : hub.hideAllOverlays();
    };
    return steps;
}

TutorialManager::IntroParts introParts() {
    using Parts = TutorialManager::IntroParts;
    Parts parts;
    parts.playIntroVideo = [](Parts::Callback onStarted, Parts::Callback onComplete) -> Parts::Callback {
        std::weak_ptr<HOG::ui::VideoUI> player =
            HOG::ui::VideoUI::playIntroVideo(std::move(onStarted), std::move(onComplete));
        // Asked for from within the player's own end: it goes on the loop's next turn.
        return [player] {
            platform::MainLoop::instance().post([player] {
                if (auto p = player.lock(); p && !p->disposed()) {
                    p->dispose();
                }
            });
        };
    };
    parts.showWelcomePopup = [](Parts::Callback startGame) {
        (void)syncedgame::MobileWelcomePopup::show(std::move(startGame));
    };
    parts.showLoadingScreen = [](const std::vector<std::string>& downloads) {
        ui::overlays::WorldLoadingScreen::instance().attachToStage();
        ui::overlays::KingdomLoadingProgressBar::instance().attachProgressBarToStage(downloads);
    };
    parts.removeLoadingScreen = [] { ui::overlays::WorldLoadingScreen::instance().removeFromStage(); };
    parts.hideWorldHud = [] {
        using ui::huds::WorldHUD;
        if (WorldHUD::isInstantiated() && WorldHUD::instance()->worldHudSprite()) {
            WorldHUD::instance()->worldHudSprite()->hide();
        }
    };
    return parts;
}
} // namespace

Wires tutorialStatusWires() {
    return {
        // The maps, the HUD, the scenes and the pages below the tutorial ask it and report to it
        // through its status; the manager lives for the process, the status is taken back first.
        {"TutorialStatus: TutorialManager",
         {handIn(&managers::TutorialStatus::install, [] { return &TutorialManager::instance(); })}},
        // The HUDs, the settings page and the scenes place the tutorial's arrows, and the scene flow
        // takes the tutorial's scene manager and fixed drops; all are the tutorial's, above them.
        {"the tutorial's arrows and scene parts",
         {{[] {
               ui::TutorialArrows::install([] { return tutorial::ui::TutorialArrow::make(); },
                                           [] { return tutorial::ui::DismissableArrow::make(); });
               HOG::managers::TutorialSceneParts::install(
                   {[]() -> HOG::managers::HogManager& { return tutorial::misc::TutorialHogManager::instance(); },
                    [](const ::backend::VO::UserSceneVO& scene) {
                        return tutorial::misc::HardCodeNUFInkDrops(scene).rewardList();
                    }});
           },
           [] {
               HOG::managers::TutorialSceneParts::install({});
               ui::TutorialArrows::install(nullptr, nullptr);
           }}}},
    };
}

Wires tutorialWires(const RootParts& parts) {
    return {
        // The code below the game asks the tutorial manager through the probe; the tutorial's steps
        // reach the hub button and the hub's overlays through the parts handed to the manager.
        {"ITutorialProbe: TutorialManagerProbe, and the hub steps handed to TutorialManager",
         {handIn(onInstance<&TutorialManager::setHubSteps>, [] { return hubSteps(); }),
          seam<backend::seams::ITutorialProbe>(
              [] { return std::make_shared<tutorial::TutorialManagerProbe>(); })}},
        // The first-start intro's video, welcome, loading screen and HUD sit above the tutorial.
        {"the first-start intro's parts handed to TutorialManager",
         {handIn(onInstance<&TutorialManager::setIntroParts>, [] { return introParts(); })}},
        // The highlight steps sit above the maps and the HUD they point at; their overlays switch
        // the GPU stage the root makes.
        {"the highlight steps in TutorialManager's step table, the GPU stage to the tutorial's input switch",
         {handIn(&tutorial::ui::TutorialInputSwitch::setGpuStageSource,
                 [stage = parts.gpuStage] { return stage; }),
          stepRows<actions::highlightActions::HighlightActionFactory>()}},
        // The game-control and animation steps sit above the maps, the HUD and the scene they switch;
        // their input switch reaches the GPU stage the root makes.
        {"the game-control and animation steps in TutorialManager's step table, the GPU stage to MiscUtils",
         {handIn(&r51core::utils::MiscUtils::setGpuStageSource, [stage = parts.gpuStage] { return stage; }),
          stepRows<actions::gameControlActions::GameControlActionRows>(),
          stepRows<actions::animationActions::AnimationActionRows>(),
          stepRows<actions::sceneActions::SceneActionRows>()}},
        // The conversation steps sit above the crafting pages and the scene they point at; the
        // manager's hint conversation, the ink characters' preload and the console's next line
        // reach the conversations through what is handed in here.
        {"the conversation steps in TutorialManager's step table, the hint conversation and the ink preload",
         {stepRows<actions::conversation::ConversationActionRows>(),
          {&actions::conversation::ConversationActionRows::installParts,
           &actions::conversation::ConversationActionRows::uninstallParts}}},
        // The waits and view moves sit above the maps, pages and ladder they follow and drive.
        {"the wait and view-move steps in TutorialManager's step table",
         {stepRows<actions::waitActions::WaitActionFactory>(),
          stepRows<actions::transitionActions::TransitionActionRows>()}},
    };
}

} // namespace vess::wiring
