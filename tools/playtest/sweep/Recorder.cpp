/*
 * Plays the stage once on a MemoryDisk, and records the steps and the disk after each frame that
 * made some. The disk calls BeforeStep ahead of a step; for a chosen one FailInCopy forks, the
 * copy sees the step fail and plays on, and the sweep waits for its report before making the step
 * itself. AfterFrame follows each frame in both processes: the sweep records there and may throw
 * Enough, while the copy sends its images down the pipe and exits. Put and PutImage write that
 * message, and Take and TakeImage must read it in the same order.
 */
#include "playtest/sweep/Recorder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "park/economy/GameManager.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "playtest/Session.h"
#include "playtest/campaign/Bot.h"
#include "playtest/campaign/Referee.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace Playtest {
namespace {

/// How long a failed step's copy waits for the game's next save.
constexpr std::int64_t kRetryPatience = 600;  ///< frames

/// Breaks off the bot's turn.
struct Enough {};

// An image travels from a copy of the process as the files that differ from the one that both started with.

void Put(std::string& out, std::string_view bytes) {
    // The length goes in this machine's own byte order, as both ends are the same program: "ab"
    // becomes 8 bytes of length and 2 of text.
    const std::uint64_t size = bytes.size();
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out.append(bytes);
}

std::string Take(std::string_view& in) {
    std::uint64_t size = 0;
    if (in.size() < sizeof size) throw std::runtime_error("a copy of the sweep sent a cut message");
    std::memcpy(&size, in.data(), sizeof size);
    in.remove_prefix(sizeof size);
    if (in.size() < size) throw std::runtime_error("a copy of the sweep sent a cut message");
    std::string bytes(in.substr(0, size));
    in.remove_prefix(size);
    return bytes;
}

// Sends a count, then a name, a sign and contents for each file that differs. A removed file sends
// empty contents, so that TakeImage can always read three parts.
void PutImage(std::string& out, const DiskImage& image, const DiskImage& base) {
    std::string changes;
    std::uint64_t count = 0;
    for (const auto& [name, contents] : image) {
        if (const auto old = base.find(name); old != base.end() && *old->second == *contents) continue;
        Put(changes, name), Put(changes, "+"), Put(changes, *contents), ++count;
    }
    for (const auto& [name, contents] : base) {
        if (!image.contains(name)) Put(changes, name), Put(changes, "-"), Put(changes, {}), ++count;
    }
    Put(out, std::to_string(count));
    // Appended bare, without a length of its own, since it is already a row of Put parts.
    out += changes;
}

// `image` comes in as the base and has to equal the one that PutImage compared with, or files that
// were left out as unchanged come back wrong.
DiskImage TakeImage(std::string_view& in, DiskImage image) {
    for (std::uint64_t count = std::stoull(Take(in)); count > 0; --count) {
        const std::string name = Take(in), change = Take(in);
        std::string contents = Take(in);
        if (change == "+") {
            image[name] = std::make_shared<const std::string>(std::move(contents));
        } else {
            image.erase(name);
        }
    }
    return image;
}

void WriteAll(int pipe, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(pipe, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        // Seen by the sweep as a copy that "exited with 3". _exit runs no destructors; ~Recorder
        // here would delete the folder that the sweep still uses.
        if (count <= 0) _exit(3);
        bytes.remove_prefix(std::size_t(count));
    }
}

std::string ReadAll(int pipe) {
    std::string bytes;
    char block[65536];
    for (;;) {
        const ssize_t count = read(pipe, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw std::system_error(errno, std::generic_category(), "a copy of the sweep");
        // The end comes only once every writing end is closed, which is why FailInCopy closes the
        // sweep's own before reading.
        if (count == 0) return bytes;
        bytes.append(block, std::size_t(count));
    }
}

class Recorder {
public:
    explicit Recorder(const RecordingOptions& options)
        : m_options(options),
          m_recording{.frameEnds = {{-1, {}}}},
          m_folder(MakeTemporaryFolder()),
          m_disk(DiskIn(m_folder, *this)),
          m_session(options.seed, m_folder, [this] { return std::make_unique<MemoryFileSystem>(m_disk); }) {}
    // The disk's callback and the lambdas of m_session and m_hand hold this object's address.
    Recorder(const Recorder&) = delete;

    ~Recorder() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    Recording Run() {
        try {
            PlayTheStage(m_session, m_bot, m_referee);
        } catch (Enough) {
        }
        m_recording.isCleared = IsInStage() && GameManager::Instance().IsStageClear();
        m_recording.zones = IsInStage() ? UnlockZoneManager::Instance().UnlockZoneId() : 0;
        m_recording.seconds = m_hand.Now();
        // Must be set before the recording is moved out: a step made while the session ends would
        // otherwise be checked against the emptied list and throw.
        m_isOver = true;
        return std::move(m_recording);
    }

private:
    /// The state of a copy of the process whose step failed.
    struct Copy {
        int pipe;
        std::int64_t frame;
        DiskImage before;  ///< as it was when the copy was made
        std::optional<DiskImage> atFrameEnd;
        std::int64_t stepsAtFrameEnd = 0;
    };

    // Returns whether the step may succeed. In the copy only the chosen step fails, and nothing
    // more is recorded or forked.
    bool BeforeStep(std::int64_t number, const DiskStep& step) {
        if (m_copy || m_isOver) return true;
        // Keeps a step's number equal to its index in both `steps` and `frameOfStep`.
        if (number != std::int64_t(m_recording.steps.size())) throw std::logic_error("a step went unrecorded");
        m_recording.steps.push_back(step);
        m_recording.frameOfStep.push_back(m_frame);
        m_madeSteps = true;
        // With failFrom 2 and failEvery 3, steps 2, 5 and 8 are chosen.
        const bool isChosen = m_options.failEvery > 0 && number >= m_options.failFrom &&
                              (number - m_options.failFrom) % m_options.failEvery == 0;
        return !isChosen || FailInCopy(number);
    }

    /// True in the sweep itself, which goes on as if nothing had happened. False in the copy, which fails.
    bool FailInCopy(std::int64_t number) {
        int ends[2];
        if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        // Text still in the buffers would be inherited by the copy, and could be printed twice.
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t copy = fork();
        if (copy < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (copy == 0) {
            close(ends[0]);
            Log::SetSink([](Log::Level, std::string_view) {});
            // The step is not made yet, so this is the disk without it. The sweep's own image
            // stays the same until BeforeStep returns, and so serves as the base when the message
            // is read.
            m_copy = Copy{ends[1], m_frame, m_disk->image};
            return false;
        }
        close(ends[1]);
        // Read before waiting: a message larger than the pipe holds would block the copy, and
        // waitpid would never return.
        const std::string message = ReadAll(ends[0]);
        close(ends[0]);
        int status = 0;
        while (waitpid(copy, &status, 0) < 0 && errno == EINTR) {
        }
        FailedStep failed{number, {}, std::nullopt, {}};
        // After a bad end the message may be cut or absent, so it is not read and the images stay
        // empty.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            failed.crash = WIFSIGNALED(status) ? fmt::format("ended by signal {}", WTERMSIG(status))
                                               : fmt::format("exited with {}", WEXITSTATUS(status));
            m_recording.failures.push_back(std::move(failed));
            return true;
        }
        std::string_view in = message;
        failed.atFrameEnd = TakeImage(in, m_disk->image);
        if (Take(in) == "retried") {
            const std::int64_t frame = std::stoll(Take(in));
            failed.afterRetry = FrameEnd{frame, TakeImage(in, m_disk->image)};
        }
        m_recording.failures.push_back(std::move(failed));
        return true;
    }

    void AfterFrame() {
        if (m_copy) return AfterFrameInCopy();
        // Comes before the count goes up, so that the frame matches frameOfStep, and before Enough
        // can be thrown, so that the last frame is recorded too.
        if (m_madeSteps) m_recording.frameEnds.push_back({m_frame, m_disk->image});
        m_madeSteps = false;
        ++m_frame;
        if (m_referee) m_referee->AfterFrame();
        if (!IsInStage()) return;
        if (GameManager::Instance().IsStageClear()) throw Enough{};
        if (m_options.zones > 0 && UnlockZoneManager::Instance().UnlockZoneId() >= m_options.zones) {
            throw Enough{};
        }
    }

    // The first call, at the end of the failed step's frame, only notes the disk. A later one
    // reports once the disk has seen another step or patience runs out: a failure in frame 100 is
    // given up at the end of frame 701.
    void AfterFrameInCopy() {
        Copy& copy = *m_copy;
        if (!copy.atFrameEnd) {
            copy.atFrameEnd = m_disk->image;
            copy.stepsAtFrameEnd = m_disk->steps;
        } else if (m_disk->steps > copy.stepsAtFrameEnd || m_frame - copy.frame > kRetryPatience) {
            std::string message;
            PutImage(message, *copy.atFrameEnd, copy.before);
            if (m_disk->steps > copy.stepsAtFrameEnd) {
                Put(message, "retried");
                Put(message, std::to_string(m_frame));
                PutImage(message, m_disk->image, copy.before);
            } else {
                Put(message, "not retried");
            }
            WriteAll(copy.pipe, message);
            _exit(0);
        }
        ++m_frame;
    }

    static std::shared_ptr<MemoryDisk> DiskIn(const fs::path& folder, Recorder& recorder) {
        auto disk = std::make_shared<MemoryDisk>();
        disk->root = folder;
        // Only the reference is kept here, as the recorder is still being built; the first call
        // comes when the session writes.
        disk->beforeStep = [&recorder](std::int64_t number, const DiskStep& step) {
            return recorder.BeforeStep(number, step);
        };
        return disk;
    }

    // BeforeStep already runs while m_session is being made, so every member it uses must be
    // declared above m_session.
    RecordingOptions m_options;
    Recording m_recording;
    std::int64_t m_frame = 0;
    bool m_madeSteps = false;
    bool m_isOver = false;  ///< what the end of the play writes is left out
    std::optional<Copy> m_copy;
    // The session writes as soon as it is made.
    fs::path m_folder;
    std::shared_ptr<MemoryDisk> m_disk;
    Session m_session;
    Hand m_hand{[this] {
        m_session.Step();
        AfterFrame();
    }};
    Bot m_bot{m_hand};
    std::optional<Referee> m_referee;
};

}  // namespace

void PlayTheStage(Session& session, Bot& bot, std::optional<Referee>& referee) {
    const double infinity = std::numeric_limits<double>::infinity();
    session.Launch();
    while (!IsInStage()) bot.Play(infinity);
    // Made in the caller's optional, where the frame callback can reach it, and only once there is
    // a stage.
    referee.emplace(session, false);
    while (!referee->HasGivenUp()) bot.Play(infinity);
}

Recording Record(const RecordingOptions& options) {
    return Recorder(options).Run();
}

}  // namespace Playtest
