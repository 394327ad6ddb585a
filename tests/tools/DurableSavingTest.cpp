/*
 * Plays a short session that saves as the game does, over a disk that notes its writes, flushes,
 * renames, removals and folder syncs, and then judges their order. The steps may come from more
 * than one thread, so noting them and reading them share one mutex. Six purchases are made, each
 * followed by a wait for a commit to show up among the steps. Once the session has ended, the
 * steps are walked from the first with a small model of what a power cut at that point would
 * spare.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

using Engine::FileSystem;

/// A step that changes the disk, once it is done, by the name of the entry within the folder.
struct Step {
    // Only a rename fills `to`; for the other kinds it is empty, so comparing it with a name picks
    // out renames.
    std::string kind, name, to;
    std::thread::id thread;
};

/// The real disk, noting its steps.
class NotedDisk : public FileSystem {
public:
    NotedDisk(std::vector<Step>& steps, std::mutex& lock) : m_steps(steps), m_lock(lock) {}

    // In these overrides the real step comes first, so a step that throws is not noted.
    void Write(const Path& file, std::string_view contents) override {
        FileSystem::Write(file, contents);
        Note("write", file);
    }
    void Flush(const Path& file) override {
        FileSystem::Flush(file);
        Note("flush", file);
    }
    void Rename(const Path& from, const Path& to) override {
        FileSystem::Rename(from, to);
        Note("rename", from, to);
    }
    void Remove(const Path& file) override {
        FileSystem::Remove(file);
        Note("remove", file);
    }
    void SyncFolder(const Path& folder) override {
        FileSystem::SyncFolder(folder);
        Note("sync", folder);
    }

private:
    void Note(std::string kind, const Path& entry, const Path& to = {}) {
        const std::scoped_lock noting(m_lock);
        m_steps.push_back({std::move(kind), entry.filename(), to.filename(), std::this_thread::get_id()});
    }

    std::vector<Step>& m_steps;
    std::mutex& m_lock;
};

/// Buys the zone that is waiting, inside a frame, as a player does.
struct Buyer : Engine::Component {
    void OnUpdate() override {
        if (UnlockZone* zone = UnlockZoneManager::Instance().GetActiveUnlockZone()) GrantZone(*zone);
        // Gone after one update, whether or not a zone was waiting, so a buyer buys one zone at
        // most.
        GetObject().Destroy();
    }
};

bool IsDraft(const std::string& name) {
    return name.ends_with(".tmp");
}

TEST(DurableSaving, EveryVersionIsFlushedBeforeItGoesInAndTheFolderIsSyncedAroundTheList) {
    // Declared outside the session's scope, because its disks hold references to both.
    std::vector<Step> steps;
    std::mutex lock;
    {
        Session session(
            1, {}, [&] { return std::make_unique<NotedDisk>(steps, lock); }, Session::Saving::AsTheGameDoes);
        session.LaunchInto(1, 3);
        const auto listsSoFar = [&] {
            const std::scoped_lock noted(lock);
            return std::ranges::count_if(steps, [](const Step& step) { return step.to == ".journal"; });
        };
        for (int purchase = 0; purchase < 6; ++purchase) {
            // Counted before the purchase, so that a commit made during the second below already
            // ends the wait.
            const auto before = listsSoFar();
            Engine::Object::Create("buyer").AddComponent<Buyer>();
            session.RunFor(1);
            // On a busy machine the frames outrun the save thread, which then takes several purchases in one commit.
            for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                 listsSoFar() == before && std::chrono::steady_clock::now() < end;)
                session.Step();
        }
    }
    const std::scoped_lock noted(lock);
    std::set<std::string> flushed, unsynced;  // drafts flushed since written; entries made since the last sync
    int lists = 0, besides = 0, installed = 0;
    bool isRenamedSinceSync = false, isListUnsynced = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kind + " " + step.name + " " + step.to);
        besides += step.thread != std::this_thread::get_id();
        if (step.kind == "write") {
            // A write voids an earlier flush: write, flush, write, rename fails the check on
            // renames below.
            flushed.erase(step.name);
            unsynced.insert(step.name);
        } else if (step.kind == "flush") {
            flushed.insert(step.name);
        } else if (step.kind == "sync") {
            unsynced.clear();
            isRenamedSinceSync = isListUnsynced = false;
        } else if (step.kind == "rename" && IsDraft(step.to)) {
            // A spare taken up as a draft, to be written over.
            flushed.erase(step.to);
            // The new name is a change to the folder, so it too may be lost until the next sync.
            unsynced.insert(step.to);
        } else if (step.kind == "rename" && IsDraft(step.name)) {
            EXPECT_TRUE(flushed.contains(step.name)) << "renamed into place unflushed";
            if (step.to == ".journal") {
                ++lists;
                // The rename uses up the list's own draft, so that one is excused. Another draft
                // still unsynced might be missing after a power cut although the list is there.
                unsynced.erase(step.name);
                EXPECT_EQ(std::ranges::count_if(unsynced, IsDraft), 0) << "the list goes in before its drafts";
                isListUnsynced = true;
            } else {
                EXPECT_FALSE(isListUnsynced) << "a record goes in before the list that names it is synced";
                ++installed;
                isRenamedSinceSync = true;
            }
        } else if (step.kind == "remove" && step.name == ".journal") {
            // Needs a sync after the last record was renamed into place; otherwise a cut could
            // lose both that rename and the list that would repeat it.
            EXPECT_FALSE(isRenamedSinceSync) << "the list goes before the folder holds what it named";
        }
    }
    EXPECT_GE(lists, 3);
    // Three lists call for six records or more, so that commits of several files are among those
    // judged.
    EXPECT_GE(installed, 2 * lists);
    EXPECT_GT(besides, 0) << "nothing was saved on the save thread";
}

}  // namespace
}  // namespace Playtest
