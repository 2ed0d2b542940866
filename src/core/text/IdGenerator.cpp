#include "core/text/IdGenerator.h"

#include "platform/Crypto.h"

namespace corvana {

QString IdGenerator::GenerateId()
{
    // The last few byte values would make the first characters likelier than the rest.
    constexpr std::size_t fairBytes = 256 / Characters.size() * Characters.size();

    QString id;
    while (id.size() < AccessIdLength) {
        const auto byte = static_cast<unsigned char>(Crypto::RandomBytes(1).front());
        if (byte < fairBytes)
            id += QLatin1Char(Characters[byte % Characters.size()]);
    }
    return id;
}

} // namespace corvana
