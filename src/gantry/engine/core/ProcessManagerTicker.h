#pragma once

#include "r51core/gameloop/IUpdateable.h"

namespace gantry {

class ProcessManager;

// The process manager's face to the main loop's tick provider: one update a frame.
// The process manager must outlive the ticker's registration (it removes the ticker when it stops).
class ProcessManagerTicker final : public r51core::gameloop::IUpdateable {
public:
    explicit ProcessManagerTicker(ProcessManager& manager) : manager_(manager) {}
    void update(std::int32_t now, double dt) override;

private:
    ProcessManager& manager_;
};

} // namespace gantry
