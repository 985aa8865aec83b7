#pragma once
// What the server knows of the generated world in --content-dir: the published catalogue, the
// locales with texts, the revisions of every listed CDN file and the seed of a new player.

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlayerStore.h"

namespace gameserver {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelRow {
    int level = 1;
    double xp_to_lvl = 0;
    std::string reward; // item notation: key, key*amount
};

struct MaterialRow {
    std::string key;
    double real_cash_cost = 0;
    double max_limit = 0;
    // May be given to a friend ("is_gift").
    bool is_gift = false;
};

// The energy rules the generator wrote beside its rule table; all 0 (no regeneration) when absent.
struct EnergyRules {
    double maximum = 0;
    double amount = 0;
    double interval = 0; // seconds
};

struct StructureTypeRow {
    std::string key;
    std::string base;
    std::string island;
    int level = 0;
    std::string upgrade_to;
    std::string upgrade_requirements; // item notation
    std::string upgrade_rewards;      // item notation, the general upgrade reward included
};

// One level of the hub's social ink meter: paid once the player's "ink_social" reaches `ink`.
struct MeterLevel {
    double ink = 0;
    std::string reward; // item notation
};

struct IslandRow {
    std::string key;
    std::string unlock_requirements; // item notation; the first entry is the unlock material
    int tier = 1;                    // 4: hidden, opened by its own quest line only
};

struct SceneRewardRow {
    std::string rewardTypeKey;
    double min_amount = 0;
    double max_amount = 0;
    double probability = 1; // 0 to 1
};

// A quest task and a quest line, as the server counts them.
struct QuestTaskRow {
    std::string key, category, data;
    double threshold = 1;
    std::string real_cash_cost;
};
struct QuestMacroRow {
    std::string key, kingdom;
    std::vector<std::string> tasks, prereqs;
    std::string reward;
};

struct SceneRow {
    std::string name;
    std::string requirements; // item notation
    int objects = 0;          // object records of the scene
    double reward_base_score = 0;
    std::vector<SceneRewardRow> rewards;
    // Item notation: the XP and silver every finish of the module earns (the silver scaled by the
    // score), as the results page promises them.
    std::string fixed_rewards;
    // Item notation; a scene that names any is the player's only once unlocked.
    std::string unlock_requirements;
    // What decides the scene's mastery rules (HubScores.h).
    std::string kind;
    std::string location;
};

// A trade of the trading post: its ingredients and outputs in item notation.
struct TradingRecipeRow {
    std::string key;
    std::string category;
    std::string ingredients_list;
    std::string trade_output;
};

class ContentIndex {
public:
    // Reads server/manifest.json, server/world.json and both catalogues. Throws ContentError.
    explicit ContentIndex(const std::filesystem::path& contentDir);

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    [[nodiscard]] const std::string& catalogAssetsXml() const { return catalogAssetsXml_; }
    [[nodiscard]] const std::string& catalogVersion() const { return catalogVersion_; }
    [[nodiscard]] const std::string& gameVersion() const { return gameVersion_; }
    [[nodiscard]] const std::vector<std::string>& locales() const { return locales_; }
    [[nodiscard]] bool hasLocale(const std::string& l) const;
    [[nodiscard]] const NewPlayerSeed& seed() const { return seed_; }
    [[nodiscard]] const std::vector<LevelRow>& levels() const { return levels_; }
    [[nodiscard]] const EnergyRules& energyRules() const { return energyRules_; }
    // The social meter's levels by rising ink; none when the content has no meter.
    [[nodiscard]] const std::vector<MeterLevel>& meterLevels() const { return meterLevels_; }
    // The social scenes that start a chain, in the order the hub offers them, and how long each is
    // offered (seconds; 0 when the content offers none).
    [[nodiscard]] const std::vector<std::string>& socialScenes() const { return socialScenes_; }
    [[nodiscard]] std::int64_t socialSceneSeconds() const { return socialSceneSeconds_; }
    [[nodiscard]] const MaterialRow* material(const std::string& key) const;
    [[nodiscard]] const std::vector<MaterialRow>& materials() const { return materials_; }
    [[nodiscard]] const StructureTypeRow* structureType(const std::string& key) const;
    [[nodiscard]] const IslandRow* island(const std::string& key) const;
    [[nodiscard]] const SceneRow* scene(const std::string& name) const;
    [[nodiscard]] const QuestTaskRow* questTask(const std::string& key) const;
    [[nodiscard]] const QuestMacroRow* questMacro(const std::string& key) const;
    [[nodiscard]] const std::vector<QuestMacroRow>& questMacros() const { return questMacros_; }
    [[nodiscard]] const TradingRecipeRow* tradingRecipe(const std::string& key) const;
    // The most energy a bought item may bring a player to; 0: no limit.
    [[nodiscard]] double energyByItemMax() const { return energyByItemMax_; }
    // The rule game/daily_bonus_reward_list; empty when the content has none.
    [[nodiscard]] const std::string& dailyBonusRewardList() const { return dailyBonusRewardList_; }
    // The rule request/reverse_gift_list: the gifts in return (item notation, comma-separated);
    // empty when the content has none.
    [[nodiscard]] const std::string& reverseGiftList() const { return reverseGiftList_; }
    // A hub building's threshold ranges by its base key ("" for a building without any).
    [[nodiscard]] std::string hubThresholds(const std::string& base) const;
    // The step scores of a mastery rule group (HubScores.h).
    [[nodiscard]] std::vector<double> masterySteps(const std::string& group) const;
    // The first level of each building of an island, in the static data's order.
    [[nodiscard]] std::vector<std::string> firstLevelsOfIsland(const std::string& island) const;
    // The A/B test values every player is given, by test key.
    [[nodiscard]] const std::map<std::string, std::string>& abTests() const { return abTests_; }

    // Maps a CDN path (below the shard prefix) to a file: a listed file only under its revision
    // folder, an unlisted one only without. Confined to the content folder; nullopt when none.
    [[nodiscard]] std::optional<std::filesystem::path> resolveCdnPath(const std::string& urlPath) const;
    // The revision of a key such as "catalog/xml/common/meta_data.xml"; -1 when not listed.
    [[nodiscard]] long revision(const std::string& key) const;

private:
    void readCatalogue(const std::filesystem::path& file, const std::string& prefix);

    std::filesystem::path root_;
    std::string catalogAssetsXml_;
    std::string catalogVersion_;
    std::string gameVersion_;
    std::vector<std::string> locales_;
    NewPlayerSeed seed_;
    std::vector<LevelRow> levels_;
    EnergyRules energyRules_;
    std::vector<MeterLevel> meterLevels_;
    std::vector<std::string> socialScenes_;
    std::int64_t socialSceneSeconds_ = 0;
    std::vector<MaterialRow> materials_;
    std::vector<StructureTypeRow> structureTypes_;
    std::vector<IslandRow> islands_;
    std::vector<SceneRow> scenes_;
    std::vector<QuestTaskRow> questTasks_;
    std::vector<QuestMacroRow> questMacros_;
    std::vector<TradingRecipeRow> tradingRecipes_;
    double energyByItemMax_ = 0;
    std::string dailyBonusRewardList_;
    std::string reverseGiftList_;
    std::map<std::string, std::string> hubThresholds_;
    std::map<std::string, std::vector<double>> masterySteps_;
    std::map<std::string, long> revisions_;
    std::map<std::string, std::string> abTests_;
};

} // namespace gameserver
