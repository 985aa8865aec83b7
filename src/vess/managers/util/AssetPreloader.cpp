/*
 * Queues art, sounds and bundle metadata for download ahead of their use. Tutorial steps, quests
 * and the hub load mostly narrow down to `downloadAsset` or `loadMetaData`, which record each
 * queued id and, while a kingdom is tracked, also put it on a watch list. A kingdom preload begun
 * before the world layout arrives ends with that arrival; a later one ends when a timer finds the
 * watch list empty or the time used up. Both ways send the same completion event.
 */
#include "vess/managers/util/AssetPreloader.h"

#include <algorithm>

#include "assets/loader/BackgroundAssetObjectLoader.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Event.h"
#include "platform/core/TimerEvent.h"
#include "r51core/assets/AssetsDescriptorManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/assets/loading/AssetsStorage.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"
#include "r51core/korvex/constants/AssetsLoaderManagerConstants.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/ConversationCharacters.h"
#include "vess/datatypes/Dialog.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/datatypes/VessSharedObjectEnum.h"
#include "vess/managers/QuestStatus.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers::util {

namespace {

using r51core::assets::AssetsLoaderManager;
using r51core::assets::AssetsLoaderManagerConstants;

constexpr const char* GPU_BINARY_FILE = datatypes::VessAssetDescriptorEnum::GPU_BINARY_FILE;

bool endsWithSlash(const std::string& s) {
    return !s.empty() && s.back() == '/';
}

const structures::StructureStaticDataManager& buildingData() {
    return structures::StructureStaticDataManager::instance();
}

// The closing slash is required, since `loadMetaData` joins the binary file's name straight onto
// this path.
std::string islandFolder(const std::string& key) {
    return "$CATALOG$/assets/islands/" + key + "/$OS$/$SCALE$/";
}

// The speakers of a dialogue text's spoken lines, each once, in the order they first speak. Action
// lines are skipped: their speaker is the hub's own, which the hub preloads.
void collectSpeakers(const std::string& text, std::vector<std::string>& speakers) {
    for (const auto& line : datatypes::Dialog::parseDialogs(text)) {
        if (line.isAction() || !line.character) {
            continue;
        }
        // Searching the list instead of using a set keeps the speaking order: lines by A, B, A
        // give A, B. Names already in the list from an earlier text are not added again.
        if (std::find(speakers.begin(), speakers.end(), *line.character) == speakers.end()) {
            speakers.push_back(*line.character);
        }
    }
}

} // namespace

void AssetPreloader::reset() {
    preloadingKingdom_.reset();
    onWorldAssetsRdy_ = nullptr;
    onWorldAssetsFailed_ = nullptr;
    worldLayoutXMLAsset_ = nullptr;
    assetsToDownloadArray_.clear();
    // A layout load still under way now carries an old number, so its answer is ignored and cannot
    // touch the cleared state.
    ++worldRequest_;
    worldArrived_ = false;
    trackingKingdom_ = false;
    kingdomDownloads_.clear();
    kingdomElapsedMs_ = 0;
    // The listener is removed before its timer is destroyed. With the timer gone, the next tracked
    // preload creates both again.
    kingdomTick_.remove();
    kingdomTimer_.reset();
    bundleLoaders_.clear();
}

// A second call while a load is pending replaces both callbacks; the first pair is never called,
// because the answer to the first load then carries an outdated number.
void AssetPreloader::preloadWorldAssets(Callback onWorldAssetsRdy, Callback onWorldAssetsFailed) {
    onWorldAssetsRdy_ = std::move(onWorldAssetsRdy);
    onWorldAssetsFailed_ = std::move(onWorldAssetsFailed);
    auto& alm = AssetsLoaderManager::instance();
    if (!alm.isInitDone()) {
        // The problem is only logged; the layout is requested all the same.
        viz::VIZManager::instance().logError(1, nullptr, "Asset Preloader - ALM Not initialised");
    }
    worldLayoutXMLAsset_ = datatypes::VessAssetDescriptorEnum::makeDescriptorForWorldLayout(WORLD_LAYOUT_URL);
    // Both handlers keep their own copy of the number. If request 4 is pending and a new call
    // takes 5, the answer to 4 no longer matches and is dropped.
    const std::uint64_t request = ++worldRequest_;
    alm.getSingleAsset(
        worldLayoutXMLAsset_, [this, request](platform::Event*) { onWorldLayoutLoaded(request); },
        [this, request](platform::Event*) { onWorldLayoutFailed(request); });
}

void AssetPreloader::onWorldLayoutLoaded(std::uint64_t request) {
    if (request != worldRequest_) {
        return;
    }
    // From here on `preloadKingdomFromTask` watches its downloads with the timer instead of
    // relying on this arrival to end the preload.
    worldArrived_ = true;
    const std::string store(datatypes::VessSharedObjectEnum::PRELOAD_ASSET_LIST);
    r51core::utils::SharedObjectUtils::setSharedObject(store, "list", std::string());
    r51core::utils::SharedObjectUtils::setSharedObject(store, "preloadingKingdom",
                                                       platform::amf::Value::null());
    // Comes before the ready callback, so a kingdom that the callback starts preloading is not
    // ended by this same arrival.
    if (preloadingKingdom_) {
        endKingdomPreload();
    }
    onWorldAssetsFailed_ = nullptr;
    // The callback is moved out and the member emptied before the call, so it may start another
    // `preloadWorldAssets` without its new callbacks being wiped afterwards.
    if (auto cb = std::move(onWorldAssetsRdy_)) {
        onWorldAssetsRdy_ = nullptr;
        cb();
    }
}

// A failure leaves `worldArrived_` and a waiting kingdom preload as they are, so a later
// successful load can still end that preload.
void AssetPreloader::onWorldLayoutFailed(std::uint64_t request) {
    if (request != worldRequest_) {
        return;
    }
    platform::trace("AssetPreloader: the world layout failed to load");
    onWorldAssetsRdy_ = nullptr;
    if (auto cb = std::move(onWorldAssetsFailed_)) {
        onWorldAssetsFailed_ = nullptr;
        cb();
    }
}

// The tracking state is dropped before the event goes out, so a listener may begin the next
// kingdom from inside the event and keep its tracking.
void AssetPreloader::endKingdomPreload() {
    preloadingKingdom_.reset();
    trackingKingdom_ = false;
    kingdomDownloads_.clear();
    if (kingdomTimer_) {
        // Stopped and kept, not destroyed: this can run inside the timer's own tick, and the next
        // tracked kingdom starts the same timer again.
        kingdomTimer_->stop();
    }
    platform::Event event(KINGDOM_PRELOADING_COMPLETE_EVENT);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

// Null means that nothing was queued, either because there is no path or because the asset is
// already cached. In both cases the id is not recorded or watched, so it cannot hold up a kingdom
// preload.
r51core::assets::AssetDescriptorPtr AssetPreloader::downloadAsset(const std::optional<std::string>& assetPath,
                                                                  bool highPriorityLoad) {
    if (!assetPath || assetPath->empty()) {
        return nullptr;
    }
    // A path ending in a slash names a bundle folder and gets the binary file's name appended; one
    // such as `thumb.jxr` is used as it stands.
    std::string id = endsWithSlash(*assetPath) ? *assetPath + GPU_BINARY_FILE : *assetPath;
    auto ad = r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(id);
    if (r51core::assets::AssetsStorage::isCached(*ad)) {
        return nullptr;
    }
    auto& alm = AssetsLoaderManager::instance();
    if (highPriorityLoad) {
        alm.add(ad, HIGH_PRIORITY, AssetsLoaderManagerConstants::SOLO_CATEGORY);
    } else {
        alm.add(ad, 20, AssetsLoaderManagerConstants::BACKGROUND_CATEGORY);
    }
    assetsToDownloadArray_.push_back(id);
    watchKingdomDownload(id);
    return ad;
}

// The path must end in a slash. Unlike `downloadAsset`, this makes no cache test, so a cached file
// is watched too and leaves the list at the next check.
void AssetPreloader::loadMetaData(const std::string& assetPath) {
    const std::string id = assetPath + GPU_BINARY_FILE;
    assetsToDownloadArray_.push_back(id);
    watchKingdomDownload(id);
    // Held so that it can release the file's content once downloaded; a few per kingdom, for the
    // life of the process.
    bundleLoaders_.push_back(assets::loader::BackgroundAssetObjectLoader::create(assetPath, false));
}

void AssetPreloader::preloadCloudTransition() {
    loadMetaData(CLOUD_TRANSITION_URL);
}

void AssetPreloader::initializeSounds() {
    auto& audio = vess::audio::AudioManager::instance();
    for (const char* sound :
         {"$CATALOG$/sounds/UI/BV_UI_Click.mp3", "$CATALOG$/sounds/UI/BV_UI_OpenMap.mp3",
          "$CATALOG$/sounds/UI/BV_UI_OpenQuestBook.mp3", "$CATALOG$/sounds/UI/BV_UI_WindowClose.mp3",
          "$CATALOG$/sounds/UI/BV_UI_WindowPopUp.mp3", "$CATALOG$/sounds/UI/BV_UI_CloudTransition_out.mp3",
          "$CATALOG$/sounds/UI/BV_UI_CloudTransition_in.mp3",
          "$CATALOG$/sounds/SFX/BV_SFX_HintSparkle.mp3"}) {
        audio.CreateAudio(sound, vess::audio::AudioConstants::SOUND);
    }
}

void AssetPreloader::loadInitialUI() {
    auto& alm = AssetsLoaderManager::instance();
    for (const auto& ad : datatypes::VessAssetDescriptorEnum::fetchResourcesNeedToDownloadSecondary()) {
        alm.add(ad);
    }
    // Both handlers are empty because nothing here waits for these files or reacts to their
    // failure.
    alm.start([](platform::Event*) {}, [](platform::Event*) {});
}

void AssetPreloader::preloadDatapack1DuringNUF() {
    preloadCloudTransition();
    loadMetaData(islandFolder("qel"));
    // Relies on the base types being loaded; before that the island's building list is empty and
    // only the two bundles above are queued.
    preloadBuildingsOfKingdom("qel");
}

void AssetPreloader::preloadDatapack2DuringNUF() {
    initializeSounds();
    loadInitialUI();
}

void AssetPreloader::preloadIslandSnapshotThumbs() {
    for (const char* key : {"qel", "vro", "mep", "yq"}) {
        downloadAsset("$CATALOG$/assets/island_thumbs/" + std::string(key) + "/thumb.jxr");
    }
}

void AssetPreloader::loadDavaveIsland() {
    if (r51core::managers::DeviceConfigManager::instance().deviceIsiPod()) {
        return;
    }
    preloadCloudTransition();
    loadMetaData(islandFolder("davave"));
    for (const auto& base : buildingData().getStructureBaseKeyListByIslandKey("davave")) {
        // Level 0 brings just the building's own art, since scenes follow at level 1 only. The
        // high priority sets these apart from the buildings of other kingdoms, which load in the
        // background.
        preloadBuildingLevel(base, 0, true);
    }
}

void AssetPreloader::preloadDavaveDialogueAssets() {
    downloadAsset(datatypes::ConversationCharacters::expressionPathURL(datatypes::Dialog::ACTION_CHARACTER));
}

void AssetPreloader::preloadKingdom(const std::string&) {}

void AssetPreloader::preloadBuildingLevel(const std::string& name, std::int32_t level, bool highPriority) {
    // A base key that cannot form a path gives an empty address, which `downloadAsset` drops.
    downloadAsset(structures::StructureStaticDataManager::getAssetURLForStructure(name, level), highPriority);
    // Level 1 opens the building's location, so the first scene there is fetched along with the
    // art. Other levels and character buildings stop at the art.
    if (level != 1 || buildingData().isCharacterStructure(name)) {
        return;
    }
    const auto* locations = hog::HogStaticDataManager::instance().getLocationVOFromBuildings(name);
    // Covers a building without locations, a null first location and a location without scenes;
    // the building art stays queued in each case.
    if (!locations || locations->empty() || !locations->front() || locations->front()->scenes.empty()) {
        return;
    }
    if (const auto& first = locations->front()->scenes.front()) {
        preloadScene(first->name.value_or(""));
    }
}

void AssetPreloader::preloadBuildingsOfKingdom(const std::string& key) {
    // The hub's buildings are queued by `loadDavaveIsland` instead, at high priority.
    if (key == "davave") {
        return;
    }
    for (const auto& base : buildingData().getStructureBaseKeyListByIslandKey(key)) {
        // Fetches the two ends of the upgrade chain and leaves out the levels between: an ordinary
        // building gets 0 and 4, while a character building, whose maximum is 1, gets 0 alone.
        preloadBuildingLevel(base, 0, false);
        if (!buildingData().isCharacterStructure(base)) {
            preloadBuildingLevel(base, 4, false);
        }
    }
}

void AssetPreloader::preloadScene(const std::string& sceneName) {
    const auto& scenes = hog::HogStaticDataManager::instance();
    auto scene = scenes.getSceneVO(sceneName);
    if (!scene) {
        return;
    }
    // Folders come from static data: a name that is not a plain folder name gives no address and
    // is skipped.
    auto queue = [this](const backend::VO::SceneVO& s) {
        downloadAsset(hog::HogStaticDataManager::getCompleteSceneURL(s));
    };
    if (!scene->isLsdScene()) {
        queue(*scene);
        return;
    }
    // The sequence is found by the scene's asset path, and all of its scenes are queued, not just
    // the named one.
    for (const auto& s : scenes.getLSDSceneSequence(scene->asset_path.value_or(""))) {
        if (s) {
            queue(*s);
        }
    }
}

void AssetPreloader::preloadKingdomFromTask(const std::string& key) {
    auto island = islands::UserIslandManager::instance().getIslandInfo(key);
    // Island bundles are stored under the island's folder name, which need not equal its key; the
    // buildings below are still looked up by the key.
    const std::string assetKey = island ? island->assetFolderName() : std::string();
    // An unknown island or one without a folder name ends here: no preload begins and no
    // completion event will follow.
    if (assetKey.empty()) {
        return;
    }
    preloadingKingdom_ = key;
    // A second kingdom requested while one is tracked joins the running watch: its files are added
    // to the same list, the elapsed time is not restarted, and a single event ends both.
    if (worldArrived_ && !trackingKingdom_) {
        // The world layout's arrival ends only the preloads that began before it.
        trackingKingdom_ = true;
        kingdomElapsedMs_ = 0;
        // The timer and its listener are created once and used again for later kingdoms; adding
        // the listener each time would run the check several times per tick.
        if (!kingdomTimer_) {
            kingdomTimer_ = std::make_unique<platform::Timer>(KINGDOM_PRELOAD_POLL_MS);
            kingdomTick_ = kingdomTimer_->addEventListener(
                platform::TimerEvent::TIMER, [this](platform::Event&) { checkKingdomDownloads(); });
        }
        kingdomTimer_->reset();
        kingdomTimer_->start();
    }
    // The downloads come after the block above because an id is watched only if tracking is
    // already on when it is queued.
    loadMetaData("$CATALOG$/assets/islands/" + assetKey + "/$OS$/$SCALE$/");
    loadMetaData("$CATALOG$/assets/islands/" + assetKey + "/$OS$/thumb_$SCALE$/");
    preloadBuildingsOfKingdom(key);
}

void AssetPreloader::watchKingdomDownload(const std::string& id) {
    if (trackingKingdom_) {
        kingdomDownloads_.push_back(id);
    }
}

void AssetPreloader::checkKingdomDownloads() {
    if (!trackingKingdom_) {
        return;
    }
    // Time is counted in ticks and not read from a clock, so delayed ticks lengthen the real
    // timeout.
    kingdomElapsedMs_ += KINGDOM_PRELOAD_POLL_MS;
    auto& alm = AssetsLoaderManager::instance();
    // A failed download counts as ended, or one broken file would hold back the event until the
    // timeout. A file that has no loader, or that its loader does not know, counts as still
    // outstanding.
    auto ended = [&alm](const std::string& id) {
        auto ad = r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(id);
        if (r51core::assets::AssetsStorage::isCached(*ad) || alm.contentIsDownloaded(*ad)) {
            return true;
        }
        auto loader = alm.getLoader(*ad);
        auto item = loader ? loader->get(id) : nullptr;
        return item && item->status == r51core::assets::LoadingItem::STATUS_ERROR;
    };
    std::erase_if(kingdomDownloads_, ended);
    // Tested after the ended ids are removed, so a kingdom whose files are all present finishes at
    // the first tick. On timeout the event is sent as well, and the remaining downloads are not
    // cancelled here.
    if (kingdomDownloads_.empty() || kingdomElapsedMs_ >= KINGDOM_PRELOAD_TIMEOUT_MS) {
        if (!kingdomDownloads_.empty()) {
            platform::trace("AssetPreloader: kingdom preload timed out with " +
                            std::to_string(kingdomDownloads_.size()) + " downloads outstanding");
        }
        endKingdomPreload();
    }
}

bool AssetPreloader::macroQuestCountsHere(const std::string& kingdom) const {
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    const auto& registry = islands::UserIslandManager::instance();
    // With no view set, or on the world map, quests of every unlocked kingdom count, as do those
    // marked `world` or `davave`. In any other view only the active island's count: with `qel`
    // active, a `vro` quest is left out.
    if (!view || *view == "world_view") {
        if (kingdom == "world" || kingdom == "davave") {
            return true;
        }
        const auto unlocked = registry.getUnlockedIslandKeyList();
        return std::find(unlocked.begin(), unlocked.end(), kingdom) != unlocked.end();
    }
    const auto active = registry.activeIslandMapKey();
    return active && *active == kingdom;
}

void AssetPreloader::preloadMacroQuestAssets(const std::vector<std::string>& macroQuestKeys) {
    // Before the tables arrive no key names a macro quest, so nothing is fetched.
    const auto* quests = &vess::managers::QuestStatus::get();
    for (const auto& key : macroQuestKeys) {
        auto macro = quests->getMacroQuestTypeVOByKey(key);
        if (!macro || macro->invisible == 1 || !macroQuestCountsHere(macro->kingdom.value_or(""))) {
            continue;
        }
        // One list serves both texts, so a speaker in the intro and the outro is fetched once per
        // macro quest.
        std::vector<std::string> speakers;
        for (const auto& text : {macro->intro(), macro->outro()}) {
            if (!text.empty()) {
                collectSpeakers(text, speakers);
            }
        }
        for (const auto& speaker : speakers) {
            // A key that may not name a path names no art: nothing to fetch.
            if (const auto url = datatypes::ConversationCharacters::artURL(speaker); !url.empty()) {
                downloadAsset(url);
            }
        }
        downloadAsset(quests->getIconUrlForMacroQuest(key));
        if (macro->image_url && !macro->image_url->empty()) {
            downloadAsset(quests->getQuestOverlayIcon(*macro->image_url));
        }
        for (const auto& task : macro->quests) {
            if (task) {
                downloadAsset(quests->getIconUrlForQuestTask(task->key.value_or("")));
            }
        }
        // A second pass over the tasks, so that all their icons are queued ahead of the kingdoms,
        // buildings and scenes they lead to.
        for (const auto& task : macro->quests) {
            if (!task) {
                continue;
            }
            const std::string category = task->quest_category.value_or("");
            // What this text names depends on the category: a kingdom key, the key of a building
            // level, or a scene name. Tasks of other categories get their icon only.
            const std::string data = task->category_specific_data.value_or("");
            if (category == "unlock_kingdom") {
                preloadKingdomFromTask(data);
            } else if (category == "upgrade_location") {
                // The level's key is split into building and level. A task for level 1 of `mill`
                // queues the `mill_1` art and then, for an ordinary building, the first scene of
                // its location.
                preloadBuildingLevel(buildingData().getStructureNameFromUpgrade(data),
                                     buildingData().getLevelFromUpgrade(data), false);
            } else if (category == "unlock_scene") {
                preloadScene(data);
            }
        }
    }
}

} // namespace vess::managers::util
