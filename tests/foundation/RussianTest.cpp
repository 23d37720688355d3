// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"

#include "foundation/IconvHelper.h"

#include <gtest/gtest.h>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::Cp1251;

namespace {

// Windows-1250 bytes of UTF-8 test text (internal Russian and Polish).
std::string Cp1250(const std::string& utf8) {
    return test::Iconv(utf8, "UTF-8", "CP1250").value();
}
std::string Utf8Of1250(const std::string& s) {
    return test::Iconv(s, "CP1250", "UTF-8").value_or("?");
}
std::string Utf8Of1251(const std::string& s) {
    return test::Iconv(s, "CP1251", "UTF-8").value_or("?");
}

class RussianTest : public ::testing::Test {
  protected:
    void SetUp() override { InitUtils(); }
};

} // namespace

TEST_F(RussianTest, EveryCyrillicLetterHasOneInternalByteAndComesBack) {
    const std::string cyr = Cp1251("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    const std::string internal = Cp1250("ABVGDEËŽZIJKLMNOPRSTUFHCČŠŞ$Y'ĚŰÂabvgdeëžzijklmnoprstufhcčšş$y'ěűâ");
    EXPECT_EQ(ToLatinText(cyr, 6), internal);
    // The signs have no case and read back lower case.
    std::string back = cyr;
    back[27] = '\xFA';
    back[29] = '\xFC';
    EXPECT_EQ(Utf8Of1251(FromLatinText(internal, 6)), Utf8Of1251(back));
    EXPECT_EQ(ToLatinText(Cp1251("щёлочь"), 6), Cp1250("şëloč'"));
    EXPECT_EQ(FromLatinText(Cp1250("şëloč'"), 6), Cp1251("щёлочь"));
    EXPECT_EQ(CyrillicToLatin(Cp1251("да"), 6), "da");
    EXPECT_EQ(LatinToCyrillic("da", 6), Cp1251("да"));
}

TEST_F(RussianTest, StressedVowelsGiveTheirPlainCyrillicVowel) {
    EXPECT_EQ(Utf8Of1251(FromLatinText(Cp1250("ÁÄÉĘÍÓÚÜÝáäéęíóúüý"), 6)), "АЯЕЭИОУЮЫаяеэиоуюы");
    EXPECT_EQ(FromLatinText("QWXqwx", 6), "QWXqwx");
}

TEST_F(RussianTest, OtherLanguagesAreUnchangedOrSwapLookAlikes) {
    const std::string text = Cp1251("щёлочь");
    for (int language : {0, 1, 3, 5, 7, 8}) {
        EXPECT_EQ(ToLatinText(text, language), text) << language;
        EXPECT_EQ(FromLatinText(text, language), text) << language;
    }
    EXPECT_EQ(CyrillicToLatin(text, 0), text);
    // French and Italian exchange the eight look-alike pairs.
    EXPECT_EQ(ToLatinText("\xC0\xC8\xD2\xD9\xE0\xE8\xF2\xF9", 2), "\xC1\xCC\xD5\xDA\xE1\xEC\xF5\xFA");
    EXPECT_EQ(FromLatinText("\xC1\xCC\xD5\xDA\xE1\xEC\xF5\xFA", 4), "\xC0\xC8\xD2\xD9\xE0\xE8\xF2\xF9");
    EXPECT_EQ(TranslitChar(0xC0, true, 4), 0xC1);
    EXPECT_EQ(TranslitChar('a', true, 4), 'a');
}

TEST_F(RussianTest, ToCyrillicPartsConvertsTheChosenParts) {
    const ByteSet start = ByteSet::Of("["), stop = ByteSet::Of("]");
    struct Case {
        const char* text;
        int mode;
        std::string want;
    };
    const Case cases[] = {
        {"dom_dom", 1, Cp1251("дом") + "_dom"},
        {"dom", 1, "dom"},
        {"dom_dom", 2, "dom_" + Cp1251("дом")},
        {"dom", 2, Cp1251("дом")},
        {"a [dom] b [da", 4, "a " + Cp1251("[дом") + "] b " + Cp1251("[да")},
        {"da", 0, Cp1251("да")},
    };
    for (const auto& c : cases) EXPECT_EQ(ToCyrillicParts(c.text, 9, c.mode, start, stop), c.want) << c.text;
}

TEST_F(RussianTest, StressMarks) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case c : {Case{"u", "ú"}, Case{"U", "Ú"}, Case{"ű", "ü"}, Case{"Ű", "Ü"}, Case{"ë", "ë"},
                         Case{"â", "ä"}, Case{"ě", "ę"}, Case{"y", "ý"}, Case{"k", "k"}})
        EXPECT_EQ(StressVowel(static_cast<unsigned char>(Cp1250(c.in)[0])),
                  static_cast<unsigned char>(Cp1250(c.out)[0]))
            << c.in;
    EXPECT_EQ(StressToMark(Cp1250("molokó"), 6, true), "molok\xB4o");
    EXPECT_EQ(StressToMark(Cp1250("Úlica"), 6, false), "Ulica");
    EXPECT_EQ(StressToMark(Cp1250("Ürij"), 6, false), Cp1250("Űrij"));
    EXPECT_EQ(StressToMark(Cp1250("molokó"), 0, true), Cp1250("molokó"));
}

TEST_F(RussianTest, ScholarlyTransliteration) {
    struct Case {
        const char* cyr;
        const char* latin;
    };
    const Case cases[] = {{"ЩИ", "ŠČI"},     {"Щи", "Šči"},   {"подъезд", "pod''ezd"},  {"Юля", "Julja"},
                          {"ХОР", "CHOR"},   {"Хор", "Chor"}, {"ёж, Эра!", "ëž, Éra!"}, {"Я", "Ja"},
                          {"ЯЩИК", "JAŠČIK"}};
    for (const auto& c : cases) {
        std::string out;
        CyrillicToTransliteration(Cp1251(c.cyr), false, out);
        EXPECT_EQ(Utf8Of1250(out), c.latin) << c.cyr;
    }
    std::string out;
    CyrillicToTransliteration(Cp1250("şi"), true, out);
    EXPECT_EQ(Utf8Of1250(out), "šči");
}

TEST_F(RussianTest, TransliterationBackToCyrillic) {
    struct Case {
        const char* latin;
        const char* cyr;
    };
    const Case cases[] = {{"CZAJ", "ЧАЙ"},
                          {"Czaj", "Чай"},
                          {"JA", "Я"},
                          {"h", "h"},
                          {"šči", "щи"},
                          {"szczi", "щи"},
                          {"pod''ezd", "подъезд"},
                          {"Chleb", "Хлеб"},
                          {"cHleb", "хлеб"},
                          {"vodka", "водка"},
                          {"woda", "вода"},
                          {"Ëž", "Ёж"},
                          {"mat'", "мать"},
                          {"ÉRA", "ЭРА"},
                          {"Qx", "Qx"},
                          {"jež", "еж"}};
    for (const auto& c : cases) {
        std::string out;
        TransliterationToCyrillic(Cp1250(c.latin), out);
        EXPECT_EQ(Utf8Of1251(out), c.cyr) << c.latin;
    }
}

TEST_F(RussianTest, TranscriptionInPolishSpelling) {
    struct Case {
        const char* cyr;
        const char* polish;
    };
    const Case cases[] = {
        {"ель", "jel"},
        {"лес", "les"},
        {"лук", "łuk"},
        {"семья", "siemja"},
        {"пьёт", "pjot"},
        {"жизнь", "żyzń"},
        {"шишка", "szyszka"},
        {"чисто", "czisto"},
        {"день", "dień"},
        {"объект", "objekt"},
        {"ЩИ", "SZCZI"},
        {"Щука", "Szczuka"},
        {"ХЛЕБ", "CHLEB"},
        {"Юля", "Jula"},
        {"мясо", "miaso"},
        {"соловьи", "sołowji"},
        {"ёлка", "jołka"},
        {"цех", "cech"},
        {"Максим", "Maksim"},
        {"меч", "miecz"},
        {"рысь", "ryś"},
        {"князь", "kniaź"},
        {"мышь", "mysz"},
        {"печь", "piecz"},
        {"я и ты", "ja i ty"},
        {"цирк", "cyrk"},
        {"боль", "bol"},
        // the soft sign is a letter of its own or nothing, never an apostrophe
        {"путь", "puć"},
        {"медведь", "miedwiedź"},
        {"Тверь", "Twier"},
        {"Пермь", "Pierm"},
        {"Переключиться", "Pieriekluczićsia"},
        {"ПЕРМЬ", "PIERM"},
    };
    for (const auto& c : cases) {
        std::string out;
        CyrillicToTranscription(Cp1251(c.cyr), false, out);
        EXPECT_EQ(Utf8Of1250(out), c.polish) << c.cyr;
    }
    std::string out;
    CyrillicToTranscription(Cp1250("dén'"), true, out);
    EXPECT_EQ(Utf8Of1250(out), "dień");
}

TEST_F(RussianTest, PolishSpellingToInternal) {
    struct Case {
        const char* polish;
        const char* internal;
    };
    const Case cases[] = {
        {"dąb", "domb"},    {"ręka", "rě~ka"},  {"szczi", "şi"},      {"rzeka", "žěka"},    {"Lapa", "Lâpa"},
        {"sjezd", "s'ezd"}, {"ZJEZD", "Z'EZD"}, {"mięso", "me~so"},   {"piątek", "pëntěk"}, {"mąka", "mo~ka"},
        {"chleb", "hleb"},  {"CZAJ", "ČAJ"},    {"szyja", "šiâ"},     {"żyto", "žito"},     {"kwas", "kvas"},
        {"łódź", "ludz'"},  {"Ania", "Anâ"},    {"xerox", "ksěroks"}, {"quasi", "kvasi"},   {"koń", "kon'"},
        {"ryba", "ryba"},   {"pięć", "pen'c'"},
    };
    for (const auto& c : cases) {
        std::string out;
        PolishSpellingToTranslit(Cp1250(c.polish), out);
        EXPECT_EQ(Utf8Of1250(out), c.internal) << c.polish;
    }
}

TEST_F(RussianTest, ConvertRussianScriptGoesThroughCyrillic) {
    struct Case {
        std::string text;
        int language, from, to;
        std::string want;
    };
    const Case cases[] = {
        {Cp1251("щи"), 6, 1, 0, Cp1251("щи")}, // transcription cannot be read back
        {Cp1250("şi"), 6, 7, 7, Cp1250("şi")},
        {Cp1250("şi"), 0, 7, 0, Cp1250("şi")}, // only Russian converts
        {Cp1250("şi"), 6, 7, 0, Cp1251("щи")},
        {Cp1250("şi"), 6, 7, 1, "szczi"},
        {Cp1250("şi"), 6, 7, 3, Cp1250("šči")},
        {Cp1250("šči"), 6, 2, 7, Cp1250("şi")},
        {Cp1251("день"), 6, 0, 5, Cp1250("dień")},
        {Cp1251("день"), 6, 0, 7, "den'"},
    };
    for (const auto& c : cases) {
        std::string out = "junk";
        ConvertRussianScript(c.text, c.language, c.from, c.to, out);
        EXPECT_EQ(out, c.want) << c.from << "->" << c.to;
    }
}

TEST_F(RussianTest, AbbreviationPartsJoinedAcrossTheirBlank) {
    const struct {
        std::string text, want;
    } cases[] = {
        {"i t. p", "i t.p"},                 // и т. п
        {"t. e", "t.e"},                     // т. е
        {Cp1250("v t. č"), Cp1250("v t.č")}, // в т. ч
        {"i t.p", "i t.p"},                  // written together already
        {"A. Potom", "A. Potom"},            // a sentence after an initial: no abbreviation
        {"dom. p", "dom. p"},                // the part before the dot is a word
        {"t.", "t."},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinAbbreviationParts(c.text), c.want) << c.text;
}

TEST_F(RussianTest, ScriptChangeInsideARunOfLetters) {
    const struct {
        std::u16string text;
        std::size_t at;
        bool changes;
    } cases[] = {
        {u"дляlibreoffice", 3, true},
        {u"libreofficeдля", 11, true},
        {u"дляlibreoffice", 2, false}, // inside the Cyrillic part
        {u"cообщения", 1, false},      // a Russian word typed with a Latin look-alike
        {u"ПредCтр", 4, false},
        {u"для libreoffice", 4, false}, // apart already
        {u"для", 0, false},
        {u"для", 9, false},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptChangesAt(c.text, c.at), c.changes) << c.at;
}
