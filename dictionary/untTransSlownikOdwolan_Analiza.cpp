// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of unknown word forms: a form the index lacks is changed at its
// end (or its beginning) by the rows of the guess tables until a form the index
// knows turns up; that form's references, filtered and recoded by the row,
// stand for the unknown form.
#include "dictionary/untTransSlownikOdwolan.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace literals;

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kShortestSecondPart = 4;
// The feature of a guess row that reads an adjective as the noun it is made
// from (фоновый: фон), which the translation gives in the genitive.
constexpr int kAdjectiveReadAsNoun = 66;

// The spelling of a Russian form with ё written as е, as most text and the
// forms generated from a code have it (внедрённые: внедренные); the text
// itself when it has no ё.
std::string WithoutYo(const std::string& text) {
    static const std::string yo = "ë"_cp, bigYo = "Ë"_cp;
    std::string plain = text;
    for (char& c : plain) {
        if (c == yo[0]) c = 'e';
        if (c == bigYo[0]) c = 'E';
    }
    return plain;
}

// The spellings of a Polish word typed without its diacritics (domyslnie,
// zawieraja, prosze) with some of its letters given them: every a, c, e, l,
// n, o, s, z may stand for ą, ć, ę, ł, ń, ó, ś, ź or ż. Only a word in small
// letters of six or more: names (Kiel, Moca, Daly) and the short English words
// of program text (make, plot, slow, note) spell Polish words as often. A
// spelling whose only mark is ł (general: generał, plotly) or a last ę
// (asymptote, fortune: fortunę) is left out for the same reason.
std::vector<std::string> WithPolishDiacritics(const std::string& text) {
    static const std::vector<std::pair<char, std::vector<std::string>>> kMarked = {
        {'a', {"ą"_cp}}, {'c', {"ć"_cp}}, {'e', {"ę"_cp}}, {'l', {"ł"_cp}},
        {'n', {"ń"_cp}}, {'o', {"ó"_cp}}, {'s', {"ś"_cp}}, {'z', {"ź"_cp, "ż"_cp}}};
    constexpr std::size_t kMostSpellings = 2048;
    if (text.size() < 6) return {};
    std::vector<std::string> spellings{""};
    for (const char c : text) {
        if (c < 'a' || c > 'z') return {};
        std::vector<std::string> letters{std::string(1, c)};
        for (const auto& [plain, marked] : kMarked)
            if (plain == c) letters.insert(letters.end(), marked.begin(), marked.end());
        if (spellings.size() * letters.size() > kMostSpellings) return {};
        std::vector<std::string> longer;
        for (const std::string& s : spellings)
            for (const std::string& l : letters) longer.push_back(s + l);
        spellings = std::move(longer);
    }
    std::erase(spellings, text);
    return spellings;
}

// Whether a spelling of WithPolishDiacritics marks only an ł or only a last ę.
bool DoubtfulMarks(const std::string& spelling, const std::string& text) {
    static const std::string kBarredL = "ł"_cp;
    bool otherMark = false;
    for (std::size_t i = 0; i < spelling.size(); ++i)
        otherMark = otherMark || (spelling[i] != text[i] && spelling[i] != kBarredL[0]);
    const bool onlyLastE =
        text.back() == 'e' && spelling.substr(0, spelling.size() - 1) == text.substr(0, text.size() - 1);
    return !otherMark || onlyLastE;
}

// Drops the references whose lemma, stress aside, ends with none of the
// comma list ends; true when any is left. An empty list keeps them all.
bool KeepLemmasEndingWith(TOdwolania& refs, const std::string& ends, int language) {
    if (ends.empty()) return true;
    std::erase_if(refs.Items, [&](const auto& ref) {
        return !ref || !EndsWithAnyOf(FoldAccents(ref->Lemma, language, false), ends, false);
    });
    return !refs.Items.empty();
}

// True when every reference leads to a headword with a capital first letter.
bool NamesOnly(const TOdwolania& refs) {
    bool any = false;
    for (const auto& ref : refs.Items) {
        if (!ref) continue;
        any = true;
        if (ref->Lemma.empty() || !IsUpperChar(static_cast<unsigned char>(ref->Lemma[0]))) return false;
    }
    return any;
}

} // namespace

std::uint8_t TTransSlownikOdwolan::GuessStrategies() const {
    if (guessTables_) return guessTables_->Strategies;
    return GuessStrategiesFor(Language, SecondLanguage);
}

int TTransSlownikOdwolan::GuessRowCount(int kind) const {
    if (kind < 0 || kind > 7) return 0;
    if (guessTables_) return static_cast<int>(guessTables_->Rows[kind].size());
    return SimulatedDataCount(Language, SecondLanguage, kind);
}

const TSymulowaneDane* TTransSlownikOdwolan::GuessRow(int kind, int index) const {
    if (guessTables_) {
        if (kind >= 0 && kind <= 7 && index >= 1 && index <= GuessRowCount(kind))
            return &guessTables_->Rows[kind][static_cast<std::size_t>(index - 1)];
        return nullptr;
    }
    return SimulatedDataRow(Language, SecondLanguage, kind, index);
}

void ApplyGuessRow(TZnajdzOpcje& r, const TSymulowaneDane& row, int kind) {
    if (row.Value1 >= 0) r.GuessValue1 = row.Value1;
    if (row.Value2 > 0) r.GuessValue2 = row.Value2;
    if (row.Value3 > 0) r.GuessValue3 = row.Value3;
    if (!row.Note1.empty()) r.GuessNotes += row.Note1 + kLineEnd;
    if (!row.Note2.empty()) r.GuessNotes2 += row.Note2 + kLineEnd;
    if (!row.Note3.empty()) r.GuessNotes += row.Note3 + kLineEnd;
    if (!row.Features.Empty()) r.GuessFeatures |= row.Features;
    if (kind >= 0 && kind <= 7) r.GuessKinds = static_cast<std::uint8_t>(r.GuessKinds | (1u << kind));
}

bool TTransSlownikOdwolan::AnalyseUnknown(TZnajdzOpcje& r) {
    // Every copy made from here on carries the cleared flag, so no nested
    // search starts an analysis of its own.
    r.AnalyseUnknown = false;
    if (Language != kLangPolish && Language != kLangRussian) return false;
    const std::string text = r.Text;
    const std::uint8_t strategies = GuessStrategies();
    bool found = false;
    // A form with ё the index holds only with е is that form, before any guess.
    if (Language == kLangRussian) {
        TZnajdzOpcje k = r;
        k.Text = WithoutYo(text);
        if (k.Text != text && FindReferences(k)) {
            r = k;
            found = true;
        }
    }
    // Polish typed without its diacritics is the spelling with them that the
    // index holds, before any guess: of several, the one that marks the
    // fewest letters (mozna: można, not możną); where two mark as few (zle:
    // źle, złe) the text does not tell which.
    if (!found && Language == kLangPolish) {
        std::string restored;
        std::size_t fewest = 0;
        bool tie = false;
        for (const std::string& spelling : WithPolishDiacritics(text)) {
            std::size_t marked = 0;
            for (std::size_t i = 0; i < spelling.size(); ++i) marked += spelling[i] != text[i];
            if (!restored.empty() && marked > fewest) continue;
            TZnajdzOpcje k = r;
            k.Text = spelling;
            if (!FindReferences(k)) continue;
            tie = !restored.empty() && marked == fewest;
            if (!tie) {
                restored = spelling;
                fewest = marked;
            }
        }
        // Each look-up left its references: only the restored spelling's stay.
        References.Clear();
        TZnajdzOpcje k = r;
        k.Text = restored;
        if (!restored.empty() && !tie && !DoubtfulMarks(restored, text) && FindReferences(k)) {
            k.AnalysedForm = text;
            r = k;
            found = true;
        }
        if (!found) References.Clear();
    }
    if (!found && (strategies & (1u << kGuessByEnding))) {
        TZnajdzOpcje k = r;
        found = GuessByEnding(k, kGuessByEnding);
        if (found) r = k;
    }
    if (!found && (strategies & (1u << kGuessByPrefix))) {
        TZnajdzOpcje k = r;
        found = GuessByPrefix(k);
        if (found) r = k;
    }
    if (found) {
        r.FoundForm = r.Text;
        r.Text = text;
        r.AnalysedText = text;
    }
    return found;
}

bool TTransSlownikOdwolan::GuessByEnding(TZnajdzOpcje& r, int kind) {
    const int rows = GuessRowCount(kind);
    for (int index = 1; index <= rows; ++index) {
        const TSymulowaneDane* found = GuessRow(kind, index);
        if (!found) continue;
        const TSymulowaneDane& row = *found;
        std::string candidate;
        if (!row.Pairs.empty()) {
            if (!ReplaceEndingByList(r.Text, row.Pairs, candidate, false)) candidate.clear();
        } else if (!row.Cuts.empty() && EndsWithAnyOf(r.Text, row.Cuts, false)) {
            candidate = CutSuffixOfList(r.Text, row.Cuts, false);
        } else if (!row.Cut.empty() && EndsWithText(r.Text, row.Cut, false)) {
            candidate = CutEnd(r.Text, Length(row.Cut));
        }
        if (candidate.empty() || !SimulatedDataMatches(Language, SecondLanguage, candidate, row, r)) continue;
        // An adjective read as the noun it is made from is no adjective of a
        // name: a capital inside the sentence marks a surname (семья
        // Кузнецовых), and so does a name for the noun (с Ивановым).
        const bool ofNoun = row.Features.Has(kAdjectiveReadAsNoun);
        if (ofNoun && !r.IgnoreFirstCase && IsUpperChar(static_cast<unsigned char>(r.Text[0]))) continue;
        candidate += row.Add;
        FixGuessedCapitals(Language, candidate, row);

        TZnajdzOpcje k = r;
        k.Text = candidate;
        if (!FindReferences(k)) continue;
        if (!FindReferencesFiltered(k, row.Types, row.Types2, row.NewType, row.NewCode2, row.TypeShift,
                                    row.Code2Shift, true))
            continue;
        if (ofNoun && NamesOnly(References)) {
            References.Clear();
            continue;
        }
        k.AnalysedForm = r.Text;
        r = k;
        ApplyGuessRow(r, row, kind);
        return true;
    }
    return false;
}

bool TTransSlownikOdwolan::GuessByPrefix(TZnajdzOpcje& r) {
    const int rows = GuessRowCount(kGuessByPrefix);
    for (int index = 1; index <= rows; ++index) {
        const TSymulowaneDane* found = GuessRow(kGuessByPrefix, index);
        if (!found) continue;
        const TSymulowaneDane& row = *found;
        std::string candidate;
        if (!row.Pairs.empty()) {
            if (!ReplacePrefixByList(r.Text, row.Pairs, candidate, false)) candidate.clear();
        } else if (!row.Cuts.empty() && StartsWithAnyOf(r.Text, row.Cuts, false)) {
            candidate = CutPrefixOfList(r.Text, row.Cuts, false);
        } else if (!row.Cut.empty() && StartsWithText(r.Text, row.Cut, false)) {
            candidate = CutStart(r.Text, Length(row.Cut));
        }
        // A second part of one to three letters is seldom the word's own
        // (фотолиз is no photo-Лиза, multikar no multi-kara).
        if (Length(candidate) < kShortestSecondPart) continue;
        candidate = row.Add + candidate;

        TZnajdzOpcje k = r;
        k.Text = candidate;
        // A compound's second part may itself be an unknown inflected form.
        if (!FindReferences(k) && !GuessByEnding(k, kGuessByEnding)) continue;
        if (!FindReferencesFiltered(k, row.Types, row.Types2, row.NewType, row.NewCode2, row.TypeShift,
                                    row.Code2Shift, true))
            continue;
        // Nor is it a name that a lower-case word happens to spell.
        if (NamesOnly(References) || !KeepLemmasEndingWith(References, row.LemmaEnds, Language)) {
            References.Clear();
            continue;
        }
        k.AnalysedForm = r.Text;
        r = k;
        ApplyGuessRow(r, row, kGuessByPrefix);
        return true;
    }
    return false;
}

} // namespace pramik2
