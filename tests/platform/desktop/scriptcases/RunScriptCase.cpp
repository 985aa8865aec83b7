// One loop case: `vess-scriptcase SCRIPT` plays the script against a new local game server on a new
// device, headless, and checks the run against the script's header (ScriptCase.h). Exits 0 when
// every check holds, 1 naming each that does not, 2 on a bad command line or header, and 77 (a
// skip) when the server or the generator is not built.
#include <iostream>
#include <string>

#include "platform/desktop/scriptcases/LocalServer.h"
#include "platform/desktop/scriptcases/ProgramRun.h"
#include "platform/desktop/scriptcases/ScriptCase.h"
#include "support/TempDir.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vess-scriptcase SCRIPT\n";
        return 2;
    }
    const scriptcases::ScriptCase script(argv[1]);
    if (!script.error().empty()) {
        std::cerr << script.error() << "\n";
        return 2;
    }
    if (!scriptcases::serverToolsBuilt()) {
        std::cerr << "vess-gameserver or vess-contentgen not built\n";
        return 77;
    }
    const scriptcases::LocalServer server(script.serverOptions());
    if (server.base().empty()) {
        std::cerr << "the local game server did not start\n";
        return 1;
    }
    // The shots land in the run's folder, beside the device's storage.
    testsupport::TempDir dir;
    server.writeAppDir(dir.path() / "app");
    std::string out, err;
    const int code = scriptcases::runScript(script.runArguments((dir.path() / "app").string(), dir.str()),
                                            out, err, dir.str());
    const auto failed = script.failures(code, out, err, dir.path());
    if (failed.empty()) {
        std::cout << script.path().filename().string() << ": exit " << code << ", every check holds\n";
        return 0;
    }
    std::cout << "--- standard output\n"
              << out << "--- standard error (its end)\n"
              << err.substr(err.size() > 4000 ? err.size() - 4000 : 0) << "---\n";
    for (const auto& f : failed) {
        std::cout << "FAILED " << f << "\n";
    }
    return 1;
}
