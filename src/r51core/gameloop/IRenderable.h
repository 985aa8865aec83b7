#pragma once

#include <cstdint>

#include "r51core/gameloop/ITickedObject.h"

namespace r51core::gameloop {

// Ticked with `render`, with the same arguments as `IUpdateable::update`.
class IRenderable : public virtual ITickedObject {
public:
    virtual void render(std::int32_t now, double dt) = 0;
};

} // namespace r51core::gameloop
