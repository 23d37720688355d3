// SPDX-License-Identifier: GPL-3.0-or-later
// Word formation for Polish words the dictionaries do not hold.
//
// A word without readings that derives regularly from a dictionary word
// (adjectives in -owy, -cyjny, -yczny, -rski, -ncki; nouns in -ość;
// comparatives and superlatives; adverbs; diminutives) takes the readings of
// its base with the category of its written form and keeps its written text
// for output. The mobile person endings (gdzieście, tyś) and the detached
// conditional particle (ja bym zrobił) are moved onto their verb.
//
// The endings are Polish: a Russian source is never derived with them.
#include "engine/rules/RegulyZnaczen.h"
#include "morphology/untZdrobnieniaPl.h"

#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untZnajdzOpcje.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pramik2 {

namespace {

using namespace pramik2::literals;

// An empty ending matches any text. An ending longer than the text never matches, which the size
// test checks before substr is reached.
bool EndsIn(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// The text without its last n characters.
std::string Cut(std::string_view text, std::size_t n) {
    // Asking for more characters than the text has gives an empty string rather than an error.
    // Cut("kot", 5) is "", and Cut("kotek", 2) is "kot".
    return std::string(text.substr(0, text.size() >= n ? text.size() - n : 0));
}

// The first pair of list ("old=new,...") whose old part ends text, applied;
// text unchanged when none does.
std::string MapEnding(std::string_view text, std::string_view list) {
    // Pairs are tried in list order and the first whose old part ends the text wins, so a longer
    // ending must come before a shorter one it contains: "ściej=sto" before "ej=e" turns
    // "częściej" into "często", not "częście". An item without '=' is skipped, and an empty new
    // part deletes the ending ("ecz="). The loop stops once start passes the end, one past the
    // last comma.
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view item = list.substr(start, end - start);
        const std::size_t eq = item.find('=');
        if (eq != std::string_view::npos) {
            const std::string_view from = item.substr(0, eq);
            if (EndsIn(text, from)) return Cut(text, from.size()) + std::string(item.substr(eq + 1));
        }
        start = end + 1;
    }
    return std::string(text);
}

// Readings that include the nominative singular.
const ByteSet& NominativeReadings() {
    // Built once on the first call and shared by every caller. The codes are tested both against
    // TOdwolanie::Code1 in FindBaseNoun and against meaning categories in HasMeaningOfCategory.
    static const ByteSet s = [] {
        ByteSet r{1, 44, 51, 52, 53, 58, 59, 181};
        r.AddRange(14, 21);
        return r;
    }();
    return s;
}

// Built once like NominativeReadings. It is the reading set used for a masculine base looked up
// from its genitive, as in FindReplacedBase and the "+a"/"+u" attempts of FindEkBase.
const ByteSet& GenitiveSingularReadings() {
    static const ByteSet s = [] {
        ByteSet r{2, 40, 44, 45, 46, 182};
        r.AddRange(14, 16);
        r.AddRange(22, 32);
        return r;
    }();
    return s;
}

// A plain brace-initialised set. FindEkBase uses it for the bare stem of genders 3 and 4.
const ByteSet& GenitivePluralReadings() {
    static const ByteSet s{16, 26, 27, 29, 41, 42, 43, 45, 49, 51, 52, 53, 55, 68, 69, 71};
    return s;
}

// Builds a ByteSet from gender numbers. Callers intersect it with an allowed set, and an empty
// result makes FindBaseNoun return at once.
ByteSet Genders(std::initializer_list<int> g) {
    ByteSet s;
    for (int x : g) s.Add(x);
    return s;
}

// An ending of a written form and the category code that form gets when a derivation through it
// succeeds.
struct TKoncowka {
    std::string Ending;
    int Category;
};

// The text a word is analysed as; the working state of one derivation.
class TProba {
  public:
    // The written text is captured here, before any AnalyseAs replaces Text. Restore and
    // KeepWritten rely on it, so a TProba must be made before the first trial analysis.
    TProba(TRegulyZnaczen& u, int i) : u_(u), i_(i), written_(u.Word(i).Text) {}

    TCustomWypSlowo& W() { return u_.Word(i_); }
    const std::string& Written() const { return written_; }

    // Looks the word up as text and chooses its meaning; true when it has
    // readings.
    bool AnalyseAs(std::string_view text) {
        // When readings come back, the word's meaning is chosen at once, so callers can test
        // Word(i).Category or SelectMeaningOfClass right after. With no readings the word is left
        // holding the trial text until Restore.
        TCustomWypSlowo& w = W();
        const std::string keep(text);
        if (keep == w.Text) w.Text.clear();
        w.SetTextAndAnalyse(keep);
        if (w.Meanings.Count() > 0) u_.ChooseWordMeaning(i_);
        return w.Meanings.Count() > 0;
    }
    // The word as it was before the attempt: its written text analysed.
    void Restore() {
        TCustomWypSlowo& w = W();
        // Nothing is analysed again when the word already holds its written text with no readings,
        // the state a candidate starts in.
        if (w.Text == written_ && w.Meanings.Count() == 0) return;
        w.Text.clear();
        w.SetTextAndAnalyse(written_);
    }
    // The word keeps its base's readings and is written as in the source.
    void KeepWritten() { W().SetText(written_); }

    // Looks at every meaning, not only the chosen one. A base counts when any of its readings is
    // in the set, even if ChooseWordMeaning picked another.
    bool HasMeaningOfCategory(const ByteSet& set) {
        TCustomWypSlowo& w = W();
        for (int k = 0; k < w.Meanings.Count(); ++k)
            if (set.Has(w.Meanings.Item(k).Category)) return true;
        return false;
    }

  private:
    TRegulyZnaczen& u_;
    int i_;
    std::string written_;
};

// A word that word formation may derive: no readings, not kept as written
// by the capital retry, and a word of letters.
bool IsCandidate(TRegulyZnaczen& u, int i) {
    // Words with readings, words marked untranslated, untranslatable or not emitted, and empty
    // words are left to other rules. Every Derive method filters on this first.
    if (!u.ValidWord(i)) return false;
    TCustomWypSlowo& w = u.Word(i);
    if (w.Meanings.Count() > 0 || w.HasFlag(wf::Untranslated) || !w.Translatable || !w.Emitted ||
        w.Text.empty())
        return false;
    // The test is per byte, against the context's letter table. A digit, a hyphen or an apostrophe
    // anywhere rejects the word.
    const TKontekstTlumaczenia& c = u.WordList.Context();
    // Letters only: a new analysis of a text with other characters could
    // split the word again.
    for (unsigned char ch : w.Text)
        if (!c.IsLetter(ch)) return false;
    return true;
}

// A derived adjective rendered by its base noun in the genitive.
void SucceedAsAdjectiveOfNoun(TProba& p, int category) {
    // The word keeps the base noun's readings but gets the adjective's category from the ending
    // table. AltWordClass and the flag record that it is really a noun. KeepWritten comes last, so
    // the output text is the source word again.
    TCustomWypSlowo& w = p.W();
    w.SetCategory(category);
    w.AltWordClass = kClassNoun;
    w.IncludeFlag(wf::AdjectiveFromNoun);
    p.KeepWritten();
}

// Runs only for a Russian target. It walks the whole list, so words flagged by an earlier pass get
// the genitive override again, which is harmless because the value is the same.
void GenitiveForAdjectivesOfNouns(TRegulyZnaczen& u) {
    if (u.TargetLang() != kLangRussian) return;
    for (int i = 0; i < u.WordList.Count(); ++i)
        if (u.Word(i).HasFlag(wf::AdjectiveFromNoun)) u.Word(i).CaseOverride = TPrzypadek::Genitive;
}

// ---- diminutives ----

// The base found for a diminutive: the index references kept and the genders
// their entries have.
struct TBaza {
    // References to the index entries whose lemma passed the noun and gender tests.
    // DeriveDiminutives looks the word up by the lemma of the first one.
    std::vector<TOdwolanie> References;
    // The union of the genders over every kept reference's noun subrecords. DeriveDiminutives
    // picks the lowest of them.
    ByteSet Genders;
    bool Found() const { return !References.empty(); }
};

// The base text sought in the word-form index among the readings of set:
// references whose lemma is a main-dictionary noun of an allowed gender.
TBaza FindBaseNoun(TRegulyZnaczen& u, int i, std::string_view text, const ByteSet& set,
                   const ByteSet& allowed) {
    // An empty text or an empty allowed set returns an empty base without touching the
    // dictionaries. A missing or empty index or main dictionary does the same.
    TBaza b;
    if (allowed.Empty() || text.empty()) return b;
    TKontekstTlumaczenia& c = u.WordList.Context();
    TTransSlownikOdwolan* index = c.FormIndex();
    TTransSlownikGlowny* main = c.MainDictionary();
    if (!index || index->Count() == 0 || !main || main->Count() == 0) return b;
    TZnajdzOpcje r;
    SearchOptionsFromSettings(text, u.Word(i).SentenceStart, c.Settings, r);
    // References are copied out of the index into a local vector, skipping null entries, before
    // the main dictionary is searched for each lemma.
    if (!index->FindReferences(r)) return b;
    const std::vector<TOdwolanie> refs = [&] {
        std::vector<TOdwolanie> v;
        for (const auto& ref : index->References.Items)
            if (ref) v.push_back(*ref);
        return v;
    }();
    const int S = u.SourceLang();
    for (const TOdwolanie& ref : refs) {
        if (!set.Has(ref.Code1)) continue;
        TZnajdzOpcje e;
        InitSearchOptions(ref.Lemma, false, e);
        // Only an exact hit on the lemma counts: e.Text must equal the lemma, so a nearest entry
        // returned by Find is refused.
        if (!main->Find(e) || e.Text != ref.Lemma) continue;
        const TTransSlownikSlowo& entry = main->GetEntry(e.Index);
        bool kept = false;
        for (int k = 0; k < entry.SubRecords.Count(); ++k) {
            const TTransSlownikPodrekord* s = entry.SubRecords.GetItem(k);
            if (!s || WordClassOfCode(s->Code, S, true, true) != kClassNoun) continue;
            const int g = ToStored(GenderOfCode(s->Code, S, true));
            if (g < 0 || !allowed.Has(g)) continue;
            b.Genders.Add(g);
            kept = true;
        }
        if (kept) b.References.push_back(ref);
    }
    return b;
}

// The stem and four diminutive spellings of it are compared with each table entry. The first entry
// that matches decides the result, whether or not its base is then found in the dictionaries. The
// base is sought as a nominative of any gender.
TBaza FindIrregularDiminutive(TRegulyZnaczen& u, int i, std::string_view stem) {
    const std::string s(stem);
    for (const auto& [diminutive, base] : IrregularDiminutives())
        for (const std::string& form : {s, s + "k", s + "ek", s + "ka", s + "ko"})
            if (form == diminutive)
                return FindBaseNoun(u, i, base, NominativeReadings(), Genders({0, 1, 2, 3, 4}));
    return {};
}

// text ends in `suffix`; each replacement is tried with the genitive
// singular readings of a masculine base.
TBaza FindReplacedBase(TRegulyZnaczen& u, int i, std::string_view text, std::string_view suffix,
                       std::initializer_list<std::string_view> replacements) {
    // "koszyk" through FindYkBase gives the stem "kosz" and tries "kosza", then "koszu", each as a
    // genitive singular of gender 0, 1 or 2. The first replacement that finds a base wins.
    if (!EndsIn(text, suffix)) return {};
    const std::string stem = Cut(text, suffix.size());
    for (std::string_view r : replacements) {
        TBaza b = FindBaseNoun(u, i, stem + std::string(r), GenitiveSingularReadings(), Genders({0, 1, 2}));
        if (b.Found()) return b;
    }
    return {};
}

// The restricted form drops the soft "ia" and "iu" tries. It is used after a consonant
// alternation, where the stem has already been changed.
TBaza FindIkBase(TRegulyZnaczen& u, int i, std::string_view text, bool restricted) {
    if (restricted) return FindReplacedBase(u, i, text, "ik", {"a", "u"});
    return FindReplacedBase(u, i, text, "ik", {"a", "u", "ia", "iu"});
}

TBaza FindYkBase(TRegulyZnaczen& u, int i, std::string_view text) {
    return FindReplacedBase(u, i, text, "yk", {"a", "u"});
}

// Two letters are cut for "-ek", otherwise one for "-k", so "domek" and "domk" both give "dom".
// The attempts run in table order, each limited to allowed. An attempt whose genders do not meet
// allowed finds nothing, so for example a -ko word tries only its gender 3 and 4 rows.
TBaza FindEkBase(TRegulyZnaczen& u, int i, std::string_view text, const ByteSet& allowed) {
    std::string stem;
    if (EndsIn(text, "ek"))
        stem = Cut(text, 2);
    else if (EndsIn(text, "k"))
        stem = Cut(text, 1);
    else
        return {};
    if (stem.empty()) return {};
    const struct {
        const char* Ending;
        std::initializer_list<int> Genders;
        const ByteSet& Readings;
    } attempts[] = {
        {"", {3, 4}, GenitivePluralReadings()},       {"", {0, 1, 2}, NominativeReadings()},
        {"a", {0, 1, 2}, GenitiveSingularReadings()}, {"a", {3}, NominativeReadings()},
        {"u", {0, 1, 2}, GenitiveSingularReadings()}, {"o", {4}, NominativeReadings()},
    };
    for (const auto& a : attempts) {
        const ByteSet genders = Genders(a.Genders) & allowed;
        TBaza b = FindBaseNoun(u, i, stem + a.Ending, a.Readings, genders);
        if (b.Found()) return b;
    }
    return {};
}

// The stem with the first alternation of list that ends it applied, or
// empty when none does.
std::string Alternated(std::string_view stem, std::string_view list) {
    // Empty means no alternation in the list ends the stem. Callers treat that as a failed attempt
    // without any lookup.
    const std::string r = MapEnding(stem, list);
    return r == stem ? std::string() : r;
}

// Order of attempts: the irregular table, then the -ik, -yk and -ek routes by the ending of work
// (stem plus "k"), and finally the -ka/-ko route. Each route first tries the plain stem, then
// stems with consonant alternations undone.
TBaza FindDiminutiveBase(TRegulyZnaczen& u, int i, std::string_view written, std::string_view work,
                         std::string_view stem) {
    TBaza b = FindIrregularDiminutive(u, i, stem);
    if (b.Found()) return b;
    const ByteSet all = Genders({0, 1, 2, 3, 4});
    // Applies the first matching alternation to base, appends add and hands the result to find.
    // "kożusz" with "sz=ch" and "ek" becomes "kożuchek", which FindEkBase cuts back to "kożuch".
    auto alternate = [&](std::string_view base, std::string_view list, std::string_view add, auto find) {
        const std::string a = Alternated(base, list);
        return a.empty() ? TBaza{} : find(a + std::string(add));
    };
    if (EndsIn(work, "ik")) {
        b = FindIkBase(u, i, work, false);
        const std::string base = Cut(work, 2);
        auto ik = [&](const std::string& t) { return FindIkBase(u, i, t, true); };
        if (!b.Found()) b = alternate(base, "śc=st,c=t,źdz=zd,dz=d,l=ł"_cp, "ik", ik);
        if (!b.Found()) b = alternate(base, "śc=śt,źdz=źd"_cp, "ik", ik);
        return b;
    }
    if (EndsIn(work, "yk")) {
        b = FindYkBase(u, i, work);
        auto yk = [&](const std::string& t) { return FindYkBase(u, i, t); };
        if (!b.Found()) b = alternate(Cut(work, 2), "rz=r,cz=c", "yk", yk);
        return b;
    }
    // genders is copied into the returned lambda, because the referenced ByteSet parameter ends
    // with the outer call while the inner lambda runs later inside alternate.
    auto ek = [&](const ByteSet& genders) {
        return [&u, i, genders](const std::string& t) { return FindEkBase(u, i, t, genders); };
    };
    if (EndsIn(work, "ek")) {
        b = FindEkBase(u, i, work, all);
        const std::string base = Cut(work, 2);
        // The lists are tried in order until one finds a base. "ecz=" removes the syllable, for a
        // stem that only has "ecz" before the diminutive ending.
        static const std::string kLists[] = {"tew=tw,cz=k,ż=g,sz=ch"_cp, "cz=c,ż=h"_cp, "ecz="};
        for (const std::string& list : kLists) {
            if (b.Found()) break;
            b = alternate(base, list, "ek", ek(all));
        }
        return b;
    }
    // A -ka or -ko word: the written ending says which genders it can have.
    ByteSet allowed = all;
    // Tested on the whole written word, not on work. "kę", "ką" and "ce" allow only gender 3, and
    // "ko" allows genders 3 and 4. Any other ending keeps all five.
    if (EndsIn(written, "kowi"))
        allowed = Genders({0, 1, 2});
    else if (EndsIn(written, "ki"))
        allowed = Genders({0, 1, 2, 3});
    else if (EndsIn(written, "ku") || EndsIn(written, "kiem"))
        allowed = Genders({0, 1, 2, 4});
    else if (EndsIn(written, "kę"_cp) || EndsIn(written, "ką"_cp) || EndsIn(written, "ce"))
        allowed = Genders({3});
    else if (EndsIn(written, "ko"))
        allowed = Genders({3, 4});
    // Here work ends in "k" but not "ek", so FindEkBase cuts one letter. The last fallback undoes
    // "ecz" with "ek" and all genders, because that route has already left the -ka/-ko shape.
    b = FindEkBase(u, i, work, allowed);
    const std::string base = Cut(work, 1);
    if (!b.Found()) b = alternate(base, "tew=tw,cz=k,ż=g,sz=ch"_cp, "k", ek(allowed));
    if (!b.Found()) b = alternate(base, "cz=c,ż=h"_cp, "k", ek(allowed));
    if (!b.Found()) b = alternate(base, "ecz=", "ek", ek(all));
    return b;
}

// ---- the conditional particle and the mobile person endings ----

// The category a verb form takes with the detached particle; 0 for none.
int CategoryWithParticle(std::string_view particle, int c) {
    // A linear table lookup keyed on the exact particle text and the verb's category code. A pair
    // not in the table gives 0, which callers read as no change.
    static const struct {
        std::string Particle;
        int From;
        int To;
    } kRows[] = {
        {"bym", 114, 123},      {"bym", 115, 124},       {"bym", 116, 123},       {"byś"_cp, 114, 125},
        {"byś"_cp, 115, 126},   {"byś"_cp, 116, 125},    {"by", 114, 127},        {"by", 115, 128},
        {"by", 116, 129},       {"by", 121, 134},        {"by", 122, 135},        {"byśmy"_cp, 121, 130},
        {"byśmy"_cp, 122, 131}, {"byście"_cp, 121, 132}, {"byście"_cp, 122, 133},
    };
    for (const auto& r : kRows)
        if (particle == r.Particle && c == r.From) return r.To;
    return 0;
}

// Gives the verb at v and its meanings the category the particle makes;
// whether anything changed.
bool AttachParticleToVerb(TRegulyZnaczen& u, std::string_view particle, int v) {
    // Every meaning and the word's own category are recoded independently. The result is true when
    // at least one of them changed, so a verb with none of the listed codes keeps the particle
    // separate.
    if (!u.ValidWord(v)) return false;
    TCustomWypSlowo& w = u.Word(v);
    bool changed = false;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        TZnaczenie& m = w.Meanings.Item(k);
        if (const int to = CategoryWithParticle(particle, m.Category)) {
            m.Category = to;
            changed = true;
        }
    }
    if (const int to = CategoryWithParticle(particle, w.Category)) {
        w.Category = to;
        changed = true;
    }
    return changed;
}

// Only the first byte is checked, so any text starting with one of these marks counts, whatever
// follows.
bool IsPunctuation(TRegulyZnaczen& u, int i) {
    const std::string& t = u.Word(i).Text;
    return !t.empty() && std::string_view(",;:.!?()\"-").find(t.front()) != std::string_view::npos;
}

// An exact comparison. IsPunctuation also accepts a comma, and NextVerbInStretch uses this to tell
// commas from other marks.
bool IsComma(TRegulyZnaczen& u, int i) {
    return u.Word(i).Text == ",";
}

// The next verb of the clause of word i; -1 when none. A stretch set off by
// commas that holds no verb (an address or an aside: "Gdzieście, chłopcy,
// byli?") is passed over; any other punctuation mark ends the search, so a
// verb of the next clause never takes the ending.
int NextVerbInStretch(TRegulyZnaczen& u, int i) {
    // Trace of "Gdzieście, chłopcy, byli?": the comma after the word starts a scan, "chłopcy" is
    // passed, and the second comma is the close, so k jumps there and the next word "byli" is
    // returned. Two adjacent commas, or a stretch ending in another mark, return -1.
    for (int k = i + 1; u.ValidWord(k); ++k) {
        if (!IsPunctuation(u, k)) {
            if (u.Word(k).WordClass == kClassVerb) return k;
            continue;
        }
        if (!IsComma(u, k)) return -1;
        int close = k + 1;
        while (u.ValidWord(close) && !IsPunctuation(u, close) && u.Word(close).WordClass != kClassVerb)
            ++close;
        if (!u.ValidWord(close) || !IsComma(u, close) || close == k + 1) return -1;
        k = close;
    }
    return -1;
}

// The stretch of word i between punctuation marks holds one of list.
bool StretchHasWord(TRegulyZnaczen& u, int i, std::string_view list) {
    // Grows first and last outwards from i until punctuation or the list's edge. Word i itself is
    // tested too.
    int first = i, last = i;
    while (u.ValidWord(first - 1) && !IsPunctuation(u, first - 1)) --first;
    while (u.ValidWord(last + 1) && !IsPunctuation(u, last + 1)) ++last;
    for (int k = first; k <= last; ++k)
        if (u.Word(k).TextInList(list)) return true;
    return false;
}

} // namespace

// Only the first ending the word carries is tried, and break ends the word's turn whether or not a
// base was found. "stołowy" tries "stoła" as a noun whose chosen category is in kNounReadings.
// "miłościowy" tries "miłość" for a noun in -ość. Failing both, it tries stem plus "u" with a
// genitive meaning.
void TRegulyZnaczen::DeriveOwyAdjectives() {
    static const TKoncowka kOwy[] = {{"owy", 81},   {"owa", 82},   {"owe", 83},    {"owego", 84},
                                     {"owej", 85},  {"owemu", 86}, {"ową"_cp, 87}, {"owym", 88},
                                     {"owych", 89}, {"owymi", 90}};
    static const ByteSet kNounReadings = [] {
        ByteSet s{1, 2, 15, 16, 30, 32, 40};
        s.AddRange(19, 28);
        return s;
    }();
    static const ByteSet kGenitive{2, 19, 46};
    static const ByteSet kOsc{17};
    if (SourceLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsCandidate(*this, i)) continue;
        TProba p(*this, i);
        for (const TKoncowka& e : kOwy) {
            if (!EndsIn(p.Written(), e.Ending) || p.Written().size() <= e.Ending.size()) continue;
            const std::string stem = Cut(p.Written(), e.Ending.size());
            bool ok = p.AnalyseAs(stem + "a") && kNounReadings.Has(Word(i).Category);
            if (!ok && EndsIn(stem + "a", "ścia"_cp)) {
                ok = p.AnalyseAs(Cut(stem, 3) + std::string("ść"_cp)) && p.HasMeaningOfCategory(kOsc);
                if (!ok) p.Restore();
            }
            if (!ok) {
                ok = p.AnalyseAs(stem + "u") && p.HasMeaningOfCategory(kGenitive);
                if (!ok) p.Restore();
            }
            if (ok) SucceedAsAdjectiveOfNoun(p, e.Category);
            break;
        }
    }
    GenitiveForAdjectivesOfNouns(*this);
}

// Rows are tried in order and stop once the word has meanings, which only a success leaves, since
// Restore brings back an unknown word. "malarski" matches the soft "rski" form and tries "malar",
// then "malarz" from the next row. "akcyjny" tries "akcja". The category is 81 plus the form's
// index.
void TRegulyZnaczen::DeriveSuffixAdjectives() {
    // The ten forms of an adjective suffix, categories 81..90 in order.
    static const std::string kHard[] = {"y", "a", "e", "ego", "ej", "emu", "ą"_cp, "ym", "ych", "ymi"};
    static const std::string kSoft[] = {"i", "a", "ie", "iego", "iej", "iemu", "ą"_cp, "im", "ich", "imi"};
    static const struct {
        const char* Stem;
        bool Soft;
        const char* Noun;
    } kRows[] = {{"cyjn", false, "cja"}, {"rsk", true, "r"},   {"rsk", true, "rz"},
                 {"yczn", false, "yka"}, {"yczn", false, "a"}, {"nck", true, "nt"}};
    if (SourceLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsCandidate(*this, i)) continue;
        TProba p(*this, i);
        for (const auto& row : kRows) {
            if (Word(i).Meanings.Count() > 0) break;
            for (int f = 0; f < 10 && Word(i).Meanings.Count() == 0; ++f) {
                const std::string form = std::string(row.Stem) + (row.Soft ? kSoft[f] : kHard[f]);
                if (!EndsIn(p.Written(), form) || p.Written().size() <= form.size()) continue;
                if (p.AnalyseAs(Cut(p.Written(), form.size()) + row.Noun) &&
                    p.HasMeaningOfCategory(NominativeReadings())) {
                    SucceedAsAdjectiveOfNoun(p, 81 + f);
                    break;
                }
                p.Restore();
            }
        }
    }
    GenitiveForAdjectivesOfNouns(*this);
}

// "szybkością" maps to the noun "szybkość" and then, through "kość=ki", to the adjective "szybki".
// That adjective must have an adjective meaning, and the word takes the category of its -ość
// ending. Only the first matching ending is tried.
void TRegulyZnaczen::DeriveOscNouns() {
    static const TKoncowka kOsc[] = {{"ość"_cp, 17}, {"ości"_cp, 26}, {"ością"_cp, 5}};
    if (SourceLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsCandidate(*this, i)) continue;
        TProba p(*this, i);
        for (const TKoncowka& e : kOsc) {
            // Something before the ending: "ość" alone is no derivative.
            if (!EndsIn(p.Written(), e.Ending) || p.Written().size() <= e.Ending.size()) continue;
            const std::string noun = MapEnding(p.Written(), "ością=ość,ości=ość,ość=ość"_cp);
            const std::string adjective = MapEnding(noun, "kość=ki,gość=gi,lość=li,iość=i,ość=y"_cp);
            if (p.AnalyseAs(adjective) && Word(i).SelectMeaningOfClass(kClassAdjective)) {
                TCustomWypSlowo& w = Word(i);
                w.SetCategory(e.Category);
                w.AltWordClass = kClassAdjective;
                w.IncludeFlag(wf::OscNoun);
                w.IncludeFlag(wf::OscNoun2);
                p.KeepWritten();
            } else {
                p.Restore();
            }
            break;
        }
    }
}

// Three routes per word. A known adverb has its degree read from its text and lemma. An unknown
// word is tried as "naj" plus a known word, then as an adverb in -ej, then as an adjective
// comparative through kComparative.
void TRegulyZnaczen::DeriveComparatives() {
    static const TKoncowka kComparative[] = {
        {"szy", 81},   {"si", 91},     {"sza", 82},  {"sze", 83},   {"szego", 84}, {"szej", 85},
        {"szemu", 86}, {"szą"_cp, 87}, {"szym", 88}, {"szych", 89}, {"szymi", 90},
    };
    static const std::string kAdverbs =
        "krócej=krótko,lepiej=dobrze,gorzej=źle,mocniej=mocno,dalej=daleko,milej=miło,rychlej=rychło,"
        "weselej=wesoło,śmielej=śmiało,bielej=biało,cieplej=ciepło,cieniej=cienko,później=późno,"
        "ciaśniej=ciasno,jaśniej=jasno,pełniej=pełno,brzydziej=brzydko,gładziej=gładko,bardziej=bardzo,"
        "hardziej=hardo,młodziej=młodo,rzadziej=rzadko,słodziej=słodko,twardziej=twardo,słabiej=słabo,"
        "ściej=sto,ej=e"_cp;
    // Pairs that match any word ending in them, then pairs that need
    // something before the ending.
    static const std::vector<std::pair<std::string, std::string>> kIrregular = {
        {"głośniejszy"_cp, "głośny"_cp}, {"krótszy"_cp, "krótki"_cp}, {"dzikszy", "dziki"},
        {"bliższy"_cp, "bliski"},        {"cięższy"_cp, "ciężki"_cp}, {"węższy"_cp, "wąski"_cp},
        {"droższy"_cp, "drogi"},         {"dłuższy"_cp, "długi"_cp},  {"sroższy"_cp, "srogi"},
        {"uboższy"_cp, "ubogi"},         {"niższy"_cp, "niski"},      {"tęższy"_cp, "tęgi"_cp},
        {"wyższy"_cp, "wysoki"},         {"cieńszy"_cp, "cienki"},    {"tańszy"_cp, "tani"},
    };
    static const std::vector<std::pair<std::string, std::string>> kRegular = {
        {"śniejszy"_cp, "sny"}, {"ślejszy"_cp, "sły"_cp}, {"lejszy", "ły"_cp}, {"roźniejszy"_cp, "roźny"_cp},
        {"źniejszy"_cp, "zny"}, {"niejszy", "ny"},        {"miejszy", "my"},   {"wiejszy", "wy"},
        {"rzejszy", "ry"},      {"lszy", "ły"_cp},        {"szy", "y"},
    };
    if (SourceLang() != kLangPolish) return;
    auto positive = [](const std::string& comparative) {
        for (const auto& [from, to] : kIrregular)
            if (EndsIn(comparative, from)) return Cut(comparative, from.size()) + to;
        for (const auto& [from, to] : kRegular)
            if (EndsIn(comparative, from) && comparative.size() > from.size())
                return Cut(comparative, from.size()) + to;
        return comparative;
    };
    // Lowercases only the first three bytes. A shorter text simply gives fewer than three and does
    // not match.
    auto startsNaj = [](std::string_view t) { return LowerCase1250(t.substr(0, 3)) == "naj"; };
    for (int i = 0; i < WordList.Count(); ++i) {
        // A known adverb written other than its lemma is its comparative
        // (łatwiej of łatwo) or, with "naj", its superlative: adverbs have no
        // other forms, and the word-form index gives the lemma alone.
        if (ValidWord(i) && Word(i).Meanings.Count() > 0 && Word(i).WordClass == kClassAdverb &&
            Word(i).Degree == 0) {
            TCustomWypSlowo& w = Word(i);
            const std::string text = LowerCase1250(w.Text), lemma = LowerCase1250(w.Lemma);
            // "łatwiej" with lemma "łatwo" gets Degree 1, and "najłatwiej" gets 2. A lemma already
            // in -ej ends the test, so such an adverb keeps Degree 0.
            if (!lemma.empty() && text != lemma && EndsIn(text, "ej") && !EndsIn(lemma, "ej"))
                w.Degree = startsNaj(text) && !startsNaj(lemma) ? 2 : 1;
            continue;
        }
        if (!IsCandidate(*this, i)) continue;
        TProba p(*this, i);
        const std::string& written = p.Written();
        // "naj" + a known comparative; "naj" needs a word after it.
        if (startsNaj(written) && written.size() >= 6) {
            // At least three letters must follow "naj". "najlepszy" is analysed as "lepszy". On
            // success the word is a superlative written as in the source.
            if (p.AnalyseAs(written.substr(3))) {
                Word(i).Degree = 2;
                p.KeepWritten();
                continue;
            }
            p.Restore();
            Word(i).Degree = 0;
        }
        // Adjective forms in -szej are left to the comparative table below. "najmocniej" loses
        // "naj" and maps to "mocno" through kAdverbs. "ładniej" maps through "ej=e" to "ładnie",
        // then, if that is not an adverb, to "ładno".
        if (written.size() > 2 && EndsIn(written, "ej") && !EndsIn(written, "szej")) {
            int degree = 0;
            std::string text = written;
            if (startsNaj(text) && text.size() > 5) {
                text = text.substr(3);
                degree = 2;
            }
            text = MapEnding(text, kAdverbs);
            bool ok = p.AnalyseAs(text) && Word(i).SelectMeaningOfClass(kClassAdverb);
            if (!ok && EndsIn(text, "nie")) {
                text = Cut(text, 3) + "no";
                ok = p.AnalyseAs(text) && Word(i).SelectMeaningOfClass(kClassAdverb);
            }
            if (!ok && EndsIn(text, "wie")) {
                text = Cut(text, 3) + "wo";
                ok = p.AnalyseAs(text) && Word(i).SelectMeaningOfClass(kClassAdverb);
            }
            if (ok) {
                Word(i).Degree = degree == 2 ? 2 : 1;
                p.KeepWritten();
            } else {
                p.Restore();
                Word(i).Degree = 0;
            }
            continue;
        }
        for (const TKoncowka& e : kComparative) {
            if (!EndsIn(written, e.Ending) || written.size() <= e.Ending.size()) continue;
            std::string text = written;
            int degree = 0;
            if (startsNaj(text) && text.size() > 4 && text.size() - 3 > e.Ending.size()) {
                text = text.substr(3);
                degree = 2;
            }
            // The stripped stem gets "szy" back so that one table serves every case. "najtańszego"
            // matches "szego", loses "naj" and becomes "tańszy", and kIrregular maps it to "tani".
            // It gets Degree 2 and category 84.
            text = positive(Cut(text, e.Ending.size()) + "szy");
            // The chosen meaning of the positive must be an adjective. Otherwise the word is
            // restored and its degree cleared.
            if (p.AnalyseAs(text) && Word(i).WordClass == kClassAdjective) {
                Word(i).Degree = degree == 2 ? 2 : 1;
                Word(i).SetCategory(e.Category);
                p.KeepWritten();
            } else {
                p.Restore();
                Word(i).Degree = 0;
            }
            break;
        }
    }
}

// Two routes. A form in -ie, -le or -o is mapped to an adjective ("szybko" through "ko=ki" to
// "szybki", "ładnie" through "nie=ny" to "ładny"). A form in -ąco is mapped to a present adverbial
// participle ("ąco=ąc").
void TRegulyZnaczen::DeriveAdverbs() {
    static const std::string kToAdjective =
        "śnie=sny,sznie=szny,cznie=czny,źnie=zny,nie=ny,le=ły,wie=wy,e=y,wo=wy,go=gi,ko=ki,io=i,o=y"_cp;
    if (SourceLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsCandidate(*this, i)) continue;
        TProba p(*this, i);
        const std::string& written = p.Written();
        if ((EndsIn(written, "ie") || EndsIn(written, "le") || EndsIn(written, "o")) && written.size() > 2) {
            if (p.AnalyseAs(MapEnding(written, kToAdjective)) &&
                Word(i).SelectMeaningOfClass(kClassAdjective)) {
                TCustomWypSlowo& w = Word(i);
                w.SetCategory(cat::Adverb);
                w.AltWordClass = kClassAdjective;
                w.IncludeFlag(wf::AdverbFromAdjective);
                p.KeepWritten();
                continue;
            }
            p.Restore();
        }
        // Runs only when the first route left the word unknown. The participle reading must be the
        // chosen one, so the category check follows SelectMeaningOfClass.
        if (Word(i).Meanings.Count() == 0 && EndsIn(written, "ąco"_cp) && written.size() > 3) {
            if (p.AnalyseAs(MapEnding(written, "ąco=ąc"_cp)) && Word(i).SelectMeaningOfClass(kClassVerb) &&
                Word(i).Category == cat::AdverbialParticiplePresent) {
                TCustomWypSlowo& w = Word(i);
                w.IncludeFlag(wf::AdverbFromAdjective2);
                p.KeepWritten();
                w.SetCategory(cat::Adverb);
            } else {
                p.Restore();
            }
        }
    }
}

// The word as shown is kept for output, while the base is derived from a lowercased copy. A word
// with a capital is skipped unless it stands at the sentence start and differs only in its first
// letter: "Domek" is analysed at the start and left alone elsewhere.
void TRegulyZnaczen::DeriveDiminutives() {
    if (SourceLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsCandidate(*this, i)) continue;
        // The word as written, for output, and the text it is derived from:
        // a capital inside the sentence marks a name, not a diminutive, but a
        // first capital at the sentence start only begins the sentence.
        const std::string shown = Word(i).Text;
        const std::string written = LowerCase1250(shown);
        if (written != shown && (!Word(i).SentenceStart || written.substr(1) != shown.substr(1))) continue;
        const TZdrobnienieKoncowka* record = nullptr;
        for (const auto& r : DiminutiveEndings())
            if (EndsIn(written, r.Ending)) {
                record = &r;
                break;
            }
        // Two letters at least must stand before the ending.
        if (!record || written.size() < record->Ending.size() + 2) continue;
        // work is the stem plus "k", the shape the -ik, -yk, -ek and -k routes expect. A final "e"
        // is dropped only from the stem given to the irregular table.
        std::string stem = Cut(written, record->Ending.size());
        const std::string work = stem + "k";
        if (EndsIn(stem, "e")) stem.pop_back();
        const TBaza base = FindDiminutiveBase(*this, i, written, work, stem);
        if (!base.Found()) continue;
        // The lowest gender present in the base picks the category from the ending's table. A zero
        // entry there falls back to NounAnyCase.
        int category = 0;
        for (int g = 0; g <= 4; ++g)
            if (base.Genders.Has(g)) {
                category = record->ByGender[g];
                break;
            }
        if (category == 0) category = cat::NounAnyCase;
        // The base's readings, with the category of the written form.
        TCustomWypSlowo& w = Word(i);
        // The word is looked up by the first kept reference's lemma with the derived category.
        // With no readings it is restored to its written text and skipped.
        if (!LookUpWordAs(i, base.References.front().Lemma, "", category) || w.Meanings.Count() == 0) {
            TProba(*this, i).Restore();
            continue;
        }
        w.Text = shown;
        w.IncludeFlag(wf::Diminutive);
        w.SetCategory(category);
        w.PruneMeanings();
        WordList.Word(i)->ReadMeaningsGrammar();
    }
}

// Runs over all words, not only candidates: any of the five particle spellings, in any case, is
// handled. A particle right after a comma, after "tak", "i", "a", "ale" or "albo" preceded by a
// comma, or after ", po to" opens a purpose clause.
void TRegulyZnaczen::AttachConditionalParticle() {
    static const std::string kParticles = "<by><bym><byś><byśmy><byście>"_cp;
    if (SourceLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const std::string particle = LowerCase1250(w.Text);
        if (!InAngleList(particle, kParticles, false, false)) continue;
        const bool purpose = WordIs(i - 1, ",") ||
                             (WordIn(i - 1, "<tak><i><a><ale><albo>") && WordIs(i - 2, ",")) ||
                             (WordIs(i - 1, "to") && WordIs(i - 2, "po") && WordIs(i - 3, ","));
        if (purpose) {
            // "…, by zdążyć": the particle opens a purpose clause ("aby").
            const int style = DetectCaseStyle(w.Text);
            // "BY" becomes "ABY", "By" becomes "Aby" and "by" becomes "aby". The particle is then
            // analysed as that conjunction and stays emitted.
            const std::string text = style == kCaseAllUpper ? "A" + w.Text
                                     : StartsUpper(w.Text)  ? "A" + particle
                                                            : "a" + particle;
            TProba(*this, i).AnalyseAs(text);
            continue;
        }
        // The impersonal -no, -to forms take it as they are (zrobiono by);
        // kto and to are no such form (Kto by pomyślał: Кто бы мог подумать).
        if (ValidWord(i - 1) && Word(i - 1).WordClass == kClassVerb &&
            (EndsIn(Word(i - 1).Text, "no") || EndsIn(Word(i - 1).Text, "to")))
            continue;
        // The first verb to the right, however far, takes the particle. Only when its category
        // changes is the particle itself removed from output.
        int v = i + 1;
        while (ValidWord(v) && Word(v).WordClass != kClassVerb) ++v;
        if (ValidWord(v) && AttachParticleToVerb(*this, particle, v)) w.Emitted = false;
    }
}

// A known word carrying a mobile ending ("gdzieście", "tyś", "jużem") loses the ending, which is
// moved onto the next verb of its stretch. Without such a verb, the ś, śmy and ście endings become
// an inserted copula.
void TRegulyZnaczen::SplitMobilePersonEndings() {
    static const std::string kConditionals =
        "<żem><abym><żebym><bym><gdybym><żeś><abyś><żebyś><byś><gdybyś><żeśmy><abyśmy><żebyśmy><byśmy>"
        "<gdybyśmy><żeście><abyście><żebyście><byście><gdybyście>"_cp;
    struct TKoncowkaOsobowa {
        std::string Ending;
        const char* Pronoun;
        std::string Copula;
    };
    static const TKoncowkaOsobowa kEndings[] = {{"m", "ja0", ""},
                                                {"ś"_cp, "ty0", "jesteś"_cp},
                                                {"śmy"_cp, "my0", "jesteśmy"_cp},
                                                {"ście"_cp, "wy0", "jesteście"_cp}};
    if (SourceLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsCandidate(*this, i)) continue;
        TCustomWypSlowo& w = Word(i);
        // A capital inside a sentence marks a name, except for the conditional conjunctions listed
        // here.
        if (StartsUpper(w.Text) && !w.SentenceStart && !w.TextInList(kConditionals, TWordMatch::IgnoreCase))
            continue;
        // The first row whose ending the word carries is taken. "gdzieście" matches "ście", and
        // "tyś" matches "ś", since no earlier row ends them.
        const TKoncowkaOsobowa* e = [&]() -> const TKoncowkaOsobowa* {
            for (const auto& row : kEndings)
                if (EndsIn(w.Text, row.Ending) && w.Text.size() > row.Ending.size()) return &row;
            return nullptr;
        }();
        if (!e) continue;
        TProba p(*this, i);
        std::string text = Cut(p.Written(), e->Ending.size());
        if (EndsIn(text, "-")) text.pop_back();
        if (text.empty()) continue;
        bool found = p.AnalyseAs(text);
        // A lost "e" is tried too: "jużem" gives "juże", which is not found, and then "już".
        if (!found && EndsIn(text, "e") && text.size() > 1) found = p.AnalyseAs(Cut(text, 1));
        if (!found) {
            p.Restore();
            continue;
        }
        const int v = NextVerbInStretch(*this, i);
        bool joined = false;
        if (v >= 0) {
            TCustomWypSlowo& verb = Word(v);
            const std::size_t blank = verb.Text.find(' ');
            const std::string part = verb.Text.substr(0, blank);
            const std::string rest = blank == std::string::npos ? "" : verb.Text.substr(blank);
            // Only the first space-separated part of the verb's text decides number. Its
            // past-tense shape must agree with the ending, or nothing changes.
            const bool singular = EndsIn(part, "ł"_cp) || EndsIn(part, "ła"_cp) || EndsIn(part, "ło"_cp);
            const bool plural = EndsIn(part, "li") || EndsIn(part, "ły"_cp);
            std::vector<std::pair<int, int>> change;
            const std::string_view pronoun = e->Pronoun;
            if (singular && pronoun == "ja0")
                change = {{114, 110}, {115, 111}};
            else if (singular && pronoun == "ty0")
                change = {{114, 112}, {115, 113}};
            else if (plural && pronoun == "my0")
                change = {{121, 117}, {122, 118}};
            else if (plural && pronoun == "wy0")
                change = {{121, 119}, {122, 120}};
            if (!change.empty()) {
                bool recoded = false;
                auto recode = [&change, &recoded](int& c) {
                    for (const auto& [from, to] : change)
                        if (c == from) {
                            c = to;
                            recoded = true;
                            return;
                        }
                };
                for (int k = 0; k < verb.Meanings.Count(); ++k) recode(verb.Meanings.Item(k).Category);
                recode(verb.Category);
                // A participle already in another form keeps it.
                joined = true;
                if (!recoded) change.clear();
            }
            if (!change.empty()) {
                // An "e" is put between a final "ł" and the ending, so "był" plus "m" gives
                // "byłem" and "była" gives "byłam". "byli" with "ście" gives "byliście".
                const std::string joinedPart =
                    EndsIn(part, "ł"_cp) ? part + "e" + e->Ending : part + e->Ending;
                verb.SetText(joinedPart + rest);
                // For a Russian target the verb records the pronoun the ending stood for. This
                // happens only when no personal pronoun is written in its stretch.
                if (TargetLang() == kLangRussian && !StretchHasWord(*this, v, "<ja><ty><Ty><my><wy>"))
                    WordList.Word(v)->DroppedPronoun = e->Pronoun;
            }
        }
        if (joined) continue;
        if (!e->Copula.empty()) {
            const std::string& copula = e->Copula;
            // The copula goes right after the stripped word, so "tyś" with no verb becomes "ty
            // jesteś". ++i moves past the inserted word so it is not taken as a candidate.
            if (WordList.InsertWord(i + 1, copula, false, false)) {
                TProba(*this, i + 1).AnalyseAs(copula);
                ++i;
            }
            continue;
        }
        // The "m" ending has no copula to insert, so without a verb the word goes back to its
        // written, unanalysed form.
        p.Restore();
    }
}

} // namespace pramik2
