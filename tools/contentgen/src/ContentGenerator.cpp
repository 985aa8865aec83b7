#include "ContentGenerator.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "BundleWriter.h"
#include "EffectArt.h"
#include "MapArt.h"
#include "PngWriter.h"
#include "ResultArt.h"
#include "SceneHudArt.h"
#include "StructureIslandArt.h"
#include "ToneWav.h"
#include "VideoArt.h"
#include "WidgetArt.h"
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

const std::string GAME_VERSION = "1.0.0";
// The energy meter's rules, which the local game server regenerates with too.
constexpr int MAXIMUM_ENERGY = 30;
constexpr int ENERGY_REGENERATE_AMOUNT = 1;
constexpr int ENERGY_REGENERATE_INTERVAL = 300; // seconds
constexpr int NEW_PLAYER_ENERGY = 20;
// The ten game locales.
const std::vector<std::string> LOCALES = {"en_us", "fr_fr", "pt_br", "it_it", "de_de",
                                          "es_la", "ru_ru", "ja_jp", "zh_tw", "ko_kr"};

// The UI gallery's labels in every game locale, in the order of LOCALES: a short one, a
// button-sized one and a sentence that wraps.
const std::vector<std::pair<std::string, std::vector<std::string>>> GALLERY_TEXTS = {
    {"PLAY",
     {"Play", "Jouer", "Jogar", "Gioca", "Spielen", "Jugar", "Играть", "プレイ", "開始遊戲", "플레이"}},
    {"COLLECT",
     {"Collect reward", "Récupérer la récompense", "Coletar recompensa", "Riscuoti la ricompensa",
      "Belohnung abholen", "Recoger recompensa", "Забрать награду", "報酬を受け取る", "領取獎勵",
      "보상 받기"}},
    {"FIND_ALL",
     {"Find every hidden object in the scene before the time runs out.",
      "Trouvez tous les objets cachés de la scène avant la fin du temps imparti.",
      "Encontre todos os objetos escondidos na cena antes que o tempo acabe.",
      "Trova tutti gli oggetti nascosti nella scena prima che scada il tempo.",
      "Finde alle versteckten Gegenstände der Szene, bevor die Zeit abläuft.",
      "Encuentra todos los objetos ocultos de la escena antes de que se acabe el tiempo.",
      "Найдите все спрятанные предметы в сцене, пока не закончилось время.",
      "時間切れになる前に、シーンに隠されたすべてのアイテムを見つけよう。",
      "在時間結束前找出場景中所有隱藏的物品。", "시간이 다 되기 전에 장면에 숨겨진 모든 물건을 찾으세요."}},
};

// The texts of the settings pages in every game locale, in the order of LOCALES; every other
// text of a locale is the English one behind the language's own name, so each file is in its own
// script and a page shows which locale it runs in.
const std::vector<std::string> OWN_NAMES = {"English", "Français", "Português", "Italiano", "Deutsch",
                                            "Español", "Русский",  "日本語",    "中文",     "한국어"};
const std::vector<std::pair<std::string, std::vector<std::string>>> SETTINGS_TEXTS = {
    {"SETTINGS_TITLE",
     {"Settings", "Paramètres", "Configurações", "Impostazioni", "Einstellungen", "Configuración",
      "Настройки", "設定", "設定", "설정"}},
    {"LANGUAGE_SELECTION_TITLE",
     {"Language", "Langue", "Idioma", "Lingua", "Sprache", "Idioma", "Язык", "言語", "語言", "언어"}},
    {"CREDITS",
     {"Credits", "Crédits", "Créditos", "Riconoscimenti", "Mitwirkende", "Créditos", "Авторы", "クレジット",
      "製作群", "크레딧"}},
    {"SUPPORT",
     {"Support", "Assistance", "Suporte", "Assistenza", "Hilfe", "Soporte", "Поддержка", "サポート", "支援",
      "지원"}},
    {"TERMS",
     {"Terms of Use", "Conditions d'utilisation", "Termos de uso", "Termini d'uso", "Nutzungsbedingungen",
      "Términos de uso", "Условия использования", "利用規約", "使用條款", "이용 약관"}},
    {"PRIVACY",
     {"Privacy Policy", "Confidentialité", "Privacidade", "Privacy", "Datenschutz", "Privacidad",
      "Конфиденциальность", "プライバシー", "隱私權", "개인정보"}},
    {"VERSION",
     {"Version", "Version", "Versão", "Versione", "Version", "Versión", "Версия", "バージョン", "版本",
      "버전"}},
    {"USER_ID",
     {"User ID", "ID joueur", "ID do usuário", "ID utente", "Spieler-ID", "ID de usuario", "ID игрока",
      "ユーザーID", "使用者ID", "사용자 ID"}},
    {"ABOUT",
     {"About", "À propos", "Sobre", "Informazioni", "Über", "Acerca de", "О игре", "概要", "關於", "정보"}},
};

// Which data file carries which types. One type may only live in one file here, though the
// client would merge a type spread over several.
const std::vector<std::pair<std::string, std::vector<std::string>>> DATA_FILES = {
    {"core.binary",
     {"RuleVO", "ABTestsVO", "StaticDataABTestMappingVO", "LevelTypeVO", "TransactionItemTypeVO",
      "MaterialTypeVO", "NewspaperVO", "PromotionalEventVO", "BannedWordsTypeVO", "DeviceNotificationsVO",
      "BurstlyInfoVO", "IdlePopupVO", "SubtitleVO", "AnimationTypeVO", "VessViralTemplateVO", "VazViralVO",
      "CityLayoutTypeVO"}},
    {"world.binary",
     {"IslandTypeVO", "StructureBaseTypeVO", "StructureTypeVO", "DavaveBuildingVO", "LocationVO", "SceneVO",
      "SceneObjectVO", "SceneRewardVO", "T3SceneVO"}},
    {"progress.binary",
     {"VessMacroQuestTypeVO", "QuestTypeVO", "MacroAchievementTypeVO", "AchievementTypeVO",
      "CraftingRecipeQuestVO", "CraftingRecipeIslandVO", "CraftingRecipeCharacterVO",
      "CraftingRecipeGeneralVO", "TradingRecipeVO"}},
};

const std::vector<std::string> HUB_BUILDINGS = {"davave_house",    "davave_village", "davave_theater",
                                                "davave_zeppelin", "davave_social",  "davave_messages",
                                                "davave_trophy"};
const std::vector<std::string> HUB_TYPES = {"trading_post", "crafter",  "theatre", "zeppelin",
                                            "social",       "messages", "trophy"};
// An island's size in layout units (pixels of the 2x design): its generated kingdom picture.
constexpr double ISLAND_WIDTH = 2 * KINGDOM_ISLAND_WIDTH;
constexpr double ISLAND_HEIGHT = 2 * KINGDOM_ISLAND_HEIGHT;
// An island record's own click sound, apart from the one every island tap plays, so that a run
// shows which of the two played.
constexpr const char* ISLAND_RECORD_CLICK = "BV_UI_KingdomClick.mp3";

const std::vector<std::string> KINGDOM_POOL = {"ashvale", "briarholt", "coldmere",
                                               "duskfen", "emberly",   "fernwick"};
const std::vector<std::string> BUILDING_POOL = {"mill", "tower", "chapel", "forge", "library", "harbour"};
const std::vector<std::string> MATERIAL_POOL = {"amber",   "quill",  "lantern", "compass",
                                                "feather", "locket", "spindle", "thimble"};
const std::vector<std::string> OBJECT_POOL = {"apple", "bell", "candle", "dice", "egg",  "fan",
                                              "glove", "hat",  "key",    "lamp", "mask", "nail"};

std::string alias(const std::string& type) {
    if (type == "BurstlyInfoVO")
        return "r51core.nativeExtensions.Burstly.BurstlyInfoVO";
    return "com.tovrin.backend.VO." + type;
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + p.string());
}

void writeFile(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    writeFile(p, std::string(bytes.begin(), bytes.end()));
}

std::uint32_t crcOf(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One catalogue row a file: path below its top folder, a revision from the bytes (never 0),
// the size in KB rounded up.
std::string catalogueXml(const fs::path& top, const std::set<std::string>& skip) {
    std::vector<std::string> rels;
    for (const auto& e : fs::recursive_directory_iterator(top))
        if (e.is_regular_file())
            rels.push_back(fs::relative(e.path(), top).generic_string());
    std::sort(rels.begin(), rels.end());
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<allAssets>\n";
    for (const auto& rel : rels) {
        if (skip.count(rel))
            continue;
        std::string bytes = readFile(top / rel);
        std::uint32_t rev = crcOf(bytes) % 900000 + 100000;
        std::size_t kb = (bytes.size() + 1023) / 1024;
        xml += "  <a><k>" + xmlEscape(rel) + "</k><r>" + std::to_string(rev) + "</r><s>" +
               std::to_string(kb) + "</s></a>\n";
    }
    xml += "</allAssets>\n";
    return xml;
}

std::string hex8(std::uint32_t v) {
    static const char* h = "0123456789abcdef";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, v >>= 4)
        s[i] = h[v & 15];
    return s;
}

Value obj(const std::string& type, std::initializer_list<std::pair<const char*, Value>> fields) {
    Value v = Value::object(alias(type));
    for (const auto& [k, f] : fields)
        v.set(k, f);
    return v;
}

// A readable English text for a key the game looks up: its words in sentence case, unless the
// screens need a particular wording.
std::string textForKey(const std::string& key) {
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
    std::string upper = key;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (auto it = wordings.find(upper); it != wordings.end())
        return it->second;
    std::string out;
    for (char c : key) {
        if (c == '_') {
            out += ' ';
        } else {
            const bool first = out.empty();
            out += static_cast<char>(first ? std::toupper(static_cast<unsigned char>(c))
                                           : std::tolower(static_cast<unsigned char>(c)));
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Where else than "generic" a key is read, by its first letters.
std::vector<std::string> groupsForKey(const std::string& key) {
    namespace G = vess::datatypes;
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
    static const std::set<std::string> credits = {"ART_UI",       "QA",     "PARTNERS",   "ENGINEERING",
                                                  "DESIGN",       "AUDIO",  "PRODUCTION", "ABOUT",
                                                  "LOCALIZATION", "CREDITS"};
    std::vector<std::string> out;
    for (const auto& [prefix, group] : prefixes)
        if (key.rfind(prefix, 0) == 0)
            out.push_back(group);
    if (credits.count(key))
        out.push_back(G::I18nGroupsEnum::CREDITS);
    return out;
}

} // namespace

ContentGenerator::ContentGenerator(std::uint32_t seed, int kingdomCount)
    : seed_(seed), state_(seed * 2654435761u + 1u), kingdomCount_(kingdomCount < 2 ? 2 : kingdomCount) {
    buildWorld();
}

// xorshift32: fixed across compilers and standard libraries, unlike the distributions.
std::uint32_t ContentGenerator::next() {
    std::uint32_t x = state_ ? state_ : 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

void ContentGenerator::addRow(const std::string& type, Value row) {
    tables_[type].push_back(std::move(row));
}

void ContentGenerator::addBuildingRecords(const std::string& base, const std::string& island,
                                          const BuildingRecord& b) {
    auto& en = texts_en_;
    addRow("StructureBaseTypeVO", obj("StructureBaseTypeVO", {{"key", S(base)},
                                                              {"type", S("normal")},
                                                              {"island_key", S(island)},
                                                              {"order", N(b.order)},
                                                              {"audio_name", S("BV_SFX_" + base + ".mp3")}}));
    en["structure"][base + "_title"] = b.title;
    en["structure"][base + "_desc"] = "A building of " + island + ".";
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

void ContentGenerator::addTimedAndHiddenIslands() {
    auto& en = texts_en_;
    const std::vector<std::tuple<std::string, int, std::string>> islands = {{"sunreach", 2, "lighthouse"},
                                                                            {"hollowdeep", 4, "crypt"}};
    int sort = static_cast<int>(kingdoms_.size());
    for (const auto& [k, tier, building] : islands) {
        extraIslands_.push_back(k);
        addRow("IslandTypeVO", obj("IslandTypeVO", {{"key", S(k)},
                                                    {"asset_key", S(k)},
                                                    {"unlock_requirements", S("")},
                                                    {"sound", S("")},
                                                    {"sort", N(sort++)},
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
        en["island"][k + "_title"] = "The kingdom of " + k;
        en["island"][k + "_desc"] = tier == 2 ? "Open for a limited time." : "A hidden kingdom.";
        if (tier == 2)
            // Open from the epoch to 2033 (the field is a 32-bit number): inside its window for years.
            addRow("PromotionalEventVO", obj("PromotionalEventVO", {{"key", S(k)},
                                                                    {"type", S("kingdom")},
                                                                    {"start_date", N(0)},
                                                                    {"end_date", N(2000000000.0)}}));
        const std::string base = k + "_" + building;
        buildings_[k] = {base};
        addBuildingRecords(base, k, {1, 0, 50, 10, base});
    }
}

void ContentGenerator::buildWorld() {
    auto& en = texts_en_;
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
                     {"loading_text", "Loading %percentage%"},
                     {"one_moment", "One moment"}};
    // A text for every key the game looks up, in "generic" and in the groups that read it too; the
    // connection probe's address stays empty so that the start-up's own probe setting holds.
    for (const char* key : vess::datatypes::I18nKeysEnum::ALL) {
        const std::string text = std::string(key) == "NETWORK_TEST_CONNECT_URL" ? "" : textForKey(key);
        en["generic"].emplace(key, text);
        for (const auto& group : groupsForKey(key))
            en[group].emplace(key, text);
    }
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

    // Kingdoms: the hub, then two picked by the seed, then (for a large world) the rest of the
    // pool in the seed's order and numbered realms beyond it.
    kingdoms_ = {"davave"};
    std::vector<std::string> pool = KINGDOM_POOL;
    for (int i = 0; i < kingdomCount_; ++i) {
        if (pool.empty()) {
            kingdoms_.push_back("realm" + std::to_string(i));
            continue;
        }
        std::size_t k = next() % pool.size();
        kingdoms_.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }

    // Materials and the transaction items over them and the stats.
    std::vector<std::string> mpool = MATERIAL_POOL;
    for (int i = 0; i < 5; ++i) {
        std::size_t k = next() % mpool.size();
        materials_.push_back(mpool[k]);
        mpool.erase(mpool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    int sort = 1;
    for (const auto& m : materials_) {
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
                                      {"inventory_category", S("collectible")},
                                      {"inventory_subcategory", S("")},
                                      {"sort", N(sort)},
                                      {"giftable_item_key", S("")},
                                      {"ingame_cash_cost", N(100.0 * gold)},
                                      {"color_value", S("0xffffff")},
                                      {"real_cash_cost", S(std::to_string(static_cast<int>(gold)))},
                                      {"max_limit", N(99)}}));
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(m)}, {"item_type", S("material")}}));
        en["material"][m + "_title"] = "The " + m;
        ++sort;
    }
    // The ink materials: the last material's row with the category "ink".
    for (const auto& ink : inkMaterials()) {
        Value row = tables_.at("MaterialTypeVO").back();
        row.set("key", S(ink));
        row.set("image_path", S(ink));
        row.set("inventory_category", S("ink"));
        addRow("MaterialTypeVO", row);
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(ink)}, {"item_type", S("material")}}));
    }
    addResultTexts(en);
    for (const char* stat : {"xp", "silver", "energy"})
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(stat)}, {"item_type", S("user_stat")}}));
    addRow("TransactionItemTypeVO",
           obj("TransactionItemTypeVO", {{"key", S("real_cash")}, {"item_type", S("server_stat")}}));
    for (const auto& k : kingdoms_)
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(k)}, {"item_type", S("island")}}));

    // Levels: XP needed to reach each level, growing.
    double xp = 0;
    for (int level = 1; level <= 20; ++level) {
        addRow("LevelTypeVO", obj("LevelTypeVO", {{"level", N(level)},
                                                  {"xp_to_lvl", N(xp)},
                                                  {"reward", S("silver*" + std::to_string(level * 50))}}));
        xp += 100.0 * level;
    }

    // Islands, their buildings and levels, locations and scenes.
    for (std::size_t ki = 0; ki < kingdoms_.size(); ++ki) {
        const std::string& k = kingdoms_[ki];
        bool hub = ki == 0;
        addRow("IslandTypeVO",
               obj("IslandTypeVO", {{"key", S(k)},
                                    {"asset_key", S(k)},
                                    {"unlock_requirements", S(hub || ki == 1 ? "" : materials_[0] + "*1")},
                                    {"sound", S("")},
                                    {"sort", N(static_cast<double>(ki))},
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
                                    {"tier", N(1)},
                                    {"expires_on", N(0)},
                                    {"image_url", S(k + "_preview")},
                                    {"additional_info", S("")},
                                    {"click_audio", S(ISLAND_RECORD_CLICK)}}));
        en["island"][k + "_title"] = hub ? "Davave" : "The kingdom of " + k;
        en["island"][k + "_desc"] = hub ? "Your home island." : "A kingdom waiting to be explored.";

        std::vector<std::string> bases;
        if (hub) {
            bases = HUB_BUILDINGS;
        } else {
            std::vector<std::string> bpool = BUILDING_POOL;
            for (int i = 0; i < 2; ++i) {
                std::size_t b = next() % bpool.size();
                bases.push_back(k + "_" + bpool[b]);
                bpool.erase(bpool.begin() + static_cast<std::ptrdiff_t>(b));
            }
        }
        buildings_[k] = bases;
        for (std::size_t bi = 0; bi < bases.size(); ++bi) {
            const std::string& base = bases[bi];
            std::string type = hub ? HUB_TYPES[bi] : "normal";
            addRow("StructureBaseTypeVO",
                   obj("StructureBaseTypeVO", {{"key", S(base)},
                                               {"type", S(type)},
                                               {"island_key", S(k)},
                                               {"order", N(static_cast<double>(bi + 1))},
                                               {"audio_name", S("BV_SFX_" + base + ".mp3")}}));
            en["structure"][base + "_title"] = base;
            en["structure"][base + "_desc"] = "A building of " + k + ".";
            for (int level = 0; level <= 4; ++level) {
                std::string key = base + "_" + std::to_string(level);
                std::string upgrade = level < 4 ? base + "_" + std::to_string(level + 1) : "";
                std::string cost = level < 4 ? materials_[(bi + level) % materials_.size()] + "*" +
                                                   std::to_string(level + 1) + ",silver*" +
                                                   std::to_string(100 * (level + 1))
                                             : "";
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
            if (hub) {
                addRow("DavaveBuildingVO",
                       obj("DavaveBuildingVO", {{"structure_base_key", S(base)},
                                                {"upgrade_parameter", S("score")},
                                                {"threshold_range", S("0-99,100-499,500-1999,2000-9999")}}));
                en["davave_building"][base + "_name"] = base;
                continue;
            }
            // One location a building, named by the building's base key as the scene lookup finds it;
            // two scenes a location, whose names keep the "<building>_location_" prefix.
            const std::string& loc = base;
            const std::string scenePrefix = base + "_location";
            Value sceneNames = Value::array();
            for (int si = 0; si < 2; ++si) {
                std::string scene = scenePrefix + "_scene" + std::to_string(si + 1);
                scenes_.push_back(scene);
                sceneNames.push(S(scene));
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
                                        S(si == 0 ? "" : materials_[bi % materials_.size()] + "*1")},
                                       {"crafting_material_requirement", S("")},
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
                en["scene"][scene + "_title"] = "Scene " + std::to_string(scenes_.size());
                en["scenes"][scene + "_title"] = "Scene " + std::to_string(scenes_.size());
                en["scene"][scene + "_desc"] = "Find the hidden objects.";
                std::vector<std::string> pool;
                for (int oi = 0; oi < 8; ++oi)
                    pool.push_back(OBJECT_POOL[(next() % OBJECT_POOL.size())]);
                addSceneObjects(scene, pool);
                addRow("SceneRewardVO",
                       obj("SceneRewardVO", {{"scene", S(scene)},
                                             {"rewardTypeKey", S(materials_[si % materials_.size()])},
                                             {"amount", N(1)},
                                             {"max_amount", N(2)},
                                             {"min_amount", N(1)},
                                             {"probability", S("0.5")}}));
            }
            addRow("LocationVO", obj("LocationVO", {{"name", S(loc)},
                                                    {"base_structure_key", S(base)},
                                                    {"energy_cost", N(10)},
                                                    {"scenes", sceneNames}}));
            en["location"][loc + "_title"] = "The " + base;
        }
    }
    addSceneModes();
    addSceneVocabulary();
    // The first scene of every location also lists an ink, never drawn (probability 0).
    std::size_t inks = 0;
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
        islands.insert(islands.end(), extraIslands_.begin(), extraIslands_.end());
        addStructureIslandTexts(en, islands);
    }
    addRow("T3SceneVO", obj("T3SceneVO", {{"key", S("theater_scene1")},
                                          {"start_date", N(0)},
                                          {"scene_duration", N(86400)},
                                          {"morebtn_image", S("")},
                                          {"morebtn_click_url", S("")},
                                          {"morebtn_rewards", S("silver*10")},
                                          {"sharebtn_rewards", S("silver*10")},
                                          {"scene_title_key", S("theater_scene1")},
                                          {"mastery_reward", S("xp*10")}}));

    // Quests: one chain a kingdom, two tasks each.
    int qsort = 1;
    for (std::size_t ki = 1; ki < kingdoms_.size(); ++ki) {
        const std::string& k = kingdoms_[ki];
        std::string macro = k + "_quest1";
        std::string t1 = macro + "_task1", t2 = macro + "_task2";
        addRow("QuestTypeVO",
               obj("QuestTypeVO", {{"key", S(t1)},
                                   {"threshold", N(1)},
                                   {"quest_category", S("scene_complete")},
                                   {"category_specific_data", S(buildings_[k][0] + "_location_scene1")},
                                   {"image_url", S("")},
                                   {"show_link", N(1)},
                                   {"min_level", N(1)},
                                   {"is_passive", N(0)},
                                   {"real_cash_cost", N(2)}}));
        addRow("QuestTypeVO", obj("QuestTypeVO", {{"key", S(t2)},
                                                  {"threshold", N(1)},
                                                  {"quest_category", S("structure_upgrade")},
                                                  {"category_specific_data", S(buildings_[k][0] + "_1")},
                                                  {"image_url", S("")},
                                                  {"show_link", N(1)},
                                                  {"min_level", N(1)},
                                                  {"is_passive", N(0)},
                                                  {"real_cash_cost", N(3)}}));
        addRow("VessMacroQuestTypeVO", obj("VessMacroQuestTypeVO", {{"key", S(macro)},
                                                                    {"image_url", S("")},
                                                                    {"character_url", S("")},
                                                                    {"unlock_level", N(1)},
                                                                    {"quest_type_keys", S(t1 + "," + t2)},
                                                                    {"quest_prereq_keys", S("")},
                                                                    {"reward_key", S("xp*50,silver*100")},
                                                                    {"sort", N(qsort++)},
                                                                    {"invisible", N(0)},
                                                                    {"character_url_redeem", S("")},
                                                                    {"tutorial_key", S("")},
                                                                    {"kingdom", S(k)},
                                                                    {"auto_redeem", N(0)},
                                                                    {"side_quest", N(0)},
                                                                    {"priority", N(1)},
                                                                    {"auto_trigger", N(1)},
                                                                    {"trigger_type", S("")},
                                                                    {"trigger", S("")},
                                                                    {"type", S("normal")}}));
        en["quest"][macro + "_title"] = "Welcome to " + k;
        en["quest"][t1 + "_title"] = "Play the first scene";
        en["quest"][t2 + "_title"] = "Upgrade a building";
        quests_.push_back({t1, macro});
        quests_.push_back({t2, macro});
    }

    addSceneTileBuildings();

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
        for (const auto& [f, val] : extra)
            v.set(f, val);
        addRow(type, v);
        en["crafting"][key + "_title"] = key;
    };
    recipe("CraftingRecipeQuestVO", "recipe_location", materials_[2] + "*1", 1,
           {{"crafter_displaying_recipe", S("")}});
    recipe("CraftingRecipeIslandVO", "recipe_kingdom", kingdoms_[2], 2,
           {{"island_type_key", S(kingdoms_[2])}});
    recipe("CraftingRecipeCharacterVO", "recipe_character", buildings_[kingdoms_[1]][1] + "_1", 3,
           {{"character", S(buildings_[kingdoms_[1]][1] + "_1")}});
    recipe("CraftingRecipeGeneralVO", "recipe_general", materials_[3] + "*1", 4, {});
    for (const auto& [key, cat, in, out] :
         std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
             {"trade_energy", "energy", "real_cash*2", "energy*10"},
             {"trade_silver", "real_cash", "real_cash*5", "silver*500"},
             {"trade_hint", "hint", "silver*200", materials_[4] + "*1"}})
        addRow("TradingRecipeVO",
               obj("TradingRecipeVO", {{"key", S(key)},
                                       {"category", S(cat)},
                                       {"ingredients_list", S(in)},
                                       {"trade_output", S(out)},
                                       {"sale_type", S(key == "trade_energy" ? "green_banner" : "")},
                                       {"sale_text", S("")}}));

    // Rules, A/B tests and the small tables.
    int ruleId = 1;
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"energy_regen_secs", "180"},
             {"max_energy", "100"},
             {"maximum_energy_mobile", std::to_string(MAXIMUM_ENERGY)},
             {"energy_regenerate_amount_mobile", std::to_string(ENERGY_REGENERATE_AMOUNT)},
             {"energy_regenerate_interval_mobile", std::to_string(ENERGY_REGENERATE_INTERVAL)},
             // The HUD menu: the badge and the message centre from level 3; the gifts page from 3 friends.
             {"min_level_show_message_notice", "3"},
             {"min_friends_to_default_gift", "3"},
             {"craft_speedup_gold_per_min", "1"},
             {"client_triggered_categories", "scene_complete,structure_upgrade"},
             {"upgrade_reward", "silver*10"},
             // Seconds without a touch on the map before an idle popup is offered.
             {"idle_popup_time", "60"}})
        addRow("RuleVO", obj("RuleVO", {{"id", N(ruleId++)},
                                        {"group", S("game")},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));
    addRow("ABTestsVO", obj("ABTestsVO", {{"key", S("scene_energy")},
                                          {"abtest_name", S("scene energy cost")},
                                          {"abtest_key", S("scene_energy")},
                                          {"values", S("10,8")},
                                          {"default_value", S("10")},
                                          {"multiplier_type", S("absolute")}}));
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
    addRow("PromotionalEventVO",
           obj("PromotionalEventVO",
               {{"key", S("spring_fair")}, {"type", S("sale")}, {"start_date", N(0)}, {"end_date", N(0)}}));
    addRow("BannedWordsTypeVO", obj("BannedWordsTypeVO", {{"id", N(1)}, {"banned_word", S("badword")}}));
    addRow("DeviceNotificationsVO",
           obj("DeviceNotificationsVO", {{"key", S("crafting_complete")},
                                         {"notification_type", S("local")},
                                         {"notification_text", S("crafting_complete")},
                                         {"blackout", S("send_after_blackout")}}));
    en["notifications"]["crafting_complete"] = "Your crafting is complete!";
    // The energy meter's countdown ("+1 in 04:59") and the counters' tooltips.
    en["generic"]["HUD_IN"] = "in";
    en["tooltip"]["TOOLTIP_TEXT_EXPERIENCE"] = "%x% XP to the next level";
    en["tooltip"]["TOOLTIP_TEXT_ENERGY_BAR"] = "Energy: tap for more";
    en["tooltip"]["TOOLTIP_TEXT_GEMS_BAR"] = "Gems: tap for more";
    // The HUD menu's buttons.
    en["generic"]["HUD_PLAY"] = "Play";
    en["generic"]["HUD_SOCIAL"] = "Social";
    en["generic"]["HUD_CRAFT"] = "Craft";
    addRow("BurstlyInfoVO", obj("BurstlyInfoVO", {{"zone_key", S("none")}, {"zone_id", S("")}}));
    // The hub ink popup is the one idle popup there is.
    addRow("IdlePopupVO", obj("IdlePopupVO", {{"key", S("VovidavuPopup")},
                                              {"no_of_times_per_session", N(1)},
                                              {"no_of_times_popup_shown", N(0)}}));
    addRow(
        "SubtitleVO",
        obj("SubtitleVO", {{"i18n_key", S("intro_line1")}, {"start_time", N(0)}, {"video_id", S("intro")}}));
    en["subtitles"]["intro_line1"] = "Long ago, on the island of Davave...";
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
        const std::string& base = buildings_.at(kingdoms_.at(1)).front();
        struct Anim {
            const char* part;
            const char* label;
            const char* action;
        };
        for (const Anim& a : {Anim{"body", "shake", "click"}, Anim{"smoke", "puff", "click"},
                              Anim{"body", "bounce", "click"}, Anim{"smoke", "drift", "random_2|6"},
                              Anim{"body", "blink", "random_10|4"}, Anim{"smoke", "swirl", "randing"}})
            addRow("AnimationTypeVO", obj("AnimationTypeVO", {{"object_name", S(a.part)},
                                                              {"animation_type", S(a.label)},
                                                              {"action_type", S(a.action)},
                                                              {"parent_key", S(base)},
                                                              {"click_sound", S("")}}));
    }
    addRow("VessViralTemplateVO", obj("VessViralTemplateVO", {{"key", S("level_up")}}));
    addRow("VazViralVO", obj("VazViralVO", {{"viral_type", S("story")},
                                            {"key", S("level_up")},
                                            {"title_text", S("level_up_title")},
                                            {"viral_image", S("level_up")},
                                            {"description_text", S("level_up_desc")}}));
    addRow("CityLayoutTypeVO", obj("CityLayoutTypeVO", {{"key", S("default")}, {"layout_url", S("")}}));

    // Every text group of the game is in the file, also those no generated record reads.
    for (const char* group : vess::datatypes::I18nGroupsEnum::ALL)
        if (en[group].empty())
            en[group].emplace(group, textForKey(group));
}

// Objects of a scene: symbol names (before the first "_") unique in the scene, the difficulties in
// turn, one "never", and one deliberate namesake group of three that shares a title.
void ContentGenerator::addSceneObjects(const std::string& scene, const std::vector<std::string>& pool) {
    // Mostly easy, so that a beginner's choice (easy objects only) finds enough of them.
    static const char* const DIFFICULTIES[] = {"easy", "easy", "medium", "easy",
                                               "hard", "easy", "easy",   "never"};
    auto& en = texts_en_;
    for (std::size_t oi = 0; oi < pool.size(); ++oi) {
        const std::string name = pool[oi] + std::to_string(oi) + "_" + std::to_string(oi);
        sceneSymbols_[scene].push_back(pool[oi] + std::to_string(oi));
        addRow("SceneObjectVO", obj("SceneObjectVO", {{"name", S(name)},
                                                      {"scene", S(scene)},
                                                      {"difficulty", S(DIFFICULTIES[oi % 8])},
                                                      {"kind", S("normal")},
                                                      {"duplicate", N(0)}}));
        // Objects 0, 3 and 6 (easy) are namesakes: one tile for the three of them.
        // Every other title is numbered, so that no other namesakes arise by chance.
        const std::string title = oi % 3 == 0 && oi < 7 ? pool[0] : pool[oi] + " " + std::to_string(oi);
        en["scene_objects"][name + "_title"] = title;
    }
}

// The first kingdom's scenes of every kind: a silhouette and an inkling scene, the three special
// kinds (the keyword kind as a chain of three modules), a revisit and a tier-4 scene; the theatre's
// scheduled scene; reward rows with the two faults the client skips.
void ContentGenerator::addSceneVocabulary() {
    auto& en = texts_en_;
    const std::string& kingdom = kingdoms_[1];
    const std::string& location = buildings_[kingdom][0];
    const std::string loc = location + "_location";
    struct Vocab {
        std::string name, kind, location, transition, root, theme, lsdInfo;
    };
    const std::string chain = loc + "_keyword";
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
    std::size_t order = 100;
    for (const auto& v : scenes) {
        scenes_.push_back(v.name);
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
        // The location's scenes are titled by their own part of the key ("_keyword2" → "Keyword 2");
        // the theatre's keeps its key.
        std::string title = v.name;
        if (v.name.rfind(loc + "_", 0) == 0) {
            title = textForKey(v.name.substr(loc.size() + 1));
            if (!title.empty() && std::isdigit(static_cast<unsigned char>(title.back())))
                title.insert(title.size() - 1, " ");
        }
        en["scene"][v.name + "_title"] = title;
        en["scenes"][v.name + "_title"] = title;
        addSceneObjects(v.name, {"apple", "bell", "candle", "dice", "egg", "fan", "glove", "hat"});
        addRow("SceneRewardVO", obj("SceneRewardVO", {{"scene", S(v.name)},
                                                      {"rewardTypeKey", S(materials_[0])},
                                                      {"amount", N(1)},
                                                      {"max_amount", N(1)},
                                                      {"min_amount", N(1)},
                                                      {"probability", S("1")}}));
    }
    addRow("SceneRewardVO", obj("SceneRewardVO", {{"scene", S(chain + "1")}, {"rewardTypeKey", S("")}}));
    addRow("SceneRewardVO",
           obj("SceneRewardVO", {{"scene", S("no_such_scene")}, {"rewardTypeKey", S(materials_[1])}}));
    addRow("LocationVO", obj("LocationVO", {{"name", S("davave_theater")},
                                            {"base_structure_key", S("davave_theater")},
                                            {"energy_cost", N(10)},
                                            {"scenes", Value::array({S("theater_scene1")})}}));
    en["location"]["davave_theater_title"] = "The theatre";
    // A week's window from the start of 2026: active against a server clock inside it only.
    addRow("PromotionalEventVO", obj("PromotionalEventVO", {{"key", S("theater_scene1")},
                                                            {"type", S("t3_scene")},
                                                            {"start_date", N(1767225600)},
                                                            {"end_date", N(1767830400)}}));

    // The rules the scenes read, written once.
    double id = 1000;
    auto ruleRow = [&](const std::string& group, const std::string& key, const std::string& value) {
        addRow("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                        {"group", S(group)},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));
    };
    for (const char* group : {"mastery", "mastery_lsd", "mastery_social"}) {
        const char* const values[] = {"100", "300", "600", "1000", "1500"};
        for (int i = 0; i < 5; ++i)
            ruleRow(group, "level" + std::to_string(i + 1), values[i]);
    }
    ruleRow("mastery_t3", "level1", "200");
    ruleRow("mastery_t3", "level2", "500");
    ruleRow("mastery_t3", "level3", "900");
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
        ruleRow("hint_cooldown_timer", tier, std::to_string(std::stoi(value) / 100));
    }
    // The energy-reduction banner's amount.
    ruleRow("game", "upgrade_energy_reduction", "2");
    ruleRow("hint", "circle_radius", "240");
    ruleRow("hint", "tick_interval", "100");
    ruleRow("combo_bar", "time_intervals", "4,3,3,2,2");
    ruleRow("tutorial", "tutorial_scene", buildings_[kingdom][0] + "_location_scene1");
    ruleRow("tutorial", "hint_idle_time_interval", "10");
    ruleRow("game", "hint_idle_time_interval", "10");
    // The hint's length and its cool-down in ms, by the scene key the hint controller reads: every
    // scene's, and the tutorial scene's.
    for (const auto& key : {std::string("default_scene"), buildings_[kingdom][0] + "_location_scene1"}) {
        ruleRow("hint_duration_timer", key, "5000");
        ruleRow("hint_cooldown_timer", key, "3000");
    }
}

void ContentGenerator::write(const fs::path& out) {
    // Only folders this generator owns are replaced; anything else in `out` stays.
    for (const char* sub : {"catalog", "flash", "app", "server"})
        fs::remove_all(out / sub);

    // Static data.
    std::string metaList;
    for (const auto& [file, types] : DATA_FILES) {
        Value root = Value::object();
        for (const auto& t : types)
            root.set(t, Value::array(tables_.at(t)));
        writeFile(out / "catalog/xml/common" / file, toolamf::encode(root));
        metaList += (metaList.empty() ? "" : ",") + file;
    }
    // The list must be the root's first child node, so no white space goes before it.
    writeFile(out / "catalog/xml/common/meta_data.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xmlMeta><xml_list>" + metaList +
                  "</xml_list></xmlMeta>\n");
    writeStoryVideos(out, benchmarkVideo_);

    // Texts: English, the other locales with the same keys in their own script (the settings
    // pages' translated, the others marked by the language's own name); the gallery's labels
    // translated.
    for (std::size_t l = 0; l < LOCALES.size(); ++l) {
        const std::string& locale = LOCALES[l];
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<texts>";
        for (const auto& [group, entries] : texts_en_) {
            xml += "<" + group + ">";
            for (const auto& [key, text] : entries) {
                std::string t = locale == "en_us" || text.empty() ? text : "[" + OWN_NAMES[l] + "] " + text;
                for (const auto& [settingsKey, texts] : SETTINGS_TEXTS)
                    if (settingsKey == key && !text.empty())
                        t = texts[l];
                xml += "<" + key + "><![CDATA[" + t + "]]></" + key + ">";
            }
            xml += "</" + group + ">\n";
        }
        xml += "<ui_gallery>";
        for (const auto& [key, texts] : GALLERY_TEXTS)
            xml += "<" + key + "><![CDATA[" + texts[l] + "]]></" + key + ">";
        xml += "</ui_gallery>\n";
        xml += "</texts>\n";
        writeFile(out / "catalog/xml" / locale / "text_manager_server.xml", xml);
    }

    // The credits: the about category, then two more whose entries run over several groups.
    writeFile(out / "catalog/xml/credits/credits.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<credits>\n"
              "<category key=\"About\"><group><entry>Vess\\nA hidden-object game</entry></group></category>\n"
              "<category key=\"ENGINEERING\"><group><entry>Ada Lindqvist</entry><entry>Bram Oyelaran</entry>"
              "</group><group><entry>Chen Wei</entry></group></category>\n"
              "<category key=\"ART_UI\"><group><entry>Dalia Moreau</entry></group><group>"
              "<entry>Emil Sarkisian</entry><entry>Farah Quist</entry></group></category>\n"
              "</credits>\n");

    // Pictures in the desktop's folders (UI scale 1x); ".jxr" names carry PNG bytes.
    auto picture = [&](const fs::path& rel, const std::string& name, int w, int h) {
        writeFile(out / rel, encodePng(drawPlaceholder(name, w, h)));
    };
    std::vector<std::string> allIslands = kingdoms_;
    allIslands.insert(allIslands.end(), extraIslands_.begin(), extraIslands_.end());
    for (const auto& k : allIslands) {
        picture("catalog/img/kingdom/1x/" + k + ".jxr", k, 128, 96);
        picture("catalog/img/islandPreview/1x/" + k + "_preview.jxr", k + "_preview", 96, 72);
        for (const auto& base : buildings_[k]) {
            picture("catalog/img/location unlock/1x/" + base + ".jxr", base, 64, 64);
            for (int level = 0; level <= 4; ++level)
                picture("catalog/img/structures/1x/" + base + "_" + std::to_string(level) + ".jxr",
                        base + std::to_string(level), 64, 64);
        }
    }
    for (const auto& m : materials_)
        picture("catalog/img/materials/1x/" + m + ".jxr", m, 48, 48);
    for (const auto& m : inkMaterials())
        picture("catalog/img/materials/1x/" + m + ".jxr", m, 48, 48);
    writeFriends(out, generatedFriends(scenes_));
    // The flying rewards' pictures: the counters' currencies and every material.
    std::vector<std::string> doobers = {"xp", "energy", "silver", "gold"};
    doobers.insert(doobers.end(), materials_.begin(), materials_.end());
    for (const auto& d : doobers)
        picture("catalog/img/doobers/1x/" + d + ".jxr", d, 48, 48);
    writeWidgetPictures(out);

    // Start-up art that ships with the application and is also on the CDN.
    for (const char* name : {"splash.png", "loading_bar.png"}) {
        auto png = encodePng(drawPlaceholder(name, 256, 160));
        writeFile(out / "flash/embed" / name, png);
        writeFile(out / "app/flash/embed" / name, png);
    }

    // Clip libraries; the catalogues below list them with every other file.
    auto inside = [](const fs::path& rel) {
        bool ok = !rel.empty() && rel.is_relative();
        for (const auto& part : rel)
            ok = ok && part != "..";
        return ok;
    };
    auto writeLibrary = [&](const ClipLibrarySpec& lib, bool packaged) {
        fs::path rel(lib.file);
        if (!inside(rel) || rel.extension() != ".clip")
            throw std::runtime_error("clip library outside the content root or not a .clip file: " +
                                     lib.file);
        auto bytes = writeClipLibrary(lib);
        writeFile(out / rel, bytes);
        if (packaged)
            writeFile(out / "app" / rel, bytes);
    };
    for (const auto& lib : clipLibraries_)
        writeLibrary(lib, false);

    // The start-up splash's art, compiled into the package only: it must show before anything
    // has been downloaded. Pictures at 1x and 2x, the bar clip in one size.
    for (int k : {1, 2}) {
        const fs::path dir = out / "app/flash/embed/splash" / (std::to_string(k) + "x");
        Image background(480 * k, 320 * k);
        for (int y = 0; y < background.height; ++y) {
            const double t = static_cast<double>(y) / (background.height - 1);
            const auto r = static_cast<std::uint32_t>(24 + 40 * t),
                       g = static_cast<std::uint32_t>(40 + 60 * t),
                       b = static_cast<std::uint32_t>(88 + 70 * t);
            for (int x = 0; x < background.width; ++x)
                background.set(x, y, r << 24 | g << 16 | b << 8 | 0xFF);
        }
        writeFile(dir / "background.png", encodePng(background));
        writeFile(dir / "gameLogo.png", encodePng(drawPlaceholder("game logo", 240 * k, 120 * k)));
        writeFile(dir / "makerLogo.png", encodePng(drawPlaceholder("maker logo", 160 * k, 80 * k)));
    }
    writeFile(out / "app" / splashBarLibrary().file, writeClipLibrary(splashBarLibrary()));
    for (const char* scale : {"1x", "2x"})
        writeFile(out / "app" / miniLoaderLibrary(scale).file, writeClipLibrary(miniLoaderLibrary(scale)));

    // The files of the game's asset table.
    auto assetFile = [&](const std::string& file) {
        fs::path rel(file);
        if (!inside(rel))
            throw std::runtime_error("asset file outside the content root: " + file);
        return rel;
    };
    for (const auto& lib : assetFiles_.libraries)
        writeLibrary(lib.spec, lib.packaged);
    for (std::size_t i = 0; i < assetFiles_.sounds.size(); ++i) {
        writeFile(out / assetFile(assetFiles_.sounds[i]), toneWav(toneFrequency(i)));
    }
    for (const auto& particle : assetFiles_.particles) {
        auto texture = assetFile(particle.texture);
        writeFile(out / assetFile(particle.pex), particleDescription(texture.filename().string()));
        writeFile(out / texture, encodePng(drawPlaceholder(texture.stem().string(), 32, 32)));
    }
    for (const auto& file : assetFiles_.packagedFiles) {
        auto rel = assetFile(file);
        std::string ext = rel.extension().string();
        std::string bytes;
        if (ext == ".mp3") {
            auto mp3 = silentMp3();
            bytes.assign(mp3.begin(), mp3.end());
        } else if (ext == ".xml") {
            bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data/>\n";
        } else if (ext == ".json") {
            bytes = "{}\n";
        } else {
            auto png = encodePng(drawPlaceholder(rel.stem().string(), 64, 64));
            bytes.assign(png.begin(), png.end());
        }
        writeFile(out / rel, bytes);
        writeFile(out / "app" / rel, bytes);
    }

    // GPU asset bundles of the kingdoms, buildings and scenes.
    writeBundles(out, allIslands, buildings_, scenes_, sceneSymbols_);
    writeStructureIslandArt(out, allIslands, buildings_);
    writeEffectArt(out);
    writeSceneTileArt(out);
    // The map screens' backdrops and the benchmark world.
    writeBackdrops(out, seed_);
    writeBenchmarkBundles(out, seed_);
    writeFile(out / "catalog/assets/world/world_layout_v2.fla.xml", worldLayoutXml(allIslands));
    // The zeppelin on the hub button: a fixed platform folder, not the one of the device.
    writeFile(out / "catalog/assets/symbols/zeppelin/iOS/1x/bitmap1.jxr",
              encodePng(drawPlaceholder("zeppelin", 48, 32)));
    // The map's selection effect and its texture (".jxr" names carry PNG bytes).
    writeFile(out / "catalog/assets/effects/pex/1x/circles_flowingupwards.pex",
              circlesFlowingUpwards("circle_blurred1.jxr"));
    writeFile(out / "catalog/assets/effects/pex/1x/circle_blurred1.jxr",
              encodePng(drawPlaceholder("circle_blurred1", 16, 16)));

    // The found-object burst (ordinary and special) and trail, with their textures.
    for (const auto& [pex, texture] :
         std::vector<std::pair<std::string, std::string>>{{"object_found", "object_effect"},
                                                          {"object_found_special", "object_effect_special"},
                                                          {"object_trail", "object_effect"}}) {
        writeFile(out / ("catalog/assets/effects/pex/1x/" + pex + ".pex"),
                  particleDescription(texture + ".jxr"));
        writeFile(out / ("catalog/assets/effects/pex/1x/" + texture + ".jxr"),
                  encodePng(drawPlaceholder(texture, 16, 16)));
    }

    // The sounds of the islands, buildings, transitions and upgrades.
    {
        auto mp3 = silentMp3();
        const std::string silent(mp3.begin(), mp3.end());
        std::vector<std::string> sounds = {"UI/BV_UI_IslandClick.mp3",
                                           "UI/BV_UI_LevelUp.mp3",
                                           "UI/BV_UI_ClickLock.mp3",
                                           "UI/" + std::string(ISLAND_RECORD_CLICK),
                                           "UI/BV_UI_CloudTransition_in.mp3",
                                           "UI/BV_UI_CloudTransition_out.mp3",
                                           "SFX/BV_SFX_LockClickMeLoop.mp3",
                                           "SFX/BV_SFX_CoinXpReward.mp3",
                                           "Music/BV_MUS_MainMenu_Ethereal.mp3",
                                           "Ambience/BV_AMB_Stratosphere.mp3"};
        // The special objects' countdown: four start sounds, the ticking loop, success and failure.
        for (const char* timer : {"HOGTimer_start", "HOGTimer_start_01", "HOGTimer_start_02",
                                  "HOGTimer_start_03", "HOGTimer", "HOGTimer_success", "HOGTimer_fail"}) {
            sounds.push_back(std::string("SFX/BV_SFX_") + timer + ".mp3");
        }
        for (const auto& k : allIslands) {
            sounds.push_back("Music/" + k + "_music.mp3");
            sounds.push_back("Ambience/" + k + "_ambience.mp3");
            for (const auto& base : buildings_[k])
                sounds.push_back("SFX/BV_SFX_" + base + ".mp3");
        }
        for (const auto& sound : sceneHudSounds())
            sounds.push_back(sound);
        for (const auto& sound : sounds)
            writeFile(out / "catalog/sounds" / sound, silent);
    }

    // The hub buildings' tap sounds.
    {
        auto mp3 = silentMp3();
        const std::string silent(mp3.begin(), mp3.end());
        for (const char* sound :
             {"UI/BV_UI_OpenCraft.mp3", "UI/BV_UI_Davave_OpenSocialMeter.mp3",
              "UI/BV_UI_Davave_OpenGameProgress.mp3", "UI/BV_UI_Davave_OpenDailyBuzz.mp3"})
            writeFile(out / "catalog/sounds" / sound, silent);
    }

    // Catalogues: the packaged one lists flash/, the downloaded one catalog/ and is published
    // under a folder named after its own content.
    std::string flashXml = catalogueXml(out / "flash", {});
    writeFile(out / "app/flashAssets.xml", flashXml);
    std::string catXml = catalogueXml(out / "catalog", {});
    std::string version = hex8(crcOf(catXml));
    std::string catPath = "catalog/index/" + version + "/catalogAssets.xml";
    writeFile(out / catPath, catXml);

    // What the local game server reads.
    nlohmann::json manifest = {{"catalogAssetsXml", catPath},
                               {"catalogVersion", version},
                               {"gameVersion", GAME_VERSION},
                               {"locales", LOCALES},
                               {"dataFiles", nlohmann::json::array()}};
    for (const auto& [file, types] : DATA_FILES)
        manifest["dataFiles"].push_back(file);
    writeFile(out / "server/manifest.json", manifest.dump(2) + "\n");

    nlohmann::json world;
    world["levels"] = nlohmann::json::array();
    for (const auto& row : tables_.at("LevelTypeVO"))
        world["levels"].push_back({{"level", row.num("level")},
                                   {"xp_to_lvl", row.num("xp_to_lvl")},
                                   {"reward", row.str("reward")}});
    world["materials"] = nlohmann::json::array();
    for (const auto& row : tables_.at("MaterialTypeVO"))
        world["materials"].push_back({{"key", row.str("key")},
                                      {"real_cash_cost", std::stod(row.str("real_cash_cost"))},
                                      {"max_limit", row.num("max_limit")}});
    nlohmann::json np;
    // The server regenerates with the client's rules; a new player starts below the maximum, so
    // the meter counts down from the first minute.
    world["energy"] = {{"maximum", MAXIMUM_ENERGY},
                       {"amount", ENERGY_REGENERATE_AMOUNT},
                       {"interval", ENERGY_REGENERATE_INTERVAL}};
    np["stats"] = {
        {"ingame_cash", 1000}, {"real_cash", 50}, {"level", 1}, {"xp", 0}, {"energy", NEW_PLAYER_ENERGY}};
    np["city_name"] = "Davave";
    np["structures"] = nlohmann::json::array();
    for (const auto& base : buildings_["davave"])
        np["structures"].push_back(base + "_1");
    for (const auto& base : buildings_[kingdoms_[1]])
        np["structures"].push_back(base + (newPlayerOpenBuildings_.count(base) ? "_1" : "_0"));
    np["inventory"] = nlohmann::json::array();
    for (std::size_t i = 0; i < 2; ++i)
        np["inventory"].push_back(
            {{"item_type", "material"}, {"item_type_key", materials_[i]}, {"amount", 2}});
    // Unlock kinds: 1 kingdom, 2 scene.
    np["unlocks"] = {{{"item_type_enum_id", 1}, {"item_type_key", kingdoms_[0]}},
                     {{"item_type_enum_id", 1}, {"item_type_key", kingdoms_[1]}},
                     {{"item_type_enum_id", 2}, {"item_type_key", scenes_[0]}}};
    for (const auto& scene : newPlayerSceneUnlocks_)
        np["unlocks"].push_back({{"item_type_enum_id", 2}, {"item_type_key", scene}});
    np["scenes"] = {scenes_[0]};
    np["quests"] = nlohmann::json::array();
    for (const auto& [q, m] : quests_)
        if (m == quests_[0].second)
            np["quests"].push_back({{"quest_type_key", q}, {"macro_quest_type_key", m}});
    np["crafting_slots"] = 2;
    // Every player's share of each A/B test: the first of the test's values.
    np["abTests"] = nlohmann::json::object();
    for (const auto& row : tables_.at("ABTestsVO"))
        np["abTests"][row.str("abtest_key")] = row.str("values").substr(0, row.str("values").find(','));
    world["newPlayer"] = np;
    // What the server needs of the islands and buildings to unlock and upgrade them.
    std::string upgradeReward;
    for (const auto& row : tables_.at("RuleVO"))
        if (row.str("key") == "upgrade_reward")
            upgradeReward = row.str("value");
    std::map<std::string, std::string> islandOfBase;
    for (const auto& row : tables_.at("StructureBaseTypeVO"))
        islandOfBase[row.str("key")] = row.str("island_key");
    world["structureTypes"] = nlohmann::json::array();
    for (const auto& row : tables_.at("StructureTypeVO")) {
        std::string rewards = row.str("upgrade_rewards");
        // The client appends the general reward to the same levels.
        if (row.num("level") > 0 && row.str("key").find("character") == std::string::npos &&
            !upgradeReward.empty())
            rewards += (rewards.empty() ? "" : ",") + upgradeReward;
        world["structureTypes"].push_back({{"key", row.str("key")},
                                           {"base", row.str("base_structure")},
                                           {"island", islandOfBase[row.str("base_structure")]},
                                           {"level", static_cast<int>(row.num("level"))},
                                           {"upgrade_to", row.str("upgrade_to")},
                                           {"upgrade_requirements", row.str("upgrade_requirements")},
                                           {"upgrade_rewards", rewards}});
    }
    world["islands"] = nlohmann::json::array();
    for (const auto& row : tables_.at("IslandTypeVO"))
        world["islands"].push_back(
            {{"key", row.str("key")}, {"unlock_requirements", row.str("unlock_requirements")}});
    // The hub's social ink meter: the ink of "ink_social" each level asks and what it pays.
    world["socialMeter"] = {{{"ink", 1}, {"reward", "silver*50"}},
                            {{"ink", 2}, {"reward", materials_[0] + "*1"}},
                            {{"ink", 4}, {"reward", "silver*200"}}};
    // What the server needs of the scenes to start and finish them: the cost, the objects a
    // module may hide and the reward rows it draws from.
    std::map<std::string, int> objectsOfScene;
    for (const auto& row : tables_.at("SceneObjectVO"))
        ++objectsOfScene[row.str("scene")];
    std::map<std::string, nlohmann::json> rewardsOfScene;
    for (const auto& row : tables_.at("SceneRewardVO")) {
        if (row.str("rewardTypeKey").empty())
            continue;
        rewardsOfScene[row.str("scene")].push_back({{"rewardTypeKey", row.str("rewardTypeKey")},
                                                    {"min_amount", row.num("min_amount")},
                                                    {"max_amount", row.num("max_amount")},
                                                    {"probability", row.str("probability")}});
    }
    world["scenes"] = nlohmann::json::array();
    for (const auto& row : tables_.at("SceneVO")) {
        const std::string name = row.str("name");
        world["scenes"].push_back(
            {{"name", name},
             {"requirements", row.str("requirements")},
             {"unlock_requirements", row.str("unlock_requirements")},
             {"objects", objectsOfScene[name]},
             {"reward_base_score", row.str("reward_base_score")},
             {"rewards", rewardsOfScene.count(name) ? rewardsOfScene[name] : nlohmann::json::array()}});
    }
    writeFile(out / "server/world.json", world.dump(2) + "\n");
}

} // namespace contentgen
