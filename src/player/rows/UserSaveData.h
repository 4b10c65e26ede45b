/// The player's user row: identity, social links, counters, consent, flags and the packed settings.
#pragma once

#include "data/client/TutorialType.h"
#include "data/vehicles/VehicleType.h"
#include "player/rows/TableSaveData.h"

namespace vx {

/// The bits of `UserSaveData::Flags`; combine them with `|`.
namespace UserFlag {
enum : int32_t { IsAdmin = 1, IsModerator = 2, IsTester = 4, IsGameRated = 8 };
}

class UserSaveData : public TableSaveData {
public:
    /// Stands in for `Settings` that were never set: music, sound, tags and auto-acceleration on, tilt at half,
    /// quality 1.
    static constexpr int64_t DefaultSettings = 98095;

    int64_t Id = 0;
    std::string SocialId;  ///< The platform's sign-in id.
    std::string Name;
    DateTime RegDate;
    DateTime LastLoginDate;
    std::string CountryCode;
    int32_t Age = 0;
    int32_t AvatarId = 0;
    std::string FacebookID;
    std::string FacebookToken;  ///< Never logged, and empty in another player's data.
    bool FBRewarded = false;
    int64_t ClanId = 0;
    VehicleType SelectedVehicle = VehicleType::None;
    int32_t PlayCount = 0;
    int32_t RaceRewardCount = 0;  ///< The races that earned a chest.
    int32_t MaxTrophy = 0;        ///< The most trophies ever held, which unlocks the arenas.
    bool IsFacebookLiked = false;
    bool IsGDPRAccepted = false;
    int32_t GDPRFlags = 0;
    int32_t Flags = 0;
    int64_t TutorialFlags = 0;  ///< Bit n is set once `TutorialType` n is completed.
    bool IsActive = false;
    int64_t TotalEarn = 0;
    int32_t RacePos1 = 0;
    int32_t RacePos2 = 0;
    int32_t RacePos3 = 0;
    int32_t RacePos4 = 0;
    std::string Version;
    int32_t TimeZoneId = 0;
    int32_t NameChangeCount = 0;
    int64_t Settings = 0;
    int32_t BotId = 0;  ///< Only in the data made for a generated opponent, whose picture it selects.

    /// Whether any bit of the mask is set.
    bool HasFlag(int32_t mask) const { return (Flags & mask) != 0; }
    bool IsTutorialCompleted(TutorialType type) const;

    /// The packed settings, as `user_setUserSettings` takes them. This and every accessor below first stores the
    /// default in place of 0.
    int64_t GetSettings();

    bool IsMusicEnabled() { return GetBits(Music); }
    bool IsSoundEnabled() { return GetBits(Sound); }
    /// Name tags over the other cars.
    bool IsTagEnabled() { return GetBits(Tag); }
    bool IsTilt() { return GetBits(Tilt); }
    bool IsAutoAcceleration() { return GetBits(AutoAcceleration); }
    bool IsLeftHanded() { return GetBits(LeftHanded); }
    /// From 0 to 1, in 255 steps.
    float TiltSensitivity();
    /// From 0 to 3, as is the camera mode.
    int Quality() { return GetBits(QualityLevel); }
    int CameraMode() { return GetBits(Camera); }

    void SetIsMusicEnabled(bool on) { SetBits(Music, on); }
    void SetIsSoundEnabled(bool on) { SetBits(Sound, on); }
    void SetIsTagEnabled(bool on) { SetBits(Tag, on); }
    void SetIsTilt(bool on) { SetBits(Tilt, on); }
    void SetIsAutoAcceleration(bool on) { SetBits(AutoAcceleration, on); }
    void SetIsLeftHanded(bool on) { SetBits(LeftHanded, on); }
    void SetTiltSensitivity(float sensitivity);
    void SetQuality(int quality) { SetBits(QualityLevel, quality); }
    void SetCameraMode(int mode) { SetBits(Camera, mode); }

protected:
    void DescribeFields(RowFields& field) override;

private:
    /// Where a setting lies in `Settings`, and its largest value.
    struct Bits {
        int Shift;
        int Max;
    };
    static constexpr Bits Music{1, 1}, Sound{2, 1}, Tag{3, 1}, Tilt{4, 1}, AutoAcceleration{5, 1}, LeftHanded{6, 1};
    static constexpr Bits Sensitivity{8, 255}, QualityLevel{16, 3}, Camera{18, 3};

    int GetBits(Bits bits);
    void SetBits(Bits bits, int value);
};

/// A ban on the account.
class BannedUsersSaveData : public TableSaveData {
public:
    int64_t UserId = 0;  ///< 0 while there is no ban.
    DateTime Time;       ///< When a temporary ban ends.
    bool IsPermanent = false;

    bool IsBannedNow(DateTime serverTime) const { return UserId != 0 && (IsPermanent || Time > serverTime); }

protected:
    void DescribeFields(RowFields& field) override;
};

}  // namespace vx
