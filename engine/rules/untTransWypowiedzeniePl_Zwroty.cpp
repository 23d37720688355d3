// SPDX-License-Identifier: GPL-3.0-or-later
// Forms of address and the final determiner rules.
//
// One late pass marks, for generation, the possessive and reflexive
// determiners that stand apart from a noun, the modifiers that follow their
// noun and the verb groups whose person comes from the subject. For a
// Russian source it then applies the user's choices for "vy", "my", "oni",
// the reflexive "sebe"/"soboj" and the dropping of subject pronouns, and a
// few marks the Polish output needs (adverbial forms, "li" questions, the
// infinitive after "predlagat'").
#include "engine/rules/PolishMotionVerbs.h"
#include "engine/rules/RegulyLeksykalne.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramFunkcje.h"
#include "grammar/untGramKody.h"
#include "grammar/untGramTabele.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

using rules::Between;
using rules::OneOf;

bool IsAdjectiveCategory(int c) {
    return cat::AdjectiveForms.Has(c);
}

// Nouns, substantivised words, names and personal pronouns: where the walk
// over the modifiers after a noun stops.
bool IsNounOrPronounCategory(int c) {
    return rules::IsNounCategory(c) || c == cat::Pronoun || c == cat::PronounOther;
}

bool IsImperativeForm(int form) {
    return OneOf(form, {5, 52, 54, 55});
}

// The polite Polish equivalents of Russian "vy" by the RuZaimekVy value
// (2..6): the noun, its person, target gender and target number, and the
// indeclinable genitive that stands for "vaš".
struct TPoliteForm {
    std::string Equivalent;
    int Person;
    TRodzaj Gender;
    TLiczba Number;
    std::string Possessive;
};

const TPoliteForm& PoliteForm(int setting) {
    static const TPoliteForm kForms[] = {
        {"Pan *036", 3, TRodzaj::MasculinePersonal, TLiczba::Singular, "Pana"},
        {"Pani *2", 3, TRodzaj::Feminine, TLiczba::Singular, "Pani"},
        {"Panowie *488", 6, TRodzaj::MasculinePersonal, TLiczba::Plural, "Panów"_cp},
        {"Panie *47", 6, TRodzaj::Feminine, TLiczba::Plural, "Pań"_cp},
        {"Państwo *488"_cp, 6, TRodzaj::MasculinePersonal, TLiczba::Plural, "Państwa"_cp},
    };
    const int k = setting < 2 ? 0 : setting > 6 ? 4 : setting - 2;
    return kForms[k];
}

// Polish verbs whose do + a person is a Russian plain dative.
const std::string kPolishCallVerbs =
    "<dzwonić><zadzwonić><pisać><napisać><wysłać><wysyłać><przesłać><przesyłać>"_cp;
// Polish places whose Russian destination takes на (do pracy: на работу).
const std::string kNaPlaces =
    "<praca><poczta><dworzec><koncert><stadion><rynek><targ><lekcja><wykład><zebranie><spotkanie>"
    "<przystanek><plaża><wesele><urodziny><mecz><impreza><festiwal><wystawa><zajęcia><kurs><studia>"
    "<działka><pulpit><serwer><ekran><dysk><konto><strona><pasek><panel><urządzenie>"_cp;

} // namespace

// Polish verbs of motion, after which do + a place is a destination.
const std::string kPolishMotionVerbs =
    "<iść><pójść><chodzić><jechać><pojechać><jeździć><przyjechać><przyjeżdżać><przyjść><przychodzić>"
    "<wrócić><wracać><wejść><wchodzić><wjechać><wjeżdżać><lecieć><polecieć><latać><przylecieć>"
    "<przylatywać><biec><pobiec><wyjechać><wyjeżdżać><przeprowadzić><przeprowadzać><wpaść><wpadać>"
    "<trafić><trafiać><zajrzeć><zaglądać><zaprosić><zapraszać><wybrać><wybierać><udać><udawać><zawieźć>"
    "<zaprowadzić><odprowadzić><wstąpić><zapisać><zapisywać><wyjść><wychodzić><zabrać><zabierać>"
    "<wsiąść><wsiadać><uciec><uciekać><zanieść><zanosić><zawozić><odwieźć><odwozić><wyruszyć>"_cp;
// Polish verbs of putting something somewhere, after which do + a thing is
// where it goes: в or на with the accusative, as after a verb of motion
// (skopiuj do schowka: скопируй в буфер обмена, dodaj do listy: добавь в
// список).
const std::string kPolishPutVerbs =
    "<dodać><dodawać><kopiować><skopiować><przenieść><przenosić><wkleić><wklejać><włożyć><wkładać>"
    "<wrzucić><wrzucać><wysłać><wysyłać><załadować><ładować><wczytać><wczytywać><importować>"
    "<zaimportować><eksportować><wyeksportować><przeciągnąć><przeciągać><wstawić><wstawiać><wpisać>"
    "<wpisywać><zainstalować><instalować><wypakować><rozpakować><rozpakowywać><przesłać><przesyłać>"
    "<schować><chować><odłożyć><odkładać><wlać><nalać><wsypać>"_cp;

// A verb (an infinitive or a finite form) stands in the clause of word i.
bool TZapytaniaPl::ClauseHasVerb(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (cat::InfinitiveAndVerbForms.Has(Word(k).Category)) return true;
    return false;
}

void TRegulyLeksykalne::ApplyFinalLexicalRules() {
    static const std::string kDeterminers = "<mój><twój><wasz><nasz><żaden><swój><się><sam><sobie>"_cp;
    static const std::string kQuantifiers =
        "<parę><paru><kilku><kilka><trochę><bardzo dużo><dużo><mało><bardzo mało><wiele><niewiele>"
        "<mniej><więcej><najmniej><najwięcej><tyle><zbyt wiele><zbyt dużo><ile><ileś><kilkanaście>"
        "<kilkadziesiąt><kilkaset><sporo><mnóstwo><wielu><niewielu><kilkunastu><kilkudziesięciu><tylu>"
        "<ilu>"_cp;
    // The forms of people counted are also those of the dative and the
    // locative: with a noun of those cases (w kilku miastach, pomogłem wielu
    // ludziom) Russian counts in the noun's case (в нескольких городах,
    // многим людям); only a genitive noun (wielu ludzi, od kilku dni) makes
    // them the count that takes a genitive.
    static const std::string kObliqueQuantifiers =
        "<kilku><paru><wielu><niewielu><kilkunastu><kilkudziesięciu><tylu><ilu>"_cp;
    const bool polish = SourceLang() == kLangPolish;
    auto known = [this](int k) { return ValidWord(k) && !Word(k).NotFound && Word(k).Category >= 0; };
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const int c = w.Category;

        // "do" before a person is "k" with the dative (do lekarza: k vraču,
        // do nich: k nim), whatever the verb's government chose for a place;
        // only after a verb ("podobny do ojca" is похож на отца).
        // "do" before the relative word of a place that a verb of motion or
        // of putting goes to is куда (restauracja, do której chodzimy:
        // ресторан, куда мы ходим); a person keeps к, and a verb that governs
        // do otherwise keeps its own (zestaw, do którego należy).
        if (polish && TargetLang() == kLangRussian && WordIs(i - 1, ",") &&
            WordIs(i, "do", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            WordIn(i + 1, "<którego><której><których>"_cp, TWordMatch::IgnoreCase) &&
            ClauseMovesTowards(i + 1, kPolishMotionVerbs, kPolishPutVerbs)) {
            int ante = i - 2;
            while (ante >= 0 && !ClassIs(ante, kClassNoun) && !WordIn(ante, "<.><!><?><;>")) --ante;
            if (ante >= 0 && ClassIs(ante, kClassNoun) && !HasFlag(ante, wf::Person) &&
                !HasFlag(ante, wf::TimeNoun)) {
                w.Emitted = false;
                Word(i + 1).NumberText = "kuda";
                continue;
            }
        }
        if (polish && TargetLang() == kLangRussian &&
            WordIs(i, "do", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            IsNounGroupStart(i + 1) && !ClassIs(i - 1, kClassAdjective) && ClauseHasVerb(i)) {
            const int h = NounGroupHead(i + 1);
            const int head = h >= 0 ? h : i + 1;
            const bool person =
                WordIn(head, "<mnie><ciebie><niego><niej><nas><was><nich><siebie>", TWordMatch::IgnoreCase) ||
                (ClassIs(head, kClassNoun) &&
                 (Word(i + 1).Group()->SourceGender == TRodzaj::MasculinePersonal ||
                  WordInCategory(head, "osoba$")));
            if (person && WordInList(FindClauseVerb(i), kPolishCallVerbs)) {
                // zadzwonić do brata: позвонить брату, the plain dative.
                w.Emitted = false;
                Word(i + 1).Group()->ChosenCase = TPrzypadek::Dative;
            } else if (person) {
                w.ForceEquivalent("k $3");
                // The government of the verb may have fixed the preposition's
                // text already.
                if (!w.NumberText.empty()) w.NumberText = "k";
                Word(i + 1).Group()->ChosenCase = TPrzypadek::Dative;
            } else if (ClassIs(head, kClassNoun) && !HasFlag(head, wf::TimeNoun) &&
                       (!HasFlag(head, wf::Person) || Word(head).NotFound) && !WordEquals(head, "dom") &&
                       ClauseMovesTowards(i, kPolishMotionVerbs, kPolishPutVerbs)) {
                // A place after a verb of motion or of putting is a
                // destination: в or на with the accusative (do szkoły: в
                // школу, do pracy: на работу).
                const bool na = WordInList(head, kNaPlaces);
                w.ForceEquivalent(na ? "na $4" : "v $4");
                if (!w.NumberText.empty()) w.NumberText = na ? "na" : "v";
                Word(i + 1).Group()->ChosenCase = TPrzypadek::Accusative;
            }
        }

        // A determiner standing apart from a noun ("to jest mój").
        if (WordInList(i, kDeterminers) && (!InNounGroup(i) || IsGroupEnd(i)) && known(i + 1) &&
            Word(i + 1).Category != c)
            w.IncludeFlag(wf::DeterminerAlone);

        // After a Polish quantifier the rest of its group stands in the
        // genitive in Russian ("kilka książek" -> "neskol'ko knig").
        // So does a group the quantifier stands before on its own, when its
        // noun is a genitive there (jest tyle grzybów: столько грибов).
        const int quantifier =
            !polish || !InNounGroup(i) ? -1
            : !IsGroupStart(i)         ? GroupStart(i)
            : GroupStart(i) > 0 && !InGroup(GroupStart(i) - 1) && NounGroupHead(i) >= 0 &&
                    Word(NounGroupHead(i)).CaseString.find_first_of("2B") != std::string::npos
                ? GroupStart(i) - 1
                : -1;
        if (quantifier >= 0 && WordIn(quantifier, kQuantifiers, TWordMatch::IgnoreCase) &&
            !(WordIn(quantifier, kObliqueQuantifiers, TWordMatch::IgnoreCase) && NounGroupHead(i) >= 0 &&
              Word(NounGroupHead(i)).CaseString.find_first_of("2B") == std::string::npos)) {
            w.CaseOverride = TPrzypadek::Genitive;
            // A noun that can only be a genitive singular there is a mass
            // (dużo wody, ile czasu: много воды), not a plural.
            const int h = NounGroupHead(i);
            if (h >= 0 && !WordIn(quantifier, "<kilka><parę><kilkanaście><kilkadziesiąt><kilkaset>"_cp,
                                  TWordMatch::IgnoreCase)) {
                const std::string& cs = Word(h).CaseString;
                if (cs.find('2') != std::string::npos && cs.find('B') == std::string::npos)
                    w.TargetNumber = TLiczba::Singular;
            }
        }

        // Modifiers after their noun.
        if (InNounGroup(i) && IsNounGroupEnd(i)) {
            for (int k = i; k >= GroupStart(i); --k) {
                const int ck = Word(k).Category;
                if (IsNounOrPronounCategory(ck)) break;
                if (IsAdjectiveCategory(ck) || (ck >= 0 && ck <= 255 && ParticipleCategories.Has(ck)))
                    Word(k).IncludeFlag(wf::ModifierAfterNoun);
            }
        }
        if (c == cat::AdverbialParticiplePresent || c == cat::AdverbialParticiplePast)
            w.IncludeFlag(wf::ModifierAfterNoun);

        // The verb takes its person from a subject that is known and stands
        // before it (or is a plain subject group).
        if (IsVerbGroupStart(i)) {
            const int s = FindSubjectGroupWord(i, kSubjectNotByAgreement);
            if (s >= 0) {
                const int head = NounGroupHead(s);
                if (known(head >= 0 ? head : s) && (s < i || GroupTypeIs(s, gt::Subject)))
                    w.Group()->IncludeFlag(gf::PersonOfSubject);
            }
        }

        // A subject after its verb: the output looks for it to the right.
        if (StartsClause(i) || ClauseStart(i) == i) {
            const int v = FindClauseVerb(i);
            const int s = FindSubjectGroupWord(i, kSubjectNotByAgreement);
            if (v >= 0 && s > v && InGroup(v) && GroupTypeIn(s, ByteSet{gt::Subject, gt::SubjectOrObject}))
                Word(v).Group()->IncludeFlag(gf::SubjectToTheRight);
        }
    }
}

// "Знаете моего брата?" addressed politely: the Polish verb needs a subject
// ("Pan zna", "Państwo znają"), so a "vy0" is put before a second person
// plural verb that has none. Imperatives keep their own form.
void TRegulyLeksykalne::InsertPoliteSubject() {
    if (VyChoice() < 2) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsVerbGroupStart(i) || Word(i).Group()->PersonNumber != 5) continue;
        const int form = Word(i).FormCode > 0 ? Word(i).FormCode : Word(i).Group()->Form;
        if (IsImperativeForm(form) || IsImperativeForm(Word(i).Group()->Form)) continue;
        if (ClauseHasSubjectGroup(i, kAnySubject)) continue;
        const bool clauseStart = Word(i).HasFlag(wf::ClauseStart);
        if (!WordList.InsertWord(i, rules::RuleKeyText("vy0", kLangRussian), false, false)) continue;
        // Without its dictionary entry the new word would print its key.
        if (Word(i).Meanings.Count() == 0) {
            WordList.DeleteWord(i);
            continue;
        }
        // The verb now stands at i + 1; the new word makes a group of its own.
        const int g = WordList.AddGroup(i, kGroupNoun);
        if (g >= 0) {
            TCustomWypGrupa& group = *WordList.GetGroup(g);
            group.SetType(gt::Subject);
            group.CaseString.assign(1, 'A');
            group.SourceNumber = TLiczba::Plural;
        }
        if (clauseStart) {
            Word(i + 1).ExcludeFlag(wf::ClauseStart);
            Word(i).IncludeFlag(wf::ClauseStart);
        }
        // The sentence now starts with the subject: the verb's capital was
        // only the sentence's ("Państwo znają", not "Państwo Znają").
        if (Word(i).SentenceStart) Word(i + 1).CapitalisedSource = false;
        const int end = ClauseEnd(i + 1);
        i = end > i ? end : i + 1;
    }
}

bool TZapytaniaPl::IsDroppableSubjectPronoun(int i, bool beforeCopula) {
    const TUstawieniaSilnika& s = WordList.Context().Settings;
    if (!s.RuPomijajZaimki || (!beforeCopula && !GroupTypeIs(i, gt::Subject))) return false;
    // The polite "vy" is dropped only while it means plain "wy"; as "Pan",
    // "Państwo" and so on it carries the address and stays. The verb's
    // ending names the person in Polish, the third included, so a pronoun
    // subject is written only for emphasis or contrast.
    const bool pronoun = WordIn(i, "<â><ty><my><on><ona><ono><oni>"_cp, TWordMatch::IgnoreCase) ||
                         (WordIs(i, "vy", TWordMatch::IgnoreCase) && VyChoice() < 2);
    if (!pronoun) return false;
    // "только я", "это он", "даже он": the emphasis; "а я": the contrast
    // with another subject; "я и брат": one of several subjects.
    if (WordIn(i - 1, "<tol'ko><ěto><daže><a>"_cp,
               TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
        WordIn(i + 1, "<i><sam><sama><sami><samo>"_cp,
               TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
        return false;
    if (WordIn(i, "<on><ona><ono><oni>", TWordMatch::IgnoreCase) && AnotherThirdPersonSubjectBefore(i))
        return false;
    // если бы не ты: the pronoun is the whole condition (gdyby nie ty).
    if (WordIs(i - 1, "ne", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
        WordIn(i - 2, "<esli by><esli b>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
        return false;
    // The copula put in before a complement stands right after it.
    if (beforeCopula) return true;
    const int v = FindClauseVerb(i);
    if (v < 0 || !InGroup(v)) return false;
    // Before its verb anywhere in the clause ("я каждый год прохожу"), or
    // right after it ("сказал он").
    return v > i || GroupEnd(v) + 1 == i;
}

// Whether the nearest subject of an earlier clause of the sentence is a third
// person that the pronoun at i may not stand for: without its pronoun "Мать
// знает, где он живёт" would read "where she lives", "Она сказала, что он
// придёт" "that she will come". A subject whose number the reading leaves
// open counts as another.
bool TZapytaniaPl::AnotherThirdPersonSubjectBefore(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    // The pronoun at i may be the dative of an age (ему пять лет) as well.
    auto plural = [this](int k) { return WordIn(k, "<oni><im>", TWordMatch::IgnoreCase); };
    auto gender = [this](int k) {
        return WordIn(k, "<on><emu>", TWordMatch::IgnoreCase)   ? TRodzajRu::MasculineInanimate
               : WordIn(k, "<ona><ej>", TWordMatch::IgnoreCase) ? TRodzajRu::FeminineInanimate
                                                                : TRodzajRu::Neuter;
    };
    for (int k = first - 1; k >= 0; --k) {
        if (!GroupTypeIs(k, gt::Subject)) continue;
        if (WordIn(k, "<â><ty><my><vy><vy0>"_cp, TWordMatch::IgnoreCase)) return false;
        // A subject of the other number is told apart by the verb's own
        // ending (Кто-то выпустил черепах, и теперь они греются: i teraz
        // wygrzewają się): only one of the same number may be mistaken for it.
        if (WordIn(k, "<on><ona><ono><oni>", TWordMatch::IgnoreCase))
            return plural(k) == plural(i) && !plural(i) && gender(k) != gender(i);
        // кто-то, что-то: the group's own number where the word has no cases.
        const TLiczba number = Word(k).Group()->SourceNumber;
        if ((number == TLiczba::Singular || number == TLiczba::Plural) &&
            (number == TLiczba::Plural) != plural(i))
            return false;
        const int head = InNounGroup(k) ? NounGroupHead(k) : k;
        if (!ValidWord(head)) return true;
        const std::string cases = CaseStringOfType(Word(head).Category, SourceLang());
        const bool singular = cases.find('1') != std::string::npos;
        const bool many = cases.find('A') != std::string::npos;
        if (singular == many) return true;
        if (many != plural(i)) return false;
        if (many) return false;
        std::string code;
        Word(head).Meanings.CodeOfClass(SourceLang(), kClassNoun, code);
        const TRodzaj g = code.empty() ? TRodzaj::None : GenderOfCode(code, SourceLang(), true);
        return !IsKnown(g) || !GendersAgree(g, gender(i));
    }
    return false;
}

void TRegulyLeksykalne::ApplyPronounSettings() {
    const TUstawieniaSilnika& s = WordList.Context().Settings;
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!WordIn(i, "<â><â0>"_cp, TWordMatch::IgnoreCase)) {
            TCustomWypGrupa* g = InGroup(i) ? w.Group() : nullptr;
            // "my" and "oni" stay plural whatever their equivalent's code
            // says: the verb takes its person from the subject's number.
            if (WordEquals(i, "my")) {
                if (g) {
                    g->TargetGender =
                        s.RusGramZaimekMy == 1 ? TRodzaj::MasculineInanimate : TRodzaj::MasculinePersonal;
                    g->TargetNumber = TLiczba::Plural;
                }
            } else if (WordEquals(i, "oni")) {
                if (g) {
                    g->TargetGender =
                        s.RusGramZaimekOni == 1 ? TRodzaj::MasculineInanimate : TRodzaj::MasculinePersonal;
                    g->TargetNumber = TLiczba::Plural;
                }
                if (s.RusGramZaimekOni == 1) w.ForceEquivalent("one *90");
            } else if (WordEquals(i, "vy") || WordEquals(i, "vy0")) {
                if (VyChoice() >= 2) {
                    const TPoliteForm& f = PoliteForm(VyChoice());
                    w.ForceEquivalent(f.Equivalent);
                    if (g) {
                        g->Person = f.Person;
                        g->TargetGender = f.Gender;
                        g->TargetNumber = f.Number;
                    }
                } else if (g) {
                    g->TargetGender = VyChoice() == 1 ? TRodzaj::Feminine : TRodzaj::MasculinePersonal;
                    g->TargetNumber = TLiczba::Plural;
                }
                if (g) w.TargetNumber = g->TargetNumber;
            } else if (WordEquals(i, rules::RuleKeyText("vaš", kLangRussian))) {
                // The genitive of the polite noun does not inflect; where the
                // entry has no sub-record of the word's class to take a
                // forced equivalent, it is the word's fixed text.
                if (VyChoice() >= 2) {
                    const std::string& possessive = PoliteForm(VyChoice()).Possessive;
                    w.ForceEquivalent(possessive);
                    if (!w.HasFlag(wf::ForcedEquivalent)) w.NumberText = possessive;
                }
            } else if (WordIs(i, "sebe", TWordMatch::IgnoreCase) ||
                       WordIs(i, "soboj", TWordMatch::IgnoreCase)) {
                // Without a preposition the fixed short forms. After one the
                // long form the reflexive agreement chose stands ("do siebie",
                // "ze sobą"); the clitic "się" never follows a preposition.
                const bool afterPreposition =
                    (ClassIs(i - 1, kClassPreposition) && g && g->ChosenCase >= TPrzypadek::Genitive) ||
                    w.HasFlag(wf::ForcedEquivalent);
                if (!afterPreposition)
                    w.NumberText = WordIs(i, "sebe", TWordMatch::IgnoreCase) ? "sobie" : "sobą"_cp.str();
            }
        }
        if (IsDroppableSubjectPronoun(i)) w.Emitted = false;
    }
}

// The verb and the adjectives of a second person plural take the person,
// gender and number of the polite subject ("Pani zna", "Państwo byli").
void TRegulyLeksykalne::AgreeVerbWithPoliteSubject() {
    const int vy = VyChoice();
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const bool inGroup = InGroup(i);
        if (inGroup && w.Group()->PersonNumber == 5 && (InVerbGroup(i) || IsAdjectivalGroup(i))) {
            const int s = FindSubjectGroupWord(i, kAnySubject);
            if (s >= 0 && InGroup(s)) {
                const TCustomWypGrupa& subject = *Word(s).Group();
                w.Group()->IncludeFlag(gf::GenderOfSubject);
                w.Group()->Person = subject.Person;
                w.TargetGender = subject.TargetGender;
                w.TargetNumber = subject.TargetNumber;
            } else if (vy <= 1) {
                w.TargetGender = vy == 1 ? TRodzaj::Feminine : TRodzaj::MasculinePersonal;
            }
        } else if (vy >= 2 && inGroup && InVerbGroup(i) && IsUnset(w.SubjectNumber)) {
            // A construction may have made another form of вы the subject
            // (у вас есть: Pan ma, вам нужно: Pan musi); the polite noun is
            // singular or plural whatever the Russian pronoun's number was.
            int subject = -1, head = -1;
            WordList.FindClauseSubject(i, subject, head);
            if (head >= 0 && WordEquals(head, "vy")) {
                const TPoliteForm& f = PoliteForm(vy);
                w.SubjectNumber = f.Number;
                w.SubjectGender = f.Gender;
            }
        } else if ((cat::Past3Sg.Has(w.Category) || cat::Conditional3Sg.Has(w.Category)) && inGroup &&
                   OneOf(w.Group()->PersonNumber, {1, 2, 4, 5})) {
            w.TargetGender = ConvertGenderCode(SourceLang(), TargetLang(), w.Gender);
        }
    }
}

void TRegulyLeksykalne::MarkRussianAdverbialForms() {
    auto endsWith = [this](int i, std::string_view tail) {
        const std::string& t = Word(i).Text;
        return t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0;
    };
    auto copulaClause = [this](int i) {
        const int v = FindClauseVerb(i);
        return v >= 0 && (WordEquals(v, rules::RuleKeyText("byt'", kLangRussian)) ||
                          WordEquals(v, rules::RuleKeyText("âvlât'sâ", kLangRussian)));
    };
    for (int i = 0; i < WordList.Count(); ++i) {
        ReadRussianIrregularComparative(i);
        TCustomWypSlowo& w = Word(i);
        const int c = w.Category;
        if (InGroup(i)) {
            TCustomWypGrupa& g = *w.Group();
            const bool adjectival = IsAdjectivalGroup(i);
            if ((cat::RussianMascGenForms.Has(c) && adjectival && endsWith(i, "go")) ||
                (c == cat::RussianNumeralGenAccLocPl && IsOneWordNounGroup(i) && endsWith(i, "h")) ||
                (adjectival && WordIs(i, "rabotaűşie"_cp, TWordMatch::IgnoreCase)))
                g.TargetGender = TRodzaj::MasculinePersonal;
            else if (cat::RussianNomPlForms.Has(c) && adjectival &&
                     (endsWith(i, "ie") || GroupTypeIn(i, ByteSet{11, 12})))
                g.TargetGender = TRodzaj::MasculineInanimate;
        }
        if (cat::RussianShortPluralForms.Has(c) && endsWith(i, "ski")) {
            w.AddMarker("[SKI_PRZYSŁ?]"_cp);
            if (!copulaClause(i)) w.IncludeFlag(wf::AdverbFromAdjective);
        } else if (cat::RussianShortNeutForms.Has(c)) {
            w.AddMarker("[NEUT_PRZYSŁ?]"_cp);
            if (EndsEtoPredicate(i))
                w.TargetGender = ConvertGenderCode(SourceLang(), TargetLang(), w.Gender);
            else if (!copulaClause(i) && !HasFlag(i, wf::Predicative) &&
                     w.Meanings.FindCategoryIn(ByteSet{cat::RussianShortPassiveParticipleNeut}) < 0)
                w.IncludeFlag(wf::AdverbFromAdjective);
        } else if (c == cat::RussianComparative) {
            // A superlative made of the comparative and всего stays one.
            if (w.Degree != 2) w.Degree = 1;
            if (CorrelativeComparativeOfSubject(i))
                AgreeComparativeWithSubjectAfter(i);
            else if (!AttributiveComparative(i) && !PredicativeComparative(i))
                w.IncludeFlag(wf::AdverbFromAdjective);
            ComparedWithGenitive(i);
        }
    }
}

// выше, больше, лучше … are read first as the adverb or preposition (выше
// облаков: ponad chmurami, больше денег: więcej pieniędzy). Said of a subject
// before them in a clause with no verb but быть, and closing the clause or
// before what they compare with, they are the comparative of their adjective
// (Он выше брата: On jest wyższy od brata; Эта сумка больше: Ta torba jest
// większa; Они были лучше: Były lepsze).
void TRegulyLeksykalne::ReadRussianIrregularComparative(int i) {
    static const std::pair<std::string_view, std::string_view> kAdjectives[] = {
        {"vyše"_cp, "vysokij"_cp},     {"niže"_cp, "nizkij"_cp},   {"bol'še"_cp, "bol'šoj"_cp},
        {"men'še"_cp, "malen'kij"_cp}, {"lučše"_cp, "horošij"_cp}, {"huže"_cp, "plohoj"_cp}};
    // A genitive after it may have been taken into its group (меньше
    // нашего): the group then starts after it.
    const bool heads = InGroup(i) && GroupStart(i) == i && GroupEnd(i) > i &&
                       Word(i).Group()->CaseString.find_first_of("2B") != std::string::npos;
    if (CategoryIs(i, cat::RussianComparative) || (InGroup(i) && !heads) || i == 0) return;
    std::string_view adjective;
    for (const auto& [form, lemma] : kAdjectives)
        if (WordIs(i, form, TWordMatch::IgnoreCase)) adjective = lemma;
    if (adjective.empty()) return;
    if (CorrelativeComparativeOfSubject(i)) {
        if (LookUpWordAs(i, adjective, "", cat::RussianComparative)) Word(i).WordClass = kClassAdjective;
        return;
    }
    const int v = FindClauseVerb(i);
    if (v >= 0 && !WordEquals(v, rules::RuleKeyText("byt'", kLangRussian))) return;
    // An infinitive's object is no subject (создать отношение больше чем),
    // nor is a word in quotes (знак "больше") said of one.
    for (int k = std::max(ClauseStart(i), 0); k < i; ++k)
        if (CategoryIs(k, cat::Infinitive)) return;
    if (Word(i).TextBefore.find_first_of("\"'(") != std::string::npos) return;
    // The subject stands right before it, or before the copula: a noun group
    // that may be nominative, or a personal pronoun (not это, всё, что, which
    // are said of by amount: Это больше, чем я думал: To więcej).
    int s = i - 1;
    if (s == v) --s;
    while (ValidWord(s) && (ClassIs(s, kClassAdverb) || WordIn(s, "<uže><eşë><eşe><namnogo><gorazdo>"_cp)) &&
           !IsNounGroupStart(s))
        --s;
    if (!ValidWord(s) || !InNounGroup(s) || InPrepositionalGroup(s) || ClauseStart(s) != ClauseStart(i))
        return;
    const int h = NounGroupHead(s) >= 0 ? NounGroupHead(s) : s;
    if (!ClassIn(h, WordClassBit(kClassNoun) | WordClassBit(kClassPronoun)) ||
        WordIn(h, "<ěto><vsë><vse><čto><eto>"_cp, TWordMatch::IgnoreCase))
        return;
    const std::string& cases = Word(s).Group()->CaseString;
    if (!cases.empty() && cases.find_first_of("1A") == std::string::npos) return;
    // After it: the end of the clause, чем, or the genitive compared with.
    const int n = i + 1;
    // A label (знак "больше") has no full stop to close it.
    const bool closes = (!ValidWord(n) && (EndsWith(".") || EndsWith("!") || EndsWith("?"))) ||
                        WordIn(n, "<.><!><?><,><;><:><čem>"_cp);
    const bool compared = (heads || IsNounGroupStart(n)) &&
                          Word(n).CaseString.find_first_of("2B") != std::string::npos &&
                          !ClassIs(n, kClassNumeral) && !HasFlag(n, wf::Number);
    if (!closes && !compared) return;
    // выше and ниже closing the clause are where a thing is (Строки выше:
    // Wiersze powyżej) unless a person is said to be taller or shorter.
    const TRodzaj g = Word(h).Gender;
    const bool person =
        ClassIs(h, kClassPronoun) || g == TRodzajRu::MasculineAnimate || g == TRodzajRu::FeminineAnimate;
    if (!compared && !person && WordIn(i, "<vyše><niže>"_cp, TWordMatch::IgnoreCase) &&
        !WordIs(n, "čem"_cp, TWordMatch::IgnoreCase))
        return;
    if (!LookUpWordAs(i, adjective, "", cat::RussianComparative)) return;
    if (heads) Word(i).Group()->SetFirstWord(n);
    Word(i).WordClass = kClassAdjective;
    if (compared && InPrepositionalGroup(n)) Word(n).Group()->SetType(gt::GenitiveObject);
}

// Куртку потеплее, размер побольше, что-нибудь подешевле: a comparative
// with по- after a noun is what that thing should be, an adjective in Polish
// agreeing with it and put before it (cieplejszej kurtki, większy rozmiar);
// after что-нибудь or что-то it is the genitive neuter of coś (coś tańszego).
// True when the comparative at i was so read.
bool TRegulyLeksykalne::AttributiveComparative(int i) {
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const std::string text = LowerCase1250(FoldAccents(Word(i).Text, kLangRussian, false));
    if (!text.starts_with("po") || i < 1 || !InGroup(i) || !IsNounGroupEnd(i - 1)) return false;
    const int n = GroupStart(i - 1);
    const int h = NounGroupHead(n) >= 0 ? NounGroupHead(n) : n;
    TCustomWypSlowo& w = Word(i);
    if (WordIn(h, "<čto-nibud'><čto-to><nečto>"_cp, match)) {
        w.TargetGender = TRodzaj::Neuter;
        w.TargetNumber = TLiczba::Singular;
        w.Group()->ChosenCase = TPrzypadek::Genitive;
        return true;
    }
    if (!ClassIs(h, kClassNoun) || h != i - 1) return false;
    const TCustomWypGrupa& g = *Word(n).Group();
    if (ToStored(g.ChosenCase) <= 0) return false;
    // The noun is no subject the comparative is said of: a predicate or a
    // verb comes before it in the clause (Мне нужна квартира побольше;
    // Эта куртка подешевле is the predicate).
    bool predicateBefore = false;
    for (int k = ClauseStart(n); k >= 0 && k < n; ++k)
        predicateBefore =
            predicateBefore || IsFiniteVerb(k) || WordIn(k, "<nužen><nužna><nužno><nužny><est'>"_cp, match);
    if (!predicateBefore) return false;
    // More or less of a thing (хлеба побольше) is a quantity: więcej.
    if (WordIn(i, "<pobol'še><pomen'še>"_cp, match) &&
        g.CaseString.find_first_not_of("2B") == std::string::npos)
        return false;
    const TLiczba number = Word(h).EquivalentTargetNumber();
    w.TargetGender = Word(h).EquivalentTargetGender();
    w.TargetNumber =
        number == TLiczba::Plural || g.SourceNumber == TLiczba::Plural ? TLiczba::Plural : TLiczba::Singular;
    // A construction may have put the noun itself into another case
    // (Мне нужна квартира: Potrzebuję mieszkania).
    const TPrzypadek over = Word(h).CaseOverride;
    w.Group()->ChosenCase = ToStored(over) > 0 ? over : g.ChosenCase;
    // A preposition before the noun stays first (в куртке потеплее: w
    // cieplejszej kurtce).
    WordList.MoveGroup(i, h);
    return true;
}

// Чем выше число, тем выше приоритет: a comparative right after чем or тем
// that open a clause with no verb but быть, before the noun it is said of,
// is that noun's adjective (Im wyższa liczba, tym wyższy priorytet). Before
// a pronoun or a verb it says how much or how (Чем больше ты читаешь: Im
// więcej czytasz); before a genitive it counts (тем больше покупателей).
bool TRegulyLeksykalne::CorrelativeComparativeOfSubject(int i) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (!WordIn(i - 1, "<čem><tem>"_cp, kAny)) return false;
    if (i - 1 > 0 && ClauseStart(i - 1) != i - 1 && !WordIn(i - 2, "<,><;>")) return false;
    // Of time and distance the comparative is the adverb (Чем раньше, тем лучше).
    if (WordIn(i, "<ran'še><pozže><dal'še><bliže><čaşe><reže><dol'še>"_cp, TWordMatch::IgnoreCase))
        return false;
    const int n = i + 1;
    // выше and ниже, read first as prepositions, may have taken the noun
    // into a group of theirs.
    if (!IsNounGroupStart(n) || GroupStart(n) != n) return false;
    const int h = NounGroupHead(n) >= 0 ? NounGroupHead(n) : n;
    if (!ClassIs(h, kClassNoun) || !GroupCaseIn(n, "1A", false)) return false;
    // больше and меньше before a noun that may be a genitive count it (тем
    // больше работы: tym więcej pracy).
    if (WordIn(i, "<bol'še><men'še>"_cp, TWordMatch::IgnoreCase) &&
        Word(h).CaseString.find_first_of("2B") != std::string::npos)
        return false;
    const int v = FindClauseVerb(i);
    return v < 0 || WordEquals(v, rules::RuleKeyText("byt'", kLangRussian));
}

// The comparative takes the gender and number of the Polish noun after it.
void TRegulyLeksykalne::AgreeComparativeWithSubjectAfter(int i) {
    TCustomWypSlowo& w = Word(i);
    const int h = NounGroupHead(i + 1) >= 0 ? NounGroupHead(i + 1) : i + 1;
    const TRodzaj equivalentGender = Word(h).EquivalentTargetGender();
    w.TargetGender = IsKnown(equivalentGender) ? equivalentGender : TargetGenderOf(h);
    w.TargetNumber =
        Word(i + 1).Group()->SourceNumber == TLiczba::Plural ? TLiczba::Plural : TLiczba::Singular;
    w.WordClass = kClassAdjective;
    if (InGroup(i)) w.Group()->ChosenCase = TPrzypadek::Nominative;
    if (w.FirstEquivalent(true).ends_with("szy")) w.Degree = 0;
}

bool TRegulyLeksykalne::PredicativeComparative(int i) {
    // Он старше меня: the comparative is the predicate of a clause whose
    // only verb is the copula, if any; Polish writes the adjective in the
    // subject's gender and number after the copula (On jest starszy).
    const int v = FindClauseVerb(i);
    if (v >= 0 && !WordEquals(v, rules::RuleKeyText("byt'", kLangRussian)) && !AfterLinkingVerb(i, v))
        return false;
    // The subject: the nearest group before it in the clause that may be
    // nominative (a personal pronoun carries no case string).
    int s = -1;
    for (int k = i - 1; k >= 0 && ClauseStart(k) == ClauseStart(i) && s < 0; --k) {
        if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
        const std::string& cases = Word(k).Group()->CaseString;
        if (cases.find_first_of("1A") != std::string::npos || (cases.empty() && ClassIs(k, kClassPronoun)))
            s = k;
    }
    if (s < 0 || !ClassIn(NounGroupHead(s) >= 0 ? NounGroupHead(s) : s,
                          WordClassBit(kClassNoun) | WordClassBit(kClassPronoun)))
        return false;
    TCustomWypSlowo& w = Word(i);
    const int h = NounGroupHead(s) >= 0 ? NounGroupHead(s) : s;
    // A verb before it tells the number a noun of every case leaves open
    // (Дети стали старше: Dzieci stały się starsze).
    const bool plural =
        Word(s).Group()->SourceNumber == TLiczba::Plural ||
        WordIn(s, "<my><vy><oni>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
        (v >= 0 && OneOf(Word(v).Category, {cat::RussianPastPlural, cat::Present3Pl, cat::Future3Pl}));
    // The Polish equivalent's gender, which may differ (ресторан: restauracja).
    const TRodzaj equivalentGender =
        ClassIs(h, kClassNoun) ? Word(h).EquivalentTargetGender() : TRodzaj::None;
    // она and оно name their gender themselves (Она выше меня: Ona jest wyższa ode mnie).
    const TRodzaj pronounGender = WordIs(h, "ona", TWordMatch::IgnoreCase)   ? TRodzaj::Feminine
                                  : WordIs(h, "ono", TWordMatch::IgnoreCase) ? TRodzaj::Neuter
                                                                             : TRodzaj::None;
    w.TargetGender = IsKnown(equivalentGender) ? equivalentGender
                     : IsKnown(pronounGender)  ? pronounGender
                                               : TargetGenderOf(h);
    w.TargetNumber = plural ? TLiczba::Plural : TLiczba::Singular;
    if (InGroup(i)) Word(i).Group()->ChosenCase = TPrzypadek::Nominative;
    if (v < 0) w.AddInsertedBefore(PolishCopulaForm(s));
    // младше is młodszy already: no second degree (bardziej młodsza).
    if (w.FirstEquivalent(true).ends_with("szy")) w.Degree = 0;
    // на три года after it is the measure of the difference: o trzy lata.
    for (int k = i + 1; ValidWord(k) && ClauseStart(k) == ClauseStart(i); ++k)
        if (WordIn(k, "<na><na2>") && IsNounGroupStart(k + 1) && GroupCaseIn(k + 1, "4D", false)) {
            bool measure = false;
            for (int j = GroupStart(k + 1); j <= GroupEnd(k + 1); ++j)
                measure = measure || ClassIs(j, kClassNumeral) || HasFlag(j, wf::Number);
            if (measure) Word(k).NumberText = "o";
        }
    return true;
}

// Фильм оказался интереснее, дети стали старше: a verb of becoming or seeming
// before the comparative links it to the subject as быть does (Film okazał
// się ciekawszy, Dzieci stały się starsze). Not before an infinitive, whose
// adverb it is (стал лучше играть), nor больше and меньше, which are mostly
// quantities there (стало больше машин).
bool TRegulyLeksykalne::AfterLinkingVerb(int i, int v) {
    static const std::string kLinking =
        "<okazat'sâ><okazyvat'sâ><stat'><stanovit'sâ><kazat'sâ><pokazat'sâ><ostat'sâ><ostavat'sâ>"_cp;
    if (v > i || !WordInList(v, kLinking) || WordIn(i, "<bol'še><men'še>"_cp)) return false;
    // стало спокойнее, оказалось дешевле: the neuter says how things are, no subject's quality.
    if (CategoryIs(v, cat::Past3SgNeut)) return false;
    for (int k = v + 1; k < i; ++k)
        if (!ClassIs(k, kClassAdverb)) return false;
    return !CategoryIs(SkipClasses(i + 1, WordClassBit(kClassAdverb), false), cat::Infinitive);
}

void TRegulyLeksykalne::ComparedWithGenitive(int i) {
    // старше меня, дороже золота: Polish compares with od + the genitive.
    // больше and меньше before a genitive are quantities (больше денег).
    if (WordIn(i, "<bol'še><men'še>"_cp) && !CategoryIs(i, cat::RussianComparative)) return;
    const int n = i + 1;
    if (!IsNounGroupStart(n) || InPrepositionalGroup(n) ||
        Word(n).CaseString.find_first_of("2B") == std::string::npos || ClauseStart(n) != ClauseStart(i))
        return;
    TCustomWypGrupa& g = *Word(n).Group();
    g.BeforeTexts.push_back(WordIs(n, "menâ"_cp, TWordMatch::IgnoreCase) ? "ode" : "od");
    g.IncludeFlag(gf::TargetCase39);
    g.ChosenCase = TPrzypadek::Genitive;
}

// "Знаешь ли ты ..." is a yes-no question: Polish opens it with "czy".
void TRegulyLeksykalne::ParticleLiToCzy() {
    if (WordList.Count() == 0 || ClassIs(0, kClassConjunction)) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!InVerbGroup(i) || !IsGroupEnd(i) ||
            !WordIs(i + 1, rules::RuleKeyText("li", kLangRussian),
                    TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            continue;
        // The first word that is written carries it; when that word was
        // capitalised only as the sentence's first, the capital moves to
        // "czy" ("Czy znasz", not "Czy Znasz"). An indirect question (Не
        // знаю, придёт ли он) opens its own clause with it: Nie wiem, czy
        // przyjdzie.
        int clause = std::max(0, ClauseStart(i));
        // A predicative before a comma opens no clause of its own for the
        // parse (Интересно, придёт ли он): the question starts after the comma.
        for (int k = i - 1; k > clause; --k)
            if (WordIs(k, ",")) {
                clause = k + 1;
                break;
            }
        int first = clause;
        while (ValidWord(first + 1) && first < i && (!Word(first).Emitted || WordIs(first, ","))) ++first;
        TCustomWypSlowo& w = Word(first);
        w.TextBefore = "czy " + w.TextBefore;
        if (clause == 0 && (w.SentenceStart || first > 0)) w.CapitalisedSource = false;
        // The pronoun after ли is the subject the Polish verb's ending
        // already names: Знаешь ли ты is Czy wiesz, not Czy wiesz ty.
        // In an indirect question the third person goes too (Не знаю, придёт
        // ли он: Nie wiem, czy przyjdzie): the clause asks about the one the
        // sentence speaks of.
        if (TargetLang() == kLangPolish &&
            (WordIn(i + 2, "<â><ty><my>"_cp, TWordMatch::IgnoreCase) ||
             (clause > 0 && WordIn(i + 2, "<on><ona><oni>", TWordMatch::IgnoreCase) &&
              !AnotherThirdPersonSubjectBefore(i + 2))))
            Word(i + 2).Emitted = false;
        return;
    }
}

// "predlagat'" + infinitive: the infinitive is generated in the form the
// Polish construction needs.
void TRegulyLeksykalne::MarkInfinitiveAfterPredlagat() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordEquals(i, rules::RuleKeyText("predlagat'", kLangRussian))) continue;
        const int end = ClauseEnd(i);
        for (int k = i + 1; k <= end && ValidWord(k); ++k)
            if (Word(k).Category == cat::Infinitive) Word(k).TenseOverride = 9;
    }
}

} // namespace pramik2
