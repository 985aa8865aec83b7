#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace r51core::assets {
class WaitingForAssetsGenericObject;
class WaitingForAssetsSprite;
} // namespace r51core::assets

namespace r51core::ui {

// A light stack that places each child as it is added, at whole pixels, and lines all of them up
// again when it reaches the stage or is asked to; independent of the widget base. Row and Column
// lay out; Box itself only keeps the running position.
//
// Boxes are made with std::make_shared like any display object. `width()` and `height()` answer the
// explicit size when one is set; the display list's own readers see the measured size, since its
// width is not virtual: code that needs the explicit size reads it through reportedWidth().
class Box : public platform::Sprite {
public:
    static constexpr const char* ALIGN_TOP = "top";
    static constexpr const char* ALIGN_BOTTOM = "bottom";
    static constexpr const char* ALIGN_MIDDLE = "middle";
    static constexpr const char* ALIGN_LEFT = "left";
    static constexpr const char* ALIGN_RIGHT = "right";
    static constexpr const char* ALIGN_CENTER = "center";
    static constexpr const char* PROPERTY_WIDTH = "width";
    static constexpr const char* PROPERTY_HEIGHT = "height";

    // A string becomes a framework text field in the box's font parameters; a display object is added
    // as it is; anything else is skipped.
    using Entry = std::variant<std::monostate, std::string, std::shared_ptr<platform::DisplayObject>>;
    using Awaited = std::variant<std::shared_ptr<assets::WaitingForAssetsSprite>,
                                 std::shared_ptr<assets::WaitingForAssetsGenericObject>>;

    explicit Box(std::int32_t spacing = 12, std::string align = ALIGN_LEFT,
                 std::string addProp = PROPERTY_WIDTH);
    ~Box() override;

    // Where the next added child goes along the axis.
    std::int32_t currentPos = 0;
    std::int32_t spacing;
    std::string align;
    // The child property that advances currentPos: "width" for rows, "height" for columns.
    std::string addProp;
    double explicitWidth = std::numeric_limits<double>::quiet_NaN();
    double explicitHeight = std::numeric_limits<double>::quiet_NaN();

    // Font parameters for the texts that parseArray turns into fields. A box without its own takes
    // the class default on first read and keeps it.
    static void setDefaultFontParams(platform::amf::Value value);
    [[nodiscard]] const platform::amf::Value& fontParams();
    void setFontParams(platform::amf::Value value) { fontParams_ = std::move(value); }

    // Advances currentPos by the child's size plus spacing (rounded), adds the child and, on the
    // stage, aligns. Row and Column position the child first. Virtual within the boxes, so that
    // invalidate() re-adds through the subclass; it hides the container's own addChild.
    virtual std::shared_ptr<platform::DisplayObject> addChild(std::shared_ptr<platform::DisplayObject> child);
    // At the end (index -1) or at the index: no positioning, no advance, no alignment.
    std::shared_ptr<platform::DisplayObject> addChildAbsolute(std::shared_ptr<platform::DisplayObject> child,
                                                              int index = -1);
    void parseArray(const std::vector<Entry>& contents, double textFieldWidth = 0);
    // Aligns once every awaited child is ready: at once when all are, else at the last completion.
    // The counts add up over calls and are never reset.
    void setChildrenToAlign(const std::vector<Awaited>& children);
    virtual void alignChildren() {}
    // Aligns one last time; later requests do nothing and added children stay where addChild puts
    // them.
    void finalAlign();
    // Adds every child again from position 0, then aligns.
    void invalidate();
    // Removes every child and starts again at 0. The measured size does not shrink: what the size
    // setters drew stays.
    void clear();

    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;
    // Widens the measured size to at least the value by drawing a transparent line of it; never
    // scales and never shrinks.
    void setWidth(double value) override;
    void setHeight(double value) override;

    void centerXToSibling(const platform::DisplayObject& stationary);
    void centerYToSibling(const platform::DisplayObject& stationary);

    [[nodiscard]] bool alignable() const { return alignable_; }
    [[nodiscard]] std::int32_t childrenToAlign() const { return childrenToAlign_; }
    [[nodiscard]] std::int32_t childrenReady() const { return childrenReady_; }

    // A box's explicit size where it has one, else the display list's.
    [[nodiscard]] static double reportedWidth(const platform::DisplayObject& o);
    [[nodiscard]] static double reportedHeight(const platform::DisplayObject& o);
    // Nearest whole number, halves upward, cut the runtime's way: the boxes' one rounding.
    [[nodiscard]] static std::int32_t roundToPixel(double v);

protected:
    bool alignable_ = true;

private:
    void onAddedToStage();
    void onChildReady(std::size_t slot);

    platform::ScopedListener addedToStage_;
    // Weak in effect: removed with the box, so a waiter that outlives it never calls into it.
    std::vector<platform::ScopedListener> readyListeners_;
    platform::amf::Value fontParams_;
    std::int32_t childrenToAlign_ = 0;
    std::int32_t childrenReady_ = 0;
};

} // namespace r51core::ui
