/*
 * Describes the probe's one field so that TypeUtility::getFieldType answers "Array" for someArray
 * and getTypeHint answers "Number", taken from the marker's `type` argument.
 */
#include "gantry/engine/serialization/TestForMetadata.h"

#include "korvex/injection/ClassDescriptor.h"

namespace gantry {

const korvex::injection::TypeDescription& TestForMetadata::describeStatic() {
    return korvex::injection::describe<TestForMetadata>(
        "com.gantry.serialization::TestForMetadata", [](auto& d) {
            d.field("someArray", "Array", &TestForMetadata::someArray,
                    {korvex::injection::Metadata{"TypeHint", {{"type", "Number"}}}});
        });
}

} // namespace gantry
