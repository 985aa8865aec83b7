/*
 * Keeps two maps in step: entries by alias, each holding a record factory, an externalizable
 * reader and writer, or both, and a reverse map from C++ type to alias. Registration and removal
 * touch both maps, while the queries go through `find` and answer null or an empty string for an
 * alias or type that is not bound. `toRecord` chains the pieces: alias to entry, entry to factory,
 * factory to a fresh record that then reads the value.
 */
#include "platform/amf/ClassAliasRegistry.h"

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"

namespace platform::amf {

void ClassAliasRegistry::registerBuiltins() {
    // The Flex collections wrap a single value: the list's source array, the proxied object.
    auto wrapper = [this](const std::string& alias, const std::string& field) {
        // Both lambdas hold `field` by value because the registry keeps them long after this call
        // has returned.
        registerExternalizable(
            alias, [field](Amf3Reader& in, Value& target) { target.set(field, in.readObject()); },
            [field](Amf3Writer& out, const Value& source) { out.writeObject(source.get(field)); });
    };
    wrapper("flex.messaging.io.ArrayCollection", "source");
    wrapper("flex.messaging.io.ArrayList", "source");
    wrapper("flex.messaging.io.ObjectProxy", "object");
}

void ClassAliasRegistry::registerClassAlias(const std::string& alias, std::type_index type,
                                            RecordFactory factory) {
    // Creates the entry if it is new; a reader and writer already registered for the alias stay in
    // place.
    auto& e = entries_[alias];
    if (e.factory) {
        // The old reverse mapping must go before `e.type` is overwritten, and only if it still
        // names this alias. If a type was registered as "a" and then as "b", it maps to "b", and
        // rebinding "a" leaves that alone.
        auto old = aliasByType_.find(e.type);
        if (old != aliasByType_.end() && old->second == alias) {
            aliasByType_.erase(old);
        }
    }
    e.factory = std::move(factory);
    e.type = type;
    aliasByType_[type] = alias;
}

void ClassAliasRegistry::registerExternalizable(const std::string& alias, ExternalReader reader,
                                                ExternalWriter writer) {
    // Factory and type are left untouched, so one alias can serve both as a record and as an
    // externalizable.
    auto& e = entries_[alias];
    e.reader = std::move(reader);
    e.writer = std::move(writer);
}

void ClassAliasRegistry::unregister(std::string_view alias) {
    auto it = entries_.find(alias);
    if (it == entries_.end()) {
        return;
    }
    // An entry without a factory still carries the `void` type. The entry is erased last because
    // its type is needed for this lookup.
    auto t = aliasByType_.find(it->second.type);
    if (t != aliasByType_.end() && t->second == alias) {
        aliasByType_.erase(t);
    }
    entries_.erase(it);
}

void ClassAliasRegistry::clear() {
    entries_.clear();
    aliasByType_.clear();
}

const ClassAliasRegistry::Entry* ClassAliasRegistry::find(std::string_view alias) const {
    auto it = entries_.find(alias);
    return it == entries_.end() ? nullptr : &it->second;
}

bool ClassAliasRegistry::isRegistered(std::string_view alias) const {
    return find(alias) != nullptr;
}

bool ClassAliasRegistry::hasRecord(std::string_view alias) const {
    const Entry* e = find(alias);
    return e && e->factory;
}

const ClassAliasRegistry::ExternalReader* ClassAliasRegistry::externalReader(std::string_view alias) const {
    const Entry* e = find(alias);
    // The pointer leads into the map's node: adding other aliases leaves it valid, removing this
    // one does not.
    return e && e->reader ? &e->reader : nullptr;
}

const ClassAliasRegistry::ExternalWriter* ClassAliasRegistry::externalWriter(std::string_view alias) const {
    const Entry* e = find(alias);
    return e && e->writer ? &e->writer : nullptr;
}

std::vector<std::string> ClassAliasRegistry::aliases() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : entries_) {
        out.push_back(k);
    }
    return out;
}

std::string ClassAliasRegistry::aliasOf(std::type_index type) const {
    auto it = aliasByType_.find(type);
    return it == aliasByType_.end() ? std::string() : it->second;
}

std::shared_ptr<AmfRecord> ClassAliasRegistry::createRecord(std::string_view alias) const {
    const Entry* e = find(alias);
    return e && e->factory ? e->factory() : nullptr;
}

std::shared_ptr<AmfRecord> ClassAliasRegistry::toRecord(const Value& value) const {
    if (!value.isTypedObject()) {
        return nullptr;
    }
    auto record = createRecord(value.alias());
    if (record) {
        record->readFrom(value);
    }
    return record;
}

} // namespace platform::amf
