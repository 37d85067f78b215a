/*
 * Checks the translation tables as text, then the choice of a language in the running game. lookUp
 * is pinned down first, since the later tests use it to compare tables with one another and with
 * captions on screen. The last test walks through the screens once for each language and measures
 * the captions.
 */
#include "shell/languages.h"

#include <set>
#include <sstream>

#include "platform/paint/text.h"
#include "shell/language_table.h"
#include "shell_fixture.h"

namespace harlowmere {
namespace {

/// In stage pixels.
constexpr double smallestReadableSize = 18;

// Without a match, the last line counts with as many characters cut off as the key has. "KEY=" has
// four, so "я日=本語" loses я, 日, = and 本 and gives "語". After a closing line break the last line is
// empty, and so is the value.
TEST(LanguageTable, LookUpTakesTheFirstTrueMatchOrElseTheLastLine) {
    const struct {
        std::string_view table;
        std::string_view value;
    } cases[] = {
        {"\uFEFFKEY=first\nKEY=second\n", "first"},
        {"//KEY=comment\nKEY - 9 =range\nkey=case\nKEY= spaced \n", " spaced "},
        {"KEY=again KEY=\nKEY=once\n", "once"},
        {"KEY=shown|KEY=ignored\n", "shown"},
        {"OTHER=value\n", ""},
        {"A=b\nя日=本語", "語"},
        {"", ""},
    };
    for (const auto& each : cases) EXPECT_EQ(lookUp(each.table, "KEY="), each.value) << each.table;
}

class Languages : public ShellTest {
protected:
    static std::string_view table(const Language& language) {
        return sharedArt().assets.bytes(language.table).value();
    }

    /// With their "=", and as often as they occur.
    static std::multiset<std::string> keysOf(const Language& language) {
        std::multiset<std::string> keys;
        // Skips the three bytes of the byte order mark, which would otherwise stick to the first
        // key and break the pattern.
        std::istringstream lines(std::string(table(language).substr(3)));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.starts_with("//")) continue;
            EXPECT_THAT(line, testing::MatchesRegex("IDS_TR_[^=]+=.+"));
            keys.insert(line.substr(0, line.find('=') + 1));
        }
        return keys;
    }

    static void expectLegible(const Clip& clip) {
        // Goes into the children before the early return, because a clip without a field of its
        // own may still hold captions.
        for (const auto& each : clip.children()) expectLegible(*each);
        if (!clip.field()) return;
        SCOPED_TRACE(clip.path() + ": " + clip.text());
        const TextFit fit = fitText(*clip.field());
        EXPECT_NE(clip.text(), "");
        EXPECT_EQ(fit.missingGlyphs, 0);
        EXPECT_GE(fit.size, smallestReadableSize);
    }
};

TEST_F(Languages, EveryTableIsWellFormedCompleteAndTranslated) {
    const Language& english = language(1);
    const auto englishKeys = keysOf(english);
    std::set<std::string_view> questions;
    for (const Language& each : languages) {
        SCOPED_TRACE(each.table);
        ASSERT_TRUE(table(each).starts_with("\uFEFF"));
        // A bar ends a value in lookUp, so one inside a translation would cut it short.
        EXPECT_EQ(table(each).find_first_of("|\r"), std::string_view::npos);
        const auto keys = keysOf(each);
        std::size_t untranslated = 0;
        for (const std::string& key : englishKeys) {
            EXPECT_TRUE(keys.contains(key)) << key;
            // Keys may repeat, but not more often than in English.
            EXPECT_LE(keys.count(key), englishKeys.count(key)) << key;
            if (lookUp(table(each), key) == lookUp(table(english), key)) ++untranslated;
        }
        // A few words, such as "menu", are the same in many languages.
        EXPECT_TRUE(&each == &english || untranslated < 5) << untranslated << " values are English";
        // The insertion fails when an earlier table had the same question.
        EXPECT_TRUE(questions.insert(lookUp(table(each), "IDS_TR_ARE_YOU_SURE=")).second)
            << "a copy of another";
    }
}

TEST_F(Languages, ChoiceActsAtOnceAndSurvivesARestart) {
    const auto expectJapanese = [&] {
        EXPECT_EQ(text("combobox.txt"), "日本語");
        EXPECT_EQ(clip("combobox.flag").currentLabel(), "jb");
        EXPECT_EQ(text("play_btn.txt"), lookUp(table(language(7)), "IDS_TR_PLAY="));
        EXPECT_EQ(clip("play_btn.txt").textFormat().language, "ja");
        EXPECT_EQ(text("gamesClose_mc.yes_btn.txt"), "はい");
        EXPECT_FALSE(reachable("langbox"));
    };
    load();
    chooseLanguage(3);
    // The second choice has to replace all that the first one set: name, flag, captions and text
    // format.
    chooseLanguage(7);
    expectJapanese();
    launch();
    load();
    expectJapanese();
}

TEST_F(Languages, TapOnAFlagChoosesNothingAndATapOutsideClosesTheList) {
    load();
    tap("combobox");
    // The flag sits in a row of the open list but is not what chooses it, so the list stays open.
    tap("lb8.flag");
    EXPECT_TRUE(reachable("langbox"));
    finger().tap(Point{4, 716});
    EXPECT_FALSE(reachable("langbox"));
    EXPECT_EQ(text("combobox.txt"), "english");
    EXPECT_EQ(saved().integer("strloc"), std::nullopt);
}

class InEachLanguage : public Languages, public testing::WithParamInterface<int> {};

TEST_P(InEachLanguage, EveryCaptionOnEveryScreenIsLegible) {
    load();
    chooseLanguage(GetParam());
    EXPECT_EQ(text("combobox.txt"), language(GetParam()).name);
    tour([&] { expectLegible(game->root()); });
}

// Range leaves out its end, so the languages run from 1 to languageCount.
INSTANTIATE_TEST_SUITE_P(Shell, InEachLanguage, testing::Range(1, languageCount + 1));

}  // namespace
}  // namespace harlowmere
