/*
 * Runs the benchmarks that the arguments select, then ends the kept threads; an unrecognised
 * argument returns 1 beforehand.
 */
#include <benchmark/benchmark.h>

#include "engine/core/KeptThreads.h"

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Engine::KeptThreads::EndAll();
    return 0;
}
