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
// не before a verb o mało nie.
#include "engine/rules/RuleCategories.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

void TWypowiedzeniePl::ChooseRussianVerbsByObject() {
    if (SourceLang() != kLangRussian) return;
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
    // начать) is a program's too, for чтобы and слишком.
    bool instruction = SourceText.find("\xAB") != std::string::npos;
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
    // или in a question that offers a choice is czy (Чай будешь или кофе?:
    // herbatę czy kawę?); a question whether something exists at all (у вас
    // есть братья или сёстры?) keeps lub. After an indirect question with ли
    // an или that opens a second clause (поедем ли на море или останемся
    // дома) is czy too, but not one between two words of one phrase.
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
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassVerb) || HasFlag(i, wf::ForcedEquivalent)) continue;
        // делать вид (что…): udawać; the noun goes into the verb.
        const bool make = WordEquals(i, "delat'"_cp), made = WordEquals(i, "sdelat'"_cp);
        if ((make || made) && WordIs(i + 1, "vid", kAnyCase) && !HasFlag(i + 1, wf::ForcedEquivalent)) {
            Word(i).ForceEquivalent(made ? "udać *6"_cp.str() : "udawać *5"_cp.str());
            Word(i + 1).ForceEquivalent("");
            continue;
        }
        // иметь в виду: mieć na myśli (что ты имеешь в виду, имей в виду).
        if (WordEquals(i, "imet'"_cp) && WordIs(i + 1, "v", kAnyCase) && WordIs(i + 2, "vidu", kAnyCase) &&
            !HasFlag(i + 2, wf::ForcedEquivalent)) {
            Word(i + 1).ForceEquivalent("");
            Word(i + 2).ForceEquivalent("na myśli"_cp);
            continue;
        }
        // выдаться, read from выдать with its -ся: a day, a moment, a year
        // that was so. The się of the -ся has no place beside być.
        if (WordEquals(i, "vydat'"_cp) && HasFlag(i, wf::ReflexiveAcrossModal)) {
            Word(i).ForceEquivalent("być *5"_cp);
            Word(i).ExcludeFlag(wf::ReflexiveAcrossModal);
            continue;
        }
        // себя stands on either side (как вы себя чувствуете).
        if (WordEquals(i, "čuvstvovat'"_cp) || WordEquals(i, "počuvstvovat'"_cp)) {
            for (int k : {i + 1, i - 1})
                if (WordIn(k, "<sebâ>"_cp, kAnyCase)) {
                    Word(k).ForceEquivalent("się"_cp);
                    break;
                }
            continue;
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
            continue;
        }
        if (!WordEquals(i, "znat'"_cp)) continue;
        const int k = i + 1;
        const bool person = WordIn(k, "<menâ><tebâ><ego><eë><ee><nas><vas><ih>"_cp, kAnyCase);
        // A noun, or an adjective before its noun, that is not the topic of
        // a preposition (знать о, знать про) and not a pronoun of things.
        const bool named =
            (ClassIs(k, kClassNoun) || (ClassIs(k, kClassAdjective) && ClassIs(k + 1, kClassNoun))) &&
            !InPrepositionalGroup(k);
        // A language named by its adjective alone (знает английский).
        const bool language = WordInList(
            k,
            "<anglijskij><russkij><pol'skij><nemeckij><francuzskij><ispanskij><ital'ânskij><kitajskij><ukrainskij>"_cp);
        if (!person && !named && !language) continue;
        Word(i).ForceEquivalent("znać *5"_cp);
    }
}

} // namespace pramik2
