/*
 * Fetches the promotional event rows from the static data registry and files them by key for
 * getScheduleFor(). initialize() places the request, its callback fills the map and marks the
 * manager ready, and reset() withdraws a request still waiting before emptying the map.
 */
#include "vess/managers/PromotionalEventDataManager.h"

#include "vess/datatypes/VOEnum.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::managers {

void PromotionalEventDataManager::initialize() {
    schedules_.clear();
    request_ = VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::PROMOTIONAL_EVENT, [this](const VessXmlStaticDataManager::RecordListPtr& rows) {
            request_ = 0;
            if (rows) {
                for (const auto& row : *rows) {
                    if (auto schedule = std::dynamic_pointer_cast<backend::VO::PromotionalEventVO>(row)) {
                        // Rows of another type are skipped; of two rows with the same key the
                        // later one stays.
                        schedules_[backend::VO::textOf(schedule->key)] = schedule;
                    }
                }
            }
            // Set even for null rows, so ready means answered, not that schedules exist.
            isReady_ = true;
        });
}

void PromotionalEventDataManager::reset() {
    if (request_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::PROMOTIONAL_EVENT, request_);
        request_ = 0;
    }
    schedules_.clear();
    isReady_ = false;
}

PromotionalEventDataManager::Schedule
PromotionalEventDataManager::getScheduleFor(const std::string& key) const {
    auto it = schedules_.find(key);
    return it == schedules_.end() ? nullptr : it->second;
}

} // namespace vess::managers
