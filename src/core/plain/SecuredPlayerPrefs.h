/// Typed values that are kept enciphered in the preference store.
///
/// A missing key gives the default. An entry that cannot be deciphered or read as the type, or that does not match the
/// check value kept beside it under "KEY.check", throws CryptoError and stays as it is. An entry stored before check
/// values were kept is read as it stands, and gains its check value then. An empty text cannot be stored:
/// std::invalid_argument.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Crypto.h"
#include "base/DateTime.h"
#include "core/plain/CryptoService.h"
#include "core/plain/Dispatch.h"

namespace vx::SecuredPlayerPrefs {

/// The cipher, set up from the settings of the build on first use.
const CryptoService& Crypto();

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, std::int32_t value);
void SetLong(std::string_view key, std::int64_t value);
/// Keeps seven significant digits.
void SetFloat(std::string_view key, float value);
/// Keeps whole seconds.
void SetDateTime(std::string_view key, DateTime value);
void SetEncryptedString(std::string_view key, std::string_view encryptedText);

std::string GetString(std::string_view key, std::string_view defaultValue = "");
std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});

bool HasKey(std::string_view key);
/// The plain key under which the entry's check value is kept.
std::string CheckKeyOf(std::string_view key);
void DeleteKey(std::string_view key);
/// Empties the whole store, plain entries too.
void DeleteAll();

void RegisterRestartDispatch(Dispatch<>& restart);
/// Drops the cipher; stored values read the same afterwards.
void OnWillRestartApp();

}  // namespace vx::SecuredPlayerPrefs
