// The static data as the start-up reads it: data files (AMF0, as the CDN serves them) listed by
// meta_data.xml, merged by the registry, then rewritten by the player's A/B tests. The input is up
// to three AMF0 values one after another: two data files and the player's shard list (the P0
// answer's tests); bytes that do not split so are one data file. Nothing crashes; the registry
// either completes or shows its failure popup; once complete, each table holds every record row of
// every file that carries its type, and the A/B rewrite changes records, never how many there are.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QuickSchedule.h"
#include "backend/VO/VessValueObjects.h"
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DecodeError.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/ABTestManager.h"
#include "vess/managers/StaticDataABTestManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/util/IStaticDataFileLoader.h"

namespace {

using platform::amf::Value;
using vess::managers::VessXmlStaticDataManager;

// Serves meta_data.xml and the files from memory; the answers wait for the caller to run them,
// never inside load().
class MemoryLoader : public vess::managers::util::IStaticDataFileLoader {
public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::deque<std::function<void()>> due;

    void load(const std::string& url, int, Loaded onLoaded, Failed onFailed) override {
        auto it = files.find(url);
        if (it == files.end()) {
            due.emplace_back([onFailed] { onFailed("not served"); });
        } else {
            due.emplace_back([onLoaded, bytes = it->second] { onLoaded(bytes); });
        }
    }
    void runAll() {
        for (int i = 0; i < 64 && !due.empty(); ++i) {
            auto next = std::move(due.front());
            due.pop_front();
            next();
        }
    }
};

struct Input {
    std::vector<std::vector<std::uint8_t>> files;
    std::vector<Value> values; // the files as decoded here, where they decode
    Value shards;
};

Input split(const std::uint8_t* data, std::size_t size) {
    Input in;
    std::size_t at = 0;
    while (at < size && in.files.size() < 3) {
        platform::amf::Amf0Reader reader(data + at, size - at);
        Value v;
        try {
            v = reader.readValue();
        } catch (const platform::amf::DecodeError&) {
            break;
        }
        if (in.files.size() == 2) {
            in.shards = v;
            return in;
        }
        in.files.emplace_back(data + at, data + at + reader.position());
        in.values.push_back(v);
        at += reader.position();
    }
    if (at < size || in.files.empty()) {
        in.files.emplace_back(data + at, data + size); // the rest, or the whole, as a file that does not read
    }
    return in;
}

// The record rows of each type over the files, as the merge must keep them.
std::map<std::string, std::size_t> recordRows(const std::vector<Value>& files) {
    const auto& registry = platform::amf::ClassAliasRegistry::instance();
    std::map<std::string, std::size_t> rows;
    for (const auto& file : files) {
        if (!file.isObject()) {
            continue;
        }
        for (const auto& [type, list] : file.properties()) {
            if (!list.isArray()) {
                continue;
            }
            auto& n = rows[type];
            for (std::size_t i = 0; i < list.size(); ++i) {
                n += registry.toRecord(list.at(i)) ? 1 : 0;
            }
        }
    }
    return rows;
}

std::map<std::string, std::size_t> tableSizes(VessXmlStaticDataManager& registry) {
    std::map<std::string, std::size_t> out;
    for (const auto& [type, list] : *registry.staticData()) {
        out[type] = list ? list->size() : 0;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<MemoryLoader> loader = [] {
        platform::DebugOutput::setSink([](std::string_view) {});
        auto& aliases = platform::amf::ClassAliasRegistry::instance();
        backend::VO::VessValueObjects::registerGameAliases(aliases);
        auto made = std::make_shared<MemoryLoader>();
        VessXmlStaticDataManager::instance().setLoader(made);
        return made;
    }();
    Input in = split(data, size);
    loader->due.clear();
    loader->files.clear();
    std::string list;
    for (std::size_t i = 0; i < in.files.size() && i < 2; ++i) {
        const std::string name = "file" + std::to_string(i) + ".binary";
        list += (list.empty() ? "" : ",") + name;
        loader->files[std::string(VessXmlStaticDataManager::XML_STATIC_DIR_URL) + name] = in.files[i];
    }
    const std::string meta = "<xmlMeta><xml_list>" + list + "</xml_list></xmlMeta>";
    loader->files[std::string(VessXmlStaticDataManager::META_DATA_URL)].assign(meta.begin(), meta.end());

    auto& registry = VessXmlStaticDataManager::instance();
    auto& abTests = vess::managers::StaticDataABTestManager::instance();
    auto& shards = r51core::managers::ABTestManager::instance();
    registry.reset();
    registry.forgetProcessState();
    registry.setLoader(loader);
    abTests.reset();
    shards.reset();

    bool ready = false;
    registry.initialize([&] { ready = true; });
    loader->runAll();
    if (!ready) {
        return 0; // a file that does not read: the failure popup, after the one retry
    }
    if (in.values.size() >= std::min<std::size_t>(in.files.size(), 2)) {
        for (const auto& [type, rows] : recordRows(in.values)) {
            auto* tables = registry.staticData();
            auto it = tables->find(type);
            const std::size_t held = it == tables->end() || !it->second ? 0 : it->second->size();
            if (held != rows) {
                std::abort(); // the merge lost or doubled rows
            }
        }
    }

    shards.setAbTestShardList(in.shards.isObject() ? in.shards : Value::object());
    bool rewritable = false;
    abTests.initialize([&] { rewritable = true; });
    if (!rewritable) {
        std::abort(); // every table is in: the A/B manager never waits
    }
    const auto before = tableSizes(registry);
    registry.updateStaticData();
    if (tableSizes(registry) != before) {
        std::abort();
    }
    registry.reset();
    return 0;
}
