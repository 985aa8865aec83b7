// The generated world written out: the server's tables and world file, the packaged application
// folder and the CDN's asset folders with their catalogue. Apart from building the world, as only
// this half needs the JSON writer and the art writers.
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "AccountArt.h"
#include "AchievementsContent.h"
#include "BundleWriter.h"
#include "ContentGenerator.h"
#include "ConversationArt.h"
#include "CraftingWorld.h"
#include "EffectArt.h"
#include "HubPageArt.h"
#include "KingdomArcsArt.h"
#include "MapArt.h"
#include "MessageScreensArt.h"
#include "OverlayArt.h"
#include "PngWriter.h"
#include "ProgressionPopupArt.h"
#include "QuestBookArt.h"
#include "QuestIconArt.h"
#include "QuestListArt.h"
#include "ResultArt.h"
#include "SceneHudArt.h"
#include "StructureIslandArt.h"
#include "T4Content.h"
#include "TallyArt.h"
#include "ToneWav.h"
#include "TradingPostArt.h"
#include "TutorialContent.h"
#include "VideoArt.h"
#include "WidgetArt.h"
#include "WorldLayout.h"

namespace contentgen {

namespace fs = std::filesystem;
using toolamf::B;
using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {

const std::string GAME_VERSION = "1.0.0";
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

} // namespace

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
                // "_blank_" is the texts' own word for no text (no conversation, no hint): every
                // locale keeps it as it stands.
                std::string t = locale == "en_us" || text.empty() || text == "_blank_"
                                    ? text
                                    : "[" + OWN_NAMES[l] + "] " + text;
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
    // The second locked building of the second kingdom has no unlock picture: its unlock preview
    // meets a picture that fails.
    std::string withoutUnlockPicture;
    int locked = 0;
    for (const auto& base : buildings_[kingdoms_[1]])
        if (!newPlayerOpenBuildings_.count(base) && ++locked == 2)
            withoutUnlockPicture = base;
    // The workshop's kingdom thumbnails, but the hub's (no tile) and the last kingdom's: its tile
    // meets a picture that fails.
    for (std::size_t i = 1; i + 1 < allIslands.size(); ++i)
        picture("catalog/img/kingdom/craftingThumbs/1x/" + allIslands[i] + ".jpg", allIslands[i] + "_thumb",
                280, 130);
    for (const auto& k : allIslands) {
        picture("catalog/img/kingdom/1x/" + k + ".jxr", k, 128, 96);
        picture("catalog/img/islandPreview/1x/" + k + "_preview.jxr", k + "_preview", 96, 72);
        for (const auto& base : buildings_[k]) {
            if (base != withoutUnlockPicture)
                picture("catalog/img/location unlock/1x/" + base + ".jxr", base, 290,
                        210); // the holder's size
            for (int level = 0; level <= 4; ++level)
                picture("catalog/img/structures/1x/" + base + "_" + std::to_string(level) + ".jxr",
                        base + std::to_string(level), 64, 64);
        }
    }
    for (const auto& m : materials_)
        picture("catalog/img/materials/1x/" + m + ".jxr", m, 48, 48);
    for (const auto& m : inkMaterials())
        picture("catalog/img/materials/1x/" + m + ".jxr", m, 48, 48);
    for (const auto& m : craftMaterials_)
        picture("catalog/img/materials/1x/" + m + ".jxr", m, 48, 48);
    // Every other material where its image path leads: the basic forms and the social ink, which no
    // kingdom drops or crafts, are asked for in the ask-friends popup, which shows their picture.
    for (const auto& row : tables_.at("MaterialTypeVO"))
        if (const std::string image = row.str("image_path");
            !image.empty() && !fs::exists(out / "catalog/img/materials/1x" / (image + ".jxr")))
            picture("catalog/img/materials/1x/" + image + ".jxr", image, 48, 48);
    auto friends = generatedFriends(scenes_);
    // The desktop's built-in Facebook friends are players the server knows.
    {
        std::size_t next = 0;
        const auto& builtIn = builtInFacebookIds().friends;
        for (auto& f : friends) {
            if (next < builtIn.size() && f.network == "fb")
                f.socialId = builtIn[next++];
        }
    }
    addFriendHubs(friends, buildings_["davave"]);
    writeFriends(out, friends);
    writeDefaultFriendPictures(out);
    // The flying rewards' pictures: the counters' currencies and every material.
    std::vector<std::string> doobers = {"xp", "energy", "silver", "gold"};
    doobers.insert(doobers.end(), materials_.begin(), materials_.end());
    for (const auto& d : doobers)
        picture("catalog/img/doobers/1x/" + d + ".jxr", d, 48, 48);
    writeWidgetPictures(out);
    writeQuestIconPictures(out, tables_["VessMacroQuestTypeVO"]);
    // The quest tasks' pictures.
    for (const auto& row : tables_.at("QuestTypeVO"))
        if (const std::string image = row.str("image_url"); !image.empty())
            picture("catalog/img/quests/tasks/1x/" + image + ".jxr", image, 56, 56);
    writeQuestBookPictures(out, allIslands);
    writeTierFourPictures(out);

    // Start-up art that ships with the application and is also on the CDN.
    for (const char* name : {"splash.png", "loading_bar.png"}) {
        auto png = encodePng(drawPlaceholder(name, 256, 160));
        writeFile(out / "flash/embed" / name, png);
        writeFile(out / "app/flash/embed" / name, png);
    }

    writeClipLibrariesAndAssetFiles(out);

    // GPU asset bundles of the kingdoms, buildings and scenes.
    // Every island's character buildings, in data order, drawn beside its buildings.
    std::map<std::string, std::vector<std::string>> characters;
    for (const auto& row : tables_.at("StructureBaseTypeVO"))
        if (row.str("type") == "character" || row.str("type") == "character_revisit")
            characters[row.str("island_key")].push_back(row.str("key"));
    writeBundles(out, allIslands, buildings_, scenes_, sceneSymbols_, characters);
    writeStructureIslandArt(out, allIslands, buildings_, characters);
    writeEffectArt(out);
    {
        // The first kingdom's character chain and every later kingdom's revisit character.
        std::vector<std::string> characters = {kingdoms_[1] + "_char_baker", kingdoms_[1] + "_char_smith",
                                               kingdoms_[1] + "_char_weaver"};
        for (std::size_t ki = 1; ki < kingdoms_.size(); ++ki)
            characters.push_back(kingdoms_[ki] + "_char_ghost");
        for (const auto& [suffix, order, title] : tierFourCharacters())
            characters.push_back(tierFourKingdom() + "_" + suffix);
        writeKingdomArcsArt(out, characters);
    }
    writeKingdomPagePictures(out);
    writeInventoryPictures(out);
    writeOverlayArt(out);
    writeConversationArt(out);
    writeSceneTileArt(out);
    writeVazViralPictures(out);
    writeSceneLoopFiles(out);
    writeTradingPostFiles(out);
    writeMessageScreensPictures(out);
    writeProgressionPopupFiles(out);
    writeHubPageFiles(out, buildings_.at("davave"));
    // The map screens' backdrops and the benchmark world.
    writeBackdrops(out, seed_);
    writeBenchmarkBundles(out, seed_);
    writeFile(out / "catalog/assets/world/world_layout_v2.fla.xml", worldLayoutXml(allIslands));
    writeFile(out / "catalog/xml/tutorial/tutorial_v2.xml", tutorialDefinitionsXml());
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
        std::vector<std::string> sounds = {
            "UI/BV_UI_IslandClick.mp3",        "UI/BV_UI_LevelUp.mp3",
            "UI/BV_UI_ClickLock.mp3",          "UI/" + std::string(ISLAND_RECORD_CLICK),
            "UI/BV_UI_CloudTransition_in.mp3", "UI/BV_UI_CloudTransition_out.mp3",
            "SFX/BV_SFX_LockClickMeLoop.mp3",  "Music/BV_MUS_MainMenu_Ethereal.mp3",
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
        for (const auto& sound : questUISounds())
            sounds.push_back(sound);
        for (const auto& sound : questListSounds())
            sounds.push_back(sound);
        for (const auto& sound : sounds)
            writeFile(out / "catalog/sounds" / sound, silent);
    }

    writeFirstStartFiles(out);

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
    nlohmann::json manifest = {
        {"catalogAssetsXml", catPath},
        {"catalogVersion", version},
        {"gameVersion", GAME_VERSION},
        {"locales", LOCALES},
        {"dataFiles", nlohmann::json::array()},
        {"builtInFacebookIds", {{"me", builtInFacebookIds().me}, {"friends", builtInFacebookIds().friends}}}};
    for (const auto& [file, types] : DATA_FILES)
        manifest["dataFiles"].push_back(file);
    writeFile(out / "server/manifest.json", manifest.dump(2) + "\n");

    writeServerWorld(out);
}

void ContentGenerator::writeClipLibrariesAndAssetFiles(const fs::path& out) const {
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
}

// What the local game server reads of the world: server/world.json.
void ContentGenerator::writeServerWorld(const fs::path& out) {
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
                                      {"max_limit", row.num("max_limit")},
                                      {"is_gift", row.num("is_gift") != 0}});
    nlohmann::json np;
    // The server regenerates with the client's rules; a new player starts below the maximum, so
    // the meter counts down from the first minute.
    // The newspaper's daily bonus, which the server grants as the client's ladder shows it.
    for (const auto& row : tables_.at("RuleVO"))
        if (row.str("key") == "daily_bonus_reward_list")
            world["dailyBonusRewardList"] = row.str("value");
    // The gifts in return the server checks a sent one against, and draws its friends' from.
    for (const auto& row : tables_.at("RuleVO"))
        if (row.str("group") == "request" && row.str("key") == "reverse_gift_list")
            world["reverseGiftList"] = row.str("value");
    world["energy"] = {{"maximum", MAXIMUM_ENERGY},
                       {"amount", ENERGY_REGENERATE_AMOUNT},
                       {"interval", ENERGY_REGENERATE_INTERVAL}};
    np["stats"] = {
        {"ingame_cash", 1000}, {"real_cash", 50}, {"level", 1}, {"xp", 0}, {"energy", NEW_PLAYER_ENERGY}};
    np["city_name"] = "Davave";
    np["structures"] = nlohmann::json::array();
    for (const auto& base : buildings_["davave"])
        np["structures"].push_back(base + (base == NEW_PLAYER_LOCKED_HUB_BUILDING ? "_0" : "_1"));
    for (const auto& base : buildings_[kingdoms_[1]]) {
        const auto raised = newPlayerLevels_.find(base);
        const int level = !newPlayerOpenBuildings_.count(base) ? 0
                          : raised != newPlayerLevels_.end()   ? raised->second
                                                               : 1;
        np["structures"].push_back(base + "_" + std::to_string(level));
    }
    for (const auto& [key, slot] : newPlayerCharacters_)
        np["structures"].push_back(key);
    // The first tutorial leads a player who owes it into the first kingdom's cottage, open from the
    // start for that player; it ends on the village's unlock.
    np["owedTutorialStructures"] = {buildings_[kingdoms_[1]][0] + "_1"};
    np["inventory"] = nlohmann::json::array();
    for (std::size_t i = 0; i < 2; ++i)
        np["inventory"].push_back(
            {{"item_type", "material"}, {"item_type_key", materials_[i]}, {"amount", 2}});
    // What unlocks the locked hub building.
    np["inventory"].push_back({{"item_type", "material"}, {"item_type_key", materials_[2]}, {"amount", 1}});
    for (const auto& [item, amount] : newPlayerHeld_) {
        bool held = false;
        for (auto& owned : np["inventory"])
            if (owned["item_type_key"] == item) {
                owned["amount"] = amount;
                held = true;
            }
        if (!held)
            np["inventory"].push_back(
                {{"item_type", "material"}, {"item_type_key", item}, {"amount", amount}});
    }
    // Unlock kinds: 1 kingdom, 2 scene.
    np["unlocks"] = {{{"item_type_enum_id", 1}, {"item_type_key", kingdoms_[0]}},
                     {{"item_type_enum_id", 1}, {"item_type_key", kingdoms_[1]}},
                     {{"item_type_enum_id", 2}, {"item_type_key", scenes_[0]}}};
    for (const auto& scene : newPlayerSceneUnlocks_)
        np["unlocks"].push_back({{"item_type_enum_id", 2}, {"item_type_key", scene}});
    np["scenes"] = {scenes_[0]};
    // The quest tables the server counts by, and a new player's quests: every line without a
    // prerequisite, active.
    nlohmann::json questTasks = nlohmann::json::array(), questMacros = nlohmann::json::array();
    for (const auto& row : tables_.at("QuestTypeVO"))
        questTasks.push_back({{"key", row.str("key")},
                              {"category", row.str("quest_category")},
                              {"data", row.str("category_specific_data")},
                              {"threshold", row.num("threshold")},
                              {"real_cash_cost", row.str("real_cash_cost")}});
    np["quests"] = nlohmann::json::array();
    for (const auto& row : tables_.at("VessMacroQuestTypeVO")) {
        questMacros.push_back({{"key", row.str("key")},
                               {"kingdom", row.str("kingdom")},
                               {"tasks", row.str("quest_type_keys")},
                               {"prereqs", row.str("quest_prereq_keys")},
                               {"reward", row.str("reward_key")}});
        if (!row.str("quest_prereq_keys").empty())
            continue;
        std::string keys = row.str("quest_type_keys");
        for (std::size_t from = 0; from <= keys.size();) {
            const auto at = std::min(keys.find(',', from), keys.size());
            np["quests"].push_back({{"quest_type_key", keys.substr(from, at - from)},
                                    {"macro_quest_type_key", row.str("key")},
                                    {"status", 1}});
            from = at + 1;
        }
    }
    world["questTasks"] = questTasks;
    world["questMacros"] = questMacros;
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
    // What the server sells for gold: the trading post's recipes, and the most energy a pack may
    // bring a player to.
    world["tradingRecipes"] = nlohmann::json::array();
    for (const auto& row : tables_.at("TradingRecipeVO"))
        world["tradingRecipes"].push_back({{"key", row.str("key")},
                                           {"category", row.str("category")},
                                           {"ingredients_list", row.str("ingredients_list")},
                                           {"trade_output", row.str("trade_output")}});
    for (const auto& row : tables_.at("RuleVO"))
        if (row.str("key") == "energy_by_item_max")
            world["energyByItemMax"] = std::stod(row.str("value"));
    world["islands"] = nlohmann::json::array();
    for (const auto& row : tables_.at("IslandTypeVO"))
        world["islands"].push_back({{"key", row.str("key")},
                                    {"unlock_requirements", row.str("unlock_requirements")},
                                    {"tier", row.num("tier")}});
    // The social scenes the hub offers in turn (each chain's first), a day each.
    world["socialScenes"] = nlohmann::json::array();
    for (const auto& row : tables_.at("SceneVO"))
        if (row.str("location") == "davave_social" && row.str("root_scene").empty())
            world["socialScenes"].push_back(row.str("name"));
    world["socialSceneSeconds"] = 86400;
    // The hub's social ink meter: the ink of "ink_social" each level asks and what it pays, as the
    // rules of group "social" give them to the client.
    {
        std::map<std::string, std::string> social;
        for (const auto& row : tables_.at("RuleVO"))
            if (row.str("group") == "social")
                social[row.str("key")] = row.str("value");
        world["socialMeter"] = nlohmann::json::array();
        std::stringstream levels(social["meter_reward_levels"]);
        for (std::string level; std::getline(levels, level, ',');)
            world["socialMeter"].push_back(
                {{"ink", std::stoi(level)}, {"reward", social["meter_level_reward_" + level]}});
    }
    // The theatre tiles' first-use rewards.
    world["t3Scenes"] = nlohmann::json::array();
    for (const auto& row : tables_.at("T3SceneVO"))
        world["t3Scenes"].push_back({{"key", row.str("key")},
                                     {"morebtn_rewards", row.str("morebtn_rewards")},
                                     {"sharebtn_rewards", row.str("sharebtn_rewards")}});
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
             {"rewards", rewardsOfScene.count(name) ? rewardsOfScene[name] : nlohmann::json::array()},
             // The fixed rewards of a finish ("xp*20,silver*50"), which the results page shows.
             {"fixed_rewards", row.str("rewards")},
             {"kind", row.str("kind")},
             {"location", row.str("location")}});
    }
    // What the server scores the hub buildings by: their threshold ranges and the mastery rules.
    world["hubThresholds"] = nlohmann::json::object();
    for (const auto& row : tables_.at("DavaveBuildingVO"))
        world["hubThresholds"][row.str("structure_base_key")] = row.str("threshold_range");
    world["masterySteps"] = nlohmann::json::object();
    for (const auto& row : tables_.at("RuleVO")) {
        const std::string group = row.str("group");
        if (group == "mastery" || group == "mastery_lsd" || group == "mastery_t3" ||
            group == "mastery_social")
            world["masterySteps"][group].push_back(std::stod(row.str("value")));
    }
    addCraftingWorld(tables_, world);
    addAchievementsWorld(tables_, world);
    writeFile(out / "server/world.json", world.dump(2) + "\n");
}

} // namespace contentgen
