#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/FieldTable.h"
#include "backend/VO/ValueObjectLog.h"
#include "platform/amf/AmfRecord.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Value.h"

namespace backend::VO {

// The base of every record of the wire format and the static data. A record declares
//     static constexpr std::string_view NAME = "SceneVO";            // its class name
//     static constexpr std::string_view ALIAS = "com....SceneVO";    // "" when it has none
//     static const FieldTable<SceneVO>& fields();                    // wire fields in order
// and gets decoding (typed or anonymous objects alike, by field name), encoding, get/set by wire
// name and alias registration. `Base` is the record it extends (`T3SceneVO` extends `SceneVO`): the
// derived table lists the base's fields too, so one record type answers for all of them.
template <class Derived, class Base = platform::amf::AmfRecord> class ValueObject : public Base {
public:
    [[nodiscard]] std::string alias() const override { return std::string(Derived::ALIAS); }

    // Fields present in `value` are taken with the conversions of their type; absent ones keep their
    // value. Names the record does not know are ignored (a server may add columns at any time) and
    // noted once per record type at the most verbose log level.
    void readFrom(const platform::amf::Value& value) override {
        const auto& table = Derived::fields();
        value.forEachProperty([&](const std::string& name, const platform::amf::Value& v) {
            const auto* f = table.find(name);
            if (f == nullptr) {
                ValueObjectLog::unknownField(Derived::NAME, name);
            } else if (!v.isUndefined()) {
                f->set(self(), v);
            }
        });
    }

    // A typed object under the alias; a record without an alias becomes an anonymous object (its
    // `_explicitType` field, where it has one, names its type to the server).
    [[nodiscard]] platform::amf::Value toValue() const override {
        platform::amf::Value out = Derived::ALIAS.empty() ? platform::amf::Value::object()
                                                          : platform::amf::Value::typedObject(alias());
        for (const auto& f : Derived::fields()) {
            out.set(f.name, f.get(self()));
        }
        return out;
    }

    [[nodiscard]] platform::amf::Value getField(std::string_view name) const override {
        const auto* f = Derived::fields().find(name);
        return f ? f->get(self()) : platform::amf::Value();
    }

    bool setField(std::string_view name, const platform::amf::Value& value) override {
        const auto* f = Derived::fields().find(name);
        return f && f->set(self(), value);
    }

    [[nodiscard]] std::vector<std::string> fieldNames() const override {
        std::vector<std::string> out;
        for (const auto& f : Derived::fields()) {
            out.push_back(f.name);
        }
        return out;
    }

    // A record built from an object by field name: a typed object of any alias or an anonymous one
    // (signed replies arrive as JSON, without aliases). Null for anything that is not an object.
    [[nodiscard]] static std::shared_ptr<Derived> from(const platform::amf::Value& value) {
        if (!value.isObject()) {
            return nullptr;
        }
        auto out = std::make_shared<Derived>();
        out->readFrom(value);
        return out;
    }

    static void registerAlias(platform::amf::ClassAliasRegistry& registry) {
        static_assert(!Derived::ALIAS.empty(), "a record without an alias cannot be registered");
        registry.template registerClassAlias<Derived>(std::string(Derived::ALIAS));
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

} // namespace backend::VO
