/*
 * Runs a play session of one or more scene modules, from the request to the return to the map.
 * startScene checks and preloads, startModule asks the server, onStartReply loads the art and
 * builds the HUD, and playScene goes on once both are ready. endModule then starts the next module
 * or sends the finish, whose reply leads to the results and, from there, to exitHogGamePlay. The
 * callbacks that carry a run on compare a captured number with `runId_`, so raising it drops the
 * answers of an earlier run. `run_.index` picks the current module and its slot in the per-module
 * lists.
 */
#include "vess/HOG/managers/HogManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/data/AssetObject.h"
#include "backend/ServiceEnum.h"
#include "backend/VO/InventoryVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/T3SceneVO.h"
#include "backend/VO/UserSceneVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Multitouch.h"
#include "platform/gpu/Stage.h"
#include "r51core/Game.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/helper/HogSceneCacher.h"
#include "vess/HOG/helper/STDSceneObjectSnapShots.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/ISceneScreen.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/managers/StandInSceneScreen.h"
#include "vess/HOG/managers/TutorialSceneParts.h"
#include "vess/HOG/ui/SceneCompleteAnimation.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioHelper.h"
#include "vess/audio/AudioManager.h"
#include "vess/common/AudioPaths.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/RateThisAppManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/SocialFriendProfiles.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/HogLootRewardController.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/RandomObjectSelector.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/VessPopupTemplateSmall.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/hog/SceneObjectTile.h"
#include "vess/ui/popups/HogPlayReadyToStartPopup.h"
#include "vess/ui/popups/OutOfEnergyPopup.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/vaz/VazPostManager.h"

namespace vess::HOG::managers {

namespace {

using backend::seams::SeamRegistry;
using backend::VO::textOf;
using platform::amf::Value;

// The kinds startScene accepts. One module of another kind has the whole list refused, not just
// that module.
const std::vector<std::string> SCENE_KINDS = {"regular",     "std",       "inkling",
                                              "lsd_keyword", "lsd_timed", "lsd_combo_trigger"};

HogManager::ScreenFactory& screenFactory() {
    static HogManager::ScreenFactory factory;
    return factory;
}

// Told the first module's name and the run's total score at the end of onFinishReply. A run that
// is aborted or whose finish is refused does not reach it.
HogManager::FinishObserver& finishObserver() {
    static HogManager::FinishObserver observer;
    return observer;
}

const r51core::debug::LogReporter& reporter() {
    static const auto r = r51core::debug::LogReporter::ofClass<HogManager>();
    return r;
}

void warn(const std::string& method, const std::string& message) {
    r51core::debug::Logger::warn(reporter(), method, message);
}

void info(const std::string& method, const std::string& message) {
    r51core::debug::Logger::info(reporter(), method, message);
}

// Null before the hub island manager is initialised: no meter, no ink needed, none held.
vess::managers::SocialMeterController* socialMeter() {
    return vess::managers::DavaveIslandManager::instance().socialMeterController();
}

void dispatchGlobal(const std::string& type) {
    platform::Event event(type);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

// What a refused scene call tells the player: the game's small server-error popup, closed by its
// button. Shown beside whatever else is up, since the refusal ends what the player was waiting for.
void showServerErrorPopup() {
    const auto& texts = r51core::managers::I18nManager::instance();
    auto popup = r51core::ui::UIComponent::create<::vess::ui::VessPopupTemplateSmall>();
    popup->configureMessage(texts.getGenericText("server_error_body"),
                            texts.getGenericText("server_error_title"));
    // The button's callback is handed to the popup itself; a shared pointer in it would have the
    // popup keep itself alive.
    std::weak_ptr<::vess::ui::VessPopupTemplateSmall> weak = popup;
    popup->configureDefaultButton(texts.getGenericText("OKAY"), [weak] {
        if (auto p = weak.lock()) {
            p->closePopup();
        }
    });
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

// When set, the completion banner is added here and not to the screen's GPU stage. It is shared by
// all managers, keeps the parent alive and stays in force until it is set again.
std::shared_ptr<platform::gpu::DisplayObjectContainer>& animationParentOverride() {
    static std::shared_ptr<platform::gpu::DisplayObjectContainer> parent;
    return parent;
}

} // namespace

const std::vector<std::string>& HogManager::rateThisAppSceneKeys() {
    // Two scenes of the first kingdom and two of the second.
    static const std::vector<std::string> keys = {"scene_1", "scene_2", "scene_5", "scene_6"};
    return keys;
}

HogManager::HogManager() : scenePlay_(std::make_unique<HogScenePlay>()) {}

// Not a singleton: it hands out one of the two managers' own instances.
HogManager& HogManager::instance() {
    const auto& tutorial = vess::managers::TutorialStatus::get();
    const auto& tutorialManager = TutorialSceneParts::installed().sceneManager;
    // The tutorial's manager is chosen only while the tutorial runs and its scene is still to be
    // played. The answer can therefore change between two calls: a reference kept across the end
    // of that scene still names the tutorial's manager, so ask again instead of storing it.
    if (tutorialManager && tutorial.isTutorialPlaying() && !tutorial.isTutorialScenePlayed()) {
        return tutorialManager();
    }
    return normalInstance();
}

HogManager::~HogManager() {
    // The play object goes first, while the manager's other members still exist. The timers below
    // capture `this` and have to be cancelled, or they would fire into a destroyed manager.
    scenePlay_.reset();
    if (cleanupTimer_ != 0) {
        platform::MainLoop::instance().cancel(cleanupTimer_);
    }
    if (animationTimeout_ != 0) {
        platform::MainLoop::instance().cancel(animationTimeout_);
    }
}

void HogManager::setSceneScreenFactory(ScreenFactory factory) {
    screenFactory() = std::move(factory);
}

void HogManager::setFinishObserver(FinishObserver observer) {
    finishObserver() = std::move(observer);
}

void HogManager::setCompleteAnimationParent(std::shared_ptr<platform::gpu::DisplayObjectContainer> parent) {
    animationParentOverride() = std::move(parent);
}

// --- life cycle

void HogManager::initialize() {
    // The player's scene records are registered for by the mastery manager's own initialize.
    registerHogView();
    // A second initialise (after the tutorial's scene) drops the scenes and drops of the first.
    if (_sceneCacher) {
        _sceneCacher->dispose();
    }
    _sceneCacher = std::make_unique<helper::HogSceneCacher>();
    audio::AudioManager::instance().CreateAudio(STAR_TALLY_SOUND);
    if (_lootRewardController) {
        _lootRewardController->resetLootRewardData();
    }
    _lootRewardController = std::make_unique<::vess::managers::hog::HogLootRewardController>();
    scenePlay_->hints()->disposeIdleTimer();
}

std::shared_ptr<ISceneScreen> HogManager::makeScreen(const std::string& screenType) {
    auto screen = screenFactory() ? screenFactory()(screenType) : nullptr;
    return screen ? screen : StandInSceneScreen::create();
}

void HogManager::registerHogView() {
    // The view manager keeps a key's first view: an earlier one goes first, or the view would keep
    // showing the screen this replaces.
    deregisterView();
    _screen = makeScreen(HOG_SCREEN);
    _hogView = std::make_shared<r51core::ui::View>(
        std::vector<std::shared_ptr<r51core::ui::Screen>>{_screen->screen()});
    r51core::ui::ViewManager::instance().registerView(HOG_VIEW, _hogView);
}

void HogManager::deregisterView() {
    // Does nothing to the view manager when no view is held, which is the case when the first
    // registration calls it.
    if (_hogView) {
        r51core::ui::ViewManager::instance().deregisterView(HOG_VIEW, _hogView);
    }
    _hogView.reset();
}

void HogManager::reset() {
    // Raised before the teardown, so that a callback of the old run that arrives during or after
    // it fails its check. The screen, the cacher and the loot controller are gone at the end:
    // initialize has to come before the next run, since without a cacher no art is loaded.
    ++runId_;
    sceneActive = false;
    ending_ = false;
    if (_sceneCacher) {
        _sceneCacher->dispose();
    }
    if (_animation) {
        // Taken off its parent before being disposed, or the display tree would keep a dead child.
        if (auto* parent = _animation->parent()) {
            parent->removeChild(_animation.get());
        }
        _animation->dispose();
        _animation.reset();
    }
    if (animationTimeout_ != 0) {
        platform::MainLoop::instance().cancel(animationTimeout_);
        animationTimeout_ = 0;
    }
    if (cleanupTimer_ != 0) {
        platform::MainLoop::instance().cancel(cleanupTimer_);
        cleanupTimer_ = 0;
    }
    if (_lootRewardController) {
        _lootRewardController->resetLootRewardData();
        _lootRewardController.reset();
    }
    // Has to come before resetLayerData, which drops the handlers and clears this flag.
    if (hasHandlers_) {
        scenePlay_->resetInputHandler();
    }
    resetLayerData();
    disposeRunData();
    scenePlay_->reset();
    stopListening(specialTile_);
    announcedSpecialTile_.reset();
    stopListening(timeElapsed_);
    // Released only now because disposeRunData above still empties the scenes through it.
    _sceneCacher.reset();
    // The scene records are the mastery manager's, emptied by its own reset.
    deregisterView();
    stopListening(popupRemoved_);
    _sceneVOList.clear();
    // disposeRunData left 0 here, which would name a first module. With -1 there is no current
    // one, and makeObjectInactive and addToHintsUsedCount record nothing.
    run_.index = -1;
    _playedSceneVOList.clear();
    _extraParams.reset();
    craftHistory_.reset();
    _screen.reset();
}

// --- entry

void HogManager::startScene(SceneList sceneVOList, bool switchView, bool checkRequirements,
                            std::optional<Value> extraParams, std::function<void()>) {
    // A run in progress wins and the new request is dropped silently. The flag falls in
    // onFinishReply, before the player can answer the results popup, and this is what lets
    // playAgain come through here.
    if (sceneActive) {
        return;
    }
    if (sceneVOList.empty() || !sceneVOList.front()) {
        warn("startScene", "no module to start");
        return;
    }
    // All modules are checked before any state changes, so a run cannot get stuck halfway: a
    // playable first module followed by one of an unknown kind starts neither of them.
    for (const auto& module : sceneVOList) {
        const std::string kind = module ? textOf(module->kind) : "";
        if (!module || std::find(SCENE_KINDS.begin(), SCENE_KINDS.end(), kind) == SCENE_KINDS.end()) {
            // Without a handler and a controller of its kind the module could never be played.
            warn("startScene", "scene " + (module ? textOf(module->name) : std::string("(none)")) +
                                   " is of kind \"" + kind + "\", which no scene plays; not started");
            return;
        }
    }
    const auto module0 = sceneVOList.front();
    // Only the first module's requirements are checked here; for later modules the server's answer
    // to the start request decides.
    if (checkRequirements) {
        const std::string location = textOf(module0->location);
        if (!vess::managers::ItemTransactionManager::instance().hasEnoughRequirements(
                vess::managers::records::RecordItemLists::sceneRequirementList(*module0), false, &location)) {
            // Above the intro, which stays for a Play once energy has been bought.
            auto popup = r51core::ui::UIComponent::create<vess::ui::popups::OutOfEnergyPopup>();
            // Location and scene name joined by a colon: "harbor" and "scene_1" give
            // "harbor:scene_1".
            popup->setTriggerOrigin(location + ":" + textOf(module0->name));
            r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
            return;
        }
    }
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(
        events::hog::HogEvent(events::hog::HogEvent::HOG_STARTED));
    if (worldHud_ != nullptr) {
        worldHud_->hideContextOptions();
    }
    // Besides showing progress this saves the history of open pages and closes all popups, so it
    // comes after the checks above: a refused start leaves the player's pages alone.
    showLoaderPopup(false);

    _extraParams = std::move(extraParams);
    const std::string kind = textOf(module0->kind);
    auto& tutorial = vess::managers::TutorialStatus::get();
    // A timed or silhouette scene whose tutorial has not been played must not be closed halfway,
    // so the close button is hidden. The option is added to the caller's extras; extras that are
    // not an object are replaced by a new one. The first module's kind decides for the whole run,
    // and onHogHudReady reads the option.
    if ((kind == "lsd_timed" && !tutorial.isTutorialPlayed("lsd_scene_tutorial")) ||
        (kind == "std" && !tutorial.isTutorialPlayed("std_scene_tutorial"))) {
        if (!_extraParams || !_extraParams->isObject()) {
            _extraParams = Value::object();
        }
        _extraParams->set("hideCloseBtn", Value(true));
    }

    // From here on, answers that belong to an earlier run are ignored.
    const std::uint64_t runId = ++runId_;
    // The modules wait here until the preload answers. Until then `_sceneVOList` still describes
    // the previous run, which the teardown in onPreloadDone relies on.
    pendingModules_ = std::move(sceneVOList);
    // The preload may answer within the call, before the run is marked active; nothing below
    // depends on that order.
    auto proceed = [this, runId, switchView] { onPreloadDone(runId, switchView); };
    preload_ = ui::SceneCompleteAnimation::preloadAssets([proceed](const std::string&) { proceed(); },
                                                         // Without the banner the run still plays: its
                                                         // end goes on to the results after the wait.
                                                         proceed);
    // The run is marked active only if it is still the current one, so that a reset made within
    // the preload call is not undone.
    if (runId_ == runId) {
        sceneActive = true;
    }
}

void HogManager::onPreloadDone(std::uint64_t runId, bool switchView) {
    // Success and failure of the preload both lead here. The first answer empties the pending
    // list, so a second one for the same run stops at this check.
    if (runId != runId_ || pendingModules_.empty()) {
        return;
    }
    preload_.reset();
    // Runs before the new list is put in place: it looks at the length of the old `_sceneVOList`
    // to decide whether the old scene's sprite comes off the screen.
    resetLayerData();
    _playedSceneVOList.clear();
    run_.findTimes.clear();
    run_.rewards.clear();
    run_.hintCounts.clear();
    _sceneStartTime.clear();
    run_.index = 0;
    _sceneVOList = std::move(pendingModules_);
    pendingModules_.clear();
    if (auto* flow = vess::quests::managers::QuestManager::instance().questFlowUIController()) {
        flow->disposeDialogues();
    }
    startModule();
    // playAgain passes false, since the scene view is still the one showing behind the results
    // popup.
    if (switchView) {
        r51core::ui::ViewManager::instance().switchToView(HOG_VIEW);
        if (worldHud_ != nullptr) {
            worldHud_->setViewMode(HOG_VIEW);
        }
    }
}

void HogManager::showLoaderPopup(bool exiting) {
    auto& queue = r51core::popups::PopupManager::instance();
    if (queue.isTypeActive<ui::popups::HOGLoaderPopup>(true)) {
        return;
    }
    auto loader = r51core::ui::UIComponent::create<ui::popups::HOGLoaderPopup>(exiting);
    auto* stage = _screen ? _screen->gpuStage() : nullptr;
    if (exiting) {
        // Pages closed on entry come back when the exit loader is disposed. The saved history is
        // then dropped, so that the next entry takes a fresh copy.
        loader->onDisposeCB = [this] {
            if (craftHistory_ && !craftHistory_->empty()) {
                vess::ui::popups::PopupManagerBV::instance().restoreFromHistory(*craftHistory_);
            }
            craftHistory_.reset();
        };
        loader->onCloseCallback = vess::ui::popups::PopupCallback([this] { tryLaunchingRateThisAppPopup(); });
        if (stage) {
            stage->setColor(0xFFFFFF);
        }
    } else {
        // The history must be copied before killAll below closes the pages it describes.
        savePopupHistory();
        if (stage) {
            stage->setColor(0x000000);
        }
    }
    // Order matters: shown first, the loader would be closed together with the rest.
    queue.killAll();
    queue.displayIndependantPopup(loader);
}

void HogManager::hideLoaderPopup() {
    r51core::popups::PopupManager::instance().killActiveOfType<ui::popups::HOGLoaderPopup>();
}

void HogManager::savePopupHistory() {
    // An existing copy is kept. Playing again passes here once more when the pages are long
    // closed, and a new copy would replace the one the player should get back.
    if (!craftHistory_) {
        craftHistory_ = vess::ui::popups::PopupManagerBV::instance().copyHistory(true);
    }
}

// --- a module's start

void HogManager::startModule() {
    // Set again by onFinishReply if the run turns out to be the player's first of that scene;
    // tryLaunchingRateThisAppPopup reads it after the exit.
    _playedNewScene = false;
    const auto record = getCurrSceneVO();
    if (!record) {
        return;
    }
    const std::string name = textOf(record->name);
    // Found in steps: the scene's location record names a base structure, the player's building of
    // that key has a record, and the record has the id. If one step finds nothing the id stays
    // empty, and the ordinary start request sends null in its place.
    std::optional<std::uint32_t> structureId;
    if (const auto location =
            vess::managers::hog::HogStaticDataManager::instance().getLocationVO(textOf(record->location))) {
        if (const auto building =
                vess::managers::structures::PlayerStructureManager::instance().getStructureByBaseId(
                    textOf(location->base_structure_key))) {
            if (const auto vo = building->structureVO()) {
                structureId = vo->structure_id;
            }
        }
    }
    const std::uint64_t runId = runId_;
    auto& data = backend::VessDataManager::instance();
    auto failed = [this, runId](const r51core::backend::VO::TransportVOPtr& r) { onStartFailed(runId, r); };
    // The first module is not checked here. A later one that is still locked gets an unlock
    // request ahead of its start request, and the start does not wait in this method for the
    // answer. Both share one failure callback: the first refusal ends the run and raises `runId_`,
    // so a second one is ignored.
    if (run_.index > 0 && !checkSceneForUnlock(name)) {
        data.send(backend::ServiceEnum::UNLOCK_SCENE,
                  [this, runId, name](const r51core::backend::VO::TransportVOPtr&) {
                      if (runId == runId_) {
                          vess::managers::hog::HogMasteryManager::instance().addUnlockedScene(name);
                      }
                  },
                  failed, {Value(name)});
    }
    auto reply = [this, runId](const r51core::backend::VO::TransportVOPtr& r) { onStartReply(runId, r); };
    if (record->isSocialScene()) {
        auto* meter = socialMeter();
        // Enough social ink, or no meter to ask, plays on ink and sends the friend ids. Otherwise
        // the scene is paid for, and the request carries the gold price the meter names. With 50
        // needed, 50 held plays on ink and 49 takes the paid request.
        if (meter == nullptr || meter->getSocialInk() >= meter->getSocialInkNeededForNextScene()) {
            Value friends = Value::array();
            for (const auto id : friendServerIds()) {
                friends.push(Value(static_cast<double>(id)));
            }
            data.send(backend::ServiceEnum::START_SCENE_SOCIAL, reply, failed, {Value(name), friends});
        } else {
            data.send(backend::ServiceEnum::START_SCENE_SOCIAL_WITH_CASH, reply, failed,
                      {Value(name), Value::integer(meter->getGoldNeededToPlaySocialScene())});
        }
        return;
    }
    if (structureId) {
        Value friends = Value::array();
        for (const auto id : friendServerIds()) {
            friends.push(Value(static_cast<double>(id)));
        }
        // The ordinary start wraps the friend ids in an options object, while the social start
        // above takes the bare list as its second argument.
        Value options = Value::object();
        options.set("friendServerIds", friends);
        data.send(backend::ServiceEnum::START_SCENE, reply, failed,
                  {Value(name), Value(static_cast<double>(*structureId)), options});
    } else {
        data.send(backend::ServiceEnum::START_SCENE, reply, failed, {Value(name), Value::null()});
    }
}

void HogManager::onStartFailed(std::uint64_t runId, const r51core::backend::VO::TransportVOPtr& reply) {
    // A refusal that arrives after the run was left, or after another refusal ended it, has
    // nothing left to undo.
    if (runId != runId_ || !sceneActive) {
        return;
    }
    // A refused start (too little energy, a scene still locked) charged nothing and will not be
    // answered again: the run ends as it began, the loader closed and the player back on the map,
    // told that the server said no. A connection alert would wait for a reply that has come.
    warn("startModule", "the start of scene " + getCurrentSceneName() + " was refused (error " +
                            std::to_string(reply ? reply->errorCode() : 0) + "); back to the map");
    ++runId_;
    hideLoaderPopup();
    // The first module's refusal can come before onPreloadDone has switched views. The map is then
    // still showing, and only a player who already sees the scene view has to be sent back.
    const bool inScene =
        r51core::ui::ViewManager::instance().currentViewType() == std::optional<std::string>(HOG_VIEW);
    resetLayerData();
    sceneActive = false;
    ending_ = false;
    disposeRunData();
    if (inScene) {
        switchBack();
    }
    // The pages the entry loader closed come back, as after a played run.
    if (craftHistory_ && !craftHistory_->empty()) {
        vess::ui::popups::PopupManagerBV::instance().restoreFromHistory(*craftHistory_);
    }
    craftHistory_.reset();
    showServerErrorPopup();
}

void HogManager::onStartReply(std::uint64_t runId, const r51core::backend::VO::TransportVOPtr& reply) {
    if (runId != runId_ || !reply) {
        return;
    }
    const auto record = getCurrSceneVO();
    if (!record) {
        return;
    }
    const auto index = static_cast<std::size_t>(run_.index);
    const Value& payload = reply->payload;
    // 1, 2, 3
    if (run_.index >= 1) {
        // For a second or later module the old scene is taken down without restoring its objects.
        // In a run of several modules its sprite also stays on the screen until playScene changes
        // it for the new one.
        resetLayerData(false);
    }
    // Added on the server's reply, so the list holds the modules that really started. The results
    // popup and the rating check use it.
    _playedSceneVOList.push_back(record);
    addSceneViewSounds(*record);
    // 4
    _sceneObjectsToFindMap.clear();
    // Keyed by symbol name, so two drawn objects with the same symbol take one entry: 12 drawn
    // with one such pair leave 11 to find. The total below is counted from this map for that
    // reason.
    for (const auto& object : vess::managers::hog::RandomObjectSelector::getRandomObjects(*record, run_)) {
        if (object) {
            _sceneObjectsToFindMap[object->symbolName()] = object;
        }
    }
    const std::int32_t chosen = setTotalItemsInCurrScene();
    // 5
    RewardList rewards;
    if (payload.has("userSceneVO")) {
        if (const auto userScene = backend::VO::UserSceneVO::from(payload.get("userSceneVO"))) {
            // The installed tutorial parts may supply fixed ink drops for this player record. When
            // they give any, the server's own drop list is not read.
            if (const auto& fixedDrops = TutorialSceneParts::installed().fixedInkDrops) {
                rewards = fixedDrops(*userScene);
            }
        }
    } else {
        // The fixed drops are counted from the player's record; without it there are none.
        info("startModule",
             "the start reply of " + textOf(record->name) + " has no userSceneVO: no fixed drops");
    }
    if (rewards.empty()) {
        const Value list = payload.get("sceneRewardVOList");
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (auto reward = backend::VO::SceneRewardVO::from(list.at(i))) {
                rewards.push_back(reward);
            }
        }
    }
    // 6
    if (const auto quest =
            vess::quests::managers::QuestManager::instance().getMacroQuestByCategoryDataIfActive(
                "play_scene", textOf(record->name))) {
        // The first "ink_black" reward of an active quest for this scene is added to the drops,
        // whether those were fixed or drawn by the server. Further entries of that key are passed
        // over.
        for (const auto& item : vess::managers::records::RecordItemLists::macroQuestRewards(*quest)) {
            if (item && item->itemKey == "ink_black") {
                auto ink = std::make_shared<backend::VO::SceneRewardVO>();
                ink->rewardTypeKey = item->itemKey;
                ink->amount = static_cast<std::int32_t>(item->amount);
                rewards.push_back(ink);
                break;
            }
        }
    }
    // The list grows on demand to reach this module's slot: index 2 needs a size of 3, and skipped
    // slots stay empty.
    if (run_.rewards.size() <= index) {
        run_.rewards.resize(index + 1);
    }
    run_.rewards[index] = rewards;
    // 7
    if (!record->isT3() && _lootRewardController) {
        // The address points into `run_.rewards`. Growing that vector for a later module can move
        // its elements, so the pointer must not be relied on beyond this module.
        _lootRewardController->initLootRewardData(chosen, &run_.rewards[index],
                                                  option("show_ink_drop_moment"));
    }
    // 8
    if (payload.has("leaderboardVO")) {
        const Value scores = payload.get("leaderboardVO").get("scores");
        _leaderBoardVO.clear();
        for (std::size_t i = 0; i < scores.size(); ++i) {
            _leaderBoardVO.push_back(scores.at(i));
        }
    }
    // 9, 10
    initSFXList(*record);
    // Taken before the run's score is added, so that onFinishReply can tell whether this run
    // raised the level.
    prevMasteryLevel_ = vess::managers::hog::HogMasteryManager::instance().getSumCurrentMasteryLevel(run_);
    // 11, 12: the art may be ready within loadScene, before the HUD exists
    hogSceneReady = false;
    hogHudReady = false;
    if (_sceneCacher) {
        _sceneCacher->loadScene(
            *record,
            [this, runId] {
                if (runId == runId_) {
                    sceneRenderComplete();
                }
            },
            [this, runId] {
                if (runId == runId_) {
                    warn("startModule", "the art of scene " + getCurrentSceneName() + " failed; leaving");
                    exitHogGamePlay();
                }
            });
    }
    // The load callbacks can run within loadScene. If the run was ended there, no HUD may be built
    // for it, as nothing would take it down again.
    if (runId != runId_ || !sceneActive) {
        return;
    }
    // Set before the HUD is built: its ready callback may come within buildHud, and a teardown set
    // off from there must know that there is a HUD to dispose of.
    hasHud_ = true;
    scenePlay_->buildHud(textOf(record->kind), [this, runId] {
        if (runId == runId_) {
            onHogHudReady();
        }
    });
    // 13
    if (record->isSocialScene() && payload.has("modifiedInventoryVOList")) {
        const Value list = payload.get("modifiedInventoryVOList");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Value item = list.at(i);
            // The start has spent social ink. Once the balance is below what a play needs, the
            // message that a scene is ready no longer holds and is removed: with a requirement of
            // 50, a balance of 49 removes it and 50 keeps it.
            if (item.get("item_type_key").asString() == "ink_social" &&
                item.get("amount").asNumber() <
                    vess::managers::RuleManager::instance().socialMeterPlayRequirement()) {
                vess::messagecenter::MessageCenterManager::instance().removeNotification(
                    vess::messagecenter::MessageCenterManager::INKLING_SCENE_READY);
            }
        }
    }
    // 14
    scenePlay_->hints()->restartIdleTimer();
}

void HogManager::addSceneViewSounds(const backend::VO::SceneVO& sceneVO) {
    // An empty key clears the sound and does not leave it alone, or the ambience or music of the
    // module before would play on in this one.
    if (!textOf(sceneVO.ambience).empty()) {
        audio::AudioHelper::createAndPlayAmbience(
            common::AudioPaths::getAmbiencePathByKey(textOf(sceneVO.ambience)));
    } else {
        audio::AudioHelper::clearAmbience();
    }
    if (!textOf(sceneVO.music).empty()) {
        audio::AudioHelper::createAndPlayMusic(common::AudioPaths::getMusicPathByKey(textOf(sceneVO.music)));
    } else {
        audio::AudioHelper::clearMusic();
    }
}

std::int32_t HogManager::setTotalItemsInCurrScene() {
    run_.totalItemsInCurrScene = static_cast<std::int32_t>(_sceneObjectsToFindMap.size());
    return run_.totalItemsInCurrScene;
}

void HogManager::initSFXList(const backend::VO::SceneVO& sceneVO) {
    // No list at all is kept apart from a filled one: the optional stays empty and
    // getCurrentSceneItemSFX gives none.
    currentSceneSFX.reset();
    const std::string list = textOf(sceneVO.object_sfx_list);
    if (list.empty()) {
        return;
    }
    currentSceneSFX.emplace();
    std::size_t from = 0;
    // Splits at the commas and keeps the order, which getCurrentSceneItemSFX counts by. "a,b"
    // gives two paths: the first turn ends at the comma, the second finds no further comma and
    // breaks. An empty key between two commas still takes a place.
    while (from <= list.size()) {
        const auto comma = list.find(',', from);
        const std::string key =
            list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const std::string path = common::AudioPaths::getSFXPathByKey(key);
        audio::AudioManager::instance().CreateAudio(path);
        currentSceneSFX->push_back(path);
        if (comma == std::string::npos) {
            break;
        }
        from = comma + 1;
    }
}

void HogManager::sceneRenderComplete() {
    hogSceneReady = true;
    // If the cacher has no such scene this is null, and playScene then goes no further.
    _scene = _sceneCacher ? _sceneCacher->getHogScene(getCurrentSceneName()) : nullptr;
    playScene();
}

void HogManager::onHogHudReady() {
    hogHudReady = true;
    scenePlay_->setCloseButtonVisible(!option("hideCloseBtn"));
    playScene();
}

void HogManager::playScene() {
    // Called when the art is ready and again when the HUD is, in whichever order they come. The
    // first call stops here and the second goes through, so the code below can count on both.
    if (!hogHudReady || !hogSceneReady || !_scene) {
        return;
    }
    const auto record = getCurrSceneVO();
    if (!record) {
        return;
    }
    hideLoaderPopup();
    const std::int32_t index = run_.index;
    // From the second module on, gestures are off before the sprites change. Within this class
    // they come back in disposeCompleteAnimation, which runs after the banner and on every exit.
    if (index > 0) {
        disableFullScreenButton();
    }
    if (_screen) {
        _screen->changeSceneSprite(_scene, index > 0);
    }
    const std::string kind = textOf(record->kind);
    // The handlers are made once the sprite is on the screen, with the scene's own size. The flag
    // tells resetLayerData, zoomOutScene and tutorialMode that there are handlers to talk to.
    scenePlay_->createHandlers(kind, record->width, record->height);
    hasHandlers_ = true;
    if (record->isLsdScene()) {
        // Each such module listens afresh and forgets the tile announced in the module before,
        // which belonged to a HUD that is gone.
        stopListening(specialTile_);
        announcedSpecialTile_.reset();
        specialTile_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            "special_tile_appeared", [this](platform::Event& e) { onSpecialTileAppeared(e); });
        _lastSpecialObjectTileName = scenePlay_->getSpecialObjectName();
    }
    auto& tutorial = vess::managers::TutorialStatus::get();
    if (kind == "std" && !tutorial.isTutorialPlayed("std_scene_tutorial")) {
        tutorial.tryLaunchingTutorial("std_scene_tutorial");
    }
    if (!textOf(record->intro_sfx).empty()) {
        audio::AudioManager::instance().CreateAndPlay(
            common::AudioPaths::getSFXPathByKey(textOf(record->intro_sfx)), audio::AudioConstants::SOUND);
    }
    // While the first module is played the others are loaded ahead: in a run of three, modules 1
    // and 2. A failure here is only logged, because onStartReply loads each module again when its
    // turn comes, with callbacks that act on the result.
    if (index == 0 && _sceneVOList.size() > 1 && _sceneCacher) {
        for (std::size_t i = 1; i < _sceneVOList.size(); ++i) {
            _sceneCacher->loadScene(
                *_sceneVOList[i], [] { info("playScene", "LSD Scene Background rendering complete"); },
                [] { info("playScene", "Not able to do background rendering for lsd scene"); });
        }
    }
    // Put on once, with the first module, and kept through the whole run; exitHogGamePlay takes it
    // off.
    if (index == 0 && _screen) {
        _screen->addMaskToScene();
    }
    started_ = false;
    stopListening(popupRemoved_);
    // The removal of any popup starts play, not only that of the ready popup. The listener is
    // added after hideLoaderPopup, so that a removal sent within that call is not taken for the
    // player's go-ahead.
    popupRemoved_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::popups::PopupEvent::POPUP_REMOVED, [this](platform::Event& e) { onPopupRemoved(e); });
    const Value fullScreen = r51core::managers::ABTestManager::instance().getABTestValueByKey("full_screen");
    // The test's value may be the text "1" or the number 1; anything else, or no value, starts
    // play at once. Later modules and the tutorial also go without the popup.
    const bool readyPopup = !tutorial.isTutorialPlaying() && index == 0 &&
                            ((fullScreen.isString() && fullScreen.asString() == "1") ||
                             (fullScreen.isNumber() && fullScreen.asNumber() == 1));
    if (readyPopup) {
        // Its closing sends the removal that starts play.
        r51core::popups::PopupManager::instance().displayPopup(
            r51core::ui::UIComponent::create<vess::ui::popups::HogPlayReadyToStartPopup>());
        scenePlay_->waitForUserReady();
    } else {
        startPlay();
    }
}

void HogManager::onPopupRemoved(platform::Event&) {
    startPlay();
}

void HogManager::startPlay() {
    // Reached directly or by a popup's removal, and more than one popup can close. Only the first
    // call of a module counts, so a later one cannot move the start time.
    if (started_) {
        return;
    }
    started_ = true;
    if (!vess::managers::TutorialStatus::get().isTutorialPlaying()) {
        scenePlay_->userReadyToStartScene();
    }
    stopListening(popupRemoved_);
    // The clamp keeps an index of -1 from turning into a huge unsigned value and with it a huge
    // resize.
    const auto index = static_cast<std::size_t>(std::max(run_.index, 0));
    if (_sceneStartTime.size() <= index) {
        _sceneStartTime.resize(index + 1, 0);
    }
    // endScene sends this time together with the find times, so both are taken from nowSeconds.
    _sceneStartTime[index] = nowSeconds();
    scenePlay_->hints()->initializeIdleTimer();
}

void HogManager::onSpecialTileAppeared(platform::Event& event) {
    // An event of this name may be of another class; the cast then gives null and no tile is
    // noted. The tile is kept as a weak reference because the list owns it, and only when the list
    // itself cannot yet name a special tile.
    auto* announced = dynamic_cast<::vess::ui::hog::SceneObjectTile::SpecialTileAppearedEvent*>(&event);
    if (announced && announced->tile && !scenePlay_->findSpecialTile()) {
        announcedSpecialTile_ = announced->tile->weak_from_this();
    }
    // The first special tile of a player who has not had the special-object tutorial starts it;
    // any later announcement only marks the list as past that point.
    const auto& topHud = scenePlay_->hudParts().topHogHud;
    const auto& list = topHud ? topHud->objListLayOut() : nullptr;
    if (!list) {
        return;
    }
    using ::vess::ui::hog::BaseObjectListLayOut;
    if (list->tutorialState == BaseObjectListLayOut::CAN_START) {
        list->tutorialState = BaseObjectListLayOut::STARTED;
        auto& tutorial = vess::managers::TutorialStatus::get();
        tutorial.setLsdTrigger("NOT_TRIGGERED");
        tutorial.tryLaunchingTutorial("lsd_scene_tutorial");
    } else {
        list->tutorialState = BaseObjectListLayOut::READY;
    }
}

// --- finds and queries

std::shared_ptr<::vess::ui::hog::BaseSceneObjectTile> HogManager::findSpecialObjects() const {
    // The list's own answer goes first and the announced tile is the fallback. Once that tile is
    // destroyed the weak reference gives null, so callers have to check the result.
    if (const auto tile = scenePlay_->findSpecialTile()) {
        return std::dynamic_pointer_cast<::vess::ui::hog::BaseSceneObjectTile>(*tile);
    }
    return std::dynamic_pointer_cast<::vess::ui::hog::BaseSceneObjectTile>(announcedSpecialTile_.lock());
}

void HogManager::makeObjectInactive(const DisplayObjectPtr& object) {
    // The object leaves the listed ones, and the time of the find is noted even if it was not
    // among them. The number of times per module matters later: endScene leaves out a module that
    // has none.
    auto it = std::find(_currObjects.begin(), _currObjects.end(), object);
    if (it != _currObjects.end()) {
        _currObjects.erase(it);
    }
    if (run_.index < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(run_.index);
    if (run_.findTimes.size() <= index) {
        run_.findTimes.resize(index + 1);
    }
    run_.findTimes[index].push_back(nowSeconds());
}

bool HogManager::takeRemainingObject(const DisplayObjectPtr& object) {
    // Moves an object from the pool to the listed ones, so it is in one of the two lists and not
    // in both. False means it was not in the pool, and nothing has changed.
    const auto it = std::find(lstAllRemainingObjects_.begin(), lstAllRemainingObjects_.end(), object);
    if (it == lstAllRemainingObjects_.end()) {
        return false;
    }
    lstAllRemainingObjects_.erase(it);
    _currObjects.push_back(object);
    return true;
}

void HogManager::returnListedObjects() {
    // Puts all listed objects back at the end of the pool, which changes the pool's order.
    lstAllRemainingObjects_.insert(lstAllRemainingObjects_.end(), _currObjects.begin(), _currObjects.end());
    _currObjects.clear();
}

void HogManager::clearObjects() {
    _currObjects.clear();
    lstAllRemainingObjects_.clear();
}

bool HogManager::isObjectActive(const DisplayObjectPtr& object) const {
    return std::find(_currObjects.begin(), _currObjects.end(), object) != _currObjects.end();
}

HogManager::DisplayObjectPtr HogManager::findSpecialObjectInScene(const std::string& name) const {
    // Looks among the listed objects only; one still waiting in the pool is not found. The first
    // match by display name wins.
    for (const auto& object : _currObjects) {
        if (object && object->name() == name) {
            return object;
        }
    }
    return nullptr;
}

std::optional<std::string> HogManager::getCurrSceneKind() const {
    // No current module gives no value, while a module without a kind gives an empty string.
    const auto record = getCurrSceneVO();
    if (!record) {
        return std::nullopt;
    }
    return textOf(record->kind);
}

std::string HogManager::getCurrentSceneName() const {
    const auto record = getCurrSceneVO();
    return record ? textOf(record->name) : std::string();
}

std::string HogManager::getCurrentSceneTitle() const {
    const auto record = getCurrSceneVO();
    return record ? record->title() : std::string();
}

HogManager::SceneObject HogManager::getSceneObjectVO(const std::string& symbolName) const {
    const auto it = _sceneObjectsToFindMap.find(symbolName);
    return it == _sceneObjectsToFindMap.end() ? nullptr : it->second;
}

std::optional<std::string> HogManager::getSceneObjectTitle(const std::optional<std::string>& name) const {
    if (!name) {
        return std::nullopt;
    }
    const auto object = getSceneObjectVO(*name);
    if (!object) {
        return std::nullopt;
    }
    return object->title();
}

std::uint32_t HogManager::getMaxVisibleTiles() const {
    // With no current module the kind has no value, the comparison is false and the answer is 4.
    return getCurrSceneKind() == "std" ? 5U : 4U;
}

std::optional<std::string> HogManager::getCurrentSceneItemSFX(std::int32_t item_no) const {
    if (!currentSceneSFX || currentSceneSFX->empty() || item_no < 1) {
        return std::nullopt;
    }
    // Item numbers start at 1 and wrap round the list. With three sounds, items 1, 2 and 3 take
    // places 0, 1 and 2, and item 4 starts again at 0.
    return (*currentSceneSFX)[static_cast<std::size_t>(item_no - 1) % currentSceneSFX->size()];
}

void HogManager::addToHintsUsedCount() {
    if (run_.index < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(run_.index);
    // Grows on the first hint of a module. A module played without hints may therefore have no
    // entry, which endScene reads as 0.
    if (run_.hintCounts.size() <= index) {
        run_.hintCounts.resize(index + 1, 0);
    }
    ++run_.hintCounts[index];
}

void HogManager::tutorialMode(bool value) {
    _tutorialMode = value;
    // Hints hear of the mode through a global event; the input handler is told directly, and only
    // while there is one.
    dispatchGlobal(value ? "DISABLE_ALL_HINTS" : "ENABLE_ALL_HINTS");
    if (hasHandlers_) {
        scenePlay_->setInputTutorialMode(value);
    }
}

bool HogManager::checkSceneForUnlock(const std::string& sceneName) const {
    return vess::managers::UserUnlocksManager::instance().isUnlocked(2, sceneName);
}

std::vector<std::int32_t> HogManager::friendServerIds() const {
    using Friends = vess::managers::SocialFriendProfiles;
    std::vector<std::int32_t> ids;
    for (const auto id : Friends::getAllFriends().value_or(std::vector<std::int32_t>{})) {
        // A friend without details still counts; the test network "mock" never reaches the server.
        const auto detail = Friends::getFriendDetailUsingServerId(id);
        if (!detail || detail->snfType != "mock") {
            ids.push_back(id);
        }
    }
    return ids;
}

void HogManager::enableFullScreenButton() {
    platform::Multitouch::setInputMode(platform::Multitouch::GESTURE);
}

void HogManager::disableFullScreenButton() {
    platform::Multitouch::setInputMode(platform::Multitouch::NONE);
}

bool HogManager::gesturesOn() {
    // Asks the platform's input mode itself and keeps no flag, so the answer holds even if
    // something else has changed the mode.
    return platform::Multitouch::inputMode() == platform::Multitouch::GESTURE;
}

// --- the module's data

void HogManager::resetLayerData(bool doRestore) {
    // Clears what belongs to one module: objects, hints, HUD, handlers, pictures and sounds. The
    // find times, rewards and hint counts stay, since endScene needs them for all modules;
    // disposeRunData clears those.
    _lastData.reset();
    clearObjects();
    vess::managers::hog::HOGEventManager::instance().reset();
    scenePlay_->hints()->cleanAllHints();
    if (hasHud_) {
        scenePlay_->disposeHud();
        hasHud_ = false;
    }
    // The sprite is touched only while the screen still shows this very scene. A run of one module
    // takes it off; a longer run leaves it up for the change to the next module.
    if (_scene && _screen && _screen->isShowing(*_scene)) {
        if (_sceneVOList.size() == 1) {
            _screen->removeSceneSprite();
        }
        if (doRestore) {
            _scene->restore();
        }
    }
    if (hasHandlers_) {
        scenePlay_->dropHandlers();
        hasHandlers_ = false;
    }
    _sceneObjectsToFindMap.clear();
    sceneObjectSnaps_.reset();
    currentSceneSFX.reset();
    // Both must be false again, or the next module's playScene would go ahead when only one of its
    // two parts is ready.
    hogHudReady = false;
    hogSceneReady = false;
    started_ = false;
    audio::AudioHelper::clearAmbience();
    audio::AudioHelper::clearMusic();
}

void HogManager::populateObjectSnaps() {
    // The old pictures go first, so a failure below leaves none and not those of an earlier
    // moment. Each link from scene to root, stage and renderer may be missing, and each missing
    // one ends in the same warning.
    sceneObjectSnaps_.reset();
    const auto& root = _scene ? _scene->rootObj() : nullptr;
    auto* stage = root ? root->stage() : nullptr;
    auto* renderer = stage ? stage->renderer() : nullptr;
    if (renderer == nullptr) {
        warn("populateObjectSnaps", "the scene is not on a drawn GPU stage: the silhouette tiles stay empty");
        return;
    }
    std::vector<std::string> names;
    for (const auto& [symbol, object] : _sceneObjectsToFindMap) {
        names.push_back(symbol);
    }
    // The pictures show the scene as the camera places it at this moment; a later zoom does not
    // change them.
    sceneObjectSnaps_ = std::make_unique<helper::STDSceneObjectSnapShots>(*renderer, *root, names);
}

std::shared_ptr<platform::BitmapData> HogManager::getSTDSceneObjectSnap(const std::string& itemName) const {
    return sceneObjectSnaps_ ? sceneObjectSnaps_->getObjectSnap(itemName) : nullptr;
}

void HogManager::disposeRunData() {
    run_.findTimes.clear();
    run_.rewards.clear();
    run_.hintCounts.clear();
    // The cacher lets go of its scenes before the manager drops its own reference. The module list
    // and the list of played modules stay, because the rating check still reads the latter after
    // the exit.
    if (_sceneCacher) {
        _sceneCacher->dispose();
    }
    _scene.reset();
    run_.index = 0;
}

// --- end of a module and of the run

void HogManager::endModule() {
    dispatchGlobal("DISABLE_ALL_HINTS");
    // Raised before the comparison, so it already names the next module when startModule runs. In
    // a run of two it goes from 0 to 1 and starts the second module, then from 1 to 2, which
    // equals the length and ends the run.
    ++run_.index;
    scenePlay_->hints()->resetIdleTimer();
    if (run_.index == static_cast<std::int32_t>(_sceneVOList.size())) {
        endScene();
    } else {
        startModule();
    }
    if (const auto module0 = getSceneVOAt(0)) {
        vaz::VazPostManager::instance().vazFinishScene(module0->title(), textOf(module0->name));
    }
}

void HogManager::endScene() {
    stopListening(popupRemoved_);
    scenePlay_->setCloseButtonVisible(false);
    ending_ = true;
    const auto& topHud = scenePlay_->hudParts().topHogHud;
    // Read from the HUD while it still exists; without a HUD it is 0. The same value goes into
    // every record below.
    const std::int32_t combo = topHud ? topHud->maximumMultiplier() : 0;
    _sceneProgressVOList.clear();
    bool socialRun = false;
    Value records = Value::array();
    for (std::size_t i = 0; i < _sceneVOList.size(); ++i) {
        // A module without a single find sends no record, so the list can be shorter than the run.
        // Such a module does not count for the choice between the two finish requests either.
        if (i >= run_.findTimes.size() || run_.findTimes[i].empty()) {
            continue;
        }
        const auto& module = _sceneVOList[i];
        socialRun = socialRun || module->isSocialScene();
        auto progress = std::make_shared<backend::VO::SceneProgressVO>();
        progress->sceneName = textOf(module->name);
        progress->numHintsUsed = i < run_.hintCounts.size() ? run_.hintCounts[i] : 0;
        progress->hiddenGribbet = false;
        for (const auto t : run_.findTimes[i]) {
            progress->foundTimestampList.push_back(static_cast<std::int32_t>(t));
        }
        if (i < run_.rewards.size()) {
            for (const auto& reward : run_.rewards[i]) {
                // Quest ink shows in the scene and the results, but the server never drew it.
                if (reward && textOf(reward->rewardTypeKey) != "ink_black") {
                    progress->sceneRewardVOList.push_back(reward);
                }
            }
        }
        progress->sceneStartTime =
            i < _sceneStartTime.size() ? static_cast<std::int32_t>(_sceneStartTime[i]) : 0;
        progress->recordNumCombo = combo;
        _sceneProgressVOList.push_back(progress);
        records.push(progress->toValue());
    }
    const std::uint64_t runId = runId_;
    // One social module among those reported makes the whole finish a social one.
    backend::VessDataManager::instance().send(
        socialRun ? backend::ServiceEnum::END_SCENE_SOCIAL : backend::ServiceEnum::END_SCENE,
        [this, runId](const r51core::backend::VO::TransportVOPtr& reply) {
            if (runId == runId_) {
                onFinishReply(reply);
            }
        },
        [this, runId](const r51core::backend::VO::TransportVOPtr&) {
            if (runId == runId_) {
                onFinishFailed();
            }
        },
        {records});
    scenePlay_->hints()->resetIdleTimer();
    if (_lootRewardController) {
        _lootRewardController->resetLootRewardData();
    }
}

void HogManager::onFinishFailed() {
    // The run would stay in its ending state with no way on: leave, and say that the server said no.
    warn("endScene", "the finish of scene " + textOf(getSceneVOAt(0) ? getSceneVOAt(0)->name : std::nullopt) +
                         " was refused; leaving");
    ending_ = false;
    exitHogGamePlay();
    // Shown last on purpose: the exit loader closes all popups as it comes up and would take this
    // message with it.
    showServerErrorPopup();
}

void HogManager::zoomOutScene() {
    // Asked only when zoomed in, since the call it makes is a toggle.
    if (hasHandlers_ && scenePlay_->isZoomed()) {
        scenePlay_->toggleFullScene();
    }
}

void HogManager::onFinishReply(const r51core::backend::VO::TransportVOPtr& reply) {
    if (!reply) {
        return;
    }
    const Value& payload = reply->payload;
    // The view returns to the whole scene before the banner or the results appear.
    zoomOutScene();
    const auto module0 = getSceneVOAt(0);
    if (!module0) {
        return;
    }
    sceneEnded = module0;
    _playedSceneResultVOList.clear();
    if (payload.has("sceneResultVOList")) {
        const Value list = payload.get("sceneResultVOList");
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (auto result = backend::VO::SceneResultVO::from(list.at(i))) {
                _playedSceneResultVOList.push_back(result);
            }
        }
        const std::string socialName =
            payload.get("socialSceneName").isString() ? payload.get("socialSceneName").asString() : "";
        const double timeLeft =
            payload.get("socialSceneTimeLeft").isNumber() ? payload.get("socialSceneTimeLeft").asNumber() : 0;
        // Both values are needed: a name with no time left, or a time without a name, leaves the
        // known next scene unchanged.
        if (!socialName.empty() && timeLeft != 0) {
            vess::managers::DavaveIslandManager::instance().setNextSocialSceneInfo(
                socialName, static_cast<std::uint32_t>(timeLeft));
        }
    } else {
        info("onFinishReply", "the finish reply has no sceneResultVOList: total 0");
    }
    // The scores of all modules are added up and credited to the first one: 1200 and 800 make 2000
    // for the run.
    std::int32_t total = 0;
    for (const auto& result : _playedSceneResultVOList) {
        total += result->score;
    }
    auto& mastery = vess::managers::hog::HogMasteryManager::instance();
    const std::string name = textOf(module0->name);
    auto userScene = mastery.getUserSceneVOByName(name);
    // No record means the player had not finished this scene before. One is created and looked up
    // again, and the mark allows the rating prompt after the exit.
    if (!userScene) {
        mastery.addUnlockedScene(name);
        userScene = mastery.getUserSceneVOByName(name);
        _playedNewScene = true;
    }
    if (userScene) {
        // The best score is replaced only by a higher one, while the sum always grows. A best of
        // 1500 and a sum of 4000 become 2000 and 6000 after a run of 2000.
        userScene->highestScore = std::max(userScene->highestScore, total);
        userScene->totalScore += total;
    }
    // Computed from the sum that now includes this run; if there is still no record, the run's own
    // total stands in for it.
    _masteryLevel = vess::managers::hog::HogMasteryManager::calculteSceneMasteryLevel(
        userScene ? userScene->totalScore : total, module0->isLsdScene(), module0->isSocialScene(),
        module0->isT3());
    // Only a newly reached whole level earns the reward: 1.9 to 2.1 does, 2.1 to 2.8 does not.
    if (module0->isT3() && std::floor(_masteryLevel) > std::floor(prevMasteryLevel_)) {
        const auto active = std::dynamic_pointer_cast<backend::VO::T3SceneVO>(
            vess::managers::hog::HogStaticDataManager::instance().getActiveT3Scene());
        if (active) {
            auto reward = std::make_shared<backend::VO::SceneRewardVO>();
            reward->scene = active->key;
            reward->rewardTypeKey = active->mastery_reward;
            reward->amount = 1;
            if (run_.rewards.empty()) {
                run_.rewards.resize(1);
            }
            // Goes to the first module's rewards for the results popup. The records for the server
            // were built in endScene, so this reward is not among them.
            run_.rewards[0].push_back(reward);
        } else {
            // Its window closed during play: there is no reward to name.
            info("onFinishReply", "no tier-3 scene is active: no mastery reward for " + name);
        }
    }
    if (textOf(module0->on_complete_sfx).empty()) {
        // Written into the shared scene record, so the default also holds for later plays of the
        // scene.
        module0->on_complete_sfx = std::string(ON_COMPLETE_DEFAULT_SOUND);
    }
    // The path is remembered so that playAgain and cleanupHOG can stop the sound if it is still
    // playing.
    completeSound_ = common::AudioPaths::getSFXPathByKey(textOf(module0->on_complete_sfx));
    audio::AudioManager::instance().CreateAndPlay(completeSound_, audio::AudioConstants::SOUND);
    // Tier-3 scenes go straight to the results, without the banner and without passing on the
    // run's extra options. The others reach them through onSceneAnimationComplete.
    if (module0->isT3()) {
        showResultPopup(module0->isPlayableAgain, false);
        std::int32_t played = 0;
        for (const auto& scene : vess::managers::hog::HogStaticDataManager::instance().t3SceneArray()) {
            // Counts the tier-3 scenes that have a player record. A first play of this scene is
            // included, since its record was created above.
            played += mastery.getUserSceneVOByName(textOf(scene->name)) ? 1 : 0;
        }
        mastery.t3ScenePlayed(played);
    } else {
        showCompleteAnimation();
    }
    // From here on startScene accepts a new run, which the results popup's replay button needs.
    sceneActive = false;
    ending_ = false;
    _lastData = reply;
    // Computed after the scene's sum was raised above, so that the new total includes this run.
    mastery.totalMastery(mastery.calculateTotalMastery());
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(
        events::hog::HogEvent(events::hog::HogEvent::SCORE_UPDATED_EVENT, total));
    // Every finished run says so on the console, whatever started it: script runs end on it.
    SceneCommands::printFinished(name, total);
    if (const auto& observer = finishObserver()) {
        observer(name, total);
    }
}

void HogManager::showCompleteAnimation(std::function<void()> onCompleteCB) {
    // No gestures while the banner is up; disposeCompleteAnimation turns them on again.
    disableFullScreenButton();
    // While a banner exists it is used again, and the callback passed with this call is not taken.
    if (!_animation) {
        auto done = onCompleteCB ? std::move(onCompleteCB)
                                 : std::function<void()>([this] { onSceneAnimationComplete(); });
        // A banner that fails, or has not ended in time, must not hold back the results.
        // A failure may come within make(), before the banner is kept: it answers on the next turn.
        _animation = ui::SceneCompleteAnimation::make(true, done,
                                                      [done] { platform::MainLoop::instance().post(done); });
        if (animationTimeout_ != 0) {
            platform::MainLoop::instance().cancel(animationTimeout_);
        }
        // A fallback in case neither the end nor the failure of the banner is reported. Its id is
        // cleared first, so that disposeCompleteAnimation does not cancel a timer that has already
        // fired.
        animationTimeout_ =
            platform::MainLoop::instance().callAfter(COMPLETE_ANIMATION_TIMEOUT_MS, [this, done] {
                animationTimeout_ = 0;
                if (_animation) {
                    warn("showCompleteAnimation", "the banner has not ended in time; on to the results");
                    done();
                }
            });
    }
    if (!_animation) {
        return;
    }
    std::shared_ptr<platform::gpu::DisplayObjectContainer> parent = animationParentOverride();
    if (parent) {
        parent->addChild(_animation);
    } else if (auto* stage = _screen ? _screen->gpuStage() : nullptr) {
        stage->addChild(_animation);
    }
}

void HogManager::onSceneAnimationComplete() {
    // The banner's end, its failure and the timeout can each call this. The first call takes the
    // banner away and later ones stop here, so the results are shown once.
    if (!_animation) {
        return;
    }
    disposeCompleteAnimation();
    const auto module0 = getSceneVOAt(0);
    // Replay needs the scene to allow it and the run's options not to hide it.
    showResultPopup(module0 && module0->isPlayableAgain && !option("hidePlayAgainBtn"), true);
}

void HogManager::disposeCompleteAnimation() {
    // Gestures come back even when there is no banner. cleanupHOG relies on this, as playScene may
    // have turned them off for a later module.
    enableFullScreenButton();
    if (animationTimeout_ != 0) {
        platform::MainLoop::instance().cancel(animationTimeout_);
        animationTimeout_ = 0;
    }
    if (!_animation) {
        return;
    }
    // Moved into a local first, so that `_animation` is already empty if taking the banner down
    // calls back into this class.
    auto animation = std::move(_animation);
    _animation.reset();
    if (auto* parent = animation->parent()) {
        parent->removeChild(animation.get());
    }
    animation->dispose();
}

void HogManager::showResultPopup(bool showPlayAgain, bool withOptions) {
    // Stays empty when no replay is offered, and the popup also gets the flag itself. Closing the
    // popup leads to exitHogGamePlay; the lists passed on are those filled by the start replies,
    // endScene and onFinishReply.
    std::function<void()> playAgainCB;
    if (showPlayAgain) {
        playAgainCB = [this] { playAgain(); };
    }
    auto popup = r51core::ui::UIComponent::create<ui::sceneComplete::SceneCompletePopup>(
        [this] { exitHogGamePlay(); }, std::move(playAgainCB), _playedSceneVOList, _playedSceneResultVOList,
        run_.rewards, _sceneProgressVOList, _masteryLevel, prevMasteryLevel_, showPlayAgain,
        withOptions && _extraParams ? *_extraParams : Value());
    r51core::popups::PopupManager::instance().displayPopup(popup);
}

void HogManager::playAgain() {
    if (!completeSound_.empty()) {
        audio::AudioManager::instance().Stop(completeSound_);
    }
    // A copy, because `_sceneVOList` has to stay as it is until onPreloadDone has taken the old
    // scene down.
    SceneList modules = _sceneVOList;
    startScene(std::move(modules), false);
}

// --- leaving

void HogManager::exitHogGamePlay() {
    // A pending clean-up means the exit is already under way, so a second request, for instance
    // from a failed load after the player has left, does nothing.
    if (cleanupTimer_ != 0) {
        return;
    }
    if (_screen) {
        _screen->removeMaskFromScene();
    }
    showLoaderPopup(true);
    // One frame at 30 frames a second, so that the exit loader is on the screen before the scene
    // is torn down.
    cleanupTimer_ = platform::MainLoop::instance().callAfter(EXIT_CLEANUP_DELAY_MS, [this] {
        cleanupTimer_ = 0;
        cleanupHOG();
    });
}

void HogManager::cleanupHOG() {
    // The order matters: resetLayerData still needs `_scene` to take its sprite off and restore
    // it, so disposeRunData, which lets the scene go, comes after it.
    disposeCompleteAnimation();
    if (!completeSound_.empty()) {
        audio::AudioManager::instance().Stop(completeSound_);
    }
    resetLayerData();
    sceneActive = false;
    ending_ = false;
    // Replies, art and HUD callbacks still on their way for this run now fail their check.
    ++runId_;
    disposeRunData();
    scenePlay_->hints()->disposeIdleTimer();
    stopListening(timeElapsed_);
    // The switch starts on the next frame tick, after the clean-up.
    timeElapsed_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        "time_elapsed", [this](platform::Event&) { switchBack(); });
    stopListening(specialTile_);
    announcedSpecialTile_.reset();
}

void HogManager::switchBack() {
    // Done first, so that the next tick does not switch the view a second time.
    stopListening(timeElapsed_);
    auto& islands = vess::managers::islands::UserIslandManager::instance();
    // Back to the island only if there is both a map and an active island; otherwise the world
    // view is shown. The exit event follows the choice of view.
    if (islands.activeIslandMap() && islands.getActiveIsland()) {
        islands.switchToIslandView();
    } else {
        islands.switchToWorldView();
    }
    dispatchGlobal(EXIT_HOG);
}

void HogManager::tryLaunchingRateThisAppPopup() {
    // Only a first-time play counts. This runs as the exit loader closes, after the clean-up, and
    // so depends on the played list having been kept.
    if (_playedSceneVOList.empty() || !_playedNewScene) {
        return;
    }
    const auto& module0 = _playedSceneVOList.front();
    const auto& keys = rateThisAppSceneKeys();
    auto listed = [&keys](const std::string& key) {
        return !key.empty() && std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    // A scene counts by its own name or by its root scene: one whose `root_scene` is "scene_5"
    // qualifies even if its own name is not on the list.
    if (listed(textOf(module0->name)) || listed(textOf(module0->root_scene))) {
        vess::managers::RateThisAppManager::instance().userDidSignificantEvent();
    }
}

void HogManager::abortScene() {
    // The index equals the length once the last module has ended: the finish request has been sent
    // and there is nothing left to abort.
    if (run_.index == static_cast<std::int32_t>(_sceneVOList.size())) {
        return;
    }
    // Sent without callbacks, so the exit below waits for no answer and goes on even if the server
    // refuses.
    backend::VessDataManager::instance().send(backend::ServiceEnum::ABORT_SCENE, nullptr, nullptr,
                                              {Value(getCurrentSceneName())});
    // Sent before the exit starts, while the HUD and the handlers of the scene still exist to hear
    // it.
    r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(
        events::hog::HogEvent(events::hog::HogEvent::ABORT_SCENE));
    exitHogGamePlay();
}

// --- helpers

void HogManager::stopListening(platform::ListenerHandle& handle) {
    r51core::managers::GlobalEventManager::instance().removeEventListener(handle);
    // Emptied so that the same handle is not removed twice. Several callers pass handles that may
    // hold no listener.
    handle = platform::ListenerHandle();
}

bool HogManager::option(const std::string& key) const {
    // True only for a real boolean true: a missing key, the number 1 or the text "true" all count
    // as false.
    if (!_extraParams || !_extraParams->isObject() || !_extraParams->has(key)) {
        return false;
    }
    const Value v = _extraParams->get(key);
    return v.isBoolean() && v.asBool();
}

std::int64_t HogManager::nowSeconds() {
    // Whole seconds of wall time, rounded down: 12999 ms gives 12.
    return static_cast<std::int64_t>(std::floor(platform::MainLoop::instance().clock().wallMs() / 1000.0));
}

} // namespace vess::HOG::managers
