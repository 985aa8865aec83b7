/*
 * Joins folder, key and ".mp3" as they stand, so an empty key still yields a path, ending in
 * "/.mp3".
 */
#include "vess/common/AudioPaths.h"

namespace vess::common {

std::string AudioPaths::getAmbiencePathByKey(const std::string& key) {
    return AMBIENCE_PATH + key + ".mp3";
}

std::string AudioPaths::getMusicPathByKey(const std::string& key) {
    return MUSIC_PATH + key + ".mp3";
}

std::string AudioPaths::getSFXPathByKey(const std::string& key) {
    return SFX_PATH + key + ".mp3";
}

} // namespace vess::common
