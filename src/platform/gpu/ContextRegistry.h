#pragma once

#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/gpu/events/EventDispatcher.h"

namespace platform::render {
class Renderer;
}

namespace platform::gpu {

class GpuResource;

// Every live GPU object of the layer, so that a context loss restores them all. It follows the
// renderer's "context3DCreate" announcement: each resource is restored, then "context3DCreate" and
// "texturesRestored" are dispatched from here for the layer's own listeners.
//
// Between markLost() and the new context, uploads fail with ContextLostError.
class ContextRegistry : public platform::Singleton<ContextRegistry, platform::ProcessReset::Scope::Process>,
                        public gpu::EventDispatcher {
    friend Singleton;

public:
    // Follows the renderer's context; a second call replaces the first.
    void attach(render::Renderer& renderer);
    void detach();

    void add(GpuResource* resource);
    void remove(GpuResource* resource);
    [[nodiscard]] std::size_t size() const { return resources_.size(); }

    // The device is gone (the runtime saw it, or a test forces it): resources release what they hold.
    void markLost();
    [[nodiscard]] bool contextLost() const { return lost_; }
    // A new context is current: every resource restores itself.
    void contextCreated();

    // Back to the just-created state (no renderer, not lost); resources stay registered.
    void reset();

private:
    ContextRegistry() = default;

    std::vector<GpuResource*> resources_; // not owned: each removes itself when it dies
    ScopedListener rendererListener_;
    bool lost_ = false;
};

} // namespace platform::gpu
