/*
 * Runs coroutines across frames and makes delayed calls. Each await notes on the RunningRoutine
 * when it may go on, and ResumeDue checks those notes against the clock in the matching Step.
 * Calls wait in a queue by time until CallDue makes them. Stopped routines stay listed until the
 * end of the frame.
 */
#include "engine/routines/Scheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/Guarded.h"

namespace Engine {
namespace {

/// Lets a wait of a whole number of frames end on that frame, whichever way the sums have rounded.
constexpr double kTimeSlack = 1e-6;

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    m_running->WaitFor(Phase::Routines, 0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    m_running->WaitFor(Phase::EndOfFrame, 0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    m_running->WaitFor(Phase::Routines, wait.seconds);
    return {};
}

// Only stacks the inner routine. Resume sees the stack grow and runs it at once, in the same
// frame.
std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    m_running->stack.push_back(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto running = m_running.lock();
    return running && !running->isStopped;
}

void RoutineHandle::Stop() {
    if (const auto running = m_running.lock()) running->Stop();
}

void Detail::RunningRoutine::WaitFor(Phase resumeIn, float seconds) {
    phase = resumeIn;
    // Outside EndOfFrame, even a wait of 0 seconds lasts until the next frame. With frames of 0.1
    // s, a wait of 0.5 s begun in frame 10 at 2.0 s gives frame 11 and time 2.5, and ends in frame
    // 15.
    frame = Time::Frame() + (resumeIn == Phase::EndOfFrame ? 0 : 1);
    time = Time::Elapsed() + seconds;
}

void Detail::RunningRoutine::Resume() {
    std::exception_ptr error;
    // While this is set, Stop only raises the flag, because popping the stack would take away the
    // coroutine that is running.
    isResuming = true;
    while (!isStopped) {
        const Routine::Coroutine top = stack.back().m_coroutine;
        const std::size_t depth = stack.size();
        top.promise().m_running = this;
        top.resume();
        if (top.done()) {
            // Taken before the pop lets go of the routine that holds it. An error ends the whole
            // stack: the routines below are not resumed and cannot catch it.
            error = top.promise().m_error;
            stack.pop_back();
            isStopped = isStopped || error || stack.empty();
        } else if (stack.size() == depth) {
            break;
        }
    }
    isResuming = false;

    if (isStopped) Stop();
    if (error) Guarded(owner, [&] { std::rethrow_exception(error); });
}

void Detail::RunningRoutine::Stop() {
    isStopped = true;
    while (!isResuming && !stack.empty()) stack.pop_back();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<Detail::RunningRoutine>();
    running->owner = owner;
    running->stack.push_back(std::move(routine));
    std::erase_if(owner.m_routines, [](const auto& other) { return other->isStopped; });
    owner.m_routines.push_back(running);
    m_routines.push_back(running);
    // Both lists have the routine before it first runs, so that its own code can already stop it
    // through the owner.
    running->Resume();
    return RoutineHandle(running);
}

void Scheduler::Schedule(Component& owner, std::string_view name, float seconds, std::function<void()> call) {
    owner.m_calls.push_back(std::make_shared<Detail::DelayedCall>(Detail::DelayedCall{&owner, name, std::move(call)}));
    m_appointments.push({Time::Elapsed() + seconds, m_nextSerial++, owner.m_calls.back()});
}

void Scheduler::Step(Phase phase) {
    if (phase == Phase::Routines) {
        ResumeDue(phase);
        CallDue();
    } else if (phase == Phase::EndOfFrame) {
        ResumeDue(phase);
        std::erase_if(m_routines, [](const auto& routine) { return routine->isStopped; });
    }
}

void Scheduler::ResumeDue(Phase phase) {
    const std::uint64_t frame = Time::Frame();
    const double now = Time::Elapsed() + kTimeSlack;
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        Detail::RunningRoutine& routine = *m_routines[i];
        if (!routine.isStopped && routine.phase == phase && routine.frame <= frame && routine.time <= now) {
            routine.Resume();
        }
    }
}

void Scheduler::CallDue() {
    // Gathered first, so that a call which schedules itself again waits for the next frame.
    std::vector<std::weak_ptr<Detail::DelayedCall>> due;
    const double now = Time::Elapsed() + kTimeSlack;
    for (; !m_appointments.empty() && m_appointments.top().time <= now; m_appointments.pop()) {
        due.push_back(m_appointments.top().call);
    }
    for (const auto& pending : due) {
        if (const auto call = pending.lock()) {
            // The call leaves its owner's list before it is made; the local pointer keeps it alive
            // until it returns.
            std::erase(call->owner->m_calls, call);
            Guarded(call->owner, call->call);
        }
    }
}

}  // namespace Engine
