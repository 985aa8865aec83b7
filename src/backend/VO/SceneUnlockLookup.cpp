/*
 * Keeps one replaceable callback that answers whether a scene is unlocked.
 */
#include "backend/VO/SceneUnlockLookup.h"

#include <utility>

namespace backend::VO {

namespace {
SceneUnlockLookup::Provider& provider() {
    // A local static is constructed on first use, so setProvider also works during static
    // initialisation elsewhere.
    static SceneUnlockLookup::Provider p;
    return p;
}
} // namespace

SceneUnlockLookup::Provider SceneUnlockLookup::setProvider(Provider p) {
    return std::exchange(provider(), std::move(p));
}

bool SceneUnlockLookup::isUnlocked(const std::string& sceneName, const std::string& locationKey) {
    return provider() ? provider()(sceneName, locationKey) : false;
}

} // namespace backend::VO
