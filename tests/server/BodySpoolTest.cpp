#include "server/BodySpool.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <stdexcept>

namespace corvana::server {
namespace {

constexpr qint64 Place = 1 << 16;

/// `size` bytes that tell `seed`'s apart from any other's.
QByteArray Bytes(int seed, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed * 7) % 251);
    return bytes;
}

// Bodies that arrive in turns, piece by piece, are each given back whole and alone, however their places are taken
// and given back again; none grows past its place.
TEST(BodySpool, GivesEachBodyBackWholeAndAlone)
{
    QTemporaryDir folder;
    BodySpool spool(folder.path(), Place);
    std::optional<BodySpool::Body> first = spool.Open();
    std::optional<BodySpool::Body> second = spool.Open();
    const QByteArray a = Bytes(1, Place);
    const QByteArray b = Bytes(2, Place / 3);
    for (qsizetype at = 0; at < Place; at += 1000) {
        ASSERT_TRUE(first->Append(a.constData() + at, std::min<qsizetype>(1000, Place - at)));
        if (at < b.size()) {
            ASSERT_TRUE(second->Append(b.constData() + at, std::min<qsizetype>(1000, b.size() - at)));
        }
    }
    EXPECT_EQ(first->Read(), a);
    EXPECT_EQ(second->Read(), b);
    EXPECT_FALSE(first->Append("x", 1)) << "the place is full";
    EXPECT_EQ(first->Read(), a);

    // The place given back is taken again, and holds nothing of the body before.
    first.reset();
    BodySpool::Body third = spool.Open();
    EXPECT_EQ(third.Read(), QByteArray());
    const QByteArray c = Bytes(3, 10);
    ASSERT_TRUE(third.Append(c.constData(), c.size()));
    EXPECT_EQ(third.Read(), c);
    EXPECT_EQ(second->Read(), b);
    // Nothing is left in the folder, however the server goes.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(BodySpool, SaysWhyItCannotOpen)
{
    try {
        BodySpool spool("/nonexistent/folder", Place);
        FAIL() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("/nonexistent/folder"));
    }
}

} // namespace
} // namespace corvana::server
