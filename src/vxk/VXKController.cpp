/*
 * Joins the native extension and the SDK interface in one object: initializeLibrary opens the
 * native context, after which sdk() casts the implementation held by the base class to IVXK for
 * the forwarding methods. Without a context sdk() throws, so initializeLibrary has to come first.
 * Native calls pass through call(), which counts them.
 */
#include "vxk/VXKController.h"

#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/Error.h"
#include "vxk/AndroidController.h"
#include "vxk/DefaultController.h"
#include "vxk/IOSController.h"

namespace vxk {

const korvex::injection::TypeDescription& VXKController::describeStatic() {
    return korvex::injection::describe<VXKController>(
        "com.tovrin.vxk::VXKController", [](auto& d) { d.template extends<OrvaneExtensionContext>(); });
}

// The implementations are handed over as factories, so building the controller makes none of them
// yet.
VXKController::VXKController(Token)
    : OrvaneExtensionContext(
          EXTENSION_ID, [] { return std::make_shared<DefaultController>(); },
          [] { return std::make_shared<IOSController>(); },
          [] { return std::make_shared<AndroidController>(); }, std::nullopt, std::string("VXKController")) {
    // Session tokens and settings pass through these calls: the call line names the function only.
    setLogCallArguments(false);
}

VXKStatus VXKController::initializeLibrary(VXKDictionaryPtr settings) {
    // The context has to be open before sdk() runs, which throws without one.
    initialize();
    return sdk().initializeLibrary(std::move(settings));
}

IVXK& VXKController::sdk() {
    if (!hasContext()) {
        throw platform::Error("VXKController: call initializeLibrary() before any other operation");
    }
    // A null implementation and one that is not an IVXK both give null here and end in the error
    // below.
    auto* impl = dynamic_cast<IVXK*>(implementation().get());
    if (impl == nullptr) {
        throw platform::Error("VXKController: no SDK implementation for this platform");
    }
    return *impl;
}

platform::amf::Value VXKController::call(const std::string& method,
                                         const std::vector<platform::amf::Value>& args) {
    auto answer = OrvaneExtensionContext::call(method, args);
    // Counted after the base call, so a call that throws is left out.
    ++nativeCalls_;
    return answer;
}

std::string VXKController::implementationName() const {
    // The const_cast is there because implementation() is called on a non-const object. The
    // context test comes first, so an early question gives "none" without reaching the
    // implementation.
    auto* self = const_cast<VXKController*>(this);
    if (!hasContext()) {
        return "none";
    }
    auto& impl = self->implementation();
    if (dynamic_cast<IOSController*>(impl.get())) {
        return "IOSController";
    }
    if (dynamic_cast<AndroidController*>(impl.get())) {
        return "AndroidController";
    }
    if (dynamic_cast<DefaultController*>(impl.get())) {
        return "DefaultController";
    }
    return "none";
}

} // namespace vxk
