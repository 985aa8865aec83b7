/*
 * Builds the info object of a status event from separate strings and prints the event by its code
 * and level.
 */
#include "platform/net/NetStatusEvent.h"

namespace platform::net {

namespace {

amf::Value makeInfo(const std::string& code, const std::string& level, const std::string& description) {
    amf::Value info = amf::Value::object();
    info.set("code", code);
    info.set("level", level);
    // Without a description the key is left out altogether, so has("description") tells whether
    // one was given.
    if (!description.empty()) {
        info.set("description", description);
    }
    return info;
}

} // namespace

NetStatusEvent::NetStatusEvent(const std::string& code, const std::string& level,
                               const std::string& description)
    : EventBase(NET_STATUS), info_(makeInfo(code, level, description)) {}

std::string NetStatusEvent::toString() const {
    return "[NetStatusEvent type=\"" + type() + "\" code=\"" + code() + "\" level=\"" + level() + "\"]";
}

} // namespace platform::net
