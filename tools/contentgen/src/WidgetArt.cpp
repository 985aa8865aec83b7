/*
 * Describes the toolkit widgets' clip library and writes small placeholder pictures for rewards
 * and icons. The two library functions only build specs in memory, and the broken one is derived
 * from the good one, so a change to a symbol reaches both. The pictures go straight to disk;
 * ContentGenerator::write has them written before it builds the catalogue, which lists the files
 * it finds below catalog.
 */
#include "WidgetArt.h"

#include <fstream>

#include "PngWriter.h"

namespace contentgen {

ClipLibrarySpec widgetArtLibrary() {
    ClipLibrarySpec lib{"flash/swf/toolkit/1x/ToolkitWidgets.clip", {}};
    ClipSymbolSpec button{"LabelButton"};
    button.width = 120;
    button.height = 40;
    button.plain = true;
    button.fill = 0xFF3A6F9A;
    button.labelField = "label_tf";

    ClipSymbolSpec track{"ScaleBarTrack"};
    track.width = 200;
    track.height = 16;
    track.plain = true;
    track.fill = 0xFF555555;
    ClipSymbolSpec fill{"ScaleBarFill"};
    fill.width = 200;
    fill.height = 16;
    fill.plain = true;
    fill.fill = 0xFF4FC04F;

    // The labels make 130 frames in order: bar1 is the first, bar100 the hundredth and flourish1
    // the 101st.
    std::vector<std::string> frames;
    for (int i = 1; i <= 100; ++i)
        frames.push_back("bar" + std::to_string(i));
    for (int i = 1; i <= 30; ++i)
        frames.push_back("flourish" + std::to_string(i));
    ClipSymbolSpec star{"StarBar", frames, false};
    star.width = 160;
    star.height = 32;

    ClipSymbolSpec picture{"IconPicture"};
    picture.width = 40;
    picture.height = 40;
    picture.plain = true;
    picture.fill = 0xFFD9A93B;
    lib.symbols = {button, track, fill, star, picture};
    return lib;
}

ClipLibrarySpec brokenWidgetArtLibrary() {
    auto lib = withoutNamedChildren(widgetArtLibrary());
    // Needs its own file name, or one library would overwrite the other.
    lib.file = "flash/swf/toolkit/1x/ToolkitWidgetsBroken.clip";
    return lib;
}

void writeWidgetPictures(const std::filesystem::path& out) {
    // The stream is a temporary, so the file is closed before the lambda returns.
    auto write = [&](const std::string& rel, const std::string& label, int w, int h) {
        auto png = encodePng(drawPlaceholder(label, w, h));
        auto path = out / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    };
    for (const char* stat : {"energy", "xp", "silver"})
        write(std::string("catalog/img/rewards/server_stat/1x/") + stat + ".jxr", stat, 48, 48);
    write("catalog/img/rewards/user_stat/real_cash.jxr", "real_cash", 48, 48);
    for (const char* icon : {"icon_quest", "icon_island"})
        write(std::string("catalog/img/icons/1x/") + icon + ".jxr", icon, 40, 40);
}

} // namespace contentgen
