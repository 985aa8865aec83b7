#include "platform/gpu/ContextRegistry.h"

#include <algorithm>

#include "platform/gpu/GpuResource.h"
#include "platform/render/Renderer.h"

namespace platform::gpu {

GpuResource::GpuResource() {
    ContextRegistry::instance().add(this);
}
GpuResource::~GpuResource() {
    ContextRegistry::instance().remove(this);
}

void ContextRegistry::attach(render::Renderer& renderer) {
    rendererListener_ = renderer.contextEvents().addEventListener(
        platform::Event::CONTEXT3D_CREATE, [this](platform::Event&) { contextCreated(); });
}

void ContextRegistry::detach() {
    rendererListener_.reset();
}

void ContextRegistry::add(GpuResource* resource) {
    resources_.push_back(resource);
}

void ContextRegistry::remove(GpuResource* resource) {
    auto it = std::find(resources_.begin(), resources_.end(), resource);
    if (it != resources_.end()) {
        resources_.erase(it);
    }
}

void ContextRegistry::markLost() {
    if (lost_) {
        return;
    }
    lost_ = true;
    auto snapshot = resources_;
    for (auto* r : snapshot) {
        if (std::find(resources_.begin(), resources_.end(), r) != resources_.end()) {
            r->releaseGpu();
        }
    }
}

void ContextRegistry::contextCreated() {
    if (!lost_) {
        // The renderer recreated its context without warning: release first so that nothing uses
        // names of the dead context.
        markLost();
    }
    lost_ = false;
    // A restore may create or dispose resources (a callback re-creating a texture): walk a
    // snapshot and skip those that went away meanwhile.
    auto snapshot = resources_;
    for (auto* r : snapshot) {
        if (std::find(resources_.begin(), resources_.end(), r) != resources_.end()) {
            r->restoreGpu();
        }
    }
    dispatchEventWith(Event::CONTEXT3D_CREATE);
    dispatchEventWith(Event::TEXTURES_RESTORED);
}

void ContextRegistry::reset() {
    rendererListener_.reset();
    lost_ = false;
}

} // namespace platform::gpu
