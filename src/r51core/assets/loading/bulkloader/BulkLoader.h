/*
 * Declares a download queue that is also its own registry: static functions create and look up
 * queues by name, and instance functions add addresses, run the loads and hand out content by key.
 * A caller gets a queue from create, adds items with options, calls start, listens for events and
 * then takes the content. The item list holds shared ownership, while the connection and listener
 * tables refer to the same items by raw pointer, so the three have to change together.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/assets/loading/bulkloader/BulkProgressEvent.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

namespace r51core::assets {

// A named loading queue: items in priority order, at most `numConnections` loads open and at most
// `maxConnectionsPerHost` per host, progress over all items, and "complete" once per run when
// every item is loaded. Content stays in the queue until taken.
class BulkLoader : public platform::EventDispatcher, public std::enable_shared_from_this<BulkLoader> {
    // Passkey for the constructor, which must be public for std::make_shared but needs a Token
    // that only members can name. The explicit default constructor also stops outside code from
    // passing plain {} in its place.
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr const char* TYPE_IMAGE = "image";
    static constexpr const char* TYPE_CLIP = "clip";
    static constexpr const char* TYPE_XML = "xml";
    static constexpr const char* TYPE_VIDEO = "video";
    static constexpr const char* TYPE_SOUND = "sound";
    static constexpr const char* TYPE_TEXT = "text";
    static constexpr const char* TYPE_BINARY = "binary";

    // Keys of the LoadingOptions map given to add. ImageItem looks up "checkPolicyFile" and
    // "imageDecodingPolicy" by their literal text, so a value changed here must be changed there
    // as well.
    static constexpr const char* ID = "id";
    static constexpr const char* PRIORITY = "priority";
    static constexpr const char* TYPE = "type";
    static constexpr const char* MAX_TRIES = "maxTries";
    static constexpr const char* WEIGHT = "weight";
    static constexpr const char* PREVENT_CACHING = "preventCache";
    static constexpr const char* HEADERS = "headers";
    static constexpr const char* CONTEXT = "context";
    static constexpr const char* CHECK_POLICY_FILE = "checkPolicyFile";
    static constexpr const char* IMAGE_DECODING_POLICY = "imageDecodingPolicy";
    static constexpr const char* PAUSED_AT_START = "pausedAtStart";

    // PROGRESS and COMPLETE have the same text as the constants in BulkProgressEvent, so a
    // listener may use either set; keep the two in step.
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* ERROR = "error";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CAN_BEGIN_PLAYING = "canBeginPlaying";

    static constexpr int DEFAULT_NUM_CONNECTIONS = 6;
    // A higher number means less output, from 0 for verbose to 10 for silent; the default of 4 is
    // LOG_ERRORS.
    static constexpr int LOG_VERBOSE = 0;
    static constexpr int LOG_INFO = 2;
    static constexpr int LOG_WARNINGS = 3;
    static constexpr int LOG_ERRORS = 4;
    static constexpr int LOG_SILENT = 10;
    static constexpr int DEFAULT_LOG_LEVEL = 4;

    using ItemFactory = std::function<LoadingItemPtr(platform::net::HttpRequest, std::string, std::string)>;

    // The extension tables hold lowercase text without a leading dot. They are inline statics, one
    // mutable copy for the process, so a change made for one queue applies to all of them.
    static inline std::vector<std::string> IMAGE_EXTENSIONS{"jpg", "jpeg", "gif", "png",
                                                            "jxr", "wdp",  "hdp", "php"};
    static inline std::vector<std::string> CLIP_EXTENSIONS{"clip"};
    static inline std::vector<std::string> TEXT_EXTENSIONS{"txt", "js", "asp", "py"};
    static inline std::vector<std::string> VIDEO_EXTENSIONS{"flv", "f4v", "f4p"};
    static inline std::vector<std::string> SOUND_EXTENSIONS{"mp3", "f4a", "f4b"};
    static inline std::vector<std::string> XML_EXTENSIONS{"xml"};
    // "mp4" is listed here and not under video, so by these tables an mp4 address counts as raw
    // bytes.
    static inline std::vector<std::string> BINARY_EXTENSIONS{"scomp",  "scomp2", "blt",  "bltx",  "comp",
                                                             "compx",  "sblt2",  "meta", "smeta", "smeta2",
                                                             "binary", "ba",     "atf",  "mp4"};
    static inline std::vector<std::string> AVAILABLE_TYPES{"video", "xml",   "text",  "sound",
                                                           "clip",  "image", "binary"};

    // Registry.
    [[nodiscard]] static std::shared_ptr<BulkLoader> create(const std::string& name,
                                                            int numConnections = DEFAULT_NUM_CONNECTIONS,
                                                            int logLevel = DEFAULT_LOG_LEVEL);
    [[nodiscard]] static std::shared_ptr<BulkLoader> getLoader(const std::string& name);
    [[nodiscard]] static std::shared_ptr<BulkLoader> whichLoaderHasItem(const std::string& key);
    static void removeAllLoaders();
    static void pauseAllLoaders();
    [[nodiscard]] static std::string getUniqueName();
    // The defaults 6 and 4 are written out here, so a change to DEFAULT_NUM_CONNECTIONS or
    // DEFAULT_LOG_LEVEL does not reach this function.
    [[nodiscard]] static std::shared_ptr<BulkLoader> createUniqueNamedLoader(int numConnections = 6,
                                                                             int logLevel = 4);

    // An omitted withClass is an empty function, which must be tested before it is called. A
    // factory takes a request and two strings, the same parameter list as ImageItem's constructor.
    static bool registerNewType(std::string extension, const std::string& atType,
                                ItemFactory withClass = nullptr);
    [[nodiscard]] static std::string guessType(const std::string& address);
    [[nodiscard]] static std::string
    substituteURLString(const std::string& raw, const std::map<std::string, std::string>* substitutions);
    [[nodiscard]] static std::string getFileName(const std::string& address);
    [[nodiscard]] static double truncateNumber(double value, int decimals = 2);
    // Forgets every queue, custom type and registration (the tables go back too), as a new
    // process has them.
    static void reset();

    // A queue has to be owned by a shared_ptr, since shared_from_this throws std::bad_weak_ptr on
    // an object that no shared_ptr owns.
    BulkLoader(Token, std::string name, int numConnections, int logLevel);
    ~BulkLoader() override;

    LoadingItemPtr add(const std::string& address, const LoadingOptions& options = {});
    void start(int withConnections = -1);
    bool loadNow(const std::string& key);
    // Loads the item again (a finished one too): it rejoins the list, unfinished, and loads now.
    bool reload(const std::string& key);
    bool changeItemPriority(const std::string& key, int newPriority);
    void sortItemsByPriority();

    [[nodiscard]] LoadingItemPtr get(const std::string& key) const;
    [[nodiscard]] bool hasItem(const std::string& key, bool searchAll = true) const;
    // Returns a copy of the list, so a caller can loop over it while items join or leave the
    // queue; the items themselves are shared, not copied.
    [[nodiscard]] std::vector<LoadingItemPtr> items() const { return items_; }
    [[nodiscard]] std::vector<LoadingItemPtr> getNotLoadedItems() const;
    [[nodiscard]] std::vector<LoadingItemPtr> getFailedItems() const;
    [[nodiscard]] int highestPriority() const;

    // Content accessors: an empty content when the item is missing, not yet available or of
    // another kind; with clearMemory a successful take removes the item.
    [[nodiscard]] AssetContent getContent(const std::string& key, bool clearMemory = false);
    [[nodiscard]] std::shared_ptr<platform::XmlNode> getXML(const std::string& key, bool clearMemory = false);
    // A plain string has no separate value for failure, so an empty result can mean a missing item
    // or a text that is itself empty.
    [[nodiscard]] std::string getText(const std::string& key, bool clearMemory = false);
    [[nodiscard]] AssetContent getSound(const std::string& key, bool clearMemory = false);
    [[nodiscard]] AssetContent getBitmap(const std::string& key, bool clearMemory = false);
    [[nodiscard]] AssetContent getBitmapData(const std::string& key, bool clearMemory = false);
    [[nodiscard]] AssetContent getBinary(const std::string& key, bool clearMemory = false);
    [[nodiscard]] AssetContent getClip(const std::string& key, bool clearMemory = false);
    [[nodiscard]] AssetContent getSprite(const std::string& key, bool clearMemory = false);
    [[nodiscard]] AssetContent getNetStream(const std::string& key, bool clearMemory = false);
    // Typed take by the content kinds it accepts (the accessors above use it).
    [[nodiscard]] AssetContent take(const std::string& key, bool clearMemory,
                                    const std::vector<AssetContent::Kind>& kinds);
    [[nodiscard]] int getHttpStatus(const std::string& key) const;

    bool remove(const std::string& key, bool internalCall = false);
    bool remove(const LoadingItemPtr& item, bool internalCall = false);
    void removeAll();
    void clear();
    bool removePausedItems();
    int removeFailedItems();

    bool pause(const std::string& key, bool loadsNext = false);
    void pauseAll();
    bool resume(const std::string& key);
    bool resumeAll();

    [[nodiscard]] BulkProgressEvent getProgressForItems(const std::vector<std::string>& keys) const;

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int numConnections() const { return _numConnections; }
    // Counted from the list at the moment of the call, while itemsLoaded returns a stored counter.
    [[nodiscard]] int itemsTotal() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] int itemsLoaded() const { return _itemsLoaded; }
    [[nodiscard]] int totalWeight() const { return _totalWeight; }
    [[nodiscard]] int bytesLoaded() const { return _bytesLoaded; }
    [[nodiscard]] int bytesTotal() const { return _bytesTotal; }
    [[nodiscard]] int bytesTotalCurrent() const { return _bytesTotalCurrent; }
    [[nodiscard]] double percentLoaded() const { return _percentLoaded; }
    [[nodiscard]] double weightPercent() const { return _weightPercent; }
    [[nodiscard]] double loadedRatio() const { return _loadedRatio; }
    [[nodiscard]] bool isRunning() const { return _isRunning; }
    [[nodiscard]] bool isFinished() const { return _isFinished; }
    [[nodiscard]] bool isPaused() const { return _isPaused; }
    [[nodiscard]] bool isCleared() const { return cleared_; }
    // Whole kilobytes per second since the previous reading (or the first start), in whole
    // numbers; moves the reading point to now. A second reading in the same millisecond gives 0.
    [[nodiscard]] int speed();
    [[nodiscard]] std::string toString() const;
    // Open loads per host key ("" for addresses without a host).
    [[nodiscard]] int openConnections(const std::string& host = std::string(1, '\0')) const;

    // With the defaults of 2 per host and 6 in all, it takes three different hosts to fill every
    // connection; a queue whose addresses share one host stays at two open loads.
    int maxConnectionsPerHost = 2;
    int logLevel = DEFAULT_LOG_LEVEL;
    bool allowsAutoIDFromFileName = false;
    std::optional<std::map<std::string, std::string>> stringSubstitutions;
    // Empty by default; calling an empty std::function throws std::bad_function_call, so test it
    // first.
    std::function<void(const std::string&)> logFunction;
    double avgLatency = 0;
    double speedAvg = 0;
    double totalTime = 0;

private:
    void throwIfCleared() const;
    bool loadNext(const LoadingItemPtr& toLoad = nullptr);
    bool loadNowItem(const LoadingItemPtr& item);
    LoadingItemPtr nextItemToLoad();
    bool canOpenFor(const LoadingItem& item) const;
    void releaseConnection(const LoadingItem& item);
    [[nodiscard]] bool allLoaded() const;
    void onItemComplete(LoadingItem& item);
    void onItemError(LoadingItem& item, const platform::Event& event);
    void onItemProgress();
    void onAllLoaded();
    void updateStats();
    void listenTo(const LoadingItemPtr& item);
    void stopListening(const LoadingItem& item);
    // Handlers receive an item by reference and the tables hold raw pointers; this leads from such
    // a pointer back to shared ownership.
    [[nodiscard]] LoadingItemPtr findShared(const LoadingItem* item) const;

    std::string _name;
    bool cleared_ = false;
    int _id = 0;
    int _additionIndex = 0;
    int _numConnections = DEFAULT_NUM_CONNECTIONS;
    // Open loads grouped by host key. The raw pointers do not keep an item alive, so an item has
    // to leave this table before its last shared_ptr goes. The optional separates having no table
    // from having an empty one.
    std::optional<std::map<std::string, std::vector<LoadingItem*>>> _connections;
    double _loadedRatio = 0;
    int _itemsLoaded = 0;
    int _totalWeight = 0;
    int _bytesTotal = 0;
    int _bytesTotalCurrent = 0;
    int _bytesLoaded = 0;
    double _percentLoaded = 0;
    // NaN marks that no weight has been worked out yet. It compares false even with itself, so
    // test it with std::isnan; BulkProgressEvent turns it into 0 when it is passed on.
    double _weightPercent = std::numeric_limits<double>::quiet_NaN();
    double _startTime = 0;
    double endTime_ = 0;
    double _speedTotal = 0;
    // Time and byte count of the last speed() reading. Each reading changes the next result, so
    // two callers polling one queue shorten each other's interval.
    double _lastSpeedCheck = 0;
    int _lastBytesCheck = 0;
    bool _isRunning = false;
    bool _isFinished = false;
    // A new queue counts as paused and is neither running nor finished. The three flags are stored
    // apart, so a change of state has to set each one it affects.
    bool _isPaused = true;
    std::vector<LoadingItemPtr> items_;
    std::map<std::string, AssetContent> _contents;
    // Listener handles by item address. An entry has to go when its item leaves the queue, because
    // a later item may be allocated at the same address and would find the old handles.
    std::unordered_map<const LoadingItem*, std::vector<platform::ListenerHandle>> hooks_;
};

} // namespace r51core::assets
