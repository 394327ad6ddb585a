/*
 * Finds pictures by path and keeps their measures. A lookup goes to the cache first. On a miss it
 * parses the SVG's outline with GLib, or, for a path with a `#`, finds the whole file's sprite and
 * takes the part from it. The result, empty or not, is stored under its path and added to the list
 * that CountRead and Read serve. Sprites share one immutable Data, so those found under the same
 * path compare equal.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <map>
#include <sstream>
#include <vector>

#include <glib.h>

#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/resources/Resources.h"

namespace Engine {

struct Sprite::Data {
    std::string path;
    Vec2 size, pivot;
    Borders borders;
    std::string clipSet;
    std::vector<Part> parts;
};

namespace {

/// An XML element's attributes.
struct Tag {
    std::map<std::string, std::string> attributes;
    bool isEmpty = true;

    std::string Text(const std::string& name) const {
        const auto match = attributes.find(name);
        return match == attributes.end() ? "" : match->second;
    }

    template <std::size_t Count>
    std::optional<std::array<float, Count>> Numbers(const std::string& name) const {
        // An absent attribute reads as an empty text, and one number too few fails the whole list.
        // What follows the last number is ignored, so "64px" gives 64.
        std::istringstream text(Text(name));
        // Keeps the decimal point a point whatever the program's locale is.
        text.imbue(std::locale::classic());
        std::array<float, Count> numbers{};
        for (float& number : numbers) text >> number;
        return text ? std::optional(numbers) : std::nullopt;
    }

    /// From the bottom-left corner; the centre when absent.
    Vec2 Pivot(Vec2 size) const {
        const auto pivot = Numbers<2>("data-pivot");
        // The file counts y downwards. In a picture 96 high, a pivot of "32 90" becomes (32, 6).
        return pivot ? Vec2((*pivot)[0], size.y - (*pivot)[1]) : size / 2.0f;
    }
};

/// Deeper than any picture of ours, and deeper than the rasteriser takes.
constexpr int kDeepestElement = 256;

/// As much of an SVG file as holds its measures.
struct Outline {
    Tag root;
    std::vector<Tag> parts;
    bool inPart = false;
    int depth = 0;  ///< of the element being read, 1 for the root
};

void OnElement(GMarkupParseContext*, const char* name, const char** names, const char** values, void* target,
               GError** error) {
    Outline& outline = *static_cast<Outline*>(target);
    // Counted before any return, since the end handler takes one off for each element that closes.
    const int depth = ++outline.depth;
    if (depth > kDeepestElement) {
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "nested too deeply");
        return;
    }
    if (depth > 2) {
        // Whatever lies inside a part makes it more than a marker. `inPart` still speaks of the
        // last element at depth 2, which is the one around this.
        if (outline.inPart) outline.parts.back().isEmpty = false;
        return;
    }
    Tag tag;
    for (int i = 0; names[i]; ++i) tag.attributes[names[i]] = values[i];
    // Only a direct child of the root can be a part, and it needs both an id and a pivot. A group
    // without them is left out of the list, though it is still drawn with the whole picture.
    outline.inPart = depth == 2 && std::string_view(name) == "g" && tag.attributes.contains("id") &&
                     tag.attributes.contains("data-pivot");
    if (depth == 1) outline.root = tag;
    if (outline.inPart) outline.parts.push_back(std::move(tag));
}

std::optional<Outline> ReadOutline(const std::string& svg) {
    Outline outline;
    const GMarkupParser parser{.start_element = OnElement,
                               .end_element = [](GMarkupParseContext*, const char*, void* target, GError**) {
                                   --static_cast<Outline*>(target)->depth;
                               }};
    GMarkupParseContext* context = g_markup_parse_context_new(&parser, G_MARKUP_DEFAULT_FLAGS, &outline, nullptr);
    // The second call catches a file that breaks off with elements still open.
    const bool parsed = g_markup_parse_context_parse(context, svg.data(), gssize(svg.size()), nullptr) &&
                        g_markup_parse_context_end_parse(context, nullptr);
    g_markup_parse_context_free(context);
    return parsed ? std::optional(std::move(outline)) : std::nullopt;
}

struct SpriteCache : System {
    struct Entry {
        Sprite sprite;
        bool reported = false;
    };

    std::map<std::string, Entry, std::less<>> entries;
    std::vector<Sprite> read;  ///< in the order they were read
};

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite = Find(path);
    // Find has already made the entry, so this only flips its flag. A missing picture is therefore
    // logged once, even if Find met it earlier without a word.
    if (!sprite && !std::exchange(GetSystem<SpriteCache>().entries[std::string(path)].reported, true)) {
        Log::Error("the picture {} is missing or broken", path);
    }
    return sprite;
}

Sprite Sprite::Find(std::string_view path) {
    auto& entries = GetSystem<SpriteCache>().entries;
    if (const auto known = entries.find(path); known != entries.end()) return known->second.sprite;

    Sprite sprite;
    sprite.m_data = path.find('#') == std::string_view::npos ? ReadWhole(path) : ReadPart(path);
    // Empty results are stored too, so a missing file is not looked for again. For a part,
    // ReadPart has by now stored the whole file, which thus comes earlier in `read`.
    entries[std::string(path)].sprite = sprite;
    GetSystem<SpriteCache>().read.push_back(sprite);
    return sprite;
}

std::size_t Sprite::CountRead() {
    return GetSystem<SpriteCache>().read.size();
}

Sprite Sprite::Read(std::size_t index) {
    return GetSystem<SpriteCache>().read.at(index);
}

std::shared_ptr<const Sprite::Data> Sprite::ReadWhole(std::string_view path) {
    const std::optional<std::string> svg = Resources::ReadFile(fmt::format("art/{}.svg", path));
    const std::optional<Outline> outline = svg ? ReadOutline(*svg) : std::nullopt;
    if (!outline) return nullptr;
    const Tag& root = outline->root;
    const auto width = root.Numbers<1>("width"), height = root.Numbers<1>("height");
    if (!width || !height || width->front() <= 0 || height->front() <= 0) return nullptr;

    const Vec2 size(width->front(), height->front());
    // Without four readable numbers all borders are zero.
    const auto [left, top, right, bottom] = root.Numbers<4>("data-slice").value_or(std::array<float, 4>());
    Data data{std::string(path), size, root.Pivot(size), {left, top, right, bottom}, root.Text("data-clips")};
    for (const Tag& part : outline->parts) {
        data.parts.push_back({part.Text("id"), part.Text("data-parent"), part.Pivot(size),
                              part.Text("data-rest") == "hidden", part.isEmpty});
    }
    return std::make_shared<const Data>(std::move(data));
}

std::shared_ptr<const Sprite::Data> Sprite::ReadPart(std::string_view path) {
    const std::size_t hash = path.find('#');
    // The path before the first `#` holds no other, so this goes one level deep. If the file is
    // missing, it has no parts and the loop finds nothing.
    const Sprite whole = Find(path.substr(0, hash));
    for (const Part& part : whole.Parts()) {
        if (part.id == path.substr(hash + 1))
            return std::make_shared<const Data>(Data{std::string(path), whole.Size(), part.pivot});
    }
    return nullptr;
}

const Sprite::Data& Sprite::Get() const {
    // Stands in for an empty sprite, and is static so that the references the getters return stay
    // valid.
    static const Data kNothing;
    return m_data ? *m_data : kNothing;
}

const std::string& Sprite::Path() const {
    return Get().path;
}

Vec2 Sprite::Size() const {
    return Get().size;
}

Vec2 Sprite::Pivot() const {
    return Get().pivot;
}

Sprite::Borders Sprite::SliceBorders() const {
    return Get().borders;
}

std::span<const Sprite::Part> Sprite::Parts() const {
    return Get().parts;
}

const std::string& Sprite::ClipSet() const {
    return Get().clipSet;
}

}  // namespace Engine
