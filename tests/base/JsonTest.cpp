/*
 * Checks that Json keeps a document's text through parsing and writing, refuses malformed input
 * with a message, and answers lookups that fail with a fallback.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

using namespace corvana;

TEST(Json, KeepsKeyOrderNumberTextAndEscapes)
{
    // A number must keep its own spelling: as a double, 1.50 would lose its zero, 1E+400 would
    // overflow and the 5000 digits would be rounded.
    const QString text =
        R"({"z":[1.50,-0,1E+400,true,null,{}],"a":"q\"\\\n\u0001ż😀/","":"","big":-)" + QString(5000, u'7') + "}";
    EXPECT_EQ(Json::Parse(text).value().Write().toStdString(), text.toStdString());
}

TEST(Json, RefusesMalformedAndTooDeepDocuments)
{
    // Among these are a trailing comma, a second value, a leading zero, a byte that is not UTF-8,
    // and nesting too deep to follow.
    const QByteArray documents[] = {
        {}, "{", R"({"a":})", "[1,]", "1 2", "01", "<html>", "\"\xff\"", QByteArray(100'000, '[')};
    for (const QByteArray& document : documents) {
        QString error;
        EXPECT_FALSE(Json::Parse(document, &error)) << document.left(20).toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(Json, WritesEachKindOfNumberInItsOwnForm)
{
    // Whole numbers keep ".0" unless the style is Compact. Compact rounds to seven digits, and a
    // number that only becomes whole by that rounding, such as 3.00000001, still shows its point.
    const std::pair<Json, const char*> cases[] = {
        {0.8f, "0.8"},
        {45.0, "45.0"},
        {100000.0, "100000.0"},
        {1e300, "1e+300"},
        {5_m, "5.0"},
        {2.50_m, "2.50"},
        {Json(5.000_m, DecimalStyle::Compact), "5"},
        {Json(2.50_m, DecimalStyle::Compact), "2.5"},
        {Json(0.123456789_m, DecimalStyle::Compact), "0.1234568"},
        {Json(3.00000001_m, DecimalStyle::Compact), "3.0"},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(json.Write().toStdString(), text);
}

TEST(Json, LookupFallsBackInsteadOfFailing)
{
    // The later of two equal keys wins. 5.0 counts as an int, while 5.5 and 4294967296, which is
    // 2^32, give the fallback.
    Json json = Json::Parse(R"({"id":1,"id":"12","list":[5.0,5.5],"wide":4294967296})").value();
    EXPECT_EQ(json["id"].ToInt(), 12);
    EXPECT_EQ(json["list"][0].ToInt(), 5);
    EXPECT_EQ(json["list"][1].ToInt(-1), -1);
    EXPECT_EQ(json["wide"].ToInt(-1), -1);
    EXPECT_TRUE(json["list"][2]["missing"][0].IsNull());

    json.Remove("id");
    json.Set("list", Json::Array({"a"}));
    EXPECT_EQ(json, Json::Object({{"list", Json::Array({"a"})}, {"wide", 4294967296}}));
}

TEST(Json, OnlyTheDocumentLosesItsByteOrderMark)
{
    // The first mark precedes the document and goes; the second is part of a string and stays.
    EXPECT_EQ(Json::Parse("\uFEFF\"\uFEFFx\"").value().ToString().toStdU16String(), u"\uFEFFx");
}
