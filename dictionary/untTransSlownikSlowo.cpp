// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untTransSlownikSlowo.h"

#include "dictionary/untSlownikTekst.h"
#include "dictionary/untTransSlownik.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramFunkcje.h"

#include <utility>

namespace pramik2 {

namespace {

// True only for a non-empty code that is one of the angle-bracketed entries of the list, compared
// as a whole entry.
bool IsStarCode(std::string_view code) {
    // Built once, and joined through std::string because two entries end in a single non-ASCII
    // byte that a plain literal would have to escape mid-string.
    static const std::string list =
        std::string("<*R><*r><*t><*i><*h><*C><*T><*x><*y><*") + '\x89' + "><*" + '\xF8' + ">";
    return !code.empty() && InAngleList(code, list, false, false);
}

} // namespace

// ---------------------------------------------------------------------------
// Sub-record

void TTransSlownikPodrekord::Clear() {
    // Parse starts with this, so a record that is parsed again keeps nothing from its earlier
    // text.
    Code.clear();
    GroupId.clear();
    StarCode.clear();
    Reflexive = false;
    SpecialCode = false;
    Senses.Clear();
    UserInfo.Clear();
}

void TTransSlownikPodrekord::Assign(const TTransSlownikPodrekord& other) {
    // Assigning a record to itself leaves it as it is.
    if (this == &other) return;
    Code = other.Code;
    GroupId = other.GroupId;
    StarCode = other.StarCode;
    Reflexive = other.Reflexive;
    SpecialCode = other.SpecialCode;
    Senses.Assign(other.Senses);
    UserInfo.Assign(other.UserInfo);
}

// Reads one sub-record: an optional first token is the code, and the rest splits into senses at
// the bytes of CharSet9. Bracket groups of CharSet3 or CharSet4 are read over whole, so a
// separator inside them splits nothing. Example: with ';' in CharSet9, "##N1 a;b" gives Code "N1"
// and the senses "a" and "b". Positions are 1-based, as PosChar and Copy use them, and 0 from
// PosChar means not found.
void TTransSlownikPodrekord::Parse(std::string_view text, std::string_view label, const TTransSlownik& d) {
    Clear();
    std::string t(text);
    std::size_t lead = 0;
    while (lead < t.size() && t[lead] == '#') ++lead;
    t.erase(0, lead);

    // A text that opens with a blank has no code; only that blank is dropped.
    if (!t.empty() && t[0] != ' ') {
        const int space = PosChar(' ', t);
        // With no blank at all, the whole text is the code token.
        const std::string token = space == 0 ? t : Copy(t, 1, space - 1);
        std::string code = RemoveCharsOfSet(NormalizeCodeToken(token, false, ByteSet()), d.CharSet11);
        // A code that holds the byte 0xEF sets SpecialCode, and the byte itself is taken out of
        // the code.
        if (PosChar(0xEF, code) > 0) {
            SpecialCode = true;
            code = RemoveCharsOfSet(code, ByteSet{0xEF});
        }
        Code = TrimSet(code, ByteSet{0x86, 0x87});
        // Removes the token and the blank after it; with no blank, the text is left empty.
        Delete(t, 1, Length(token) + 1LL);
    } else if (!t.empty()) {
        t.erase(0, 1);
    }
    Code = RemoveCharsOfSet(Code, ByteSet{d.Separator2});

    // A Polish star code moves to StarCode, and Code becomes the label in force (see
    // TTransSlownikSlowo::Parse). "*R" is kept as "*r", so the two spellings compare equal later.
    // An empty code also takes the label.
    if (d.Language == kLangPolish) {
        if (IsStarCode(Code)) {
            StarCode = Code == "*R" ? std::string("*r") : Code;
            Code = std::string(label);
        } else if (Code.empty()) {
            Code = std::string(label);
        }
        // Tested after the label has replaced a star code, so the byte is looked for in the final
        // code.
        Reflexive = PosChar(0xF8, Code) > 0;
    }

    // Only a user dictionary carries a "(PODSUINFO ...)" group. The group is parsed into UserInfo
    // and cut out of the text, and p + 10 skips its ten-letter opening. A group with no ')' runs
    // to the end of the text.
    if (d.Kind == kKindUser) {
        const int p = Pos("(PODSUINFO", t);
        if (p > 0) {
            const int close = PosChar(')', t, p);
            const int end = close == 0 ? Length(t) + 1 : close;
            UserInfo.Parse(Copy(t, p + 10LL, end - p - 10LL));
            Delete(t, p, end - p + 1);
        }
    }

    // The senses are read from a moving start instead of cutting each one off
    // the text, so that an entry with many senses is read in linear time.
    const ByteSet groups = d.CharSet4 | d.CharSet3;
    const ByteSet& blanks = BlankSet();
    const int n = Length(t);
    int start = 1;
    for (;;) {
        while (start <= n && blanks.Has(CharAt(t, start))) ++start;
        if (start > n) break;
        int p = start;
        int separator = 0;
        while (p <= n) {
            const unsigned char c = CharAt(t, p);
            if (d.CharSet9.Has(c)) {
                separator = p;
                break;
            }
            if (groups.Has(c)) {
                // A group with no closing bracket runs to the end of the text.
                const int close = PosChar(ClosingBracket(c), t, p + 1LL);
                p = close == 0 ? n + 1 : close + 1;
                continue;
            }
            ++p;
        }
        // The sense runs from start up to, but not including, the separator, or to the end of the
        // text.
        std::string sense = Copy(t, start, (separator == 0 ? n + 1 : separator) - start);
        if (!d.CharSet5.Empty()) DeleteBracketed(sense, d.CharSet5);
        sense = TrimBlanks(sense);
        if (!sense.empty()) Senses.AddParsed(sense, d);
        if (separator == 0) break;
        start = separator + 1;
    }
}

// ---------------------------------------------------------------------------
// Sub-record list

TTransSlownikPodrekord* TTransSlownikPodrekordy::GetItem(int i) {
    // Copy on write: an item frozen while it is shared with another list is given its own copy
    // before a writable pointer is handed out, so a change never shows in the other list.
    if (i < 0 || i >= Count()) return nullptr;
    TPozycja& item = items_[static_cast<std::size_t>(i)];
    if (item.Frozen) {
        item.Record = std::make_shared<TTransSlownikPodrekord>(*item.Record);
        item.Frozen = false;
    }
    return item.Record.get();
}

// The const overload never copies; reading through it keeps a frozen item shared.
const TTransSlownikPodrekord* TTransSlownikPodrekordy::GetItem(int i) const {
    return i >= 0 && i < Count() ? items_[static_cast<std::size_t>(i)].Record.get() : nullptr;
}

int TTransSlownikPodrekordy::AddParsed(std::string_view text, std::string_view label,
                                       const TTransSlownik& dictionary) {
    auto record = std::make_shared<TTransSlownikPodrekord>();
    // With both the text and the label empty, the record stays default-constructed and Parse is
    // not called.
    if (!text.empty() || !label.empty()) record->Parse(text, label, dictionary);
    items_.push_back(TPozycja{std::move(record), false});
    return Count() - 1;
}

void TTransSlownikPodrekordy::Delete(int i) {
    if (i >= 0 && i < Count()) items_.erase(items_.begin() + i);
}

bool TTransSlownikPodrekordy::Move(int from, int to) {
    const int count = Count();
    // to may equal count, which moves the item to the end. It names a position counted before the
    // removal, hence the decrement below. Example: with three items, Move(0, 3) removes item 0, to
    // becomes 2, and the item is inserted last.
    if (from < 0 || from >= count || to < 0 || to > count || from == to) return false;
    TPozycja item = std::move(items_[static_cast<std::size_t>(from)]);
    items_.erase(items_.begin() + from);
    if (to > from) --to;
    items_.insert(items_.begin() + to, std::move(item));
    return true;
}

void TTransSlownikPodrekordy::Assign(const TTransSlownikPodrekordy& other) {
    if (this == &other) return;
    Clear();
    items_.reserve(other.items_.size());
    for (const TPozycja& r : other.items_)
        items_.push_back(r.Frozen ? r : TPozycja{std::make_shared<TTransSlownikPodrekord>(*r.Record), false});
}

void TTransSlownikPodrekordy::Freeze() {
    // After this, every write through the non-const GetItem copies the item first, so a list
    // assigned from this one can be changed independently.
    for (TPozycja& r : items_) r.Frozen = true;
}

std::string TTransSlownikPodrekordy::ToText() const {
    std::string r;
    for (const TPozycja& item : items_) {
        const TTransSlownikPodrekord* s = item.Record.get();
        // Writes each sub-record in the "##code (PODSUINFO ...)" form that Parse reads back for a
        // user dictionary.
        r += "##" + s->Code + " (PODSUINFO " + s->UserInfo.ToText() + " ) " + s->Senses.ToText() + " ";
    }
    return r;
}

// ---------------------------------------------------------------------------
// Entry

void TTransSlownikSlowo::Clear() {
    Headword.clear();
    TagText.clear();
    MarkedWord.clear();
    SubRecords.Clear();
    Phrases.Clear();
    Filtered = false;
    Categories.Clear();
    NoPriority = false;
}

void TTransSlownikSlowo::Assign(const TTransSlownikSlowo& other) {
    if (this == &other) return;
    Headword = other.Headword;
    LineIndex = other.LineIndex;
    TagText = other.TagText;
    MarkedWord = other.MarkedWord;
    SubRecords.Assign(other.SubRecords);
    Filtered = other.Filtered;
    Phrases.Assign(other.Phrases);
    Categories = other.Categories;
    NoPriority = other.NoPriority;
    Visible = other.Visible;
}

std::string TTransSlownikSlowo::ToLine(const TTransSlownik& dictionary) const {
    // Tags and the no-priority mark are kept so that a rewritten line loses
    // nothing the reader would have taken from it.
    std::string marks;
    if (!TagText.empty()) marks += "{" + TagText + "} ";
    if (NoPriority) marks += "{NOPRIOR} ";
    // The line is the headword, a blank, Separator1, then the marks and the sub-records.
    return Headword + " " + static_cast<char>(dictionary.Separator1) + marks + SubRecords.ToText();
}

// Reads an entry line in fixed passes, each shrinking the body: category groups (CharSet6), marked
// words, phrases after Separator4, Polish {tags}, and then the sub-records between '#'s. A later
// pass relies on the earlier ones having removed their text. Example of the last pass: "#subst#
// kot# pies" gives two sub-records, " kot" and " pies", both coded "subst".
void TTransSlownikSlowo::Parse(std::string_view line, bool phrasesWanted, const TTransSlownik& d) {
    Clear();
    const bool polish = d.Language == kLangPolish;
    const int sep = PosChar(d.Separator1, line);
    // A line without Separator1 gets an empty headword.
    Headword = sep == 0 ? std::string() : TrimBlanks(Copy(line, 1, sep - 1));
    if (!d.CharSet10.Empty()) Headword = TrimBlanks(CollapseSpaces(RemoveCharsOfSet(Headword, d.CharSet10)));

    std::string body = LineBody(line, d);
    body = ReplaceAllText(body, " // ", " ");
    body = ReplaceAllText(body, "/-/", "");
    // Only the first {NOPRIOR}, nine characters long, is removed.
    if (const int p = Pos("{NOPRIOR}", body); p > 0) {
        NoPriority = true;
        Delete(body, p, 9);
    }

    // The passes below rebuild the body instead of deleting from it in
    // place, so that a long line is read in linear time.
    if (!d.CharSet6.Empty()) {
        std::string kept;
        kept.reserve(body.size());
        int p = 1;
        const int n = Length(body);
        for (;;) {
            const int from = p;
            while (p <= n && !d.CharSet6.Has(CharAt(body, p))) ++p;
            kept.append(Copy(body, from, p - from));
            if (p > n) break;
            const int close = PosChar(ClosingBracket(CharAt(body, p)), body, p + 1LL);
            const int end = close == 0 ? n : close;
            const std::string group = Copy(body, p, end - p + 1);
            // Polish groups starting {T, {R or {V stay in the body, so the tag pass below collects
            // them. Every other group read here only adds categories.
            if (polish && (StartsWithText(group, "{T", true) || StartsWithText(group, "{R", true) ||
                           StartsWithText(group, "{V", true)))
                kept.append(group);
            else if (!polish && (group == "{V}" || group == "{VT}" || group == "{TV}"))
                // The valency tags of a Russian verb: read like those of a
                // Polish headword, never a category.
                TagText.append(group, 1, group.size() - 2);
            else
                Categories |= ProperNameCategorySet(group);
            p = end + 1;
        }
        body = std::move(kept);
    }

    const auto* main = dynamic_cast<const TTransSlownikGlowny*>(&d);
    // Only an entry of a main dictionary can be hidden, namely when one of its categories is among
    // the hidden features; entries of other dictionaries are always visible.
    Visible = !main || (Categories & main->HiddenFeatures).Empty();

    if (!d.Marker.empty()) {
        // Each marker takes the word after it (up to the next blank) out of
        // the body; the last one is the marked word.
        std::string kept;
        kept.reserve(body.size());
        std::size_t at = 0;
        // Example with the marker "@": "a @x b @y c" becomes "a  b  c", with MarkedWord "y". The
        // blank after each word stays in the body.
        for (std::size_t m = body.find(d.Marker); m != std::string::npos; m = body.find(d.Marker, at)) {
            kept.append(body, at, m - at);
            const std::size_t word = m + d.Marker.size();
            std::size_t space = body.find(' ', word);
            if (space == std::string::npos) space = body.size();
            MarkedWord = body.substr(word, space - word);
            at = space;
        }
        kept.append(body, at, std::string::npos);
        body = std::move(kept);
    }

    // Everything from the first phrase separator on is cut from the body even when no phrases are
    // wanted; each phrase keeps its leading separator.
    if (const int p = PosChar(d.Separator4, body); p > 0) {
        // Every phrase runs from one phrase separator to the next.
        if (phrasesWanted) {
            int from = p;
            while (from > 0) {
                const int next = PosChar(d.Separator4, body, from + 1LL);
                const int end = next == 0 ? Length(body) + 1 : next;
                Phrases.AddParsed(Copy(body, from, end - from), d);
                from = next;
            }
        }
        body.resize(static_cast<std::size_t>(p - 1));
    }

    if (polish) {
        std::string kept;
        kept.reserve(body.size());
        std::size_t at = 0;
        // The tag texts are joined with nothing between them, and an unclosed brace ends the pass,
        // leaving the rest of the body untouched.
        for (std::size_t open = body.find('{'); open != std::string::npos; open = body.find('{', at)) {
            const std::size_t close = body.find('}', open + 1);
            if (close == std::string::npos) break;
            kept.append(body, at, open - at);
            TagText.append(body, open + 1, close - open - 1);
            at = close + 1;
        }
        kept.append(body, at, std::string::npos);
        body = std::move(kept);
    }

    std::string label;
    int p = 1;
    const int n = Length(body);
    while (p <= n) {
        while (p <= n && CharAt(body, p) == '#') ++p;
        if (p > n) break;
        int end = PosChar('#', body, p);
        if (end == 0) end = n + 1;
        const std::string segment = Copy(body, p, end - p);
        p = end;
        const std::string trimmed = TrimBlanks(segment);
        if (trimmed.empty()) continue;
        // In Polish, a segment of one word with no leading blank is a label for the segments after
        // it, not a sub-record of its own.
        if (!polish || segment[0] == ' ' || PosChar(' ', trimmed) > 0)
            SubRecords.AddParsed(segment, label, d);
        else
            label = RemoveCharsOfSet(trimmed, ByteSet{d.Separator2});
    }

    // Numbering comes after merging, so the group ids follow the merged order.
    if (d.Kind == kKindMain && polish) NormalizeSubRecords();
    NumberGroups();

    for (int s = 0; s < SubRecords.Count(); ++s) {
        TTransSlownikZnaczenia& senses = SubRecords.GetItem(s)->Senses;
        for (int j = 0; j + 1 < senses.Count(); ++j) {
            TTransSlownikZnaczenie* keep = senses.GetItem(j);
            const std::string text = keep->FullText();
            // Later senses that duplicate the one at j are folded into it: their qualifiers are
            // merged and a preference is kept. The loop runs backwards so that deleting does not
            // shift senses it has yet to visit.
            for (int i = senses.Count() - 1; i > j; --i) {
                const TTransSlownikZnaczenie* other = senses.GetItem(i);
                if (other->FullText() != text) continue;
                keep->Qualifiers |= other->Qualifiers;
                if (other->Preferred) keep->Preferred = true;
                senses.Delete(i);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Normalisations and filters

void TTransSlownikSlowo::NormalizeSubRecords() {
    for (int i = 1; i < SubRecords.Count(); ++i) {
        TTransSlownikPodrekord* r = SubRecords.GetItem(i);
        // A sub-record with a star code and no code takes the code of the one before it.
        if (r->Code.empty() && !r->StarCode.empty()) r->Code = SubRecords.GetItem(i - 1)->Code;
    }
    const std::string x89 = "<*\x89><*\xF8>";
    // The passes run in this order, each moving the sub-records whose star code is in its first
    // list into a partner whose star code is in its second.
    MergeByStarCodes(x89, x89 + "<*R><*r>");
    MergeByStarCodes("<*R><*r>" + x89, "<*R><*r>" + x89);
    MergeByStarCodes("<*C><*T>", "<*C><*T>");
    MergeByStarCodes("<*x><*y>", "<*t><*i>");
}

// The senses of each moved sub-record go to the first other sub-record with the same Code and a
// partner star code. When that partner lies before k, the deletion brings the next record to k, so
// k is not advanced.
void TTransSlownikSlowo::MergeByStarCodes(std::string_view moved, std::string_view partners) {
    auto inList = [](const std::string& code, std::string_view list) {
        return !code.empty() && InAngleList(code, list, false, false);
    };
    int k = 1;
    while (k < SubRecords.Count()) {
        const TTransSlownikPodrekord* source = SubRecords.GetItem(k);
        if (!inList(source->StarCode, moved)) {
            ++k;
            continue;
        }
        int partner = -1;
        for (int i = 0; i < SubRecords.Count(); ++i) {
            if (i == k) continue;
            const TTransSlownikPodrekord* r = SubRecords.GetItem(i);
            if (r->Code != source->Code || !inList(r->StarCode, partners)) continue;
            // A later record that this pass would move itself is no partner.
            if (i > k && inList(r->StarCode, moved)) continue;
            partner = i;
            break;
        }
        if (partner >= 0 && MergeSubRecordInto(partner, k) && partner < k) continue;
        ++k;
    }
}

bool TTransSlownikSlowo::MergeSubRecordInto(int target, int source) {
    if (target == source || !SubRecords.GetItem(target) || !SubRecords.GetItem(source)) return false;
    TTransSlownikPodrekord* to = SubRecords.GetItem(target);
    const TTransSlownikPodrekord* from = SubRecords.GetItem(source);
    // The source's senses are appended to the target's, in order, before the source is deleted.
    for (int i = 0; i < from->Senses.Count(); ++i) to->Senses.AddCopy(*from->Senses.GetItem(i));
    SubRecords.Delete(source);
    return true;
}

// Consecutive sub-records with equal codes share a number, and each id is kTailByte followed by
// that number. Example: the codes A, A, B, A give the groups 1, 1, 2, 3.
void TTransSlownikSlowo::NumberGroups() {
    int number = 0;
    const TTransSlownikPodrekord* previous = nullptr;
    for (int i = 0; i < SubRecords.Count(); ++i) {
        TTransSlownikPodrekord* r = SubRecords.GetItem(i);
        if (!previous || r->Code != previous->Code) ++number;
        r->GroupId = std::string(1, static_cast<char>(kTailByte)) + IntToStr(number);
        previous = r;
    }
}

// A sub-record with an empty GroupId follows the keep or drop choice of the one before it, and any
// such records before the first id are dropped. An empty groupId changes nothing and leaves
// Filtered as it was.
void TTransSlownikSlowo::KeepGroup(std::string_view groupId) {
    if (groupId.empty()) return;
    bool keeping = false;
    int i = 0;
    while (i < SubRecords.Count()) {
        const std::string& g = SubRecords.GetItem(i)->GroupId;
        if (!g.empty()) keeping = g == groupId;
        if (keeping)
            ++i;
        else
            SubRecords.Delete(i);
    }
    Filtered = true;
}

namespace {

// Drops the senses of each sub-record that drop says so of. A sub-record is
// read before it is asked for to change, so that one shared with a frozen
// list is copied only when it loses a sense.
template <class F> void RemoveSensesWhere(TTransSlownikPodrekordy& subRecords, F drop) {
    for (int s = 0; s < subRecords.Count(); ++s) {
        // Read through the const overload, so a frozen sub-record is not copied unless one of its
        // senses is really dropped.
        const TTransSlownikZnaczenia& seen = std::as_const(subRecords).GetItem(s)->Senses;
        bool any = false;
        for (int i = 0; i < seen.Count() && !any; ++i) any = drop(*seen.GetItem(i));
        if (!any) continue;
        TTransSlownikZnaczenia& senses = subRecords.GetItem(s)->Senses;
        // Deleting from the end keeps the indices still to be visited valid.
        for (int i = senses.Count() - 1; i >= 0; --i)
            if (drop(*senses.GetItem(i))) senses.Delete(i);
    }
}

} // namespace

void TTransSlownikSlowo::RemoveExcludedSenses() {
    RemoveSensesWhere(SubRecords, [](const TTransSlownikZnaczenie& sense) { return sense.Excluded; });
}

void TTransSlownikSlowo::RemoveSlashedSenses() {
    RemoveSensesWhere(SubRecords, [](const TTransSlownikZnaczenie& sense) { return sense.Slashed; });
}

void TTransSlownikSlowo::RemoveSpecialCodes(int language) {
    if (language != kLangPolish) return;
    // Only Polish sub-records coded 991 to 996 are dropped, walking backwards so each deletion
    // leaves the indices still to visit valid.
    for (int i = SubRecords.Count() - 1; i >= 0; --i)
        if (InAngleList(std::as_const(SubRecords).GetItem(i)->Code, "<991><992><993><994><995><996>", false,
                        false))
            SubRecords.Delete(i);
}

// Each sense of exactly one word with no code gets "*" followed by the code PolishCodeFromRussian
// derives from the word, the sub-record's code and the entry's categories. An empty result leaves
// the sense as it is.
void TTransSlownikSlowo::FillMissingCodes(int language, int secondLanguage) {
    for (int s = 0; s < SubRecords.Count(); ++s) {
        // Read, and asked for to change only when a sense gets a code (see
        // RemoveSensesWhere).
        const TTransSlownikPodrekord* r = std::as_const(SubRecords).GetItem(s);
        for (int i = 0; i < r->Senses.Count(); ++i) {
            const TTransSlownikZnaczenie* sense = r->Senses.GetItem(i);
            if (sense->WordCount() != 1 || !sense->GetCode(0).empty()) continue;
            const std::string code =
                PolishCodeFromRussian(language, secondLanguage, sense->GetWord(0), r->Code, Categories);
            if (code.empty()) continue;
            TTransSlownikPodrekord* own = SubRecords.GetItem(s);
            own->Senses.GetItem(i)->SetCode(0, "*" + code);
            // From here the loop reads the writable copy it has just changed, not a pointer into
            // the shared original.
            r = own;
        }
    }
}

} // namespace pramik2
