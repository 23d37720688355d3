// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled twice per kind by TypeCheckTest.cmake: with TYPED the feature is
// named and the unit must compile; with BARE a bare number stands in its
// place and the compiler must refuse it.
#include "engine/untTransWypSlowa.h"
#include "foundation/untStaleApp.h"
#include "grammar/untGramFunkcje.h"
#include "grammar/untGramKody.h"
#include "morphology/untGenPlPrzymiotnikN.h"

#include <string>

namespace pramik2 {

#if defined(CHECK_CASE)
void Check(TCustomWypGrupa& g) {
#if defined(BARE)
    g.ChosenCase = 3;
#else
    g.ChosenCase = TPrzypadek::Dative;
#endif
}
#elif defined(CHECK_GENDER)
TRodzaj Check() {
#if defined(BARE)
    return ConvertGenderCode(kLangPolish, kLangRussian, 3);
#else
    return ConvertGenderCode(kLangPolish, kLangRussian, TRodzaj::Feminine);
#endif
}
#elif defined(CHECK_GROUP_GENDER)
void Check(TCustomWypGrupa& g) {
#if defined(BARE)
    g.TargetGender = 3;
#else
    g.TargetGender = TRodzaj::Feminine;
#endif
}
#elif defined(CHECK_GENERATOR_GENDER)
// The Polish generators take the gender and number of the word they agree with.
int Check() {
#if defined(BARE)
    return AgreeingAdjectiveSlot(3, TLiczba::Plural, 4);
#else
    return AgreeingAdjectiveSlot(TRodzaj::Feminine, TLiczba::Plural, 4);
#endif
}
#elif defined(CHECK_NUMBER)
void Check(TCustomWypGrupa& g) {
#if defined(BARE)
    g.SourceNumber = 2;
#else
    g.SourceNumber = TLiczba::Plural;
#endif
}
#elif defined(CHECK_CATEGORY)
std::string Check() {
#if defined(BARE)
    return DefaultCodeOfWordClass(1, kLangPolish);
#else
    return DefaultCodeOfWordClass(TKategoria::Verb, kLangPolish);
#endif
}
#elif defined(CHECK_MODE)
bool Check() {
#if defined(BARE)
    return SetDirection(2);
#else
    return SetDirection(kModeTranslatePlRu);
#endif
}
#elif defined(CHECK_LANGUAGE)
int Check() {
#if defined(BARE)
    return ConvertTenseCode(6, 0, 79, 1);
#else
    return ConvertTenseCode(kLangRussian, kLangPolish, 79, 1);
#endif
}
#endif

} // namespace pramik2
