#pragma once

#include <memory>

#include "gantry/engine/core/Array.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

// The serializer's probe: a list field hinted "Number". A build whose class tables lack the hint
// cannot fill collections.
class TestForMetadata : public korvex::injection::Injectable {
public:
    std::shared_ptr<Array> someArray;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace gantry
