#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/amf/AmfRecord.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"
#include "vess/managers/util/IStaticDataFileLoader.h"

namespace vess::managers {

// The registry of the game's static data: reads the list of data files from `meta_data.xml`, loads
// each AMF0 data file, merges their tables by type key and hands them out (`giveMe`). It also applies
// the A/B rewrite to the merged tables (`updateStaticData`).
//
// Tables are shared: `giveMe` hands out the registry's own list, and a merge that adds records to a
// type replaces its list by a new one, so an earlier holder keeps the records it was given.
class VessXmlStaticDataManager : public platform::Singleton<VessXmlStaticDataManager> {
    friend Singleton;

public:
    using Record = std::shared_ptr<platform::amf::AmfRecord>;
    using RecordList = std::vector<Record>;
    using RecordListPtr = std::shared_ptr<RecordList>;
    using Callback = std::function<void(const RecordListPtr& records)>;
    // Names a waiting callback for `removeMe` (functions have no identity of their own).
    using CallbackId = std::uint64_t;
    using Tables = std::map<std::string, RecordListPtr, std::less<>>;

    static constexpr std::string_view XML_STATIC_DIR_URL = "$CATALOG$/xml/common/";
    static constexpr std::string_view META_DATA_URL = "$CATALOG$/xml/common/meta_data.xml";
    static constexpr int DATA_FILE_PRIORITY = 50;
    // The blocking refresh popup of a failed asset.
    static constexpr std::int32_t ASSET_FAILURE_POPUP_CODE = 1;

    // Starts loading; `onReady` runs once, when the data files are merged.
    void initialize(std::function<void()> onReady);
    // Drops tables, waiting callbacks, the ready callback and flag, and the P0 state of the start-up
    // (UserP0DataManager). The one retry stays spent.
    void reset();
    // reset() keeps the once-per-process retries spent and the installed seams.
    void forgetProcessState();

    // Answers at once when the type has at least one record; otherwise waits for the next file that
    // carries the type. The id withdraws a waiting callback.
    CallbackId giveMe(std::string_view typeKey, Callback callback);
    void removeMe(std::string_view typeKey, CallbackId id);
    // Calls, then drops, the callbacks waiting for the type, in registration order.
    void callListeners(std::string_view typeKey);

    // The ready callback has run.
    [[nodiscard]] bool isReady() const { return onReadyCalled_; }
    // Loading is over (set just before the ready callback runs, so the managers it starts can tell
    // that a type nobody carries will never arrive).
    [[nodiscard]] bool isLoadingComplete() const { return loadingComplete_; }

    // Applies the player's A/B tests to the loaded tables.
    void updateStaticData();

    // The merged tables (absent before `initialize`); the A/B rewrite changes their records in place.
    [[nodiscard]] Tables* staticData() { return staticData_ ? &*staticData_ : nullptr; }

    // The records of `rows` that are Ts, in their order; none for a missing table.
    template <class T>
    [[nodiscard]] static std::vector<std::shared_ptr<T>> recordsOf(const RecordListPtr& rows) {
        std::vector<std::shared_ptr<T>> out;
        if (rows) {
            for (const auto& row : *rows) {
                if (auto r = std::dynamic_pointer_cast<T>(row)) {
                    out.push_back(std::move(r));
                }
            }
        }
        return out;
    }

    // A data-file name from `meta_data.xml` that stays inside the data folder.
    [[nodiscard]] static bool isSafeFileName(std::string_view name);

    // --- seams
    // Returns the previous loader; null restores the default (files below the application folder's
    // "catalog").
    std::shared_ptr<util::IStaticDataFileLoader>
    setLoader(std::shared_ptr<util::IStaticDataFileLoader> loader);
    // The alias table the data files are decoded with (the process-wide one by default).
    void setAliasRegistry(const platform::amf::ClassAliasRegistry* registry) { registry_ = registry; }

    VessXmlStaticDataManager(const VessXmlStaticDataManager&) = delete;
    VessXmlStaticDataManager& operator=(const VessXmlStaticDataManager&) = delete;

private:
    explicit VessXmlStaticDataManager(Token) {}

    struct PendingFile {
        std::string url;
        std::optional<std::vector<std::uint8_t>> bytes;
    };
    struct Waiting {
        CallbackId id;
        Callback callback;
    };

    util::IStaticDataFileLoader& loader();
    void loadMetaData();
    void onMetaDataLoaded(const std::vector<std::uint8_t>& bytes);
    void onMetaDataFailed(const std::string& reason);
    void loadFiles(const std::vector<std::string>& urls);
    void mergePass();
    // False for a file that reads as null: like a failed download it is retried once.
    bool mergeFile(const PendingFile& file);
    void mergeProperty(const std::string& url, const std::string& typeKey, const platform::amf::Value& rows);
    void onReadyCallback();
    void showLoadFailurePopup();

    std::optional<Tables> staticData_;
    std::map<std::string, std::vector<Waiting>, std::less<>> callbacks_;
    std::function<void()> onReady_;
    bool onReadyCalled_ = false;
    bool loadingComplete_ = false;
    bool retrySpent_ = false;     // once per process: reset() does not give it back
    bool metaRetrySpent_ = false; // the same for meta_data.xml
    std::vector<PendingFile> pending_;
    // Types already merged from each file: a retried file adds only what it did not add before.
    std::map<std::string, std::set<std::string>> mergedTypes_;
    std::uint64_t generation_ = 0; // completions of an earlier start-up are ignored
    CallbackId nextCallbackId_ = 1;
    std::shared_ptr<util::IStaticDataFileLoader> loader_;
    const platform::amf::ClassAliasRegistry* registry_ = nullptr;
};

} // namespace vess::managers
