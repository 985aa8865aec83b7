#pragma once
// Writes clip library files (docs/clip-library.md) for the generated world: each symbol a
// labelled placeholder that the frame-label, instance-name and class look-ups of the client all
// find.

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

struct ClipSymbolSpec {
    std::string name;                // export name, root frame label and instance name
    std::vector<std::string> labels; // the symbol's own timeline: one frame per label (none: one frame)
    bool plays = false;              // a new instance plays through its frames, else stops on frame 1
};

struct ClipLibrarySpec {
    std::string file; // below the content root, with the ".clip" extension
    std::vector<ClipSymbolSpec> symbols;
};

// The library file: frame 1 of the root is empty; frame 2 holds an instance of every symbol
// under the symbol's name; each symbol then has a frame labelled with its name whose first child
// is an instance of it (the first symbol's frame is frame 2); every symbol is exported under its
// name. A symbol shows a background shape, a placeholder picture of its name and a text field with
// its name on every frame, and the label's text on each labelled frame.
[[nodiscard]] std::vector<std::uint8_t> writeClipLibrary(const ClipLibrarySpec& spec);

// The generator's own test libraries, which the end-to-end tests of the clip reader load; the
// game's asset table adds its libraries beside them (ContentGenerator::setAssetFiles).
[[nodiscard]] const std::vector<ClipLibrarySpec>& defaultClipLibraries();

} // namespace contentgen
