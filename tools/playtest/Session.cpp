/*
 * Runs the game frame by frame on a locked save folder. The constructor takes the folder and calls
 * Start, which builds the runtime and installs file system, services and game; Launch or
 * LaunchInto then opens the first scene, and Step and RunFor move it on. Restart builds a new
 * runtime on the same folder. The free functions at the end work on the game's global managers, so
 * they need a stage that is running.
 */
#include "playtest/Session.h"

#include <cstdlib>

#include "content/Game.h"
#include "desktop/services/DesktopServices.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "park/unlocks/UnlockZone.h"
#include "shell/ui/PanelTemplateManager.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace Playtest {
namespace {

class AlwaysOnline final : public Network {
public:
    Reachability CurrentReachability() const override { return Reachability::LocalNetwork; }
};

}  // namespace

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "fernhollow-playtest-XXXXXX";
    // mkdtemp makes the folder and writes its unique name over the X's in place, so pattern then
    // holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// The members are set in the order of their declaration: a temporary folder is made before the
// lock is taken in it. saveDir is copied, not moved, because m_ownsSaveDir still reads it
// afterwards.
Session::Session(std::uint64_t seed, fs::path saveDir, FileSystemMaker files, Saving saving)
    : m_options{.assetsDir = DefaultAssetsDir(),
                .saveDir = saveDir.empty() ? MakeTemporaryFolder() : saveDir,
                .seed = seed},
      m_ownsSaveDir(saveDir.empty()),
      m_lock(m_options.saveDir),
      m_files(std::move(files)),
      m_saving(saving) {
    Start();
    Localization::SetLanguage(Localization::Languages().front().name);
    m_previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) m_warnings.emplace_back(line);
        if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", m_errors.emplace_back(line));
    });
}

Session::~Session() {
    // The runtime goes first, while its folder still exists and the sink can still collect what it
    // logs on the way out.
    m_runtime.reset();
    Log::SetSink(std::move(m_previousSink));
    std::error_code ignored;
    if (m_ownsSaveDir) fs::remove_all(m_options.saveDir, ignored);
}

void Session::Start() {
    // Destroys the old runtime before making the new one, so two do not exist at once.
    m_runtime.emplace(m_options);
    // A given maker wins over Quick. With neither, the runtime keeps the file system it came with.
    if (m_files) {
        SaveFolder::UseFileSystem(m_files());
    } else if (m_saving == Saving::Quick) {
        SaveFolder::UseFileSystem(std::make_unique<UnflushedFileSystem>());
    }
    if (m_saving == Saving::AsTheGameDoes) SaveFolder::CommitFramesBeside();
    Desktop::InstallServices(std::make_unique<AlwaysOnline>());
    Content::InstallGame();
}

void Session::Launch() {
    m_runtime->Launch(Content::kFirstScene);
}

void Session::Restart() {
    m_runtime->Quit();
    // Read while the old runtime still stands, so the clock goes on from there. The seed moves on
    // as well, say from 5 to 6, so the new launch does not repeat the old one's chances.
    m_options.startTime = Time::Now();
    ++m_options.seed;
    Start();
    Launch();
}

void Session::LaunchInto(int stage, int zones) {
    constexpr float kLoadingTime = 2;  ///< seconds
    // These saves must be written before Launch, which starts the game on them.
    EncryptedPreferences::SaveString("IsPolicyAndTermsAgreed", "Agreed");
    EncryptedPreferences::SaveInt("LastPlayStage", stage);
    Game::SaveManager::Instance().SaveUnlockInfo(stage, {zones});
    Launch();
    RunFor(kLoadingTime);
    if (!IsInStage()) throw std::runtime_error(fmt::format("stage {} did not start", stage));
}

void Session::RunFor(float seconds) {
    // Rounds to the nearest whole frame; less than half a step runs none.
    for (long frames = std::lround(seconds / Runtime::kHeadlessStep); frames > 0; --frames) Step();
}

bool IsInStage() {
    return GameManager::IsValid() && !Scenes::IsLoading();
}

void GrantZone(UnlockZone& zone) {
    zone.GetObject().SetActive(false);
    zone.Unlock();
}

void HireEveryWorker() {
    Game::WorkerManager& staff = Game::WorkerManager::Instance();
    for (const auto& [id, row] : Game::CReferenceManager::Instance().GetRefWorker()) {
        if (Game::ListsStage(row.OpenStage, GameManager::Instance().Stage())) staff.UnlockWorker(&row);
    }
    staff.ActiveUnlockedWorker();
}

void HidePanels() {
    for (const auto& [name, panel] : PanelTemplateManager::Instance().GetTemplatePool()) {
        if (panel && name != "Canvas_Ingame") panel->SetActive(false);
    }
}

}  // namespace Playtest
