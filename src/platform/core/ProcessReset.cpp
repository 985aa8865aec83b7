#include "platform/core/ProcessReset.h"

#include <algorithm>
#include <exception>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"

namespace platform {

namespace {

struct Entry {
    std::string name;
    ProcessReset::Reset reset;
    ProcessReset::Scope scope = ProcessReset::Scope::Start;
};

struct List {
    std::vector<Entry> entries;
    bool running = false;
};

List& list() {
    // Never destroyed: singletons made before the list (the first one tracked is) are destroyed
    // after it at exit, and nothing may find the list gone before them.
    static List* l = new List();
    return *l;
}

} // namespace

bool ProcessReset::track(std::string name, Reset reset, Scope scope) {
    auto& entries = list().entries;
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; })) {
        throw Error("ProcessReset: " + name + " is already on the reset list");
    }
    entries.push_back(Entry{std::move(name), std::move(reset), scope});
    return true;
}

std::vector<ProcessReset::Failure> ProcessReset::resetAll(Scope scope) {
    List& l = list();
    if (l.running) {
        throw Error("ProcessReset: a reset run was started from inside a reset");
    }
    l.running = true;
    std::vector<Failure> failures;
    // Objects first made by a reset join the list as this runs: they are fresh already, so only
    // the entries there at the start run, each copied out, as the list may grow under it.
    const std::size_t count = l.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry entry = l.entries[i];
        if (entry.scope == Scope::Process && scope == Scope::Start) {
            continue;
        }
        try {
            entry.reset();
        } catch (const std::exception& e) {
            failures.push_back(Failure{entry.name, e.what()});
        } catch (...) {
            failures.push_back(Failure{entry.name, "an exception that is not a std::exception"});
        }
    }
    l.running = false;
    for (const auto& f : failures) {
        trace("ProcessReset: the reset of " + f.name + " failed: " + f.message);
    }
    return failures;
}

std::vector<std::string> ProcessReset::tracked() {
    std::vector<std::string> names;
    for (const auto& e : list().entries) {
        names.push_back(e.name);
    }
    return names;
}

} // namespace platform
