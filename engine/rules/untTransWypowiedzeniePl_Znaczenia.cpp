// SPDX-License-Identifier: GPL-3.0-or-later
// Meaning choice: the reading of each word chosen by its neighbours.
#include "engine/rules/RegulyZnaczen.h"
#include "engine/rules/RuleCategories.h"

#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Numbers.h"
#include "foundation/untUtils_Text.h"

#include <initializer_list>
#include <vector>

namespace pramik2 {

namespace {

using namespace pramik2::literals;

// The alphabet of the Polish number words.
constexpr int kPolishNumberWords = 4;
using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

bool IsNounWordCategory(int c) {
    return IsNounCategory(c) || c == cat::Pronoun || c == cat::PronounOther;
}

// A future auxiliary, the categories of the form that may follow it and the
// category of the compound future they make.
struct TBedeRec {
    std::string Text;
    std::initializer_list<int> Following;
    int Future;
    bool Russian;
};

const TBedeRec* FutureAuxiliary(std::string_view text, bool russian) {
    static const TBedeRec kRows[] = {
        {"będę"_cp, {100, 114, 115}, 136, false},
        {"będziesz"_cp, {100, 114, 115}, 137, false},
        {"będzie"_cp, {100, 114, 115, 116}, 138, false},
        {"będziemy"_cp, {100, 121, 122}, 139, false},
        {"będziecie"_cp, {100, 121, 122}, 140, false},
        {"będą"_cp, {100, 121, 122}, 141, false},
        {"budu", {100}, 136, true},
        {"budeš'"_cp, {100}, 137, true},
        {"budet", {100}, 138, true},
        {"budem", {100}, 139, true},
        {"budete", {100}, 140, true},
        {"budut", {100}, 141, true},
    };
    for (const TBedeRec& r : kRows)
        if (r.Russian == russian && r.Text == text) return &r;
    return nullptr;
}

const std::string kBoundaries = "<i><oraz><lub><albo><,><;><.><:><?><!>";
// The closed classes, whose words open sentences with a capital of place only.
constexpr TZbiorKlas kFunctionWordClasses =
    WordClassBit(kClassAdverb) | WordClassBit(kClassPronoun) | WordClassBit(kClassPreposition) |
    WordClassBit(kClassConjunction) | WordClassBit(kClassParticle) | WordClassBit(kClassDeterminer);
const std::string kCoordination = "<,><i><oraz><tudzież><albo><lub><ani>";
const std::string kClitics =
    "<mnie><mi><mię><mną><ci><ciebie><cię><tobie><tobą><Ciebie><Tobą><Tobie><Ci><jego><go>"
    "<jemu><mu><nim><jej><ją><nią><niego><niemu><nie3><niej><nas><nam><nami><was><wam>"
    "<wami><Was><Wam><Wami><ich><nich><im><nim><je><nimi><nich>"_cp;

// The word's readings looked up afresh for text, its first one taken.
void Reanalyse(TCustomWypSlowo& w, std::string_view text) {
    if (text.empty()) return;
    w.ReanalyseAsKey(text);
    if (w.Meanings.Count() > 0) w.SelectMeaning(0, false);
}

// Replaces best by candidate when candidate is the better reading: best is
// demoted and candidate not, or best is not preferred and candidate is.
void Compete(const TZnaczenia& meanings, int& best, int candidate) {
    if (best < 0) {
        best = candidate;
        return;
    }
    const TZnaczenie& b = meanings.Item(best);
    const TZnaczenie& c = meanings.Item(candidate);
    if ((b.IsDemoted() && !c.IsDemoted()) || (!b.IsPreferred() && c.IsPreferred())) best = candidate;
}

// The index of reading m among meanings; 0 where it is none of them.
int ReadingIndex(TZnaczenia& meanings, const TZnaczenie* m) {
    for (int k = 0; k < meanings.Count(); ++k)
        if (&meanings.Item(k) == m) return k;
    return 0;
}

} // namespace

bool TZapytaniaPl::IsFutureAuxiliaryFor(std::string_view text, int c) {
    const TBedeRec* r = FutureAuxiliary(text, SourceLang() == kLangRussian);
    if (!r) return false;
    for (int f : r->Following)
        if (f == c) return true;
    return false;
}

int TZapytaniaPl::FutureCategoryOf(std::string_view text) {
    const TBedeRec* r = FutureAuxiliary(text, SourceLang() == kLangRussian);
    return r ? r->Future : 0;
}

void TRegulyZnaczen::CoordinationSpan(int i, int& first, int& last) {
    auto passes = [this](int k) { return !ClassIs(k, kClassConjunction) || WordInList(k, kCoordination); };
    first = i;
    while (ValidWord(first - 1) && passes(first - 1)) --first;
    last = i;
    while (ValidWord(last + 1) && passes(last)) ++last;
}

void TRegulyZnaczen::ConjunctionFreeSpan(int i, int& first, int& last) {
    auto stops = [this](int k) { return ClassIs(k, kClassConjunction) || WordInList(k, kCoordination); };
    first = i;
    while (ValidWord(first - 1) && !stops(first - 1)) --first;
    last = i;
    while (ValidWord(last + 1) && !stops(last)) ++last;
}

void TRegulyZnaczen::RetryCapitalisedUnknownWords() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!w.Translatable || !StartsUpper(w.Text)) continue;
        if (w.Meanings.Count() > 0) {
            if (i == 0 && w.SentenceStart && !w.AllCapsSource) RetryFunctionWordAtSentenceStart(i);
            continue;
        }
        const std::string written = w.Text;
        w.SetTextAndAnalyse(LowerCase1250(written));
        for (int k = 0; k < w.Meanings.Count(); ++k)
            if (cat::VerbalForms.Has(w.Meanings.Item(k).Category)) {
                // A verb form read into a capitalised word is taken for a
                // name rather than for the verb.
                w.Meanings.Clear();
                break;
            }
        // So is an adjective read as the noun it is made from: семья
        // Кузнецовых is a surname, not a smith's family.
        if (w.HasFlag(wf::AdjectiveFromNoun)) w.Meanings.Clear();
        if (w.Meanings.Count() == 0) {
            w.Text.clear();
            w.SetTextAndAnalyse(written);
        } else {
            w.IncludeFlag(wf::AsWritten);
            w.IncludeFlag(wf::Untranslated);
            w.IncludeFlag(wf::KeepAsWritten);
            w.Text = written;
        }
    }
}

// A sentence's first word has its capital from its place. Read only as a
// name (the river Tym), it is the function word the same letters spell when
// there is one: "Tym razem", "Tym lepiej".
void TRegulyZnaczen::RetryFunctionWordAtSentenceStart(int i) {
    TCustomWypSlowo& w = Word(i);
    // A name of several words (Sent-Vinsent i Grenadiny) is no function word.
    if (w.Text.find_first_of(" -") != std::string::npos) return;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const std::string& lemma = w.Meanings.Item(k).Lemma;
        if (lemma.empty() || !IsUpperChar(static_cast<unsigned char>(lemma[0]))) return;
    }
    const std::string written = w.Text;
    w.SetTextAndAnalyse(LowerCase1250(written));
    bool function = false;
    for (int k = 0; k < w.Meanings.Count() && !function; ++k)
        function = (WordClassBit(WordClassOfNumber(w.Meanings.Item(k).Category, SourceLang())) &
                    kFunctionWordClasses) != 0;
    // The lower-case text stays: a later rule that reads the word again
    // must not find the name anew; the output takes its capital from the
    // sentence's start.
    if (!function) {
        w.Text.clear();
        w.SetTextAndAnalyse(written);
    }
}

void TRegulyZnaczen::ChooseWordMeaning(int i) {
    if (!ValidWord(i)) return;
    TCustomWypSlowo& w = Word(i);
    if (w.HasFlag(wf::Number)) return;
    // A rare lemma that shares the form with a common one (леса, the
    // scaffolding, in в лесу) is no alternative beside a reading of the
    // common one: the reader would only wonder at it.
    DropLocativeWithoutPreposition(i);
    PreferNounInNounPhrase(i);
    for (int k = 0; k < w.Meanings.Count() && !TakeRareGenitiveNoun(i); ++k) {
        if (w.Meanings.Item(k).IsDemoted()) continue;
        const std::string common = w.Meanings.Item(k).Lemma;
        for (int j = w.Meanings.Count() - 1; j >= 0; --j)
            if (w.Meanings.Item(j).Lemma != common &&
                (w.Meanings.Item(j).Priority == kPriorityRareHomograph ||
                 (w.Meanings.Item(j).Priority == kPriorityRarePrepositional && !RarePrepositionalStays(i))))
                w.Meanings.Delete(j);
        break;
    }
    // Both languages write names with a capital: a word written in lower
    // case (августа, лука, мая) is not the name the same letters spell, and
    // one capitalised inside a sentence (в Сахаре) is the name first.
    auto named = [&](int k) {
        const std::string& lemma = w.Meanings.Item(k).Lemma;
        return !lemma.empty() && IsUpperChar(static_cast<unsigned char>(lemma[0]));
    };
    const bool capital = w.CapitalisedSource || w.AllCapsSource || w.EachWordCapitalised || w.SentenceStart ||
                         (!w.Text.empty() && IsUpperChar(static_cast<unsigned char>(w.Text[0])));
    int firstNamed = -1, firstCommon = -1;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        int& first = named(k) ? firstNamed : firstCommon;
        if (first < 0) first = k;
    }
    if (firstNamed >= 0 && firstCommon >= 0) {
        if (!capital) {
            for (int k = w.Meanings.Count() - 1; k >= 0; --k)
                if (named(k)) w.Meanings.Delete(k);
        } else if (w.CapitalisedSource && !w.SentenceStart && !w.AllCapsSource && firstNamed > 0) {
            w.Meanings.Move(firstNamed, 0);
        }
    }
    if (w.Meanings.Count() == 0)
        w.SelectMeaning(-1, false);
    else if (w.Meanings.Count() == 1)
        w.SelectMeaning(0, false);
    else
        ChooseMeaningInContext(i);
}

void TRegulyZnaczen::ChooseMeaningInContext(int w) {
    TCustomWypSlowo& word = Word(w);

    if (WordIs(w, "należy"_cp)) {
        word.SelectMeaningByLemma(rules::RuleKeyText("należeć", kLangPolish), false);
        return;
    }
    if (WordIs(w, "je")) {
        word.SelectMeaningByLemma(rules::RuleKeyText("je", kLangPolish), false);
        return;
    }
    if (ChooseRussianEstMeaning(w) || ChooseRussianStatMeaning(w) || ChooseAdverbOfItsOwn(w)) return;
    DropPostpositionTemu(w);
    if (ChoosePossessiveOrImperative(w) || ChooseDeterminerBeforeNoun(w) ||
        ChoosePrepositionOrInterjection(w) || ChoosePrepositionOrAdverb(w) || ChooseMozeMeaning(w))
        return;
    if (const int predicative = PredicativeOfEto(w); predicative >= 0) {
        word.SelectMeaning(predicative, false);
        return;
    }
    ChooseNounOrVerb(w);
}

// есть is the infinitive "eat" and the present of быть. It is the
// infinitive where a verb or a predicative of its clause stands before it
// to govern it (будем есть, хочу есть, нечего есть); elsewhere it says
// that something is there (у них есть билет, внутри есть карман, если
// есть вопросы). The other reading goes with the choice: offered beside
// it, it read «jedzą {są}».
bool TRegulyZnaczen::ChooseRussianEstMeaning(int w) {
    TCustomWypSlowo& word = Word(w);
    TZnaczenia& ms = word.Meanings;
    const int p = w - 1;
    if (SourceLang() == kLangRussian && WordIs(w, "est'", TWordMatch::IgnoreCase)) {
        const std::string be(rules::RuleKeyText("byt'", kLangRussian));
        int eat = -1, exists = -1;
        for (int k = 0; k < ms.Count(); ++k) {
            const bool infinitive = ms.Item(k).Category == cat::Infinitive;
            if (eat < 0 && infinitive && ms.Item(k).Lemma != be) eat = k;
            if (exists < 0 && !infinitive && ms.Item(k).Lemma == be) exists = k;
        }
        if (eat >= 0 && exists >= 0) {
            bool governed = false;
            for (int k = p; ValidWord(k) && !governed; --k) {
                if (ClassIs(k, kClassConjunction) || WordIn(k, "<,><;><.><:><?><!><->")) break;
                governed = CategoryIn(k, cat::InfinitiveAndFiniteForms) ||
                           WordIn(k, "<možno><nel'zâ><nado><nužno><pora><nečego><nekogda>"_cp,
                                  TWordMatch::IgnoreCase);
            }
            const std::string lemma = ms.Item(governed ? eat : exists).Lemma;
            const int category = ms.Item(governed ? eat : exists).Category;
            for (int k = ms.Count() - 1; k >= 0; --k)
                if (ms.Item(k).Lemma != lemma || (!governed && ms.Item(k).Category != category)) ms.Delete(k);
            word.SelectMeaning(0, false);
            return true;
        }
    }
    return false;
}

// стать is the infinitive "become" in all but a few texts; the noun (a
// build, a figure) stands after its adjective or a preposition (хорошая
// стать, под стать).
bool TRegulyZnaczen::ChooseRussianStatMeaning(int w) {
    TCustomWypSlowo& word = Word(w);
    TZnaczenia& ms = word.Meanings;
    const int p = w - 1;
    if (SourceLang() == kLangRussian && WordIs(w, "stat'", TWordMatch::IgnoreCase)) {
        int verb = -1, noun = -1;
        for (int k = 0; k < ms.Count(); ++k) {
            if (verb < 0 && ms.Item(k).Category == cat::Infinitive) verb = k;
            if (noun < 0 && cat::NounForms.Has(ms.Item(k).Category)) noun = k;
        }
        if (verb >= 0 && noun >= 0) {
            const bool nounHere = ClassIn(p, WordClassBit(kClassAdjective) | WordClassBit(kClassPreposition));
            const int keep = nounHere ? noun : verb;
            ms.Move(keep, 0);
            while (ms.Count() > 1) ms.Delete(1);
            word.SelectMeaning(0, false);
            return true;
        }
    }
    return false;
}

// An adverb that is a headword of its own and the comparative of
// another (więcej of dużo, później of późno, wcześniej of wcześnie) is
// its own word: read as the other, it comes out in the positive
// (много, поздно, рано).
bool TRegulyZnaczen::ChooseAdverbOfItsOwn(int w) {
    TCustomWypSlowo& word = Word(w);
    TZnaczenia& ms = word.Meanings;
    const std::string own = FoldAccents(LowerCase1250(word.Text), SourceLang(), false);
    int self = -1;
    bool adverbs = true;
    for (int k = 0; k < ms.Count(); ++k) {
        adverbs = adverbs && ms.Item(k).Category == cat::Adverb;
        if (self < 0 && FoldAccents(ms.Item(k).Lemma, SourceLang(), false) == own) self = k;
    }
    if (adverbs && self >= 0) {
        word.SelectMeaning(self, false);
        while (ms.Count() > 1) ms.Delete(1);
        return true;
    }
    return false;
}

// temu is also the postposition "ago" and czemu the adverb "why", each
// a lemma of its own that the index puts first. After dzięki or a
// preposition of the dative they are the pronouns (dzięki temu:
// благодаря этому, not «тому назад»; dzięki czemu: благодаря чему), and
// temu is also after a verb, past its się (nie dziwię się temu), where
// czemu still asks why (nie wiem czemu).
void TRegulyZnaczen::DropPostpositionTemu(int w) {
    TZnaczenia& ms = Word(w).Meanings;
    const int p = w - 1;
    if (SourceLang() == kLangPolish && WordIn(w, "<temu><czemu>", TWordMatch::IgnoreCase)) {
        const bool dative = WordIn(p, "<dzięki><ku><przeciw><przeciwko><wbrew><naprzeciw><naprzeciwko>"_cp,
                                   TWordMatch::IgnoreCase);
        const int governor = WordIs(p, "się"_cp) ? p - 1 : p;
        const bool temu = WordIs(w, "temu", TWordMatch::IgnoreCase);
        if (dative || (temu && CategoryIn(governor, cat::PersonalVerbForms | ByteSet{cat::Infinitive}))) {
            const std::string own = temu ? "temu" : "czemu";
            for (int k = ms.Count() - 1; k >= 0; --k)
                if (ms.Item(k).Lemma == own && ms.Count() > 1) ms.Delete(k);
        }
    }
}

// tego and temu are forms of the pronoun to and of the determiner ten,
// этого, этому, этим and этом of это and этот: before a noun or an
// adjective they are the determiner, the reading with an adjective's
// category (do tego telefonu: до этого телефона; этим летом: tego lata),
// elsewhere the pronoun (z tego, co pamiętam; об этом).
bool TRegulyZnaczen::ChooseDeterminerBeforeNoun(int w) {
    TCustomWypSlowo& word = Word(w);
    TZnaczenia& ms = word.Meanings;
    const int n = w + 1;
    if (WordIn(w, SourceLang() == kLangRussian ? "<ětogo><ětomu><ětim><ětom>"_cp.view() : "<tego><temu>",
               TWordMatch::IgnoreCase) &&
        ValidWord(n) && Word(n).Meanings.HasCategoryIn(cat::NounForms | cat::AdjectiveForms)) {
        const int determiner = ms.FindCategoryIn(cat::AdjectiveForms);
        if (determiner >= 0) {
            word.SelectMeaning(determiner, false);
            return true;
        }
    }
    return false;
}

// A word that is a preposition and an interjection (о, o) is the
// preposition when a word follows it (о работе), the interjection before
// punctuation or at the end (О, как красиво!).
bool TRegulyZnaczen::ChoosePrepositionOrInterjection(int w) {
    TCustomWypSlowo& word = Word(w);
    TZnaczenia& ms = word.Meanings;
    const int n = w + 1;
    const int preposition = ms.FindCategoryIn(ByteSet{cat::Preposition}),
              interjection = ms.FindCategoryIn(ByteSet{cat::Interjection});
    if (preposition >= 0 && interjection >= 0) {
        const bool followed = ValidWord(n) && !WordIn(n, "<,><.><!><?><;><:><-><...>");
        word.SelectMeaning(followed ? preposition : interjection, false);
        return true;
    }
    return false;
}

// A word that is a preposition and an adverb (после: po, potem) is the
// preposition before a noun phrase (после этого урока: po tej lekcji, после
// обеда), the adverb elsewhere (а после мы пошли домой: potem).
bool TRegulyZnaczen::ChoosePrepositionOrAdverb(int w) {
    TCustomWypSlowo& word = Word(w);
    TZnaczenia& ms = word.Meanings;
    const int n = w + 1;
    const int preposition = ms.FindCategoryIn(ByteSet{cat::Preposition}),
              adverb = ms.FindCategoryIn(ByteSet{cat::Adverb});
    if (preposition < 0 || adverb < 0 || !ValidWord(n)) return false;
    // A subject pronoun starts what follows (а после мы пошли: a potem
    // poszliśmy), no phrase the word governs.
    const TZnaczenia& next = Word(n).Meanings;
    if ((!next.HasCategoryIn(cat::NounForms | cat::AdjectiveForms) && !ClassIs(n, kClassPronoun) &&
         !ClassIs(n, kClassNumeral)) ||
        WordIn(n, "<â><ty><on><ona><ono><my><vy><oni><ja><wy>"_cp, TWordMatch::IgnoreCase))
        return false;
    word.SelectMeaning(preposition, false);
    return true;
}

// może, может быть and быть может: the reading the words around ask for (a
// preposition before it, a verb in its stretch, an infinitive, a negation).
// A sentence-initial capital does not change the word.
bool TRegulyZnaczen::ChooseMozeMeaning(int w) {
    TCustomWypSlowo& word = Word(w);
    TZnaczenia& ms = word.Meanings;
    const int p = w - 1, n = w + 1;
    const bool moze = WordIs(w, "może"_cp, TWordMatch::IgnoreCase);
    if (moze || WordIn(w, "<možet byt'><byt' možet>"_cp, TWordMatch::IgnoreCase)) {
        const std::string second =
            moze ? std::string(rules::RuleKeyText("może2", kLangPolish)) : LowerCase1250(word.Text) + "2";
        if (ClassIs(p, kClassPreposition)) {
            Reanalyse(word, second);
            return true;
        }
        bool infinitive = false;
        auto scan = [&](int k, int step) {
            while (ValidWord(k) && !ClassIs(k, kClassConjunction) && !WordInList(k, kBoundaries) &&
                   !CategoryIn(k, cat::VerbForms)) {
                // An infinitive after może is its own (Czy może mi pani
                // powiedzieć, o której...): a verb past it is another's.
                if (CategoryIs(k, cat::Infinitive)) {
                    infinitive = true;
                    if (step > 0) return false;
                }
                k += step;
            }
            return CategoryIn(k, cat::VerbForms);
        };
        if (scan(p, -1) || scan(n, 1)) {
            Reanalyse(word, second);
            return true;
        }
        if (!moze) {
            word.SelectMeaning(0, false);
            return true;
        }
        if (infinitive || WordIs(p, "nie")) {
            Reanalyse(word, rules::RuleKeyText("może1", kLangPolish));
            for (int k = 0; k < ms.Count(); ++k) ms.Item(k).Category = cat::Present3Sg;
            word.SetCategory(cat::Present3Sg);
        } else {
            Reanalyse(word, rules::RuleKeyText("może3", kLangPolish));
            word.PersonOverride = 3;
            word.FormCode = 1;
            word.TenseOverride = 1;
        }
        return true;
    }
    return false;
}

// A word read as a noun (or another nominal) and as a finite verb: the reading
// its neighbours and its agreement ask for.
void TRegulyZnaczen::ChooseNounOrVerb(int w) {
    TCustomWypSlowo& word = Word(w);
    TZnaczenia& ms = word.Meanings;
    const int p = w - 1, n = w + 1;
    // Classify the readings.
    int N = -1, V = -1, other = -1, nounFirst = -1;
    for (int k = 0; k < ms.Count(); ++k) {
        const TZnaczenie& m = ms.Item(k);
        const int c = m.Category;
        const bool nominal = cat::NounAndQuantifierForms.Has(c) || cat::AdjectiveForms.Has(c) ||
                             cat::VerbalNouns.Has(c) || cat::RussianNumerals.Has(c) ||
                             (c >= 0 && c <= 255 && ParticipleCategories.Has(c));
        if (nominal) {
            Compete(ms, N, k);
            if (nounFirst < 0 && IsNounCategory(c)) nounFirst = k;
        } else if (IsFiniteVerbCategory(c)) {
            Compete(ms, V, k);
        } else if (m.IsPreferred()) {
            other = k;
        }
    }
    auto preferred = [&](int k) { return k >= 0 && ms.Item(k).IsPreferred(); };
    auto select = [&](int k) { word.SelectMeaning(k < 0 ? 0 : k, false); };

    if (N < 0 || V < 0 || (other >= 0 && (!preferred(V) || !preferred(N)))) {
        if (N >= 0 && V >= 0) select(preferred(N) ? N : preferred(V) ? V : other);
        // A noun the index puts above the other reading (pomocy: the noun
        // pomoc before the cry for help) stays first, but for a word that
        // opens the sentence alone (Pomocy!).
        else if (N >= 0 && other >= 0 && ms.Item(N).Priority > ms.Item(other).Priority &&
                 !(!ValidWord(p) && (!ValidWord(n) || WordIn(n, "<,><.><!><?><;>"))))
            select(N);
        else
            select(other);
        return;
    }

    // Indexes move when a reading is selected; keep the readings themselves.
    TZnaczenie* nMeaning = &ms.Item(N);
    TZnaczenie* vMeaning = &ms.Item(V);
    if (NounOrVerbByNeighbours(w, nMeaning, vMeaning)) return;
    const TZnaczenie* chosen = NounOrVerbByAgreement(w, nMeaning, vMeaning, nounFirst);
    select(chosen ? ReadingIndex(ms, chosen) : 0);
}

// The noun reading chosen: the verb readings preferred so far give way.
void TRegulyZnaczen::TakeNounReading(int w, TZnaczenie* noun) {
    TZnaczenia& ms = Word(w).Meanings;
    noun->Priority = kPriorityTop;
    for (int k = 0; k < ms.Count(); ++k)
        if (IsFiniteVerbCategory(ms.Item(k).Category) && ms.Item(k).IsPreferred())
            ms.Item(k).Priority = kPriorityNeutral;
    Word(w).SelectMeaning(ReadingIndex(ms, noun), false);
}

// The verb reading chosen over the noun.
void TRegulyZnaczen::TakeVerbReading(int w, TZnaczenie* noun, TZnaczenie* verb) {
    if (noun->IsPreferred()) noun->Priority = kPriorityNeutral;
    verb->Priority = kPriorityTop;
    Word(w).SelectMeaning(ReadingIndex(Word(w).Meanings, verb), false);
}

// The noun or the verb as the words around tell it: a preposition or an
// agreeing modifier before it, another verb in its stretch, a się, a subject
// pronoun, a negation. Whether they told it.
bool TRegulyZnaczen::NounOrVerbByNeighbours(int w, TZnaczenie* nMeaning, TZnaczenie* vMeaning) {
    TCustomWypSlowo& word = Word(w);
    const int p = w - 1, n = w + 1;
    // After a preposition: the noun.
    if (w > 0 && ClassIs(p, kClassPreposition)) {
        TakeNounReading(w, nMeaning);
        return true;
    }
    // Preposition, agreeing modifier, noun.
    if (w > 1 && (CategoryIn(p, cat::AdjectiveForms) || CategoryIn(p, cat::Participles)) &&
        ClassIs(w - 2, kClassPreposition) && IsNounCategory(nMeaning->Category)) {
        std::string cases = CaseStringOfForm(p, "", nMeaning->Gender, Word(p).Category);
        cases = CommonChars(cases, nMeaning->CaseString);
        cases = CommonChars(cases, AddPluralCaseCodes(Word(w - 2).CaseString));
        if (!cases.empty()) {
            TakeNounReading(w, nMeaning);
            return true;
        }
    }
    // Another verb in the same stretch makes this word the noun.
    {
        int first = 0, last = 0;
        ConjunctionFreeSpan(w, first, last);
        // A relative clause closed by the comma before the word has its own
        // verb (Samochody, które kupiłem, były drogie: były is the verb).
        if (SourceLang() == kLangPolish && WordIs(p, ",")) {
            int c = p - 1;
            while (c > first && !WordIs(c, ",")) --c;
            const int r = ClassIs(c + 1, kClassPreposition) ? c + 2 : c + 1;
            if (WordIs(c, ",") && r < p &&
                WordIn(
                    r,
                    "<który><która><które><którego><któremu><którym><której><którą><którzy><których><którymi>"_cp,
                    TWordMatch::IgnoreCase))
                first = w;
        }
        for (int k = first; k <= last; ++k) {
            if (k == w) continue;
            const bool verb = CategoryIn(k, cat::VerbForms);
            if (!verb && !ClassIs(k, kClassConjunction) && !WordInList(k, kBoundaries)) continue;
            if (IsFutureAuxiliaryFor(Word(k).Text, vMeaning->Category) ||
                IsFutureAuxiliaryFor(word.Text, Word(k).Category))
                continue;
            if (verb) {
                if (nMeaning->Priority == vMeaning->Priority) {
                    vMeaning->Priority = kPriorityNeutral;
                    nMeaning->Priority = kPriorityTop;
                    word.SelectMeaning(ReadingIndex(word.Meanings, nMeaning), false);
                } else if (nMeaning->Priority < vMeaning->Priority) {
                    word.SelectMeaning(ReadingIndex(word.Meanings, vMeaning), false);
                } else {
                    word.SelectMeaning(ReadingIndex(word.Meanings, nMeaning), false);
                }
                return true;
            }
            break;
        }
    }
    // A reflexive "się" that belongs to this word.
    {
        int g = SkipWords(p, kClitics, true);
        bool before = true;
        if (!WordIs(g, "się"_cp)) {
            g = SkipWords(n, kClitics, false);
            before = false;
        }
        if (WordIs(g, "się"_cp)) {
            ByteSet participles = cat::ActiveParticiples;
            participles.AddRange(181, 189);
            const int beyond = before ? SkipWords(g - 1, kClitics, true) : SkipWords(g + 1, kClitics, false);
            if (!Word(g - 1).Meanings.HasCategoryIn(participles) &&
                !CategoryIn(beyond, cat::InfinitiveAndVerbForms)) {
                TakeVerbReading(w, nMeaning, vMeaning);
                return true;
            }
        }
    }
    if (PronounSubjectTakesTheVerb(w, vMeaning->Person)) {
        TakeVerbReading(w, nMeaning, vMeaning);
        return true;
    }
    // Negation before a word not governed by a preposition.
    if (WordIs(p, "nie") && !ClassIs(p - 1, kClassPreposition)) {
        TakeVerbReading(w, nMeaning, vMeaning);
        return true;
    }
    return false;
}

// The noun or the verb by agreement: a preferred other reading, a subject in
// the nominative beside it, an adjective before it that agrees with the noun.
// nullptr where nothing decides.
const TZnaczenie* TRegulyZnaczen::NounOrVerbByAgreement(int w, TZnaczenie* nMeaning, TZnaczenie* vMeaning,
                                                        int nounFirst) {
    TZnaczenia& ms = Word(w).Meanings;
    const int p = w - 1, n = w + 1;
    int other = -1;
    if (!(nMeaning->IsPreferred() && vMeaning->IsPreferred()))
        for (int k = 0; k < ms.Count(); ++k)
            if (ms.Item(k).IsPreferred()) {
                other = k;
                break;
            }
    const TZnaczenie* chosen = nullptr;
    const int person = vMeaning->Person;
    auto otherFiniteVerb = [&](bool samePerson, int& at) {
        int first = 0, last = 0;
        CoordinationSpan(w, first, last);
        for (int k = first; k <= last; ++k) {
            if (k == w || !IsFiniteVerbCategory(Word(k).Category)) continue;
            if (samePerson && !Word(k).Meanings.CombinedCodeSet().Has(person)) continue;
            at = k;
            return true;
        }
        return false;
    };
    if (WordIn(w, "<były><była><byli>"_cp)) {
        chosen = vMeaning;
    } else if (other >= 0) {
        chosen = &ms.Item(other);
    } else if ((vMeaning->Category == cat::Past3SgFem || vMeaning->Category == cat::Past3PlPersonal ||
                vMeaning->Category == cat::Past3PlOther) &&
               cat::PassiveParticiplesNom.Has(nMeaning->Category)) {
        chosen = vMeaning;
    } else if (person == 3 && nMeaning->CaseString.find('1') != std::string::npos) {
        std::string agree = CaseStringOfForm(n, Word(n).Text, nMeaning->Gender, Word(n).Category);
        if (agree.empty()) agree = CaseStringOfForm(p, Word(p).Text, nMeaning->Gender, Word(p).Category);
        if (HaveCommonChar(agree, nMeaning->CaseString)) {
            chosen = nMeaning;
        } else {
            int cand = SkipNegationAndAdverbs(p, true);
            if (Word(cand).CaseString.find('1') == std::string::npos) cand = SkipNegationAndAdverbs(n, false);
            if (ValidWord(cand) && Word(cand).CaseString.find('1') != std::string::npos) {
                int at = -1;
                if (!otherFiniteVerb(true, at)) {
                    chosen = vMeaning;
                } else if (at > w) {
                    for (int j = (cand > w ? cand : w) + 1; j < at; ++j)
                        if (!ClassIs(j - 1, kClassPreposition) &&
                            Word(j).CaseString.find('1') != std::string::npos) {
                            chosen = vMeaning;
                            break;
                        }
                }
            }
        }
    } else if (person == 6 && nMeaning->CaseString.find('5') != std::string::npos) {
        int cand = SkipNegationAndAdverbs(p, true);
        if (!ValidWord(cand)) cand = SkipNegationAndAdverbs(n, false);
        int at = -1;
        if (Word(cand).CaseString.find('A') != std::string::npos && !otherFiniteVerb(false, at))
            chosen = vMeaning;
    }
    if (!chosen && nounFirst >= 0 && nMeaning == &ms.Item(nounFirst) &&
        (CategoryIn(p, cat::AdjectiveForms) || CategoryIn(p, ParticipleCategories)) &&
        Word(p).Meanings.Count() > 0) {
        const TRodzajCasus& pCases = Word(p).Meanings.Item(0).GenderCases;
        if (!IntersectGenderCases(nMeaning->GenderCases, pCases).empty()) {
            const int before = p - 1;
            if (!CategoryIn(before, cat::NounForms) && !CategoryIn(before, cat::VerbalNouns))
                chosen = nMeaning;
            else if (Word(before).Meanings.Count() > 0 &&
                     IntersectGenderCases(Word(before).Meanings.Item(0).GenderCases, pCases).empty())
                chosen = nMeaning;
        }
    }
    return chosen;
}

void TRegulyZnaczen::ResolveSalutationDrogi() {
    for (int i = 0; i < WordList.Count(); ++i) {
        const bool drogi = WordIs(i, rules::RuleKeyText("drogi", kLangPolish));
        const bool droga = WordIs(i, "droga");
        if (!drogi && !droga) continue;
        bool salutation = Word(i).SentenceStart && ValidWord(i + 1) && StartsUpper(Word(i + 1).Text);
        if (drogi)
            salutation = salutation || WordIn(i - 1, "<mój><nasz>"_cp) ||
                         WordIn(i + 1, "<mój><nasz><Panie><panie>"_cp);
        else
            salutation =
                salutation || WordIn(i - 1, "<moja><nasza>") || WordIn(i + 1, "<moja><nasza><Pani><pani>");
        salutation =
            salutation || (ValidWord(i + 1) && InAngleList(Word(i + 1).CaseString, "<7><57>", false, false));
        if (!salutation) continue;
        TCustomWypSlowo& w = Word(i);
        for (int k = 0; k < w.Meanings.Count(); ++k) {
            if (w.Meanings.Item(k).WordClass != kClassAdjective) continue;
            w.SelectMeaning(k, false);
            // The dictionary's marks of preferred equivalents are left as they
            // are: they name the best equivalent of each sense in the target
            // language, which the salutation does not change.
            for (int j = 1; j < w.Meanings.Count(); ++j)
                if (w.Meanings.Item(j).IsPreferred()) w.Meanings.Item(j).Priority = kPriorityNeutral;
            break;
        }
    }
}

namespace {

// The first word of the first sense of a reading's first sub-record of its
// word class, empty for none.
std::string FirstEquivalent(const TZnaczenie& m, int language) {
    for (int k = 0; k < m.Entry.SubRecords.Count(); ++k) {
        const TTransSlownikPodrekord* r = m.Entry.SubRecords.GetItem(k);
        if (!r || WordClassOfCode(r->Code, language, false, true) != m.WordClass) continue;
        const TTransSlownikZnaczenie* sense = r->Senses.GetItem(0);
        return sense && !sense->Words.empty() ? sense->Words.front() : std::string();
    }
    return {};
}

// Whether a word's noun reading is its adjective used as a noun: both
// translate alike (polski, the language: польский).
bool NounOfAdjective(const TZnaczenie& noun, const TZnaczenie& adjective, int language) {
    const std::string word = FirstEquivalent(noun, language);
    return !word.empty() && word == FirstEquivalent(adjective, language);
}

} // namespace

void TRegulyZnaczen::PreferAdjectiveBeforeNoun() {
    // After a degree adverb (bardzo stary, очень старый) or the copula
    // (jest stary) a word that is a noun and an adjective is the adjective.
    static const std::string kDegree =
        "<bardzo><zbyt><za><tak><taki><całkiem><dość><dosyć><niezwykle><strasznie><očen'><sliškom><tak>"
        "<dovol'no><sovsem><ves'ma>"_cp;
    const bool russian = SourceLang() == kLangRussian;
    auto predicative = [&](int i) {
        int k = i - 1;
        while (ValidWord(k) && WordIn(k, russian ? std::string_view("<ne>") : "<nie><się>"_cp.view(),
                                      TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            --k;
        if (WordIn(k, kDegree, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return true;
        if (!ValidWord(k)) return false;
        const std::string lemma = russian ? FoldAccents(Word(k).Lemma, kLangRussian, false) : Word(k).Lemma;
        // The verbs of staying and seeming link a predicate as the copula
        // does (Parking pozostał stary: Стоянка осталась старой).
        return lemma == (russian ? "byt'" : "być"_cp.str()) ||
               (!russian && InAngleList(lemma, "<zostać><pozostać><zostawać><pozostawać><wydawać><okazać>"_cp,
                                        false, false));
    };
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        int noun = -1, adjective = -1;
        for (int k = 0; k < w.Meanings.Count(); ++k) {
            const TZnaczenie& m = w.Meanings.Item(k);
            auto take = [&](int& best) {
                if (best < 0 || (!w.Meanings.Item(best).IsPreferred() && m.IsPreferred())) best = k;
            };
            if (cat::NounForms.Has(m.Category))
                take(noun);
            else if (cat::AdjectiveForms.Has(m.Category))
                take(adjective);
        }
        if (noun < 0 || adjective < 0) continue;
        if (russian && WordIs(i, "tom", TWordMatch::IgnoreCase) &&
            (ClassIs(i - 1, kClassPreposition) ||
             WordIn(i - 1, "<v><o><ob><na><pri>",
                    TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))) {
            // After a preposition том is the locative of тот (о том, что; в
            // том доме), not the noun (a volume) in the nominative.
            w.SelectMeaning(adjective, false);
            WordList.Word(i)->MergeNominalGrammar();
            continue;
        }
        const bool beforeNoun = ValidWord(i + 1) && IsNounWordCategory(Word(i + 1).Category);
        // A degree word makes it the adjective even where the noun is the
        // commoner reading (tak płytka, że…: такая мелкая); after a
        // preposition with no noun or adjective to follow it is the noun
        // (na święta: на праздники).
        if (!russian && !beforeNoun &&
            WordIn(i - 1, kDegree, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) {
            w.SelectMeaning(adjective, false);
            continue;
        }
        // An ordinal stays one (o trzeciej is the hour, not a third), and a
        // pronoun keeps its own reading (z tego).
        if (!russian && ClassIs(i - 1, kClassPreposition) && !beforeNoun &&
            !(ValidWord(i + 1) && cat::AdjectiveForms.Has(Word(i + 1).Category)) &&
            OrdinalWordsValue(w.Meanings.Item(adjective).Lemma, kPolishNumberWords) <= 0 &&
            !InAngleList(w.Meanings.Item(noun).Lemma, "<to><tamto><co><coś><nic><wszystko>"_cp, false,
                         false)) {
            w.SelectMeaning(noun, false);
            WordList.Word(i)->MergeNominalGrammar();
            continue;
        }
        // A Polish adjective may follow the noun it classifies (pies polski,
        // wino francuskie, języka rosyjskiego): a word whose noun is that
        // adjective used as a noun (polski, the language; chory, a patient)
        // is the adjective where it agrees with the noun before it
        // (nauczyciel angielskiego, of another case, keeps the language).
        // A noun of a meaning of its own (zmienna, a variable; złoty, the
        // coin; dane, data) may well be that noun's genitive.
        if (!russian && !beforeNoun && ValidWord(i - 1) && ClassIs(i - 1, kClassNoun) &&
            cat::NounForms.Has(Word(i - 1).Category) &&
            NounOfAdjective(w.Meanings.Item(noun), w.Meanings.Item(adjective), SourceLang())) {
            const TCustomWypSlowo& before = Word(i - 1);
            const std::string cases =
                CaseStringOfForm(i, w.Text, before.Gender, w.Meanings.Item(adjective).Category);
            if (HaveCommonChar(cases, before.CaseString)) {
                w.SelectMeaning(adjective, false);
                continue;
            }
        }
        if (w.Meanings.Item(noun).IsPreferred() != w.Meanings.Item(adjective).IsPreferred()) continue;
        if (predicative(i) && !beforeNoun) {
            w.SelectMeaning(adjective, false);
            if (russian) WordList.Word(i)->MergeNominalGrammar();
            continue;
        }
        if (!ValidWord(i + 1) || !IsNounWordCategory(Word(i + 1).Category)) continue;
        const TCustomWypSlowo& next = Word(i + 1);
        const std::string cases =
            CaseStringOfForm(i, w.Text, next.Gender, w.Meanings.Item(adjective).Category);
        if (!HaveCommonChar(cases, next.CaseString)) continue;
        w.SelectMeaning(adjective, false);
        if (SourceLang() == kLangRussian) WordList.Word(i)->MergeNominalGrammar();
    }
    if (SourceLang() == kLangRussian) {
        ChooseRussianStoitByPrice();
        return;
    }
    ChoosePolishRokOrLato();
    PreferPolishAdverbOverNoun();
}

// стоит and стоят are forms of both стоять and стоить; a price
// beside them (сколько стоит, стоит сто рублей, стоит дорого) makes
// them стоить.
void TRegulyZnaczen::ChooseRussianStoitByPrice() {
    static const std::string kCurrency =
        "<rubl'><rublâ><rublej><dollar><dollara><dollarov><evro><zlotyj><zlotyh><kopejki><kopeek>"_cp;
    static const std::string kPrice = "<skol'ko><dorogo><deševo><nedorogo><dorože><deševle>"_cp;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<stoit><stoât>"_cp, TWordMatch::IgnoreCase) || Word(i).Lemma == "stoit'") continue;
        // A pronoun subject may stand between (сколько это стоит).
        if (WordIn(i - 1, kPrice, TWordMatch::IgnoreCase) ||
            (ClassIs(i - 1, kClassPronoun) && WordIn(i - 2, kPrice, TWordMatch::IgnoreCase)) ||
            WordIn(i + 1, kPrice, TWordMatch::IgnoreCase) ||
            ((ClassIs(i + 1, kClassNumeral) || (ValidWord(i + 1) && Word(i + 1).HasFlag(wf::Number))) &&
             WordIn(i + 2, kCurrency, TWordMatch::IgnoreCase))) {
            // Looked up as a key, the word keeps the person of its form.
            TCustomWypSlowo& w = Word(i);
            const int c = w.Category;
            Reanalyse(w, rules::RuleKeyText("stoit'", kLangRussian));
            for (int k = 0; k < w.Meanings.Count(); ++k) w.Meanings.Item(k).Category = c;
            w.SetCategory(c);
        }
    }
}

// The plural of rok is the plural of lato: after a number or a word of
// quantity it counts years (pięć lat, trzy lata, kilka lat), and so do
// lata temu and the plural's other cases (po latach, z latami); the
// summer is the singular lata after a singular determiner (tego lata).
void TRegulyZnaczen::ChoosePolishRokOrLato() {
    auto keepOnly = [&](int i, std::string_view lemma) {
        if (Word(i).SelectMeaningByLemma(lemma, false))
            while (Word(i).Meanings.Count() > 1) Word(i).Meanings.Delete(1);
    };
    for (int i = 0; i < WordList.Count(); ++i) {
        const bool lat = WordIs(i, "lat", TWordMatch::IgnoreCase),
                   lata = WordIs(i, "lata", TWordMatch::IgnoreCase);
        const bool counted =
            ClassIs(i - 1, kClassNumeral) || (ValidWord(i - 1) && Word(i - 1).HasFlag(wf::Number)) ||
            WordIn(i - 1, "<kilka><parę><ile><wiele><kilkanaście><kilkadziesiąt><ostatnie>"_cp,
                   TWordMatch::IgnoreCase);
        if ((lat || lata) && counted) {
            keepOnly(i, "rok");
        } else if (
            lata &&
            WordIn(
                i - 1,
                "<tego><tamtego><całego><zeszłego><ubiegłego><przyszłego><tegorocznego><każdego><do><od><podczas>"_cp,
                TWordMatch::IgnoreCase)) {
            keepOnly(i, "lato");
        } else if ((lata && WordIs(i + 1, "temu")) ||
                   WordIn(i, "<latach><latami><latom>", TWordMatch::IgnoreCase)) {
            keepOnly(i, "rok");
        }
    }
}

// A Polish form that is both a neuter noun and an adverb (zimno, jutro)
// is the adverb unless a word that only a noun goes with stands before
// it: bardzo zimno, jest zimno, zrobiło się zimno, przyjdę jutro, but
// na jutro, to zimno.
void TRegulyZnaczen::PreferPolishAdverbOverNoun() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Category == cat::Adverb && TakeVerbalNounBeforeGenitive(i)) continue;
        if (!IsNounWordCategory(w.Category) || w.Meanings.Count() < 2) continue;
        int adverb = -1;
        for (int k = 0; k < w.Meanings.Count() && adverb < 0; ++k)
            if (w.Meanings.Item(k).Category == cat::Adverb &&
                w.Meanings.Item(k).IsPreferred() == w.Meanings.Item(0).IsPreferred())
                adverb = k;
        if (adverb < 0) continue;
        if (ValidWord(i - 1) &&
            !WordIn(i - 1, "<mi><ci><mu><jej><nam><wam><im><się>"_cp, TWordMatch::IgnoreCase) &&
            ClassIn(i - 1, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                               WordClassBit(kClassPronoun) | WordClassBit(kClassPreposition) |
                               WordClassBit(kClassNumeral)))
            continue;
        if (ValidWord(i + 1) && ClassIs(i + 1, kClassAdjective)) continue;
        w.SelectMeaning(adverb, false);
    }
}

// An adverb that is also a verbal noun (otwarcie: openly, the opening) is
// the noun before the genitive of what it acts on: powoduje otwarcie okna
// (вызывает открытие окна), otwarcie pliku; an adverb goes with a verb
// (otwarcie przyznał).
bool TRegulyZnaczen::TakeVerbalNounBeforeGenitive(int i) {
    TCustomWypSlowo& w = Word(i);
    if (!ValidWord(i + 1) || !IsNounWordCategory(Word(i + 1).Category) ||
        Word(i + 1).CaseString.find('2') == std::string::npos)
        return false;
    // Only a noun of action (-nie, -cie): rano and jutro before a genitive
    // stay the time of day (jutro rano).
    for (int k = 0; k < w.Meanings.Count(); ++k)
        if ((cat::VerbalNouns.Has(w.Meanings.Item(k).Category) ||
             cat::NounForms.Has(w.Meanings.Item(k).Category)) &&
            (w.Meanings.Item(k).Lemma.ends_with("cie") || w.Meanings.Item(k).Lemma.ends_with("nie"))) {
            w.SelectMeaning(k, false);
            WordList.Word(i)->MergeNominalGrammar();
            return true;
        }
    return false;
}

void TRegulyZnaczen::DemoteReadingsByGroupNeighbour() {
    auto sameGroup = [this](int a, int b) {
        return ValidWord(a) && ValidWord(b) && InGroup(a) && Word(a).Group() == Word(b).Group();
    };
    auto adjectival = [this](int c) {
        return cat::AdjectiveForms.Has(c) || (c >= 0 && c <= 255 && ParticipleCategories.Has(c));
    };
    // A noun form that two lemmas share (полке: полка and полк) is read only
    // as the lemma the adjective before it in its group agrees with: на
    // верхней полке offers no regiment. Where readings of both lemmas agree
    // (двадцатого века: век and веко) nothing is dropped.
    for (int i = 1; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Meanings.Count() < 2 || !IsNounCategory(w.Category)) continue;
        int a = i - 1;
        while (sameGroup(a, i) && !cat::AdjectiveForms.Has(Word(a).Category)) --a;
        if (!sameGroup(a, i)) continue;
        std::vector<bool> agrees(static_cast<std::size_t>(w.Meanings.Count()));
        bool any = false, all = true, oneLemma = true;
        const std::string* lemma = nullptr;
        for (int k = 0; k < w.Meanings.Count(); ++k) {
            const TZnaczenie& m = w.Meanings.Item(k);
            // A reading of unknown gender is held to the adjective's cases alone.
            const bool ok =
                !IsNounCategory(m.Category) || m.CaseString.empty() ||
                HaveCommonChar(CaseStringOfForm(a, Word(a).Text, m.Gender, Word(a).Category), m.CaseString);
            agrees[static_cast<std::size_t>(k)] = ok;
            any = any || ok;
            all = all && ok;
            if (ok && IsNounCategory(m.Category)) {
                oneLemma = oneLemma && (!lemma || *lemma == m.Lemma);
                lemma = &m.Lemma;
            }
        }
        if (!any || all || !oneLemma) continue;
        const bool firstGoes = !agrees[0];
        for (int k = w.Meanings.Count() - 1; k >= 0; --k)
            if (!agrees[static_cast<std::size_t>(k)]) w.Meanings.Delete(k);
        if (firstGoes) w.SelectMeaning(0, false);
    }
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Meanings.Count() == 0 || !w.Meanings.Item(0).IsPreferred()) continue;
        auto neighbour = [&](auto test) {
            return (sameGroup(i, i + 1) && test(Word(i + 1).Category)) ||
                   (sameGroup(i, i - 1) && test(Word(i - 1).Category));
        };
        if (cat::AdjectiveForms.Has(w.Category) && neighbour(IsNounWordCategory)) {
            for (int k = 0; k < w.Meanings.Count(); ++k)
                if (IsNounCategory(w.Meanings.Item(k).Category) && w.Meanings.Item(k).IsPreferred())
                    w.Meanings.Item(k).Priority = kPriorityNeutral;
        } else if (cat::NounForms.Has(w.Category) && neighbour(adjectival)) {
            for (int k = 0; k < w.Meanings.Count(); ++k)
                if (adjectival(w.Meanings.Item(k).Category) && w.Meanings.Item(k).IsPreferred())
                    w.Meanings.Item(k).Priority = kPriorityNeutral;
        }
    }
}

} // namespace pramik2
