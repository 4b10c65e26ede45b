/*
 * Checks the texts that pass between client and server: requests, zipped responses, rows of
 * changed tables, single fields and the client info file. Most tests write a value and read it
 * back, or feed in a fixed text and compare the result. Two rules recur: a broken message is
 * refused as a whole, while a missing or odd field inside a readable row falls back to an alias, a
 * default or an empty result.
 */
#include "core/plain/CompressionUtils.h"
#include "data/shared/IntList.h"
#include "server/protocol/ClientInfo.h"
#include "server/protocol/ServerTable.h"
#include "server/protocol/Wire.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using testing::ElementsAre;
using enum eServerField;

// The table keys stand as 5 before 1, so writing must keep the order in which they were read. The
// server time is larger than 2^53 and would lose its last digit if it went through a double.
constexpr std::string_view RecordedResponse =
    R"({"cmd":113,"userID":42,"error":0,"DatabaseChanges":{"Changes":{"k":[5,1],"v":[)"
    R"({"L":["[{\"userID\":\"42\",\"slot\":\"1\",\"type\":\"0\",\"started\":\"false\"}]"]},)"
    R"({"L":["[{\"userID\":\"42\",\"id\":\"1\",\"amount\":\"620\"}]"]}]},)"
    R"("Deleted":{"k":[],"v":[]},"UserInfo":{"k":[],"v":[]},"Rewards":{"k":[3],"v":[{"Rew":[{)"
    R"("Reward":{"Currencies":[],"Vehicles":[],"VehicleItemBlueprints":[]},"ChestRewards":[{"Type":1,"Arena":1,)"
    R"("ChestReward":{"Currencies":[{"Type":1,"Amount":120}],"Vehicles":[],"VehicleItemBlueprints":[]}}]}]}]}},)"
    R"("ServerTime":639332046000000001,"msg":""})";

std::string Zipped(std::string_view json) {
    return std::string(AsText(CompressionUtils::Zip(json)));
}

// The sum covers the user id and the parameters, so both must be in place before it is computed.
ClientRequest RequestWith(int64_t userId, const CmdParams& arguments) {
    ClientRequest request{.userID = userId};
    request.CreateParamList(arguments);
    request.UpdateCheckSum();
    return request;
}

TEST(Wire, ArgumentsTravelByTheirType) {
    // Parameters are named p1, p2 and so on in this order. A date travels as its ticks, an enum as
    // its number, an empty optional as an empty text and an object as JSON.
    const auto request = RequestWith(1, {-7, "text", true, false, DateTime(1), int64_t{1} << 60, 4'000'000'000U,
                                         ArenaType::Arena3, std::optional<std::string>(), IntList{{1, 3}}});
    EXPECT_THAT(request.param.Values(), ElementsAre("-7", "text", "1", "0", "1", "1152921504606846976", "4000000000",
                                                    "3", "", R"({"Items":[1,3]})"));
    EXPECT_EQ(request.GetInt("p1"), -7);
    EXPECT_EQ(request.GetLong("p6"), int64_t{1} << 60);
    EXPECT_THAT(request.GetObject<IntList>("p10").Items, ElementsAre(1, 3));
    // A parameter that was not sent reads as 0, whereas one that does not fit the type throws:
    // 4000000000 is above the largest int, 2147483647, and -7 has no unsigned form.
    EXPECT_EQ(request.GetInt("p11"), 0);
    EXPECT_THROW(request.GetInt("p7"), FormatError);
    EXPECT_THROW(request.GetUInt("p1"), FormatError);
}

TEST(Wire, TheServerReadsBackARequestAndFindsItsCheckSum) {
    ClientRequest sent = RequestWith(42, {"a&b=c d+\u00e9", 12});
    // The sum was taken before this replacement, so the receiver has to undo the replacement
    // before it checks the sum.
    sent.ReplaceParams();

    ClientRequest received = Wire::DecodeRequest(Wire::EncodeRequest(sent));
    EXPECT_FALSE(received.IsValidData(received.checkSum)) << "the sum is of the values before their replacement";
    received.UndoReplaceParams();
    EXPECT_EQ(received.GetString("p1"), "a&b=c d+\u00e9");
    EXPECT_TRUE(received.IsValidData(received.checkSum));

    EXPECT_FALSE(RequestWith(43, {"a&b=c d+\u00e9", 12}).IsValidData(sent.checkSum));
    EXPECT_FALSE(RequestWith(42, {"a&b=c d+\u00e9", 13}).IsValidData(sent.checkSum));
}

TEST(Wire, ABrokenRequestIsAFormatError) {
    // Decoded, these are an empty text, an object without the data name, a cut escape, an object
    // left open, an array in place of an object, and a user id that is no number.
    for (const char* body :
         {"", "%7B%7D", "data%3", "data%3D%7B", "data%3D%5B%5D", "data%3D%7B%22userID%22%3A%22x%22%7D"})
        EXPECT_THROW(Wire::DecodeRequest(body), FormatError) << body;
}

TEST(Wire, ARecordedResponseIsReadAndWrittenToTheByte) {
    const ServerResponse response = Wire::DecodeResponse(Zipped(RecordedResponse));
    EXPECT_EQ(response.cmd, ServerCmd::user_collectChest);
    EXPECT_EQ(response.ServerTime, 639332046000000001);
    EXPECT_THAT(response.DatabaseChanges->Changes.Keys(), ElementsAre(DbTables::Chests, DbTables::Currencies));
    const auto chests = response.DatabaseChanges->GetChestReward(ServerRewardReason::ArenaChest).value();
    EXPECT_EQ(chests.at(0).ChestReward.GetCurrency(CurrencyType::Soft), 120);

    // The unzipped texts are compared, because the same text may be compressed to different bytes.
    EXPECT_EQ(CompressionUtils::Unzip(AsBytes(Wire::EncodeResponse(response))), RecordedResponse);
}

TEST(Wire, OnlyAWholeSecretIsAnAuthorization) {
    const std::string secret(64, 'a');
    EXPECT_EQ(Wire::DecodeAuthorization(Wire::EncodeAuthorization(secret)), secret);
    // The first lacks the Bearer prefix, the second has 62 digits in place of 64, and the third
    // has the right length but letters that are not hexadecimal.
    for (const std::string& header : {secret, "Bearer " + secret.substr(2), "Bearer " + std::string(64, 'x')})
        EXPECT_EQ(Wire::DecodeAuthorization(header), std::nullopt) << header;
}

TEST(DatabaseChanges, SumsTheRewardsOfAReasonUntilItIsShown) {
    DatabaseChanges changes;
    EXPECT_FALSE(changes.GetReward(ServerRewardReason::BuyIAP));
    for (const int amount : {5, 3}) {
        ServerReward reward;
        reward.AddCurrencyReward({CurrencyType::Hard, amount});
        reward.AddServerChestReward(ChestType::Gold, ArenaType::Arena2, std::nullopt);
        changes.AddReward(ServerRewardReason::BuyIAP, reward);
    }
    // Currencies of one reason are added up, 5 + 3 = 8, while chests stay separate entries, so two
    // of them remain.
    EXPECT_EQ(changes.GetReward(ServerRewardReason::BuyIAP)->Reward->GetCurrency(CurrencyType::Hard), 8);
    EXPECT_EQ(changes.GetChestReward(ServerRewardReason::BuyIAP)->size(), 2U);
    EXPECT_FALSE(changes.GetReward(ServerRewardReason::Message));

    changes.AddShowedReward(ServerRewardReason::BuyIAP);
    EXPECT_FALSE(changes.GetReward(ServerRewardReason::BuyIAP));
    EXPECT_FALSE(changes.GetChestReward(ServerRewardReason::BuyIAP));
}

TEST(DatabaseChanges, GivesAColumnByLongNameOrAliasAndKeepsEmptyTexts) {
    DatabaseChanges changes;
    // The long name wins in the first row, the alias serves in the second, and the third has
    // neither and yields nothing. In the last change the long name is present but empty, and this
    // empty text is kept although the alias holds 9.
    changes.AddChange(DbTables::Currencies, R"([{"amount":"1","a":"9"},{"a":"2"},{"id":"3"}])");
    changes.AddChange(DbTables::Currencies, "null");
    changes.AddChange(DbTables::Currencies, R"([{"amount":"","a":"9"}])");
    EXPECT_THAT(changes.GetFields(DbTables::Currencies, Currency_Amount), ElementsAre("1", "2", ""));
    EXPECT_THAT(changes.GetFields(DbTables::Chests, Currency_Amount), ElementsAre());
}

TEST(DatabaseChanges, SendsTheRowsOfAListTableOneToAText) {
    const auto rows = JsonRow::ParseArray(R"([{"clanID":"1"},{"clanID":"2"}])");
    DatabaseChanges changes;
    changes.AddChange(DbTables::Clans, rows);
    changes.AddChange(DbTables::ClanSearch, rows);
    // An ordinary table gets the whole array as one text, whereas the search list gets a text for
    // each row.
    EXPECT_THAT(changes.Changes.At(DbTables::Clans).L, ElementsAre(R"([{"clanID":"1"},{"clanID":"2"}])"));
    EXPECT_THAT(changes.Changes.At(DbTables::ClanSearch).L, ElementsAre(R"({"clanID":"1"})", R"({"clanID":"2"})"));
}

TEST(JsonRow, FindsAFieldByLongNameThenAliasAndOnlyInStrings) {
    // Unlike the column above, an empty or null long name gives way to the alias here, so the
    // second case reads 8. Numbers without quotes, arrays and nested objects do not count as a
    // field and leave the default of 5. Spaces around a number and a leading plus are accepted.
    const std::pair<const char*, int> cases[] = {
        {R"({"amount":"3","a":"7"})", 3}, {R"({"amount":"","a":"8"})", 8},    {R"({"amount":""})", 5},
        {R"({"amount":9})", 5},           {R"({"amount":["9"]})", 5},         {R"({"x":{"amount":"9"}})", 5},
        {R"({"amount":" -12 "})", -12},   {R"({"amount":null,"a":"+4"})", 4},
    };
    for (const auto& [json, amount] : cases)
        EXPECT_EQ(JSONExtensions::GetIntField(JsonRow::ParseObject(json).value(), Currency_Amount, 5), amount) << json;
}

TEST(JsonRow, ATextOfTheWrongFormHasNoRows) {
    // The whole text must be one array: a missing bracket or a stray letter after the end costs
    // even the rows that could be read.
    for (const char* json : {"", "null", "7", R"({"a":"1"})", R"([{"a":"1"})", R"([{"a":"1"}] x)"})
        EXPECT_THAT(JsonRow::ParseArray(json), ElementsAre()) << json;
    EXPECT_FALSE(JsonRow::ParseObject("[{}]"));

    // Elements that are not objects keep their place as failed rows, so the indexes still match
    // the text. A caller has to test a row before using it.
    const auto rows = JsonRow::ParseArray(R"([7, ["x"], {"a":"1"}])");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_FALSE(JSONExtensions::IsSuccess(rows[1]));
    EXPECT_TRUE(JSONExtensions::IsSuccess(rows[2]));
}

TEST(FieldText, ReadsWordsAndDatesAndRefusesTheRest) {
    EXPECT_TRUE(ParseFieldText<bool>("TRUE", "f"));
    for (const char* text : {"2026-12-18T15:30:00.0000000", "2026-12-18 15:30:00", "12/18/2026 15:30:00"})
        EXPECT_EQ(ParseFieldText<DateTime>(text, "f"), DateTime(2026, 12, 18, 15, 30)) << text;
    // Only words are read as a bool, although a request writes true as 1. The next number is one
    // above the largest 32-bit value, and the date fails because the month comes first and 18 is
    // no month.
    EXPECT_THROW(ParseFieldText<bool>("1", "f"), FormatError);
    EXPECT_THROW(ParseFieldText<int32_t>("2147483648", "f"), FormatError);
    EXPECT_THROW(ParseFieldText<DateTime>("18/12/2026", "f"), FormatError);
}

TEST(ServerNames, AreQuotedIdentifiers) {
    EXPECT_EQ(ServerField::NameAsAlias(Currency_Amount), R"("amount" as "a")");
    EXPECT_EQ(ServerTable::Name(DbTables::LastRaceInfos), R"("RaceInfos")");
    // The name of this table differs from its identifier, and the alias is a third text, so
    // neither can be derived from the enum.
    EXPECT_EQ(ServerTable::Alias(DbTables::LastRaceInfos), R"("lrci")");
    EXPECT_EQ(ServerField::Find(Vehicle_ColorId), nullptr);
}

TEST(ClientInfo, IsADictionaryOfDictionaryTexts) {
    // The outer values are texts that hold JSON themselves, which is why their quotes are escaped.
    // Parsing takes two steps, and the raw data must come out with the same escapes.
    const std::string file = R"({"k":["ClientServerVersions","GlobalToggles"],"v":[)"
                             R"("{\"k\":[\"Android_1.2.3\"],\"v\":[\"7\"]}","{\"k\":[\"Fog\"],\"v\":[true]}"]})";
    const ClientInfo info = ClientInfo::Parse(file).value();
    EXPECT_EQ(info.GetServerVersionForClientVersion("Android_1.2.3"), "7");
    EXPECT_EQ(info.GetServerVersionForClientVersion("Android_1.2.4"), std::nullopt);
    EXPECT_TRUE(info.GetGlobalToggle({"Fog", false}));
    EXPECT_EQ(info.GetRawData(), file);

    // An empty dictionary of versions is accepted, but a file without that key is refused,
    // whatever else it holds.
    EXPECT_TRUE(ClientInfo::Parse(R"({"k":["ClientServerVersions"],"v":["{}"]})"));
    EXPECT_FALSE(ClientInfo::Parse(R"({"k":["GlobalToggles"],"v":["{}"]})"));
}

TEST(ServerInfo, KeepsEachServersEnvironment) {
    ServerInfo written;
    written.SetServerEnvironment("7", ServerInfo::ServerEnvironment::LIVE);
    const ServerInfo read = ServerInfo::Parse(written.GetRawData()).value();
    EXPECT_EQ(read.GetServerEnvironment("7"), ServerInfo::ServerEnvironment::LIVE);
    // A server that was not entered gives UNKNOWN rather than an error.
    EXPECT_EQ(read.GetServerEnvironment("8"), ServerInfo::ServerEnvironment::UNKNOWN);
}

}  // namespace
}  // namespace vx
