#pragma once

#include <functional>
#include <string_view>

namespace Playtest {

class Session;

/// Launches the session, and calls `look` with the bare park and then with each panel in turn open on the screen,
/// filled with real data.
void ShowEachPanel(Session& session, const std::function<void(std::string_view name)>& look);

}  // namespace Playtest
