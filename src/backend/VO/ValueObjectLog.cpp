/*
 * Sends record messages to a replaceable sink, or to the platform trace while none is set. Unknown
 * fields pass first through a set of names already reported, which keeps repeated decoding from
 * flooding the log.
 */
#include "backend/VO/ValueObjectLog.h"

#include <set>
#include <string>
#include <utility>

#include "platform/core/DebugOutput.h"

namespace backend::VO {

namespace {

// A function-local static exists from its first use, so logging works even during the start-up of
// other static objects.
ValueObjectLog::Sink& sink() {
    static ValueObjectLog::Sink s;
    return s;
}

std::set<std::string, std::less<>>& noted() {
    static std::set<std::string, std::less<>> n;
    return n;
}

} // namespace

// Hands back the previous sink so that a caller can restore it later; an empty one brings the
// platform trace back.
ValueObjectLog::Sink ValueObjectLog::setSink(Sink s) {
    return std::exchange(sink(), std::move(s));
}

void ValueObjectLog::verbose(std::string_view line) {
    if (sink()) {
        sink()(line);
    } else {
        platform::trace(line);
    }
}

void ValueObjectLog::warning(std::string_view line) {
    verbose(std::string("WARNING: ") + std::string(line));
}

void ValueObjectLog::unknownField(std::string_view recordName, std::string_view fieldName) {
    std::string key = std::string(recordName) + "." + std::string(fieldName);
    // "SceneVO" with field "foo" makes the key "SceneVO.foo"; a second insert of it fails and ends
    // the call silently.
    if (!noted().insert(key).second) {
        return;
    }
    verbose(std::string(recordName) + ": unknown field " + std::string(fieldName) + " ignored");
}

// Names seen before are reported once more after this.
void ValueObjectLog::resetNoted() {
    noted().clear();
}

} // namespace backend::VO
