#pragma once

#include <string>

#include "platform/core/Error.h"

namespace platform::gpu {

// Thrown when pixels are sent to the GPU while its context is lost: the upload cannot succeed, and
// the texture is uploaded again from its restore path once the context is back.
class ContextLostError : public platform::Error {
public:
    explicit ContextLostError(const std::string& what)
        : Error("The GPU context is lost; cannot " + what, 3694, "ContextLostError") {}
};

} // namespace platform::gpu
