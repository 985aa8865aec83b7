#include "vess/wiring/VazWiring.h"

#include "backend/seams/IVazPosts.h"
#include "vess/vaz/VazPostManager.h"

namespace vess::wiring {

Wires vazWires() {
    return {
        // The manager lives for the process: the registry holds it without owning it.
        {"IVazPosts: VazPostManager", {seam<backend::seams::IVazPosts>([] {
             return unowned<backend::seams::IVazPosts>(vaz::VazPostManager::instance());
         })}},
    };
}

} // namespace vess::wiring
