// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untEntryRenderer.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untGramTabele.h"
#include "morphology/untFormyHasla.h"
#include "morphology/untWymowa.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Interface labels (class abbreviations, "lub", case names) are always Polish, whatever the
// dictionary direction.
constexpr int kInterfaceLanguage = kLangPolish;
constexpr int kNativeLanguage = kLangPolish;
// The byte that engine text puts in front of a stressed vowel; WriteStressed replaces it with a
// combining acute after the vowel.
constexpr char kStressMark = '\xB4';
// The separator between alternative grammar codes held in one code string; SplitCodes cuts at it.
constexpr char kCodeJoin = '\x86';

// Paragraph indents of the phrase block, in twips (10 and 5 points).
constexpr int kPhraseLeftIndent = 200;
constexpr int kPhraseFirstIndent = 100;

// The code is wrapped in angle brackets before the search, so "991" matches "<991>" but "99" does
// not match inside it; an empty code never matches.
bool InCodeList(std::string_view code, std::string_view list) {
    return !code.empty() && list.find("<" + std::string(code) + ">") != std::string_view::npos;
}

// A blank marks a multi-word headword or phrase, which gets different class labels and no
// pronunciation or genders.
bool HasBlank(std::string_view s) {
    return s.find(' ') != std::string_view::npos;
}

// Both labels are searched because "skrót od:" does not contain "skrót:", so neither search covers
// the other. Any prefix or suffix group containing either one counts.
bool SkrotGroup(const TTransSlownikZnaczenie& sense) {
    const std::string a = "skrót:"_cp;
    const std::string b = "skrót od:"_cp;
    auto has = [&](const std::vector<std::string>& groups) {
        for (const std::string& g : groups)
            if (g.find(a) != std::string::npos || g.find(b) != std::string::npos) return true;
        return false;
    };
    return has(sense.Prefixes) || has(sense.Suffixes);
}

// The result always has at least one part: an empty code gives one empty part, and adjacent
// separators give an empty part between them. The parts are views into code, which must outlive
// them.
std::vector<std::string_view> SplitCodes(std::string_view code) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = code.find(kCodeJoin, start);
        out.push_back(code.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

} // namespace

// Cases 1..6 index the tables at case-1, and any other case gives an empty string, which
// Government treats as no case word. Every language but Russian uses the Polish words, where cases
// 5 and 6 read alike.
std::string CaseWord(int language, int grammaticalCase) {
    static const std::string polish[] = {"ktoś/coś"_cp,  "kogoś/czegoś"_cp, "komuś/czemuś"_cp,
                                         "kogoś/coś"_cp, "kimś/czymś"_cp,   "kimś/czymś"_cp};
    static const std::string russian[] = {"kto/čto"_cp,  "kogo/čego"_cp, "komu/čemu"_cp,
                                          "kogo/čto"_cp, "kem/čem"_cp,   "kom/čëm"_cp};
    if (grammaticalCase < 1 || grammaticalCase > 6) return {};
    return (language == kLangRussian ? russian : polish)[grammaticalCase - 1];
}

// The view and the output settings are held by reference and must outlive the renderer.
TEntryRenderer::TEntryRenderer(Editor& view, TEditOutputSettings& output, int sourceLanguage,
                               int targetLanguage)
    : view_(view), output_(output), source_(sourceLanguage), target_(targetLanguage) {}

void TEntryRenderer::Clear() {
    view_.SetTextWide(u"");
    view_.SetSelection(0, 0);
    // The hidden ranges are offsets into the view's text, so they become meaningless once the text
    // is cleared.
    hidden_.clear();
}

void TEntryRenderer::Write(std::string_view text, int style, int language, bool lineBefore, bool lineAfter) {
    // The false flag marks the text as visible; WriteHidden passes true.
    AppendStyledText(view_, text, style, language, lineBefore, lineAfter, false, output_);
}

// Stress is shown the Unicode way: the combining acute after its vowel. The
// spacing accent in front of the vowel was a font workaround, and through the
// Russian code page its byte would be another letter altogether.
void TEntryRenderer::WriteStressed(std::string_view text, int style, int language) {
    // Russian text first goes through StressToMark. Each mark is then handled by writing the text
    // before it, then the single vowel after it, then U+0301 at the selection, which this order
    // expects to sit right after that vowel. Example: "ab", mark, "cd" is written as "ab", "c", an
    // acute, and the loop then continues with "d".
    const std::string marked =
        language == kLangRussian ? StressToMark(text, language, true) : std::string(text);
    std::string_view rest = marked;
    for (;;) {
        const std::size_t p = rest.find(kStressMark);
        if (p == std::string_view::npos || p + 1 >= rest.size()) {
            std::string last(rest);
            if (p != std::string_view::npos) last.erase(p); // a mark with no vowel after it
            if (!last.empty()) Write(last, style, language);
            return;
        }
        if (p > 0) Write(rest.substr(0, p), style, language);
        Write(rest.substr(p + 1, 1), style, language);
        view_.ReplaceSelectionWide(u"\u0301");
        rest = rest.substr(p + 2);
    }
}

void TEntryRenderer::WriteHidden(std::string_view text) {
    // The selection start before and after the append brackets the hidden text, and the range is
    // kept as "start:end" for VisibleText to parse. Hidden text always uses style 6 and the target
    // language.
    const int start = view_.SelStart();
    AppendStyledText(view_, text, 6, target_, false, false, true, output_);
    hidden_.push_back(std::to_string(start) + ":" + std::to_string(view_.SelStart()));
}

void TEntryRenderer::LineBreak() {
    view_.AppendLine("");
}

void TEntryRenderer::ShowEntry(const TTransSlownikSlowo& entry, bool phrases) {
    // The update bracket keeps the view from redrawing part-way. If rendering throws, whatever it
    // wrote is wiped and only the error text is shown.
    view_.BeginUpdate();
    Clear();
    try {
        RenderEntry(entry, {}, phrases, {}, -1);
    } catch (const std::exception&) {
        Clear();
        Write("Błąd !"_cp, 5, kInterfaceLanguage);
    }
    // Moving the selection to 0 leaves the view at the start of the entry rather than at its end.
    view_.SetSelection(0, 0);
    view_.EndUpdate();
}

void TEntryRenderer::RenderEntry(const TTransSlownikSlowo& original, std::string_view group, bool phrases,
                                 std::string_view prefix, int filter) {
    // Rendering works on a copy, so that KeepGroup does not change the caller's entry.
    TTransSlownikSlowo entry(original);
    if (!group.empty()) entry.KeepGroup(group);
    if (!prefix.empty()) Write(prefix, 0, kInterfaceLanguage);
    WriteStressed(entry.Headword, 0, source_);
    const TTransSlownikPodrekord* first = entry.SubRecords.GetItem(0);
    // " się" follows the headword only for a Polish source whose first sub-record is reflexive.
    if (source_ == kLangPolish && first && first->Reflexive) Write(" się"_cp, 2, source_);
    LineBreak();
    PronunciationLine(entry);
    const int count = entry.SubRecords.Count();
    if (count > 0) {
        bool same = true;
        // When every sub-record has the same code, the grammar line is written once under the
        // headword and the sub-records omit their own. If that shared code is special, no grammar
        // line appears at all.
        for (int i = 1; i < count; ++i) same = same && entry.SubRecords.GetItem(i)->Code == first->Code;
        if (same && !first->SpecialCode) GrammarLine(entry.Headword, first->Code, true);
        // A filter that would leave nothing is no filter: the prefixed base
        // entry must not stand there without a sense.
        std::vector<const TTransSlownikPodrekord*> shown;
        for (int i = 0; i < count; ++i) {
            const TTransSlownikPodrekord* r = entry.SubRecords.GetItem(i);
            // The filter is a reference's type number, turned into a set of word classes. A lone
            // sub-record is never filtered out.
            if (filter >= 0 && count > 1) {
                const unsigned char cls = WordClassOfCode(r->Code, source_, false, true);
                if (!(WordClassSetOfNumber(filter, source_) & WordClassBit(cls))) continue;
            }
            shown.push_back(r);
        }
        if (shown.empty())
            for (int i = 0; i < count; ++i) shown.push_back(entry.SubRecords.GetItem(i));
        // Numbering follows the shown sub-records, so sub-records that are filtered out leave no
        // gap in the numbers.
        int n = 1;
        for (const TTransSlownikPodrekord* r : shown) SubRecord(entry, *r, n++, !same);
    }
    // The two breaks leave an empty line between the senses and the phrases, or between this entry
    // and the next when the entries are rendered in a row.
    LineBreak();
    LineBreak();
    if (phrases) Phrases(entry);
}

void TEntryRenderer::PronunciationLine(const TTransSlownikSlowo& entry) {
    // Only Russian headwords get a line. Option 0 applies the pronunciation rules to a single-word
    // headword with the first sub-record's class; option 1 gives a transcription and option 2 a
    // transliteration, both in parentheses; any other option writes nothing.
    if (source_ != kLangRussian) return;
    std::string line;
    switch (PronunciationOption) {
    case 0:
        if (!HasBlank(entry.Headword) && entry.SubRecords.Count() > 0) {
            std::string p;
            const unsigned char cls =
                WordClassOfCode(entry.SubRecords.GetItem(0)->Code, source_, false, true);
            Pronunciation(entry.Headword, source_, 0, cls, p);
            // A word the pronunciation rules cannot read gets no empty brackets.
            if (!p.empty()) line = "[" + p + "]";
        }
        break;
    case 1: {
        std::string t;
        CyrillicToTranscription(entry.Headword, true, t);
        if (!t.empty()) line = "(" + t + ")";
        break;
    }
    case 2: {
        std::string t;
        CyrillicToTransliteration(entry.Headword, true, t);
        if (!t.empty()) line = "(" + t + ")";
        break;
    }
    default: break;
    }
    if (line.empty()) return;
    // The line goes through WriteStressed, so stress marks in the pronunciation become combining
    // acutes.
    WriteStressed(line, 12, kLangPolish);
    LineBreak();
}

void TEntryRenderer::GrammarLine(std::string_view headword, std::string_view code, bool lineAfter) {
    std::vector<std::pair<std::string, std::string>> written;
    // For each alternative code: a multi-word noun gets no class label, only its gender; a
    // multi-word verb gets "zwrot z czas."; anything else gets the class abbreviation. A code
    // yielding neither a label nor a gender is skipped.
    for (std::string_view one : SplitCodes(code)) {
        const unsigned char cls = WordClassOfCode(one, source_, false, true);
        std::string label;
        if (HasBlank(headword) && cls == kClassNoun) {
        } else if (HasBlank(headword) && cls == kClassVerb) {
            label = "zwrot z czas.";
        } else {
            WordClassAbbreviationOfCode(one, source_, kInterfaceLanguage, label);
        }
        if (!label.empty()) label += ' ';
        std::string gender;
        GenderLabelOfCode(one, source_, true, gender);
        if (!gender.empty()) gender += ' ';
        if (label.empty() && gender.empty()) continue;
        bool seen = false;
        // An alternative with the same label and gender as one already written is dropped, so two
        // codes reading alike show once. " lub " goes only between written alternatives.
        for (const auto& w : written) seen = seen || (w.first == label && w.second == gender);
        if (seen) continue;
        if (!written.empty()) Write(" lub ", 10, kInterfaceLanguage);
        if (!label.empty()) Write(label, 7, kInterfaceLanguage);
        if (!gender.empty()) Write(gender, 8, kInterfaceLanguage);
        written.emplace_back(label, gender);
    }
    if (lineAfter && !written.empty()) LineBreak();
}

void TEntryRenderer::DerivedNote(std::string_view code, std::string_view marker) {
    // The trailing blank separates the note from the senses or translation written after it.
    std::string note = DerivedEntryNote(code, marker, source_);
    if (note.empty()) return;
    note += ' ';
    Write(note, 8, kLangPolish);
}

void TEntryRenderer::SubRecord(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& record,
                               int number, bool ownGrammar) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d. ", number);
    // Writing with a line before puts each numbered sub-record on its own line. A special code
    // suppresses the grammar and the derived note.
    Write(buffer, 5, target_, true);
    if (!record.SpecialCode) {
        if (ownGrammar) GrammarLine(entry.Headword, record.Code, false);
        DerivedNote(record.Code, record.StarCode);
    }
    // The separator goes only between senses that are seen: an excluded last
    // sense must not leave a dangling comma.
    int lastShown = -1;
    for (int i = 0; i < record.Senses.Count(); ++i)
        if (!record.Senses.GetItem(i)->Excluded) lastShown = i;
    for (int i = 0; i < record.Senses.Count(); ++i)
        Sense(entry, record, *record.Senses.GetItem(i), i < lastShown);
}

void TEntryRenderer::Sense(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& record,
                           const TTransSlownikZnaczenie& sense, bool moreFollows) {
    // The words of an excluded sense are still written, each followed by a blank, but as hidden
    // text, so they stay out of VisibleText.
    if (sense.Excluded) {
        std::string text;
        for (const std::string& w : sense.Words) text += w + " ";
        WriteHidden(text);
        return;
    }
    int wordLanguage = target_;
    // A Russian sense in an abbreviation group, or a Polish record with one of the listed codes,
    // is shown in the source language instead of the target language.
    if (source_ == kLangRussian && SkrotGroup(sense)) wordLanguage = source_;
    if (source_ == kLangPolish && InCodeList(record.Code, "<991><992><993><994><995><996>"))
        wordLanguage = source_;
    // Genders are shown only for a single-word noun headword whose sense has exactly one word,
    // and, when ToolFace is set, only for a Russian target.
    const bool genders = (!ToolFace || target_ == kLangRussian) && !HasBlank(entry.Headword) &&
                         WordClassOfCode(record.Code, source_, false, true) == kClassNoun &&
                         sense.WordCount() == 1;
    const int words = sense.WordCount();
    for (int i = 0; i < words; ++i) {
        const std::string word = sense.GetWord(i);
        const std::string before = sense.GetPrefix(i);
        const std::string after = sense.GetSuffix(i);
        const bool further = i + 1 < words;
        if (!before.empty())
            Write(before + (word.empty() && after.empty() && !further ? "" : " "), 5, kNativeLanguage);
        if (!word.empty()) {
            WriteStressed(word, 5, wordLanguage);
            if (genders) {
                std::string label;
                GenderLabelOfCode(sense.GetCode(i), target_, true, label);
                if (!label.empty()) {
                    Write(" (", 10, kInterfaceLanguage);
                    Write(label, 8, kInterfaceLanguage);
                    Write(")", 10, kInterfaceLanguage);
                }
            }
            // The blank after a word is written in the word's language, and only when a suffix or
            // another word follows.
            if (!after.empty() || further) Write(" ", 5, wordLanguage);
        }
        if (!after.empty()) Write(after + (further ? " " : ""), 5, kNativeLanguage);
    }
    for (int g = 0; g < sense.Government.Count(); ++g) Government(*sense.Government.GetItem(g));
    // The comma comes after the government patterns, and only when a later sense of the sub-record
    // is not excluded.
    if (moreFollows) Write(", ", 5, kInterfaceLanguage);
}

void TEntryRenderer::Government(const TTransSlownikRekcja& pattern) {
    const int t = pattern.TargetCase();
    // A target case outside 1..6 writes nothing. The source case counts only for a Russian source;
    // otherwise it becomes 0, which gives no case word.
    if (t < 1 || t > 6) return;
    int s = pattern.SourceCase();
    if (source_ != kLangRussian || s < 1 || s > 6) s = 0;
    const std::string p = StripHomonymNumber(pattern.SourcePreposition);
    const std::string w = CaseWord(source_, s);
    // Example: source preposition "p", source case 2 and target case 4 (Russian to Polish) give "
    // (p kogo/čego: " then "kogoś/coś)". With neither preposition nor source case, no colon is
    // written: " (kogoś/coś)".
    std::string a = " (" + p;
    if (!w.empty()) a += (p.empty() ? "" : " ") + w;
    if (!p.empty() || !w.empty()) a += ": ";
    Write(a, 9, source_);
    if (!pattern.TargetPreposition.empty()) Write(pattern.TargetPreposition + " ", 9, target_);
    Write(CaseWord(target_, t) + ")", 9, target_);
}

void TEntryRenderer::Phrases(const TTransSlownikSlowo& entry) {
    if (entry.Phrases.Count() == 0) return;
    EditParagraphAttributes indented;
    indented.LeftIndent = kPhraseLeftIndent;
    indented.FirstIndent = kPhraseFirstIndent;
    for (int i = 0; i < entry.Phrases.Count(); ++i) {
        const TTransSlownikZwrot& phrase = *entry.Phrases.GetItem(i);
        // Each phrase's paragraph gets the indents again; the defaults are restored after the
        // loop, so text written later is not indented.
        view_.SetParagraphAttributes(indented);
        WriteStressed(phrase.Phrase, 4, source_);
        Write(" ", 4, source_);
        DerivedNote(phrase.PhraseCode, {});
        if (!phrase.FirstMarked.empty()) WriteHidden(phrase.FirstMarked);
        // The line keeps the blank after the phrase's separator; one blank is enough.
        std::string_view translation = phrase.Translation;
        while (!translation.empty() && translation.front() == ' ') translation.remove_prefix(1);
        WriteStressed(translation, 5, target_);
        if (!phrase.LaterMarked.empty()) WriteHidden(phrase.LaterMarked);
        LineBreak();
    }
    view_.SetParagraphAttributes({});
    LineBreak();
}

void TEntryRenderer::ShowReferences(const TOdwolania& all, const TZnajdzOpcje& options, std::string_view word,
                                    TTransSlownikGlowny& main, bool headlineDone) {
    std::vector<const TOdwolanie*> refs;
    bool personal = false;
    for (const auto& r : all.Items) {
        // References with priority 0 are never shown.
        if (r->Priority == 0) continue;
        refs.push_back(r.get());
        personal = personal || r->Code1 == 104 || r->Code1 == 139;
    }
    // A Russian form read as a personal verb form is not also shown as the
    // participle forms the index lists beside it.
    if (source_ == kLangRussian && personal)
        std::erase_if(refs, [](const TOdwolanie* r) {
            return (r->Code1 >= 204 && r->Code1 <= 207) || (r->Code1 >= 234 && r->Code1 <= 237);
        });
    if (refs.empty()) return;
    view_.BeginUpdate();
    // References are appended after whatever the view already holds, not written into a cleared
    // view.
    view_.SetSelection(view_.TextLength(), 0);
    if (!headlineDone) {
        WriteStressed(word, 0, source_);
        LineBreak();
        LineBreak();
    }
    std::vector<std::string> listed;
    // Either guess feature switches off the full form: each reference then shows only its
    // description, without the base entry under it.
    const bool full = !options.GuessFeatures.Has(66) && !options.GuessFeatures.Has(226);
    for (const TOdwolanie* ref : refs) {
        // The lemma is split at that byte; the remainder, the byte included, is the group that
        // narrows the base entry. A missing byte means no group.
        const std::size_t f7 = ref->Lemma.find('\xF7');
        const std::string lemma = ref->Lemma.substr(0, f7);
        const std::string group = f7 == std::string::npos ? std::string() : ref->Lemma.substr(f7);
        if (SameWordFolded(lemma, word, source_, true, true)) continue;
        // The duplicate check applies only to lemmas carrying a group, so the same lemma without a
        // group can appear more than once. A lemma not found in the dictionary is listed but
        // skipped.
        if (!group.empty() && std::find(listed.begin(), listed.end(), lemma + group) != listed.end())
            continue;
        listed.push_back(lemma + group);
        int line = -1;
        if (!main.FindWord(lemma, line)) continue;
        // The dictionary's entry is its scratch record: copy it before the
        // next look-up in that dictionary replaces it.
        const TTransSlownikSlowo entry(main.GetEntry(line));
        FormDescription(*ref, options, full, entry, lemma);
        // The reference's type number is the filter, so the base entry shows only sub-records of
        // the matching classes.
        if (full) RenderEntry(entry, group, false, "od: ", ref->Code1);
        LineBreak();
    }
    view_.EndUpdate();
}

void TEntryRenderer::FormDescription(const TOdwolanie& reference, const TZnajdzOpcje& options, bool full,
                                     const TTransSlownikSlowo& original, std::string_view lemma) {
    // Excluded senses are removed from a copy, so they do not feed the description and the
    // caller's entry is untouched.
    TTransSlownikSlowo entry(original);
    entry.RemoveExcludedSenses();
    std::string equivalents, singular, plural, name, label;
    if (!DescribeWordForm(source_, target_, reference, entry, options.GuessFeatures, equivalents, singular,
                          plural, name, label)) {
        // When no form description can be made, the case description is the fallback; it writes
        // something only for Russian.
        CaseDescription(reference);
        return;
    }
    if (!equivalents.empty()) {
        Write(equivalents, 5, target_);
        if (full) {
            std::string abbreviation;
            WordClassAbbreviation(WordClassOfNumber(reference.Code1, source_), kInterfaceLanguage,
                                  abbreviation);
            Write(" (od: " + abbreviation + " ", 10, kInterfaceLanguage);
            WriteStressed(std::string(lemma) + ")", 1, source_);
            LineBreak();
        }
        LineBreak();
    }
    // With both person parts set, the text reads "forma", the name, "<singular> osoby l.p. i
    // <plural> osoby l.mn.", then the label.
    std::string d;
    if (!name.empty()) d += " " + name;
    if (!singular.empty()) d += " " + singular + " osoby l.p.";
    if (!singular.empty() && !plural.empty()) d += " i";
    if (!plural.empty()) d += " " + plural + " osoby l.mn.";
    if (!label.empty()) d += " " + label;
    if (d.empty()) return;
    Write("forma" + d, 8, kLangPolish);
    LineBreak();
}

// A declined Russian form (книгу, стали) has no tense to describe; it is
// described by the cases it can stand in: "forma biernika l.p.".
void TEntryRenderer::CaseDescription(const TOdwolanie& reference) {
    if (source_ != kLangRussian) return;
    static const std::string names[] = {"mianownika",    "dopełniacza"_cp, "celownika", "biernika",
                                        "narzędnika"_cp, "miejscownika",   "wołacza"_cp};
    // Each character of the case string picks a name by its place in "1234567" (singular) or
    // "ABCDEFG" (plural); characters in neither are ignored. Names follow the order of the case
    // string. Example: "4D" gives "forma biernika l.p. i biernika l.mn.".
    const std::string cases = CaseStringOfType(reference.Code1, source_);
    auto list = [&](std::string_view digits) {
        std::string out;
        for (char c : cases) {
            const std::size_t k = digits.find(c);
            if (k != std::string_view::npos) out += (out.empty() ? "" : ", ") + names[k];
        }
        return out;
    };
    const std::string singular = list("1234567");
    const std::string plural = list("ABCDEFG");
    std::string d;
    if (!singular.empty()) d += " " + singular + " l.p.";
    if (!singular.empty() && !plural.empty()) d += " i";
    if (!plural.empty()) d += " " + plural + " l.mn.";
    if (d.empty()) return;
    Write("forma" + d, 8, kLangPolish);
    LineBreak();
}

std::u16string TEntryRenderer::VisibleText() const {
    const std::u16string text = view_.Text();
    std::vector<bool> hidden(text.size(), false);
    // Every character covered by a recorded range is dropped, and ranges running past the end of
    // the text are cut at its length.
    for (const std::string& range : hidden_) {
        const std::size_t colon = range.find(':');
        const int a = std::stoi(range.substr(0, colon));
        const int b = std::stoi(range.substr(colon + 1));
        for (int i = a; i < b && i < static_cast<int>(text.size()); ++i)
            hidden[static_cast<std::size_t>(i)] = true;
    }
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!hidden[i]) out += text[i];
    return out;
}

} // namespace pramik2
