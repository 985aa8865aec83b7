#pragma once
// The files the game's asset table names, as the generator writes them: paths with the
// catalogue's macros filled in as it fills them on the desktop, and the bytes of each kind.

#include <cstdint>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"
#include "vess/datatypes/VessAssetManifest.h"

namespace contentgen {

struct AssetFiles {
    struct Library {
        ClipLibrarySpec spec; // file below the content root
        bool packaged = false;
    };
    struct Particle {
        std::string pex;     // below the content root
        std::string texture; // below the content root
    };
    std::vector<Library> libraries;
    std::vector<std::string> sounds;
    std::vector<Particle> particles;
    std::vector<std::string> packagedFiles; // below the content root; also shipped in app/
};

// An asset id as a path below the content root: "app:/" dropped, the macros filled in as the
// catalogue does with its desktop settings (UI and content scale "1x", system and device "web",
// locale "en_us").
[[nodiscard]] std::string contentPath(const std::string& assetID);

// Every library with ".clip" added where the id lacks it and one symbol per label, the sounds,
// the particle descriptions with their textures, and the packaged single files.
[[nodiscard]] AssetFiles assetFilesOf(const vess::datatypes::VessAssetManifest& manifest);

// About `frames` frames of MPEG-1 Layer III silence (mono, 44.1 kHz, 32 kbit/s): every frame a
// header and empty side information, so that any decoder reads zero-length granules.
[[nodiscard]] std::vector<std::uint8_t> silentMp3(int frames = 40);

// A particle description in the .pex emitter format (the client's vocabulary, see
// docs/particle-description.md), drawing with `textureFile` (a file name beside it).
[[nodiscard]] std::string particleDescription(const std::string& textureFile);
// The map's selection effect: circles rising from a strip, added on top of each other.
[[nodiscard]] std::string circlesFlowingUpwards(const std::string& textureFile);

} // namespace contentgen
