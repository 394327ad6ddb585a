/*
 * Keeps the game's wishes and the device's settings in one Device system, which the getters and
 * setters read and write. OpenPage checks an address and raises it for whoever listens to
 * PagesOpened. A page that fails comes back through ReportPageNotOpened and waits in Device until
 * the Services phase raises it.
 */
#include "engine/platform/Platform.h"

#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace Engine::Platform {
namespace {

struct Device : System {
    void Step(Phase phase) override {
        if (phase != Phase::Services) return;
        // The list is emptied before the first address is raised, so a handler that reports
        // another page adds to a fresh list for the next step and does not disturb this loop.
        for (const std::string& address : std::exchange(notOpened, {})) pagesNotOpened.Raise(address);
    }

    int targetFrameRate = 60;
    bool keptAwake = false;
    std::string locale = "en";
    std::string decimalMark = ".";
    Event<const std::string&> pagesOpened, pagesNotOpened;
    std::vector<std::string> notOpened;  ///< until the next frame
};

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (unsigned char letter : std::filesystem::absolute(file).string()) {
        const bool isPlain =
            std::isalnum(letter) || std::string_view("/-_.").find(char(letter)) != std::string_view::npos;
        address += isPlain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    }
    return address;
}

}  // namespace

Kind CurrentKind() {
    return Kind::Desktop;
}

int TargetFrameRate() {
    return GetSystem<Device>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    GetSystem<Device>().targetFrameRate = framesPerSecond;
}

bool IsScreenKeptAwake() {
    return GetSystem<Device>().keptAwake;
}

void KeepScreenAwake(bool awake) {
    GetSystem<Device>().keptAwake = awake;
}

const std::string& SystemLocale() {
    return GetSystem<Device>().locale;
}

void SetSystemLocale(std::string locale) {
    GetSystem<Device>().locale = std::move(locale);
}

const std::string& DecimalMark() {
    return GetSystem<Device>().decimalMark;
}

void SetDecimalMark(std::string mark) {
    GetSystem<Device>().decimalMark = std::move(mark);
}

void OpenPage(std::string_view address) {
    // Tested first, so a web address that ends in .html is not looked for among the assets.
    if (address.starts_with("http://") || address.starts_with("https://")) {
        PagesOpened().Raise(std::string(address));
    } else if (address.ends_with(".html") && Resources::Exists(address)) {
        PagesOpened().Raise(FileAddress(Runtime::Current().Options().assetsDir / address));
    } else if (!address.empty()) {
        Log::Error("\"{}\" is neither a web address nor a page among the assets", address);
    }
}

Event<const std::string&>& PagesOpened() {
    return GetSystem<Device>().pagesOpened;
}

void ReportPageNotOpened(std::string address) {
    GetSystem<Device>().notOpened.push_back(std::move(address));
}

Event<const std::string&>& PagesNotOpened() {
    return GetSystem<Device>().pagesNotOpened;
}

}  // namespace Engine::Platform
