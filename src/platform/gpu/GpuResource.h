#pragma once

namespace platform::gpu {

// A GPU object that lives through context losses: it drops what the old context held and builds
// itself again in the new one. The ContextRegistry calls both, in that order.
class GpuResource {
public:
    GpuResource();
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
    virtual ~GpuResource();

    virtual void releaseGpu() = 0;
    virtual void restoreGpu() = 0;
};

} // namespace platform::gpu
