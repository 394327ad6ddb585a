#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

Sink g_sink;

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(g_sink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    if (g_sink) return g_sink(level, line);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
}

}  // namespace Engine::Log
