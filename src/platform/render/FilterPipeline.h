#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapFilter.h"

namespace platform::render {

class Renderer;
class RenderTarget;
class ShaderProgram;

// The display list's filters as shader passes between render targets of one size: blur (a box
// blur per axis, `quality` times), glow and drop shadow (the blurred silhouette, or for inner ones
// the blurred outside, tinted, then composited with the object: below it, atop it, or alone for
// knockout and hideObject) and the 4 x 5 colour matrix (on un-premultiplied colour, offsets in
// 0..255 units). A list runs in order, each filter reading what the previous one made.
//
// Amounts are in pixels of the targets, which the display renderer keeps aligned with the target
// it draws into, so blurs and shadow offsets keep their size and direction on screen whatever the
// object's scale and rotation.
//
// The renderer must outlive the pipeline.
class FilterPipeline {
public:
    using FilterList = std::vector<std::shared_ptr<BitmapFilter>>;
    // How far a list's picture reaches beyond the object's own, in pixels on each side.
    struct Reach {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    explicit FilterPipeline(Renderer& renderer);
    FilterPipeline(const FilterPipeline&) = delete;
    FilterPipeline& operator=(const FilterPipeline&) = delete;
    ~FilterPipeline();

    [[nodiscard]] static Reach reach(const FilterList& filters);
    // Moves when the list or any parameter of its filters changes.
    [[nodiscard]] static std::uint64_t key(const FilterList& filters);

    // A target of `width` x `height` for the picture of an object drawn at nesting `depth` (a
    // filtered object inside the one being drawn takes the next depth). Call before pushing it.
    [[nodiscard]] RenderTarget& source(std::size_t depth, int width, int height);
    // Runs the list over `source` into `out`, a target of the same size (neither is pushed).
    void apply(const FilterList& filters, RenderTarget& source, RenderTarget& out);

private:
    struct Silhouette {
        double blurX = 0, blurY = 0;
        int quality = 1;
        std::uint32_t color = 0;
        double alpha = 1, strength = 1;
        int dx = 0, dy = 0; // offset on screen, y down
        bool inner = false, knockout = false, hideObject = false;
    };

    void blur(RenderTarget& in, RenderTarget& out, double blurX, double blurY, int quality, int sourceMode);
    void silhouette(const Silhouette& s, RenderTarget& in, RenderTarget& out);
    void colorMatrix(const double* m, RenderTarget& in, RenderTarget& out);
    void copy(RenderTarget& in, RenderTarget& out);
    // One full-target pass of `program` from `in` (unit 0, and `second` on unit 1) into `out`;
    // `uniforms` sets the program's own.
    template <class SetUniforms>
    void pass(ShaderProgram& program, RenderTarget& in, RenderTarget* second, RenderTarget& out,
              SetUniforms uniforms);

    Renderer& renderer_;
    // Made on first use (most frames of most scenes run no filter).
    std::unique_ptr<ShaderProgram> blurProgram_;
    std::unique_ptr<ShaderProgram> silhouetteProgram_;
    std::unique_ptr<ShaderProgram> matrixProgram_;
    std::vector<std::unique_ptr<RenderTarget>> sources_;
    std::unique_ptr<RenderTarget> pictures_[2]; // what filters pass on to the next one
    std::unique_ptr<RenderTarget> blurs_[2];    // between the passes of one blur
    std::unique_ptr<RenderTarget> blurred_;     // a glow's or shadow's blurred silhouette
};

} // namespace platform::render
