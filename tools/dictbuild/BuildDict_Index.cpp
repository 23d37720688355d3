// SPDX-License-Identifier: GPL-3.0-or-later
// Word-form index lines from the inflection lists.
#include "tools/dictbuild/BuildDict_Internal.h"
#include "tools/dictbuild/FormTypes.h"
#include "tools/dictbuild/LexiconText.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "morphology/untFormySlowaUzytkownika.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace pramik2::dictbuild::detail {

namespace {

using namespace pramik2::literals;

struct Reference {
    std::string form;
    int type = 0;
    std::string lemma;
    int priority = 50;
    bool hand = false;
};

// Participles and verbal nouns; the Russian passive participles are numbered
// apart, 192-207 (present) and 222-237 (past), beside the pronoun, preposition
// and adverb types 210-218.
bool IsParticipleType(int type, int language) {
    return (type >= 150 && type <= 189) ||
           (language != 0 && ((type >= 192 && type <= 207) || (type >= 222 && type <= 237)));
}

// The key a reader's spelling finds a form by: no stress marks, and in
// Russian ё written as е (моем finds моём of мой and мо́ем of мыть alike). The
// case stays: Ma the name is not ma the verb.
std::string TypedKey(const std::string& form, int language) {
    return language == 0 ? form : FoldAccents(form, 6, true);
}

// How many times commoner in the word lists a lemma must be than another for
// the other's reading of a shared form to be a rarity (быль beside быть in
// были, мыть beside мой in моем, сталь beside стать in стали). Each list gives
// an ambiguous form's count to one lemma, so both must agree, and the rare
// one must be in the wide list at all: the short list lacks берег, whose
// берегу it counted as беречь, and neither has часы, counted as час.
constexpr int kFarCommoner = 10;

bool FarCommoner(const std::string& common, const std::string& rare, const EntrySet& entries) {
    const long long a = entries.RankOf(common), b = entries.RankOf(rare);
    const long long wideA = entries.WideRankOf(common), wideB = entries.WideRankOf(rare);
    const bool wideAgrees =
        entries.wideRank.empty() || (wideB < (1LL << 30) && wideA * kFarCommoner <= wideB);
    return a <= kFrequentLemmas && a * kFarCommoner <= b && wideAgrees;
}

// A lemma written with a capital: a name (Того, Августа, Мира).
bool IsName(const std::string& word) {
    return !word.empty() && IsUpperChar(static_cast<unsigned char>(word[0]));
}

// Priorities of the references of one form (the indices at). With one lemma
// all stay at 50. Between lemmas, the lemma the form is the base form of, else
// the commonest, leads (70), and a name beside it is rare without context
// (30); a participle or verbal-noun reading beside a reading of another kind
// comes last (30), since it is seldom what is meant.
void SetPriorities(std::vector<Reference>& refs, const std::vector<std::size_t>& at,
                   const EntrySet& entries) {
    std::set<std::string> lemmas;
    bool plain = false, participle = false;
    for (const std::size_t i : at) {
        lemmas.insert(refs[i].lemma);
        (IsParticipleType(refs[i].type, entries.language) ? participle : plain) = true;
    }
    if (lemmas.size() > 1) {
        // The lemma the form is the base form of, else the commonest lemma of
        // the word list, else the one with the most senses. The Russian lists
        // write a name's forms in lower case: того is the base form of the
        // name Того only where the text writes a capital, which the index
        // cannot see, so a name is no base form of a form in lower case.
        const std::string form = PlainKey(refs[at.front()].form, entries.language);
        const bool lowerForm = !IsName(refs[at.front()].form);
        const auto baseOf = [&](const std::string& lemma) {
            return PlainKey(lemma, entries.language) == form && !(lowerForm && IsName(lemma));
        };
        const auto better = [&](const std::string& a, const std::string& b) {
            const bool baseA = baseOf(a), baseB = baseOf(b);
            if (baseA != baseB) return baseA;
            if (entries.RankOf(a) != entries.RankOf(b)) return entries.RankOf(a) < entries.RankOf(b);
            return entries.SenseCount(a) > entries.SenseCount(b);
        };
        std::string best = *lemmas.begin();
        for (const std::string& l : lemmas)
            if (better(l, best)) best = l;
        // A priority written on a hand line stays as written.
        for (const std::size_t i : at) {
            if (refs[i].priority != 50) continue;
            if (refs[i].lemma == best)
                refs[i].priority = 70;
            else if (lowerForm && IsName(refs[i].lemma) && !IsName(best))
                refs[i].priority = kRareWithoutContextPriority;
        }
    }
    if (participle && plain)
        for (const std::size_t i : at)
            if (IsParticipleType(refs[i].type, entries.language)) refs[i].priority = 30;
}

// The readings one spelling finds (the indices at, whatever their stress or
// ё: были is бы́ли of быть and of быль). Where the plain reading of one
// lemma is far commoner than every other lemma there, it leads (70) and the
// others are marked rare (30): a reader seldom means быль in были or сталь in
// стали, and an alternative of it only puzzles. A spelling that is itself a
// lemma (есть, том, чем) is left as it is: the word lists count it under
// another lemma's forms, and the base form leads.
void PreferFarCommonerLemma(std::vector<Reference>& refs, const std::vector<std::size_t>& at,
                            const EntrySet& entries) {
    const int language = entries.language;
    // Lemmas spelt alike but for stress or ё (чтобы and что́бы) are one word.
    const auto word = [&](std::size_t i) { return TypedKey(refs[i].lemma, language); };
    const std::string typed = TypedKey(refs[at.front()].form, language);
    std::map<std::string, std::string> words; // one headword of each word
    std::set<std::string> plainWords;
    for (const std::size_t i : at) {
        if (word(i) == typed) return;
        words.emplace(word(i), refs[i].lemma);
        if (!IsParticipleType(refs[i].type, language)) plainWords.insert(word(i));
    }
    if (words.size() < 2) return;
    // A lemma whose readings here the reviewed pairs or the second locative
    // made rare (день in дне, beside на дню) leads nothing.
    for (const std::size_t i : at)
        if (refs[i].priority < 50 && !IsParticipleType(refs[i].type, language)) plainWords.erase(word(i));
    std::string lead;
    for (const std::string& w : plainWords) {
        const bool commonest = std::all_of(words.begin(), words.end(), [&](const auto& other) {
            return other.first == w || FarCommoner(words.at(w), other.second, entries);
        });
        if (commonest) lead = w;
    }
    if (lead.empty()) return;
    // Beside another lemma's finite verb nothing changes: the clause is built
    // round its predicate, which a preferred pronoun or noun would hide (моем
    // посуду, we wash the dishes, beside в моем доме). A lead that is a
    // finite verb itself hides no predicate (шли, the past of идти, beside
    // the imperative of слать).
    const auto finiteVerb = [&](std::size_t i) {
        return (WordClassSetOfNumber(refs[i].type, language) & WordClassBit(kClassVerb)) &&
               !IsParticipleType(refs[i].type, language);
    };
    const bool leadIsVerb =
        std::any_of(at.begin(), at.end(), [&](std::size_t i) { return word(i) == lead && finiteVerb(i); });
    for (const std::size_t i : at)
        if (word(i) != lead && finiteVerb(i) && !leadIsVerb) return;
    for (const std::size_t i : at) {
        if (refs[i].hand && refs[i].priority != 50) continue;
        if (word(i) != lead)
            refs[i].priority = 30;
        else if (refs[i].priority == 50)
            refs[i].priority = 70;
    }
}

// The reviewed pairs of lemmas override the base-form and frequency order of a
// form both read, except on lines written by hand. at: the references of one
// written form, whatever their stress (по́ля of поле and поля, the gerund of
// полоть whose stress the lists leave unmarked, are one form to the reader).
void ApplyHomographPreferences(std::vector<Reference>& refs, const std::vector<std::size_t>& at,
                               const EntrySet& entries, const std::vector<HomographPreference>& homographs) {
    for (const HomographPreference& h : homographs) {
        bool common = false, rare = false;
        for (const std::size_t i : at) {
            const std::string key = PlainKey(refs[i].lemma, entries.language);
            common = common || key == h.common;
            rare = rare || key == h.rare;
        }
        if (!common || !rare) continue;
        for (const std::size_t i : at) {
            if (refs[i].hand) continue;
            const std::string key = PlainKey(refs[i].lemma, entries.language);
            if (key == h.common) refs[i].priority = 70;
            if (key == h.rare) refs[i].priority = h.rarePriority;
        }
    }
}

// ApplyHomographPreferences over every group of references whose forms are
// written alike once their stress marks are left out.
void ApplyHomographPreferencesByPlainForm(std::vector<Reference>& refs, const EntrySet& entries,
                                          const std::vector<HomographPreference>& homographs) {
    if (homographs.empty()) return;
    std::map<std::string, std::vector<std::size_t>> byPlain;
    for (std::size_t i = 0; i < refs.size(); ++i)
        byPlain[PlainKey(refs[i].form, entries.language)].push_back(i);
    for (const auto& [plain, at] : byPlain)
        if (at.size() > 1) ApplyHomographPreferences(refs, at, entries, homographs);
}

// A noun with a second locative (в полку, на полу, в лесу) takes it after в
// and на; its prepositional in -е stands only after о and при (о полке, о
// поле), seldom met. Where another lemma has the same form (полке of
// полка, поле of поле) the -е reading is the rare one, which the engine
// drops beside the other lemma's reading unless the clause calls for it.
void DemoteLocativeBesideSecondLocative(
    std::vector<Reference>& refs, const std::vector<std::size_t>& at,
    const std::map<std::string, std::pair<std::string, std::string>>& locatives) {
    std::set<std::string> lemmas;
    for (const std::size_t i : at) lemmas.insert(refs[i].lemma);
    if (lemmas.size() < 2) return;
    for (const std::size_t i : at) {
        const auto it = locatives.find(refs[i].lemma);
        if (refs[i].hand || it == locatives.end()) continue;
        const auto& [locative, second] = it->second;
        if (locative.empty() || second.empty() || locative == second || refs[i].form != locative) continue;
        refs[i].priority = kRarePrepositionalPriority;
    }
}

// The word classes of an entry's codes; 0 (take any reading) when a code is
// a phrase or names no class.
TZbiorKlas WordClassesOf(const EntrySet& entries, const std::string& headword) {
    TZbiorKlas set = 0;
    const Entry& e = entries.entries[entries.byHeadword.at(headword)];
    for (const SubRecord& r : e.subRecords) {
        const int cls = WordClassOfCode(r.code, entries.language, true, false);
        if (cls == 13 || cls == 12 || cls == 27) return 0;
        set |= WordClassBit(cls);
    }
    return set;
}

// The Polish conditional forms written apart from the verb: "by" and the
// conjunctions ending in it take the person endings of the conditional
// (bym, byś, byśmy, byście; żebym, gdybyście ...). The inflection lists do not
// hold them; they lead to their base word, which must be a headword.
void AddConditionalForms(const EntrySet& entries, std::vector<Reference>& refs) {
    if (entries.language != 0) return;
    static const std::string kBases[] = {"by",    "aby", "żeby"_cp,   "gdyby",
                                         "jakby", "oby", "choćby"_cp, "niechby"};
    static const std::string kEndings[] = {"m", "ś"_cp, "śmy"_cp, "ście"_cp};
    for (const std::string& base : kBases) {
        if (!entries.byHeadword.count(base)) continue;
        std::set<int> types;
        for (const SubRecord& r : entries.entries[entries.byHeadword.at(base)].subRecords)
            types.insert(TypeOfCode(r.code, 0, false, false));
        for (const std::string& ending : kEndings)
            for (int type : types) refs.push_back(Reference{base + ending, type, base, 50});
    }
}

// The plural of a Polish verbal noun: the form list gives gerunds in the
// singular only, yet ustawień, zaznaczeń, pytaniami are everyday words. From
// the singular nominative in -nie or -cie, the plural forms and their tags
// (the tag's fields after the case kept as they are).
std::vector<std::pair<std::string, std::string>> PolishGerundPlurals(std::string_view form,
                                                                     std::string_view tags) {
    static constexpr std::string_view kSingular = "ger:sg:nom.acc:";
    if (!tags.starts_with(kSingular) || tags.find('+') != std::string_view::npos) return {};
    if (!form.ends_with("nie") && !form.ends_with("cie")) return {};
    const std::string stem(form.substr(0, form.size() - 2)); // zaznaczen-, zajęc-
    const std::string bare(form.substr(0, form.size() - 3)); // zaznacze-, zaję-
    const std::string rest(tags.substr(kSingular.size()));
    const std::string genitive = bare + (form.ends_with("nie") ? "ń" : "ć");
    return {{stem + "ia", "ger:pl:nom.acc.voc:" + rest},
            {genitive, "ger:pl:gen:" + rest},
            {stem + "iom", "ger:pl:dat:" + rest},
            {stem + "iami", "ger:pl:inst:" + rest},
            {stem + "iach", "ger:pl:loc:" + rest}};
}

// The forms the codes of a headword the lists lack generate, with their
// types. A form the lists or the hand lines give to another word, or another
// headword's own spelling, is left to that word: the lists are the better
// witness, and a guessed paradigm must not put a rare reading beside a common
// one. An adjective is the exception beside a verb: the lists give its forms
// to the verb's participle (всплывающих of всплывать), and the adjective of
// its own (всплывающий, a pop-up) still needs them; homographs.tsv tells which
// reading leads. True when a form other than the headword itself was added.
bool AddGeneratedForms(const Entry& e, const EntrySet& entries, const std::set<std::string>& listedForms,
                       const std::set<std::string>& listedNotAsVerb, std::vector<Reference>& refs) {
    const int language = entries.language;
    const std::string own = PlainKey(e.headword, language);
    bool adjective = !e.subRecords.empty(), noun = !e.subRecords.empty();
    for (const SubRecord& r : e.subRecords) {
        adjective = adjective && WordClassOfCode(r.code, language, true, false) == kClassAdjective;
        noun = noun && WordClassOfCode(r.code, language, true, false) == kClassNoun;
    }
    const std::set<std::string>& taken = adjective ? listedNotAsVerb : listedForms;
    // A headword the lists know as a form of another word (dzieci, pieniądze)
    // inflects as that word; a noun the lists know only as a verb's form
    // (wykup, the imperative of wykupić; podświetlenie, its verb's gerund)
    // still needs a paradigm of its own. A rule's own numbered headword
    // (chcieć2) is no word of running text.
    const std::set<std::string>& ownTaken = noun ? listedNotAsVerb : taken;
    if (ownTaken.count(own) ||
        std::any_of(own.begin(), own.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    std::set<std::pair<std::string, int>> added;
    for (const SubRecord& r : e.subRecords) {
        const int cls = WordClassOfCode(r.code, language, true, false);
        for (const TFormaSlowaUzytkownika& f : UserWordForms(language, cls, e.headword, r.code)) {
            const std::string key = PlainKey(f.Form, language);
            if (key == own || taken.count(key) || !SafeHeadword(f.Form, language)) continue;
            const std::string other = entries.HeadwordOfLemma(f.Form);
            if (!other.empty() && other != e.headword) continue;
            for (int type : f.Types)
                if (added.insert({f.Form, type}).second)
                    refs.push_back(Reference{f.Form, type, e.headword, 50});
        }
    }
    return !added.empty();
}

using Readings = std::map<std::pair<std::string, std::string>, FormReading>;

// The gender a nominative adjective type shows ('m', 'f', 'n', 'p'), 0 for
// another type.
char GenderOfNominativeAdjective(int type) {
    return type == 81 ? 'm' : type == 82 ? 'f' : type == 83 ? 'n' : type == 91 ? 'p' : 0;
}

// A word of a term as the lists read it: the lemma and how the word itself
// reads (a nominative noun, or a nominative adjective of some gender).
struct TermWord {
    std::string nounLemma, adjectiveLemma;
    bool pluralNoun = false;
    char gender = 0;
};

// The forms of a noun term's lemmas, by lemma, and how each word of the
// terms reads; gathered in two walks over the readings, for the words the
// terms hold and then for the lemmas those words lead to.
struct TermLexicon {
    std::map<std::string, TermWord> words;
    std::map<std::string, std::vector<std::pair<std::string, const FormReading*>>> formsOf;
};

TermLexicon GatherTermLexicon(const std::set<std::string>& wanted, const Readings& readings, int language) {
    TermLexicon lex;
    std::set<std::string> lemmas;
    for (const auto& [key, reading] : readings) {
        const std::string plain = PlainKey(key.first, language);
        if (!wanted.count(plain)) continue;
        TermWord& w = lex.words[plain];
        const bool singular = reading.nounCases.find('1') != std::string::npos;
        if (w.nounLemma.empty() && (singular || reading.nounCases.find('A') != std::string::npos)) {
            w.nounLemma = key.second;
            w.pluralNoun = !singular;
            lemmas.insert(key.second);
        }
        for (int type : reading.types)
            if (const char g = GenderOfNominativeAdjective(type); g && w.adjectiveLemma.empty()) {
                w.adjectiveLemma = key.second;
                w.gender = g;
                lemmas.insert(key.second);
            }
    }
    for (const auto& [key, reading] : readings)
        if (lemmas.count(key.second)) lex.formsOf[key.second].push_back({key.first, &reading});
    return lex;
}

// Whether a phrase's first equivalent is a noun (день рождения: urodziny),
// not a phrase of another kind that happens to open with a noun (время от
// времени, дело в том).
bool TranslatesAsNoun(const SubRecord& r, int language) {
    if (r.senses.empty() || r.senses.front().equivalents.empty()) return false;
    const std::string& code = r.senses.front().equivalents.front().code;
    const int target = language == 0 ? static_cast<int>(kLangRussian) : static_cast<int>(kLangPolish);
    return !code.empty() && WordClassOfCode(code, target, true, true) == kClassNoun;
}

// The words of a headword of two or three words, empty for another.
std::vector<std::string> TermWords(const std::string& headword) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = headword.find(' ', start);
        words.push_back(headword.substr(start, blank == std::string::npos ? blank : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    if (words.size() < 2 || words.size() > 3) return {};
    for (const std::string& w : words)
        if (w.empty()) return {};
    return words;
}

// The inflected forms of the noun terms, each read as its term (посудомоечной
// машины, дня рождения, paska narzędzi, karty graficznej): a noun and the
// words after it that stay as they are, or an adjective and its noun in
// either order, agreeing in every case and number the noun has. Only the
// translation without context takes a term whole where the text declines it
// (the contextual rules join a term after the analysis, by its lemmas), and
// the dictionary's look-up finds a term by a declined form. A form that can
// take two adjective forms (the masculine accusative) is given both: the
// one the language does not write is never met.
void AddNounTermForms(const EntrySet& entries, const Readings& readings, std::vector<Reference>& refs) {
    const int language = entries.language;
    const std::string phraseCode = language == 0 ? "79" : "99";
    std::vector<std::pair<const Entry*, std::vector<std::string>>> terms;
    std::set<std::string> wanted;
    for (const Entry& e : entries.entries) {
        if (e.subRecords.empty() || e.headword.find(' ') == std::string::npos) continue;
        const SubRecord& first = e.subRecords.front();
        if (!first.code.starts_with(',') && (first.code != phraseCode || !TranslatesAsNoun(first, language)))
            continue;
        std::vector<std::string> words = TermWords(e.headword);
        if (words.empty() || !SafeHeadword(e.headword, language)) continue;
        wanted.insert(PlainKey(words[0], language));
        wanted.insert(PlainKey(words[1], language));
        terms.push_back({&e, std::move(words)});
    }
    const TermLexicon lex = GatherTermLexicon(wanted, readings, language);
    auto wordOf = [&](const std::string& w) {
        const auto it = lex.words.find(PlainKey(w, language));
        return it == lex.words.end() ? TermWord{} : it->second;
    };
    using Forms = std::vector<std::pair<std::string, const FormReading*>>;
    auto formsOf = [&](const std::string& lemma) -> const Forms& {
        static const Forms none;
        const auto it = lex.formsOf.find(lemma);
        return it == lex.formsOf.end() ? none : it->second;
    };
    std::set<std::pair<std::string, std::string>> added;
    auto add = [&](const std::string& form, const std::string& cases, const std::string& headword) {
        if (PlainKey(form, language) == PlainKey(headword, language) || !added.insert({form, cases}).second)
            return;
        for (int type : NounTypesOfCases(cases)) refs.push_back(Reference{form, type, headword, 50});
    };
    for (const auto& [e, words] : terms) {
        const TermWord first = wordOf(words[0]), second = wordOf(words[1]);
        const bool adjectiveFirst = words.size() == 2 && first.gender && !second.nounLemma.empty();
        const bool adjectiveSecond =
            !adjectiveFirst && words.size() == 2 && !first.nounLemma.empty() && second.gender;
        if (adjectiveFirst || adjectiveSecond) {
            const TermWord& noun = adjectiveFirst ? second : first;
            const TermWord& adjective = adjectiveFirst ? first : second;
            const char gender = noun.pluralNoun ? 'p' : adjective.gender;
            for (const auto& [nounForm, nounReading] : formsOf(noun.nounLemma))
                for (char c : nounReading->nounCases) {
                    const std::vector<int> agreeing = AgreeingAdjectiveTypes(language, c, gender);
                    for (const auto& [adjectiveForm, adjectiveReading] : formsOf(adjective.adjectiveLemma))
                        if (std::any_of(
                                adjectiveReading->types.begin(), adjectiveReading->types.end(),
                                [&](int t) { return std::count(agreeing.begin(), agreeing.end(), t) > 0; }))
                            add(adjectiveFirst ? adjectiveForm + " " + nounForm
                                               : nounForm + " " + adjectiveForm,
                                std::string(1, c), e->headword);
                }
        } else if (!first.nounLemma.empty()) {
            const std::string rest = e->headword.substr(words[0].size());
            for (const auto& [nounForm, nounReading] : formsOf(first.nounLemma))
                for (char c : nounReading->nounCases) add(nounForm + rest, std::string(1, c), e->headword);
        }
    }
}

} // namespace

// The form type of a personal pronoun (ppron12, ppron3, siebie).
constexpr int kPersonalPronounType = 210;

std::vector<std::string> BuildIndexLines(const std::string& formsPath, const EntrySet& entries, int& skipped,
                                         const std::vector<ExtraIndexLine>& extra,
                                         const std::vector<HomographPreference>& homographs,
                                         int* generatedLemmas) {
    const int language = entries.language;
    // Readings by form and headword, in the order they first came.
    Readings readings;
    // A Russian noun's prepositional and second locative singular forms (о
    // полке, в полку).
    std::map<std::string, std::pair<std::string, std::string>> locatives;
    std::ifstream in(formsPath, std::ios::binary);
    if (in) {
        std::string row;
        std::getline(in, row);
        const auto header = SplitFields(row);
        int cLemma = 0, cForm = 1, cTags = 2;
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (header[i] == "lemma") cLemma = static_cast<int>(i);
            if (header[i] == "form") cForm = static_cast<int>(i);
            if (header[i] == "tags") cTags = static_cast<int>(i);
        }
        const std::size_t need = static_cast<std::size_t>(std::max({cLemma, cForm, cTags}));
        std::string lastLemmaText, lastHeadword, lemma, form;
        while (std::getline(in, row)) {
            if (!row.empty() && row.back() == '\r') row.pop_back();
            const auto f = SplitFields(row);
            if (f.size() <= need) continue;
            const std::string_view lemmaText = f[static_cast<std::size_t>(cLemma)];
            if (lemmaText != lastLemmaText) {
                lastLemmaText = lemmaText;
                lastHeadword.clear();
                if (LexiconToEngine(lemmaText, language, lemma))
                    lastHeadword = entries.HeadwordOfLemma(lemma);
            }
            if (lastHeadword.empty()) continue;
            if (!LexiconToEngine(f[static_cast<std::size_t>(cForm)], language, form) ||
                !SafeHeadword(form, language) || form.find(' ') != std::string::npos) {
                ++skipped;
                continue;
            }
            const std::string_view tags = f[static_cast<std::size_t>(cTags)];
            readings[{form, lastHeadword}].Merge(language == 0 ? PolishFormReading(tags)
                                                               : RussianFormReading(tags));
            // An abbreviation (в. for век) is no prepositional of its own.
            if (language != 0 && tags.starts_with("NOUN") && tags.find("sing") != std::string_view::npos &&
                tags.find("Abbr") == std::string_view::npos) {
                auto& [locative, second] = locatives[lastHeadword];
                if (tags.ends_with(",loct") && locative.empty()) locative = form;
                if (tags.ends_with(",loc2") && second.empty()) second = form;
            }
            if (language == 0)
                for (const auto& [plural, pluralTags] :
                     PolishGerundPlurals(f[static_cast<std::size_t>(cForm)], tags))
                    if (LexiconToEngine(plural, language, form))
                        readings[{form, lastHeadword}].Merge(PolishFormReading(pluralTags));
        }
    }

    // A personal pronoun form that a hand line makes a pronoun of its own (ona,
    // oni, one beside on) reads only as that pronoun.
    std::set<std::string> ownPronouns;
    for (const ExtraIndexLine& x : extra)
        if (x.form == x.lemma && x.type == kPersonalPronounType) ownPronouns.insert(x.form);
    // The hand lines of a form and lemma stand in place of the lists' readings
    // of that pair: a pronoun form read with its case does not also read as a
    // pronoun of no case.
    std::set<std::pair<std::string, std::string>> handPairs;
    for (const ExtraIndexLine& x : extra) handPairs.insert({x.form, x.lemma});
    std::vector<Reference> refs;
    std::set<std::string> indexedLemmas;
    for (const auto& [key, reading] : readings) {
        const auto& [form, lemma] = key;
        if (form != lemma && ownPronouns.count(form)) continue;
        if (handPairs.count(key)) continue;
        // A form that is itself one of the commonest lemmas does not also read
        // as an inflected form of a word outside the frequency list (ile is not
        // the locative of ił, три not the imperative of тереть).
        if (form != lemma && entries.RankOf(lemma) > kFrequentLemmas &&
            entries.RankOf(form) <= kFrequentLemmas && !entries.HeadwordOfLemma(form).empty())
            continue;
        // Readings of a homograph of another part of speech ("dobry" as a
        // noun) would lead the engine to a sub-record the entry lacks.
        const TZbiorKlas classes = WordClassesOf(entries, key.second);
        std::vector<int> types = reading.AllTypes(), kept;
        for (int type : types)
            if (classes == 0 || (WordClassSetOfNumber(type, language) & classes) != 0) kept.push_back(type);
        for (int type : kept.empty() ? types : kept)
            refs.push_back(Reference{key.first, type, key.second, 50});
        // A reading of no type the index can hold (a predicative: warto) adds no
        // line, and the headword still needs the line of its own below.
        if (!types.empty()) indexedLemmas.insert(key.second);
    }
    for (const ExtraIndexLine& x : extra) {
        refs.push_back(Reference{x.form, x.type, x.lemma, x.priority, true});
        indexedLemmas.insert(x.lemma);
    }
    // A headword the lists do not inflect is indexed as itself, with the type
    // of each of its codes, and with the forms its noun, adjective or verb
    // codes generate (widżetem, плагинов): a word too new for the lists is
    // still found inflected in running text.
    std::set<std::string> listedForms, listedNotAsVerb;
    for (const auto& [key, reading] : readings) {
        listedForms.insert(PlainKey(key.first, language));
        if (!(WordClassesOf(entries, key.second) & WordClassBit(kClassVerb)))
            listedNotAsVerb.insert(PlainKey(key.first, language));
    }
    for (const ExtraIndexLine& x : extra) {
        listedForms.insert(PlainKey(x.form, language));
        listedNotAsVerb.insert(PlainKey(x.form, language));
    }
    for (const Entry& e : entries.entries) {
        if (e.headword.find(' ') != std::string::npos || indexedLemmas.count(e.headword)) continue;
        std::set<int> types;
        for (const SubRecord& r : e.subRecords) types.insert(TypeOfCode(r.code, language, false, false));
        for (int type : types) refs.push_back(Reference{e.headword, type, e.headword, 50});
        if (AddGeneratedForms(e, entries, listedForms, listedNotAsVerb, refs) && generatedLemmas)
            ++*generatedLemmas;
    }
    AddConditionalForms(entries, refs);
    AddNounTermForms(entries, readings, refs);
    std::stable_sort(refs.begin(), refs.end(),
                     [](const Reference& a, const Reference& b) { return a.form < b.form; });
    std::map<std::string, std::vector<std::size_t>> byForm, byTyped;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        byForm[refs[i].form].push_back(i);
        byTyped[TypedKey(refs[i].form, language)].push_back(i);
    }
    for (const auto& [form, at] : byForm) {
        SetPriorities(refs, at, entries);
        // The reviewed pairs have the last word (веке: the century, not the
        // eyelid, though век has в веку).
        DemoteLocativeBesideSecondLocative(refs, at, locatives);
    }
    // The engine finds a form by its spelling without stress or ё, so the
    // readings one spelling finds are weighed together too.
    for (const auto& [typed, at] : byTyped) PreferFarCommonerLemma(refs, at, entries);
    ApplyHomographPreferencesByPlainForm(refs, entries, homographs);
    std::vector<std::string> lines;
    lines.reserve(refs.size());
    for (const Reference& r : refs) lines.push_back(IndexLine(r.form, r.type, r.lemma, r.priority));
    return lines;
}

} // namespace pramik2::dictbuild::detail
