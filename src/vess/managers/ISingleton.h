#pragma once

namespace vess::managers {

// What the game's data managers share, so that the start-up and the soft restart treat them alike.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    // Starts the manager, usually by asking the static-data registry or the start-up data for rows.
    virtual void initialize() = 0;
    // Drops all state for a soft restart.
    virtual void reset() = 0;
    // The manager's data has arrived.
    [[nodiscard]] virtual bool isReady() const = 0;
};

} // namespace vess::managers
