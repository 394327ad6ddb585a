/*
 * Opens a page through Desktop::Browser with a fake xdg-open in place of the real one, and checks
 * that the address is reported when the opener fails or is absent, and not when it exits with 0.
 * The browser is polled until it stops waiting; the report may only come with the Step after that.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "desktop/Browser.h"
#include "engine/platform/Platform.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The desktop's opener, as a script that ends with `exitCode`; none at all when it is negative.
class FakeOpener {
public:
    explicit FakeOpener(int exitCode) : m_path(std::getenv("PATH")) {
        if (exitCode >= 0) {
            const std::filesystem::path script = m_folder.Path() / "xdg-open";
            std::ofstream(script) << "#!/bin/sh\nexit " << exitCode << "\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        // The folder replaces the whole PATH, so that with a negative exit code no installed
        // xdg-open is found instead. The script still runs, as it names its shell by an absolute
        // path.
        setenv("PATH", m_folder.Path().c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", m_path.c_str(), 1); }

private:
    TempFolder m_folder;
    std::string m_path;
};

class BrowserTest : public EngineTest {};

TEST_F(BrowserTest, APageThatNoProgramShowsIsReportedOnTheNextFrame) {
    const std::pair<int, bool> cases[] = {{0, false}, {3, true}, {-1, true}};
    for (const auto& [exitCode, isReported] : cases) {
        SCOPED_TRACE(exitCode);
        std::vector<std::string> reported;
        Platform::PagesNotOpened().Add(&m_owner, [&](const std::string& address) { reported.push_back(address); });
        Desktop::Browser browser;
        const FakeOpener opener(exitCode);
        browser.Open("https://example.org/a b;ls");
        // At most 500 waits of 10 ms, about five seconds, for the script to end.
        for (int wait = 0; wait < 500 && browser.IsWaiting(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            browser.Poll();
        }
        EXPECT_FALSE(browser.IsWaiting());
        EXPECT_THAT(reported, IsEmpty()) << "not before the next frame";
        Step();
        if (isReported) {
            EXPECT_THAT(reported, ElementsAre("https://example.org/a b;ls"));
        } else {
            EXPECT_THAT(reported, IsEmpty());
        }
        Platform::PagesNotOpened().RemoveAll(&m_owner);
    }
}

}  // namespace
