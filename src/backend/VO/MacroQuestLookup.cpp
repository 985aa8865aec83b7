/*
 * Stores the quest look-up behind static functions and returns null for every key until a provider
 * is set.
 */
#include "backend/VO/MacroQuestLookup.h"

#include <utility>

namespace backend::VO {

namespace {
MacroQuestLookup::Provider& provider() {
    static MacroQuestLookup::Provider p;
    return p;
}
} // namespace

MacroQuestLookup::Provider MacroQuestLookup::setProvider(Provider p) {
    return std::exchange(provider(), std::move(p));
}

std::shared_ptr<VessMacroQuestTypeVO> MacroQuestLookup::getMacroQuestTypeVOByKey(const std::string& key) {
    // An empty std::function throws when called, hence the test first.
    return provider() ? provider()(key) : nullptr;
}

} // namespace backend::VO
