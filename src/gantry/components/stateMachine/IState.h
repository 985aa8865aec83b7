#pragma once

namespace gantry {

class IMachine;

// A state of a machine. States keep nothing per machine, so one serves every machine of a kind.
class IState {
public:
    virtual ~IState() = default;
    virtual void enter(IMachine& machine) = 0;
    virtual void tick(IMachine& machine) = 0;
    virtual void exit(IMachine& machine) = 0;
};

} // namespace gantry
