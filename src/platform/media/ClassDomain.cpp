/*
 * Finds class definitions by name along a chain of domains, and turns away a new definition whose
 * name that lookup already finds.
 */
#include "platform/media/ClassDomain.h"

#include "platform/core/ProcessReset.h"

namespace platform::media {

const std::shared_ptr<ClassDomain>& ClassDomain::application() {
    static const auto domain = std::make_shared<ClassDomain>();
    // The application registers its embedded assets once per process.
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::media::ClassDomain", [] { domain->clear(); }, ProcessReset::Scope::Process);
    return domain;
}

ClassDefinitionPtr ClassDomain::getDefinition(const std::string& name) const {
    if (parent_) {
        if (auto inherited = parent_->getDefinition(name)) {
            return inherited;
        }
    }
    auto it = definitions_.find(name);
    return it == definitions_.end() ? nullptr : it->second;
}

bool ClassDomain::define(ClassDefinitionPtr definition) {
    // Ancestors count here too, because a name they hold would hide the one stored in this map.
    if (!definition || hasDefinition(definition->name())) {
        return false;
    }
    // std::move is only a cast here; the pointer is emptied inside the assignment, after the key
    // has been read from it.
    definitions_[definition->name()] = std::move(definition);
    return true;
}

std::vector<std::string> ClassDomain::ownNames() const {
    std::vector<std::string> names;
    names.reserve(definitions_.size());
    for (const auto& [name, def] : definitions_) {
        names.push_back(name);
    }
    return names;
}

} // namespace platform::media
