/*
 * Loads the content folder once, at construction, into in-memory tables and answers every later
 * lookup from them. The manifest is read first because it names the catalogue to open, then the
 * world tables and the new player's seed, and last the two catalogues, which share one revision
 * map. A failure on the way throws, so a half-filled index never reaches a caller. After that
 * nothing changes the tables, and the lookups hand out pointers into them. CDN requests join both
 * sides: the revision map decides which form of a path is accepted, and the disk decides whether
 * there is a file.
 */
#include "ContentIndex.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace gameserver {

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so line endings arrive as stored. An empty file gives an
// empty string, which the JSON parser then rejects.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in)
        throw ContentError("cannot read " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

nlohmann::json readJson(const fs::path& p) {
    try {
        // A ContentError from readFile is not a JSON exception, so it passes the handler below
        // unchanged and keeps its "cannot read" text.
        return nlohmann::json::parse(readFile(p));
    } catch (const nlohmann::json::exception& e) {
        throw ContentError("bad JSON in " + p.string() + ": " + e.what());
    }
}

// Rejects anything that could leave the content folder: empty, absolute, "..", "." or
// backslash segments.
bool safeRelative(const std::string& path) {
    // A NUL counts as unsafe because system calls take C strings and would stop at it, opening
    // another name than the one checked here.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::stringstream ss(path);
    std::string seg;
    while (std::getline(ss, seg, '/')) {
        if (seg.empty() || seg == "." || seg == "..")
            return false;
    }
    // getline yields no empty last segment for a trailing slash, so "flash/a/" passes the loop and
    // has to be refused here.
    return path.back() != '/';
}

} // namespace

// The root is made absolute and normalised once, so a later change of working directory has no
// effect and resolveCdnPath can compare paths segment by segment.
ContentIndex::ContentIndex(const fs::path& contentDir) : root_(fs::absolute(contentDir).lexically_normal()) {
    try {
        nlohmann::json manifest = readJson(root_ / "server" / "manifest.json");
        catalogAssetsXml_ = manifest.at("catalogAssetsXml").get<std::string>();
        catalogVersion_ = manifest.at("catalogVersion").get<std::string>();
        gameVersion_ = manifest.at("gameVersion").get<std::string>();
        locales_ = manifest.at("locales").get<std::vector<std::string>>();

        nlohmann::json world = readJson(root_ / "server" / "world.json");
        // Fields read with at() are required and throw when missing; those read with value() fall
        // back to the default, but still throw when present with the wrong type. The rows here and
        // below are filled by position, so the order of the values must follow the order of the
        // struct's fields in ContentIndex.h.
        for (const auto& l : world.at("levels"))
            levels_.push_back({l.at("level").get<int>(), l.at("xp_to_lvl").get<double>(),
                               l.value("reward", std::string())});
        for (const auto& m : world.at("materials"))
            materials_.push_back({m.at("key").get<std::string>(), m.value("real_cash_cost", 0.0),
                                  m.value("max_limit", 0.0), m.value("is_gift", false)});
        if (world.contains("energy")) {
            const auto& e = world.at("energy");
            energyRules_ = {e.value("maximum", 0.0), e.value("amount", 0.0), e.value("interval", 0.0)};
        }
        for (const auto& m : world.value("socialMeter", nlohmann::json::array()))
            meterLevels_.push_back({m.at("ink").get<double>(), m.value("reward", std::string())});
        // The meter is sorted here because the file's order is not relied on; levels with equal
        // ink keep their order from the file.
        std::stable_sort(meterLevels_.begin(), meterLevels_.end(),
                         [](const MeterLevel& a, const MeterLevel& b) { return a.ink < b.ink; });
        socialScenes_ = world.value("socialScenes", std::vector<std::string>{});
        socialSceneSeconds_ = world.value("socialSceneSeconds", std::int64_t{0});
        for (const auto& t : world.value("structureTypes", nlohmann::json::array()))
            structureTypes_.push_back({t.at("key").get<std::string>(), t.at("base").get<std::string>(),
                                       t.at("island").get<std::string>(), t.at("level").get<int>(),
                                       t.value("upgrade_to", std::string()),
                                       t.value("upgrade_requirements", std::string()),
                                       t.value("upgrade_rewards", std::string())});
        for (const auto& i : world.value("islands", nlohmann::json::array()))
            islands_.push_back({i.at("key").get<std::string>(), i.value("unlock_requirements", std::string()),
                                static_cast<int>(i.value("tier", 1.0))});
        for (const auto& sc : world.value("scenes", nlohmann::json::array())) {
            // The bare 0 and the empty braces hold the places of reward_base_score and rewards,
            // which are filled in below.
            SceneRow row{sc.at("name").get<std::string>(),
                         sc.value("requirements", std::string()),
                         sc.value("objects", 0),
                         0,
                         {},
                         sc.value("fixed_rewards", std::string()),
                         sc.value("unlock_requirements", std::string()),
                         sc.value("kind", std::string()),
                         sc.value("location", std::string())};
            // The score is stored as text. stod throws when the text does not begin with a number,
            // an empty one included, and the scene then keeps 0 instead of failing the whole load.
            try {
                row.reward_base_score = std::stod(sc.value("reward_base_score", std::string("0")));
            } catch (...) {
                row.reward_base_score = 0;
            }
            for (const auto& r : sc.value("rewards", nlohmann::json::array())) {
                SceneRewardRow reward{r.at("rewardTypeKey").get<std::string>(), r.value("min_amount", 0.0),
                                      r.value("max_amount", 0.0), 1};
                // Also stored as text. A missing or unreadable probability becomes 1, so the
                // reward counts as certain rather than being lost.
                try {
                    reward.probability = std::stod(r.value("probability", std::string("1")));
                } catch (...) {
                    reward.probability = 1;
                }
                row.rewards.push_back(reward);
            }
            scenes_.push_back(std::move(row));
        }
        // Splits at commas and drops empty items, so "a,,b" gives a and b, and an empty text gives
        // an empty list. Spaces are not trimmed and would become part of a key.
        auto list = [](const std::string& text) {
            std::vector<std::string> out;
            std::stringstream ss(text);
            std::string item;
            while (std::getline(ss, item, ','))
                if (!item.empty())
                    out.push_back(item);
            return out;
        };
        for (const auto& t : world.value("questTasks", nlohmann::json::array()))
            questTasks_.push_back({t.at("key").get<std::string>(), t.value("category", std::string()),
                                   t.value("data", std::string()), t.value("threshold", 1.0),
                                   t.value("real_cash_cost", std::string())});
        for (const auto& m : world.value("questMacros", nlohmann::json::array()))
            questMacros_.push_back({m.at("key").get<std::string>(), m.value("kingdom", std::string()),
                                    list(m.value("tasks", std::string())),
                                    list(m.value("prereqs", std::string())),
                                    m.value("reward", std::string())});
        for (const auto& t : world.value("tradingRecipes", nlohmann::json::array()))
            tradingRecipes_.push_back({t.at("key").get<std::string>(), t.value("category", ""),
                                       t.value("ingredients_list", ""), t.value("trade_output", "")});
        energyByItemMax_ = world.value("energyByItemMax", 0.0);
        dailyBonusRewardList_ = world.value("dailyBonusRewardList", std::string());
        reverseGiftList_ = world.value("reverseGiftList", std::string());
        hubThresholds_ = world.value("hubThresholds", std::map<std::string, std::string>{});
        masterySteps_ = world.value("masterySteps", std::map<std::string, std::vector<double>>{});
        // Unlike the optional tables above, the new player's block must be there, with its stats,
        // structures, inventory, unlocks, scenes and quests.
        const auto& np = world.at("newPlayer");
        const auto& st = np.at("stats");
        seed_.stats = {st.at("ingame_cash").get<double>(), st.at("real_cash").get<double>(),
                       st.at("level").get<double>(),       st.at("xp").get<double>(),
                       st.at("energy").get<double>(),      0};
        seed_.city_name = np.value("city_name", "Davave");
        seed_.structures = np.at("structures").get<std::vector<std::string>>();
        for (const auto& i : np.at("inventory"))
            seed_.inventory.push_back({i.at("item_type").get<std::string>(),
                                       i.at("item_type_key").get<std::string>(), i.at("amount").get<double>(),
                                       0, "starter"});
        for (const auto& u : np.at("unlocks"))
            seed_.unlocks.push_back(
                {u.at("item_type_enum_id").get<std::int64_t>(), u.at("item_type_key").get<std::string>()});
        seed_.scenes = np.at("scenes").get<std::vector<std::string>>();
        seed_.owedTutorialStructures =
            np.value("owedTutorialStructures", nlohmann::json::array()).get<std::vector<std::string>>();
        for (const auto& q : np.at("quests"))
            seed_.quests.push_back({q.at("quest_type_key").get<std::string>(),
                                    q.at("macro_quest_type_key").get<std::string>(), 0,
                                    q.value("status", 0)});
        seed_.crafting_slots = np.value("crafting_slots", 2);
        if (np.contains("abTests"))
            abTests_ = np.at("abTests").get<std::map<std::string, std::string>>();
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(std::string("incomplete server manifest: ") + e.what());
    }
    // Checked before the path is joined to the root, since joining an absolute path would replace
    // the root altogether.
    if (!safeRelative(catalogAssetsXml_))
        throw ContentError("catalogue path leaves the content folder");
    // The prefixes keep the two catalogues apart in the shared map and match the first folder of
    // the CDN path, so a key can be looked up straight from a request.
    readCatalogue(root_ / "app" / "flashAssets.xml", "flash/");
    readCatalogue(root_ / catalogAssetsXml_, "catalog/");
}

// Like the other lookups by key, this scans in file order: the first of duplicate keys wins and an
// unknown key gives nullptr. The pointer refers to a row owned by the index and must not outlive
// it.
const QuestTaskRow* ContentIndex::questTask(const std::string& key) const {
    for (const auto& t : questTasks_)
        if (t.key == key)
            return &t;
    return nullptr;
}

const QuestMacroRow* ContentIndex::questMacro(const std::string& key) const {
    for (const auto& m : questMacros_)
        if (m.key == key)
            return &m;
    return nullptr;
}

const SceneRow* ContentIndex::scene(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s.name == name)
            return &s;
    return nullptr;
}

std::string ContentIndex::hubThresholds(const std::string& base) const {
    const auto found = hubThresholds_.find(base);
    return found == hubThresholds_.end() ? std::string() : found->second;
}

// Returns a copy; an unknown group gives an empty list, so callers must check before they index
// into it.
std::vector<double> ContentIndex::masterySteps(const std::string& group) const {
    const auto found = masterySteps_.find(group);
    return found == masterySteps_.end() ? std::vector<double>{} : found->second;
}

const TradingRecipeRow* ContentIndex::tradingRecipe(const std::string& key) const {
    for (const auto& t : tradingRecipes_)
        if (t.key == key)
            return &t;
    return nullptr;
}

const StructureTypeRow* ContentIndex::structureType(const std::string& key) const {
    for (const auto& t : structureTypes_)
        if (t.key == key)
            return &t;
    return nullptr;
}

const IslandRow* ContentIndex::island(const std::string& key) const {
    for (const auto& i : islands_)
        if (i.key == key)
            return &i;
    return nullptr;
}

// Takes the first row met for each base and does not look at the level field, so the data must
// list a building's first level before its upgrades. With rows a1, a2 (base a) and b1 (base b) the
// result is a1, b1. An unknown island gives an empty list.
std::vector<std::string> ContentIndex::firstLevelsOfIsland(const std::string& island) const {
    std::vector<std::string> bases;
    std::vector<std::string> out;
    for (const auto& t : structureTypes_) {
        if (t.island != island || std::find(bases.begin(), bases.end(), t.base) != bases.end())
            continue;
        bases.push_back(t.base);
        out.push_back(t.key);
    }
    return out;
}

// Scans the text for fixed tags instead of parsing XML, so attributes and entities are not
// understood. When a key appears twice in a catalogue, the later row wins.
void ContentIndex::readCatalogue(const fs::path& file, const std::string& prefix) {
    // Our own generator writes these files, one row per <a> with <k> and then <r>.
    std::string xml = readFile(file);
    // Finds the text between a tag's opening and closing marks. Both must start no later than
    // limit, the end of the current row, otherwise a row lacking the tag would take its value from
    // the next one.
    auto inner = [&](const std::string& tag, std::size_t from, std::size_t limit, std::string& out) {
        std::size_t open = xml.find("<" + tag + ">", from);
        if (open == std::string::npos || open > limit)
            return false;
        // The 2 stands for the angle brackets around the tag name.
        std::size_t start = open + tag.size() + 2;
        std::size_t close = xml.find("</" + tag + ">", start);
        if (close == std::string::npos || close > limit)
            return false;
        out = xml.substr(start, close - start);
        return true;
    };
    for (std::size_t at = xml.find("<a>"); at != std::string::npos; at = xml.find("<a>", at + 3)) {
        std::size_t end = xml.find("</a>", at);
        if (end == std::string::npos)
            throw ContentError("unterminated row in " + file.string());
        std::string k, r;
        if (!inner("k", at, end, k) || !inner("r", at, end, r))
            throw ContentError("row without k or r in " + file.string());
        // Nine digits at most keep the number within a 32-bit long, so stol below cannot overflow.
        // An empty revision passes and is stored as 0.
        if (r.find_first_not_of("0123456789") != std::string::npos || r.size() > 9)
            throw ContentError("bad revision for " + k + " in " + file.string());
        revisions_[prefix + k] = r.empty() ? 0 : std::stol(r);
    }
}

bool ContentIndex::hasLocale(const std::string& l) const {
    for (const auto& x : locales_)
        if (x == l)
            return true;
    return false;
}

const MaterialRow* ContentIndex::material(const std::string& key) const {
    for (const auto& m : materials_)
        if (m.key == key)
            return &m;
    return nullptr;
}

// Tells -1, not listed, from 0, listed without a revision. resolveCdnPath tests for values above
// 0, so it serves both under their plain path.
long ContentIndex::revision(const std::string& key) const {
    auto it = revisions_.find(key);
    return it == revisions_.end() ? -1 : it->second;
}

std::optional<fs::path> ContentIndex::resolveCdnPath(const std::string& urlPath) const {
    if (!safeRelative(urlPath))
        return std::nullopt;
    // Keeps the server folder, with the manifest and the world tables, out of reach of CDN
    // requests. It also guarantees a slash in the path, which the splitting below relies on.
    if (urlPath.rfind("catalog/", 0) != 0 && urlPath.rfind("flash/", 0) != 0)
        return std::nullopt;
    std::string key = urlPath;
    // A listed file is asked for as folder/<revision>/name.
    auto last = urlPath.rfind('/');
    // With a single slash, as in "flash/a.swf", prev is npos; prev + 1 then wraps to 0 and the
    // folder comes out as "flash", which is not numeric.
    auto prev = urlPath.rfind('/', last - 1);
    std::string folder = urlPath.substr(prev + 1, last - prev - 1);
    bool numeric = !folder.empty() && folder.find_first_not_of("0123456789") == std::string::npos;
    // For "catalog/xml/12/a.xml" the plain key is "catalog/xml/a.xml". If its revision is 12, that
    // key is served; if it is 13, the request is refused. If the plain key has no revision above
    // 0, 12 is taken as an ordinary folder name and the path stays as asked.
    if (numeric) {
        std::string plain = urlPath.substr(0, prev + 1) + urlPath.substr(last + 1);
        long rev = revision(plain);
        // Compared as text, so "012" does not match revision 12 and a folder of any length needs
        // no conversion.
        if (rev > 0 && std::to_string(rev) == folder)
            key = plain;
        else if (rev > 0)
            return std::nullopt; // stale or wrong revision
    }
    if (key == urlPath && revision(key) > 0)
        return std::nullopt; // listed, but asked without its revision
    fs::path file = (root_ / key).lexically_normal();
    auto rel = file.lexically_relative(root_);
    if (rel.empty() || *rel.begin() == "..")
        return std::nullopt;
    std::error_code ec;
    // The error_code form makes a missing or unreadable file an ordinary "none" instead of an
    // exception.
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    // A symbolic link inside the content folder must not lead out of it either.
    fs::path real = fs::weakly_canonical(file, ec);
    // The root is resolved too, since it may itself lie behind a link, and comparing a resolved
    // file with an unresolved root would then refuse every file.
    fs::path realRoot = fs::weakly_canonical(root_, ec);
    auto realRel = real.lexically_relative(realRoot);
    if (ec || realRel.empty() || *realRel.begin() == "..")
        return std::nullopt;
    // Returns the path below the root as built from the key, not the link-resolved one, which
    // serves only for the check.
    return file;
}

} // namespace gameserver
