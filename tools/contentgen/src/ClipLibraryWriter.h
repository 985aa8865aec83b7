#pragma once
// Writes clip library files (docs/clip-library.md) for the generated world: each symbol a
// labelled placeholder that the frame-label, instance-name and class look-ups of the client all
// find.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace contentgen {

struct ClipSymbolSpec {
    // A constructor, not an aggregate, so that the options below need not be spelled out.
    ClipSymbolSpec(std::string name_, std::vector<std::string> labels_ = {}, bool plays_ = false)
        : name(std::move(name_)), labels(std::move(labels_)), plays(plays_) {}

    std::string name;                // export name, root frame label and instance name
    std::vector<std::string> labels; // the symbol's own timeline: one frame per label (none: one frame)
    bool plays = false;              // a new instance plays through its frames, else stops on frame 1
    int width = 0, height = 0;       // the background's size; 0 keeps the default 96 x 64
    // Named children beside the placeholder's own: each a small button-like square in the top
    // right corner, right to left, under its name.
    std::vector<std::string> children;
    // The broken variant: the declared children are left out and the placeholder's parts carry no
    // names, so a look-up of any named child finds nothing.
    bool withoutNamedChildren = false;
    // Only the background, in `fill` (ARGB): art the widgets stretch or turn (a tooltip's body and
    // arrow, a button's face).
    bool plain = false;
    std::uint32_t fill = 0xFFE8DCC0;
    // An authored text field of this name over the middle of the background on the first frame,
    // showing the symbol's name, drawn at `labelScale` (its own box is the visible one divided by it).
    std::string labelField;
    float labelScale = 1;
    // The label's colour (RGB): white reads on the darker faces, ink on the light ones.
    std::uint32_t labelColour = 0xFFFFFF;
    // The label field's top; negative centres it on the background.
    float labelY = -1;
    // Named parts at given places, above the rest; the broken variant leaves them out like the
    // children above: a rectangle (or the ellipse in its box) in `fill` (ARGB), or, with `text`, an
    // authored text field showing `caption` in `fill`'s colour. Its box starts at the placement, so
    // the field itself carries the name.
    struct Box {
        std::string name;
        float x = 0, y = 0, width = 0, height = 0;
        std::uint32_t fill = 0xFFFFFFFF;
        bool text = false;
        std::string caption;
        float fontSize = 14;
        int firstFrame = 0; // the span of frames it stands on; 0: every frame
        int lastFrame = 0;
        bool ellipse = false;
        std::string font = "Museo Slab 700";
        std::uint8_t align = 1; // 0 left, 1 centred
    };
    std::vector<Box> boxes;
    // Instances of other symbols of the same library on every frame, each under its name (a button,
    // a picture holder, a tab's "on_mc" and "off_mc"), on top; the broken variant leaves their names
    // out.
    struct Nested {
        std::string name;
        std::string symbol;
        float x = 0, y = 0;
        int firstFrame = 0; // the span of frames it stands on; 0: every frame
        int lastFrame = 0;
    };
    std::vector<Nested> nested;
};

// Only a background of `fill` (ARGB) and the given size: art the widgets stretch, turn or tint.
ClipSymbolSpec plain(const std::string& name, int w, int h, std::uint32_t fill,
                     std::vector<std::string> labels = {}, bool plays = false);

// A named shape of `fill` (ARGB) over the frames given (0: from the first, to the last).
ClipSymbolSpec::Box shapeBox(const std::string& name, float x, float y, float w, float h, std::uint32_t fill,
                             int firstFrame = 0, int lastFrame = 0);
// A named authored text field showing `caption` in `color` (RGB), on every frame.
ClipSymbolSpec::Box textBox(const std::string& name, float x, float y, float w, float h,
                            const std::string& caption, float size, std::uint32_t color,
                            std::uint8_t align = 1);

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

// The toolkit's fixture library: popup panels of three sizes, each with a "close_btn" child.
[[nodiscard]] ClipLibrarySpec toolkitFixtureLibrary();
// Button clips with a "label_tf" field and the frames "_up", "_over" and "_disabled":
// "ButtonGreen", "ButtonHalf" (its label at half scale) and "ButtonNoDisabled" (no "_disabled").
[[nodiscard]] ClipLibrarySpec toolkitButtonLibrary();
// The UI components' tooltip file with "ToolTip_Body" and "Down_Arrow", at UI scale "1x" or "2x"
// (twice the size).
[[nodiscard]] ClipLibrarySpec tooltipLibrary(const std::string& uiScale);
// The kingdom download bar's file with "LoadingBar" ("backgroundBar", "progress" and the text field
// "percentText"), at UI scale "1x" or "2x" (twice the size).
[[nodiscard]] ClipLibrarySpec loadingBarLibrary(const std::string& uiScale);
// The start-up splash's packaged bar, one size drawn for UI scale 2: "SplashProgressBar" with the
// gauge that scales ("gauge", its left edge fixed) and the text fields "percentText" and
// "gameNameText".
[[nodiscard]] ClipLibrarySpec splashBarLibrary();
// The compiled-in small spinner, at UI scale "1x" or "2x" (twice the size): "mini_loader_simple",
// a ring of eight dots whose lit dot moves one step in each of its eight frames.
[[nodiscard]] ClipLibrarySpec miniLoaderLibrary(const std::string& uiScale);
// `spec` with every symbol written as its broken variant (withoutNamedChildren).
[[nodiscard]] ClipLibrarySpec withoutNamedChildren(ClipLibrarySpec spec);

// The generator's own test libraries, which the end-to-end tests of the clip reader load; the
// game's asset table adds its libraries beside them (ContentGenerator::setAssetFiles).
[[nodiscard]] const std::vector<ClipLibrarySpec>& defaultClipLibraries();

} // namespace contentgen
