// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untSprawdzPisownie.h"

#include <algorithm>

#include "app/untUtilsEdytor.h"
#include "foundation/untEditOutput.h"
#include "foundation/untUtils_Text.h"
#include "platform/Editor.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

constexpr int kScriptCyrillic = 0;
constexpr int kScriptInternalForm = 7;

bool IsBreak(char16_t c) {
    return c == u'\r' || c == u'\n' || c == u'\u2029';
}

bool HasLetter(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return IsLetterChar(static_cast<unsigned char>(c)); });
}

bool WordByte(unsigned char c) {
    return IsLetterOrDigit(c) || c == '\'' || c == '-';
}

} // namespace

TSpellOptions SpellOptionsFromSettings() {
    const TTransUstawienia& s = Settings();
    return {s.IgnorujWielkimi, s.IgnorujZCyframi, s.IgnorujPowtorzone,
            s.ProponujZSG,     s.ProponujZSO,     s.ProponujZSU};
}

TSprawdzPisownie::TSprawdzPisownie(Editor& editor, TSpellHost& host, TSlownikiPisowni dictionaries,
                                   int language, TSpellOptions options)
    : editor_(editor), host_(host), dictionaries_(dictionaries), language_(language), options_(options) {}

int TSprawdzPisownie::TextLength() const {
    return editor_.TextLength();
}

void TSprawdzPisownie::Run() {
    const int selStart = editor_.SelStart();
    const int selLength = editor_.SelLength();
    rangeStart_ = startPoint_ = paragraphStart_ = searchPos_ = selStart;
    rangeEnd_ = selLength > 0 ? selStart + selLength : TextLength();
    editor_.SetSelection(selStart, 0);
    answered_ = true;
    stop_ = false;
    ignoreAll_.clear();
    changeAll_.clear();

    while (searchPos_ < rangeEnd_ && !terminated_) {
        if (ReadParagraph()) CheckParagraph();
        if (terminated_) break;
        if (searchPos_ >= rangeEnd_) WrapAround();
    }
    host_.Finished();
}

bool TSprawdzPisownie::ReadParagraph() {
    const std::u16string text = editor_.TextRange(0, TextLength());
    const int limit = std::min<int>(rangeEnd_, static_cast<int>(text.size()));
    paragraphStart_ = searchPos_;
    for (;;) {
        int br = -1;
        for (int i = paragraphStart_; i < limit; ++i)
            if (IsBreak(text[static_cast<std::size_t>(i)])) {
                br = i;
                break;
            }
        if (br < 0) {
            searchPos_ = rangeEnd_;
            break;
        }
        if (br == paragraphStart_) {
            // An empty paragraph: past its line break.
            const bool crlf = br + 1 < static_cast<int>(text.size()) &&
                              text[static_cast<std::size_t>(br)] == u'\r' &&
                              text[static_cast<std::size_t>(br) + 1] == u'\n';
            paragraphStart_ += crlf ? 2 : 1;
            searchPos_ = paragraphStart_;
            if (paragraphStart_ >= limit) {
                searchPos_ = std::max(searchPos_, rangeEnd_);
                paragraph_.clear();
                return false;
            }
            continue;
        }
        searchPos_ = br;
        break;
    }
    const int end = std::min(searchPos_, limit);
    if (end <= paragraphStart_) {
        paragraph_.clear();
        return false;
    }
    paragraph_ = GetEditRangeAs(editor_, paragraphStart_ + 1, end - paragraphStart_, language_,
                                kScriptCyrillic, kScriptInternalForm);
    for (char& c : paragraph_)
        if (c == '\x91' || c == '\x92' || c == '`') c = '\'';
    return true;
}

void TSprawdzPisownie::CheckParagraph() {
    bool sentenceStart = true;
    previous_.clear();
    int i = 0; // 0-based here
    // A replacement changes the paragraph's length as the walk goes on.
    const auto size = [this] { return static_cast<int>(paragraph_.size()); };
    while (i < size() && !terminated_) {
        const int n = size();
        while (i < n && !WordByte(static_cast<unsigned char>(paragraph_[static_cast<std::size_t>(i)]))) {
            if (std::string_view("!().:<>?[]").find(paragraph_[static_cast<std::size_t>(i)]) !=
                std::string_view::npos)
                sentenceStart = true;
            ++i;
        }
        if (i >= n) break;
        int j = i;
        while (j < n && WordByte(static_cast<unsigned char>(paragraph_[static_cast<std::size_t>(j)]))) ++j;
        std::string run = paragraph_.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(j - i));
        const bool letters = HasLetter(run);
        if (j < n && paragraph_[static_cast<std::size_t>(j)] == '.') {
            if (letters) {
                run += '.';
                ++j;
            } else {
                sentenceStart = true;
            }
        }
        if (!letters) {
            i = j;
            continue;
        }
        word_ = run;
        wordPos_ = paragraphStart_ + i;
        wordLength_ = static_cast<int>(run.size());
        const int before = static_cast<int>(paragraph_.size());
        CheckWord(sentenceStart);
        // A replacement changed the paragraph: the walk goes on after it.
        j += static_cast<int>(paragraph_.size()) - before;
        sentenceStart = false;
        previous_ = word_;
        i = j;
    }
}

void TSprawdzPisownie::CheckWord(bool sentenceStart) {
    if (options_.IgnorujWielkimi && UpperCase1250(word_) == word_) return;
    if (options_.IgnorujZCyframi &&
        std::any_of(word_.begin(), word_.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    if (options_.IgnorujPowtorzone && word_ == previous_) return;
    if (ignoreAll_.count(word_)) return;
    for (const auto& [from, to] : changeAll_)
        if (from == word_) {
            ApplyReplacement(to);
            return;
        }
    if (IsKnownSpelling(dictionaries_, word_, language_, sentenceStart)) return;

    editor_.SetSelection(wordPos_, wordLength_);
    if (wordLength_ < 2) return;
    answered_ = false;
    host_.ShowWord(word_);
    const bool any = options_.ProponujZSG || options_.ProponujZSO || options_.ProponujZSU;
    if (any) {
        std::vector<std::string> candidates;
        GenerateSuggestions(word_, language_, candidates);
        stop_ = false;
        bool found = false;
        for (const std::string& c : candidates) {
            TSpellSources sources{options_.ProponujZSU, options_.ProponujZSG, options_.ProponujZSO};
            if (SpellingLookUp(dictionaries_, c, sentenceStart, sources)) {
                host_.AddSuggestion(c, false);
                found = true;
            }
            host_.Pump();
            if (stop_ || terminated_) break;
        }
        if (!found && !terminated_) host_.AddSuggestion({}, true);
    }
    while (!answered_ && !terminated_) host_.Wait();
}

void TSprawdzPisownie::Answer(TSpellAnswer kind, const std::string& text) {
    stop_ = true;
    switch (kind) {
    case TSpellAnswer::IgnoreAll: ignoreAll_.insert(word_); break;
    case TSpellAnswer::Change: ApplyReplacement(text); break;
    case TSpellAnswer::ChangeAll:
        ApplyReplacement(text);
        changeAll_.emplace_back(word_, text);
        break;
    default: break;
    }
    if (kind == TSpellAnswer::Close)
        terminated_ = true;
    else
        answered_ = true;
}

void TSprawdzPisownie::ApplyReplacement(const std::string& replacement) {
    editor_.SetSelection(wordPos_, wordLength_);
    const int delta = static_cast<int>(replacement.size()) - wordLength_;
    InsertEditTextAs(replacement, editor_, language_, kScriptInternalForm, kScriptCyrillic);
    const int offset = wordPos_ - paragraphStart_;
    if (offset >= 0 && offset <= static_cast<int>(paragraph_.size()))
        paragraph_.replace(
            static_cast<std::size_t>(offset),
            std::min<std::size_t>(static_cast<std::size_t>(wordLength_), paragraph_.size() - offset),
            replacement);
    searchPos_ += delta;
    rangeEnd_ += delta;
    if (startPoint_ > wordPos_) startPoint_ += delta;
    wordLength_ = static_cast<int>(replacement.size());
}

void TSprawdzPisownie::WrapAround() {
    const int length = TextLength();
    const bool restAfter = rangeEnd_ > startPoint_ && rangeEnd_ < length;
    if (!agreed_ && (rangeStart_ > 0 || restAfter)) agreed_ = host_.AskContinue();
    if (!agreed_) return;
    if (restAfter) {
        rangeStart_ = rangeEnd_;
        rangeEnd_ = length;
    } else if (rangeStart_ > 0) {
        rangeEnd_ = startPoint_;
        rangeStart_ = 0;
    } else {
        return;
    }
    searchPos_ = paragraphStart_ = rangeStart_;
}

} // namespace pramik2
