#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/amf/AmfRecord.h"
#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"

namespace platform::amf {

class Amf3Reader;
class Amf3Writer;

// Class aliases shared by the AMF0 and AMF3 codecs and the record layer.
//
// An alias maps to a C++ record type only when it was registered; decoding never creates a type from
// a name it was sent. A typed object whose alias is unknown decodes to an object that keeps the
// alias, and `toRecord` on it answers null. Externalizable classes carry their own byte layout, so
// AMF3 can only read one whose alias has a registered reader (anything else is a DecodeError).
// Registering an alias again replaces the earlier binding, as the runtime's registerClassAlias does.
class ClassAliasRegistry : public Singleton<ClassAliasRegistry, ProcessReset::Scope::Process> {
public:
    using RecordFactory = std::function<std::shared_ptr<AmfRecord>()>;
    // Reads an externalizable body from the stream into `target` (a typed object with the alias).
    using ExternalReader = std::function<void(Amf3Reader& in, Value& target)>;
    // Writes the body of `source` (a typed object with the alias) to the stream.
    using ExternalWriter = std::function<void(Amf3Writer& out, const Value& source)>;

    // An empty registry (tests, tools); `registerBuiltins` adds the Flex classes.
    ClassAliasRegistry() = default;
    // The process-wide registry (`instance()`), with the Flex collection classes (ArrayCollection,
    // ArrayList, ObjectProxy) registered as externalizables.
    explicit ClassAliasRegistry(Token) { registerBuiltins(); }
    // Back to the builtins alone.
    void reset() {
        clear();
        registerBuiltins();
    }
    void registerBuiltins();

    template <class T> void registerClassAlias(const std::string& alias) {
        static_assert(std::is_base_of_v<AmfRecord, T>, "a record type derives from AmfRecord");
        registerClassAlias(alias, std::type_index(typeid(T)), [] { return std::make_shared<T>(); });
    }
    void registerClassAlias(const std::string& alias, std::type_index type, RecordFactory factory);
    void registerExternalizable(const std::string& alias, ExternalReader reader, ExternalWriter writer);
    void unregister(std::string_view alias);
    void clear();

    // Bound to a record type or an externalizable.
    [[nodiscard]] bool isRegistered(std::string_view alias) const;
    [[nodiscard]] bool hasRecord(std::string_view alias) const;
    [[nodiscard]] const ExternalReader* externalReader(std::string_view alias) const;
    [[nodiscard]] const ExternalWriter* externalWriter(std::string_view alias) const;
    [[nodiscard]] std::vector<std::string> aliases() const;

    // The alias a record type was registered under, "" when none.
    [[nodiscard]] std::string aliasOf(std::type_index type) const;
    template <class T> [[nodiscard]] std::string aliasOf() const {
        return aliasOf(std::type_index(typeid(T)));
    }

    // A new default record for the alias, or null when it is not bound to a record type.
    [[nodiscard]] std::shared_ptr<AmfRecord> createRecord(std::string_view alias) const;
    // The record for a typed object (filled with `readFrom`), or null when the value is not a typed
    // object or its alias is not bound.
    [[nodiscard]] std::shared_ptr<AmfRecord> toRecord(const Value& value) const;
    template <class T> [[nodiscard]] std::shared_ptr<T> toRecord(const Value& value) const {
        return std::dynamic_pointer_cast<T>(toRecord(value));
    }

private:
    struct Entry {
        RecordFactory factory;
        std::type_index type = std::type_index(typeid(void));
        ExternalReader reader;
        ExternalWriter writer;
    };
    const Entry* find(std::string_view alias) const;

    std::map<std::string, Entry, std::less<>> entries_;
    std::unordered_map<std::type_index, std::string> aliasByType_;
};

} // namespace platform::amf
