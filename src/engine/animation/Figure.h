#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Makes `object` show a picture, sorted as one thing by `sortingOrder`. A cut-out gets one object for
/// each part, named by the part's id and ordered 0, 1, 2 ... inside a SortingGroup, and, when it names a
/// clip set, the Animator that is returned. A plain picture gets a SpriteRenderer, and null is returned.
Animator* BuildFigure(Object& object, const Sprite& picture, int sortingOrder = 0);

}  // namespace Engine
