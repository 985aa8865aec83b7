#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "vess/ui/base/ISpriteHolder.h"
#include "vess/ui/base/IUISprite.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"

namespace platform {
class DisplayObjectContainer;
class Shape;
} // namespace platform

namespace vess::ui {

// The base of the game's retained widgets: a waiting sprite that lays itself out by deferred
// validation. Every change that can move it (a size set, a child added, removed, resized or ready,
// reaching the stage, a stage resize) marks it invalid and queues it; the queue later calls
// updateLayout() once for all of them. Only a ready, undisposed widget with layout enabled is laid
// out, and it is laid out within the call that makes it ready.
//
// width() and height() report the size by the widget's measure type (explicit or measured);
// setting them stores an explicit size and never scales the widget.
class UIComponentSprite : public VessWaitingForAssetsSprite, public IUISprite {
public:
    static constexpr std::uint32_t MEASURE_AUTO = 0;
    static constexpr std::uint32_t MEASURE_ACTUAL = 1;
    static constexpr std::uint32_t MEASURE_EXPLICIT = 2;
    static constexpr std::uint32_t MEASURE_MINIMUM = 3;
    static constexpr std::uint32_t MEASURE_PROCESSED = 4;
    static constexpr std::uint32_t MEASURE_PROXY = 6;
    static constexpr const char* UPDATE_LAYOUT_WARNING =
        "WARNING: updateLayout() is being called when the value of 'canUpdateLayout' is false. Check for "
        "code that is explicitly calling updateLayout when it shouldn't. Target:";

    explicit UIComponentSprite(ConstructionKey key);
    ~UIComponentSprite() override;

    // --- validation
    void invalidate();
    void drawNow() override;
    [[nodiscard]] std::uint32_t validationPriority() const override { return validationPriority_; }
    // Gives every widget below it the value + 1.
    void setValidationPriority(std::uint32_t value);
    [[nodiscard]] bool invalidated() const override { return invalidated_; }
    [[nodiscard]] bool canUpdateLayout() const;
    [[nodiscard]] bool debugDisplayArea() const { return debugDisplayArea_; }
    // Draws the widget's bounds on the stage at every layout.
    void setDebugDisplayArea(bool value);
    // Alpha in the top byte, then RGB.
    [[nodiscard]] std::uint32_t debugDisplayAreaColor() const { return debugDisplayAreaColor_; }
    void setDebugDisplayAreaColor(std::uint32_t value) { debugDisplayAreaColor_ = value; }
    [[nodiscard]] bool layoutEnabled() const { return layoutEnabled_; }
    void setLayoutEnabled(bool value) { layoutEnabled_ = value; }

    // --- size
    [[nodiscard]] double explicitWidth() const { return explicitWidth_; }
    [[nodiscard]] double explicitHeight() const { return explicitHeight_; }
    void setExplicitWidth(double value);
    void setExplicitHeight(double value);
    [[nodiscard]] double width() const override { return getWidth(widthAlgorithm); }
    [[nodiscard]] double height() const override { return getHeight(heightAlgorithm); }
    void setWidth(double value) override;
    void setHeight(double value) override;
    [[nodiscard]] double actualWidth() const { return platform::DisplayObject::width(); }
    [[nodiscard]] double actualHeight() const { return platform::DisplayObject::height(); }
    void setSize(double width, double height);
    void setSizeFrom(const platform::Rectangle& rect) { setSize(rect.width, rect.height); }
    // Null returns both measures to auto.
    void setWidthAndHeightProxy(const std::shared_ptr<platform::DisplayObject>& object);

    // --- children
    template <class... C> void addChildren(const C&... children) { (addChild(children), ...); }
    // Adds the child to `parent` (this widget by default) once it is ready.
    void addChildWhenReady(const std::shared_ptr<r51core::assets::WaitingForAssetsSprite>& child,
                           const std::shared_ptr<platform::DisplayObjectContainer>& parent = nullptr,
                           bool immediateIfReady = true);
    // Null when the child is not inside this widget.
    std::shared_ptr<platform::DisplayObject>
    removeChild(const std::shared_ptr<platform::DisplayObject>& child);
    std::shared_ptr<platform::DisplayObject> removeChildAt(int index);
    void removeFromParent();
    void disposeChildren() { disposeChildrenOn(*this); }

    // --- class operations
    static void removeChildFromParent(const std::shared_ptr<platform::DisplayObject>& child);
    static void disposeObject(const std::shared_ptr<platform::DisplayObject>& target);
    static void disposeChildrenOn(platform::DisplayObjectContainer& container);
    // Each undisposed disposable value is disposed; with `performDelete` the map is emptied.
    template <class Map> static void disposeDictionaryContents(Map& map, bool performDelete = true) {
        for (auto& entry : map) {
            if (auto* disposable = dynamic_cast<r51core::ui::IDisposable*>(entry.second.get())) {
                if (!disposable->isDisposed()) {
                    disposable->dispose();
                }
            }
        }
        if (performDelete) {
            map.clear();
        }
    }
    // The target's bounds on the stage as a shape kept for it; null when it is not on a stage.
    static std::shared_ptr<platform::Shape> drawDisplayBounds(const platform::DisplayObject* target,
                                                              std::uint32_t color = 0xFF0000,
                                                              double alpha = 0.2);
    // The shape kept for `hashKey`, cleared and filled with the rectangle, added to `container`
    // when it has no parent.
    static std::shared_ptr<platform::Shape> drawRectBounds(const platform::Rectangle& rect,
                                                           const void* hashKey,
                                                           platform::DisplayObjectContainer* container,
                                                           std::uint32_t color = 0xFF0000,
                                                           double alpha = 0.2);
    static void clearDisplayBounds(const void* target);
    // An empty widget where an authored object stood (appended on top of the parent's children).
    [[nodiscard]] std::shared_ptr<UIComponentSprite>
    replaceClip(const std::shared_ptr<platform::DisplayObject>& target, bool listenToUIEvents = false,
                bool removeExisting = true);

    void dispose() override;
    [[nodiscard]] bool isDisposed() const override { return VessWaitingForAssetsSprite::isDisposed(); }

    std::function<void()> onDisposeCB;
    bool ignoreCustomTextFieldEvents = true;
    bool redrawWhenChildIsReady = false;
    bool dispatchResizeEvents = true;
    bool listenToChildEvents = true;
    bool preventDisplayEventPropagation = false;
    bool listenToDisplayList = true;
    std::uint32_t heightAlgorithm = MEASURE_AUTO;
    std::uint32_t widthAlgorithm = MEASURE_AUTO;

    // Pending next-frame calls, for tests and the leak report.
    [[nodiscard]] std::size_t pendingNextFrameCalls() const { return nextFrame_.size(); }

protected:
    virtual bool draw();
    virtual void updateLayout();
    void afterAssetsArrived() override;
    void childIsReady(r51core::assets::WaitingForAssetsSprite* child) override;
    void doActionAddChild(const std::shared_ptr<platform::DisplayObject>& child) override;
    virtual void doActionRemoveChild(const std::shared_ptr<platform::DisplayObject>& child);
    virtual void onStage() {}
    virtual void onStageLost() {}
    virtual void onStageResized(platform::Event&) {}
    virtual void dimensionsRefreshed(bool performInvalidation = false, bool dispatchAnEvent = false,
                                     bool eventBubbles = false);
    static void validateStack();
    void listenForUIChanges(const std::shared_ptr<platform::DisplayObject>& target, bool active = true);
    bool dispatchResize(bool bubble = true);
    [[nodiscard]] double getWidth(std::uint32_t algorithm = MEASURE_AUTO) const;
    [[nodiscard]] double getHeight(std::uint32_t algorithm = MEASURE_AUTO) const;
    // Calls `callback` on the next "time_elapsed" tick. A C++ callable has no identity, so `tag`
    // names it: a request is dropped while the same tag is pending without arguments or with the
    // same argument text. Disposal cancels every pending call.
    void doNextFrame(const std::string& tag, std::function<void()> callback,
                     std::optional<std::string> argsText = std::nullopt);

    double explicitWidth_ = std::numeric_limits<double>::quiet_NaN();
    double explicitHeight_ = std::numeric_limits<double>::quiet_NaN();
    double scaleFactor = 1;
    double scaleRatio = 1;
    bool firstLayout = true;
    std::weak_ptr<platform::DisplayObject> widthAlgorithmProxy;
    std::weak_ptr<platform::DisplayObject> heightAlgorithmProxy;

private:
    void onUIChange(platform::Event& e);
    void onAddedToStage(platform::Event& e);
    void onRemovedFromStage(platform::Event& e);
    void onStageResize(platform::Event& e);
    [[nodiscard]] std::shared_ptr<IUISprite> selfSprite();

    bool invalidated_ = false;
    std::uint32_t validationPriority_ = 0;
    bool debugDisplayArea_ = false;
    std::uint32_t debugDisplayAreaColor_ = 0x33FF0000;
    bool layoutEnabled_ = true;
    // Registrations on children and other targets, by target; ended when the widget goes.
    std::map<const platform::DisplayObject*, std::vector<platform::ScopedListener>> uiListeners_;
    std::vector<platform::ScopedListener> stageListeners_;
    struct NextFrameCall {
        std::string tag;
        std::string args;
        platform::ListenerHandle handle;
    };
    std::vector<NextFrameCall> nextFrame_;
    std::map<const void*, platform::ScopedListener> whenReady_;
};

// A handle on a display object that lives elsewhere; the held sprite is not a child.
class SpriteHolder : public UIComponentSprite, public ISpriteHolder {
public:
    SpriteHolder(ConstructionKey key, std::shared_ptr<platform::DisplayObject> sprite = nullptr)
        : UIComponentSprite(key), sprite_(std::move(sprite)) {}
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& sprite() const override { return sprite_; }
    void setSprite(std::shared_ptr<platform::DisplayObject> sprite) { sprite_ = std::move(sprite); }
    void dispose() override {
        UIComponentSprite::dispose();
        sprite_.reset();
    }

protected:
    std::shared_ptr<platform::DisplayObject> sprite_;
};

} // namespace vess::ui
