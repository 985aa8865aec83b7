/*
 * Builds the generated game world as table rows and English texts. The constructor sets up the
 * random state and runs buildWorld, which calls the add... steps in a fixed order. The steps
 * append rows to tables_ and wordings to texts_en_, and later steps read what earlier ones left in
 * kingdoms_, materials_, buildings_ and scenes_. The steps that draw random numbers share one
 * stream, so moving, adding or dropping a draw changes what the same seed gives from there on.
 * Particular wordings go in first, and a closing pass fills in readable placeholders for the keys
 * still missing.
 */
#include "ContentGenerator.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "AccountArt.h"
#include "CharacterLockTexts.h"
#include "ConversationArt.h"
#include "DisplayNames.h"
#include "FirstStartContent.h"
#include "HubPageArt.h"
#include "KingdomUnlockArt.h"
#include "MapArt.h"
#include "OverlayArt.h"
#include "ProgressionPopupArt.h"
#include "QuestBookArt.h"
#include "QuestListArt.h"
#include "ResultArt.h"
#include "StructureIslandArt.h"
#include "TallyArt.h"
#include "UnlockPopupArt.h"
#include "VideoArt.h"
#include "WorldLayout.h"
#include "vess/datatypes/I18nGroupsEnum.h"
#include "vess/datatypes/I18nKeysEnum.h"

namespace contentgen {

namespace fs = std::filesystem;
using toolamf::B;
using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {

// Read in parallel with HUB_TYPES: addIslands takes the type of building `bi` from the same index
// there, so both lists must keep the same length and order. The index also becomes the building's
// order (from 1) and its layer (from 0).
const std::vector<std::string> HUB_BUILDINGS = {"davave_house",    "davave_village", "davave_theater",
                                                "davave_zeppelin", "davave_social",  "davave_messages",
                                                "davave_trophy"};
// One entry for each of HUB_BUILDINGS, at the same position: "davave_theater" at index 2 gets
// "theatre". A building added there without its type here would make addIslands read past the end
// of this list.
const std::vector<std::string> HUB_TYPES = {"trading_post", "crafter",  "theatre", "zeppelin",
                                            "social",       "messages", "trophy"};
// An island's size in layout units (pixels of the 2x design): its generated kingdom picture.
constexpr double ISLAND_WIDTH = 2 * KINGDOM_ISLAND_WIDTH;
// Used as it stands for the timed and hidden islands. addIslands scales the width by the kingdom's
// art scale and works out the height with kingdomIslandHeight instead.
constexpr double ISLAND_HEIGHT = 2 * KINGDOM_ISLAND_HEIGHT;

// The first kingdom after the hub is always "qel" with its cottage and village: the client and its
// tutorials name them. The later kingdoms and buildings are drawn from the pools.
constexpr const char* FIRST_KINGDOM = "qel";
// Exactly two names, since addIslands indexes them with 0 and 1. The order counts as well: the
// entry at index 1, the village, is compared by name there to give it its own unlock cost.
const std::vector<std::string> FIRST_KINGDOM_BUILDINGS = {"qel_cottage", "qel_village"};
// Drawn without repeats, by a random number modulo the names left. Reordering the list, or adding
// or removing a name, therefore changes which kingdoms a given seed picks.
const std::vector<std::string> KINGDOM_POOL = {"briarholt", "coldmere", "duskfen", "emberly", "fernwick"};
// Each later kingdom takes two different entries and puts its own key in front, so two kingdoms
// can both have a mill: "emberly_mill" and "fernwick_mill" are separate buildings.
const std::vector<std::string> BUILDING_POOL = {"mill", "tower", "chapel", "forge", "library", "harbour"};
// Five of these are drawn for a world. buildWorld and the recipes address them by position up to
// materials_[4], so the pool needs at least five names.
const std::vector<std::string> MATERIAL_POOL = {"amber",   "quill",  "lantern", "compass",
                                                "feather", "locket", "spindle", "thimble"};
// Scenes draw from this list with repeats allowed. addSceneObjects adds the object's index to the
// name, and that keeps two apples in one scene apart.
const std::vector<std::string> OBJECT_POOL = {"apple", "bell", "candle", "dice", "egg",  "fan",
                                              "glove", "hat",  "key",    "lamp", "mask", "nail"};

// The class alias that a row's object is written under: the type's name behind one common package,
// apart from the one type that has a package of its own.
std::string alias(const std::string& type) {
    if (type == "BurstlyInfoVO")
        return "r51core.nativeExtensions.Burstly.BurstlyInfoVO";
    return "com.tovrin.backend.VO." + type;
}

// A readable English text for a key the game looks up: its words in sentence case, unless the
// screens need a particular wording.
std::string textForKey(const std::string& key) {
    // Looked up first by the key as written, then by its upper-case form. The entries with
    // lower-case letters ("davave_island", "tab_title_") can be found only by the exact spelling,
    // because the second look-up holds capitals alone.
    static const std::map<std::string, std::string> wordings = {
        {"AM", "AM"},
        {"PM", "PM"},
        {"OKAY_MSG", "Okay"},
        {"YES", "Yes"},
        {"NO", "No"},
        {"ARE_YOU_SURE", "Are you sure?"},
        {"ASSETS_LOAD_FAIL", "Some pictures could not be loaded. Please refresh."},
        {"XP", "XP"},
        {"QA", "QA"},
        {"ART_UI", "Art and UI"},
        {"davave_island", "Davave Island"},
        {"tab_title_", "Tab"},
        {"COMING_SOON_", "Coming soon"},
    };
    if (auto it = wordings.find(key); it != wordings.end())
        return it->second;
    // The second look-up makes the capital entries match in any case: "okay_msg" becomes
    // "OKAY_MSG" and gets "Okay". Without it the key would fall through to the sentence below and
    // read "Okay msg".
    std::string upper = key;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (auto it = wordings.find(upper); it != wordings.end())
        return it->second;
    std::string out;
    // Turns underscores into spaces and lowers every letter but the first: "SCENE_INTRO_TEXT"
    // gives "Scene intro text". The casts to unsigned char are needed because toupper and tolower
    // are undefined for negative char values.
    for (char c : key) {
        if (c == '_') {
            out += ' ';
        } else {
            // Asks whether anything has been written yet, not whether this is the first letter.
            // After a leading underscore `out` already holds a space, so such a key gets no
            // capital.
            const bool first = out.empty();
            out += static_cast<char>(first ? std::toupper(static_cast<unsigned char>(c))
                                           : std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // A key that ends in an underscore, as the prefixes of numbered keys do, would otherwise leave
    // a space at the end: "CRAFT_TITLE_" gives "Craft title". The check for an empty string comes
    // first because a key of underscores alone is trimmed away completely.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Where else than "generic" a key is read, by its first letters.
std::vector<std::string> groupsForKey(const std::string& key) {
    namespace G = vess::datatypes;
    // Matched with the case as written, hence the separate entries for "ANDROID_" and "android_".
    // An entry need not end in an underscore: "SPEED" also takes in keys that go on with more
    // letters, such as "SPEEDUP".
    static const std::vector<std::pair<std::string, std::string>> prefixes = {
        {"TOOLTIP_", G::I18nGroupsEnum::TOOLTIP},
        {"SOCIAL", G::I18nGroupsEnum::SOCIAL},
        {"MESSAGE_CENTER_", G::I18nGroupsEnum::SOCIAL},
        {"StrangerFriendTab_", G::I18nGroupsEnum::SOCIAL},
        {"CRAFT", G::I18nGroupsEnum::CRAFTING},
        {"CATEGORY_", G::I18nGroupsEnum::CRAFTING},
        {"SPEED", G::I18nGroupsEnum::CRAFTING},
        {"TRADE", G::I18nGroupsEnum::TRADING},
        {"BUY_", G::I18nGroupsEnum::TRADING},
        {"ANDROID_", G::I18nGroupsEnum::NOTIFICATIONS},
        {"android_", G::I18nGroupsEnum::NOTIFICATIONS},
        {"SCENE_", G::I18nGroupsEnum::SCENES},
        {"LSD_", G::I18nGroupsEnum::SCENES},
        {"TOO_MANY_CLICKS", G::I18nGroupsEnum::SCENES},
        {"QUEST_", G::I18nGroupsEnum::QUEST_TEXT},
        {"NEWSPAPER_", G::I18nGroupsEnum::NEWSPAPER},
        {"davave_island", G::I18nGroupsEnum::NEWSPAPER},
        {"DAVAVE_", G::I18nGroupsEnum::DAVAVE_HOUSE},
        {"KINGDOM_PROGRESS", G::I18nGroupsEnum::DAVAVE_HOUSE},
        {"INVENTORY_TITLE", G::I18nGroupsEnum::INVENTORY},
        {"tab_title_", G::I18nGroupsEnum::INVENTORY},
    };
    // Compared as whole keys and not as prefixes, since short words such as "QA" or "DESIGN" could
    // also be the start of keys that belong elsewhere.
    static const std::set<std::string> credits = {"ART_UI",       "QA",     "PARTNERS",   "ENGINEERING",
                                                  "DESIGN",       "AUDIO",  "PRODUCTION", "ABOUT",
                                                  "LOCALIZATION", "CREDITS"};
    std::vector<std::string> out;
    // Goes through the whole list without stopping at the first match, so a key can be given more
    // than one group. rfind with position 0 tests the start of the key only and does not search
    // further in.
    for (const auto& [prefix, group] : prefixes)
        if (key.rfind(prefix, 0) == 0)
            out.push_back(group);
    if (credits.count(key))
        out.push_back(G::I18nGroupsEnum::CREDITS);
    // Empty for a key that matches nothing. buildWorld then puts its text into "generic" alone.
    return out;
}

} // namespace

// Makes one table row. `type` decides the object's class alias only; the table it lands in is the
// name given to addRow, so callers pass the same name twice. It stands outside the unnamed
// namespace, so other source files can link to it.
Value obj(const std::string& type, std::initializer_list<std::pair<const char*, Value>> fields) {
    Value v = Value::object(alias(type));
    for (const auto& [k, f] : fields)
        v.set(k, f);
    return v;
}

// The multiplication spreads neighbouring seeds apart and wraps modulo 2^32; seed 0 starts from
// state 1. The count is raised to at least 2, which makes buildWorld produce at least three
// kingdoms with the hub, and code further down reads kingdoms_[2] relying on that. Without a given
// day, today_ comes from the system clock, so whatever is built from it can differ between runs.
ContentGenerator::ContentGenerator(std::uint32_t seed, int kingdomCount, std::optional<std::int64_t> today)
    : seed_(seed), state_(seed * 2654435761u + 1u), kingdomCount_(kingdomCount < 2 ? 2 : kingdomCount),
      today_(today.value_or(todayOfSystemClock())) {
    // Runs in the body, after the members are initialised, because it already draws from state_
    // and reads kingdomCount_. The world is complete once the constructor returns.
    buildWorld();
}

// xorshift32: fixed across compilers and standard libraries, unlike the distributions.
std::uint32_t ContentGenerator::next() {
    // A state of zero would stay zero through every shift and XOR and give zeros for good, so it
    // is replaced by a fixed non-zero constant. The shifts below and their order are part of the
    // output: changing one changes the world of every seed.
    std::uint32_t x = state_ ? state_ : 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

// Creates the table with its first row and keeps the rows in the order they were added. buildWorld
// depends on that order when it takes the first or last material row as the pattern for a new one.
void ContentGenerator::addRow(const std::string& type, Value row) {
    tables_[type].push_back(std::move(row));
}

// Writes one ordinary building: its base row, five level rows (0 to 4) and their texts.
// addTimedAndHiddenIslands uses it; addIslands writes its own rows, because there the costs also
// name materials and the upgrades take time. The caller enters the building in buildings_ itself.
void ContentGenerator::addBuildingRecords(const std::string& base, const std::string& island,
                                          const BuildingRecord& b) {
    auto& en = texts_en_;
    addRow("StructureBaseTypeVO", obj("StructureBaseTypeVO", {{"key", S(base)},
                                                              {"type", S("normal")},
                                                              {"island_key", S(island)},
                                                              {"order", N(b.order)},
                                                              {"audio_name", S("BV_SFX_" + base + ".mp3")}}));
    en["structure"][base + "_title"] = b.title;
    en["structure"][base + "_desc"] = "A building of " + displayNameOf(island) + ".";
    // Each level names the next one, its price and its own reward, so the chain ends at level 4
    // with no successor and no price. With a silverStep of 50 the prices for levels 0 to 3 are
    // silver*50, 100, 150 and 200. Level 0 is the starting state and brings no XP.
    for (int level = 0; level <= 4; ++level) {
        const std::string key = base + "_" + std::to_string(level);
        addRow("StructureTypeVO",
               obj("StructureTypeVO",
                   {{"key", S(key)},
                    {"base_structure", S(base)},
                    {"level", N(level)},
                    {"image_url", S(key)},
                    {"building_url", S(key)},
                    {"upgrade_to", S(level < 4 ? base + "_" + std::to_string(level + 1) : "")},
                    {"upgrade_requirements",
                     S(level < 4 ? "silver*" + std::to_string(b.silverStep * (level + 1)) : "")},
                    {"upgrade_rewards", S(level == 0 ? "" : "xp*" + std::to_string(b.xpStep * level))},
                    {"build_prereq", S("")},
                    {"build_duration_secs", N(0)},
                    {"scaffold_url", S("")},
                    {"layer", N(b.layer)}}));
        en["structure"][key + "_upgrade"] = "Upgrade to level " + std::to_string(level + 1);
    }
}

// Adds two islands outside the run of ordinary kingdoms: they go into extraIslands_, not
// kingdoms_, so loops over kingdoms_ pass them by. Each gets its island row, its transaction item,
// its texts and one building. It draws no random numbers, so both are the same for every seed.
void ContentGenerator::addTimedAndHiddenIslands() {
    auto& en = texts_en_;
    // Key, tier and the one building's name. The tier also chooses the rest: tier 2 gets the
    // limited-time description and an event row, while tier 4 gets the hidden one and no event.
    const std::vector<std::tuple<std::string, int, std::string>> islands = {{"sunreach", 2, "lighthouse"},
                                                                            {"hollowdeep", 4, "crypt"}};
    // Out of order and past 9, so that the workshop's kingdom page, which orders by `sort` as
    // numbers, shows "hollowdeep" (9) before "sunreach" (10).
    const std::map<std::string, int> sorts = {{"sunreach", 10}, {"hollowdeep", 9}};
    for (const auto& [k, tier, building] : islands) {
        // at() throws for an island missing from `sorts`, so a new island needs an entry in both
        // lists.
        const int sort = sorts.at(k);
        extraIslands_.push_back(k);
        addRow("IslandTypeVO", obj("IslandTypeVO", {{"key", S(k)},
                                                    {"asset_key", S(k)},
                                                    {"unlock_requirements", S("")},
                                                    {"sound", S("")},
                                                    {"sort", N(sort)},
                                                    {"music", S(k + "_music")},
                                                    {"music_loop", N(1)},
                                                    {"ambience", S(k + "_ambience")},
                                                    {"ambience_loop", N(1)},
                                                    {"island_width", N(ISLAND_WIDTH)},
                                                    {"island_height", N(ISLAND_HEIGHT)},
                                                    {"revisit_music", S("")},
                                                    {"revisit_music_loop", N(0)},
                                                    {"revisit_ambience", S("")},
                                                    {"revisit_ambience_loop", N(0)},
                                                    {"tier", N(tier)},
                                                    {"expires_on", N(0)},
                                                    {"image_url", S(k + "_preview")},
                                                    {"additional_info", S("")},
                                                    {"click_audio", S(ISLAND_RECORD_CLICK)}}));
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(k)}, {"item_type", S("island")}}));
        en["island"][k + "_title"] = kingdomTitleOf(k);
        en["island"][k + "_desc"] = tier == 2 ? "Open for a limited time." : "A hidden kingdom.";
        if (tier == 2)
            // Open from the epoch to 2033 (the field is a 32-bit number): inside its window for years.
            addRow("PromotionalEventVO", obj("PromotionalEventVO", {{"key", S(k)},
                                                                    {"type", S("kingdom")},
                                                                    {"start_date", N(0)},
                                                                    {"end_date", N(2000000000.0)}}));
        // The island's key stands in front as with the other kingdoms' buildings, which gives
        // "sunreach_lighthouse" and "hollowdeep_crypt". The same name serves as the entry in
        // buildings_ and as the key of the records written below.
        const std::string base = k + "_" + building;
        buildings_[k] = {base};
        addBuildingRecords(base, k, {1, 0, 50, 10, displayNameOf(base)});
    }
}

// Runs the steps in the order their data needs: names and materials first, then islands with their
// scenes, then the content that refers to them, then the queued late texts, and last the
// placeholders. The random draws fall in that order too, so a new draw belongs after the existing
// ones if a seed is to keep its world.
void ContentGenerator::buildWorld() {
    auto& en = texts_en_;
    // Assigns the whole group, which discards anything written to "generic" before, so it has to
    // stay ahead of the other text steps. The closing pass adds with emplace and leaves these
    // wordings alone: "OKAY" stays "OK".
    en["generic"] = {{"FRIEND", "Friend"},
                     {"NUMBER_FORMATTER", ","},
                     {"OKAY", "OK"},
                     {"DISK_SPACE_LIMIT_POPUP_TITLE", "Storage full"},
                     {"DISK_SPACE_LIMIT_POPUP_MESSAGE", "Free some space on this device to go on playing."},
                     {"NETWORK_CHANGE_POPUP_TITLE", "No connection"},
                     {"NETWORK_CHANGE_POPUP_MESSAGE", "The connection to the game was lost. Please refresh."},
                     {"NEW_RELEASE_HEADER", "New Content"},
                     {"NEW_RELEASE_BODY", "New content has been released! Please refresh."},
                     {"MULTIPLE_GAME_HEADER", "Game opened elsewhere"},
                     {"MULTIPLE_GAME_BODY", "The game was opened in another session."},
                     {"NET_ISSUE_HEADER", "Slow connection"},
                     {"NET_ISSUE_BODY", "The game server is not answering. Please refresh."},
                     {"REFRESH", "Refresh"},
                     {"server_error_title", "Server error"},
                     {"server_error_body", "Please try again later."},
                     {"loading_text", "Loading %percentage%"},
                     {"one_moment", "One moment"}};
    // The keys the game looks up in one group only: the logout confirmations' and the scene popups'.
    en["social"].emplace("facebook_logout_body", "Log out of Facebook? The game starts again.");
    en["social"].emplace("gamecenter_logout_title", "Game Center");
    en["social"].emplace("gamecenter_logout_body", "Log out of Game Center? The game starts again.");
    en["social"].emplace("googleplus_logout_title", "Google Plus");
    en["social"].emplace("googleplus_logout_body", "To log out of Google Plus, use the device's settings.");
    en["scenes"].emplace("exit_hog_confirm_title", "Leave the scene?");
    en["scenes"].emplace("exit_hog_confirm_body", "What you found in this scene will be lost.");
    en["scenes"].emplace("SCENE_LOADING_TEXT", "Loading the scene");
    en["scenes"].emplace("HINT_TEXT", "Hint");

    // Kingdoms: the hub, the first kingdom, then one picked by the seed, then (for a large world)
    // the rest of the pool in the seed's order and numbered realms beyond it. The first kingdom
    // still takes its draw, so that a seed keeps its later kingdoms.
    kingdoms_ = {"davave", FIRST_KINGDOM};
    // A copy, because each drawn name is erased so that no kingdom comes twice. A kingdomCount_ of
    // 2 gives the hub, the first kingdom and one from the pool. With 7, the turns i = 1 to 5 use
    // up the five names and i = 6 adds "realm6".
    std::vector<std::string> pool = KINGDOM_POOL;
    // This result is thrown away on purpose: the draw stands for the fixed first kingdom. Removing
    // it would shift every later draw.
    next();
    for (int i = 1; i < kingdomCount_; ++i) {
        if (pool.empty()) {
            kingdoms_.push_back("realm" + std::to_string(i));
            continue;
        }
        // Must come after the check for an empty pool, since a modulo by zero is undefined. The
        // numbered realms take no draw, so what follows them starts from the same random state
        // however many there are.
        std::size_t k = next() % pool.size();
        kingdoms_.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }

    // Materials and the transaction items over them and the stats.
    std::vector<std::string> mpool = MATERIAL_POOL;
    // Picks five different materials. Their positions carry meaning later: 0 and 1 are the
    // standard recipe ingredients, 2 and 3 are what the location and the general recipe make, and
    // 4 is the extra reward of the higher levels.
    for (int i = 0; i < 5; ++i) {
        std::size_t k = next() % mpool.size();
        materials_.push_back(mpool[k]);
        mpool.erase(mpool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    int sort = 1;
    for (const auto& m : materials_) {
        // One price from 1 to 5, written in two forms: a 3 gives an ingame_cash_cost of 300 and a
        // real_cash_cost of "3". The sale value follows the position instead, from 10 for the
        // first material to 50 for the fifth, and only the first two are gifts.
        double gold = 1 + next() % 5;
        addRow("MaterialTypeVO",
               obj("MaterialTypeVO", {{"key", S(m)},
                                      {"image_path", S(m)},
                                      {"item_type", S("material")},
                                      {"inventory_sort", N(sort)},
                                      {"is_viral", N(0)},
                                      {"is_gift", N(sort <= 2 ? 1 : 0)},
                                      {"soft_currency_sale_value", N(10.0 * sort)},
                                      {"hide_from_inventory", N(0)},
                                      {"is_consumable", N(0)},
                                      {"inventory_category", S("other")},
                                      {"inventory_subcategory", S("")},
                                      {"sort", N(sort)},
                                      {"giftable_item_key", S("")},
                                      {"ingame_cash_cost", N(100.0 * gold)},
                                      {"color_value", S("0xffffff")},
                                      {"real_cash_cost", S(std::to_string(static_cast<int>(gold)))},
                                      {"max_limit", N(99)}}));
        // Materials, kingdoms and stats all appear as "key*amount" or plain keys in costs and
        // rewards, and this table gives each key its kind. Each material written in this function
        // therefore gets a transaction item under the same key beside its material row.
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(m)}, {"item_type", S("material")}}));
        en["material"][m + "_title"] = displayNameOf(m);
        ++sort;
    }
    // The ink materials: the last material's row with the category "ink".
    for (const auto& ink : inkMaterials()) {
        // Taken anew on each turn, so the first ink starts from the fifth material and the next
        // from the ink before it. That makes no difference to the outcome, as the key, picture and
        // category are set each time. It does need the material loop to have run: at() throws
        // without the table.
        Value row = tables_.at("MaterialTypeVO").back();
        row.set("key", S(ink));
        row.set("image_path", S(ink));
        row.set("inventory_category", S("ink"));
        addRow("MaterialTypeVO", row);
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(ink)}, {"item_type", S("material")}}));
    }
    // The later kingdoms' key.
    {
        // Starts from the first material's row, which is marked as a gift, so is_gift has to be
        // cleared here. Fields not set again, such as the sort position, stay those of the first
        // material.
        Value row = tables_.at("MaterialTypeVO").front();
        row.set("key", S(KINGDOM_KEY));
        row.set("image_path", S(KINGDOM_KEY));
        row.set("is_gift", N(0));
        row.set("real_cash_cost", S("3"));
        addRow("MaterialTypeVO", row);
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(KINGDOM_KEY)}, {"item_type", S("material")}}));
        en["material"][std::string(KINGDOM_KEY) + "_title"] = "Kingdom key";
        // Entered in craftMaterials_ and not in materials_, whose positions choose the recipe
        // ingredients, costs and rewards. A sixth entry there would also change the modulo that
        // spreads the upgrade costs.
        craftMaterials_.push_back(KINGDOM_KEY);
    }
    addResultTexts(en);
    addQuestBookTexts(en);
    addKingdomUnlockTexts(en);
    addUnlockPopupTexts(en);
    addCharacterLockTexts(en);
    addConversationTexts(en);
    addQuestListTexts(en);
    // The player's stats are server stats, the gold a user stat: the cost check reads energy, XP
    // and silver only as server stats.
    for (const char* stat : {"xp", "silver", "energy"})
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(stat)}, {"item_type", S("server_stat")}}));
    addRow("TransactionItemTypeVO",
           obj("TransactionItemTypeVO", {{"key", S("real_cash")}, {"item_type", S("user_stat")}}));
    // The energy that friends are asked for; not in the inventory's lists.
    {
        // Again patterned on the first material's row. The gift mark is set although that row has
        // it already, so this item does not depend on which materials the loop above marks.
        Value row = tables_.at("MaterialTypeVO").front();
        row.set("key", S("energy_gift"));
        row.set("image_path", S("energy_gift"));
        row.set("is_gift", N(1));
        row.set("hide_from_inventory", N(1));
        row.set("inventory_category", S("gift"));
        addRow("MaterialTypeVO", row);
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S("energy_gift")}, {"item_type", S("material")}}));
        en["material"]["energy_gift_title"] = "Energy gift";
    }
    addSceneLoopTexts(en);
    addProgressionPopupTexts(en);
    // A kingdom's key is a transaction item of its own, as recipe_kingdom below names a kingdom
    // directly as its output. The timed and hidden islands get the same row in their own step.
    for (const auto& k : kingdoms_)
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(k)}, {"item_type", S("island")}}));

    // Levels: XP needed to reach each level, growing. From level 4 on, an even level brings a
    // material beside its coins, so that the level-up popup shows two rewards and the refill.
    double xp = 0;
    // The row is written before `xp` grows, so level 1 needs 0, level 2 needs 100, level 3 needs
    // 300 and level 4 needs 600. Level 4's reward reads silver*200 plus two of materials_[4];
    // level 5 has only silver*250.
    for (int level = 1; level <= 20; ++level) {
        std::string reward = "silver*" + std::to_string(level * 50);
        if (level >= 4 && level % 2 == 0)
            reward += "," + materials_[4] + "*2";
        addRow("LevelTypeVO",
               obj("LevelTypeVO", {{"level", N(level)}, {"xp_to_lvl", N(xp)}, {"reward", S(reward)}}));
        xp += 100.0 * level;
    }

    // Has to run before addSceneVocabulary, which reads the first building of the first kingdom
    // out of buildings_. It also fills scenes_, which the ink loop below goes through.
    addIslands();
    addSceneModes();
    addSceneVocabulary();
    // The first scene of every location also lists an ink, never drawn (probability 0).
    std::size_t inks = 0;
    // The length test keeps size() - 7 from wrapping below zero and asks for at least one
    // character before the suffix. The loop comes after addSceneVocabulary and so takes in
    // "theater_scene1" as well. The counter moves on with each match, which makes the two inks
    // alternate from scene to scene.
    for (const auto& scene : scenes_)
        if (scene.size() > 7 && scene.compare(scene.size() - 7, 7, "_scene1") == 0)
            addRow("SceneRewardVO", obj("SceneRewardVO", {{"scene", S(scene)},
                                                          {"rewardTypeKey", S(inkMaterials()[inks++ % 2])},
                                                          {"amount", N(1)},
                                                          {"max_amount", N(1)},
                                                          {"min_amount", N(1)},
                                                          {"probability", S("0")}}));
    addTimedAndHiddenIslands();
    {
        // After the timed and hidden islands, so that they get their names too.
        std::vector<std::string> islands = kingdoms_;
        // The extra islands are added to a local copy. Adding them to kingdoms_ itself would pull
        // them into the later steps that count or index the ordinary kingdoms.
        islands.insert(islands.end(), extraIslands_.begin(), extraIslands_.end());
        addStructureIslandTexts(en, islands);
    }
    addHubContent();
    addHubPagesContent();
    addOverlayAndNavigationTexts(en);

    addQuests();
    addQuestColumnRules();
    for (auto& row : conversationRules()) {
        addRow("RuleVO", std::move(row));
    }
    addSceneTileBuildings();
    addCraftDetailsItems();

    // Achievements.
    addRow("AchievementTypeVO", obj("AchievementTypeVO", {{"id", N(1)},
                                                          {"key", S("first_scene")},
                                                          {"google_key", S("")},
                                                          {"threshold", N(1)},
                                                          {"achievement_category", S("scene_complete")},
                                                          {"category_specific_data", S("")},
                                                          {"image_url", S("first_scene")},
                                                          {"show_link", N(0)},
                                                          {"order", N(1)}}));
    addRow("MacroAchievementTypeVO",
           obj("MacroAchievementTypeVO", {{"id", N(1)},
                                          {"key", S("explorer")},
                                          {"image_url", S("explorer")},
                                          {"achievement_type_keys", S("first_scene")},
                                          {"achievement_prereq_keys", S("")},
                                          {"sort", N(1)}}));
    en["achievement"]["explorer_title"] = "Explorer";

    // Recipes of the four kinds and trades.
    auto recipe = [&](const std::string& type, const std::string& key, const std::string& out, int order,
                      std::initializer_list<std::pair<const char*, Value>> extra) {
        // The standard recipe: one each of the first two materials, shown in the first kingdom,
        // with 30 seconds for every step of `order`, so order 1 takes "30" and order 4 takes
        // "120". The title text is simply the recipe's key.
        Value v = obj(type, {{"key", S(key)},
                             {"text_recipe_hint", S("")},
                             {"craft_displaying_recipe", S("")},
                             {"ingredients_list", S(materials_[0] + "*1," + materials_[1] + "*1")},
                             {"start_date", S("")},
                             {"end_date", S("")},
                             {"unlock_level", N(1)},
                             {"crafting_output", S(out)},
                             {"kingdom", S(kingdoms_[1])},
                             {"order", N(order)},
                             {"crafting_time", S(std::to_string(30 * order))}});
        // Applied after the standard fields, so an extra may either add a column or take the place
        // of one. The key's recipe uses both: it adds island_type_key and swaps the two
        // ingredients for one of the second material.
        for (const auto& [f, val] : extra)
            v.set(f, val);
        addRow(type, v);
        en["crafting"][key + "_title"] = key;
    };
    // Its output, materials_[2], is the crafted material that addIslands asks for at the third
    // kingdom's first two buildings and at the hub's locked building. Another output here would
    // cut the workshop off from those costs.
    recipe("CraftingRecipeQuestVO", "recipe_location", materials_[2] + "*1", 1,
           {{"crafter_displaying_recipe", S("")}});
    // The kind is chosen by the table name: each call writes into the table of its recipe type.
    // This one makes the third kingdom itself, where the next one makes the key that opens a
    // kingdom.
    recipe("CraftingRecipeIslandVO", "recipe_kingdom", kingdoms_[2], 2,
           {{"island_type_key", S(kingdoms_[2])}});
    // Every locked kingdom asks for the key, which the workshop crafts with a recipe of the crafting
    // type "kingdom_unlock" from the second material, of which a new player holds two.
    if (kingdoms_.size() > 2)
        recipe("CraftingRecipeIslandVO", std::string("recipe_unlock_") + KINGDOM_KEY,
               std::string(KINGDOM_KEY) + "*1", 5,
               {{"island_type_key", S(kingdoms_[2])}, {"ingredients_list", S(materials_[1] + "*1")}});
    recipe("CraftingRecipeGeneralVO", "recipe_general", materials_[3] + "*1", 4, {});
    addCraftContent();
    addCraftDetailsPages();
    addTierFourContent();
    addKingdomArcsContent();
    addKingdomPageContent();
    addTradingContent();
    addInventoryContent();
    addMessageCenterContent();
    addInviteTabsContent();
    addPickerContent();
    addHelpingContent();
    addMessageScreensContent();
    addNotificationsContent();
    addAchievementsContent();
    addTutorialDialoguesContent();

    // Comes after the content steps because it reads their results: the hub page rows take
    // materials_ and the second entry of kingdoms_, and the animation rows take that kingdom's
    // first building.
    addRulesAndSmallTables();

    // Text writers that were put off until the rest of the content stands. They run before the
    // placeholder pass, so a key they write with emplace is still free. The list is emptied
    // afterwards so that none of them can run twice.
    for (const auto& write : lateTexts_)
        write();
    lateTexts_.clear();
    // A text for every key the game looks up, in "generic" and in the groups that read it too. This
    // comes last: a placeholder written first would stand in the way of the wordings the content
    // writes after it ("Scene intro text" over "Find every hidden object."). The connection probe's
    // address stays empty so that the start-up's own probe setting holds.
    for (const char* key : vess::datatypes::I18nKeysEnum::ALL) {
        // emplace leaves an existing entry as it is, so this text reaches only the groups that
        // still lack the key. One key can therefore keep a particular wording in one group and get
        // the placeholder in another.
        const std::string text = std::string(key) == "NETWORK_TEST_CONNECT_URL" ? "" : textForKey(key);
        en["generic"].emplace(key, text);
        for (const auto& group : groupsForKey(key))
            en[group].emplace(key, text);
    }
    // Every text group of the game is in the file, also those no generated record reads.
    for (const char* group : vess::datatypes::I18nGroupsEnum::ALL)
        if (en[group].empty())
            en[group].emplace(group, textForKey(group));
}

// Islands, their buildings and levels, locations and scenes.
void ContentGenerator::addIslands() {
    // Kingdom 0 is the hub with its seven fixed buildings and no scenes from here. Each later
    // kingdom gets two buildings with two scenes each. Such a kingdom takes 34 draws, two for its
    // buildings and eight for each of its four scenes, while the hub takes none.
    auto& en = texts_en_;
    for (std::size_t ki = 0; ki < kingdoms_.size(); ++ki) {
        const std::string& k = kingdoms_[ki];
        // The position in kingdoms_ decides how an island is locked: the hub and the first kingdom
        // after it are open, and each later one asks for one kingdom key. The same index is the
        // island's sort value and chooses the scale of its art.
        bool hub = ki == 0;
        addRow("IslandTypeVO",
               obj("IslandTypeVO",
                   {{"key", S(k)},
                    {"asset_key", S(k)},
                    {"unlock_requirements", S(hub || ki == 1 ? "" : std::string(KINGDOM_KEY) + "*1")},
                    {"sound", S("")},
                    {"sort", N(static_cast<double>(ki))},
                    {"music", S(k + "_music")},
                    {"music_loop", N(1)},
                    {"ambience", S(k + "_ambience")},
                    {"ambience_loop", N(1)},
                    {"island_width", N(ISLAND_WIDTH * kingdomArtScale(ki))},
                    {"island_height", N(2.0 * kingdomIslandHeight(kingdomArtScale(ki)))},
                    {"revisit_music", S("")},
                    {"revisit_music_loop", N(0)},
                    {"revisit_ambience", S("")},
                    {"revisit_ambience_loop", N(0)},
                    {"tier", N(1)},
                    {"expires_on", N(0)},
                    {"image_url", S(k + "_preview")},
                    {"additional_info", S("")},
                    {"click_audio", S(ISLAND_RECORD_CLICK)}}));
        en["island"][k + "_title"] = hub ? "Davave" : kingdomTitleOf(k);
        en["island"][k + "_desc"] = hub ? "Your home island." : "A kingdom waiting to be explored.";

        std::vector<std::string> bases;
        if (hub) {
            bases = HUB_BUILDINGS;
        } else {
            // A fresh copy for each kingdom, so a building can occur again in another kingdom but
            // not twice in the same one.
            std::vector<std::string> bpool = BUILDING_POOL;
            for (int i = 0; i < 2; ++i) {
                // Also drawn for the first kingdom, whose names are fixed and ignore the result.
                // The draw keeps that kingdom's share of the random stream the same as any
                // other's.
                std::size_t b = next() % bpool.size();
                bases.push_back(ki == 1 ? FIRST_KINGDOM_BUILDINGS[static_cast<std::size_t>(i)]
                                        : k + "_" + bpool[b]);
                bpool.erase(bpool.begin() + static_cast<std::ptrdiff_t>(b));
            }
        }
        // Entered before the rows are written. addSceneVocabulary and the animation rows later
        // take the first entry of the first kingdom from here, so the order within `bases`
        // matters.
        buildings_[k] = bases;
        for (std::size_t bi = 0; bi < bases.size(); ++bi) {
            const std::string& base = bases[bi];
            // Only the hub's buildings have special types, and HUB_TYPES may be indexed only for
            // them, since `bi` follows HUB_BUILDINGS there.
            std::string type = hub ? HUB_TYPES[bi] : "normal";
            addRow("StructureBaseTypeVO",
                   obj("StructureBaseTypeVO", {{"key", S(base)},
                                               {"type", S(type)},
                                               {"island_key", S(k)},
                                               {"order", N(static_cast<double>(bi + 1))},
                                               {"audio_name", S("BV_SFX_" + base + ".mp3")}}));
            en["structure"][base + "_title"] = displayNameOf(base);
            en["structure"][base + "_desc"] = "A building of " + displayNameOf(k) + ".";
            for (int level = 0; level <= 4; ++level) {
                std::string key = base + "_" + std::to_string(level);
                std::string upgrade = level < 4 ? base + "_" + std::to_string(level + 1) : "";
                // The standard price shifts one material further with each building and level:
                // building 1 at level 2 asks for three of materials_[3] and silver*300. The last
                // level has no price. The cases below replace the whole string, and only for level
                // 0, so they change what unlocking costs and leave the later upgrades alone.
                std::string cost = level < 4 ? materials_[(bi + level) % materials_.size()] + "*" +
                                                   std::to_string(level + 1) + ",silver*" +
                                                   std::to_string(100 * (level + 1))
                                             : "";
                // The first kingdom's first building, locked, asks for the kingdom's own material.
                if (ki == 1 && bi == 0 && level == 0)
                    cost = std::string(FIRST_KINGDOM_MATERIAL) + "*1,silver*100";
                // The third kingdom's buildings are unlocked with the workshop's crafted material
                // (the location recipe's output), the second of them with three.
                if (ki == 2 && level == 0 && bi < 2)
                    cost = materials_[2] + "*" + (bi == 0 ? "1" : "3") + ",silver*100";
                // The hub's zeppelin starts locked: a new player holds the crafted material it takes.
                if (base == NEW_PLAYER_LOCKED_HUB_BUILDING && level == 0)
                    cost = materials_[2] + "*1";
                // The locked village asks for the tutorial's basket, which puts the basket's recipe
                // on the first kingdom's workshop page for a new player, and for the kingdom's own
                // material, which the new player holds: the tutorial's unlock spends it, so that the
                // page offers its recipe afterwards.
                if (base == FIRST_KINGDOM_BUILDINGS[1] && level == 0)
                    cost = "quenna_basket*1," + std::string(FIRST_KINGDOM_MATERIAL) + "*1";
                // A row describes its level and the step to the next one: `upgrade_to` and the
                // price lead onwards, while the XP and the building time belong to the level
                // itself. Level 3 gives xp*75 and takes 30 seconds; level 0 gives nothing and
                // takes no time.
                addRow("StructureTypeVO",
                       obj("StructureTypeVO",
                           {{"key", S(key)},
                            {"base_structure", S(base)},
                            {"level", N(level)},
                            {"image_url", S(key)},
                            {"building_url", S(key)},
                            {"upgrade_to", S(upgrade)},
                            {"upgrade_requirements", S(cost)},
                            {"upgrade_rewards", S(level == 0 ? "" : "xp*" + std::to_string(25 * level))},
                            {"build_prereq", S("")},
                            {"build_duration_secs", N(level == 0 ? 0 : 10 * level)},
                            {"scaffold_url", S("")},
                            {"layer", N(static_cast<double>(bi))}}));
                en["structure"][key + "_upgrade"] = "Upgrade to level " + std::to_string(level + 1);
            }
            // Hub buildings end here and get no location or scenes from this loop. The theatre
            // does hold a scene, so addSceneVocabulary writes its location row itself.
            if (hub) {
                addRow("DavaveBuildingVO",
                       obj("DavaveBuildingVO", {{"structure_base_key", S(base)},
                                                {"upgrade_parameter", S("score")},
                                                {"threshold_range", S(hubBuildingRanges(base))}}));
                en["davave_building"][base + "_name"] = displayNameOf(base);
                continue;
            }
            // One location a building, named by the building's base key as the scene lookup finds it;
            // two scenes a location, whose names keep the "<building>_location_" prefix.
            const std::string& loc = base;
            // The scenes carry a longer prefix than their location: the location is "qel_cottage"
            // and its first scene "qel_cottage_location_scene1". The ending "_scene1" is also what
            // the ink loop in buildWorld looks for.
            const std::string scenePrefix = base + "_location";
            for (int si = 0; si < 2; ++si) {
                std::string scene = scenePrefix + "_scene" + std::to_string(si + 1);
                // Entered before the row is built, because the row and the titles use the new size
                // as the scene's number. The first scene is 1 and the count runs on across all
                // kingdoms.
                scenes_.push_back(scene);
                // The first scene of a location is open and the second costs one material: the
                // first kingdom's own for its first building, otherwise materials_[0] or
                // materials_[1] after the building's position. The energy needed to play,
                // energy*10, agrees with the energy_cost of 10 in the location row below.
                addRow("SceneVO",
                       obj("SceneVO", {{"name", S(scene)},
                                       {"kind", S("regular")},
                                       {"location", S(loc)},
                                       {"transition", S("")},
                                       {"asset_path", S(scene)},
                                       {"sound", S("")},
                                       {"width", N(2048)},
                                       {"height", N(1536)},
                                       {"rewards", S("xp*20,silver*50")},
                                       {"lsd_info", S("")},
                                       {"root_scene", S("")},
                                       {"intro_sfx", S("")},
                                       {"object_sfx_list", S("")},
                                       {"on_complete_sfx", S("")},
                                       {"unlock_requirements",
                                        S(si == 0              ? ""
                                          : ki == 1 && bi == 0 ? std::string(FIRST_KINGDOM_MATERIAL) + "*1"
                                                               : materials_[bi % materials_.size()] + "*1")},
                                       {"music", S(k + "_music")},
                                       {"music_loop", N(1)},
                                       {"ambience", S("")},
                                       {"ambience_loop", N(0)},
                                       {"sceneTier", N(1)},
                                       {"is_tutorial", B(false)},
                                       {"global_order", N(static_cast<double>(scenes_.size()))},
                                       {"theme", S("")},
                                       {"hidden_items_amount", S("5")},
                                       {"reward_base_score", S("1000")},
                                       {"requirements", S("energy*10")}}));
                // The title goes into two text groups, "scene" and "scenes", as it does in
                // addSceneVocabulary. A changed title has to be changed in both.
                en["scene"][scene + "_title"] = "Scene " + std::to_string(scenes_.size());
                en["scenes"][scene + "_title"] = "Scene " + std::to_string(scenes_.size());
                en["scene"][scene + "_desc"] = "Find the hidden objects.";
                // Eight draws with repeats allowed, so the same object may stand in a scene more
                // than once. The number is part of the random stream: one object more or less
                // would change every kingdom that follows.
                std::vector<std::string> pool;
                for (int oi = 0; oi < 8; ++oi)
                    pool.push_back(OBJECT_POOL[(next() % OBJECT_POOL.size())]);
                addSceneObjects(scene, pool);
                // The reward material follows the scene's number within its location: the first
                // scene gives materials_[0] and the second materials_[1], in every kingdom.
                addRow("SceneRewardVO",
                       obj("SceneRewardVO", {{"scene", S(scene)},
                                             {"rewardTypeKey", S(materials_[si % materials_.size()])},
                                             {"amount", N(1)},
                                             {"max_amount", N(2)},
                                             {"min_amount", N(1)},
                                             {"probability", S("0.5")}}));
            }
            // The client lists a location's scenes itself, from each scene's `location`.
            addRow("LocationVO",
                   obj("LocationVO",
                       {{"name", S(loc)}, {"base_structure_key", S(base)}, {"energy_cost", N(10)}}));
            en["location"][loc + "_title"] = displayNameOf(base);
        }
    }
}

// Rules, A/B tests and the small tables.
void ContentGenerator::addRulesAndSmallTables() {
    // Rules here are numbered from 1 without gaps: the 16 game rules take ids 1 to 16 and the
    // social rewards 17 to 21. The stage video rule has 900 and addSceneVocabulary counts from
    // 1000, so a rule added to the list moves the ids behind it but stays clear of those ranges.
    auto& en = texts_en_;
    int ruleId = 1;
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"energy_regen_secs", "180"},
             {"max_energy", "100"},
             // The energy rules once for phones and tablets and once for the desktop, alike, so the
             // meter counts the same on either.
             {"maximum_energy_mobile", std::to_string(MAXIMUM_ENERGY)},
             {"energy_regenerate_amount_mobile", std::to_string(ENERGY_REGENERATE_AMOUNT)},
             {"energy_regenerate_interval_mobile", std::to_string(ENERGY_REGENERATE_INTERVAL)},
             {"maximum_energy_fb", std::to_string(MAXIMUM_ENERGY)},
             {"energy_regenerate_amount_fb", std::to_string(ENERGY_REGENERATE_AMOUNT)},
             {"energy_regenerate_interval_fb", std::to_string(ENERGY_REGENERATE_INTERVAL)},
             // The HUD menu: the badge and the message centre from level 3; the gifts page from 3 friends.
             {"min_level_show_message_notice", "3"},
             {"min_friends_to_default_gift", "3"},
             {"craft_speedup_gold_per_min", "1"},
             {"upgrade_reward", "silver*10"},
             // Seconds without a touch on the map before an idle popup is offered.
             {"idle_popup_time", "60"},
             // The out-of-energy popup's packs, and the most energy a pack may bring a player to.
             {"outoffuel_popup_small", "energy_3"},
             {"outoffuel_popup_large", "energy_6"},
             {"energy_by_item_max", "100"}})
        addRow("RuleVO", obj("RuleVO", {{"id", N(ruleId++)},
                                        {"group", S("game")},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));
    // The social scenes' gems for each mastery level reached.
    for (int level = 1; level <= 5; ++level)
        addRow("RuleVO", obj("RuleVO", {{"id", N(ruleId++)},
                                        {"group", S("mastery_social_reward")},
                                        {"key", S("mastery_social_reward_" + std::to_string(level))},
                                        {"title", S("mastery_social_reward")},
                                        {"value", S("real_cash*" + std::to_string(level))},
                                        {"boost_transform", S("")}}));
    // Every player gets a test's first value: no ready-to-start popup (the scripts play on), and
    // no post-game ad.
    for (const auto& [key, name, values] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"full_screen", "ready to start in full screen", "0,1"},
             {"is_burstly_enabled", "post-game ads", "1,2"}})
        addRow("ABTestsVO", obj("ABTestsVO", {{"key", S(key)},
                                              {"abtest_name", S(name)},
                                              {"abtest_key", S(key)},
                                              {"values", S(values)},
                                              {"default_value", S(values.substr(0, 1))},
                                              {"multiplier_type", S("absolute")}}));
    // Written apart from the tests above, whose default is cut from the list as its first
    // character. That works for "0,1" and "1,2", but would turn "10,8" into "1".
    addRow("ABTestsVO", obj("ABTestsVO", {{"key", S("scene_energy")},
                                          {"abtest_name", S("scene energy cost")},
                                          {"abtest_key", S("scene_energy")},
                                          {"values", S("10,8")},
                                          {"default_value", S("10")},
                                          {"multiplier_type", S("absolute")}}));
    // Ties the test above to the data: ab_tests_key has to equal that test's key, and the table
    // and column have to be those of the location rows. These hold an energy_cost of 10, the same
    // as the test's default.
    addRow("StaticDataABTestMappingVO", obj("StaticDataABTestMappingVO", {{"ab_tests_key", S("scene_energy")},
                                                                          {"table_name", S("LocationVO")},
                                                                          {"column_name", S("energy_cost")},
                                                                          {"row_filter_column_name", S("")},
                                                                          {"row_filter_column_value", S("")},
                                                                          {"operation", S("replace")}}));
    addRow("NewspaperVO", obj("NewspaperVO", {{"category", S("news")},
                                              {"text_title", S("welcome")},
                                              {"action_type", S("none")},
                                              {"action_data", S("")},
                                              {"image_url", S("welcome")}}));
    // The newspaper's banners and rules.
    for (auto& [table, row] : hubPageRows(materials_, kingdoms_.at(1)))
        addRow(table, std::move(row));
    addAccountTexts(texts_en_);
    addRow("PromotionalEventVO",
           obj("PromotionalEventVO",
               {{"key", S("spring_fair")}, {"type", S("sale")}, {"start_date", N(0)}, {"end_date", N(0)}}));
    addRow("BannedWordsTypeVO", obj("BannedWordsTypeVO", {{"id", N(1)}, {"banned_word", S("badword")}}));
    // notification_text holds a text key and not the wording, which stands under that key in the
    // "notifications" group just below. Renaming one means renaming the other.
    addRow("DeviceNotificationsVO",
           obj("DeviceNotificationsVO", {{"key", S("crafting_complete")},
                                         {"notification_type", S("local")},
                                         {"notification_text", S("crafting_complete")},
                                         {"blackout", S("send_after_blackout")}}));
    en["notifications"]["crafting_complete"] = "Your crafting is complete!";
    // The energy meter's countdown ("+1 in 04:59") and the counters' tooltips.
    en["generic"]["HUD_IN"] = "in";
    // The part between the percent signs is a place for a number and has to stay spelled that way,
    // as in "Loading %percentage%" of the generic texts.
    en["tooltip"]["TOOLTIP_TEXT_EXPERIENCE"] = "%x% XP to the next level";
    en["tooltip"]["TOOLTIP_TEXT_ENERGY_BAR"] = "Energy: tap for more";
    en["tooltip"]["TOOLTIP_TEXT_GEMS_BAR"] = "Gems: tap for more";
    // The HUD menu's buttons.
    en["generic"]["HUD_PLAY"] = "Play";
    en["generic"]["HUD_SOCIAL"] = "Social";
    en["generic"]["HUD_CRAFT"] = "Craft";
    addAdZonesContent();
    // The hub ink popup is the one idle popup there is.
    addRow("IdlePopupVO", obj("IdlePopupVO", {{"key", S("VovidavuPopup")},
                                              {"no_of_times_per_session", N(1)},
                                              {"no_of_times_popup_shown", N(0)}}));
    addRow(
        "SubtitleVO",
        obj("SubtitleVO", {{"i18n_key", S("intro_line1")}, {"start_time", N(0)}, {"video_id", S("intro")}}));
    en["subtitles"]["intro_line1"] = "Long ago, on the island of Davave...";
    // The row carries only the key, start and video. The wording goes into the "subtitles" group
    // under the same key, as for the intro line above.
    for (const auto& line : storySubtitleLines()) {
        addRow("SubtitleVO", obj("SubtitleVO", {{"i18n_key", S(line.key)},
                                                {"start_time", N(line.start)},
                                                {"video_id", S(line.videoId)}}));
        en["subtitles"][line.key] = line.text;
    }
    // The devices that may use the GPU video plane (none of the desktop's).
    addRow("RuleVO", obj("RuleVO", {{"id", N(900)},
                                    {"group", S("stage_video")},
                                    {"key", S("stagevideo_whitelist")},
                                    {"title", S("stagevideo_whitelist")},
                                    {"value", S("Nexus 7, SM-T810 ,Pixel C")},
                                    {"boost_transform", S("")}}));
    addRow("AnimationTypeVO", obj("AnimationTypeVO", {{"object_name", S("davave_house")},
                                                      {"animation_type", S("idle")},
                                                      {"action_type", S("loop")},
                                                      {"parent_key", S("")},
                                                      {"click_sound", S("")}}));
    // A hub building that waves now and then (every 20 to 25 seconds) and nods when tapped.
    for (const auto& [label, action] : {std::pair<const char*, const char*>{"wave", "random_20|5"},
                                        std::pair<const char*, const char*>{"nod", "click"}})
        addRow("AnimationTypeVO", obj("AnimationTypeVO", {{"object_name", S("body")},
                                                          {"animation_type", S(label)},
                                                          {"action_type", S(action)},
                                                          {"parent_key", S("davave_village")},
                                                          {"click_sound", S("")}}));
    // The first building of the first kingdom after the hub animates its picture's parts: taps on
    // "body" (listed twice: the later label is the one the part's map gives) and "smoke", idle
    // animations with their wait ranges in seconds (one reversed), and a row whose action only
    // shares "rand" with the idle kind.
    {
        // For the first kingdom this is "qel_cottage", the name its animation rows carry as their
        // parent. at() makes a call before addIslands fail with an exception instead of quietly
        // inventing an empty building list.
        const std::string& base = buildings_.at(kingdoms_.at(1)).front();
        struct Anim {
            const char* part;
            const char* label;
            const char* action;
        };
        // The order of these rows is data too: addRow keeps it, so for taps on "body" the label
        // "bounce" stays behind "shake".
        for (const Anim& a : {Anim{"body", "shake", "click"}, Anim{"smoke", "puff", "click"},
                              Anim{"body", "bounce", "click"}, Anim{"smoke", "drift", "random_2|6"},
                              Anim{"body", "blink", "random_10|4"}, Anim{"smoke", "swirl", "randing"}})
            addRow("AnimationTypeVO", obj("AnimationTypeVO", {{"object_name", S(a.part)},
                                                              {"animation_type", S(a.label)},
                                                              {"action_type", S(a.action)},
                                                              {"parent_key", S(base)},
                                                              {"click_sound", S("")}}));
    }
    addViralTemplates();
    addFirstStartContent();
    addRow("VazViralVO", obj("VazViralVO", {{"viral_type", S("story")},
                                            {"key", S("level_up")},
                                            {"title_text", S("level_up_title")},
                                            {"viral_image", S("level_up")},
                                            {"description_text", S("level_up_desc")}}));
    addRow("CityLayoutTypeVO", obj("CityLayoutTypeVO", {{"key", S("default")}, {"layout_url", S("")}}));
}

// Objects of a scene: symbol names (before the first "_") unique in the scene, the difficulties in
// turn, one "never", and one deliberate namesake group of three that shares a title.
void ContentGenerator::addSceneObjects(const std::string& scene, const std::vector<std::string>& pool) {
    // Mostly easy, so that a beginner's choice (easy objects only) finds enough of them.
    static const char* const DIFFICULTIES[] = {"easy", "easy", "medium", "easy",
                                               "hard", "easy", "easy",   "never"};
    // Writes one row and one title for each entry of `pool` and draws nothing itself. The caller
    // picks the objects, at random in addIslands and as a fixed list in addSceneVocabulary. With
    // eight objects the difficulties come out as five easy, one medium, one hard and one "never",
    // and the five easy ones match the hidden_items_amount of the scenes written here.
    auto& en = texts_en_;
    for (std::size_t oi = 0; oi < pool.size(); ++oi) {
        // The index appears twice so that both the symbol and the full name are unique even when
        // the pool repeats an object: two apples at 0 and 4 become "apple0_0" and "apple4_4", with
        // the symbols "apple0" and "apple4".
        const std::string name = pool[oi] + std::to_string(oi) + "_" + std::to_string(oi);
        // Keeps the part before the underscore, in the objects' order. It has to be built just
        // like the start of `name`, or the recorded symbols would no longer belong to the object
        // rows.
        sceneSymbols_[scene].push_back(pool[oi] + std::to_string(oi));
        addRow("SceneObjectVO", obj("SceneObjectVO", {{"name", S(name)},
                                                      {"scene", S(scene)},
                                                      {"difficulty", S(DIFFICULTIES[oi % 8])},
                                                      {"kind", S("normal")},
                                                      {"duplicate", N(0)}}));
        // Objects 0, 3 and 6 (easy) are namesakes: one tile for the three of them.
        // Every other title is numbered, so that no other namesakes arise by chance.
        const std::string title = oi % 3 == 0 && oi < 7 ? pool[0] : pool[oi] + " " + std::to_string(oi);
        // Objects 0, 3 and 6 take the first object's plain name, so in the fixed list the dice at
        // 3 and the glove at 6 are also called "apple". The others read like "bell 1". The limit
        // of 7 keeps the group at three when a pool is longer: object 9 would be numbered.
        en["scene_objects"][name + "_title"] = title;
    }
}

// The first kingdom's scenes of every kind: a silhouette and an inkling scene, the three special
// kinds (the keyword kind as a chain of three modules), a revisit and a tier-4 scene; the theatre's
// scheduled scene; reward rows with the two faults the client skips.
void ContentGenerator::addSceneVocabulary() {
    // Adds ten fixed scenes and the rules that go with them. It needs addIslands to have run,
    // since it takes the first kingdom's first building as the place of nine of them. It makes no
    // draws.
    auto& en = texts_en_;
    const std::string& kingdom = kingdoms_[1];
    const std::string& location = buildings_[kingdom][0];
    // The same prefix as addIslands uses, "qel_cottage_location" for the first kingdom. The title
    // code below cuts it off again to find each scene's own part.
    const std::string loc = location + "_location";
    struct Vocab {
        std::string name, kind, location, transition, root, theme, lsdInfo;
    };
    // Each module's `transition` names the one after it, and the second and third point back to
    // the first as their root. The first has no root and the third no transition, which closes the
    // chain.
    const std::string chain = loc + "_keyword";
    // The entries are filled by position and every field of Vocab is a string, so two swapped
    // values would still compile. The order is name, kind, location, transition, root, theme,
    // lsdInfo.
    const std::vector<Vocab> scenes = {
        {loc + "_silhouette", "std", location, "", "", "", ""},
        {loc + "_inkling", "inkling", location, "", "", "", ""},
        {chain + "1", "lsd_keyword", location, chain + "2", "", "", "objCount:2,probability:100"},
        {chain + "2", "lsd_keyword", location, chain + "3", chain + "1", "", "objCount:2,probability:100"},
        {chain + "3", "lsd_keyword", location, "", chain + "1", "", "objCount:2,probability:100"},
        {loc + "_timed", "lsd_timed", location, "", "", "", "times:[30,45];probability:60"},
        {loc + "_combo", "lsd_combo_trigger", location, "", "", "", "combo:3,probability:100"},
        {loc + "_revisit", "regular", location, "", "", "revisit", ""},
        {loc + "_tier4", "regular", location, "", "", kingdoms_.back(), ""},
        {"theater_scene1", "regular", "davave_theater", "", "", "", ""},
    };
    // These scenes are ordered from 100 upwards. addIslands numbers its own from 1, four for each
    // kingdom after the hub, so the two ranges stay apart for up to 24 such kingdoms.
    std::size_t order = 100;
    for (const auto& v : scenes) {
        scenes_.push_back(v.name);
        // Sets fewer columns than the scene rows of addIslands: the sound, music and ambience
        // columns are left out altogether, not written as empty. Code that goes through the scene
        // table meets rows of both shapes.
        addRow("SceneVO", obj("SceneVO", {{"name", S(v.name)},
                                          {"kind", S(v.kind)},
                                          {"location", S(v.location)},
                                          {"transition", S(v.transition)},
                                          {"asset_path", S(v.name)},
                                          {"width", N(2048)},
                                          {"height", N(1536)},
                                          {"rewards", S("xp*20,silver*50")},
                                          {"lsd_info", S(v.lsdInfo)},
                                          {"root_scene", S(v.root)},
                                          {"unlock_requirements", S("")},
                                          {"sceneTier", N(1)},
                                          {"is_tutorial", B(false)},
                                          {"global_order", N(static_cast<double>(order++))},
                                          {"theme", S(v.theme)},
                                          {"hidden_items_amount", S("5")},
                                          {"reward_base_score", S("1000")},
                                          {"requirements", S("energy*10")}}));
        // The location's scenes are titled by their own part of the key ("_keyword2" → "Keyword 2"),
        // the revisit scene by its kingdom as every later kingdom's is; the theatre's keeps its key.
        std::string title = v.name;
        // Tested before the prefix, because the revisit scene's name also begins with the
        // location's and would otherwise be titled "Revisit".
        if (v.theme == "revisit") {
            title = "Memories of " + displayNameOf(kingdom);
        } else if (v.name.rfind(loc + "_", 0) == 0) {
            // Cuts off the prefix and its underscore, so "qel_cottage_location_tier4" leaves
            // "tier4", which textForKey turns into "Tier4" and the step below into "Tier 4". Only
            // the last character is parted from the word, so a number of two digits would be split
            // in the middle.
            title = textForKey(v.name.substr(loc.size() + 1));
            if (!title.empty() && std::isdigit(static_cast<unsigned char>(title.back())))
                title.insert(title.size() - 1, " ");
        }
        en["scene"][v.name + "_title"] = title;
        en["scenes"][v.name + "_title"] = title;
        // A fixed list and not a draw, so these scenes are the same for every seed and the random
        // stream stays where addIslands left it, apart from what other steps draw.
        addSceneObjects(v.name, {"apple", "bell", "candle", "dice", "egg", "fan", "glove", "hat"});
        // One piece of the first material with probability 1, where the ordinary scenes give one
        // or two at 0.5. The reward of these scenes therefore does not hang on chance.
        addRow("SceneRewardVO", obj("SceneRewardVO", {{"scene", S(v.name)},
                                                      {"rewardTypeKey", S(materials_[0])},
                                                      {"amount", N(1)},
                                                      {"max_amount", N(1)},
                                                      {"min_amount", N(1)},
                                                      {"probability", S("1")}}));
    }
    // The chain's first module already has a complete reward row from the loop, so this one
    // without a reward key stands beside a good one. The row after it has a proper material but
    // names a scene that is not in the scene table.
    addRow("SceneRewardVO", obj("SceneRewardVO", {{"scene", S(chain + "1")}, {"rewardTypeKey", S("")}}));
    addRow("SceneRewardVO",
           obj("SceneRewardVO", {{"scene", S("no_such_scene")}, {"rewardTypeKey", S(materials_[1])}}));
    // addIslands leaves the hub's buildings before it writes locations, so "theater_scene1" would
    // have no location row without this one. The key is the building's own, as for the other
    // locations.
    addRow("LocationVO", obj("LocationVO", {{"name", S("davave_theater")},
                                            {"base_structure_key", S("davave_theater")},
                                            {"energy_cost", N(10)}}));
    en["location"]["davave_theater_title"] = "The theatre";
    // A week's window from the start of 2026: active against a server clock inside it only.
    addRow("PromotionalEventVO", obj("PromotionalEventVO", {{"key", S("theater_scene1")},
                                                            {"type", S("t3_scene")},
                                                            {"start_date", N(1767225600)},
                                                            {"end_date", N(1767830400)}}));

    // The rules the scenes read, written once.
    double id = 1000;
    // Holds `id` by reference, so each call takes the next number across all the groups below.
    // Rows inserted in between move the ids of those after them, while group and key stay the
    // same.
    auto ruleRow = [&](const std::string& group, const std::string& key, const std::string& value) {
        addRow("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                        {"group", S(group)},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));
    };
    // The three groups share the same five steps, level1 at 100 up to level5 at 1500. The
    // "mastery_t3" group after them has three levels with values of its own.
    for (const char* group : {"mastery", "mastery_lsd", "mastery_social"}) {
        const char* const values[] = {"100", "300", "600", "1000", "1500"};
        for (int i = 0; i < 5; ++i)
            ruleRow(group, "level" + std::to_string(i + 1), values[i]);
    }
    ruleRow("mastery_t3", "level1", "200");
    ruleRow("mastery_t3", "level2", "500");
    ruleRow("mastery_t3", "level3", "900");
    // The three shares of each tier add up to 100, from easy objects only at "none" to 20, 40 and
    // 40 at "platinum". Each tier's string is written under both "mission_mastery" and
    // "lsd_object", so the two groups stay alike.
    const std::pair<const char*, const char*> tiers[] = {{"none", "SI_EASY=100,SI_MEDIUM=0,SI_HARD=0"},
                                                         {"bronze", "SI_EASY=60,SI_MEDIUM=30,SI_HARD=10"},
                                                         {"silver", "SI_EASY=40,SI_MEDIUM=40,SI_HARD=20"},
                                                         {"gold", "SI_EASY=30,SI_MEDIUM=40,SI_HARD=30"},
                                                         {"platinum", "SI_EASY=20,SI_MEDIUM=40,SI_HARD=40"}};
    for (const auto& [tier, shares] : tiers) {
        ruleRow("mission_mastery", tier, shares);
        ruleRow("lsd_object", tier, shares);
    }
    // One time factor a whole mastery level; the special scenes' limits shrink as the player masters them.
    for (const auto& [level, factor] : std::vector<std::pair<std::string, std::string>>{
             {"1", "1"}, {"2", "0.9"}, {"3", "0.8"}, {"4", "0.7"}, {"5", "0.6"}})
        ruleRow("lsd_time", "level_" + level + "_timer_factor", factor);
    ruleRow("lsd_scene", "lsd_banner_timer", "3");
    ruleRow("scene_block", "tap_duration", "2000");
    ruleRow("scene_block", "tap_count", "3");
    ruleRow("scene_block", "block_duration", "5000");
    for (const auto& [tier, value] : std::vector<std::pair<std::string, std::string>>{{"none", "5000"},
                                                                                      {"bronze", "4500"},
                                                                                      {"silver", "4000"},
                                                                                      {"gold", "3500"},
                                                                                      {"platinum", "3000"}}) {
        ruleRow("hint_duration_timer", tier, value);
        // The tier's cool-down is a hundredth of its duration as a whole number: "5000" gives "50"
        // and "4500" gives "45". stoi throws on a value that does not start with a number, so the
        // list above must hold plain digits.
        ruleRow("hint_cooldown_timer", tier, std::to_string(std::stoi(value) / 100));
    }
    // The energy-reduction banner's amount.
    ruleRow("game", "upgrade_energy_reduction", "2");
    ruleRow("hint", "circle_radius", "240");
    ruleRow("hint", "tick_interval", "100");
    ruleRow("combo_bar", "time_intervals", "4,3,3,2,2");
    // Names the tutorial's scene by the same constant that keys its hint rules at the end of this
    // function, so the two cannot drift apart.
    ruleRow("tutorial", "tutorial_scene", TUTORIAL_SCENE);
    // The same key and value are written under "tutorial" and again under "game". They are
    // separate rows, so changing the wait in one leaves the other as it was.
    ruleRow("tutorial", "hint_idle_time_interval", "10");
    ruleRow("game", "hint_idle_time_interval", "10");
    // The hint's length and its cool-down in ms, by the scene key the hint controller reads: every
    // scene's, and the tutorial scene's.
    for (const auto& key : {std::string("default_scene"), std::string(TUTORIAL_SCENE)}) {
        // These share their groups with the tier rows above, so "hint_duration_timer" holds tier
        // names and scene names side by side. A scene called like a tier, "gold" for example,
        // would give two rows with the same group and key.
        ruleRow("hint_duration_timer", key, "5000");
        ruleRow("hint_cooldown_timer", key, "3000");
    }
}

} // namespace contentgen
