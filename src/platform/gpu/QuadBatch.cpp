/*
 * Stores a copy of each added quad's size, colours, alphas and matrix, and replays the copies in
 * the order they were added, so later ones land on top. Both add methods end in one private add,
 * with a null texture marking a solid quad. The entry shares ownership of its texture, which
 * therefore outlives the image it came from.
 */
#include "platform/gpu/QuadBatch.h"

#include <limits>

#include "platform/gpu/Image.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/TextureUv.h"

namespace platform::gpu {

void QuadBatch::addQuad(const Quad& quad, double alpha, const Matrix* matrix) {
    add(quad, alpha, matrix, nullptr, TextureSmoothing::Bilinear);
}

void QuadBatch::addImage(const Image& image, double alpha, const Matrix* matrix) {
    add(image, alpha, matrix, image.texture(), image.smoothing());
}

void QuadBatch::add(const Quad& quad, double alpha, const Matrix* matrix, std::shared_ptr<Texture> texture,
                    TextureSmoothing smoothing) {
    Entry e;
    e.matrix = matrix != nullptr ? *matrix : quad.transformationMatrix();
    e.w = quad.quadWidth();
    e.h = quad.quadHeight();
    for (int i = 0; i < 4; ++i) {
        e.rgb[i] = quad.vertexColor(i);
        // Three alphas multiply: a corner of 0.5, an argument of 0.5 and a quad alpha of 0.8 store
        // 0.2.
        e.alpha[i] = float(quad.vertexAlpha(i) * alpha * quad.alpha());
    }
    e.texture = std::move(texture);
    e.smoothing = smoothing;
    entries_.push_back(std::move(e));
}

Rectangle QuadBatch::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget = getTransformationMatrix(targetSpace);
    // Without this return the infinite start values below would come out as the bounds.
    if (entries_.empty()) {
        Point p = toTarget.transformPoint({0, 0});
        return {p.x, p.y, 0, 0};
    }
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const auto& e : entries_) {
        // Each entry is transformed on its own, which gives a tighter box than transforming their
        // union.
        Rectangle r = Matrix::multiply(toTarget, e.matrix).transformRect({0, 0, e.w, e.h});
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.right());
        maxY = std::max(maxY, r.bottom());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void QuadBatch::render(Painter& painter) {
    render::Affine base = painter.state().matrix;
    for (const auto& e : entries_) {
        // Built from the saved base each time, so one entry's transform does not carry over to the
        // next.
        painter.state().matrix =
            base * render::Affine{float(e.matrix.a), float(e.matrix.b),  float(e.matrix.c),
                                  float(e.matrix.d), float(e.matrix.tx), float(e.matrix.ty)};
        Painter::QuadSpec q;
        q.w = float(e.w);
        q.h = float(e.h);
        for (int i = 0; i < 4; ++i) {
            q.rgb[i] = e.rgb[i];
            q.alpha[i] = e.alpha[i];
        }
        if (e.texture) {
            TextureUv t = TextureUv::of(*e.texture);
            // Scales the texture's layout to the entry's size: an entry 100 wide with a texture 50
            // wide gives sx = 2, so a t.w of 40 is drawn 80 wide.
            float sx = float(e.w / e.texture->width());
            float sy = float(e.h / e.texture->height());
            q.x = t.x * sx;
            q.y = t.y * sy;
            q.w = t.w * sx;
            q.h = t.h * sy;
            q.u0 = t.u0;
            q.v0 = t.v0;
            q.u1 = t.u1;
            q.v1 = t.v1;
            q.smoothing = e.smoothing;
        }
        painter.drawQuad(e.texture, q);
    }
    // The caller's matrix is put back for whatever it draws next.
    painter.state().matrix = base;
}

} // namespace platform::gpu
