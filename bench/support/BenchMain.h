#pragma once

#include <functional>

#include <benchmark/benchmark.h>

namespace benchsupport {

// A benchmark program's main: runs the selected cases, then `release` while the singletons it
// lets go of are still there (at static destruction some are gone).
inline int runBenchmarks(int argc, char** argv, const std::function<void()>& release) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    release();
    return 0;
}

} // namespace benchsupport
