/*
 * Forwards each call to the one native context that the constructor obtains and the destructor
 * disposes, and keeps a process-wide count of live bridges.
 */
#include "analytics/ComScoreLib.h"

#include "platform/core/Error.h"
#include "platform/extensions/ExtensionContext.h"

namespace analytics {

namespace {
int& live() {
    static int count = 0;
    return count;
}
} // namespace

ComScoreLib::ComScoreLib() : context_(platform::ExtensionContext::createExtensionContext(EXTENSION_ID, "")) {
    if (!context_) {
        throw platform::Error("ComScore extension is not supported on this platform.");
    }
    // Counted only after the context check: a constructor that throws runs no destructor, so
    // counting earlier would leave the total one too high.
    ++live();
}

ComScoreLib::~ComScoreLib() {
    context_->dispose();
    --live();
}

void ComScoreLib::setAppName(const std::string& appName) {
    (void)context_->call("setAppName", {platform::amf::Value(appName)});
}

void ComScoreLib::notifyStart(const std::string& c2Value, const std::string& secret) {
    (void)context_->call("notifyStart", {platform::amf::Value(c2Value), platform::amf::Value(secret)});
}

void ComScoreLib::setSecure(bool secure) {
    (void)context_->call("setSecure", {platform::amf::Value::boolean(secure)});
}

int ComScoreLib::liveCount() {
    return live();
}

} // namespace analytics
