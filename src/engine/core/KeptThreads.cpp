/*
 * Lists every living set, so that EndEverySet can end their threads at exit or before a fork.
 * EndAll and BeforeFork first raise a flag that makes MayStart refuse. AfterFork lowers the fork's
 * flag in parent and child alike, while the exit flag stays up.
 */
#include "engine/core/KeptThreads.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <pthread.h>

namespace Engine {
namespace {

std::atomic<bool> g_isEnded = false;    ///< for good, as the program ends
std::atomic<bool> g_isForking = false;  ///< until the fork is made

/// Every set there is.
struct Sets {
    std::mutex mutex;
    std::vector<KeptThreads*> made;  ///< in the order they were made
};

// Each set's constructor calls this, so the list is complete before a static set is, and outlives
// it.
Sets& AllSets() {
    static Sets sets;
    return sets;
}

}  // namespace

KeptThreads::KeptThreads() {
    static const int isHeard = pthread_atfork(BeforeFork, AfterFork, AfterFork);
    (void)isHeard;
    Sets& all = AllSets();
    const std::scoped_lock lock(all.mutex);
    all.made.push_back(this);
}

KeptThreads::~KeptThreads() {
    Sets& all = AllSets();
    const std::scoped_lock lock(all.mutex);
    std::erase(all.made, this);
}

void KeptThreads::EndAll() {
    g_isEnded = true;
    EndEverySet();
}

bool KeptThreads::MayStart() {
    return !g_isEnded && !g_isForking;
}

void KeptThreads::EndEverySet() {
    std::vector<KeptThreads*> sets;
    {
        // Copied so that the lock is free while End waits, since work still being finished may
        // make a set.
        Sets& all = AllSets();
        const std::scoped_lock lock(all.mutex);
        sets.assign(all.made.rbegin(), all.made.rend());
    }
    for (KeptThreads* set : sets) set->End();
}

void KeptThreads::BeforeFork() {
    g_isForking = true;
    EndEverySet();
}

void KeptThreads::AfterFork() {
    g_isForking = false;
}

}  // namespace Engine
