#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/VO/SceneObjectVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Point.h"
#include "vess/HOG/effects/FoundObjectAnimator.h"
#include "vess/HOG/managers/HogModuleParts.h"

namespace platform {
class Event;
}
namespace platform::gpu {
class DisplayObject;
}

namespace vess::HOG::controllers {

// The gameplay of one scene module: which of its objects the object list shows (namesakes share a
// tile; on the phone camera only those of the quadrant in view), the four quadrant sets, every find
// (count, flight, list, combo, sound, score, quadrant ticks, the move to the next quadrant) and the
// module's end once the tile of its last find has vanished.
//
// The module's remaining and current objects are the scene flow's lists; every object of the module
// is in exactly one of them or in the found table. Made through `create<T>`, which runs the
// construction steps once the object is whole, so that a subclass's overrides (and the fields it set
// in its own constructor) are reached from them. The overridable operations are virtual, in the
// order the base calls them.
class HogBaseGamePlayController {
public:
    using SceneObject = std::shared_ptr<backend::VO::SceneObjectVO>;
    using ObjectMap = std::map<std::string, SceneObject>;
    using DisplayObjectPtr = std::shared_ptr<platform::gpu::DisplayObject>;

    static constexpr std::int32_t TOP_LEFT = 0;
    static constexpr std::int32_t TOP_RIGHT = 1;
    static constexpr std::int32_t BOTTOM_RIGHT = 2;
    static constexpr std::int32_t BOTTOM_LEFT = 3;
    static constexpr std::int32_t FULL_SCENE = 4;
    static constexpr std::int32_t MAX_OBJECTS_TO_FIND = 500;
    static constexpr double SWITCH_REGION_DELAY_MS = 600;

    template <class T = HogBaseGamePlayController, class... Args>
    [[nodiscard]] static std::unique_ptr<T> create(Args&&... args) {
        std::unique_ptr<T> controller(new T(std::forward<Args>(args)...));
        controller->initialize();
        return controller;
    }

    // Construct through `create`. The module's chosen objects by symbol name; the running module's
    // parts (the scene play's) unless given.
    explicit HogBaseGamePlayController(ObjectMap objects);
    HogBaseGamePlayController(ObjectMap objects, managers::HogModuleParts parts);
    virtual ~HogBaseGamePlayController();
    HogBaseGamePlayController(const HogBaseGamePlayController&) = delete;
    HogBaseGamePlayController& operator=(const HogBaseGamePlayController&) = delete;

    void waitForUserReady();
    void userReadyToStartScene();
    [[nodiscard]] std::uint32_t getMaxVisibleTiles() const;
    void addRandomToCurrentHogItems();
    // The phone camera moved to a quadrant (0 to 3) or back to the whole scene (4).
    void cullItemsInRegion(std::int32_t region);
    // The title of the module's special object; none outside special-object modules.
    [[nodiscard]] virtual std::string getSpecialObjectName() const { return {}; }

    std::set<std::string> topLeftObjects;
    std::set<std::string> topRightObjects;
    std::set<std::string> bottomRightObjects;
    std::set<std::string> bottomLeftObjects;

    [[nodiscard]] std::int32_t numFound() const { return _numFound; }
    [[nodiscard]] std::int32_t numObjectsToFind() const { return _numObjectsToFind; }
    [[nodiscard]] std::int32_t region() const { return activeRegion; }
    [[nodiscard]] bool moduleEnded() const { return moduleEnded_; }
    [[nodiscard]] const std::map<std::string, DisplayObjectPtr>& foundObjects() const {
        return foundObjects_;
    }
    // Whether the 600 ms switch to the next quadrant is pending.
    [[nodiscard]] bool switchPending() const { return switchTask_ != 0; }

protected:
    virtual void initialize();
    virtual void chooseInitialObjects();
    [[nodiscard]] virtual bool canAddMoreHogItem();
    [[nodiscard]] virtual std::string getRandomObjectInFullRegion();
    virtual void onHiddenObjectSelected(platform::Event& event);
    virtual void initFoundAnimator(const DisplayObjectPtr& object, std::int32_t foundCount);
    // Where the find of `object`, the `foundCount`-th of the module, flies and in what colour.
    [[nodiscard]] effects::FoundObjectAnimator::Destination destinationOf(const DisplayObjectPtr& object,
                                                                          std::int32_t foundCount) const;
    virtual void findNextObject();
    virtual void checkIfCompleted();
    virtual void endModule();
    virtual void prepareDataForCulling(std::int32_t region);

    [[nodiscard]] const std::set<std::string>* quadrantSet(std::int32_t region) const;
    [[nodiscard]] std::int32_t remainingCount(std::int32_t region) const;
    [[nodiscard]] std::optional<std::string> titleOf(const std::string& name) const;
    void tickQuadrant(std::int32_t region);
    // Dispatches "switch_region" 600 ms later with the first quadrant after the active one that has
    // objects left; nothing when none has.
    void moveToNextQuadrant();

    managers::HogModuleParts parts_;
    ObjectMap objectsToFind_;
    std::int32_t _numFound = 0;
    std::int32_t _numObjectsToFind = 0;
    bool moduleEnded_ = false;
    std::int32_t activeRegion = FULL_SCENE;
    std::map<std::string, DisplayObjectPtr> foundObjects_;
    // Where the last found object stood on the stage, for its loot drop.
    platform::Point lastFoundStagePoint;

private:
    void buildQuadrantSets();

    std::vector<platform::ScopedListener> listeners_;
    platform::MainLoop::TaskId switchTask_ = 0;
    platform::MainLoop::TaskId emptyEndTask_ = 0;
};

} // namespace vess::HOG::controllers
