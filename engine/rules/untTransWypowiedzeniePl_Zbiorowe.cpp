// SPDX-License-Identifier: GPL-3.0-or-later
// Collective numerals. Polish counts children, people of both sexes and
// things in pairs with dwoje, troje, pięcioro …, Russian with двое, трое,
// пятеро … (Mamy dwoje dzieci: У нас двое детей). A group of men a
// pronoun counts (było nas pięciu, jest ich dwóch) is the Russian collective
// too: Нас было пятеро, Их двое.
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

struct TCollective {
    std::string_view Nominative, Genitive; // the Polish forms
    std::string_view MenCounted;           // the count of men a pronoun counts
    std::string Russian, RussianGenitive;
};

const TCollective kCollectives[] = {
    {"dwoje", "dwojga", "dwóch"_cp, "dvoe", "dvoih"},
    {"troje", "trojga", "trzech", "troe", "troih"},
    {"czworo", "czworga", "czterech", "četvero"_cp, "četveryh"_cp},
    {"pięcioro"_cp, "pięciorga"_cp, "pięciu"_cp, "pâtero"_cp, "pâteryh"_cp},
    {"sześcioro"_cp, "sześciorga"_cp, "sześciu"_cp, "šestero"_cp, "šesteryh"_cp},
    {"siedmioro", "siedmiorga", "siedmiu", "semero", "semeryh"},
};

} // namespace

void TRegulyZPolskiego::TranslatePolishCollectiveNumerals() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!Word(i).Emitted) continue;
        const std::string text = LowerCase1250(Word(i).Text);
        for (const TCollective& c : kCollectives) {
            // dwoje dzieci, trojga przyjaciół: the noun counted follows (a
            // capital Troje may have been read as a name).
            const bool nominative = text == c.Nominative, genitive = text == c.Genitive;
            if ((nominative || genitive) && ClassIs(i + 1, kClassNoun)) {
                Word(i).NumberText = nominative ? c.Russian : c.RussianGenitive;
                Word(i).TargetLanguage = TargetLang();
            }
            // było nas pięciu, jest ich dwóch: the count stands alone after
            // the pronoun and a form of być (an adverb between).
            if (text != c.MenCounted || ClassIs(i + 1, kClassNoun)) continue;
            int p = i - 1;
            while (p > 0 && ClassIn(p, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle))) --p;
            if (!WordIn(p, "<nas><was><ich>", kAny)) continue;
            const bool byc = (ValidWord(p - 1) && Word(p - 1).Lemma == "być"_cp.view()) ||
                             (ValidWord(p + 1) && Word(p + 1).Lemma == "być"_cp.view());
            if (!byc) continue;
            Word(i).NumberText = c.Russian;
            Word(i).TargetLanguage = TargetLang();
        }
    }
}

// w ciągu czternastu dni, w wieku pięciu miesięcy, dałem książki pięciu
// uczniom: a cardinal in -u (-oma) is the genitive, dative or locative
// (instrumental) of its noun, which Russian says in the same case (в течение
// четырнадцати дней, в возрасте пяти месяцев, пяти ученикам). Read as the
// nominative it was пять, четырнадцать. The case is
// the noun's when that is the dative or the instrumental alone and no
// preposition stands before, else the genitive after a noun or a
// preposition of the genitive. Men counted in the
// nominative or accusative (pięciu studentów przyszło, widzę pięciu
// studentów) keep their case.
// A noun group ending at last that is no place or means of a preposition
// (syn, córka sąsiadów, but not na nartach, z Polski): the person an age
// after it describes.
bool TRegulyZPolskiego::NamesPersonBefore(int last) {
    if (!ClassIs(last, kClassNoun)) return false;
    const TZbiorKlas group = WordClassBit(kClassNoun) | WordClassBit(kClassAdjective);
    int k = last;
    while (ClassIn(k, group)) --k;
    return !ClassIs(k, kClassPreposition);
}

void TRegulyZPolskiego::ReadPolishObliqueCardinals() {
    auto cardinal = [this](int k) {
        if (!ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number)) return false;
        const std::string t = LowerCase1250(Word(k).Text);
        return t.size() > 3 && (t.ends_with("u") || t.ends_with("oma"));
    };
    // Prepositions of another case, and od, whose span of time so far other
    // rules make уже (od pięciu lat: уже пять лет).
    static const std::string kNotGenitive =
        "<na><za><przez><w><we><o><po><pod><nad><przed><między><mimo><od><ode>"_cp;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!cardinal(i) || cardinal(i - 1)) continue;
        int last = i;
        while (cardinal(last + 1)) ++last;
        // Numbers joined by i, lub, albo share the noun after the last one
        // and its case (w wieku pięciu i ośmiu lat: в возрасте пяти и
        // восьми лет).
        while (WordIn(last + 1, "<i><lub><albo><czy><oraz>", kAny) && cardinal(last + 2)) {
            last += 2;
            while (cardinal(last + 1)) ++last;
        }
        const int noun = last + 1;
        if (!ClassIs(noun, kClassNoun)) continue;
        const std::string& cases = Word(noun).CaseString;
        // After a preposition the group has its case already (o pięciu
        // siostrach), or a rule of its own (po dwudziestu minutach: через
        // двадцать минут).
        TPrzypadek c = TPrzypadek::None;
        const bool preposition = ClassIs(i - 1, kClassPreposition);
        if (cases == "C" && !preposition) c = TPrzypadek::Dative;
        if (cases == "E" && !preposition) c = TPrzypadek::Instrumental;
        // Men after a noun are the subject or object all the same (wzięło
        // udział dwudziestu studentów: приняли участие двадцать студентов).
        const bool afterNoun = ClassIs(i - 1, kClassNoun) && Word(noun).Gender != TRodzaj::MasculinePersonal;
        const bool afterGenitivePreposition =
            ClassIs(i - 1, kClassPreposition) && !WordIn(i - 1, kNotGenitive, kAny);
        if (c == TPrzypadek::None && cases.find('B') != std::string::npos &&
            (afterNoun || afterGenitivePreposition))
            c = TPrzypadek::Genitive;
        if (c == TPrzypadek::None) continue;
        // The age at which a thing happens is said as Russian says it (zmarł
        // w wieku osiemdziesięciu lat: умер в восемьдесят лет); the age of a
        // person named is в возрасте (syn w wieku dziesięciu lat: сын в
        // возрасте десяти лет).
        if (WordIs(i - 1, "wieku"_cp) && WordIn(i - 2, "<w><W>"_cp, kAny) && WordIs(noun, "lat") &&
            !NamesPersonBefore(i - 3)) {
            Word(i - 1).Emitted = false;
            c = TPrzypadek::Accusative;
        }
        for (int k = i; k <= noun; ++k)
            if (k == noun || cardinal(k)) Word(k).CaseOverride = c;
        i = noun;
    }
}

} // namespace pramik2
