#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/media/ClassDomain.h"
#include "platform/media/ClipLibraryDocument.h"

namespace platform {
class BitmapData;
}

namespace platform::media {

class ClipLibraryRoot;

// A loaded clip library: its checked document and its decoded pictures, immutable from then on.
// Every symbol becomes a MovieClip timeline whose placements are frame-child factories, so an
// instance lives within its placement's span and is made anew whenever its frame is entered
// again. The factories hold the library (never the other way round), so instances keep working
// after the library's root is gone.
class ClipLibrary : public std::enable_shared_from_this<ClipLibrary> {
    struct Token {
        explicit Token() = default;
    };

public:
    // `pictures` are the decoded pictures of the document, in its order.
    [[nodiscard]] static std::shared_ptr<const ClipLibrary>
    make(ClipLibraryDocument document, std::vector<std::shared_ptr<BitmapData>> pictures, std::string url);
    ClipLibrary(Token, ClipLibraryDocument document, std::vector<std::shared_ptr<BitmapData>> pictures,
                std::string url);

    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] const ClipLibraryDocument& document() const { return document_; }
    // The class names of the exported symbols, in the file's order.
    [[nodiscard]] std::vector<std::string> exportedNames() const;

    // A new instance of a symbol: stopped on frame 1 unless the symbol plays. Null for an index
    // the library lacks.
    [[nodiscard]] std::shared_ptr<MovieClip> makeSymbol(std::uint32_t index) const;
    // A new root clip (the main timeline), stopped on frame 1, that knows this library and the
    // domain its classes were defined in.
    [[nodiscard]] std::shared_ptr<ClipLibraryRoot> makeRoot(std::shared_ptr<ClassDomain> domain) const;
    // Defines every exported symbol in `domain` (names already visible there keep their class).
    void defineExports(ClassDomain& domain) const;

private:
    [[nodiscard]] std::vector<MovieClip::Frame> framesOf(std::uint32_t index) const;
    [[nodiscard]] std::shared_ptr<DisplayObject> makePlacement(const ClipLibraryDocument::Placement& p) const;

    ClipLibraryDocument document_;
    std::vector<std::shared_ptr<BitmapData>> pictures_;
    std::string url_;
};

// The root clip of a loaded library: the content a loader hands out, with what the runtime's
// loader information tells of it (the file's address and the class domain of its symbols).
class ClipLibraryRoot final : public MovieClip {
public:
    ClipLibraryRoot(std::vector<Frame> frames, std::shared_ptr<const ClipLibrary> library,
                    std::shared_ptr<ClassDomain> domain);

    [[nodiscard]] const std::shared_ptr<const ClipLibrary>& library() const { return library_; }
    [[nodiscard]] const std::shared_ptr<ClassDomain>& domain() const { return domain_; }
    [[nodiscard]] const std::string& url() const { return library_->url(); }

private:
    std::shared_ptr<const ClipLibrary> library_;
    std::shared_ptr<ClassDomain> domain_;
};

} // namespace platform::media
