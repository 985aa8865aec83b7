/*
 * Loads the building animation rows in two waits, first for the rules and then for the static
 * data, and answers lookups by scanning the resulting list. The optional list doubles as the
 * started flag: `initialize` creates it empty, `reset` removes it, and rows arriving while it is
 * absent are dropped. The id of a pending row request is kept so that a restart can withdraw it.
 */
#include "vess/managers/AnimationManager.h"

#include "vess/datatypes/VOEnum.h"
#include "vess/managers/RuleManager.h"

namespace vess::managers {

using backend::VO::textOf;

void AnimationManager::initialize() {
    // A repeated start first drops the old listener and request, since their rows would otherwise
    // land in the new list as well.
    stopWaiting();
    _animationsVO.emplace();
    auto& rules = RuleManager::instance();
    if (rules.isReady()) {
        requestAnimationData();
    } else {
        rulesListener_ = rules.addEventListener(RuleManager::RULES_LOADED_EVENT,
                                                [this](platform::Event& e) { requestAnimationData(&e); });
    }
}

void AnimationManager::requestAnimationData(platform::Event*) {
    rulesListener_.reset();
    auto& registry = VessXmlStaticDataManager::instance();
    // With two requests pending, the rows would be appended twice, so the earlier one is withdrawn
    // before asking again.
    if (request_ != 0) {
        registry.removeMe(datatypes::VOEnum::ANIMATION_TYPE, request_);
        request_ = 0;
    }
    request_ = registry.giveMe(
        datatypes::VOEnum::ANIMATION_TYPE, [this](const VessXmlStaticDataManager::RecordListPtr& rows) {
            request_ = 0;
            AnimationList records;
            if (rows) {
                for (const auto& row : *rows) {
                    // A record of another type fails the cast and is left out, so the list holds
                    // no null from here.
                    if (auto a = std::dynamic_pointer_cast<backend::VO::AnimationTypeVO>(row)) {
                        records.push_back(a);
                    }
                }
            }
            onAnimationTypeData(records);
        });
}

void AnimationManager::onAnimationTypeData(const AnimationList& records) {
    if (!_animationsVO) {
        // Rows after a reset belong to no start.
        return;
    }
    for (const auto& r : records) {
        if (r) {
            _animationsVO->push_back(r);
        }
    }
}

void AnimationManager::stopWaiting() {
    rulesListener_.reset();
    if (request_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::ANIMATION_TYPE, request_);
        request_ = 0;
    }
}

void AnimationManager::reset() {
    stopWaiting();
    // Removes the list instead of emptying it, because its absence is what `onAnimationTypeData`
    // tests to refuse late rows.
    _animationsVO.reset();
}

std::optional<std::string> AnimationManager::getFrameLabel(const std::string& objectName,
                                                           const std::string& action,
                                                           const std::string& parentKey) const {
    if (_animationsVO) {
        for (const auto& r : *_animationsVO) {
            if (r->object_name == objectName && r->action_type == action && r->parent_key == parentKey) {
                return r->animation_type;
            }
        }
    }
    return std::nullopt;
}

AnimationManager::AnimationList
AnimationManager::getRandomAnimationsforStructure(const std::string& parentKey) const {
    AnimationList out;
    if (_animationsVO) {
        for (const auto& r : *_animationsVO) {
            // `substr` shortens itself on a text under six characters, so "rand" simply fails to
            // match, while "random" and "random_2" both pass.
            if (r->parent_key == parentKey && textOf(r->action_type).substr(0, 6) == "random") {
                out.push_back(r);
            }
        }
    }
    return out;
}

std::map<std::string, std::string>
AnimationManager::getClickAnimationsforStructure(const std::string& parentKey) const {
    std::map<std::string, std::string> out;
    if (_animationsVO) {
        for (const auto& r : *_animationsVO) {
            if (r->parent_key == parentKey && r->action_type == "click") {
                out[textOf(r->object_name)] = textOf(r->animation_type);
            }
        }
    }
    return out;
}

} // namespace vess::managers
