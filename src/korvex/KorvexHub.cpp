/*
 * Keeps a hub's mappings, its log writer and its formatted logger in step. Registration stores the
 * mapping, injects the object and then tells it, in that order; removal erases the mapping before
 * the callback. Registering a log writer also registers the logger again, so that it receives the
 * new writer. Construction ends in reset, which gives a hub its first writer and logger through
 * that same path.
 */
#include "korvex/KorvexHub.h"

#include "korvex/logging/FormattedLogger.h"
#include "korvex/logging/ILogWriter.h"
#include "korvex/logging/TraceLogWriter.h"
#include "korvex/sprintf.h"

namespace korvex {

void declareKorvexTypes() {
    injection::declareType<logging::ILogWriter>("korvex.logging::ILogWriter");
    injection::declareType<logging::TraceLogWriter>("korvex.logging::TraceLogWriter");
    injection::declareType<KorvexHub>("korvex::KorvexHub");
    (void)logging::FormattedLogger::describeStatic();
}

std::shared_ptr<KorvexHub> KorvexHub::makeInstance(Token) {
    declareKorvexTypes();
    return std::make_shared<KorvexHub>();
}

std::shared_ptr<KorvexHub> KorvexHub::instancePtr() {
    return instance().shared_from_this();
}

logging::FormattedLogger& KorvexHub::log() {
    KorvexHub& root = instance();
    // The logger is looked for in the hub's own field, then among the mappings, and made only if
    // both are empty. A new one must get its writer before it is kept: a missing writer throws
    // while logger_ is still empty.
    if (!root.logger_) {
        root.logger_ = root.getInstance<logging::FormattedLogger>();
    }
    if (!root.logger_) {
        auto logger = std::make_shared<logging::FormattedLogger>();
        root.injectIntoAndAssertLogWriter(logger.get());
        root.registerInstance(logger);
        root.logger_ = logger;
    }
    return *root.logger_;
}

KorvexHub::KorvexHub(std::shared_ptr<KorvexHub> parent) : parent_(std::move(parent)) {
    declareKorvexTypes();
    if (parent_) {
        injector_.setParentInjector(&parent_->injector_);
    }
    reset();
}

void KorvexHub::reset() {
    // Starts again from the first entry each time, because unregister erases it and its callback
    // may change the map, which would invalidate a held iterator.
    while (!injector_.mappedValues().empty()) {
        unregister(injector_.mappedValues().begin()->first);
    }
    // Must come before the writer is registered: registerMapping keeps an existing logger and
    // makes a fresh one only when this is empty.
    logger_.reset();
    if (!parent_ || injector_.getMapping("korvex.logging::ILogWriter") == nullptr) {
        registerInstance<logging::ILogWriter>(std::make_shared<logging::TraceLogWriter>());
    }
}

void KorvexHub::registerMapping(const std::string& type, injection::Injector::Mapping mapping) {
    injection::Injectable* injectable = mapping.injectable;
    IKorvexComponent* component = mapping.component;
    injector_.mapValue(mapping, type);
    // The registered object is injected at once: its own fields must be satisfiable from here.
    if (injectable != nullptr) {
        injector_.apply(*injectable);
    }
    // The callback comes last, so the component is already mapped and injected when it runs.
    if (component != nullptr) {
        component->onRegister(*this);
    }
    if (type == "korvex.logging::ILogWriter") {
        if (!logger_) {
            logger_ = std::make_shared<logging::FormattedLogger>();
        }
        // Re-registering the logger injects the writer just registered into it.
        registerInstance(logger_);
    }
}

void KorvexHub::unregister(const std::string& type) {
    auto& own = injector_.mappedValues();
    auto it = own.find(type);
    if (it == own.end()) {
        return;
    }
    IKorvexComponent* component = it->second.value ? it->second.component : nullptr;
    auto keep = it->second.value; // the component stays alive for its callback
    // The name passed in may be a reference to this entry's own key, as it is from reset, so it
    // must not be read after the erase.
    own.erase(it);
    if (component != nullptr) {
        component->onUnRegister();
    }
}

void KorvexHub::injectInto(injection::Injectable* target) {
    if (target != nullptr) {
        injector_.apply(*target);
    }
}

void KorvexHub::injectIntoAndAssertLogWriter(injection::Injectable* target) {
    if (injector_.getMapping("korvex.logging::ILogWriter") == nullptr) {
        std::string text = target ? injection::objectText(target->korvexDescription().qualifiedName) : "null";
        throw platform::Error(korvex::sprintf("ILogWriter is not available to be injected into %s. Make sure "
                                              "one is registered with the KorvexHub.",
                                              text));
    }
    injectInto(target);
}

} // namespace korvex
