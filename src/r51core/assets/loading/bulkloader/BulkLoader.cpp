/*
 * Queues items and loads them over a limited number of connections, in total and per host. An
 * added item gets a type, a place by priority and a set of listeners, then loadNext opens as many
 * waiting items as the limits allow. When an item completes or fails, its listener frees the
 * connection and calls loadNext again, so the queue drives itself; once every item has finished, a
 * last progress event and COMPLETE go out. A process-wide registry owns the loaders by name until
 * they are cleared. Listeners may clear a loader in the middle of a call, so methods that dispatch
 * often hold a shared pointer to themselves.
 */
#include "r51core/assets/loading/bulkloader/BulkLoader.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/codec/XmlNode.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Bitmap.h"
#include "platform/net/IOErrorEvent.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/BinaryItem.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/ImageItem.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/SoundItem.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/URLItem.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/VideoItem.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/XMLItem.h"

namespace r51core::assets {

namespace {

template <class T> BulkLoader::ItemFactory factoryOf() {
    return [](platform::net::HttpRequest r, std::string type, std::string uid) -> LoadingItemPtr {
        return std::make_shared<T>(std::move(r), std::move(type), std::move(uid));
    };
}

// State shared by all loaders. The map holds strong pointers, so a loader stays alive after its
// creator drops it, until clear() or removeAllLoaders() takes it out.
struct Registry {
    std::map<std::string, std::shared_ptr<BulkLoader>> loaders;
    int instancesCreated = 0;
    std::map<std::string, BulkLoader::ItemFactory> classes;
    std::map<std::string, std::vector<std::string>> customTypes;
    bool customTypesMade = false;

    Registry() { resetClasses(); }
    void resetClasses() {
        classes = {{"image", factoryOf<ImageItem>()},  {"clip", factoryOf<ImageItem>()},
                   {"xml", factoryOf<XMLItem>()},      {"video", factoryOf<VideoItem>()},
                   {"sound", factoryOf<SoundItem>()},  {"text", factoryOf<URLItem>()},
                   {"binary", factoryOf<BinaryItem>()}};
        // The built-in factories and the custom types are put back together: a custom extension
        // left behind would make guessType return a type that has no factory any more.
        customTypes.clear();
        customTypesMade = false;
    }
};

Registry& registry() {
    static Registry r;
    // The file types are registered once per process: a soft restart keeps them.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::assets::BulkLoader", [] { BulkLoader::reset(); }, platform::ProcessReset::Scope::Process);
    return r;
}

std::string lower(std::string s) {
    for (char& c : s) {
        // The cast matters: tolower is undefined for negative values, which a plain char above 127
        // can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Returns a pointer to the live table, not a copy, because registerNewType appends through it. A
// custom type has no table here and gives null.
std::vector<std::string>* builtInTable(const std::string& type) {
    if (type == "image")
        return &BulkLoader::IMAGE_EXTENSIONS;
    if (type == "clip")
        return &BulkLoader::CLIP_EXTENSIONS;
    if (type == "xml")
        return &BulkLoader::XML_EXTENSIONS;
    if (type == "video")
        return &BulkLoader::VIDEO_EXTENSIONS;
    if (type == "sound")
        return &BulkLoader::SOUND_EXTENSIONS;
    if (type == "text")
        return &BulkLoader::TEXT_EXTENSIONS;
    if (type == "binary")
        return &BulkLoader::BINARY_EXTENSIONS;
    return nullptr;
}

const char* const CLEARED =
    "[BulkLoader] Cannot use an instance that has been cleared from memory (.clear())";

} // namespace

// --- class-wide

std::shared_ptr<BulkLoader> BulkLoader::create(const std::string& name, int numConnections, int logLevel) {
    auto& reg = registry();
    // The duplicate test comes first and lists the existing loaders in the trace before it throws.
    // A name becomes free again once its loader is cleared.
    if (reg.loaders.count(name) != 0) {
        std::vector<std::string> names;
        for (const auto& [n, l] : reg.loaders) {
            names.push_back(l->toString());
        }
        std::sort(names.begin(), names.end());
        platform::trace("All loaders");
        for (const auto& n : names) {
            platform::trace("\t" + n);
        }
        platform::trace("===========");
        throw platform::Error("BulkLoader with name'" + name + "' has already been created.");
    }
    if (name.empty()) {
        throw platform::Error("Cannot create a BulkLoader instance without a name");
    }
    auto loader = std::make_shared<BulkLoader>(Token{}, name, numConnections, logLevel);
    reg.loaders[name] = loader;
    return loader;
}

BulkLoader::BulkLoader(Token, std::string name, int numConnections, int level)
    : logLevel(level), _name(std::move(name)) {
    if (numConnections > 0) {
        _numConnections = numConnections;
    }
    // The counter only rises when a loader is really built, so a create() that throws leaves the
    // next unique name unchanged.
    _id = ++registry().instancesCreated;
    // An error nobody else listens to ends here instead of escaping as unhandled. The registration
    // lasts as long as the loader itself, so its handle is not kept.
    static_cast<void>(addEventListener(
        ERROR, [](platform::Event&) {}, false, 1));
}

BulkLoader::~BulkLoader() = default;

std::shared_ptr<BulkLoader> BulkLoader::getLoader(const std::string& name) {
    auto& reg = registry();
    auto it = reg.loaders.find(name);
    return it == reg.loaders.end() ? nullptr : it->second;
}

// Searches in the order of the loader names, so when two loaders hold the same key the one whose
// name sorts first is returned.
std::shared_ptr<BulkLoader> BulkLoader::whichLoaderHasItem(const std::string& key) {
    for (const auto& [n, l] : registry().loaders) {
        if (l->get(key)) {
            return l;
        }
    }
    return nullptr;
}

void BulkLoader::removeAllLoaders() {
    // Works on a copy because clear() erases the loader from the registry map, which would break a
    // loop over the map itself. The copy also keeps the loaders alive until the loop ends.
    auto loaders = registry().loaders;
    for (auto& [n, l] : loaders) {
        l->removeAll();
        l->clear();
    }
    registry().loaders.clear();
}

void BulkLoader::pauseAllLoaders() {
    auto loaders = registry().loaders;
    for (auto& [n, l] : loaders) {
        l->pauseAll();
    }
}

// The name is built from the count before the new loader raises it: the first loader made this way
// in a fresh process is "BulkLoader-0" although its id becomes 1. A loader created by hand under
// the same name would make create() throw.
std::string BulkLoader::getUniqueName() {
    return "BulkLoader-" + std::to_string(registry().instancesCreated);
}

std::shared_ptr<BulkLoader> BulkLoader::createUniqueNamedLoader(int numConnections, int level) {
    return create(getUniqueName(), numConnections, level);
}

void BulkLoader::reset() {
    // The loaders go first, while the tables they were filled from still stand; after that,
    // extensions and types added by registerNewType are gone and unique names start from 0 again.
    removeAllLoaders();
    registry().resetClasses();
    registry().instancesCreated = 0;
    IMAGE_EXTENSIONS = {"jpg", "jpeg", "gif", "png", "jxr", "wdp", "hdp", "php"};
    CLIP_EXTENSIONS = {"clip"};
    TEXT_EXTENSIONS = {"txt", "js", "asp", "py"};
    VIDEO_EXTENSIONS = {"flv", "f4v", "f4p"};
    SOUND_EXTENSIONS = {"mp3", "f4a", "f4b"};
    XML_EXTENSIONS = {"xml"};
    BINARY_EXTENSIONS = {"scomp", "scomp2", "blt",    "bltx",   "comp", "compx", "sblt2",
                         "meta",  "smeta",  "smeta2", "binary", "ba",   "atf",   "mp4"};
    AVAILABLE_TYPES = {"video", "xml", "text", "sound", "clip", "image", "binary"};
}

// Extensions and type names should be given in lower case: guessType and the type option of add()
// lower-case what they look up, while this method stores its arguments as they are. A leading dot
// is dropped, so ".dat" and "dat" are the same.
bool BulkLoader::registerNewType(std::string extension, const std::string& atType, ItemFactory withClass) {
    auto& reg = registry();
    if (!extension.empty() && extension.front() == '.') {
        extension.erase(0, 1);
    }
    reg.customTypesMade = true;
    // An unknown type needs a factory, since add() looks it up by type name. For a type already
    // available the factory argument is ignored and only the extension is added.
    if (!contains(AVAILABLE_TYPES, atType)) {
        if (!withClass) {
            throw platform::Error(
                "[BulkLoader]: When adding a new type and extension, you must determine which class to use");
        }
        reg.classes[atType] = std::move(withClass);
        if (reg.customTypes.count(atType) == 0) {
            reg.customTypes[atType] = {};
            AVAILABLE_TYPES.push_back(atType);
        }
        reg.customTypes[atType].push_back(extension);
        return true;
    }
    if (reg.customTypes.count(atType) != 0) {
        reg.customTypes[atType].push_back(extension);
    }
    auto* table = builtInTable(atType);
    if (table != nullptr && !contains(*table, extension)) {
        table->push_back(extension);
        return true;
    }
    return false;
}

std::string BulkLoader::guessType(const std::string& address) {
    std::string s = address.substr(0, address.find('?'));
    auto slash = s.rfind('/');
    std::string last = slash == std::string::npos ? s : s.substr(slash);
    auto dot = last.rfind('.');
    std::string ext = lower(dot == std::string::npos ? last : last.substr(dot + 1));
    if (ext.empty()) {
        return TYPE_TEXT;
    }
    for (const char* type : {"image", "sound", "video", "xml", "clip", "binary"}) {
        if (ext == type || contains(*builtInTable(type), ext)) {
            return type;
        }
    }
    for (const auto& [type, exts] : registry().customTypes) {
        if (contains(exts, ext)) {
            return type;
        }
    }
    return TYPE_TEXT;
}

// Replaces each {name} by its value, ignoring white space inside the braces: with x = 1, "a/{ x
// }/b" becomes "a/1/b". An unknown name is replaced by nothing, and a brace that is never closed
// is kept as it stands. Inserted values are not scanned again, so they cannot cause further
// replacements.
std::string BulkLoader::substituteURLString(const std::string& raw,
                                            const std::map<std::string, std::string>* substitutions) {
    if (substitutions == nullptr) {
        return raw;
    }
    std::string out;
    std::size_t pos = 0;
    int replaced = 0;
    // Bounds the work: after 401 replacements the rest of the address is copied unchanged.
    while (replaced < 401) {
        auto open = raw.find('{', pos);
        if (open == std::string::npos) {
            break;
        }
        auto close = raw.find('}', open + 1);
        if (close == std::string::npos) {
            break;
        }
        std::string name;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (!std::isspace(static_cast<unsigned char>(raw[i]))) {
                name.push_back(raw[i]);
            }
        }
        out += raw.substr(pos, open - pos);
        auto it = substitutions->find(name);
        if (it != substitutions->end()) {
            out += it->second;
        }
        pos = close + 1;
        ++replaced;
    }
    out += raw.substr(pos);
    return out;
}

// Drops trailing slashes and cuts at the first dot, not the last: "a/b.min.js" gives "b". Without
// a dot the name ends at the query instead. add() uses the result as the automatic id.
std::string BulkLoader::getFileName(const std::string& address) {
    std::string s = address;
    while (!s.empty() && s.back() == '/') {
        s.pop_back();
    }
    auto slash = s.rfind('/');
    std::string last = slash == std::string::npos ? s : s.substr(slash + 1);
    auto dot = last.find('.');
    if (dot != std::string::npos) {
        return last.substr(0, dot);
    }
    return last.substr(0, last.find('?'));
}

double BulkLoader::truncateNumber(double value, int decimals) {
    double f = std::pow(10.0, decimals);
    // Rounds to the nearest step rather than cutting off: 2.718 with 2 decimals becomes
    // floor(271.8 + 0.5) = 272, so 2.72.
    return std::floor(value * f + 0.5) / f;
}

// --- adding and loading

void BulkLoader::throwIfCleared() const {
    if (cleared_) {
        throw platform::Error(CLEARED);
    }
}

LoadingItemPtr BulkLoader::add(const std::string& address, const LoadingOptions& options) {
    throwIfCleared();
    if (address.empty()) {
        throw platform::Error("[BulkLoader] Cannot add an item with a null url");
    }
    std::string resolved =
        substituteURLString(address, stringSubstitutions ? &*stringSubstitutions : nullptr);
    platform::net::HttpRequest request(resolved);
    // Only an id given by the caller is checked for duplicates, and a match returns the existing
    // item whatever address was passed. The same address added twice without an id gives two
    // items.
    auto idOpt = options.find(ID);
    if (idOpt != options.end() && !idOpt->second.isNullish()) {
        if (auto existing = get(idOpt->second.asString())) {
            return existing;
        }
    }
    std::string type;
    auto typeOpt = options.find(TYPE);
    if (typeOpt != options.end() && !typeOpt->second.isNullish()) {
        type = lower(typeOpt->second.asString());
        // A type nobody registered is loaded as text instead of being refused.
        if (!contains(AVAILABLE_TYPES, type)) {
            type = TYPE_TEXT;
        }
    } else {
        type = guessType(request.url);
    }
    ++_additionIndex;
    auto& reg = registry();
    std::string uid = std::to_string(reg.instancesCreated) + "_" + std::to_string(_additionIndex);
    auto factory = reg.classes.count(type) != 0 ? reg.classes[type] : reg.classes["text"];
    LoadingItemPtr item = factory(request, type, uid);
    LoadingOptions opts = options;
    // The caller's options are copied, and the automatic id goes only into the copy. It is not
    // checked against ids already in the queue.
    if ((idOpt == options.end() || idOpt->second.isNullish()) && allowsAutoIDFromFileName) {
        opts[ID] = getFileName(resolved);
    }
    auto messages = item->_parseOptions(opts);
    (void)messages; // the queue's log emits nothing
    item->_addedTime = platform::MainLoop::instance().now();
    item->_additionIndex = _additionIndex;
    // Listening starts before the item can load, so an event sent straight from load() is not
    // missed.
    listenTo(item);
    items_.push_back(item);
    _totalWeight += item->weight;
    sortItemsByPriority();
    // Must be reset before loadNext, which refuses to open anything while the queue counts as
    // finished.
    _isFinished = false;
    if (!_isPaused) {
        loadNext();
    }
    return item;
}

void BulkLoader::listenTo(const LoadingItemPtr& item) {
    LoadingItem* raw = item.get();
    // The listeners hold the loader weakly: the loader owns its items, and a strong pointer inside
    // their listeners would close a circle that never frees either. The raw item pointer is usable
    // because the item itself is sending the event.
    std::weak_ptr<BulkLoader> weak = weak_from_this();
    auto& h = hooks_[raw];
    // Two listeners share COMPLETE at the two ends of the priority range. This one only raises the
    // count; the other frees the connection, stores the content and moves the queue on.
    h.push_back(item->addEventListener(
        COMPLETE,
        [weak](platform::Event&) {
            if (auto self = weak.lock()) {
                ++self->_itemsLoaded;
            }
        },
        false, 2147483647));
    h.push_back(item->addEventListener(
        COMPLETE,
        [weak, raw](platform::Event&) {
            if (auto self = weak.lock()) {
                self->onItemComplete(*raw);
            }
        },
        false, -2147483647 - 1));
    h.push_back(item->addEventListener(ERROR, [weak, raw](platform::Event& e) {
        if (auto self = weak.lock()) {
            self->onItemError(*raw, e);
        }
    }));
    h.push_back(item->addEventListener(OPEN, [weak](platform::Event& e) {
        if (auto self = weak.lock()) {
            // The loader sends a clone, so the event still travelling through the item's listeners
            // is not dispatched a second time.
            auto copy = e.clone();
            self->dispatchEvent(*copy);
        }
    }));
    h.push_back(item->addEventListener(PROGRESS, [weak](platform::Event&) {
        if (auto self = weak.lock()) {
            self->onItemProgress();
        }
    }));
}

void BulkLoader::stopListening(const LoadingItem& item) {
    auto it = hooks_.find(&item);
    if (it == hooks_.end()) {
        return;
    }
    for (auto& h : it->second) {
        h.remove();
    }
    // The table is keyed by the item's address, so the entry has to go before the item is freed;
    // otherwise a new item at the same address would inherit it.
    hooks_.erase(it);
}

// Turns the raw pointer of a listener back into an owning one. Null means the item has left the
// queue in the meantime.
LoadingItemPtr BulkLoader::findShared(const LoadingItem* item) const {
    for (const auto& i : items_) {
        if (i.get() == item) {
            return i;
        }
    }
    return nullptr;
}

// Higher priority first, then the earlier addition: priorities 0, 5, 0 for items 1, 2, 3 give the
// order 2, 1, 3. nextItemToLoad and get() both walk this order.
void BulkLoader::sortItemsByPriority() {
    std::stable_sort(items_.begin(), items_.end(), [](const LoadingItemPtr& a, const LoadingItemPtr& b) {
        if (a->_priority != b->_priority) {
            return a->_priority > b->_priority;
        }
        return a->_additionIndex < b->_additionIndex;
    });
}

// A count of zero or less keeps the present limit. A new limit also applies to a queue that is
// already running, since canOpenFor reads it for each item.
void BulkLoader::start(int withConnections) {
    if (withConnections > 0) {
        _numConnections = withConnections;
    }
    if (_connections) {
        loadNext();
        return;
    }
    _startTime = platform::MainLoop::instance().now();
    _connections.emplace();
    loadNext();
    _isRunning = true;
    _lastSpeedCheck = _startTime;
    _lastBytesCheck = 0;
    _isPaused = false;
}

// Kilobytes per second since the previous call, cut to a whole number: 5120 bytes in 2000 ms is 5
// / 2 = 2.5, returned as 2. Each call moves the starting point, so two callers shorten each
// other's interval.
int BulkLoader::speed() {
    double now = platform::MainLoop::instance().now();
    double elapsed = now - _lastSpeedCheck;
    int kilobytes = (_bytesLoaded - _lastBytesCheck) / 1024;
    _lastSpeedCheck = now;
    _lastBytesCheck = _bytesLoaded;
    // Two calls within the same clock reading would divide by zero.
    if (elapsed <= 0) {
        return 0;
    }
    return static_cast<int>(std::trunc(kilobytes / (elapsed / 1000)));
}

int BulkLoader::openConnections(const std::string& host) const {
    if (!_connections) {
        return 0;
    }
    int n = 0;
    for (const auto& [h, list] : *_connections) {
        // A host made of one NUL character stands for all hosts together. The empty string cannot
        // serve for that, because it is the key of items without a host name.
        if (host.size() == 1 && host[0] == '\0') {
            n += static_cast<int>(list.size());
        } else if (h == host) {
            n += static_cast<int>(list.size());
        }
    }
    return n;
}

// Both limits must leave room. Items without a host name share one group under the empty string
// and are limited like a single host.
bool BulkLoader::canOpenFor(const LoadingItem& item) const {
    std::string host = item.hostName().value_or("");
    return openConnections() < _numConnections && openConnections(host) < maxConnectionsPerHost;
}

void BulkLoader::releaseConnection(const LoadingItem& item) {
    if (!_connections) {
        return;
    }
    // Looks through the lists of all hosts, so the caller need not know where the item was filed.
    // Releasing an item that holds no connection changes nothing.
    for (auto& [h, list] : *_connections) {
        list.erase(std::remove(list.begin(), list.end(), &item), list.end());
    }
}

LoadingItemPtr BulkLoader::nextItemToLoad() {
    // An item that has used up its tries must not keep a slot, or it would block others on its
    // host for good.
    if (_connections) {
        for (auto& [h, list] : *_connections) {
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [](LoadingItem* i) {
                                          return i->status == LoadingItem::STATUS_ERROR &&
                                                 i->numTries == i->maxTries;
                                      }),
                       list.end());
        }
    }
    // An item whose host is full is passed over rather than waited for, so a less urgent item on
    // another host may start first. Finished items are not tested for here; what keeps them out is
    // that their _isLoading flag is still set.
    for (const auto& item : items_) {
        if (!item->_isLoading && item->status != LoadingItem::STATUS_STOPPED && canOpenFor(*item)) {
            return item;
        }
    }
    return nullptr;
}

bool BulkLoader::loadNext(const LoadingItemPtr& toLoad) {
    if (_isFinished) {
        return false;
    }
    if (!_connections) {
        _connections.emplace();
    }
    LoadingItemPtr next = toLoad ? toLoad : nextItemToLoad();
    if (!next) {
        return false;
    }
    // load() may send events whose listeners clear this loader; the pointer keeps it alive until
    // the loop ends.
    auto self = shared_from_this();
    _isRunning = true;
    while (next) {
        // The connection is recorded before load(), so a failure reported at once finds a slot to
        // release, and the limits already count this item when the next one is chosen.
        if (canOpenFor(*next) && !next->_isLoading) {
            (*_connections)[next->hostName().value_or("")].push_back(next.get());
            next->load();
        } else if (next != toLoad) {
            break;
        }
        // After the requested item the loop goes on with the normal queue, also when that item
        // could not be opened. It stops when no item is waiting or no slot fits one.
        next = nextItemToLoad();
    }
    return true;
}

bool BulkLoader::loadNow(const std::string& key) {
    auto item = get(key);
    return item ? loadNowItem(item) : false;
}

bool BulkLoader::loadNowItem(const LoadingItemPtr& item) {
    if (!_connections) {
        _connections.emplace();
    }
    if (item->status == LoadingItem::STATUS_FINISHED || item->status == LoadingItem::STATUS_STARTED) {
        return true;
    }
    if (!canOpenFor(*item)) {
        // Make room: the least urgent open load goes back to waiting.
        std::vector<LoadingItem*> open;
        for (auto& [h, list] : *_connections) {
            open.insert(open.end(), list.begin(), list.end());
        }
        // Lowest priority first, then the most bytes still to load, then the earliest added. With
        // priorities 0 and 5 open, the load with 0 is stopped, however little it has left.
        std::sort(open.begin(), open.end(), [](LoadingItem* a, LoadingItem* b) {
            if (a->_priority != b->_priority)
                return a->_priority < b->_priority;
            if (a->bytesRemaining() != b->bytesRemaining())
                return a->bytesRemaining() > b->bytesRemaining();
            return a->_additionIndex < b->_additionIndex;
        });
        if (!open.empty()) {
            LoadingItem* victim = open.front();
            victim->stop();
            releaseConnection(*victim);
            // nextItemToLoad skips stopped items, so without this the interrupted load would wait
            // until someone resumed it.
            victim->status.clear();
        }
    }
    // With the top priority the item also sorts last among the candidates when a later call needs
    // to make room.
    item->_priority = highestPriority();
    loadNext(item);
    return true;
}

bool BulkLoader::reload(const std::string& key) {
    auto item = get(key);
    if (!item) {
        return false;
    }
    auto self = shared_from_this();
    items_.erase(std::find(items_.begin(), items_.end(), item));
    // The completed load is taken out of the count, because the COMPLETE listener will count the
    // item again.
    if (item->_isLoaded) {
        --_itemsLoaded;
    }
    _totalWeight -= item->weight;
    // The queue's listeners come off before stop(), so nothing the item sends while it is stopped
    // reaches the queue.
    stopListening(*item);
    releaseConnection(*item);
    _contents.erase(item->url.url);
    item->stop();
    item->cleanListeners();
    // loadNowItem returns early for an item that is finished or started, so the old status has to
    // go before the new load.
    item->status.clear();
    // Stopped: free to be chosen again, though a finished item stays marked loaded.
    item->_isLoading = false;
    _isFinished = false;
    item->_addedTime = platform::MainLoop::instance().now();
    item->_additionIndex = _additionIndex++;
    listenTo(item);
    items_.push_back(item);
    _totalWeight += item->weight;
    sortItemsByPriority();
    loadNowItem(item);
    return true;
}

bool BulkLoader::changeItemPriority(const std::string& key, int newPriority) {
    auto item = get(key);
    if (!item) {
        return false;
    }
    item->_priority = newPriority;
    // The new order only affects items still waiting; loads already open go on.
    sortItemsByPriority();
    return true;
}

// --- finding

LoadingItemPtr BulkLoader::get(const std::string& key) const {
    // Takes the first item in queue order that matches in any of the four ways, so an address
    // match on an earlier item wins over an id match on a later one. When two items share a key,
    // changing a priority can change which of them is found.
    for (const auto& item : items_) {
        if ((!item->_id.empty() && item->_id == key) || item->originalUrl == key || item->url.url == key ||
            item->parsedURL().rawString == key) {
            return item;
        }
    }
    return nullptr;
}

bool BulkLoader::hasItem(const std::string& key, bool searchAll) const {
    if (!searchAll) {
        return static_cast<bool>(get(key));
    }
    return static_cast<bool>(whichLoaderHasItem(key));
}

std::vector<LoadingItemPtr> BulkLoader::getNotLoadedItems() const {
    std::vector<LoadingItemPtr> out;
    for (const auto& i : items_) {
        if (i->status != LoadingItem::STATUS_FINISHED)
            out.push_back(i);
    }
    return out;
}

std::vector<LoadingItemPtr> BulkLoader::getFailedItems() const {
    std::vector<LoadingItemPtr> out;
    for (const auto& i : items_) {
        if (i->status == LoadingItem::STATUS_ERROR)
            out.push_back(i);
    }
    return out;
}

int BulkLoader::highestPriority() const {
    // The smallest int, so that negative priorities are compared correctly; it is also the result
    // for an empty queue.
    int h = -2147483647 - 1;
    for (const auto& i : items_) {
        h = std::max(h, i->_priority);
    }
    return h;
}

// --- content

AssetContent BulkLoader::take(const std::string& key, bool clearMemory,
                              const std::vector<AssetContent::Kind>& kinds) {
    throwIfCleared();
    auto item = get(key);
    if (!item) {
        return {};
    }
    // A streamable item may be used while it is still loading; other items must be loaded first.
    bool available = item->_isLoaded || (item->isStreamable() && item->status == LoadingItem::STATUS_STARTED);
    if (!available || item->content().empty()) {
        return {};
    }
    AssetContent content = item->content();
    // A content of the wrong kind is refused before the removal below, so asking with the wrong
    // getter does not lose the item.
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), content.kind) == kinds.end()) {
        return {};
    }
    if (clearMemory) {
        auto self = shared_from_this();
        // Removing destroys the item, so the content was copied out before. The removal can also
        // finish the queue and send COMPLETE from inside this call.
        remove(item);
        if (!_isPaused) {
            loadNext();
        }
    }
    return content;
}

AssetContent BulkLoader::getContent(const std::string& key, bool clearMemory) {
    return take(key, clearMemory, {});
}

std::shared_ptr<platform::XmlNode> BulkLoader::getXML(const std::string& key, bool clearMemory) {
    auto c = take(key, clearMemory, {AssetContent::Kind::Xml});
    // Callers get an empty node, not a null pointer, when there is no XML under the key.
    return c ? c.asXml() : std::make_shared<platform::XmlNode>();
}

std::string BulkLoader::getText(const std::string& key, bool clearMemory) {
    auto c = take(key, clearMemory, {AssetContent::Kind::Text});
    // The word "null" stands for a missing text, so callers cannot tell it from a file with
    // exactly that content.
    return c ? *c.asText() : std::string("null");
}

AssetContent BulkLoader::getSound(const std::string& key, bool clearMemory) {
    return take(key, clearMemory, {AssetContent::Kind::Sound});
}

AssetContent BulkLoader::getBitmap(const std::string& key, bool clearMemory) {
    return take(key, clearMemory, {AssetContent::Kind::Bitmap});
}

AssetContent BulkLoader::getBitmapData(const std::string& key, bool clearMemory) {
    // Accepts a bitmap as well as bare pixel data and unwraps the former. The catch also covers
    // the error for a cleared loader, so this getter returns empty where the others throw.
    try {
        auto c = take(key, clearMemory, {AssetContent::Kind::Bitmap, AssetContent::Kind::BitmapData});
        if (auto bitmap = c.asBitmap()) {
            return AssetContent::bitmapData(bitmap->bitmapData());
        }
        return c;
    } catch (...) {
        return {};
    }
}

AssetContent BulkLoader::getBinary(const std::string& key, bool clearMemory) {
    return take(key, clearMemory, {AssetContent::Kind::Bytes});
}

AssetContent BulkLoader::getClip(const std::string& key, bool clearMemory) {
    return take(key, clearMemory, {AssetContent::Kind::Clip});
}

AssetContent BulkLoader::getSprite(const std::string& key, bool clearMemory) {
    return take(key, clearMemory, {AssetContent::Kind::Clip, AssetContent::Kind::Sprite});
}

AssetContent BulkLoader::getNetStream(const std::string& key, bool clearMemory) {
    return take(key, clearMemory, {AssetContent::Kind::Video});
}

int BulkLoader::getHttpStatus(const std::string& key) const {
    auto item = get(key);
    return item ? item->httpStatus() : -1;
}

// --- events of the items

void BulkLoader::onItemComplete(LoadingItem& raw) {
    auto self = shared_from_this();
    auto item = findShared(&raw);
    // The slot has to be free before loadNext below, or the next item would see a full queue.
    releaseConnection(raw);
    raw.cleanListeners();
    // A finished item sends nothing more; a loaded item can wait long in its queue for its content
    // to be taken (the start-up's loads for the first scene), and would hold five listeners all
    // that time. A reload listens again.
    stopListening(raw);
    // Null if a listener removed the item during this same notification; its content is then not
    // recorded.
    if (item) {
        _contents[raw.url.url] = raw.content();
    }
    loadNext();
    if (allLoaded()) {
        onAllLoaded();
    }
    // Listeners after the queue's do not hear it: the queue's handling ends the notification.
}

void BulkLoader::onItemError(LoadingItem& raw, const platform::Event& event) {
    // The queue moves on before the error is passed on. The failed item stays in items_ and keeps
    // allLoaded false, so COMPLETE waits until it is reloaded with success or removed.
    auto self = shared_from_this();
    releaseConnection(raw);
    loadNext();
    std::string text;
    int id = 0;
    // Text and id are taken over only from an IOErrorEvent; other errors are passed on with an
    // empty text and id 0.
    if (const auto* io = dynamic_cast<const platform::net::IOErrorEvent*>(&event)) {
        text = io->text();
        id = io->errorID();
    }
    platform::net::IOErrorEvent error(ERROR, text, id);
    dispatchEvent(error);
}

void BulkLoader::onItemProgress() {
    auto self = shared_from_this();
    std::vector<std::string> keys;
    // An empty key list means the whole queue. The figures are kept in the fields because
    // onAllLoaded and speed() read them later.
    auto event = getProgressForItems({});
    _bytesLoaded = event.bytesLoaded;
    _bytesTotal = event.bytesTotal;
    _bytesTotalCurrent = event.bytesTotalCurrent;
    _weightPercent = event.weightPercent();
    _percentLoaded = event.percentLoaded();
    _loadedRatio = event.ratioLoaded();
    dispatchEvent(event);
}

// Unknown keys are skipped, and a key given twice is counted twice. For weights 1 and 3, with the
// first item finished and the second half loaded, the weighted share is (1 + 1.5) / 4 = 0.625.
BulkProgressEvent BulkLoader::getProgressForItems(const std::vector<std::string>& keys) const {
    std::vector<LoadingItemPtr> found;
    if (keys.empty()) {
        found = items_;
    } else {
        for (const auto& k : keys) {
            if (auto i = get(k))
                found.push_back(i);
        }
    }
    int weightTotal = 0;
    int loaded = 0;
    int totalSum = 0;
    double weighted = 0;
    int itemsLoadedCount = 0;
    bool allBegun = true;
    for (const auto& i : found) {
        // The weight is added before the test below, so items not yet begun pull the share down,
        // although their bytes are unknown.
        weightTotal += i->weight;
        bool begun = i->status == LoadingItem::STATUS_STARTED || i->status == LoadingItem::STATUS_FINISHED ||
                     i->status == LoadingItem::STATUS_STOPPED;
        if (!begun) {
            allBegun = false;
            continue;
        }
        loaded += i->bytesLoaded();
        totalSum += i->bytesTotal();
        double part = static_cast<double>(i->bytesLoaded()) / i->bytesTotal() * i->weight;
        weighted += part;
        if (i->status == LoadingItem::STATUS_FINISHED)
            ++itemsLoadedCount;
    }
    // The sum of sizes means nothing until all items have begun, so the total is reported as 0
    // until then.
    int total = allBegun ? totalSum : 0;
    double wp = weightTotal == 0 ? 0 : weighted / weightTotal;
    BulkProgressEvent event(PROGRESS);
    event.setInfo(loaded, total, total, itemsLoadedCount, static_cast<int>(found.size()), wp);
    return event;
}

// True for an empty queue as well, so removing the last item can send COMPLETE.
bool BulkLoader::allLoaded() const {
    return std::all_of(items_.begin(), items_.end(),
                       [](const LoadingItemPtr& i) { return i->status == LoadingItem::STATUS_FINISHED; });
}

void BulkLoader::onAllLoaded() {
    // Lets COMPLETE out once per run; add() and reload() open a new run by resetting the flag.
    if (_isFinished) {
        return;
    }
    auto self = shared_from_this();
    BulkProgressEvent complete(COMPLETE);
    complete.setInfo(_bytesLoaded, _bytesTotal, _bytesTotalCurrent, _itemsLoaded, itemsTotal(),
                     _weightPercent);
    BulkProgressEvent progress(PROGRESS);
    progress.setInfo(_bytesLoaded, _bytesTotal, _bytesTotalCurrent, _itemsLoaded, itemsTotal(),
                     _weightPercent);
    _isRunning = false;
    endTime_ = platform::MainLoop::instance().now();
    totalTime = truncateNumber((endTime_ - _startTime) / 1000);
    // Reads totalTime, so it must follow the line that sets it.
    updateStats();
    _connections.emplace();
    // Set before the events go out: a listener that adds an item resets the flag, and setting it
    // afterwards would block that new item.
    _isFinished = true;
    dispatchEvent(progress);
    dispatchEvent(complete);
}

void BulkLoader::updateStats() {
    double latency = 0;
    double bytes = 0;
    int n = 0;
    for (const auto& i : items_) {
        if (i->_isLoaded && i->status != LoadingItem::STATUS_ERROR) {
            // An item without a measured latency adds 0 but still counts: 40 and NaN average to
            // 20.
            latency += std::isnan(i->latency()) ? 0 : i->latency();
            bytes += i->bytesTotal();
            ++n;
        }
    }
    avgLatency = latency / n;
    // Kilobytes per second for the whole run: 204800 bytes in 4 s give 50, and with two items
    // speedAvg is 25.
    _speedTotal = bytes / 1024 / totalTime;
    speedAvg = _speedTotal / n;
}

// --- removing

bool BulkLoader::remove(const std::string& key, bool internalCall) {
    auto item = get(key);
    return item ? remove(item, internalCall) : false;
}

bool BulkLoader::remove(const LoadingItemPtr& item, bool internalCall) {
    try {
        if (!item) {
            return false;
        }
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) {
            return false;
        }
        auto self = shared_from_this();
        // The argument may be a reference into items_ itself, which the erase would change or
        // leave dangling; this copy keeps the item alive to the end.
        LoadingItemPtr keep = item;
        items_.erase(it);
        if (keep->_isLoaded) {
            --_itemsLoaded;
        }
        _totalWeight -= keep->weight;
        stopListening(*keep);
        releaseConnection(*keep);
        keep->destroy();
        _contents.erase(keep->url.url);
        // Internal calls skip the events, so removeAll does not report progress for each item or
        // send COMPLETE.
        if (internalCall) {
            return true;
        }
        onItemProgress();
        if (allLoaded()) {
            onAllLoaded();
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void BulkLoader::removeAll() {
    // remove() erases from items_, so the loop needs its own list.
    auto copy = items_;
    for (auto& i : copy) {
        remove(i, true);
    }
    items_.clear();
    _connections.emplace();
    _contents.clear();
    _percentLoaded = 0;
    _weightPercent = 0;
    _loadedRatio = 0;
}

void BulkLoader::clear() {
    removeAll();
    auto& reg = registry();
    auto it = reg.loaders.find(_name);
    std::shared_ptr<BulkLoader> keep;
    if (it != reg.loaders.end() && it->second.get() == this) {
        // The registry may hold the last pointer to this loader; without this copy the erase would
        // destroy it before the next lines touch its fields.
        keep = it->second;
        reg.loaders.erase(it);
    }
    _name.clear();
    // From here on add() and the content getters refuse to work, while get() simply finds nothing.
    cleared_ = true;
}

bool BulkLoader::removePausedItems() {
    auto copy = items_;
    bool any = false;
    for (auto& i : copy) {
        if (i->status == LoadingItem::STATUS_STOPPED) {
            remove(i);
            any = true;
        }
    }
    loadNext();
    return any;
}

int BulkLoader::removeFailedItems() {
    auto self = shared_from_this();
    auto copy = items_;
    int n = 0;
    for (auto& i : copy) {
        if (i->status == LoadingItem::STATUS_ERROR) {
            // Removing the last failed item can make the queue complete, so COMPLETE may be sent
            // from inside this loop.
            remove(i);
            ++n;
        }
    }
    loadNext();
    return n;
}

// --- pausing

bool BulkLoader::pause(const std::string& key, bool loadsNext) {
    auto item = get(key);
    if (!item) {
        return false;
    }
    if (item->status != LoadingItem::STATUS_FINISHED) {
        item->stop();
    }
    bool held = false;
    if (_connections) {
        for (auto& [h, list] : *_connections) {
            // Has to be read before the release below. The result tells whether the item held a
            // connection, not whether it was found.
            held = held || std::find(list.begin(), list.end(), item.get()) != list.end();
        }
    }
    releaseConnection(*item);
    if (loadsNext) {
        loadNext();
    }
    return held;
}

void BulkLoader::pauseAll() {
    auto copy = items_;
    for (auto& i : copy) {
        if (i->status != LoadingItem::STATUS_FINISHED) {
            i->stop();
        }
        releaseConnection(*i);
    }
    _isRunning = false;
    // Holds back the loadNext calls in add() and take(). Stopped items wait because of their own
    // status, which nextItemToLoad skips.
    _isPaused = true;
}

bool BulkLoader::resume(const std::string& key) {
    // Lifts the pause of the whole loader, even if the key is unknown; other stopped items still
    // wait for their own resume.
    _isPaused = false;
    auto item = get(key);
    if (item && item->status == LoadingItem::STATUS_STOPPED) {
        item->status.clear();
        loadNext();
        return true;
    }
    return false;
}

bool BulkLoader::resumeAll() {
    bool any = false;
    // The statuses are cleared before loadNext runs, so that the slots go to the most urgent of
    // all resumed items.
    for (auto& i : items_) {
        if (i->status == LoadingItem::STATUS_STOPPED) {
            i->status.clear();
            any = true;
        }
    }
    if (any) {
        _isPaused = false;
        loadNext();
    }
    return any;
}

std::string BulkLoader::toString() const {
    return "[BulkLoader] name:" + _name + ", itemsTotal: " + std::to_string(items_.size()) +
           ", itemsLoaded: " + std::to_string(_itemsLoaded);
}

} // namespace r51core::assets
