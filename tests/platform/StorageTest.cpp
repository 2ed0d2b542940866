/*
 * Tests what the platform layer keeps on disk, together with the encryption and compression
 * helpers. Settings and SaveFile are written, then read back through their own interface or as raw
 * bytes through Storage, in a temporary folder for each test. Restart builds the platform anew on
 * the same folder, so what is found afterwards came from disk. WithRoomFor makes writes fail
 * partway, to show that the older content survives.
 */
#include "platform/Storage.h"

#include "platform/Crypto.h"
#include "platform/GZip.h"
#include "platform/PlatformTest.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"

#include <csignal>
#include <sys/resource.h>

namespace corvana {
namespace {

using StorageTest = PlatformTest;

/// Runs `work` while no file can grow past that size, as on a disk that is filling up.
void WithRoomFor(rlim_t bytes, const std::function<void()>& work)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. The hard limit stays as it was, since an ordinary process could
    // not raise it again.
    const rlimit cutOff{bytes, usual.rlim_max};
    // Going past the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
    // the write returns an error that the code under test can handle.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cutOff);
    work();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
}

TEST_F(StorageTest, SettingsAreOnDiskAtOnceAndSurviveARestart)
{
    // A leading @, a comma, quotes, a line break, a non-ASCII letter and a trailing space: all
    // easily lost or misread in a text file of settings.
    const QString awkward = "@a, \"b\"\n ż ";
    Settings::SetString("userId", awkward);
    Settings::SetInt("dung_3", -7);
    EXPECT_TRUE(Storage::Read(Settings::FilePath())->contains("dung_3=-7"));

    Restart();
    EXPECT_EQ(Settings::GetString("userId"), awkward);
    EXPECT_EQ(Settings::GetInt("dung_3"), -7);
    // The key exists but its text is no number, so the caller's default comes back.
    EXPECT_EQ(Settings::GetInt("userId", 5), 5);

    Settings::DeleteAll();
    Restart();
    EXPECT_FALSE(Settings::HasKey("userId"));
}

TEST_F(StorageTest, TheSaveFileKeepsEntriesSecretAndMendsItself)
{
    SaveFile::Save("a", "first", "key");
    SaveFile::Save("b", "other", "key");
    SaveFile::Save("a", "second", "key");
    EXPECT_EQ(SaveFile::Load("a", "key"), "second");
    EXPECT_EQ(SaveFile::Load("b", "key"), "other");
    EXPECT_THROW(SaveFile::Load("a", "wrong"), std::runtime_error);

    // Cuts the file to its first 20 bytes. Loading must then fail, while the next Save must start
    // over instead of failing on the damaged content.
    Storage::Write(SaveFile::FilePath(), Storage::Read(SaveFile::FilePath())->left(20));
    EXPECT_THROW(SaveFile::Load("a", "key"), std::runtime_error);
    SaveFile::Save("a", "third", "key");
    EXPECT_EQ(SaveFile::Load("a", "key"), "third");
}

TEST_F(StorageTest, AWriteCutOffAtAnyByteLeavesTheOldSave)
{
    SaveFile::Save("a", "old", "key");
    const qsizetype fileSize = Storage::Read(SaveFile::FilePath())->size();
    for (qsizetype room = 0; room < fileSize; ++room) {
        // "new" is as long as "old", so the new file is expected to need the same size and each
        // smaller limit to stop it.
        WithRoomFor(room, [] { EXPECT_THROW(SaveFile::Save("a", "new", "key"), std::runtime_error); });
        ASSERT_EQ(SaveFile::Load("a", "key"), "old") << "cut off after " << room;
    }
}

TEST_F(StorageTest, AFullDiskDoesNotCostTheStoredAccount)
{
    Settings::SetString("userId", "ANN0000000000001");
    // The note alone has 1000 characters and cannot fit into 500 bytes. The account stored before
    // it must still be in the file.
    WithRoomFor(500, [] { Settings::SetString("note", QString(1000, 'x')); });
    EXPECT_THAT(Storage::Read(Settings::FilePath())->toStdString(), testing::HasSubstr("userId=ANN0000000000001"));
}

TEST_F(StorageTest, ASaveThatCannotBeWrittenSaysSo)
{
    Storage::Write(Storage::DataPath(), "a file where the folder should be");
    EXPECT_THROW(SaveFile::Save("a", "value", "key"), std::runtime_error);
}

// The first block of the CBC-AES256 example in NIST SP 800-38A.
TEST(Crypto, EncryptsAsTheStandardDoes)
{
    const auto key = QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a");

    const QByteArray cipher = Crypto::Encrypt(plain, key, iv);
    // Only the first block is compared with the standard; the rest of the cipher text is checked
    // by decrypting it.
    EXPECT_EQ(cipher.left(16).toHex(), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(Crypto::Decrypt(cipher, key, iv), plain);
    // 17 bytes are not a whole number of 16-byte blocks.
    EXPECT_THROW(Crypto::Decrypt(cipher.left(17), key, iv), CryptoError);
}

TEST(GZip, InflatesUpToTheLimitAndRefusesDamage)
{
    const QByteArray text(100'000, 'x');
    const QByteArray packed = GZip::Compress(text);

    EXPECT_TRUE(packed.startsWith("\x1f\x8b"));
    EXPECT_EQ(GZip::Decompress(packed, text.size()), text);
    EXPECT_EQ(GZip::Decompress(GZip::Compress({}), 0), "");
    // The limit is inclusive: 100,000 bytes pass at a limit of 100,000 and fail at 99,999, with an
    // error type of its own.
    EXPECT_THROW(GZip::Decompress(packed, text.size() - 1), GZipLimitError);
    // The end of the trailer is missing, then the first byte of the signature, then everything.
    for (const QByteArray& damaged : {packed.chopped(1), packed.mid(1), QByteArray()})
        EXPECT_THROW(GZip::Decompress(damaged, text.size()), GZipError);
}

} // namespace
} // namespace corvana
