/*
 * Runs the asset preloader over faked data, downloads, quests and sound, and checks which files it
 * queues, in what order, and when a kingdom preload counts as finished. The fixture's constructor
 * serves one static data file and initialises the managers from it, so a test body starts with
 * islands, buildings and scenes in place. Quests and dialogue texts are added by the test itself,
 * before the preload call that reads them. Most tests then make one preload call and compare the
 * list of queued ids; those about endings run time on with pump(). The managers are singletons
 * that outlive a test, so the destructor takes back what the constructor gave them.
 */
#include "vess/managers/util/AssetPreloader.h"

#include <algorithm>

#include "PngWriter.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "gallerysupport/QuestSeed.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "support/media/FakeAudioOutput.h"
#include "vess/audio/AudioManager.h"
#include "vess/managers/AssetDownloadFixture.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/FakeWorldEngine.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::testing {
namespace {

using managers::util::AssetPreloader;
using namespace backend::VO;

// The static data, served as one file. Islands "qel", "vro" and the hub, each with an asset key of
// its own ("qel_art", ...); "qel" has a plain building and a character building, the hub one
// building. The mill's first location plays "attic", a layered scene whose sequence from its
// asset path is attic_path, cellar_path.
std::vector<std::uint8_t> sceneDataFile() {
    // The asset key differs from the key so that an expected path shows which of the two it was
    // built from: the first pack asks for islands/qel, an unlock_kingdom task for islands/qel_art.
    auto island = [](const std::string& key, const std::string& assetKey) {
        return row("IslandTypeVO", {{"key", Value(key)}, {"asset_key", Value(assetKey)}});
    };
    // The type affects which levels are queued with an island: "mill", a normal building, brings
    // mill_0 and mill_4, while "hermit", a character, brings hermit_0 alone.
    auto building = [](const std::string& key, const std::string& islandKey, const std::string& type) {
        return row("StructureBaseTypeVO",
                   {{"key", Value(key)}, {"island_key", Value(islandKey)}, {"type", Value(type)}});
    };
    // The transition names the next scene of a sequence. From "attic" the asset path leads to the
    // row "attic_path", whose transition leads to "cellar_path", which names no further scene and
    // so ends the sequence.
    auto scene = [](const std::string& name, const std::string& kind, const std::string& assetPath,
                    const std::string& location = "", const std::string& transition = "") {
        return row("SceneVO", {{"name", Value(name)},
                               {"kind", Value(kind)},
                               {"asset_path", Value(assetPath)},
                               {"location", Value(location)},
                               {"transition", Value(transition)}});
    };
    // The rows refer to each other by key, and an upgrade_location task on "mill_1" needs the
    // whole chain: the level row names the base building "mill", the location "mill_rooms" names
    // the same building, and the scene "attic" names that location. Renaming one key here breaks
    // the link. The path of "escape" climbs out of its folder, to show that such a scene gets no
    // art queued.
    return dataFile(
        {{"IslandTypeVO",
          {island("qel", "qel_art"), island("vro", "vro_art"), island("davave", "davave_art")}},
         {"StructureBaseTypeVO",
          {building("mill", "qel", "normal"), building("hermit", "qel", "character"),
           building("tower", "davave", "normal")}},
         {"StructureTypeVO",
          {row("StructureTypeVO",
               {{"key", Value("mill_1")}, {"base_structure", Value("mill")}, {"level", Value(1.0)}})}},
         {"LocationVO",
          {row("LocationVO", {{"name", Value("mill_rooms")}, {"base_structure_key", Value("mill")}})}},
         {"SceneVO",
          {scene("attic", "lsd_keyword", "attic_path", "mill_rooms"),
           scene("attic_path", "lsd_keyword", "attic_path", "", "cellar_path"),
           scene("cellar_path", "lsd_keyword", "cellar_path"), scene("garden", "hog", "garden_path"),
           scene("escape", "hog", "../../outside")}}});
}

// The quest tables the preloader reads, in the quest manager.
class FakeQuests {
public:
    // The picture is named after the key, so the icon expected for "t_kingdom" is t_kingdom.jxr.
    static std::shared_ptr<QuestTypeVO> task(const std::string& key, const std::string& category,
                                             const std::string& data) {
        auto t = questtest::task(key, category, data);
        // "no_icon" has no picture.
        t->image_url = key == "no_icon" ? "" : key;
        return t;
    }
    // Tasks and macro quests pile up over the calls, and each call seeds the whole set gathered so
    // far, so a test can add quests one at a time in a loop.
    void add(const std::string& key, const std::string& kingdom,
             std::vector<std::shared_ptr<QuestTypeVO>> taskList, std::uint32_t invisible = 0) {
        std::string keys;
        // The macro quest names its tasks in one comma-separated string: tasks "a" and "b" become
        // "a,b", with no comma before the first.
        for (const auto& t : taskList) {
            keys += (keys.empty() ? "" : ",") + t->key.value_or("");
            tasks.push_back(t);
        }
        if (keys.empty()) {
            // A quest line needs a task to be kept: one that leads nowhere and has no picture.
            keys = "no_icon";
            // Each quest added without tasks pushes its own copy, so the table can hold this key
            // several times after a loop.
            tasks.push_back(task("no_icon", "play_scene", "none"));
        }
        auto m = questtest::macro(key, kingdom, keys);
        // The suffix keeps the quest's picture apart from its key: "mq" is expected as mq_img.jxr.
        m->image_url = key + "_img";
        m->invisible = invisible;
        macros.push_back(m);
        questtest::seedQuests(tasks, macros, {});
    }

private:
    std::vector<std::shared_ptr<QuestTypeVO>> tasks;
    std::vector<std::shared_ptr<VessMacroQuestTypeVO>> macros;
};

// Gives each test real managers over faked input. Members are initialised before the constructor
// body runs, so the maps, the loader and the alias registry exist by the time the managers are
// handed them.
class AssetPreloaderTest : public AssetDownloadFixture {
protected:
    AssetPreloaderTest() {
        // The set-up sits in a void method because the ASSERT macros return from the function they
        // are in, which a constructor does not allow. A failed check ends that method early, but
        // the constructor and the test body still run.
        loadSceneData();
        // The listener captures this fixture, so its handle is kept and the destructor removes it;
        // an event sent after that must not reach a destroyed object.
        kingdomEvents_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            AssetPreloader::KINGDOM_PRELOADING_COMPLETE_EVENT, [this](platform::Event&) { ++kingdomEvents; });
    }
    // The island manager and the data manager were handed raw pointers to members of this fixture.
    // They are cleared here because the members are destroyed right after this body, and the
    // singletons would otherwise be left with dangling pointers for the next test.
    ~AssetPreloaderTest() override {
        managers::islands::UserIslandManager::instance().setWorldMaps(nullptr);
        managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
        managers::VessXmlStaticDataManager::instance().setAliasRegistry(nullptr);
        r51core::managers::GlobalEventManager::instance().removeEventListener(kingdomEvents_);
        // Empty unless the test called texts(), in which case there is no provider to put back.
        if (previousTexts_) {
            backend::VO::TextLookup::setProvider(*previousTexts_);
        }
    }
    // The real scene data, built from the served file as the start-up builds it.
    void loadSceneData() {
        // Aliases, loader and both served files have to be in place before initialize() below,
        // which starts reading them.
        backend::VO::VessValueObjects::registerGameAliases(aliases_);
        auto& registry = managers::VessXmlStaticDataManager::instance();
        registry.setLoader(staticData_);
        registry.setAliasRegistry(&aliases_);
        // The meta file lists the data files by name; the entry after it serves the one listed
        // name under DIR.
        staticData_->files[META] =
            bytesOf("<?xml version=\"1.0\"?><xmlMeta><xml_list>scenes.binary</xml_list></xmlMeta>");
        staticData_->files[DIR + "scenes.binary"] = sceneDataFile();
        bool ready = false;
        // The loader answers as time runs on, so ready is checked after the pump. What follows
        // builds on the loaded rows and must not move above that check.
        registry.initialize([&] { ready = true; });
        pump(100, 10);
        ASSERT_TRUE(ready);
        managers::hog::HogStaticDataManager::instance().initialize();
        ASSERT_TRUE(managers::hog::HogStaticDataManager::instance().initDone());
        // The buildings' data, and the islands on the maps the game root hands their manager, with
        // "vro" unlocked.
        managers::structures::StructureStaticDataManager::instance().initialize();
        auto& islands = managers::islands::UserIslandManager::instance();
        islands.setWorldMaps(maps.get());
        islands.setCurrentCityId(7);
        ASSERT_TRUE(islands.islandDataReady());
        Value unlock = Value::object();
        unlock.set("item_type_enum_id", Value(1.0));
        unlock.set("item_type_key", Value("vro"));
        // "qel" gets no such entry and stays locked, a difference that
        // OnlyMacroQuestsOfTheCurrentPlaceCount relies on: with no view open, a quest for "qel"
        // does not count.
        managers::UserUnlocksManager::instance().addUnlocks(Value::array({unlock}));
    }
    static AssetPreloader& preloader() { return AssetPreloader::instance(); }
    // Gives a reference, not a snapshot, so a test that compares before and after a call stores
    // the size rather than the list.
    [[nodiscard]] static const std::vector<std::string>& listed() {
        return preloader().assetsToDownloadArray();
    }
    // Meant for one call per test: a second would store the first fake in previousTexts_, and the
    // destructor would then restore that fake instead of the provider found at the start.
    void texts(std::map<std::string, std::string> byKey) {
        previousTexts_ = backend::VO::TextLookup::setProvider(
            [byKey](const std::string& key, const std::string&) -> std::string {
                // A key that is not in the map answers with an empty text, so a test names just
                // the texts it cares about.
                auto it = byKey.find(key);
                return it == byKey.end() ? std::string() : it->second;
            });
    }
    // Registers a view without screens and shows it. The type name is what the tests need, since
    // the preloader's idea of the current place depends on it.
    static void switchTo(const std::string& viewType) {
        auto& views = r51core::ui::ViewManager::instance();
        views.registerView(viewType, std::make_shared<r51core::ui::View>(
                                         std::vector<std::shared_ptr<r51core::ui::Screen>>{}));
        views.switchToView(viewType);
    }
    // Several behaviours differ once this has run: the single-asset queue works through its loads,
    // and a kingdom preload ends with its own downloads instead of with the layout. A test that
    // needs the earlier state must not call it first.
    void worldLayoutArrives() {
        bool ready = false;
        preloader().preloadWorldAssets([&] { ready = true; });
        pump(200, 10);
        ASSERT_TRUE(ready);
    }

    std::shared_ptr<islandtest::FakeWorld> maps = std::make_shared<islandtest::FakeWorld>();
    std::shared_ptr<FakeQuests> quests = std::make_shared<FakeQuests>();
    // Takes the place of the real sound output and records what is played, so an empty history
    // shows that nothing was.
    std::shared_ptr<testsupport::FakeAudioOutput> out = testsupport::FakeAudioOutput::install();
    // Counts over the whole test and is not reset in between, so a second preload in the same test
    // is expected to bring it to 2.
    int kingdomEvents = 0;

private:
    std::shared_ptr<FakeLoader> staticData_ = std::make_shared<FakeLoader>();
    platform::amf::ClassAliasRegistry aliases_;
    platform::ListenerHandle kingdomEvents_;
    std::optional<backend::VO::TextLookup::Provider> previousTexts_;
};

TEST_F(AssetPreloaderTest, TheWorldLayoutEmptiesTheStoredListAndCallsBack) {
    // Both entries are filled first, so that the checks below see them cleared rather than never
    // set.
    r51core::utils::SharedObjectUtils::setSharedObject("preloadAssetList", "list", std::string("stale"));
    r51core::utils::SharedObjectUtils::setSharedObject("preloadAssetList", "preloadingKingdom",
                                                       std::string("qel"));
    worldLayoutArrives();
    auto store = r51core::utils::SharedObjectUtils::getSharedObject("preloadAssetList");
    ASSERT_TRUE(store);
    // With "?" as the default, a missing list does not pass for an emptied one.
    EXPECT_EQ(store->data().get("list").asString("?"), "");
    EXPECT_TRUE(store->data().get("preloadingKingdom").isNull());
    EXPECT_TRUE(preloader().worldAssetsArrived());
    EXPECT_TRUE(overlayErrors().empty());
}

TEST_F(AssetPreloaderTest, AWorldLayoutThatCannotLoadReachesItsFailurePath) {
    served[WORLD_LAYOUT].status = 404;
    bool ready = false, failed = false;
    // Both callbacks refer to locals of this body, so the time in which they can fire is run
    // before the test returns.
    preloader().preloadWorldAssets([&] { ready = true; }, [&] { failed = true; });
    pump(5000, 10);
    EXPECT_FALSE(ready);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(preloader().worldAssetsArrived());
}

TEST_F(AssetPreloaderTest, WithoutTheLoaderManagerTheErrorIsReportedAndTheRequestStillMade) {
    // After the reset the catalogue alone is initialised again. The loader manager stays
    // uninitialised, which is the state the expected message reports.
    resetPipeline();
    r51core::assets::AssetsCatalog::instance().initialize();
    preloader().preloadWorldAssets([] {});
    // The whole list is compared, so a second report would fail the test as well.
    EXPECT_EQ(overlayErrors(), std::vector<std::string>{"1@^@Asset Preloader - ALM Not initialised\n"
                                                        "@^@Flash error not specified"});
}

TEST_F(AssetPreloaderTest, QueuedFilesAndFoldersAreListedAsTheirIds) {
    served["thumb.jxr"] = {};
    auto file = preloader().downloadAsset(std::string("$CATALOG$/assets/island_thumbs/qel/thumb.jxr"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->assetID(), "$CATALOG$/assets/island_thumbs/qel/thumb.jxr");
    // A path ending in a slash is listed as the scene_definition.ba inside that folder. The call
    // with true is queued at priority 50, the thumb above without it at 1.
    auto folder = preloader().downloadAsset(std::string("$CATALOG$/assets/islands/qel/$OS$/$SCALE$/"), true);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->assetID(), "$CATALOG$/assets/islands/qel/$OS$/$SCALE$/scene_definition.ba");
    // No path gives no descriptor and no entry either: the list compared at the end of the test
    // still holds the two earlier ids.
    EXPECT_EQ(preloader().downloadAsset(std::nullopt), nullptr);

    // Background files wait below every ordinary single load; only high priority goes ahead.
    auto& alm = r51core::assets::AssetsLoaderManager::instance();
    auto solo = alm.getLoader("solo");
    ASSERT_TRUE(solo);
    ASSERT_TRUE(solo->get(file->assetID()));
    EXPECT_EQ(solo->get(file->assetID())->priority(), 1);
    ASSERT_TRUE(solo->get(folder->assetID()));
    EXPECT_EQ(solo->get(folder->assetID())->priority(), 50);
    EXPECT_EQ(listed(), (std::vector<std::string>{file->assetID(), folder->assetID()}));
}

TEST_F(AssetPreloaderTest, AFileOnDiskIsNotQueuedButABundleFolderIsListedAnyway) {
    worldLayoutArrives(); // the single-asset queue runs from the start-up's first load on
    // The body is a real encoded picture, so that the load can succeed and leave the file on disk.
    const auto png = contentgen::encodePng(contentgen::drawPlaceholder("thumb", 8, 8));
    served["thumb.jxr"] = {10, 200, std::string(png.begin(), png.end())};
    const std::string thumb = "$CATALOG$/assets/island_thumbs/qel/thumb.jxr";
    preloader().downloadAsset(thumb);
    pump(3000, 10);
    // Makes sure that the null result below comes from the file being on disk and not from a first
    // load that never finished.
    ASSERT_TRUE(r51core::assets::AssetsStorage::isCached(
        *r51core::assets::AssetDescriptor::makeAssetDescriptor(thumb)));
    EXPECT_EQ(preloader().downloadAsset(thumb), nullptr);
    EXPECT_EQ(listed().size(), 1u);

    preloader().loadMetaData("$CATALOG$/assets/islands/qel/$OS$/$SCALE$/");
    preloader().loadMetaData("$CATALOG$/assets/islands/qel/$OS$/$SCALE$/");
    // One thumb plus the same folder twice makes 3: repeated folders are not merged, whereas the
    // second request for the thumb added nothing.
    EXPECT_EQ(listed().size(), 3u) << "a folder is listed every time";
}

TEST_F(AssetPreloaderTest, TheFirstPacksQueueTheTransitionTheFirstKingdomAndTheInterfaceInOrder) {
    preloader().preloadDatapack1DuringNUF();
    EXPECT_EQ(
        listed(),
        (std::vector<std::string>{
            "$CATALOG$/assets/world/transitions/cloud_transition/$OS$/$SCALE$/scene_definition.ba",
            "$CATALOG$/assets/islands/qel/$OS$/$SCALE$/scene_definition.ba",
            "$CATALOG$/assets/structures/mill/mill_0/$OS$/$SCALE$/scene_definition.ba",
            "$CATALOG$/assets/structures/mill/mill_4/$OS$/$SCALE$/scene_definition.ba",
            "$CATALOG$/assets/structures/hermit/hermit_0/$OS$/$SCALE$/scene_definition.ba", // a character
                                                                                            // building has no
                                                                                            // level 4
        }));
    // Queuing an island's art does not by itself open a kingdom preload; in these tests an
    // unlock_kingdom task does.
    EXPECT_FALSE(preloader().isPreloadingKingdom());

    // The interface sounds are made as one-shot sounds, ready for their first trigger, and none plays.
    const char* const sounds[] = {"$CATALOG$/sounds/UI/BV_UI_Click.mp3",
                                  "$CATALOG$/sounds/UI/BV_UI_OpenMap.mp3",
                                  "$CATALOG$/sounds/UI/BV_UI_OpenQuestBook.mp3",
                                  "$CATALOG$/sounds/UI/BV_UI_WindowClose.mp3",
                                  "$CATALOG$/sounds/UI/BV_UI_WindowPopUp.mp3",
                                  "$CATALOG$/sounds/UI/BV_UI_CloudTransition_out.mp3",
                                  "$CATALOG$/sounds/UI/BV_UI_CloudTransition_in.mp3",
                                  "$CATALOG$/sounds/SFX/BV_SFX_HintSparkle.mp3"};
    auto& audio = vess::audio::AudioManager::instance();
    for (const char* sound : sounds) {
        // Checked before the second pack is asked for, so that finding the sounds afterwards
        // proves that this call made them.
        EXPECT_FALSE(audio.IsAudioCreated(sound)) << sound;
    }
    preloader().preloadDatapack2DuringNUF();
    for (const char* sound : sounds) {
        SCOPED_TRACE(sound);
        const auto object = audio.getAudioObject(sound, "sound");
        ASSERT_TRUE(object);
        EXPECT_FALSE(object->IsPlaying());
    }
    // IsPlaying() tells the state at this moment; the empty history also rules out a sound that
    // was started and stopped again.
    EXPECT_TRUE(out->history.empty());

    preloader().preloadIslandSnapshotThumbs();
    EXPECT_EQ(listed().back(), "$CATALOG$/assets/island_thumbs/yq/thumb.jxr");
    // Called directly instead of through a quest task, the kingdom is likewise not counted as
    // being preloaded.
    preloader().preloadKingdom("qel");
    EXPECT_FALSE(preloader().isPreloadingKingdom());
}

TEST_F(AssetPreloaderTest, TheHubIslandGoesAheadOfTheBackground) {
    // "tower" is a normal building like "mill", yet just tower_0 is expected: for the hub island
    // no level 4 is queued.
    preloader().loadDavaveIsland();
    EXPECT_EQ(listed(),
              (std::vector<std::string>{
                  "$CATALOG$/assets/world/transitions/cloud_transition/$OS$/$SCALE$/scene_definition.ba",
                  "$CATALOG$/assets/islands/davave/$OS$/$SCALE$/scene_definition.ba",
                  "$CATALOG$/assets/structures/tower/tower_0/$OS$/$SCALE$/scene_definition.ba",
              }));
    auto solo = r51core::assets::AssetsLoaderManager::instance().getLoader("solo");
    ASSERT_TRUE(solo &&
                solo->get("$CATALOG$/assets/structures/tower/tower_0/$OS$/$SCALE$/scene_definition.ba"));
    // The same 50 that a call with the priority flag gets, against 1 for a background file.
    EXPECT_EQ(
        solo->get("$CATALOG$/assets/structures/tower/tower_0/$OS$/$SCALE$/scene_definition.ba")->priority(),
        50);
}

// Speakers, icons and tasks of a macro quest, in the order the preloader queues them.
TEST_F(AssetPreloaderTest, AMacroQuestQueuesItsSpeakersIconsAndTaskTargets) {
    // "###" separates the dialogue lines, and the text before the colon is the speaker. "Welcome
    // home" has none and counts as davave, which puts davave first; "Old Hermit" loses its space
    // and gives OldHermit.jxr. Both speak again in the outro but are queued once.
    texts({{"mq_intro", "Welcome home###Old Hermit: hello there###@@tag@x@@: skipped"},
           {"mq_outro", "davave: bye###Old Hermit: again"}});
    quests->add("mq", "world",
                {FakeQuests::task("t_kingdom", "unlock_kingdom", "qel"),
                 FakeQuests::task("t_upgrade", "upgrade_location", "mill_1"),
                 FakeQuests::task("no_icon", "unlock_scene", "garden"),
                 FakeQuests::task("t_escape", "unlock_scene", "escape"), // not a plain folder: skipped
                 FakeQuests::task("t_other", "collect", "x")});
    // "unknown" is in no quest table; it is passed over and the keys after it are still handled.
    preloader().preloadMacroQuestAssets({"unknown", "mq"});
    // The tasks are gone through twice, so the icons of all of them come before the first target.
    // Having an icon and having a target are independent: "no_icon" brings only the garden scene,
    // while "t_escape" and "t_other" bring only their icons.
    const std::vector<std::string> expected = {
        "$CATALOG$/img/characters/$UISCALE$/davave.jxr",
        "$CATALOG$/img/characters/$UISCALE$/OldHermit.jxr",
        "$CATALOG$/img/quests/$UISCALE$/mq_img.jxr",
        "$CATALOG$/img/quests/$SCALE$/mq_img.jxr",
        "$CATALOG$/img/quests/tasks/$UISCALE$/t_kingdom.jxr",
        "$CATALOG$/img/quests/tasks/$UISCALE$/t_upgrade.jxr",
        "$CATALOG$/img/quests/tasks/$UISCALE$/t_escape.jxr",
        "$CATALOG$/img/quests/tasks/$UISCALE$/t_other.jxr",
        // unlock_kingdom: the island's folders by asset key, then its buildings
        "$CATALOG$/assets/islands/qel_art/$OS$/$SCALE$/scene_definition.ba",
        "$CATALOG$/assets/islands/qel_art/$OS$/thumb_$SCALE$/scene_definition.ba",
        "$CATALOG$/assets/structures/mill/mill_0/$OS$/$SCALE$/scene_definition.ba",
        "$CATALOG$/assets/structures/mill/mill_4/$OS$/$SCALE$/scene_definition.ba",
        "$CATALOG$/assets/structures/hermit/hermit_0/$OS$/$SCALE$/scene_definition.ba",
        // upgrade_location at level 1: the level, then the layered first scene of its location
        "$CATALOG$/assets/structures/mill/mill_1/$OS$/$SCALE$/scene_definition.ba",
        "$CATALOG$/assets/scenes/attic_path/jxr/$SCALE$/scene_definition.ba",
        "$CATALOG$/assets/scenes/cellar_path/jxr/$SCALE$/scene_definition.ba",
        // unlock_scene of a plain scene
        "$CATALOG$/assets/scenes/garden_path/jxr/$SCALE$/scene_definition.ba",
    };
    EXPECT_EQ(listed(), expected);
    EXPECT_TRUE(preloader().isPreloadingKingdom());
}

// The speakers are read as the dialogue player reads them: an animated speaker's expression folder,
// a key that may not name a path nothing at all; the hub's action speaker is preloaded apart.
TEST_F(AssetPreloaderTest, ASpeakerKeyNamesItsArtOrNothing) {
    // The leading underscore marks an animated speaker and is dropped from the folder name, so
    // "_fox" gives expressions/fox. In "a:b: c:snd" the key ends at the first colon, which gives
    // a.jxr. The zoom_building line is an action and has no speaker.
    texts(
        {{"mq_intro", "_fox: hi###../../x: sneaky###a:b: c:snd###@@zoom_building@mill@@"}, {"mq_outro", ""}});
    quests->add("mq", "world", {});
    preloader().preloadMacroQuestAssets({"mq"});
    // Has to hold before begin() + 3 is formed below, since an iterator past the end is undefined
    // behaviour.
    ASSERT_GE(listed().size(), 3U);
    // The quest picture in third place proves that the path-like key and the action line queued
    // nothing between the speakers and it.
    EXPECT_EQ(std::vector<std::string>(listed().begin(), listed().begin() + 3),
              (std::vector<std::string>{
                  "$CATALOG$/assets/characters/expressions/fox/jxr/$SCALE$/scene_definition.ba",
                  "$CATALOG$/img/characters/$UISCALE$/a.jxr", "$CATALOG$/img/quests/$UISCALE$/mq_img.jxr"}));

    preloader().preloadDavaveDialogueAssets();
    EXPECT_EQ(listed().back(),
              "$CATALOG$/assets/characters/expressions/meta_davave_01/jxr/$SCALE$/scene_definition.ba");
}

TEST_F(AssetPreloaderTest, OnlyMacroQuestsOfTheCurrentPlaceCount) {
    // The rows share the managers' state and depend on their order. The two without a view must
    // come first, because nothing here goes back to having none, and the island view without a map
    // must come before the switch to "vro", which sets the map key.
    struct Case {
        const char* view;                  // "" for none
        std::optional<std::string> island; // the island the island manager shows
        const char* kingdom;
        bool counts;
    } cases[] = {
        {"", std::nullopt, "world", true},
        {"", std::nullopt, "qel", false}, // qel is locked
        {"world_view", std::nullopt, "davave", true},
        {"world_view", std::nullopt, "vro", true},
        {"game_island_view", std::nullopt, "world", false}, // the island view with no island map
        {"game_island_view", std::string("vro"), "vro", true},
        {"game_island_view", std::string("vro"), "world", false},
    };
    auto& islands = managers::islands::UserIslandManager::instance();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " / " + c.kingdom);
        // switchToIslandView() sets both the view and the island's map key, while switchTo()
        // changes the view alone. The last row finds "vro" already shown and switches nothing.
        if (c.island && islands.activeIslandMapKey() != c.island) {
            ASSERT_TRUE(islands.switchToIslandView(c.island));
        } else if (!c.island && *c.view != '\0') {
            switchTo(c.view);
        }
        // Confirms the place before the preload, so a wrong count cannot come from a switch that
        // did not happen.
        ASSERT_EQ(islands.activeIslandMapKey(), c.island);
        ASSERT_EQ(r51core::ui::ViewManager::instance().currentViewType().value_or(""), c.view);
        const std::string key = "mq" + std::to_string(n++);
        // A new key for each row keeps its pictures apart from those of the rows before. Even
        // without useful tasks a quest that counts makes the list grow, by its own picture.
        quests->add(key, c.kingdom, {});
        const auto before = listed().size();
        preloader().preloadMacroQuestAssets({key});
        EXPECT_EQ(listed().size() > before, c.counts);
    }
    quests->add("hidden", "world", {}, 1);
    const auto before = listed().size();
    preloader().preloadMacroQuestAssets({"hidden"});
    EXPECT_EQ(listed().size(), before) << "an invisible macro quest counts nowhere";
}

TEST_F(AssetPreloaderTest, AKingdomPendingBeforeTheWorldLayoutEndsWithIt) {
    quests->add("mq", "world", {FakeQuests::task("t", "unlock_kingdom", "qel")});
    preloader().preloadMacroQuestAssets({"mq"});
    EXPECT_TRUE(preloader().isPreloadingKingdom());
    // The layout's arrival closes the pending preload and sends the completion event, once.
    worldLayoutArrives();
    EXPECT_FALSE(preloader().isPreloadingKingdom());
    EXPECT_EQ(kingdomEvents, 1);
}

// After the world layout, a kingdom preload ends when its queued downloads have ended, or after
// the time-out when one of them never does.
TEST_F(AssetPreloaderTest, AKingdomPreloadAfterTheWorldLayoutEndsWithItsDownloadsOrTheTimeOut) {
    // Must come before the quest: with the layout already there, the preload has to wait for its
    // own downloads.
    worldLayoutArrives();
    for (const char* f : {"scene_definition.ba", "thumb.jxr"}) {
        // Entries are found by bare file name, so this one answers for scene_definition.ba in
        // whichever folder it is asked for.
        served[f] = {50};
    }
    quests->add("mq", "world", {FakeQuests::task("t", "unlock_kingdom", "qel")});
    preloader().preloadMacroQuestAssets({"mq"});
    EXPECT_TRUE(preloader().isPreloadingKingdom());
    pump(10000, 10);
    EXPECT_FALSE(preloader().isPreloadingKingdom());
    EXPECT_EQ(kingdomEvents, 1);

    // A download that never ends: the transition is let go after the time-out, not before.
    http->setHandler([](const platform::net::HttpRequest&) {
        // A stalled request neither succeeds nor fails, which leaves the time-out as the one way
        // for the preload to end.
        return platform::net::FakeHttpResponse::failing(platform::net::FakeHttpResponse::Failure::Stall);
    });
    softRestart();
    // "vro" was not preloaded in the first half, so its files still have to be fetched and meet
    // the stall.
    quests->add("mq2", "world", {FakeQuests::task("t", "unlock_kingdom", "vro")});
    preloader().preloadMacroQuestAssets({"mq2"});
    // Stops 1000 ms short of the limit, where the preload must still be open; the 2000 ms after
    // that end 1000 ms past it.
    pump(AssetPreloader::KINGDOM_PRELOAD_TIMEOUT_MS - 1000, 100);
    EXPECT_TRUE(preloader().isPreloadingKingdom());
    pump(2000, 100);
    EXPECT_FALSE(preloader().isPreloadingKingdom());
    // One event from the finished downloads and one from the time-out: both endings send the same
    // event.
    EXPECT_EQ(kingdomEvents, 2);
}

} // namespace
} // namespace vess::testing
