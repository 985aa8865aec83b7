#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "korvex/IKorvexComponent.h"
#include "korvex/injection/ClassDescriptor.h"
#include "korvex/injection/Injector.h"
#include "platform/core/Singleton.h"

namespace korvex {

namespace logging {
class FormattedLogger;
}

// The service hub: maps a type to one instance. Hubs form a tree (the root, and a child per native
// extension context); every hub makes sure a log writer and a formatted logger can be injected
// from it. (`registerInstance` is the hub's "register", a keyword in C++.)
// The root hub (`instance()`) is made with no parent on first use; the framework starts once per
// process, so a soft restart keeps it.
class KorvexHub : public platform::Singleton<KorvexHub, platform::ProcessReset::Scope::Process>,
                  public std::enable_shared_from_this<KorvexHub> {
public:
    static std::shared_ptr<KorvexHub> instancePtr();
    // The root hub, held by a shared_ptr as every hub is.
    static std::shared_ptr<KorvexHub> makeInstance(Token);
    // The root hub's logger.
    static logging::FormattedLogger& log();

    explicit KorvexHub(std::shared_ptr<KorvexHub> parent = nullptr);
    KorvexHub(const KorvexHub&) = delete;
    KorvexHub& operator=(const KorvexHub&) = delete;

    template <class T> void registerInstance(std::shared_ptr<T> instance) {
        std::string type = injection::declaredNameOf<T>("a registered instance");
        injection::Injector::Mapping mapping;
        mapping.injectable = faceOf<injection::Injectable>(instance.get());
        mapping.component = faceOf<IKorvexComponent>(instance.get());
        mapping.value = std::static_pointer_cast<void>(std::move(instance));
        registerMapping(type, std::move(mapping));
    }
    template <class T> void unregister() { unregister(injection::declaredNameOf<T>("an unregistered type")); }
    void unregister(const std::string& type);
    template <class T> [[nodiscard]] std::shared_ptr<T> getInstance() const {
        const auto* m = injector_.getMapping(injection::declaredNameOf<T>("a looked-up type"));
        return m ? std::static_pointer_cast<T>(m->value) : nullptr;
    }
    // Back to the just-created state: every mapping unregistered, only the hub's own log writer.
    void reset();
    void injectInto(injection::Injectable* target);
    void injectIntoAndAssertLogWriter(injection::Injectable* target);

    [[nodiscard]] const std::shared_ptr<logging::FormattedLogger>& logger() const { return logger_; }
    [[nodiscard]] const std::shared_ptr<KorvexHub>& parent() const { return parent_; }
    [[nodiscard]] injection::Injector& injector() { return injector_; }

private:
    template <class F, class T> static F* faceOf(T* p) {
        if constexpr (std::is_base_of_v<F, T>) {
            return p;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<F*>(p);
        } else {
            return nullptr;
        }
    }
    void registerMapping(const std::string& type, injection::Injector::Mapping mapping);

    injection::Injector injector_;
    std::shared_ptr<logging::FormattedLogger> logger_;
    std::shared_ptr<KorvexHub> parent_;
};

// Declares the library's own types (done by the first hub; harmless to repeat).
void declareKorvexTypes();

} // namespace korvex
