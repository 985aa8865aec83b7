#pragma once

#include <filesystem>
#include <string>

#include "vess/managers/util/IStaticDataFileLoader.h"

namespace vess::managers::util {

// Reads the static-data files from a local copy of the catalogue: "$CATALOG$/x" is the file x below
// `catalogRoot`, confined to it. Files are small, so the read itself is synchronous; the result is
// posted to the main loop so callers always see the completion after `load` returned.
class FileStaticDataLoader : public IStaticDataFileLoader {
public:
    static constexpr const char* CATALOG_MACRO = "$CATALOG$/";

    explicit FileStaticDataLoader(std::filesystem::path catalogRoot) : root_(std::move(catalogRoot)) {}

    void load(const std::string& url, int priority, Loaded onLoaded, Failed onFailed) override;

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

} // namespace vess::managers::util
