/*
 * Turns asset descriptors into download addresses and cache paths, using a table of revisions and
 * sizes. `initialize` reads the launch parameters, picks the cache folder and loads the packaged
 * rows; `addCatalogAssetsXml` then adds the downloaded ones. Table keys are ids with their macros
 * already expanded, so lookups expand the id first. An address gains a revision folder and a CDN
 * shard unless the descriptor's flags leave them out, while a cache path is checked before it is
 * joined to the cache folder. Table lookups throw until `initialize` has run.
 */
#include "r51core/assets/AssetsCatalog.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/codec/Md5.h"
#include "platform/codec/Xml.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/PathCheck.h"
#include "platform/core/Utf8.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"

namespace r51core::assets {

namespace {

const char* const REPORTER = "AssetsCatalog";
// The development cache folder of desktop builds whose application path gives no usable folder.
const char* const DEV_FOLDER = "/Desktop/vess-dev/Library/Caches";

// Without `c` the whole string comes back; when `c` is the last character the result is empty.
std::string afterLast(const std::string& s, char c) {
    auto p = s.rfind(c);
    return p == std::string::npos ? s : s.substr(p + 1);
}

void replaceFirst(std::string& s, std::string_view what, std::string_view with) {
    auto p = s.find(what);
    if (p != std::string::npos) {
        s.replace(p, what.size(), with);
    }
}

// Spaces at both ends are dropped and empty text counts as 0. The whole rest must parse: " 12 "
// gives 12, while "12a" gives NaN.
double toNumber(const std::string& text) {
    std::string t = text;
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) {
        t.pop_back();
    }
    std::size_t start = 0;
    while (start < t.size() && std::isspace(static_cast<unsigned char>(t[start]))) {
        ++start;
    }
    t = t.substr(start);
    if (t.empty()) {
        return 0;
    }
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    return end != nullptr && *end == '\0' ? v : std::nan("");
}

std::string numberText(double v) {
    if (!std::isfinite(v)) {
        return "0"; // a revision that is no number names folder 0, as an empty one does
    }
    // Whole numbers are printed as integers so that folder names stay short: 12.0 gives "12",
    // where std::to_string on the double would give "12.000000". The bound keeps the cast within
    // the range of long long.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        return std::to_string(static_cast<long long>(v));
    }
    return std::to_string(v);
}

void logWarning(const std::string& message, const std::string& method) {
    R51::logger().log(R51LogLevel::LOG_LEVEL_WARNING, REPORTER, message, method);
}

void logError(const std::string& message, const std::string& method) {
    R51::logger().log(R51LogLevel::LOG_LEVEL_ERROR, REPORTER, message, method);
}

} // namespace

// Goes further than `reset`: the whole object is replaced by a default one, not just the rows and
// the flag.
void AssetsCatalog::forgetProcessState() {
    *this = AssetsCatalog();
    allowMultipleCDNShards = true;
}

void AssetsCatalog::requireInit() const {
    if (!initialized_) {
        throw platform::Error("AssetsCatalog has not been initialized.");
    }
}

std::string AssetsCatalog::cacheDirectoryFor(const std::string& appDirUrl, const std::string& storageDir,
                                             const std::string& userDir) {
    if (storageDir.find("data/data") != std::string::npos) {
        return "file:///" + storageDir + "/cache";
    }
    std::string dir = appDirUrl;
    std::string last = afterLast(dir, '/');
    if (!last.empty()) {
        replaceFirst(dir, last, "Library/Caches");
    }
    if (dir == "file://Library/Caches") {
        return userDir + DEV_FOLDER;
    }
    return dir;
}

// `osType` must be set before this call, since it decides how the folders are built. A second call
// throws unless `reset` came in between.
void AssetsCatalog::initialize() {
    if (initialized_) {
        throw platform::Error("AssetsCatalog has already been initialized.");
    }
    const auto& vars = Game::getFlashVars();
    if (vars.has("appLocale") && !vars.get("appLocale").isNullish()) {
        appLocale = vars.get("appLocale").asString();
    }
    std::string cdn = vars.get("cdnURL").asString();
    // `getAssetURL` adds its own "/" after the base, so trailing ones would double up.
    while (!cdn.empty() && cdn.back() == '/') {
        cdn.pop_back();
    }
    cdnUrl = cdn;
    cdnCount = vars.has("cdnCount") ? vars.get("cdnCount").asInt(1) : 1;
    bypassVersioning = false;
    if (vars.has("bypass_versioning")) {
        auto bv = vars.get("bypass_versioning");
        // Null, empty text, false and 0 leave versioning on. Any other value bypasses it, even the
        // text "0".
        bool off = bv.isNullish() || (bv.isString() && bv.asString().empty()) ||
                   (bv.isBoolean() && !bv.asBool()) || (bv.isNumber() && bv.asNumber() == 0);
        bypassVersioning = !off;
    }
    deviceStorage = true;
    auto& files = platform::FileStore::instance();
    fileAppDir = files.root(platform::FileRoot::Application).string();
    fileAppStorageDir = files.root(platform::FileRoot::Storage).string();
    fileUserDir = files.root(platform::FileRoot::Documents).parent_path().string();
    if (osType == "iOS" || osType == "android") {
        if (osType != "android") {
            fileAppDir = "file://" + fileAppDir;
        }
        fileAppCacheDir = cacheDirectoryFor(fileAppDir, fileAppStorageDir, fileUserDir);
    } else {
        // Desktop: the per-user cache folder (or the one under --storage-dir).
        fileAppDir = "file://" + fileAppDir;
        fileAppCacheDir = files.root(platform::FileRoot::Cache).string();
    }
    // Relative cache paths begin with "/", so the folder must not end in one; a lone "/" is kept.
    while (fileAppCacheDir.size() > 1 && fileAppCacheDir.back() == '/') {
        fileAppCacheDir.pop_back();
    }
    platform::trace("YOUR CACHE DIRECTORY IS LOCATED HERE >>> " + fileAppCacheDir);

    // The shard digit replaces the first "0" of the address; in the scheme, a port or an IP
    // literal that would send requests to another server, so such an address stays on shard 0.
    shardPlaceholderUsable_ = true;
    // Only the first "0" matters, because `cdnBase` replaces that one. Host "cdn0" with port 8080
    // is usable, as the host's zero comes first; host "cdn" with port 8080 is not, as a shard
    // number would change the port.
    auto zero = cdn.find('0');
    if (cdnCount > 1 && zero != std::string::npos) {
        auto schemeEnd = cdn.find("://");
        std::size_t hostStart = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
        std::size_t hostEnd = cdn.find('/', hostStart);
        if (hostEnd == std::string::npos) {
            hostEnd = cdn.size();
        }
        std::string hostPort = cdn.substr(hostStart, hostEnd - hostStart);
        std::string host = hostPort;
        std::size_t colon = hostPort.rfind(':');
        // A bracketed IP literal has colons of its own, so it is not cut at the last one; its "["
        // identifies it below.
        if (!hostPort.empty() && hostPort.front() != '[' && colon != std::string::npos) {
            host = hostPort.substr(0, colon);
        }
        bool ipLiteral = !host.empty() &&
                         (host.front() == '[' || host.find_first_not_of("0123456789.") == std::string::npos);
        bool inScheme = schemeEnd != std::string::npos && zero < hostStart;
        bool inHost = zero >= hostStart && zero < hostEnd;
        bool inPort = inHost && colon != std::string::npos && zero > hostStart + colon;
        if (inScheme || inPort || (inHost && ipLiteral)) {
            shardPlaceholderUsable_ = false;
            logError("cdnURL has no usable shard placeholder (its first \"0\" is in the scheme, a port or an "
                     "IP address); every asset uses shard 0: " +
                         cdn,
                     "initialize");
        }
    }

    table_.clear();
    // Set before the packaged rows are read, so a catalogue that cannot be read is logged and the
    // object still counts as initialized. Lookups then find nothing until rows are added.
    initialized_ = true;
    try {
        std::string text = files.readText(packagedCatalogPath);
        loadRows(platform::Xml::parse(text), "flash/");
    } catch (const std::exception& e) {
        logError(std::string("packaged catalogue not read: ") + e.what(), "initialize");
    }
}

// Drops the rows and lets `initialize` run again; the other settings stay until it overwrites
// them.
void AssetsCatalog::reset() {
    table_.clear();
    initialized_ = false;
}

// Must follow `initialize`, which clears the table. The "catalog/" prefix keeps these rows apart
// from the packaged "flash/" ones.
void AssetsCatalog::addCatalogAssetsXml(const platform::XmlNode& catalogAssetsXml) {
    requireInit();
    loadRows(catalogAssetsXml, "catalog/");
}

// The prefix matches what `replaceMacros` makes of "$FLASH$" or "$CATALOG$", so expanded ids can
// be used as keys directly. A repeated key replaces the earlier row.
void AssetsCatalog::loadRows(const platform::XmlNode& root, const std::string& prefix) {
    for (const platform::XmlNode* a : root.elements("a")) {
        AssetItem item;
        item.revision = a->childText("r");
        std::string s = a->childText("s");
        double size = toNumber(s);
        // Casting NaN or an out-of-range double to an integer is undefined, so such sizes become
        // 0. Fractions are cut off: 12.7 gives 12.
        item.sizeOfAsset =
            std::isfinite(size) && std::fabs(size) < 2147483647.0 ? static_cast<std::int32_t>(size) : 0;
        table_[prefix + a->childText("k")] = std::move(item);
    }
}

// Each macro is replaced once, at its first occurrence. With locale "en", "$CATALOG$/a/$LANG$.xml"
// becomes "catalog/a/en.xml"; with no locale set, the folder is "null". The leading "$" keeps
// "$SCALE$" from matching inside "$UISCALE$".
std::string AssetsCatalog::replaceMacros(std::string id) const {
    replaceFirst(id, "$FLASH$", "flash");
    replaceFirst(id, "$CATALOG$", "catalog");
    replaceFirst(id, "$LANG$", appLocale.value_or("null"));
    replaceFirst(id, "$SCALE$", scaleString);
    replaceFirst(id, "$UISCALE$", uiScaleString);
    replaceFirst(id, "$OS$", osType);
    replaceFirst(id, "$DEVICE$", deviceType);
    replaceFirst(id, "$EMBED$", "assets");
    replaceFirst(id, "$BUNDLED$", "flash/embed");
    replaceFirst(id, "$PLATFORM$", platformType);
    return id;
}

// Picks a stable shard from the key: 0 when there is at most one CDN, otherwise 1 to cdnCount - 1.
// For key "a" and a count of 4, the hash is 5381 * 33 + 97 = 177670, the remainder by 3 is 1, and
// the shard is 2.
std::uint32_t AssetsCatalog::getUniqueIntFromString(std::string_view key) const {
    if (cdnCount <= 1) {
        return 0;
    }
    std::u16string units;
    std::size_t pos = 0;
    while (pos < key.size()) {
        char32_t cp = platform::Utf8::decode(key, pos);
        // The hash runs over UTF-16 units, so code points above 0xFFFF are split into a surrogate
        // pair: 0x1F600 gives 0xD83D and 0xDE00. Hashing code points or bytes would move such keys
        // to other shards.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    std::uint32_t h = 5381;
    // Runs from the last unit to the first; the unsigned arithmetic wraps modulo 2^32, and the
    // order affects the result.
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        h = h * 33u + static_cast<std::uint32_t>(*it);
    }
    return h % static_cast<std::uint32_t>(cdnCount - 1) + 1;
}

// The scheme is compared without regard to case. Ids shorter than the prefix simply fail to match.
bool AssetsCatalog::isWebAddress(std::string_view id) {
    auto lower = [](std::string_view s, std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n && i < s.size(); ++i) {
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(s[i]))));
        }
        return out;
    };
    return lower(id, 7) == "http://" || lower(id, 8) == "https://";
}

bool AssetsCatalog::isPackagedFile(std::string_view id) {
    return id.starts_with("app:/");
}

// Shard 3 turns "cdn0" into "cdn3". Without a usable placeholder the base is the same for every
// shard.
std::string AssetsCatalog::cdnBase(std::uint32_t shard) const {
    std::string base = cdnUrl.value_or("");
    auto zero = base.find('0');
    if (zero != std::string::npos && shardPlaceholderUsable_) {
        base.replace(zero, 1, std::to_string(shard));
    }
    return base;
}

// Web addresses are returned untouched. Otherwise the steps run in a fixed order: macros, revision
// folder, then CDN base, each of which a location flag can switch off.
std::string AssetsCatalog::getAssetURL(const IAssetDescriptor& ad) const {
    const std::string& id = ad.assetID();
    if (isWebAddress(id)) {
        return id;
    }
    auto loc = ad.locationOptions();
    std::string path = loc.isSet(AssetLocationEnum::IGNORE_MACROS.value) ? id : replaceMacros(id);
    // Copied before the revision goes in, so an asset stays on the same shard when its revision
    // changes.
    std::string shardKey = path;
    if (!loc.isSet(AssetLocationEnum::IGNORE_VERSION.value) && !bypassVersioning) {
        double rev = getAssetRevision(path);
        // Covers an unlisted asset (-1), an empty or zero revision and one that is no number; the
        // address then goes out without a revision folder.
        if (!std::isfinite(rev) || rev <= 0) {
            logWarning("Revision number not found for: " + path, "addVersionNumberToUrl");
        } else {
            auto slash = path.rfind('/');
            // The revision becomes a folder just before the file name: "flash/ui/main.swf" at
            // revision 7 becomes "flash/ui/7/main.swf".
            std::string revText = numberText(rev) + "/";
            path = slash == std::string::npos ? revText + path
                                              : path.substr(0, slash + 1) + revText + path.substr(slash + 1);
        }
    }
    if (!loc.isSet(AssetLocationEnum::IGNORE_SHARD.value)) {
        std::uint32_t shard = 0;
        if (allowMultipleCDNShards && !loc.isSet(AssetLocationEnum::USE_FIRST_CDN_SHARD.value)) {
            shard = getUniqueIntFromString(shardKey);
        }
        path = cdnBase(shard) + "/" + path;
    }
    return path;
}

// Builds the part of the path below the cache folder, for the file itself, its revision folder or
// the root above all its revisions. The result "\x01" means that there is no path; an empty string
// is a valid result and means the cache folder itself.
std::string AssetsCatalog::relativeCachePath(const IAssetDescriptor& ad, PathKind kind) const {
    const std::string& id = ad.assetID();
    if (isPackagedFile(id)) {
        return "\x01"; // no cache path, and nothing unsafe to report
    }
    std::string e = replaceMacros(id);
    std::string f = afterLast(id, '/');
    std::string g = f;
    replaceFirst(g, ".", "_");
    std::string rel;
    // Such assets are filed without a revision lookup, under the name of their parent folder:
    // "x/v3/cat.xml" gives "/transform_ignored/cat_xml/v3/cat.xml".
    if (ad.ignoreTransform()) {
        auto lastSlash = e.rfind('/');
        std::string p = "undefined";
        if (lastSlash != std::string::npos) {
            std::string folder = e.substr(0, lastSlash);
            p = afterLast(folder, '/');
        }
        std::string root = "/transform_ignored/" + g + "/";
        rel = kind == PathKind::Root ? root : kind == PathKind::Dir ? root + p : root + p + "/" + f;
    } else {
        requireInit();
        double r = getAssetRevision(e);
        std::string d = e;
        auto at = d.find(f);
        if (at != std::string::npos && !f.empty()) {
            d.erase(at, f.size());
        }
        // An asset without a row has revision -1; NaN belongs to a listed one whose revision is no
        // number, and is filed under folder 0. For "flash/ui/main.swf" at revision 12, the root is
        // "/flash/ui/main_swf/" and the full path "/flash/ui/main_swf/12/main.swf".
        if (r >= 0 || std::isnan(r)) {
            std::string root = "/" + d + g + "/";
            std::string dir = root + numberText(r) + "/";
            rel = kind == PathKind::Root ? root : kind == PathKind::Dir ? dir : dir + f;
        } else if (isWebAddress(id)) {
            // Unlisted web pictures (friends' faces) share file names; key by the whole address.
            std::string hash = platform::Md5::hash(id);
            // The query is cut first so that its dots are not taken for an extension:
            // "a.png?v=1.2" gives "png". Extensions that are empty, over 8 characters or not
            // alphanumeric are dropped.
            std::string query = f.substr(0, f.find_first_of("?#"));
            std::string ext;
            auto dot = query.rfind('.');
            if (dot != std::string::npos) {
                ext = query.substr(dot + 1);
                bool ok = !ext.empty() && ext.size() <= 8;
                for (char c : ext) {
                    ok = ok && std::isalnum(static_cast<unsigned char>(c));
                }
                if (!ok) {
                    ext.clear();
                }
            }
            std::string dir = "/transform_ignored/web/" + hash + (ext.empty() ? "" : "_" + ext) + "/";
            rel = kind == PathKind::Full ? dir + hash + (ext.empty() ? "" : "." + ext) : dir;
        } else {
            rel = kind == PathKind::Root ? std::string() : kind == PathKind::Dir ? "/" + d : "/" + d + f;
        }
    }
    // An id that starts with "/" would otherwise give a doubled slash at the front.
    replaceFirst(rel, "//", "/");
    if (!rel.empty()) {
        // Ids can come from outside data, so the finished path is checked here, after macros and
        // folders are in place.
        std::string_view check(rel);
        check.remove_prefix(1); // the leading "/" joins it to the cache folder
        if (!check.empty() && !platform::PathCheck::isSafeRelativePath(check)) {
            logError("refused cache path for asset id " + id, "getAssetCacheURL");
            return "\x01"; // refused: never a path
        }
    }
    return rel;
}

std::string AssetsCatalog::cacheBase() const {
    return deviceStorage ? fileAppCacheDir : fileUserDir + DEV_FOLDER;
}

namespace {
// Turns the no-path mark into an empty string, so callers must test for empty before using the
// result as a path.
std::string joinOrRefuse(const std::string& base, const std::string& rel) {
    return rel == "\x01" ? std::string() : base + rel;
}
} // namespace

std::string AssetsCatalog::getAssetCacheURL(const IAssetDescriptor& ad) const {
    return joinOrRefuse(cacheBase(), relativeCachePath(ad, PathKind::Full));
}

std::string AssetsCatalog::getAssetCacheDir(const IAssetDescriptor& ad) const {
    return joinOrRefuse(cacheBase(), relativeCachePath(ad, PathKind::Dir));
}

std::string AssetsCatalog::getAssetCacheRootDir(const IAssetDescriptor& ad) const {
    return joinOrRefuse(cacheBase(), relativeCachePath(ad, PathKind::Root));
}

// Takes a key with macros already expanded, unlike `doesAssetExist` and `getAssetSize`, which
// expand the id themselves. An unlisted key gives -1, an empty revision 0 and unreadable text NaN.
double AssetsCatalog::getAssetRevision(const std::string& key) const {
    requireInit();
    auto it = table_.find(key);
    return it == table_.end() ? -1 : toNumber(it->second.revision);
}

bool AssetsCatalog::doesAssetExist(const std::string& assetID) const {
    requireInit();
    return table_.count(replaceMacros(assetID)) != 0;
}

// -1 means unlisted; 0 can also mean that the row's size was missing or unreadable.
std::int32_t AssetsCatalog::getAssetSize(const std::string& assetID) const {
    requireInit();
    auto it = table_.find(replaceMacros(assetID));
    return it == table_.end() ? -1 : it->second.sizeOfAsset;
}

// An id without a dot comes back whole, not empty.
std::string AssetsCatalog::getExtention(const IAssetDescriptor& ad) {
    return afterLast(ad.assetID(), '.');
}

std::string AssetsCatalog::getAssetID(const IAssetDescriptor& ad) {
    return afterLast(ad.assetID(), '/');
}

// Only expands macros: no revision, shard or CDN base is added.
std::string AssetsCatalog::getEmbeddedAssetURL(const IAssetDescriptor& ad) const {
    return replaceMacros(ad.assetID());
}

} // namespace r51core::assets
