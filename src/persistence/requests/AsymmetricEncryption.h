#pragma once

#include "base/Scrambler.h"
#include "platform/BuildSettings.h"

/// Hides the "data" field of a request under the key that the game server shares. Despite the name it is no cipher.
namespace corvana::AsymmetricEncryption {

inline QString Encrypt(const QString& data)
{
    return Scrambler::ToBase64(Scrambler::Xor(data, BuildSettings::ScramblerKey));
}

inline QString Decrypt(const QString& encryptedData)
{
    return Scrambler::Xor(Scrambler::FromBase64(encryptedData), BuildSettings::ScramblerKey);
}

} // namespace corvana::AsymmetricEncryption
