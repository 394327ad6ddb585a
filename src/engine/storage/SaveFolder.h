#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {
class FileSystem;
}

/// Whole files in the runtime's save folder. Whatever stops a write, the file holds its old contents or
/// its new. The version before the latest is kept as `<name>.bak`. A file that cannot be read is set aside
/// as `<name>.damaged-<n>`, and the kept version takes its place.
///
/// A write or a deletion that fails is logged, counts as done for the rest of the run, and is tried again
/// at the next save, pause or quit. A name is a plain file name; any other throws std::invalid_argument.
namespace Engine::SaveFolder {

/// Refuses the contents by throwing a std::runtime_error, as Json does. It may then be called again.
using Reader = std::function<void(const std::string& contents)>;

bool Exists(std::string_view name);
/// Hands `reader` the newest version that it accepts. False when there is none.
bool Read(std::string_view name, const Reader& reader);
/// Contents that the file already has are not written again. `reader` judges a file that this run has not
/// looked at yet, so that a damaged one is set aside rather than kept.
void Write(std::string_view name, std::string contents, const Reader& reader = {});
/// Deletes the kept version too.
void Delete(std::string_view name);
/// Tries again what has failed so far.
void RetryFailedWrites();

/// Drops every change to the saves and the preferences until `owner` is gone, so that a scene whose
/// progress was wiped cannot save it again while it runs on. Call Preferences::Save first.
void BlockWritesWhileAlive(const Tracked& owner);
bool AreWritesBlocked();

/// Replaces the way to the disk for the rest of the run.
void UseFileSystem(std::unique_ptr<FileSystem> files);

}  // namespace Engine::SaveFolder
