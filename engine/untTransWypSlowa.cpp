// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypSlowa.h"

#include "dictionary/untTransSlownikNieTlum.h"
#include "engine/untTransKontekst.h"
#include "foundation/untUtils.h"

#include <algorithm>

namespace pramik2 {

namespace {

// Removes at most one blank, so "a b  " becomes "a b ". The spacing code uses it to take away the
// single blank a hidden word would leave.
void DropTrailingBlank(std::string& s) {
    if (!s.empty() && s.back() == ' ') s.pop_back();
}
// The same for the front: only the first character, and only when it is a blank.
void DropLeadingBlank(std::string& s) {
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
}

// Joins the lines with single blanks, then trims blanks at both ends: {"za", "to"} gives "za to",
// an empty vector gives "". Blanks inside a line stay.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string r;
    for (const std::string& l : lines) r += l + " ";
    return TrimSet(r, ByteSet::Of(" "));
}

// Tokens that keep their blanks in FixSpacing even when they are not emitted.
bool IsPunctWord(const std::string& t) {
    return t == "," || t == "-" || t == ".." || t == kCopulaDash;
}

// A move may lend the underscore a blank.
bool Joins(const std::string& after) {
    // True only when the text, blanks aside, is exactly one underscore: " _ " and "_" are true,
    // "_x", "" and "   " are false.
    const std::size_t a = after.find_first_not_of(' ');
    return a != std::string::npos && after[a] == '_' && after.find_last_not_of(' ') == a;
}

// Writes the parts of one name (positions in source order) with underscores
// between them where they stand side by side; end is the text after the name.
void RejoinName(TCustomWypSlowa& words, const std::vector<int>& name, std::string end) {
    // A name whose parts kept their order kept its texts too.
    if (std::is_sorted(name.begin(), name.end())) return;
    // The parts must fill an unbroken run of list indices. Positions {3, 2, 4} give lo 2 and hi 4,
    // and 4 - 2 + 1 = 3 matches the three parts. Positions {2, 5} give 4 against 2, so the name is
    // left as it is.
    const auto [lo, hi] = std::minmax_element(name.begin(), name.end());
    if (*hi - *lo + 1 != static_cast<int>(name.size())) return;
    // Every index but the last gets the underscore after it. A following Before that holds only
    // blanks is emptied, so nothing comes between the underscore and the next part.
    for (int p = *lo; p < *hi; ++p) {
        words.BeforeAfter(p).After = "_";
        if (words.BeforeAfter(p + 1).Before.find_first_not_of(' ') == std::string::npos)
            words.BeforeAfter(p + 1).Before.clear();
    }
    // A blank a move lent the last part: the text that follows has its own.
    // Brackets written after the last part keep the blank before them.
    const std::string& next = *hi + 1 < words.Count() ? words.BeforeAfter(*hi + 1).Before : words.ClosingText;
    // The trailing blanks are dropped only when text follows and the last part carries no nested
    // utterance, whose brackets need the blank.
    if (end.find_first_not_of(' ') == std::string::npos && !next.empty() &&
        !words.GetWord(*hi)->NestedUtterances)
        end.clear();
    words.BeforeAfter(*hi).After = std::move(end);
}

// The parts of a name joined by underscores (Pozycja_początkowa) keep the
// underscores between them in whatever order the translation puts them
// (Начальная_позиция), and the text after the name follows its last part.
// A part still carries the text that followed it in the source, so the
// parts in source order, one character (the underscore) apart, show where
// each name ends.
void RejoinUnderscoreParts(TCustomWypSlowa& words) {
    // Works run by run: i..j is a stretch of consecutive UnderscoreJoined words, and each stretch
    // may hold several names.
    const int n = words.Count();
    for (int i = 0; i < n;) {
        int j = i;
        while (j < n && words.GetWord(j)->HasFlag(wf::UnderscoreJoined)) ++j;
        if (j == i) {
            ++i;
            continue;
        }
        std::vector<int> order;
        for (int k = i; k < j; ++k) order.push_back(k);
        // Sorts the stretch's indices into source order, so that parts of one name come next to
        // each other whatever order the translation gave them.
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return words.GetWord(a)->StartPos < words.GetWord(b)->StartPos; });
        // A word that took over the brackets after a moved part took over
        // the text after it too (Odchylenie_standardowe (wymagany)).
        const auto joins = [&](int p) { return Joins(words.BeforeAfter(p).After); };
        std::vector<int> name;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const int p = order[k];
            name.push_back(p);
            // A part links to the next one in source order when that one starts exactly one
            // character (the underscore) after it ends, and the underscore is carried by this
            // part, or by the next part when this one has nested utterances.
            const bool linked = k + 1 < order.size() &&
                                words.GetWord(order[k + 1])->StartPos == words.GetWord(p)->EndPos + 1 &&
                                (joins(p) || (words.GetWord(p)->NestedUtterances && joins(order[k + 1])));
            if (linked) continue;
            // A complete name has exactly one part whose After is not the underscore. That part
            // held the text that followed the name in the source, and the name's last index now
            // receives it.
            const auto last = std::find_if_not(name.begin(), name.end(), joins);
            if (last != name.end() && std::count_if(name.begin(), name.end(), joins) + 1 ==
                                          static_cast<std::ptrdiff_t>(name.size()))
                RejoinName(words, name, words.BeforeAfter(*last).After);
            // The collected name is closed, rejoined or not, before the next source part starts a
            // new one.
            name.clear();
        }
        i = j;
    }
}

} // namespace

// ---- TCustomWypGrupa ----

bool TCustomWypGrupa::AfterPreposition() const {
    // Only these four type codes count; any other code gives false.
    return GroupType == 4 || GroupType == 5 || GroupType == 10 || GroupType == 49;
}

bool TCustomWypGrupa::CanBeSubject() const {
    return GroupType == 6 || GroupType == 7 || GroupType == 9;
}

// -1 when the group has no owner or is not in the owner's group list.
int TCustomWypGrupa::Index() const {
    return Owner ? Owner->IndexOfGroup(this) : -1;
}

// A negative index is ignored. Moving the start right returns the words left behind to the default
// group, and words i..last_ are given this group. With first_ 2, last_ 5 and i 4, words 2 and 3 go
// to the default group and words 4 and 5 stay here. Indices are capped at the word count.
void TCustomWypGrupa::SetFirstWord(int i) {
    if (i < 0) return;
    if (Owner) {
        const int n = Owner->Count();
        if (first_ >= 0 && first_ < i)
            for (int k = first_; k < i && k < n; ++k) Owner->GetWord(k)->SetGroup(Owner->DefaultGroup());
        if (last_ >= i)
            for (int k = i; k <= last_ && k < n; ++k) Owner->GetWord(k)->SetGroup(this);
    }
    first_ = i;
}

// The mirror of SetFirstWord. With first_ 1, last_ 5 and i 3, words 4 and 5 go back to the default
// group and words 1..3 are set to this group.
void TCustomWypGrupa::SetLastWord(int i) {
    if (i < 0) return;
    if (Owner) {
        const int n = Owner->Count();
        if (last_ >= 0 && i < last_)
            for (int k = i + 1; k <= last_ && k < n; ++k) Owner->GetWord(k)->SetGroup(Owner->DefaultGroup());
        if (first_ >= 0 && i >= first_)
            for (int k = first_; k <= i && k < n; ++k) Owner->GetWord(k)->SetGroup(this);
    }
    last_ = i;
}

// The type is narrowed to one byte. The callback that AddGroup installs passes the change on to
// the list's OnGroupChanged.
void TCustomWypGrupa::SetType(int t) {
    GroupType = static_cast<unsigned char>(t);
    if (OnTypeChanged) OnTypeChanged(*this);
}

// ---- TCustomWypSlowa: construction and access ----

TCustomWypSlowa::TCustomWypSlowa(TCustomWypowiedzenie* utterance, TKontekstTlumaczenia* context)
    : Utterance(utterance), defaultAround_(std::make_unique<TPrzedPo>()), context_(context) {}

TCustomWypSlowa::~TCustomWypSlowa() = default;

// Without a context of its own, the list uses the detached context, so callers always get a
// reference.
TKontekstTlumaczenia& TCustomWypSlowa::Context() const {
    return context_ ? *context_ : TKontekstTlumaczenia::Detached();
}

// Built on first use from the const accessors, hence the const_cast. The default word and group
// are owned here but never stored in words_ or groups_, so IndexOfWord and IndexOfGroup return -1
// for them.
void TCustomWypSlowa::CreateDefaults() const {
    if (defaultWord_) return;
    auto* self = const_cast<TCustomWypSlowa*>(this);
    defaultGroup_ = self->NewGroup();
    defaultGroup_->Owner = self;
    defaultGroup_->Kind = kGroupDefault;
    defaultWord_ = self->NewWord();
    defaultWord_->Owner = self;
    defaultWord_->SetGroup(defaultGroup_.get());
}

TCustomWypSlowo* TCustomWypSlowa::DefaultWord() const {
    CreateDefaults();
    return defaultWord_.get();
}

TCustomWypGrupa* TCustomWypSlowa::DefaultGroup() const {
    CreateDefaults();
    return defaultGroup_.get();
}

// Only replaces an existing slot. An invalid index or a null word is ignored, and the replaced
// word is destroyed.
void TCustomWypSlowa::PutWord(int i, std::unique_ptr<TCustomWypSlowo> word) {
    if (!ValidWord(i) || !word) return;
    word->Owner = this;
    words_[static_cast<std::size_t>(i)] = std::move(word);
}

// An index out of range gives the default group, never null.
TCustomWypGrupa* TCustomWypSlowa::GetGroup(int g) const {
    return g >= 0 && g < GroupCount() ? groups_[static_cast<std::size_t>(g)].get() : DefaultGroup();
}

void TCustomWypSlowa::PutGroup(int g, std::unique_ptr<TCustomWypGrupa> group) {
    if (g < 0 || g >= GroupCount() || !group) return;
    group->Owner = this;
    groups_[static_cast<std::size_t>(g)] = std::move(group);
}

std::unique_ptr<TCustomWypSlowo> TCustomWypSlowa::NewWord() {
    return std::make_unique<TCustomWypSlowo>(this);
}

std::unique_ptr<TCustomWypGrupa> TCustomWypSlowa::NewGroup() {
    return std::make_unique<TCustomWypGrupa>(this);
}

// An invalid index hands out a shared scratch record, so writes to it change no word. A valid one
// is remembered in currentAround_, which DeleteWord and Clear reset before it can dangle.
TPrzedPo& TCustomWypSlowa::BeforeAfter(int i) {
    if (!ValidWord(i)) return *defaultAround_;
    currentAround_ = &A(i);
    return *currentAround_;
}

// A linear identity search, -1 when the word is absent.
int TCustomWypSlowa::IndexOfWord(const TCustomWypSlowo* word) const {
    for (int i = 0; i < Count(); ++i)
        if (&W(i) == word) return i;
    return -1;
}

int TCustomWypSlowa::IndexOfGroup(const TCustomWypGrupa* group) const {
    for (int g = 0; g < GroupCount(); ++g)
        if (groups_[static_cast<std::size_t>(g)].get() == group) return g;
    return -1;
}

// The lazily created default word and group survive; only the list contents, the texts and the
// variants go.
void TCustomWypSlowa::Clear() {
    words_.clear();
    around_.clear();
    groups_.clear();
    currentAround_ = nullptr;
    LeadingText.clear();
    ClosingText.clear();
    Variants.Clear();
}

// Keeps words_ and around_ parallel, with one TPrzedPo per word. The index is not checked here;
// the callers check it.
void TCustomWypSlowa::InsertAt(int i, std::unique_ptr<TCustomWypSlowo> word,
                               std::unique_ptr<TPrzedPo> around) {
    words_.insert(words_.begin() + i, std::move(word));
    around_.insert(around_.begin() + i, std::move(around));
}

// ---- tokens and word edits ----

void TCustomWypSlowa::AddToken(std::string_view text, std::string_view before, const TCechySlowa& flags,
                               int end, int start, bool sentenceStart, std::u16string_view wideText,
                               std::string_view after) {
    InsertToken(Count(), text, before, flags, end, start, sentenceStart, wideText, after);
}

void TCustomWypSlowa::InsertToken(int i, std::string_view text, std::string_view before,
                                  const TCechySlowa& flags, int end, int start, bool sentenceStart,
                                  std::u16string_view wideText, std::string_view after) {
    // Empty text or an index outside 0..Count() inserts nothing.
    if (text.empty() || i < 0 || i > Count()) return;
    // A token is a word when it is flagged Unmappable or Verbatim, or when any of its characters
    // is a letter, a digit, '&' or ','.
    bool isWord = HasWordFlag(flags, wf::Unmappable) || HasWordFlag(flags, wf::Verbatim);
    for (unsigned char c : text)
        if (!isWord) isWord = Context().IsLetter(c) || IsDigitChar(c) || c == '&' || c == ',';
    // The dash the splitter keeps inside a Russian sentence for the copula
    // it stands for is a word of the sentence, like a comma.
    if (text == kCopulaDash) isWord = true;
    // A token that is no word leaves no entry: its text and both blanks are appended to the
    // previous word's After, or to LeadingText when there is none. A "." after word 3 ends up in
    // A(2).After.
    if (!isWord) {
        const std::string all = std::string(before) + std::string(text) + std::string(after);
        if (i > 0)
            A(i - 1).After += all;
        else
            LeadingText += all;
        return;
    }
    auto word = NewWord();
    auto around = std::make_unique<TPrzedPo>();
    word->OnChosen = OnWordChosen;
    around->Before = std::string(before);
    around->After = std::string(after);
    word->Owner = this;
    word->SentenceStart = sentenceStart;
    word->StartPos = start;
    word->EndPos = end;
    word->SetGroup(DefaultGroup());
    word->IncludeFlags(flags);
    // The first word opens the clause, and its Before moves into LeadingText, so text ahead of the
    // first word always lives there.
    if (Count() == 0) {
        word->IncludeFlag(wf::ClauseStart);
        LeadingText += around->Before;
        around->Before.clear();
    }
    word->WideText = std::u16string(wideText);
    // A token put between two words of a group belongs to that group too.
    ShiftGroupsForNewWord(i, *word, false, false);
    TCustomWypSlowo& w = *word;
    InsertAt(i, std::move(word), std::move(around));

    // Flagged tokens and tokens found in the do-not-translate list are kept as written. Every
    // other token counts one lookup and is analysed with AnalysingSourceToken set only for that
    // call.
    int position = 0;
    TTransSlownikNieTlum* dnt = Context().DoNotTranslateList();
    if (HasWordFlag(flags, wf::Unmappable) || HasWordFlag(flags, wf::Verbatim) ||
        (dnt && dnt->FindWord(text, position))) {
        w.IncludeFlags(WordFlags({wf::AsWritten, wf::Untranslated, wf::KeepAsWritten}));
        w.Text = std::string(text);
        if (HasWordFlag(flags, wf::Verbatim) && w.WideText.empty())
            w.WideText = AnsiToWideLang(text, Context().SourceLanguage(), true);
    } else {
        ++Context().Work().LookUps;
        w.AnalysingSourceToken = true;
        w.SetTextAndAnalyse(text);
        w.AnalysingSourceToken = false;
    }
}

// Moves group bounds for a word inserted at i. For a group 2..4: inserting at 2 gives 3..5, or
// 2..5 with the new word in the group when joinStart is set; inserting at 5 gives 2..5 only with
// joinEnd; inserting at 3 or 4 always gives 2..5 with the word in the group. Groups ending before
// i stay as they are.
void TCustomWypSlowa::ShiftGroupsForNewWord(int i, TCustomWypSlowo& word, bool joinStart, bool joinEnd) {
    for (auto& g : groups_) {
        if (g->first_ > i) {
            ++g->first_;
            ++g->last_;
        } else if (g->first_ == i) {
            if (joinStart) {
                ++g->last_;
                word.SetGroup(g.get());
            } else {
                ++g->first_;
                ++g->last_;
            }
        } else if (g->last_ == i - 1) {
            if (joinEnd) {
                ++g->last_;
                word.SetGroup(g.get());
            }
        } else if (g->first_ < i && i <= g->last_) {
            ++g->last_;
            word.SetGroup(g.get());
        }
    }
}

// The new word gets one blank. It goes before the word when the previous After does not already
// end in one, otherwise after it. At index 0 the word takes over the sentence start from the old
// first word.
bool TCustomWypSlowa::InsertWord(int i, std::string_view text, bool joinStart, bool joinEnd) {
    if (i < 0 || i > Count()) return false;
    auto word = NewWord();
    auto around = std::make_unique<TPrzedPo>();
    word->OnChosen = OnWordChosen;
    word->Owner = this;
    word->SetGroup(DefaultGroup());
    if (i > 0) {
        if (A(i - 1).After.empty() || A(i - 1).After.back() != ' ')
            around->Before = " ";
        else
            around->After = " ";
    } else {
        if (Count() > 0) {
            word->SentenceStart = W(0).SentenceStart;
            W(0).SentenceStart = false;
        }
        around->After = " ";
    }
    ShiftGroupsForNewWord(i, *word, joinStart, joinEnd);
    TCustomWypSlowo& w = *word;
    InsertAt(i, std::move(word), std::move(around));
    // Analysed only after insertion, so the word is already in the list when its text is set.
    w.SetTextAndAnalyse(text);
    return true;
}

// A group made of this word alone is deleted first. Other groups then shrink or shift one place to
// the left.
bool TCustomWypSlowa::DeleteWord(int i) {
    if (!ValidWord(i)) return false;
    TCustomWypGrupa* g = W(i).Group();
    if (g && g != DefaultGroup() && g->first_ == i && g->last_ == i) DeleteGroup(IndexOfGroup(g));
    for (auto& h : groups_) {
        if (h->first_ > i) --h->first_;
        if (h->last_ >= i) --h->last_;
    }
    // Merges the word's surrounding texts, dropping one blank. Before "x " with After " y" gives
    // "x y"; an empty Before with After " ," gives ",".
    std::string before = A(i).Before, after = A(i).After;
    if (!before.empty() && before.back() == ' ')
        before.pop_back();
    else
        DropLeadingBlank(after);
    const std::string kept = before + after;
    // The merged text goes to the next word's Before, or else to the previous word's After, or
    // else to LeadingText. A sentence start passes to the next word.
    if (i + 1 < Count()) {
        A(i + 1).Before = kept + A(i + 1).Before;
        if (W(i).SentenceStart) W(i + 1).SentenceStart = true;
    } else if (i > 0) {
        A(i - 1).After += kept;
    } else {
        LeadingText += kept;
    }
    if (currentAround_ == &A(i)) currentAround_ = nullptr;
    words_.erase(words_.begin() + i);
    around_.erase(around_.begin() + i);
    return true;
}

// groups_ stays sorted by first word: the new group goes before the first group that starts at or
// after i, and its index is returned. Its OnTypeChanged reports type changes to the list.
int TCustomWypSlowa::AddGroup(int i, unsigned char kind) {
    // A group must stand over a word of the list.
    if (!ValidWord(i)) return -1;
    auto group = NewGroup();
    group->Owner = this;
    group->OnTypeChanged = [this](TCustomWypGrupa& changed) { GroupTypeChanged(changed); };
    group->first_ = group->last_ = i;
    group->Kind = kind;
    W(i).SetGroup(group.get());
    auto pos = std::find_if(groups_.begin(), groups_.end(), [&](const auto& h) { return h->first_ >= i; });
    const int index = static_cast<int>(pos - groups_.begin());
    groups_.insert(pos, std::move(group));
    return index;
}

bool TCustomWypSlowa::DeleteGroup(int g) {
    if (g < 0 || g >= GroupCount()) return false;
    TCustomWypGrupa& group = *groups_[static_cast<std::size_t>(g)];
    // Words in the group's range return to the default group and lose both group-role flags.
    for (int k = std::max(0, group.first_); k <= group.last_ && k < Count(); ++k) {
        W(k).SetGroup(DefaultGroup());
        W(k).ExcludeFlag(wf::GroupHead);
        W(k).ExcludeFlag(wf::GroupMember);
    }
    // Words that still point at the group (bounds out of step) lose it too.
    for (int k = 0; k < Count(); ++k)
        if (W(k).Group() == &group) W(k).SetGroup(DefaultGroup());
    groups_.erase(groups_.begin() + g);
    return true;
}

// ---- output helpers ----

// True when nothing is written before word i: every earlier word is hidden
// and has lost its blanks ("Мы будем …" with both words dropped).
bool TCustomWypSlowa::OpensSentence(int i) {
    // Any emitted earlier word, or any earlier inserted or surrounding text, means something is
    // already written.
    for (int k = 0; k < i; ++k)
        if (W(k).Emitted || !W(k).InsertedBefore.empty() || !A(k).Before.empty() || !A(k).After.empty())
            return false;
    return true;
}

// Runs after the words' output is settled. Underscore names are rejoined first; then each word's
// blanks are fixed from its emitted state and inserted texts, and each change removes or adds at
// most one blank.
void TCustomWypSlowa::FixSpacing() {
    RejoinUnderscoreParts(*this);
    for (int i = 0; i < Count(); ++i) {
        TCustomWypSlowo& w = W(i);
        TPrzedPo& a = A(i);
        std::string* prevAfter = i > 0 ? &A(i - 1).After : nullptr;
        std::string* nextBefore = i + 1 < Count() ? &A(i + 1).Before : nullptr;
        // A word whose equivalent is empty (przez before the instrumental
        // of an agent) leaves no text and takes its blank with it, as a
        // hidden word does.
        const bool shown =
            w.Emitted && !(w.Translations.Count() > 0 && w.OutputText.empty() && w.InsertedBefore.empty() &&
                           w.InsertedAfter.empty() && !w.WrittenFromSource() && !IsPunctWord(w.Text));
        // Inserted text that opens with a comma takes away the blank before it: the word's own
        // Before, else the previous word's After.
        if (!w.InsertedBefore.empty() && w.InsertedBefore[0] == ',') {
            if (!a.Before.empty())
                DropTrailingBlank(a.Before);
            else if (prevAfter)
                DropTrailingBlank(*prevAfter);
        } else if (shown || IsPunctWord(w.Text)) {
            // A comma that is not emitted and has no text around it still gets a blank after it.
            if (!w.Emitted && w.Text == "," && (!prevAfter || prevAfter->empty()) && a.Before.empty() &&
                a.After.empty() && (!nextBefore || nextBefore->empty()))
                a.After = " ";
            // A verbatim token stays glued to what it was glued to ("<b>Uwaga", "%s%%").
            if (Context().PolishSource() && i > 0 && w.Emitted && W(i - 1).Emitted && !IsPunctWord(w.Text) &&
                W(i - 1).Text != "-" && W(i - 1).Text != ".." && prevAfter->empty() && a.Before.empty() &&
                !w.HasFlag(wf::Verbatim) && !W(i - 1).HasFlag(wf::Verbatim) &&
                !(w.HasFlag(wf::JoinedCapitals) && W(i - 1).HasFlag(wf::JoinedCapitals)))
                *prevAfter = " ";
        } else if (w.InsertedBefore.empty()) {
            // A hidden word gives up one blank: its Before; else the previous After when something
            // is written earlier; else its own leading After blank; else the next word's leading
            // Before blank.
            if (!a.Before.empty())
                DropTrailingBlank(a.Before);
            else if (prevAfter && !OpensSentence(i))
                DropTrailingBlank(*prevAfter);
            else if (!a.After.empty())
                // A hidden first word: its blank would open the sentence.
                DropLeadingBlank(a.After);
            else if (nextBefore)
                DropLeadingBlank(*nextBefore);
        } else if ((i + 1 < Count() && W(i + 1).Emitted) || w.InsertedBefore.back() == ' ') {
            if (!a.After.empty())
                DropLeadingBlank(a.After);
            else if (nextBefore)
                DropLeadingBlank(*nextBefore);
        }
    }
}

// The group's before and after texts are written once, at its first and last emitted words. A
// hidden word of a group with several words gets neither. A one-word group gets them even when its
// word is hidden.
void TCustomWypSlowa::GroupTexts(int i, std::string& before, std::string& after) const {
    before.clear();
    after.clear();
    if (!ValidWord(i)) return;
    const TCustomWypGrupa* g = W(i).Group();
    if (!g || g == DefaultGroup() || IndexOfGroup(g) < 0) return;
    const bool alone = g->first_ == g->last_;
    if (!W(i).Emitted && !alone) return;
    bool emittedBefore = false, emittedAfter = false;
    for (int k = std::max(0, g->first_); k < i; ++k) emittedBefore = emittedBefore || W(k).Emitted;
    for (int k = i + 1; k <= g->last_ && k < Count(); ++k) emittedAfter = emittedAfter || W(k).Emitted;
    if (!emittedBefore && (W(i).Emitted || i == g->first_)) before = JoinLines(g->BeforeTexts);
    if (!emittedAfter && (W(i).Emitted || i == g->last_)) after = JoinLines(g->AfterTexts);
}

// Only when the first word opens a sentence. The first word that writes anything is marked as
// opening it, and the first word keeps its own mark.
void TCustomWypSlowa::PassSentenceStart() {
    if (Count() == 0 || !W(0).SentenceStart) return;
    for (int k = 0; k < Count(); ++k)
        if (!W(k).InsertedBefore.empty() || W(k).Emitted) {
            W(k).SentenceStart = true;
            return;
        }
}

void TCustomWypSlowa::GroupTypeChanged(TCustomWypGrupa& group) {
    // Reports the group's index and its first word.
    if (OnGroupChanged) OnGroupChanged(*this, IndexOfGroup(&group), group.first_);
}

} // namespace pramik2
