#pragma once

#include <string>
#include <string_view>

namespace r51core::utils {

class FileUtils {
public:
    // The whole file as UTF-8 text: a packaged file ("app:/base_config_url.txt") or any path.
    // Throws platform::FileError (a missing file, a read error, a path leaving its root).
    [[nodiscard]] static std::string getFileText(std::string_view filePath);
};

} // namespace r51core::utils
