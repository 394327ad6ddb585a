#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {
class FileSystem;
}

/// Whole files in the runtime's save folder. Whatever stops a write, the file holds its old contents or
/// its new. The version before the latest is kept as `<name>.bak`. A file that cannot be read is set aside
/// as `<name>.damaged-<n>`, and the kept version takes its place; so is anything under its names that is not a
/// regular file (a link, a folder, a pipe, a device), that holds more than FileSystem::kLargestFile bytes or
/// nests deeper than Json reads, or that the disk fails to read again and again. Nothing is followed out of the
/// folder, and a folder that the lock holds is reached through its descriptor, wherever it is moved meanwhile: a
/// folder removed fails every commit, with one line, and nothing is made at its old path.
///
/// A write or a deletion that fails is logged once, counts as done for the rest of the run, and is tried again
/// at the next save, pause or quit. A name is a plain file name that does not end in `.tmp`, of at most
/// SaveNames::kLongestName bytes; any other throws std::invalid_argument.
///
/// Changes that belong together are made inside a Batch, and reach the disk as one commit: after a kill or
/// a power cut at any instant, the next run sees all of them or none. Every frame is a batch too, so that
/// whatever the game changes during a frame reaches the disk at the frame's end, whole; a Batch of its own
/// is for operations that may also run between frames.
///
/// A commit writes and flushes each new version beside the old (`<name>.tmp`, over the version that the kept one
/// replaced, when this run has one: that costs less than a new file and freeing the old), syncs the folder so that
/// no disk keeps the list without them, then a list that names them (`.journal`, itself written as a draft and renamed
/// into place), then renames the versions into place, syncs the folder, removes the list and syncs again. A deletion
/// syncs the folder after the kept version goes and before the file does. Whatever stands in a step's way and cannot be
/// removed, such as a folder with files in it, is set aside. Before anything of the folder is read, a list left behind
/// is carried out, and drafts are removed; a list that is not one of this game's, or one of whose steps cannot be
/// carried out, is set aside with one line, and a draft that cannot be removed is named in the log and left until a
/// commit needs its name. A change of one file alone needs no list; the folder is synced after its rename all the
/// same. A commit that fails is tried again whole, as a single write is, but for a file whose own step failed it: that
/// one is tried again on its own, after the others, so that a step that can never succeed keeps no other file from
/// the disk.
namespace Engine::SaveFolder {

/// Refuses the contents by throwing a std::runtime_error, as Json does. It may then be called again.
using Reader = std::function<void(const std::string& contents)>;

bool Exists(std::string_view name);
/// Hands `reader` the newest version that it accepts. False when there is none.
bool Read(std::string_view name, const Reader& reader);
/// Whether what Read hands over is the kept version, standing in for a newer one that was set aside as damaged
/// (which was logged then), until the file is written.
bool IsKeptStandingIn(std::string_view name);
/// The kept version as the disk holds it, neither judged nor set aside: for a file whose entries are judged
/// one by one. None when there is none or it cannot be read. A write replaces it, so read it before.
std::optional<std::string> ReadKept(std::string_view name);
/// Contents that the file already has are not written again. `reader` judges a file that this run has not
/// looked at yet, so that a damaged one is set aside rather than kept.
void Write(std::string_view name, std::string contents, const Reader& reader = {});
/// Deletes the kept version too.
void Delete(std::string_view name);
/// Tries again what has failed so far. Inside a Batch, waits for its end.
void RetryFailedWrites();

/// While one is alive, writes and deletions of the folder, and Preferences::Save, only change what this run
/// reads. At its end the changed preferences are saved, and when it was the outermost, everything reaches the
/// disk as one commit. Batches nest, and live on the main thread within one call: never across a frame.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();
};

/// Drops every change to the saves and the preferences until `owner` is gone, so that a scene whose
/// progress was wiped cannot save it again while it runs on. Call Preferences::Save first.
void BlockWritesWhileAlive(const Tracked& owner);
bool AreWritesBlocked();

/// Replaces the way to the disk for the rest of the run.
void UseFileSystem(std::unique_ptr<FileSystem> files);

/// For the rest of the run, the commit at the end of each frame is carried out on a thread of its own, in the same
/// steps, so that the frames do not wait for the disk; a frame that ends while one is still under way leaves its
/// changes to a later frame's commit. A commit at any other time still returns once it is done. Whatever reads the
/// disk, any other commit, a pause and a quit wait for the one under way, and the end of the run too, which also saves
/// what the frames that have ended left to a later commit; a failure is logged at the start of a later frame, or by
/// whichever of those waits for it.
void CommitFramesBeside();

}  // namespace Engine::SaveFolder
