// SPDX-License-Identifier: GPL-3.0-or-later
// знать is wiedzieć before a clause, о + a topic or a pronoun of things (я
// знаю, что…; знаю об этом; я это знаю), and znać before a person or a thing
// it names: я знаю его давно (znam go), он знает английский (zna angielski).
// Objects the parse marks as such are handled by the collocation template;
// this covers the personal pronouns and the groups the parse leaves
// unmarked. чувствовать себя (to feel well or ill) is czuć się, not czuć
// siebie; стоит before a price word (стоит дороже) is kosztuje.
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
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassVerb) || HasFlag(i, wf::ForcedEquivalent)) continue;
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
