#include "vess/wiring/QuestWiring.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/IntConversion.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/VideoUI.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/kingdomrevisits/KingdomRevisitsStatus.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/QuestStatus.h"
#include "vess/managers/RevisitStatus.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/quests/helpers/ClickLinkHandler.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestManagerStatus.h"
#include "vess/quests/managers/VideoInstance.h"
#include "vess/quests/ui/conversation/QuestConversationNativeView.h"
#include "vess/quests/ui/conversation/QuestConversationStage3DView.h"
#include "vess/quests/ui/popups/AnimatedPopupProxy.h"
#include "vess/ui/huds/CurrentWorldHud.h"
#include "vess/ui/popups/ConversationParts.h"

namespace vess::wiring {

namespace {
using quests::helpers::QuestUIHelper;
using quests::managers::QuestFlowUIParts;
using quests::managers::QuestManager;
using quests::managers::VideoInstance;

// (0, 0) is the building manager's "no HUD point": the HUD's own is asked then.
void flyDoobers(const std::string& itemKey, double quantity, std::pair<double, double> from,
                std::pair<double, double> to) {
    std::optional<platform::Point> destination;
    if (to.first != 0 || to.second != 0) {
        destination = platform::Point{to.first, to.second};
    }
    QuestUIHelper::showDoobers(itemKey, platform::toInt32(quantity), {from.first, from.second}, destination);
}

QuestFlowUIParts questFlowUIParts() {
    QuestFlowUIParts parts;
    parts.makeConversationPopup = [](QuestFlowUIParts::Macro macroQuest, std::function<void()> onClose,
                                     bool isIntro, std::vector<std::string> categories, bool showOverUI,
                                     bool useUITransparency) {
        return QuestFlowUIParts::PopupPtr(
            r51core::ui::UIComponent::create<quests::ui::popups::AnimatedPopupProxy>(
                std::move(macroQuest), std::move(onClose), isIntro, std::move(categories), showOverUI,
                useUITransparency));
    };
    parts.showQuestRewardDoobers = &QuestUIHelper::showQuestRewardDoobers;
    parts.showQuestCompleteBannerAnimation = &QuestUIHelper::showQuestCompleteBannerAnimation;
    parts.showQuestProgressBannerAnimation = &QuestUIHelper::showQuestProgressBannerAnimation;
    parts.isContainQuest = &QuestUIHelper::isQuestIconInHud;
    parts.addMacroQuestIcon = &QuestUIHelper::addQuestIconToHud;
    parts.showQuestDescription = &QuestUIHelper::showQuestDescription;
    return parts;
}

// A video of the catalogue is played from its asset URL; one of the application from its own path.
void playQuestVideo(const VideoInstance::Choice& choice, VideoInstance::Callback done) {
    HOG::ui::VideoUI::Options options;
    options.onComplete = std::move(done);
    options.forceClassicVideo = choice.forceClassicVideo;
    std::string url = choice.path;
    if (url.rfind("app:/", 0) != 0) {
        const auto ad = r51core::assets::AssetDescriptor::makeAssetDescriptor(url);
        url = r51core::assets::AssetsCatalog::instance().getAssetURL(*ad);
    }
    (void)HOG::ui::VideoUI::create(url, {0, 0, choice.width, choice.height}, std::move(options));
}

VideoInstance::Factory questVideoFactory() {
    VideoInstance::Player player;
    player.gpuVideoAllowed = [] { return HOG::ui::VideoUI::isStageVideoSupported(); };
    player.play = &playQuestVideo;
    return VideoInstance::factoryOn(std::move(player));
}

// Locks the running scene's idle hint; what it returns releases the controller that was locked,
// and only while it lives. No scene, or one without hints, locks nothing.
std::function<void()> lockSceneIdleHint() {
    auto& hog = HOG::managers::HogManager::instance();
    if (!hog.isSceneActive() || !hog.scenePlay().hints()) {
        return nullptr;
    }
    const auto& hints = hog.scenePlay().hints();
    hints->lockIdleTimer();
    std::weak_ptr<HOG::controllers::HintController> locked = hints;
    return [locked] {
        if (auto controller = locked.lock()) {
            controller->releaseIdleTimer();
        }
    };
}

// Filled in place: the spinner of the same parts is not the root's to hand in.
void installConversationParts() {
    using ui::popups::ConversationParts;
    auto& parts = ConversationParts::current();
    parts.makeNativeView = [](std::vector<std::string> charNames, platform::EventDispatcher* parent,
                              std::function<void()> ready) -> ConversationParts::View {
        return quests::ui::conversation::QuestConversationNativeView::create(std::move(charNames), parent,
                                                                             std::move(ready));
    };
    parts.makeStage3DView = [](std::vector<std::string> charNames, platform::EventDispatcher* parent,
                               std::function<void()> ready, bool showOverUI,
                               bool useUITransparency) -> ConversationParts::View {
        return quests::ui::conversation::QuestConversationStage3DView::create(
            std::move(charNames), parent, std::move(ready), showOverUI, useUITransparency);
    };
    parts.lockSceneIdleHint = &lockSceneIdleHint;
}
} // namespace

Wires questStatusWires() {
    return {
        // The managers and the player's state ask the quests and the revisits above them through
        // their statuses, and the hub's sync settles the crafting slots it lists.
        {"QuestStatus, RevisitStatus and the hub sync's slot settler",
         {{[] {
               static quests::managers::QuestManagerStatus quests;
               static kingdomrevisits::KingdomRevisitsStatus revisits;
               managers::QuestStatus::install(&quests);
               managers::RevisitStatus::install(&revisits);
               managers::DavaveInfoSyncManager::instance().setSlotSettler([](std::int32_t slotId) {
                   auto& slots = crafts::managers::CraftSlotManager::instance();
                   if (const auto held = slots.getSlotById(slotId)) {
                       (void)slots.updateSlotStatus(held);
                   }
               });
           },
           [] {
               managers::DavaveInfoSyncManager::instance().setSlotSettler(nullptr);
               managers::RevisitStatus::install(nullptr);
               managers::QuestStatus::install(nullptr);
           }}}},
    };
}

Wires questHandInWires() {
    return {
        // The quests' reward flight and link handler sit above the managers that use them.
        {"QuestUIHelper::showDoobers handed to the buildings",
         {handIn(onInstance<&managers::structures::PlayerStructureManager::setDooberFlight>, &flyDoobers)}},
        {"ClickLinkHandler handed to the newspaper",
         {handIn(onInstance<&managers::NewspaperManager::setLinkOpener>,
                 &quests::helpers::ClickLinkHandler::open)}},
    };
}

Wires questFlowWires(const RootParts& parts) {
    return {
        // The quests play where the HUD shows the map; their flow shows what the UI hands it.
        {"the world HUD and the quest flow's screens handed to the quests",
         {handIn(onInstance<&QuestManager::setWorldHud>, [hud = &parts.worldHud] { return hud; }),
          handIn(onInstance<&QuestManager::setQuestFlowUIParts>, [] { return questFlowUIParts(); })}},
    };
}

Wires questVideoWires() {
    return {
        // The quest manager sits below the scene's video player, so the root hands the player in.
        {"the quest videos handed to the quests: VideoInstance on VideoUI",
         {handIn(onInstance<&QuestManager::setVideoFactory>, [] { return questVideoFactory(); })}},
    };
}

Wires questConversationWires() {
    return {
        // The dialogue player sits below the conversation views and the scene's hints: handed in here.
        {"ConversationParts: the conversation views and the scene's idle-hint lock",
         {{&installConversationParts, [] { ui::popups::ConversationParts::current() = {}; }}}},
    };
}

} // namespace vess::wiring
