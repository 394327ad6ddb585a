/*
 * Lights the stars up to the clicked one in turn, then hides the panel, and opens the store page
 * if the last star was clicked.
 */
#include "shell/ui/UIReview.h"

#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

using namespace Engine;
using namespace Shell;

void UIReview::OnCreate() {
    Bind(btnClose, {this, &UIReview::OnClickClose});
    for (int i = 0; i < std::ssize(btnStars); ++i) Bind(btnStars[i], {this, [this, i] { OnClickStar(i); }});
    ShowPips(objStars, 0);
}

Routine UIReview::coLightStars(int index) {
    constexpr float kStarInterval = 0.07f;  ///< seconds
    const int count = int(btnStars.size());
    for (int i = 0; i < count; ++i) {
        Show(objStars.at(i), i <= index);
        co_await Seconds{kStarInterval};
    }
    Hide();
    // With five stars, index 4 passes this test and index 3 doesn't.
    if (index + 1 == count) Platform::OpenPage(Resources::Setting("store_url"));
}
