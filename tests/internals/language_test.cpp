#include "runtime/language.h"

#include <thread>

#include "support/import_hook.h"
#include "support/sandbox.h"

namespace lumora::test {
namespace {

constexpr char kLanguageFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Texts>
  <!-- a comment -->
  <Hello>
    <EN>hello</EN><SC>你好</SC><TC>哈囉</TC><HEB>שלום</HEB><JPN>やあ</JPN><CZH>ahoj</CZH><FRA></FRA>
    <SWE>hej</SWE><URD>سلام</URD><FIN>moi</FIN>
  </Hello>
  <OnlyGerman><GEM>nur</GEM></OnlyGerman>
  <IDS_NEW_LANGUAGE>
    <LAN_NAME_1>Swedish</LAN_NAME_1><LAN_OS_PRIID_1>29</LAN_OS_PRIID_1><LAN_OS_SUBID_1>1</LAN_OS_SUBID_1>
    <LAN_XMLID_1>SWE</LAN_XMLID_1><LAN_FONT_1>Verdana</LAN_FONT_1><LAN_RIGHTLEFT_1>0</LAN_RIGHTLEFT_1>
    <LAN_NAME_2>Urdu</LAN_NAME_2><LAN_OS_PRIID_2>32</LAN_OS_PRIID_2><LAN_OS_SUBID_2>0</LAN_OS_SUBID_2>
    <LAN_XMLID_2>URD</LAN_XMLID_2><LAN_FONT_2>Tahoma</LAN_FONT_2><LAN_RIGHTLEFT_2>1</LAN_RIGHTLEFT_2>
    <LAN_OS_PRIID_3>11</LAN_OS_PRIID_3><LAN_OS_SUBID_3>0</LAN_OS_SUBID_3>
    <LAN_XMLID_3>FIN</LAN_XMLID_3><LAN_FONT_3>Arial</LAN_FONT_3><LAN_RIGHTLEFT_3>0</LAN_RIGHTLEFT_3>
  </IDS_NEW_LANGUAGE>
</Texts>)";

class Language : public SandboxTest {
protected:
    Language() { WriteText(path, kLanguageFile); }

    void SetBrand(const char* code, const char* rightToLeft) {
        WriteIni(brandPath, "General", {{"Lang", code}, {"LangRightToLeft", rightToLeft}});
    }

    static std::wstring Face(CLanguage& language) {
        LOGFONTW font = {};
        GetObjectW(language.GetLangFont(), sizeof font, &font);
        return font.lfFaceName;
    }

    const std::string path = DataFile("Texts.xml").string();
    const fs::path brandPath = fs::path(std::getenv("windir")) / "VEXBRAND.INI";
    const FileSetAside noBrand{brandPath};
};

TEST_F(Language, FollowsTheSystem) {
    using enum LanguageIndex;
    const struct {
        LANGID system;
        LanguageIndex index;
        std::wstring hello, face;
        bool rightToLeft = false;
    } cases[] = {
        {0x0409, English, L"hello", L"Arial"},
        {0x0804, SimplifiedChinese, L"你好", L"宋体"},
        {0x1004, SimplifiedChinese, L"你好", L"宋体"},
        {0x0C04, TraditionalChinese, L"哈囉", L"新細明體"},
        {0x1404, English, L"hello", L"Arial"},
        {0x0412, Korean, L"hello", L"Arial"},
        {0x041B, Czech, L"ahoj", L"Arial"},
        {0x040C, French, L"hello", L"Arial"},  // empty in French
        {0x040D, Hebrew, L"שלום", L"Arial", true},
        {0x0401, Arabic, L"hello", L"Arial", true},
        {0x0429, Farsi, L"hello", L"Arial", true},
        {0x041D, English, L"hej", L"Verdana"},
        {0x081D, English, L"hello", L"Arial"},  // Swedish, but of another region
        {0x0820, English, L"سلام", L"Tahoma", true},
        {0x040B, English, L"hello", L"Arial"},  // its entry is incomplete
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.system);
        const FakeSystemLanguage system(ThisModule(), expected.system);
        CLanguage language;
        ASSERT_TRUE(language.LoadLanguage(path));
        EXPECT_EQ(language.GetLangIndex(), expected.index);
        EXPECT_EQ(language.GetString("Hello"), expected.hello);
        EXPECT_EQ(Face(language), expected.face);
        EXPECT_EQ(language.IsRightToLeft(), expected.rightToLeft);
        EXPECT_EQ(language.GetString("OnlyGerman"), L"");
        EXPECT_EQ(language.GetString("Unknown"), L"");
    }
}

TEST_F(Language, TheBrandFileOverridesTextsFontAndDirection) {
    const FakeSystemLanguage system(ThisModule(), kHebrew);
    SetBrand("JPN", "0");
    CLanguage japanese;
    ASSERT_TRUE(japanese.LoadLanguage(path));
    EXPECT_EQ(japanese.GetString("Hello"), L"やあ");
    EXPECT_EQ(Face(japanese), L"MS UI Gothic");
    EXPECT_FALSE(japanese.IsRightToLeft());

    SetBrand("NONE", "0");
    CLanguage hebrew;
    ASSERT_TRUE(hebrew.LoadLanguage(path));
    EXPECT_TRUE(hebrew.IsRightToLeft());
}

TEST_F(Language, ABadFileGivesNoTextsButTheBrandStillApplies) {
    SetBrand("ARB", "1");
    WriteText("Broken.xml", "<Texts><Hello><EN>hello</EN>");
    for (const char* name : {"Broken.xml", "Missing.xml"}) {
        CLanguage language;
        EXPECT_FALSE(language.LoadLanguage(DataFile(name).string()));
        EXPECT_EQ(language.GetString("Hello"), L"");
        EXPECT_TRUE(language.IsRightToLeft());
    }
}

TEST_F(Language, LoadsOnceAndOnlyWithCom) {
    CLanguage language;
    std::thread([&] { EXPECT_FALSE(language.LoadLanguage(path)); }).join();
    ASSERT_TRUE(language.LoadLanguage(path));
    EXPECT_TRUE(language.LoadLanguage("Missing.xml"));
    EXPECT_EQ(language.GetString("Hello"), L"hello");
}

}  // namespace
}  // namespace lumora::test
