#pragma once

#include <string>
#include <vector>

namespace vess::datatypes {

// What the content generator must write so that every file the game's tables name can be loaded:
// the clip libraries with the frame labels by which their symbols are reached, the sounds, the
// particle descriptions of the preloader set with their textures, and the single files of the
// application package. Asset ids as the tables hold them, macros unexpanded; a packaged id starts
// with "app:/" followed by its $BUNDLED$ path.
struct VessAssetManifest {
    struct ClipLibrary {
        std::string assetID;
        // Each once, in table order; none for a library whose symbols nobody reaches by label
        // (the font libraries).
        std::vector<std::string> labels;
        bool packaged = false;
    };
    struct Particle {
        std::string pex;
        std::string texture;
    };

    std::vector<ClipLibrary> clipLibraries;
    std::vector<std::string> sounds;
    std::vector<Particle> preloaderParticles;
    std::vector<std::string> packagedFiles;
};

} // namespace vess::datatypes
