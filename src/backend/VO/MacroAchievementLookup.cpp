/*
 * Holds the installed achievement look-up and passes keys to it, giving a null pointer when there
 * is no provider.
 */
#include "backend/VO/MacroAchievementLookup.h"

#include <utility>

namespace backend::VO {

namespace {
MacroAchievementLookup::Provider& provider() {
    static MacroAchievementLookup::Provider p;
    return p;
}
} // namespace

MacroAchievementLookup::Provider MacroAchievementLookup::setProvider(Provider p) {
    // Swaps in one step and returns the old provider, so a caller can restore it later.
    return std::exchange(provider(), std::move(p));
}

std::shared_ptr<MacroAchievementTypeVO>
MacroAchievementLookup::getMacroAchievementTypeVOByKey(const std::string& key) {
    return provider() ? provider()(key) : nullptr;
}

} // namespace backend::VO
