/*
 * Turns a sprite into scene objects: one renderer for a plain picture, or an object for each part,
 * with an Animator if the sprite names a clip set. The parts carry their ids as names, by which
 * ClipDriver finds them.
 */
#include "engine/animation/Figure.h"

#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

void BuildParts(Object& figure, const Sprite& picture) {
    const std::span<const Sprite::Part> parts = picture.Parts();
    std::vector<Object*> objects;
    for (const Sprite::Part& part : parts) {
        const Vec2 offset = (part.pivot - picture.Pivot()) / Sprite::kPixelsPerUnit;
        Object& object = figure.AddChild(part.id, {offset.x, 0, offset.y});
        if (!part.isMarker) {
            auto& renderer = object.AddComponent<SpriteRenderer>();
            renderer.m_sprite = Sprite::Load(picture.Path() + '#' + part.id);
            // Markers take a number as well: a part, a marker and a part give the orders 0 and 2.
            renderer.m_sortingOrder = int(objects.size());
            // ClipDriver::Bind later takes this as the part's visibility at rest.
            renderer.SetEnabled(!part.hiddenAtRest);
        }
        // Markers included, so that the indexes match `parts` in the loop below.
        objects.push_back(&object);
    }

    // Afterwards, because a part may hang from one that is drawn later.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto parent = std::ranges::find(parts, parts[i].parent, &Sprite::Part::id);
        if (parent == parts.end()) continue;
        const Vec2 offset = (parts[i].pivot - parent->pivot) / Sprite::kPixelsPerUnit;
        objects[i]->SetParent(objects[parent - parts.begin()], Keep::Local);
        // Measured anew, from the parent's pivot instead of the figure's.
        objects[i]->SetLocalPosition({offset.x, 0, offset.y});
    }
}

}  // namespace

// Null does not mean that nothing was built: a picture without a clip set is drawn all the same.
Animator* BuildFigure(Object& object, const Sprite& picture, int sortingOrder) {
    if (!picture) return nullptr;
    if (picture.Parts().empty()) {
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.m_sprite = picture;
        renderer.m_sortingOrder = sortingOrder;
        return nullptr;
    }

    object.AddComponent<SortingGroup>().m_sortingOrder = sortingOrder;
    BuildParts(object, picture);
    if (picture.ClipSet().empty()) return nullptr;
    auto& animator = object.AddComponent<Animator>();
    animator.m_clips = ClipSet::Load(picture.ClipSet());
    // The longer side, so that the reach covers the picture from any pivot within it.
    animator.m_reach = std::max(picture.Size().x, picture.Size().y) / Sprite::kPixelsPerUnit;
    return &animator;
}

}  // namespace Engine
