/*
 * Sets the contract between a machine and its states: states are found and switched by name, and
 * the property bag gives a state, which is shared, values that belong to one machine.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace gantry {

class IPropertyBag;
class IState;

// A state machine.
class IMachine {
public:
    virtual ~IMachine() = default;
    virtual void tick() = 0;
    virtual void addState(const std::string& name, const std::shared_ptr<IState>& state) = 0;
    // Not const, unlike getPreviousState, so an implementation may enter a first state while
    // answering.
    [[nodiscard]] virtual std::shared_ptr<IState> getCurrentState() = 0;
    [[nodiscard]] virtual std::shared_ptr<IState> getPreviousState() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IState> getState(const std::string& name) const = 0;
    [[nodiscard]] virtual std::optional<std::string> getStateName(const IState* state) const = 0;
    // The result reports a refused change; setCurrentStateName returns nothing to test.
    virtual bool setCurrentState(const std::string& name) = 0;
    [[nodiscard]] virtual std::string currentStateName() = 0;
    virtual void setCurrentStateName(const std::string& name) = 0;
    [[nodiscard]] virtual IPropertyBag* propertyBag() const = 0;
    virtual void setPropertyBag(IPropertyBag* bag) = 0;
};

} // namespace gantry
