#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "r51core/ui/base/align/Box.h"

namespace r51core::ui {

// Children top to bottom, aligned left, centre or right in the column's width; positions are whole
// pixels. There is no insertion of its own: the container's addChildAt inserts without placing.
class Column : public Box {
public:
    explicit Column(std::int32_t spacing = 12, std::string align = ALIGN_CENTER,
                    const std::vector<std::shared_ptr<platform::DisplayObject>>& children = {});

    // Puts the child at x 0 and y currentPos.
    std::shared_ptr<platform::DisplayObject>
    addChild(std::shared_ptr<platform::DisplayObject> child) override;
    // The column's width is its reported width (explicit or measured) at that moment.
    void alignChildren() override;

    [[nodiscard]] static std::shared_ptr<Column>
    convertToColumn(const std::shared_ptr<platform::DisplayObject>& dob, std::int32_t padding = 12,
                    const std::string& align = ALIGN_CENTER);

    // As Row::distributeAcross over heights ("no height!"). `customMargins` ("top", "bottom", each
    // optional) adds end gaps too and counts its members in the total; they widen the end gaps only
    // when the whole pixels leave something over.
    void distributeAcross(const platform::amf::Value& obj, bool autoMargins = false,
                          const platform::amf::Value& customMargins = {});
    void distributeAcross(const platform::DisplayObject& obj, bool autoMargins = false,
                          const platform::amf::Value& customMargins = {});

private:
    void distribute(double objHeight, bool autoMargins, const platform::amf::Value& customMargins);
};

} // namespace r51core::ui
