// SPDX-License-Identifier: GPL-3.0-or-later
// Off a surface: the Polish z that Russian says with с.
//
// Polish z is both out of (z szuflady: из ящика) and off (z półki: с полки,
// ze stołu: со стола, z dachu: с крыши). Russian takes с off the things one
// is на: shelves, tables, roofs, the ground, the floor, the road, a bicycle,
// a platform, a tree, a mountain. The word is the Russian noun the reading
// chose, so that one Russian list serves every Polish word for it.
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The Russian nouns of surfaces one is на and comes off with с, as lemmas.
const std::string kRussianSurfaces =
    "<polka><stol><stolik><kryša><zemlâ><pol><doroga><velosiped><motocikl><lošad'><stul><taburet>"
    "<stena><derevo><gora><gory><nebo><ostrov><bereg><lestnica><most><scena><trotuar><perron>"
    "<podokonnik><divan><plečo><podnos><tarelka><ěkran><sklon><vetka><kryl'co><potolok><led>"_cp;

} // namespace

void TRegulyZPolskiego::TranslatePolishOffSurfaces() {
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!ClassIs(p, kClassPreposition) ||
            !WordIn(p, "<z><ze><z1><z2><z3>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
            !IsNounGroupStart(p + 1) || !Word(p).Emitted || !GroupCaseIn(p + 1, "2", false))
            continue;
        const int h = NounGroupHead(p + 1);
        if (!ValidWord(h) || !ClassIs(h, kClassNoun)) continue;
        const std::string noun = FoldAccents(Word(h).FirstEquivalent(true), kLangRussian, false);
        if (!InAngleList(noun, kRussianSurfaces, false, false)) continue;
        if (FoldAccents(Word(p).FirstEquivalent(true), kLangRussian, false) != "iz") continue;
        Word(p).NumberText.assign(1, 's');
        Word(p).TargetLanguage = TargetLang();
    }
}

} // namespace pramik2
