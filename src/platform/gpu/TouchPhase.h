/*
 * Lists the states of a touch; a new Touch starts as Hover.
 */
#pragma once

namespace platform::gpu {

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

} // namespace platform::gpu
