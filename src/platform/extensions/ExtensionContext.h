#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Trackable.h"

namespace platform {

class ExtensionContext;

// The native side of one extension context. The desktop build has none of the maker's or the
// vendors' native parts; tests install fakes through ExtensionContext::setNativeFactory.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;
    // A synchronous call by function name; the value comes back at once.
    virtual amf::Value call(const std::string& functionName, const std::vector<amf::Value>& args) = 0;
    // Given once, before any call: how the native side raises status events on its context.
    virtual void attach(std::function<void(const std::string& code, const std::string& level)> raiseStatus) {
        (void)raiseStatus;
    }
};

// The runtime's native-extension call channel: a context per extension id and context type,
// synchronous calls by name, "status" events (code, level) and dispose.
//
// On desktop a context is handed out for any id; without a native part installed for the id it is
// inert: every call returns undefined and is traced. `setAvailable(false)` makes creation fail
// (answer none) for every id, as on a device whose package lacks the extensions. The "no context"
// list names the extensions this build's package lacks even on the desktop: their creation answers
// none, unless a native part is installed for the id (a test giving the package the extension).
// It holds the measurement bridge, whose wrapper must fail where its extension is missing.
class ExtensionContext : public EventDispatcher, public Trackable {
public:
    using NativeFactory = std::function<std::shared_ptr<NativeExtension>(const std::string& contextType)>;

    [[nodiscard]] static std::shared_ptr<ExtensionContext>
    createExtensionContext(const std::string& extensionID, const std::optional<std::string>& contextType);

    amf::Value call(const std::string& functionName, const std::vector<amf::Value>& args = {});
    void dispose();
    [[nodiscard]] bool disposed() const { return disposed_; }
    [[nodiscard]] const std::string& extensionID() const { return extensionID_; }
    [[nodiscard]] const std::optional<std::string>& contextType() const { return contextType_; }
    // Raises a "status" event (a net::StatusEvent) on the context, from the main loop.
    void raiseStatus(const std::string& code, const std::string& level);

    // The ids on the "no context" list at start.
    static constexpr const char* COMSCORE_EXTENSION_ID = "com.tovrin.comscore";
    [[nodiscard]] static std::vector<std::string> defaultNoContextIDs() { return {COMSCORE_EXTENSION_ID}; }

    // Test seams.
    static void setAvailable(bool available);
    static void setNativeFactory(const std::string& extensionID, NativeFactory factory);
    // Puts the id on the "no context" list, or takes it off.
    static void setNoContext(const std::string& extensionID, bool noContext);
    [[nodiscard]] static bool hasNoContext(const std::string& extensionID);
    // Back to the just-created state: contexts available, no native factories, the default list.
    static void reset();

    ExtensionContext(std::string extensionID, std::optional<std::string> contextType,
                     std::shared_ptr<NativeExtension> native);

private:
    std::string extensionID_;
    std::optional<std::string> contextType_;
    std::shared_ptr<NativeExtension> native_;
    bool disposed_ = false;
};

} // namespace platform
