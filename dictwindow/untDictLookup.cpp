// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untDictLookup.h"

#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Registry.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "morphology/untFormyHasla.h"
#include "morphology/untWpisFonetyczny.h"
#include "settings/untUstawienia.h"

#include <algorithm>

namespace pramik2 {

namespace {

// Folds accents, then lowercases in code page 1250, so prefix comparisons ignore both case and
// accents.
std::string Folded(std::string_view s, int language) {
    return LowerCase1250(FoldAccents(s, language, true));
}

// An empty prefix always matches.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

} // namespace

// Readable name for each step; None, or any other value, gives "none".
const char* LookupStepName(TLookupStep step) {
    switch (step) {
    case TLookupStep::Exact: return "exact headword";
    case TLookupStep::Options: return "search options";
    case TLookupStep::Forms: return "word-form index";
    case TLookupStep::UnknownForm: return "unknown form";
    case TLookupStep::Diminutive: return "diminutive";
    case TLookupStep::Prefix: return "longest prefix";
    case TLookupStep::None: break;
    }
    return "none";
}

TDictLookup::TDictLookup(TSlownikiWyswietlane& shown, TTransSlownikGlowny& main,
                         TTransSlownikOdwolan* formIndex, int sourceLanguage)
    : shown_(shown), main_(main), forms_(formIndex), source_(sourceLanguage) {
    // Default relaxations come from the user's settings; the hook is public so it can be replaced.
    SearchOptions = [](std::string_view word, TZnajdzOpcje& r) {
        SearchOptionsFromSettings(word, true, Settings(), r);
    };
}

// Steps are tried in order and the first hit wins. Steps 1 and 2 return a dictionary/line pair
// with its merged index. Steps 3 and 4 return references and the options used. Step 5 always
// returns a list position only.
TLookupResult TDictLookup::LookUp(std::string_view word) {
    TLookupResult result;
    // 1. The exact headword, in list order: main, user, names.
    for (int i = 0; i < shown_.Count(); ++i) {
        TTransSlownikGlowny* d = shown_.GetDictionary(i);
        // Missing dictionaries and dictionaries not shown are skipped.
        if (!d || !d->Shown) continue;
        int line = -1;
        // An entry the list passes over is not shown either.
        if (!d->FindWord(word, line) || !d->GetEntry(line).Visible) continue;
        result.Step = TLookupStep::Exact;
        result.Pair = {i, line};
        result.MergedIndex = shown_.MergedIndexOf(i, line);
        return result;
    }
    // 2. The user's relaxations in the main dictionary.
    const int mainIndex = shown_.IndexOfKind(kKindMain);
    // Step 2 runs only when the main dictionary is in the shown list and is itself shown.
    if (mainIndex >= 0 && main_.Shown) {
        TZnajdzOpcje r;
        SearchOptions(word, r);
        if (main_.Find(r) && main_.GetEntry(r.Index).Visible) {
            result.Step = TLookupStep::Options;
            result.Pair = {mainIndex, r.Index};
            result.MergedIndex = shown_.MergedIndexOf(mainIndex, r.Index);
            return result;
        }
    }
    // 3. An inflected form: its base entries.
    if (forms_) {
        TZnajdzOpcje r;
        InitSearchOptions(word, true, r);
        // A successful lookup counts only when it produced at least one reference.
        if (forms_->FindReferences(r) && forms_->References.Count() > 0) {
            result.Step = TLookupStep::Forms;
            result.References.Assign(forms_->References);
            result.Options = r;
            return result;
        }
    }
    // 4. A Polish form the index lacks: guessed from a known form, or a
    // diminutive traced to its base noun.
    if (forms_ && source_ == kLangPolish) {
        TZnajdzOpcje r;
        SearchOptions(word, r);
        if (forms_->AnalyseUnknown(r) && forms_->References.Count() > 0) {
            result.Step = TLookupStep::UnknownForm;
        } else {
            // The options are filled afresh, so the diminutive analysis does not start from what
            // AnalyseUnknown left in r.
            SearchOptions(word, r);
            if (AnalyseDiminutive(r)) result.Step = TLookupStep::Diminutive;
        }
        if (result.Step != TLookupStep::None) {
            result.References.Assign(forms_->References);
            result.Options = r;
            return result;
        }
    }
    // 5. The longest prefix only positions the list.
    result.Step = TLookupStep::Prefix;
    // No pair is set here; the merged index only positions the list at the prefix's line in the
    // main dictionary.
    result.MergedIndex = shown_.MergedIndexOfMain(PrefixLine(word), true);
    return result;
}

// Mode 2 relaxes capitalisation; mode 1 is strict and retries once as mode 2 when nothing is
// found. In mode 2, for a Polish source, an unknown-form analysis is tried last. Any other mode is
// strict with no retry.
std::string TDictLookup::WordHint(std::string_view word, int mode) {
    const bool relaxed = mode == 2;
    // Russian translates into Polish; every other source language is treated as translating into
    // Russian.
    const int target = source_ == kLangRussian ? kLangPolish : kLangRussian;
    auto options = [&](TZnajdzOpcje& r) {
        FillSearchOptions(word,
                          {.IgnoreFirstCase = relaxed, .CapitalInitial = relaxed, .AllCapitals = relaxed}, r);
    };
    std::vector<std::string> lines;
    auto summary = [&](const TTransSlownikSlowo& entry) {
        std::string s = EntrySummary(entry, source_);
        if (!s.empty()) lines.push_back(std::move(s));
    };
    auto references = [&](TOdwolania& refs, bool folded) {
        // References with priority 0 are removed before listing.
        ByteSet zero;
        zero.Add(0);
        refs.RemoveByPriority(zero);
        for (const auto& ref : refs.Items) {
            // The lemma is taken up to the first '\xF7' byte, or whole if there is none.
            const std::string lemma = ref->Lemma.substr(0, ref->Lemma.find('\xF7'));
            const bool same = folded ? FoldAccents(lemma, source_, false) == FoldAccents(word, source_, false)
                                     : lemma == word;
            int line = -1;
            // Skips references whose lemma equals the word itself (compared accent-folded for
            // index references) and lemmas missing from the main dictionary.
            if (same || !main_.FindWord(lemma, line)) continue;
            TTransSlownikSlowo entry(main_.GetEntry(line));
            std::string form = TranslatedWordForm(source_, target, *ref, entry, TCechySlowa());
            // The translated form is used when one is produced; otherwise the entry's summary.
            if (form.empty())
                summary(TTransSlownikSlowo(main_.GetEntry(line)));
            else
                lines.push_back(std::move(form));
        }
        // True when any reference remains after the removal, even if none produced a line.
        return refs.Count() > 0;
    };
    const int user = shown_.IndexOfKind(kKindUser);
    // The user dictionary comes before the main one, so its lines lead the text.
    for (TTransSlownikGlowny* d : {user >= 0 ? shown_.GetDictionary(user) : nullptr, &main_}) {
        if (!d) continue;
        TZnajdzOpcje r;
        options(r);
        if (d->Find(r)) summary(TTransSlownikSlowo(d->GetEntry(r.Index)));
    }
    bool formsFound = false;
    if (forms_) {
        TZnajdzOpcje r;
        options(r);
        if (forms_->FindReferences(r)) formsFound = references(forms_->References, true);
    }
    // The fallback applies only when the index gave nothing and no dictionary produced a line.
    if (!formsFound && lines.empty()) {
        if (mode == 1) return WordHint(word, 2);
        if (mode == 2 && source_ == kLangPolish && forms_) {
            TZnajdzOpcje r;
            SearchOptions(word, r);
            if (forms_->AnalyseUnknown(r)) references(forms_->References, false);
        }
    }
    RemoveDuplicateLines(lines);
    std::string text;
    // Lines are joined with "\r", so "a" and "b" become "a\rb".
    for (const std::string& l : lines) text += (text.empty() ? "" : "\r") + l;
    return text;
}

// Returns 0 for an empty main dictionary. The word is cut to kMaxWord and folded. Each pass places
// b with FindWord, clamps it into 0..n-1 and walks back to the first of the preceding keys with
// that prefix. It stops on a match or at two bytes, otherwise drops the last byte; for example
// "kotx" is tried, then "kot", then "ko" if needed. An empty word matches at once.
int TDictLookup::PrefixLine(std::string_view word) {
    const int n = main_.Count();
    if (n == 0) return 0;
    std::string folded = Folded(word.substr(0, std::min(word.size(), kMaxWord)), source_);
    auto foldedKey = [&](int line) { return Folded(main_.GetKey(line), source_); };
    int b = 0;
    // Each cut searches its own prefix, so the place never depends on where
    // an earlier step left the dictionary; it stops at two letters.
    for (;;) {
        main_.FindWord(folded, b);
        b = std::clamp(b, 0, n - 1);
        while (b > 0 && StartsWith(foldedKey(b - 1), folded)) --b;
        if (StartsWith(foldedKey(b), folded) || folded.size() <= 2) break;
        folded.pop_back();
    }
    return b;
}

// Non-Russian text is converted directly. For Russian, any character in U+0400..U+04FF, or the
// Cyrillic input format, means Cyrillic. Otherwise the Latin text is read with the Polish code
// page and converted by its scheme: the by-ear formats are transcribed, internal is kept, and the
// rest go through ConvertRussianScript.
std::string ReadTypedWord(std::u16string_view typed, int language, int inputFormat) {
    if (language != kLangRussian) return WideToText(typed, language);
    // Cyrillic typed into any method is Cyrillic: it needs no conversion.
    bool cyrillic = false;
    for (char16_t c : typed) cyrillic = cyrillic || (c >= 0x0400 && c <= 0x04FF);
    if (cyrillic || inputFormat == kScriptCyrillic) return WideToText(typed, kLangRussian);
    const std::string latin = WideToText(typed, kLangPolish);
    std::string out;
    switch (inputFormat) {
    case kScriptByEar:
    case kScriptByEarWithBoundaries: TranscriptionToRussian(latin, inputFormat, true, true, out); break;
    case kScriptInternal: out = latin; break;
    default: ConvertRussianScript(latin, kLangRussian, inputFormat, kScriptInternal, out); break;
    }
    return out;
}

// Works on a copy, so the caller's entry keeps its codes and senses. In each sub-record the
// preferred senses are joined with ", ", or failing that the first three senses. Sub-records are
// joined with "; " and empty ones are skipped. For example, preferred a and b, then a record with
// senses x, y, z and w gives "a, b; x, y, z".
std::string EntrySummary(const TTransSlownikSlowo& original, int language) {
    TTransSlownikSlowo entry(original);
    entry.RemoveSpecialCodes(language);
    entry.RemoveExcludedSenses();
    entry.RemoveSlashedSenses();
    std::string out;
    for (int s = 0; s < entry.SubRecords.Count(); ++s) {
        const TTransSlownikZnaczenia& senses = entry.SubRecords.GetItem(s)->Senses;
        std::string text;
        for (int k = 0; k < senses.Count(); ++k) {
            const TTransSlownikZnaczenie* sense = senses.GetItem(k);
            if (!sense->Preferred) continue;
            text += (text.empty() ? "" : ", ") + sense->Text();
        }
        if (text.empty())
            for (int k = 0; k < senses.Count() && k < 3; ++k)
                text += (k ? ", " : "") + senses.GetItem(k)->Text();
        if (!text.empty()) out += (out.empty() ? "" : "; ") + text;
    }
    return out;
}

} // namespace pramik2
