#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

/// Lines come from any thread, and reach the sink one at a time. A sink may write to the log itself.
std::recursive_mutex g_mutex;
Sink g_sink;

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(g_mutex);
    return std::exchange(g_sink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(g_mutex);
    if (g_sink) return g_sink(level, line);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
}

}  // namespace Engine::Log
