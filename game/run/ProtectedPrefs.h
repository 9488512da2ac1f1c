#pragma once
// The game's persistent store: every key is replaced by a device-bound digest and every value by
// an encrypted text (ProtectedCodec), on top of the engine's preferences. Class-wide operations
// only. It is obfuscation bound to the device, kept for save compatibility, not security.
//
// No cache: each call goes to the store. A missing entry, or one that does not decode, reads as
// the default given, silently, and is left as it is. Main thread only. While a
// ProtectedTransaction is open, the changes are held back and read back from there until it
// commits them to the store as one.
//
// configure() binds it once at program start (tests re-bind it); calls before that log one error
// and behave as an empty store.
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/run/ProtectedCodec.h"
#include "game/run/ProtectedStoreSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class ProtectedPrefs {
public:
    ProtectedPrefs() = delete;

    // `store` must stay alive until unconfigure() or the next configure().
    static void configure(engine::Preferences& store, std::string deviceId, const ProtectedStoreSettings& settings);
    // Unbinds; a later call stops the program (a programmer's mistake), its line also going to `log`.
    static void unconfigure(engine::Log* log = nullptr);
    static bool configured();
    // The codec of the bound device, or nullptr: for support tools.
    static const ProtectedCodec* codec();

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Clears the whole store, plain entries included.
    static void DeleteAll();
    static void Save();

private:
    friend class ProtectedTransaction;
    // The position in the held-back changes a transaction starts at.
    static std::size_t beginTransaction();
    // The outermost transaction writes the held-back changes in one commit; an inner one leaves
    // them to it.
    static void commitTransaction(std::size_t start);
    // Drops the changes made since `start`.
    static void dropTransaction(std::size_t start);
};

} // namespace game
