/*
 * Ties an open descriptor to an object's lifetime: the constructors open it or throw, and the
 * destructor closes it.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Engine {

/// An open file or folder.
class Descriptor {
public:
    /// Throws a std::system_error.
    Descriptor(const std::filesystem::path& path, int flags) : Descriptor(AT_FDCWD, path.c_str(), flags) {}
    /// `name` within the open `folder`.
    Descriptor(int folder, const char* name, int flags) : m_number(openat(folder, name, flags | O_CLOEXEC, 0666)) {
        if (m_number < 0) ThrowLastError();
    }
    // A copy would close the same number a second time, perhaps after another open had been given
    // it.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(m_number); }

    int Number() const { return m_number; }

    // Reads errno, so call it straight after the failing call.
    [[noreturn]] static void ThrowLastError() { throw std::system_error(errno, std::generic_category()); }

private:
    int m_number;
};

}  // namespace Engine
