/*
 * Packs and unpacks GZip data held in memory through zlib. Compress makes one pass into a buffer
 * sized beforehand, while Decompress cannot know its size and grows the output chunk by chunk.
 */
#include "platform/GZip.h"

#include <QScopeGuard>

#include <zlib.h>

#include <array>

namespace corvana {
namespace {

constexpr int GZipWindowBits = MAX_WBITS + 16; // zlib's way of asking for the GZip frame
constexpr int DefaultMemoryLevel = 8;

// The stream points into the input's own bytes, so the input must outlive it. The const_cast only
// suits zlib's field type; zlib does not write there.
z_stream StreamOver(const QByteArray& input)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

} // namespace

QByteArray GZip::Compress(const QByteArray& bytes, Aim aim)
{
    const int level = aim == Aim::Fast ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, level, Z_DEFLATED, GZipWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw GZipError("Compression cannot start.");
    const auto release = qScopeGuard([&] { deflateEnd(&stream); });

    // deflateBound needs the stream already set up. Its upper bound leaves room for the whole
    // result, which lets a single Z_FINISH call reach the end.
    QByteArray output(static_cast<qsizetype>(deflateBound(&stream, stream.avail_in)), Qt::Uninitialized);
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw GZipError("Compression failed.");
    output.truncate(static_cast<qsizetype>(stream.total_out));
    return output;
}

QByteArray GZip::Decompress(const QByteArray& packed, qsizetype maxBytes)
{
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, GZipWindowBits) != Z_OK)
        throw GZipError("Decompression cannot start.");
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });

    QByteArray output;
    std::array<char, 8192> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that breaks off lands here as well: with nothing left to read, inflate reports
        // Z_BUF_ERROR, so the loop cannot spin.
        if (status != Z_OK && status != Z_STREAM_END)
            throw GZipError("The GZip stream is damaged.");
        // Tested before the append. With a limit of 10000, a first chunk of 8192 is kept, and a
        // second full one makes 16384 and throws.
        if (static_cast<qsizetype>(stream.total_out) > maxBytes)
            throw GZipLimitError();
        output.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
    }
    return output;
}

} // namespace corvana
