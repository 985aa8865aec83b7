/*
 * Builds the achievement lookups through two chained requests. initialize asks for the types;
 * onAchievementTypes indexes them and asks for the macro achievements; onMacroAchievementTypes
 * joins those to their types and then runs the callback given to initialize. The indexes and lists
 * share the record objects instead of copying them. A lookup made before that callback can come
 * back empty.
 */
#include "vess/achievements/AchievementStaticData.h"

#include <algorithm>
#include <utility>

#include "r51core/debug/Profiler.h"
#include "vess/achievements/AchievementIconUrlEnum.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::achievements {

using backend::VO::isNullOrEmpty;
using backend::VO::textOf;

namespace {
constexpr const char* ICON_EXTENSION = ".jxr";

// Pieces as they stand between the commas, untrimmed.
std::vector<std::string> splitOnComma(const std::string& text) {
    // An empty text gives one empty piece, and a trailing comma adds an empty last one. As nothing
    // is trimmed, "a, b" gives "a" and " b", and the second does not match a type keyed "b".
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(',', from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            return out;
        }
        from = at + 1;
    }
}
} // namespace

AchievementStaticData::~AchievementStaticData() {
    // The request was given a plain pointer to this object, so an answer must not arrive once it
    // is gone.
    requests_.withdraw();
}

void AchievementStaticData::initialize(std::function<void()> onLoaded) {
    // reset also clears onLoaded_, so it has to run before the new callback is stored.
    reset();
    onLoaded_ = std::move(onLoaded);
    r51core::debug::Profiler::enter("initAchievementTypes");
    requests_.request(vess::datatypes::VOEnum::ACHIEVEMENT_TYPE, this,
                      &AchievementStaticData::onAchievementTypes);
}

void AchievementStaticData::reset() {
    requests_.withdraw();
    types_.clear();
    macros_.clear();
    onLoaded_ = nullptr;
    loaded_ = false;
}

void AchievementStaticData::onAchievementTypes(const vess::managers::StaticDataRequests::Records& rows) {
    typeRows_.clear();
    // The category lists last until new types arrive, as reset leaves them alone. Clearing here
    // also drops an empty list kept for a category asked for before there were rows.
    byCategory_.clear();
    for (const auto& type :
         vess::managers::VessXmlStaticDataManager::recordsOf<backend::VO::AchievementTypeVO>(rows)) {
        // Of two rows with one key the later wins in types_, while typeRows_ keeps both, so a
        // category list can hold both.
        types_[textOf(type->key)] = type;
        typeRows_.push_back(type);
    }
    r51core::debug::Profiler::exit("initAchievementTypes");
    r51core::debug::Profiler::report();
    // Only now: a macro achievement's list is made of the types indexed above.
    r51core::debug::Profiler::enter("initMacroAchievementTypes");
    requests_.request(vess::datatypes::VOEnum::MACRO_ACHIEVEMENT_TYPE, this,
                      &AchievementStaticData::onMacroAchievementTypes);
}

void AchievementStaticData::onMacroAchievementTypes(const vess::managers::StaticDataRequests::Records& rows) {
    for (const auto& macro :
         vess::managers::VessXmlStaticDataManager::recordsOf<backend::VO::MacroAchievementTypeVO>(rows)) {
        if (isNullOrEmpty(macro->achievement_type_keys)) {
            continue;
        }
        // The list lives on the record itself; a record delivered a second time would otherwise
        // hold its types twice.
        macro->achievements.clear();
        for (const auto& key : splitOnComma(textOf(macro->achievement_type_keys))) {
            // A key naming no type is left out of the list; the completion test still counts it.
            if (auto type = getAchievementTypeVOByKey(key)) {
                macro->achievements.push_back(std::move(type));
            }
        }
        // Types of equal order stay as the key list names them: keys a,b,c with orders 2,1,1 end
        // as b,c,a.
        std::stable_sort(macro->achievements.begin(), macro->achievements.end(),
                         [](const Type& a, const Type& b) { return a->order < b->order; });
        macros_[textOf(macro->key)] = macro;
    }
    loaded_ = true;
    r51core::debug::Profiler::exit("initMacroAchievementTypes");
    r51core::debug::Profiler::report();
    // Taken out of the member before the call, so it runs once per initialize and may itself call
    // initialize or reset without destroying the function being run.
    auto onLoaded = std::exchange(onLoaded_, nullptr);
    if (onLoaded) {
        onLoaded();
    }
}

AchievementStaticData::Type AchievementStaticData::getAchievementTypeVOByKey(const std::string& key) const {
    const auto it = types_.find(key);
    return it == types_.end() ? nullptr : it->second;
}

AchievementStaticData::Macro
AchievementStaticData::getMacroAchievementTypeVOByKey(const std::string& key) const {
    const auto it = macros_.find(key);
    return it == macros_.end() ? nullptr : it->second;
}

const AchievementStaticData::TypeList&
AchievementStaticData::getAchievementTypeVOByCategory(const std::string& category) {
    const auto it = byCategory_.find(category);
    if (it != byCategory_.end()) {
        return it->second;
    }
    // A category without types is kept as an empty list, so it is not scanned for again. The
    // returned reference survives later additions, since map nodes do not move, but not the
    // arrival of new types.
    TypeList list;
    for (const auto& type : typeRows_) {
        if (textOf(type->achievement_category) == category) {
            list.push_back(type);
        }
    }
    return byCategory_.emplace(category, std::move(list)).first->second;
}

std::optional<std::string>
AchievementStaticData::getIconUrlForMacroAchievement(const std::string& macroKey) const {
    const auto macro = getMacroAchievementTypeVOByKey(macroKey);
    if (!macro || isNullOrEmpty(macro->image_url)) {
        return std::nullopt;
    }
    return AchievementIconUrlEnum::MACRO_ACHIEVEMENT_ICON_URL + textOf(macro->image_url) + ICON_EXTENSION;
}

std::optional<std::string>
AchievementStaticData::getIconUrlForAchievementTask(const std::string& achievementKey) const {
    const auto type = getAchievementTypeVOByKey(achievementKey);
    if (!type || isNullOrEmpty(type->image_url)) {
        return std::nullopt;
    }
    return AchievementIconUrlEnum::ACHIEVEMENT_TASK_ICON_URL + textOf(type->image_url) + ICON_EXTENSION;
}

} // namespace vess::achievements
