/*
 * Collects the viral rows from the static data, but asks for them only when the rules are ready.
 * `initialize` either asks at once or leaves a listener that leads to the same `requestRows`.
 */
#include "vess/managers/VazViralManager.h"

#include "vess/datatypes/VOEnum.h"
#include "vess/managers/RuleManager.h"

namespace vess::managers {

void VazViralManager::initialize() {
    stopWaiting();
    rows_.clear();
    auto& rules = RuleManager::instance();
    if (rules.isReady()) {
        requestRows();
    } else {
        rulesListener_ = rules.addEventListener(RuleManager::RULES_LOADED_EVENT,
                                                [this](platform::Event&) { requestRows(); });
    }
}

void VazViralManager::requestRows() {
    // Dropped first, so that a repeated rules event does not register a second request.
    rulesListener_.reset();
    request_ = VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::VAZ_VIRAL, [this](const VessXmlStaticDataManager::RecordListPtr& records) {
            // Each delivery appends: the registry calls again when more rows of the type arrive.
            if (!records) {
                return;
            }
            for (const auto& record : *records) {
                // Records of another type, and null ones, fail the cast and are left out.
                if (auto row = std::dynamic_pointer_cast<backend::VO::VazViralVO>(record)) {
                    rows_.push_back(std::move(row));
                }
            }
        });
}

// Runs before the rows are cleared, since a request left registered would append its rows beside
// those of the next one.
void VazViralManager::stopWaiting() {
    rulesListener_.reset();
    if (request_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::VAZ_VIRAL, request_);
        request_ = 0;
    }
}

void VazViralManager::reset() {
    stopWaiting();
    rows_.clear();
}

} // namespace vess::managers
