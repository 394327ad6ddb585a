#pragma once

/// Whether the park is shown flat from above (the default) or in 3D. The game manager sets it from its
/// `USE_2D`, for the code below it that must know.
namespace Presentation {

bool Is2D();
void Set2D(bool is2D);

}  // namespace Presentation
