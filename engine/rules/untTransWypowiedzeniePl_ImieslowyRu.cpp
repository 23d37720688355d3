// SPDX-License-Identifier: GPL-3.0-or-later
// The Russian perfective adverbial participle in modern Polish.
//
// Russian says how or after what something is done with the perfective
// adverbial participle: "Можно изменить начертание, выбрав вариант в списке",
// "Откройте галерею, щёлкнув значок". Its Polish counterpart, the -wszy form
// (wybrawszy, kliknąwszy), is a word of old books; a modern text says it
// with the present adverbial participle of the imperfective verb: "wybierając
// wariant z listy", "klikając ikonę".
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <string>
#include <string_view>
#include <utility>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The Polish form code of the present adverbial participle (klikając).
constexpr int kPresentAdverbialParticiple = 6;

// Polish perfective verbs and their imperfectives.
const std::pair<std::string_view, std::string_view> kImperfectives[] = {
    {"kliknąć"_cp.view(), "klikać"_cp.view()},
    {"nacisnąć"_cp.view(), "naciskać"_cp.view()},
    {"wcisnąć"_cp.view(), "wciskać"_cp.view()},
    {"wybrać"_cp.view(), "wybierać"_cp.view()},
    {"zaznaczyć"_cp.view(), "zaznaczać"_cp.view()},
    {"odznaczyć"_cp.view(), "odznaczać"_cp.view()},
    {"otworzyć"_cp.view(), "otwierać"_cp.view()},
    {"zamknąć"_cp.view(), "zamykać"_cp.view()},
    {"zrobić"_cp.view(), "robić"_cp.view()},
    {"zastąpić"_cp.view(), "zastępować"_cp.view()},
    {"ustawić"_cp.view(), "ustawiać"_cp.view()},
    {"wstawić"_cp.view(), "wstawiać"_cp.view()},
    {"użyć"_cp.view(), "używać"_cp.view()},
    {"skorzystać"_cp.view(), "korzystać"_cp.view()},
    {"dodać"_cp.view(), "dodawać"_cp.view()},
    {"usunąć"_cp.view(), "usuwać"_cp.view()},
    {"utworzyć"_cp.view(), "tworzyć"_cp.view()},
    {"stworzyć"_cp.view(), "tworzyć"_cp.view()},
    {"zmienić"_cp.view(), "zmieniać"_cp.view()},
    {"przeciągnąć"_cp.view(), "przeciągać"_cp.view()},
    {"określić"_cp.view(), "określać"_cp.view()},
    {"skopiować"_cp.view(), "kopiować"_cp.view()},
    {"zapisać"_cp.view(), "zapisywać"_cp.view()},
    {"wpisać"_cp.view(), "wpisywać"_cp.view()},
    {"wprowadzić"_cp.view(), "wprowadzać"_cp.view()},
    {"przytrzymać"_cp.view(), "przytrzymywać"_cp.view()},
    {"podać"_cp.view(), "podawać"_cp.view()},
    {"wskazać"_cp.view(), "wskazywać"_cp.view()},
    {"przenieść"_cp.view(), "przenosić"_cp.view()},
    {"przesunąć"_cp.view(), "przesuwać"_cp.view()},
    {"wykonać"_cp.view(), "wykonywać"_cp.view()},
    {"uruchomić"_cp.view(), "uruchamiać"_cp.view()},
    {"włączyć"_cp.view(), "włączać"_cp.view()},
    {"wyłączyć"_cp.view(), "wyłączać"_cp.view()},
    {"połączyć"_cp.view(), "łączyć"_cp.view()},
    {"narysować"_cp.view(), "rysować"_cp.view()},
    {"wyświetlić"_cp.view(), "wyświetlać"_cp.view()},
    {"pokazać"_cp.view(), "pokazywać"_cp.view()},
    {"ukryć"_cp.view(), "ukrywać"_cp.view()},
    {"zastosować"_cp.view(), "stosować"_cp.view()},
    {"zdefiniować"_cp.view(), "definiować"_cp.view()},
    {"przypisać"_cp.view(), "przypisywać"_cp.view()},
    {"obrócić"_cp.view(), "obracać"_cp.view()},
    {"sprawdzić"_cp.view(), "sprawdzać"_cp.view()},
    {"wkleić"_cp.view(), "wklejać"_cp.view()},
    {"wyciąć"_cp.view(), "wycinać"_cp.view()},
    {"powtórzyć"_cp.view(), "powtarzać"_cp.view()},
    {"wypełnić"_cp.view(), "wypełniać"_cp.view()},
    {"umieścić"_cp.view(), "umieszczać"_cp.view()},
    {"zwiększyć"_cp.view(), "zwiększać"_cp.view()},
    {"zmniejszyć"_cp.view(), "zmniejszać"_cp.view()},
    {"ograniczyć"_cp.view(), "ograniczać"_cp.view()},
    {"potwierdzić"_cp.view(), "potwierdzać"_cp.view()},
    {"zatwierdzić"_cp.view(), "zatwierdzać"_cp.view()},
    {"znaleźć"_cp.view(), "znajdować"_cp.view()},
    {"przejść"_cp.view(), "przechodzić"_cp.view()},
    {"wrócić"_cp.view(), "wracać"_cp.view()},
    {"zakończyć"_cp.view(), "kończyć"_cp.view()},
    {"rozpocząć"_cp.view(), "rozpoczynać"_cp.view()},
    {"zacząć"_cp.view(), "zaczynać"_cp.view()},
    {"przyjąć"_cp.view(), "przyjmować"_cp.view()},
    {"otrzymać"_cp.view(), "otrzymywać"_cp.view()},
    {"uzyskać"_cp.view(), "uzyskiwać"_cp.view()},
    {"zwolnić"_cp.view(), "zwalniać"_cp.view()},
    {"puścić"_cp.view(), "puszczać"_cp.view()},
    {"przeprowadzić"_cp.view(), "przeprowadzać"_cp.view()},
    {"sformatować"_cp.view(), "formatować"_cp.view()},
    {"posortować"_cp.view(), "sortować"_cp.view()},
    {"zaimportować"_cp.view(), "importować"_cp.view()},
    {"wyeksportować"_cp.view(), "eksportować"_cp.view()},
    {"wydrukować"_cp.view(), "drukować"_cp.view()},
    {"zmodyfikować"_cp.view(), "modyfikować"_cp.view()},
    {"skonfigurować"_cp.view(), "konfigurować"_cp.view()},
    {"przeczytać"_cp.view(), "czytać"_cp.view()},
    {"napisać"_cp.view(), "pisać"_cp.view()},
    {"zobaczyć"_cp.view(), "widzieć"_cp.view()},
    {"zostawić"_cp.view(), "zostawiać"_cp.view()},
    {"opuścić"_cp.view(), "opuszczać"_cp.view()},
    {"odpowiedzieć"_cp.view(), "odpowiadać"_cp.view()},
    {"powiedzieć"_cp.view(), "mówić"_cp.view()},
    {"zapytać"_cp.view(), "pytać"_cp.view()},
    {"wziąć"_cp.view(), "brać"_cp.view()},
    {"dać"_cp.view(), "dawać"_cp.view()},
    {"kupić"_cp.view(), "kupować"_cp.view()},
    {"przygotować"_cp.view(), "przygotowywać"_cp.view()},
};

} // namespace

// For each Russian perfective adverbial participle, takes its first Polish equivalent, cuts off
// the grammar code and a trailing się, and looks the bare verb up among the listed perfectives. On
// a match it forces the paired imperfective, with się put back and code *5, and sets the present
// adverbial participle form; for example "wybrać się" becomes "wybierać się *5", rendered like
// wybierając się. A verb not in the table keeps its equivalent and its -wszy form.
void TRegulyZRosyjskiego::RenderRussianPerfectiveGerunds() {
    // Any language pair other than Russian into Polish leaves the sentence untouched.
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        // An equivalent already forced by another rule is kept, so this rule never overrides it.
        if (w.Category != cat::AdverbialParticiplePast || w.HasFlag(wf::ForcedEquivalent)) continue;
        std::string verb = w.FirstEquivalent(true);
        // The grammar code follows the lemma after " *"; cutting at the first such mark leaves the
        // bare lemma, and an equivalent without a code stays whole.
        const std::size_t code = verb.find(" *");
        if (code != std::string::npos) verb.resize(code);
        // A reflexive keeps its się after the new verb (zalogowawszy się:
        // logując się).
        std::string reflexive;
        // Splitting off " się" lets a reflexive use match the plain perfective in the table, since
        // the table lists no reflexives.
        if (verb.ends_with(" się"_cp.view())) {
            reflexive = " się"_cp.str();
            verb.resize(verb.size() - reflexive.size());
        }
        // Several perfectives may share one imperfective (utworzyć and stworzyć both give
        // tworzyć), so the table is searched from the perfective side only.
        for (const auto& [perfective, imperfective] : kImperfectives) {
            // An exact, case-sensitive match of the whole lemma; a prefixed or differently spelt
            // verb finds no pair.
            if (verb != perfective) continue;
            // The imperfective's grammar code, *5.
            w.ForceEquivalent(std::string(imperfective) + reflexive + " *5");
            // The new lemma alone would still be conjugated in the old tense; the override makes
            // the word come out as the present adverbial participle.
            w.TenseOverride = kPresentAdverbialParticiple;
            // The first matching pair wins, so a perfective listed twice would only ever use its
            // first imperfective.
            break;
        }
    }
}

} // namespace pramik2
