/*
 * Holds the one shared ConversationParts, created empty on first use.
 */
#include "vess/ui/popups/ConversationParts.h"

namespace vess::ui::popups {

ConversationParts& ConversationParts::current() {
    static ConversationParts parts;
    return parts;
}

} // namespace vess::ui::popups
