/*
 * Supplies the described classes that the entity, template and serializer tests create by name and
 * inspect: a nestable plain object, a marker interface and a component that logs its hooks. Their
 * descriptions must be registered with registerTestTypes before a name can be resolved, and the
 * log pointer must be set before hooks are of interest.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gantry/engine/entity/EntityComponent.h"
#include "korvex/injection/ClassDescriptor.h"

namespace gantrytest {

// A plain described object, reached through component fields.
struct Part : korvex::injection::Injectable {
    std::int32_t size = 0;
    std::string label;
    std::shared_ptr<Part> inner;

    static const korvex::injection::TypeDescription& describeStatic() {
        return korvex::injection::describe<Part>("tests.gantry::Part", [](auto& d) {
            d.field("size", "int", &Part::size);
            d.field("label", "String", &Part::label);
            d.field("inner", "tests.gantry::Part", &Part::inner);
        });
    }
    const korvex::injection::TypeDescription& korvexDescription() const override { return describeStatic(); }
};

class IMarker {
public:
    virtual ~IMarker() = default;
};

// Writes its hooks as "<tag>.add", "<tag>.remove", "<tag>.reset" into a shared log.
class RecordingComponent : public gantry::EntityComponent, public IMarker {
public:
    // Not owned. Whoever sets it must clear it before the vector goes; while it is null, hooks are
    // dropped.
    static std::vector<std::string>* log;

    std::string tag;
    std::int32_t value = 0;
    std::shared_ptr<Part> part;
    std::shared_ptr<gantry::EntityComponent> peer;
    std::function<void(RecordingComponent&)> onResetDo;

    static const korvex::injection::TypeDescription& describeStatic() {
        return korvex::injection::describe<RecordingComponent>(
            "tests.gantry::RecordingComponent", [](auto& d) {
                korvex::injection::declareType<IMarker>("tests.gantry::IMarker");
                d.template extends<gantry::EntityComponent>();
                d.field("tag", "String", &RecordingComponent::tag);
                d.field("value", "int", &RecordingComponent::value);
                d.field("part", "tests.gantry::Part", &RecordingComponent::part);
                d.field("peer", "com.gantry.entity::EntityComponent", &RecordingComponent::peer);
            });
    }
    const korvex::injection::TypeDescription& korvexDescription() const override { return describeStatic(); }

protected:
    void onAdd() override { write("add"); }
    void onRemove() override { write("remove"); }
    void onReset() override {
        write("reset");
        if (onResetDo) {
            // Moved to a local and cleared before the call, because the callback may add a
            // component and so cause another reset of this object. The callback runs once and
            // doesn't recurse.
            auto once = std::move(onResetDo);
            onResetDo = nullptr;
            once(*this);
        }
    }

private:
    void write(const std::string& hook) {
        if (log != nullptr) {
            // The tag wins over the name, so entries stay readable for components whose name is
            // empty.
            log->push_back((tag.empty() ? name() : tag) + "." + hook);
        }
    }
};

inline std::vector<std::string>* RecordingComponent::log = nullptr;

inline std::shared_ptr<RecordingComponent> recording(const std::string& tag) {
    auto c = std::make_shared<RecordingComponent>();
    c->tag = tag;
    return c;
}

inline void registerTestTypes() {
    (void)Part::describeStatic();
    (void)RecordingComponent::describeStatic();
}

} // namespace gantrytest
