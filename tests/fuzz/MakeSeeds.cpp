// Writes the seed corpus of each fuzz target into FOLDER/<target>/. Random bytes seldom get past the first bytes of an
// archive or an envelope, so every target starts from a few small inputs of the form that it reads.
// Usage: make-seeds FOLDER
#include "persistence/cloud/SecureDataCompressor.h"
#include "platform/GZip.h"
#include "support/Zip.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace corvana;

namespace {

using Seeds = std::vector<std::pair<QString, QByteArray>>;

const QByteArray SaveText = R"({"userId":"g-1","Kills":"12","Gold":"1.5E+30","Heroes":[{"Id":3,"Level":7}]})";

Seeds JsonSeeds()
{
    return {
        {"save.json", SaveText},
        {"numbers.json", "[0,-0,1.5,-2.25e-3,1E+308,12345678901234567890123456789012345678901234567890,0.1e-400]"},
        {"text.json", R"({"a":"tab\t quote\" slash\/ back\\ \u00e9 \ud83d\ude00","":"","a":null})"},
        {"nested.json", R"({"k":[[{"x":true,"y":false}],[],{}],"n":null})"},
    };
}

Seeds EnvelopeSeeds()
{
    // The target opens its input as an envelope, and again as the GZip inside one.
    return {
        {"save.envelope", SecureDataCompressor::CompressAndEncrypt(SaveText, "fuzz")},
        {"save.gz", GZip::Compress(SaveText)},
        {"empty.gz", GZip::Compress({})},
    };
}

Seeds ArchiveSeeds()
{
    return {
        {"package.zip", Zip({{"data.json", R"({"Id":1,"Version":1,"Type":0,"Duration":72})"},
                             {"pictures/"},
                             {"pictures/eventIcon.png", QByteArray(64, 'p')},
                             {"a/./b/../c", "c"}})},
        // Each unsafe entry follows a sound one, which the extraction writes before it refuses the archive.
        {"parent.zip", Zip({{"x", "x"}, {"../x", "x"}})},
        {"absolute.zip", Zip({{"x", "x"}, {"/tmp/x", "x"}})},
        {"climb.zip", Zip({{"a/x", "x"}, {"a/../../x", "x"}})},
        {"lying.zip", Zip({{"big", QByteArray(4096, 'b'), 1}, {"small", "s", 1u << 31}})},
    };
}

Seeds FormSeeds()
{
    // The first line is the boundary, and the rest the body; the whole input is also read as a query string.
    return {
        {"query", "userId=g-1&data=SGVsbG8%2B%2F%3D&name=B+o%C5%BC&empty=&noValue"},
        {"multipart", "XyZ\n--XyZ\r\nContent-Disposition: form-data; name=\"userId\"\r\n\r\ng-1\r\n"
                      "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"s.dat\"\r\n"
                      "Content-Type: application/octet-stream\r\n\r\n\xff\x01\r\n\r\n--XyZ--\r\n"},
        {"quoted", "\"a b\"; charset=utf-8\n--a b\r\nContent-Disposition: form-data; NAME=x\r\n\r\n1\r\n--a b--"},
    };
}

void Write(const QString& folder, const Seeds& seeds)
{
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : seeds) {
        QFile file(folder + '/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make-seeds FOLDER\n");
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    Write(folder + "/json", JsonSeeds());
    Write(folder + "/envelope", EnvelopeSeeds());
    Write(folder + "/archive", ArchiveSeeds());
    Write(folder + "/form", FormSeeds());
    return 0;
}
