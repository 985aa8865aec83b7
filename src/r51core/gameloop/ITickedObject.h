#pragma once

namespace r51core::gameloop {

// Anything a tick provider can be handed: an updateable, a renderable, or both.
class ITickedObject {
public:
    virtual ~ITickedObject() = default;
};

} // namespace r51core::gameloop
