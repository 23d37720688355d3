// SPDX-License-Identifier: GPL-3.0-or-later
// Government of verbs that the dictionary's rows cannot say alone, because
// the other language words the whole construction otherwise. Russian
// congratulates on a holiday or a birthday (поздравить кого-то с праздником),
// where Polish wishes (złożyć komuś życzenia z okazji święta) and keeps
// pogratulować for a success (поздравить с победой: pogratulować
// zwycięstwa); Polish złożyć życzenia is поздравить the other way, the kind of
// the wishes (urodzinowe, świąteczne) or their occasion (z okazji urodzin)
// saying with с what the person is congratulated on.
#include "engine/rules/RegulyZdania.h"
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

// поздравлять and поздравить.
const std::string kCongratulate = "<pozdravlât'><pozdravit'>"_cp;
// The occasions one is wished well on rather than congratulated for.
const std::string kOccasions =
    "<prazdnik><roždestvo><pasha><űbilej><godovşina><imeniny><svad'ba><novosel'e><vos'moe marta>"_cp;
// Phrase entries of an occasion with its с: the birthday's Polish
// equivalent already says z okazji; the New Year's is a greeting.
const std::string kBirthdayPhrase = "<s dnëm roždeniâ><s dnem roždeniâ>"_cp;
const std::string kNewYearPhrase = "<s Novym godom><s novym godom>"_cp;

// złożyć and składać, with życzenia their object.
const std::string kGiveWishes = "<złożyć><składać>"_cp;
const std::string kWishes = "<życzenie><życzenia>"_cp;

// The kinds of wishes that name their occasion, and the occasion Russian
// congratulates on with с.
const std::vector<std::pair<std::string, std::string>>& WishKinds() {
    static const std::vector<std::pair<std::string, std::string>> kinds = {
        {"urodzinowy"_cp, "s dnëm roždeniâ"_cp},
        {"świąteczny"_cp, "s prazdnikom"_cp},
        {"noworoczny"_cp, "s Novym godom"_cp},
        {"imieninowy"_cp, "s imeninami"_cp},
    };
    return kinds;
}

// Polish verbs of calling; their person is the Russian dative (dzwonić do
// mamy: звонить маме), a place one calls is в + the accusative.
const std::string kCall = "<dzwonić><zadzwonić><oddzwonić><dodzwonić><przedzwonić>"_cp;
// The places and services one calls: a bank, an office, a doctor's surgery.
const std::string kCalledPlaces =
    "<bank><urząd><szpital><przychodnia><firma><biuro><policja><straż><pogotowie><sklep><hotel><restauracja>"
    "<szkoła><przedszkole><recepcja><serwis><ambasada><konsulat><apteka><kino><teatr><muzeum><poczta>"
    "<salon><warsztat><klinika><infolinia><centrala><redakcja><dziekanat><sekretariat><administracja>"
    "<spółdzielnia><gabinet><biblioteka><bankowość><kancelaria><hurtownia><agencja><ubezpieczalnia>"_cp;

} // namespace

void TRegulyZdania::TranslatePolishCallsToPlaces() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassVerb) || !WordInList(i, kCall)) continue;
        int first, last;
        ClauseSpan(i, first, last);
        for (int k = first; k < last; ++k) {
            if (k == i || !ClassIs(k, kClassPreposition) || StripHomonymNumber(Word(k).Text) != "do" ||
                !IsNounGroupStart(k + 1) || !WordInList(NounGroupHead(k + 1), kCalledPlaces))
                continue;
            // The verb's row made it the dative and dropped the preposition.
            Word(k).ForceEquivalent("v $4"_cp);
            Word(k).Emitted = true;
            Word(k + 1).Group()->ChosenCase = TPrzypadek::Accusative;
        }
    }
}

void TRegulyZdania::ChooseWishesForOccasions() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassVerb) || HasFlag(i, wf::ForcedEquivalent) || !WordInList(i, kCongratulate))
            continue;
        int first, last;
        ClauseSpan(i, first, last);
        int preposition = -1, phrase = -1;
        for (int k = i + 1; k <= last && preposition < 0 && phrase < 0; ++k) {
            if (ClassIs(k, kClassVerb)) break;
            if (WordInList(k, kBirthdayPhrase) || WordInList(k, kNewYearPhrase)) {
                phrase = k;
            } else if (ClassIs(k, kClassPreposition) && IsNounGroupStart(k + 1) &&
                       (StripHomonymNumber(Word(k).Text) == "s" ||
                        StripHomonymNumber(Word(k).Text) == "so") &&
                       WordInList(NounGroupHead(k + 1), kOccasions)) {
                preposition = k;
            }
        }
        if (preposition < 0 && phrase < 0) continue;
        const bool perfective = Word(i).Lemma == "pozdravit'"_cp.str();
        // The wishes follow the person wished well (Złożyliśmy jej
        // życzenia), else the verb itself (Składam życzenia z okazji święta).
        const int person = IsNounGroupStart(i + 1) && i + 1 != phrase ? i + 1 : -1;
        if (person >= 0) {
            Word(i).ForceEquivalent(perfective ? "złożyć *6 $4:3"_cp.view() : "składać *5 $4:3"_cp.view());
            Word(person).Group()->AfterTexts.push_back("życzenia"_cp.str());
        } else {
            Word(i).ForceEquivalent(perfective ? "złożyć *6 życzenia $4:3"_cp.view()
                                               : "składać *5 życzenia $4:3"_cp.view());
        }
        if (preposition >= 0) Word(preposition).ForceEquivalent("z okazji $2");
        if (phrase >= 0 && WordInList(phrase, kNewYearPhrase))
            Word(phrase).ForceEquivalent("z okazji Nowego Roku");
    }
}

void TRegulyZdania::ChooseCongratulationForWishes() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassVerb) || HasFlag(i, wf::ForcedEquivalent) || !WordInList(i, kGiveWishes))
            continue;
        int first, last;
        ClauseSpan(i, first, last);
        int wishes = -1;
        for (int k = i + 1; k <= last && wishes < 0; ++k) {
            if (ClassIs(k, kClassVerb)) break;
            if (ClassIs(k, kClassNoun) && WordInList(k, kWishes)) wishes = k;
        }
        if (wishes < 0 || !InGroup(wishes)) continue;
        const bool perfective = WordInList(i, "<złożyć>"_cp);
        Word(i).ForceEquivalent(perfective ? "pozdravit' *6 $3:4"_cp.view()
                                           : "pozdravlât' *5 $3:4"_cp.view());
        Word(wishes).ForceEquivalent("");
        // The kind of the wishes says the occasion; other adjectives of the
        // wishes (serdeczne, najlepsze) go with them.
        const TCustomWypGrupa& g = *Word(wishes).Group();
        bool occasion = false;
        for (int k = g.First(); k <= g.Last(); ++k) {
            if (k == wishes || !ClassIs(k, kClassAdjective)) continue;
            const std::string* said = nullptr;
            for (const auto& [adjective, occasionSaid] : WishKinds())
                if (Word(k).Lemma == adjective) said = &occasionSaid;
            if (said && !occasion) {
                Word(k).ForceEquivalent(*said);
                occasion = true;
            } else {
                Word(k).ForceEquivalent("");
            }
        }
        // z okazji after the wishes is с with the instrumental.
        const int after = g.Last() + 1;
        if (!occasion && ValidWord(after) && WordIs(after, "z okazji"_cp, TWordMatch::IgnoreCase))
            Word(after).ForceEquivalent("s $5");
    }
}

} // namespace pramik2
