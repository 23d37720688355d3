// SPDX-License-Identifier: GPL-3.0-or-later
// Dropped subjects, forms of address, questions, reflexives and the
// subject memory of the utterance list.
//
// Polish leaves the subject pronoun out where Russian needs it; the polite
// "pan", "pani" and "państwo" are told apart from the common nouns and from
// "państwo" (the state); a question word or "czy" opening a clause marks it;
// reflexives and "sam" take person and gender from their clause; and after
// an utterance has been generated its subjects are remembered for the next.
#include "engine/rules/RegulyOsob.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzenia.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramFunkcje.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

using rules::Between;
using rules::OneOf;
using rules::RuleKeyText;

constexpr std::string_view kNegations = "<nie><nie1><nie2>";

bool IsSingularCaseDigit(char c) {
    return c >= '1' && c <= '7';
}

} // namespace

// ---- pan, pani, państwo ----

void TRegulyOsob::ResolvePanPaniPanstwo() {
    if (SourceLang() != kLangPolish) return;
    // The next word is a capitalised word without a reading: a name after a
    // title ("pan Zbrożek").
    auto nameFollows = [this](int i) {
        if (!ValidWord(i + 1)) return false;
        const TCustomWypSlowo& next = Word(i + 1);
        // A known word is a name too when it keeps its capital inside the
        // sentence (pani Anna, Pan Kowalski).
        if (next.Text.empty() || next.Text != CapitalizeWord(next.Text, false)) return false;
        return next.NotFound || next.Text != LowerCase1250(next.Text);
    };
    const bool politeSetting = WordList.Context().Settings.PanPaniGrzecznosciowe;
    // A polite address makes the clause verb second person plural in a
    // Russian target ("Вы знаете"), whether the address is pan, pani or
    // państwo; a third-person verb there reads as a fault.
    auto politeVerb = [this](int i, int verb) {
        if (InGroup(i)) Word(i).Group()->PersonNumber = 5;
        if (verb < 0) return;
        // Only a verb the address agrees with: in Dziękuję panu or bez pana
        // bym nie poradziła the verb has a subject of its own.
        if (InVerbGroup(verb) && !OneOf(Word(verb).Group()->PersonNumber, {0, 3, 6})) return;
        // Nor one whose subject it cannot be: Wyszedł z pana domu.
        const std::string& cases = Word(i).CaseString;
        if (!cases.empty() && cases.find_first_of("1A") == std::string::npos) return;
        Word(verb).IncludeFlag(wf::PoliteVerb);
        if (TargetLang() == kLangRussian && InVerbGroup(verb)) Word(verb).Group()->PersonNumber = 5;
    };
    // The text as written: the analysis may have put the headword's lower
    // case in its place at the sentence start.
    auto writtenWithP = [](const TCustomWypSlowo& w) {
        if (!w.WideText.empty()) return w.WideText[0] == u'P';
        return !w.Text.empty() && w.Text[0] == 'P';
    };
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!InNounGroup(i)) continue;
        TCustomWypSlowo& w = Word(i);
        // At the sentence start the capitalised headwords ("Pan", "Państwo")
        // answer first; the rules treat them as the common words.
        const std::string lemma = LowerCase1250(w.Lemma);
        const bool pan = lemma == RuleKeyText("pan", kLangPolish);
        const bool pani = lemma == RuleKeyText("pani", kLangPolish);
        if (pan || pani) {
            const std::string p(pan ? "pan" : "pani");
            if (TargetLang() == kLangRussian && PanLeftOut(i, p)) continue;
            std::string key;
            if (GroupStart(i) != GroupEnd(i))
                key = p + "1";
            else if (nameFollows(i))
                key = p + "2";
            else if (politeSetting || (w.CapitalisedSource && !w.SentenceStart) || writtenWithP(w) ||
                     PoliteAddressEvidence(i))
                key = p + "3";
            else
                key = p + "4";
            ForceLemma(i, key);
            Word(i).CapitalisedSource = false;
            if (key.back() == '3') {
                const int verb = PoliteAddressVerb(i);
                politeVerb(i, verb);
                ReadPoliteAddressAsWy(i, verb);
            }
            continue;
        }
        if (lemma != RuleKeyText("państwo", kLangPolish)) continue;
        const bool firstOfGroup = GroupStart(i) == i;
        const int verb = FindClauseVerb(i);
        std::string key;
        if (w.CapitalisedSource) {
            if (!firstOfGroup)
                key = RuleKeyText("Panstwo1", kLangPolish);
            else if (nameFollows(i))
                key = RuleKeyText("Panstwo2", kLangPolish);
            else
                key = RuleKeyText("Panstwo3", kLangPolish);
        } else if (w.SentenceStart) {
            const std::string& cases = w.Group()->CaseString;
            if (!firstOfGroup && !cases.empty() && IsSingularCaseDigit(cases[0])) {
                key = RuleKeyText("panstwo00", kLangPolish);
            } else if (nameFollows(i)) {
                key = RuleKeyText("Panstwo4", kLangPolish);
            } else {
                const int pn = verb >= 0 && InVerbGroup(verb) ? Word(verb).Group()->PersonNumber : 0;
                if (verb < 0)
                    key = RuleKeyText("panstwo01", kLangPolish);
                else if (pn == 5 || pn == 6)
                    key = RuleKeyText("Panstwo3", kLangPolish);
                else if (pn == 3)
                    key = RuleKeyText("panstwo00", kLangPolish);
                else
                    key = RuleKeyText("panstwo01", kLangPolish);
            }
        } else if (TargetLang() == kLangRussian && !nameFollows(i) && PolitePanstwoInside(i, verb)) {
            key = RuleKeyText("Panstwo3", kLangPolish);
            // państwo before its plural verb is the subject (Czy państwo już
            // zamówili: Вы уже заказали), whatever object the roles made it.
            if (LowerCase1250(w.Text) == "państwo"_cp.view()) {
                TCustomWypGrupa& g = *w.Group();
                g.SetType(gt::Subject);
                g.CaseString.assign(1, 'A');
                g.ChosenCase = TPrzypadek::Nominative;
            }
        } else if (TargetLang() == kLangRussian && !nameFollows(i) && GroupStart(i) == GroupEnd(i) &&
                   LowerCase1250(w.Text) != "państwie"_cp.view() &&
                   !WordIs(i - 1, "proszę"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                   PoliteAddressEvidence(i)) {
            // państwu, państwa alone where pan or pani would be spoken to
            // (Dziękuję państwu za uwagę: Спасибо вам за внимание); państwie
            // is only the state, and Proszę państwa opens a word to an
            // audience.
            key = RuleKeyText("Panstwo3", kLangPolish);
        } else if (!writtenWithP(w) && StateAfterItsWord(i)) {
            key = RuleKeyText("panstwo01", kLangPolish);
        } else {
            continue; // any other lower-case "państwo" inside a sentence is left alone
        }
        // państwa, państwu are the object of a verb with a subject of its own.
        const bool object =
            !w.CapitalisedSource && !w.SentenceStart && LowerCase1250(Word(i).Text) != "państwo"_cp.view();
        ForceLemma(i, key);
        if (key == RuleKeyText("Panstwo3", kLangPolish)) {
            if (!object) politeVerb(i, verb);
            ReadPoliteAddressAsWy(i, object ? -1 : verb);
        }
        if (key != RuleKeyText("panstwo00", kLangPolish) && key != RuleKeyText("panstwo01", kLangPolish))
            continue;
        // The state: a neuter singular noun, whose case its own ending tells.
        const std::string lower = LowerCase1250(w.Text);
        std::string cases = "147";
        if (lower == "państwa"_cp.view())
            cases = "2";
        else if (lower == "państwu"_cp.view())
            cases = "3";
        else if (lower == "państwem"_cp.view())
            cases = "5";
        else if (lower == "państwie"_cp.view())
            cases = "6";
        TCustomWypSlowo& s = Word(i);
        s.CaseString = cases;
        s.Gender = TRodzaj::Neuter;
        TCustomWypGrupa& g = *s.Group();
        g.SourceGender = TRodzaj::Neuter;
        g.CaseString = cases;
        g.SourceNumber = TLiczba::Singular;
        if (verb >= 0) FindSubject(verb);
    }
}

// Where Russian leaves pan or pani at i out: after przepraszam (Przepraszam
// pana: Извините) and before a trade Russian names the person by alone (pan
// doktor zaraz przyjdzie: доктор сейчас придёт); a salutation keeps the
// courtesy title (Szanowna Pani Dyrektor: Уважаемая госпожа директор). The
// key p is pan or pani.
bool TRegulyOsob::PanLeftOut(int i, const std::string& p) {
    TCustomWypSlowo& w = Word(i);
    if (WordIs(i - 1, "przepraszam", TWordMatch::IgnoreCase) && IsOneWordGroup(i) &&
        (IsLastWord(i) || WordIn(i + 1, "<,><!><.><?>"))) {
        ForceLemma(i, p + "3");
        Word(i).Emitted = false;
        return true;
    }
    const bool salutation = (w.CapitalisedSource && !w.SentenceStart) ||
                            WordIn(i - 1, "<szanowny><szanowna><drogi><droga>", TWordMatch::IgnoreCase);
    if (salutation || !TitleAfterPan(i)) return false;
    ForceLemma(i, p + "1");
    Word(i).Emitted = false;
    // The trade is then the subject the pan was.
    if (InNounGroup(i + 1) && GroupStart(i + 1) == i + 1 && GroupTypeIs(i, gt::Subject)) {
        TCustomWypGrupa& trade = *Word(i + 1).Group();
        trade.SetType(gt::Subject);
        trade.CaseString.assign(1, '1');
        trade.ChosenCase = TPrzypadek::Nominative;
    }
    return true;
}

// Whether a trade Russian names without a courtesy title follows pan or pani
// at i (pan doktor, pani pielęgniarka, pan kierowca); the titles of office
// keep theirs (pan dyrektor: господин директор).
bool TRegulyOsob::TitleAfterPan(int i) {
    static const std::string kTrades =
        "<doktor><kierowca><policjant><listonosz><hydraulik><elektryk><sprzedawca><sprzedawczyni><kelner>"
        "<kelnerka><pielęgniarka><konduktor><taksówkarz><fryzjer><fryzjerka><mechanik><weterynarz>"_cp;
    return ValidWord(i + 1) && ClassIs(i + 1, kClassNoun) &&
           InAngleList(Word(i + 1).Lemma, kTrades, false, false);
}

// A lower-case państwo inside a sentence that speaks to people: the subject
// of a third person plural verb (Gdzie państwo mieszkają: Где вы живёте), or
// państwa, państwu standing by a verb as its object (zaraz państwa przyjmie:
// сейчас вас примет), never the state's genitive after a noun (granice
// państwa) or a preposition.
bool TRegulyOsob::PolitePanstwoInside(int i, int verb) {
    if (!IsOneWordGroup(i) || ClassIs(i - 1, kClassPreposition) || ClassIs(i - 1, kClassNoun) ||
        ClassIs(i - 1, kClassAdjective))
        return false;
    const std::string lower = LowerCase1250(Word(i).Text);
    if (lower == "państwo"_cp.view())
        return verb > i && InVerbGroup(verb) && Word(verb).Group()->PersonNumber == 6 &&
               OneOf(Word(verb).Category, {cat::Present3Pl, cat::Past3PlPersonal, cat::Future3Pl}) &&
               ClauseStart(verb) == ClauseStart(i);
    if (lower != "państwa"_cp.view() && lower != "państwu"_cp.view()) return false;
    return (IsFiniteVerb(i + 1) && !ClassIs(i - 1, kClassNoun)) || IsFiniteVerb(i - 1);
}

// A lower-case państwo after a noun whose genitive it is or after a word
// that describes it (granice państwa, naszego państwa, obywatel tego
// państwa) is the state, never the people spoken to.
bool TRegulyOsob::StateAfterItsWord(int i) {
    // Szanowni państwo, drodzy państwo greet the people spoken to.
    if (InAngleList(LowerCase1250(Word(i - 1).Lemma), "<szanowny><drogi><kochany>", true, true)) return false;
    if (ClassIs(i - 1, kClassNoun) || ClassIs(i - 1, kClassAdjective)) return true;
    // To państwa dom? asks whose the house is.
    if (WordIs(i - 1, "to", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return false;
    return InAngleList(LowerCase1250(Word(i - 1).Lemma),
                       "<nasz><wasz><ten><tamten><każdy><inny><swój><jakiś><żaden><cały>"_cp, true, true);
}

// ---- questions ----

void TRegulyOsob::MarkQuestions() {
    static const std::string kQuestionWords =
        "<czy><co><kto><któż><cóż><jaki><jaki0><jaki0S><który><która><które><który0><który06><który1>"
        "<który2><który3><który4><czyj><ile><ilu><gdzie><dokąd><kiedy><jak><dlaczego><po co><gdzież>"
        "<od kiedy><do kiedy>"_cp;
    // A program's prompt often leaves out the question mark: a text that
    // opens with czy and ends with no other mark asks too (Czy chcesz
    // zastąpić plik).
    const bool question = IsQuestion() || (WordIs(SkipClasses(0, WordClassBit(kClassNone), false), "czy",
                                                  TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                                           !EndsWith(".") && !EndsWith("!"));
    ForEachClause([&](int, int first, int last) {
        int i = first;
        if (WordIn(i, "<i><a><ale><,>")) {
            ++i;
            if (ClassIs(i, kClassPreposition)) ++i;
        }
        // After an attention-getter (Proszę pani, czy może pani...) the
        // question is asked as at the start.
        const bool afterOpener = (i >= 3 && Word(i - 3).NumberText == "prostite" && WordIs(i - 1, ",")) ||
                                 (i >= 2 && WordIs(i - 1, ",") && OpensDirectQuestion(i - 1));
        // czy after an imperative reads as "or" (Słuchaj, czy masz...); after
        // a mere call for attention it asks.
        const bool czy = WordIn(i, "<czy><czy2><czy4>", TWordMatch::IgnoreCase) ||
                         (question && afterOpener && WordIs(i, "czy3"));
        if (czy && question && (i == 0 || afterOpener)) {
            const int verb = FindClauseVerb(i);
            // A setting's description asks with an infinitive and no
            // question mark (Czy obsługiwać obrazy): Поддерживать ли
            // изображения.
            if (i == 0 && !IsQuestion() && verb < 0 && CategoryIs(i + 1, cat::Infinitive)) {
                SetWordText(i, rules::RuleKeyText("czy4", kLangPolish));
                WordList.MoveWord(i, i + 2);
                return;
            }
            // Russian asks a yes-no question by its tone alone (Czy to
            // prawda? Это правда?), with or without a verb.
            Word(i).Emitted = false;
            if (verb >= 0) Word(verb).IncludeFlag(wf::QuestionWord);
            return;
        }
        if (czy && i > 0 && WordIs(i - 1, ",")) {
            // An indirect question opens with its verb and ли after it: Nie
            // wiem, czy on przyjdzie: Не знаю, придёт ли он. A verb that is
            // not written or has a negation before it stays where it is.
            const int verb = FindClauseVerb(i);
            if (question && CategoryIn(verb, cat::ConditionalForms)) {
                // A polite request after an address (Proszę pana, czy mógłby
                // pan ...?) is asked by its tone, as at the start.
                Word(i).Emitted = false;
                Word(verb).IncludeFlag(wf::QuestionWord);
            } else if (const int predicate = CopulaPredicate(i); predicate > i) {
                // Russian writes no copula, and ли follows the word asked
                // about: Nie wiem, czy to prawda: Не знаю, правда ли это;
                // czy on jest w domu: дома ли он.
                if (InGroup(predicate))
                    WordList.MoveGroup(predicate, i);
                else
                    WordList.MoveWord(predicate, i);
            } else if ((CategoryIs(i + 1, cat::ImpersonalPredicative) ||
                        WordIn(i + 1, "<warto><można><trzeba><wolno><lepiej>"_cp, TWordMatch::IgnoreCase)) &&
                       Word(i + 1).Emitted) {
                // A predicative stands for the verb: czy warto: стоит ли.
                WordList.MoveWord(i + 1, i);
            } else if (verb > i && verb <= last && Word(verb).Emitted && !WordIn(verb - 1, kNegations)) {
                WordList.MoveWord(verb, i);
            } else if (verb > i + 1 && verb <= last && Word(verb).Emitted && WordIn(verb - 1, kNegations) &&
                       Word(verb - 1).Emitted) {
                // ли follows the negated verb, не before it: Zapytaj, czy
                // nie przyjdzie: Спроси, не придёт ли он.
                WordList.MoveWord(verb - 1, i);
                WordList.MoveWord(verb, i + 1);
            }
            return;
        }
        if (i < last && InAngleList(Word(i).Lemma, kQuestionWords, false, false)) {
            if (InNounGroup(i)) Word(i).Group()->IncludeFlag(gf::Question);
            const int verb = FindClauseVerb(i);
            if (verb >= 0 && question && WordIs(i, "czy", TWordMatch::IgnoreCase)) {
                Word(i).Emitted = false;
                Word(verb).IncludeFlag(wf::QuestionWord);
            }
        }
    });
}

// True when the words before the comma at word "comma" only call for attention
// (Przepraszam, Słuchaj, Proszę pana, Halo): the question after them is
// asked directly, as at the start of a sentence.
bool TRegulyOsob::OpensDirectQuestion(int comma) {
    static const std::string kOpeners =
        "<przepraszam><przepraszamy><wybacz><wybaczcie><słuchaj><słuchajcie><halo><hej><cześć><dzień dobry>"
        "<dobry wieczór><proszę><pan><pani><państwo><panie><mamo><tato><kochanie><słuchaj no>"_cp;
    if (comma <= 0) return false;
    for (int k = 0; k < comma; ++k)
        if (!WordIn(k, kOpeners, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            !WordIn(k, "<pana><panią><panu><państwa>"_cp, TWordMatch::IgnoreCase))
            return false;
    return true;
}

// The predicate of an indirect question whose verb Russian leaves out: the
// word or group after a present form of "być" (czy on jest w domu), or after
// "to" where the question has no verb (czy to prawda); -1 when there is none.
int TRegulyOsob::CopulaPredicate(int czy) {
    static const std::string kTo = "<to><to1><to2><to30><to31><to32>";
    int after = -1;
    int end = czy + 1;
    for (; ValidWord(end) && !WordIn(end, "<,><.><?><!><;><:>"); ++end) {
        if (!IsFiniteVerbCategory(Word(end).Category)) continue;
        if (Word(end).Lemma != "być"_cp.view() || !CategoryIn(end, cat::PresentForms) || after >= 0)
            return -1;
        after = end + 1;
    }
    if (after < 0 && WordIn(czy + 1, kTo)) after = czy + 2;
    if (after < 0 || after >= end || !Word(after).Emitted) return -1;
    // A preposition brings its noun: w domu.
    if (ClassIs(after, kClassPreposition)) return InNounGroup(after + 1) && after + 1 < end ? after : -1;
    if (ClassIn(after, WordClassBit(kClassAdjective) | WordClassBit(kClassAdverb) | WordClassBit(kClassNoun)))
        return after;
    return -1;
}

// ---- dropped subject pronouns ----

void TRegulyOsob::InsertDroppedSubjectPronouns() {
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        TWypSlowoPl* w = WordList.Word(i);
        if (!w || w->DroppedPronoun.empty()) continue;
        // A pronoun that could not go in stays recorded on its verb.
        if (!InsertSubjectPronoun(i, w->DroppedPronoun)) continue;
        // The pronoun went before the verb, which moved one on, or after it.
        TWypSlowoPl* verb =
            WordList.Word(i)->DroppedPronoun.empty() ? WordList.Word(i + 1) : WordList.Word(i);
        verb->DroppedPronoun.clear();
        ++i;
    }
}

// Where a subject pronoun goes that would stand at a, before its verb, in a
// clause a conjunction, a question word or a relative one opens: after a
// conjunction the subject comes first, before the adverbs ("Gdybym wcześniej
// poszła" is "Если бы я раньше пошла", "że wtedy zrozumiesz" "что ты тогда
// поймёшь"); after a question or relative word before the prepositional
// groups too ("dlaczego tak się złościsz" is "почему ты так злишься", "co dla
// nas zrobiłeś" "что ты для нас сделал", "jak długo tu mieszkasz" "как долго
// ты здесь живёшь"). a itself when the clause opens otherwise.
int TRegulyOsob::PlaceAfterClauseOpener(int a) {
    static const std::string kOpeners =
        "<kiedy><gdy><jeśli><jeżeli><gdyby><że><bo><ponieważ><chociaż><choć><żeby><aby><zanim><dopóki>"
        "<odkąd><skoro>"_cp;
    static const std::string kQuestionOpeners =
        "<dlaczego><czemu><gdzie><dokąd><skąd><co><czego><czym><który><która><które><którego><której>"
        "<którą><którym><których>"_cp;
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // jak asking how opens a question as the other question words do (Jak
    // się dzisiaj czujesz? Как ты сегодня себя чувствуешь?).
    const bool question = IsQuestion();
    auto opener = [&](int k) {
        return WordIn(k, kOpeners, kAny) || WordInList(k, kOpeners) || WordIn(k, kQuestionOpeners, kAny) ||
               (WordIn(k, "<długo><często><daleko>"_cp, kAny) && WordIs(k - 1, "jak", kAny)) ||
               (question && WordIs(k, "jak", kAny) && (k == 0 || WordIs(k - 1, ",")));
    };
    int b = a;
    bool stepped = false;
    while (b > 0 && !opener(b - 1) && !HasFlag(b - 1, wf::ClauseStart)) {
        // się stands second in the Polish clause, right after the opener
        // (Kiedy się jutro zobaczymy? Когда мы завтра увидимся?).
        if ((ClassIs(b - 1, kClassAdverb) && !InGroup(b - 1)) || WordIs(b - 1, "się"_cp, kAny)) {
            --b;
            continue;
        }
        // A prepositional group (dla nas, w domu) between a question or
        // relative word and the verb.
        const int p = InPrepositionalGroup(b - 1) && IsNounGroupEnd(b - 1) ? GroupStart(b - 1) - 1 : -1;
        if (p <= 0 || !ClassIs(p, kClassPreposition) || HasFlag(p, wf::ClauseStart)) break;
        b = p;
        stepped = true;
    }
    const bool asked = b > 0 && WordIn(b - 1, kQuestionOpeners, kAny);
    if (b < a && b > 0 && opener(b - 1) && (!stepped || asked) &&
        // co and the relative words only as the clause's opener
        (!asked || b - 1 == 0 || WordIs(b - 2, ",") || ClauseStart(b - 1) == b - 1 ||
         HasFlag(b - 1, wf::ClauseStart)))
        a = b;
    return a;
}

// Where a subject pronoun goes that would stand at a when a place adverb or
// an object pronoun (with its preposition) comes before a: in front of them
// when an adverb of frequency or degree or one of time leads them, as Russian
// keeps the subject first and the object and the place by the verb
// ("Nigdy tam nie byłem" is "Я никогда там не был", "Wczoraj tam nie byłem"
// "Вчера я там не был", "Zawsze o tym myślę" "Я всегда об этом думаю"). a
// itself otherwise: an object put first stays first (Tego nie wiedziałem:
// Этого я не знал). afterSubject: the adverbs the subject goes before.
int TRegulyOsob::PlaceBeforeLightWords(int a, const std::string& afterSubject) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kPlaces = "<tam><tu><tutaj><stąd><stamtąd><tędy><tamtędy><wszędzie>"_cp;
    static const std::string kObjects =
        "<to><tego><tym><temu><tę><go><mu><jej><ją><ich><im><je><nim><niej><niego><nich><nimi><niemu>"
        "<tobą><ciebie><tobie><mnie><mną><nas><was>"_cp;
    static const std::string kLeaders =
        "<zawsze><nigdy><często><rzadko><zwykle><zazwyczaj><już><jeszcze><też><także><również><wciąż>"
        "<ciągle><nadal><dopiero><wreszcie><czasem><czasami><znowu><znów><chętnie><naprawdę><właśnie>"
        "<wczoraj><dzisiaj><dziś><jutro><teraz><wtedy><potem><później><wcześniej><ostatnio><niedawno>"
        "<rano><wieczorem><latem><zimą><wiosną><jesienią><przedwczoraj><pojutrze>"_cp;
    int b = a;
    while (b > 0 && Word(b - 1).Emitted && !HasFlag(b, wf::ClauseStart)) {
        if (WordIn(b - 1, kPlaces, kAny) && !InNounGroup(b - 1)) {
            --b;
            continue;
        }
        if (!WordIn(b - 1, kObjects, kAny)) break;
        --b;
        if (b > 0 && ClassIs(b - 1, kClassPreposition)) --b;
    }
    // to after a lone adverb reads as opening a clause of its own (Wczoraj |
    // to kupiłam); it is the object all the same: Вчера я это купила.
    const bool loneLeader = HasFlag(b, wf::ClauseStart) && WordIs(b, "to", kAny) &&
                            (b - 1 == 0 || HasFlag(b - 1, wf::ClauseStart));
    if (b == a || b == 0 || (HasFlag(b, wf::ClauseStart) && !loneLeader) ||
        ClassIs(b - 2, kClassPreposition) || !WordIn(b - 1, kLeaders, kAny))
        return a;
    // The subject then goes before the adverbs it leads as well.
    while (b > 0 && WordIn(b - 1, afterSubject, kAny) && !ClassIs(b - 2, kClassPreposition)) --b;
    return b;
}

bool TRegulyOsob::InsertSubjectPronoun(int v, std::string_view p) {
    // A pronoun key the dictionaries lack would be printed as it stands.
    if (p.empty() || !InVerbGroup(v) || !IsKnownWord(p, false)) return false;
    // The pronoun goes before the negation and the object pronouns that
    // precede the verb: "я не его видел", never "не я его видел".
    int a = GroupStart(v);
    const int c = Word(v).Category;
    // A verb an indirect question put before its ли has the subject after
    // the particle: придёшь ли ты, not ты придёшь ли.
    const bool afterLi = WordIn(v + 1, "<czy><czy2><czy4>", TWordMatch::IgnoreCase) && Word(v + 1).Emitted;
    if (afterLi) a = v + 2;
    // An object pronoun after a preposition (or in the form only a
    // preposition takes) brings the preposition along: "Я в него верю", not
    // "В я него верю".
    // Russian puts the subject before the adverbs of frequency and degree as
    // well: "Zawsze jeżdżę" is "Я всегда езжу", "Nigdy nie byłam" "Я никогда
    // не была", and before ничего ("Nic nie widzę": "Я ничего не вижу");
    // adverbs of time keep the lead ("Завтра мы едем"). So do the adverbs of
    // manner: "Źle się czuję" is "Я плохо себя чувствую", "Chętnie pomogę"
    // "Я охотно помогу".
    static const std::string kAfterSubject =
        "<zawsze><nigdy><często><rzadko><zwykle><zazwyczaj><już><jeszcze><też><także><również><bardzo>"
        "<strasznie><ogromnie><naprawdę><właśnie><prawie><wciąż><ciągle><nadal><dopiero><od razu><zaraz>"
        "<wreszcie><w końcu><po raz pierwszy><nic><niczego><nikogo><nikomu><nigdzie><trochę><troszkę><nieco>"
        "<długo><dobrze><źle><świetnie><doskonale><kiepsko><chętnie><szybko><powoli><mocno><ciężko>"
        "<głośno><cicho><wcześnie><późno><zupełnie><całkiem><kompletnie><dokładnie><ledwo><spokojnie>"_cp;
    // "w końcu" comes as two words, the second carrying наконец: Cieszę się,
    // że w końcu się poznaliśmy: что мы наконец познакомились.
    auto wKoncu = [&](int k) {
        return k > 0 && WordIs(k, "końcu"_cp, TWordMatch::IgnoreCase) &&
               WordIs(k - 1, "w", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
    };
    while (!afterLi && a > 0 &&
           (WordIn(a - 1, kNegations) || Word(a - 1).PositionCode == 4 || wKoncu(a - 1) ||
            WordIn(a - 1, "<się1><sobie1>"_cp) || (WordIs(a - 1, "się"_cp) && !Word(a - 1).Emitted) ||
            (WordIn(a - 1, kAfterSubject, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
             !ClassIs(a - 2, kClassPreposition) &&
             // długo asked or measured stays with its word: как ты долго …
             // is no Russian, как долго ты ждёшь is.
             !(WordIs(a - 1, "długo"_cp, TWordMatch::IgnoreCase) &&
               WordIn(a - 2, "<jak><tak><zbyt><za><bardzo><dość><dosyć>"_cp, TWordMatch::IgnoreCase))))) {
        --a;
        if (wKoncu(a)) --a;
        if (Word(a).PositionCode == 4 && a > 0 &&
            (ClassIs(a - 1, kClassPreposition) ||
             WordIn(a, "<niego><niemu><niej><nią><nich><nim><nimi>"_cp, TWordMatch::IgnoreCase)))
            --a;
    }
    if (!afterLi && a > 0 && !WordList.Word(v)->PronounOpensClause)
        a = PlaceBeforeLightWords(a, kAfterSubject);
    if (!afterLi) a = PlaceAfterClauseOpener(a);
    // A pronoun said again goes before the adverbs and the bare spans of
    // time that open its clause (и я так боялась, поэтому я больше туда не
    // хожу, я все каникулы проводил), after a time adverb or a prepositional group
    // (весной я чихаю, в библиотеке мы всегда), and never before a
    // conjunction or a question or relative word.
    if (!afterLi && WordList.Word(v)->PronounOpensClause) {
        static const std::string kStops =
            "<więc><dlatego><zatem><potem><dlaczego><czemu><gdzie><kiedy><jak><ile><skąd><dokąd><tyle><tak "
            "że>"
            "<wiosną><latem><jesienią><zimą><rano><wieczorem><wieczorami><nocą><dziś><dzisiaj><jutro><"
            "wczoraj>"
            "<teraz><wtedy><kiedyś><zaraz><najpierw><później><dawniej><przedtem><obecnie>"_cp;
        constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
        static const std::string kRelatives = "<który><jaki><co><kto><czyj><ile><wiele><tyle>"_cp;
        auto stop = [&](int k) {
            return WordIn(k, kStops, kAny) || WordInList(k, kRelatives) ||
                   LowerCase1250(Word(k).Text).starts_with("któr"_cp.view()) ||
                   ClassIs(k, kClassConjunction) || ClassIs(k, kClassPronoun) ||
                   HasFlag(k, wf::ClauseStart) || !Word(k).Emitted;
        };
        while (a > 0) {
            const int k = a - 1;
            if (stop(k)) break;
            if (ClassIs(k, kClassAdverb) && !InNounGroup(k)) {
                --a;
                continue;
            }
            if (!InNounGroup(k) || !IsNounGroupEnd(k)) break;
            const int first = GroupStart(k);
            // Only a span of time: an object put first stays first (a
            // pieniądze zwracamy: а деньги мы возвращаем).
            bool time = false;
            for (int j = first; j <= k; ++j) time = time || HasFlag(j, wf::TimeNoun);
            if (!time) break;
            // A group counted or asked by the word before it goes with it
            // (сколько материала).
            bool bare = first > 0 && !ClassIs(first - 1, kClassPreposition) &&
                        !WordInList(first - 1, kRelatives) && !WordIn(first - 1, kStops, kAny);
            for (int j = first; j <= k && bare; ++j) bare = !stop(j) && !ClassIs(j, kClassPreposition);
            if (!bare) break;
            a = first;
        }
    }
    const bool clauseStart = HasFlag(a, wf::ClauseStart) || ClauseStart(a) == a;
    const std::string key(p); // p may be the verb's own record
    Word(v).IncludeFlag(wf::SubjectPronounInserted);
    if (!WordList.InsertWord(a, key, false, false)) return false;
    TCustomWypSlowo& s = Word(a);
    s.ReanalyseAsKey(key);
    s.IncludeFlag(wf::SubjectOfItsOwn);
    if (!InGroup(a)) WordList.AddGroup(a, kGroupNoun);
    if (s.SentenceStart) {
        // The word that opened the sentence had its capital only for that.
        Word(a + 1).CapitalisedSource = false;
        Word(a + 1).EachWordCapitalised = false;
    }
    if (clauseStart && ValidWord(a + 1) && HasFlag(a + 1, wf::ClauseStart)) {
        Word(a + 1).ExcludeFlag(wf::ClauseStart);
        s.IncludeFlag(wf::ClauseStart);
    }
    if (!InNounGroup(a)) return true;
    TCustomWypGrupa& g = *s.Group();
    g.SetType(gt::Subject);
    const bool plural = WordIn(a, "<my0><wy0><oni0>");
    g.CaseString = WordIs(a, "ja1") ? "2" : plural ? "A" : "1";
    if (plural) g.SourceNumber = TLiczba::Plural;
    if (SourceLang() != kLangPolish) return true;
    if (WordIn(a, "<on0><on30><oni0>"))
        g.SourceGender = TRodzaj::MasculinePersonal;
    else if (WordIn(a, "<ona0><ona30><one>"))
        g.SourceGender = TRodzaj::Feminine;
    else if (WordIn(a, "<on2><on31><ona2><ona31><ono0><ono3><ono32>"))
        g.SourceGender = TRodzaj::Neuter;
    else {
        static const struct {
            std::string_view Pronoun;
            int Masculine[2];
            int Feminine[2];
        } kByVerb[] = {
            {"ja0", {110, 123}, {111, 124}},
            {"ty0", {112, 125}, {113, 126}},
            {"my0", {117, 130}, {118, 131}},
            {"wy0", {119, 132}, {120, 133}},
        };
        for (const auto& row : kByVerb) {
            if (!WordIs(a, row.Pronoun)) continue;
            if (OneOf(c, {row.Masculine[0], row.Masculine[1]})) g.SourceGender = TRodzaj::MasculinePersonal;
            if (OneOf(c, {row.Feminine[0], row.Feminine[1]})) g.SourceGender = TRodzaj::Feminine;
        }
    }
    return true;
}

// ---- reflexives and "sam" ----

void TRegulyOsob::AgreeReflexivesWithSubject() {
    ForEachClause([&](int c, int first, int last) {
        const int v = FindClauseVerb(c);
        if (v >= 0 && InVerbGroup(v)) {
            TCustomWypGrupa& vg = *Word(v).Group();
            for (int k = first; k <= last; ++k) {
                if (InNounGroup(k) && IsGroupStart(k)) Word(k).Group()->PersonNumber = vg.PersonNumber;
                // An unset gender does not wipe one an earlier word gave.
                if (InSubjectGroup(k, kAnySubject) && IsKnown(Word(k).Group()->TargetGender))
                    vg.TargetGender = Word(k).Group()->TargetGender;
            }
        }
    });
}

void TRegulyOsob::AgreePolishSamWithSubject() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (Word(i).Lemma != RuleKeyText("sam", kLangPolish)) continue;
        TCustomWypSlowo& w = Word(i);
        if (InGroup(i) && GroupOfWordHasFlag(i, gf::HasHead)) {
            TCustomWypGrupa& g = *w.Group();
            g.PersonNumber = g.SourceNumber == TLiczba::Plural ? 6 : 3;
            w.TargetGender = TargetGenderOf(i);
        } else if (i > 0 && ClassIs(i - 1, kClassPronoun)) {
            const std::string& pronoun = Word(i - 1).Lemma;
            int pn = 0;
            if (pronoun == "ja")
                pn = 1;
            else if (InAngleList(pronoun, "<ty><Ty>", false, false))
                pn = 2;
            else if (pronoun == "my")
                pn = 4;
            else if (InAngleList(pronoun, "<wy><Wy>", false, false))
                pn = 5;
            if (InGroup(i)) {
                TCustomWypGrupa& g = *w.Group();
                g.PersonNumber = pn ? pn : g.SourceNumber == TLiczba::Plural ? 6 : 3;
            }
            w.TargetGender = TargetGenderOf(i - 1);
        } else if (IsOneWordNounGroup(i) || (InNounGroup(i) && IsNounGroupEnd(i) && i > GroupStart(i) &&
                                             ClassIs(i - 1, kClassAdverb))) {
            const std::string form = w.Text;
            SetWordText(i, RuleKeyText("sam2", kLangPolish));
            if (TargetLang() == kLangRussian) TranslateAlonePolishSam(i, form);
        }
    }
}

TRodzaj TZapytaniaPl::TargetGenderOf(int i) {
    // Before the equivalents are chosen a group seldom has its target gender
    // yet; the source gender, converted, is the best guess then.
    const TCustomWypGrupa* g = InGroup(i) ? Word(i).Group() : nullptr;
    if (g && IsKnown(g->TargetGender)) return g->TargetGender;
    const TRodzaj source = g && IsKnown(g->SourceGender) ? g->SourceGender : Word(i).Gender;
    return IsKnown(source) ? ConvertGenderCode(SourceLang(), TargetLang(), source) : TRodzaj::None;
}

void TRegulyOsob::AgreeRussianReflexiveAfterPreposition() {
    // After a preposition only the long reflexive forms stand in Polish: "do
    // siebie", "o sobie", "ze sobą"; the clitic "się" never follows one. The
    // Russian form tells the case group: себя genitive or accusative, себе
    // dative or locative, собой instrumental.
    static const std::string kPrepositions =
        "<o><ob><obo><k><ko><s><so><u><ot><do><dlâ><bez><pro><pered><peredo><za><nad><nado><pod><podo><pri>"
        "<v><vo><na><čerez><mimo><vokrug><posle><krome><sredi><meždu><protiv><vmesto>"_cp;
    static const std::string kSoba = "sobą"_cp;
    for (int i = 1; i < WordList.Count(); ++i) {
        // Lemmas and texts carry stress marks; the rules compare them folded.
        if (FoldAccents(Word(i).Lemma, kLangRussian, false) != RuleKeyText("sebâ", kLangRussian)) continue;
        const std::string text = FoldAccents(LowerCase1250(Word(i).Text), kLangRussian, false);
        if (!ClassIs(i - 1, kClassPreposition) &&
            !WordIn(i - 1, kPrepositions, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) {
            // The object of a verb is the clitic: чувствовать себя, czuć się;
            // вести себя, zachowywać się. The long form stays where it is
            // stressed: только себя, сам себя, себя самого.
            static const std::string kStressing =
                "<tol'ko><liš'><daže><i><ni><sam><sama><sami><samo><kak><čem><krome>"_cp;
            static const std::string kSelf = "<samogo><samu><samih><samoj>"_cp;
            // Coordinated (себя и детей) it is stressed too, and беречь себя
            // is dbać o siebie, not chronić się (hide).
            const bool coordinated = WordIn(i + 1, "<i><ili>", TWordMatch::IgnoreCase);
            const bool care = i > 0 && InAngleList(FoldAccents(Word(i - 1).Lemma, kLangRussian, false),
                                                   "<bereč'><pobereč'>"_cp, false, false);
            if (text == RuleKeyText("sebâ", kLangRussian) && !coordinated && !care &&
                !WordIn(i - 1, kStressing, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                !WordIn(i + 1, kSelf, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
                Word(i).ForceEquivalent("się"_cp);
            continue;
        }
        if (text == RuleKeyText("sebâ", kLangRussian)) {
            Word(i).ForceEquivalent("siebie");
        } else if (text == "sebe") {
            // к + dative becomes "do" + genitive: "do siebie".
            Word(i).ForceEquivalent(
                WordIn(i - 1, "<k><ko>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ? "siebie"
                                                                                                   : "sobie");
        } else if (InAngleList(text, "<soboj><soboű>"_cp, false, false)) {
            Word(i).ForceEquivalent(kSoba);
            // "ze sobą", as Polish always says it.
            if (WordIn(i - 1, "<s><so>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
                Word(i - 1).ForceEquivalent("ze");
        }
    }
}

// ---- "sobie" with a verb ----

void TRegulyOsob::MarkSobieCzas() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIs(i, "sobie")) continue;
        int next = i + 1;
        while (WordIn(next, kNegations)) ++next;
        if ((i > 0 && ClassIs(i - 1, kClassVerb)) || ClassIs(next, kClassVerb))
            Word(i).AddMarker("[SOBIE_CZAS]");
    }
}

// ---- subject memory ----

void TRegulyOsob::RememberSubjects() {
    auto* list = dynamic_cast<TWypowiedzenia*>(Owner);
    if (!list) return;
    // Personal pronouns, written or inserted, say nothing about the gender a
    // later "on", "ona" or "ono" refers to.
    static const std::string kPersonal = "<ja><ty><my><wy><â><vy>"_cp;
    for (int g = 0; g < WordList.GroupCount(); ++g) {
        TCustomWypGrupa* group = WordList.GetGroup(g);
        if (!group || !OneOf(group->GroupType, {6, 32, 35, 36})) continue;
        const int a = group->First();
        if (!ValidWord(a) || WordIn(a, kPersonal, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            continue;
        int sc = 0;
        if (group->SourceGender == TRodzaj::Feminine)
            for (int k = group->Last(); k >= a; --k)
                if (ClassIs(k, kClassNoun)) {
                    sc = EndsWithText(Word(k).Lemma, "ść"_cp, true) ? 1 : 0;
                    break;
                }
        const TLiczba number = group->ChosenCaseString == "A"   ? TLiczba::Plural
                               : group->ChosenCaseString == "1" ? TLiczba::Singular
                                                                : group->TargetNumber;
        list->Subjects.Add(group->SourceGender, number, sc);
    }
}

} // namespace pramik2
