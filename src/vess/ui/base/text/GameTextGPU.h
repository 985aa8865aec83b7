#pragma once

namespace platform::gpu {
class TextField;
}

namespace vess::ui {

// The width fit for a text field of the GPU layer, measured on one display-list field that serves
// every call as the ruler. The GPU layer draws one point per pixel, so its sizes need no scaling.
class GameTextGPU {
public:
    // A `maxWidth` of 0 or less is the field's own width. Only a changed size touches the field:
    // its font size, its height (the ruler's) and, with `alignTextToBottomOfLine`, its y.
    static bool shrinkTextSizeToWidth(platform::gpu::TextField& gpuField, double maxWidth = -1,
                                      unsigned decrementBy = 2, unsigned minSize = 8,
                                      bool alignTextToBottomOfLine = false);
};

} // namespace vess::ui
