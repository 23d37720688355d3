// SPDX-License-Identifier: GPL-3.0-or-later
// The output of a word (slot 6 of the word list): the target text of one
// translation of a word, generated with the features the word takes from its
// group, its clause subject and the groups linked to it.
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils.h"
#include "foundation/untUtils_CodePage.h"
#include "grammar/untGramFunkcje.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Everything one call works out before the lines are generated.
struct TCechyWyjscia {
    int Case = 0;
    TLiczba Number = TLiczba::Unset;
    TRodzaj Gender = TRodzaj::None;
    TRodzaj SubjectGender = TRodzaj::None;
    TLiczba SubjectNumber = TLiczba::Unset;
    int Person = 0;
    int SourceForm = 0;
    int Form = 0;
    int Degree = 0;
    int NumeralClass = 0;
    bool AfterPreposition = false;
    bool AfterVVoNa = false;
    bool AdverbFlag = false;
    bool ShortPronoun = false;
    // A Russian noun counted by two to four in the nominative or accusative:
    // its case and number depend on its animacy, read from each line's code.
    bool CountedTwoToFour = false;
};

const TCustomWypGrupa* RealGroupOf(const TCustomWypSlowa& l, const TCustomWypSlowo& w) {
    const TCustomWypGrupa* g = w.Group();
    if (!g || g == l.DefaultGroup() || l.IndexOfGroup(g) < 0) return nullptr;
    return g;
}

// The group of word j, the list's default group when it has none.
const TCustomWypGrupa& GroupOrDefault(const TCustomWypSlowa& l, int j) {
    const TCustomWypSlowo* w = l.GetWord(j);
    const TCustomWypGrupa* g = w ? RealGroupOf(l, *w) : nullptr;
    return g ? *g : *l.DefaultGroup();
}

// The first NumeralClass above 0 from word from back to the first word of
// its group; 0 when none.
int NumeralClassBackwards(const TCustomWypSlowa& l, int from) {
    const TCustomWypSlowo* w = l.GetWord(from);
    if (!w || from < 0 || from >= l.Count()) return 0;
    const TCustomWypGrupa* g = RealGroupOf(l, *w);
    const int first = g ? std::max(g->First(), 0) : from;
    for (int j = from; j >= first; --j)
        if (l.GetWord(j)->NumeralClass > 0) return l.GetWord(j)->NumeralClass;
    return 0;
}

// The NumeralClass of the nearest numeral before word i in its group; 0 when
// none. A numeral governs the words after it, never itself nor the
// determiners before it ("эти два дома").
int GoverningNumeralClass(const TCustomWypSlowa& l, int i) {
    const TCustomWypSlowo* w = l.GetWord(i);
    const TCustomWypGrupa* g = w ? RealGroupOf(l, *w) : nullptr;
    if (!g) return 0;
    for (int j = i - 1; j >= std::max(g->First(), 0); --j)
        if (l.GetWord(j)->NumeralClass > 0) return l.GetWord(j)->NumeralClass;
    return 0;
}

// Whether word i is what the numeral opening the subject at subject counts
// when the two stand in groups of their own (Сто | человек): the noun right
// after it or an adjective before that noun. Not the numeral itself, nor a
// word after the verb (Сто человек подписали письмо: podpisało list), nor
// a word after another numeral, which counts it itself (двадцать | две
// книги).
bool CountedBySubjectNumeral(const TCustomWypSlowa& l, int i, int subject) {
    if (subject < 0 || i <= subject || i >= l.Count()) return false;
    for (int k = subject + 1; k < i; ++k)
        if (l.GetWord(k)->WordClass != kClassAdjective) return false;
    const int c = l.GetWord(i)->WordClass;
    return c == kClassNoun || c == kClassAdjective;
}

// A Russian noun code of an animate masculine, feminine or neuter noun.
bool AnimateRussianNounCode(std::string_view code) {
    return code.size() >= 2 && code[0] >= '1' && code[0] <= '3' && code[1] == '0';
}

// The words of a translation without their codes.
std::string BareWords(TCustomWypSlowo& w, int t) {
    TTlumaczenie& tr = w.Translations.Item(t);
    if (!tr.FixedText.empty()) return tr.FixedText;
    std::string out;
    for (const std::string& line : tr.Words) {
        std::string head, code;
        SplitAtSpaceStar(line, head, code, true);
        if (!out.empty()) out += ' ';
        out += head;
    }
    return out;
}

// Replaces the first ending of list ("end=new,...", an empty end matching
// any word) that word ends in.
std::string ReplaceEnding(std::string_view word, std::string_view list) {
    std::vector<std::string> items;
    SplitToList(list, ",", items);
    for (const std::string& item : items) {
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) continue;
        const std::string_view end = std::string_view(item).substr(0, eq);
        if (word.ends_with(end))
            return std::string(word.substr(0, word.size() - end.size())) + item.substr(eq + 1);
    }
    return std::string(word);
}

std::string GeneratePl(const TKontekstTlumaczenia& context, std::string_view line, const TCechyWyjscia& f) {
    std::string out;
    context.Generators.Polish(
        line, PrzypadekFromStored(f.Case), f.Number, f.Gender, f.SubjectGender, f.SubjectNumber, f.Form,
        f.Person, f.Degree,
        {.AfterPreposition = f.AfterPreposition, .Adverb = f.AdverbFlag, .ObliquePronoun = f.ShortPronoun},
        out);
    return out;
}

// The masculine form with the feminine ending in brackets, as Polish
// interfaces address either sex (zrobił(a), gotowy(-a), zrobiłem(-am)), for a
// verb or an adjective the source wrote so; form itself when the two
// genders share it or are no single words.
std::string BothGendersForm(const TKontekstTlumaczenia& context, std::string_view line,
                            const TCechyWyjscia& f, std::string form) {
    std::string head, code;
    SplitAtSpaceStar(std::string(line), head, code, true);
    const int wordClass = WordClassOfCode(code, kLangPolish, false, true);
    if (wordClass != kClassVerb && wordClass != kClassAdjective) return form;
    TCechyWyjscia masculineFeatures = f, feminineFeatures = f;
    masculineFeatures.Gender = masculineFeatures.SubjectGender = TRodzaj::MasculinePersonal;
    feminineFeatures.Gender = feminineFeatures.SubjectGender = TRodzaj::Feminine;
    const std::string masculine = GeneratePl(context, line, masculineFeatures),
                      feminine = GeneratePl(context, line, feminineFeatures);
    if (masculine == feminine || masculine.empty() || feminine.empty() ||
        masculine.find(' ') != std::string::npos || feminine.find(' ') != std::string::npos)
        return form;
    std::size_t common = 0;
    while (common < masculine.size() && common < feminine.size() && masculine[common] == feminine[common])
        ++common;
    if (common == masculine.size()) return masculine + "(" + feminine.substr(common) + ")";
    if (common < 2) return form;
    return masculine + "(-" + feminine.substr(common) + ")";
}

// A word of ASCII letters in quotes of its own ("true", 'none', „enum”): a
// value or a name to be typed as it stands.
bool QuotedAsciiWord(const TCustomWypSlowo& w) {
    const int i = w.Index();
    if (!w.Owner || i < 0 || w.Text.empty()) return false;
    TCustomWypSlowa& l = *w.Owner;
    const std::string before = (i > 0 ? l.BeforeAfter(i - 1).After : l.LeadingText) + l.BeforeAfter(i).Before;
    const std::string after =
        l.BeforeAfter(i).After + (i + 1 < l.Count() ? l.BeforeAfter(i + 1).Before : l.ClosingText);
    static constexpr std::string_view kOpening = "\"'\x84\x93\x82\xAB", kClosing = "\"'\x94\x93\x92\xBB";
    if (before.empty() || after.empty() || kOpening.find(before.back()) == std::string_view::npos ||
        kClosing.find(after.front()) == std::string_view::npos)
        return false;
    return std::all_of(w.Text.begin(), w.Text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

// Whether an unknown Polish word is no Polish word to spell in Cyrillic: an
// identifier (Data_końcowa, A10), a function's name in capitals
// (LICZ.JEŻELI, MAKS.A), or a word with letters Polish does not write
// (Béziera, Böger, Xform), which is a foreign name or loan and stays in the
// letters it came in; so does one joined to a part kept as typed.
bool KeepsItsLatinLetters(const TCustomWypSlowo& w) {
    const std::string& t = w.Text;
    // Joined by a hyphen to a part written as typed (e-booków, op-code), an
    // unknown word is kept as that part is, never half in Cyrillic.
    const int i = w.Index();
    if (w.Owner && i >= 0) {
        TCustomWypSlowa& l = *w.Owner;
        auto asTyped = [&](int k) {
            const TCustomWypSlowo* o = l.GetWord(k);
            return o && (o->WrittenFromSource() || o->HasFlag(wf::Untranslated));
        };
        if ((i > 0 && l.BeforeAfter(i - 1).After + l.BeforeAfter(i).Before == "-" && asTyped(i - 1)) ||
            (i + 1 < l.Count() && l.BeforeAfter(i).After + l.BeforeAfter(i + 1).Before == "-" &&
             asTyped(i + 1)))
            return true;
    }
    // A name in capitals (ZOFIA) is a name all the same; only one with a dot
    // inside is a function's.
    const bool capitals = w.AllCapsSource || (UpperCase1250(t) == t && LowerCase1250(t) != t);
    const std::size_t dot = t.find('.');
    if (capitals && dot != std::string::npos && dot > 0 && dot + 1 < t.size()) return true;
    // The letters of Polish in its code page beyond ASCII: ą ć ę ł ń ó ś ź ż
    // and their capitals.
    static constexpr std::string_view kPolishLetters = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"
                                                       "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    for (std::size_t k = 0; k < t.size(); ++k) {
        const auto c = static_cast<unsigned char>(t[k]);
        if (c == '_' || (c >= '0' && c <= '9')) return true;
        if (c == 'q' || c == 'Q' || c == 'v' || c == 'V' || c == 'x' || c == 'X') return true;
        // A letter the code page does not hold (the à of Déjà) came in as
        // another: the word is spelt in Cyrillic as before rather than
        // misspelt in Latin.
        if (c >= 0x80 && kPolishLetters.find(static_cast<char>(c)) == std::string_view::npos)
            return w.WideText.empty() || TextToWide(t, kLangPolish, true) == w.WideText;
    }
    return false;
}

// The text a word with no usable translation is written as.
std::string UntranslatedText(TCustomWypSlowo& w) {
    std::string text =
        ApplyCaseStyle(w.Text, CaseStyleOfFlags(w.CapitalisedSource, w.AllCapsSource, w.EachWordCapitalised));
    const TKontekstTlumaczenia& context = w.Context();
    const TJezyk source = context.SourceLanguage(), target = context.TargetLanguage();
    w.TargetLanguage = source;
    if (w.Resolved || w.TextInList("<,><-><..>") || w.Text == kCopulaDash) return text;
    const TUstawieniaSilnika& s = context.Settings;
    const bool untranslated = w.HasFlag(wf::Untranslated);
    if (source == kLangRussian) {
        if (untranslated && w.HasFlag(wf::LatinInRussian)) {
            w.TargetLanguage = target;
            return text;
        }
        const int how = untranslated ? s.RuKonwersjaNietlumaczonych : s.RuKonwersjaNieznanych;
        // An unknown word in small letters in software text is a term, not a
        // name: spelt in Polish letters it would be a word of no language
        // that a reader takes for a Polish one, so it keeps its own script
        // and its mark as unknown. Names are capitalised. (Everyday text
        // still spells its unknown words, mostly colloquial forms, in
        // Polish letters.)
        if (!untranslated && w.Owner && w.Owner->SoftwareText && LowerCase1250(text) == text) return text;
        std::string out;
        if (how == 0)
            CyrillicToTranscription(text, true, out);
        else if (how == 1)
            CyrillicToTransliteration(text, true, out);
        else
            return text;
        w.TargetLanguage = target;
        return out;
    }
    if (source == kLangPolish && target == kLangRussian) {
        // An address changed into another script is no address any more.
        if (untranslated && LooksLikeAddress(w.Text)) return w.Text;
        if (QuotedAsciiWord(w)) return text;
        // As typed: the capitals are the name's own (LICZ.JEŻELI).
        if (KeepsItsLatinLetters(w)) return LowerCase1250(w.Text) != w.Text ? w.Text : text;
        if (!untranslated) {
            // A capital letter standing alone in help (rozkład F, punkty Y)
            // is the same letter in Russian text: Ф would be another one.
            const bool software = w.Owner && w.Owner->SoftwareText;
            if (software && text.size() == 1 && LowerCase1250(text) != text) return text;
            // Help and program text name no people: its unknown words are
            // terms, labels and verb forms the dictionary lacks (wymiaruje,
            // Nawiguj) and product names (Draw). In Cyrillic letters they
            // would be words of no language; they keep their own script and
            // their mark as unknown.
            // A unit after its number (5 kb, 2 s) and a small letter of a
            // list ((a), (b)) are spelt in Russian letters as before.
            const int i = w.Index();
            const TCustomWypSlowo* before = w.Owner && i > 0 ? w.Owner->GetWord(i - 1) : nullptr;
            const bool unit =
                before && !before->Text.empty() && before->Text.back() >= '0' && before->Text.back() <= '9';
            if (software && text.size() > 1 && !unit) return text;
        }
        const int how = untranslated ? s.PolKonwersjaNietlumaczonych : s.PolKonwersjaNieznanych;
        if (how == 0 || (how == 1 && LowerCase1250(text) != text)) {
            std::string out;
            PolishSpellingToTranslit(text, out);
            // A nasal vowel the Cyrillic letters cannot show is written as
            // its vowel ("konsolę" as "консоле"), never with the mark.
            if (text.find('~') == std::string::npos) std::erase(out, '~');
            w.TargetLanguage = target;
            return out;
        }
    }
    return text;
}

// Whether the verb at verb takes the neuter singular of its subject at
// subject, counted by five or more or by a quantity word: things always (пять
// лет прошло, осталось мало времени); people only by a word of indefinite
// quantity (много людей пришло) or when the verb says only that they are
// there (было пять девочек, осталось трое). Otherwise people take a plural
// verb (пять человек ждут).
bool CountedSubjectTakesNeuter(const TCustomWypSlowa& l, int subject, int verb) {
    const TCustomWypSlowo* first = l.GetWord(subject);
    const TCustomWypGrupa* g = first ? RealGroupOf(l, *first) : nullptr;
    if (!g) return false;
    const int last = std::min(g->Last(), l.Count() - 1);
    bool counted = false, vague = false;
    int noun = -1;
    const bool polish = l.Context().PolishSource();
    for (int k = std::max(g->First(), 0); k <= last; ++k) {
        const TCustomWypSlowo& w = *l.GetWord(k);
        const std::string lower = polish && k < last ? LowerCase1250(w.Text) : std::string();
        if (w.NumeralClass == kRussianCountedGenitivePlural ||
            (polish && k < last &&
             InAngleList(
                 lower,
                 "<wiele><wielu><niewiele><niewielu><dużo><mało><kilka><kilku><parę><paru><kilkanaście>"
                 "<kilkunastu><kilkadziesiąt><kilkudziesięciu><tyle><tylu><sporo><mnóstwo>"_cp,
                 false, false)))
            counted = true;
        if (polish && k < last &&
            InAngleList(lower,
                        "<wiele><wielu><niewiele><niewielu><dużo><mało><tyle><tylu><sporo><mnóstwo>"_cp,
                        false, false))
            vague = true;
        if (w.WordClass == kClassNoun) noun = k;
    }
    if (!counted || noun < 0) return false;
    if (vague) return true;
    const TCustomWypSlowo* v = l.GetWord(verb);
    if (polish && v && InAngleList(v->Lemma, "<być><zostać><zostawać><brakować><zabraknąć>"_cp, false, false))
        return true;
    // People: a person noun of the source or an animate one of the target.
    TCustomWypSlowo& n = *l.GetWord(noun);
    const int t = n.ChosenTranslation >= 0 ? n.ChosenTranslation : 0;
    if (t >= n.Translations.Count() || n.Translations.Item(t).Words.empty()) return false;
    std::string head, code;
    SplitAtSpaceStar(n.Translations.Item(t).Words.front(), head, code, true);
    return !n.HasFlag(wf::Person) && !AnimateRussianNounCode(code);
}

// The subject of word i's clause as the word's features need it.
struct TClauseSubject {
    int Word = -1, Head = -1; // its first word and its head, -1 when none was found
    int Person = 0;           // the person the word itself or the subject's head gives
    int NumeralClass = 0;     // the class of a numeral counting the subject
};

// The gender and number of the subject of word i's clause into f; the
// subject itself.
TClauseSubject ResolveClauseSubject(const TCustomWypSlowa& l, int i, TCechyWyjscia& f) {
    const TCustomWypSlowo& w = *l.GetWord(i);
    const TKontekstTlumaczenia& context = l.Context();
    const TJezyk source = context.SourceLanguage(), target = context.TargetLanguage();
    const bool polishTarget = context.PolishTarget();
    f.SubjectGender = w.SubjectGender;
    f.SubjectNumber = w.SubjectNumber;
    TClauseSubject s;
    s.Person = w.SubjectPerson;
    if (!IsKnown(f.SubjectGender) || IsUnset(f.SubjectNumber)) {
        l.FindClauseSubject(i, s.Word, s.Head);
        if (s.Word >= 0) {
            const TCustomWypGrupa& sg = GroupOrDefault(l, s.Word);
            const TCustomWypGrupa& hg = GroupOrDefault(l, s.Head);
            if (!IsKnown(f.SubjectGender))
                f.SubjectGender = IsKnown(sg.TargetGender)
                                      ? sg.TargetGender
                                      : ConvertGenderCode(source, target, sg.SourceGender);
            if (IsUnset(f.SubjectNumber)) {
                if (IsKnown(hg.TargetNumber))
                    f.SubjectNumber = hg.TargetNumber == TLiczba::Singular && hg.HasFlag(gf::PluralSubject)
                                          ? TLiczba::Plural
                                          : hg.TargetNumber;
                else
                    f.SubjectNumber = hg.SourceNumber;
            }
            if (s.Person < 0) s.Person = hg.Person;
            s.NumeralClass = NumeralClassBackwards(l, s.Word);
            // A Russian verb whose subject five or more count can stand in
            // the neuter singular (Прошло пять лет, Было много людей); after
            // two to four the plural is as usual (Вошли две женщины).
            if (!polishTarget && w.WordClass == kClassVerb && !IsKnown(w.SubjectGender) &&
                IsUnset(w.SubjectNumber) && CountedSubjectTakesNeuter(l, s.Word, i)) {
                f.SubjectGender = TRodzajRu::Neuter;
                f.SubjectNumber = TLiczba::Singular;
            }
        }
    }
    return s;
}

// Person, form, case, number and gender of word i, from the words and groups
// the list names as their sources and from the subject.
void ResolveAgreementFeatures(const TCustomWypSlowa& l, int i, const TClauseSubject& subject,
                              TCechyWyjscia& f) {
    const TCustomWypSlowo& w = *l.GetWord(i);
    const TKontekstTlumaczenia& context = l.Context();
    const TJezyk source = context.SourceLanguage(), target = context.TargetLanguage();
    const bool polishTarget = context.PolishTarget();
    const TCustomWypGrupa& subjectHeadGroup = GroupOrDefault(l, subject.Head);

    int genderSrc, formSrc, personSrc, caseSrc, numberSrc;
    l.FeatureSources(i, genderSrc, formSrc, personSrc, caseSrc, numberSrc);
    // The numeral's own class is what it does to the words it counts; the
    // numeral itself keeps the case of its group ("pięć książek", not
    // "pięciu książek").
    f.NumeralClass = polishTarget ? GoverningNumeralClass(l, i) : 0;
    if (polishTarget && f.NumeralClass < 1 && CountedBySubjectNumeral(l, i, subject.Word))
        f.NumeralClass = subject.NumeralClass;

    const TCustomWypGrupa& own = GroupOrDefault(l, i);
    auto word = [&](int j) -> const TCustomWypSlowo& {
        const TCustomWypSlowo* p = j >= 0 ? l.GetWord(j) : nullptr;
        return p ? *p : *l.DefaultWord();
    };
    auto convertGender = [&](TRodzaj g) {
        return !IsKnown(g) ? TRodzaj::None : ConvertGenderCode(source, target, g);
    };

    // Person.
    if (polishTarget && subject.NumeralClass > 0) {
        f.Person = 9;
    } else {
        const TCustomWypGrupa& pg = GroupOrDefault(l, personSrc);
        for (int v : {subject.Person, word(personSrc).PersonOverride, pg.Person, pg.PersonNumber,
                      word(personSrc).Person, w.PersonOverride, w.Person})
            if (v > 0) {
                f.Person = v;
                break;
            }
    }
    // A subject found after its verb gives the person by its number too
    // (Открылась дверь: Otworzyły się drzwi).
    if ((own.HasFlag(gf::PersonOfSubject) || w.HasFlag(wf::PersonFromSubjectNumber) ||
         (own.HasFlag(gf::SubjectToTheRight) && subject.Word > i)) &&
        !subjectHeadGroup.HasFlag(gf::PluralSubject) && IsKnown(f.SubjectNumber) &&
        (f.Person == 0 || f.Person == 3 || f.Person == 6))
        f.Person = f.SubjectNumber > TLiczba::Singular ? 6 : 3;

    // Form.
    const TCustomWypGrupa& fg = GroupOrDefault(l, formSrc);
    f.SourceForm = fg.Form > 0 ? fg.Form : w.FormCode;
    if (w.TenseOverride > 0)
        f.Form = w.TenseOverride;
    else if (fg.TenseCode > 0)
        f.Form = fg.TenseCode;
    else
        f.Form = ConvertTenseCode(source, target, f.SourceForm, 0);

    // Case.
    const TCustomWypGrupa& cg = GroupOrDefault(l, caseSrc);
    if (w.CaseOverride > TPrzypadek::None)
        f.Case = ToStored(w.CaseOverride);
    else if (cg.ChosenCase > TPrzypadek::None)
        f.Case = ToStored(cg.ChosenCase);
    else
        f.Case = ToStored(ConvertCaseCode(source, target, cg.SourceCase));

    // Number.
    const TCustomWypGrupa& ng = GroupOrDefault(l, numberSrc);
    f.Number =
        own.HasFlag(gf::NumberOfSubject) || w.HasFlag(wf::NumberOfSubject) ? f.SubjectNumber : TLiczba::Unset;
    for (TLiczba v : {w.TargetNumber, ng.TargetNumber, ng.SourceNumber, word(numberSrc).Number}) {
        if (IsKnown(f.Number)) break;
        f.Number = v;
    }

    // Gender.
    const TCustomWypGrupa& gg = GroupOrDefault(l, genderSrc);
    f.Gender =
        own.HasFlag(gf::GenderOfSubject) || w.HasFlag(wf::GenderOfSubject) ? f.SubjectGender : TRodzaj::None;
    for (TRodzaj v : {w.TargetGender, gg.TargetGender, convertGender(gg.SourceGender),
                      convertGender(word(genderSrc).Gender)}) {
        if (IsKnown(f.Gender)) break;
        f.Gender = v;
    }

    if (IsUnset(f.SubjectNumber)) f.SubjectNumber = f.Number;
    if (!IsKnown(f.SubjectGender))
        f.SubjectGender = !IsKnown(f.Gender) ? TRodzaj::MasculinePersonal : f.Gender;
}

// The case and number a numeral gives the words it counts.
void ApplyNumeralCase(const TCustomWypSlowa& l, int i, TCechyWyjscia& f) {
    const TCustomWypSlowo& w = *l.GetWord(i);
    const bool polishTarget = l.Context().PolishTarget();
    if (polishTarget && f.NumeralClass > 0) {
        if (f.NumeralClass == 1 && (f.Case <= 1 || f.Case == 4)) f.Case = 2;
        if (f.NumeralClass == 2) f.Case = 2;
        if (f.NumeralClass == 3) {
            f.Case = 2;
            f.Number = TLiczba::Singular;
        }
    }

    // A numeral after another is the last part of one compound number
    // (dwudziestu dwóch: двадцать два), counted by none of it.
    const bool compoundPart =
        w.WordClass == kClassNumeral && i > 0 && l.GetWord(i - 1)->WordClass == kClassNumeral;
    if (!polishTarget && (f.Case <= 1 || f.Case == 4) && !compoundPart) {
        const int counted = GoverningNumeralClass(l, i);
        if (counted == kRussianCountedGenitivePlural) {
            f.Case = 2;
            f.Number = TLiczba::Plural;
        } else if (counted == kRussianCountedTwoToFour) {
            f.CountedTwoToFour = true;
        }
    }
}

// What the words before word i give it: a preposition, the second locative
// after в, во or на, and the word's own flags.
void ResolveNeighbourFeatures(const TCustomWypSlowa& l, int i, TCechyWyjscia& f) {
    const TCustomWypSlowo& w = *l.GetWord(i);
    const TCustomWypGrupa& own = GroupOrDefault(l, i);
    f.Degree = w.Degree;
    TCustomWypSlowo* prev = i > 0 ? l.GetWord(i - 1) : nullptr;
    // A preposition the verb's government put before the group counts too
    // (czekać na niego, not na jego).
    f.AfterPreposition = (prev && prev->WordClass == kClassPreposition && prev->Emitted) ||
                         w.HasFlag(wf::AgentPrzez) || (own.HasFlag(gf::TargetCase39) && own.First() == i);
    // The second locative holds across the words of the noun's group too
    // (в этом году, на нашем берегу), and after a capital (В лесу).
    TCustomWypSlowo* governing = prev;
    if (const TCustomWypGrupa* group = RealGroupOf(l, w); group && group->First() < i) {
        int k = i - 1;
        while (k >= group->First() && l.GetWord(k)->WordClass != kClassPreposition) --k;
        governing = k >= 0 ? l.GetWord(k) : nullptr;
    }
    if (governing) {
        TCustomWypSlowo& p = *governing;
        const int pt = p.ChosenTranslation >= 0 ? p.ChosenTranslation : 0;
        f.AfterVVoNa =
            pt < p.Translations.Count() && InAngleList(BareWords(p, pt), "<v><vo><na>", true, false);
    }
    f.AdverbFlag = w.HasFlag(wf::AdverbFromAdjective);
    const TCustomWypGrupa* g = RealGroupOf(l, w);
    f.ShortPronoun = w.WordClass == kClassPronoun && (!g || g->First() == g->Last()) && f.Case > 1;
}

// Feature resolution of word i; fills f.
void ResolveFeatures(const TCustomWypSlowa& l, int i, TCechyWyjscia& f) {
    const TClauseSubject subject = ResolveClauseSubject(l, i, f);
    ResolveAgreementFeatures(l, i, subject, f);
    ApplyNumeralCase(l, i, f);
    ResolveNeighbourFeatures(l, i, f);
}

// Applies the derivation periphrases the word's flags ask for: changes the
// lines and features and returns the text put before the generated lines.
std::string PolishPeriphrasis(const TCustomWypSlowo& w, std::vector<std::string>& lines, TCechyWyjscia& f) {
    const TKontekstTlumaczenia& context = w.Context();
    auto genitiveNoun = [&](int form) {
        f.Form = form;
        f.Case = 2;
        f.Number = TLiczba::Singular;
    };
    auto insertFirst = [&](const std::string& line) {
        if (lines.empty() || lines.front() != line) lines.insert(lines.begin(), line);
    };
    std::string before;
    if (w.HasFlag(wf::OscNoun2)) {
        std::string head, code;
        if (lines.size() == 1) SplitAtSpaceStar(lines[0], head, code, true);
        if (lines.size() == 1 && code == "8" && (head.ends_with('i') || head.ends_with('y'))) {
            lines[0] = ReplaceEnding(head, "ki=kość,li=lość,gi=gość,i=ość,y=ość,=ość"_cp) + " *2";
        } else {
            before = GeneratePl(context, "bycie *3", f) + " ";
            f.Form = 7;
            f.Case = 5;
            f.Number = TLiczba::Singular;
        }
    } else if (w.HasFlag(wf::Depriving)) {
        before = GeneratePl(context, "pozbawiać *5"_cp, f) + " ";
        genitiveNoun(9);
    } else if (w.HasFlag(wf::Concerning)) {
        before = GeneratePl(context, "dotyczący *8"_cp, f) + " ";
        genitiveNoun(9);
    } else if (w.HasFlag(wf::PossibleDo)) {
        before = GeneratePl(context, "możliwy *8"_cp, f) + " do ";
        genitiveNoun(9);
    } else if (w.HasFlag(wf::DoNoun)) {
        before = "do ";
        genitiveNoun(9);
    } else if (w.HasFlag(wf::VerbalNounForm)) {
        f.Form = 9;
    } else if (w.HasFlag(wf::BeingForm)) {
        before = GeneratePl(context, "bycie *3", f) + " ";
        f.Form = 7;
        f.Case = 5;
        f.Number = TLiczba::Singular;
    } else if (w.HasFlag(wf::HavingTrait)) {
        before = GeneratePl(context, "mający *8"_cp, f) + " cechę "_cp.str();
        genitiveNoun(9);
    } else if (w.HasFlag(wf::OfCharacter)) {
        before = "o charakterze ";
        genitiveNoun(9);
    } else if (w.HasFlag(wf::Form61) || w.HasFlag(wf::Form7)) {
        f.Form = w.HasFlag(wf::Form61) ? 61 : 7;
    } else if (w.HasFlag(wf::InTheWayOf61) || w.HasFlag(wf::InTheWayOf7)) {
        before = "w sposób "_cp;
        f.Form = w.HasFlag(wf::InTheWayOf61) ? 61 : 7;
        f.Case = 1;
        f.Gender = TRodzaj::MasculineInanimate;
        f.Number = TLiczba::Singular;
    } else if (w.HasFlag(wf::SmallPrefix)) {
        insertFirst("mały *8"_cp);
    } else if (w.HasFlag(wf::AgainPrefix)) {
        insertFirst("ponowny *8");
    } else if (w.HasFlag(wf::PersonPrefix)) {
        insertFirst("osoba *28");
    } else if (w.HasFlag(wf::CharacterSuffix)) {
        if (lines.empty() || lines.back() != "charakter") lines.push_back("charakter");
        f.Form = 61;
    }
    return before;
}

void RussianPeriphrasis(const TCustomWypSlowo& w, std::vector<std::string>& lines) {
    if (w.HasFlag(wf::OscNoun2) && lines.size() == 1) {
        std::string head, code;
        SplitAtSpaceStar(lines[0], head, code, true);
        if (code == "7" && EndsWithAnyOf(head, "ij,oj,yj,íj,ój,ýj"_cp, true))
            lines[0] =
                ReplaceEnding(head, "yj=ost',ýj=ost',kij=kost',kíj=kost',gij=gost',gíj=gost',hij=host',"
                                    "híj=host',ij=est',íj=est',oj=ost',ój=ost'"_cp) +
                " *2";
    } else if (w.HasFlag(wf::Diminutive)) {
        if (lines.empty() || lines.front() != "malen'kij *7") lines.insert(lines.begin(), "malen'kij *7");
    }
}

// A Polish passive in the present (jest wyświetlany, są tworzone) stands at
// word i: the copula is next to it or a word or two before it.
bool PresentPassiveCopulaNear(const TCustomWypSlowa& l, int i) {
    for (int k = std::max(0, i - 3); k <= std::min(l.Count() - 1, i + 2); ++k)
        if (k != i && InAngleList(LowerCase1250(l.GetWord(k)->Text), "<jest><są>"_cp, false, false))
            return true;
    return false;
}

// A short present passive participle (создаваем, отображаемы, видимо): a
// book form Russian help does not write.
bool PresentPassiveShortForm(std::string_view form) {
    return EndsWithAnyOf(form, "em,emo,ema,emy,ém,émo,éma,émy,im,imo,ima,imy"_cp, true);
}

// A short participle that says what is being done: the present passive, and
// in help any short form of an imperfective verb (code 5) after jest or są
// (Komórki są sortowane: Ячейки сортируются), not the state its short past
// form would name (сортированы).
bool SaysBeingDone(std::string_view form, std::string_view code, bool softwareText) {
    return PresentPassiveShortForm(form) || (softwareText && code == "5");
}

// A Polish participle or verbal noun written with nie- (niezapisane,
// nieprzeczytana, niewykonanie) is read in the index as a form of its verb,
// whose lemma has no nie-: the negation is in the spelling alone, and the
// Russian word must keep it or say the opposite. A verb whose own lemma
// starts with nie- (niesiony of nieść, niepokojący) is no such word.
bool NegatedByPrefix(TCustomWypSlowo& w, const TTlumaczenie& t) {
    if (t.MeaningIndex < 0 || t.MeaningIndex >= w.Meanings.Count()) return false;
    const TZnaczenie& m = w.Meanings.Item(t.MeaningIndex);
    const auto verbal = [](int c) { return cat::Participles.Has(c) || cat::PolishVerbalNouns.Has(c); };
    if (!verbal(m.Category) && !verbal(w.Category)) return false;
    const std::string& typed = w.InitialText.empty() ? w.Text : w.InitialText;
    return StartsWithText(typed, "nie", false) && !StartsWithText(m.Lemma, "nie", false);
}

// Russian writes не together with a full participle or a verbal noun
// (несохранённые изменения, невыполнение) and apart from a short participle
// or the verb a passive became (файл не сохранён, не создаётся), and from a
// participle with words of its own after it (не связанных с типом файла, не
// являющийся символом). An infinitive is a verb the generator found no
// participle of (udany of udać się): не before it would make no word.
std::string WithNegationPrefix(const TCustomWypSlowa& l, int i, const std::string& text) {
    const TCustomWypSlowo& w = *l.GetWord(i);
    if (EndsWithAnyOf(text, "t',t'sâ,ti,č',č'sâ"_cp, true)) return text;
    const bool apart = w.HasFlag(wf::RussianShortForm) || w.Lemma == "być"_cp.view() ||
                       (i + 1 < l.Count() && l.GetWord(i + 1)->WordClass == kClassPreposition);
    return (apart ? "ne " : "ne") + text;
}

// The fixed text of translation t of word w. A Roman numeral is written in
// the letters it was written in; in the target's script "XIV" would be other
// letters. The case of the sentence start does not touch it ("DCC", not "Dcc").
std::string FixedOutputText(TCustomWypSlowo& w, const TTlumaczenie& t, const TKontekstTlumaczenia& context) {
    std::string text = t.FixedText;
    const std::string& typed = w.NumberText;
    if (w.HasFlag(wf::Ordinal) && LowerCase1250(t.FixedText) == LowerCase1250(typed) &&
        typed.find_first_not_of("IVXLCDM") == std::string::npos && IsRomanNumeral(LowerCase1250(typed))) {
        text = typed;
        w.TargetLanguage = context.SourceLanguage();
    }
    return text;
}

// A Polish imperative in Russian as the user set it: the polite plural
// (Нажмите), or the infinitive a Russian label takes.
void ChooseRussianImperative(const TCustomWypSlowo& w, const TKontekstTlumaczenia& context,
                             TCechyWyjscia& f) {
    const TUstawieniaSilnika& s = context.Settings;
    if (context.PolishSource() && ((f.Form == 5 && f.Person == 2) || f.Form == 52)) {
        if (s.PolGramTrybRozkazujacy == 1 || (s.PolGramTrybRozkazujacy == 0 && w.HasFlag(wf::HelpReader))) {
            f.Form = 5;
            f.Person = 5;
        } else if (s.PolGramTrybRozkazujacy == 2 ||
                   (s.PolGramTrybRozkazujacy == 0 && w.HasFlag(wf::InstructionToNoOne))) {
            // A label's imperative is a Russian label's infinitive.
            f.Form = 27;
        }
    }
}

// A Russian imperative in Polish as the user set it: the second person
// singular, proszę with the infinitive, or a polite address in the third
// person; proszę goes into text.
void ChoosePolishImperative(const TCustomWypSlowo& w, const TKontekstTlumaczenia& context, TCechyWyjscia& f,
                            std::string& text) {
    const TUstawieniaSilnika& s = context.Settings;
    if (!w.HasFlag(wf::AddressedToMany) && (f.Form == 55 || (f.Form == 5 && f.Person == 5))) {
        const bool russian = context.RussianSource();
        // The second person singular: the user's choice, or an
        // instruction to no one under a "Pan" rendering (the
        // "proszę" ones stay what the user chose).
        const bool singular = russian && !s.ImperativProsze &&
                              (s.RusGramTrybRozkazujacy == 6 ||
                               (w.HasFlag(wf::InstructionToNoOne) && s.RusGramTrybRozkazujacy <= 4));
        if (singular) {
            f.Form = 5;
            f.Person = 2;
        } else if (s.ImperativProsze || (russian && s.RusGramTrybRozkazujacy == 5)) {
            f.Form = 27;
            if (!w.HasFlag(wf::NoProsze) && !w.HasFlag(wf::NoProsze2)) text += "proszę "_cp;
        } else if (russian && s.RusGramTrybRozkazujacy <= 4) {
            static constexpr int kPerson[] = {3, 3, 6, 6, 10};
            static constexpr TRodzaj kSubjectGender[] = {
                TRodzajRu::MasculineAnimate, TRodzajRu::FeminineInanimate, TRodzajRu::MasculineAnimate,
                TRodzajRu::FeminineInanimate, TRodzajRu::MasculineAnimate};
            f.Form = 71;
            f.Person = kPerson[s.RusGramTrybRozkazujacy];
            f.SubjectGender = kSubjectGender[s.RusGramTrybRozkazujacy];
        }
    }
}

// The first part of a Polish compound adjective written with a hyphen
// (biało-czerwony, rosyjsko-polski), which the splitting of the token read as
// the adjective: Polish writes it in its -o form, and so does Russian, never
// as an adjective that agrees (бело-красный, русско-польский).
bool PolishCompoundFirstPart(TCustomWypSlowa& words, int i) {
    const TCustomWypSlowo& w = *words.GetWord(i);
    return w.WordClass == kClassAdjective && w.Text.size() > 2 && w.Text.back() == 'o' &&
           words.BeforeAfter(i).After == "-" && words.GetWord(i + 1)->HasFlag(wf::LaterPart);
}

// A Russian adjective as the first part of a compound: the stem and -о, or
// -е after a soft or hushing stem; the names of nations that Russian clips
// (англо-, франко-, арабо-) and медико- as Russian writes them. Empty for
// an adjective in -ический, which takes -ико in some compounds (историко-,
// физико-) and -ически in others (логарифмически-), and for any other
// ending: such a part keeps the generated form.
std::string RussianCompoundFirstForm(const std::string& lemma) {
    static constexpr std::pair<std::u16string_view, std::u16string_view> kClipped[] = {
        {u"английский", u"англо"},       {u"французский", u"франко"}, {u"арабский", u"арабо"},
        {u"американский", u"американо"}, {u"итальянский", u"итало"},  {u"испанский", u"испано"},
        {u"греческий", u"греко"},        {u"медицинский", u"медико"}};
    std::u16string w = TextToWide(lemma, kLangRussian, true);
    std::erase(w, u'\u0301');
    for (const auto& [adjective, part] : kClipped)
        if (w == adjective) return WideToText(part, kLangRussian);
    const auto cut = [&w](std::u16string_view ending, std::u16string_view replacement) {
        if (w.size() <= ending.size() + 1 || !w.ends_with(ending)) return false;
        w = w.substr(0, w.size() - ending.size()) + std::u16string(replacement);
        return true;
    };
    if (w.ends_with(u"ический")) return {};
    if (!(cut(u"ний", u"не") || cut(u"жий", u"же") || cut(u"чий", u"че") || cut(u"ший", u"ше") ||
          cut(u"щий", u"ще") || cut(u"ый", u"о") || cut(u"ий", u"о") || cut(u"ой", u"о")))
        return {};
    return WideToText(w, kLangRussian);
}

// What word w was generated with, for the windows that show it.
void RecordGeneration(TCustomWypSlowo& w, const TTlumaczenie& t, const TCechyWyjscia& f) {
    TGenerationRecord& r = w.GenerationRecord;
    r.Number = f.Number;
    r.Case = PrzypadekFromStored(f.Case);
    r.Gender = f.Gender;
    r.SourceForm = f.SourceForm;
    r.Person = f.Person;
    r.Form = f.Form;
    r.SubjectGender = f.SubjectGender;
    r.SubjectNumber = f.SubjectNumber;
    r.WordClass = t.MeaningIndex == 0 ? w.WordClass : w.Meanings.Item(t.MeaningIndex).WordClass;
    r.Filled = '1';
}

// The output text of word w framed by what stands before and after it. What
// the analysis of an unknown word puts before it (the first part of a
// compound, "bardzo" of a superlative) opens the word, so the source's
// capitals fall on it: Видеоредактор is Wideoredaktor, not wideoRedaktor.
// It still stands before the text a rule adds in front of the word. Case
// changes keep a code-page text's length, so the two parts are cut apart
// again where they were joined.
std::string FramedOutputText(TCustomWypSlowo& w, std::string text) {
    std::string before;
    for (const std::string& b : w.FoundBefore) before += b;
    if (w.CapitalisedSource) {
        const std::string cased = ApplyCaseStyle(
            before + text, CaseStyleOfFlags(w.CapitalisedSource, w.AllCapsSource, w.EachWordCapitalised));
        before = cased.substr(0, before.size());
        text = cased.substr(before.size());
    }
    text = before + w.TextBefore + text + w.TextAfter;
    for (const std::string& a : w.FoundAfter) text += a;
    return text;
}

} // namespace

bool TCustomWypSlowa::GroupHasAdjective(int i) const {
    const TCustomWypGrupa* g = W(i).Group();
    if (!g || g == DefaultGroup()) return false;
    for (int k = std::max(0, g->first_); k <= g->last_ && k < Count(); ++k)
        if (k != i && W(k).WordClass == kClassAdjective) return true;
    return false;
}

void TCustomWypSlowa::WordOutputText(int i, int translation, std::string& text) {
    text.clear();
    if (!ValidWord(i)) return;
    TCustomWypSlowo& w = W(i);
    if (!w.Emitted) return;
    if (translation < 0 || translation >= w.Translations.Count()) {
        text = UntranslatedText(w);
        return;
    }
    const TTlumaczenie& t = w.Translations.Item(translation);
    if (t.FixedText.empty() && t.Words.empty()) return;
    const TKontekstTlumaczenia& context = Context();
    w.TargetLanguage = context.TargetLanguage();

    if (!t.FixedText.empty()) {
        text = FixedOutputText(w, t, context);
    } else {
        const bool polishTarget = context.PolishTarget();
        const TUstawieniaSilnika& s = context.Settings;
        TCechyWyjscia f;
        ResolveFeatures(*this, i, f);
        std::vector<std::string> lines = t.Words;
        if (polishTarget)
            text = PolishPeriphrasis(w, lines, f);
        else
            RussianPeriphrasis(w, lines);

        bool previousVerb = false;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            std::string head, code;
            SplitAtSpaceStar(lines[n], head, code, true);
            const bool first = n == 0;
            std::string form;
            if (!polishTarget) {
                if (first) ChooseRussianImperative(w, context, f);
                int lineCase = f.Case;
                TLiczba lineNumber = f.Number;
                if (f.CountedTwoToFour) {
                    // "два дома", "вижу двух котов", "два больших дома".
                    // A noun written as a verb's noun of action counts as the noun it is.
                    const int lineClass = WordClassOfCode(code, kLangRussian, false, true);
                    const bool noun = lineClass == kClassNoun || (lineClass == kClassVerb && f.Form == 9);
                    lineCase = 2;
                    lineNumber = noun && !(f.Case == 4 && AnimateRussianNounCode(code)) ? TLiczba::Singular
                                                                                        : TLiczba::Plural;
                }
                // A noun declined as an adjective counts as adjectives do: два
                // полицейских, три взрослых, never полицейского; its genitive
                // singular in -ого or -его tells it from the nouns.
                bool adjectival = false;
                do {
                    if (adjectival) lineNumber = TLiczba::Plural;
                    form.clear();
                    context.Generators.Russian(head, code, PrzypadekFromStored(lineCase), lineNumber,
                                               f.Gender, f.SubjectGender, f.SubjectNumber, f.Form, f.Person,
                                               f.Degree,
                                               {.AfterPreposition = f.AfterPreposition,
                                                .AfterVVoNa = f.AfterVVoNa,
                                                .ShortForm = w.HasFlag(wf::RussianShortForm)},
                                               form);
                    adjectival = !adjectival && f.CountedTwoToFour && lineNumber == TLiczba::Singular &&
                                 EndsWithAnyOf(FoldAccents(form, kLangRussian, false), "ogo,ego", false);
                } while (adjectival);
                // What is being done is said with the verb in -ся, as help
                // says it: Документ создаётся, not создаваем.
                if (w.HasFlag(wf::RussianShortForm) && context.PolishSource() && lines.size() == 1 &&
                    SaysBeingDone(form, code, SoftwareText) && !head.ends_with("sâ"_cp.view()) &&
                    !head.ends_with("s'") && PresentPassiveCopulaNear(*this, i)) {
                    std::string present;
                    // The participle agrees with the subject: its number is the
                    // verb's, the third person singular or plural (3 or 6).
                    const TLiczba number = IsKnown(f.Number) ? f.Number : f.SubjectNumber;
                    context.Generators.Russian(head, code, PrzypadekFromStored(lineCase), number, f.Gender,
                                               f.SubjectGender, number, 1, number == TLiczba::Plural ? 6 : 3,
                                               0, {}, present);
                    if (present.ends_with('t')) form = present + "sâ"_cp.str();
                }
                if (first && lines.size() == 1 && context.PolishSource() && PolishCompoundFirstPart(*this, i))
                    if (std::string part = RussianCompoundFirstForm(head); !part.empty())
                        form = std::move(part);
                // The genitive plural of год is лет (пять лет, много лет);
                // годов belongs to decades named by an adjective
                // (девяностых годов).
                if (lineCase == 2 && lineNumber == TLiczba::Plural && head == "god" &&
                    form.starts_with("god") && !GroupHasAdjective(i))
                    form = "let";
            } else {
                const bool verb = WordClassOfCode(code, kLangPolish, false, true) == kClassVerb;
                if (head == "się"_cp.view() && lines.size() > 1) {
                    previousVerb = verb;
                    if (text.ends_with(" się "_cp)) continue;
                    text += "się "_cp;
                    continue;
                }
                if (previousVerb && !verb) {
                    previousVerb = false;
                    // być and an adjective (гордиться: być dumnym z): the
                    // adjective is said of the subject, in the nominative
                    // (Była dumna z córki, Rodzice są dumni z nas).
                    std::string firstHead, firstCode;
                    SplitAtSpaceStar(lines[0], firstHead, firstCode, true);
                    if (firstHead == "być"_cp.view() &&
                        WordClassOfCode(code, kLangPolish, false, true) == kClassAdjective) {
                        TCechyWyjscia said = f;
                        said.Case = ToStored(TPrzypadek::Nominative);
                        said.Number = f.SubjectNumber;
                        said.Gender = f.SubjectGender;
                        said.Degree = 0;
                        text += GeneratePl(context, lines[n], said) + " ";
                        continue;
                    }
                    text += head + " ";
                    continue;
                }
                previousVerb = verb;
                if (first) ChoosePolishImperative(w, context, f, text);
                if (context.RussianSource() && s.RusGramCzasPrzyszly == 1 && f.Form == 3) f.Form = 70;
                if (head == "być"_cp.view() && w.HasFlag(wf::PresentOfByc) && f.Form == 1) f.Form = 72;
                form = GeneratePl(context, lines[n], f);
                if (w.BothGenders && context.RussianSource() && lines.size() == 1)
                    form = BothGendersForm(context, lines[n], f, std::move(form));
                if (context.RussianSource() && s.RuTyWyZWielkiej &&
                    InAngleList(
                        form,
                        "<ty><ciebie><tobą><tobie><ci><Ciebie><Tobą><Tobie><Ci><cię><twój><twojego>"
                        "<twojemu><twoim><twoje><twoich><wy><was><wam><wami><Wy><Was><Wam><Wami><wasz>"
                        "<waszego><waszemu><waszym><wasze><waszych><waszymi>"_cp,
                        false, false))
                    form = CapitalizeWord(form, false);
            }
            text += form + " ";
        }

        RecordGeneration(w, t, f);
        text = TrimSet(text, ByteSet::Of(" "));
        if (!polishTarget && context.PolishSource() && NegatedByPrefix(w, t))
            text = WithNegationPrefix(*this, i, text);
    }

    // The words a placeholder ran together are run together again (NAZWAPLIKU).
    if (w.HasFlag(wf::JoinedCapitals)) std::erase(text, ' ');
    // A word of a placeholder joined by underscores stays in capitals, a
    // preposition too (ŚCIEŻKA_DO_IKONY), and joins its own words the same
    // way; the words of an argument's name (Ставка_налога) keep their case.
    if (w.HasFlag(wf::UnderscoreJoined)) {
        if (w.AllCapsSource) text = UpperCase1250(text);
        std::replace(text.begin(), text.end(), ' ', '_');
    }
    text = FramedOutputText(w, text);
}

} // namespace pramik2
