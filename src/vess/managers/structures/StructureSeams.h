#pragma once

namespace vess::managers::structures {

// The island registry, the structure static data and the player's buildings answer the seams
// through which the scene data, the game data and the asset preloader reach them, and the
// transition manager the one through which a loaded map screen ends its transition.
class StructureSeams {
public:
    static void install();
};

} // namespace vess::managers::structures
