#pragma once

namespace Engine {

/// A set of threads that is kept from one task to the next for as long as its owner lives, such as the text painters
/// or the tile builders. The owner starts them when it first has work for them, if MayStart allows, and otherwise does
/// the work on the thread that gives it.
///
/// EndAll ends the threads of every set. Each program calls it on its way out of main, so that no thread is at work
/// while the statics that its tasks use are destroyed. A fork calls it too, so that the copy counts on no kept thread
/// that it lacks and finds no lock that one held; the process and its copy each start threads again as they need them.
/// Neither is for a thread of a set, which would wait for itself.
class KeptThreads {
public:
    KeptThreads(const KeptThreads&) = delete;
    KeptThreads& operator=(const KeptThreads&) = delete;

    /// Ends the threads of every set, the set made last first, each once the work that it was given is done. From
    /// then on no set starts a thread.
    static void EndAll();
    /// False once EndAll has begun, and while a fork is being made.
    static bool MayStart();

protected:
    KeptThreads();
    ~KeptThreads();

    /// Returns once the set's threads have ended, after all the work given them, that which they give themselves
    /// meanwhile included.
    virtual void End() = 0;

private:
    static void EndEverySet();
    static void BeforeFork();
    static void AfterFork();
};

}  // namespace Engine
