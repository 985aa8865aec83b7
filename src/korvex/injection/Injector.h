#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "korvex/IKorvexComponent.h"
#include "korvex/injection/Injectable.h"
#include "korvex/injection/InjectionTarget.h"

namespace korvex::injection {

// The engine under each hub: fills a target's [Inject] fields with the instances registered for
// their declared types (own registrations first, then up the parent chain), then runs its
// [PostInject] methods.
class Injector {
public:
    // A registration: the instance as the registered type, and its other faces.
    struct Mapping {
        std::shared_ptr<void> value;
        Injectable* injectable = nullptr;
        IKorvexComponent* component = nullptr;
    };

    [[nodiscard]] static const std::vector<InjectionTarget>& getInjectionTargets(const TypeDescription& type);
    [[nodiscard]] static const std::vector<PostInjectionTarget>&
    getPostConstructTargets(const TypeDescription& type);

    // Sets this hub's own registration of `toClass`, replacing an earlier one; a null value counts as
    // not registered.
    void mapValue(Mapping value, const std::string& toClass);
    // Own registration, else the parent's, else none.
    [[nodiscard]] const Mapping* getMapping(const std::string& clazz) const;
    void apply(Injectable& value);
    void setParentInjector(Injector* injector) { parentInjector_ = injector; }

    // The library's internal access (the hub deletes registrations directly).
    std::map<std::string, Mapping>& mappedValues() { return mappedValues_; }
    [[nodiscard]] Injector* parentInjector() const { return parentInjector_; }

protected:
    void applyToTarget(const InjectionTarget& target, Injectable& value, const TypeDescription& type);

private:
    std::map<std::string, Mapping> mappedValues_;
    Injector* parentInjector_ = nullptr;
};

// "[class Name]" / "[object Name]" of a qualified name, with the bare class name.
[[nodiscard]] std::string classText(const std::string& qualifiedName);
[[nodiscard]] std::string objectText(const std::string& qualifiedName);

} // namespace korvex::injection
