#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "vess/screens/CBFList.h"
#include "vess/screens/base/ZoomDragStage3DScreen.h"
#include "vess/ui/popups/IWorldScreen.h"

namespace vess::worldengine {
class WorldObjectRenderer;
}

namespace vess::screens {

// The zoomable map screen that the world map and the island maps extend. Inside the zoomed
// container it keeps four layers of world-object renderers, each drawn in ascending layer index;
// five callback lists let other components follow the camera (pan, pan begin, pan end, zoom) or
// act once the screen is loaded and shown; its loaded flag ends the transition and the loading
// indicators and runs the shown callbacks.
//
// The screen does not own its renderers: removing one does not dispose of it. A renderer's link
// to its screen is cleared when it leaves the screen, and when the screen goes.
class WorldScreen : public ZoomDragStage3DScreen, public ui::popups::IWorldScreen {
public:
    using RendererPtr = std::shared_ptr<worldengine::WorldObjectRenderer>;
    using RendererList = std::vector<RendererPtr>;

    static constexpr int BACKGROUND_OBJECT = 1;
    static constexpr int CONTENT_OBJECT = 2;
    static constexpr int FOREGROUND_OBJECT = 3;
    static constexpr int OVERLAY_OBJECT = 4;
    static constexpr const char* READY = "READY";
    static constexpr const char* HOG_VIEW = "hog_view";

    // One wheel unit zooms by 0.001 in the host page (htmlScaleFactor 10), 0.01 on the desktop
    // (fsScaleFactor 100).
    WorldScreen(ui::ScreenData type, double minScale, double maxScale);
    ~WorldScreen() override;

    [[nodiscard]] bool isLoaded() const { return isLoaded_; }
    // True runs the loaded sequence, every time it is set.
    void setIsLoaded(bool value);

    void addWorldObject(const RendererPtr& obj, int type = CONTENT_OBJECT);
    // With `presorted` the caller hands the renderers over in order and the list is not sorted.
    void addWorldObjects(const RendererList& objs, int type = CONTENT_OBJECT, bool presorted = false);
    void removeWorldObject(const RendererPtr& obj, int type = CONTENT_OBJECT);
    void removeAllWorldObject(int type = CONTENT_OBJECT);
    // Nothing for a type that is not one of the four layers.
    [[nodiscard]] std::optional<platform::Point>
    globalToLocalForLayer(int layerType, const platform::Point& globalPoint,
                          platform::Point* resultPoint = nullptr);
    [[nodiscard]] std::optional<platform::Point>
    localToGlobalForLayer(int layerType, const platform::Point& localPoint,
                          platform::Point* resultPoint = nullptr);

    // The clips of the content layer's renderers; the other layers go on playing. A pausing game
    // popup over the screen's view calls them.
    void pause() override;
    void resume() override;

    // The centre of the entity's stage bounds, in the container's coordinates.
    // An object is given by its global bounds (`WorldObjectEntity::getBounds`): the screen sits below
    // the entities placed on it and does not know them.
    [[nodiscard]] platform::Point getObjectLocalPosition(const platform::Rectangle& globalBounds);
    void panToObject(const platform::Rectangle& globalBounds, double animateTime);
    void panToGlobalPoint(double x, double y, double animateTime);

    // The zoom, then the zoom callbacks (also when the zoom stood at its limit already).
    void setScale(double value) override;
    void postSwitchTo() override;
    void preSwitchFrom(SwitchCallback callback) override;
    void dispose() override;

    // The five callback lists, by the names their users know. A method of an owner (a `bool`
    // method answers; a `void` one answers nothing), or a callable, whose handle removes it.
#define VESS_WORLD_SCREEN_CBF_LIST(Name, list)                                                               \
    template <class T, class R>                                                                              \
    void appendOn##Name##CBF(T* owner, R (T::*method)(), unsigned priority = 0) {                            \
        list.append(owner, method, priority);                                                                \
    }                                                                                                        \
    [[nodiscard]] std::uint64_t appendOn##Name##CBF(std::function<bool()> fn, unsigned priority = 0) {       \
        return list.append(std::move(fn), priority);                                                         \
    }                                                                                                        \
    template <class T, class R> void removeOn##Name##CBF(const T* owner, R (T::*method)()) {                 \
        list.remove(owner, method);                                                                          \
    }                                                                                                        \
    void removeOn##Name##CBF(std::uint64_t handle) {                                                         \
        list.remove(handle);                                                                                 \
    }
    VESS_WORLD_SCREEN_CBF_LIST(Pan, onPan_)
    VESS_WORLD_SCREEN_CBF_LIST(PanBegin, onPanBegin_)
    VESS_WORLD_SCREEN_CBF_LIST(PanEnd, onPanEnd_)
    VESS_WORLD_SCREEN_CBF_LIST(Zoom, onZoom_)
    VESS_WORLD_SCREEN_CBF_LIST(Shown, onShown_)
#undef VESS_WORLD_SCREEN_CBF_LIST

protected:
    void onPan() override;
    void panStarted() override;
    void panEnded() override;
    // The list and holder of a layer type; null for any other type.
    [[nodiscard]] RendererList* getListOfRenderers(int type);
    [[nodiscard]] platform::gpu::Sprite* getRendererSprite(int type);
    void runShownCallbacks() {
        onShown_.runShown();
    }

private:
    void placeInHolder(RendererList& list, platform::gpu::Sprite& holder);
    static void rebakeIfFlattened(platform::gpu::Sprite& holder);
    void forgetRenderers();

    std::shared_ptr<platform::gpu::Sprite> backgroundHolder_;
    std::shared_ptr<platform::gpu::Sprite> contentHolder_;
    std::shared_ptr<platform::gpu::Sprite> foregroundHolder_;
    std::shared_ptr<platform::gpu::Sprite> overlaysHolder_;
    RendererList listOfBgRenderers_;
    RendererList listOfRenderers_;
    RendererList listOfFgRenderers_;
    RendererList listOfOverlays_;
    bool isLoaded_ = false;
    CBFList onPan_, onPanBegin_, onPanEnd_, onZoom_, onShown_;
};

} // namespace vess::screens
