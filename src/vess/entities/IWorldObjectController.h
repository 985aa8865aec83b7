#pragma once

namespace vess::entities {

// What a map entity asks of the gameplay controller it holds (an island's or a building's): to
// refresh itself once the entity's picture has arrived, and to go with the entity.
class IWorldObjectController {
public:
    virtual ~IWorldObjectController() = default;
    virtual void screenRefreshed() = 0;
    virtual void dispose() = 0;
};

} // namespace vess::entities
