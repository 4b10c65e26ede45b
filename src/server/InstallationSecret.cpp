#include "server/InstallationSecret.h"

#include <optional>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "core/plain/SecuredPlayerPrefs.h"
#include "server/protocol/Wire.h"

namespace vx {
namespace {

constexpr const char* SecretKey = "isec";

/// The second copy's file: the enciphered secret and its check value, as the preferences keep them.
struct SecretCopy {
    std::string Secret;
    std::string Check;
};
BOOST_DESCRIBE_STRUCT(SecretCopy, (), (Secret, Check))

/// What one copy holds. `Secret` is empty unless the copy is whole.
struct Found {
    bool IsThere = false;
    std::string Secret;

    bool IsDamaged() const { return IsThere && Secret.empty(); }
};

/// The lower-case hexadecimal of the right number of bytes, which is all that the server takes.
bool IsWellFormed(const std::string& secret) {
    const auto bytes = FromHex(secret);
    return bytes && bytes->size() == Wire::SecretSize && ToHex(*bytes) == secret;
}

Found Checked(std::string secret, std::string_view copy) {
    if (IsWellFormed(secret)) return {true, std::move(secret)};
    Log::Error("The installation's secret in the {} is not well formed", copy);
    return {true, ""};
}

Found ReadFromPreferences() {
    if (!SecuredPlayerPrefs::HasKey(SecretKey)) return {};
    try {
        return Checked(SecuredPlayerPrefs::GetString(SecretKey), "preferences");
    } catch (const CryptoError& failure) {
        Log::Error("The installation's secret in the preferences is damaged: {}", failure.what());
        return {true, ""};
    }
}

Found ReadFromFile() {
    const Path file = InstallationSecretFile();
    try {
        const auto text = Files::ReadTextIfPresent(file);
        if (!text) return {};
        const auto copy = FromJson<SecretCopy>(*text, file.string());
        return Checked(SecuredPlayerPrefs::Crypto().DecryptStringAES(copy.Secret, copy.Check), "file");
    } catch (const std::runtime_error& failure) {
        // The failure names the file and the fault, but never quotes the secret.
        Log::Error("The copy of the installation's secret is damaged: {}", failure.what());
        return {true, ""};
    }
}

void WriteFile(const SecretCopy& copy) {
    try {
        Files::Write(InstallationSecretFile(), ToJson(copy) + '\n', Files::Access::OwnerOnly);
    } catch (const FileError& failure) {
        Log::Error("The copy of the installation's secret was not written: {}", failure.what());
    }
}

void WriteFileCopy(const std::string& secret) {
    const std::string enciphered = SecuredPlayerPrefs::Crypto().EncryptStringAES(secret);
    WriteFile({enciphered, SecuredPlayerPrefs::Crypto().CheckValueOf(enciphered)});
}

/// The file first: a kill between the two writes leaves a copy that the next start mends the preferences from.
void Store(const std::string& secret) {
    WriteFileCopy(secret);
    SecuredPlayerPrefs::SetString(SecretKey, secret);
}

/// Keeps what is left of both copies, each in a file of the second copy's form, which support may yet read.
std::vector<Path> SetAsideDamaged(const Found& inPreferences, const Found& inFile,
                                  const std::optional<Path>& setAsidePreferences) {
    std::vector<Path> kept;
    if (setAsidePreferences) kept.push_back(*setAsidePreferences);
    try {
        if (inFile.IsDamaged()) kept.push_back(Files::SetAside(InstallationSecretFile()));
        if (inPreferences.IsDamaged()) {
            WriteFile(
                {Preferences::GetString(SecretKey), Preferences::GetString(SecuredPlayerPrefs::CheckKeyOf(SecretKey))});
            kept.push_back(Files::SetAside(InstallationSecretFile()));
        }
    } catch (const FileError& failure) {
        Log::Error("The damaged secret cannot be kept: {}", failure.what());
    }
    return kept;
}

/// A copy that reads but differs from the one in use may be the key to another account, so it is kept beside. Tells
/// whether the file is free to be written.
bool SetAsideDiffering() {
    try {
        const Path kept = Files::SetAside(InstallationSecretFile(), "differing");
        Log::Error("The copy of the installation's secret differs from the preferences'; it is kept as {}",
                   kept.string());
        return true;
    } catch (const FileError& failure) {
        Log::Error("The copy of the installation's secret differs and is left as it is: {}", failure.what());
        return false;
    }
}

}  // namespace

std::string GetInstallationSecret() {
    try {
        if (std::string secret = SecuredPlayerPrefs::GetString(SecretKey); IsWellFormed(secret)) return secret;
    } catch (const CryptoError& failure) {
        Log::Error("The installation's secret cannot be read: {}", failure.what());
    }
    std::string secret = ToHex(Crypto::RandomBytes(Wire::SecretSize));
    SecuredPlayerPrefs::SetString(SecretKey, secret);
    return secret;
}

std::vector<Path> KeepInstallationSecret(const std::optional<Path>& setAsidePreferences) {
    const Found inPreferences = ReadFromPreferences();
    const Found inFile = ReadFromFile();
    if (!inPreferences.Secret.empty()) {
        if (inFile.Secret != inPreferences.Secret && (inFile.Secret.empty() || SetAsideDiffering()))
            WriteFileCopy(inPreferences.Secret);
        return {};
    }
    if (!inFile.Secret.empty()) {
        Log::Info("The installation's secret is restored from its copy");
        SecuredPlayerPrefs::SetString(SecretKey, inFile.Secret);
        return {};
    }

    std::vector<Path> kept;
    if (inPreferences.IsThere || inFile.IsThere || setAsidePreferences) {
        kept = SetAsideDamaged(inPreferences, inFile, setAsidePreferences);
        Log::Error("The installation's secret is lost; a new one begins a new account");
    }
    Store(ToHex(Crypto::RandomBytes(Wire::SecretSize)));
    return kept;
}

Path InstallationSecretFile() {
    return Files::DataFolder() / "installation.json";
}

}  // namespace vx
