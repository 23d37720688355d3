// SPDX-License-Identifier: GPL-3.0-or-later
// Grammar readings of the pair's word: what each meaning's category says of
// gender, number, person, form and the cases each agreement gender admits.
#include "engine/VerbCategories.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowoPl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils.h"
#include "grammar/untGramKody.h"
#include "grammar/untGramTabele.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Both bounds are inclusive, so In(c, 181, 189) holds for nine categories.
bool In(int c, int lo, int hi) {
    return c >= lo && c <= hi;
}

// A linear search of the braced list. The tables below are small, and each category is tested
// against one row at a time.
bool OneOf(int c, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// The gender set that a reading gives to every gender at once. Its rows set the same cases on all
// five stored genders.
const ByteSet kAllGenders{TRodzajCasus::kAllGenders};

// A row of a category table. It matches any category in Categories. Each reading sets its case
// string on every gender of its set. Later readings of the same row can cover genders that earlier
// ones left alone.
struct TOdczyt {
    std::initializer_list<int> Categories;
    std::initializer_list<std::pair<ByteSet, const char*>> Readings;
};

// Quantifiers and numerals.
const TOdczyt kQuantifiers[] = {
    {{65}, {{ByteSet{1, 2, 3, 4}, "AD"}}}, {{66}, {{ByteSet{0}, "ABCDF"}, {ByteSet{1, 2, 3, 4}, "BCF"}}},
    {{67}, {{kAllGenders, "E"}}},          {{241}, {{ByteSet{0, 2}, "A"}, {ByteSet{1, 3, 4}, "AD"}}},
    {{242}, {{kAllGenders, "AD"}}},        {{243}, {{kAllGenders, "B"}}},
    {{244}, {{kAllGenders, "BCF"}}},       {{245}, {{ByteSet{0, 2}, "BDF"}, {ByteSet{1, 3, 4}, "BF"}}},
    {{246}, {{kAllGenders, "C"}}},         {{247}, {{kAllGenders, "E"}}},
    {{248}, {{kAllGenders, "F"}}},
};

// Adjectives and participles of a Polish source.
const TOdczyt kPolishAdjectives[] = {
    {{81, 150, 171}, {{ByteSet{0}, "17"}, {ByteSet{1}, "147"}, {ByteSet{2}, "17"}}},
    {{82, 152, 162, 172}, {{ByteSet{3}, "17"}}},
    {{83, 153, 163, 173}, {{ByteSet{4}, "147AD"}, {ByteSet{1, 2, 3}, "AD"}}},
    {{84, 154, 164, 174}, {{ByteSet{0, 2}, "24"}, {ByteSet{1, 4}, "2"}}},
    {{85, 155, 165, 175}, {{ByteSet{3}, "236"}}},
    {{86, 156, 166, 176}, {{ByteSet{0, 1, 2, 4}, "3"}}},
    {{87, 157, 167, 177}, {{ByteSet{3}, "45"}}},
    {{88, 158, 168, 178}, {{ByteSet{0, 1, 2, 4}, "56C"}, {ByteSet{3}, "C"}}},
    {{89, 159, 169, 179}, {{ByteSet{0}, "BDF"}, {ByteSet{1, 2, 3, 4}, "BF"}}},
    {{90, 160, 170, 180}, {{kAllGenders, "E"}}},
    {{91, 151, 181}, {{ByteSet{0}, "A"}}},
    {{92, 161}, {{ByteSet{0, 2}, "17A"}, {ByteSet{1}, "147"}}},
    {{93}, {{ByteSet{3}, "4"}}},
    {{94}, {{ByteSet{3}, "147"}}},
    {{95}, {{ByteSet{1, 2, 3, 4}, "AD"}}},
};

// Adjectives, participles and verb forms of a Russian source: the case
// strings of genders 0..4 (nullptr: none).
struct TOdczytRosyjski {
    // The categories that share this row; the first row that lists a category is the only one
    // applied.
    std::initializer_list<int> Categories;
    // Indexed by stored gender 0 to 4 and turned into genders by RodzajFromStored. A null entry
    // leaves that gender's cases as they were.
    const char* Cases[5];
};

// Scanned from the top by ApplyRussianTable. A category listed in more than one row takes the
// earliest row.
const TOdczytRosyjski kRussianAdjectives[] = {
    {{77}, {"123456ABCDEF", "123456ABCDEF", "123456ABCDEF", "123456ABCDEF", "123456ABCDEF"}},
    {{78}, {"24", "2", "1", "1", "2"}},
    {{79}, {"3", "3", "4", "4", "3"}},
    {{80}, {"56C", "56C", "C", "C", "56C"}},
    {{81, 151, 168, 191, 221}, {"1", "14", nullptr, nullptr, nullptr}},
    {{82, 152, 169, 192, 222}, {nullptr, nullptr, "1", "1", nullptr}},
    {{83, 153, 170, 193, 223}, {nullptr, nullptr, nullptr, nullptr, "14"}},
    {{84, 154, 171, 194, 224}, {"24", "2", nullptr, nullptr, "2"}},
    {{85, 155, 172, 195, 225}, {nullptr, nullptr, "2356", "2356", nullptr}},
    {{86, 156, 173, 196, 226}, {"3", "3", nullptr, nullptr, "3"}},
    {{87, 157, 174, 197, 227}, {nullptr, nullptr, "4", "4", nullptr}},
    {{88, 158, 175, 198, 228}, {"5C", "5C", "C", "C", "5C"}},
    {{89, 159, 176, 199, 229}, {nullptr, nullptr, "5", "5", nullptr}},
    {{90, 160, 177, 200, 230}, {"6", "6", nullptr, nullptr, "6"}},
    {{91, 161, 178, 201, 231}, {"A", "AD", "A", "AD", "AD"}},
    {{92, 162, 179, 202, 232}, {"BDF", "BF", "BDF", "BF", "BF"}},
    {{93, 163, 180, 203, 233}, {"E", "E", "E", "E", "E"}},
    {{94, 164, 204, 234}, {"1", "1", nullptr, nullptr, nullptr}},
    {{95, 165, 205, 235}, {nullptr, nullptr, "1", "1", nullptr}},
    {{96, 166, 206, 236}, {nullptr, nullptr, nullptr, nullptr, "1"}},
    {{97, 167, 207, 237}, {"A", "A", "A", "A", "A"}},
    {{98}, {"1", "14", "2356", "2356", nullptr}},
};

// Applies the first row that lists c and reports whether one did. For c = 78 it sets "24" on
// stored gender 0, "2" on 1 and 4, and "1" on 2 and 3. A false result leaves casus untouched.
bool ApplyRussianTable(int c, TRodzajCasus& casus) {
    for (const TOdczytRosyjski& row : kRussianAdjectives) {
        if (!OneOf(c, row.Categories)) continue;
        for (int g = 0; g < 5; ++g)
            if (row.Cases[g]) SetGenderCases(casus, RodzajFromStored(g), row.Cases[g]);
        return true;
    }
    return false;
}

// Russian numerals and pronoun forms read by their text.
struct TOdczytTekstu {
    std::string List;
    std::vector<std::pair<ByteSet, std::string>> Readings;
};

// The rows are built on the first call and shared for the life of the process. Each List holds
// items in angle brackets, and the row numbers matter to ReadMeaningGrammar: the first two rows
// are treated apart from the rest.
const std::vector<TOdczytTekstu>& RussianTextReadings() {
    // Function-local, so it is built before the row table that uses it.
    static const ByteSet all{TRodzajCasus::kAllGenders};
    static const std::vector<TOdczytTekstu> rows = {
        {"<ej>", {{ByteSet{3}, "CE"}}},
        {"<nej>", {{ByteSet{3}, "CEF"}}},
        {"<oboim>", {{ByteSet{0, 1, 4}, "C"}}},
        {"<oboimi>", {{ByteSet{0, 1, 4}, "E"}}},
        {"<obeim>", {{ByteSet{2, 3}, "C"}}},
        {"<obeimi>", {{ByteSet{2, 3}, "E"}}},
        {"<oboih>", {{ByteSet{0, 4}, "BDF"}, {ByteSet{1}, "BF"}}},
        {"<obeih>", {{ByteSet{2}, "BDF"}, {ByteSet{3}, "BF"}}},
        {"<sot>", {{ByteSet{0, 1}, "B"}}},
        {"<vosem'ű><vosem'űdesât'ű><vosem'űstami>"_cp.str(), {{ByteSet{0, 1}, "E"}}},
        {"<dva><oba>", {{ByteSet{0}, "A"}, {ByteSet{1, 4}, "AD"}}},
        {"<dve><obe>", {{ByteSet{2}, "A"}, {ByteSet{3}, "AD"}}},
        {"<tri><četyre><dvoe><troe><četvero>"_cp.str(), {{ByteSet{0, 2}, "A"}, {ByteSet{1, 3, 4}, "AD"}}},
        {"<dwuh><trëh><četyrëh><oboih><obeih><dvoih><troih><četveryh><skol'kih><mnogih><nemnogih><stol'kih>"
         "<neskol'kih>"_cp.str(),
         {{ByteSet{0, 2}, "BDF"}, {ByteSet{1, 3, 4}, "BF"}}},
        {"<dvum><trëm><četyrëm><oboim><obeim><dvoim><troim><četverym><skol'kim><mnogim><nemnogim><stol'kim>"
         "<neskol'kim>"_cp.str(),
         {{all, "C"}}},
        {"<dvumâ><tremâ><četyr'mâ><oboimi><obeimi><dvoimi><troimi><četverymi><skol'kimi><mnogimi><nemnogimi>"
         "<stol'kimi><neskol'kimi>"_cp.str(),
         {{all, "E"}}},
        {"<pât'><dvesti><sorok><sto>"_cp.str(), {{all, "AD"}}},
        {"<pâti>"_cp.str(), {{all, "BCF"}}},
        {"<pât'u><dvumâstami>"_cp.str(), {{all, "E"}}},
        {"<dvuhsot>", {{all, "B"}}},
        {"<dvumstam>", {{all, "C"}}},
        {"<dvuhstah>", {{all, "F"}}},
        {"<soroka><sta><devânosta>"_cp.str(), {{all, "BCEF"}}},
        // The oblique forms of кто and что: the index gives them no case, and
        // a preposition before them then governs nothing (о чём: o czym).
        {"<kogo><nikogo>", {{all, "24"}}},
        {"<komu><čemu><nikomu><ničemu>"_cp.str(), {{all, "3"}}},
        {"<kem><nikem><ničem>"_cp.str(), {{all, "5"}}},
        {"<kom><čëm><nikom><ničëm>"_cp.str(), {{all, "6"}}},
        {"<čego>"_cp.str(), {{all, "2"}}},
    };
    // The returned reference stays valid for the rest of the process.
    return rows;
}

// The first row of RussianTextReadings whose list holds a word folded and
// lowered as the lists are (TextInList's match: stress and case ignored);
// the row count when none does. The rows' items are hashed once for the
// process, so a reading costs one probe rather than a search of every row.
std::size_t RussianTextReadingRow(const std::string& text) {
    // The same rows whose Readings the caller applies; the returned index points into them.
    const auto& rows = RussianTextReadings();
    // Folded and lowered the way ReadMeaningGrammar folds and lowers the word's text, so that an
    // exact string match stands for TextInList's match.
    static const std::vector<std::string> lists = [&rows] {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(LowerCase1250(FoldAccents(row.List, kLangRussian, false)));
        return out;
    }();
    // An item is the text from a '<' to the next '>' with no '<' between.
    static const std::unordered_map<std::string, std::size_t> firstRow = [] {
        std::unordered_map<std::string, std::size_t> out;
        for (std::size_t r = 0; r < lists.size(); ++r) {
            const std::string& list = lists[r];
            // open steps from one '<' to the next, whether or not an item ended there.
            for (std::size_t open = list.find('<'); open != std::string::npos;) {
                const std::size_t close = list.find('>', open + 1);
                // A '<' with no '>' after it ends the scan of this list.
                if (close == std::string::npos) break;
                const std::size_t next = list.find('<', open + 1);
                // A '<' that comes before the closing '>' means this span is no item; only the
                // span from the later '<' is kept.
                if (next == std::string::npos || next > close)
                    out.emplace(list.substr(open + 1, close - open - 1), r);
                open = next;
            }
        }
        return out;
    }();
    // A text with a bracket of its own is a list of its own.
    if (text.find_first_of("<>") != std::string::npos) {
        std::size_t r = 0;
        while (r < rows.size() && !InAngleList(text, lists[r], false, false)) ++r;
        // rows.size() when no row matched, which the caller reads as no reading.
        return r;
    }
    // A plain word costs one hash probe.
    const auto it = firstRow.find(text);
    // The row count again stands for no match.
    return it == firstRow.end() ? rows.size() : it->second;
}

// The same first-row-wins rule as ApplyRussianTable, over a range of TOdczyt rows. Each reading's
// cases go to every gender in its set through SetGenderSetCases.
bool ApplyTable(const TOdczyt* begin, const TOdczyt* end, int c, TRodzajCasus& casus) {
    for (const TOdczyt* row = begin; row != end; ++row) {
        if (!OneOf(c, row->Categories)) continue;
        for (const auto& [genders, cases] : row->Readings) SetGenderSetCases(casus, genders, cases);
        return true;
    }
    return false;
}

// The caller only passes c from 181 to 189, giving indexes 0 to 8 into nine-entry tables. For c =
// 183 the result is "36" from the first table, or "3" when language is 6. The last entry of the
// first table is empty, so c = 189 sets no cases there.
const char* VerbalNounCases(int c, int language) {
    static const char* polish[] = {"147", "2AD", "36", "5", "B", "C", "E", "F", ""};
    static const char* russian[] = {"14", "2AD", "3", "5", "B", "C", "E", "F", "6"};
    // A language code of 6 selects the second table; every other code selects the first.
    return (language == 6 ? russian : polish)[c - 181];
}

} // namespace

// Numbers persons 1 to 3 in the singular and 4 to 6 in the plural. The adverbial participles and
// the two personless forms give 0. Any category not listed here, including non-verbal ones, falls
// to 3.
int PersonOfVerbCategory(int c) {
    if (OneOf(c, {cat::Present1Sg, cat::Past1SgMasc, cat::Past1SgFem, cat::Conditional1SgMasc,
                  cat::Conditional1SgFem, cat::Future1Sg}))
        return 1;
    if (OneOf(c, {cat::Present2Sg, cat::Imperative2Sg, cat::Past2SgMasc, cat::Past2SgFem,
                  cat::Conditional2SgMasc, cat::Conditional2SgFem, cat::Future2Sg}))
        return 2;
    if (OneOf(c, {cat::Present1Pl, cat::Imperative1Pl, cat::Past1PlPersonal, cat::Past1PlOther,
                  cat::Conditional1PlPersonal, cat::Conditional1PlOther, cat::Future1Pl}))
        return 4;
    if (OneOf(c, {cat::Present2Pl, cat::Imperative2Pl, cat::Past2PlPersonal, cat::Past2PlOther,
                  cat::Conditional2PlPersonal, cat::Conditional2PlOther, cat::Future2Pl,
                  cat::Present2PlOrImperative, cat::Future2PlOrImperative}))
        return 5;
    if (OneOf(c, {cat::Present3Pl, cat::Past3PlPersonal, cat::Past3PlOther, cat::Conditional3PlPersonal,
                  cat::Conditional3PlOther, cat::Future3Pl}))
        return 6;
    // The 0 from this test keeps ReadMeaningGrammar from setting a Person, because only positive
    // values are written.
    if (OneOf(c, {cat::AdverbialParticiplePresent, cat::AdverbialParticiplePast, cat::PersonlessForm145,
                  cat::PersonlessForm147}))
        return 0;
    // The default for every category not listed above.
    return 3;
}

// The tests run in order, so Present2PlOrImperative gives 1 here even though it can also be read
// as an imperative. 0 means no form, and the caller then keeps the meaning's previous FormCode.
int FormOfVerbCategory(int c) {
    if (cat::PresentForms.Has(c) || c == cat::Present2PlOrImperative) return 1;
    if (c == cat::Imperative2Sg) return 52;
    if (c == cat::Imperative1Pl) return 54;
    if (c == cat::Imperative2Pl) return 55;
    if (cat::PastForms.Has(c)) return 2;
    if (cat::ConditionalForms.Has(c)) return 4;
    if (cat::FutureForms.Has(c) || c == cat::Future2PlOrImperative) return 3;
    if (c == cat::AdverbialParticiplePresent) return 6;
    if (c == cat::AdverbialParticiplePast) return 8;
    if (c == cat::ImpersonalPast) return 22;
    if (c == cat::ImpersonalPredicative) return 21;
    return 0;
}

// Each meaning is read with its own category, since a c of 0 is below 1. The plural-only check
// runs last because it needs every meaning's PluralOnlySource flag, which ReadMeaningGrammar sets.
void TWypSlowoPl::ReadMeaningsGrammar() {
    for (int i = 0; i < Meanings.Count(); ++i) ReadMeaningGrammar(i, 0);
    CountPluralOnlyAsPlural();
}

// Only the first meaning is read again, with a category forced by the caller. A reread can set the
// plural-only flag again, so the check is repeated even when there are no meanings.
void TWypSlowoPl::RereadFirstMeaningGrammar(int c) {
    if (Meanings.Count() > 0) ReadMeaningGrammar(0, c);
    CountPluralOnlyAsPlural();
}

void TWypSlowoPl::CountPluralOnlyAsPlural() {
    // A plural-only headword is translated by a singular where the other
    // language counts the thing as one (drzwi: дверь). A form that is also
    // the plural of a countable noun of the same translation names many of
    // them (rodzice, the plural of rodzic: родители), so its number is the
    // form's own. Where the countable noun means something else (lody, ice
    // cream, and the plural of lód) the plural-only sense keeps its number.
    if (Context().SourceLanguage() != kLangPolish) return;
    // Collects the first word of every sense of every subrecord, in subrecord order. Null
    // subrecords, null senses and empty senses are skipped.
    auto translations = [](const TZnaczenie& m) {
        std::vector<std::string> words;
        for (int r = 0; r < m.Entry.SubRecords.Count(); ++r) {
            const TTransSlownikPodrekord* sub = m.Entry.SubRecords.GetItem(r);
            for (int k = 0; sub && k < sub->Senses.Count(); ++k)
                if (const TTransSlownikZnaczenie* s = sub->Senses.GetItem(k); s && !s->Words.empty())
                    words.push_back(s->Words.front());
        }
        return words;
    };
    // The first translation of each noun meaning not flagged plural-only. Meanings whose senses
    // give no words add nothing.
    std::vector<std::string> countable;
    for (int i = 0; i < Meanings.Count(); ++i) {
        const TZnaczenie& m = Meanings.Item(i);
        // The flag must already be set by ReadMeaningGrammar, which is why both callers read the
        // meanings first.
        if (!cat::NounForms.Has(m.Category) || HasWordFlag(m.NominalFeatures, wf::PluralOnlySource)) continue;
        const std::vector<std::string> words = translations(m);
        if (!words.empty()) countable.push_back(words.front());
    }
    // With no countable noun reading there is nothing to compare, and every plural-only flag
    // stays.
    if (countable.empty()) return;
    for (int i = 0; i < Meanings.Count(); ++i) {
        TZnaczenie& m = Meanings.Item(i);
        if (!HasWordFlag(m.NominalFeatures, wf::PluralOnlySource)) continue;
        // One match among a meaning's translations is enough to clear the flag.
        for (const std::string& word : translations(m))
            if (std::find(countable.begin(), countable.end(), word) != countable.end()) {
                // Only the flag is cleared. The meaning's Number, read from its code, stays as it
                // was.
                m.NominalFeatures.Remove(static_cast<int>(wf::PluralOnlySource));
                break;
            }
    }
}

// An index out of range does nothing. The caller gets no error.
void TWypSlowoPl::ReadMeaningGrammar(int i, int c) {
    if (i < 0 || i >= Meanings.Count()) return;
    TZnaczenie& m = Meanings.Item(i);
    // category table: the grammar each category of the scale gives a reading
    if (c < 1) c = m.Category;
    const int S = Context().SourceLanguage();
    // e of -1 means no gender was found. A 0 for number, person or form means unset. Only found
    // values are written at the end, so unset ones leave the meaning's earlier values.
    int e = -1, number = 0, person = 0, form = 0;
    ByteSet persons, forms, genders;
    TRodzajCasus casus;

    if (S == kLangRussian) {
        const auto& rows = RussianTextReadings();
        // Looks the word up in the text rows, folded and lowered the way RussianTextReadingRow
        // folds its lists.
        const std::size_t r = RussianTextReadingRow(LowerCase1250(FoldAccents(Text, kLangRussian, false)));
        if (r < rows.size()) {
            for (const auto& [set, cases] : rows[r].Readings) SetGenderSetCases(casus, set, cases);
            // From the third row on, the text alone fixes the cases. They are stored and the
            // category table is skipped, so gender, number, person and form keep their earlier
            // values.
            if (r >= 2) {
                m.GenderCases.Assign(casus);
                m.CaseString = GetGenderCases(casus, TRodzaj::Any);
                return;
            }
            // The first two rows fall through to the category table with these features. Their
            // cases stay in casus, and the table may add to them.
            e = 3;
            number = 1;
            genders = ByteSet{2, 3};
        }
    }

    // Noun categories: the case string comes from the category, while gender and plural-only come
    // from the meaning's noun code.
    if (In(c, 1, 64) || In(c, 68, 75)) {
        const std::string cases = CaseStringOfType(c, S);
        std::string code;
        Meanings.MeaningCodeOfClass(S, i, kClassNoun, code);
        e = ToStored(GenderOfCode(code, S, true));
        number = ToStored(PluralOnlyOfCode(code, S, true));
        // A stored number of 2 from the plural-only code is what CountPluralOnlyAsPlural later
        // tests or clears.
        if (number == 2) AddWordFlag(m.NominalFeatures, wf::PluralOnlySource);
        if (S == kLangRussian) {
            // The lemma is folded so the personal pronouns can be compared with plain strings.
            const std::string lemma = FoldAccents(m.Lemma, kLangRussian, false);
            if (lemma == "on") {
                genders = ByteSet{0, 1};
                e = 0;
            } else if (lemma == "ona") {
                genders = ByteSet{2, 3};
                e = 2;
            } else if (lemma == "ono") {
                e = 4;
            } else if (lemma == "my" || lemma == "vy" || lemma == "vy0" || lemma == "oni") {
                genders = ByteSet{0, 1, 2, 3, 4};
                e = ToStored(TRodzaj::Any);
            } else if (e == 2 || e == 3) {
                genders = ByteSet{2, 3};
            }
        }
        // A noun code that gives no gender is read for every gender.
        if (e < 0) e = ToStored(TRodzaj::Any);
        SetGenderCases(casus, RodzajFromStored(e), cases);
        if (S == kLangRussian && e == 2 &&
            !(genders.Has(2) && genders.Has(3) && (genders - ByteSet{2, 3}).Empty()))
            SetGenderCases(casus, RodzajFromStored(3), cases);
        std::string pronoun;
        Meanings.MeaningCodeOfClass(S, i, kClassPronoun, pronoun);
        // A meaning whose entry also has a pronoun code becomes a pronoun for the rest of the
        // engine.
        if (!pronoun.empty()) {
            m.WordClass = kClassPronoun;
            AddWordFlag(m.NominalFeatures, wf::Pronoun);
        }
    } else if (In(c, 181, 189)) {
        // Verbal nouns take neuter cases from the per-language table.
        SetGenderCases(casus, TRodzaj::Neuter, VerbalNounCases(c, S));
        form = 9;
        e = 4;
    } else if (In(c, 100, 149)) {
        // Verb forms get person and form from the two helpers above; categories they do not list
        // give 3 and 0.
        person = PersonOfVerbCategory(c);
        form = FormOfVerbCategory(c);
        if (c == 144) AddWordFlag(m.VerbalFeatures, wf::Impersonal144);
        if (c == 146) AddWordFlag(m.VerbalFeatures, wf::Impersonal146);
        if (S == kLangRussian) {
            // These Russian forms agree in gender rather than person.
            if (OneOf(c, {114, 127})) genders = ByteSet{0, 1}, e = 0;
            if (OneOf(c, {115, 128})) genders = ByteSet{2, 3}, e = 2;
            if (OneOf(c, {116, 129})) genders = ByteSet{4}, e = 4;
            if (OneOf(c, {117, 130})) genders = ByteSet{0, 1, 2, 3, 4}, e = 0;
            // For them Person is left unset and PersonSet holds every person the form fits.
            if (OneOf(c, {114, 115, 116, 127, 128, 129})) person = 0, persons = ByteSet{1, 2, 3};
            if (OneOf(c, {117, 130})) person = 0, persons = ByteSet{4, 5, 6};
            if (c == 148) forms = ByteSet{1, 55};
            if (c == 149) forms = ByteSet{3, 55};
        } else if (TextInList("<powinnam><powinnaś><powinna><powinno>"_cp.str())) {
            genders = ByteSet{3};
            e = 3;
        } else if (In(c, 110, 135)) {
            // The listed categories take the single stored gender 3; the fallback in this range is
            // gender 0 alone.
            if (OneOf(c, {111, 113, 115, 118, 120, 124, 126, 128, 131, 133}))
                genders = ByteSet{3}, e = 3;
            else if (OneOf(c, {114, 127}))
                genders = ByteSet{0, 1, 2}, e = 0;
            else if (OneOf(c, {116, 129}))
                genders = ByteSet{4}, e = 4;
            else if (OneOf(c, {122, 135}))
                genders = ByteSet{1, 2, 3, 4}, e = 1;
            else
                genders = ByteSet{0}, e = 0;
        }
    } else if (In(c, 65, 67) || In(c, 241, 248)) {
        // Quantifier categories use the same table for either source language.
        ApplyTable(std::begin(kQuantifiers), std::end(kQuantifiers), c, casus);
    } else if (S == kLangPolish) {
        // For a Polish source, any other category goes to the adjective table; one that no row
        // lists gets no cases.
        ApplyTable(std::begin(kPolishAdjectives), std::end(kPolishAdjectives), c, casus);
    } else if (ApplyRussianTable(c, casus)) {
        // Only a Russian category found in the table gets number and form. A category no row lists
        // gets nothing beyond the empty cases.
        if (OneOf(c, {94, 164, 204, 234})) e = 0, number = 1;
        if (OneOf(c, {95, 165, 205, 235})) e = 2, number = 1;
        if (OneOf(c, {96, 166, 206, 236})) e = 4, number = 1;
        if (OneOf(c, {97, 167, 207, 237})) e = 1, number = 2;
        if (In(c, 151, 167)) form = 61;
        if (In(c, 168, 180)) form = 69;
        if (In(c, 191, 207)) form = 7;
        if (In(c, 221, 237)) form = 79;
    }
    // end of category table

    // The table above speaks the codes' numbers (the gender in the numbering
    // of the source language); they become features here.
    if (e >= 0) m.Gender = RodzajFromStored(e);
    if (number > 0) m.Number = LiczbaFromStored(number);
    if (form > 0) m.FormCode = form;
    if (person > 0) m.Person = person;
    if (!persons.Empty()) m.PersonSet = persons;
    if (!forms.Empty()) m.FormSet = forms;
    if (!genders.Empty()) m.GenderSet = genders;
    // The cases are always replaced, so a category with no reading clears them.
    m.GenderCases.Assign(casus);
    m.CaseString = GetGenderCases(casus, TRodzaj::Any);
}

// Scans the meanings in order and stops at the first whose marked word has any digit from 1 to 7.
// Each digit is kept once, in order of first appearance. Its CaseChar for number 2 is appended
// after all the digits, so "3" becomes "3" followed by that letter.
void TWypSlowoPl::GovernedCases(std::string& cases) const {
    cases.clear();
    for (int i = 0; i < Meanings.Count(); ++i) {
        for (char c : Meanings.Item(i).Entry.MarkedWord)
            if (c >= '1' && c <= '7' && cases.find(c) == std::string::npos) cases += c;
        // A meaning whose marked word has no digit is passed over.
        if (cases.empty()) continue;
        const std::string singular = cases;
        for (char c : singular) cases += CaseChar(c - '0', 2);
        return;
    }
}

// Gender and number come from the first meaning only when it knows them. Its cases and nominal
// flags are always taken.
void TWypSlowoPl::MergeNominalGrammar() {
    if (Meanings.Count() == 0) return;
    const int S = Context().SourceLanguage();
    const TZnaczenie& first = Meanings.Item(0);
    if (IsKnown(first.Gender)) Gender = first.Gender;
    if (IsKnown(first.Number)) Number = first.Number;
    GenderCases.Assign(first.GenderCases);
    Flags |= first.NominalFeatures;
    auto noun = [](int c) { return In(c, 1, 64) || In(c, 68, 75) || In(c, 181, 189); };
    auto polishAdjectival = [](int c) {
        return In(c, 65, 67) || In(c, 77, 99) || In(c, 150, 170) || In(c, 241, 249);
    };
    auto russianNominal = [](int c) {
        return In(c, 65, 67) || In(c, 77, 99) || In(c, 151, 180) || In(c, 191, 207) || In(c, 221, 237) ||
               In(c, 241, 248);
    };
    const int c0 = first.Category;
    // The first meaning's cases; they are replaced only when a later meaning is merged.
    std::string all = GetGenderCases(GenderCases, TRodzaj::Any);
    for (int i = 1; i < Meanings.Count(); ++i) {
        const TZnaczenie& m = Meanings.Item(i);
        const int c = m.Category;
        // A later meaning merges only when its category falls in the same group as the first's. A
        // noun category merges with another noun category, but never with a verb category such as
        // 120.
        const bool same = (noun(c0) && noun(c)) ||
                          (S == kLangPolish && polishAdjectival(c0) && polishAdjectival(c)) ||
                          (S == kLangRussian && russianNominal(c0) && russianNominal(c));
        // MergeGenderCases adds the meaning's cases to the word's GenderCases and returns the
        // merged string.
        if (same) all = MergeGenderCases(GenderCases, m.GenderCases);
    }
    // A Russian pronoun reading of no case (это) leads the oblique forms it
    // shares with the determiner (этом, этого, этим): the determiner's
    // cases are the form's cases in both readings, and without them the
    // form joins no noun (в этом доме: w tym domu).
    if (S == kLangRussian && all.empty() && !russianNominal(c0) && !noun(c0)) {
        for (int i = 1; i < Meanings.Count(); ++i) {
            const TZnaczenie& m = Meanings.Item(i);
            if (russianNominal(m.Category) && !m.CaseString.empty())
                all = MergeGenderCases(GenderCases, m.GenderCases);
        }
    }
    // The word's case string is what the loops merged, or the first meaning's own cases when
    // nothing joined.
    CaseString = all;
}

// The first meaning's form, person and verbal flags win wherever it has them.
void TWypSlowoPl::MergeVerbGrammar() {
    if (Meanings.Count() == 0) return;
    const TZnaczenie& first = Meanings.Item(0);
    if (first.FormCode > 0) FormCode = first.FormCode;
    if (!first.FormSet.Empty()) FormSet = first.FormSet;
    if (first.Person > 0) Person = first.Person;
    if (!first.PersonSet.Empty()) PersonSet = first.PersonSet;
    Flags |= first.VerbalFeatures;
    for (int i = 1; i < Meanings.Count(); ++i) {
        const TZnaczenie& m = Meanings.Item(i);
        // A later meaning only fills a person or form that is still unset and has no set either.
        // The earliest such meaning wins.
        if (Person < 1 && PersonSet.Empty() && m.Person > 0) Person = m.Person;
        if (FormCode < 1 && FormSet.Empty() && m.FormCode > 0) FormCode = m.FormCode;
    }
}

} // namespace pramik2
