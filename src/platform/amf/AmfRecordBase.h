#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/AmfRecord.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/RecordFields.h"
#include "platform/amf/Value.h"

namespace platform::amf {

// The AmfRecord interface made from a field table. The derived record supplies
//     static constexpr std::string_view ALIAS = "com.example.PlayerVO";
//     static const RecordFields<PlayerVO>& fields();
// and gets decode (readFrom), encode (toValue), get/set by wire name and registration.
template <class Derived> class AmfRecordBase : public AmfRecord {
public:
    [[nodiscard]] std::string alias() const override { return std::string(Derived::ALIAS); }

    void readFrom(const Value& value) override {
        for (const auto& f : Derived::fields()) {
            Value v = value.get(f.name);
            if (!v.isUndefined()) {
                f.set(self(), v);
            }
        }
    }

    [[nodiscard]] Value toValue() const override {
        Value out = Value::typedObject(alias());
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
        std::vector<std::string> out;
        for (const auto& f : Derived::fields()) {
            out.push_back(f.name);
        }
        return out;
    }

    static void registerAlias(ClassAliasRegistry& registry = ClassAliasRegistry::instance()) {
        registry.registerClassAlias<Derived>(std::string(Derived::ALIAS));
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

} // namespace platform::amf
