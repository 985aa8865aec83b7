/*
 * Describes the Android controller to the injector as an extension of BaseController, adding no
 * injection points itself.
 */
#include "vxk/AndroidController.h"

#include "korvex/injection/ClassDescriptor.h"

namespace vxk {

const korvex::injection::TypeDescription& AndroidController::describeStatic() {
    return korvex::injection::describe<AndroidController>(
        "com.tovrin.vxk::AndroidController", [](auto& d) { d.template extends<BaseController>(); });
}

} // namespace vxk
