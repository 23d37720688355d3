// SPDX-License-Identifier: GPL-3.0-or-later
// Prepositions, numerals and quantifiers.
//
// Once noun groups exist their case strings are narrowed by what stands
// before them: a preposition takes the homograph that the group's cases
// select (and with it its equivalent) and the group keeps the cases the
// preposition governs; a group after another noun group is a genitive
// attribute; quantifiers and numerals govern the genitive and make the group
// plural.
//
// Case strings stay text: "ADX" (nominative or accusative plural of a form
// that could also be a genitive singular) carries the marker "X", which the
// clause rules read and every conversion of a case character skips.
#include "engine/rules/RegulyGrup.h"
#include "engine/rules/RuleCategories.h"

#include "dictionary/untTransSlownikGlowny.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untZnajdzOpcje.h"

#include <initializer_list>
#include <span>
#include <string>

namespace pramik2 {

namespace {

using namespace pramik2::literals;
using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

bool Meets(std::string_view cases, std::string_view x) {
    return !CommonChars(cases, x).empty();
}

// The key of a preposition homograph by the cases of the group after it:
// the first row whose cases the group meets gives the key's number. A group
// that meets none keeps the first row's number and every case the preposition
// can govern (own). The languages differ only in their rows.
struct TKluczWgPrzypadku {
    std::string_view cases;
    char number;
};
void KeyByCases(std::string_view cases, std::string_view text, std::initializer_list<TKluczWgPrzypadku> rows,
                std::string_view all, std::string& key, std::string& own) {
    for (const TKluczWgPrzypadku& row : rows)
        if (Meets(cases, row.cases)) {
            key = std::string(text) + row.number;
            return;
        }
    key = std::string(text) + rows.begin()->number;
    own = all;
}

// A preposition read either with one oblique case (key 1) or with the
// accusative (key 2).
void ObliqueOrAccusativeKey(std::string_view cases, const std::string& text, std::string_view oblique,
                            std::string_view all, std::string& key, std::string& own) {
    KeyByCases(cases, text, {{oblique, '1'}, {"4D", '2'}}, all, key, own);
}

// The key of z, ze (Polish) or с, со (Russian), text being its stem, by the
// group after it: key 1 where the group can be instrumental; before a numeral
// key 4 for a one-word group that can be genitive, key 2 for one that can be
// genitive or instrumental, else key 3; key 2 where it can be genitive.
// Empty for a group that is none of these (the languages differ there).
std::string KeyOfWith(std::string_view cases, std::string_view text, bool numeral, bool oneWord) {
    const std::string t(text);
    if (Meets(cases, "5E")) return t + "1";
    if (numeral) {
        if (Meets(cases, "25BE") && Meets(cases, "2B") && oneWord) return t + "4";
        return t + (Meets(cases, "25BE") ? "2" : "3");
    }
    if (Meets(cases, "2B")) return t + "2";
    return {};
}

// How the case string of a noun group narrows where no preposition governs
// it: the first row whose list holds the case string gives the new one, after
// a quantifier (kilka, много) or without one. The languages differ only in
// their rows.
struct TZawezeniePrzypadkow {
    std::string_view from; // <…> list of case strings
    std::string_view afterQuantifier;
    std::string_view otherwise;
};

// A genitive attribute of the group before.
constexpr TZawezeniePrzypadkow kPolishAttributeCases[] = {
    {"<236A><2367ABD><2A><2AD><AD2>", "2", "2"}, {"<BD><ABD>", "B", "B"}, {"<24>", "2", "2"}};
constexpr TZawezeniePrzypadkow kRussianAttributeCases[] = {
    {"<236AD><2AD><AD2><236A><2A>", "2", "2"}, {"<BD>", "B", "B"}, {"<24><23>", "2", "2"}};
// A group that is no attribute: its role decides later.
constexpr TZawezeniePrzypadkow kPolishUngovernedCases[] = {{"<2AD><AD2>", "ADX", "ADX"},
                                                           {"<2367ABD>", "B", "ADX"},
                                                           {"<236A><2A>", "A", "A"},
                                                           {"<BD>", "B", "D"},
                                                           {"<24>", "2", "4"}};
constexpr TZawezeniePrzypadkow kRussianUngovernedCases[] = {
    {"<2AD><AD2>", "ADX", "ADX"}, {"<236AD>", "B", "ADX"}, {"<236A><2A>", "A", "A"},
    {"<BD>", "B", "D"},           {"<24>", "2", "4"},      {"<23>", "2", "3"}};

// Narrows cases by the first row whose list holds as (the case string, or
// what the language reads it as).
void NarrowCases(std::string& cases, std::string_view as, std::span<const TZawezeniePrzypadkow> rows,
                 bool quantifier) {
    for (const TZawezeniePrzypadkow& row : rows)
        if (InAngleList(as, row.from, false, false)) {
            cases = quantifier ? row.afterQuantifier : row.otherwise;
            return;
        }
}

bool StartsPlural(std::string_view cases) {
    return !cases.empty() && cases[0] >= 'A' && cases[0] <= 'F';
}

// Russian pronominal adjectives (determiner categories of the four genders
// and the plural).
bool IsRussianDeterminerCategory(int c) {
    return cat::RussianShortForms.Has(c);
}

const std::string kPolishPronounLemmas =
    "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0><ona2><ona30>"
    "<ona31><ono0><ono3><ono32><my0><wy0><kto><co><nikt><nic><ktoś><coś><ktokolwiek><cokolwiek><kto bądź>"
    "<co bądź><wszystko>"_cp;
const std::string kRussianAttributeStops =
    "<â><ty><on><ona><ono><my><vy><oni><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto><čto>"
    "<čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto><ětot><ěto><tot><to>"_cp;
const std::string kPolishQuantifiers =
    "<dużo><za dużo><zbyt dużo><mało><za mało><zbyt mało><wiele><za wiele><zbyt wiele>"_cp;
const std::string kRussianQuantifiers = "<mnogo><skol'ko><neskol'ko><stol'ko><nemnogo>";
// The dative singular endings of Russian nouns in -u / -ю, stressed or not.
const std::string kDativeU = "u,ú,ű,ü"_cp;

// Consonant letters of the internal transliteration: the Latin ones and
// š, ś, ž, ş, č with their capitals.
bool IsRussianConsonant(unsigned char c) {
    static const std::string kConsonants = "bcdfghjklmnpqrstvwxzBCDFGHJKLMNPQRSTVWXZšśžşčŠŚŽŞČ"_cp;
    return c != 0 && kConsonants.find(static_cast<char>(c)) != std::string::npos;
}

// The cases a preposition that is also a noun governs, by its lower-case
// text; null for any other word.
const char* PrepositionNounGovernment(const std::string& text) {
    static const std::string kDzieki = "dzięki"_cp;
    const std::string lower = LowerCase1250(text);
    if (lower == kDzieki) return "3C";
    if (lower == "bez") return "2B";
    if (lower == "poza") return "5E4D";
    return nullptr;
}

} // namespace

// ---- step 22 ----

// Whether a verb that says a state (być, zrobić się, robić się) comes
// before the word in its clause: jest za zimno, zrobiło się za ciemno.
bool TRegulyGrup::StateVerbBefore(int i) {
    for (int k = i - 1; ValidWord(k) && !WordIn(k, "<,><;><.><:><?><!><->") && !ClassIs(k, kClassConjunction);
         --k)
        if (ClassIs(k, kClassVerb))
            return InAngleList(Word(k).Lemma, "<być><robić><zrobić>"_cp, false, false);
    return false;
}

// Whether word i closes a noun group of more words whose others are all
// adjectives or participles (usunięty bez, zapisany bez).
bool TRegulyGrup::EndsAdjectivalGroup(int i) {
    if (!InNounGroup(i)) return false;
    const TCustomWypGrupa& g = *Word(i).Group();
    if (g.Last() != i || g.First() >= i) return false;
    for (int k = g.First(); k < i; ++k)
        if (!CategoryIn(k, cat::AdjectiveForms) && !CategoryIn(k, ParticipleCategories)) return false;
    return true;
}

void TRegulyGrup::ResolvePolishHomographs() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (WordIn(i, "<jego><jej><ich>", TWordMatch::IgnoreCase))
            ResolveJegoJejIch(i);
        else if (WordIs(i, "prawie", TWordMatch::IgnoreCase))
            ResolvePrawie(i);
        else if (WordIs(i, "panie", TWordMatch::IgnoreCase))
            ResolvePanie(i);
        else if (WordIs(i, "koło"_cp, TWordMatch::IgnoreCase))
            ResolveKolo(i);
        else if (const char* governed = PrepositionNounGovernment(Word(i).Text);
                 governed && !ClassIs(i, kClassPreposition) && InNounGroup(i + 1) &&
                 (!InGroup(i) || IsOneWordNounGroup(i) || EndsAdjectivalGroup(i)) &&
                 GroupCaseIn(i + 1, governed, false)) {
            // A word that is a preposition and a noun (dzięki "thanks", bez
            // the lilac, poza a pose) is the preposition before a group in a
            // case it governs: dzięki tobie, bez cukru, poza tym. A participle
            // or adjective before it took it for its noun (usunięty bez
            // ostrzeżenia, zapisany bez zmian); the word leaves that group.
            if (Word(i).SelectMeaningOfClass(kClassPreposition)) {
                Word(i).WordClass = kClassPreposition;
                if (EndsAdjectivalGroup(i))
                    Word(i).Group()->SetLastWord(i - 1);
                else if (InGroup(i))
                    WordList.DeleteGroup(Word(i).Group()->Index());
                Word(i + 1).Group()->SetType(gt::AfterPreposition);
            }
        } else if (WordIs(i, "nim", TWordMatch::IgnoreCase) && !ClassIs(i - 1, kClassPreposition) &&
                   !ClassIs(i, kClassConjunction)) {
            // The pronoun "nim" stands only after a preposition; elsewhere the
            // word is the conjunction "before".
            if (Word(i).SelectMeaningOfClass(kClassConjunction)) {
                Word(i).WordClass = kClassConjunction;
                if (InGroup(i)) WordList.DeleteGroup(Word(i).Group()->Index());
            }
        } else if (WordIs(i, "tym") && ClassIs(i, kClassAdverb) && ClassIs(i - 1, kClassPreposition) &&
                   (ClassIs(i + 1, kClassAdjective) || ClassIs(i + 1, kClassNoun)) && InNounGroup(i + 1) &&
                   GroupCaseIn(i + 1, "56EF", false)) {
            // "tym" as an adverb goes with a comparative ("tym lepiej");
            // between a preposition and its noun it is the determiner: "w tym
            // trudnym roku".
            if (Word(i).SelectMeaningOfClass(kClassAdjective))
                Word(i).WordClass = WordClassOfNumber(Word(i).Category, kLangPolish);
        } else if (WordIs(i, "za", TWordMatch::IgnoreCase) && IsOneWordNounGroup(i + 1) &&
                   Word(i + 1).HasMeaningOfClass(kClassAdverb) &&
                   (!ValidWord(i + 2) || WordIn(i + 2, "<,><;><.><:><?><!><->") ||
                    ClassIs(i + 2, kClassConjunction)) &&
                   StateVerbBefore(i)) {
            // "za" before a word that is an adverb and a noun at the end of a
            // "być" clause is "too": jest za zimno (слишком холодно), not the
            // preposition before the noun "cold".
            if (Word(i + 1).SelectMeaningOfClass(kClassAdverb)) {
                WordList.DeleteGroup(Word(i + 1).Group()->Index());
                Word(i + 1).WordClass = kClassAdverb;
            }
        } else if (WordIn(i, "<niedaleko><blisko><wewnątrz>"_cp) && InNounGroup(i + 1) &&
                   GroupCaseIn(i + 1, "2B", false)) {
            if (Word(i).SelectMeaningOfClass(kClassPreposition)) {
                Word(i).WordClass = kClassPreposition;
                Word(i + 1).Group()->SetType(gt::AfterPreposition);
            }
        }
    }
}

void TRegulyGrup::ResolveRussianHomographs() {
    for (int i = 0; i < WordList.Count(); ++i) {
        // её is often written ее.
        if (WordIn(i, "<ego><eë><ee><ih>"_cp, TWordMatch::IgnoreCase)) {
            ResolveJegoJejIch(i);
            continue;
        }
        if (WordIs(i, "ni", TWordMatch::IgnoreCase)) JoinRussianNiAcrossPreposition(i);
        if (WordIs(i, "čem"_cp, TWordMatch::IgnoreCase)) {
            ResolveRussianChemAfterPreposition(i);
            continue;
        }
        if (WordIs(i, "nado", TWordMatch::IgnoreCase)) {
            // A missing or one-letter next word is no consonant cluster.
            const std::string next = ValidWord(i + 1) ? Word(i + 1).Text : std::string();
            const bool cluster = next.size() >= 2 &&
                                 IsRussianConsonant(static_cast<unsigned char>(next[0])) &&
                                 IsRussianConsonant(static_cast<unsigned char>(next[1]));
            const bool instrumental = InNounGroup(i + 1) && GroupCaseIn(i + 1, "5E", false);
            SetWordText(i, cluster && instrumental ? rules::RuleKeyText("nado2", kLangRussian)
                                                   : rules::RuleKeyText("nado1", kLangRussian));
            continue;
        }
        // A capital one-letter preposition opening a sentence (В комнате)
        // is also listed as an abbreviation, and "о" as the exclamation; before
        // a noun group in a case the preposition governs, each is the
        // preposition (о сыне: o synu).
        const bool letter = ClassIs(i, kClassNoun) && Word(i).Text.size() == 1 && IsNounGroupStart(i + 1) &&
                            GroupCaseIn(i + 1, "2345BCDEF", false);
        const bool o = WordIs(i, "o", TWordMatch::IgnoreCase) && ClassIs(i, kClassInterjection) &&
                       InNounGroup(i + 1) && GroupCaseIn(i + 1, "46DF", false);
        // A preposition opening a sentence may also be a name (По, the
        // river; На, До): before a noun group in an oblique case it is the
        // preposition (По вечерам: Wieczorami, not Pad).
        if (Word(i).SentenceStart && ClassIs(i, kClassNoun) && IsNounGroupStart(i + 1) &&
            GroupCaseIn(i + 1, "2345BCDEF", false) &&
            WordIn(i, "<po><na><za><do><ot><iz><pod><nad><pri><pro><dlâ><bez><posle><pered><čerez>"_cp,
                   TWordMatch::IgnoreCase) &&
            !Word(i).Lemma.empty() && IsUpperChar(static_cast<unsigned char>(Word(i).Lemma[0]))) {
            SetWordText(i, LowerCase1250(Word(i).Text));
            if (ClassIs(i, kClassPreposition)) {
                if (InGroup(i)) WordList.DeleteGroup(Word(i).Group()->Index());
                Word(i + 1).Group()->SetType(gt::AfterPreposition);
            }
            continue;
        }
        // после, мимо, вокруг … are adverbs too ("потом", "past", "around");
        // before a noun group in the genitive each is the preposition: после
        // института is po studiach, not potem instytutu.
        if (!ClassIs(i, kClassPreposition) &&
            WordIn(i, "<posle><mimo><vokrug><naprotiv><vnutri><vdol'><pozadi><vperedi><vozle><vmesto>"_cp,
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            IsNounGroupStart(i + 1) && GroupCaseIn(i + 1, "2B", false)) {
            if (Word(i).SelectMeaningOfClass(kClassPreposition)) {
                Word(i).WordClass = kClassPreposition;
                if (InGroup(i)) WordList.DeleteGroup(Word(i).Group()->Index());
                Word(i + 1).Group()->SetType(gt::AfterPreposition);
            }
            continue;
        }
        // согласно is an adverb (in accord) and a preposition: before a
        // group in the dative it is the preposition (согласно правилам:
        // zgodnie z przepisami).
        const bool accord = WordIs(i, "soglasno", TWordMatch::IgnoreCase) && !ClassIs(i, kClassPreposition) &&
                            InNounGroup(i + 1) && GroupCaseIn(i + 1, "3C", false);
        if (letter || o || accord) {
            if (Word(i).SelectMeaningOfClass(kClassPreposition)) {
                Word(i).WordClass = kClassPreposition;
                if (InGroup(i)) WordList.DeleteGroup(Word(i).Group()->Index());
                Word(i + 1).Group()->SetType(gt::AfterPreposition);
            }
            continue;
        }
        if (!IsRussianDeterminerCategory(Word(i).Category) || !IsOneWordNounGroup(i)) continue;
        auto meets = [&](int k) {
            return ValidWord(k) && !IntersectGenderCases(Word(k).GenderCases, Word(i).GenderCases).empty();
        };
        TCustomWypGrupa* g = Word(i).Group();
        // Не and adverbs in no group may stand between (Схема не найдена,
        // Архив успешно создан): the form still agrees with the noun.
        int b = i - 1;
        while (ValidWord(b) && ClassIn(b, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)) &&
               !InNounGroup(b))
            --b;
        if (InNounGroup(b) && GroupTypeIs(b, gt::GenitiveObject) && InNounGroup(GroupStart(b) - 1) &&
            meets(GroupStart(b) - 1)) {
            g->IncludeFlag(gf::LinkTwoLeft);
        } else if (InNounGroup(b) && meets(b)) {
            g->SetType(gt::Excluded);
            g->IncludeFlag(gf::LinkLeft);
        } else if (WordIs(b, "i") && IsRussianDeterminerCategory(Word(b - 1).Category) &&
                   IsOneWordNounGroup(b - 1) && meets(b - 1)) {
            g->SetType(gt::Excluded);
            g->IncludeFlag(gf::LinkLeft);
        }
    }
}

// ---- step 23 ----

std::string TRegulyGrup::PrepositionCases(int p) {
    if (!ValidWord(p)) return {};
    if (!Word(p).CaseString.empty()) return Word(p).CaseString;
    std::string cases;
    WordList.Word(p)->GovernedCases(cases);
    return cases;
}

void TRegulyGrup::ApplyPrepositionGovernment() {
    const bool russian = SourceLang() == kLangRussian;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (IsNounGroupStart(i)) {
            // A date: day number, month name in the genitive and a year.
            const bool day = HasFlag(i, wf::Number) || HasFlag(i, wf::TrailingDot);
            if (day && IsOneWordNounGroup(i) && IsOneWordNounGroup(i + 1) && HasFlag(i + 1, wf::Month) &&
                GroupCaseIn(i + 1, "2", false)) {
                // Polish writes the day bare before its month (1 maja), not
                // with the dot of the ordinal Russian spells out (1-го мая).
                if (russian && Word(i).FoundAfter == std::vector<std::string>{"."})
                    Word(i).FoundAfter.clear();
                TCustomWypGrupa* month = Word(i + 1).Group();
                WordList.DeleteGroup(Word(i).Group()->Index());
                month->SetFirstWord(i);
            }
            // The year joins the date, with the word for year when the two
            // already make a group ("5 maja 2020 roku").
            if (day && InNounGroup(i + 1) && Word(i + 1).Group() == Word(i).Group() && GroupEnd(i) == i + 1 &&
                HasFlag(i + 1, wf::Month)) {
                const int y = i + 2;
                if (IsNounGroupStart(y) && HasFlag(y, wf::Number) && HasFlag(y, wf::Year)) {
                    const int last = GroupEnd(y);
                    WordList.DeleteGroup(Word(y).Group()->Index());
                    Word(i).Group()->SetLastWord(last);
                }
            }
            TCustomWypGrupa* g = Word(i).Group();
            const int head = NounGroupHead(i);
            const std::string_view noplur = russian ? rules::RuleKeyText("noplur$", kLangRussian)
                                                    : rules::RuleKeyText("noplur$", kLangPolish);
            if (Meets(g->CaseString, "1234567") && WordInCategory(head, noplur))
                g->CaseString = CommonChars(g->CaseString, "1234567");
            if (ClassIs(i - 1, kClassPreposition)) {
                if (russian)
                    RussianPrepositionHomograph(i);
                else
                    PolishPrepositionHomograph(i);
            } else {
                ApplyGroupGovernment(i);
            }
        }

        // Names: a first name or patronymic takes the capitalised word after
        // it into its group.
        const int n = i + 1;
        if (IsNounGroupEnd(i) && (HasFlag(i, wf::FirstName) || HasFlag(i, wf::Patronymic)) &&
            StartsUpper(Word(i).Text) && ValidWord(n) &&
            (StartsUpper(Word(n).Text) || Word(n).CapitalisedSource || Word(n).AllCapsSource) &&
            (!InNounGroup(n) || IsOneWordNounGroup(n)) && !InVerbGroup(n)) {
            TCustomWypGrupa* g = Word(i).Group();
            if (InNounGroup(n)) {
                TCustomWypGrupa* own = Word(n).Group();
                const std::string shared = CommonChars(g->CaseString, own->CaseString);
                if (!shared.empty()) g->CaseString = shared;
                WordList.DeleteGroup(own->Index());
            } else if (InGroup(n)) {
                continue;
            }
            g->SetLastWord(n);
            TCustomWypSlowo& w = Word(n);
            if (!w.HasFlag(wf::FirstName) && !w.HasFlag(wf::Surname) && !w.HasFlag(wf::Patronymic) &&
                StartsLower(w.Lemma)) {
                const std::string written = CapitalizeWord(w.Text, false);
                w.NumberText = written;
                w.TargetLanguage = SourceLang();
                if (russian) {
                    const int how = Words().Context().Settings.RuKonwersjaNietlumaczonych;
                    std::string out;
                    if (how == 0) {
                        CyrillicToTranscription(written, true, out);
                        w.NumberText = out;
                        w.TargetLanguage = TargetLang();
                    } else if (how == 1) {
                        CyrillicToTransliteration(written, true, out);
                        w.NumberText = out;
                        w.TargetLanguage = TargetLang();
                    }
                }
                w.TextBefore.clear();
                w.FoundBefore.clear();
                w.IncludeFlag(wf::Surname);
            }
        }
    }
}

void TRegulyGrup::PolishPrepositionHomograph(int a) {
    const int p = a - 1;
    if (!ValidWord(p) || !InNounGroup(a)) return;
    const std::string cases = Word(a).Group()->CaseString;
    auto meets = [&](std::string_view x) { return Meets(cases, x); };
    const int c = Word(a).Category;
    const bool participle = c >= 0 && c <= 255 && ParticipleCategories.Has(c);
    std::string key;
    std::string own; // the preposition's case string when the group fits no test
    if (WordIs(p, "o", TWordMatch::IgnoreCase)) {
        KeyByCases(cases, "o", {{"6F", '1'}, {"4D", '2'}, {"7A", '3'}}, "467ADF", key, own);
    } else if (WordIn(p, "<z><ze>", TWordMatch::IgnoreCase)) {
        key = KeyOfWith(cases, "z", ClassIs(a, kClassNumeral), IsOneWordNounGroup(a));
        if (key.empty()) key = HasFlag(a, wf::AsWritten) ? "z5" : "z1";
    } else if (WordIs(p, "za", TWordMatch::IgnoreCase)) {
        const bool modifier = cat::AdjectiveForms.Has(c) || c == cat::Adverb || participle;
        std::string determiner;
        Word(a).Meanings.CodeOfClass(kLangPolish, kClassDeterminer, determiner);
        // za before an adjective standing alone as the predicate of być is
        // "too", whatever case its form shares: Te spodnie są za drogie is
        // Эти брюки слишком дорогие, the adjective agreeing with the subject.
        const int end = GroupEnd(a);
        bool bare = cat::AdjectiveForms.Has(c) && ClassIs(a, kClassAdjective) && meets("1A") &&
                    (!ValidWord(end + 1) || WordIn(end + 1, "<.><,><!><?><;><:><i><a><ale><albo><lub>") ||
                     ClassIs(end + 1, kClassPreposition));
        for (int k = a; bare && k <= end; ++k)
            bare = ClassIn(k, WordClassBit(kClassAdjective) | WordClassBit(kClassAdverb));
        int verb = p - 1;
        while (bare && verb > 0 && ClassIn(verb, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)))
            --verb;
        if (bare && ValidWord(verb) && Word(verb).Lemma == "być"_cp.view())
            key = "za5";
        else if (meets("5E"))
            key = modifier ? "za2" : "za1";
        else if (meets("4D"))
            key = modifier ? "za4" : "za3";
        else if ((cat::AdjectiveForms.Has(c) || c == cat::Pronoun || c == cat::PronounOther ||
                  c == cat::Adverb || participle) &&
                 determiner != "96")
            key = "za5";
        else if (meets("2B"))
            key = "za6";
        else
            key = "za7";
    } else if (WordIn(p, "<po><w><na><we>", TWordMatch::IgnoreCase)) {
        const std::string text = LowerCase1250(Word(p).Text);
        ObliqueOrAccusativeKey(cases, text, "6F", "46DF", key, own);
    } else if (WordIn(p, "<pod><nad><przed><między>"_cp, TWordMatch::IgnoreCase)) {
        const std::string text = LowerCase1250(Word(p).Text);
        ObliqueOrAccusativeKey(cases, text, "5E", "45DE", key, own);
        // Being or staying by the sea, a lake or a river is на in Russian
        // (byliśmy nad morzem: на море); над stays for what is above the
        // water (leciał nad morzem, tęcza nad rzeką).
        if (key == "nad1" && own.empty() &&
            WordInList(NounGroupHead(a),
                       "<morze><jezioro><rzeka><ocean><staw><zalew><zatoka><Bałtyk><Wisła><Odra>"_cp) &&
            (FindClauseVerb(p) < 0 ||
             WordInList(FindClauseVerb(p),
                        "<być><mieszkać><spędzić><spędzać><odpoczywać><odpocząć><wypoczywać>"
                        "<stać><leżeć><znajdować><zostać><zostawać><siedzieć><bywać>"_cp)))
            key = "nad3";
    }
    if (key.empty()) return;
    SetWordText(p, key);
    if (!own.empty()) Word(p).CaseString = own;
}

void TRegulyGrup::RussianPrepositionHomograph(int a) {
    const int p = a - 1;
    if (!ValidWord(p) || !InNounGroup(a)) return;
    const std::string cases = Word(a).Group()->CaseString;
    auto meets = [&](std::string_view x) { return Meets(cases, x); };
    const std::string text = LowerCase1250(FoldAccents(Word(p).Text, kLangRussian, false));
    std::string key;
    std::string own;
    if (text == "o") {
        KeyByCases(cases, "o", {{"6F", '1'}, {"4D", '2'}, {"1A", '3'}}, "146ADF", key, own);
    } else if (text == "s" || text == "so") {
        key = KeyOfWith(cases, "s", ClassIs(a, kClassNumeral), IsOneWordNounGroup(a));
        if (key.empty()) key = meets("4D") ? "s3" : "s1";
    } else if (text == "po") {
        KeyByCases(cases, "po", {{"3D", '1'}, {"6F", '3'}, {"4D", '2'}}, "346DF", key, own);
    } else if (text == "na" || text == "v" || text == "vo") {
        if (meets("6F") && meets("4D") && MotionVerbBefore(p))
            key = text + "2";
        else
            ObliqueOrAccusativeKey(cases, text, "6F", "46DF", key, own);
    } else if (text == "pod" || text == "za" || text == "podo") {
        ObliqueOrAccusativeKey(cases, text, "5E", "45DE", key, own);
    }
    if (key.empty()) return;
    SetWordText(p, key);
    if (!own.empty()) Word(p).CaseString = own;
}

void TRegulyGrup::ApplyGroupGovernment(int a) {
    if (!InNounGroup(a)) return;
    TCustomWypGrupa* g = Word(a).Group();
    const int noun = a - 2;
    if (IsAdjectivalGroup(a) && WordIs(a - 1, ",") && ValidWord(noun) &&
        IsNounCategory(Word(noun).Category) && InNounGroup(noun)) {
        TCustomWypGrupa* h = Word(noun).Group();
        const std::string shared =
            CommonChars(CommonChars(g->CaseString, h->CaseString), AgreementCaseString(noun, a));
        if (!shared.empty()) {
            g->CaseString = h->CaseString = shared;
            g->SourceGender = h->SourceGender;
            g->SourceNumber = h->SourceNumber;
            g->IncludeFlag(gf::LinkLeft);
        }
    }
    if (SourceLang() == kLangRussian)
        RussianGroupGovernment(a);
    else
        PolishGroupGovernment(a);
}

void TRegulyGrup::PolishGroupGovernment(int a) {
    if (!InPlainNounGroup(a)) return;
    TCustomWypGrupa* g = Word(a).Group();
    const int b = a - 1;
    std::string& C = g->CaseString;
    const bool quantifier = WordIn(b, kPolishQuantifiers);
    if (WordIs(b, "dzięki"_cp) && Meets(C, "3C")) {
        C = CommonChars(C, "3C");
    } else if (InNounGroup(b) &&
               !InAngleList(Word(GroupStart(b)).Lemma, kPolishPronounLemmas, false, false)) {
        NarrowCases(C, C, kPolishAttributeCases, quantifier);
    } else {
        NarrowCases(C, C, kPolishUngovernedCases, quantifier);
    }
    if (StartsPlural(C)) g->SourceNumber = TLiczba::Plural;
}

void TRegulyGrup::RussianGroupGovernment(int a) {
    if (!InPlainNounGroup(a)) return;
    TCustomWypGrupa* g = Word(a).Group();
    const int b = a - 1;
    std::string& C = g->CaseString;
    const std::string before = C;
    // A group of the cases 236 whose word ends in -у narrows as one of 23.
    const std::string as = C == "236" && EndsWithAnyOf(Word(a).Text, kDativeU, true) ? "23" : C;
    const bool quantifier = WordIn(b, kRussianQuantifiers);
    if (InNounGroup(b) &&
        !InAngleList(FoldAccents(Word(b).Lemma, kLangRussian, false), kRussianAttributeStops, false, false) &&
        !IsRussianDeterminerCategory(Word(GroupStart(b)).Category)) {
        NarrowCases(C, as, kRussianAttributeCases, quantifier);
    } else {
        NarrowCases(C, as, kRussianUngovernedCases, quantifier);
    }
    if (C != before) g->IncludeFlag(gf::Preposition43);
    if (StartsPlural(C)) g->SourceNumber = TLiczba::Plural;
}

// ---- step 24 ----

void TRegulyGrup::AgreeNumeralsTwoToFour() {
    const bool russian = SourceLang() == kLangRussian;
    // Group g takes over the words up to the end of the group of word k.
    auto absorb = [this](TCustomWypGrupa* g, int k) {
        TCustomWypGrupa* other = Word(k).Group();
        const int last = other->Last();
        // The absorbed group goes first: deleting it after the extension
        // would strip its words from g again.
        if (other != g) WordList.DeleteGroup(other->Index());
        g->SetLastWord(last);
    };
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsNounGroupEnd(i)) continue;
        TCustomWypGrupa* g = Word(i).Group();
        const int n = i + 1;
        const TCustomWypSlowo& w = Word(i);
        const bool number = w.HasFlag(wf::Number);
        if (!russian) {
            // The oblique forms of a counting numeral (pięciu, stu, pięcioma)
            // take the case of their noun: w pięciu językach is на пяти
            // языках, z pięcioma kolegami с пятью коллегами, do pięciu lat
            // до пяти лет. Without a preposition pięciu may be the
            // nominative of men (pięciu mężczyzn przyszło): пять мужчин.
            // kilku, kilkunastu, wielu: несколько and многие take their noun
            // in ways of their own.
            const bool indefinite = InAngleList(
                w.Lemma, "<kilka><kilkanaście><kilkadziesiąt><kilkaset><wiele><parę>"_cp, false, false);
            const bool oblique = !indefinite && (w.Category == cat::QuantifierInstrumental ||
                                                 (cat::QuantifierForms.Has(w.Category) && !w.Text.empty() &&
                                                  w.Text.back() == 'u' && g->First() == i &&
                                                  ClassIs(i - 1, kClassPreposition)));
            // A compound numeral counts as one: do stu osiemdziesięciu
            // stopni is до ста восьмидесяти градусов.
            if (oblique) {
                auto obliqueNumeral = [&](int k) {
                    return IsNounGroupStart(k) && cat::QuantifierForms.Has(Word(k).Category) &&
                           !Word(k).Text.empty() && Word(k).Text.back() == 'u';
                };
                bool compound = false;
                int next = n;
                while (obliqueNumeral(next)) {
                    compound = true;
                    absorb(g, next);
                    next = g->Last() + 1;
                }
                if (compound) {
                    // The noun may already stand in the last numeral's group.
                    const int last = IsNounCategory(Word(g->Last()).Category) ? g->Last() : -1;
                    if (last < 0 && IsNounGroupStart(next) &&
                        IsNounCategory(Word(NounGroupHead(next)).Category))
                        absorb(g, next);
                    const std::string own = Word(g->Last()).CaseString;
                    const std::string cases =
                        CommonChars(own, "CEF").empty() ? CommonChars(own, "B") : CommonChars(own, "CEF");
                    // A number without its noun takes the preposition's case
                    // (od trzydziestu sześciu: от тридцати шести).
                    std::string numberCases;
                    if (!IsNounCategory(Word(g->Last()).Category)) {
                        std::string governed;
                        WordList.Word(g->First() - 1)->GovernedCases(governed);
                        for (char c : governed)
                            if (c == '2' || c == '3' || c == '5' || c == '6')
                                numberCases += static_cast<char>('A' + (c - '1'));
                    }
                    if (numberCases.size() == 1) {
                        g->SourceNumber = TLiczba::Plural;
                        g->CaseString = numberCases;
                        g->ExcludeFlag(gf::NumeralTwoToFour);
                    } else if (!cases.empty() && IsNounCategory(Word(g->Last()).Category)) {
                        g->SourceNumber = TLiczba::Plural;
                        g->CaseString = cases;
                        g->ExcludeFlag(gf::NumeralTwoToFour);
                    }
                    i = g->Last();
                    continue;
                }
            }
            if (oblique && IsNounGroupStart(n) && GroupCaseIn(n, "CEF", false) &&
                !GroupCaseIn(n, "B", false)) {
                const TCustomWypGrupa* other = Word(n).Group();
                g->SourceGender = other->SourceGender;
                g->SourceNumber = TLiczba::Plural;
                g->CaseString = CommonChars(other->CaseString, "CEF");
                absorb(g, n);
                i = g->Last();
                continue;
            }
            if ((w.Category == cat::QuantifierNomAcc || w.Category == cat::QuantifierGenitive) &&
                InNounGroup(n) && GroupCaseIn(n, "B", false)) {
                const TCustomWypGrupa* other = Word(n).Group();
                g->SourceGender = other->SourceGender;
                g->SourceNumber = TLiczba::Plural;
                g->CaseString = oblique ? "B" : "AD";
                absorb(g, n);
                if (!oblique) g->IncludeFlag(gf::NumeralTwoToFour);
            }
            continue;
        }
        // A year in figures before год names the year, it counts nothing:
        // в 2024 году, 21 октября 2024 года are w 2024 roku, 21 października
        // 2024 roku.
        if (number && w.HasFlag(wf::Year) && WordInList(n, "<god>"_cp)) continue;
        const bool twoToFour =
            w.TextInList("<dva><oba><dve><obe><tri><četyre>"_cp) ||
            EndsWithAnyOf(FoldAccents(w.Text, kLangRussian, false), " dva, dve, tri, četyre"_cp, false) ||
            (number && EndsWithAnyOf(w.Text, "2,3,4", true) && !EndsWithAnyOf(w.Text, "12,13,14", true));
        if (twoToFour) {
            static const std::initializer_list<int> kGenitivePluralModifiers = {91,  92,  161, 162, 178,
                                                                                179, 201, 202, 231, 232};
            auto modifier = [&](int k) {
                return IsOneWordNounGroup(k) && OneOf(Word(k).Category, kGenitivePluralModifiers);
            };
            int k = n;
            const bool modifierFirst = modifier(k);
            if (modifierFirst) ++k;
            if (!IsOneWordNounGroup(k) || !IsNounCategory(Word(k).Category) || !GroupCaseIn(k, "2", false))
                continue;
            const TCustomWypGrupa* noun = Word(k).Group();
            g->SourceGender = noun->SourceGender;
            g->SourceNumber = TLiczba::Plural;
            if (number) g->CaseString = "AD";
            if (modifierFirst) absorb(g, n);
            absorb(g, k);
            g->IncludeFlag(gf::NumeralTwoToFour);
            if (!modifierFirst && modifier(k + 1)) absorb(g, k + 1);
            i = g->Last();
            continue;
        }
        // Numbers ending in 11 (11, 111, 211) govern the genitive plural like
        // those ending in 12 to 14.
        const bool other = w.Category == cat::RussianNumeralNom || w.Category == cat::RussianNumeralNomAcc ||
                           (number && EndsWithAnyOf(w.Text, "0,11,12,13,14,5,6,7,8,9,%", true) &&
                            w.Text != "0" && w.Text != "1");
        if (other && InNounGroup(n) && GroupCaseIn(n, "B", false)) {
            const TCustomWypGrupa* noun = Word(n).Group();
            g->SourceGender = noun->SourceGender;
            g->SourceNumber = TLiczba::Plural;
            g->CaseString = "AD";
            absorb(g, n);
            g->IncludeFlag(gf::NumeralTwoToFour);
            i = g->Last();
        }
    }
}

// ---- step 26 ----

void TRegulyGrup::MarkTimeAgoPhrases() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsNounGroupStart(i) || !GroupTypeIs(i, gt::None) || !ClassIs(i, kClassNumeral)) continue;
        if (WordIn(GroupEnd(i) + 1, "<temu><nazad><tomu nazad>")) Word(i).Group()->SetType(gt::TimePhrase);
    }
}

// ---- step 27 ----

namespace {

// Adjectives of size, colour, age, temperature and worth: with them a pair
// is as often meant word for word as the fixed phrase it makes (на малых
// экранах are small screens, не телевидение; в большой комнате no living
// room). A phrase headword that begins with one is taken only where the
// phrase stands as written, as a term of the rule tables is everywhere.
bool PlainQualityAdjective(const std::string& lemma, int language) {
    static const std::string kRussian =
        "<malen'kij><bol'šoj><malyj><krupnyj><melkij><belyj><čërnyj><černyj><krasnyj><zelënyj><zelenyj>"
        "<sinij><goluboj><žëltyj><želtyj><seryj><staryj><novyj><molodoj><holodnyj><gorâčij><tëplyj>"
        "<teplyj><vysokij><nizkij><dlinnyj><korotkij><horošij><plohoj><tëmnyj><temnyj><svetlyj>"
        "<širokij><uzkij><lëgkij><legkij><tâžëlyj><tâželyj>"_cp;
    static const std::string kPolish =
        "<mały><duży><wielki><drobny><biały><czarny><czerwony><zielony><niebieski><żółty><szary><stary>"
        "<nowy><młody><zimny><gorący><ciepły><wysoki><niski><długi><krótki><dobry><zły><ciemny><jasny>"
        "<szeroki><wąski><lekki><ciężki>"_cp;
    if (language == kLangPolish) return InAngleList(lemma, kPolish, true, false);
    // The Russian lemma may carry its stress mark.
    return InAngleList(FoldAccents(lemma, language, false), kRussian, true, false);
}

// How a pair is a term of the main dictionary.
enum class TTermKind { None, Term, Phrase };

// An adjective-noun term of the main dictionary: an entry found exactly, not
// marked as never joined, whose first sub-record has meanings and a code
// beginning with ","; or a phrase headword whose first sense is a noun, so
// that железнодорожный вокзал is found in every case it is declined in.
TTermKind TermEntryKind(TTransSlownikGlowny* main, const std::string& term, int language) {
    if (!main || main->Count() == 0 || term.empty()) return TTermKind::None;
    TZnajdzOpcje r;
    InitSearchOptions(term, false, r);
    // Stress set apart: a lemma may carry it (торго́вый) where the headword
    // has none, or the other way round (пешехо́дный перехо́д).
    if (!main->Find(r) || StressToMark(r.Text, language, false) != StressToMark(term, language, false))
        return TTermKind::None;
    const TTransSlownikSlowo& e = main->GetEntry(r.Index);
    const TTransSlownikPodrekord* first = e.SubRecords.GetItem(0);
    if (e.NoPriority || !first || first->Senses.Count() == 0) return TTermKind::None;
    if (first->Code.starts_with(',')) return TTermKind::Term;
    return rules::IsNounPhraseEntry(e, language) ? TTermKind::Phrase : TTermKind::None;
}

} // namespace

void TRegulyGrup::JoinAdjectiveNounTerms() {
    const int S = SourceLang();
    const TGeneratory& gen = WordList.Context().Generators;
    TTransSlownikGlowny* main = WordList.Context().MainDictionary();
    if (!main || main->Count() == 0) return;
    auto isAdjective = [this](int k) {
        return Word(k).WordClass == kClassAdjective && cat::AdjectiveForms.Has(Word(k).Category);
    };
    // The nominative of a noun or an adjective in the given number and gender.
    auto nominative = [&](const std::string& lemma, const std::string& code, TLiczba number, TRodzaj gender) {
        std::string out;
        if (S == kLangPolish && gen.Polish)
            gen.Polish(lemma + " *" + code, TPrzypadek::Nominative, number, gender, gender, number, 0, 0, 0,
                       {}, out);
        else if (S == kLangRussian && gen.Russian)
            gen.Russian(lemma, code, TPrzypadek::Nominative, number, gender, gender, number, 0, 0, 0, {},
                        out);
        return out.empty() ? lemma : out;
    };
    // Deleting the adjective shifts the words after it: the count is read
    // afresh on every round.
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!InNounGroup(i) || Word(i).Group() != Word(i + 1).Group()) continue;
        int noun = -1, adjective = -1;
        if (IsNounCategory(Word(i).Category) && Word(i).WordClass == kClassNoun && isAdjective(i + 1)) {
            noun = i;
            adjective = i + 1;
        } else if (isAdjective(i) && IsNounCategory(Word(i + 1).Category) &&
                   Word(i + 1).WordClass == kClassNoun) {
            noun = i + 1;
            adjective = i;
        } else {
            continue;
        }
        TCustomWypSlowo& n = Word(noun);
        const TCustomWypSlowo& a = Word(adjective);
        if (n.Lemma.empty() || a.Lemma.empty()) continue;
        // A language named by its adjective and язык stays two words, for
        // the Polish język to take its case (see JoinMultiwordEntries).
        if (S == kLangRussian && WordEquals(noun, "âzyk"_cp)) {
            const std::string lemma = FoldAccents(a.Lemma, kLangRussian, false);
            if (lemma.ends_with("skij") || lemma.ends_with("ckij")) continue;
        }
        // The second of two adjectives that share their noun (верхним или
        // нижним индексом) makes no term with it: the first would be left
        // without its noun.
        if (adjective < noun && ValidWord(adjective - 2) && isAdjective(adjective - 2) &&
            WordIn(adjective - 1, "<i><ili><libo><lub><albo>",
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            continue;
        std::string code;
        n.Meanings.MeaningCodeOfClass(S, 0, kClassNoun, code);
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::None;
        if (!code.empty()) NumberAndGenderOfCode(code, S, true, gender, number);
        if (!IsKnown(gender)) gender = IsKnown(n.Gender) ? n.Gender : TRodzaj::MasculineInanimate;
        const bool pluralOnly = number == TLiczba::Plural;
        const std::string adjectiveCode = S == kLangPolish ? "8" : "7";
        auto term = [&](const std::string& nounText, TLiczba num) {
            const std::string adjectiveText = nominative(a.Lemma, adjectiveCode, num, gender);
            return adjective < noun ? adjectiveText + " " + nounText : nounText + " " + adjectiveText;
        };
        const std::string singular = term(n.Lemma, pluralOnly ? TLiczba::Plural : TLiczba::Singular);
        std::string plural;
        if (!pluralOnly && !code.empty() && HaveCommonChar(CommonChars(n.CaseString, a.CaseString), "ABCDEF"))
            plural = term(nominative(n.Lemma, code, TLiczba::Plural, gender), TLiczba::Plural);
        const int first = std::min(noun, adjective);
        // A mnemonic mark (рабочем _столе) has no place in the joined word.
        if (JoinedText(first, first + 1, -1, "", false).find('_') != std::string::npos) continue;
        // The text of a word is kept in lower case; its capital is a mark.
        auto upper = [this](int k) {
            const TCustomWypSlowo& w = Word(k);
            return StartsUpper(w.Text) || w.CapitalisedSource || w.EachWordCapitalised || w.AllCapsSource;
        };
        // A capital inside the sentence makes the pair a name (Чёрное море).
        const bool name = upper(first) && !Word(first).SentenceStart;
        const bool quality = !name && PlainQualityAdjective(a.Lemma, S);
        auto isTerm = [&](const std::string& t) {
            const TTermKind kind = TermEntryKind(main, t, S);
            return kind == TTermKind::Term || (kind == TTermKind::Phrase && !quality);
        };
        const bool capital = upper(first) || Word(first).SentenceStart;
        const bool eachCapital = upper(first) && upper(first + 1);
        std::string found;
        bool capitalised = false;
        for (const std::string& t : {singular, plural}) {
            if (t.empty()) continue;
            if (isTerm(t)) {
                found = t;
                break;
            }
            if (capital && StartsLower(t)) {
                const std::string upper = CapitalizeWord(t, false);
                if (isTerm(upper)) {
                    found = upper;
                    capitalised = true;
                    break;
                }
            }
            // A name written with a capital in each word (Ближний Восток,
            // Bliski Wschód) whose noun the analysis gives in lower case.
            if (eachCapital) {
                const std::string upper = CapitalizeEachWord(t, false);
                if (upper != t && isTerm(upper)) {
                    found = upper;
                    break;
                }
            }
        }
        if (found.empty()) continue;
        const std::string source = JoinedText(first, first + 1, -1, "", false);
        const int category = n.Category;
        // The term takes the text before its first word; the space between
        // the two would otherwise open the sentence.
        const std::string before = WordList.BeforeAfter(first).Before;
        WordList.DeleteWord(adjective);
        const int at = noun > adjective ? noun - 1 : noun;
        if (LookUpWordAs(at, found, source, category)) WordList.Word(at)->ReadMeaningsGrammar();
        if (capitalised) Word(at).CapitalisedSource = true;
        if (adjective < noun) WordList.BeforeAfter(at).Before = before;
    }
}

// ---- step 32 ----

void TRegulyGrup::ResolvePrepositionZa() {
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!ClassIs(p, kClassPreposition) || !IsNounGroupStart(p + 1)) continue;
        if (WordIn(p, "<za><za1><za2><za3><za4><za5><za6><za7>", TWordMatch::IgnoreCase) &&
            !ClassIn(p + 1, WordClassBit(kClassNoun) | WordClassBit(kClassPronoun)))
            continue;
        TCustomWypGrupa* g = Word(p + 1).Group();
        const std::string cases = CommonChars(PrepositionCases(p), g->CaseString);
        if (cases.empty()) continue;
        g->CaseString = cases;
        // A form that is a genitive singular and a plural (listy of lista
        // and of list) is singular once the preposition leaves only the
        // genitive: do listy is в список.
        const bool nowSingular = !StartsPlural(cases) && g->SourceNumber == TLiczba::Plural &&
                                 cases.find_first_of("ABCDEF") == std::string::npos;
        if (StartsPlural(cases))
            g->SourceNumber = TLiczba::Plural;
        else if (nowSingular)
            g->SourceNumber = TLiczba::Singular;
        const int head = NounGroupHead(p + 1);
        TCustomWypSlowo& h = Word(head);
        TZnaczenia& m = h.Meanings;
        // The plural of the other noun (list, "letter") is no reading there.
        if (nowSingular) KeepReadingsOfCases(head, cases);
        for (int k = 0; k < m.Count(); ++k) {
            if (!Meets(m.Item(k).CaseString, cases)) continue;
            if (k == 0 || m.Item(0).IsFromUserDictionary()) break;
            if (m.Item(k).Priority == m.Item(0).Priority) {
                h.SelectMeaning(k, false);
            } else if (m.Item(k).Priority >= kPriorityNeutral) {
                m.Item(k).Priority = m.Item(0).Priority;
                h.SelectMeaning(k, false);
            }
            break;
        }
    }
}

} // namespace pramik2
