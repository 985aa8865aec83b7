#pragma once

#include <functional>
#include <optional>
#include <string>

#include "vess/managers/util/IStaticDataFileLoader.h"

namespace vess::managers::util {

// The start-up's loader of catalogue files ("$CATALOG$/..."): through the asset loader manager, so
// they come from the disk cache when their revision matches and from the CDN otherwise, with the
// loader's own retries. A completion of an earlier start is dropped.
class AssetStaticDataFileLoader : public IStaticDataFileLoader {
public:
    void load(const std::string& url, int priority, Loaded onLoaded, Failed onFailed) override;

    // The text store's loader: the file as text, or nothing after `attempts` failed loads (each
    // already retried by the loader manager), when the start then shows the asset failure popup
    // (code 1) instead of waiting for texts that will never come.
    using TextDone = std::function<void(std::optional<std::string>)>;
    static void loadText(const std::string& url, TextDone done, int attempts = 2);
};

} // namespace vess::managers::util
