/*
 * Turns a checked document and its decoded pictures into display objects. framesOf() expands a
 * symbol into frames whose children carry factories; it builds no child itself. A factory calls
 * makePlacement(), which goes back through makeSymbol() for a nested clip. Frame numbers and
 * nested indexes are used as the document gives them, so the document must have been checked
 * first.
 */
#include "platform/media/ClipLibrary.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/media/ClipTextFields.h"

namespace platform::media {

namespace {

// Unnamed placements get a name that lasts for the library's life, so that one placement is one
// timeline child across its whole span.
std::uint64_t nextUnnamed() {
    // One counter serves all libraries in the process, so two libraries never generate the same
    // number.
    static std::uint64_t n = 0;
    return ++n;
}

} // namespace

std::shared_ptr<const ClipLibrary> ClipLibrary::make(ClipLibraryDocument document,
                                                     std::vector<std::shared_ptr<BitmapData>> pictures,
                                                     std::string url) {
    return std::make_shared<ClipLibrary>(Token{}, std::move(document), std::move(pictures), std::move(url));
}

ClipLibrary::ClipLibrary(Token, ClipLibraryDocument document,
                         std::vector<std::shared_ptr<BitmapData>> pictures, std::string url)
    : document_(std::move(document)), pictures_(std::move(pictures)), url_(std::move(url)) {
    // The document is changed only here, before anyone can share the library. The text record
    // carries its own copy of the name, which has to follow.
    for (auto& s : document_.symbols) {
        for (auto& p : s.placements) {
            if (p.name.empty()) {
                p.name = "instance" + std::to_string(nextUnnamed());
                p.text.name = p.name;
            }
        }
    }
}

std::vector<std::string> ClipLibrary::exportedNames() const {
    std::vector<std::string> names;
    names.reserve(document_.exports.size());
    for (const auto& e : document_.exports) {
        names.push_back(e.name);
    }
    return names;
}

std::shared_ptr<DisplayObject> ClipLibrary::makePlacement(const ClipLibraryDocument::Placement& p) const {
    using Kind = ClipLibraryDocument::Placement::Kind;
    switch (p.kind) {
    case Kind::Bitmap:
        return std::make_shared<Bitmap>(pictures_.at(p.picture), "auto", p.smoothing);
    case Kind::Shape: {
        auto shape = std::make_shared<Shape>();
        auto* g = shape->graphics();
        // The top byte is the opacity: 0x80FF0000 fills with 0xFF0000 at 128 / 255, about 0.5.
        g->beginFill(p.colour & 0xFFFFFFu, static_cast<double>(p.colour >> 24) / 255.0);
        if (p.form == ClipLibraryDocument::Placement::Form::Ellipse) {
            g->drawEllipse(0, 0, p.width, p.height);
        } else {
            g->drawRect(0, 0, p.width, p.height);
        }
        g->endFill();
        return shape;
    }
    case Kind::TextField:
        return ClipTextFields::make(p.text);
    case Kind::Clip:
        return makeSymbol(p.symbol);
    }
    return nullptr;
}

std::vector<MovieClip::Frame> ClipLibrary::framesOf(std::uint32_t index) const {
    const auto& sym = document_.symbols.at(index);
    std::vector<MovieClip::Frame> frames(static_cast<std::size_t>(sym.frameCount));
    for (const auto& l : sym.labels) {
        // Frames count from 1 and the vector from 0, so a label on frame 3 goes into frames[2].
        frames[static_cast<std::size_t>(l.frame - 1)].labels.push_back(l.name);
    }
    // This needs a library already owned by a shared_ptr, which make() sees to; the private Token
    // keeps other code from constructing one.
    auto self = shared_from_this();
    for (std::size_t k = 0; k < sym.placements.size(); ++k) {
        const auto& p = sym.placements[k];
        MovieClip::FrameChild child;
        child.name = p.name;
        child.factory = [self, index, k]() {
            return self->makePlacement(self->document_.symbols[index].placements[k]);
        };
        child.x = p.x;
        child.y = p.y;
        child.scaleX = p.scaleX;
        child.scaleY = p.scaleY;
        child.rotation = p.rotation;
        child.alpha = p.alpha;
        child.visible = p.visible;
        // A span of 2 to 4 puts the same child into frames[1] to frames[3]. Taking the placements
        // in document order keeps the children of every frame ordered bottom to top.
        for (int f = p.firstFrame; f <= p.lastFrame; ++f) {
            frames[static_cast<std::size_t>(f - 1)].children.push_back(child);
        }
    }
    return frames;
}

std::shared_ptr<MovieClip> ClipLibrary::makeSymbol(std::uint32_t index) const {
    if (index >= document_.symbols.size()) {
        return nullptr;
    }
    auto clip = std::make_shared<MovieClip>(framesOf(index));
    if (!document_.symbols[index].plays) {
        clip->stop();
    }
    return clip;
}

std::shared_ptr<ClipLibraryRoot> ClipLibrary::makeRoot(std::shared_ptr<ClassDomain> domain) const {
    auto root = std::make_shared<ClipLibraryRoot>(framesOf(document_.rootSymbol), shared_from_this(),
                                                  std::move(domain));
    // Unlike makeSymbol(), this ignores the symbol's `plays` flag.
    root->stop();
    return root;
}

void ClipLibrary::defineExports(ClassDomain& domain) const {
    auto self = shared_from_this();
    for (const auto& e : document_.exports) {
        // The definition owns the library through `self`, so an exported class can still make
        // instances after the loader and the root are gone.
        domain.define(e.name, [self, symbol = e.symbol]() -> std::shared_ptr<DisplayObject> {
            return self->makeSymbol(symbol);
        });
    }
}

ClipLibraryRoot::ClipLibraryRoot(std::vector<Frame> frames, std::shared_ptr<const ClipLibrary> library,
                                 std::shared_ptr<ClassDomain> domain)
    : MovieClip(std::move(frames)), library_(std::move(library)), domain_(std::move(domain)) {}

} // namespace platform::media
