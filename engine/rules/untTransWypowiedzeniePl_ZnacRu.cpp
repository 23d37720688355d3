// SPDX-License-Identifier: GPL-3.0-or-later
// знать is wiedzieć before a clause, о + a topic or a pronoun of things (я
// знаю, что…; знаю об этом; я это знаю), and znać before a person or a thing
// it names: я знаю его давно (znam go), он знает английский (zna angielski).
// Objects the parse marks as such are handled by the collocation template;
// this covers the personal pronouns and the groups the parse leaves
// unmarked. чувствовать себя (to feel well or ill) is czuć się, not czuć
// siebie; стоит before a price word (стоит дороже) is kosztuje.
// Set phrases of a verb and its noun: делать вид (udawać), иметь в виду
// (mieć na myśli); выдаться of a day or a moment is być (выдался тёплый
// день: był ciepły dzień). пока is three words: the conjunction of a clause
// that leans on another (пока я работаю, ты отдыхай: dopóki), the adverb of
// a clause on its own or inside one (пока всё хорошо, решили пока остаться:
// na razie), and the goodbye standing alone (Пока!: Cześć!).
// приложение is an aplikacja in running text, but a label of a program's
// own interface (no sentence mark: О приложении, Другие приложения), and a
// message that speaks of the computer, its files or its menus, says program,
// as Polish desktop software does. всего before a number is tylko, and чуть
// не before a verb o mało nie. вести себя is zachowywać się.
// A predicative that judges a whole thought (интересно, важно, странно,
// понятно) says it in Polish with the neuter adjective where it opens a
// clause of its own: standing alone, before a clause of что, где, ли… or as
// the predicate of это (Интересно, где он: Ciekawe, gdzie jest; Это
// странно: To dziwne). With a person in the dative (мне интересно) or after
// было (было интересно: było ciekawie) it stays the adverb.
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>
#include <utility>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

struct TJudgement {
    std::string Russian;
    std::string Polish;
    // Standing alone the word may mean something else (Естественно! is of
    // course), so only a clause after it or это before it decides.
    bool Alone;
};

// In the internal transliteration.
const std::vector<TJudgement>& Judgements() {
    static const std::vector<TJudgement> table = {
        {"interesno"_cp.str(), "ciekawe"_cp.str(), true},
        {"lűbopytno"_cp.str(), "ciekawe"_cp.str(), true},
        {"važno"_cp.str(), "ważne"_cp.str(), true},
        {"nevažno"_cp.str(), "nieważne"_cp.str(), true},
        {"ponâtno"_cp.str(), "jasne"_cp.str(), true},
        {"âsno"_cp.str(), "jasne"_cp.str(), true},
        {"neponâtno"_cp.str(), "niejasne"_cp.str(), true},
        {"stranno"_cp.str(), "dziwne"_cp.str(), true},
        {"udivitel'no"_cp.str(), "zadziwiające"_cp.str(), true},
        {"vozmožno"_cp.str(), "możliwe"_cp.str(), false},
        {"nevozmožno"_cp.str(), "niemożliwe"_cp.str(), true},
        {"smešno"_cp.str(), "śmieszne"_cp.str(), true},
        {"zabavno"_cp.str(), "zabawne"_cp.str(), true},
        {"očevidno"_cp.str(), "oczywiste"_cp.str(), false},
        {"estestvenno"_cp.str(), "naturalne"_cp.str(), false},
        {"logično"_cp.str(), "logiczne"_cp.str(), true},
        {"pečal'no"_cp.str(), "smutne"_cp.str(), true},
        {"užasno"_cp.str(), "okropne"_cp.str(), true},
        {"obidno"_cp.str(), "przykre"_cp.str(), false},
    };
    return table;
}

void ChooseRussianJudgements(TRegulyZRosyjskiego& u) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kEnds = "<.><!><?><…>"_cp;
    static const std::string kOpeners = "<.><!><?><:><;><—><–><->"_cp;
    static const std::string kIntensifiers =
        "<očen'><tak><vpolne><sovsem><dovol'no><ves'ma><soveršenno><prosto><ne>"_cp;
    static const std::string kSubordinators =
        "<čto><čtoby><kak><gde><kogda><kuda><otkuda><počemu><začem><kto><skol'ko><li><esli><kakoj><kakaâ>"
        "<kakoe><kakie><čej><naskol'ko>"_cp;
    for (int i = 0; i < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent)) continue;
        const TJudgement* j = nullptr;
        for (const TJudgement& candidate : Judgements())
            if (u.WordIs(i, candidate.Russian, kAnyCase)) j = &candidate;
        if (!j) continue;
        int p = i - 1;
        while (u.ValidWord(p) && u.WordIn(p, kIntensifiers, kAnyCase)) --p;
        const bool opens = !u.ValidWord(p) || u.WordIn(p, kOpeners, kAnyCase) ||
                           (u.WordIn(p, "<no><a><i>", kAnyCase) &&
                            (!u.ValidWord(p - 1) || u.WordIn(p - 1, "<,>" + kOpeners, kAnyCase)));
        const int n = i + 1;
        const bool alone = !u.ValidWord(n) || (u.WordIn(n, kEnds, kAnyCase) && !u.ValidWord(n + 1));
        // A clause of что, где… or a question of ли (Интересно, придёт ли он).
        const bool clause = u.WordIn(n, "<,><:><—><–><->"_cp, kAnyCase) &&
                            (u.WordIn(n + 1, kSubordinators, kAnyCase) || u.WordIs(n + 2, "li", kAnyCase));
        // Мне интересно, что…: the wondering is said without the person
        // (Ciekawe, co…), as Polish does.
        const bool wonder = j->Polish == "ciekawe";
        const bool person = wonder && clause && u.WordIn(p, "<mne><tebe><nam><vam>", kAnyCase) &&
                            (!u.ValidWord(p - 1) || u.WordIn(p - 1, kOpeners, kAnyCase));
        if (!((opens && ((alone && j->Alone) || clause)) || person || u.EndsEtoPredicate(i))) continue;
        const bool first = u.Word(i).SentenceStart || (person && u.Word(p).SentenceStart);
        if (person) u.Word(p).Emitted = false;
        u.Word(i).ForceEquivalent(first ? CapitalizeWord(j->Polish, false) : j->Polish);
        // What one wonders about or waves away is co, not że (Интересно,
        // что он скажет: Ciekawe, co powie; Неважно, что они думают).
        if (clause && (wonder || j->Polish == "nieważne"_cp.str()) && u.WordIs(n + 1, "čto"_cp, kAnyCase) &&
            !u.HasFlag(n + 1, wf::ForcedEquivalent))
            u.Word(n + 1).ForceEquivalent("co");
    }
}

// Adverbs whose Polish word depends on what follows them in the clause.
// только before a moment (только после праздников, только через час, только
// в семь, только завтра) is dopiero, not yet before then; раньше opening a
// past clause (раньше здесь была фабрика) is kiedyś, earlier than something
// stays wcześniej; кажется set off by commas is chyba (Кажется, я забыл ключи;
// я, кажется, заблудился); всё равно without a person it is all the same to
// is i tak (он всё равно опоздал); сейчас before a perfective future is zaraz;
// наверное set off by a comma is chyba too.
void ChooseRussianAdverbsByClause(TRegulyZRosyjskiego& u) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kMarks = "<,><.><!><?><:><;><-><—><–>"_cp;
    static const std::string kMoments =
        "<posle><čerez><zavtra><poslezavtra><včera><sejčas><teper'><potom><togda><večerom><utrom>"
        "<dnëm><noč'ű><k>"_cp;
    static const std::string kDatives = "<mne><tebe><emu><ej><nam><vam><im><sebe>"_cp;
    auto say = [&](int i, std::string_view polish) {
        std::string text(polish);
        u.Word(i).ForceEquivalent(u.Word(i).SentenceStart ? CapitalizeWord(text, false) : text);
    };
    // то …, то …: one thing and then another in turn (то солнце, то дождь;
    // он то смеётся, то плачет) is raz …, raz …; a single то is the pronoun
    // or the то of если …, то.
    std::vector<int> turns;
    for (int i = 0; i < u.WordList.Count(); ++i)
        if (u.WordIs(i, "to", kAnyCase) && !u.HasFlag(i, wf::ForcedEquivalent) && u.ValidWord(i + 1) &&
            !u.WordIn(i + 1, kMarks, kAnyCase) && !u.WordIn(i + 1, "<že><est'><li>"_cp, kAnyCase))
            turns.push_back(i);
    bool alternating = false;
    for (std::size_t t = 1; t < turns.size(); ++t)
        alternating = alternating || u.WordIs(turns[t] - 1, ",", kAnyCase);
    if (alternating)
        for (int i : turns) say(i, "raz");
    for (int i = 0; i < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent)) continue;
        const int n = i + 1;
        if (u.WordIs(i, "tol'ko"_cp, kAnyCase) && !u.WordIs(i - 1, "ne", kAnyCase)) {
            // в семь, в апреле, в пять часов: a clock time or a month.
            const bool at = u.WordIn(n, "<v><vo>", kAnyCase) && u.ValidWord(n + 1) &&
                            (u.HasFlag(n + 1, wf::Month) || u.HasFlag(n + 1, wf::Number) ||
                             u.ClassIs(n + 1, kClassNumeral));
            if (at || u.WordIn(n, kMoments, kAnyCase)) say(i, "dopiero");
            continue;
        }
        if (u.WordIn(i, "<kažetsâ><navernoe><naverno>"_cp, kAnyCase) && u.WordIs(n, ",", kAnyCase) &&
            !u.WordIn(i - 1, kDatives, kAnyCase)) {
            const bool opens = !u.ValidWord(i - 1) || u.WordIn(i - 1, "<.><!><?><:><;>", kAnyCase);
            // A pronoun subject before the commas may be dropped later, and
            // its commas would be left with nothing before them.
            const bool between = u.WordIs(i - 1, ",", kAnyCase) &&
                                 !u.WordIn(i - 2, "<â><ty><on><ona><ono><my><vy><oni>"_cp, kAnyCase);
            if (!opens && !between) continue;
            say(i, "chyba");
            u.Word(n).Emitted = false;
            if (between) u.Word(i - 1).Emitted = false;
            continue;
        }
        if (u.WordIs(i, "ran'še"_cp, kAnyCase)) {
            if (u.WordIn(
                    n, "<čem><obyčnogo><vremeni><sroka><vseh><menâ><tebâ><nego><neë><nee><nas><vas><nih>"_cp,
                    kAnyCase) ||
                u.ClassIs(n, kClassNumeral) || u.HasFlag(n, wf::Number))
                continue;
            bool past = false;
            for (int k = n; u.ValidWord(k) && !u.WordIn(k, kMarks, kAnyCase) && !past; ++k)
                past = u.ClassIs(k, kClassVerb) && u.Word(k).Category >= cat::Past1SgMasc &&
                       u.Word(k).Category <= cat::Past3PlOther;
            if (past) say(i, "kiedyś"_cp);
            continue;
        }
        // Мне больно: what hurts takes the person in the accusative, boli
        // mnie (bardzo boli mnie with очень); with было or a cause after it
        // the adverb stays.
        if (u.WordIs(i, "bol'no"_cp, kAnyCase) && (!u.ValidWord(n) || u.WordIn(n, kMarks, kAnyCase))) {
            static const std::pair<std::string, std::string> kHurt[] = {
                {"mne", "mnie"}, {"tebe", "cię"_cp.str()}, {"emu", "go"}, {"ej", "ją"_cp.str()},
                {"nam", "nas"},  {"vam", "was"},           {"im", "ich"}};
            const bool very = u.WordIn(i - 1, "<očen'><tak>"_cp, kAnyCase);
            const int who = very ? i - 2 : i - 1;
            std::string accusative;
            for (const auto& [russian, polish] : kHurt)
                if (u.WordIs(who, russian, kAnyCase)) accusative = polish;
            if (accusative.empty() || (u.ValidWord(who - 1) && !u.WordIn(who - 1, kMarks, kAnyCase)))
                continue;
            // The clitic goes after the verb on its own (Boli mnie).
            u.Word(who).ForceEquivalent(accusative);
            u.Word(i).ForceEquivalent("boli");
            continue;
        }
        // сейчас before a perfective future is what is about to happen: я
        // сейчас приду, zaraz przyjdę; with the present it stays teraz.
        if (u.WordIs(i, "sejčas"_cp, kAnyCase)) {
            bool soon = false;
            for (int k = n; u.ValidWord(k) && !u.WordIn(k, kMarks, kAnyCase); ++k)
                if (u.ClassIs(k, kClassVerb)) {
                    const int c = u.Word(k).Category;
                    soon = c >= cat::Present1Sg && c <= cat::Present3Pl && u.HasFlag(k, wf::SecondCode6);
                    break;
                }
            if (soon) say(i, "zaraz");
            continue;
        }
        // Written with е as often as with ё: the headword tells.
        if (u.WordIs(i, "vsë ravno"_cp, kAnyCase) || u.WordEquals(i, "vsë ravno"_cp)) {
            // Standing alone it answers (Всё равно: Wszystko jedno).
            const bool alone = (!u.ValidWord(i - 1) || u.WordIn(i - 1, kMarks, kAnyCase)) &&
                               (!u.ValidWord(n) || u.WordIn(n, kMarks, kAnyCase));
            bool person = false;
            for (int k = i - 1; u.ValidWord(k) && !u.WordIn(k, kMarks, kAnyCase) && !person; --k)
                person = u.WordIn(k, kDatives, kAnyCase) || u.WordIn(k, "<bylo><budet>", kAnyCase);
            for (int k = n; u.ValidWord(k) && !u.WordIn(k, kMarks, kAnyCase) && !person; ++k)
                person = u.WordIn(k, kDatives, kAnyCase) || u.WordIn(k, "<bylo><budet>", kAnyCase);
            if (!alone && !person) say(i, "i tak");
        }
    }
}

} // namespace

void TRegulyZRosyjskiego::ChooseRussianVerbsByObject() {
    if (SourceLang() != kLangRussian) return;
    ChooseRussianJudgements(*this);
    ChooseRussianAdverbsByClause(*this);
    ChooseRussianPoka();
    ChooseRussianOnlyAndNearly();
    ChooseRussianWordsByRegister();
    ChooseRussianOrInQuestions();
    ChooseRussianStillAndWayOfLife();
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassVerb) || HasFlag(i, wf::ForcedEquivalent)) continue;
        if (!ChooseRussianVerbPhrase(i)) ChooseRussianZnat(i);
    }
}

// пока: until, not yet, while, for now or goodbye, by where it stands.
void TRegulyZRosyjskiego::ChooseRussianPoka() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kMarks = "<,><.><!><?><:><;><-><—><–>"_cp;
    for (int i = 0; i < WordList.Count(); ++i) {
        const bool opens = i == 0 || WordIn(i - 1, kMarks, kAnyCase);
        // пока не joined as one word: until when it opens its clause (Жди,
        // пока не позвоню: dopóki nie), not yet inside it (Я пока не знаю:
        // jeszcze nie).
        if (WordIs(i, "poka ne", kAnyCase) && !HasFlag(i, wf::ForcedEquivalent)) {
            const bool clause = opens || ClassIs(i - 1, kClassConjunction);
            const std::string until = Word(i).SentenceStart ? "Dopóki nie"_cp.str() : "dopóki nie"_cp.str();
            // After ещё the "jeszcze" is said already (ещё пока не: jeszcze nie).
            const bool still = WordIs(i - 1, "eşë"_cp, kAnyCase) || WordIs(i - 1, "eşe"_cp, kAnyCase);
            const std::string yet = still ? "nie" : Word(i).SentenceStart ? "Jeszcze nie" : "jeszcze nie";
            Word(i).ForceEquivalent(clause ? until : yet);
            continue;
        }
        if (!WordIs(i, "poka", kAnyCase) || HasFlag(i, wf::ForcedEquivalent)) continue;
        const bool alone = !ValidWord(i + 1) || WordIn(i + 1, kMarks, kAnyCase);
        if (opens && alone) {
            Word(i).ForceEquivalent(Word(i).SentenceStart ? "Cześć"_cp.str() : "cześć"_cp.str());
            continue;
        }
        // пока что: for now.
        if (WordIs(i + 1, "čto"_cp, kAnyCase) && !HasFlag(i + 1, wf::ForcedEquivalent)) {
            Word(i).ForceEquivalent(Word(i).SentenceStart ? std::string("Na razie")
                                                          : std::string("na razie"));
            Word(i + 1).ForceEquivalent("");
            continue;
        }
        // The conjunction opens its clause (after a comma, a conjunction or
        // at the start) and the sentence has another clause for it to lean
        // on; elsewhere пока says for now.
        const bool opensClause = opens || ClassIs(i - 1, kClassConjunction);
        bool other = false;
        for (int k = 0; k < WordList.Count() && !other; ++k)
            other = k != i && k + 1 < WordList.Count() && WordIn(k, "<,><;><-><—><–>"_cp, kAnyCase);
        if (opensClause && other) {
            // пока не is until (dopóki nie, as the dictionary has it); пока
            // alone is while something lasts (Пока ты спал: Kiedy spałeś).
            bool until = false;
            for (int k = i + 1; ValidWord(k) && !WordIn(k, kMarks, kAnyCase) && !until; ++k)
                until = WordIs(k, "ne", kAnyCase);
            if (!until) Word(i).ForceEquivalent(Word(i).SentenceStart ? "Kiedy" : "kiedy");
            continue;
        }
        Word(i).ForceEquivalent(Word(i).SentenceStart ? std::string("Na razie") : std::string("na razie"));
    }
}

// всего and чуть не before what they qualify.
void TRegulyZRosyjskiego::ChooseRussianOnlyAndNearly() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // всего before a number is only (всего два года назад: tylko dwa lata
    // temu); łącznie, in all, is for a sum that closes a count.
    for (int i = 0; i < WordList.Count(); ++i)
        if (WordIs(i, "vsego", kAnyCase) && !HasFlag(i, wf::ForcedEquivalent) &&
            (ClassIs(i + 1, kClassNumeral) ||
             WordIn(i + 1, "<neskol'ko><para><paru><pol><polčasa>"_cp, kAnyCase)))
            Word(i).ForceEquivalent(Word(i).SentenceStart ? "Tylko" : "tylko");
    // чуть не before a verb is o mało nie, what nearly happened (чуть не
    // сбил пешехода: o mało nie potrącił pieszego), not nieco.
    for (int i = 0; i + 2 < WordList.Count(); ++i)
        if (WordIn(i, "<čut'><čut'-čut'>"_cp, kAnyCase) && WordIs(i + 1, "ne", kAnyCase) &&
            ClassIs(i + 2, kClassVerb) && !HasFlag(i, wf::ForcedEquivalent))
            Word(i).ForceEquivalent(Word(i).SentenceStart ? "O mało"_cp : "o mało"_cp);
}

// Words a program's text says otherwise than conversation does: приложение,
// потому что, чтобы, слишком.
void TRegulyZRosyjskiego::ChooseRussianWordsByRegister() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // A program's text: a label, a message with a placeholder or a markup
    // tag or a mnemonic, or a sentence that speaks of the computer and its
    // files, menus and sessions.
    bool computing = SourceText.find_first_of(".!?") == std::string::npos ||
                     SourceText.find_first_of("%<_") != std::string::npos;
    for (int k = 0; k < WordList.Count() && !computing; ++k)
        computing = WordInList(
            k, "<komp'űter><fajl><menű><seans><interfejs><programma><obespečenie><zapusk><"
               "frejmvork><repozitorij>"
               "<skaner><printer><brauzer><plagin><modul'><okno><poisk><ekzemplâr><monitor><disk><server>"
               "<ustrojstvo>"_cp);
    if (computing)
        for (int i = 0; i < WordList.Count(); ++i)
            if (WordEquals(i, "priloženie"_cp) && ClassIs(i, kClassNoun) && !HasFlag(i, wf::ForcedEquivalent))
                Word(i).ForceEquivalent("program *11");
    // потому что, чтобы and слишком in conversation and ordinary prose are
    // bo, żeby and za; a program's message keeps the more formal ponieważ,
    // aby and zbyt.
    // An instruction with the polite imperative (Нажмите «Далее», чтобы
    // начать) is a program's too, for чтобы and слишком, and so is a
    // paragraph of a program's help.
    bool instruction = WordList.SoftwareText || SourceText.find("\xAB") != std::string::npos;
    for (int k = 0; k < WordList.Count() && !instruction; ++k)
        instruction = Word(k).Category == cat::Imperative2Pl;
    if (!computing)
        for (int i = 0; i < WordList.Count(); ++i) {
            if (HasFlag(i, wf::ForcedEquivalent)) continue;
            const bool start = Word(i).SentenceStart;
            if (instruction && !WordIn(i, "<potomu čto><potomu-čto>"_cp, kAnyCase)) continue;
            if (WordIn(i, "<potomu čto><potomu-čto>"_cp, kAnyCase))
                Word(i).ForceEquivalent(start ? "Bo" : "bo");
            else if (WordIs(i, "čtoby"_cp, kAnyCase) && Word(i).FirstEquivalent(true) == "aby")
                Word(i).ForceEquivalent(start ? "Żeby"_cp.str() : "żeby"_cp.str());
            else if (WordIs(i, "sliškom"_cp, kAnyCase) && Word(i).FirstEquivalent(true) == "zbyt")
                Word(i).ForceEquivalent(start ? "Za" : "za");
        }
}

// или in a question that offers a choice is czy (Чай будешь или кофе?:
// herbatę czy kawę?); a question whether something exists at all (у вас
// есть братья или сёстры?) keeps lub. After an indirect question with ли
// an или that opens a second clause (поедем ли на море или останемся
// дома) is czy too, but not one between two words of one phrase.
void TRegulyZRosyjskiego::ChooseRussianOrInQuestions() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    bool indirect = false, existential = false;
    for (int k = 0; k < WordList.Count(); ++k) {
        indirect = indirect || WordIs(k, "li", kAnyCase);
        existential = existential || WordIn(k, "<est'><kto-nibud'><čto-nibud'>"_cp, kAnyCase) ||
                      WordEquals(k, "kakoj-nibud'"_cp);
    }
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!WordIs(i, "ili", kAnyCase) || HasFlag(i, wf::ForcedEquivalent)) continue;
        bool clause = WordIs(i + 1, "net", kAnyCase);
        for (int k = i + 1; indirect && ValidWord(k) && !WordIn(k, "<,><.><;><:><?><!>"); ++k)
            clause = clause || ClassIs(k, kClassVerb);
        if ((IsQuestion() && !existential && !indirect) || (indirect && clause))
            Word(i).ForceEquivalent("czy");
    }
}

// Two fixed phrases: жить в мире и согласии, до сих пор.
void TRegulyZRosyjskiego::ChooseRussianStillAndWayOfLife() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // жить в мире и спокойствии, в мире и согласии is a way of life: żyć.
    for (int i = 0; i + 1 < WordList.Count(); ++i)
        if (WordEquals(i, "žit'"_cp) && !HasFlag(i, wf::ForcedEquivalent) &&
            WordIn(i + 1, "<v mire i spokojstvii><v mire i soglasii>"_cp, kAnyCase))
            Word(i).ForceEquivalent("żyć *5"_cp.str());
    // до сих пор before a negation or a state is wciąż (до сих пор не знаю:
    // wciąż nie wiem; дорога до сих пор закрыта: wciąż zamknięta); before
    // what still goes on it stays do tej pory.
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIs(i, "do sih por"_cp, kAnyCase) || HasFlag(i, wf::ForcedEquivalent)) continue;
        bool still = false;
        for (int k = i + 1; k <= i + 3 && ValidWord(k) && !WordIn(k, "<,><.><;><:><?><!>"); ++k)
            still = still || WordIn(k, "<ne><ne1><ne2><net><ni><možno><nel'zâ>"_cp, kAnyCase) ||
                    CategoryIn(k, ParticipleCategories) || (ClassIs(k, kClassAdjective) && !InNounGroup(k));
        if (still) Word(i).ForceEquivalent(Word(i).SentenceStart ? "Wciąż"_cp.str() : "wciąż"_cp.str());
    }
}

// The verb at i in a phrase Polish says with a verb of its own (делать вид:
// udawać, иметь в виду: mieć na myśli, вести себя: zachowywać się, учить
// английский: uczyć się angielskiego …); whether it was one of them.
bool TRegulyZRosyjskiego::ChooseRussianVerbPhrase(int i) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // делать вид (что…): udawać; the noun goes into the verb.
    const bool make = WordEquals(i, "delat'"_cp), made = WordEquals(i, "sdelat'"_cp);
    if ((make || made) && WordIs(i + 1, "vid", kAnyCase) && !HasFlag(i + 1, wf::ForcedEquivalent)) {
        Word(i).ForceEquivalent(made ? "udać *6"_cp.str() : "udawać *5"_cp.str());
        Word(i + 1).ForceEquivalent("");
        return true;
    }
    // иметь в виду: mieć na myśli (что ты имеешь в виду, имей в виду).
    if (WordEquals(i, "imet'"_cp) && WordIs(i + 1, "v", kAnyCase) && WordIs(i + 2, "vidu", kAnyCase) &&
        !HasFlag(i + 2, wf::ForcedEquivalent)) {
        Word(i + 1).ForceEquivalent("");
        Word(i + 2).ForceEquivalent("na myśli"_cp);
        return true;
    }
    // выдаться, read from выдать with its -ся: a day, a moment, a year
    // that was so. The się of the -ся has no place beside być.
    if (WordEquals(i, "vydat'"_cp) && HasFlag(i, wf::ReflexiveAcrossModal)) {
        Word(i).ForceEquivalent("być *5"_cp);
        Word(i).ExcludeFlag(wf::ReflexiveAcrossModal);
        return true;
    }
    // вести себя is to behave: zachowywać się (веди себя хорошо, он
    // повёл себя странно); себя stands on either side.
    const bool behave = WordEquals(i, "vesti"_cp), behaved = WordEquals(i, "povesti"_cp);
    if (behave || behaved) {
        for (int k : {i + 1, i - 1})
            if (WordIn(k, "<sebâ>"_cp, kAnyCase) && !HasFlag(k, wf::ForcedEquivalent)) {
                Word(i).ForceEquivalent(behaved ? "zachować *6"_cp.str() : "zachowywać *5"_cp.str());
                Word(k).ForceEquivalent("się"_cp);
                break;
            }
        return true;
    }
    // терпеть не могу: nie znoszę, the person in the verb of мочь.
    if (WordEquals(i, "terpet'"_cp) && WordIs(i + 1, "ne", kAnyCase) && WordEquals(i + 2, "moč'"_cp) &&
        !HasFlag(i + 2, wf::ForcedEquivalent)) {
        Word(i + 2).ForceEquivalent("znosić *5"_cp);
        Word(i).ForceEquivalent("");
        if (Word(i).SentenceStart) Word(i + 1).ForceEquivalent("Nie");
        return true;
    }
    // себя stands on either side (как вы себя чувствуете).
    if (WordEquals(i, "čuvstvovat'"_cp) || WordEquals(i, "počuvstvovat'"_cp)) {
        for (int k : {i + 1, i - 1})
            if (WordIn(k, "<sebâ>"_cp, kAnyCase)) {
                Word(k).ForceEquivalent("się"_cp);
                break;
            }
        return true;
    }
    // стоит and стоят are of стоять (to stand) and of стоить (to cost);
    // before a price word or в два раза дороже they cost.
    if (WordIn(i, "<stoit><stoât>"_cp, kAnyCase)) {
        static const std::string kSpans = "<god><let><leto><vek><den'><čas><mesâc><nedelâ><minuta>"_cp;
        const int k =
            WordIs(i + 1, "v", kAnyCase) && WordIn(i + 3, "<raz><raza>"_cp, kAnyCase) ? i + 4 : i + 1;
        // стоит больше ста лет: it has stood for more than a century.
        const bool span = WordIn(k, "<bol'še><men'še>"_cp, kAnyCase) &&
                          (WordInList(k + 1, kSpans) || WordInList(k + 2, kSpans));
        if (!span &&
            WordIn(k, "<dorože><deševle><bol'še><men'še><dorogo><dëševo><deševo><nedorogo><kopejki>"_cp,
                   kAnyCase))
            Word(i).ForceEquivalent("kosztować *5"_cp);
        return true;
    }
    // A language is learnt with uczyć się and the genitive (учу
    // английский: uczę się angielskiego); учить alone is to teach.
    static const std::string kLanguages =
        "<anglijskij><russkij><pol'skij><nemeckij><francuzskij><ispanskij><ital'ânskij><kitajskij>"
        "<ukrainskij><češskij><âponskij><arabskij><âzyk><âzyki>"_cp;
    const bool learn = WordEquals(i, "učit'"_cp) || WordEquals(i, "izučat'"_cp);
    const bool learnt = WordEquals(i, "vyučit'"_cp) || WordEquals(i, "izučit'"_cp);
    if ((learn || learnt) && WordInList(i + 1, kLanguages)) {
        Word(i).ForceEquivalent(learn ? "uczyć *5 się $4:2"_cp.str() : "nauczyć *6 się $4:2"_cp.str());
        return true;
    }
    return false;
}

// знать before a person, a named thing or a language is znać, before a clause
// of где, когда, кто … wiedzieć.
void TRegulyZRosyjskiego::ChooseRussianZnat(int i) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (!WordEquals(i, "znat'"_cp)) return;
    const int k = i + 1;
    // Before a clause of где, когда, кто… (Вы не знаете, где здесь
    // банкомат?) it is wiedzieć, whatever noun the clause names.
    if (WordIs(k, ",", kAnyCase) &&
        WordIn(
            k + 1,
            "<gde><kogda><kuda><otkuda><kto><kak><počemu><začem><skol'ko><kakoj><kakaâ><kakoe><kakie><čto><čej>"_cp,
            kAnyCase)) {
        Word(i).ForceEquivalent("wiedzieć *5"_cp);
        return;
    }
    static const std::string kPersons = "<menâ><tebâ><ego><eë><ee><nas><vas><ih>"_cp;
    // The person may come first, as its pronoun does (Я его не знаю: Nie
    // znam go; Ты её знаешь?), не perhaps between.
    const int b = WordIn(i - 1, "<ne><ne1>", kAnyCase) ? i - 2 : i - 1;
    const bool person =
        WordIn(k, kPersons, kAnyCase) ||
        (WordIn(b, kPersons, kAnyCase) && !WordIs(b - 1, "u", kAnyCase) && !InPrepositionalGroup(b));
    // A noun, or an adjective before its noun, that is not the topic of
    // a preposition (знать о, знать про) and not a pronoun of things.
    const bool named =
        (ClassIs(k, kClassNoun) || (ClassIs(k, kClassAdjective) && ClassIs(k + 1, kClassNoun))) &&
        !InPrepositionalGroup(k);
    // A language named by its adjective alone (знает английский).
    const bool language = WordInList(
        k,
        "<anglijskij><russkij><pol'skij><nemeckij><francuzskij><ispanskij><ital'ânskij><kitajskij><ukrainskij>"_cp);
    if (!person && !named && !language) return;
    Word(i).ForceEquivalent("znać *5"_cp);
}

} // namespace pramik2
