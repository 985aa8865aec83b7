/*
 * Reads text through the shared file store and lets its errors pass through.
 */
#include "r51core/utils/FileUtils.h"

#include "platform/storage/FileStore.h"

namespace r51core::utils {

std::string FileUtils::getFileText(std::string_view filePath) {
    return platform::FileStore::instance().readText(filePath);
}

} // namespace r51core::utils
