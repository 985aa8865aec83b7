#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace backend::VO {

class LocationVO;

// The records' way to the scene data's locations by building. The scene static data installs its
// look-up when it is made; before that, and for a building it does not know, there are none.
class LocationLookup {
public:
    using LocationList = std::vector<std::shared_ptr<LocationVO>>;
    // The building's locations, or null.
    using Provider = std::function<const LocationList*(const std::string& structureBaseKey)>;

    // Replaces the provider and returns the previous one.
    static Provider setProvider(Provider provider);
    [[nodiscard]] static const LocationList* getLocationVOFromBuildings(const std::string& structureBaseKey);
};

} // namespace backend::VO
