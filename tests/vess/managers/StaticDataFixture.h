/*
 * Runs the static data registry against files held in memory and records what it logs, traces and
 * shows. A test serves a meta file and the data files it lists, calls start, then settle, and only
 * then looks at the records, because loads complete on the main loop. The builders make typed rows
 * and encode them as AMF0, and the fixture's alias table turns them back into records. The
 * registry is a singleton that is handed the fixture's objects, so TearDown takes them back.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/IdlePopupFront.h"
#include "backend/VO/VessValueObjects.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Value.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "r51core/IR51Logger.h"
#include "r51core/R51.h"
#include "r51core/managers/ABTestManager.h"
#include "support/VirtualTime.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/StaticDataABTestManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/util/IStaticDataFileLoader.h"

namespace vess::testing {

using platform::amf::Value;

// Serves files by address from memory, completing on the main loop. A file can be made to fail a
// number of times, or to come with other bytes first, before it loads as served.
class FakeLoader : public managers::util::IStaticDataFileLoader {
public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    // Failures still to come for an address. They are used up before firstContents: with one
    // failure and one first content, request 1 fails, request 2 gets the first content and request
    // 3 gets the bytes in files.
    std::map<std::string, int> failuresLeft;
    std::map<std::string, std::deque<std::vector<std::uint8_t>>> firstContents;
    // Every address asked for, in order, failed requests and retries included.
    std::vector<std::string> requests;

    // The outcome is settled when the request is made, not when it completes, so changing files
    // between the two does not affect a request already under way.
    void load(const std::string& url, int, Loaded onLoaded, Failed onFailed) override {
        requests.push_back(url);
        bool fail = files.count(url) == 0;
        if (!fail && failuresLeft[url] > 0) {
            --failuresLeft[url];
            fail = true;
        }
        std::vector<std::uint8_t> bytes = fail ? std::vector<std::uint8_t>{} : files[url];
        // An address needs an entry in files even when its first contents are queued; without one
        // the request fails and the queue is left alone.
        if (auto first = firstContents.find(url);
            !fail && first != firstContents.end() && !first->second.empty()) {
            bytes = std::move(first->second.front());
            first->second.pop_front();
        }
        // Posted and not called directly, so the caller never gets its answer from inside load.
        // The closure owns its copies and does not refer back to the loader.
        platform::MainLoop::instance().post([fail, bytes, onLoaded, onFailed]() mutable {
            if (fail) {
                onFailed("not served");
            } else {
                onLoaded(std::move(bytes));
            }
        });
    }
    int count(const std::string& url) const {
        int n = 0;
        for (const auto& r : requests) {
            n += r == url ? 1 : 0;
        }
        return n;
    }
};

class CapturingLogger : public r51core::IR51Logger {
public:
    std::vector<std::string> lines;
    // Puts the level in front of the message, so a message "x" at level 2 is kept as "2 x". The
    // other two arguments are dropped and cannot be found with contains.
    void log(int level, const std::string&, const std::string& message,
             const std::optional<std::string>&) override {
        lines.push_back(std::to_string(level) + " " + message);
    }
    void setLoggingEnabled(bool) override {}
    bool contains(const std::string& part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

class RecordingPopups : public backend::seams::IdlePopupFront {
public:
    struct Refresh {
        std::string title, body;
    };
    std::vector<Refresh> refreshes;
    // Keeps the texts only. The callback is never run, so a refresh that is asked for does not
    // take place by itself.
    void showRefreshPopup(const std::string& t, const std::string& b, const std::vector<std::string>&,
                          std::function<void()>) override {
        refreshes.push_back({t, b});
    }
};

inline const std::string DIR = "$CATALOG$/xml/common/";
// Built from DIR, which therefore has to be defined above it.
inline const std::string META = DIR + "meta_data.xml";

inline std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A typed row of a game record.
inline Value row(const std::string& type, std::initializer_list<std::pair<const char*, Value>> fields) {
    // The type name lets the alias table pick the record class when the file is decoded.
    Value v = Value::typedObject("com.tovrin.backend.VO." + type);
    for (const auto& [k, f] : fields) {
        v.set(k, f);
    }
    return v;
}

// An AMF0 data file: an object of type key -> rows.
inline std::vector<std::uint8_t>
dataFile(std::initializer_list<std::pair<const char*, std::vector<Value>>> tables) {
    // The root is a plain object with one property per table: {"RuleVO", {rule(...)}} becomes a
    // property RuleVO holding an array of one row.
    Value root = Value::object();
    for (const auto& [type, rows] : tables) {
        root.set(type, Value::array(rows));
    }
    return platform::amf::Amf0Writer::encode(root);
}

inline Value material(const std::string& key) {
    return row("MaterialTypeVO", {{"key", Value(key)}});
}

// The value is passed as a Value so that a test can choose its type, such as text or a number.
inline Value rule(const std::string& group, const std::string& key, Value value) {
    return row("RuleVO", {{"group", Value(group)}, {"key", Value(key)}, {"value", std::move(value)}});
}

// Puts every data manager of the game data in its just-created state, with the files served by a
// fake loader and the records decoded through an alias table of their own.
class StaticDataFixture : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
    std::shared_ptr<CapturingLogger> logger = std::make_shared<CapturingLogger>();
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    platform::amf::ClassAliasRegistry aliases;
    std::vector<std::string> traces;
    platform::DebugOutput::Sink previousSink;

    void SetUp() override {
        backend::VO::VessValueObjects::registerGameAliases(aliases);
        backend::VO::VessValueObjects::registerAdZoneAlias(aliases);
        r51core::R51::setLogger(logger);
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        // The sink refers to this fixture, so TearDown has to put the previous one back before the
        // fixture is gone.
        previousSink = platform::DebugOutput::setSink([this](std::string_view l) { traces.emplace_back(l); });
        registry().setLoader(loader);
        // Handed over as a plain pointer to a member, which is why TearDown clears it while the
        // member still exists.
        registry().setAliasRegistry(&aliases);
    }
    void TearDown() override {
        registry().setLoader(nullptr);
        registry().setAliasRegistry(nullptr);
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(nullptr);
        platform::DebugOutput::setSink(previousSink);
    }
    // Between the cases of a table: the registry and the managers on it back at the start.
    static void resetAll() {
        // The registry goes last, after the managers that work on its records. The fixture's own
        // counters, logs and served files are not touched; a test that loops clears what it needs
        // to.
        managers::RuleManager::instance().reset();
        managers::StaticDataABTestManager::instance().reset();
        r51core::managers::ABTestManager::instance().reset();
        managers::VessXmlStaticDataManager::instance().reset();
    }
    static managers::VessXmlStaticDataManager& registry() {
        return managers::VessXmlStaticDataManager::instance();
    }

    // The list goes into the XML as it is. It holds file names relative to DIR, the same names
    // that serve takes.
    void serveMeta(const std::string& list) {
        loader->files[META] =
            bytesOf("<?xml version=\"1.0\"?><xmlMeta><xml_list>" + list + "</xml_list></xmlMeta>");
    }
    void serve(const std::string& name, std::vector<std::uint8_t> bytes) {
        loader->files[DIR + name] = std::move(bytes);
    }
    // Runs the loader's completions until nothing is left to do.
    void settle() {
        // One step may not be enough, because a completion can ask for the next file, as the meta
        // file does for the data files it lists.
        for (int i = 0; i < 10; ++i) {
            time.advance(1);
        }
    }
    // Starts the registry and counts the ready callbacks.
    int readyCount = 0;
    // The optional step runs inside the ready callback, after the count has gone up, and again if
    // the registry reports ready again.
    void start(std::function<void()> extra = nullptr) {
        registry().initialize([this, extra] {
            ++readyCount;
            if (extra) {
                extra();
            }
        });
    }
    // Searches the debug output, which is kept apart from the lines of the logger.
    bool traced(const std::string& part) const {
        for (const auto& t : traces) {
            if (t.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// Keeps the order of the records and any duplicate keys, so a test can check both. The list must
// not be null.
inline std::vector<std::string> keysOf(const managers::VessXmlStaticDataManager::RecordListPtr& records) {
    std::vector<std::string> out;
    for (const auto& r : *records) {
        out.push_back(r->getField("key").asString());
    }
    return out;
}

} // namespace vess::testing
