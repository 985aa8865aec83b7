#pragma once

#include "platform/display/Sprite.h"

namespace r51core::ui {

// An empty spacer that reports gapSize as its width and its height. It draws nothing, so, like
// any empty sprite, it takes no pointer hits of its own.
class Gap : public platform::Sprite {
public:
    explicit Gap(double gapSize = 0) : gapSize(gapSize) {}

    double gapSize;

protected:
    void accumulateOwnBounds(const platform::Matrix& m, bool withStrokes, platform::Rectangle& acc,
                             bool& any) const override;
};

} // namespace r51core::ui
