#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace platform::media {

// A class that display objects are made from: the exported symbol of a clip library, or an asset
// the application embeds.
class ClassDefinition {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    ClassDefinition(std::string name, Factory factory)
        : name_(std::move(name)), factory_(std::move(factory)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    // A new instance; null when the factory makes none.
    [[nodiscard]] std::shared_ptr<DisplayObject> newInstance() const {
        return factory_ ? factory_() : nullptr;
    }

private:
    std::string name_;
    Factory factory_;
};

using ClassDefinitionPtr = std::shared_ptr<const ClassDefinition>;

// The runtime's class domain: class definitions by name, looked up in the parent first. The
// application's own domain is the registry of embedded assets; a clip library is loaded into a
// child domain of it, so that its classes stay its own, unless its loader names the application's
// domain itself.
class ClassDomain {
public:
    explicit ClassDomain(std::shared_ptr<ClassDomain> parent = nullptr) : parent_(std::move(parent)) {}
    ClassDomain(const ClassDomain&) = delete;
    ClassDomain& operator=(const ClassDomain&) = delete;

    // The application's own domain, made on first use; the process reset empties it.
    [[nodiscard]] static const std::shared_ptr<ClassDomain>& application();

    [[nodiscard]] const std::shared_ptr<ClassDomain>& parent() const { return parent_; }
    // The definition of that name here or in an ancestor (the ancestor's wins), or null.
    [[nodiscard]] ClassDefinitionPtr getDefinition(const std::string& name) const;
    [[nodiscard]] bool hasDefinition(const std::string& name) const {
        return static_cast<bool>(getDefinition(name));
    }
    // Adds a definition unless its name is already visible from this domain; true when added.
    bool define(ClassDefinitionPtr definition);
    bool define(const std::string& name, ClassDefinition::Factory factory) {
        return define(std::make_shared<const ClassDefinition>(name, std::move(factory)));
    }
    // The names defined in this domain itself, in order of name.
    [[nodiscard]] std::vector<std::string> ownNames() const;
    void clear() { definitions_.clear(); }

private:
    std::shared_ptr<ClassDomain> parent_;
    std::map<std::string, ClassDefinitionPtr, std::less<>> definitions_;
};

} // namespace platform::media
