#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "r51core/ui/base/align/Box.h"

namespace r51core::ui {

// Children left to right, aligned top, middle or bottom; positions along the row are whole pixels.
class Row : public Box {
public:
    // Vertical offsets in pixels by child; held weakly, so a removed child does not stay alive.
    using Offsets = std::map<std::weak_ptr<platform::DisplayObject>, double,
                             std::owner_less<std::weak_ptr<platform::DisplayObject>>>;

    explicit Row(std::int32_t spacing = 12, std::string align = ALIGN_TOP,
                 const std::vector<std::shared_ptr<platform::DisplayObject>>& children = {});

    Offsets offsets;

    // Takes the child from its parent and puts it at currentPos, at the top.
    std::shared_ptr<platform::DisplayObject>
    addChild(std::shared_ptr<platform::DisplayObject> child) override;
    // Inserts without advancing currentPos, then aligns, on the stage or not.
    std::shared_ptr<platform::DisplayObject> addChildAt(std::shared_ptr<platform::DisplayObject> child,
                                                        int index);
    // On the stage the addition aligns before the offset is recorded: it shows from the next
    // alignment on.
    std::shared_ptr<platform::DisplayObject> addChildOffset(std::shared_ptr<platform::DisplayObject> child,
                                                            double offset = 0);
    void alignChildren() override;

    // Lines up the children of any container from `startingPosition`. "middle" and "bottom" place
    // each child in the container's height; any other mode keeps its y. An offset is added to the y
    // on every alignment, so in a mode that keeps y it adds up.
    static void alignChildrenHorizontally(platform::DisplayObjectContainer& parent, double spacing = 12,
                                          const std::string& alignMode = ALIGN_TOP,
                                          const Offsets* offsets = nullptr,
                                          std::int32_t startingPosition = 0);
    // Wraps the object in a new row in its place; null for null.
    [[nodiscard]] static std::shared_ptr<Row>
    convertToRow(const std::shared_ptr<platform::DisplayObject>& dob, std::int32_t padding = 12,
                 const std::string& align = ALIGN_TOP);

    // Spreads the children over the object's width, with equal whole-pixel spacing; `autoMargins`
    // puts two gaps at the ends that take what the whole pixels leave over. The object is a record
    // or a display object; a record without "width" is an error ("no width!").
    void distributeAcross(const platform::amf::Value& obj, bool autoMargins = false);
    void distributeAcross(const platform::DisplayObject& obj, bool autoMargins = false);

private:
    void distribute(double objWidth, bool autoMargins);
};

} // namespace r51core::ui
