#pragma once

#include <memory>

namespace Engine {

template <auto Free>
struct Releaser {
    void operator()(auto* handle) const { Free(handle); }
};

/// A C library's handle, with the function that frees it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Releaser<Free>>;

}  // namespace Engine
