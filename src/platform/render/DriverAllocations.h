#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::render {

// Mesa's GL stack keeps some allocations for the life of the process, made in frames the leak
// checker cannot unwind (no frame pointers, generated code), so they cannot be suppressed by name.
// The driver's one-time set-up (context, programs) runs inside this scope and is left out of leak
// checking; everything else this project allocates is still checked.
class DriverAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    DriverAllocations() = default;
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

} // namespace platform::render
