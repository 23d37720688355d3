// SPDX-License-Identifier: GPL-3.0-or-later
// Instructions addressed to no one in particular.
//
// Russian manuals, program windows and signs give their instructions in the
// plural imperative (Выберите файл, Нажмите кнопку); Polish gives the same
// instructions in the second person singular (Wybierz plik, Naciśnij
// przycisk). The polite renderings of the imperative that the user chooses
// ("niech Pan wybierze", "proszę wybrać") belong to a sentence that speaks
// to someone: one outside a program's text that is not about a program, one
// with вы or ваш, пожалуйста, or a name or noun set off by a comma (Дети,
// идите; Садитесь, Анна Петровна), or any sentence when the user has вы
// rendered politely.
//
// The other way round, a Polish label (a menu item, a button) is an
// imperative too, and Russian labels use the infinitive.
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzenia.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

// Whether the words first..last, set off by a comma or the sentence's
// edge, are one noun group that can be a nominative: the person spoken to.
bool TZapytaniaPl::IsVocativeSpan(int first, int last) {
    if (first > last || !ValidWord(first) || !ValidWord(last) || !InNounGroup(first)) return false;
    if (GroupStart(first) != first || GroupEnd(first) != last) return false;
    for (int k = first; k <= last; ++k)
        if (!ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective))) return false;
    const std::string& cases = Word(first).Group()->CaseString;
    return cases.empty() || cases.find_first_of("1A") != std::string::npos;
}

bool TZapytaniaPl::SentenceAddressesSomeone() {
    const int n = WordList.Count();
    for (int k = 0; k < n; ++k) {
        if (WordIn(k, "<vy><vas><vam><vami><požalujsta>"_cp,
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
            Word(k).Lemma == "vaš"_cp.view())
            return true;
    }
    // The person spoken to opens the sentence before a comma or closes it
    // after one.
    auto comma = [this](int k) { return ValidWord(k) && Word(k).Text == ","; };
    int k = 0;
    while (k < n && !comma(k)) ++k;
    if (k < n && IsVocativeSpan(0, k - 1)) return true;
    int end = n - 1;
    while (end >= 0 && ClassIs(end, kClassNone) && !comma(end)) --end;
    k = end;
    while (k >= 0 && !comma(k)) --k;
    return k >= 0 && k < end && IsVocativeSpan(k + 1, end);
}

// A menu item or a button ("Zapisz plik", "Pokaż pasek boczny…"): a text
// that opens with an imperative and has no sentence's final mark.
bool TRegulyOprogramowania::IsPolishLabel() {
    const int n = WordList.Count();
    int first = 0;
    while (first < n && ClassIs(first, kClassNone)) ++first;
    if (first >= n || Word(first).Category != cat::Imperative2Sg) return false;
    // In a menu path (Wybierz Edycja - Kopiuj.) the part after a dash names a
    // menu's command, and the part before it is the instruction to choose it.
    if (IsMenuPathItem()) return true;
    if (EndsBeforeMenuPathItem()) return false;
    // After a dash, a word in lower case goes on with the instruction before
    // it (Otwórz menu kontekstowe - wybierz Wpis indeksu).
    if (StartsWithDash && !Word(first).CapitalisedSource) return false;
    // The utterance's own text: a sentence mark makes it a sentence
    // ("Uruchom program ponownie."), and a colon or a semicolon may end a
    // sentence's first part ("Powiedz mi szczerze: …"); an ellipsis that ends
    // a label is its own (Zmień nazwę…), and so is a colon after a label of
    // one word (Szukaj:), where a longer prompt's colon asks the reader
    // (Wpisz hasło:).
    std::string_view own = SourceText;
    while (!own.empty() && own.back() == ' ') own.remove_suffix(1);
    int last = n - 1;
    while (last > first && ClassIs(last, kClassNone)) --last;
    // An imperative of waiting, listening or looking alone before an
    // ellipsis is a pause in speech (Czekaj... Już idę: Подожди... Я уже
    // иду); no program names a command so.
    const bool ellipsis = own.ends_with("...") || own.ends_with("\x85");
    if (ellipsis && last == first &&
        InAngleList(Word(first).Lemma,
                    "<czekać><poczekać><zaczekać><słuchać><posłuchać><patrzeć><popatrzeć><stać><chodzić>"_cp,
                    false, false))
        return false;
    if (ellipsis)
        own.remove_suffix(own.ends_with("...") ? 3 : 1);
    else if (own.ends_with(":") && last == first)
        own.remove_suffix(1);
    if (own.find_first_of(".!?:;") != std::string_view::npos) return false;
    // An instruction to click or choose a label (Otwórz menu kontekstowe i
    // wybierz Połącz; Wybierz Widok - Cieniowanie pól) is no label itself.
    for (int k = first; k < n; ++k)
        if (IsPolishLabelAfterItsVerb(k) &&
            InAngleList(Word(k - 1).Lemma, "<kliknąć><wybrać><nacisnąć><kliknąć przycisk>"_cp, true, true))
            return false;
    // Speech to someone: "Powiedz mi", "Daj ci", "Wybierz tutaj".
    for (int k = first + 1; k < n; ++k)
        if (WordIn(k, "<mi><mnie><ci><cię><ciebie><tobie><ty><proszę><tutaj><tu>"_cp, TWordMatch::IgnoreCase))
            return false;
    return true;
}

// Help writes the way to a command as the menus' names joined by dashes
// (Wybierz Format - Akapit - Wcięcia; Выберите Сервис - Параметры), which
// reach the rules as utterances of their own, each after a dash.
bool TRegulyOprogramowania::IsMenuPathItem() {
    if (!StartsWithDash || !WordList.SoftwareText) return false;
    int first = 0;
    while (first < WordList.Count() && ClassIs(first, kClassNone)) ++first;
    return ValidWord(first) && Word(first).CapitalisedSource;
}

bool TRegulyOprogramowania::EndsBeforeMenuPathItem() {
    const std::size_t end = SourceText.find_last_not_of(" ");
    return WordList.SoftwareText && end != std::string::npos && SourceText[end] == '-';
}

void TRegulyOprogramowania::MarkInstructionsToNoOne() {
    // Polish labels are imperatives; Russian ones name the action in the
    // infinitive (Zapisz plik: Сохранить файл).
    if (SourceLang() == kLangPolish && TargetLang() == kLangRussian) {
        if (!IsPolishLabel()) return;
        for (int i = 0; i < WordList.Count(); ++i)
            if (Word(i).Category == cat::Imperative2Sg) Word(i).IncludeFlag(wf::InstructionToNoOne);
        return;
    }
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    // A user who has vy rendered as "Pan" or "Państwo" wants the reader
    // addressed politely, instructions included.
    if (PoliteAddressFixedByUser()) return;
    // In software help вы is the reader, to whom Polish help says Kliknij,
    // and so is the reader of a sentence about a program: a key, a command
    // or a Latin name in it, or the words of a program's windows (Нажмите
    // ^C; Вставьте диск и перезапустите программу). Any other instruction
    // is said to someone present (Поверните налево после светофора: Proszę
    // skręcić w lewo), which the polite rendering serves.
    static const std::string kProgramWords =
        "<nažat'><nažimat'><şëlknut'><şelkat'><vvesti><vvodit'><ustanovit'><ustanavlivat'><zapustit'>"
        "<perezapustit'><vypolnit'><udalit'><zapolnit'><skopirovat'><vstavit'><otmenit'><zagruzit'>"
        "<skačat'><vybrat'><vybirat'><vydelit'><peretaşit'><podtverdit'><prokrutit'><podključit'>"
        "<otključit'><ubedit'sâ><programma><komanda><okno><menű><fajl><papka><knopka><spravka><host>"
        "<server><parol'><ssylka><klaviša><priloženie>"_cp;
    // A capital inside the sentence on a word that names no one and no
    // place is a label of the program (Выберите Вид - Затенение полей).
    auto label = [this](int k) {
        const TCustomWypSlowo& w = Word(k);
        return w.CapitalisedSource && !w.SentenceStart && !w.NotFound &&
               ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassVerb)) && !w.HasFlag(wf::FirstName) &&
               !w.HasFlag(wf::Surname) && !w.HasFlag(wf::Patronymic) && !w.HasFlag(wf::Town) &&
               !w.HasFlag(wf::PlaceName) && !w.HasFlag(wf::Place) && !w.HasFlag(wf::Tyt);
    };
    auto aboutAProgram = [&] {
        // A paragraph of several instructions (a recipe, the steps of a
        // task) gives them to no one in particular too.
        if (Owner && Owner->InstructionText) return true;
        for (int k = 0; k < WordList.Count(); ++k)
            if (HasFlag(k, wf::LatinInRussian) || HasFlag(k, wf::Verbatim) || WordInList(k, kProgramWords) ||
                label(k))
                return true;
        return false;
    };
    if (IsQuestion() || (!WordList.SoftwareText && (SentenceAddressesSomeone() || !aboutAProgram()))) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!InVerbGroup(i)) continue;
        const TCustomWypGrupa& g = *Word(i).Group();
        if (Word(i).Category == cat::Imperative2Pl || g.Form == 55 || (g.Form == 5 && g.PersonNumber == 5))
            Word(i).IncludeFlag(wf::InstructionToNoOne);
    }
}

} // namespace pramik2
