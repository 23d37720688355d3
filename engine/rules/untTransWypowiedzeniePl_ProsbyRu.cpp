// SPDX-License-Identifier: GPL-3.0-or-later
// Russian requests in the plural imperative and who they are made to.
//
// пожалуйста makes a plural imperative a polite request to someone
// (Упакуйте, пожалуйста, как подарок); Polish asks for it with proszę and
// the infinitive (Proszę zapakować na prezent), the please-word then said by
// proszę itself. A plural noun set off by a comma names several people
// spoken to (Дети, идите мыть руки): they are asked in the plain second
// person plural (Dzieci, idźcie), never as one Pan or Pani.
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

// Whether the verb at j stands where only a request does: by пожалуйста
// (next to it or across a comma), or first after the person spoken to
// (Ребята, не шумите).
bool TZapytaniaPl::StandsByPozalujsta(int j) {
    auto please = [&](int k) { return ValidWord(k) && WordIs(k, "požalujsta"_cp, kAnyCase); };
    auto comma = [&](int k) { return ValidWord(k) && WordIs(k, ","); };
    if (please(j + 1) || (comma(j + 1) && please(j + 2))) return true;
    // A не before the verb stands between it and пожалуйста (Пожалуйста,
    // не переходите по ссылке).
    const int before = WordIs(j - 1, "ne", kAnyCase) ? j - 2 : j - 1;
    if (please(before) || (comma(before) && please(before - 1))) return true;
    if (!comma(before)) return false;
    // After the dash of a menu path in help the words before the comma are
    // the path's last item (Выберите Файл - Печать, нажмите кнопку), not
    // someone spoken to.
    if (StartsWithDash && WordList.SoftwareText) return false;
    for (int k = 0; k < before; ++k)
        if (comma(k)) return false;
    return IsVocativeSpan(0, before - 1);
}

// Whether the sentence opens with a plural noun set off by a comma, the
// people it speaks to (Дети, Ребята, Друзья).
bool TRegulyZRosyjskiego::AddressesSeveralPeople() {
    const int n = WordList.Count();
    // After the dash of a menu path the plural before the comma is the
    // path's last item (Выберите Вид - Элементы, затем выберите …).
    if (StartsWithDash && WordList.SoftwareText) return false;
    int k = 0;
    while (k < n && !WordIs(k, ",")) ++k;
    if (k >= n || k == 0 || !IsVocativeSpan(0, k - 1)) return false;
    const int head = NounGroupHead(0);
    return ValidWord(head) && ClassIs(head, kClassNoun) && InGroup(head) &&
           (Word(head).Group()->SourceNumber == TLiczba::Plural || HasFlag(head, wf::PluralOnlySource));
}

void TRegulyZRosyjskiego::RenderRussianRequests() {
    const auto& s = WordList.Context().Settings;
    // A rendering the user chose for every imperative wins: the proszę one,
    // the second person singular, or a Pani, Panowie, Panie or Państwo form.
    // The first, "Pan" form, is no choice of gender for a request with
    // пожалуйста, which proszę makes to anyone.
    if (s.ImperativProsze || s.RusGramTrybRozkazujacy > 4) return;
    const bool anyone = s.RusGramTrybRozkazujacy == 0;
    // Outside a program's text a plural imperative without пожалуйста is a
    // request too: it is said to someone present (Поверните налево после
    // светофора: Proszę skręcić w lewo; Перейдите мост, потом идите прямо:
    // Proszę przejść przez most, potem iść prosto). One proszę opens the
    // whole request. An instruction to no one (one about a program) keeps
    // the second person singular. A вы the sentence shows to be several people (Вы все,
    // идите домой) asks them in the plain plural.
    bool vy = false;
    for (int k = 0; k < WordList.Count(); ++k) vy = vy || WordIn(k, "<vy><vas><vam><vami>", kAnyCase);
    const bool plainRequests = anyone && !WordList.SoftwareText && !PoliteAddressFixedByUser();
    const bool several = AddressesSeveralPeople() || (plainRequests && vy && VyChoice() == 0);
    bool asked = false;
    for (int j = 0; j < WordList.Count(); ++j) {
        if (!InVerbGroup(j) || !Word(j).Emitted) continue;
        TCustomWypGrupa& g = *Word(j).Group();
        if (!(Word(j).Category == cat::Imperative2Pl || g.Form == 55)) continue;
        // давайте proposes doing it together (Давайте пойдём: Chodźmy).
        if (WordIs(j, "davajte"_cp, kAnyCase)) continue;
        if (several) {
            Word(j).IncludeFlag(wf::AddressedToMany);
            continue;
        }
        if (!anyone || HasFlag(j, wf::NoProsze) || HasFlag(j, wf::NoProsze2)) continue;
        const bool byPlease = StandsByPozalujsta(j);
        if (!byPlease && (!plainRequests || HasFlag(j, wf::InstructionToNoOne))) continue;
        g.Form = 27;
        if (!byPlease && asked) continue;
        asked = true;
        // пожалуйста away from the verb (Не закройте окно, пожалуйста) is
        // said by the proszę the request opens with, and goes with its comma.
        if (!byPlease)
            for (int k = 0; k < WordList.Count(); ++k) {
                if (!WordIs(k, "požalujsta"_cp, kAnyCase) || !Word(k).Emitted) continue;
                Word(k).Emitted = false;
                if (WordIs(k - 1, ",")) Word(k - 1).Emitted = false;
                if (WordIs(k - 1, ",") && WordIs(k + 1, ",")) Word(k + 1).Emitted = false;
            }
        // An object that opens the sentence before the verb follows it after
        // proszę (Чек сохраните: Proszę zachować paragon).
        if (!byPlease && j > 0 && InPlainNounGroup(0) && GroupStart(0) == 0 && GroupEnd(0) == j - 1 &&
            GroupCaseIn(0, "4D", false)) {
            // Its capital was the sentence's.
            if (!Word(0).AllCapsSource) Word(0).CapitalisedSource = false;
            WordList.MoveGroup(0, j + 1);
            j = 0;
        }
        // не before the verb follows proszę: proszę nie hałasować.
        const int at = ValidWord(j - 1) && WordIs(j - 1, "ne", kAnyCase) ? j - 1 : j;
        auto please = [&](int k) { return ValidWord(k) && WordIs(k, "požalujsta"_cp, kAnyCase); };
        // пожалуйста before the verb becomes proszę in its place, its comma
        // gone (Пожалуйста, закройте: Proszę zamknąć).
        const int p = please(at - 1) ? at - 1 : please(at - 2) && WordIs(at - 1, ",") ? at - 2 : -1;
        if (p >= 0) {
            Word(p).ForceEquivalent("proszę"_cp);
            if (p == at - 2) Word(at - 1).Emitted = false;
            continue;
        }
        // The sentence's capital goes to proszę (Proszę zapakować).
        const bool capital = Word(at).SentenceStart || Word(at).CapitalisedSource;
        Word(at).AddInsertedBefore(capital ? CapitalizeWord("proszę"_cp.view(), false) : "proszę"_cp.str());
        if (capital) {
            Word(at).SentenceStart = false;
            Word(at).CapitalisedSource = false;
        }
        const int k = please(j + 1) ? j + 1 : please(j + 2) ? j + 2 : -1;
        if (k < 0) continue;
        Word(k).Emitted = false;
        // Its commas go with it (Упакуйте, пожалуйста, как подарок), but the
        // one before a clause of its own stays (Пристегнитесь, пожалуйста, мы
        // скоро взлетаем).
        if (WordIs(k - 1, ",")) Word(k - 1).Emitted = false;
        if (!ValidWord(k + 1) || !WordIs(k + 1, ",")) continue;
        // A clause of its own: a finite verb or a predicative (эту куртку
        // можно постирать), or a word that opens a dependent question (что
        // делать).
        // The question word may head a set phrase (который час, как пройти);
        // как opens one when it heads a phrase or a verb follows it, not as a
        // comparison (Упакуйте, пожалуйста, как подарок).
        const std::string opener = ValidWord(k + 2) ? LowerCase1250(Word(k + 2).Text) : std::string();
        const std::string first = opener.substr(0, opener.find(' '));
        bool clause =
            InAngleList(first,
                        "<čto><gde><kogda><kuda><otkuda><počemu><začem><skol'ko><esli><kakoj><kakaâ>"
                        "<kakoe><kakie><kto><čej><kotoryj>"_cp,
                        false, true) ||
            (first == "kak" && (first.size() < opener.size() || ClassIs(k + 3, kClassVerb)));
        for (int m = k + 2; ValidWord(m) && !ClassIs(m, kClassNone) && !clause; ++m)
            // A second imperative is more of the same request (Закройте,
            // пожалуйста, окно и сядьте).
            clause = (IsFiniteVerbCategory(Word(m).Category) && Word(m).Category != cat::Imperative2Pl) ||
                     IsRussianModalPredicative(m);
        if (!clause) Word(k + 1).Emitted = false;
    }
}

// A polite imperative is written "niech Pan …" and the не before the Russian
// verb was written before it ("nie niech Pan przechodzi"); Polish negates
// the verb after the title: "niech Pan nie przechodzi", and a "się" goes
// before the title: "niech się Pan nie martwi". Runs on the written words:
// the negation's word takes "niech" and the title, the verb the rest.
void TRegulyZRosyjskiego::PlacePolishNegationAfterNiech() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    static const std::string kSie = " się"_cp;
    for (int b = 1; b < WordList.Count(); ++b) {
        TCustomWypSlowo& verb = Word(b);
        if (!verb.Emitted || !ClassIs(b, kClassVerb)) continue;
        const std::string& text = verb.OutputText;
        if (LowerCase1250(text).rfind("niech ", 0) != 0) continue;
        int a = b - 1;
        while (a >= 0 && (!Word(a).Emitted || Word(a).OutputText.empty())) --a;
        if (a < 0 || LowerCase1250(Word(a).OutputText) != "nie" || !Word(a).InsertedAfter.empty() ||
            !verb.InsertedBefore.empty())
            continue;
        // "niech" and the title are the first two words; a one-word rest
        // is no polite form.
        const std::size_t first = text.find(' ');
        const std::size_t second = text.find(' ', first + 1);
        if (second == std::string::npos) continue;
        std::string head = text.substr(0, second);
        std::string rest = text.substr(second + 1);
        if (rest.size() > kSie.size() && rest.ends_with(kSie)) {
            rest.resize(rest.size() - kSie.size());
            head.insert(first, kSie);
        }
        if (Word(a).OutputText[0] == 'N') head[0] = 'N';
        Word(a).OutputText = head;
        verb.OutputText = "nie " + rest;
    }
}

} // namespace pramik2
