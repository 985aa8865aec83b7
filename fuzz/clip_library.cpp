// The clip library reader on arbitrary bytes; what it accepts must build: the root and every
// symbol are made (over stand-in pictures, so nothing is decoded) and the root visits each frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/media/ClipLibrary.h"
#include "platform/media/ClipLibraryReader.h"

using namespace platform::media;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ClipLibraryDocument doc;
    try {
        doc = ClipLibraryReader::read(data, size);
    } catch (const ClipLibraryError&) {
        return 0;
    }
    std::vector<std::shared_ptr<platform::BitmapData>> pictures;
    for (std::size_t i = 0; i < doc.pictures.size(); ++i) {
        pictures.push_back(std::make_shared<platform::BitmapData>(1, 1, true, 0));
    }
    auto symbols = static_cast<std::uint32_t>(doc.symbols.size());
    auto library = ClipLibrary::make(std::move(doc), std::move(pictures), "fuzz");
    for (std::uint32_t i = 0; i < symbols && i < 64; ++i) {
        (void)library->makeSymbol(i);
    }
    auto root = library->makeRoot(std::make_shared<ClassDomain>());
    for (int f = 1; f <= root->totalFrames() && f <= 64; ++f) {
        root->gotoAndStop(f);
    }
    return 0;
}
