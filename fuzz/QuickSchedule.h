#pragma once

// For targets whose runs reach tens of thousands of coverage features (a whole game layer behind
// one input): libFuzzer's entropic schedule updates the frequency of every feature a run touches,
// which cost more than the run itself and halved the executions a second. Such a target includes
// this header once; it turns the schedule off ahead of the command line's flags, which still win.

#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char quick[] = "-entropic=0";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), quick);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}
