/*
 * Turns what a connection reports into lines of text in one list, so a test can compare the
 * content and the order of events at once. The constructor subscribes to four kinds of event, and
 * responder() sends the answers to calls into the same list. Events are logged from construction
 * on, so the log has to exist before the connection does anything of interest. The callbacks
 * capture `this`, so a log must not be copied or moved, and must outlive the calls made with its
 * responders.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/net/AsyncErrorEvent.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/NetConnection.h"
#include "platform/net/NetStatusEvent.h"
#include "platform/net/SecurityErrorEvent.h"

namespace nettest {

using platform::amf::Value;
using namespace platform::net;

// Everything a connection reported, in order: "result <debug>", "status <debug>", "header <name>",
// "netStatus <code> <description>", "securityError", "ioError", "asyncError <id>".
struct ConnectionLog {
    std::vector<std::string> lines;
    // Declared after `lines` and so destroyed before it, which ends the subscriptions while the
    // list they write to still exists.
    std::vector<platform::ScopedListener> listeners;

    explicit ConnectionLog(NetConnection& nc) {
        listeners.emplace_back(nc.addEventListener(NetStatusEvent::NET_STATUS, [this](platform::Event& e) {
            // An unchecked cast: it relies on events of this name being NetStatusEvent objects.
            // The level goes between the code and the description, so an expected line needs all
            // three.
            auto& s = static_cast<NetStatusEvent&>(e);
            lines.push_back("netStatus " + s.code() + " " + s.level() + " " + s.description());
        }));
        listeners.emplace_back(
            nc.addEventListener(SecurityErrorEvent::SECURITY_ERROR, [this](platform::Event& e) {
                lines.push_back("securityError " +
                                std::to_string(static_cast<SecurityErrorEvent&>(e).errorID()));
            }));
        listeners.emplace_back(nc.addEventListener(IOErrorEvent::IO_ERROR, [this](platform::Event& e) {
            lines.push_back("ioError " + std::to_string(static_cast<IOErrorEvent&>(e).errorID()));
        }));
        listeners.emplace_back(nc.addEventListener(AsyncErrorEvent::ASYNC_ERROR, [this](platform::Event& e) {
            auto& a = static_cast<AsyncErrorEvent&>(e);
            lines.push_back("asyncError " + std::to_string(a.errorID()) + " " + a.text());
        }));
    }

    // A new responder for each call, all writing to one list. The lines do not name the call, so
    // answers to several calls are told apart by order or value.
    Responder responder() {
        return Responder([this](const Value& v) { lines.push_back("result " + v.toDebugString()); },
                         [this](const Value& v) { lines.push_back("status " + v.toDebugString()); });
    }
};

} // namespace nettest
