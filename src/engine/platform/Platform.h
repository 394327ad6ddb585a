#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// What the game knows of, and asks of, the device that it runs on. Without a window the wishes are only kept.
namespace Engine::Platform {

enum class Kind { Desktop, Android, IPhone };

Kind CurrentKind();

/// Frames a second; 0 or less leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

bool IsScreenKeptAwake();
void KeepScreenAwake(bool awake);

/// Such as "pt_BR". The platform sets it before the launch; it is "en" until then.
const std::string& SystemLocale();
void SetSystemLocale(std::string locale);
/// For numbers that the player reads. The platform sets it before the launch; it is "." until then.
const std::string& DecimalMark();
void SetDecimalMark(std::string mark);

/// Opens an http or https address, or an .html page among the assets, and nothing else.
/// An empty address is passed over, and any other is logged.
void OpenPage(std::string_view address);
/// Raised with the full address of each page that may be opened, for whoever has a browser.
Event<const std::string&>& PagesOpened();
/// For whoever has a browser: that page could not be shown. PagesNotOpened is raised with it on the next frame.
void ReportPageNotOpened(std::string address);
Event<const std::string&>& PagesNotOpened();

}  // namespace Engine::Platform
