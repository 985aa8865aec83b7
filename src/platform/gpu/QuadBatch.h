#pragma once

#include <memory>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TextureSmoothing.h"

namespace platform::gpu {

class Quad;
class Image;

// Many quads and images copied into one object: each keeps the transform, colour and alpha it had
// when added, and the batch draws them all in one pass. Changing the originals later changes
// nothing in the batch.
class QuadBatch : public DisplayObject {
public:
    // `matrix` places the quad in the batch (its own transform when absent).
    void addQuad(const Quad& quad, double alpha = 1, const Matrix* matrix = nullptr);
    void addImage(const Image& image, double alpha = 1, const Matrix* matrix = nullptr);
    void reset() { entries_.clear(); }
    [[nodiscard]] int numQuads() const { return static_cast<int>(entries_.size()); }

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    struct Entry {
        Matrix matrix;
        double w = 0, h = 0;
        std::uint32_t rgb[4] = {};
        float alpha[4] = {};
        std::shared_ptr<Texture> texture;
        TextureSmoothing smoothing = TextureSmoothing::Bilinear;
    };
    void add(const Quad& quad, double alpha, const Matrix* matrix, std::shared_ptr<Texture> texture,
             TextureSmoothing smoothing);
    std::vector<Entry> entries_;
};

} // namespace platform::gpu
