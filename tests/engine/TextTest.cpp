/*
 * Checks how text is shaped, wrapped, fitted to a box and drawn in many scripts, and how a
 * language is chosen and its words are found. The text tests build a TextBlock, mostly through
 * Shape, and compare its lines, faces, sizes, ink bounds and pixels. Several set a block made or
 * prepared on the side against one made at once, and the two must agree exactly. The localization
 * tests replace language files through the engine fixture and collect the log to see which terms
 * were missed. Ink bounds are measured with y pointing up, in the units of the box.
 */
#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextBlock.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// With no bound on either side a text keeps its full size and breaks only where it has a line
// break, so its natural measure can be read.
constexpr Vec2 kNoLimit{TextBlock::kUnbounded, TextBlock::kUnbounded};

// The style comes after the box here but before it in the constructor of TextBlock.
TextBlock Shape(std::string_view text, Vec2 box = kNoLimit, const TextStyle& style = {}, const char* locale = "en") {
    return {text, style, box, Localization::LanguageOfLocale(locale)};
}

TEST(TextTest, AFaceThatTheSystemLacksIsOneLineAndTheTextIsStillShaped) {
    // The system's fonts are read once in a process, so this runs in a fresh one that cannot see the first face.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the program anew and runs this test again up to EXPECT_EXIT, so
    // the child makes its own folder and settings before any font is read.
    const Testing::TempFolder folder;
    const std::string config = folder.Path() / "fonts.conf";
    // The system's own settings are included so that other faces are still found. The pattern
    // leaves out the first letter and thus matches a file name with either a capital or a small
    // one.
    Testing::WriteFile(config, R"(<?xml version="1.0"?><fontconfig>
        <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
        <selectfont><rejectfont><glob>*uicksand*</glob></rejectfont></selectfont></fontconfig>)");
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    // Two texts are shaped but just one line may be logged. The child prints its log to stderr, as
    // that is where EXPECT_EXIT looks for the message.
    EXPECT_EXIT(
        {
            std::vector<std::string> log;
            Log::SetSink([&](Log::Level, std::string_view line) { log.emplace_back(line); });
            const bool isShaped = Shape("Feed the dinosaurs").Size().x > 0 && Shape("Then the guests").Size().x > 0;
            for (const std::string& line : log) fmt::print(stderr, "{}\n", line);
            std::exit(isShaped && log.size() == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "the font Quicksand is missing");
    // Takes the setting away again for whatever this process runs next.
    unsetenv("FONTCONFIG_FILE");
}

TEST(TextTest, EveryScriptWrapsAtItsOwnBreaksWithNoGlyphMissing) {
    struct Case {
        const char* locale;
        const char* text;
        // A word that may not be split, or, for Japanese and Chinese, a character with the comma
        // that may not begin a line.
        const char* keptTogether;
    };
    for (const Case& c : {
             Case{"ar", "أطعم الديناصورات الجائعة واجمع العملات من الزوار", "الديناصورات"},
             Case{"hi", "भूखे डायनासोर को खाना खिलाएँ और मेहमानों से सिक्के इकट्ठा करें", "इकट्ठा"},
             Case{"th", "ให้อาหารไดโนเสาร์ที่หิวโหยและเก็บเหรียญจากผู้เข้าชม", "เหรียญ"},
             Case{"ko", "배고픈 공룡에게 먹이를 주고 손님에게서 동전을 모으세요.", "손님에게서"},
             Case{"ja", "おなかをすかせた恐竜にエサをあげて、コインを集めよう。", "て、"},
             Case{"zh_CN", "给饥饿的恐龙们喂食，然后从游客那里收集金币。", "食，"},
             Case{"zh_TW", "給飢餓的恐龍們餵食，然後從遊客那裡收集金幣。", "食，"},
         }) {
        SCOPED_TRACE(c.locale);
        const TextBlock block = Shape(c.text, {260, 400}, {}, c.locale);
        EXPECT_EQ(block.MissingGlyphs(), 0);
        EXPECT_TRUE(block.Fits());
        // The box is high enough for several lines, so the text has to wrap without being made
        // smaller.
        EXPECT_EQ(block.FontSize(), TextStyle().size);
        EXPECT_GE(block.Lines().size(), 2u);
        EXPECT_THAT(block.Lines(), ::testing::Contains(HasSubstr(c.keptTogether)));
    }
    // Korean could be broken between any two syllables; here the line has to end at the space,
    // which stays with it.
    EXPECT_THAT(Shape("배고픈 공룡에게", {160, 400}, {}, "ko").Lines(), ElementsAre("배고픈 ", "공룡에게"));
    // A private-use code point, for which no glyph is expected, shows that the count of missing
    // glyphs can rise at all.
    EXPECT_EQ(Shape("a\U0010FFFD").MissingGlyphs(), 1);
}

TEST(TextTest, LettersJoinAndTakeTheirLanguagesForms) {
    // A non-joiner between the letters keeps them in their wide, lone forms.
    EXPECT_LT(Shape("ببب").Size().x, 0.8f * Shape("ب\u200Cب\u200Cب").Size().x);
    // Joined, the two consonants form one sign; the non-joiner keeps them apart, and wider.
    EXPECT_LT(Shape("क्ष").Size().x, 0.8f * Shape("क्\u200Cष").Size().x);
    // One code point, drawn differently in Japanese and in Chinese, so the language has to reach
    // the choice of the face.
    EXPECT_NE(Shape("直", kNoLimit, {}, "ja").Rasterise(1).pixels, Shape("直", kNoLimit, {}, "zh").Rasterise(1).pixels);
}

TEST(TextTest, StartIsTheRightInArabicButCountersKeepTheirOrder) {
    const TextStyle start{.align = TextAlign::Start};
    EXPECT_NEAR(Shape("Pen", {400, 50}, start).InkBounds().min.x, 0, 4);
    EXPECT_NEAR(Shape("حظيرة", {400, 50}, start, "ar").InkBounds().max.x, 400, 4);
    // Counts the inked rows in the fifth column. If the order is kept, the thin underscore stands
    // there and gives few rows; with the figure moved to the left there would be more.
    const auto firstColumnInk = [](const TextBlock& block) {
        const Raster raster = block.Rasterise(1);
        int rows = 0;
        for (int y = 0; y < raster.height; ++y) rows += raster.pixels[std::size_t(y * raster.width + 4)] != 0;
        return rows;
    };
    EXPECT_LT(firstColumnInk(Shape("_ 8", kNoLimit, {}, "ar")), 6);
}

TEST(TextTest, LinesKeepOnePitchWhateverFaceFillsIn) {
    // The Arabic face keeps room for stacked marks that would part its lines by twice the size.
    const float arabicLine = Shape("حظيرة", kNoLimit, {}, "ar").Size().y;
    EXPECT_LE(arabicLine, 1.6f * TextStyle().size);
    for (const char* text : {"حظيرة\nVIP", "VIP\nحظيرة", "حظيرة.\nحظيرة"}) {
        const TextBlock block = Shape(text, kNoLimit, {}, "ar");
        EXPECT_EQ(block.Lines().size(), 2u) << text;
        EXPECT_FLOAT_EQ(block.Size().y, 2 * arabicLine) << text;
        // The ink is checked as well, as the lines could be moved apart inside a block that
        // reports the right height.
        EXPECT_LT(block.InkBounds().Size().y, 2 * arabicLine) << text;
    }
    // Lines of one face lie where they always have.
    EXPECT_FLOAT_EQ(Shape("Pen\nGate\nShop").Size().y, 3 * Shape("Pen").Size().y);
}

TEST(TextTest, EveryScriptSitsOnTheGamesOwnBaselineInTheMiddleOfItsBox) {
    // Words without marks below their line, as on the buttons and titles.
    constexpr Vec2 kBox{220, 58};
    const TextStyle style{.size = 30};
    const auto inkOf = [&](const char* text, const char* locale) {
        const Rect ink = Shape(text, kBox, style, locale).InkBounds();
        return Rect{ink.min + 1.0f, ink.max - 1.0f};  // less the room for the smoothed edge
    };
    // "Free" has no letter that goes below the line, so its lowest ink marks the baseline.
    const float baseline = inkOf("Free", "en").min.y;
    struct Case {
        const char* locale;
        const char* text;
        bool isOnTheBaseline;  ///< whether its letters stand on the line, as Latin capitals do
    };
    for (const Case& c :
         {Case{"en", "Free", true}, Case{"ru", "МАКС", true}, Case{"hi", "संचालक", true}, Case{"hi", "मैक्स", true},
          Case{"th", "ฟรี", false}, Case{"ar", "مجانًا", false}, Case{"ja", "無料", false}, Case{"ko", "무료", false}}) {
        SCOPED_TRACE(c.text);
        const Rect ink = inkOf(c.text, c.locale);
        // The middle of the box is at 29, and the ink of each word must be centred there to within
        // 2.
        EXPECT_NEAR((ink.min.y + ink.max.y) / 2, kBox.y / 2, 2);
        if (c.isOnTheBaseline) {
            EXPECT_NEAR(ink.min.y, baseline, 1);
        }
    }
}

TEST(TextTest, LinesOfArabicKeepOneFaceAndTheUsualSpacing) {
    // The full stop that ends the sentence is drawn in the face of its letters, not in the game's own.
    const TextStyle style{.size = 24, .align = TextAlign::Start};
    const TextBlock description("لا لافتات ولا فواصل إعلانية، مع ألماس وعملات.", style, {372, 84},
                                Localization::LanguageOfLocale("ar"));
    ASSERT_EQ(description.Lines().size(), 2u);
    EXPECT_THAT(description.Faces(), ElementsAre("Noto Sans Arabic"));
    // With a size of 24 the two lines together must be between 60 and 72 high.
    EXPECT_LE(description.Size().y, 2 * 1.5f * style.size);
    EXPECT_GE(description.Size().y, 2 * 1.25f * style.size);
    // A word in the letters of the game's own face keeps it.
    EXPECT_THAT(Shape("تذكرة VIP.", kNoLimit, {}, "ar").Faces(), ElementsAre("Quicksand", "Noto Sans Arabic"));
    // Figures and a slash need nothing from the Arabic face, even in an Arabic text.
    EXPECT_THAT(Shape("3/10", kNoLimit, {}, "ar").Faces(), ElementsAre("Quicksand"));
}

/// The width of each stroke that the middle row of the text's ink crosses, on average, in pixels.
float StrokeWidth(const char* text, const char* locale) {
    const Raster raster = Shape(text, kNoLimit, {.size = 150, .rich = false}, locale).Rasterise(1);
    float ink = 0;
    int strokes = 0;
    bool wasInked = false;
    for (int x = 0; x < raster.width; ++x) {
        // The alpha is the top byte of a pixel.
        const std::uint32_t alpha = raster.At(x, raster.height / 2) >> 24;
        // Partly covered pixels count in part, which measures finer than whole pixels. A row of 0,
        // 128, 255, 64, 0 gives 447 / 255, about 1.75, for its one stroke.
        ink += float(alpha) / 255;
        // A stroke is counted where the alpha rises above one half, so a wide one is counted once.
        strokes += alpha > 127 && !wasInked;
        wasInked = alpha > 127;
    }
    // A row without a stroke gives 0 and not a division by zero.
    return strokes > 0 ? ink / float(strokes) : 0;
}

TEST(TextTest, AWordIsDrawnInOneFaceAndCyrillicInTheWeightOfTheGamesOwn) {
    // The letters that the game's own face has take the face of those that it lacks, in the same word.
    for (const char* word : {"VIP-пропуск", "VIP-награды", "10-й", "пауз."}) {
        EXPECT_THAT(Shape(word, kNoLimit, {}, "ru").Faces(), ElementsAre("Noto Sans")) << word;
    }
    // The space makes two words of it, and each may have a face of its own.
    EXPECT_THAT(Shape("VIP пропуск", kNoLimit, {}, "ru").Faces(), ElementsAre("Quicksand", "Noto Sans"));
    EXPECT_THAT(Shape("日本語VIP", kNoLimit, {}, "ja").Faces(), ElementsAre("Noto Sans CJK JP"));
    // Cyrillic is as heavy as Latin: the upright strokes of letters of the same shape are as wide.
    for (const auto& [latin, cyrillic] : {std::pair{"n", "п"}, {"u", "и"}}) {
        // A ratio is compared because the width in pixels depends on the size; a tenth either way
        // is allowed.
        EXPECT_NEAR(StrokeWidth(cyrillic, "ru") / StrokeWidth(latin, "en"), 1, 0.1) << cyrillic;
    }
}

TEST(TextTest, AnOutlineStaysInsideTheBoxThatTheWordsFill) {
    const TextStyle outlined{.size = 30, .outlineWidth = 3};
    // Words whose lines fit the box, but not with their outline.
    for (const auto& [text, locale, box, align] : {std::tuple{"Даром", "ru", Vec2(99, 58), TextAlign::Center},
                                                   {"Jolly", "en", Vec2(300, 58), TextAlign::Start}}) {
        SCOPED_TRACE(text);
        TextStyle style = outlined;
        style.align = align;
        const TextBlock block(text, style, box, Localization::LanguageOfLocale(locale));
        EXPECT_TRUE(block.Fits());
        // One unit is left for the smoothed edge of the outline.
        EXPECT_GE(block.InkBounds().min.x, -1);
        EXPECT_LE(block.InkBounds().max.x, box.x + 1);
    }
}

TEST(TextTest, WrapsThenShrinksThenSaysItDoesNotFit) {
    const char* text = "Feed the dinosaurs";
    const TextBlock wrapped = Shape(text, {180, 100});
    // The space at which a line breaks stays at its end.
    EXPECT_THAT(wrapped.Lines(), ElementsAre("Feed the ", "dinosaurs"));
    EXPECT_EQ(wrapped.FontSize(), 28);

    // At 36 high there is no room for a second line, so the text has to shrink until it fits on
    // one.
    const TextBlock shrunk = Shape(text, {210, 36});
    EXPECT_TRUE(shrunk.Fits());
    EXPECT_LT(shrunk.FontSize(), 28);
    // A single word has no place to break and must stay whole, however narrow the box.
    EXPECT_THAT(Shape("Triceratops", {130, 200}).Lines(), ElementsAre("Triceratops"));

    const TextBlock spilled = Shape(text, {100, 20});
    EXPECT_FALSE(spilled.Fits());
    // 18 is as small as the default style goes. Beyond that the text is drawn larger than its box
    // and Fits says so.
    EXPECT_EQ(spilled.FontSize(), 18);
    EXPECT_GT(spilled.InkBounds().Size().y, 20);
}

TEST(TextTest, MarkupIsReadAndAnythingElseIsShownAsItStands) {
    // Known tags vanish from the lines, while a lone sign or an unknown tag stays as text. A byte
    // that is not UTF-8 becomes the replacement character, and an empty text still has one line.
    for (const auto& [text, shown] : {std::pair{"<b>a</b> <color=#ff0000>b</color>", "a b"},
                                      {"Fish & chips", "Fish & chips"},
                                      {"1 < 2 <i>", "1 < 2 <i>"},
                                      {"a\xff", "a\uFFFD"},
                                      {"", ""}}) {
        EXPECT_THAT(Shape(text).Lines(), ElementsAre(shown));
    }
    EXPECT_THAT(Shape("<b>a</b>", kNoLimit, {.rich = false}).Lines(), ElementsAre("<b>a</b>"));
}

TEST(TextTest, APictureMadeAheadIsTheOneMadeAtOnce) {
    const TextStyle style{.outlineWidth = 3};
    const TextBlock block("1234", style, {120, 40}, Localization::LanguageOfLocale("en"));
    // Both pictures are made before anything is prepared, so they can serve as the measure for the
    // rest.
    const Raster atOnce = block.Rasterise(2), smaller = block.Rasterise(1);
    block.RasteriseAhead(2);
    EXPECT_EQ(block.Rasterise(2).pixels, atOnce.pixels);
    // One scale is prepared and another asked for: the prepared picture must not be handed out for
    // the wrong scale, nor spoil the later request for its own.
    block.RasteriseAhead(2);
    EXPECT_EQ(block.Rasterise(1).pixels, smaller.pixels);
    EXPECT_EQ(block.Rasterise(2).pixels, atOnce.pixels);
    block.RasteriseAhead(3);  // and the block may go while its picture is still being made
}

TEST(TextTest, PicturesMadeAheadSideBySideAreTheOnesMadeAtOnce) {
    const Localization::Language& english = Localization::LanguageOfLocale("en");
    const TextStyle style{.outlineWidth = 3};
    std::vector<std::shared_ptr<const TextBlock>> ahead;
    // All twelve are requested before the first is read, so that their making can overlap.
    for (int i = 0; i < 12; ++i)
        ahead.push_back(TextBlock::SharedAhead(fmt::format("{} eggs", i), style, {120, 40}, english, 2));
    for (int i = 0; i < 12; ++i) {
        const TextBlock atOnce(fmt::format("{} eggs", i), style, {120, 40}, english);
        EXPECT_EQ(ahead[i]->Rasterise(2).pixels, atOnce.Rasterise(2).pixels) << i;
    }
}

TEST(TextTest, ABlockShapedBesideMeasuresAndDrawsAsOneShapedAtOnce) {
    const Localization::Language& arabic = Localization::LanguageOfLocale("ar");
    for (const auto& [text, box, style] :
         {std::tuple{"1234", Vec2(120, 40), TextStyle{.outlineWidth = 3}},
          {"a long sign that wraps and shrinks", Vec2(90, 60), TextStyle{}},
          {"<b>حظيرة</b> 3/10", Vec2(200, 50), TextStyle{.align = TextAlign::Start}}}) {
        SCOPED_TRACE(text);
        const TextBlock same(text, style, box, arabic);
        // The checks below start at once, so the questions about its size and lines may come
        // before the shaping is done and have to wait for it.
        const auto beside = TextBlock::SharedAhead(text, style, box, arabic, 2);
        EXPECT_EQ(beside->InkBounds(), same.InkBounds());
        EXPECT_EQ(beside->Size(), same.Size());
        EXPECT_EQ(beside->FontSize(), same.FontSize());
        EXPECT_EQ(beside->Fits(), same.Fits());
        EXPECT_EQ(beside->Lines(), same.Lines());
        EXPECT_EQ(beside->Rasterise(2).pixels, same.Rasterise(2).pixels);
        EXPECT_EQ(beside->Rasterise(1).pixels, same.Rasterise(1).pixels);
    }
    // And one may go before it is shaped.
    TextBlock::SharedAhead("gone", {}, {77, 33}, arabic, 3);
}

TEST(TextTest, FontsPreparedAtEverySizeChangeNoText) {
    for (const auto& [text, box, style, locale] :
         {std::tuple{"Pachycephalosaurus", Vec2(260, 60), TextStyle{.size = 43, .minSize = 17}, "en"},
          {"<b>حظيرة</b> 3/10", Vec2(120, 50), TextStyle{.size = 41.5f, .outlineWidth = 3}, "ar"},
          {"สวนไดโนเสาร์ของเรา", Vec2(150, 80), TextStyle{.size = 39, .minSize = 13}, "th"},
          {"恐竜の公園へようこそ", Vec2(140, 90), TextStyle{.size = 47}, "ja"}}) {
        SCOPED_TRACE(text);
        const Localization::Language& language = Localization::LanguageOfLocale(locale);
        // Shaped and drawn before the sizes are prepared; the block made afterwards must not
        // differ from it in anything.
        const TextBlock before(text, style, box, language);
        const Raster pictureBefore = before.Rasterise(2);

        // The count has to rise in the first call, so this style must not have been prepared
        // before in the same process.
        const std::uint64_t shaped = TextBlock::ShapedCount();
        TextBlock::PrepareSizes(style, language).wait();
        EXPECT_GT(TextBlock::ShapedCount(), shaped);
        const std::uint64_t prepared = TextBlock::ShapedCount();
        TextBlock::PrepareSizes(style, language).wait();  // once is enough
        // A count that stands still shows that the second call found the sizes ready.
        EXPECT_EQ(TextBlock::ShapedCount(), prepared);

        const TextBlock after(text, style, box, language);
        EXPECT_EQ(after.FontSize(), before.FontSize());
        EXPECT_EQ(after.Size(), before.Size());
        EXPECT_EQ(after.InkBounds(), before.InkBounds());
        EXPECT_EQ(after.Lines(), before.Lines());
        EXPECT_EQ(after.Rasterise(2).pixels, pictureBefore.pixels);
    }
}

TEST(TextTest, TheRasterHoldsTheColoursAndTheWholeOutline) {
    const TextStyle style{.outlineWidth = 4, .outlineColor = Color::Hex(0x0000ff)};
    const Raster raster = Shape("Wj<color=#ff0000>Ág</color>", {300, 80}, style).Rasterise(2);
    // Pixels are alpha, red, green and blue from the top byte down: white for the plain letters,
    // red from the tag and blue for the outline.
    EXPECT_THAT(raster.pixels, ::testing::IsSupersetOf({0xffffffffu, 0xffff0000u, 0xff0000ffu}));
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            // The outermost pixels must be empty. Ink there would mean that the outline may have
            // been cut off by the edge of the picture.
            const bool onEdge = x == 0 || y == 0 || x == raster.width - 1 || y == raster.height - 1;
            ASSERT_FALSE(onEdge && raster.pixels[std::size_t(y * raster.width + x)] != 0) << x << ", " << y;
        }
    }
}

using LocalizationTest = Testing::EngineTest;

TEST_F(LocalizationTest, LocalesFindTheNearestLanguage) {
    // An encoding or a modifier after the region is ignored, and a script outranks it: Hans gives
    // simplified Chinese even for Hong Kong, which by itself is traditional. A language that is
    // not offered, or no locale, gives English.
    for (const auto& [locale, name] : {std::pair{"de_AT.UTF-8", "German"},
                                       {"pt_BR", "Portuguese (Brazil)"},
                                       {"pt_PT@euro", "Portuguese (Portugal)"},
                                       {"es_ES", "Spanish"},
                                       {"es-MX", "Latin Spanish [es-US]"},
                                       {"zh_HK", "Chinese (Traditional)"},
                                       {"zh-Hans-HK", "Chinese (Simplified)"},
                                       {"fi_FI", "English"},
                                       {"", "English"}}) {
        EXPECT_EQ(Localization::LanguageOfLocale(locale).name, name) << locale;
    }
}

TEST_F(LocalizationTest, AChoiceIsRememberedAndMissingTermsFallBack) {
    OverrideAsset("languages/English.json", R"({"Yes": "Yes!", "No": "No!"})");
    OverrideAsset("languages/Latin Spanish [es-US].json", R"({"Yes": "¡Sí!"})");
    Platform::SetSystemLocale("de_DE");
    EXPECT_EQ(Localization::CurrentLanguage().name, "German");

    int changes = 0;
    Localization::LanguageChanged().Add(&m_owner, [&] { ++changes; });
    // The first name changes the language, the second is already chosen, and the third is a path
    // and not a language, so just one change is announced.
    for (const char* name : {"Latin Spanish [es-US]", "Latin Spanish [es-US]", "../settings"})
        Localization::SetLanguage(name);
    EXPECT_EQ(changes, 1);

    // After this the language can only come from what was saved, as the system's locale says
    // German.
    Crash();
    std::vector<std::string> log;
    const Log::Sink sink = Log::SetSink([&](Log::Level, std::string_view line) { log.emplace_back(line); });
    EXPECT_EQ(Localization::Translate("Yes"), "¡Sí!");
    // The Spanish file lacks this term, so English supplies it. Asking twice shows that the gap is
    // logged once.
    EXPECT_EQ(Localization::Translate("No"), "No!");
    EXPECT_EQ(Localization::Translate("No"), "No!");
    EXPECT_EQ(Localization::Translate("Maybe"), "Maybe");
    // The sink refers to the local log, so the earlier one is put back before the log goes out of
    // scope.
    Log::SetSink(sink);
    EXPECT_THAT(log, ElementsAre(HasSubstr("\"No\""), HasSubstr("\"Maybe\"")));
    // HasTerm answers for the chosen language alone and does not count the English word that fills
    // in.
    EXPECT_FALSE(Localization::HasTerm("No"));
}

TEST_F(LocalizationTest, ABrokenLanguageFileIsOneWarningAndEnglishFillsIn) {
    const struct {
        const char* damage;
        // No file, a text that breaks off inside a string, and valid JSON with a number in place
        // of a word.
        const char* contents;  ///< none for a missing file
    } faults[] = {{"missing", nullptr}, {"not JSON", R"({"Yes": "Sí)"}, {"not all words", R"({"Yes": 3})"}};
    for (const auto& [damage, contents] : faults) {
        SCOPED_TRACE(damage);
        OverrideAsset("languages/English.json", R"({"Yes": "Yes!", "No": "No!"})");
        if (contents) {
            OverrideAsset("languages/Thai.json", contents);
        } else {
            RemoveAsset("languages/Thai.json");
        }
        Localization::SetLanguage("Thai");
        std::vector<std::string> log;
        const Log::Sink sink = Log::SetSink([&](Log::Level, std::string_view line) { log.emplace_back(line); });
        EXPECT_EQ(Localization::Translate("Yes"), "Yes!");
        EXPECT_EQ(Localization::Translate("No"), "No!");
        EXPECT_EQ(Localization::Translate("Maybe"), "Maybe");
        Log::SetSink(sink);
        // The whole file is reported once. "No" and "Maybe" add no lines of their own, unlike
        // terms missing from a file that could be read.
        EXPECT_THAT(log, ElementsAre(HasSubstr("Thai.json")));
    }
}

}  // namespace
