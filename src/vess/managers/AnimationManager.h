#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/AnimationTypeVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::managers {

// Which part of a building's picture plays which frame label, on a tap ("click") or at random
// intervals ("random..."): the static data's "AnimationTypeVO" rows, asked for once the rules are
// in and kept in arrival order until the next soft restart. Queries before the rows arrive, and
// after `reset` until the next `initialize`, find nothing.
class AnimationManager final : public platform::Singleton<AnimationManager>,
                               public platform::EventDispatcher {
    friend Singleton;

public:
    using Animation = std::shared_ptr<backend::VO::AnimationTypeVO>;
    using AnimationList = std::vector<Animation>;

    // An empty list; the rows are asked for now when the rules are in, else at "rules_loaded_event".
    void initialize();
    // Stops waiting for the rules and asks the static data for the rows (answered at once when
    // they are loaded).
    void requestAnimationData(platform::Event* event = nullptr);
    // Appends the rows in the order given; delivered twice, every row is there twice.
    void onAnimationTypeData(const AnimationList& records);
    // No list again; no longer waiting for the rules or the rows.
    void reset();

    // The label of the first row, in list order, of that part, action and building.
    [[nodiscard]] std::optional<std::string> getFrameLabel(const std::string& objectName,
                                                           const std::string& action,
                                                           const std::string& parentKey) const;
    // The building's rows whose action begins with "random", in list order.
    [[nodiscard]] AnimationList getRandomAnimationsforStructure(const std::string& parentKey) const;
    // Part name to label over the building's "click" rows; of two rows for one part the later wins.
    [[nodiscard]] std::map<std::string, std::string>
    getClickAnimationsforStructure(const std::string& parentKey) const;

    // The list (null before `initialize` and after `reset`); setting copies the rows into a new list.
    [[nodiscard]] const std::optional<AnimationList>& animationsVO() const { return _animationsVO; }
    void setAnimationsVO(const AnimationList& records) { _animationsVO = records; }

    AnimationManager(const AnimationManager&) = delete;
    AnimationManager& operator=(const AnimationManager&) = delete;

private:
    explicit AnimationManager(Token) {}
    void stopWaiting();

    std::optional<AnimationList> _animationsVO;
    platform::ScopedListener rulesListener_;
    VessXmlStaticDataManager::CallbackId request_ = 0;
};

} // namespace vess::managers
