/*
 * Hands the checker the rules for league tiers, clan settings, messages and monthly cards.
 * CheckSocial runs them all; the two templates serve tables that share field names, so
 * LeagueTierData and ClanLeagueTierData obey the same tier rules. No state passes from one check
 * to the next.
 */
#include "data/checks/Checker.h"
#include "data/load/AllRecords.h"
#include "data/social/CountryInfo.h"

namespace vx {

namespace {

template <class Tier>
void CheckTiers(Checker& checker) {
    // Starting at 0 makes the first type at least 1, and the strict comparison also rejects
    // duplicates. Gaps pass: 1, 3, 4 is fine, while 1, 3, 2 fails at the 2.
    int32_t previous = 0;
    for (const Tier* tier : checker.Table<Tier>()) {
        const auto rules = checker.Of(tier);
        rules.Require(tier->IDType > previous, "Type", "the table must be in tier order");
        rules.Require(tier->GroupMemberCount > 0, "GroupMemberCount", "must be positive");
        // Widened first, since two large int32_t counts could overflow when added. In a group of
        // 50, 10 up and 40 down still passes.
        rules.Require(int64_t{tier->PromotedUserCount} + tier->DemotedUserCount <= tier->GroupMemberCount,
                      "PromotedUserCount", "more move up and down than a group holds");
        previous = tier->IDType;
    }
}

void CheckClans(const Checker::Rules& rules, const ClanData& clans) {
    const auto requireLogoParts = [&](const auto& parts, std::string_view field) {
        rules.Require(!parts.empty() && parts.size() <= 256, field, "must hold 1 to 256 entries");
    };
    requireLogoParts(clans.Colors, "Colors");
    requireLogoParts(clans.LogoBackgrounds, "LogoBackgrounds");
    requireLogoParts(clans.LogoFronts, "LogoFronts");
    rules.Require(clans.FirstSeasonmMonth.IsValid(), "FirstSeasonmMonth", "is no date");
    rules.Require(clans.MaxMemberCount > 0, "MaxMemberCount", "must be positive");
    for (const ClanJoinTypeData& join : clans.ClanJoinTypes)
        rules.RequireText(fmt::format("ClanJoinType_{}", ToInt(join.Type)), "ClanJoinTypes");
    // The test comes first so that the message is built just for a country without a flag.
    for (const CountryInfo& country : CountryInfo::Countries())
        if (!clans.GetCountryInfo(country.Alpha2)) rules.Require(false, "CountryInfos", country.Name + " has no flag");
}

template <class Message>
void CheckMessages(Checker& checker) {
    for (const Message* message : checker.Table<Message>()) {
        checker.Of(message).RequireText(message->Title, "Title");
        checker.Of(message).RequireText(message->Text, "Text");
    }
}

}  // namespace

void CheckSocial(Checker& checker) {
    CheckTiers<LeagueTierData>(checker);
    CheckTiers<ClanLeagueTierData>(checker);
    CheckClans(checker.Of(checker.Only<ClanData>()), *checker.Only<ClanData>());
    CheckMessages<MessageData>(checker);
    CheckMessages<MonthlyCardData>(checker);
}

}  // namespace vx
