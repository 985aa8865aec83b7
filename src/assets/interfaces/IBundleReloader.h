#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/amf/Value.h"

namespace assets::interfaces {

// Reads a bundle file again after a lost GPU context, for the shared texture registry. The bundle
// loaders provide it; until one is installed the registry's default logs the request and reports
// the reload as failed, so a restore still ends.
class IBundleReloader {
public:
    using TextureData = std::function<void(const platform::amf::Value& mapTxrs)>;
    using Done = std::function<void()>;

    virtual ~IBundleReloader() = default;
    // Reloads the bundle of folder `url`: `textureData` with its texture map once parsed, then
    // exactly one of `ready` and `failed`. The returned handle keeps the reload (and whatever it
    // built) alive; the registry drops it once the reload has ended.
    [[nodiscard]] virtual std::shared_ptr<void> reload(const std::string& url, TextureData textureData,
                                                       Done ready, Done failed) = 0;
};

} // namespace assets::interfaces
