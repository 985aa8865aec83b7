/*
 * Runs the life cycle of a native extension context: construction builds a child hub, initialize()
 * creates the native context and connects its status events, call() forwards to it, and destroy()
 * ends it for good. The hub supplies the logger and the platform implementation's dependencies.
 * Status events flow the other way, into the log or out to this object's listeners. Calls are
 * accepted only between a successful initialize() and destroy(); outside that span they throw.
 */
#include "extensions/OrvaneExtensionContext.h"

#include "korvex/injection/ClassDescriptor.h"
#include "platform/display/Capabilities.h"
#include "platform/net/StatusEvent.h"

namespace extensions {

using platform::amf::Value;

// Runs for each constructed context and again from describeStatic(), so its declarations must
// stand being repeated.
void declareExtensionTypes() {
    korvex::declareKorvexTypes();
    korvex::injection::declareType<INativeExtensionContext>("com.orvane.extensions::INativeExtensionContext");
}

const korvex::injection::TypeDescription& OrvaneExtensionContext::describeStatic() {
    declareExtensionTypes();
    return korvex::injection::describe<OrvaneExtensionContext>(
        "com.orvane.extensions::OrvaneExtensionContext",
        [](auto& d) { d.inject("log", &OrvaneExtensionContext::log); });
}

namespace {
// A pointer that does not own: the hub is owned by the context, and registering either in the hub
// with ownership would make them keep each other alive forever.
template <class T> std::shared_ptr<T> unowned(T* p) {
    // The aliasing constructor with an empty owner gives a pointer that reads as p but has no
    // reference count. It keeps nothing alive, so it must not be used after its target is gone.
    return std::shared_ptr<T>(std::shared_ptr<T>(), p);
}
} // namespace

OrvaneExtensionContext::OrvaneExtensionContext(std::string extensionID, Factory defaultFactory,
                                               Factory iosFactory, Factory androidFactory,
                                               std::optional<std::string> contextType,
                                               std::optional<std::string> logSource,
                                               std::shared_ptr<korvex::KorvexHub> rootHub)
    : logSource_(logSource.value_or("OrvaneExtensionContext")), extensionID_(std::move(extensionID)),
      contextType_(std::move(contextType)), defaultFactory_(std::move(defaultFactory)),
      iosFactory_(std::move(iosFactory)), androidFactory_(std::move(androidFactory)) {
    declareExtensionTypes();
    // The given root hub becomes the parent, or the global hub when none is given.
    hub_ =
        std::make_shared<korvex::KorvexHub>(rootHub ? std::move(rootHub) : korvex::KorvexHub::instancePtr());
    // The child registers itself, so that objects injected from it that ask for a hub get this one
    // and not its parent.
    hub_->registerInstance<korvex::KorvexHub>(unowned(hub_.get()));
}

// Removes the listener before disposing, because its lambda holds a raw this. The destroy hooks do
// not run on this path; a subclass that needs them must have destroy() called first.
OrvaneExtensionContext::~OrvaneExtensionContext() {
    statusListener_.remove();
    if (context_) {
        context_->dispose();
    }
}

bool OrvaneExtensionContext::isIOS() {
    return platform::Capabilities::manufacturer().find("iOS") != std::string::npos;
}

bool OrvaneExtensionContext::isAndroid() {
    return platform::Capabilities::manufacturer().find("Android") != std::string::npos;
}

// An absent type is passed as a null argument, which keeps it distinct from a type that is present
// but empty.
korvex::SprintfArg OrvaneExtensionContext::typeArg() const {
    return contextType_ ? korvex::SprintfArg(*contextType_) : korvex::SprintfArg(nullptr);
}

void OrvaneExtensionContext::initialize(const Value& options) {
    assertIsNotDestroyed();
    // This hook runs before there is a native context, so a call() made from it throws on the
    // first initialization.
    onPreInitialize(options);
    context_ = platform::ExtensionContext::createExtensionContext(extensionID_, contextType_);
    if (!context_) {
        throw platform::Error(
            "Unable to create the extension context. Something in the implementation and the "
            "extension.xml don't match up. The initializer and finalizer could be named incorrectly.");
    }
    // Registering injects this object's own fields (the logger) from the hub chain.
    hub_->registerInstance<INativeExtensionContext>(unowned(static_cast<INativeExtensionContext*>(this)));
    statusListener_ = context_->addEventListener(platform::net::StatusEvent::STATUS,
                                                 [this](platform::Event& e) { onStatus(e); });
    // Skipped when the registration above has already filled the logger. Otherwise it must be set
    // here, since later lines use it without a null check.
    if (!log) {
        hub_->injectIntoAndAssertLogWriter(this);
        log->verbose(logSource_,
                     "Automatically performed dependency injection from KorvexHub into extension %s, %s",
                     extensionID_, typeArg());
    }
    onPostInitialize(options);
    log->info(logSource_, "Initialized %s, %s", extensionID_, typeArg());
}

// Repeated calls return at once. A context that was never initialized is also marked destroyed,
// and a later initialize() then throws.
void OrvaneExtensionContext::destroy() {
    if (destroyed_) {
        return;
    }
    // The native context still exists and the destroyed flag is still false, so a subclass can
    // make its last native calls in this hook; in onPostDestroy() they would throw.
    onPreDestory();
    if (context_) {
        statusListener_.remove();
        context_->dispose();
        context_.reset();
    }
    onPostDestroy();
    if (log) {
        log->info(logSource_, "Destroyed %s, %s", extensionID_, typeArg());
    }
    destroyed_ = true;
}

// The logger may still be null before initialize(), so the log line is optional but the throw is
// not.
void OrvaneExtensionContext::assertIsNotDestroyed() {
    if (!destroyed_) {
        return;
    }
    std::string message =
        korvex::sprintf("This context has been destroyed. Maybe you need to create a new one? %s, %s",
                        extensionID_, typeArg());
    if (log) {
        log->error(logSource_, "%s", message);
    }
    throw platform::Error(message);
}

void OrvaneExtensionContext::assertHasContext() {
    if (context_) {
        return;
    }
    std::string message =
        korvex::sprintf("Context is not initialized. Call initialize(). %s, %s", extensionID_, typeArg());
    if (log) {
        log->error(logSource_, "%s", message);
    }
    throw platform::Error(message);
}

Value OrvaneExtensionContext::call(const std::string& method, const std::vector<Value>& args) {
    // Checked first because a destroyed context has no native context either, and would otherwise
    // be told to call initialize().
    assertIsNotDestroyed();
    assertHasContext();
    std::string joined;
    // With argument logging off, three arguments print as "<3 arguments>" and their values are
    // never turned into text. With it on, they are joined by ", " and a null one prints as "null".
    if (!logCallArguments_) {
        joined = args.empty() ? "" : "<" + std::to_string(args.size()) + " arguments>";
    } else {
        for (std::size_t i = 0; i < args.size(); ++i) {
            joined += (i ? ", " : "") + (args[i].isNullish() ? std::string("null") : args[i].asString());
        }
    }
    log->verbose(logSource_, "Calling %s, %s. %s(%s)", extensionID_, typeArg(), method, joined);
    return context_->call(method, args);
}

// A platform without its own factory falls through to the default one, so iOS with an empty
// iosFactory_ gets the default implementation. The result is null when that is empty too.
std::shared_ptr<korvex::injection::Injectable> OrvaneExtensionContext::createInstanceByPlatform() {
    if (isIOS() && iosFactory_) {
        return iosFactory_();
    }
    if (isAndroid() && androidFactory_) {
        return androidFactory_();
    }
    return defaultFactory_ ? defaultFactory_() : nullptr;
}

const std::shared_ptr<korvex::injection::Injectable>& OrvaneExtensionContext::implementation() {
    if (!implementation_) {
        auto created = createInstanceByPlatform();
        // Injected before it is kept: an implementation whose injection fails is not kept, so the
        // next use tries again (after initialize, say).
        hub_->injectInto(created.get());
        implementation_ = std::move(created);
    }
    return implementation_;
}

// The cast is unchecked and relies on this handler being registered for the STATUS event alone.
void OrvaneExtensionContext::onStatus(platform::Event& event) {
    auto& status = static_cast<platform::net::StatusEvent&>(event);
    const std::string& code = status.code();
    std::string source = korvex::sprintf("NATIVE %s, %s", extensionID_, typeArg());
    // The native text is data, never a format: a "50% done" must print as it is.
    if (code == EXT_LOG_ERROR) {
        log->error(source, "%s", status.level());
    } else if (code == EXT_LOG_WARN) {
        log->warn(source, "%s", status.level());
    } else if (code == EXT_LOG_INFO) {
        log->info(source, "%s", status.level());
    } else if (code == EXT_LOG_VERBOSE) {
        log->verbose(source, "%s", status.level());
    } else {
        // A new event with the same code and level is sent from this object, as the received one
        // belongs to the native context's own dispatch.
        platform::net::StatusEvent again(code, status.level());
        dispatchEvent(again);
    }
}

} // namespace extensions
