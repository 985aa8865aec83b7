/*
 * Hands out contexts for extension ids, passes their calls to the native part a registered factory
 * made, and turns the native part's reports into events raised from the main loop. One
 * process-wide registry holds the availability flag, the factories and the no-context ids.
 * Creation consults it, so a later change leaves existing contexts as they are. A disposed context
 * refuses calls and drops reports still waiting in the queue.
 */
#include "platform/extensions/ExtensionContext.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/net/StatusEvent.h"

namespace platform {

namespace {
struct Registry {
    bool available = true;
    std::map<std::string, ExtensionContext::NativeFactory> factories;
    std::set<std::string> noContext = [] {
        const auto ids = ExtensionContext::defaultNoContextIDs();
        return std::set<std::string>(ids.begin(), ids.end());
    }();
};
Registry& registry() {
    static Registry r;
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::ExtensionContext", [] { ExtensionContext::reset(); }, ProcessReset::Scope::Process);
    return r;
}
} // namespace

ExtensionContext::ExtensionContext(std::string extensionID, std::optional<std::string> contextType,
                                   std::shared_ptr<NativeExtension> native)
    : extensionID_(std::move(extensionID)), contextType_(std::move(contextType)), native_(std::move(native)) {
}

std::shared_ptr<ExtensionContext>
ExtensionContext::createExtensionContext(const std::string& extensionID,
                                         const std::optional<std::string>& contextType) {
    Registry& r = registry();
    if (!r.available) {
        return nullptr;
    }
    std::shared_ptr<NativeExtension> native;
    auto it = r.factories.find(extensionID);
    // An entry that holds an empty function counts as no factory: calling it would throw
    // std::bad_function_call.
    const bool hasFactory = it != r.factories.end() && it->second;
    if (!hasFactory && r.noContext.count(extensionID) > 0) {
        return nullptr;
    }
    if (hasFactory) {
        // A missing context type reaches the factory as "", while the context itself keeps it as
        // absent. The factory may also answer null, which leaves the context inert.
        native = it->second(contextType.value_or(""));
    }
    auto context = std::make_shared<ExtensionContext>(extensionID, contextType, native);
    if (native) {
        // The context owns the native part, which may keep this handler. A shared pointer here
        // would close a cycle and neither would ever be freed.
        std::weak_ptr<ExtensionContext> weak = context;
        native->attach([weak](const std::string& code, const std::string& level) {
            if (auto c = weak.lock()) {
                c->raiseStatus(code, level);
            }
        });
    }
    return context;
}

amf::Value ExtensionContext::call(const std::string& functionName, const std::vector<amf::Value>& args) {
    // Tested before native_, which dispose() also clears; otherwise a disposed context would pass
    // for an inert one and quietly return undefined.
    if (disposed_) {
        throw Error("The ExtensionContext has been disposed.", 3500, "IllegalOperationError");
    }
    if (!native_) {
        trace("[extension " + extensionID_ + "] no native part on this platform: " + functionName +
              " returns nothing");
        return {};
    }
    return native_->call(functionName, args);
}

void ExtensionContext::dispose() {
    disposed_ = true;
    native_.reset();
}

void ExtensionContext::raiseStatus(const std::string& code, const std::string& level) {
    // Native status events arrive between frames, never inside the call that caused them.
    std::weak_ptr<const void> alive = lifeToken();
    MainLoop::instance().post([this, alive, code, level] {
        // The token comes first because `this` may be gone by the time the loop runs the task;
        // disposed_ may be read only once the object is known to live.
        if (alive.expired() || disposed_) {
            return;
        }
        net::StatusEvent event(code, level);
        dispatchEvent(event);
    });
}

void ExtensionContext::setAvailable(bool available) {
    registry().available = available;
}

void ExtensionContext::setNativeFactory(const std::string& extensionID, NativeFactory factory) {
    registry().factories[extensionID] = std::move(factory);
}

void ExtensionContext::setNoContext(const std::string& extensionID, bool noContext) {
    if (noContext) {
        registry().noContext.insert(extensionID);
    } else {
        registry().noContext.erase(extensionID);
    }
}

bool ExtensionContext::hasNoContext(const std::string& extensionID) {
    return registry().noContext.count(extensionID) > 0;
}

void ExtensionContext::reset() {
    // A fresh Registry runs its member initialisers again, which brings the default no-context ids
    // back.
    registry() = Registry{};
}

} // namespace platform
