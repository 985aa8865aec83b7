/*
 * Sends record log lines to a replaceable sink, or to the platform's debug output while the sink
 * is empty. The sink and the set of already noted fields are process-wide statics reached through
 * two local functions.
 */
#include "platform/amf/RecordLog.h"

#include <set>
#include <string>
#include <utility>

#include "platform/core/DebugOutput.h"

namespace platform::amf {

namespace {

// Built on first use, so it can be called even during static initialisation elsewhere.
RecordLog::Sink& sink() {
    static RecordLog::Sink s;
    return s;
}

std::set<std::string, std::less<>>& noted() {
    static std::set<std::string, std::less<>> n;
    return n;
}

} // namespace

RecordLog::Sink RecordLog::setSink(Sink s) {
    return std::exchange(sink(), std::move(s));
}

void RecordLog::verbose(std::string_view line) {
    if (sink()) {
        sink()(line);
    } else {
        platform::trace(line);
    }
}

void RecordLog::warning(std::string_view line) {
    const std::string text = std::string("WARNING: ") + std::string(line);
    if (sink()) {
        sink()(text);
    } else {
        platform::DebugOutput::write(platform::TraceLevel::Warning, text);
    }
}

void RecordLog::unknownField(std::string_view recordName, std::string_view fieldName) {
    std::string key = std::string(recordName) + "." + std::string(fieldName);
    // `insert` reports false for a key already in the set, so a second "Record.field" with the
    // same names returns before any line is built.
    if (!noted().insert(std::move(key)).second) {
        return;
    }
    verbose(std::string(recordName) + ": unknown field " + std::string(fieldName) + " ignored");
}

void RecordLog::resetNoted() {
    noted().clear();
}

} // namespace platform::amf
