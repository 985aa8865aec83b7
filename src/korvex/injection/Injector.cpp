/*
 * Fills an object's marked fields from registrations keyed by qualified class name, then runs its
 * marked methods. The object's own description supplies both target lists, which are cached once
 * per class name and shared by all injectors. Each field is looked up in this injector first and
 * then up the parent chain, and a field with no rule anywhere ends the pass with an exception.
 */
#include "korvex/injection/Injector.h"

#include "platform/core/Error.h"

namespace korvex::injection {

namespace {
std::string bareName(const std::string& qualified) {
    auto colons = qualified.rfind("::");
    // Skips both colons: in "package::Class" they start at 7, so the name is taken from 9, giving
    // "Class". A name without "::" is kept whole.
    return colons == std::string::npos ? qualified : qualified.substr(colons + 2);
}
} // namespace

std::string classText(const std::string& qualifiedName) {
    return "[class " + bareName(qualifiedName) + "]";
}
std::string objectText(const std::string& qualifiedName) {
    return "[object " + bareName(qualifiedName) + "]";
}

// The first description seen under a name fixes its list for the rest of the run, even when that
// list is empty. The returned reference stays valid as the cache grows, because map entries do not
// move.
const std::vector<InjectionTarget>& Injector::getInjectionTargets(const TypeDescription& type) {
    static std::map<std::string, std::vector<InjectionTarget>> cache;
    auto it = cache.find(type.qualifiedName);
    if (it != cache.end()) {
        return it->second;
    }
    std::vector<InjectionTarget> targets;
    for (const auto& m : type.members) {
        if (m.kind != MemberDescription::Kind::Method && m.marker("Inject") != nullptr) {
            targets.push_back({m.name, m.declaredType, m.uri});
        }
    }
    return cache.emplace(type.qualifiedName, std::move(targets)).first->second;
}

const std::vector<PostInjectionTarget>& Injector::getPostConstructTargets(const TypeDescription& type) {
    static std::map<std::string, std::vector<PostInjectionTarget>> cache;
    auto it = cache.find(type.qualifiedName);
    if (it != cache.end()) {
        return it->second;
    }
    std::vector<PostInjectionTarget> targets;
    for (const auto& m : type.members) {
        if (m.kind == MemberDescription::Kind::Method && m.marker("PostInject") != nullptr) {
            targets.push_back({m.name});
        }
    }
    return cache.emplace(type.qualifiedName, std::move(targets)).first->second;
}

// The pointer must address the object as exactly the type named by toClass, since the field setter
// casts it back from void without a check.
void Injector::mapValue(Mapping value, const std::string& toClass) {
    mappedValues_[toClass] = std::move(value);
}

const Injector::Mapping* Injector::getMapping(const std::string& clazz) const {
    auto it = mappedValues_.find(clazz);
    // An entry holding null is passed over, so it does not hide a parent's registration.
    if (it != mappedValues_.end() && it->second.value) {
        return &it->second;
    }
    return parentInjector_ ? parentInjector_->getMapping(clazz) : nullptr;
}

void Injector::apply(Injectable& value) {
    const TypeDescription& type = value.korvexDescription();
    const auto& targets = getInjectionTargets(type);
    // All fields are set before the first post-injection method runs, so those methods can rely on
    // them. If one target throws, the fields before it stay set and no method is called.
    for (const auto& t : targets) {
        applyToTarget(t, value, type);
    }
    if (targets.empty()) {
        return; // a class with no injection point never has its post-injection methods run
    }
    for (const auto& p : getPostConstructTargets(type)) {
        const MemberDescription* m = type.member(p.method);
        if (m != nullptr && m->invoke) {
            m->invoke(value);
        }
    }
}

void Injector::applyToTarget(const InjectionTarget& target, Injectable& value, const TypeDescription& type) {
    auto it = mappedValues_.find(target.definition);
    if (it == mappedValues_.end() || !it->second.value) {
        if (parentInjector_ != nullptr) {
            // The parent repeats the whole step with its own registrations, so the missing-rule
            // error is thrown by the topmost injector, after every level has been tried.
            parentInjector_->applyToTarget(target, value, type);
            return;
        }
        throw platform::Error("No rule for injecting " + classText(target.definition) + " into " +
                              classText(type.qualifiedName) + "!");
    }
    // Checked only once a rule is found, so a namespaced field without a rule reports the missing
    // rule instead.
    if (!target.uri.empty()) {
        throw platform::Error("Cannot inject into namespaced variable " + target.property + ".");
    }
    const MemberDescription* m = type.member(target.property);
    if (m != nullptr && m->set) {
        m->set(value, it->second.value);
    }
}

} // namespace korvex::injection
