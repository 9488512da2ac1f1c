#pragma once
// The format of the protected store's entries, bound to one device:
//   stored name  = lowercase hex MD5 of UTF-8 (key + secretKey + device identifier), 32 characters;
//   stored value = Base64 of DES-CBC (PKCS#7 padding) of the value text in UTF-16LE.
// This is obfuscation bound to the device, kept so that existing saves stay readable; it is not
// security: the key material ships with the program.
#include "game/run/ProtectedStoreSettings.h"

#include <nettle/des.h>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ProtectedCodec {
public:
    ProtectedCodec(const ProtectedStoreSettings& settings, std::string deviceId);

    // The stored name of a key.
    std::string md5(std::string_view key) const;
    // The stored value of a UTF-8 text (invalid UTF-8 sequences are stored as U+FFFD).
    std::string encrypt(std::string_view text) const;
    // The UTF-8 text of a stored value; nothing when it is not Base64, not whole DES blocks, badly
    // padded or not UTF-16LE.
    std::optional<std::string> decrypt(std::string_view value) const;

    const std::string& deviceId() const { return deviceId_; }

private:
    std::string nameSuffix_; // secretKey + device identifier
    std::string deviceId_;
    des_ctx cipher_;
    std::array<std::uint8_t, DES_BLOCK_SIZE> iv_;
};

} // namespace game
