/*
 * Builds the single row that hands the revisits manager its island screen, as a pointer passed to
 * the manager's setter.
 */
#include "vess/wiring/KingdomRevisitsWiring.h"

#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/screens/map/RevisitIslandScreen.h"

namespace vess::wiring {

Wires kingdomRevisitsWires() {
    using kingdomrevisits::KingdomRevisitsManager;
    return {
        // Stateless, so one for the process serves every game.
        {"the island map and the revisit banner handed to the revisits: RevisitIslandScreen",
         {handIn(onInstance<&KingdomRevisitsManager::setIslandScreen>,
                 [] {
                     // Static because only its address leaves the lambda: a plain local would
                     // dangle on return.
                     static screens::map::RevisitIslandScreen screen;
                     return &screen;
                 })}},
    };
}

} // namespace vess::wiring
