// SPDX-License-Identifier: GPL-3.0-or-later
// The look-up cascade of the pair's word and the ordering of its meanings.
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowoPl.h"
#include "foundation/Languages.h"
#include "foundation/untUtils.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace pramik2 {

namespace {

bool IsNounCategory(int c) {
    return cat::NounForms.Has(c);
}

// The size check comes first, so an ending longer than the text fails instead of asking substr for
// a start before the text's beginning.
bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Searches a main-format dictionary; on a hit the entry is the dictionary's
// scratch entry, valid until its next search.
TTransSlownikSlowo* FindEntry(TTransSlownikGlowny* d, TZnajdzOpcje& r, int& index) {
    // Returns null when the dictionary is absent, has no lines loaded, or the search misses; index
    // is written only on a hit, so callers start it at -1.
    if (!d || !d->Lines || !d->Find(r)) return nullptr;
    index = r.Index;
    // The windows may edit the user dictionary's lines while a translation
    // runs, through their own object, which tells only its one twin; the
    // entry this object parsed last may since have moved to another line.
    if (d->Kind == kKindUser) d->CachedIndex = -1;
    return &d->GetEntry(index);
}

// Returns an empty code when the entry has no sub-records; the callers read category and word
// class from this code.
std::string FirstCode(const TTransSlownikSlowo& e) {
    const TTransSlownikPodrekord* sub = e.SubRecords.GetItem(0);
    return sub ? sub->Code : std::string();
}

// Takes each reference by value from the index's References list, because the callers run further
// dictionary searches while they walk the result.
std::vector<TOdwolanie> CopyReferences(const TTransSlownikOdwolan& index) {
    std::vector<TOdwolanie> out;
    for (const auto& r : index.References.Items) out.push_back(*r);
    return out;
}

// Returns an empty list when there is no index, when it has no lines, or when no form of text is
// found; position is only an in-out start for the index call and is then dropped.
std::vector<TOdwolanie> FormReferences(TTransSlownikOdwolan* index, std::string_view text) {
    if (!index || !index->Lines) return {};
    int position = 0;
    if (!index->FindFormReferences(text, position)) return {};
    return CopyReferences(*index);
}

} // namespace

// Strict searches use the plain exact options. Relaxed ones take their options from the settings
// and the sentence-start state, and retry also turns on AnalyseUnknown and OtherFlag1.
TZnajdzOpcje TWypSlowoPl::SearchOptions(std::string_view text, bool relaxed, bool retry) const {
    TZnajdzOpcje r;
    if (!relaxed) {
        InitSearchOptions(text, false, r);
        return r;
    }
    SearchOptionsFromSettings(text, SentenceStart, Context().Settings, r);
    r.AnalyseUnknown = retry;
    r.OtherFlag1 = retry;
    return r;
}

// Adopts the headword's spelling as Text and sets at most one case flag, saying how the searched
// text was capitalised against the headword. Forms are compared as they stand and also with
// accents folded, so a spelling that differs only in accents still matches.
void TWypSlowoPl::NoteFoundCase(std::string_view found) {
    const std::string headword(found);
    const std::string searched = searched_;
    if (!headword.empty()) Text = headword;
    if (searched.empty() || searched == headword) return;
    // A search text that is already all lower case has no capital to report.
    if (LowerCase1250(searched) == searched) return;
    const int S = Context().SourceLanguage();
    auto same = [&](const std::string& form) {
        return form == searched || FoldAccents(form, S, false) == FoldAccents(searched, S, false);
    };
    // The tests run in this order, so for a one-word headword, where capitalising the first word
    // and every word give the same form, CapitalisedSource wins: headword урок, searched Урок,
    // gives CapitalisedSource.
    if (same(CapitalizeWord(headword, false)))
        CapitalisedSource = true;
    else if (same(CapitalizeEachWord(headword, false)))
        EachWordCapitalised = true;
    else if (same(UpperCase1250(headword)))
        AllCapsSource = true;
    else if (StartsUpper(searched)) {
        // Spelt otherwise than the headword (днем for днём): only a capital
        // on a later word makes every word capitalised.
        bool laterCapital = false;
        // Each space is tried in turn, and the character after it decides; the loop stops at the
        // first capital it finds.
        for (std::size_t p = searched.find(' '); p != std::string::npos && !laterCapital;
             p = searched.find(' ', p + 1))
            laterCapital = StartsUpper(std::string_view(searched).substr(p + 1));
        if (laterCapital)
            EachWordCapitalised = true;
        else
            CapitalisedSource = true;
    }
}

// The first meaning added after a relaxed look-up starts also notes the case of the found text,
// only once, and copies that text into the running recording so that Replay can note it at the
// same point. The returned reference lets callers set further fields such as SecondCategory.
TZnaczenie& TWypSlowoPl::AddMeaning(int kind, int entryIndex, const TTransSlownikSlowo& entry,
                                    std::string_view lemma, int category, int wordClass, int priority,
                                    const TZnajdzOpcje& found) {
    if (casePending_) {
        casePending_ = false;
        if (recording_) recording_->FirstFound = found.Text;
        NoteFoundCase(found.Text);
    }
    TZnaczenie& m = Meanings.Item(Meanings.Add());
    m.DictionaryKind = static_cast<unsigned char>(kind);
    m.EntryIndex = entryIndex;
    m.Entry.Assign(entry);
    m.Lemma = std::string(lemma);
    m.Category = category;
    m.WordClass = static_cast<unsigned char>(wordClass);
    m.Priority = priority;
    return m;
}

// A user-dictionary hit becomes a top-priority meaning and counts as found as written. For an
// entry marked inflected, the first form reference whose lemma matches text replaces the category
// taken from the entry's code.
void TWypSlowoPl::LookUpUser(std::string_view text, bool relaxed, bool& asWritten) {
    const int S = Context().SourceLanguage();
    TZnajdzOpcje r = SearchOptions(text, relaxed, false);
    int index = -1;
    TTransSlownikSlowo* e = FindEntry(Context().UserDictionary(), r, index);
    // An entry without sub-records has no code to read and is ignored.
    if (!e || e->SubRecords.Count() == 0) return;
    const std::string code = FirstCode(*e);
    const bool inflects = e->SubRecords.GetItem(0)->UserInfo.Formy;
    TZnaczenie& m = AddMeaning(kKindUser, index, *e, r.Text, TypeOfCode(code, S, false, false),
                               WordClassOfCode(code, S, false, false), kPriorityTop, r);
    asWritten = true;
    if (!inflects) return;
    for (const TOdwolanie& ref : FormReferences(Context().FormIndex(), text)) {
        if (!SameWordFolded(ref.Lemma, text, S, false, S == kLangRussian)) continue;
        m.Category = ref.Code1;
        m.SecondCategory = ref.Code2;
        break;
    }
}

// A form-dictionary hit gets neutral priority. Its category comes from the first form reference of
// text when there is one, and otherwise from the entry's first code.
void TWypSlowoPl::LookUpSurface(std::string_view text, bool relaxed, bool& asWritten) {
    const int S = Context().SourceLanguage();
    TZnajdzOpcje r = SearchOptions(text, relaxed, false);
    int index = -1;
    TTransSlownikSlowo* e = FindEntry(Context().FormDictionary(), r, index);
    if (!e || e->SubRecords.Count() == 0) return;
    // The meaning is built from this copy, not from the dictionary's scratch entry, which changes
    // on the dictionary's next search.
    TTransSlownikSlowo entry(*e);
    const std::vector<TOdwolanie> refs = FormReferences(Context().FormIndex(), text);
    int category, wordClass;
    if (!refs.empty()) {
        category = refs.front().Code1;
        wordClass = WordClassOfNumber(category, S);
    } else {
        const std::string code = FirstCode(entry);
        category = TypeOfCode(code, S, false, false);
        wordClass = WordClassOfCode(code, S, false, false);
    }
    AddMeaning(kKindSurfaceForms, index, entry, r.Text, category, wordClass, kPriorityNeutral, r);
    asWritten = true;
}

// Gathers references for text from the form index and from the user's inflected words. For each
// reference's lemma it adds at most one user meaning, then either a main-dictionary meaning or,
// failing that, a form-dictionary meaning. All of these carry the reference's categories.
void TWypSlowoPl::LookUpIndex(std::string_view text, bool relaxed, bool& asWritten) {
    const int S = Context().SourceLanguage();
    const TKontekstTlumaczenia& d = Context();
    TTransSlownikOdwolan* index = d.FormIndex();
    const bool indexed = index && index->Lines;
    // The forms of the user's inflected words stand beside the index's.
    std::vector<TOdwolanie> userForms = d.UserFormReferences(text);
    // Nothing to consult: there is no loaded index and no user form.
    if (!indexed && userForms.empty()) return;
    // The widened search is used only on a relaxed pass that has found no meaning yet.
    const bool retry = relaxed && Meanings.Count() == 0;
    TZnajdzOpcje r = SearchOptions(text, relaxed, retry);
    std::vector<TOdwolanie> refs;
    if (indexed) {
        index->FindReferences(r);
        refs = CopyReferences(*index);
    }
    // A word the index knows already (the user added a dictionary word with
    // its forms) keeps its references once.
    std::erase_if(userForms, [&](const TOdwolanie& u) {
        return std::any_of(refs.begin(), refs.end(),
                           [&](const TOdwolanie& x) { return x.Lemma == u.Lemma && x.Code1 == u.Code1; });
    });
    // User forms go in front, so their meanings come before the index's for the same word.
    refs.insert(refs.begin(), std::make_move_iterator(userForms.begin()),
                std::make_move_iterator(userForms.end()));
    const int before = Meanings.Count();
    // A capital of its own (a sentence's first word, a heading) does not make
    // the word another one: Урок opening a sentence is the lemma урок, and
    // the main dictionary's caseless reading of the headword must not stand
    // beside the index's, lest the noun be read in every case.
    const std::string lowered = relaxed ? LowerCase1250(text) : std::string(text);
    for (const TOdwolanie& ref : refs) {
        const std::string& lemma = ref.Lemma;
        const int c1 = ref.Code1, c2 = ref.Code2;
        // A lemma equal to the text as written, or lower-cased on a relaxed pass, sets asWritten.
        // That later keeps LookUpMain from running, unless the look-up ends with no meaning at
        // all.
        if (SameWordFolded(lemma, text, S, false, S == kLangRussian) ||
            SameWordFolded(lemma, lowered, S, false, S == kLangRussian))
            asWritten = true;

        TZnajdzOpcje exact;
        InitSearchOptions(lemma, false, exact);
        int position = -1;
        if (TTransSlownikSlowo* e = FindEntry(d.UserDictionary(), exact, position)) {
            // Only the first sub-record that is inflected and whose word class is among those the
            // reference's category allows gives a meaning.
            for (int k = 0; k < e->SubRecords.Count(); ++k) {
                const TTransSlownikPodrekord* sub = e->SubRecords.GetItem(k);
                if (!sub->UserInfo.Formy) continue;
                if (!(WordClassSetOfNumber(c1, S) &
                      WordClassBit(WordClassOfCode(sub->Code, S, false, false))))
                    continue;
                TZnaczenie& m =
                    AddMeaning(kKindUser, position, *e, lemma, c1, WordClassOfNumber(c1, S), ref.Priority, r);
                m.SecondCategory = c2;
                break;
            }
        }

        TZnajdzOpcje plain;
        InitSearchOptions(lemma, false, plain);
        TTransSlownikSlowo* e = FindEntry(d.MainDictionary(), plain, position);
        // On strict passes an entry flagged LowPriorityName is treated like a miss, so the lemma
        // goes on to the form dictionary instead.
        if (e && e->SubRecords.Count() > 0 && (relaxed || !HasWordFlag(e->Categories, wf::LowPriorityName))) {
            const std::string code = FirstCode(*e);
            // This break leaves the loop over all references, not just this one; the meanings
            // already added stay.
            if (plain.GuessKinds != 0 && code == "90") break;
            // An entry whose first code is "888" takes the demoted priority instead of the
            // reference's.
            AddMeaning(kKindMain, position, *e, lemma, c1, WordClassOfNumber(c1, S),
                       code == "888" ? kPriorityDemoted : ref.Priority, r);
        } else {
            TZnajdzOpcje surface;
            InitSearchOptions(lemma, false, surface);
            TTransSlownikSlowo* f = FindEntry(d.FormDictionary(), surface, position);
            if (f && f->SubRecords.Count() > 0)
                AddMeaning(kKindSurfaceForms, position, *f, lemma, c1, WordClassOfNumber(c1, S), ref.Priority,
                           r);
        }
    }
    // Runs only when this pass added meanings. The recording keeps the options and the meaning
    // count at that moment, so that Replay calls TakeFoundEntry after the same number of meanings.
    if (Meanings.Count() > before) {
        if (recording_) {
            recording_->TookAnalysis = true;
            recording_->AnalysisAfter = Meanings.Count();
            recording_->Analysis = r;
        }
        TakeFoundEntry(r);
    }
}

// A direct main-dictionary hit is added at kPriorityDemoted. It runs only when the earlier
// look-ups found nothing, or found nothing spelt as written.
void TWypSlowoPl::LookUpMain(std::string_view text, bool relaxed) {
    const int S = Context().SourceLanguage();
    TZnajdzOpcje r = SearchOptions(text, relaxed, false);
    int index = -1;
    TTransSlownikSlowo* e = FindEntry(Context().MainDictionary(), r, index);
    if (!e || e->SubRecords.Count() == 0) return;
    // Strict passes skip entries flagged LowPriorityName.
    if (!relaxed && HasWordFlag(e->Categories, wf::LowPriorityName)) return;
    const std::string code = FirstCode(*e);
    AddMeaning(kKindMain, index, *e, r.Text, TypeOfCode(code, S, false, false),
               WordClassOfCode(code, S, false, false), kPriorityDemoted, r);
}

// When the first meaning is a first name and either the word opens the sentence or the entry is
// flagged LowPriorityName, that meaning is demoted and the lower-cased spelling is looked up too.
// For example, sentence-initial Роза read as a name is first-upper, so роза is searched as well.
void TWypSlowoPl::LookUpFirstName(bool relaxed) {
    if (Meanings.Count() == 0) return;
    TZnaczenie& first = Meanings.Item(0);
    if (!SentenceStart && !HasWordFlag(first.Entry.Categories, wf::LowPriorityName)) return;
    const TCechySlowa& f = first.Entry.Categories;
    if (!HasWordFlag(f, wf::FirstName) && !HasWordFlag(f, wf::MaleFirstName) &&
        !HasWordFlag(f, wf::FemaleFirstName))
        return;
    const std::string text = Text;
    const int style = DetectCaseStyle(text);
    if (style != kCaseAllUpper && style != kCaseFirstUpper) return;
    first.Priority = kPriorityDemoted;
    // An all-capital word is lowered whole; a first-upper word only loses its initial capital for
    // the search.
    const std::string lower = style == kCaseAllUpper ? LowerCase1250(text) : LowerFirstChar(text);
    const int before = Meanings.Count();
    // The call passes lookUpOnly so it does not recurse into this method or order the meanings.
    // Because meanings already exist, it also bypasses the kept look-ups.
    LookUp(lower, relaxed, true);
    // This overrides whatever Text the inner look-up took from its headword, and uses full lower
    // case whenever that look-up added any meaning.
    Text = Meanings.Count() > before ? LowerCase1250(text) : text;
}

// The order is user dictionary, then form dictionary, then the index only if the form dictionary
// added nothing, then the main dictionary only if nothing was found or nothing matched as written.
// So a user hit plus a matching index lemma never reaches LookUpMain.
void TWypSlowoPl::LookUpDictionaries(std::string_view text, bool relaxed) {
    bool asWritten = false;
    LookUpUser(text, relaxed, asWritten);
    const int afterUser = Meanings.Count();
    LookUpSurface(text, relaxed, asWritten);
    if (Meanings.Count() == afterUser) LookUpIndex(text, relaxed, asWritten);
    if (Meanings.Count() == 0 || !asWritten) LookUpMain(text, relaxed);
}

void TWypSlowoPl::Replay(const TPamiecWyszukan::TWynik& kept) {
    // In the order the look-up did it: the case is noted before the first
    // meaning is added, the analysis taken after the meanings it covers.
    if (casePending_ && !kept.Meanings.empty()) {
        casePending_ = false;
        NoteFoundCase(kept.FirstFound);
    }
    for (std::size_t i = 0; i < kept.Meanings.size(); ++i) {
        // AnalysisAfter is the meaning count when the analysis was taken. Kept results start from
        // an empty list, so a value of 2 means just before the third kept meaning is added.
        if (kept.TookAnalysis && static_cast<int>(i) == kept.AnalysisAfter) TakeFoundEntry(kept.Analysis);
        Meanings.Item(Meanings.Add()).Assign(*kept.Meanings[i]);
    }
    // An analysis taken after the last meaning has no loop step that reaches it, so it is taken
    // here.
    if (kept.TookAnalysis && static_cast<std::size_t>(kept.AnalysisAfter) == kept.Meanings.size())
        TakeFoundEntry(kept.Analysis);
}

bool TWypSlowoPl::LookUp(std::string_view textIn, bool relaxed, bool lookUpOnly) {
    const std::string text(textIn); // may be our own Text, which the look-up changes
    // Case is noted only on relaxed look-ups, at the first meaning they add.
    casePending_ = relaxed;
    searched_ = text;
    // A word that has no meaning yet reads what an earlier word of the same
    // form found, as long as the dictionaries' lines are as they were then.
    const TKontekstTlumaczenia& d = Context();
    // Caching applies only to a word with no meaning yet, so a kept result is always replayed onto
    // an empty list.
    if (Meanings.Count() == 0 && d.MainDictionary()) {
        const TZnajdzOpcje o = SearchOptions(text, relaxed, false);
        // The key is the text, a NUL separator, a byte packing relaxed with the three case
        // options, and the low and high bytes of Options. Two look-ups share a result only when
        // all of these are equal.
        std::string key = text;
        key += '\0';
        key +=
            static_cast<char>(relaxed | o.IgnoreFirstCase << 1 | o.CapitalInitial << 2 | o.AllCapitals << 3);
        key += static_cast<char>(o.Options & 0xFF);
        key += static_cast<char>(o.Options >> 8);
        TPamiecWyszukan& kept = d.KeptLookUps();
        if (const TPamiecWyszukan::TWynik* found = kept.Find(key, d.LookUpState())) {
            Replay(*found);
        } else {
            TPamiecWyszukan::TWynik result;
            // recording_ points at the local result only while the dictionaries are searched, and
            // it is reset before the result is moved into the store.
            recording_ = &result;
            LookUpDictionaries(text, relaxed);
            recording_ = nullptr;
            for (int i = 0; i < Meanings.Count(); ++i) {
                result.Meanings.push_back(std::make_unique<TZnaczenie>());
                result.Meanings.back()->Assign(std::as_const(Meanings).Item(i));
                // Only read from here on: the words that take these meanings
                // share their sub-records until one of them changes one.
                result.Meanings.back()->Entry.SubRecords.Freeze();
            }
            kept.Keep(std::move(key), std::move(result));
        }
    } else {
        LookUpDictionaries(text, relaxed);
    }
    casePending_ = false;
    // Runs only for a Russian source and never inside the inner call that LookUpFirstName itself
    // makes.
    if (Context().RussianSource() && !lookUpOnly) LookUpFirstName(relaxed);
    if (Meanings.Count() > 0 && !lookUpOnly) {
        AddParticipleReadings();
        OrderMeanings();
        ReadMeaningsGrammar();
    }
    return Meanings.Count() > 0;
}

// Polish source only. Only the first table row whose ending Text carries, with some stem before
// it, is used. If a meaning already has that row's category, nothing is added; otherwise the
// ending is replaced and each matching form reference of the new word found in the main dictionary
// adds a meaning.
void TWypSlowoPl::AddParticipleReadings() {
    if (!Context().PolishSource()) return;
    const int S = Context().SourceLanguage();
    for (const TWierszImieslowu& row : ParticipleTable()) {
        if (!EndsWith(Text, row.Ending) || Text.size() == row.Ending.size()) continue;
        bool has = false;
        for (int i = 0; i < Meanings.Count() && !has; ++i) has = Meanings.Item(i).Category == row.Category;
        if (has) return;
        const std::string changed =
            Text.substr(0, Text.size() - row.Ending.size()) + std::string(row.Replacement);
        for (const TOdwolanie& ref : FormReferences(Context().FormIndex(), changed)) {
            if (ref.Code1 != row.IndexCode) continue;
            TZnajdzOpcje exact;
            InitSearchOptions(ref.Lemma, false, exact);
            int position = -1;
            TTransSlownikSlowo* e = FindEntry(Context().MainDictionary(), exact, position);
            // A hit under a spelling other than the reference's lemma is rejected.
            if (!e || exact.Text != ref.Lemma) continue;
            AddMeaning(kKindMain, position, *e, ref.Lemma, row.Category, WordClassOfNumber(row.Category, S),
                       ref.Priority, exact);
        }
        return;
    }
}

// ---- ordering ----

void TWypSlowoPl::SortMeanings() {
    // Four stable rules run one after another. Every rule after the first swaps only meanings of
    // equal priority, so the priority order set by the first rule stands.
    const int S = Context().SourceLanguage();
    auto user = [&](int i) { return Meanings.Item(i).IsFromUserDictionary(); };
    auto priority = [&](int i) { return Meanings.Item(i).Priority; };
    auto category = [&](int i) { return Meanings.Item(i).Category; };
    auto lemmaIsText = [&](int i) {
        return SameWordFolded(Meanings.Item(i).Lemma, Text, S, false, S == kLangRussian);
    };
    // For a Russian source the text's accents are folded before its ending is compared.
    const std::string folded = S == kLangRussian ? FoldAccents(Text, S, false) : Text;
    static const char* const ikEndings[] = {"iki", "yki", "ike", "yke", "iku", "yku"};
    const bool ikText = std::any_of(std::begin(ikEndings), std::end(ikEndings),
                                    [&](const char* e) { return EndsWith(folded, e); });
    auto lemmaEnds = [&](int i, std::initializer_list<const char*> ends) {
        const std::string l =
            S == kLangRussian ? FoldAccents(Meanings.Item(i).Lemma, S, false) : Meanings.Item(i).Lemma;
        return std::any_of(ends.begin(), ends.end(), [&](const char* e) { return EndsWith(l, e); });
    };
    auto isAdjective = [](int c) { return cat::AdjectiveForms.Has(c); };
    auto isRussianVerbal = [](int c) {
        return cat::RussianActiveParticiples.Has(c) || cat::RussianPassiveParticiples.Has(c);
    };

    using TSwap = std::function<bool(int, int)>;
    // Each rule tells whether meaning a, standing just before b, must go behind it. Rule one puts
    // user meanings first, then higher priority first. Rule two puts a lemma equal to the text
    // first among equals. Rule three, for Polish, puts a noun before a verbal noun and an
    // adjective before a participle. Rule four, for Russian non-user meanings, puts an adjective
    // before a participle, and for text in those endings a lemma in -ika before one in -ik.
    const std::vector<TSwap> rules = {
        [&](int a, int b) { return !user(a) && (user(b) || priority(b) > priority(a)); },
        [&](int a, int b) {
            return priority(a) == priority(b) && !user(a) && !lemmaIsText(a) && lemmaIsText(b);
        },
        [&](int a, int b) {
            if (S != kLangPolish || priority(a) != priority(b)) return false;
            return (cat::VerbalNouns.Has(category(a)) && IsNounCategory(category(b))) ||
                   (cat::Participles.Has(category(a)) && isAdjective(category(b)));
        },
        [&](int a, int b) {
            if (S != kLangRussian || priority(a) != priority(b) || user(a) || user(b)) return false;
            if (isRussianVerbal(category(a)) && isAdjective(category(b))) return true;
            // The lemma ending decides only between readings that the
            // categories leave in either order; otherwise the two tests could
            // pull a pair back and forth for ever.
            if (isAdjective(category(a)) && isRussianVerbal(category(b))) return false;
            return ikText && lemmaEnds(a, {"ik", "yk"}) && lemmaEnds(b, {"ika", "yka"});
        },
    };
    for (const TSwap& mustSwap : rules) {
        // One insertion pass per rule: each meaning moves back past the
        // neighbours it must precede. A meaning never passes one it need not,
        // so equal meanings keep their order, and the pass ends after at
        // most Count * Count steps whatever the rule says.
        for (int i = 1; i < Meanings.Count(); ++i)
            for (int j = i; j > 0 && mustSwap(j - 1, j); --j) Meanings.Move(j, j - 1);
    }
}

// Each entry is cleaned and phrase entries are recast, then the list is sorted. After that, user
// meanings that do not fit the profile rotate to the back, a list whose readings are all in the
// plural set may pull one entry forward, and Flags gathers every entry's categories.
void TWypSlowoPl::OrderMeanings() {
    // The entry preparation below drops senses.
    Senses.clear();
    const int S = Context().SourceLanguage(), T = Context().TargetLanguage();
    for (int i = 0; i < Meanings.Count(); ++i) {
        TZnaczenie& m = Meanings.Item(i);
        m.Entry.RemoveExcludedSenses();
        m.Entry.RemoveSpecialCodes(S);
        m.Entry.FillMissingCodes(S, T);
        const std::string code = FirstCode(m.Entry);
        // An entry whose first code starts with "77", or a multi-word text whose entry has no code
        // left, becomes a phrase with that class's default category.
        if (code.rfind("77", 0) == 0 || (code.empty() && Text.find(' ') != std::string::npos)) {
            m.WordClass = kClassPhrase;
            m.Category = DefaultTypeOfWordClass(kClassPhrase, S, false);
        }
    }
    // Sorting needs at least two meanings.
    if (Meanings.Count() >= 2) SortMeanings();

    // Capped at Count moves, so a list in which every user meaning fails the profile is rotated
    // through once and then left, instead of looping for ever.
    for (int moves = 0; moves < Meanings.Count(); ++moves) {
        if (!Meanings.Item(0).IsFromUserDictionary() || FitsProfile(0)) break;
        Meanings.Move(0, Meanings.Count());
    }

    static const ByteSet plural{8, 11, 12, 40, 41, 42, 43, 49, 55, 56, 57, 185, 186, 187, 188};
    // Only non-user meanings are checked; a category outside 0 to 255 cannot be in the byte set
    // and so counts as not in it.
    bool allPlural = true, anyOther = false;
    for (int i = 0; i < Meanings.Count(); ++i) {
        const TZnaczenie& m = Meanings.Item(i);
        if (m.IsFromUserDictionary()) continue;
        anyOther = true;
        if (m.Category < 0 || m.Category > 255 || !plural.Has(static_cast<unsigned char>(m.Category)))
            allPlural = false;
    }
    // Only the first non-user meaning whose first code is in the angle list moves, to the start of
    // its run of non-user meanings with the same priority. For example, from [user, main p, main p
    // with a listed code] that meaning moves from index 2 to index 1.
    if (anyOther && allPlural) {
        for (int j = 0; j < Meanings.Count(); ++j) {
            const TZnaczenie& m = Meanings.Item(j);
            if (m.IsFromUserDictionary() || m.Entry.SubRecords.Count() == 0) continue;
            if (!InAngleList(FirstCode(m.Entry), "<47><48><49><%47><%48><%49>", false, false)) continue;
            int to = j;
            while (to > 0 && !Meanings.Item(to - 1).IsFromUserDictionary() &&
                   Meanings.Item(to - 1).Priority == m.Priority)
                --to;
            if (to < j) Meanings.Move(j, to);
            break;
        }
    }

    // Flags is OR-ed, so this only adds bits; bits it already held stay set.
    for (int i = 0; i < Meanings.Count(); ++i) Flags |= Meanings.Item(i).Entry.Categories;
}

} // namespace pramik2
