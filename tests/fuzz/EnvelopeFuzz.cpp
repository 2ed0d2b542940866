// A damaged envelope is refused with an exception, never read past its end; a sound one opens.
#include "persistence/cloud/SecureDataCompressor.h"
#include "platform/Crypto.h"

#include <cstdlib>
#include <stdexcept>

using corvana::Crypto;
using corvana::SecureDataCompressor;

namespace {

void Open(const QByteArray& envelope)
{
    try {
        (void)SecureDataCompressor::DecryptAndDecompress(envelope, "fuzz");
    } catch (const std::runtime_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Open(bytes);

    // Random bytes seldom pass the cipher's padding, so the same bytes also go in well enciphered, as a stream that
    // claims to be GZip.
    const QByteArray iv(Crypto::IvSize, 'i');
    Open(iv + Crypto::Encrypt(bytes, Crypto::Sha256("fuzz"), iv));

    // The same bytes as the text of a save make an envelope that opens to them.
    const QString text = QString::fromUtf8(bytes);
    if (SecureDataCompressor::DecryptAndDecompress(SecureDataCompressor::CompressAndEncrypt(text, "fuzz"), "fuzz") !=
        text)
        std::abort();
    return 0;
}
