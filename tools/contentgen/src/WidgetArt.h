#pragma once
// Art of the toolkit's widgets: the label button, the progress bars and the icon pictures.

#include <filesystem>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "LabelButton" (a face with a "label_tf" field), "ScaleBarTrack" and "ScaleBarFill" (a scale
// bar's plain parts), "StarBar" (100 bar frames "bar1".."bar100", then 30 flourish frames
// "flourish1".."flourish30") and "IconPicture".
[[nodiscard]] ClipLibrarySpec widgetArtLibrary();
// The same symbols without their named children (a label button without "label_tf").
[[nodiscard]] ClipLibrarySpec brokenWidgetArtLibrary();

// The reward icons of the server stats and the gold, and the icon images' pictures, below `out`.
void writeWidgetPictures(const std::filesystem::path& out);

} // namespace contentgen
