#pragma once

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "korvex/injection/ClassFacts.h"
#include "korvex/injection/FieldValue.h"
#include "korvex/injection/Injectable.h"
#include "korvex/injection/TypeDescription.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Error.h"

namespace korvex::injection {

// Declares a type the injector can map by name (interfaces and classes registered in hubs or
// injected into fields). Registering the same pair again is harmless.
template <class T> void declareType(const std::string& qualifiedName) {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        platform::ClassRegistry::instance().registerClass<T>(qualifiedName, {});
    } else {
        platform::ClassRegistry::instance().registerClass<T>(qualifiedName);
    }
    if constexpr (std::is_polymorphic_v<T>) {
        ClassFacts facts;
        facts.isInstance = [](const Injectable& object) {
            return dynamic_cast<const T*>(&object) != nullptr;
        };
        if constexpr (std::is_base_of_v<Injectable, T>) {
            facts.asInjectable = [](const std::shared_ptr<void>& made) -> std::shared_ptr<Injectable> {
                return std::static_pointer_cast<T>(made);
            };
        }
        if constexpr (requires { T::describeStatic(); }) {
            facts.describe = [] { return &T::describeStatic(); };
        }
        registerClassFacts(qualifiedName, std::move(facts));
    }
}

// The qualified name of a declared type; throws when the type was never declared, which is what
// makes a description hard to get wrong: every declared member type must be known.
template <class T> std::string declaredNameOf(const char* what) {
    const auto* info = platform::ClassRegistry::instance().find(std::type_index(typeid(T)));
    if (info == nullptr) {
        throw platform::ArgumentError(std::string("korvex: the type of ") + what +
                                      " is not declared; call declareType<T>(\"package::Class\") first");
    }
    return info->qualifiedName;
}

// Builds one class's description. Used through describe<T>().
template <class T> class ClassDescriptor {
public:
    explicit ClassDescriptor(TypeDescription& out) : out_(out) {}

    // Takes the base class's members first (the base must be Injectable), and its keyed store.
    template <class B> ClassDescriptor& extends() {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Injectable, B>);
        const TypeDescription& base = B::describeStatic();
        for (const auto& m : base.members) {
            add(m);
        }
        if (!out_.keyed) {
            out_.keyed = base.keyed;
        }
        return *this;
    }

    // An [Inject] field: a shared pointer to a declared type.
    template <class M>
    ClassDescriptor& inject(const std::string& name, std::shared_ptr<M> T::*member,
                            const std::string& uri = {}) {
        return variable(name, member, {Metadata{"Inject", {}}}, uri);
    }

    // A field with any markers (TypeHint, EditorData, ...).
    template <class M>
    ClassDescriptor& variable(const std::string& name, std::shared_ptr<M> T::*member,
                              std::vector<Metadata> metadata = {}, const std::string& uri = {}) {
        MemberDescription m;
        m.kind = MemberDescription::Kind::Variable;
        m.name = name;
        m.declaredType = declaredNameOf<M>(name.c_str());
        m.uri = uri;
        m.metadata = std::move(metadata);
        m.set = [member](Injectable& self, const std::shared_ptr<void>& value) {
            dynamic_cast<T&>(self).*member = std::static_pointer_cast<M>(value);
        };
        add(std::move(m));
        return *this;
    }

    // A plain field with markers but no injection (text fields and the like).
    ClassDescriptor& field(const std::string& name, const std::string& declaredType,
                           Access access = Access::ReadWrite, std::vector<Metadata> metadata = {}) {
        MemberDescription m;
        m.kind = access == Access::ReadWrite ? MemberDescription::Kind::Variable
                                             : MemberDescription::Kind::Property;
        m.name = name;
        m.declaredType = declaredType;
        m.access = access;
        m.metadata = std::move(metadata);
        add(std::move(m));
        return *this;
    }

    // A plain read-write variable: read and assigned through the member, converted to its type.
    template <class V>
    ClassDescriptor& field(const std::string& name, const std::string& declaredType, V T::*member,
                           std::vector<Metadata> metadata = {}) {
        MemberDescription m;
        m.kind = MemberDescription::Kind::Variable;
        m.name = name;
        m.declaredType = declaredType;
        m.metadata = std::move(metadata);
        m.get = [member](const Injectable& self) {
            return FieldConversion<V>::to(dynamic_cast<const T&>(self).*member);
        };
        m.setValue = [member](Injectable& self, const FieldValue& value) {
            dynamic_cast<T&>(self).*member = FieldConversion<V>::from(value);
        };
        add(std::move(m));
        return *this;
    }

    // A read-write accessor: `getter(const T&)` gives the value, `setter(T&, V)` takes it.
    template <class G, class S>
    ClassDescriptor& property(const std::string& name, const std::string& declaredType, G getter, S setter,
                              std::vector<Metadata> metadata = {}) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        MemberDescription m = accessor(name, declaredType, Access::ReadWrite, std::move(metadata));
        m.get = [getter](const Injectable& self) {
            return FieldConversion<V>::to(getter(dynamic_cast<const T&>(self)));
        };
        m.setValue = [setter](Injectable& self, const FieldValue& value) {
            setter(dynamic_cast<T&>(self), FieldConversion<V>::from(value));
        };
        add(std::move(m));
        return *this;
    }

    template <class G>
    ClassDescriptor& readOnly(const std::string& name, const std::string& declaredType, G getter,
                              std::vector<Metadata> metadata = {}) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        MemberDescription m = accessor(name, declaredType, Access::ReadOnly, std::move(metadata));
        m.get = [getter](const Injectable& self) {
            return FieldConversion<V>::to(getter(dynamic_cast<const T&>(self)));
        };
        add(std::move(m));
        return *this;
    }

    // A write-only accessor taking a V.
    template <class V, class S>
    ClassDescriptor& writeOnly(const std::string& name, const std::string& declaredType, S setter,
                               std::vector<Metadata> metadata = {}) {
        MemberDescription m = accessor(name, declaredType, Access::WriteOnly, std::move(metadata));
        m.setValue = [setter](Injectable& self, const FieldValue& value) {
            setter(dynamic_cast<T&>(self), FieldConversion<V>::from(value));
        };
        add(std::move(m));
        return *this;
    }

    // Values under free keys (lists, maps, dynamic classes).
    ClassDescriptor& keyed(KeyedStore store) {
        out_.keyed = std::make_shared<const KeyedStore>(std::move(store));
        return *this;
    }

    // A [PostInject] method.
    ClassDescriptor& postInject(const std::string& name, void (T::*method)()) {
        return this->method(name, method, {Metadata{"PostInject", {}}});
    }

    ClassDescriptor& method(const std::string& name, void (T::*fn)(), std::vector<Metadata> metadata = {}) {
        MemberDescription m;
        m.kind = MemberDescription::Kind::Method;
        m.name = name;
        m.metadata = std::move(metadata);
        m.invoke = [fn](Injectable& self) { (dynamic_cast<T&>(self).*fn)(); };
        add(std::move(m));
        return *this;
    }

    ClassDescriptor& dynamic(bool isDynamic = true) {
        out_.dynamic = isDynamic;
        return *this;
    }

private:
    static MemberDescription accessor(const std::string& name, const std::string& declaredType, Access access,
                                      std::vector<Metadata> metadata) {
        MemberDescription m;
        m.kind = MemberDescription::Kind::Property;
        m.name = name;
        m.declaredType = declaredType;
        m.access = access;
        m.metadata = std::move(metadata);
        return m;
    }

    void add(MemberDescription m) {
        for (const auto& existing : out_.members) {
            if (existing.name == m.name) {
                throw platform::ArgumentError("korvex: " + out_.qualifiedName + " describes " + m.name +
                                              " twice");
            }
        }
        out_.members.push_back(std::move(m));
    }

    TypeDescription& out_;
};

// Registers a description with the type utility (its cache by qualified name).
void registerDescription(const TypeDescription& description);

// The description of T, built once on first use by `build(descriptor)`, and declared as a type.
template <class T, class Build> const TypeDescription& describe(const char* qualifiedName, Build build) {
    static const TypeDescription description = [&] {
        declareType<T>(qualifiedName);
        TypeDescription d;
        d.qualifiedName = qualifiedName;
        ClassDescriptor<T> descriptor(d);
        build(descriptor);
        registerDescription(d);
        return d;
    }();
    return description;
}

} // namespace korvex::injection
