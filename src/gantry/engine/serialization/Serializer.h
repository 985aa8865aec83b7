#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gantry/engine/serialization/ReferenceNote.h"
#include "korvex/injection/FieldValue.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/Singleton.h"

namespace gantry {

class IEntity;

// Fills objects from XML field by field, guided by the class tables (TypeUtility), and writes them
// back. Elements name fields; a `type` attribute names the class to make; `_0` keys a list or map
// entry "0"; `nameReference`, `componentReference` (or `entityName`), `componentName` and
// `objectReference` name a value instead of holding it, resolved when the target exists.
//
// Misfits (a field the class lacks, a value that cannot be made or assigned, a map entry without a
// key) are diagnostics and reading goes on; a type name that names no class, and nesting deeper
// than MAX_DEPTH elements, are errors to the caller.
class Serializer : public platform::Singleton<Serializer, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    using FieldValue = korvex::injection::FieldValue;
    using Deserializer = std::function<FieldValue(const FieldValue& object, const platform::XmlNode& xml,
                                                  const std::optional<std::string>& typeHint)>;
    using Writer = std::function<void(const FieldValue& object, platform::XmlNode& xml)>;

    static constexpr std::size_t MAX_DEPTH = 64;

    // The object itself, filled; for simple types the new value, which the caller stores.
    FieldValue deserialize(const FieldValue& object, const platform::XmlNode& xml,
                           const std::optional<std::string>& typeHint = std::nullopt);
    void serialize(const FieldValue& object, platform::XmlNode& xml);

    void setCurrentEntity(std::shared_ptr<IEntity> entity) { currentEntity_ = std::move(entity); }
    void clearCurrentEntity() { currentEntity_.reset(); }
    [[nodiscard]] const std::shared_ptr<IEntity>& currentEntity() const { return currentEntity_; }

    // Tries every deferred reference again; those that resolve are dropped.
    void resolveReferences();
    // One diagnostic per deferred reference, once in its life.
    void reportMissingReferences();
    [[nodiscard]] std::size_t deferredReferenceCount() const { return deferredReferences_.size(); }

    // "(<root> --> <child name="x"> --> <element>)": the element's path from the root of what is
    // being read (known for the elements being read and their children).
    [[nodiscard]] std::string reportXMLPath(const platform::XmlNode& element) const;
    void removeResource(const std::string& filename) { resources_.erase(filename); }

    // Forgets references, the current entity and resources.
    void reset();

    // Marks an element as being read, for paths and the depth bound.
    class PathScope {
    public:
        PathScope(Serializer& serializer, const platform::XmlNode& element);
        ~PathScope();
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        Serializer& serializer_;
        bool pushed_ = false;
    };

private:
    Serializer();

    FieldValue deserializeSimple(const FieldValue& object, const platform::XmlNode& xml);
    FieldValue deserializeComplex(const FieldValue& object, const platform::XmlNode& xml);
    FieldValue deserializeKeyed(const FieldValue& object, const platform::XmlNode& xml,
                                const std::optional<std::string>& typeHint);
    // A value for a field or key: the current one when it fits, else a new one; none (with the
    // diagnostic) when it cannot be made.
    std::optional<FieldValue> valueFor(const FieldValue& owner, const std::optional<FieldValue>& current,
                                       bool mustBeTruthy, const std::string& type, const std::string& field,
                                       const platform::XmlNode& element);
    bool noteReference(const FieldValue& owner, const std::string& field, const platform::XmlNode& element);
    void serializeComplex(const FieldValue& object, platform::XmlNode& xml);
    void warn(const FieldValue& object, const std::string& message) const;

    std::map<std::string, Deserializer> deserializers_;
    std::map<std::string, Writer> serializers_;
    std::vector<std::unique_ptr<ReferenceNote>> deferredReferences_;
    std::map<std::string, FieldValue> resources_;
    std::shared_ptr<IEntity> currentEntity_;
    std::vector<const platform::XmlNode*> path_;
    std::size_t writeDepth_ = 0;
};

} // namespace gantry
