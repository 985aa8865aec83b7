// vess-gameserver: the local stand-in for the game server, CDN and pages of the desktop build.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>

#include "server/GameServer.h"

namespace {

// The text goes to std::cerr, so it stays out of standard output, where main prints the listening
// address.
void usage() {
    std::cerr
        << "usage: vess-gameserver --port P --data-dir DIR --content-dir DIR [--new-players returning|new|features]\n"
           "                       [--load-profile init|advanced] [--faults] [--cdn-count N]\n"
           "                       [--signing on|off] [--network NAME] [--tracking]\n"
           "                       [--required-version V] [--latest-version V]\n"
           "                       [--google-project-id ID] [--script-clock]\n";
}

} // namespace

// Exit status 2 means the command line was refused, 1 that an exception came out of the server, 0
// that a signal stopped it. Options are read left to right, so a repeated option keeps its last
// value.
int main(int argc, char** argv) {
    gameserver::ServerOptions opt;
    // Whoever starts the program plainly meets what a first-time player meets: nothing played, so
    // the intro, the welcome and the tutorial. A returning player is asked for.
    opt.newPlayersReturning = false;
    // Records that --port was given at all, which opt.port alone could not show once it has a
    // default.
    bool havePort = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the value after the current option and moves i onto it, so the loop does not read
        // that value as an option. When the option is the last argument, the program ends here.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        // std::stoi throws for text that is no number or does not fit an int, and the word checks
        // throw for an unlisted word. The option name is declared outside the try so that the
        // handler can print it.
        try {
            if (a == "--port") {
                opt.port = std::stoi(next());
                havePort = true;
            } else if (a == "--data-dir") {
                opt.dataDir = next();
            } else if (a == "--content-dir") {
                opt.contentDir = next();
            } else if (a == "--new-players") {
                std::string v = next();
                if (v != "returning" && v != "new" && v != "features")
                    throw std::invalid_argument(v);
                // Both flags are written each time: "returning" gives true and false, "new" false
                // and false, "features" true and true.
                opt.newPlayersReturning = v != "new";
                opt.newPlayersOweFeatureTutorials = v == "features";
            } else if (a == "--load-profile") {
                std::string v = next();
                if (v != "init" && v != "advanced")
                    throw std::invalid_argument(v);
                opt.userLoadProfile = v;
            } else if (a == "--faults") {
                opt.faults = true;
            } else if (a == "--cdn-count") {
                opt.cdnCount = std::stoi(next());
            } else if (a == "--signing") {
                std::string v = next();
                if (v != "on" && v != "off")
                    throw std::invalid_argument(v);
                opt.signing = v == "on";
            } else if (a == "--network") {
                opt.socialNetwork = next();
            } else if (a == "--required-version") {
                opt.requiredVersion = next();
            } else if (a == "--latest-version") {
                opt.latestVersion = next();
            } else if (a == "--google-project-id") {
                opt.googleProjectId = next();
            } else if (a == "--tracking") {
                opt.tracking = true;
            } else if (a == "--script-clock") {
                opt.scriptClock = true;
            } else {
                usage();
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "vess-gameserver: bad value for " << a << "\n";
            return 2;
        }
    }
    // 70000 fits an int and gets past std::stoi, so the range is checked here. Port 0 passes.
    if (!havePort || opt.dataDir.empty() || opt.contentDir.empty() || opt.port < 0 || opt.port > 65535) {
        usage();
        return 2;
    }

    // SIGTERM and SIGINT are taken by one waiting thread, so that stopping runs as ordinary code.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    // The mask must be set before the server exists: threads inherit it from the thread that
    // creates them, and an unmasked thread could take the signal with its default action, ending
    // the process without server.stop().
    pthread_sigmask(SIG_BLOCK, &set, nullptr);

    try {
        gameserver::GameServer server(opt);
        int port = server.start();
        // Prints the port that start() returned, not the one asked for. std::endl flushes, so a
        // program reading this through a pipe sees the line before main blocks.
        std::cout << "listening on http://localhost:" << port << "/" << std::endl;
        int sig = 0;
        // A signal that arrived while the server was starting stays pending because it is blocked,
        // and this call then returns at once.
        sigwait(&set, &sig);
        server.stop();
    } catch (const std::exception& e) {
        std::cerr << "vess-gameserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
