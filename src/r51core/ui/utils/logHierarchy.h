#pragma once

#include <string>
#include <vector>

namespace platform {
class DisplayObject;
namespace gpu {
class DisplayObject;
}
} // namespace platform

namespace r51core::ui {

// Debugging text for a log: where an object sits in its tree, one line per object (its ancestors
// below the stage first, then the object, then on request its children), each with the class name,
// the name and the chosen properties. "absX" and "absY" give the global position; other names are
// the objects' own properties (x, y, width, height, scaleX, scaleY, rotation, alpha, visible,
// numChildren and the touch flags), and unknown names are skipped. Invisible objects are left out;
// `ignoreInvisible` changes nothing.
[[nodiscard]] std::string logHierarchy(const platform::DisplayObject& obj,
                                       const std::vector<std::string>& props = {}, int tabLevel = 0,
                                       bool logParents = true, bool logChildren = false,
                                       bool logChildrenRecursive = false, bool ignoreInvisible = false);

// The same for the GPU display tree.
[[nodiscard]] std::string logHierarchyGpu(const platform::gpu::DisplayObject& obj,
                                          const std::vector<std::string>& props = {}, int tabLevel = 0,
                                          bool logParents = true, bool logChildren = false,
                                          bool logChildrenRecursive = false, bool ignoreInvisible = false);

// A number as the runtime writes it: integers without a fraction, others in the shortest form.
[[nodiscard]] std::string numberText(double value);

} // namespace r51core::ui
