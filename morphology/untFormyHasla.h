// SPDX-License-Identifier: GPL-3.0-or-later
// Entry forms for display: the plain word behind an internal key of a function
// word, and the description of an inflected form found through the word-form
// index (its tense or mood, persons, gender and number, and the equivalents of
// its headword generated in the same form in the other language). The
// dictionary window prints these beside a form the user looked up.
//
// Thread contract: the functions keep no state; the generators they call take
// their own locks. DescribeWordForm and AdjustDerivedFormEquivalents change
// the senses of the entry they are given, so the caller passes its own copy.
#pragma once

#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "grammar/untGenXTypy.h"

#include <string>
#include <string_view>

namespace pramik2 {

// Feature numbers of derived words recognised by the analysis of unknown forms.
inline constexpr int kFeatureDerivedAdjective = 66; // an adjective formed from a noun (Polish form)
inline constexpr int kFeatureNounAdjective = 137;   // the same, asking for a genitive equivalent
inline constexpr int kFeatureDiminutive = 226;

// The plain word shown for an internal key ("być1" -> "być", "tensam" ->
// "ten sam"); a key outside the keyword lists comes back unchanged.
std::string PlainWordOfKeyword(std::string_view key, int language);

// Describes a form of formLanguage found through the word-form index (form:
// its text and numeric type in Code1). entry: the parsed entry of the form's
// headword; features: the feature set of the form. True only when equivalents
// could be generated; on false every output is empty.
bool DescribeWordForm(int formLanguage, int otherLanguage, const TOdwolanie& form, TTransSlownikSlowo& entry,
                      const TCechySlowa& features, std::string& equivalents, std::string& singularPersons,
                      std::string& pluralPersons, std::string& formName, std::string& label);

// The equivalents of DescribeWordForm, or empty when it describes nothing.
std::string TranslatedWordForm(int formLanguage, int otherLanguage, const TOdwolanie& form,
                               TTransSlownikSlowo& entry, const TCechySlowa& features);

// Russian equivalents of a derived Polish form: a diminutive gets "malen'kij"
// in front, an adjective formed from a noun turns every word into its
// genitive. Nothing changes for Polish equivalents or an empty feature set.
void AdjustDerivedFormEquivalents(int otherLanguage, TTransSlownikSlowo& entry, const TCechySlowa& features);

} // namespace pramik2
