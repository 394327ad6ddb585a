#pragma once

#include <system_error>

#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFolder.h"

namespace Testing {

/// Counts the steps that change the disk, and from `failFrom` on fails every one or, when `isKilled`, drops
/// it as a game killed at that instant would. A write that is stopped leaves half of its contents. Flushes
/// and syncs are steps too, but reach no further than the cache: a kill leaves the cache as it is.
struct FailingDisk : Engine::UnflushedFileSystem {
    void Write(const Path& file, std::string_view contents) override {
        if (steps == failFrom) FileSystem::Write(file, contents.substr(0, contents.size() / 2));
        if (Count()) FileSystem::Write(file, contents);
    }
    void Flush(const Path&) override { Count(); }
    void Duplicate(const Path& from, const Path& to) override {
        if (Count()) FileSystem::Duplicate(from, to);
    }
    void Rename(const Path& from, const Path& to) override {
        if (Count()) FileSystem::Rename(from, to);
    }
    void Remove(const Path& file) override {
        if (Count()) FileSystem::Remove(file);
    }
    void SyncFolder(const Path&) override { Count(); }

    /// Whether the step goes ahead.
    bool Count() {
        if (steps++ < failFrom) return true;
        if (isKilled) return false;
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }
    bool IsCutOff() const { return steps > failFrom; }

    /// Puts one in place of the running game's disk.
    static FailingDisk& Install(int failFrom, bool isKilled = false) {
        auto disk = std::make_unique<FailingDisk>();
        FailingDisk& installed = *disk;
        installed.failFrom = failFrom;
        installed.isKilled = isKilled;
        Engine::SaveFolder::UseFileSystem(std::move(disk));
        return installed;
    }

    static constexpr int kNever = 1000000;
    int failFrom = kNever;
    bool isKilled = false;
    int steps = 0;
};

}  // namespace Testing
