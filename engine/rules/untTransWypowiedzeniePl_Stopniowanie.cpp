// SPDX-License-Identifier: GPL-3.0-or-later
// The degrees of comparison of Polish adjectives and adverbs, said the way
// Russian says them.
//
// The word-form index gives a known comparative or superlative (lepszy,
// najstarsza) the lemma of its positive and nothing more, so the degree was
// lost: najniższy poziom came out низкий уровень. Russian builds the
// superlative with самый (самый низкий уровень), the comparative as a
// predicate or after its noun with the short form (старше, выше, чем брат)
// and before a noun with более (более дешёвую гостиницу). The generator
// says a superlative adverb with всего (najtrudniej: труднее всего).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kAnyPo = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

bool StartsNaj(std::string_view t) {
    return t.size() > 5 && t.substr(0, 3) == "naj";
}

// The Russian adjectives that say a comparative before a noun in one word:
// młodszy brat is младший брат, not более молодой.
struct TOwnComparative {
    std::string PolishLemma;
    std::string Russian;
};

// The nouns starszy qualifies as "elderly".
const std::string kElderly = "<ludzie><pan><pani><państwo><osoba><osoby><osób><człowiek><kobieta><mężczyzna>"
                             "<małżeństwo><ludzi><panowie><panie>"_cp;
// Words a measure of difference may open with besides a numeral.
const std::string kMeasureStart =
    "<pół><półtora><połowę><prawie><ponad><około><kilka><kilkanaście><jeden><jedna><jedną><jedno>"_cp;

} // namespace

int TRegulyZPolskiego::PolishAdjectiveDegree(int i) {
    if (!ClassIs(i, kClassAdjective) || !CategoryIn(i, cat::AdjectiveForms)) return 0;
    const std::string text = LowerCase1250(Word(i).Text), lemma = LowerCase1250(Word(i).Lemma);
    if (text == lemma || lemma.size() < 3) return 0;
    // The possessives (nasz, wasz) and the adjectives in -szy of their own
    // (pierwszy, dzisiejszy) have these endings in every degree.
    if (lemma.ends_with("sz") || lemma.ends_with("szy")) return 0;
    const bool superlative = StartsNaj(text) && !lemma.starts_with("naj");
    const std::string body = superlative ? text.substr(3) : text;
    // The endings of the comparative's forms, longest first.
    static const std::string kComparativeEndings[] = {"szymi",  "szych", "szego", "szemu", "szej", "szym",
                                                      "szą"_cp, "szy",   "sza",   "sze",   "si"};
    for (const std::string& ending : kComparativeEndings) {
        if (!body.ends_with(ending) || body.size() <= ending.size() + 1) continue;
        const std::string stem = body.substr(0, body.size() - ending.size());
        // bosi, łysi: the virile plural of an adjective in -sy.
        if (ending == "si" && lemma == stem + "sy") return 0;
        return superlative ? 2 : 1;
    }
    return 0;
}

bool TRegulyZPolskiego::ComparativeBeforeItsNoun(int i) {
    if (ClassIs(i + 1, kClassNoun)) return true;
    if (!InNounGroup(i)) return false;
    const int head = NounGroupHead(i);
    return ValidWord(head) && head > i && ClassIs(head, kClassNoun);
}

void TZapytaniaPl::PreferComparativeOverNoun() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        // lepiej is also filed as a noun; a comparative adverb in -ej is
        // always the adverb (lepiej śpię: лучше сплю).
        if (w.Meanings.HasCategoryIn(cat::NounForms) && w.Meanings.HasCategoryIn(ByteSet{cat::Adverb}) &&
            LowerCase1250(w.Text).ends_with("ej")) {
            w.SelectMeaningInCategories(ByteSet{cat::Adverb}, false);
            continue;
        }
        if (!w.Meanings.HasCategoryIn(cat::NounForms) || !w.Meanings.HasCategoryIn(cat::AdjectiveForms) ||
            !LowerCase1250(w.Text).starts_with("stars"))
            continue;
        // Compared with something: niż or od after it, or the measure of the
        // difference before it (o trzy lata starszy).
        const int next = WordIs(i + 1, ",") ? i + 2 : i + 1;
        bool compared = WordIn(next, "<niż><od><ode>"_cp, kAnyPo) || WordIn(i - 2, "<od><ode>", kAnyPo) ||
                        (WordIn(i + 1, "<o><o1><o2>", kAnyPo) && ClassIs(i + 2, kClassNumeral));
        for (int k = std::max(0, i - 4); k < i && !compared; ++k)
            compared = WordIn(k, "<o><O>", kAnyPo) && ClassIn(k + 1, WordClassBit(kClassNumeral)) &&
                       WordIn(i - 1, "<rok><lata><lat><miesiące><miesięcy><dni><tygodnie>"_cp, kAnyPo);
        // Or the predicate of być with no noun after it (Ona jest starsza.).
        int before = i - 1;
        while (WordIn(before, "<nie><trochę><dużo><znacznie><nieco><już><wiele><o>"_cp, kAnyPo)) --before;
        if (!compared && ValidWord(before) && Word(before).Lemma == "być"_cp.view() &&
            !ClassIs(i + 1, kClassNoun))
            compared = true;
        if (compared) w.SelectMeaningInCategories(cat::AdjectiveForms, false);
    }
}

void TRegulyZPolskiego::TranslatePolishDegrees() {
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian) return;
    static const TOwnComparative kOwnComparatives[] = {{"młody"_cp.str(), "mladšij *7"_cp.str()},
                                                       {"stary", "staršij *7"_cp.str()},
                                                       {"duży"_cp.str(), "bol'šij *7"_cp.str()},
                                                       {"wielki", "bol'šij *7"_cp.str()},
                                                       {"mały"_cp.str(), "men'šij *7"_cp.str()}};
    static const TOwnComparative kOwnSuperlatives[] = {{"dobry", "lučšij *7"_cp.str()},
                                                       {"zły"_cp.str(), "hudšij *7"_cp.str()},
                                                       {"bliski", "bližajšij *7"_cp.str()}};
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!w.Emitted || !w.NumberText.empty()) continue;
        // mniej is filed under mało, whose equivalent is the positive.
        if (WordIs(i, "mniej", kAnyPo) && ClassIs(i, kClassNumeral)) {
            w.NumberText = "men'še"_cp;
            w.TargetLanguage = TargetLang();
            TranslateComparedWith(i);
            continue;
        }
        if (ClassIs(i, kClassAdverb)) {
            TranslatePolishAdverbDegree(i);
            continue;
        }
        const int degree = w.Degree > 0 ? w.Degree : PolishAdjectiveDegree(i);
        if (degree == 0) continue;
        const std::string lemma = LowerCase1250(w.Lemma);
        if (degree == 2) {
            w.Degree = 2;
            for (const TOwnComparative& own : kOwnSuperlatives)
                if (lemma == own.PolishLemma) {
                    w.Degree = 0;
                    w.ForceEquivalent(own.Russian);
                }
            continue;
        }
        // Before its noun: более and the positive, or the word Russian has
        // for it. As the predicate, after its noun or alone (coś gorszego):
        // the short form, which does not inflect.
        if (!ComparativeBeforeItsNoun(i)) {
            w.Degree = 1;
            TranslateComparedWith(i);
            continue;
        }
        w.Degree = 0;
        // starsi ludzie, starszy pan: elderly, not the elder of a family.
        if (lemma == "stary" && WordIn(NounGroupHead(i) > i ? NounGroupHead(i) : i + 1, kElderly, kAnyPo)) {
            w.ForceEquivalent("požiloj *7"_cp);
            continue;
        }
        bool own = false;
        for (const TOwnComparative& o : kOwnComparatives)
            if (lemma == o.PolishLemma) {
                w.ForceEquivalent(o.Russian);
                own = true;
            }
        if (!own) w.AddInsertedBefore("bolee");
    }
}

void TRegulyZPolskiego::TranslateComparedWith(int c) {
    // The measure of the difference: o trzy lata starszy, starszy o trzy
    // lata, o dziesięć stopni cieplej is на + accusative (на три года
    // старше, на десять градусов теплее).
    int o = -1, first = -1;
    if (InNounGroup(c - 1)) {
        first = GroupStart(c - 1);
        while (InNounGroup(first - 1) && !WordIn(first - 1, "<o><o1><o2>", kAnyPo))
            first = GroupStart(first - 1);
        if (WordIn(first - 1, "<o><o1><o2>", kAnyPo)) o = first - 1;
    }
    if (o < 0 && WordIn(c + 1, "<o><o1><o2>", kAnyPo) && IsNounGroupStart(c + 2)) {
        o = c + 1;
        first = c + 2;
    }
    if (o >= 0 && (ClassIs(first, kClassNumeral) || WordIn(first, kMeasureStart, kAnyPo))) {
        Word(o).NumberText = "na";
        Word(o).TargetLanguage = TargetLang();
        // pół numeru keeps its genitive: на пол номера.
        const bool half = WordIn(first, "<pół><półtora>"_cp, kAnyPo);
        for (int k = first; !half && k < WordList.Count() && InNounGroup(k) && (k < c || o > c);
             k = GroupEnd(k) + 1) {
            Word(k).Group()->ChosenCase = TPrzypadek::Accusative;
            if (o > c) break;
        }
    }
    // od before or after a short comparative is the plain genitive: ode
    // mnie starszy, surowszy od poprzedniego (старше меня, строже
    // предыдущего).
    // dalej od domu, bliżej od centrum say where: дальше от дома.
    const bool where = WordIn(c, "<dalej><bliżej>"_cp, kAnyPo);
    for (int p : {c - 2, c + 1})
        if (!where && WordIn(p, "<od><ode>", kAnyPo) && IsNounGroupStart(p + 1) &&
            (p > c || GroupEnd(p + 1) == c - 1)) {
            Word(p).Emitted = false;
            Word(p + 1).Group()->ChosenCase = TPrzypadek::Genitive;
        }
    // niż before a count is the plain genitive with no чем: więcej niż trzy
    // godziny is больше трёх часов, nie dłużej niż osiem minut не дольше
    // восьми минут.
    if (WordIs(c + 1, "niż"_cp, kAnyPo) && IsNounGroupStart(c + 2) &&
        (ClassIs(c + 2, kClassNumeral) || HasFlag(c + 2, wf::Number))) {
        Word(c + 1).Emitted = false;
        if (Word(c).InsertedAfter == ",") Word(c).InsertedAfter.clear();
        for (int k = c + 2; InNounGroup(k) && (k == c + 2 || ClassIs(GroupStart(k), kClassNumeral) ||
                                               ClassIs(GroupStart(k), kClassNoun));
             k = GroupEnd(k) + 1) {
            Word(k).Group()->ChosenCase = TPrzypadek::Genitive;
            if (!ClassIs(k, kClassNumeral) && !HasFlag(k, wf::Number)) break;
        }
    }
    // dużo, znacznie, o wiele before a comparative: гораздо.
    if (WordIn(c - 1, "<dużo><znacznie><wiele>"_cp, kAnyPo) && Word(c - 1).NumberText.empty()) {
        Word(c - 1).NumberText = "gorazdo";
        Word(c - 1).TargetLanguage = TargetLang();
        if (WordIs(c - 1, "wiele", kAnyPo) && WordIn(c - 2, "<o><o1><o2>", kAnyPo))
            Word(c - 2).Emitted = false;
    }
}

void TRegulyZPolskiego::TranslatePolishAdverbDegree(int i) {
    TCustomWypSlowo& w = Word(i);
    // najbardziej and najmniej before an adjective or adverb make its
    // superlative (najbardziej znany: самый известный), which the
    // dictionary gives; with a verb they say "most" and "least": больше
    // всего, меньше всего.
    const bool mostOrLeast = WordIn(i, "<najbardziej><najmniej>", kAnyPo);
    if (mostOrLeast || w.Degree == 2) {
        // co najmniej, przynajmniej: "at least" has its own entry.
        if (WordIs(i - 1, "co", kAnyPo)) return;
        if (ClassIn(i + 1, WordClassBit(kClassAdjective) | WordClassBit(kClassAdverb)) ||
            CategoryIn(i + 1, ParticipleCategories))
            return;
        // najwyżej says "at most" (максимум); najpóźniej and najwcześniej
        // before a time set a limit (najpóźniej o dziesiątej: не позже чем
        // в десять). jak najpóźniej is как можно позже, left as it is.
        if (WordIs(i, "najwyżej"_cp, kAnyPo)) {
            w.NumberText = "maksimum";
            w.TargetLanguage = TargetLang();
            return;
        }
        if (WordIn(i, "<najpóźniej><najwcześniej>"_cp, kAnyPo) && !WordIs(i - 1, "jak", kAnyPo) &&
            ClassIn(i + 1, WordClassBit(kClassPreposition) | WordClassBit(kClassNoun) |
                               WordClassBit(kClassAdverb) | WordClassBit(kClassNumeral))) {
            w.NumberText =
                WordIs(i, "najpóźniej"_cp, kAnyPo) ? "ne pozže čem"_cp.str() : "ne ran'še čem"_cp.str();
            w.TargetLanguage = TargetLang();
            return;
        }
        if (WordIs(i, "najbardziej", kAnyPo)) {
            w.NumberText = "bol'še vsego"_cp;
            w.TargetLanguage = TargetLang();
            return;
        }
        if (WordIs(i, "najmniej", kAnyPo)) {
            w.NumberText = "men'še vsego"_cp;
            w.TargetLanguage = TargetLang();
            return;
        }
        return;
    }
    if (w.Degree == 1 || WordIn(i, "<więcej><mniej>"_cp, kAnyPo)) TranslateComparedWith(i);
}

} // namespace pramik2
