#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/amf/AmfRecord.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/RecordFields.h"
#include "platform/amf/RecordLog.h"
#include "platform/amf/Value.h"

namespace platform::amf {

// The base of every record: the AmfRecord interface made from a field table. A record declares
//     static constexpr std::string_view ALIAS = "com.example.SceneVO";  // "" when it has none
//     static constexpr std::string_view NAME = "SceneVO";   // optional: its name in the log
//     static const RecordFields<SceneVO>& fields();          // wire fields in order
// and gets decoding (typed or anonymous objects alike, by field name), encoding, get/set by wire
// name and alias registration. `Base` is the record it extends (`T3SceneVO` extends `SceneVO`): the
// derived table lists the base's fields too, so one record type answers for all of them.
template <class Derived, class Base = AmfRecord> class AmfRecordBase : public Base {
    static_assert(std::is_base_of_v<AmfRecord, Base>, "a record extends AmfRecord or another record");

public:
    [[nodiscard]] std::string alias() const override { return std::string(Derived::ALIAS); }

    // Fields present in `value` are taken with the conversions of their type; absent ones keep their
    // value. Names the record does not know are ignored (a server may add columns at any time) and
    // noted once per record type at the most verbose log level.
    void readFrom(const Value& value) override {
        const auto& table = Derived::fields();
        // By index rather than through a callback: static data decodes thousands of rows.
        const std::size_t count = value.propertyCount();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& name = value.keyAt(i);
            const auto* f = table.find(name);
            if (f == nullptr) {
                RecordLog::unknownField(recordName(), name);
                continue;
            }
            Value v = value.valueAt(i);
            if (!v.isUndefined()) {
                f->set(self(), v);
            }
        }
    }

    // A typed object under the alias; a record without an alias becomes an anonymous object (its
    // `_explicitType` field, where it has one, names its type to the server).
    [[nodiscard]] Value toValue() const override {
        Value out = Derived::ALIAS.empty() ? Value::object() : Value::typedObject(alias());
        for (const auto& f : Derived::fields()) {
            out.set(f.name, f.get(self()));
        }
        return out;
    }

    [[nodiscard]] Value getField(std::string_view name) const override {
        const auto* f = Derived::fields().find(name);
        return f ? f->get(self()) : Value();
    }

    bool setField(std::string_view name, const Value& value) override {
        const auto* f = Derived::fields().find(name);
        return f && f->set(self(), value);
    }

    [[nodiscard]] std::vector<std::string> fieldNames() const override {
        const auto& table = Derived::fields();
        std::vector<std::string> out;
        out.reserve(table.size());
        for (const auto& f : table) {
            out.push_back(f.name);
        }
        return out;
    }

    // A record built from an object by field name: a typed object of any alias or an anonymous one
    // (signed replies arrive as JSON, without aliases). Null for anything that is not an object.
    [[nodiscard]] static std::shared_ptr<Derived> from(const Value& value) {
        if (!value.isObject()) {
            return nullptr;
        }
        auto out = std::make_shared<Derived>();
        out->readFrom(value);
        return out;
    }

    static void registerAlias(ClassAliasRegistry& registry = ClassAliasRegistry::instance()) {
        static_assert(!Derived::ALIAS.empty(), "a record without an alias cannot be registered");
        registry.template registerClassAlias<Derived>(std::string(Derived::ALIAS));
    }

private:
    // NAME where the record declares one, else the last part of its alias (its class name).
    static constexpr std::string_view recordName() {
        if constexpr (requires { Derived::NAME; }) {
            return Derived::NAME;
        } else {
            constexpr std::string_view alias = Derived::ALIAS;
            return alias.substr(alias.rfind('.') + 1);
        }
    }

    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

} // namespace platform::amf
