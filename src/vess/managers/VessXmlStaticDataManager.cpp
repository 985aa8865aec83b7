/*
 * Runs the static data start-up as a chain: initialize loads the metadata list, loadFiles requests
 * each named file, and mergePass merges the results once all have answered, then either retries
 * the failures, reports ready or shows the blocking popup. Consumers may ask for a type at any
 * point after initialize; giveMe answers from the merged tables or queues the callback, which
 * mergeProperty releases when the type arrives. Every asynchronous step carries the generation it
 * was started in, so initialize and reset cut off older work by raising the counter. The A/B
 * rewrite is a separate call on the loaded tables.
 */
#include "vess/managers/VessXmlStaticDataManager.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/VessClientErrorReportManager.h"
#include "platform/amf/Amf0Reader.h"
#include "platform/codec/Xml.h"
#include "platform/core/DebugOutput.h"
#include "platform/storage/FileStore.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/managers/TrackerVars.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/datatypes/BadConnectionTextEnum.h"
#include "vess/datatypes/UpdateStaticVOEnumType.h"
#include "vess/managers/StaticDataABTestManager.h"
#include "vess/managers/UserP0DataManager.h"
#include "vess/managers/util/FileStaticDataLoader.h"
#include "vess/managers/util/UpdateStaticVOForABTestHelper.h"

namespace vess::managers {

using r51core::backend::managers::TrackerVars;
using r51core::backend::managers::TrackerWrapper;

namespace {

constexpr const char* REPORTER = "VessXmlStaticDataManager";

void log(int level, const std::string& message) {
    r51core::R51::logger().log(level, REPORTER, message);
}

std::string trimmed(const std::string& text) {
    const char* ws = " \t\r\n\f\v";
    auto b = text.find_first_not_of(ws);
    if (b == std::string::npos) {
        // Text of whitespace alone becomes empty, which onMetaDataLoaded treats as a list without
        // files.
        return {};
    }
    auto e = text.find_last_not_of(ws);
    return text.substr(b, e - b + 1);
}

} // namespace

void VessXmlStaticDataManager::forgetProcessState() {
    retrySpent_ = false;
    metaRetrySpent_ = false;
    loader_ = nullptr;
    registry_ = nullptr;
}

std::shared_ptr<util::IStaticDataFileLoader>
VessXmlStaticDataManager::setLoader(std::shared_ptr<util::IStaticDataFileLoader> loader) {
    auto previous = std::move(loader_);
    loader_ = std::move(loader);
    return previous;
}

// Created on first use, so a loader installed before the first load means the default is never
// built.
util::IStaticDataFileLoader& VessXmlStaticDataManager::loader() {
    if (!loader_) {
        loader_ = std::make_shared<util::FileStaticDataLoader>(
            platform::FileStore::instance().root(platform::FileRoot::Application) / "catalog");
    }
    return *loader_;
}

// The name is appended to the data folder's path, so anything that could change the folder is
// refused. ".." is refused anywhere in the name, which also rules out "a..b".
bool VessXmlStaticDataManager::isSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) {
        return false;
    }
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters; the cast lets names with UTF-8 letters through.
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f) {
            return false;
        }
    }
    return true;
}

// Callbacks queued earlier are dropped here, so consumers must register after this call. The retry
// flags are left alone: a second start-up in the same process does not get new retries.
void VessXmlStaticDataManager::initialize(std::function<void()> onReady) {
    ++generation_;
    staticData_.emplace();
    callbacks_.clear();
    onReadyCalled_ = false;
    loadingComplete_ = false;
    onReady_ = std::move(onReady);
    pending_.clear();
    mergedTypes_.clear();
    log(r51core::R51LogLevel::LOG_LEVEL_DEBUG, "Loading metadata resources!");
    if (TrackerWrapper::isInitialized()) {
        TrackerWrapper::getTrackerInstance().trackAssetLoadingStart(TrackerVars::LOCATION_XML_DATA);
    }
    // Comes last because a loader may answer before load returns, and its callbacks rely on the
    // state set above.
    loadMetaData();
}

void VessXmlStaticDataManager::reset() {
    // Raised first, so answers to requests still out no longer match and are ignored.
    ++generation_;
    onReady_ = nullptr;
    staticData_.reset();
    callbacks_.clear();
    onReadyCalled_ = false;
    loadingComplete_ = false;
    pending_.clear();
    mergedTypes_.clear();
    UserP0DataManager::instance().reset();
}

void VessXmlStaticDataManager::loadMetaData() {
    auto gen = generation_;
    loader().load(
        std::string(META_DATA_URL), DATA_FILE_PRIORITY,
        [this, gen](std::vector<std::uint8_t> bytes) {
            if (gen == generation_) {
                onMetaDataLoaded(bytes);
            }
        },
        [this, gen](const std::string& reason) {
            if (gen == generation_) {
                onMetaDataFailed(reason);
            }
        });
}

void VessXmlStaticDataManager::onMetaDataFailed(const std::string& reason) {
    log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "xmlMetaAsset Failed! " + reason);
    if (!metaRetrySpent_) {
        // Set before the reload: a loader that fails at once re-enters this method and must find
        // the retry spent, or it would recurse without end.
        metaRetrySpent_ = true;
        loadMetaData();
        return;
    }
    showLoadFailurePopup();
}

void VessXmlStaticDataManager::onMetaDataLoaded(const std::vector<std::uint8_t>& bytes) {
    std::string list;
    try {
        auto root =
            platform::Xml::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // The list is the text of the root's first child: an element gives its text, any other
        // node its own value.
        if (!root.children().empty()) {
            const auto& first = root.children().front();
            list = trimmed(first.isElement() ? first.text() : first.value());
        }
    } catch (const std::exception& e) {
        // Unreadable metadata takes the same path as a failed download, including the single
        // retry.
        onMetaDataFailed(std::string("unreadable: ") + e.what());
        return;
    }
    std::vector<std::string> urls;
    std::size_t start = 0;
    // For "a.amf,,b.amf" the comma at 5 ends "a.amf", the comma at 6 yields an empty name that is
    // logged and refused, and the search from 7 finds no comma, so "b.amf" is taken and the loop
    // ends. A refused name does not stop the others.
    while (!list.empty()) {
        auto at = list.find(',', start);
        std::string name = list.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (isSafeFileName(name)) {
            urls.push_back(std::string(XML_STATIC_DIR_URL) + name);
        } else {
            log(r51core::R51LogLevel::LOG_LEVEL_ERROR,
                "Static data file name refused (empty or leaves its folder): \"" + name + "\"");
        }
        if (at == std::string::npos) {
            break;
        }
        start = at + 1;
    }
    loadFiles(urls);
}

// Used for the first batch and for the retry of the failed files. Each answer goes into the slot
// of its own index, so the merge follows the list order and not the order in which downloads
// finish.
void VessXmlStaticDataManager::loadFiles(const std::vector<std::string>& urls) {
    auto gen = generation_;
    pending_.clear();
    for (const auto& url : urls) {
        pending_.push_back(PendingFile{url, std::nullopt});
    }
    // One extra count until every request is out, so a loader that answers early cannot end the
    // batch half-way.
    auto outstanding = std::make_shared<std::size_t>(urls.size() + 1);
    auto finishOne = [this, gen, outstanding] {
        // The generation is tested first, so a stale answer does not even count down. With two
        // files the count starts at 3: two answers and the closing call below bring it to 0. With
        // no files the closing call alone starts the merge.
        if (gen == generation_ && --*outstanding == 0) {
            mergePass();
        }
    };
    for (std::size_t i = 0; i < urls.size(); ++i) {
        loader().load(
            urls[i], DATA_FILE_PRIORITY,
            [this, gen, i, finishOne](std::vector<std::uint8_t> bytes) {
                if (gen == generation_ && i < pending_.size()) {
                    pending_[i].bytes = std::move(bytes);
                }
                finishOne();
            },
            [this, gen, i, finishOne](const std::string& reason) {
                if (gen == generation_ && i < pending_.size()) {
                    log(r51core::R51LogLevel::LOG_LEVEL_ERROR,
                        "Load assets failed! " + pending_[i].url + ": " + reason);
                }
                // A failed file counts as answered; its slot stays without bytes, and mergePass
                // recognises it by that.
                finishOne();
            });
    }
    finishOne();
}

// Merges what arrived and decides how the batch ends. Good files are merged even when others fail,
// and the retry requests only the failed ones: with A, B, C and B failing, A and C are merged now
// and B's records are added after theirs.
void VessXmlStaticDataManager::mergePass() {
    std::vector<std::string> failed;
    auto gen = generation_;
    // Taken out of the member because a callback run during the merge may call initialize or
    // reset, which clear pending_ while this loop is still walking the files.
    auto files = std::move(pending_);
    pending_.clear();
    for (const auto& file : files) {
        if (!file.bytes) {
            failed.push_back(file.url);
            continue;
        }
        try {
            // A null root returns false and an unreadable file throws; both put the file on the
            // retry list without stopping the loop.
            if (!mergeFile(file)) {
                failed.push_back(file.url);
            }
        } catch (const std::exception& e) {
            log(r51core::R51LogLevel::LOG_LEVEL_ERROR, file.url + " could not be read: " + e.what());
            failed.push_back(file.url);
        }
        if (gen != generation_) {
            return; // a waiting callback reset or restarted the registry
        }
    }
    if (!failed.empty() && !retrySpent_) {
        // Set before loadFiles, which may run the next mergePass before it returns.
        retrySpent_ = true;
        loadFiles(failed);
        return;
    }
    if (!failed.empty()) {
        std::string names;
        for (const auto& url : failed) {
            names += (names.empty() ? "" : ", ") + url;
        }
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "Static data incomplete: " + names);
        // This path leaves the ready callback uncalled and isLoadingComplete false; callbacks for
        // types that did not arrive stay queued.
        showLoadFailurePopup();
        return;
    }
    onReadyCallback();
    log(r51core::R51LogLevel::LOG_LEVEL_DEBUG, "LoadandAppendVO done!");
}

bool VessXmlStaticDataManager::mergeFile(const PendingFile& file) {
    const auto& bytes = *file.bytes;
    platform::amf::Amf0Reader reader(bytes.data(), bytes.size(),
                                     registry_ ? registry_ : &platform::amf::ClassAliasRegistry::instance());
    platform::amf::Value root = reader.readValue();
    if (root.isNullish()) {
        // Error id 1 of the debug log.
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "Error #1: " + file.url + " Data Not Found");
        return false;
    }
    if (!root.isObject()) {
        throw std::runtime_error(std::string("the file holds a ") + platform::amf::kindName(root.kind()) +
                                 ", not a table of types");
    }
    auto gen = generation_;
    for (const auto& [typeKey, rows] : root.properties()) {
        mergeProperty(file.url, typeKey, rows);
        // A callback run by mergeProperty may have reset or restarted the registry. Going on would
        // put old rows into the new tables, or use tables that no longer exist; mergePass makes
        // the same check and stops as well.
        if (gen != generation_) {
            return true;
        }
    }
    return true;
}

// Needs staticData_ to be present, which initialize provides and the generation checks of the
// callers preserve.
void VessXmlStaticDataManager::mergeProperty(const std::string& url, const std::string& typeKey,
                                             const platform::amf::Value& rows) {
    auto& done = mergedTypes_[url];
    if (done.count(typeKey) != 0) {
        return;
    }
    if (!rows.isArray()) {
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR,
            url + ": " + typeKey + " is not a list of records; skipped");
        // Marked as done although nothing was added: the fault is logged once and does not make
        // the file count as failed.
        done.insert(typeKey);
        return;
    }
    const auto& registry = registry_ ? *registry_ : platform::amf::ClassAliasRegistry::instance();
    RecordList records;
    records.reserve(rows.size());
    std::size_t skipped = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto record = registry.toRecord(rows.at(i));
        if (record) {
            records.push_back(std::move(record));
        } else {
            ++skipped;
        }
    }
    if (skipped != 0) {
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR, url + ": " + std::to_string(skipped) + " row(s) of " +
                                                       typeKey +
                                                       " are not records of a known class; skipped");
    }
    auto& tables = *staticData_;
    auto it = tables.find(typeKey);
    if (it == tables.end()) {
        // A type whose rows were all skipped still gets a table, an empty one, which giveMe treats
        // as not yet there.
        tables.emplace(typeKey, std::make_shared<RecordList>(std::move(records)));
    } else {
        // Joined in a copy because the old list may already be in consumers' hands. With 3 records
        // held and 2 arriving, the table points to a new list of 5 and the earlier holder still
        // sees 3.
        auto joined = std::make_shared<RecordList>(*it->second);
        joined->insert(joined->end(), records.begin(), records.end());
        it->second = std::move(joined);
    }
    // Recorded before the callbacks run. If one throws, mergePass puts the file on the retry list,
    // and this mark keeps the type's rows from being added twice. A callback may also clear
    // mergedTypes_, after which the reference must not be used.
    done.insert(typeKey);
    if (callbacks_.count(typeKey) != 0) {
        callListeners(typeKey);
    }
}

// A callback is called at most once. When several files carry a type, one that was waiting gets
// the records merged up to the first of them and is not told about later additions.
VessXmlStaticDataManager::CallbackId VessXmlStaticDataManager::giveMe(std::string_view typeKey,
                                                                      Callback callback) {
    if (staticData_) {
        auto it = staticData_->find(typeKey);
        if (it != staticData_->end() && it->second && !it->second->empty()) {
            // This copy keeps the list alive should the callback reset the registry.
            auto records = it->second;
            callback(records);
            // Real ids start at 1, so 0 tells the caller that there is nothing to withdraw.
            return 0;
        }
    }
    CallbackId id = nextCallbackId_++;
    callbacks_[std::string(typeKey)].push_back(Waiting{id, std::move(callback)});
    return id;
}

// The key must be the one given to giveMe. An id that is unknown, already answered or 0 matches
// nothing and changes nothing.
void VessXmlStaticDataManager::removeMe(std::string_view typeKey, CallbackId id) {
    auto it = callbacks_.find(typeKey);
    if (it == callbacks_.end()) {
        return;
    }
    auto& list = it->second;
    for (auto w = list.begin(); w != list.end(); ++w) {
        if (w->id == id) {
            list.erase(w);
            return;
        }
    }
}

void VessXmlStaticDataManager::callListeners(std::string_view typeKey) {
    auto it = callbacks_.find(typeKey);
    if (it == callbacks_.end()) {
        return;
    }
    // Moved out and erased before any call, so a callback may use giveMe, removeMe or reset
    // without disturbing the loop. One that registers again for the same type goes into a fresh
    // list and is not called in this round.
    auto waiting = std::move(it->second);
    callbacks_.erase(it);
    RecordListPtr records;
    if (staticData_) {
        auto t = staticData_->find(typeKey);
        if (t != staticData_->end()) {
            records = t->second;
        }
    }
    if (!records) {
        // Callbacks get an empty list, not null, when the type has no table.
        records = std::make_shared<RecordList>();
    }
    for (auto& w : waiting) {
        w.callback(records);
    }
}

void VessXmlStaticDataManager::onReadyCallback() {
    if (onReadyCalled_) {
        return;
    }
    loadingComplete_ = true;
    if (TrackerWrapper::isInitialized()) {
        TrackerWrapper::getTrackerInstance().trackAssetLoadingEnd(0, TrackerVars::LOCATION_XML_DATA);
    }
    // Runs from a copy, because the callback may call reset or initialize, which replace onReady_
    // while it is still running.
    auto onReady = onReady_;
    if (onReady) {
        onReady();
    }
    // Set only after the callback returns, so isReady is still false for code running inside it.
    onReadyCalled_ = true;
}

void VessXmlStaticDataManager::showLoadFailurePopup() {
    using backend::VessClientErrorReportManager;
    using datatypes::BadConnectionTextEnum;
    const std::string locale = VessClientErrorReportManager::gameLocaleOf(
        r51core::managers::DeviceConfigManager::instance().device_locale());
    VessClientErrorReportManager::showGenericBlockingPopup(
        ASSET_FAILURE_POPUP_CODE,
        BadConnectionTextEnum::textFor(BadConnectionTextEnum::NO_SERVER_CONNECTION_HEADER_MAP(), locale),
        BadConnectionTextEnum::textFor(BadConnectionTextEnum::NO_SERVER_CONNECTION_BODY_MAP(), locale));
}

// Does nothing when the tests are off or no tables exist. The records are shared with the lists
// giveMe handed out, so earlier holders see the rewritten values too.
void VessXmlStaticDataManager::updateStaticData() {
    auto& abTests = StaticDataABTestManager::instance();
    if (!abTests.isABTestEnabled() || !staticData_) {
        return;
    }
    auto playerValues = StaticDataABTestManager::playerValues();
    const auto* grouped = abTests.staticVOsToUpdateMap();
    if (grouped == nullptr) {
        return;
    }
    util::UpdateStaticVOForABTestHelper helper;
    for (const auto& [testKey, value] : playerValues) {
        auto it = grouped->find(testKey);
        // A test the player has but no mapping refers to leaves the tables as they are.
        if (it == grouped->end()) {
            continue;
        }
        // One test may drive several mappings, each with its own operation.
        for (const auto& mapping : it->second) {
            if (!mapping) {
                continue;
            }
            const std::string operation = mapping->operation.value_or("");
            if (operation == datatypes::UpdateStaticVOEnumType::REPLACE) {
                helper.applyForReplace(*mapping, value.asString(value.isNull() ? "null" : ""), *staticData_);
            } else if (operation == datatypes::UpdateStaticVOEnumType::VESSNOTATION) {
                // Gets all of the player's values, where the other two operations get only the
                // value of the current test.
                helper.applyForVessNotation(*mapping, playerValues, *staticData_);
            } else if (operation == datatypes::UpdateStaticVOEnumType::MULTIPLY) {
                helper.applyForMultiply(*mapping, util::UpdateStaticVOForABTestHelper::numberOf(value),
                                        *staticData_);
            } else {
                platform::trace("Error->Unknown ABTest operation");
            }
        }
    }
}

} // namespace vess::managers
