#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"

namespace platform {
class DisplayObject;
class Stage;
} // namespace platform

namespace platform::gpu {
class DisplayObject;
class Stage;
} // namespace platform::gpu

namespace platform::desktop {

// Finds what a script's "tap_on NAME" taps: the top-most visible display object that NAME names,
// on the display list or, below it, on the GPU layer. An object is named by its instance name or
// by a record key it shows; "a/b" is a "b" with an ancestor "a" (nearer ancestors for later
// parts), which tells repeated names apart.
//
// Which record keys an object shows is the program's knowledge, not the display tree's: it hands
// in one function per layer, so the game's classes keep their instance names (other code looks
// children up by them) and nothing in the game changes for the scripts' sake.
class TapTargets {
public:
    using Keys = std::function<std::vector<std::string>(const DisplayObject&)>;
    using GpuKeys = std::function<std::vector<std::string>(const gpu::DisplayObject&)>;

    // The stages must outlive the finder; `gpuStage` may be null (no GPU layer).
    TapTargets(Stage& stage, std::shared_ptr<gpu::Stage> gpuStage, Keys keys = {}, GpuKeys gpuKeys = {});
    TapTargets(Stage&&, std::shared_ptr<gpu::Stage>, Keys, GpuKeys) = delete;

    // The centre of the match's bounds in stage coordinates, or nothing when no visible object
    // with a size matches. Looked up at each call: what a line taps may have appeared just before.
    [[nodiscard]] std::optional<Point> find(const std::string& name) const;

    // The parts of a NAME, or nothing for a malformed one (empty, an empty part, a space).
    [[nodiscard]] static std::optional<std::vector<std::string>> parts(const std::string& name);

private:
    Stage& stage_;
    std::shared_ptr<gpu::Stage> gpuStage_;
    Keys keys_;
    GpuKeys gpuKeys_;
};

} // namespace platform::desktop
