#pragma once

#include <string>

namespace gantry {

class IMachine;

// A way out of a state.
class ITransition {
public:
    virtual ~ITransition() = default;
    [[nodiscard]] virtual const std::string& getTargetState() const = 0;
    [[nodiscard]] virtual bool evaluate(IMachine& machine) = 0;
};

} // namespace gantry
