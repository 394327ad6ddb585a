/*
 * Checks the game's tables and small text rules against real files. A table is written as JSON,
 * enciphered with its IV in front and put over its shipped file, and the next call for the
 * CReferenceManager instance has to load it or throw. An override therefore comes before the
 * lookup it is meant to change, and a test that changes the table key enciphers the tables anew.
 * The remaining tests cover the file cipher, the pages chosen by system language, stage lists and
 * money text.
 */
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Aes.h"
#include "engine/storage/Base64.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/data/MoneyFormatter.h"
#include "foundation/storage/EncryptionUtil.h"
#include "support/EngineTest.h"

using namespace Game;
using namespace testing;
namespace Cipher = SharedUtils::EncryptionUtil;

namespace {

const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

class Data : public Testing::EngineTest {
protected:
    // The default key is read from the settings at each call, so it follows an override of
    // settings.json. The 16 bytes of the IV go in front because DecryptFromFile expects the same
    // layout.
    static std::string Pack(std::string_view json, std::string_view key = Engine::Resources::Setting("table_key")) {
        const Cipher::Encrypted packed = Cipher::Encrypt(json, key);
        return packed.iv + packed.data;
    }

    // Only the named table is replaced and the others load as they are. The override has to come
    // first, since asking for the instance is what loads the table.
    const CReferenceManager& With(std::string_view table, std::string_view json) {
        OverrideAsset(CReferenceManager::FilePath(table), Pack(json));
        return CReferenceManager::Instance();
    }
};

TEST_F(Data, EveryShippedTableLoadsAndComposedIdsFindTheirRows) {
    const CReferenceManager& tables = CReferenceManager::Instance();
    tables.ForEachTable([](std::string_view name, const auto& table) { EXPECT_FALSE(table.empty()) << name; });

    // A lookup that finds no row gives 0 here, so the comparison fails with a readable number
    // instead of reading through a null pointer.
    const auto idOf = [](const auto* row) { return row ? std::get<0>(row->Fields()) : 0; };
    // An id is its parts written side by side, small numbers padded with zeros. For RefWindmill, 1
    // and 2 give 10102: a leading 1, then 01, then 02.
    EXPECT_EQ(idOf(tables.GetRefPlayerLvUp(1, Define::ePlayerSkill::CAPACITY, 7)), 20107);
    EXPECT_EQ(idOf(tables.GetRefCage(2, 3, 1)), 102031);
    EXPECT_EQ(idOf(tables.GetRefWindmill(1, 2)), 10102);
    EXPECT_EQ(idOf(tables.GetRefButcherShop(3, 1)), 20301);
    EXPECT_EQ(idOf(tables.GetRefStarPass(1, Define::eStarPassType::PREMIUM, 5)), 101205);
    EXPECT_GT(tables.FeverOpenUnlockId(), 0);
    EXPECT_THAT(tables.ListPromotionProduct(),
                AllOf(Not(IsEmpty()), Each(Field(&RefShopProduct::PromotionRate, Gt(0)))));
}

TEST_F(Data, AComposedIdWidensAndNeverWraps) {
    // The second number takes at least two digits and grows when it needs more, so 1 and 100 give
    // 101 followed by 100. The rows 1, 101 and 0 are bait: an id that was cut short or fell back
    // to zero would find one of them instead of null.
    const auto& tables = With("RefWindmill", R"({"101100": {"MaxStack": 8}, "1": {}, "101": {}, "0": {}})");
    EXPECT_NE(tables.GetRefWindmill(1, 100), nullptr);
    EXPECT_EQ(tables.GetRefWindmill(-1, 1), nullptr);
    EXPECT_EQ(tables.GetRefWindmill(1, -1), nullptr);
    // Written out in full this id has eleven digits, more than a 32-bit int can hold, so the
    // lookup must give null and not a wrapped number.
    EXPECT_EQ(tables.GetRefWindmill(99999, 99999), nullptr);
}

TEST_F(Data, RowsKeepTheOrderOfTheirFileAndTheFirstMatchWins) {
    // The ids are out of numeric order on purpose, so a container that sorted them would fail. Row
    // 9 also carries a field that the row type doesn't know, which must not stop the load.
    const auto& tables = With("RefWorkerPatternPoint", R"({
        "9": {"CategoryType": 2, "TaskType": 5, "Point": 50, "Remark": "ignored"},
        "10": {"CategoryType": 2, "TaskType": 10, "Point": 30},
        "2": {"CategoryType": 2, "TaskType": 20, "Point": 10},
        "4": {"CategoryType": 1, "TaskType": 7, "Point": 70},
        "3": {"CategoryType": 3, "TaskType": 7, "Point": 5}})");
    std::vector<int> ids;
    for (const auto& [id, row] : tables.GetRefWorkerPatternPoint()) ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre(9, 10, 2, 4, 3));
    // The key of a row is not copied into its ID field, which stays 0 when the file doesn't give
    // it.
    EXPECT_EQ(tables.FindRefWorkerPatternPoint(9)->ID, 0);
    // The distance rows are those of category 2, and the first one whose TaskType is not below the
    // distance wins: 7 passes over 5 and stops at 10, which gives 30. Past the last row, at 21,
    // the result is 0.
    for (const auto& [distance, points] : {std::pair(5, 50), {7, 30}, {20, 10}, {21, 0}}) {
        EXPECT_EQ(tables.GetWorkerPatternPointByDistance(distance), points) << distance;
    }
    // Category points need an exact TaskType, so 6 finds nothing, while the delay count takes the
    // next row up and 6 finds the 7 of category 3.
    EXPECT_EQ(tables.GetWorkerPatternPointByCategory(7), 70);
    EXPECT_EQ(tables.GetWorkerPatternPointByCategory(6), 0);
    EXPECT_EQ(tables.GetWorkerPatternPointByDelayCount(6), 5);

    const auto& lists =
        With("RefTriggerGuide", R"({"1": [{"Order": 2, "Cost": 5}, {"Order": 2, "Cost": 6}], "2": []})");
    EXPECT_EQ(lists.GetRefTriggerGuide(1, 2)->Cost, 5);
    EXPECT_EQ(lists.GetRefTriggerGuide(2, 2), nullptr);
    EXPECT_EQ(lists.GetRefTriggerGuide(3, 2), nullptr);
}

TEST_F(Data, AConfigurationValueThatDoesNotConvertIsZero) {
    const auto& tables = With("RefCommonconfig", R"({"Half": {"Value": "2.5"}})");
    // The fallback 7 serves only when the name is absent. A value that is there but doesn't
    // convert gives 0, and names are matched with their case.
    EXPECT_EQ(tables.GetCommonConfig<int>("Half", 7), 0);
    EXPECT_EQ(tables.GetCommonConfig<int>("half", 7), 7);
    EXPECT_EQ(CReferenceManager::StaticGetCommonConfig<float>("Half"), 2.5f);

    // Blanks around the number and one leading plus are accepted. 2147483648 is one above the
    // largest int, so it reads as 0 there but still converts as a float.
    const std::tuple<const char*, int, float> texts[] = {
        {" +12\t", 12, 12}, {"-3", -3, -3}, {"1e3", 0, 1000}, {"2147483648", 0, 2147483648.0f},
        {"1,000", 0, 0},    {"+-1", 0, 0},  {"", 0, 0},       {"nan", 0, 0}};
    for (const auto& [text, whole, real] : texts) {
        EXPECT_EQ(CReferenceManager::ToType<int>(text), whole) << text;
        EXPECT_EQ(CReferenceManager::ToType<float>(text), real) << text;
    }
}

TEST_F(Data, ABrokenTableIsFatalAndNamesItsCause) {
    // An enciphered "{}" is 32 bytes, 16 of IV and one block of 16, so cutting it to 31 leaves a
    // block that isn't whole. "short" doesn't even fill the IV. The later cases decipher well and
    // fail in the JSON, then in its shape, then in a field, where the string "5" is not taken for
    // a number.
    const std::pair<std::string, const char*> cases[] = {
        {Pack("{}").substr(0, 31), "damaged"},
        {"short", "16"},
        {Pack("{\n,"), "not valid JSON at line 2"},
        {Pack("[]"), "expected an object"},
        {Pack(R"({"one": {}})"), "\"one\" is not an id"},
        {Pack(R"({"1": {"BasicTip": "5"}})"), "1.BasicTip: expected a whole number"},
    };
    for (const auto& [bytes, cause] : cases) {
        OverrideAsset(CReferenceManager::FilePath("RefCage"), bytes);
        EXPECT_THAT([] { CReferenceManager::Instance(); },
                    ThrowsMessage<Engine::FatalError>(AllOf(HasSubstr("RefCage"), HasSubstr(cause))));
    }
}

TEST_F(Data, AMissingTableIsFatalAndNamesIt) {
    std::vector<std::string> names;
    // The names are gathered before any file is touched, because the instance can't be loaded
    // again while a table is gone.
    CReferenceManager::Instance().ForEachTable([&](std::string_view name, const auto&) { names.emplace_back(name); });
    ASSERT_EQ(names.size(), 23u);
    for (const std::string& name : names) {
        const std::string path = CReferenceManager::FilePath(name);
        // The shipped bytes are read before the file goes and are put back at the end of the
        // round, so that just one table is missing each time and the message names the right one.
        const std::string shipped = Testing::ReadFile(m_options.assetsDir / path);
        OverrideAsset(path, "");
        std::filesystem::remove(m_options.assetsDir / path);
        EXPECT_THAT([] { CReferenceManager::Instance(); },
                    ThrowsMessage<Engine::FatalError>(StrEq("the table " + path + " is missing")));
        OverrideAsset(path, shipped);
    }
}

TEST_F(Data, ATableEncipheredByTheOpensslCommandLoads) {
    std::vector<std::pair<std::string, std::string>> plain;
    // The plain texts are taken while the old key still applies. Once settings.json holds the new
    // key, the shipped files can't be deciphered.
    CReferenceManager::Instance().ForEachTable([&](std::string_view name, const auto&) {
        const std::string path = CReferenceManager::FilePath(name);
        plain.emplace_back(path, CReferenceManager::Instance().LoadRef(path).value());
    });
    OverrideAsset("settings.json", R"({"table_key": ")" + kKey + "\"}");
    for (const auto& [path, json] : plain) OverrideAsset(path, Pack(json, kKey));
    // The IV, then the output of `openssl enc -aes-256-cbc -K <kKey> -iv <IV>` for {"7":{"Value":60}}.
    OverrideAsset(CReferenceManager::FilePath("RefPush"),
                  *Engine::Base64::Decode("c2l4dGVlbiBieXRlIGl2ITi63/qe2SsiSuJupDYPAXDhWJkWcZsYz+ViGhiHtitE"));
    ASSERT_NE(CReferenceManager::Instance().FindRefPush(7), nullptr);
    EXPECT_EQ(CReferenceManager::Instance().FindRefPush(7)->Value, 60);
}

TEST_F(Data, TheFileCipherUsesAFreshIvAndThe32FirstCharactersOfItsKey) {
    const std::string data(16, 'x');
    Cipher::EncryptToFile(data, SaveDir() / "packed", kKey + "and more");
    const std::string file = Testing::ReadFile(SaveDir() / "packed");
    // 16 bytes of IV, 16 of data and a whole block of padding, which the cipher adds when the data
    // already fills its last block.
    EXPECT_EQ(file.size(), 48u);
    EXPECT_EQ(Cipher::DecryptFromFile(file, kKey), data);
    // Text and effective key are the same in both, so the difference can only come from the IV.
    EXPECT_NE(Pack(data, kKey), file);
    // The letter é takes two bytes in UTF-8, so the first 32 characters of this key make 33 bytes.
    EXPECT_THROW(Pack(data, "é" + kKey), Engine::Aes::Error);

    // Where several arguments are bad, the case also fixes which one is reported: empty data
    // before the empty key. The 16 bytes of the fourth case are used up by the IV, which leaves no
    // data.
    const std::pair<std::function<void()>, const char*> refusals[] = {
        {[] { Cipher::Encrypt("", ""); }, "암호화할 데이터가 비어 있습니다."},
        {[] { Cipher::Encrypt("x", kKey.substr(1)); }, "키는 32바이트(256비트)여야 합니다."},
        {[] { Cipher::Decrypt("x", "short", ""); }, "IV는 16바이트여야 합니다."},
        {[&] { Cipher::DecryptFromFile(data, kKey); }, "복호화할 데이터가 비어 있습니다."},
        {[&] { Cipher::DecryptFromFile(data.substr(1), kKey); }, "현재: 15 바이트"},
    };
    for (const auto& [call, message] : refusals)
        EXPECT_THAT(call, ThrowsMessage<std::invalid_argument>(EndsWith(message)));
}

TEST_F(Data, ThePagesAreKoreanOnlyOnAKoreanSystem) {
    // Any language other than Korean falls back to the English page, with Japanese as the sample.
    for (const auto& [locale, suffix] : {std::pair("ko_KR.UTF-8", "kr"), {"ja_JP", "en"}}) {
        Engine::Platform::SetSystemLocale(locale);
        EXPECT_EQ(Define::GetPrivacyPolicyUrl(),
                  Engine::Resources::Setting(std::string("privacy_policy_url_") + suffix));
        EXPECT_EQ(Define::GetTermsOfServiceUrl(),
                  Engine::Resources::Setting(std::string("terms_of_service_url_") + suffix));
    }
}

TEST(OpenStage, ListsWholePiecesOnly) {
    for (const char* text : {"1", "1,3", "3,1", "2,1,3"}) EXPECT_TRUE(ListsStage(text, 1)) << text;
    // The digit 1 inside 12 or 21 is no match, and a piece is compared as it stands, so a blank or
    // a leading zero makes it a different one.
    for (const char* text : {"", "12", "21", "3, 1", "01"}) EXPECT_FALSE(ListsStage(text, 1)) << text;
}

TEST_F(Data, MoneyTextIsCutToOneDecimalAndNeverRoundedUp) {
    // Digits past the first decimal are dropped: 1099 is 1.09K, cut to 1.0, and a zero decimal is
    // left out. Cutting also keeps 999,999 at 999.9K instead of 1000K. After T the suffixes go on
    // in steps of a thousand, AA from 10^15 and BB from 10^18.
    const std::pair<std::int64_t, const char*> amounts[] = {{-5000, "-5000"},
                                                            {999, "999"},
                                                            {1000, "1K"},
                                                            {1099, "1K"},
                                                            {1100, "1.1K"},
                                                            {999'999, "999.9K"},
                                                            {1'000'000, "1M"},
                                                            {1'234'567'890, "1.2B"},
                                                            {999'999'999'999'999, "999.9T"},
                                                            {1'000'000'000'000'000, "1AA"},
                                                            {6'699'999'999'999'999, "6.6AA"},
                                                            {INT64_MAX, "9.2BB"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(MoneyFormatter::FormatMoney(amount), text);
    EXPECT_EQ(MoneyFormatter::FormatMoney2(1000), "1.00K");
    // The second decimal is filled with 0 after the cut to one, so 1199 shows 1.10K and not 1.19K.
    EXPECT_EQ(MoneyFormatter::FormatMoney2(1199), "1.10K");

    Engine::Platform::SetDecimalMark(",");
    EXPECT_EQ(MoneyFormatter::FormatMoney(1100), "1,1K");
}

}  // namespace
