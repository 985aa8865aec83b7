#pragma once
// Writes a small but complete game world, laid out as the CDN root (catalog/, flash/), plus the
// client's packaged files (app/) and what the local game server reads of it (server/).
// Everything follows from the seed and the day the theatre is scheduled around: the same seed on
// the same day gives the same bytes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "amf0/ToolAmf.h"

namespace contentgen {

// A game record as the data files carry it, under the client's class alias of its type.
toolamf::Value obj(const std::string& type,
                   std::initializer_list<std::pair<const char*, toolamf::Value>> fields);

class ContentGenerator {
public:
    // `kingdomCount` kingdoms besides the hub (at least 2): more make a large world.
    // `today` (days since 1970-01-01) places the theatre's schedule; the system clock's day unless given.
    explicit ContentGenerator(std::uint32_t seed, int kingdomCount = 2,
                              std::optional<std::int64_t> today = {});

    // Writes the world below `out`, replacing an earlier generated world there. Throws
    // std::runtime_error when a file cannot be written.
    void write(const std::filesystem::path& out);

    // The clip libraries to write (each symbol a labelled placeholder); defaultClipLibraries()
    // until replaced. A file outside the content root, or without the ".clip" extension, makes
    // write() throw.
    void setClipLibraries(std::vector<ClipLibrarySpec> libraries) { clipLibraries_ = std::move(libraries); }
    [[nodiscard]] const std::vector<ClipLibrarySpec>& clipLibraries() const { return clipLibraries_; }
    // The files the game's asset table names (assetFilesOf the table's manifest), written with the
    // clip libraries above: a packaged file goes both into the application folder (app/) and
    // below flash/, so that both catalogues list it. None until set.
    void setAssetFiles(AssetFiles files) { assetFiles_ = std::move(files); }
    // Also writes the 1280 x 720, 30 fps benchmark video (catalog/assets/videos/benchmark_720p.mp4).
    void setBenchmarkVideo(bool on) { benchmarkVideo_ = on; }

    [[nodiscard]] std::uint32_t seed() const { return seed_; }
    // Kingdom keys, the hub first, and each kingdom's structure base keys.
    [[nodiscard]] const std::vector<std::string>& kingdoms() const { return kingdoms_; }
    [[nodiscard]] const std::map<std::string, std::vector<std::string>>& buildings() const {
        return buildings_;
    }

    // The static-data tables by type key, as they go into the data files.
    [[nodiscard]] const std::map<std::string, std::vector<toolamf::Value>>& tables() const { return tables_; }

private:
    // The energy meter's rules, which the local game server regenerates with too.
    static constexpr int MAXIMUM_ENERGY = 30;
    // The hub building a new player finds locked, with its unlock item held.
    static constexpr const char* NEW_PLAYER_LOCKED_HUB_BUILDING = "davave_zeppelin";
    // The first kingdom's own location material: its locked cottage and scenes and its second story
    // quest ask for it.
    static constexpr const char* FIRST_KINGDOM_MATERIAL = "qel_moonstone";
    // What every later locked kingdom asks for: crafted in the workshop only, never dropped or held
    // from the start, so that the kingdom's unlock popup leads through the craft.
    static constexpr const char* KINGDOM_KEY = "kingdom_key";
    static constexpr int ENERGY_REGENERATE_AMOUNT = 1;
    static constexpr int ENERGY_REGENERATE_INTERVAL = 300; // seconds
    // An island record's own click sound, apart from the one every island tap plays, so that a run
    // shows which of the two played.
    static constexpr const char* ISLAND_RECORD_CLICK = "BV_UI_KingdomClick.mp3";

    void buildWorld();
    void addIslands();
    void addRulesAndSmallTables();
    void addRow(const std::string& type, toolamf::Value row);
    void addSceneObjects(const std::string& scene, const std::vector<std::string>& pool);
    void addSceneVocabulary();
    void addSceneModes();
    void addTimedAndHiddenIslands();
    void addSceneTileBuildings();
    void addQuests();
    void addQuestColumnRules();
    // The workshop's recipes, their materials and tools, the character chain and the crafting rules.
    void addCraftContent();
    // The workshop's details pages: the recipe a run opens and the pages' texts.
    static constexpr const char* DETAILS_RECIPE = "craft_details_charm";
    void addCraftDetailsPages();
    // The hidden tier-4 kingdom's quest line, its second themed scene and texts.
    void addTierFourContent();
    // The hub's building ranges, the theatre's schedule and the social meter's rules.
    void addHubContent();
    // The ad zones of both platforms and the ad gate's rules (AdZonesContent.cpp).
    void addAdZonesContent();
    // The theatre, meter and idle hint pages' rows and texts (HubPages.cpp).
    void addHubPagesContent();
    // Every kingdom's revisit chain with its hub quest, the light craft's rule and the effects' texts.
    void addKingdomArcsContent();
    // The revisit scene and the revisit character of a kingdom that the scene and crafting content
    // do not make (every kingdom after the first).
    void addRevisitPlaces(const std::string& kingdom);
    // A quest line's entry: its task rows (with the tasks' texts), then its macro quest row; the
    // macro quest's own texts are the caller's.
    struct QuestLineEntry {
        struct Task {
            std::string key, category, data;
            // The task's title; "Task KEY" when empty.
            std::string title = {};
        };
        std::string key, kingdom, type, prereqs, icon, reward;
        int sort = 0;
        std::vector<Task> tasks;
        std::string skipPrice = "2.5";
        // A hidden side line: no HUD icon or quest book entry, only what its tasks open.
        bool hiddenSide = false;
    };
    void addQuestLineEntry(const QuestLineEntry& entry);
    // The first kingdom's recipe page: its location materials, their recipes and locked scenes, the
    // task that crafts the first, the page's texts and what a new player holds
    // (KingdomPageContent.cpp).
    void addKingdomPageContent();
    // The trading post's energy packs, hints and consumable energy items (TradingContent.cpp).
    void addTradingContent();
    // The face-down cards' pictures.
    void writeKingdomPagePictures(const std::filesystem::path& out) const;
    // The inventory's energy packs of "other" with the recipes that use them, its tabs', headings'
    // and alerts' texts (InventoryContent.cpp).
    void addInventoryContent();
    // The message centre's rules and texts (MessageCenterContent.cpp).
    void addMessageCenterContent();
    // The invites tab's rules, banned words and texts (InviteTabsContent.cpp).
    void addInviteTabsContent();
    // The texts of the friend pickers and the gifts tab (PickerContent.cpp).
    void addPickerContent();
    // The texts and tooltips of the friends tab and the friends ladder (HelpingContent.cpp).
    void addHelpingContent();
    void addMessageScreensContent();
    // The device notifications' rows and rules and the system dialogs' texts (NotificationsContent.cpp).
    void addNotificationsContent();
    // The achievement groups of the islands visited and of asking for gifts (AchievementsContent.cpp).
    void addAchievementsContent();
    // The tutorial scene, the early scenes of the new-user flow and their inks (FirstStartContent.cpp).
    void addFirstStartContent();
    void writeFirstStartFiles(const std::filesystem::path& out) const;
    // The tutorial's conversation texts (TutorialDialoguesContent.cpp).
    void addTutorialDialoguesContent();
    // The energy packs' pictures.
    void writeInventoryPictures(const std::filesystem::path& out) const;
    [[nodiscard]] static std::string hubBuildingRanges(const std::string& base);
    [[nodiscard]] static std::int64_t todayOfSystemClock();
    // A structure base and its five levels (0 to 4), each upgrade costing `silverStep` silver more
    // and rewarding `xpStep` XP more than the one before.
    struct BuildingRecord {
        double order;
        double layer;
        int silverStep;
        int xpStep;
        std::string title;
    };
    void addBuildingRecords(const std::string& base, const std::string& island, const BuildingRecord& b);
    void writeSceneTileArt(const std::filesystem::path& out) const;
    void writeClipLibrariesAndAssetFiles(const std::filesystem::path& out) const;
    void writeServerWorld(const std::filesystem::path& out);
    // The story posts' pictures under "vrl/".
    void writeVazViralPictures(const std::filesystem::path& out) const;
    // The details pages' materials: scene drops and basic forms, viral or not, each with its price.
    void addCraftDetailsItems();
    // The viral templates of the requests, replies and feed posts, with their texts (ViralTemplates.cpp).
    void addViralTemplates();
    std::uint32_t next();

    std::uint32_t seed_;
    std::uint32_t state_;
    int kingdomCount_;
    std::int64_t today_;
    std::map<std::string, std::vector<toolamf::Value>> tables_;
    std::vector<std::string> kingdoms_;                         // kingdom keys; the hub first
    std::map<std::string, std::vector<std::string>> buildings_; // kingdom -> structure base keys
    // The islands beyond the seeded kingdoms: a tier-2 one in its promotional window and a locked
    // tier-4 one, each with one building the player does not own.
    std::vector<std::string> extraIslands_;
    std::vector<std::string> materials_;
    // The workshop's own materials and tools, which get their pictures with the others.
    std::vector<std::string> craftMaterials_;
    std::vector<std::string> scenes_;
    // The scenes of the menu buildings that a new player has unlocked, and those buildings, which a
    // new player owns at level 1 so that their menus open at once.
    std::vector<std::string> newPlayerSceneUnlocks_;
    std::set<std::string> newPlayerOpenBuildings_;
    // The first kingdom's open buildings that a new player owns above level 1, by base key, and the
    // character buildings a new player owns (structure type keys, with their place on the island).
    std::map<std::string, int> newPlayerLevels_;
    std::vector<std::pair<std::string, std::size_t>> newPlayerCharacters_;
    // Amounts of items a new player holds that replace or add to the default ones.
    std::vector<std::pair<std::string, double>> newPlayerHeld_;
    // The symbol names of each scene's objects, the root children of its art.
    std::map<std::string, std::vector<std::string>> sceneSymbols_;
    std::vector<std::pair<std::string, std::string>> quests_;            // quest type key, macro quest key
    std::map<std::string, std::map<std::string, std::string>> texts_en_; // group -> key -> text
    // Texts that name what is written later (a task's scene, titled with the scene tiles): written
    // once every other text is in.
    std::vector<std::function<void()>> lateTexts_;
    std::vector<ClipLibrarySpec> clipLibraries_ = defaultClipLibraries();
    AssetFiles assetFiles_;
    bool benchmarkVideo_ = false;
};

// The sounds of the quests' reward flights and description popup, below "catalog/sounds/".
[[nodiscard]] std::vector<std::string> questUISounds();

} // namespace contentgen
