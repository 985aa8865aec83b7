#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vess::managers::util {

// How the static-data registry gets the bytes of `meta_data.xml` and of its data files: by address
// ("$CATALOG$/xml/common/<name>"), completing later on the main loop, never inside `load`. Exactly
// one of the two callbacks runs per request. The asset loader takes this role once it is in place.
class IStaticDataFileLoader {
public:
    using Loaded = std::function<void(std::vector<std::uint8_t> bytes)>;
    using Failed = std::function<void(const std::string& reason)>;

    virtual ~IStaticDataFileLoader() = default;
    virtual void load(const std::string& url, int priority, Loaded onLoaded, Failed onFailed) = 0;
};

} // namespace vess::managers::util
