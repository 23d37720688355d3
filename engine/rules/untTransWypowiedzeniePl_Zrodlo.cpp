// SPDX-License-Identifier: GPL-3.0-or-later
// Source preparation, multiword headwords and case readings.
#include "engine/rules/RegulyZrodla.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleHeadwords.h"

#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untGramTabele.h"
#include "grammar/untZnajdzOpcje.h"

#include <functional>
#include <optional>

namespace pramik2 {

namespace {

using namespace pramik2::literals;
using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

bool IsNominalCategory(int c) {
    return cat::NounForms.Has(c) || cat::VerbalNouns.Has(c) || c == cat::Pronoun || c == cat::PronounOther;
}

// The readings some Polish pronouns and relative forms always have,
// whatever their dictionary codes say.
struct TStalyOdczyt {
    std::optional<std::string> Cases;
    std::optional<TRodzaj> Gender;
};

TStalyOdczyt FixedReading(const TCustomWypSlowo& w) {
    TStalyOdczyt r;
    auto in = [&w](std::string_view list) { return InAngleList(w.Text, list, false, false); };
    if (in("<ja><ty><Ty><on><ona><ono><kto><ktoś><ktokolwiek><nikt>"_cp))
        r.Cases = "1";
    else if (in("<my><wy><Wy><oni><one>"))
        r.Cases = "A";
    else if (in("<nic><co><coś><cokolwiek><wszystko>"_cp))
        r.Cases = "14";
    else if (in("<jej>"))
        r.Cases = "236";
    else if (in("<ją>"_cp))
        r.Cases = "4";
    else if (in("<nas><was><Was>"))
        r.Cases = "BDF";
    else if (in("<ci>"))
        r.Cases = "3A";

    if (in("<on><oni><który><kto><ktoś><ktokolwiek><nikt><ci><Ci>"_cp))
        r.Gender = TRodzaj::MasculinePersonal;
    else if (in("<ona><jej><ją><niej><nią>"_cp))
        r.Gender = TRodzaj::Feminine;
    else if (in("<ono><co><coś><cokolwiek><nic><to><tamto>"_cp))
        r.Gender = TRodzaj::Neuter;
    else if (in("<one>"))
        r.Gender = TRodzaj::MasculineInanimate;

    static const struct {
        std::string Form;
        const char* Cases;
        TRodzaj Gender;
    } kKtory[] = {
        {"który"_cp, "14", TRodzaj::MasculinePersonal},  {"która"_cp, "1", TRodzaj::Feminine},
        {"które"_cp, "14AD", TRodzaj::Neuter},           {"którego"_cp, "24", TRodzaj::MasculinePersonal},
        {"któremu"_cp, "3", TRodzaj::MasculinePersonal}, {"którym"_cp, "56C", TRodzaj::MasculinePersonal},
        {"której"_cp, "236", TRodzaj::Feminine},         {"którą"_cp, "45", TRodzaj::Feminine},
        {"którzy"_cp, "A", TRodzaj::MasculinePersonal},  {"których"_cp, "BDF", TRodzaj::MasculinePersonal},
        {"którymi"_cp, "E", TRodzaj::MasculinePersonal},
    };
    for (const auto& k : kKtory) {
        if (w.Text != k.Form) continue;
        r.Cases = k.Cases;
        r.Gender = k.Gender;
    }

    // The polite "Państwo": written so, or capitalised where a sentence or
    // a capitalised word makes it so.
    const bool polite =
        w.Lemma == rules::RuleKeyText("Państwo", kLangPolish) ||
        (w.Lemma == rules::RuleKeyText("państwo", kLangPolish) && (w.SentenceStart || w.CapitalisedSource));
    if (polite) {
        if (w.TextInList("<państwa><Państwa>"_cp))
            r.Cases = "BD";
        else if (w.TextInList("<państwu><Państwu>"_cp))
            r.Cases = "CF";
        else if (w.TextInList("<państwem><Państwem>"_cp))
            r.Cases = "E";
        else
            r.Cases = "A";
        r.Gender = TRodzaj::MasculinePersonal;
    }
    return r;
}

bool EndsInVowel(std::string_view text) {
    static const std::string kVowels = "aeiouyąęóAEIOUYĄĘÓ"_cp;
    const unsigned char last = LastChar(text);
    return last != 0 && kVowels.find(static_cast<char>(last)) != std::string::npos;
}

// The word's readings looked up afresh for text, even when text is what
// the word already says.
void Reanalyse(TCustomWypSlowo& w, std::string_view text) {
    if (text.empty()) return;
    const std::string keep(text);
    if (keep == w.Text) w.Text.clear();
    w.SetTextAndAnalyse(keep);
}

} // namespace

void TRegulyZrodla::SplitContractedPronouns() {
    // Written form, preposition; the pronoun is always "niego".
    static const struct {
        std::string Form;
        std::string_view Preposition;
    } kContracted[] = {
        {"doń"_cp, "do"},  {"dlań"_cp, "dla"},  {"nadeń"_cp, "nad"}, {"nań"_cp, "na"},
        {"odeń"_cp, "od"}, {"podeń"_cp, "pod"}, {"poń"_cp, "po"},    {"przezeń"_cp, "przez"},
        {"weń"_cp, "w"},   {"zeń"_cp, "z"},     {"bezeń"_cp, "bez"}, {"oń"_cp, "o"},
    };
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const std::string lower = LowerCase1250(w.Text);
        for (const auto& row : kContracted) {
            if (lower != row.Form) continue;
            const int style = DetectCaseStyle(w.Text);
            if (w.InitialText.empty()) w.InitialText = w.Text;
            Reanalyse(w, ApplyCaseStyle(row.Preposition, style));
            const int pronounStyle =
                style == kCaseFirstUpper || style == kCaseEachWord ? kCaseUnchanged : style;
            const std::string pronoun = ApplyCaseStyle("niego", pronounStyle);
            if (WordList.InsertWord(i + 1, pronoun, false, false)) {
                Reanalyse(Word(i + 1), pronoun);
                ++i;
            }
            break;
        }
    }
}

// A one-letter preposition opening a sentence is read in capitals as the
// letter's own entry (В as the volt, W as the tungsten), which then stands as
// the clause's subject: W mieście zbudowały. Its lower-case word is meant.
void TRegulyZrodla::ReadCapitalPrepositionAtStart(std::string_view letters) {
    if (WordList.Count() < 2) return;
    TCustomWypSlowo& w = Word(0);
    // A preposition split off a contracted pronoun (Weń) was read as one.
    if (w.Text.size() != 1 || !w.InitialText.empty() ||
        letters.find(w.Text.front()) == std::string_view::npos)
        return;
    Reanalyse(w, LowerCase1250(w.Text));
    w.SentenceStart = true;
}

void TRegulyZrodla::PreparePolishSource() {
    ReadCapitalPrepositionAtStart("WZOU");
    CorrectFormReadings();
    if (WordIn(0, "<Ani><Jakim><Jakimi>")) {
        TCustomWypSlowo& w = Word(0);
        Reanalyse(w, LowerCase1250(w.Text));
        w.SentenceStart = true;
    }
    static const std::string k65 =
        "<kilka><wiele><kilkanaście><kilkadziesiąt><kilkaset><dwa><oba><dwaj><obaj><dwie>"
        "<obie><obiedwie><obydwa><obydwie><obydwaj>"_cp;
    static const std::string k66 = "<kilku><kilkomu><wielu><kilkudziesięciu><kilkuset><obu><dwu><obydwu>"_cp;
    static const std::string k67 = "<kilkoma><wieloma><kilkadziesięcioma><kilkudziesięcioma><kilkunastoma>"
                                   "<kilkanastoma><dwoma><oboma><obiema><obydwoma>"_cp;
    const ByteSet verbs = cat::VerbForms;
    ByteSet nouns = cat::NounFormsFirst;
    nouns.AddRange(68, 75);
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (WordIn(i, k65)) {
            w.SetCategory(cat::QuantifierNomAcc);
        } else if (WordIn(i, k66)) {
            w.SetCategory(cat::QuantifierGenitive);
        } else if (WordIn(i, k67)) {
            w.SetCategory(cat::QuantifierInstrumental);
        } else if (WordIs(i, "nim") && WordIs(i - 1, ",") && ValidWord(FindCategory(i + 1, verbs, false))) {
            w.ReanalyseAsKey(rules::RuleKeyText("nim2", kLangPolish));
        } else if (WordIs(i, rules::RuleKeyText("koło", kLangPolish))) {
            w.SelectMeaningInCategories(nouns, false);
        }
    }
    PreferComparativeOverNoun();
    ReadImpersonalDaSie();
}

// "(nie) da się" with an infinitive says what can or cannot be done: it is
// read as "(nie) można" (Nie da się przejść: Невозможно пройти), and "dało
// się" as "można było" (Nie dało się jej wyprzedzić: Невозможно было её
// обогнать). Word for word it came out "Не дастся пройти". Without an
// infinitive "da się" keeps its own verb (Nie da się namówić).
void TRegulyZrodla::ReadImpersonalDaSie() {
    const std::string kBoundaries = "<,><.><?><!><;><:><i><a><ale><że><bo><żeby><jeśli><kiedy>"_cp;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<da><dało>"_cp, TWordMatch::IgnoreCase)) continue;
        const int sie = WordIs(i + 1, "się"_cp)                           ? i + 1
                        : WordIs(i - 1, "się"_cp)                         ? i - 1
                        : WordIs(i - 1, "nie") && WordIs(i - 2, "się"_cp) ? i - 2
                                                                          : -1;
        if (sie < 0) continue;
        bool infinitive = false;
        const int from = std::max(i, sie) + 1;
        for (int k = from; ValidWord(k) && k < from + 4 && !WordInList(k, kBoundaries); ++k)
            if (Word(k).Meanings.FindCategoryIn(ByteSet{cat::Infinitive}) >= 0) {
                infinitive = true;
                break;
            }
        if (!infinitive) continue;
        const bool past = WordIs(i, "dało"_cp, TWordMatch::IgnoreCase);
        // "nie można" is one entry (невозможно): the negation joins it.
        const bool negated = WordIs(i - 1, "nie", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
        // The words first..last (się, nie, da in any order) become "(nie)
        // można", and "było" after it in the past.
        const int first = std::min(sie, negated ? i - 1 : i), last = std::max(sie, i);
        TCustomWypSlowo& w = Word(first);
        const bool start = w.SentenceStart;
        Reanalyse(
            w, ApplyCaseStyle(negated ? "nie można"_cp.view() : "można"_cp.view(), DetectCaseStyle(w.Text)));
        if (w.Meanings.Count() > 0) w.SelectMeaning(0, false);
        w.SentenceStart = start;
        int keep = first;
        if (past) {
            keep = first + 1;
            Reanalyse(Word(keep), "było"_cp);
            if (Word(keep).Meanings.Count() > 0) Word(keep).SelectMeaning(0, false);
        }
        for (int k = last; k > keep; --k) WordList.DeleteWord(k);
        i = keep;
    }
}

void TRegulyZrodla::PrepareRussianSource() {
    static const std::string kCto = "čto"_cp;
    static const ByteSet kAfterDoma{84, 91, 154, 161, 171, 178, 194, 201, 224, 231};
    const TZbiorKlas conjunctions = WordClassBit(kClassConjunction);
    const ByteSet& finite = cat::FiniteVerbForms;
    ReadCapitalPrepositionAtStart("VSKUO");
    for (int i = 0; i < WordList.Count(); ++i) {
        // так и не says that what was awaited never came; word by word it is
        // "tak i nie", which Polish does not say: the negation alone carries
        // it (так и не пришёл: nie przyszedł; так ничего и не изменилось: nic
        // się nie zmieniło).
        if (WordIs(i, "tak", TWordMatch::IgnoreCase)) {
            const int ni = WordIs(i + 1, "i") ? -1 : i + 1;
            const int conjunction = ni < 0 ? i + 1 : i + 2;
            const bool niWord =
                ni < 0 || (Word(ni).Text.starts_with("ni") &&
                           ClassIn(ni, WordClassBit(kClassPronoun) | WordClassBit(kClassAdverb)));
            if (niWord && WordIs(conjunction, "i") &&
                WordIs(conjunction + 1, "ne", TWordMatch::IgnoreHomonymNumber)) {
                WordList.DeleteWord(conjunction);
                WordList.DeleteWord(i);
            }
        }
        TCustomWypSlowo& w = Word(i);
        if (WordIs(i, kCto)) {
            // The pronoun where the clause cannot be a subordinate one: after
            // a preposition, at the start, or in a question with no comma and
            // no verb before it.
            // So is an indirect question: before an infinitive (не знаю, что
            // сказать: nie wiem, co powiedzieć), or after a verb of asking
            // (спросил, что я делаю: zapytał, co robię).
            // The infinitive is then the clause's only verb: in сказал, что
            // пойти туда нельзя it is the subject of нельзя, and что is że;
            // so it is before a predicative adverb in -о (сказал, что идти
            // туда опасно; понял, что спорить бесполезно).
            // A time adverb or the dative of the person may come first (не
            // знаю, что теперь делать; что мне делать).
            int infinitive = i + 1;
            while (WordIn(infinitive, "<teper'><sejčas><eşë><eşe><že><mne><tebe><nam><vam><emu><ej><im>"_cp,
                          TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
                ++infinitive;
            bool infinitiveNext = CategoryIs(infinitive, cat::Infinitive) &&
                                  !WordIn(infinitive, "<est'><byt'>"_cp, TWordMatch::IgnoreCase);
            auto predicativeAdverb = [this](int k) {
                const std::string text = FoldAccents(Word(k).Text, kLangRussian, false);
                return ClassIs(k, kClassAdverb) && text.size() > 2 && text.back() == 'o';
            };
            for (int k = infinitive + 1; infinitiveNext && ValidWord(k) && !WordIn(k, "<,><.><!><?><;>"); ++k)
                if (CategoryIn(k, finite) || IsRussianModalPredicative(k) || predicativeAdverb(k) ||
                    WordIn(k, "<možno><nel'zâ><nado><nužno><pora><legko><trudno><važno>"_cp,
                           TWordMatch::IgnoreCase))
                    infinitiveNext = false;
            // After всё it is always the relative pronoun: всё, что я знаю
            // (wszystko, co wiem); so after всех and единственное (самый
            // тихий из всех, что мы видели; Единственное, что меня беспокоит).
            const bool asked =
                WordIs(i - 1, ",") &&
                (WordInList(i - 2, "<sprosit'><sprašivat'><pointeresovat'sâ>"_cp) ||
                 WordIn(i - 2, "<vsë><vsego><vsemu><vsëm><vseh><edinstvennoe>"_cp, TWordMatch::IgnoreCase));
            const bool pronoun = ClassIs(i - 1, kClassPreposition) ||
                                 SkipClasses(i - 1, conjunctions, true) < 0 || infinitiveNext || asked ||
                                 (!WordIs(i - 1, ",") && EndsWith("?") &&
                                  FindWord(i - 1, "<,>", TWordMatch::Exact, true) < 0 &&
                                  FindCategory(i - 1, finite, true) < 0);
            w.ReanalyseAsKey(pronoun ? rules::RuleKeyText("čto2", kLangRussian)
                                     : rules::RuleKeyText("čto1", kLangRussian));
        } else if (WordIn(i, "<li><l'>")) {
            w.Emitted = false;
        } else if (WordIs(i, "Odin")) {
            const TCustomWypSlowo& p = Word(i - 1);
            if (w.SentenceStart || (ValidWord(i - 1) && (p.CapitalisedSource || p.EachWordCapitalised ||
                                                         p.AllCapsSource || StartsUpper(p.Lemma))))
                Reanalyse(w, "odin");
        } else if (WordIs(i, rules::RuleKeyText("doma", kLangRussian)) &&
                   (ClassIs(i - 1, kClassPreposition) || CategoryIn(i - 1, kAfterDoma) ||
                    NiListOfThings(i))) {
            w.SelectMeaningByLemma(rules::RuleKeyText("dom", kLangRussian), false);
        } else if (WordIs(i, "spustâ"_cp, TWordMatch::IgnoreCase) &&
                   ClassIn(i - 1, WordClassBit(kClassNoun) | WordClassBit(kClassNumeral))) {
            // After the time it measures (год спустя, много лет спустя)
            // спустя is później after the same time (rok później); before
            // it, the preposition po (спустя год: po roku).
            w.ReanalyseAsKey(rules::RuleKeyText("spustâ2", kLangRussian));
        }
    }
}

// дома in a list of ни … ни whose other member is a thing (нет ни машины,
// ни дома: ani samochodu, ani domu) is the genitive of дом; beside a place
// (ни дома, ни на работе) it is at home.
bool TRegulyZrodla::NiListOfThings(int i) {
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (!WordIs(i - 1, "ni", kAny)) return false;
    if (WordIs(i - 2, ",") && ClassIs(i - 3, kClassNoun) &&
        (WordIs(i - 4, "ni", kAny) || (ClassIs(i - 4, kClassAdjective) && WordIs(i - 5, "ni", kAny))))
        return true;
    return WordIs(i + 1, ",") && WordIs(i + 2, "ni", kAny) &&
           ClassIn(i + 3, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective));
}

const TTransSlownikSlowo* rules::EntryStressApart(TTransSlownikGlowny* d, std::string_view headword,
                                                  int language, std::string* found) {
    if (!d || d->Count() == 0 || headword.empty()) return nullptr;
    TZnajdzOpcje r;
    InitSearchOptions(headword, false, r);
    if (!d->Find(r) || StressToMark(r.Text, language, false) != StressToMark(headword, language, false))
        return nullptr;
    if (found) *found = r.Text;
    return &d->GetEntry(r.Index);
}

namespace {

bool Usable(const TTransSlownik* d) {
    return d && d->Count() > 0;
}

// The main-dictionary entry of a headword found exactly, when it has no
// no-priority mark.
const TTransSlownikSlowo* PriorityEntry(TTransSlownikGlowny* d, std::string_view headword) {
    if (!Usable(d) || headword.empty()) return nullptr;
    TZnajdzOpcje r;
    InitSearchOptions(headword, false, r);
    if (!d->Find(r) || r.Text != headword) return nullptr;
    const TTransSlownikSlowo& e = d->GetEntry(r.Index);
    return e.NoPriority ? nullptr : &e;
}

// The same with stress set apart; found takes the headword as the
// dictionary writes it.
const TTransSlownikSlowo* PriorityEntryStressApart(TTransSlownikGlowny* d, std::string_view headword,
                                                   int language, std::string& found) {
    std::string written;
    const TTransSlownikSlowo* e = rules::EntryStressApart(d, headword, language, &written);
    if (!e || e->NoPriority) return nullptr;
    found = written;
    return e;
}

// Longest run of words from first, joined by text(last), that a dictionary
// holds: the first key (two words) is probed nearest, each later one from
// the previous position while lines still begin with the key. Returns the
// number of words of the longest exact hit accepted by accept, 0 for none.
int LongestRun(TTransSlownik& d, int first, int second, int count,
               const std::function<std::string(int)>& text,
               const std::function<bool(const std::string&)>& accept) {
    int found = 0;
    int index = 0;
    for (int last = second; last < count && index >= 0; ++last) {
        const std::string key = text(last);
        TZnajdzOpcje r;
        InitSearchOptions(key, false, r);
        const bool hit = last == second ? d.FindNearest(r, index) : d.FindPrefixFrom(r, index);
        if (hit && accept(key)) found = last - first + 1;
    }
    return found;
}

} // namespace

std::string TZapytaniaPl::JoinedText(int first, int last, int skipped, std::string_view firstText,
                                     bool lemma) {
    std::string out;
    int previous = -1;
    for (int k = first; k <= last && ValidWord(k); ++k) {
        if (k == skipped) continue;
        const TCustomWypSlowo& w = Word(k);
        std::string text = w.Text;
        if (k == first && !firstText.empty())
            text = ApplyCaseStyle(firstText, DetectCaseStyle(w.Text));
        else if (k == first && lemma && !w.Lemma.empty())
            text = ApplyCaseStyle(w.Lemma, DetectCaseStyle(w.Text));
        if (previous >= 0) {
            std::string between = WordList.BeforeAfter(previous).After + WordList.BeforeAfter(k).Before;
            if (between.empty()) between = " ";
            out += between;
        }
        out += text;
        previous = k;
    }
    if (SourceLang() == kLangPolish)
        for (std::size_t p; (p = out.find("' ")) != std::string::npos;) out.erase(p + 1, 1);
    for (std::size_t p; (p = out.find("  ")) != std::string::npos;) out.erase(p, 1);
    return out;
}

bool TRegulyZrodla::TryJoinMultiword(int a, bool clitic, bool baseForm, std::string_view otherLemma) {
    const int S = SourceLang();
    const int count = WordList.Count();
    if (!ValidWord(a) || a + 1 >= count) return false;
    TCustomWypSlowo& w = Word(a);
    const bool verb = w.WordClass == kClassVerb;
    int second = a + 1;
    int skipped = -1;
    if (clitic) {
        static const std::string kPolishClitics =
            "<mi><ci><Ci><nam><wam><nas><was><Was><Wam><mnie><mię><cię><mu><go><jej><ich><im>"_cp;
        static const std::string kRussianClitics =
            "<mne><tebe><nam><vam><nas><vas><menâ><tebâ><emu><ego><ej><ee><eë><im><ih>"_cp;
        if (!verb || !WordIn(a + 1, S == kLangPolish ? kPolishClitics : kRussianClitics)) return false;
        skipped = a + 1;
        second = a + 2;
        if (second >= count) return false;
    }
    std::string firstText;
    if (baseForm) {
        if (w.WordClass != kClassNoun || w.Meanings.Count() == 0) return false;
        if (!HasCharOfSet(w.Meanings.Item(0).CaseString, ByteSet::Of("ABCDEF"))) return false;
        std::string code;
        w.Meanings.MeaningCodeOfClass(S, 0, kClassNoun, code);
        const TGeneratory& g = WordList.Context().Generators;
        if (code.empty() || !g.Polish) return false;
        const std::string entry = w.Lemma + " *" + code;
        g.Polish(entry, TPrzypadek::Nominative, TLiczba::Plural, TRodzaj::MasculinePersonal,
                 TRodzaj::MasculinePersonal, TLiczba::None, 0, 0, 0, {}, firstText);
        if (firstText.empty() || firstText == w.Lemma) return false;
    }

    // A Russian noun's lemma carries its stress (pan'él'), a phrase's
    // headword may not: the noun is sought without it.
    if (firstText.empty() && S == kLangRussian && w.WordClass == kClassNoun && !clitic && !w.Lemma.empty())
        firstText = StressToMark(otherLemma.empty() ? w.Lemma : std::string(otherLemma), S, false);

    static const std::string kNeverJoined = "<mieć za>"_cp;
    TKontekstTlumaczenia& context = WordList.Context();
    TTransSlownikGlowny* main = context.MainDictionary();
    auto lemmaText = [&](int last) { return JoinedText(a, last, skipped, firstText, true); };
    int n = 0;
    if (TTransSlownikOdwolan* index = context.FormIndex(); Usable(index)) {
        n = LongestRun(*index, a, second, count, lemmaText, [&](const std::string& key) {
            if (InAngleList(key, kNeverJoined, true, false)) return false;
            int position = 0;
            if (!index->FindFormReferences(key, position)) return false;
            for (const auto& ref : index->References.Items)
                if (ref && PriorityEntry(main, ref->Lemma)) return true;
            return false;
        });
    }
    if (n == 0 && Usable(main))
        n = LongestRun(*main, a, second, count, lemmaText, [](const std::string&) { return true; });

    if (n > 0) {
        // n counts the clitic too; the run ends at word a + n - 1.
        const int last = a + n - 1;
        std::string key = lemmaText(last);
        const TTransSlownikSlowo* e = PriorityEntry(main, key);
        // A Russian noun's lemma may carry its stress where the headword
        // of the phrase has none, or the other way round.
        if (!e && S == kLangRussian && w.WordClass == kClassNoun && !baseForm && !clitic)
            e = PriorityEntryStressApart(main, key, S, key);
        const TTransSlownikPodrekord* first = e ? e->SubRecords.GetItem(0) : nullptr;
        // A Russian noun phrase led by its noun (буфер обмена, элемент
        // управления, сочетание клавиш) is found by the noun's lemma in every
        // case and number: элементы управления, буфера обмена. The noun's
        // form then gives the term its case, and the term's Polish noun its
        // gender to the words that agree with it (ten pasek narzędzi).
        const bool nounTerm = w.WordClass == kClassNoun && S == kLangRussian && !baseForm && e &&
                              rules::IsNounPhraseEntry(*e, S);
        bool ok = first && first->Senses.Count() > 0 &&
                  (verb || nounTerm || (!first->Code.empty() && first->Code[0] == '%')) &&
                  !InAngleList(key, kNeverJoined, true, false) && (otherLemma.empty() || nounTerm);
        if (ok && clitic && n == 3 && ClassIs(last, kClassPreposition)) ok = false;
        // A language named by its adjective and язык stays two words: the
        // noun keeps its case and number for the Polish język, which the
        // adjective follows (на польском языке: w języku polskim; учебник
        // русского языка: podręcznik języka rosyjskiego), and the verbs of
        // learning reach it with their own case (учу английский язык: uczę
        // się języka angielskiego).
        if (ok && S == kLangRussian && n == 2 && WordEquals(last, "âzyk"_cp)) {
            const std::string adjective = FoldAccents(w.Lemma, kLangRussian, false);
            if (adjective.ends_with("skij") || adjective.ends_with("ckij")) ok = false;
        }
        // A word of the term that holds text in brackets (прогноз погоды
        // (до 7 дней)) keeps it only as a word of its own.
        for (int k = a + 1; ok && nounTerm && k <= last; ++k)
            if (Word(k).NestedUtterances) ok = false;
        if (ok) {
            const std::string source = JoinedText(a, last, skipped, "", false);
            // The term decides the form's reading: the other lemma's cases
            // are the term's (дне of день, not of дно).
            for (int k = w.Meanings.Count() - 1; k >= 0 && !otherLemma.empty(); --k)
                if (w.Meanings.Item(k).Lemma != otherLemma) w.Meanings.Delete(k);
            const int category = w.Category;
            // The term's cases are its noun's: a phrase has no gender of its
            // own to read them by (буфера is the genitive of буфер too).
            // Every noun reading of the form counts (буфера: the genitive
            // singular and the plural).
            const bool keepCases = nounTerm && w.Meanings.Count() > 0;
            const TRodzaj nounGender = keepCases ? w.Meanings.Item(0).Gender : TRodzaj::None;
            TRodzajCasus nounCases;
            std::string nounCaseString;
            for (int k = 0; keepCases && k < w.Meanings.Count(); ++k)
                if (IsNounCategory(w.Meanings.Item(k).Category))
                    nounCaseString = MergeGenderCases(nounCases, w.Meanings.Item(k).GenderCases);
            // Deleting shifts the later words down: delete at the same index.
            const int at = clitic ? a + 2 : a + 1;
            for (int k = at; k <= last; ++k) WordList.DeleteWord(at);
            const bool capital = w.CapitalisedSource, allCaps = w.AllCapsSource;
            if (LookUpWordAs(a, key, source, category)) {
                WordList.Word(a)->ReadMeaningsGrammar();
                // A label's capital stays with the term (список Набор символов).
                if (nounTerm) {
                    Word(a).CapitalisedSource = capital;
                    Word(a).AllCapsSource = allCaps;
                }
                TZnaczenia& joined = WordList.Word(a)->Meanings;
                for (int k = 0; keepCases && k < joined.Count(); ++k) {
                    joined.Item(k).Gender = nounGender;
                    joined.Item(k).GenderCases = nounCases;
                    joined.Item(k).CaseString = nounCaseString;
                }
            }
            return true;
        }
    }
    if (w.WordClass == kClassNoun && !baseForm && !clitic && otherLemma.empty())
        return TryJoinMultiword(a, clitic, true);
    return false;
}

bool TRegulyZrodla::TryJoinByOtherReading(int a) {
    if (SourceLang() != kLangRussian || !ValidWord(a) || Word(a).WordClass != kClassNoun) return false;
    const TCustomWypSlowo& w = Word(a);
    std::vector<std::string> others;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        if (!m.Lemma.empty() && m.Lemma != w.Lemma && IsNounCategory(m.Category) &&
            std::find(others.begin(), others.end(), m.Lemma) == others.end())
            others.push_back(m.Lemma);
    }
    for (const std::string& lemma : others)
        if (TryJoinMultiword(a, false, false, lemma)) return true;
    return false;
}

void TRegulyZrodla::JoinMultiwordEntries() {
    const TZbiorKlas joinable =
        WordClassBit(kClassNoun) | WordClassBit(kClassVerb) | WordClassBit(kClassAdjective);
    // Joins delete words: the count is read afresh on every round.
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!ClassIn(i, joinable)) continue;
        if (TryJoinMultiword(i, false, false) || TryJoinByOtherReading(i)) continue;
        if (i + 2 < WordList.Count()) TryJoinMultiword(i, true, false);
    }
}

void TRegulyZrodla::SetCaseReadings() {
    const int S = SourceLang();
    for (int i = 0; i < WordList.Count(); ++i) {
        TWypSlowoPl& w = *WordList.Word(i);
        if (S == kLangRussian || IsFiniteVerbCategory(w.Category)) {
            w.MergeNominalGrammar();
        } else if (w.NotFound) {
            // An unknown word ending in a vowel may be an indeclinable name.
            w.CaseString = EndsInVowel(w.Text) ? "123456ABCDEF" : "123456";
        } else if (IsNominalCategory(w.Category)) {
            const TStalyOdczyt fixed = FixedReading(w);
            std::string all;
            bool genderFound = false;
            w.GenderSet = ByteSet{};
            for (int k = 0; k < w.Meanings.Count(); ++k) {
                TZnaczenie& m = w.Meanings.Item(k);
                if (!IsNominalCategory(m.Category)) continue;
                m.CaseString = fixed.Cases ? *fixed.Cases : CaseStringOfType(m.Category, S);
                all = UnionChars(all, m.CaseString, false);
                if (fixed.Gender) {
                    m.Gender = *fixed.Gender;
                } else if (cat::VerbalNouns.Has(m.Category)) {
                    m.Gender = TRodzaj::Neuter;
                } else {
                    std::string code;
                    w.Meanings.MeaningCodeOfClass(S, k, kClassNoun, code);
                    m.Gender = GenderOfCode(code, S, true);
                }
                if (IsKnown(m.Gender)) {
                    w.GenderSet.Add(ToStored(m.Gender));
                    if (!genderFound) w.Gender = m.Gender;
                    genderFound = true;
                }
            }
            w.CaseString = all;
            if (fixed.Gender) w.Gender = *fixed.Gender;
            if (w.Meanings.Count() > 0 &&
                HasWordFlag(w.Meanings.Item(0).NominalFeatures, wf::PluralOnlySource)) {
                w.IncludeFlag(wf::PluralOnlySource);
                w.Number = TLiczba::Plural;
            }
            std::string nounCode, pronounCode;
            w.Meanings.CodeOfClass(S, kClassNoun, nounCode);
            w.Meanings.CodeOfClass(S, kClassPronoun, pronounCode);
            if (nounCode.empty() && !pronounCode.empty()) {
                for (int k = 0; k < w.Meanings.Count(); ++k) {
                    w.Meanings.Item(k).Category = cat::Pronoun;
                    w.Meanings.Item(k).WordClass = kClassPronoun;
                }
                w.Category = cat::Pronoun;
            }
        }
    }
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.CaseString.empty()) continue;
        const bool singular = HasCharOfSet(w.CaseString, ByteSet::Of("1234567"));
        const bool plural = HasCharOfSet(w.CaseString, ByteSet::Of("ABCDEF"));
        w.Number = singular && plural ? TLiczba::None
                   : singular         ? TLiczba::Singular
                   : plural           ? TLiczba::Plural
                                      : w.Number;
    }
}

// Some participles live on as adjectives of their own meaning: удалённый is
// remote, but Файл удалён is what was done to the file (Plik został
// usunięty). Their short forms are the participle's, save with от, which
// keeps the distance (Посёлок удалён от города: Osada jest oddalona od
// miasta). The other way round, уверена and уверены are the short forms of
// уверенный as much as of уверить: they say one is sure (Она уверена, что…:
// Jest pewna, że…), not that someone was assured.
constexpr int kShortParticipleToAdjective = 234 - 94;

// Уверены, что хотите удалить файл?, Вы уверены, что хотите продолжить?: a
// question whether one is sure of a wish asks it in Polish with na pewno
// before the wish (Na pewno chce Pan usunąć plik?); the person, the comma
// and что go with уверены.
bool TRegulyZrodla::ReadRussianSureYouWant(int i) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (!EndsWith("?") || !WordIn(i, "<uveren><uverena><uvereny>"_cp, kAny)) return false;
    const int first = WordIn(i - 1, "<vy><ty>", kAny) ? i - 1 : i;
    if (first != 0 && !WordIn(first - 1, "<.><!><?><:>") && !HasFlag(first, wf::ClauseStart)) return false;
    int k = i + 1;
    if (WordIs(k, ",")) ++k;
    if (!WordIs(k, "čto"_cp, kAny) || !WordInList(k + 1, "<hotet'>"_cp)) return false;
    const bool capital = Word(first).SentenceStart;
    for (int j = first; j < i; ++j) Word(j).Emitted = false;
    for (int j = i + 1; j <= k; ++j) Word(j).Emitted = false;
    Word(i).SetTextAndAnalyse("navernâka"_cp.str());
    if (capital) Word(i).SentenceStart = true;
    return true;
}

// A form in -о that is an adverb and the short neuter of an adjective or a
// participle (открыто, свежо) is the short form where a neuter noun before
// it is what it is said of, with было, будет or nothing between (Окно было
// открыто: Okno było otwarte), and the adverb elsewhere (Он открыто сказал:
// Otwarcie powiedział).
bool TRegulyZrodla::SaidOfNeuterNoun(int i) {
    static const ByteSet kNeuterShortForms{96, 166, 206, 236};
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    auto both = [&](int k) {
        return ClassIs(k, kClassAdverb) && Word(k).Meanings.HasCategoryIn(kNeuterShortForms);
    };
    // Of two such forms the second is said, the first says how (широко открыто).
    if (!both(i) || both(i + 1)) return false;
    // Before a verb it says how (Мясо нужно хорошо прожарить).
    if (ClassIs(i + 1, kClassVerb)) return false;
    int k = i - 1;
    while (ValidWord(k) && (ClassIs(k, kClassAdverb) || WordIn(k, "<bylo><budet><ne>"_cp, kAny))) {
        if (IsRussianModalPredicative(k)) return false;
        --k;
    }
    if (!ValidWord(k) || !IsNounCategory(Word(k).Category) || ClassIs(k - 1, kClassPreposition)) return false;
    // A verb before the noun makes it an object (Распределить содержание
    // равномерно: Rozłóż treść równomiernie).
    for (int v = k - 1; ValidWord(v) && !ClassIs(v, kClassNone); --v)
        if (ClassIs(v, kClassVerb) && !WordIn(v, "<bylo><budet>"_cp, kAny)) return false;
    // The genders come with the readings; the word takes its own later.
    const TZnaczenia& readings = Word(k).Meanings;
    for (int m = 0; m < readings.Count(); ++m)
        if (IsNounCategory(readings.Item(m).Category) && readings.Item(m).Gender == TRodzajRu::Neuter)
            return true;
    return false;
}

void TRegulyZrodla::ReadRussianShortFormsAsParticiples() {
    static const std::string kLexicalised = "<udalënnyj><udalennyj>"_cp;
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (SaidOfNeuterNoun(i)) {
            w.SelectMeaningInCategories(cat::RussianShortForms, false);
            continue;
        }
        if (cat::RussianShortForms.Has(w.Category) && ReadRussianSureYouWant(i)) continue;
        if (cat::RussianShortPassiveParticiples.Has(w.Category) && WordEquals(i, "uverit'"_cp)) {
            // The adjective's entry brings its government too (уверена в
            // этом: pewna tego).
            const int adjective = w.Category - kShortParticipleToAdjective;
            const TZnaczenie& form = w.Meanings.Item(0);
            const TRodzaj gender = form.Gender;
            const TRodzajCasus genderCases = form.GenderCases;
            const TCechySlowa features = form.NominalFeatures;
            const TLiczba number = form.Number;
            if (LookUpWordAs(i, "uverennyj"_cp, "", adjective)) {
                // The form keeps what it says of its subject.
                for (int k = 0; k < w.Meanings.Count(); ++k) {
                    TZnaczenie& m = w.Meanings.Item(k);
                    m.Gender = gender;
                    m.GenderCases = genderCases;
                    m.NominalFeatures = features;
                    m.Number = number;
                }
            } else {
                w.SetCategory(adjective);
                w.ForceEquivalent("pewny *8");
            }
            continue;
        }
        // Before от it says how far, whichever reading the form got: удалён
        // от центра, oddalony od centrum; деревня удалена от города.
        if (WordIs(i + 1, "ot", kAny) &&
            (cat::RussianShortAdjectives.Has(w.Category) ||
             cat::RussianShortPassiveParticiples.Has(w.Category)) &&
            (WordEquals(i, "udalit'"_cp) ||
             InAngleList(FoldAccents(w.Lemma, kLangRussian, false), kLexicalised, false, false))) {
            // The short participle's four forms (удалён … удалены) match
            // the short adjective's in order.
            if (cat::RussianShortPassiveParticiples.Has(w.Category))
                w.SetCategory(w.Category - kShortParticipleToAdjective);
            w.ForceEquivalent("oddalony *8");
            continue;
        }
        if (!cat::RussianShortAdjectives.Has(w.Category) ||
            !InAngleList(FoldAccents(w.Lemma, kLangRussian, false), kLexicalised, false, false))
            continue;
        w.SelectMeaningInCategories(cat::RussianShortPassiveParticiples, false);
    }
}

} // namespace pramik2
