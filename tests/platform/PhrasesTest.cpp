/*
 * Checks the phrase tables and the lookup built on them. ReadTable turns the files of one language
 * under :/phrases/ into a sorted map from key to placeholders, and the first test compares two
 * such maps. The other tests go through Phrases itself, so they need the fixture's running
 * platform and subscribe with its listener.
 */
#include "platform/Phrases.h"

#include "platform/PlatformTest.h"
#include "platform/Storage.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace corvana {
namespace {

using PhrasesTest = PlatformTest;

// Gives the first capture of each match. Duplicates stay in the list, which is how ReadTable gets
// to see a key twice. Sorting makes word order irrelevant: "{b} of {a}" and "{a}: {b}" both end up
// as "{a} {b}".
QStringList SortedMatches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured(1));
    found.sort();
    return found;
}

/// Each key of a language with its placeholders. Keys are taken from the text, as a parser would hide a double.
std::map<std::string, std::string> ReadTable(const QString& language)
{
    const QRegularExpression keyPattern(R"re("((?:[^"\\]|\\.)*)"\s*:\s*"(?:[^"\\]|\\.)*")re");
    const QRegularExpression placeholderPattern(R"((\{\w+\}))");

    std::map<std::string, std::string> table;
    for (const QFileInfo& file : QDir(":/phrases/" + language).entryInfoList()) {
        const std::string where = file.filePath().toStdString();
        const QByteArray text = *Storage::Read(file.filePath());
        const QJsonObject phrases = QJsonDocument::fromJson(text).object();
        EXPECT_FALSE(phrases.isEmpty()) << where << " is unreadable";

        for (const QString& key : SortedMatches(text, keyPattern)) {
            const QString phrase = phrases[key].toString();
            EXPECT_FALSE(phrase.isEmpty()) << key.toStdString() << " is empty in " << where;
            const std::string placeholders = SortedMatches(phrase, placeholderPattern).join(' ').toStdString();
            // One table serves all files of the language, so emplace also fails for a key that two
            // different files share.
            EXPECT_TRUE(table.emplace(key.toStdString(), placeholders).second)
                << key.toStdString() << " is there a second time in " << where;
        }
    }
    return table;
}

TEST(PhraseTables, BothLanguagesHaveEveryKeyOnceWithTheSamePlaceholders)
{
    const auto english = ReadTable("en");
    const auto polish = ReadTable("pl");
    ASSERT_FALSE(english.empty());

    std::vector<std::pair<std::string, std::string>> unmatched;
    // Needs both ranges sorted, which std::map guarantees. Whole pairs are compared, so a key with
    // differing placeholders shows up twice, once from each language.
    std::ranges::set_symmetric_difference(english, polish, std::back_inserter(unmatched));
    EXPECT_THAT(unmatched, testing::IsEmpty());
}

TEST_F(PhrasesTest, TheChosenLanguageAppliesAtOnceAndLasts)
{
    QStringList seen;
    Phrases::OnChanged().Add(&listener, [&] { seen.append(Phrases::Get("Consent.Accept")); });
    EXPECT_EQ(Phrases::Get("Consent.Accept"), "Accept");

    Phrases::SetCurrentLanguage("Polish");
    Phrases::SetCurrentLanguage("Elvish");
    // One entry for two calls: the unknown language neither notifies nor replaces Polish.
    EXPECT_EQ(seen, QStringList{"Akceptuję"});

    Restart();
    EXPECT_EQ(Phrases::CurrentLanguage(), "Polish");
}

TEST_F(PhrasesTest, OnlyAskingForAMissingPhraseIsReported)
{
    QStringList missing;
    Phrases::OnMissing().Add(&listener, [&](const QString& key) { missing.append(key); });

    EXPECT_FALSE(Phrases::Has("No.Such"));
    EXPECT_TRUE(Phrases::Get("").isNull());
    EXPECT_TRUE(Phrases::Get("No.Other").isNull());
    EXPECT_EQ(missing, QStringList{"No.Other"});
}

} // namespace
} // namespace corvana
