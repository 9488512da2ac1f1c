/*
 * Turns keys and texts into the names and values kept in the store, and values back into texts.
 * Writing takes a text through UTF-16LE, padding, DES-CBC and Base64; reading undoes these steps
 * in reverse order and gives nothing at the first one that fails. Keys go one way only, into an
 * MD5 digest taken together with a suffix. The constructor sets the suffix, cipher schedule and
 * IV, and later calls only read them.
 */
#include "game/run/ProtectedCodec.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>
#include <vector>

namespace game {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr char32_t kReplacement = 0xFFFD;

void appendUnit(Bytes& out, std::uint32_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xff));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// Length of the UTF-8 sequence starting with `lead` and its payload bits, or 0 for an invalid lead.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms of ASCII, and leads above F4 would pass U+10FFFF,
    // so they count as invalid.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// One code point from `text` at `i`, advancing `i`; U+FFFD for a malformed sequence (skipping
// only its first byte, so the rest resynchronises).
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    if (length == 1) {
        ++i;
        return lead;
    }
    // A sequence cut off by the end of the text must be refused here, before the loop reads its
    // continuation bytes.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return kReplacement;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For E2 82
    // AC that leaves 2, and the two continuation bytes make it 0x82, then 0x20AC.
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    // Surrogates are refused because fromUtf16le rejects unpaired ones: a text stored with one
    // could not be read back.
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

Bytes utf16le(std::string_view text) {
    Bytes out;
    // A UTF-8 byte yields at most two UTF-16 bytes; the extra block leaves room for the padding
    // that encrypt() appends.
    out.reserve(text.size() * 2 + DES_BLOCK_SIZE);
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodePoint(text, i);
        if (cp < 0x10000) {
            appendUnit(out, cp);
        } else {
            // Above U+FFFF the code point is split into a surrogate pair: U+1F600 leaves 0xF600,
            // whose upper bits give 0xD83D and lower ten bits 0xDE00.
            appendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
            appendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Nothing for an odd length or an unpaired surrogate: such bytes were not written by us.
std::optional<std::string> fromUtf16le(const std::uint8_t* bytes, std::size_t size) {
    if (size % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < size; i += 2) {
        char32_t unit = bytes[i] | (bytes[i + 1] << 8);
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 3 >= size) return std::nullopt;
            const char32_t low = bytes[i + 2] | (bytes[i + 3] << 8);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        appendUtf8(out, unit);
    }
    return out;
}

std::optional<Bytes> fromBase64(std::string_view text) {
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    // This length is an upper bound; the decoder puts the real count in size, and the buffer is
    // cut to it at the end.
    Bytes out(BASE64_DECODE_LENGTH(text.size()));
    std::size_t size = out.size();
    if (!base64_decode_update(&decoder, &size, out.data(), text.size(), text.data()) ||
        !base64_decode_final(&decoder)) {
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

} // namespace

// The suffix must be built before deviceId is moved from. Members are initialised in declaration
// order, so nameSuffix_ has to stay declared ahead of deviceId_.
ProtectedCodec::ProtectedCodec(const ProtectedStoreSettings& settings, std::string deviceId)
    : nameSuffix_(settings.secretKey + deviceId), deviceId_(std::move(deviceId)), iv_(settings.iv) {
    des_set_key(&cipher_, settings.key.data()); // weak keys are refused when the settings load
}

std::string ProtectedCodec::md5(std::string_view key) const {
    md5_ctx hash;
    md5_init(&hash);
    // std::string holds UTF-8 already; the hash is over those bytes, no byte-order mark.
    md5_update(&hash, key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
    md5_update(&hash, nameSuffix_.size(), reinterpret_cast<const std::uint8_t*>(nameSuffix_.data()));
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&hash, sizeof digest, digest);
    static constexpr char digits[] = "0123456789abcdef";
    std::string name(2 * MD5_DIGEST_SIZE, '0');
    for (std::size_t i = 0; i < MD5_DIGEST_SIZE; ++i) {
        name[2 * i] = digits[digest[i] >> 4];
        name[2 * i + 1] = digits[digest[i] & 0xf];
    }
    return name;
}

std::string ProtectedCodec::encrypt(std::string_view text) const {
    Bytes plain = utf16le(text);
    // PKCS#7: always 1..8 bytes, so a whole block of padding when the text fills its blocks.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    // "abc" is 6 bytes in UTF-16LE and gets two bytes of value 2. An empty text becomes one block
    // of eight 8s, so its stored value is never empty.
    plain.insert(plain.end(), padding, static_cast<std::uint8_t>(padding));
    Bytes cipher(plain.size());
    // CBC overwrites the IV it is given as it goes, so it works on a copy and iv_ stays the same
    // for the next call.
    auto iv = iv_;
    cbc_encrypt(&cipher_, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv.data(), plain.size(),
                cipher.data(), plain.data());
    std::string value(BASE64_ENCODE_RAW_LENGTH(cipher.size()), '\0');
    base64_encode_raw(value.data(), cipher.size(), cipher.data());
    return value;
}

std::optional<std::string> ProtectedCodec::decrypt(std::string_view value) const {
    auto cipher = fromBase64(value);
    if (!cipher || cipher->empty() || cipher->size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    Bytes plain(cipher->size());
    auto iv = iv_;
    cbc_decrypt(&cipher_, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv.data(), cipher->size(),
                plain.data(), cipher->data());
    const std::uint8_t padding = plain.back();
    // The range check keeps the subtractions below from wrapping, as there is at least one whole
    // block. An odd padding such as 3 passes here but leaves an odd length, which fromUtf16le
    // refuses.
    if (padding < 1 || padding > DES_BLOCK_SIZE) return std::nullopt;
    for (std::size_t i = plain.size() - padding; i < plain.size(); ++i) {
        if (plain[i] != padding) return std::nullopt;
    }
    return fromUtf16le(plain.data(), plain.size() - padding);
}

} // namespace game
