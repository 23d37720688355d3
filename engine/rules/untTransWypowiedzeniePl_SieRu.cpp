// SPDX-License-Identifier: GPL-3.0-or-later
// Where the "się" of a Polish verb stands when the verb translates a
// Russian -ся verb: after the word before the verb rather than after the
// verb itself.
#include "engine/rules/RegulyOsob.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <cctype>
#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The text ends in a letter or a digit: a word "się" can follow, not a
// comma, a dash or a quotation mark.
bool EndsInWordCharacter(const std::string& text) {
    if (text.empty()) return false;
    const auto c = static_cast<unsigned char>(text.back());
    if (c < 0x80) return std::isalnum(c) != 0;
    static const std::string_view kMarks = "\x84\x85\x8B\x91\x92\x93\x94\x95\x96\x97\x9B\xAB\xBB\xA0";
    return kMarks.find(static_cast<char>(c)) == std::string_view::npos;
}

// The text opens with a letter or a digit: it is a word, not punctuation.
bool StartsWithWordCharacter(const std::string& text) {
    return !text.empty() && EndsInWordCharacter(text.substr(0, 1));
}

} // namespace

// The Russian -ся sits on its verb; the Polish "się" is a word of its own that
// is drawn forward to the word before the verb where Polish has it so: before
// an infinitive after its governing verb (Chcę się nauczyć, mogą się zatruć),
// after a word of degree (Bardzo się martwiłam, Tak się ucieszyła), and where
// the verb closes its clause (Pralka się zepsuła, kiedy się dowiedział, nic
// się nie zmieniło). Word for word it came out "chcę nauczyć się", "kiedy
// dowiedział się, że". Elsewhere the verb keeps it after itself, as it does
// opening its clause (Cieszę się, …) and in the imperatives (Nie martw się).
// Runs on the written words.
void TRegulyOsob::PlacePolishSieBeforeRussianVerbs() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    static const std::string kSie = " się"_cp;
    static const std::string kCoordinating =
        "<i><a><ale><lub><albo><oraz><ani><lecz><zaś><więc><dlatego><zatem><potem><to>"_cp;
    static const std::string kClosing = "<i><a><ale><lub><albo><oraz><lecz>";
    // Clauses a verb's complement opens after a comma (dziwię się, jak …).
    static const std::string kComplement = "<że><jak><czy><co><żeby><aby><gdzie><kiedy><ile><dlaczego>"_cp;
    static const std::string kSubordinating =
        "<kiedy><gdy><jak><że><jeśli><jeżeli><gdyby><bo><ponieważ><chociaż><choć><aż><dopóki><odkąd><żeby>"
        "<aby><który><która><które><którzy><co><gdzie><czy>"_cp;
    static const std::string kDegree =
        "<tak><bardzo><bardziej><strasznie><mocno><okropnie><ogromnie><trochę><nieco><zupełnie><całkiem>"_cp;
    auto previous = [&](int i) {
        for (--i; i >= 0; --i)
            if (Word(i).Emitted && !Word(i).OutputText.empty()) return i;
        return -1;
    };
    auto next = [&](int i) {
        for (++i; i < WordList.Count(); ++i)
            if (Word(i).Emitted && !Word(i).OutputText.empty()) return i;
        return -1;
    };
    auto lower = [&](int i) { return LowerCase1250(Word(i).OutputText); };
    // A word "się" may follow: not punctuation, not a preposition, not a
    // conjunction that joins clauses, not a word with "się" of its own.
    auto host = [&](int a) {
        if (a < 0 || ClassIs(a, kClassPreposition)) return false;
        const std::string& text = Word(a).OutputText;
        if (!EndsInWordCharacter(text) || text.ends_with(kSie) || text == "się"_cp.view()) return false;
        return !InAngleList(lower(a), kCoordinating, false, false);
    };
    for (int b = 0; b < WordList.Count(); ++b) {
        TCustomWypSlowo& verb = Word(b);
        // рад is written as the verb cieszyć się (Я очень рада: Bardzo się
        // cieszę).
        if (!verb.Emitted || !ClassIn(b, WordClassBit(kClassVerb) | WordClassBit(kClassAdjective))) continue;
        const std::string& text = verb.OutputText;
        if (text.size() <= kSie.size() || !text.ends_with(kSie)) continue;
        // One written word before "się": a compound form is left as it is.
        if (text.find(' ') != text.size() - kSie.size()) continue;
        // A plural imperative may have been read as the present it looks
        // like (Не сердитесь); a proszę before its "nie" settles it.
        const int no = previous(b);
        const bool asked =
            rules::OneOf(verb.Category, {cat::Present2Pl, cat::Future2Pl}) && no >= 0 && lower(no) == "nie" &&
            TrimSet(LowerCase1250(Word(no).InsertedBefore), ByteSet::Of(" ")) == "proszę"_cp.view();
        if (asked || rules::OneOf(verb.Category, {cat::Imperative2Sg, cat::Imperative1Pl, cat::Imperative2Pl,
                                                  cat::Present2PlOrImperative, cat::Future2PlOrImperative})) {
            // A request with proszę and a negated infinitive: "Proszę się nie
            // martwić", not "Proszę nie martwić się".
            const int n = previous(b);
            if (n < 0 || lower(n) != "nie") continue;
            const int p = previous(n);
            if (TrimSet(LowerCase1250(Word(n).InsertedBefore), ByteSet::Of(" ")) == "proszę"_cp.view()) {
                verb.OutputText.resize(text.size() - kSie.size());
                Word(n).OutputText = kSie.substr(1) + " " + Word(n).OutputText;
            } else if (p >= 0 && lower(p) == "proszę"_cp.view() && Word(n).InsertedBefore.empty()) {
                verb.OutputText.resize(text.size() - kSie.size());
                Word(p).OutputText += kSie;
            }
            continue;
        }
        // A conditional keeps it: "nie śpieszyłbym się", never "się nie
        // śpieszyłbym".
        const std::string form = LowerCase1250(text.substr(0, text.size() - kSie.size()));
        if (form.ends_with("by") || form.ends_with("bym") || form.ends_with("byś"_cp.view()) ||
            form.ends_with("byśmy"_cp.view()) || form.ends_with("byście"_cp.view()))
            continue;
        int a = previous(b);
        if (a < 0) continue;
        const int after = next(b);
        const bool comma = after >= 0 && Word(after).OutputText == ",";
        const int afterComma = comma ? next(after) : -1;
        // The verb closes its clause: the sentence ends, a clause is joined
        // to it, or a comma follows that opens no complement of the verb. A
        // colon does not close it: what the verb says follows the colon, its
        // subject most often (W lewym obszarze wyświetlają się: znak, …).
        const std::string rest = WordList.BeforeAfter(b).After + (after < 0 ? WordList.ClosingText : "");
        const std::size_t mark = rest.find_first_not_of(' ');
        const bool colon =
            (after >= 0 && Word(after).OutputText == ":") || (mark != std::string::npos && rest[mark] == ':');
        const bool closes =
            (after < 0 && !colon) || InAngleList(lower(after), kClosing, false, false) ||
            (!StartsWithWordCharacter(Word(after).OutputText) && !colon &&
             !(comma && afterComma >= 0 && InAngleList(lower(afterComma), kComplement, false, false)));
        const bool infinitive = verb.Category == cat::Infinitive && IsFiniteVerbCategory(Word(a).Category);
        const bool degree = InAngleList(lower(a), kDegree, false, false) &&
                            !(after >= 0 && Word(after).Category == cat::Infinitive);
        // Right after a subordinating word the verb before any comma counts
        // as closing (kiedy się dowiedział, że …).
        const bool subordinate = (closes || comma) && InAngleList(lower(a), kSubordinating, false, false);
        // Before a negated verb "się" goes before nie: "nic się nie zmieniło".
        if (lower(a) == "nie") {
            if (!closes) continue;
            // A word put before nie (the to of a dash) is the host itself:
            // Najważniejsze to się nie spóźniać, not Najważniejsze się to.
            const std::string put = TrimSet(Word(a).InsertedBefore, ByteSet::Of(" "));
            if (!put.empty() && EndsInWordCharacter(put)) {
                verb.OutputText.resize(text.size() - kSie.size());
                Word(a).OutputText = kSie.substr(1) + " " + Word(a).OutputText;
                continue;
            }
            a = previous(a);
        } else if (!closes && !infinitive && !degree && !subordinate) {
            continue;
        }
        if (!host(a)) continue;
        // "się" joins an unstressed pronoun before the word of degree: Ten
        // sweter mi się bardziej podoba, not mi bardziej się podoba.
        if (degree && previous(a) >= 0 &&
            InAngleList(lower(previous(a)), "<mi><ci><mu><nam><wam>", false, false))
            a = previous(a);
        verb.OutputText.resize(text.size() - kSie.size());
        Word(a).OutputText += kSie;
    }
}

} // namespace pramik2
