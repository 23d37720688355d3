// SPDX-License-Identifier: GPL-3.0-or-later
// Meaning choice: homographs of two word classes told apart by the clause.
#include "engine/rules/RegulyZnaczen.h"
#include "engine/rules/RuleCategories.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <utility>

namespace pramik2 {

using namespace pramik2::literals;
using rules::IsNounCategory;

bool TRegulyZnaczen::PronounSubjectTakesTheVerb(int w, int person) {
    if (SourceLang() != kLangRussian || person < 1 || person > 6) return false;
    // «Я мою руки»: мою is мыть after я, not the possessive; the pronoun in
    // the nominative names the verb's person, and nothing else in the clause
    // could be the predicate.
    static const std::pair<const char*, int> pronouns[] = {{"\xE2", 1}, {"ty", 2}, {"on", 3}, {"ona", 3},
                                                           {"ono", 3},  {"my", 4}, {"vy", 5}, {"oni", 6}};
    int subject = w - 1;
    while (ValidWord(subject) &&
           (ClassIs(subject, kClassAdverb) || WordIn(subject, "<ne><ne4>", TWordMatch::IgnoreCase)))
        --subject;
    if (!ValidWord(subject)) return false;
    bool agrees = false;
    for (const auto& [text, own] : pronouns)
        agrees = agrees || (own == person && WordIs(subject, text, TWordMatch::IgnoreCase));
    if (!agrees) return false;
    int first = 0, last = 0;
    CoordinationSpan(w, first, last);
    for (int k = first; k <= last; ++k)
        if (k != w && ValidWord(k) && Word(k).Meanings.HasCategoryIn(cat::PersonalVerbForms)) return false;
    return true;
}

bool TRegulyZnaczen::ChoosePossessiveOrImperative(int w) {
    TZnaczenia& ms = Word(w).Meanings;
    const int imperative = ms.FindCategoryIn(ByteSet{cat::Imperative2Sg});
    const int possessive = ms.FindCategoryIn(cat::AdjectiveForms);
    if (SourceLang() != kLangRussian || imperative < 0 || possessive < 0 ||
        !WordIs(w, "moj", TWordMatch::IgnoreCase))
        return false;
    // The possessive agrees with the noun or adjective after it (мой друг,
    // мой старый дом, ты мой друг); the imperative has an object there that
    // is no such partner (Мой руки! Мой посуду). With nothing after it the
    // word is the possessive of its clause (Это мой.) unless it stands alone
    // (Мой!). Before a verb it stands for its noun (мой лежит в сумке).
    const int n = w + 1;
    const int possessiveCategory = ms.Item(possessive).Category;
    bool followed = ValidWord(n) && !WordIn(n, "<,><.><!><?><;><:><->");
    bool agrees = false;
    for (int k = 0; followed && k < Word(n).Meanings.Count() && !agrees; ++k) {
        const TZnaczenie& m = Word(n).Meanings.Item(k);
        if (!IsNounCategory(m.Category) && !cat::AdjectiveForms.Has(m.Category)) continue;
        const std::string own = CaseStringOfForm(w, "", m.Gender, possessiveCategory);
        const std::string theirs =
            m.CaseString.empty() ? CaseStringOfForm(n, "", m.Gender, m.Category) : m.CaseString;
        agrees = !CommonChars(own, theirs).empty();
    }
    const bool subject = followed && Word(n).Meanings.HasCategoryIn(cat::PresentForms | cat::PastForms);
    const bool possessiveReading = agrees || subject || (!followed && ValidWord(w - 1));
    Word(w).SelectMeaning(possessiveReading ? possessive : imperative, false);
    return true;
}

bool TZapytaniaPl::EndsEtoPredicate(int w) {
    if (SourceLang() != kLangRussian || !ValidWord(w)) return false;
    // Это (было, будет) очень просто: the word closes the predicate of это;
    // before a word of its own clause (это просто шутка) it does not.
    const int next = w + 1;
    if (ValidWord(next) && !WordIn(next, "<,><;><.><:><?><!><->") && !ClassIs(next, kClassConjunction))
        return false;
    int k = w - 1;
    while (ValidWord(k) &&
           (ClassIs(k, kClassAdverb) || WordIn(k, "<bylo><budet><ne><ne4>"_cp, TWordMatch::IgnoreCase)))
        --k;
    // After a verb это is its object, and the word says how it was done
    // (я сделал это специально: specjalnie).
    return WordIn(k, "<ěto><to>"_cp, TWordMatch::IgnoreCase) && !ClassIs(k - 1, kClassVerb);
}

int TRegulyZnaczen::PredicativeOfEto(int w) {
    if (!EndsEtoPredicate(w)) return -1;
    // Polish says the predicate of это with the adjective (to proste, to
    // było ważne), where the Russian form is also the adverb. Good and bad,
    // distance and time stay adverbs in Polish too (to dobrze, to daleko,
    // jest za późno).
    if (WordIn(w, "<horošo><ploho><daleko><nedaleko><blizko><rano><pozdno><mnogo><malo>"_cp,
               TWordMatch::IgnoreCase))
        return -1;
    const TZnaczenia& ms = Word(w).Meanings;
    const int adjective = ms.FindCategoryIn(cat::RussianShortNeutForms);
    return ms.FindCategoryIn(ByteSet{cat::Adverb}) < 0 ? -1 : adjective;
}

} // namespace pramik2
