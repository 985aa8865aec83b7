#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "r51core/ui/base/align/Margins.h"
#include "r51core/ui/base/align/Padding.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui {

// Stacks its visible children along one axis with a spacing (fixed, or computed from the free
// space), keeps margins (fractions of its own size) and padding (pixels), and aligns the run along
// the axis and each child across it by the alignment flags. Without an axis it moves nothing.
// Adding or removing a child lays a ready container out at once.
class LayoutContainer : public UIComponentSprite {
public:
    static constexpr std::uint32_t DIR_X = 1;
    static constexpr std::uint32_t DIR_Y = 2;

    // A parent receives the container before a subclass sets its axis.
    LayoutContainer(ConstructionKey key, platform::DisplayObjectContainer* parent = nullptr,
                    std::uint32_t alignment = 0, const r51core::ui::Margins* margins = nullptr,
                    const r51core::ui::Padding* padding = nullptr);

    [[nodiscard]] double spacing() const { return spacing_; }
    // Invalidates even when unchanged.
    void setSpacing(double value);
    // Along the axis: a row's hAlign, a column's vAlign.
    void setAlignment(std::uint32_t value);
    [[nodiscard]] std::uint32_t hAlign() const { return hAlign_; }
    [[nodiscard]] std::uint32_t vAlign() const { return vAlign_; }
    void setHAlign(std::uint32_t value);
    void setVAlign(std::uint32_t value);
    // The live records: a change made to them shows at the next layout but does not ask for one.
    [[nodiscard]] r51core::ui::Margins& margins() { return margins_; }
    [[nodiscard]] r51core::ui::Padding& padding() { return padding_; }
    void setMargins(const r51core::ui::Margins& value);
    void setPadding(const r51core::ui::Padding& value);
    void setAllMargins(double value);
    void setAllPadding(double value);
    [[nodiscard]] bool onlyVisibleChildren() const { return onlyVisibleChildren_; }
    void setOnlyVisibleChildren(bool value);
    // For good; invalidates nothing.
    void ignoreChild(const std::shared_ptr<platform::DisplayObject>& child);

    [[nodiscard]] double measureCombinedWidth(bool useSpacing = true) const;
    [[nodiscard]] double measureCombinedHeight(bool useSpacing = true) const;
    [[nodiscard]] double measuredWidth() const { return measuredWidth_; }
    [[nodiscard]] double measuredHeight() const { return measuredHeight_; }
    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;

    void dispose() override;

    bool autoSpace = false;
    bool autoMargin = false;
    double minAutoSpace = 0;
    double maxAutoSpace = std::numeric_limits<double>::max();
    std::uint32_t childWidthAlgorithm = 0;
    std::uint32_t childHeightAlgorithm = 0;

    [[nodiscard]] static double getChildWidth(const platform::DisplayObject* child, std::uint32_t algorithm);
    [[nodiscard]] static double getChildHeight(const platform::DisplayObject* child, std::uint32_t algorithm);

protected:
    void updateLayout() override;
    virtual void layoutChildren();
    virtual void layoutRows();
    virtual void layoutColumns();
    void adjustOffset(double measuredSize);
    void adjustOffsetRows(double total);
    void adjustOffsetColumns(double total);
    void alignChildrenVertically();
    void alignChildrenHorizontally();
    void offsetChildrenX(double amount);
    void offsetChildrenY(double amount);
    [[nodiscard]] platform::DisplayObject* getActiveChildAt(int index) const;
    [[nodiscard]] int numActiveChildren() const;
    [[nodiscard]] double measureSpacing() const;
    [[nodiscard]] double autoSpacing(double free, double insets) const;
    [[nodiscard]] double getMarginPixelsLeft() const { return margins_.left * width(); }
    [[nodiscard]] double getMarginPixelsRight() const { return margins_.right * width(); }
    [[nodiscard]] double getMarginPixelsTop() const { return margins_.top * height(); }
    [[nodiscard]] double getMarginPixelsBottom() const { return margins_.bottom * height(); }
    void doActionAddChild(const std::shared_ptr<platform::DisplayObject>& child) override;
    void doActionRemoveChild(const std::shared_ptr<platform::DisplayObject>& child) override;

    std::uint32_t dir_ = 0;
    double spacing_ = 0;
    double hSpacing_ = std::numeric_limits<double>::quiet_NaN();
    double vSpacing_ = std::numeric_limits<double>::quiet_NaN();
    bool onlyVisibleChildren_ = true;
    std::uint32_t hAlign_ = 0;
    std::uint32_t vAlign_ = 0;
    double measuredWidth_ = 0;
    double measuredHeight_ = 0;
    r51core::ui::Margins margins_;
    r51core::ui::Padding padding_;

    void constructed() override;

private:
    // Only until constructed() adds the container to it.
    platform::DisplayObjectContainer* initialParent_ = nullptr;
    [[nodiscard]] bool isActive(const platform::DisplayObject* child) const;
    std::vector<std::weak_ptr<platform::DisplayObject>> ignored_;
};

class RowContainer : public LayoutContainer {
public:
    RowContainer(ConstructionKey key, platform::DisplayObjectContainer* parent = nullptr,
                 std::uint32_t hAlign = 0, const r51core::ui::Margins* margins = nullptr,
                 const r51core::ui::Padding* padding = nullptr);
};

class ColumnContainer : public LayoutContainer {
public:
    ColumnContainer(ConstructionKey key, platform::DisplayObjectContainer* parent = nullptr,
                    std::uint32_t vAlign = 0, const r51core::ui::Margins* margins = nullptr,
                    const r51core::ui::Padding* padding = nullptr);
};

} // namespace vess::ui
