#pragma once
// Player state of the local game server in one SQLite file. The schema carries a version
// (PRAGMA user_version); a file written by a newer server is refused, never rewritten.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace gameserver {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Stats {
    double ingame_cash = 0;
    double real_cash = 0;
    double level = 1;
    double xp = 0;
    double energy = 0;
    double last_energy_regen_timestamp = 0;
};

struct Player {
    std::int64_t user_id = 0;
    std::string device_id;
    std::string play_id;
    std::int64_t create_timestamp = 0;
    std::int64_t last_login_date = 0;
    std::int64_t tutorial_new_user = 0;
    std::int64_t tutorial_interactive = 0;
    int music_on = 1;
    int sound_on = 1;
    int quality_high = 1;
    // The game locale chosen in the game ("user.setLocale"); empty when none was.
    std::string app_locale;
};

struct City {
    std::int64_t city_id = 0;
    std::string city_name;
    double city_type = 1;
    std::string city_layout_type_key;
};

struct InventoryItem {
    std::string item_type;
    std::string item_type_key;
    double amount = 0;
    double unviewed_amount = 0;
    std::string origin;
};

struct Unlock {
    std::int64_t item_type_enum_id = 0;
    std::string item_type_key;
};

struct SceneState {
    std::string scene_name;
    std::int64_t count = 0;
    double highest_score = 0;
    double total_score = 0;
    std::int64_t progress_state = 0;
    std::int64_t started_at = 0;
};

struct QuestState {
    std::string quest_type_key;
    std::string macro_quest_type_key;
    std::int64_t count = 0;
    std::int64_t status = 0;
};

// One achievement of one achievement group, as the server counts it.
struct AchievementState {
    std::string achievement_type_key;
    std::string macro_achievement_type_key;
    std::int64_t count = 0;
    std::int64_t status = 1; // 1 in progress, 2 completed
};

struct Structure {
    std::int64_t structure_id = 0;
    std::int64_t city_id = 0;
    std::string structure_type_key;
    std::int64_t status = 0;
    std::int64_t create_date = 0;
    std::int64_t last_action_timestamp = 0;
    std::int64_t build_completion_timestamp = 0;
};

struct CraftingSlot {
    std::int64_t city_id = 0;
    std::int64_t slot_id = 0;
    std::string crafting_recipe_type_key;
    std::string crafting_type_enum_key;
    std::int64_t crafting_state = 0;
    std::int64_t crafting_start_time = 0;
};

struct Session {
    std::string token;
    std::int64_t user_id = 0;
    std::int64_t client_ssts = 0;
    std::optional<std::int64_t> last_sequence;
    bool security = true;
    std::string game_version;
};

// What a new player starts with.
struct NewPlayerSeed {
    Stats stats;
    std::string city_name = "Davave";
    std::vector<std::string> structures;
    std::vector<InventoryItem> inventory;
    std::vector<Unlock> unlocks;
    std::vector<std::string> scenes;
    std::vector<QuestState> quests;
    int crafting_slots = 2;
    // The two tutorial bitfields, each its 32 bits as an unsigned number: a returning player has
    // played the first tutorial (bits 2 and 4) and every feature tutorial.
    std::int64_t tutorial_new_user = 6;
    std::int64_t tutorial_interactive = 4294967295;
    // The building levels a player who owes the first tutorial starts with instead of the seed's
    // level of the same building: what that tutorial leads the player into.
    std::vector<std::string> owedTutorialStructures;
};

class PlayerStore {
public:
    static constexpr int SCHEMA_VERSION = 3;

    explicit PlayerStore(const std::filesystem::path& file);
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    // Runs `fn` in one transaction; an exception rolls everything back and is rethrown.
    void transaction(const std::function<void()>& fn);

    [[nodiscard]] std::optional<Player> findByDevice(const std::string& deviceId);
    [[nodiscard]] Player createPlayer(const std::string& deviceId, const NewPlayerSeed& seed,
                                      std::int64_t now);
    [[nodiscard]] std::optional<Player> player(std::int64_t userId);
    void touchLogin(std::int64_t userId, std::int64_t now);
    // One of the player's switches ("sound_on", "music_on", "quality_high"), 1 or 0; any other
    // column is a StoreError.
    void setProfileSwitch(std::int64_t userId, const std::string& column, int on);
    void setAppLocale(std::int64_t userId, const std::string& locale);
    void setTutorialFields(std::int64_t userId, std::int64_t newUser, std::int64_t interactive);
    void setPlayId(std::int64_t userId, const std::string& playId);
    [[nodiscard]] std::optional<Player> findByPlayId(const std::string& playId);

    [[nodiscard]] Stats stats(std::int64_t userId);
    void setStats(std::int64_t userId, const Stats& s);

    [[nodiscard]] std::vector<City> cities(std::int64_t userId);
    [[nodiscard]] std::vector<InventoryItem> inventory(std::int64_t userId);
    [[nodiscard]] std::optional<InventoryItem> inventoryItem(std::int64_t userId, const std::string& type,
                                                             const std::string& key);
    void setInventoryItem(std::int64_t userId, const InventoryItem& item);
    [[nodiscard]] std::vector<Unlock> unlocks(std::int64_t userId);
    [[nodiscard]] std::vector<SceneState> scenes(std::int64_t userId);
    // Inserts or replaces the player's record of `state.scene_name`.
    void setScene(std::int64_t userId, const SceneState& state);
    [[nodiscard]] std::vector<QuestState> quests(std::int64_t userId);
    // Inserts or replaces the player's task of `state.quest_type_key`.
    void setQuest(std::int64_t userId, const QuestState& state);
    [[nodiscard]] std::vector<AchievementState> achievements(std::int64_t userId);
    // Inserts or replaces the player's record of the pair of keys.
    void setAchievement(std::int64_t userId, const AchievementState& state);
    [[nodiscard]] std::vector<Structure> structures(std::int64_t userId);
    // A new building of the player; its id is the database's.
    [[nodiscard]] Structure addStructure(std::int64_t userId, std::int64_t cityId, const std::string& typeKey,
                                         std::int64_t now);
    void setStructureType(std::int64_t userId, std::int64_t structureId, const std::string& typeKey,
                          std::int64_t now);
    void addUnlock(std::int64_t userId, const Unlock& unlock);
    [[nodiscard]] std::vector<CraftingSlot> craftingSlots(std::int64_t userId);
    // Inserts or replaces the player's slot of `slot.city_id` and `slot.slot_id`.
    void setCraftingSlot(std::int64_t userId, const CraftingSlot& slot);
    // The theatre tiles a player has used, by scene key and tile ("sharebtn", "morebtn").
    [[nodiscard]] bool theaterTileUsed(std::int64_t userId, const std::string& sceneKey,
                                       const std::string& tile);
    // True when this call marked it: false when it was marked already.
    bool markTheaterTileUsed(std::int64_t userId, const std::string& sceneKey, const std::string& tile);

    [[nodiscard]] Session createSession(std::int64_t userId, bool security, const std::string& gameVersion,
                                        std::int64_t now);
    [[nodiscard]] std::optional<Session> session(const std::string& token);
    void setLastSequence(const std::string& token, std::int64_t sequence);
    // The stamp of the player's newest session: the one a batch reply names as current.
    [[nodiscard]] std::int64_t currentStamp(std::int64_t userId);

    // The device a session was opened for, and the highest batch sequence each device has had
    // carried out on any of its sessions: a captured batch replayed on a new session carries one
    // the device has used already.
    void setSessionDevice(const std::string& token, const std::string& deviceId);
    [[nodiscard]] std::string sessionDevice(const std::string& token);
    [[nodiscard]] std::optional<std::int64_t> deviceSequence(const std::string& deviceId);
    void setDeviceSequence(const std::string& deviceId, std::int64_t sequence);
    // The batches a device had carried out after the first of their session, by fingerprint: one
    // sent again as another session's first is a capture replayed, not the game.
    void noteDeviceBatch(const std::string& deviceId, const std::string& fingerprint);
    [[nodiscard]] bool deviceBatchSeen(const std::string& deviceId, const std::string& fingerprint);

    // The player's open scene play (its start and drawn rewards, as the caller encodes them), kept
    // so that a finish after the server's restart still finds the play its energy paid for.
    void setScenePlay(std::int64_t userId, const std::string& encoded);
    [[nodiscard]] std::optional<std::string> scenePlay(std::int64_t userId);
    void clearScenePlay(std::int64_t userId);

    // The reply of a session's last batch, kept with the batch's sequence and fingerprint, so that
    // the same batch sent again (its reply lost on the way) hears that reply and is not carried
    // out twice.
    struct KeptReply {
        std::int64_t sequence = 0;
        std::string fingerprint;
        std::string reply; // the encoded reply body
    };
    void keepReply(const std::string& token, const KeptReply& kept);
    [[nodiscard]] std::optional<KeptReply> keptReply(const std::string& token);

    // The reply a call that names its request (a purchase, a redeem: its last argument) was
    // answered with, so that the same request sent again in a later batch hears it again.
    void keepCallReply(std::int64_t userId, const std::string& command, const std::string& requestId,
                       const std::string& reply);
    [[nodiscard]] std::optional<std::string> keptCallReply(std::int64_t userId, const std::string& command,
                                                           const std::string& requestId);

    // A whole ledger of the server's (its JSON text) by name, for what spans every player.
    void setLedger(const std::string& name, const std::string& state);
    [[nodiscard]] std::optional<std::string> ledger(const std::string& name);

private:
    void migrate();
    void exec(const char* sql);

    sqlite3* db_ = nullptr;
};

} // namespace gameserver
