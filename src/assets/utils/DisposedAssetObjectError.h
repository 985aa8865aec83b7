#pragma once

#include <string>

#include "assets/utils/CoreAssetError.h"

namespace assets::utils {

// Raised by an asset object used after its dispose.
class DisposedAssetObjectError : public CoreAssetError {
public:
    static constexpr int ID = 6000;
    explicit DisposedAssetObjectError(const std::string& message = "", int id = ID)
        : CoreAssetError("AssetObject has already been disposed. " + message, id,
                         "DisposedAssetObjectError") {}
};

} // namespace assets::utils
