#include "engine/text/TextBlock.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <regex>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

#include <pango/pangocairo.h>

#include "engine/core/KeptThreads.h"
#include "engine/core/Log.h"
#include "engine/core/Owned.h"

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig keeps its patterns by offsets, which the leak checker cannot follow. SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1";
}

/// The checker's guess at where a block of thread-local memory starts, made for every such block of a library that
/// is loaded late (the GL driver's), reads the word before any block that lies 16 bytes into a page, which is the
/// allocator's own header here, and then scans from a number that is no address. The blocks are found anyway: they
/// hang off each thread's descriptor, which is scanned.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif

#ifdef __SANITIZE_THREAD__
/// The libraries are built without the checks, and keep their own state with atomic operations that the checker cannot
/// see, so it takes what they do inside for races. It still checks everything that the game's own code does. Mesa's
/// driver, which the window loads and unloads, and which calls a compiler of its own, is left out by its reports.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n"
           "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libpango-1.0.so\n"
           "called_from_lib:libpangoft2-1.0.so\n"
           "called_from_lib:libpangocairo-1.0.so\n"
           "called_from_lib:libcairo.so\n"
           "called_from_lib:librsvg-2.so\n"
           "race:swrast_dri.so\n";
}
#endif

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.93f;
constexpr float kFitTolerance = 0.5f;  ///< pixels
constexpr float kInkMargin = 1;        ///< pixels of room for the smoothed edge
/// Of the size: the least room between the ink of one line and the next, and the most that lines lie apart. A face
/// may keep room for marks stacked far above and below its letters (Arabic's does), which would part its lines by
/// twice the size.
constexpr float kInkBetweenLines = 0.12f;
constexpr float kTallestLine = 1.5f;
constexpr int kLineSlack = PANGO_SCALE / 8;  ///< by which lines may lie off the pitch and stay where they are

std::atomic<std::uint64_t> g_shapedCount = 0;
/// Texts of which no block is held any more are forgotten once this many have been kept, and then whenever the kept
/// have doubled.
constexpr std::size_t kFirstSweep = 256;
/// Pango's layouts share their fonts and the fonts' caches, so one thread at a time may use any of them.
std::mutex g_pango;

/// Does the work on texts that need not hold up the game's thread. Its threads start with its first task, and end
/// with the others that the game keeps.
class PictureThread final : public KeptThreads {
public:
    /// One thread, which takes its tasks one after another: it shapes texts, loads fonts and lets go of what Pango
    /// held for a text.
    static PictureThread& Instance() {
        static auto* thread = new PictureThread(1);  // never destroyed, so that no text outlives it
        return *thread;
    }
    /// A few threads for the pictures of texts. Pango draws for one of them at a time, but most of a picture is its
    /// outline, which they draw side by side.
    static PictureThread& Painters() {
        static auto* painters = new PictureThread(kPainters);  // never destroyed, as above
        return *painters;
    }

    template <class Work>
    auto Add(Work work) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto done = task->get_future();
        Post([task] { (*task)(); });
        return done;
    }

    /// Pango's objects may only be let go under the lock, which a picture in the making may hold for a while.
    template <class T>
    void Release(std::unique_ptr<T> held) {
        Post([held = std::shared_ptr<T>(std::move(held))]() mutable {
            const std::scoped_lock lock(g_pango);
            held.reset();
        });
    }

private:
    static constexpr int kPainters = 3;

    explicit PictureThread(int threads) : m_count(threads) {}

    /// Once it has no threads and may not start them, the task is done at once, on the calling thread.
    void Post(std::function<void()> task) {
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_threads.empty() || Start()) {
                m_tasks.push_back(std::move(task));
                m_added.notify_one();
                return;
            }
        }
        task();
    }

    /// Under the lock. False when there are none to be had.
    bool Start() {
        if (!MayStart()) return false;
        try {
            while (int(m_threads.size()) < m_count) m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            if (m_threads.empty()) return false;  // the threads there are do it all
        }
        return true;
    }

    /// The tasks that are waiting are done first, and those that they give it.
    void End() override {
        std::vector<std::thread> threads;
        {
            const std::scoped_lock lock(m_mutex);
            threads = std::exchange(m_threads, {});
            m_isEnding = true;
            m_added.notify_all();
        }
        for (std::thread& thread : threads) thread.join();
        const std::scoped_lock lock(m_mutex);
        m_isEnding = false;
    }

    void Work() {
        for (std::unique_lock lock(m_mutex);;) {
            m_added.wait(lock, [&] { return !m_tasks.empty() || m_isEnding; });
            if (m_tasks.empty()) return;
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
        }
    }

    const int m_count;
    std::mutex m_mutex;
    std::condition_variable m_added;
    std::deque<std::function<void()>> m_tasks;
    std::vector<std::thread> m_threads;
    bool m_isEnding = false;  ///< its threads leave once there is nothing left to do
};

template <class T>
using OwnedObject = Owned<T, g_object_unref>;

/// One for the program, where Pango would give each thread its own: the fonts loaded for a text shaped beside the
/// game's thread then serve the game's thread too. Used under the lock, like the rest of Pango.
PangoFontMap* FontMap() {
    static PangoFontMap* const map = pango_cairo_font_map_new();  // never freed, so that no text outlives it
    return map;
}

float ToPixels(int pangoUnits) {
    return float(pangoUnits) / PANGO_SCALE;
}

/// The Han characters are shared between four languages that each draw them their own way.
std::string FontFamilies(std::string_view tag) {
    const char* region = tag == "ja" ? "JP" : tag == "ko" ? "KR" : tag == "zh-TW" ? "TC" : "SC";
    return std::string("Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai,Noto Sans CJK ") +
           region;
}

struct Weight {
    PangoWeight weight;
    std::string_view name;
};

/// The weight of a face that draws what the game's own face draws in bold. Noto Sans, which draws the Cyrillic and the
/// Greek that the game's own lacks, is a quarter heavier in bold than that face: its semibold's strokes are as wide.
Weight BoldOf(std::string_view family) {
    return family == "Noto Sans" ? Weight{PANGO_WEIGHT_SEMIBOLD, "SemiBold"} : Weight{PANGO_WEIGHT_BOLD, "Bold"};
}

/// Each face that the system lacks, or lacks in the weight that it is drawn in, is told once in a line, and its text
/// takes another face. The fonts are the system's, so this is once for the whole process, from whichever thread shapes
/// first.
void ReportMissingFaces(PangoContext* context, std::string_view families) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> checked;
    const std::scoped_lock lock(guard);
    if (checked.contains(families)) return;
    checked.emplace(families);

    for (std::size_t start = 0; start < families.size();) {
        const std::size_t end = std::min(families.find(',', start), families.size());
        const std::string family(families.substr(start, end - start));
        start = end + 1;
        if (!checked.emplace(family).second) continue;

        const Weight bold = BoldOf(family);
        const Owned<PangoFontDescription, pango_font_description_free> wanted(pango_font_description_new());
        pango_font_description_set_family(wanted.get(), family.c_str());
        pango_font_description_set_weight(wanted.get(), bold.weight);
        pango_font_description_set_absolute_size(wanted.get(), 16 * PANGO_SCALE);
        const OwnedObject<PangoFont> face(pango_context_load_font(context, wanted.get()));
        const Owned<PangoFontDescription, pango_font_description_free> found(face ? pango_font_describe(face.get())
                                                                                  : nullptr);
        if (!found || g_ascii_strcasecmp(pango_font_description_get_family(found.get()), family.c_str()) != 0) {
            Log::Warning("the font {} is missing, so its text is drawn in another", family);
        } else if (pango_font_description_get_weight(found.get()) != bold.weight) {
            Log::Warning("the font {} {} is missing, so its text is drawn in another weight", family, bold.name);
        }
    }
}

/// Unhinted, so that the lines break in the same places at every scale.
OwnedObject<PangoContext> MakeContext(const Localization::Language& language) {
    OwnedObject<PangoContext> context(pango_font_map_create_context(FontMap()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(std::string(language.tag).c_str()));
    return context;
}

bool TrySetMarkup(PangoLayout* layout, std::string text) {
    if (text.find_first_of("<&") == std::string::npos) return false;
    static const std::regex kOpenColor(R"re(<color="?(#?\w{1,32})"?>)re"), kCloseColor("</color>");
    text = std::regex_replace(std::regex_replace(text, kOpenColor, "<span color='$1'>"), kCloseColor, "</span>");

    PangoAttrList* attributes = nullptr;
    char* plain = nullptr;
    if (!pango_parse_markup(text.c_str(), -1, 0, &attributes, &plain, nullptr, nullptr)) return false;
    pango_layout_set_text(layout, plain, -1);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    g_free(plain);
    return true;
}

/// Unicode lets Korean break after any syllable, but short lines read better broken at the spaces.
void KeepWordsWhole(PangoLayout* layout) {
    PangoAttrList* markup = pango_layout_get_attributes(layout);
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(markup ? pango_attr_list_copy(markup)
                                                                        : pango_attr_list_new());
    const std::string_view text = pango_layout_get_text(layout);
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(" \n", start), text.size());
        if (end == start) continue;
        PangoAttribute* word = pango_attr_allow_breaks_new(false);
        word->start_index = guint(start);
        word->end_index = guint(end);
        pango_attr_list_insert(attributes.get(), word);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

/// Spaces, marks of punctuation and digits, which every script uses.
bool IsNeutral(std::string_view text) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        if (script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED) return false;
    }
    return true;
}

bool Covers(PangoFont* face, std::string_view text) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        if (!pango_font_has_char(face, g_utf8_get_char(at))) return false;
    }
    return true;
}

std::string FamilyOf(PangoFont* face) {
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(face));
    return pango_font_description_get_family(description.get());
}

/// In the layout's lines as they are now, in their order on the screen.
template <class Visit>
void ForEachRun(PangoLayout* layout, Visit visit) {
    for (GSList* lines = pango_layout_get_lines_readonly(layout); lines; lines = lines->next) {
        std::vector<const PangoItem*> runs;
        for (GSList* run = static_cast<PangoLayoutLine*>(lines->data)->runs; run; run = run->next) {
            runs.push_back(static_cast<const PangoGlyphItem*>(run->data)->item);
        }
        visit(runs);
    }
}

/// Of a face as it is drawn, at whichever size the layout takes.
Owned<PangoFontDescription, pango_font_description_free> Described(PangoFont* face) {
    Owned<PangoFontDescription, pango_font_description_free> described(pango_font_describe(face));
    pango_font_description_unset_fields(described.get(), PangoFontMask(PANGO_FONT_MASK_SIZE | PANGO_FONT_MASK_GRAVITY));
    return described;
}

/// Changes the faces of parts of a layout's text.
class FaceChanges {
public:
    explicit FaceChanges(PangoLayout* layout) : m_layout(layout) {
        PangoAttrList* markup = pango_layout_get_attributes(layout);
        m_attributes.reset(markup ? pango_attr_list_copy(markup) : pango_attr_list_new());
    }
    FaceChanges(const FaceChanges&) = delete;
    /// The layout takes them at once.
    ~FaceChanges() {
        if (m_isChanged) pango_layout_set_attributes(m_layout, m_attributes.get());
    }

    void Draw(std::size_t start, std::size_t end, const PangoFontDescription* face) {
        PangoAttribute* attribute = pango_attr_font_desc_new(face);
        attribute->start_index = guint(start);
        attribute->end_index = guint(end);
        pango_attr_list_insert(m_attributes.get(), attribute);
        m_isChanged = true;
    }
    /// In its weight and slant too, whatever the layout's own.
    void Draw(std::size_t start, std::size_t end, PangoFont* face) { Draw(start, end, Described(face).get()); }

private:
    PangoLayout* m_layout;
    Owned<PangoAttrList, pango_attr_list_unref> m_attributes;
    bool m_isChanged = false;
};

/// The text that the layout sets in bold, as it does all but what markup sets otherwise, is drawn in each face's own
/// bold.
void DrawEachFaceInItsBold(PangoLayout* layout) {
    FaceChanges changes(layout);
    ForEachRun(layout, [&](const std::vector<const PangoItem*>& runs) {
        for (const PangoItem* run : runs) {
            const auto face = Described(run->analysis.font);
            const Weight bold = BoldOf(pango_font_description_get_family(face.get()));
            if (pango_font_description_get_weight(face.get()) != PANGO_WEIGHT_BOLD || bold.weight == PANGO_WEIGHT_BOLD)
                continue;
            pango_font_description_set_weight(face.get(), bold.weight);
            changes.Draw(run->offset, run->offset + run->length, face.get());
        }
    });
}

/// A word in letters of two scripts, such as "VIP-пропуск", would be drawn in two faces, the game's own for the
/// letters that it has and another for the rest. All of the word takes the other, where that face has all of it.
void KeepEachWordInOneFace(PangoLayout* layout, std::string_view ownFamily) {
    const std::string_view text = pango_layout_get_text(layout);
    std::vector<const PangoItem*> runs;  // in the order of the text
    ForEachRun(layout,
               [&](const std::vector<const PangoItem*>& line) { runs.insert(runs.end(), line.begin(), line.end()); });
    std::ranges::sort(runs, {}, [](const PangoItem* run) { return run->offset; });

    FaceChanges changes(layout);
    std::size_t first = 0;  // of the runs that may reach into the next word
    for (const char* at = text.data(); at < text.data() + text.size();) {
        const auto isSpace = [](const char* place) { return g_unichar_isspace(g_utf8_get_char(place)); };
        if (isSpace(at)) {
            at = g_utf8_next_char(at);
            continue;
        }
        const char* end = at;
        while (end < text.data() + text.size() && !isSpace(end)) end = g_utf8_next_char(end);
        const std::size_t start = std::size_t(at - text.data()), length = std::size_t(end - at);
        const std::string_view word = text.substr(start, length);
        at = end;

        while (first < runs.size() && std::size_t(runs[first]->offset + runs[first]->length) <= start) ++first;
        bool isMixed = false;
        PangoFont* letters = nullptr;  // the face of the letters that the game's own lacks
        for (std::size_t i = first; i < runs.size() && std::size_t(runs[i]->offset) < start + length; ++i) {
            PangoFont* face = runs[i]->analysis.font;
            isMixed |= face != runs[first]->analysis.font;
            const std::size_t from = std::max(start, std::size_t(runs[i]->offset));
            const std::size_t to = std::min(start + length, std::size_t(runs[i]->offset + runs[i]->length));
            if (!letters && FamilyOf(face) != ownFamily && !IsNeutral(text.substr(from, to - from))) letters = face;
        }
        if (isMixed && letters && Covers(letters, word)) changes.Draw(start, start + length, letters);
    }
}

/// A space, a mark or a digit among letters that the first face lacks, such as the full stop that ends an Arabic
/// sentence, would be drawn in the first face that has it, the game's own, and its line in two faces. It takes the
/// face of the letters beside it where that face has it.
void KeepNeutralsInTheirLettersFace(PangoLayout* layout) {
    const std::string_view text = pango_layout_get_text(layout);
    FaceChanges changes(layout);
    ForEachRun(layout, [&](const std::vector<const PangoItem*>& runs) {
        const auto textOf = [&](const PangoItem* run) { return text.substr(run->offset, run->length); };
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (!IsNeutral(textOf(runs[i]))) continue;
            for (const std::size_t beside : {i - 1, i + 1}) {
                if (beside >= runs.size()) continue;
                PangoFont* face = runs[beside]->analysis.font;
                if (face == runs[i]->analysis.font || IsNeutral(textOf(runs[beside])) || !Covers(face, textOf(runs[i])))
                    continue;
                changes.Draw(runs[i]->offset, runs[i]->offset + runs[i]->length, face);
                break;
            }
        }
    });
}

/// 0 at the left, 1 at the right.
float HorizontalShare(TextAlign align, bool rightToLeft) {
    switch (align) {
        case TextAlign::Start: return rightToLeft ? 1 : 0;
        case TextAlign::End: return rightToLeft ? 0 : 1;
        case TextAlign::Left: return 0;
        case TextAlign::Right: return 1;
        case TextAlign::Center: break;
    }
    return 0.5f;
}

bool BreaksAWord(PangoLayout* layout) {
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
    const char* text = pango_layout_get_text(layout);
    for (int i = 1; i < pango_layout_get_line_count(layout); ++i) {
        const int start = pango_layout_get_line_readonly(layout, i)->start_index;
        const PangoLogAttr& place = attributes[g_utf8_pointer_to_offset(text, text + start)];
        if (!place.is_line_break && !place.is_mandatory_break) return true;
    }
    return false;
}

/// The size that a text is first tried at, and the smallest it may shrink to.
std::pair<float, float> SizesOf(const TextStyle& style) {
    const float smallest = std::max(1.0f, std::min(style.minSize, style.size));
    return {std::max(style.size, smallest), smallest};
}

float Smaller(float size, float smallest) {
    return std::max(smallest, std::floor(size * kShrinkStep));
}

void SetSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

}  // namespace

struct TextBlock::Shaped {
    /// In the layout's units, y down.
    struct Line {
        int x = 0;         ///< of its left edge
        int baseline = 0;  ///< where the block's own spacing puts it
    };

    /// Sets the lines on baselines that the first face gives, whatever face fills in: a face that the system takes for
    /// another script keeps its own room above and below its letters (Devanagari's more below than above, Arabic's
    /// twice the size), which would set those words higher or lower in their box than the game's own. The lines of a
    /// block keep one pitch, so that a face that fills in on one line does not part it from the others.
    void Space(float fontSize, int ascent, int descent) {
        struct Natural {
            PangoRectangle ink, logical;
            int baseline;
        };
        std::vector<Natural> natural;
        PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
        do {
            Natural& line = natural.emplace_back();
            pango_layout_iter_get_line_extents(iter, &line.ink, &line.logical);
            line.baseline = pango_layout_iter_get_baseline(iter);
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);

        const int strut = ascent + descent;
        int inkAbove = 0, inkBelow = 0, tallest = 0;
        for (const Natural& line : natural) {
            tallest = std::max(tallest, line.logical.height);
            if (line.ink.height <= 0) continue;
            inkAbove = std::max(inkAbove, line.baseline - line.ink.y);
            inkBelow = std::max(inkBelow, line.ink.y + line.ink.height - line.baseline);
        }
        // Lines lie as far apart as the tallest face asks, or their ink needs, up to a limit. One line sits where the
        // first face puts it, in the middle of its room; lines that take more room than that face's pitch share it out,
        // so that their ink lies as much above their middle as below.
        const bool isOneLine = natural.size() == 1;
        const int apart = isOneLine ? 0 : inkAbove + inkBelow + int(kInkBetweenLines * fontSize * PANGO_SCALE);
        const int pitch =
            std::max(strut, std::min(std::max(tallest, apart), int(kTallestLine * fontSize * PANGO_SCALE)));
        const int above = isOneLine ? ascent : std::max(ascent, inkAbove);
        const int below = isOneLine ? descent : std::max(descent, inkBelow);
        const int baselineInLine = above + (pitch - above - below) / 2;

        pango_layout_get_extents(layout.get(), &ink, &extent);
        const int top = natural.front().logical.y;
        const auto baselineOf = [&](std::size_t i) { return top + baselineInLine + pitch * int(i); };
        lines.clear();
        isRespaced = false;
        for (std::size_t i = 0; i < natural.size(); ++i) {
            isRespaced |= std::abs(baselineOf(i) - natural[i].baseline) > kLineSlack;
            lines.push_back({natural[i].logical.x, baselineOf(i)});
        }
        if (!isRespaced) return;

        extent.y = top;
        extent.height = pitch * int(natural.size());
        ink = {};
        for (std::size_t i = 0; i < natural.size(); ++i) {
            PangoRectangle lineInk = natural[i].ink;
            lineInk.y += lines[i].baseline - natural[i].baseline;
            if (lineInk.width <= 0 || lineInk.height <= 0) continue;
            if (ink.width <= 0 || ink.height <= 0) {
                ink = lineInk;
                continue;
            }
            const int right = std::max(ink.x + ink.width, lineInk.x + lineInk.width);
            const int bottom = std::max(ink.y + ink.height, lineInk.y + lineInk.height);
            ink.x = std::min(ink.x, lineInk.x);
            ink.y = std::min(ink.y, lineInk.y);
            ink.width = right - ink.x;
            ink.height = bottom - ink.y;
        }
    }

    /// Draws the lines where Space put them, outlined or filled, from the current point.
    void Draw(cairo_t* cairo, bool asPath) const {
        // Moving to each line would round its place to the device's grid, which the layout's own drawing does not.
        if (!isRespaced)
            return asPath ? pango_cairo_layout_path(cairo, layout.get()) : pango_cairo_show_layout(cairo, layout.get());
        double x = 0, y = 0;
        if (cairo_has_current_point(cairo)) cairo_get_current_point(cairo, &x, &y);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), int(i));
            cairo_move_to(cairo, x + ToPixels(lines[i].x), y + ToPixels(lines[i].baseline));
            asPath ? pango_cairo_layout_line_path(cairo, line) : pango_cairo_show_layout_line(cairo, line);
        }
    }

    OwnedObject<PangoLayout> layout;
    Owned<PangoFontDescription, pango_font_description_free> font;
    Owned<PangoFontDescription, pango_font_description_free> firstFace;  ///< that of the game's own look, alone
    std::vector<Line> lines;
    PangoRectangle ink{}, extent{};  ///< of the spaced lines
    bool isRespaced = false;         ///< whether any line lies elsewhere than the layout put it
};

TextBlock::TextBlock(std::string_view text, const TextStyle& style, Vec2 box, const Localization::Language& language)
    : TextBlock(Later{}, style) {
    Shape(text, box, language);
}

TextBlock::TextBlock(Later, const TextStyle& style) : m_shaped(std::make_unique<Shaped>()), m_style(style) {}

void TextBlock::Shape(std::string_view text, Vec2 box, const Localization::Language& language) {
    const TextStyle& style = m_style;
    const std::scoped_lock lock(g_pango);
    ++g_shapedCount;
    const OwnedObject<PangoContext> context = MakeContext(language);
    m_shaped->layout.reset(pango_layout_new(context.get()));
    m_shaped->font.reset(pango_font_description_new());
    const std::string families = FontFamilies(language.tag);
    ReportMissingFaces(context.get(), families);
    pango_font_description_set_family(m_shaped->font.get(), families.c_str());
    pango_font_description_set_weight(m_shaped->font.get(), PANGO_WEIGHT_BOLD);
    m_shaped->firstFace.reset(pango_font_description_copy(m_shaped->font.get()));
    pango_font_description_set_family(m_shaped->firstFace.get(), families.substr(0, families.find(',')).c_str());

    PangoLayout* layout = m_shaped->layout.get();
    const Owned<char, g_free> valid(g_utf8_make_valid(std::string(text).c_str(), -1));
    if (!style.rich || !TrySetMarkup(layout, valid.get())) pango_layout_set_text(layout, valid.get(), -1);
    if (language.tag == "ko") KeepWordsWhole(layout);

    // Counters such as "3/10" and "+5%" keep their order in every language.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    const bool readsFromRight = pango_find_base_dir(pango_layout_get_text(layout), -1) == PANGO_DIRECTION_RTL;
    G_GNUC_END_IGNORE_DEPRECATIONS
    pango_context_set_base_dir(context.get(), readsFromRight ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    pango_layout_set_auto_dir(layout, false);

    const float share = HorizontalShare(style.align, language.rightToLeft);
    pango_layout_set_alignment(layout, share == 0   ? PANGO_ALIGN_LEFT
                                       : share == 1 ? PANGO_ALIGN_RIGHT
                                                    : PANGO_ALIGN_CENTER);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (style.wrap && box.x < kUnbounded) pango_layout_set_width(layout, int(std::max(box.x, 1.0f) * PANGO_SCALE));

    const auto [largest, smallest] = SizesOf(style);
    pango_font_description_set_absolute_size(m_shaped->font.get(), largest * PANGO_SCALE);
    pango_layout_set_font_description(layout, m_shaped->font.get());
    DrawEachFaceInItsBold(layout);
    KeepEachWordInOneFace(layout, families.substr(0, families.find(',')));
    KeepNeutralsInTheirLettersFace(layout);
    float size = largest;
    while (!(m_fits = TrySize(size, box)) && size > smallest) size = Smaller(size, smallest);
    Position(box, language.rightToLeft);
}

std::shared_ptr<const TextBlock> TextBlock::Shared(std::string_view text, const TextStyle& style, Vec2 box,
                                                   const Localization::Language& language) {
    return Share(text, style, box, language, false);
}

std::shared_ptr<const TextBlock> TextBlock::SharedAhead(std::string_view text, const TextStyle& style, Vec2 box,
                                                        const Localization::Language& language, float scale) {
    std::shared_ptr<const TextBlock> block = Share(text, style, box, language, true);
    block->RasteriseAhead(scale);
    return block;
}

std::shared_ptr<const TextBlock> TextBlock::Share(std::string_view text, const TextStyle& style, Vec2 box,
                                                  const Localization::Language& language, bool isBeside) {
    struct Made {
        TextStyle style;
        Vec2 box;
        std::string tag;
        bool rightToLeft;
        std::weak_ptr<const TextBlock> block;
    };
    static std::mutex guard;
    static std::unordered_map<std::string, std::vector<Made>> made;  // by text
    static std::size_t sweepAt = kFirstSweep;

    std::unique_lock lock(guard);
    const auto find = [&]() -> std::pair<std::shared_ptr<const TextBlock>, std::vector<Made>&> {
        if (made.size() >= sweepAt) {
            for (auto& [words, blocks] : made)
                std::erase_if(blocks, [](const Made& one) { return one.block.expired(); });
            std::erase_if(made, [](const auto& entry) { return entry.second.empty(); });
            sweepAt = std::max(kFirstSweep, 2 * made.size());
        }
        std::vector<Made>& same = made[std::string(text)];
        std::erase_if(same, [](const Made& one) { return one.block.expired(); });
        for (const Made& one : same) {
            if (one.style == style && one.box == box && one.tag == language.tag &&
                one.rightToLeft == language.rightToLeft)
                return {one.block.lock(), same};
        }
        return {nullptr, same};
    };
    const auto keep = [&](std::vector<Made>& same, std::shared_ptr<const TextBlock> block) {
        same.push_back({style, box, std::string(language.tag), language.rightToLeft, block});
        return block;
    };
    if (auto [found, same] = find(); found) {
        return found;
    } else if (isBeside) {
        std::shared_ptr<TextBlock> block(new TextBlock(Later{}, style));
        TextBlock* made = block.get();
        made->m_shaping = PictureThread::Instance().Add(
            [made, text = std::string(text), box, language] { made->Shape(text, box, language); });
        return keep(same, std::move(block));
    }
    // Shaping takes Pango's lock, so it is done outside this one, which a thread that holds Pango's may ask for.
    lock.unlock();
    auto block = std::make_shared<const TextBlock>(text, style, box, language);
    lock.lock();
    auto [found, same] = find();
    return found ? found : keep(same, std::move(block));  // another thread may have made it meanwhile
}

TextBlock::~TextBlock() {
    // Both read this block.
    Settle();
    if (m_ahead.valid()) m_ahead.wait();
    PictureThread::Instance().Release(std::move(m_shaped));
}

bool TextBlock::TrySize(float fontSize, Vec2 box) {
    PangoLayout* layout = m_shaped->layout.get();
    m_fontSize = fontSize;
    pango_font_description_set_absolute_size(m_shaped->font.get(), fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, m_shaped->font.get());

    pango_font_description_set_absolute_size(m_shaped->firstFace.get(), fontSize * PANGO_SCALE);
    // Of that face alone: the context's metrics would take the faces that fill in for the language.
    const OwnedObject<PangoFont> face(
        pango_context_load_font(pango_layout_get_context(layout), m_shaped->firstFace.get()));
    PangoFontMetrics* metrics = pango_font_get_metrics(face.get(), nullptr);
    m_shaped->Space(fontSize, pango_font_metrics_get_ascent(metrics), pango_font_metrics_get_descent(metrics));
    pango_font_metrics_unref(metrics);

    const PangoRectangle &ink = m_shaped->ink, &lines = m_shaped->extent;
    m_size = {ToPixels(lines.width), ToPixels(lines.height)};
    // The lines, and their ink with its outline, which may reach beyond them.
    const Vec2 inked = Vec2(ToPixels(ink.width), ToPixels(ink.height)) + 2 * m_style.outlineWidth;
    const Vec2 used = glm::max(m_size, inked);
    return used.x <= box.x + kFitTolerance && used.y <= box.y + kFitTolerance && !BreaksAWord(layout);
}

void TextBlock::Position(Vec2 box, bool rightToLeft) {
    const PangoRectangle &ink = m_shaped->ink, &lines = m_shaped->extent;
    for (int axis = 0; axis < 2; ++axis) {
        if (box[axis] >= kUnbounded) box[axis] = m_size[axis];
    }

    const Vec2 spare = box - m_size;
    const bool centred = m_style.verticalAlign == VerticalAlign::Middle || spare.y < 0;
    const float above = centred ? spare.y / 2 : m_style.verticalAlign == VerticalAlign::Top ? 0 : spare.y;
    const Vec2 linesAt(spare.x * HorizontalShare(m_style.align, rightToLeft), above);

    const float margin = m_style.outlineWidth + kInkMargin;
    const Vec2 inkInLayout = Vec2(ToPixels(ink.x), ToPixels(ink.y)) - margin;
    const Vec2 inkSize = Vec2(ToPixels(ink.width), ToPixels(ink.height)) + 2 * margin;
    Vec2 inkAt = linesAt + inkInLayout - Vec2(ToPixels(lines.x), ToPixels(lines.y));
    // An outline, or a letter that leans out of its line, stays inside the box where there is room for it, rather than
    // touch what stands beside.
    const float inkWidth = inkSize.x - 2 * kInkMargin;
    if (inkWidth <= box.x) inkAt.x = std::clamp(inkAt.x, -kInkMargin, box.x - inkWidth - kInkMargin);
    m_origin = -inkInLayout;
    m_ink = {{inkAt.x, box.y - inkAt.y - inkSize.y}, {inkAt.x + inkSize.x, box.y - inkAt.y}};
}

int TextBlock::MissingGlyphs() const {
    Settle();
    const std::scoped_lock lock(g_pango);
    return pango_layout_get_unknown_glyphs_count(m_shaped->layout.get());
}

std::vector<std::string> TextBlock::Faces() const {
    Settle();
    const std::scoped_lock lock(g_pango);
    std::vector<std::string> faces;
    ForEachRun(m_shaped->layout.get(), [&](const std::vector<const PangoItem*>& runs) {
        for (const PangoItem* run : runs) {
            std::string face = FamilyOf(run->analysis.font);
            if (std::ranges::find(faces, face) == faces.end()) faces.push_back(std::move(face));
        }
    });
    return faces;
}

std::vector<std::string> TextBlock::Lines() const {
    Settle();
    const std::scoped_lock lock(g_pango);
    PangoLayout* layout = m_shaped->layout.get();
    std::vector<std::string> lines;
    for (int i = 0; i < pango_layout_get_line_count(layout); ++i) {
        const PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        lines.emplace_back(pango_layout_get_text(layout) + line->start_index, std::size_t(line->length));
    }
    return lines;
}

Raster TextBlock::Rasterise(float scale) const {
    Settle();
    if (m_ahead.valid()) {
        if (scale == m_aheadScale) return m_ahead.get();
        m_ahead.wait();
        m_ahead = {};
    }
    return Paint(scale);
}

void TextBlock::RasteriseAhead(float scale) const {
    if (m_ahead.valid()) return;
    m_aheadScale = scale;
    // After the shaping, which the picture thread has begun if it is beside.
    m_ahead = PictureThread::Painters().Add([this, scale] {
        Settle();
        return Paint(scale);
    });
}

bool TextBlock::IsReady(std::chrono::steady_clock::time_point until) const {
    const auto isDone = [&](const auto& future) {
        return !future.valid() || future.wait_until(until) == std::future_status::ready;
    };
    return isDone(m_shaping) && isDone(m_ahead);
}

Raster TextBlock::Paint(float scale) const {
    return Raster::Paint(m_ink.Size(), scale, [this](cairo_t* cairo) {
        cairo_translate(cairo, m_origin.x, m_origin.y);

        if (m_style.outlineWidth > 0) {
            {
                const std::scoped_lock lock(g_pango);
                m_shaped->Draw(cairo, true);
            }
            // The outline's path is this picture's own, so it is stroked outside the lock, which is most of the work.
            SetSource(cairo, m_style.outlineColor);
            cairo_set_line_width(cairo, 2 * m_style.outlineWidth);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cairo);
        }
        const std::scoped_lock lock(g_pango);
        SetSource(cairo, m_style.color);
        cairo_move_to(cairo, 0, 0);
        m_shaped->Draw(cairo, false);
    });
}

std::future<void> TextBlock::PrepareSizes(const TextStyle& style, const Localization::Language& language) {
    static std::mutex guard;
    static std::set<std::pair<std::string, float>, std::less<>> prepared;  // by language and size
    const std::scoped_lock lock(guard);
    std::future<void> last;
    const auto [largest, smallest] = SizesOf(style);
    for (float size = largest;; size = Smaller(size, smallest)) {
        // One size at a time, so that the game's thread never waits long for Pango.
        if (prepared.emplace(language.tag, size).second) {
            last = PictureThread::Instance().Add([size, language] {
                // The language's own letters and the digits, which every language shows, bring in the faces it needs.
                const Owned<char, g_free> sample(g_strconcat(
                    pango_language_get_sample_string(pango_language_from_string(std::string(language.tag).c_str())),
                    " 0123456789", nullptr));
                const TextBlock set(sample.get(), {.size = size, .minSize = size, .rich = false},
                                    {kUnbounded, kUnbounded}, language);
            });
        }
        if (size <= smallest) break;
    }
    if (!last.valid()) last = PictureThread::Instance().Add([] {});
    return last;
}

std::uint64_t TextBlock::ShapedCount() {
    return g_shapedCount;
}

std::unique_lock<std::mutex> TextBlock::HoldPictures() {
    return std::unique_lock(g_pango);
}

}  // namespace Engine
