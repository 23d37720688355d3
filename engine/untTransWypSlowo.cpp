// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypSlowo.h"

#include "dictionary/untTransSlownikSlowo.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransRodzajTekstu.h"
#include "engine/untTransWypSlowa.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils.h"
#include "foundation/untUtils_Russian.h"
#include "grammar/untGramFunkcje.h"
#include "grammar/untGramKody.h"
#include "morphology/untGenRusCzasownik.h"
#include "morphology/untGenRusRzeczownik.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace pramik2 {

namespace {

TZagniezdzoneFabryka& NestedFactory() {
    static TZagniezdzoneFabryka factory;
    return factory;
}

const ByteSet kBlank = ByteSet::Of(" ");

std::string Trimmed(std::string_view s) {
    return TrimSet(s, kBlank);
}

} // namespace

bool IsRomanNumeral(std::string_view lower) {
    // Thousands, hundreds, tens and units in turn, each written the one way
    // the numerals allow: "iv" but not "iiii", "xc" but not "lxl" or "ic".
    static constexpr std::string_view kDigits[3][9] = {
        {"c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm"},
        {"x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc"},
        {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"},
    };
    if (lower.empty()) return false;
    std::size_t p = 0;
    for (int m = 0; m < 3 && p < lower.size() && lower[p] == 'm'; ++m) ++p;
    for (const auto& place : kDigits) {
        // The longest spelling that fits wins ("viii" before "vii" ...).
        std::size_t best = 0;
        for (std::string_view d : place)
            if (d.size() > best && lower.substr(p, d.size()) == d) best = d.size();
        p += best;
    }
    return p == lower.size();
}

void SetNestedUtterancesFactory(TZagniezdzoneFabryka factory) {
    NestedFactory() = std::move(factory);
}

TCustomWypSlowo::TCustomWypSlowo(TCustomWypSlowa* owner) : Owner(owner) {
    TargetLanguage = Context().TargetLanguage();
    // The collected senses live in the meanings' entries.
    Meanings.OnChange = [this] { Senses.clear(); };
}

TKontekstTlumaczenia& TCustomWypSlowo::Context() const {
    if (Owner) return Owner->Context();
    return context_ ? *context_ : TKontekstTlumaczenia::Detached();
}

TCustomWypSlowo::~TCustomWypSlowo() = default;

// ---- slots of the base ----

void TCustomWypSlowo::SetCategory(int c) {
    NotFound = false;
    Category = c;
    if (c == 0) Emitted = false;
    if (c == -1 && (Context().IsLetter(static_cast<unsigned char>(CharAt(Text, 1))) ||
                    IsDigitChar(static_cast<unsigned char>(CharAt(Text, 1))))) {
        Category = cat::NounNom;
        WordClass = kClassNoun;
        NotFound = true;
    } else if (c > 0) {
        if (HasFlag(wf::Pronoun))
            WordClass = kClassPronoun;
        else if (HasFlag(wf::Determiner))
            WordClass = kClassDeterminer;
        else
            WordClass = WordClassOfNumber(c, Context().SourceLanguage());
    }
}

bool TCustomWypSlowo::LookUp(std::string_view, bool, bool) {
    return false;
}

int TCustomWypSlowo::ChooseSubrecord(int i, bool, bool) {
    if (i < 0 || i >= Meanings.Count()) return -1;
    TZnaczenie& m = Meanings.Item(i);
    const int n = m.Entry.SubRecords.Count();
    if (m.SubrecordIndex >= 0 && m.SubrecordIndex < n) return m.SubrecordIndex;
    return n > 0 ? 0 : -1;
}

void TCustomWypSlowo::ResetText(std::string_view text) {
    Meanings.Clear();
    Text = InitialText = Lemma = std::string(text);
    SetCategory(kCategoryNotSet);
    AltWordClass = kClassNone;
    MeaningChosen = false;
    const TCechySlowa kept = WordFlags({wf::AsWritten, wf::Untranslated, wf::KeepAsWritten,
                                        wf::LatinInRussian, wf::Unmappable, wf::Verbatim});
    Flags = WordFlags({wf::AsWritten}) | (Flags & kept);
    CapitalisedSource = EachWordCapitalised = AllCapsSource = false;
    Gender = TargetGender = TRodzaj::None;
    GenderSet = ByteSet();
    CaseString.clear();
    Number = TargetNumber = TLiczba::Unset;
    TenseOverride = -1;
}

bool TCustomWypSlowo::CollectSenses(int i, int subrecord, bool addRest, bool keepGoing) {
    Senses.clear();
    if (i < 0 || i >= Meanings.Count()) return false;
    TZnaczenie& m = Meanings.Item(i);
    TTransSlownikPodrekord* sub = m.Entry.SubRecords.GetItem(subrecord);
    if (!sub) return false;

    ByteSet profile = Context().Settings.ProfileCodes;
    if (m.IsFromUserDictionary()) {
        if (profile.Empty()) profile.Add(0);
    } else {
        profile.Remove(0);
        if (HasFlag(wf::PhraseQualifier61)) profile.Add(61);
        if (Owner && Owner->SoftwareText) profile.Add(kSubjectSoftwareText);
    }

    TTransSlownikZnaczenia& senses = sub->Senses;
    const int n = senses.Count();
    const bool perf = HasFlag(wf::Perfective), imperf = HasFlag(wf::CompoundFuture);
    for (int pass = 1; pass <= 4 && Senses.empty(); ++pass) {
        if (pass == 2 && profile.Empty()) continue;
        for (int k = 0; k < n; ++k) {
            TTransSlownikZnaczenie* s = senses.GetItem(k);
            if (!s) continue;
            const bool qualifies = pass == 1   ? s->Preferred
                                   : pass == 2 ? !(s->Qualifiers & profile).Empty()
                                   : pass == 3 ? s->Default
                                               : true;
            if (!qualifies) continue;
            TTransSlownikZnaczenie* next = k + 1 < n ? senses.GetItem(k + 1) : nullptr;
            if ((perf || imperf) && next && (next->PerfectivePartner || next->ImperfectivePartner) &&
                ((perf && next->PerfectivePartner) || (imperf && next->ImperfectivePartner))) {
                Senses.push_back(next);
                ++k;
            } else {
                Senses.push_back(s);
            }
            if (!keepGoing || pass == 4) break;
        }
    }
    if (addRest)
        for (int k = 0; k < n; ++k) {
            TTransSlownikZnaczenie* s = senses.GetItem(k);
            if (s && std::find(Senses.begin(), Senses.end(), s) == Senses.end()) Senses.push_back(s);
        }
    return !Senses.empty();
}

// ---- flags, text ----

int TCustomWypSlowo::Index() const {
    return Owner ? Owner->IndexOfWord(this) : -1;
}

TZagniezdzoneWypowiedzenia* TCustomWypSlowo::EnsureNestedUtterances() {
    if (!NestedUtterances && NestedFactory()) NestedUtterances = NestedFactory()(*this);
    return NestedUtterances.get();
}

void TCustomWypSlowo::SetTextAndAnalyse(std::string_view s) {
    if (s.empty() || s == Text) return;
    Text = RemoveCharsOfSet(s, ByteSet{0xAD});
    Meanings.Clear();
    ExcludeFlag(wf::AsWritten);
    ExcludeFlag(wf::KeepAsWritten);
    MeaningChosen = false;
    PrepareToken();
}

bool TCustomWypSlowo::ReanalyseAsKey(std::string_view key) {
    if (key.empty()) return false;
    const std::string own = Text;
    const std::string k(key); // key may point into Text
    // SetTextAndAnalyse skips an unchanged text; the word still needs its
    // readings looked up afresh.
    if (k == Text) Text.clear();
    SetTextAndAnalyse(k);
    if (Meanings.Count() > 0) return true;
    if (own.empty() || own == k) return false;
    // Token preparation resets a word that found nothing to the key itself
    // (a two-letter key is not cut back to its word), which would print the
    // key. The word keeps its own text and readings instead.
    Text.clear();
    SetTextAndAnalyse(own);
    return false;
}

namespace {

// Whether a word handed to a test holds an angle bracket: such a word is a
// list of its own. '<' and '>' are the bytes b with (b | 2) == '>', so a
// read of four or eight bytes tests each of them at once (the last read of
// a word overlapping the one before it, never past its end): most words are
// a few letters, asked of a hundred times per word of the text.
bool HasAngleBracket(std::string_view word) {
    auto bracketIn = [](auto bytes) {
        using T = decltype(bytes);
        constexpr T kOnes = static_cast<T>(~T{0}) / 0xFF;
        const T x = (bytes | kOnes * 2) ^ kOnes * '>';
        return ((x - kOnes) & ~x & kOnes * 0x80) != 0; // a zero byte in x
    };
    const char* p = word.data();
    const std::size_t n = word.size();
    if (n >= 8) {
        std::uint64_t v = 0;
        for (std::size_t at = 0;; at += 8) {
            std::memcpy(&v, p + std::min(at, n - 8), 8);
            if (bracketIn(v)) return true;
            if (at + 8 >= n) return false;
        }
    }
    if (n >= 4) {
        std::uint32_t a = 0, b = 0;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        return bracketIn(a) || bracketIn(b);
    }
    for (std::size_t i = 0; i < n; ++i)
        if ((static_cast<unsigned char>(p[i]) | 2) == '>') return true;
    return false;
}

} // namespace

void TCustomWypSlowo::RemakeMatchForms(bool fold) const {
    TMatchForms& f = match_;
    f.From = Text;
    f.Folded = fold;
    f.Lowered = false;
    if (fold)
        f.Text = FoldAccents(Text, kLangRussian, false);
    else
        f.Text = Text;
    // As StripHomonymNumber: trailing digits, but never the first character.
    f.Bare = f.Text.size();
    while (f.Bare > 1 && IsDigitChar(static_cast<unsigned char>(f.Text[f.Bare - 1]))) --f.Bare;
}

std::string_view TCustomWypSlowo::MatchText(TWordMatch match, bool fold) const {
    TMatchForms& f = match_;
    if (f.Folded != fold || f.From != Text) RemakeMatchForms(fold);
    const std::size_t n = Asks(match, TWordMatch::IgnoreHomonymNumber) ? f.Bare : f.Text.size();
    if (!Asks(match, TWordMatch::IgnoreCase)) return std::string_view(f.Text).substr(0, n);
    if (!f.Lowered) {
        f.Lower = LowerCase1250(f.Text);
        f.Lowered = true;
    }
    return std::string_view(f.Lower).substr(0, n);
}

bool TCustomWypSlowo::TextInList(std::string_view angleList, TWordMatch match) const {
    const bool ignoreCase = Asks(match, TWordMatch::IgnoreCase);
    const bool fold = Context().RussianSource();
    // The word as InAngleList would match it (number stripped, then case
    // lowered, stress folded first for a Russian word), against the list
    // prepared once.
    const std::string_view text = MatchText(match, fold);
    if (!fold && !ignoreCase) return InPreparedAngleList(text, angleList, kAngleListAsWritten, nullptr);
    if (!fold) return InPreparedAngleList(text, angleList, kAngleListLower, &LowerCase1250);
    if (!ignoreCase) return InPreparedAngleList(text, angleList, kAngleListFolded, &FoldedRussianList);
    return InPreparedAngleList(text, angleList, kAngleListFoldedLower, &FoldedLowerRussianList);
}

bool TCustomWypSlowo::TextIs(std::string_view word, TWordMatch match) const {
    // Against a list of one item the match is the word's equality with it,
    // unless the item holds an angle bracket itself.
    if (HasAngleBracket(word)) return TextInList("<" + std::string(word) + ">", match);
    // Folding and lowering map byte to byte (and never make or unmake a
    // digit), so the text is compared through the byte maps as it stands:
    // a word of another length is another word, and most tests end there.
    std::size_t n = Text.size();
    if (Asks(match, TWordMatch::IgnoreHomonymNumber)) // as StripHomonymNumber
        while (n > 1 && IsDigitChar(static_cast<unsigned char>(Text[n - 1]))) --n;
    if (n != word.size()) return false;
    return SameFoldedText(std::string_view(Text).substr(0, n), word, Context().RussianSource(),
                          Asks(match, TWordMatch::IgnoreCase));
}

void TCustomWypSlowo::AddInsertedBefore(std::string_view s) {
    InsertedBefore += Trimmed(s) + " ";
}

void TCustomWypSlowo::AddMarker(std::string_view s) {
    const std::string t = Trimmed(s);
    if (t.empty()) return;
    if ((" " + Markers + " ").find(" " + t + " ") != std::string::npos) return;
    if (Markers.empty()) Markers = " ";
    Markers += t + " ";
}

void TCustomWypSlowo::TakeFoundEntry(const TZnajdzOpcje& o) {
    if (o.GuessKinds == 0) return;
    Text = o.AnalysedText;
    FoundText2 = o.FoundForm;
    if (o.GuessValue1 >= 0)
        for (int i = 0; i < Meanings.Count(); ++i) Meanings.Item(i).Gender = RodzajFromStored(o.GuessValue1);
    if (o.GuessValue2 > 0) CaseOverride = PrzypadekFromStored(o.GuessValue2);
    if (o.GuessValue3 > 0) Degree = o.GuessValue3;
    Flags |= o.GuessFeatures;
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::string cur;
        for (char c : text) {
            if (c == '\r' || c == '\n') {
                if (!cur.empty()) out.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty()) out.push_back(cur);
        return out;
    };
    FoundBefore = lines(o.GuessNotes);
    FoundAfter = lines(o.GuessNotes2);
}

bool TCustomWypSlowo::LookUpWord() {
    if (Text.empty()) return false;
    bool found = LookUp(Text, false, false);
    if (!found) found = LookUp(Text, true, false);
    if (found) SelectFirstMeaning(false);
    return found;
}

// ---- numbers and addresses ----

void TCustomWypSlowo::DetectNumber() {
    if (!IsDigitChar(static_cast<unsigned char>(CharAt(Text, 1)))) return;
    static const ByteSet numberChars = ByteSet::Range('0', '9') | ByteSet::Of("%,-.") | ByteSet{0x97, 0xAD};
    static const ByteSet digits = ByteSet::Range('0', '9');
    for (unsigned char c : Text)
        if (!numberChars.Has(c)) return;
    NumberText = Text;
    const int digitCount = CountCharsOfSet(Text, digits);
    const int dots = static_cast<int>(std::count(Text.begin(), Text.end(), '.'));
    const int nounCategory = DefaultTypeOfWordClass(kClassNoun, Context().SourceLanguage(), false);
    const bool endsWithDot = !Text.empty() && Text.back() == '.';
    long long value = 0;
    if (Text.size() == 4 && digitCount == 4 && Text[0] != '0') value = std::stoll(Text);
    if (Text.size() == 4 && digitCount == 4 && Text[0] != '0' && value >= 1800 && value <= 2050) {
        SetCategory(nounCategory);
        IncludeFlag(wf::Date);
        IncludeFlag(wf::Year);
        IncludeFlag(wf::DateOrYear);
    } else if (HasCharOfSet(Text, ByteSet{'-', 0x97, 0xAD})) {
        SetCategory(nounCategory);
    } else if (dots == 2 && digitCount >= 3) {
        SetCategory(nounCategory);
        IncludeFlag(wf::Date);
        IncludeFlag(wf::DateOrYear);
    } else {
        SetCategory(DefaultTypeOfWordClass(kClassNumeral, Context().SourceLanguage(), false));
        if (endsWithDot) {
            IncludeFlag(wf::Ordinal);
            IncludeFlag(wf::TrailingDot);
        }
    }
    if (LooksLikeHour(Text)) IncludeFlag(wf::ClockHour);
    IncludeFlag(wf::Number);
    NumberValue = ParseNumberWords(Text, AlphabetOfLanguage(Context().SourceLanguage()));
    if (endsWithDot) {
        IncludeFlag(wf::Ordinal);
        IncludeFlag(wf::TrailingDot);
    } else if (RemoveCharsOfSet(Text, digits).empty()) {
        IncludeFlag(wf::DigitsOnly);
    }
    Resolved = true;
}

bool TCustomWypSlowo::DetectRomanNumeral(bool upperOnly) {
    if (Text.empty()) return false;
    // A single capital ("V", "X") is written in capitals like "IV".
    const int style = Text.size() == 1 && UpperChar1250(static_cast<unsigned char>(Text[0])) == Text[0]
                          ? 0
                          : DetectCaseStyle(Text);
    if (upperOnly ? style != 0 : (style != 0 && style != 2)) return false;
    if (!IsRomanNumeral(LowerCase1250(Text))) return false;
    IncludeFlag(wf::Number);
    IncludeFlag(wf::Ordinal);
    SetCategory(DefaultTypeOfWordClass(kClassNumeral, Context().SourceLanguage(), false));
    NumberText = Text;
    Resolved = true;
    return true;
}

bool LooksLikeAddress(std::string_view text) {
    const std::string_view rest = text.size() > 1 ? text.substr(1) : std::string_view();
    if (rest.find('@') != std::string_view::npos && rest.find('.') != std::string_view::npos) return true;
    // Every mark holds a '.' or a ':', which no word without one can get by
    // its case: most words end here, before any copy of their text.
    if (text.find_first_of(".:") == std::string_view::npos) return false;
    static const std::vector<std::string> marks{"http:", "https:", "ftp:", "mailto:", "www.", ".com",
                                                ".htm",  ".exe",   ".zip", ".pas",    ".pdf", ".rar"};
    return ContainsAnyOf(text, marks, false);
}

void TCustomWypSlowo::MakeVerbatim() {
    IncludeFlags(WordFlags({wf::AsWritten, wf::Untranslated, wf::KeepAsWritten, wf::Verbatim}));
    Resolved = true;
    // The text may be a part of the token the wide text was taken with.
    if (Context().PolishSource() || WideText.size() != Text.size())
        WideText = AnsiToWideLang(Text, Context().SourceLanguage(), true);
}

bool TCustomWypSlowo::DetectAddress() {
    if (!LooksLikeAddress(Text)) return false;
    IncludeFlag(wf::Untranslated);
    SentenceStart = false;
    SetCategory(Context().PolishSource() ? cat::NounNomGenDatLoc : cat::NounNom);
    return true;
}

// ---- meaning selection ----

void TCustomWypSlowo::TakeMeaning(int i, bool keep) {
    TZnaczenie& m = Meanings.Item(i);
    Lemma = m.Lemma;
    if (!keep) {
        Category = m.Category;
        SecondCategory = m.SecondCategory;
        WordClass = m.WordClass;
    }
    NotFound = false;
    MeaningChosen = true;
}

void TCustomWypSlowo::SelectFirstMeaning(bool keep) {
    if (MeaningChosen) return;
    if (Meanings.Count() == 0) {
        ResetText(Text);
        return;
    }
    TakeMeaning(0, keep);
}

void TCustomWypSlowo::SelectMeaning(int i, bool keep) {
    if (i < 0 || i >= Meanings.Count()) {
        ResetText(Text);
        return;
    }
    Meanings.Move(i, 0);
    TakeMeaning(0, keep);
}

bool TCustomWypSlowo::SelectMeaningOfClass(int wordClass) {
    if (wordClass == kClassNone || wordClass == kClassReserved) return false;
    for (int i = 0; i < Meanings.Count(); ++i) {
        const int c = Meanings.Item(i).Category;
        if (!(WordClassSetOfNumber(c, Context().SourceLanguage()) & WordClassBit(wordClass))) continue;
        Meanings.Move(i, 0);
        TZnaczenie& m = Meanings.Item(0);
        Lemma = m.Lemma;
        int category = m.Category;
        if (WordClassOfNumber(category, Context().SourceLanguage()) == kClassReserved)
            category = NarrowTypeToWordClass(category, wordClass, Context().SourceLanguage());
        SetCategory(category);
        SetSecondCategory(m.SecondCategory);
        MeaningChosen = true;
        return true;
    }
    return false;
}

bool TCustomWypSlowo::SelectMeaningByLemma(std::string_view lemma, bool keep) {
    for (int i = 0; i < Meanings.Count(); ++i)
        if (Meanings.Item(i).Lemma == lemma) {
            SelectMeaning(i, keep);
            return true;
        }
    return false;
}

bool TCustomWypSlowo::SelectMeaningInCategories(const ByteSet& categories, bool keep) {
    const int i = Meanings.FindCategoryIn(categories);
    if (i < 0) return false;
    SelectMeaning(i, keep);
    return true;
}

void TCustomWypSlowo::RecategorizeMeanings(const ByteSet& categories, int c) {
    for (int i = 0; i < Meanings.Count(); ++i) {
        TZnaczenie& m = Meanings.Item(i);
        if (m.Category >= 0 && m.Category <= 255 && categories.Has(m.Category)) m.Category = c;
    }
}

bool TCustomWypSlowo::HasMeaningOfClass(int wordClass) const {
    for (int i = 0; i < Meanings.Count(); ++i)
        if (WordClassSetOfNumber(Meanings.Item(i).Category, Context().SourceLanguage()) &
            WordClassBit(wordClass))
            return true;
    return false;
}

// ---- translations ----

std::string TCustomWypSlowo::TranslationText(int i) {
    std::string before, after;
    const int index = Index();
    if (Owner && index >= 0) Owner->GroupTexts(index, before, after);
    if (Emitted) {
        ListBefore = before;
        ListAfter = after;
    } else {
        if (InsertedBefore.empty()) InsertedBefore = before;
        if (InsertedAfter.empty()) InsertedAfter = after;
        return Text == "-" && HasFlag(wf::LaterPart) && !HasFlag(wf::NotSpace) ? " " : "";
    }

    auto output = [&](int t) {
        std::string s;
        if (Owner && index >= 0)
            Owner->WordOutputText(index, t, s);
        else
            s = t >= 0 && t < Translations.Count() ? Translations.Item(t).FixedText : Text;
        return s;
    };

    std::string text;
    if (Translations.Count() == 0) {
        text = output(-1);
    } else {
        const int mode = Context().Settings.TrybPracy;
        const bool interactive = (mode >= 1 && mode <= 4) || (mode >= 6 && mode <= 12);
        if (interactive) {
            text = output(i);
        } else {
            // Russian output is written without stress, so two readings that
            // differ only in the stressed vowel (лет of год and of лето) read
            // the same and are no alternative to the reader.
            const int target = Context().TargetLanguage();
            std::vector<std::string> seen, plain;
            for (int t = 0; t < Translations.Count(); ++t) {
                std::string s = output(t);
                std::string key = StressToMark(s, target, false);
                if (std::find(plain.begin(), plain.end(), key) != plain.end()) continue;
                plain.push_back(std::move(key));
                seen.push_back(std::move(s));
            }
            text = seen[0];
            if (seen.size() > 1) {
                text += " {";
                for (std::size_t k = 1; k < seen.size(); ++k) text += (k > 1 ? ", " : "") + seen[k];
                text += "}";
            }
        }
    }
    if (!ListBefore.empty()) text = ListBefore + " " + text;
    if (!ListAfter.empty()) text = text + " " + ListAfter;
    bool hasLetter = false;
    for (unsigned char c : text) hasLetter = hasLetter || Context().IsLetter(c);
    // A Roman numeral keeps its capitals at a sentence start ("XIV wiek").
    const bool roman = HasFlag(wf::Ordinal) && !NumberText.empty() && text == NumberText;
    // An equivalent the dictionary writes in capitals (USA, ЕСЛИОШИБКА, a
    // function name opening a formula) keeps them at a sentence start, where
    // the capital of the first letter would otherwise lower the rest.
    const bool capitals = text.size() > 1 && UpperCase1250(text) == text && LowerCase1250(text) != text;
    if (hasLetter && !roman && !(capitals && !AllCapsSource && !EachWordCapitalised))
        text = ApplyCaseStyle(text, CaseStyleOfFlags(SentenceStart && InsertedBefore.empty(), AllCapsSource,
                                                     EachWordCapitalised));
    return text;
}

std::string TCustomWypSlowo::FullTranslationText(int i) {
    TPrzedPo empty;
    const int index = Index();
    TPrzedPo& around = Owner && index >= 0 ? Owner->BeforeAfter(index) : empty;
    const std::string middle = TranslationText(i);
    return around.Before + InsertedBefore + middle + InsertedAfter + around.After;
}

std::string TCustomWypSlowo::TranslationNote(int i) {
    return i >= 0 && i < Translations.Count() ? Translations.Item(i).Note : std::string();
}

void TCustomWypSlowo::ReadGroupNumberGender(const TTlumaczenie& t, bool polishTarget) {
    TLiczba number = TLiczba::None;
    TRodzaj gender = TRodzaj::None;
    bool uncounted = false;
    for (const std::string& line : t.Words) {
        if (IsKnown(number) || IsKnown(gender)) break;
        std::string head, code;
        SplitAtSpaceStar(line, head, code, true);
        // An adjective agrees with the noun of its phrase (wolny czas, pole
        // minowe): the noun's code gives the gender.
        if (!code.empty() &&
            WordClassOfCode(code, Context().TargetLanguage(), true, true) == kClassAdjective &&
            t.Words.size() > 1)
            continue;
        if (!polishTarget && cat::PolishVerbalNouns.Has(Category) && !code.empty() &&
            (code[0] == '5' || code[0] == '6')) {
            // A verbal noun is written as the Russian verb's noun of action,
            // which need not be neuter (sprawdzanie: проверка).
            const TRusNounOfAction noun = RussianNounOfAction(head);
            if (!noun.Code.empty())
                NumberAndGenderOfCode(noun.Code, Context().TargetLanguage(), true, gender, number);
        } else if (!code.empty() && (!polishTarget || code != "90")) {
            NumberAndGenderOfCode(code, Context().TargetLanguage(), true, gender, number);
            // A noun Russian does not count stays singular where Polish counts
            // pieces of it (informacje o pliku: информация о файле).
            uncounted = !polishTarget && RussianUncountedNoun(head);
        } else if (polishTarget && InAngleList(head, "<wszystko><nic><to><tamto><co>", false, false)) {
            number = TLiczba::Singular;
            gender = TRodzaj::Neuter;
        }
    }
    TCustomWypGrupa* group = Group();
    if (group && group->Index() < 0) group = nullptr; // the list's default group is no group
    if ((IsKnown(number) || IsKnown(gender)) && group) {
        group->TargetNumber = number == TLiczba::Plural                    ? TLiczba::Plural
                              : HasFlag(wf::PluralOnlySource) || uncounted ? TLiczba::Singular
                                                                           : TLiczba::None;
        group->TargetGender = gender;
    } else if (IsKnown(gender) && WordClass == kClassPhrase && !IsKnown(TargetGender)) {
        // A phrase of the source stands in no group: its own words agree
        // with the equivalent's noun (минное поле: pole minowe).
        TargetGender = gender;
    }
}

int RussianNumeralClass(double number) {
    if (!(number > 0)) return 0;
    if (number - std::trunc(number) != 0.0) return kRussianCountedTwoToFour;
    if (number >= 1e18) return kRussianCountedGenitivePlural;
    const long long whole = static_cast<long long>(number);
    const long long lastDigit = whole % 10, lastTwo = whole % 100;
    if (lastTwo >= 11 && lastTwo <= 14) return kRussianCountedGenitivePlural;
    if (lastDigit == 1) return 0;
    if (lastDigit >= 2 && lastDigit <= 4) return kRussianCountedTwoToFour;
    return kRussianCountedGenitivePlural;
}

void TCustomWypSlowo::SelectTranslation(int i) {
    if (i >= 0 && i < Translations.Count()) {
        Translations.Move(i, 0);
        ChosenTranslation = 0;
        const TTlumaczenie& t = Translations.Item(0);
        const bool polishTarget = Context().PolishTarget();
        TCustomWypGrupa* group = Group();
        if (HasFlag(wf::GroupHead) || (WordClass == kClassPhrase && (!group || group->Index() < 0))) {
            ReadGroupNumberGender(t, polishTarget);
        } else if (WordClass == kClassNoun && group && group->Kind == kGroupNoun &&
                   group->HasFlag(gf::NumeralTwoToFour)) {
            // Under a numeral of two to four the counted noun is no head, yet
            // its equivalent's gender is the one the numeral and adjectives
            // take (два часа: dwie godziny).
            for (const std::string& line : t.Words) {
                std::string head, code;
                SplitAtSpaceStar(line, head, code, true);
                if (code.empty()) continue;
                TRodzaj gender = TRodzaj::None;
                TLiczba number = TLiczba::None;
                NumberAndGenderOfCode(code, Context().TargetLanguage(), true, gender, number);
                if (IsKnown(gender)) group->TargetGender = gender;
                break;
            }
        } else if ((WordClass == kClassAdverb || WordClass == kClassNumeral || HasFlag(wf::NumeralLike)) &&
                   group && group->Kind == kGroupNoun &&
                   !HasAnyFlag(WordFlags({wf::Ordinal, wf::TrailingDot, wf::Date, wf::Year}))) {
            std::string text;
            if (NumberValue <= 0) {
                for (const std::string& line : t.Words) {
                    std::string head, code;
                    SplitAtSpaceStar(line, head, code, true);
                    text += head + " ";
                }
                text = Trimmed(text);
                NumberValue = ParseNumberWords(text, AlphabetOfLanguage(Context().TargetLanguage()));
            }
            if (polishTarget) {
                NumeralClass = NumeralAgreementClass(text, NumberValue);
            } else {
                // The number words known by value are Polish: a Polish
                // source numeral is read as written.
                double value = NumberValue > 0 || !Context().PolishSource()
                                   ? NumberValue
                                   : ParseNumberWords(LowerCase1250(Text), AlphabetOfLanguage(kLangPolish));
                // The gender forms (dwie, dwaj, obie) are known by their lemma.
                if (!(value > 0) && Context().PolishSource() && !Lemma.empty())
                    value = ParseNumberWords(LowerCase1250(Lemma), AlphabetOfLanguage(kLangPolish));
                NumeralClass = RussianNumeralClass(value);
                // A Polish collective numeral is the Russian one, which
                // counts in the genitive plural (dwoje dzieci: двое детей).
                using namespace pramik2::literals;
                if (Context().PolishSource() &&
                    InAngleList(
                        LowerCase1250(Lemma),
                        "<dwoje><troje><czworo><pięcioro><sześcioro><siedmioro><ośmioro><dziewięcioro>"
                        "<dziesięcioro><oboje>"_cp,
                        false, false))
                    NumeralClass = kRussianCountedGenitivePlural;
            }
        }
    } else {
        ChosenTranslation = -1;
    }
    if (OnChosen) OnChosen(*this, Index());
}

bool TCustomWypSlowo::FitsProfile(int i) {
    if (i < 0 || i >= Meanings.Count()) return false;
    const ByteSet profile = Context().Settings.ProfileCodes;
    const auto& subs = Meanings.Item(i).Entry.SubRecords;
    for (int k = 0; k < subs.Count(); ++k) {
        const TTransSlownikPodrekord* sub = subs.GetItem(k);
        if (!sub) continue;
        for (int s = 0; s < sub->Senses.Count(); ++s) {
            const TTransSlownikZnaczenie* sense = sub->Senses.GetItem(s);
            if (sense && !(sense->Qualifiers & profile).Empty()) return true;
        }
    }
    return false;
}

TZbiorKlas TCustomWypSlowo::WordClassSet() const {
    return WordClassSetOfFeatures(Flags, WordClass);
}

} // namespace pramik2
