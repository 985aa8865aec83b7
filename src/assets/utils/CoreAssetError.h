#pragma once

#include <string>

#include "platform/core/Error.h"

namespace assets::utils {

// The base of the GPU asset runtime's errors. Its text form is the class name, ": #", the id, a blank
// and the message; subclasses pass their own class name.
class CoreAssetError : public platform::Error {
public:
    explicit CoreAssetError(const std::string& message = "", int id = 0,
                            std::string className = "CoreAssetError")
        : Error(message, id, std::move(className)) {}

    [[nodiscard]] std::string toString() const {
        return name() + ": #" + std::to_string(errorID()) + " " + what();
    }
};

} // namespace assets::utils
