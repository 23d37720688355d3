// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictIndexTestSupport.h"
#include "dictionary/untTransSlownikKwal.h"

#include <fstream>

using namespace pramik2;
using namespace pramik2::literals;

TEST(SlotTag, ValueOfAttribute) {
    const struct {
        std::string tag, name, value;
    } cases[] = {
        {"<info typ=%verb% tekst=\"dwa koty\">", "tekst", "dwa koty"},
        {"<info typ=%verb% tekst=\"dwa koty\">", "TEKST", "dwa koty"},
        {"<info typ=%verb% tekst=\"dwa koty\">", "typ", "%verb%"},
        {"<info xtekst=a>", "tekst", ""},
        {"<info typ=\"%number%\">", "tekst", ""},
        {"<info tekst=\"bez końca"_cp, "tekst", "bez końca"_cp},
        // Words inside a quoted value are never read as attributes.
        {"<info tekst=\"a typ=zły\" typ=\"%numeral%\">"_cp, "typ", "%numeral%"},
        {"<info tekst=\"a typ=zły\">"_cp, "typ", ""},
        // The first part is the tag name, never an attribute.
        {"tekst=1 typ=2", "tekst", ""},
        {"", "tekst", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueOfAttribute(c.tag, c.name), c.value) << c.tag;
}

namespace {

class QualifierLists : public pramik2::test::DictionaryTest {
  protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        CreateQualifierLists();
    }
    void TearDown() override {
        FreeQualifierLists();
        DictionaryTest::TearDown();
    }
};

} // namespace

TEST_F(QualifierLists, LoadedForTheDirectionOfTheProgramMode) {
    const std::filesystem::path folder = pramik2::test::TempFolder("qualifiers");
    {
        std::vector<std::string> plain = {"vodá _ woda"_cp, "dom _ dom"};
        TLinieSlownika lines;
        pramik2::test::FillKeyed(lines, plain, TTransSlownikKwal(6, 0));
        std::ofstream out(folder / "rus.sk", std::ios::binary);
        for (const TLinia& line : lines.Items) out << line.View() << "\r\n";
    }
    ASSERT_TRUE(SetDirection(kModeTranslateRuPl)); // Russian to Polish; there is no "pol.sk"
    LoadQualifierLists(folder.string());
    TTransSlownikKwal& source = QualifierList1();
    TTransSlownikKwal& target = QualifierList2();
    EXPECT_EQ(source.Language, 6);
    EXPECT_EQ(source.SecondLanguage, 0);
    EXPECT_EQ(target.Language, 0);
    EXPECT_EQ(target.SecondLanguage, 6);
    ASSERT_EQ(source.Count(), 2);
    EXPECT_EQ(target.Count(), 0);
    int index = -1;
    EXPECT_TRUE(source.FindWord("voda", index));
    EXPECT_EQ(source.GetKey(index), "vodá"_cp.str());

    // The other direction: the Russian list is now the target one.
    ASSERT_TRUE(SetDirection(kModeTranslatePlRu));
    LoadQualifierLists(folder.string());
    EXPECT_EQ(QualifierList1().Count(), 0);
    EXPECT_EQ(QualifierList2().Count(), 2);
    EXPECT_EQ(QualifierList2().Language, 6);

    EXPECT_EQ(QualifierFileName(0), "pol.sk");
    EXPECT_EQ(QualifierFileName(6), "rus.sk");
}
