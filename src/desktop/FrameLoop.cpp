#include "desktop/FrameLoop.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>

#include "desktop/Browser.h"
#include "desktop/InputEvents.h"
#include "desktop/Mixer.h"
#include "desktop/Renderer.h"
#include "desktop/Rumble.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Desktop {
namespace {

using FloatSeconds = std::chrono::duration<float>;

constexpr float kLongestFrame = 0.1f;  ///< seconds
/// How long a paused game sleeps between looks at what it was sent. SDL turns a signal into a quit only when it looks
/// for events, so a signal that lands just before the wait, or on another thread, would otherwise wait for the next
/// event from the window, which a hidden window may never get.
constexpr int kPausedLookMs = 100;
/// A little ahead of the target, so that a display of that very rate sets the pace.
constexpr float kPaceLead = 0.995f;

void ReportLocale() {
    // The process itself keeps the C locale, in which its files are read and written.
    if (const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        Platform::SetDecimalMark(nl_langinfo_l(RADIXCHAR, numbers));
        freelocale(numbers);
    }
    const Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
    if (!locale || !locale->language) return;
    Platform::SetSystemLocale(locale->country ? fmt::format("{}_{}", locale->language, locale->country)
                                              : locale->language);
}

/// While it lives, SIGHUP (a closed terminal, a logout), which SDL leaves to end the game at once, comes as SIGTERM,
/// which SDL turns into a quit. A game started with hang-ups ignored goes on ignoring them.
class HangUpAsTermination {
public:
    HangUpAsTermination() {
        struct sigaction action {};
        action.sa_handler = [](int) { kill(getpid(), SIGTERM); };
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (sigaction(SIGHUP, nullptr, &m_previous) == 0 && m_previous.sa_handler != SIG_IGN)
            m_isInstalled = sigaction(SIGHUP, &action, nullptr) == 0;
    }
    HangUpAsTermination(const HangUpAsTermination&) = delete;
    HangUpAsTermination& operator=(const HangUpAsTermination&) = delete;
    ~HangUpAsTermination() {
        if (m_isInstalled) sigaction(SIGHUP, &m_previous, nullptr);
    }

private:
    struct sigaction m_previous {};
    bool m_isInstalled = false;
};

class FrameLoop : public Tracked {
public:
    explicit FrameLoop(const WindowedRun& run) : m_window(run.title) {
        m_window.SetIcon(Sprite::Load(run.icon));
        SDL_ShowWindow(m_window.Handle());
        ReportLocale();
        ReportSize();
        Platform::PagesOpened().Add(this, [this](const std::string& address) { m_browser.Open(address); });
        m_runtime.Launch(run.firstScene);
    }

    void Run() {
        RunFrame();
        m_rumble.emplace();  // looking for controllers is slow, and need not hold up the first picture
        while (!m_runtime.IsQuitRequested()) {
            SDL_Event event;
            if (m_runtime.IsPaused() && SDL_WaitEventTimeout(&event, kPausedLookMs)) Handle(event);
            while (SDL_PollEvent(&event)) Handle(event);
            if (m_window.Lost() != WindowWatch::Loss::Nothing) QuitForLostWindow();
            m_browser.Poll();
            if (m_runtime.IsPaused() || m_runtime.IsQuitRequested()) continue;
            RunFrame();
            WaitForNextFrame();
        }
        m_runtime.Quit();
    }

private:
    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) m_runtime.RequestQuit();
        if (event.type == SDL_WINDOWEVENT) Handle(event.window);
        if (const std::optional<InputEvent> input = ToInputEvent(event, m_window.Size())) Input::Inject(*input);
        m_rumble->Handle(event);
    }

    /// As on a hang-up: the quit notice saves, before the program ends with success.
    void QuitForLostWindow() {
        if (m_runtime.IsQuitRequested()) return;
        const bool isConnection = m_window.Lost() == WindowWatch::Loss::Connection;
        Log::Info("{}: the game quits", isConnection ? "the display's connection is lost" : "the window was destroyed");
        m_runtime.RequestQuit();
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return ReportSize();
            case SDL_WINDOWEVENT_FOCUS_GAINED: return m_runtime.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return m_runtime.SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
        }
    }

    void SetPaused(bool paused) {
        if (paused == m_runtime.IsPaused()) return;
        m_mixer.SetPaused(paused);
        m_runtime.SetPaused(paused);
        // While SDL watches controllers it polls, where it could sleep.
        SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, paused ? "0" : "1");
        KeepScreenAwake();
        m_frameBegan = Clock::now();
    }

    void ReportSize() {
        glm::ivec2 pixels;
        SDL_GetRendererOutputSize(m_renderer.Handle(), &pixels.x, &pixels.y);
        Screen::Resize(pixels);
    }

    void KeepScreenAwake() {
        const bool awake = Platform::IsScreenKeptAwake() && !m_runtime.IsPaused();
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    void RunFrame() {
        const Clock::time_point before = std::exchange(m_frameBegan, Clock::now());
        const bool wasLoading = Scenes::IsLoading();
        m_runtime.Step(std::min(FloatSeconds(m_frameBegan - before).count(), kLongestFrame));
        const bool isNewScene = Time::Frame() == 1 || (wasLoading && !Scenes::IsLoading());
        if (isNewScene) {
            m_renderer.WarmScene();
        } else {
            m_renderer.WarmNew();
        }

        KeepScreenAwake();
        m_renderer.Draw(DrawList::Build(), isNewScene ? Patience::NewScene : Patience::InPlay);
        SDL_RenderPresent(m_renderer.Handle());
    }

    void WaitForNextFrame() {
        const int rate = Platform::TargetFrameRate() > 0 ? Platform::TargetFrameRate() : m_window.RefreshRate();
        const auto period = std::chrono::duration_cast<Clock::duration>(FloatSeconds(kPaceLead / float(rate)));
        m_frameDue = std::max(m_frameDue + period, Clock::now());
        std::this_thread::sleep_until(m_frameDue);
    }

    Runtime& m_runtime = Runtime::Current();
    Window m_window;
    HangUpAsTermination m_hangUp;
    Renderer m_renderer{m_window.Handle()};
    Mixer m_mixer;
    std::optional<Rumble> m_rumble;
    Browser m_browser;
    Clock::time_point m_frameBegan = Clock::now(), m_frameDue;
};

}  // namespace

void RunInWindow(const WindowedRun& run) {
    FrameLoop(run).Run();
}

}  // namespace Desktop
