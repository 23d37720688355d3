// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untWpisFonetyczny.h"

#include "dictionary/untSlowniki.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikNieTlum.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"
#include "morphology/untWpisFonetyczny_Internal.h"

namespace pramik2 {

using namespace pramik2::phonetic;

namespace {

// Clusters after which a morpheme boundary may hide a letter the ear misses.
constexpr auto kBoundaryClusters =
    "szy,cy,czcz,ctw,szsz,ck,cc,chk,hk,chcz,hcz,sn,sł,sl,ssk,nsk,zn,rc,rssk,rsk,reng,lank,ie,je,ia"_cp;
// Stems that begin a word or follow a vowel.
constexpr auto kBoundaryStems = "buch,doł,łansz,brand,munsz"_cp;

bool BoundaryInLowerWord(std::string_view w, int p) {
    const unsigned char c = CharAt(w, p);
    const unsigned char next = CharAt(w, p + 1);
    const bool afterVowel = IsPolishVowelAt(w, p - 1);
    if (ByteSet::Of("bcfgkmprst").Has(c) && afterVowel && next != c) return true;
    const ByteSet ls = ByteSet::Of("lł"_cp);
    if (ls.Has(c) && afterVowel && !ls.Has(next)) return true;
    if (ItemOfListAt(w, p, kBoundaryClusters.view())) return true;
    if ((p == 1 || afterVowel) && ItemOfListAt(w, p, kBoundaryStems.view())) return true;
    if (afterVowel && At(w, p, "stw")) return true;
    return afterVowel && At(w, p, "szn") && IsPolishVowelAt(w, p + 3);
}

} // namespace

bool MorphemeBoundaryAt(std::string_view word, int position, int format) {
    if (format != kScriptByEarWithBoundaries) return false;
    if (position < 1 || position > Length(word)) return false;
    return BoundaryInLowerWord(LowerCase1250(word), position);
}

bool BoundaryAfter(std::string_view word, int from, int skip, int format) {
    if (format != kScriptByEarWithBoundaries) return false;
    const std::string w = LowerCase1250(word);
    for (int p = from < 1 ? 1 : from; p <= Length(w); ++p)
        if (p != skip && BoundaryInLowerWord(w, p)) return true;
    return false;
}

TPhoneticSearch::TPhoneticSearch(const TPhoneticDictionaries& dictionaries, int format, bool alsoFormIndex)
    : dictionaries_(dictionaries), format_(format),
      byEar_(format == kScriptByEar || format == kScriptByEarWithBoundaries), alsoFormIndex_(alsoFormIndex) {}

void TPhoneticSearch::PrepareWord(std::string_view word) {
    if (word == typed_ && !boundary_.empty()) return;
    typed_ = std::string(word);
    word_ = LowerCase1250(word);
    boundary_.assign(word_.size() + 2, false);
    if (format_ == kScriptByEarWithBoundaries)
        for (int p = 1; p <= Length(word_); ++p)
            boundary_[static_cast<std::size_t>(p)] = BoundaryInLowerWord(word_, p);
    failed_.clear();
    work_ = TPhoneticWork{};
}

bool TPhoneticSearch::BoundaryFrom(int from, int skip) const {
    for (int p = from < 1 ? 1 : from; p <= Length(word_); ++p)
        if (p != skip && boundary_[static_cast<std::size_t>(p)]) return true;
    return false;
}

bool TPhoneticSearch::ConvertWord(std::string_view word, std::string& result) {
    std::string candidate;
    if (!PhoneticToTranslit(word, 1, candidate, 1, 1, 0)) return false;
    result = candidate;
    return true;
}

bool TPhoneticSearch::PhoneticToTranslit(std::string_view word, int position, std::string& candidate,
                                         int level, int previousLevel, int boundary) {
    if (level == 1) {
        // Only the top call has level 1: a new word, with fresh memory and bounds.
        typed_.clear();
        boundary_.clear();
    }
    PrepareWord(word);
    if (work_.Exhausted) return false;
    if (++work_.Steps > kPhoneticMaxSteps) {
        work_.Exhausted = true;
        return false;
    }

    // A state that failed once fails again: what follows depends only on it.
    std::string state;
    state.reserve(candidate.size() + 16);
    state += IntToStr(position) + ',' + IntToStr(level) + ',' + IntToStr(previousLevel) + ',' +
             IntToStr(boundary) + ':' + candidate;
    bool found = false;
    if (failed_.count(state) == 0) {
        std::string working = candidate;
        found = Search(position, working, level, previousLevel, boundary);
        if (found) {
            candidate = working;
            return true;
        }
        if (!work_.Exhausted) failed_.insert(std::move(state));
    }

    // The top call tries the spellings of the morpheme boundaries once more.
    if (level == 1 && !work_.Exhausted && BoundaryFrom(1, 0)) {
        std::string second;
        if (PhoneticToTranslit(word, 1, second, 4, 1, 0)) {
            candidate = second;
            return true;
        }
    }
    return false;
}

bool TPhoneticSearch::Search(int position, std::string& candidate, int level, int previousLevel,
                             int boundary) {
    if (position == 1 && byEar_ && WholeWordFix(candidate)) return true;
    int p = position;
    while (p <= Length(word_)) {
        if (level == 4 && p != boundary && boundary_[static_cast<std::size_t>(p)]) {
            if (previousLevel == 4 || BoundaryFrom(p + 1, 0)) {
                std::string plain = candidate;
                if (PhoneticToTranslit(typed_, p, plain, level, level, p)) {
                    candidate = plain;
                    return true;
                }
                if (work_.Exhausted) return false;
            }
            const TReadings cluster = ClusterReadings(p, candidate);
            if (!cluster.empty()) return TryReadings(cluster, p, candidate, level, boundary);
        }
        const TReadings readings = PlainReadings(p, candidate);
        if (readings.size() == 1 && readings.front().Boundary < 0) {
            candidate += readings.front().Text;
            p += readings.front().Consumed;
            continue;
        }
        return TryReadings(readings, p, candidate, level, boundary);
    }
    return AcceptAtEnd(candidate);
}

bool TPhoneticSearch::TryReadings(const TReadings& readings, int position, std::string& candidate, int level,
                                  int boundary) {
    const int childLevel = level == 1 ? 2 : level;
    for (const TReading& r : readings) {
        std::string next = candidate + r.Text;
        if (PhoneticToTranslit(typed_, position + r.Consumed, next, childLevel, level,
                               r.Boundary < 0 ? boundary : r.Boundary)) {
            candidate = next;
            return true;
        }
        if (work_.Exhausted) return false;
    }
    return false;
}

bool TPhoneticSearch::WholeWordFix(std::string& candidate) const {
    std::string fixed;
    if (word_ == "z")
        fixed = "s";
    else if (format_ == kScriptByEarWithBoundaries && word_ == "eta")
        fixed = "eto";
    else if (InAngleList(word_, "<pożałsta><pażałsta><pożałusta><pażałusta>"_cp, false, false))
        fixed = "požalujsta"_cp;
    else if (word_ == "wożżi"_cp.view())
        fixed = "vožži"_cp;
    else if (word_ == "drożżi"_cp.view())
        fixed = "drožži"_cp;
    else
        return false;
    candidate = ApplyCaseStyle(fixed, DetectCaseStyle(typed_));
    return true;
}

bool TPhoneticSearch::AcceptAtEnd(std::string& candidate) {
    const int style = DetectCaseStyle(typed_);
    std::string styled = ApplyCaseStyle(candidate, style);
    if (Accepted(styled)) {
        candidate = styled;
        return true;
    }
    // A final hushing consonant may want the soft sign Polish does not write.
    if (EndsWithAnyOf(word_, "sz,ż,cz,szcz"_cp, true)) {
        styled = ApplyCaseStyle(candidate + "'", style);
        if (KnownWord(styled)) {
            candidate = styled;
            return true;
        }
    }
    return false;
}

bool TPhoneticSearch::Accepted(const std::string& candidate) {
    const auto known = accepted_.find(candidate);
    if (known != accepted_.end()) return known->second;
    if (work_.Lookups >= kPhoneticMaxLookups) {
        work_.Exhausted = true;
        return false;
    }
    ++work_.Lookups;
    // Every look-up starts from a fresh record: a search writes into it.
    const auto options = [&candidate] {
        TZnajdzOpcje r;
        FillSearchOptions(
            candidate,
            {.IgnoreFirstCase = true, .CapitalInitial = true, .AllCapitals = true, .AnalyseUnknown = true},
            r);
        return r;
    };
    bool found = false;
    if (dictionaries_.UserDictionary != nullptr) {
        TZnajdzOpcje r = options();
        found = dictionaries_.UserDictionary->Find(r);
    }
    if (!found && alsoFormIndex_ && dictionaries_.FormIndex != nullptr) {
        // The look-up the translation itself makes: an inflected form the
        // index lacks is found through the analysis of unknown forms (a plain
        // Find of the index would never start that analysis).
        TZnajdzOpcje r = options();
        found = dictionaries_.FormIndex->FindReferences(r);
    }
    if (!found && dictionaries_.MainDictionary != nullptr) {
        TZnajdzOpcje r = options();
        found = dictionaries_.MainDictionary->Find(r);
    }
    accepted_.emplace(candidate, found);
    return found;
}

bool TPhoneticSearch::KnownWord(const std::string& candidate) {
    const std::string key = std::string("\x01") + candidate;
    const auto known = accepted_.find(key);
    if (known != accepted_.end()) return known->second;
    if (work_.Lookups >= kPhoneticMaxLookups) {
        work_.Exhausted = true;
        return false;
    }
    ++work_.Lookups;
    int index = 0;
    const bool found =
        (dictionaries_.UserDictionary && dictionaries_.UserDictionary->FindWord(candidate, index)) ||
        (dictionaries_.FormIndex && dictionaries_.FormIndex->FindWord(candidate, index)) ||
        (dictionaries_.MainDictionary && dictionaries_.MainDictionary->FindWord(candidate, index));
    accepted_.emplace(key, found);
    return found;
}

void TranscriptionToRussian(std::string_view text, int format, bool useWordList, bool alsoFormIndex,
                            std::string& result, const TPhoneticDictionaries& dictionaries) {
    result = std::string(text);
    TPhoneticSearch search(dictionaries, format, alsoFormIndex);
    const ByteSet& letters = Letters();
    int p = 1;
    while (p <= Length(result)) {
        while (p <= Length(result) && !letters.Has(CharAt(result, p))) ++p;
        int end = p;
        while (end <= Length(result) && letters.Has(CharAt(result, end))) ++end;
        if (end == p) {
            ++p;
            continue;
        }
        const std::string word = Copy(result, p, end - p);
        std::string replacement;
        int index = 0;
        bool replaced = false;
        if (useWordList && dictionaries.TranscriptionWordList != nullptr &&
            dictionaries.TranscriptionWordList->FindWord(word, index)) {
            replacement = dictionaries.TranscriptionWordList->GetValue(index);
            replaced = true;
        } else {
            replaced = search.ConvertWord(word, replacement);
        }
        if (!replaced) {
            p = end;
            continue;
        }
        result = Copy(result, 1, p - 1) + replacement + CopyFrom(result, end);
        p += Length(replacement);
    }
}

void TranscriptionToRussian(std::string_view text, int format, bool useWordList, bool alsoFormIndex,
                            std::string& result) {
    TSlowniki& d = Dictionaries();
    const TPhoneticDictionaries dictionaries{d.UserDictionary.get(), d.FormIndex.get(),
                                             d.MainDictionary.get(), d.TranscriptionWordList.get()};
    TranscriptionToRussian(text, format, useWordList, alsoFormIndex, result, dictionaries);
}

} // namespace pramik2
