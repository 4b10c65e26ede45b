/*
 * Ties the columns of the user row and the ban row to their fields, and unpacks the settings that
 * the user row keeps as small bit groups in one 64-bit number. `GetBits` and `SetBits` both go
 * through `GetSettings`, so the default replaces 0 before a group is read or changed.
 */
#include "player/rows/UserSaveData.h"

#include <algorithm>

#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

// `BotId` has no column here, so `ToRow` leaves it out and `Init` keeps its value.
void UserSaveData::DescribeFields(RowFields& field) {
    field(Id, User_Id);
    field(Name, User_Name);
    field(RegDate, User_RegDate);
    field(Flags, User_Flags);
    field(TutorialFlags, User_TutorialFlags);
    field(FacebookID, User_FBID);
    field(FacebookToken, User_FBToken);
    field(FBRewarded, User_FBRewarded);
    field(ClanId, User_ClanId);
    field(IsFacebookLiked, User_Settings_FacebookLiked);
    field(SelectedVehicle, User_SelectedVehicle);
    field(IsGDPRAccepted, User_Settings_IsGDPRAccepted);
    field(GDPRFlags, User_Settings_GDPRFlags);
    field(LastLoginDate, User_LastLoginDate);
    field(SocialId, User_SocialId);
    field(IsActive, User_IsActive);
    field(CountryCode, User_CountryCode);
    field(AvatarId, User_AvatarId);
    field(NameChangeCount, User_NameChangeCount);
    field(Age, User_Age);
    field(PlayCount, User_PlayCount);
    field(RaceRewardCount, User_RaceRewardCount);
    field(MaxTrophy, User_MaxTrophy);
    field(Version, User_Version);
    field(TimeZoneId, User_TimeZone);
    field(Settings, User_Settings);
    field(TotalEarn, User_TotalEarn);
    field(RacePos1, User_RacePos1);
    field(RacePos2, User_RacePos2);
    field(RacePos3, User_RacePos3);
    field(RacePos4, User_RacePos4);
}

bool UserSaveData::IsTutorialCompleted(TutorialType type) const {
    // The range check comes before the shift, whose count must not be negative. For type 3, flags
    // of 8 give 8 >> 3 & 1 = 1, so it is completed.
    return type >= TutorialType::None && type < TutorialType::General_MAX && (TutorialFlags >> ToInt(type) & 1) != 0;
}

int64_t UserSaveData::GetSettings() {
    if (Settings == 0) Settings = DefaultSettings;
    return Settings;
}

float UserSaveData::TiltSensitivity() {
    return static_cast<float>(GetBits(Sensitivity)) / Sensitivity.Max;
}

void UserSaveData::SetTiltSensitivity(float sensitivity) {
    // The cap comes before the conversion, since a float too large for an int must not reach the
    // cast. The fraction is dropped: 0.5 becomes 127 and reads back as about 0.498. Negative
    // values and NaN give 0.
    SetBits(Sensitivity, sensitivity > 0 ? static_cast<int>(std::min(sensitivity, 1.0f) * Sensitivity.Max) : 0);
}

int UserSaveData::GetBits(Bits bits) {
    // The shift binds tighter than `&`. With the default, sensitivity is 98095 >> 8 = 383, and 383
    // & 255 = 127.
    return static_cast<int>(GetSettings() >> bits.Shift & bits.Max);
}

void UserSaveData::SetBits(Bits bits, int value) {
    // The mask is widened to 64 bits and clears this group alone.
    const int64_t others = GetSettings() & ~(int64_t{bits.Max} << bits.Shift);
    // Clamping keeps a large value out of the neighbouring bits. Quality 3 on the default gives
    // 32559 + (3 << 16) = 229167.
    Settings = others | int64_t{std::clamp(value, 0, bits.Max)} << bits.Shift;
}

void BannedUsersSaveData::DescribeFields(RowFields& field) {
    field(UserId, BannedUsers_UserId);
    field(Time, BannedUsers_Time);
    field(IsPermanent, BannedUsers_IsPermanent);
}

}  // namespace vx
