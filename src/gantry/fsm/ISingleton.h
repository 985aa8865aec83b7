#pragma once

namespace gantry::fsm {

// The contract the game's data managers share, as the start-up and the soft restart call them:
// the framework's descriptions keep it without depending on the game's managers.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void initialize() = 0;
    virtual void reset() = 0;
    [[nodiscard]] virtual bool isReady() const = 0;
};

} // namespace gantry::fsm
