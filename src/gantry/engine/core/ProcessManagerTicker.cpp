/*
 * Hands the main loop's frame update on to the process manager's tick.
 */
#include "gantry/engine/core/ProcessManagerTicker.h"

#include "gantry/engine/core/ProcessManager.h"

namespace gantry {

void ProcessManagerTicker::update(std::int32_t now, double dt) {
    manager_.tick(now, dt);
}

} // namespace gantry
