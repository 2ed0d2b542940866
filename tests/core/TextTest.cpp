/*
 * Checks the small text helpers: durations, phrases with placeholders, ordinals, emoji, random ids
 * and the version file. They work on plain values, so no game is started; only the phrase test
 * creates a Platform, which has to live as long as phrases are loaded.
 */
#include "core/text/DateTimeExt.h"
#include "core/text/EmojiChecker.h"
#include "core/text/IdGenerator.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"
#include "core/text/Timer.h"
#include "core/text/VersionManager.h"
#include "platform/Platform.h"

#include <gmock/gmock.h>

using namespace corvana;

TEST(TimeTexts, ShowTheLargestUnits)
{
    // Four formats share one input. From a day upwards the spaced forms leave out zero units, so
    // 86,460 s is 1D or 1D 01M, while below a day they keep them, as in 1H 00M. The stopwatch
    // never turns to days and shows 25:01:01, the compact form drops zeros at any size, and
    // negative time counts as 0.
    const std::tuple<int, const char*, const char*, const char*, const char*> cases[] = {
        {90'061, "1D 1H", "1D 1H 01M", "25:01:01", "1d1h"},
        {86'460, "1D", "1D 01M", "24:01:00", "1d"},
        {3661, "1H 01M", "1H 01M 01S", "1:01:01", "1h1m"},
        {3600, "1H 00M", "1H 00M 00S", "1:00:00", "1h"},
        {120, "02M 00S", "02M 00S", "02:00", "2m"},
        {61, "01M 01S", "01M 01S", "01:01", "1m1s"},
        {59, "59S", "59S", "00:59", "59s"},
        {-5, "00S", "00S", "00:00", "0s"},
    };
    for (auto [seconds, twoUnits, threeUnits, stopwatch, compact] : cases) {
        EXPECT_EQ(Timer::FormatTime(seconds).toStdString(), twoUnits);
        EXPECT_EQ(Timer::FormatTimeLong(seconds).toStdString(), threeUnits);
        EXPECT_EQ(Timer::FormatTimeShort(seconds).toStdString(), stopwatch);
        EXPECT_EQ(DateTimeExt::Convert(seconds).toStdString(), compact);
    }
}

TEST(StringExtensions, FillsEveryPlaceholderAndSurvivesAMissingPhrase)
{
    const Platform platform;
    // One value fills each occurrence of the plain placeholder, case matters, and the number is
    // written without separators.
    EXPECT_EQ(StringExtensions::ReplaceValue("{value} of {value} {Value}", 12'345), "12345 of 12345 {Value}");
    EXPECT_EQ(StringExtensions::ReplaceValue("{value3}{value2}{value1}", "a", BigInt(2), 3_m), "32a");
    // A value is never searched for placeholders: a player may well be called "{value2}".
    EXPECT_EQ(StringExtensions::ReplaceValue("{value1} is {value2}", "{value2}", "{value1}"), "{value2} is {value1}");
    // The second and third values join to look like a placeholder. Since the phrase is filled in a
    // single pass, the joined text stays as it is.
    EXPECT_EQ(StringExtensions::ReplaceValue("{value1}{value2}{value3}", "{value3}", "{", "value3}"),
              "{value3}{value3}");
    EXPECT_TRUE(StringExtensions::ReplaceValue(Language::Load(""), 1).isEmpty());
    EXPECT_EQ(Language::Load("No.Such.Key", "fallback"), "fallback");
}

TEST(StringExtensions, OrdinalsKnowTheTeens)
{
    // The last two digits decide before the last one does: 113 ends in 13 and takes th, while 21
    // takes st. Negative numbers take th.
    for (auto [number, suffix] :
         {std::pair{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {21, "st"}, {113, "th"}, {-1, "th"}})
        EXPECT_EQ(StringExtensions::IntSuffix(number), suffix) << number;
}

TEST(EmojiChecker, AcceptsExactlyOneEmojiOfAnyLength)
{
    // One visible emoji may consist of several code points: a variation selector, a skin tone, two
    // regional letters for a flag, or people linked by joiners. Counting characters would
    // therefore reject valid input.
    for (const char* text : {"😀", "❤️", "👍🏽", "🇵🇱", "👨‍👩‍👧"})
        EXPECT_TRUE(EmojiChecker::IsSingleEmoji(text)) << text;
    for (const char* text : {"", "a", "😀a", "😀😀"})
        EXPECT_FALSE(EmojiChecker::IsSingleEmoji(text)) << text;
}

TEST(IdGenerator, MakesAFreshIdEveryTime)
{
    const QString id = IdGenerator::GenerateId();
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[A-Z0-9]{16}"));
    // With 36 possible characters in 16 places, two equal ids by chance are practically ruled out.
    EXPECT_NE(id, IdGenerator::GenerateId());
}

TEST(VersionManager, ReadsTheShippedVersionAndNothingWithAThirdLine)
{
    const VersionManager manager;
    EXPECT_NE(VersionManager::Version, "NONE");
    EXPECT_GT(VersionManager::Bundle, 0);

    // The final line break opens a third, empty line, so the text is refused as a whole and the
    // static version keeps its value.
    VersionManager::Read("broken\n7\n");
    EXPECT_NE(VersionManager::Version, "broken");
}
