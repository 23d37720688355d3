// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the code a word already has against its attested forms.
#include "tools/dictbuild/CodeFit.h"

#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "morphology/untGenRusFunkcje.h"

namespace pramik2::dictbuild {

namespace {

// The byte of a Polish verb code that marks the reflexive verb ("... się").
constexpr char kReflexiveMark = '\xF8';

std::string WithoutReflexiveMark(std::string_view code) {
    std::string out;
    for (char c : code)
        if (c != kReflexiveMark) out += c;
    return out;
}

bool HasStress(std::string_view word) {
    for (char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (UnstressRusChar(c) != c) return true;
    }
    return false;
}

std::string Joined(const std::set<std::string>& forms) {
    std::string out;
    for (const std::string& f : forms) out += (out.empty() ? "" : "/") + f;
    return out;
}

} // namespace

FitPos FitPosOfCode(std::string_view code, FitLanguage language) {
    const std::string plain = WithoutReflexiveMark(code);
    if (plain.empty()) return FitPos::Other;
    const int lang = language == FitLanguage::Polish ? 0 : 6;
    switch (WordClassOfCode(plain, lang, true, false)) {
    case kClassNoun: return FitPos::Noun;
    case kClassVerb: return FitPos::Verb;
    case kClassAdjective: return FitPos::Adjective;
    default: return FitPos::Other;
    }
}

CodeCheck CheckCode(FitLanguage language, std::string_view word, std::string_view code,
                    const FormsIndex& forms) {
    CodeCheck out;
    out.pos = FitPosOfCode(code, language);
    if (out.pos == FitPos::Other || word.find(' ') != std::string_view::npos) return out;
    const bool russian = language == FitLanguage::Russian;
    const std::string key = russian ? FormKey(word, language) : std::string(word);
    const auto found = forms.byLemma.find(key);
    if (found == forms.byLemma.end()) return out;
    const GroupedForms attested =
        russian ? RussianAttestedOfCase(word, key, found->second, forms) : found->second;
    const std::string prefix = out.pos == FitPos::Noun ? "n" : out.pos == FitPos::Adjective ? "adj" : "v";
    // Generate from the stressed lemma where the word lacks its stress: stressed
    // endings follow from it.
    std::string lemma(word);
    if (russian && !HasStress(lemma))
        if (const auto s = forms.stressedLemma.find(key); s != forms.stressedLemma.end())
            lemma = TransferStress(lemma, s->second);
    Paradigm paradigm;
    bool built = false, any = false;
    const std::string plainCode = WithoutReflexiveMark(code);
    for (const auto& [group, slots] : attested) {
        if (slots.empty() || (group != prefix && group.rfind(prefix + ":", 0) != 0)) continue;
        any = true;
        if (!built) {
            if (!BuildParadigm(language, out.pos, plainCode, lemma, paradigm)) {
                out.refused = true;
                out.group = group;
                return out;
            }
            built = true;
        }
        const FitScore score = ScoreParadigm(paradigm, slots, language);
        // The reading fitted best: the higher share, then more evidence.
        const long long lhs = static_cast<long long>(score.matched) * std::max(out.score.attested, 1);
        const long long rhs = static_cast<long long>(out.score.matched) * std::max(score.attested, 1);
        if (out.group.empty() || lhs > rhs || (lhs == rhs && score.attested > out.score.attested)) {
            out.score = score;
            out.group = group;
        }
    }
    if (!any) return out;
    for (const auto& [slot, slotForms] : attested.at(out.group)) {
        const auto it = paradigm.find(slot);
        const std::string generated = it == paradigm.end() ? std::string() : it->second;
        bool ok = false;
        for (const std::string& form : slotForms)
            if (!generated.empty() && FormKey(form, language) == FormKey(generated, language)) ok = true;
        if (!ok) out.wrong.push_back({slot, generated, Joined(slotForms)});
    }
    return out;
}

} // namespace pramik2::dictbuild
