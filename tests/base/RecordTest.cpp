/*
 * Checks how structs are turned into JSON and back through their Fields functions. Gem and Hoard
 * are samples that cover the supported kinds of field, and Rewritten sends a text through both
 * directions so that a test can compare texts.
 */
#include "base/Record.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

// Written as its number, so Green is 1 in the text and reordering the names would change what
// stored data means.
enum class Colour { Red, Green };

struct Gem {
    Colour colour = Colour::Red;
    Decimal weight;

    // One template serves both directions, as self can be const for writing or changeable for
    // reading. The order of the calls is the order of the keys in the text.
    static void Fields(auto& self, auto&& field)
    {
        field("colour", self.colour);
        field("weight", self.weight);
    }
};

struct Hoard {
    // A default other than 0 lets a test tell a kept default from a zeroed field.
    int version = 2;
    QString owner;
    BigInt gold;
    long long kills = 0;
    float volume = 0;
    bool open = false;
    DateTime found;
    std::array<int, 2> slot{};
    std::vector<std::shared_ptr<Gem>> gems;
    std::optional<Gem> best;
    std::map<QString, bool> seen;

    static void Fields(auto& self, auto&& field)
    {
        field("version", self.version);
        field("owner", self.owner);
        field("gold", self.gold);
        field("kills", self.kills);
        field("volume", self.volume);
        field("open", self.open);
        field("found", self.found);
        field("slot", self.slot);
        field("gems", self.gems);
        field("best", self.best);
        field("seen", self.seen);
    }
};

std::string Rewritten(const char* text)
{
    return ToJsonText(FromJsonText<Hoard>(text).value(), DecimalStyle::Compact).toStdString();
}

} // namespace

TEST(Record, ReadsBackExactlyWhatItWrote)
{
    // Covers the edges: an integer beyond 64 bits, the smallest long long, a null pointer inside a
    // list, and an empty owner, which must not turn into null.
    const char* text = R"({"version":3,"owner":"","gold":123456789012345678901234567890123456789012,)"
                       R"("kills":-9223372036854775808,"volume":0.8,"open":true,"found":"2025-03-01T12:00:00.5Z",)"
                       R"("slot":[4,5],"gems":[{"colour":1,"weight":2.5},null],"best":{"colour":0,"weight":7},)"
                       R"("seen":{"cave":true}})";
    EXPECT_EQ(Rewritten(text), text);
}

TEST(Record, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored)
{
    // A null list reads as an empty one, and a third element for an array of two is dropped.
    EXPECT_EQ(Rewritten(R"({"later":[1],"gems":null,"slot":[1,2,3]})"),
              R"({"version":2,"owner":null,"gold":0,"kills":0,"volume":0.0,"open":false,"found":"0001-01-01T00:00:00",)"
              R"("slot":[1,2],"gems":[],"best":null,"seen":{}})");
}

TEST(Record, OneValueOfTheWrongTypeFailsTheWholeRead)
{
    // Nothing is converted or clamped: 2147483648 is one more than an int holds, and 1e99 is too
    // big for a float. A wrong value inside a nested gem fails the hoard as well.
    for (const char* text :
         {"null", "[]", "{", R"({"version":"two"})", R"({"version":null})", R"({"version":2147483648})",
          R"({"gold":1.5})", R"({"open":null})", R"({"found":null})", R"({"volume":1e99})", R"({"owner":{}})",
          R"({"gems":{}})", R"({"gems":[{"weight":true}]})"})
        EXPECT_FALSE(FromJsonText<Hoard>(text)) << text;
}
