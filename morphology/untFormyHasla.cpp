// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untFormyHasla.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramFunkcje.h"
#include "grammar/untGramKody.h"
#include "morphology/untGenTlumaczPl.h"
#include "morphology/untGenTlumaczRu.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Internal keys of the function words, with their sense digits, per language.
constexpr auto kPolishKeywords =
    "<aby1><ani1><ani2><bardzo1><bardzo2><by1><by11><być1><być2><były1><były2><chcieć2><ci1><ci2><ci3>"
    "<czy2><czy3><czy4><dość2><godzina1><ich2><ich3><im2><ja0><ja1><jak0><jak1><jak2><jaki0><jaki0S>"
    "<jaki1><jaki2><jaki4><jaki4S><je1><je2><jego2><jego3><jej2><jej3><który0><który1><który2><który3>"
    "<który4><ma2><między1><między2><może1><może2><może3><można1><my0><na1><na2><nad1><nad2><należało1>"
    "<należy1><niczym2><nie1><nie2><nie3><nie4><nie5><nie6><nim2><o1><o1G><o2><o3><on0><on2><on30><on31>"
    "<ona0><ona2><ona30><ona31><oni0><ono0><ono3><ono32><ono4><pan1><pan2><pan3><pan4><pani1><pani2>"
    "<pani3><pani4><panstwo00><panstwo01><Panstwo1><Panstwo2><Panstwo3><Panstwo4><po1><po2><pod1><pod2>"
    "<przed1><przed2><przez1><raz1><raz2><sam2><tak1><tak2><temu2><tensam><to1><to2><to30><to31><to32>"
    "<to4><trzeba1><ty0><tym2><w1><w2><we1><we2><wolno11><wolno12><wolno21><wolno22><wolno3><wolno4>"
    "<wy0><z1><z2><z3><z4><z5><za1><za2><za3><za4><za5><za6><za7><zostać2><zostawać2><żeby1><mój1><mój2>"
    "<twój1><twój2><nasz1><nasz2><wasz1><wasz2><swój1><swój2>"_cp;

constexpr auto kRussianKeywords =
    "<byt' možet2><v1><v2><vo1><vo2><ego2><ego23><ego3><eë2><eë23><eë3><eë4><za1><za2><ih2><ih23><ih3>"
    "<ih4><možet byt'2><na1><na2><nado1><nado2><ne1><ne2><ne3><ne4><ne5><ne6><net2><o1><o2><o3><po1>"
    "<po2><po3><pod1><pod2><podo1><podo2><s1><s2><s3><s4><so1><so2><so3><so4><čto1><čto2>"_cp;

// Only Polish and Russian have keyword lists; any other language gets an empty view, which
// PlainWordOfKeyword treats as no list at all.
std::string_view KeywordList(int language) {
    if (language == kLangPolish) return kPolishKeywords.view();
    if (language == kLangRussian) return kRussianKeywords.view();
    return {};
}

// Every blank-separated word of the key without its trailing digits.
std::string WithoutSenseDigits(std::string_view key) {
    std::string out;
    std::size_t start = 0;
    // Running while start <= size also handles the word after the last blank, so an empty key
    // yields one empty word and an empty result.
    while (start <= key.size()) {
        std::size_t end = key.find(' ', start);
        if (end == std::string_view::npos) end = key.size();
        std::string_view word = key.substr(start, end - start);
        while (!word.empty() && word.back() >= '0' && word.back() <= '9') word.remove_suffix(1);
        if (start > 0) out += ' ';
        out += word;
        // Once end equals the key's size, start becomes size + 1 and the loop stops.
        start = end + 1;
    }
    return out;
}

// "lemma *code" as the Polish generator reads it.
std::string PolishRequest(std::string_view word, std::string_view code) {
    std::string out(word);
    if (code.empty()) return out;
    out += " ";
    // A code that already starts with '*' gets no second one, so codes "7" and "*7" both give
    // "word *7"; an empty code sends the bare lemma.
    if (code.front() != '*') out += '*';
    out += code;
    return out;
}

// Gender and tense are converted from the form's language to the other language before generating.
// Case and number are passed as stored. For any other language than Polish or Russian the result
// stays empty.
std::string GenerateEquivalent(int formLanguage, int otherLanguage, std::string_view word,
                               std::string_view code, int nounCase, int number, int gender, int tense,
                               int person) {
    const TRodzaj otherGender =
        ConvertGenderCode(TJezyk{formLanguage}, TJezyk{otherLanguage}, RodzajFromStored(gender));
    const int otherTense = ConvertTenseCode(TJezyk{formLanguage}, TJezyk{otherLanguage}, tense, tense);
    std::string result;
    if (otherLanguage == kLangPolish)
        GeneratePolishForm(PolishRequest(word, code), PrzypadekFromStored(nounCase), LiczbaFromStored(number),
                           otherGender, TRodzaj::MasculinePersonal, TLiczba::None, otherTense, person, 0, {},
                           result);
    else if (otherLanguage == kLangRussian)
        GenerateRussianForm(word, code, PrzypadekFromStored(nounCase), LiczbaFromStored(number), otherGender,
                            TRodzaj::MasculinePersonal, TLiczba::None, otherTense, person, 0, {}, result);
    return result;
}

// Lists persons 1 to 3 whose member n + offset is in the set. DescribeWordForm uses offsets 0 and
// 3, so members 4 to 6 print as 1 to 3. For example, the set {1, 3, 5} gives "1, 3" at offset 0
// and "2" at offset 3.
std::string PersonsText(const ByteSet& persons, int offset) {
    std::string out;
    for (int n = 1; n <= 3; ++n) {
        if (!persons.Has(n + offset)) continue;
        if (!out.empty()) out += ", ";
        out += IntToStr(n);
    }
    return out;
}

} // namespace

std::string PlainWordOfKeyword(std::string_view key, int language) {
    // These keys end in a letter, which would stop WithoutSenseDigits from reaching their digit,
    // so they are handled before the lists.
    if (InAngleList(key, "<jaki0S><jaki4S><o1G>", false, false)) return Copy(key, 1, Length(key) - 2);
    // "tensam" has no digit to strip but needs a blank inside.
    if (key == "tensam") return "ten sam";
    const std::string_view list = KeywordList(language);
    // Only keys found in the language's list are stripped. Any other word ending in digits comes
    // back unchanged.
    if (!key.empty() && !list.empty() && InAngleList(key, list, false, false)) return WithoutSenseDigits(key);
    return std::string(key);
}

void AdjustDerivedFormEquivalents(int otherLanguage, TTransSlownikSlowo& entry, const TCechySlowa& features) {
    // Only Russian equivalents are changed, and only for a diminutive or a noun-derived adjective.
    if (features.Empty() || otherLanguage != kLangRussian) return;
    const bool diminutive = features.Has(kFeatureDiminutive);
    const bool nounAdjective = features.Has(kFeatureNounAdjective);
    if (!diminutive && !nounAdjective) return;
    for (int s = 0; s < entry.SubRecords.Count(); ++s) {
        TTransSlownikPodrekord* sub = entry.SubRecords.GetItem(s);
        if (sub == nullptr) continue;
        for (int m = 0; m < sub->Senses.Count(); ++m) {
            TTransSlownikZnaczenie* sense = sub->Senses.GetItem(m);
            if (sense == nullptr) continue;
            // The first word whose code yields a known gender, or plural number, sets the
            // agreement for the whole sense. If no word does, both stay None.
            TRodzaj gender = TRodzaj::None;
            TLiczba number = TLiczba::None;
            for (int w = 0; w < sense->WordCount(); ++w) {
                NumberAndGenderOfCode(sense->GetCode(w), otherLanguage, true, gender, number);
                if (IsKnown(gender) || number == TLiczba::Plural) break;
            }
            if (diminutive) {
                std::string small;
                GenerateRussianForm("malen'kij", "7", TPrzypadek::Nominative, number, gender,
                                    TRodzaj::MasculinePersonal, TLiczba::None, 0, 0, 0, {}, small);
                // The generated word goes in before the first word, with code "*7".
                sense->InsertWord(0, small, "*7");
            }
            // This runs after the diminutive insertion, so when both features are set the inserted
            // word is turned into its genitive too.
            if (nounAdjective) {
                for (int w = 0; w < sense->WordCount(); ++w) {
                    std::string genitive;
                    GenerateRussianForm(sense->GetWord(w), sense->GetCode(w), TPrzypadek::Genitive, number,
                                        gender, TRodzaj::MasculinePersonal, TLiczba::None, 0, 0, 0, {},
                                        genitive);
                    sense->SetWord(w, genitive);
                    // The code is cleared, so later generation receives the genitive word with an
                    // empty code.
                    sense->SetCode(w, "");
                }
            }
        }
    }
}

bool DescribeWordForm(int formLanguage, int otherLanguage, const TOdwolanie& form, TTransSlownikSlowo& entry,
                      const TCechySlowa& features, std::string& equivalents, std::string& singularPersons,
                      std::string& pluralPersons, std::string& formName, std::string& label) {
    // Clearing the outputs first means every false return leaves them empty.
    equivalents.clear();
    singularPersons.clear();
    pluralPersons.clear();
    formName.clear();
    label.clear();

    const int type = form.Code1;
    // Gender and number start at -1, so the label below is built only when the decoder sets both.
    int person = 0, tense = 0, gender = -1, number = -1, nounCase = 0;
    ByteSet persons;
    bool qualifies = false;
    // A Russian form needs a decodable type with a positive tense. A Polish form needs a decodable
    // type and a derived-adjective or diminutive feature. Forms of other languages never qualify.
    if (formLanguage == kLangRussian) {
        qualifies = DecodeRussianTypeId(type, person, tense, gender, number, nounCase, persons) && tense > 0;
    } else if (formLanguage == kLangPolish) {
        qualifies = DecodePolishTypeId(form.Form, type, person, tense, gender, number, nounCase, persons) &&
                    (features.Has(kFeatureDerivedAdjective) || features.Has(kFeatureDiminutive));
    }
    if (!qualifies) return false;

    const unsigned char wordClass = WordClassOfNumber(type, formLanguage);
    const TZbiorKlas classSet = WordClassSetOfFeatures(features, wordClass);

    // The entry's senses are changed here even if the function later returns false.
    AdjustDerivedFormEquivalents(otherLanguage, entry, features);
    // Only the first subrecord that has senses and whose class lies in the form's class set is
    // used. The break stops the loop even when that subrecord's preferred sense is null or yields
    // no words.
    for (int s = 0; s < entry.SubRecords.Count(); ++s) {
        const TTransSlownikPodrekord* sub = entry.SubRecords.GetItem(s);
        if (sub == nullptr || sub->Senses.Count() == 0) continue;
        if ((classSet & WordClassBit(WordClassOfCode(sub->Code, formLanguage, true, true))) == 0) continue;
        const TTransSlownikZnaczenie* sense = sub->Senses.GetItem(sub->Senses.PreferredIndex());
        if (sense != nullptr) {
            for (int w = 0; w < sense->WordCount(); ++w) {
                if (sense->GetWord(w).empty()) continue;
                // Each non-empty word's equivalent is preceded by a blank, and the leading one is
                // trimmed below.
                equivalents += ' ';
                equivalents += GenerateEquivalent(formLanguage, otherLanguage, sense->GetWord(w),
                                                  sense->GetCode(w), nounCase, number, gender, tense, person);
            }
        }
        break;
    }
    equivalents = TrimSet(equivalents, ByteSet::Of(" "));
    // Nothing generated means no description, even though the form itself qualified.
    if (equivalents.empty()) return false;

    formName = TenseNameGenitive(formLanguage, tense);
    // When the decoder gives no person set but a single person, that person is listed. For
    // example, person 2 gives singularPersons "2".
    if (persons.Empty() && person > 0) persons.Add(person);
    singularPersons = PersonsText(persons, 0);
    pluralPersons = PersonsText(persons, 3);

    if (gender >= 0 && number >= 0) {
        // Nouns get no gender part. For other classes a non-empty gender label is followed by a
        // blank, so an adjective with number 2 gets "<gender label> plur".
        if (wordClass != kClassNoun) {
            label = GenderNumberLabel(formLanguage, gender);
            if (!label.empty()) label += ' ';
        }
        // Any number outside 0 to 2 adds no number word.
        if (number == 0)
            label += "sing/plur";
        else if (number == 1)
            label += "sing";
        else if (number == 2)
            label += "plur";
    }
    return true;
}

// Only the equivalents are kept; the persons, form name and label are discarded.
std::string TranslatedWordForm(int formLanguage, int otherLanguage, const TOdwolanie& form,
                               TTransSlownikSlowo& entry, const TCechySlowa& features) {
    std::string equivalents, singular, plural, name, label;
    if (!DescribeWordForm(formLanguage, otherLanguage, form, entry, features, equivalents, singular, plural,
                          name, label))
        return {};
    return equivalents;
}

} // namespace pramik2
