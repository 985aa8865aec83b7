#pragma once

#include "korvex/IKorvexComponent.h"
#include "korvex/logging/ILogWriter.h"

namespace korvex::logging {

// One line per message to the debug output: "<LEVEL>: [<source>] <message>".
class TraceLogWriter : public ILogWriter, public IKorvexComponent {
public:
    void error(const std::string& source, const std::string& message) override;
    void warn(const std::string& source, const std::string& message) override;
    void info(const std::string& source, const std::string& message) override;
    void verbose(const std::string& source, const std::string& message) override;
    void onRegister(KorvexHub&) override {}
    void onUnRegister() override {}
};

} // namespace korvex::logging
