/*
 * Fills the viral template table from the static data registry. Construction starts the load, the
 * registry's answer is narrowed to viral template rows, and those are stored by key. The waiting
 * id and initialized_ together tell the destructor whether a callback holding this object is still
 * registered.
 */
#include "vess/managers/VessViralCMS.h"

#include "backend/VO/VessViralTemplateVO.h"
#include "vess/UserState.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::managers {

VessViralCMS::VessViralCMS() {
    // Started from this constructor because virtual calls reach this class's overrides only once
    // the base part is built.
    start();
}

void VessViralCMS::loadViralVOs() {
    // Answers at once when the static data is in; a wait is withdrawn by the destructor.
    waiting_ = VessXmlStaticDataManager::instance().giveMe(TEMPLATE_TYPE, [this](const auto& records) {
        std::vector<std::shared_ptr<const backend::VO::ViralTemplateVO>> rows;
        if (records) {
            for (const auto& record : *records) {
                // Records of another class cast to null and are left out.
                if (auto row = std::dynamic_pointer_cast<backend::VO::ViralTemplateVO>(record)) {
                    rows.push_back(std::move(row));
                }
            }
        }
        onViralVOsLoaded(rows);
    });
}

VessViralCMS::~VessViralCMS() {
    // After delivery the registry has already dropped the callback, so only an unanswered wait
    // needs withdrawing.
    if (waiting_ != 0 && !initialized_) {
        VessXmlStaticDataManager::instance().removeMe(TEMPLATE_TYPE, waiting_);
    }
}

void VessViralCMS::onViralVOsLoaded(
    const std::vector<std::shared_ptr<const backend::VO::ViralTemplateVO>>& rows) {
    for (const auto& row : rows) {
        templates_[backend::VO::textOf(row->key)] = row;
    }
    initialized_ = true;
}

std::uint32_t VessViralCMS::activeServerType() const {
    return UserState::instance().activeServerType;
}

} // namespace vess::managers
