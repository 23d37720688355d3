// SPDX-License-Identifier: GPL-3.0-or-later
// Main dictionary entries from the glossaries and the core vocabulary.
#include "tools/dictbuild/BuildDict_Internal.h"
#include "tools/dictbuild/LexiconText.h"

#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"

#include "grammar/untGramKody.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>

namespace pramik2::dictbuild::detail {

namespace {

// Column positions by header name; -1 when the header lacks the name.
struct Columns {
    std::map<std::string, int, std::less<>> byName;
    explicit Columns(std::string_view header) {
        int i = 0;
        for (std::string_view f : SplitFields(header)) byName[std::string(f)] = i++;
    }
    int operator[](std::string_view name) const {
        const auto it = byName.find(name);
        return it == byName.end() ? -1 : it->second;
    }
};

std::string_view Field(const std::vector<std::string_view>& f, int column) {
    return column >= 0 && static_cast<std::size_t>(column) < f.size() ? f[static_cast<std::size_t>(column)]
                                                                      : std::string_view();
}

// The first reading of an OpenCorpora grammeme list ("NOUN,anim,masc | ADJF")
// whose part of speech fits the glossary's part of speech; the first reading
// when none does.
std::string ReadingForPos(std::string_view ruGram, std::string_view pos) {
    const std::vector<std::string> readings = SplitList(ruGram, "|");
    if (readings.empty()) return {};
    const int wanted = WordClassOfPos(pos);
    for (const std::string& r : readings) {
        const std::string head = r.substr(0, r.find(','));
        const int cls = head == "NOUN"                     ? 0
                        : head == "VERB" || head == "INFN" ? 1
                        : head == "ADJF" || head == "ADJS" ? 2
                        : head == "ADVB"                   ? 3
                        : head == "NPRO"                   ? 4
                        : head == "PREP"                   ? 5
                        : head == "CONJ"                   ? 6
                        : head == "INTJ"                   ? 7
                        : head == "NUMR"                   ? 9
                        : head == "PRCL"                   ? 10
                                                           : -1;
        if (cls == wanted) return r;
    }
    return readings.front();
}

bool IsPhrase(std::string_view s) {
    return s.find(' ') != std::string_view::npos;
}

// The byte of a Polish verb code that marks the reflexive verb ("... się").
constexpr char kReflexiveMark = '\xF8';

// Whether an engine-text word has the shape of an infinitive.
bool LooksInfinitive(std::string_view word, int language) {
    if (language == 0) return word.ends_with("\xE6") || word.ends_with("c");
    for (std::string_view end : {"t'", "ti", "\xE8'", "t's\xE2", "tis'", "\xE8's\xE2"})
        if (word.ends_with(end)) return true;
    return false;
}

enum class RussianAdjectiveGender { Other, Masculine, Feminine, Neuter };

bool EndsWithAny(std::string_view w, std::initializer_list<std::string_view> ends) {
    return std::any_of(ends.begin(), ends.end(), [&](std::string_view e) { return w.ends_with(e); });
}

// The gender a Russian adjective's nominative singular shows by its ending
// (engine text: ая is "a\xE2", ое "oe"; a stressed vowel is its accented
// letter).
RussianAdjectiveGender RussianGenderOfAdjectiveForm(std::string_view w) {
    if (w.size() < 4) return RussianAdjectiveGender::Other;
    if (EndsWithAny(w, {"a\xE2", "\xE1\xE2", "\xE2\xE2"})) return RussianAdjectiveGender::Feminine;
    if (EndsWithAny(w, {"oe",
                        "\xF3"
                        "e",
                        "ee"}))
        return RussianAdjectiveGender::Neuter;
    if (EndsWithAny(w, {"yj", "ij", "oj", "\xF3j"})) return RussianAdjectiveGender::Masculine;
    return RussianAdjectiveGender::Other;
}

// The code of a Russian adjective written in any gender: its own, else its
// masculine lemma's; an adjective of the usual endings the table lacks takes
// the code most adjectives have (a word of four letters or fewer may be a
// pronoun and takes none).
std::string RussianAdjectiveCodeOfForm(const std::string& w, const CodeTable& codes) {
    const RussianAdjectiveGender gender = RussianGenderOfAdjectiveForm(w);
    if (gender == RussianAdjectiveGender::Other) return {};
    std::vector<std::string> lemmas;
    const std::string stem = w.substr(0, w.size() - 2);
    const bool stressed = w[w.size() - 2] == '\xE1' || w[w.size() - 2] == '\xF3';
    // After a velar or a hushing consonant the ending is -ий (русская: русский).
    const bool soft = w[w.size() - 2] == '\xE2' || w.ends_with("ee") ||
                      EndsWithAny(stem, {"k", "g", "h", "\x9E", "\x9A", "\xE8", "\xBA"});
    if (gender == RussianAdjectiveGender::Masculine) {
        lemmas.push_back(w);
    } else if (stressed) {
        lemmas.push_back(stem + "\xF3j");
    } else {
        lemmas.push_back(stem + (soft ? "ij" : "yj"));
        lemmas.push_back(stem + "oj");
    }
    for (const std::string& lemma : lemmas)
        if (std::string code = codes.Find(lemma, "adj"); !code.empty()) return code;
    return w.size() > 6 ? std::string("7") : std::string();
}

// A noun phrase inflects in its head noun and in the adjectives before it,
// which agree with it: "читальный зал" gives "в читальном зале", "день
// рождения" gives "дня рождения". The head is the first word the code table
// knows as a noun, and it takes the code; words after it (a genitive
// attribute) stay as written. The words before it must all be adjectives,
// written in the head's gender: the masculine is the lemma, which the table
// knows; a feminine or neuter one (стиральная машина, летучая мышь) is found
// under its masculine, and the generator declines it from the form as written.
// An adjective the table lacks (кафедральный собор) declines as most do. Any
// other phrase keeps its words unchanged, as before.
void CodeTheNounOfPhrase(Equivalent& e, const CodeTable& codes) {
    // A name (Ближний Восток, Каменный Мост) takes the codes of its words
    // as common words: the table is asked in lower case.
    if (!IsPhrase(e.text)) return;
    const std::vector<std::string> words = SplitList(e.text, " ");
    // Two nouns joined (бабушка и дедушка) would need both inflected.
    static const std::set<std::string, std::less<>> joining = {"i", "ili", ","};
    if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return joining.count(w) > 0; }))
        return;
    auto codeOf = [&](std::size_t k, std::string_view pos, int wordClass) {
        std::string code = k < words.size() ? codes.Find(words[k], pos) : std::string();
        if (code.empty() && pos == "n" && k < words.size() && LowerCase1250(words[k]) != words[k])
            code = codes.Find(words[k], "pn");
        if (code.empty() && pos == "adj" && k < words.size() && codes.language != 0)
            code = RussianAdjectiveCodeOfForm(words[k], codes);
        return !code.empty() && WordClassOfCode(code, codes.language, true, false) == wordClass
                   ? code
                   : std::string();
    };
    // A word that may be an adjective is one while a noun or adjective
    // follows it (рабочий of "рабочий стол" is no worker).
    std::vector<std::pair<std::size_t, std::string>> agreeing;
    std::size_t head = 0;
    std::string headCode;
    for (; head < words.size(); ++head) {
        const std::string adjective = codeOf(head, "adj", kClassAdjective);
        if (!adjective.empty() && (!codeOf(head + 1, "n", kClassNoun).empty() ||
                                   !codeOf(head + 1, "adj", kClassAdjective).empty())) {
            agreeing.emplace_back(head, adjective);
            continue;
        }
        headCode = codeOf(head, "n", kClassNoun);
        break;
    }
    if (headCode.empty() || agreeing.size() != head) return;
    // A name ends in its noun (Ближний Восток, not the neighbour ближний):
    // one whose words go on past the noun is left whole.
    if (LowerCase1250(e.text) != e.text && head + 1 != words.size()) return;
    if (head > 0) {
        // The adjectives are written in the head's gender: masculine
        // (personal or inanimate in Polish, animate or inanimate in Russian,
        // the same two numbers), or in Russian feminine or neuter.
        const TRodzaj gender = GenderOfCode(headCode, codes.language, true);
        const RussianAdjectiveGender written =
            codes.language == 0 ? RussianAdjectiveGender::Masculine : RussianGenderOfAdjectiveForm(words[0]);
        for (std::size_t k = 1; k < head; ++k)
            if (RussianGenderOfAdjectiveForm(words[k]) != written) return;
        const bool fits = gender == TRodzaj::MasculinePersonal || gender == TRodzaj::MasculineInanimate
                              ? written == RussianAdjectiveGender::Masculine
                          : TRodzajRu::IsFeminine(gender) ? written == RussianAdjectiveGender::Feminine
                          : gender == TRodzajRu::Neuter   ? written == RussianAdjectiveGender::Neuter
                                                          : false;
        if (!fits) return;
    }
    e.code = headCode;
    e.codeWord = words[head];
    e.agreeingCodes = std::move(agreeing);
}

// A Polish noun phrase inflects in its head noun and in the adjectives that
// agree with it, before or after it: "stacja benzynowa" gives "na stacji
// benzynowej", "wolny czas" "w wolnym czasie". The Polish generator builds an
// adjective's forms from any of its forms, so the words keep their text (the
// dictionary window shows them as written); the code table is asked for the
// adjective under its masculine lemma. Words after the head that are no
// adjectives (a genitive attribute: "charakter pisma") stay as written.
void CodeThePolishNounOfPhrase(Equivalent& e, const CodeTable& codes) {
    if (!IsPhrase(e.text)) return;
    const std::vector<std::string> words = SplitList(e.text, " ");
    static const std::set<std::string, std::less<>> joining = {"i", "lub", "albo", "oraz", ","};
    if (words.size() > 3 ||
        std::any_of(words.begin(), words.end(), [](const std::string& w) { return joining.count(w) > 0; }))
        return;
    auto nounCode = [&](std::size_t k) {
        std::string code = k < words.size() ? codes.Find(words[k], "n") : std::string();
        if (code.empty() && k < words.size() && LowerCase1250(words[k]) != words[k])
            code = codes.Find(words[k], "pn");
        return !code.empty() && WordClassOfCode(code, codes.language, true, false) == kClassNoun
                   ? code
                   : std::string();
    };
    // The masculine lemma of a feminine or neuter form: benzynowa, ponowne:
    // benzynowy, ponowny; długa, wysokie: długi, wysoki.
    auto adjectiveCode = [&](std::size_t k) {
        if (k >= words.size()) return std::string();
        const std::string& w = words[k];
        std::vector<std::string> lemmas{w};
        if (w.size() > 3 && (w.ends_with('a') || w.ends_with('e'))) {
            const std::string stem = w.substr(0, w.size() - (w.ends_with("ie") ? 2 : 1));
            lemmas.push_back(stem + "y");
            lemmas.push_back(stem + "i");
            // A soft stem is the lemma itself: ostatnia, wschodnia: ostatni, wschodni.
            if (stem.ends_with('i')) lemmas.push_back(stem);
        }
        for (const std::string& lemma : lemmas) {
            std::string code = codes.Find(lemma, "adj");
            if (!code.empty() && WordClassOfCode(code, codes.language, true, false) == kClassAdjective)
                return code;
        }
        return std::string();
    };
    std::vector<std::pair<std::size_t, std::string>> agreeing;
    std::size_t head = 0;
    std::string headCode;
    for (; head < words.size(); ++head) {
        const std::string adjective = adjectiveCode(head);
        if (!adjective.empty() && head + 1 < words.size() &&
            (!nounCode(head + 1).empty() || !adjectiveCode(head + 1).empty())) {
            agreeing.emplace_back(head, adjective);
            continue;
        }
        headCode = nounCode(head);
        break;
    }
    if (headCode.empty() || agreeing.size() != head) return;
    // Adjectives right after the head agree with it too (rozmowa
    // kwalifikacyjna); the first word that is none ends them.
    // One the table lacks (snowboardowa) is known by its ending, if it is no
    // noun: the default code inflects a regular adjective.
    auto adjectiveShape = [&](std::size_t k) {
        static const char* const kEndings[] = {"owa", "owe", "owy",  "ska", "skie",
                                               "ski", "cka", "ckie", "cki"};
        const std::string& w = words[k];
        return std::any_of(std::begin(kEndings), std::end(kEndings), [&](const char* end) {
            return w.size() > std::strlen(end) + 2 && w.ends_with(end);
        });
    };
    for (std::size_t k = head + 1; k < words.size(); ++k) {
        if (!nounCode(k).empty()) break;
        std::string adjective = adjectiveCode(k);
        if (adjective.empty() && adjectiveShape(k)) adjective = DefaultPolishCode("adj", "");
        if (adjective.empty()) break;
        agreeing.emplace_back(k, adjective);
    }
    // A name is coded only where every word agrees with its noun (Zatoka
    // Meksykańska, Europa Wschodnia); Wybrzeże Kości Słoniowej stays whole.
    if (LowerCase1250(e.text) != e.text && agreeing.size() + 1 != words.size()) return;
    e.code = headCode;
    e.codeWord = words[head];
    e.agreeingCodes = std::move(agreeing);
}

// The headwords that already have a sense. A rule row that only tags a verb
// (its valency) makes an entry without one: a supplement still fills it.
std::unordered_map<std::string, std::size_t> HeadwordsWithSenses(const EntrySet& set) {
    std::unordered_map<std::string, std::size_t> out;
    for (const auto& [headword, index] : set.byHeadword)
        if (set.SenseCount(headword) > 0) out.emplace(headword, index);
    return out;
}

} // namespace

void CodeTheNounOfTargetPhrase(Equivalent& e, const CodeTable& codes) {
    const std::string& invariable = codes.language == 0 ? std::string("79") : std::string("99");
    if (!e.code.empty() && e.code != invariable) return;
    if (codes.language == 0)
        CodeThePolishNounOfPhrase(e, codes);
    else
        CodeTheNounOfPhrase(e, codes);
}

// A verb phrase inflects in its verb: the first of its words that the code
// table knows as a verb ("otwierać" of "otwierać się", "zajść" of "zajść w
// ciążę", "нести" of "нести околесицу"). A verb code fitted to the phrase
// itself stays; a phrase code, or none, gives way to the verb's own. Either
// is written after the verb, the word the engine inflects. Where the table
// knows no word of the phrase, its verb is the first word that is no clitic
// or negation, if that has the shape of an infinitive; lacking a verb code
// of its own it gets the default one, which the code check then fits to the
// verb's attested forms, or drops.
void CodeTheVerbOfPhrase(Equivalent& e, const CodeTable& codes, const std::string& defaultVerbCode) {
    if (!IsPhrase(e.text)) return;
    const int language = codes.language;
    auto isVerbCode = [&](const std::string& code) {
        return !code.empty() && WordClassOfCode(code, language, true, false) == kClassVerb;
    };
    const std::vector<std::string> words = SplitList(e.text, " ");
    for (const std::string& word : words) {
        const std::string verbCode = codes.Find(word, "v");
        if (!isVerbCode(verbCode)) continue;
        if (!isVerbCode(e.code)) e.code = verbCode;
        e.codeWord = word;
        return;
    }
    static const std::set<std::string, std::less<>> clitics = {"si\xEA", "sobie", "nie", "ne"};
    const auto verb =
        std::find_if(words.begin(), words.end(), [](const std::string& w) { return !clitics.count(w); });
    if (verb == words.end() || !LooksInfinitive(*verb, language)) return;
    if (!isVerbCode(e.code)) {
        e.code = defaultVerbCode;
        e.guessedCode = true;
    }
    e.codeWord = *verb;
}

// A Russian verb in -ить or -еть written without its stress takes the stress
// of the lexicon's stress list: the generator chooses the ending of the
// imperative by it (удали́ть gives удали, not удаль). Verbs in -ать are left
// alone: the list has one stress for pairs such as досы́пать (perfective) and
// досыпа́ть (imperfective), which the row's aspect would have to tell apart.
// In a phrase only the verb that inflects is stressed.
namespace {
std::string WithKnownStressOfVerb(const std::string& verb, const EntrySet& russian) {
    if (!EndsWithAny(verb, {"it'", "et'", "it's\xE2", "et's\xE2"})) return verb;
    return russian.WithKnownStress(verb);
}

void StressTheRussianVerb(Equivalent& e, const EntrySet& russian) {
    if (!IsPhrase(e.text)) {
        e.text = WithKnownStressOfVerb(e.text, russian);
        return;
    }
    if (e.codeWord.empty()) return;
    const std::string verb = WithKnownStressOfVerb(e.codeWord, russian);
    if (verb == e.codeWord) return;
    std::vector<std::string> words = SplitList(e.text, " ");
    const auto at = std::find(words.begin(), words.end(), e.codeWord);
    if (at == words.end()) return;
    *at = verb;
    e.codeWord = verb;
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    e.text = std::move(text);
}
} // namespace

Entry& EntrySet::EntryOf(const std::string& headword) {
    const auto it = byHeadword.find(headword);
    if (it != byHeadword.end()) return entries[it->second];
    byHeadword.emplace(headword, entries.size());
    byPlainKey.emplace(PlainKey(headword, language), headword);
    entries.push_back(Entry{headword, {}, {}, {}});
    return entries.back();
}

Entry& EntrySet::GlossaryEntryOf(const std::string& headword) {
    if (language == 6 && !byHeadword.count(headword)) {
        const auto known = byPlainKey.find(PlainKey(headword, language));
        if (known != byPlainKey.end() && ruleHeadwords.count(known->second) &&
            StressToMark(known->second, language, false) == known->second) {
            const std::size_t at = byHeadword.at(known->second);
            byHeadword.erase(known->second);
            byHeadword.emplace(headword, at);
            entries[at].headword = headword;
            known->second = headword;
        }
    }
    return EntryOf(headword);
}

SubRecord& EntrySet::SubRecordOf(Entry& entry, const std::string& code) {
    // A sub-record with a star code is one use of the verb, never the plain one.
    for (SubRecord& r : entry.subRecords)
        if (r.code == code && r.starCode.empty()) return r;
    entry.subRecords.push_back(SubRecord{code, {}, {}});
    return entry.subRecords.back();
}

std::string EntrySet::HeadwordOfLemma(const std::string& lemma) const {
    if (byHeadword.count(lemma)) return lemma;
    const auto it = byPlainKey.find(PlainKey(lemma, language));
    return it == byPlainKey.end() ? std::string() : it->second;
}

int EntrySet::SenseCount(const std::string& headword) const {
    const auto it = byHeadword.find(headword);
    if (it == byHeadword.end()) return 0;
    int n = 0;
    for (const SubRecord& r : entries[it->second].subRecords) n += static_cast<int>(r.senses.size());
    return n;
}

std::vector<std::string> EntrySet::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (const Entry& e : entries) lines.push_back(EntryLine(e));
    return lines;
}

int EntrySet::RankOf(const std::string& headword) const {
    const auto it = rank.find(PlainKey(headword, language));
    return it == rank.end() ? 1 << 30 : it->second;
}

int EntrySet::WideRankOf(const std::string& headword) const {
    const auto it = wideRank.find(PlainKey(headword, language));
    return it == wideRank.end() ? 1 << 30 : it->second;
}

bool EntrySet::LoadRanks(const std::string& path, bool wide) {
    std::vector<std::string> rows;
    if (!ReadTextLines(path, rows)) return false;
    int n = 0;
    for (const std::string& row : rows) {
        if (!row.empty() && row[0] == '#') continue; // a comment line
        std::string word;
        const std::string_view first = std::string_view(row).substr(0, row.find_first_of("\t "));
        if (first.empty() || !LexiconToEngine(first, language, word)) continue;
        (wide ? wideRank : rank).emplace(PlainKey(word, language), ++n);
    }
    return true;
}

bool EntrySet::LoadStress(const std::string& path) {
    std::vector<std::string> rows;
    if (!ReadTextLines(path, rows) || rows.empty()) return false;
    const Columns c(rows[0]);
    const int cWord = c["word"], cStressed = c["stressed"], cSource = c["source"];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto f = SplitFields(rows[i]);
        if (Field(f, cSource) == "ambiguous") continue;
        std::string word, marked;
        if (!LexiconToEngine(Field(f, cWord), language, word) ||
            !LexiconToEngine(Field(f, cStressed), language, marked) || word == marked)
            continue;
        stressed.emplace(std::move(word), std::move(marked));
    }
    return true;
}

std::string EntrySet::WithKnownStress(const std::string& word) const {
    if (StressToMark(word, language, false) != word) return word; // already stressed
    const auto it = stressed.find(word);
    return it == stressed.end() ? word : it->second;
}

void EntrySet::DropEmpty() {
    std::vector<Entry> kept;
    kept.reserve(entries.size());
    for (Entry& e : entries)
        if (!EntryLine(e).empty()) kept.push_back(std::move(e));
    entries = std::move(kept);
    byHeadword.clear();
    byPlainKey.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        byHeadword.emplace(entries[i].headword, i);
        byPlainKey.emplace(PlainKey(entries[i].headword, language), entries[i].headword);
    }
}

bool CodeTable::Load(const std::string& path) {
    std::vector<std::string> rows;
    if (!ReadTextLines(path, rows) || rows.empty()) return false;
    const Columns cols(rows[0]);
    int lemmaCol = cols["lemma"];
    if (lemmaCol < 0) lemmaCol = cols["word"];
    if (lemmaCol < 0) lemmaCol = cols["headword"];
    if (lemmaCol < 0) lemmaCol = 0;
    const int posCol = cols["pos"];
    const int codeCol = cols["code"];
    const int scoreCol = cols["score"];
    if (codeCol < 0) return false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto f = SplitFields(rows[i]);
        std::string lemma;
        const std::string code(Field(f, codeCol));
        if (code.empty() || !LexiconToEngine(Field(f, lemmaCol), language, lemma)) continue;
        const std::string key = PlainKey(lemma, language);
        byLemma.emplace(key, code);
        if (posCol < 0) continue;
        const auto [at, fresh] = byLemmaPos.emplace(key + '\t' + std::string(Field(f, posCol)), code);
        if (fresh && scoreCol >= 0 && Field(f, scoreCol) == "none") unattested.insert(at->first);
    }
    return true;
}

std::string CodeTable::Find(const std::string& lemma, std::string_view pos) const {
    const std::string key = PlainKey(lemma, language);
    if (const auto it = byLemmaPos.find(key + '\t' + std::string(pos)); it != byLemmaPos.end())
        return it->second;
    // A code fitted for another part of speech is no use.
    if (const auto it = byLemma.find(key); it != byLemma.end() && byLemmaPos.empty()) return it->second;
    return {};
}

bool CodeTable::LoadPins(const std::string& path) {
    std::vector<std::string> rows;
    if (!ReadTextLines(path, rows)) return false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].empty() || rows[i][0] == '#') continue;
        const auto f = SplitFields(rows[i]);
        if (f.size() < 4 || (f[0] == "pl" ? 0 : f[0] == "ru" ? 6 : -1) != language) continue;
        std::string word;
        const std::string code(f[2]);
        if (code.empty() || !LexiconToEngine(f[1], language, word)) continue;
        const std::string key = PlainKey(word, language);
        byLemma[key] = code;
        byLemmaPos[key + '\t' + std::string(f[3])] = code;
        unattested.erase(key + '\t' + std::string(f[3]));
        pinned[word] = code;
    }
    return true;
}

bool CodeTable::Attested(const std::string& lemma, std::string_view pos) const {
    return unattested.count(PlainKey(lemma, language) + '\t' + std::string(pos)) == 0;
}

int WordClassOfPos(std::string_view pos) {
    static const std::map<std::string_view, int> table = {
        {"n", 0},
        {"pn", 0},
        {"noun", 0},
        {"acronym", 0},
        {"abbr", 0},
        {"v", 1},
        {"verb", 1},
        {"adj", 2},
        {"adv", 3},
        {"pronoun", 4},
        {"preposition", 5},
        {"prep", 5},
        {"conjunction", 6},
        {"conj", 6},
        {"interjection", 7},
        {"int", 7},
        {"determiner", 8},
        {"numeral", 9},
        {"num", 9},
        {"particle", 10},
        {"idiom", 12},
        {"proverb", 12},
        {"phrase", 12},
        {"personalPronoun", 4},
        {"indefinitePronoun", 4},
        {"interrogativePronoun", 4},
        {"possessiveAdjective", 4},
        {"participleAdjective", 2},
        {"collective", 9},
        {"cardinalNumeral", 9},
        {"indefiniteCardinalNumeral", 9},
        {"numeralFraction", 9},
        {"modal", 3},
        {"abbreviation", 0},
    };
    const auto it = table.find(pos);
    return it == table.end() ? -1 : it->second;
}

std::string DefaultPolishCode(std::string_view pos, std::string_view gram) {
    const int cls = WordClassOfPos(pos);
    if (cls == 0) {
        const std::vector<std::string> g = SplitList(gram, ",");
        const std::string first = g.empty() ? std::string() : g.front();
        if (first == "m1") return "0";
        if (first == "m2") return "10";
        if (first == "f") return "2";
        if (first == "n1" || first == "n2") return "3";
        if (first == "p1") return "488";
        if (first == "p2" || first == "p3") return "47";
        return "1";
    }
    // A verb named perfective alone takes the perfective code: with the
    // imperfective one its present would read as a present, not a future.
    if (cls == 1 && SplitList(gram, ",") == std::vector<std::string>{"perf"}) return "6";
    if (cls == 12) return "79";
    return cls < 0 ? std::string() : DefaultCodeOfWordClass(KategoriaFromStored(cls), kLangPolish);
}

std::string DefaultRussianCode(std::string_view pos, std::string_view ruGram) {
    const std::string reading = ReadingForPos(ruGram, pos);
    const std::vector<std::string> g = SplitList(reading, ",");
    auto has = [&](std::string_view x) { return std::find(g.begin(), g.end(), x) != g.end(); };
    int cls = WordClassOfPos(pos);
    if (!g.empty()) {
        const std::string& head = g.front();
        if (head == "NOUN")
            cls = 0;
        else if (head == "VERB" || head == "INFN")
            cls = 1;
        else if (head == "ADJF")
            cls = 2;
    }
    if (cls == 0) {
        if (has("Pltm")) return "4";
        const bool anim = has("anim");
        if (has("femn")) return anim ? "20" : "2";
        if (has("neut")) return "3";
        return anim ? "10" : "1";
    }
    if (cls == 12) return "99";
    return cls < 0 ? std::string() : DefaultCodeOfWordClass(KategoriaFromStored(cls), kLangRussian);
}

std::string QualifierOfLabel(std::string_view label) {
    static const std::map<std::string_view, std::string_view> table = {
        {"zoologia", "zo"},
        {"botanika", "bt"},
        {"medycyna", "m"},
        {"chemia", "c"},
        {"fizyka", "fz"},
        {"matematyka", "mt"},
        {"muzyka", "mz"},
        {"muzykologia", "mz"},
        {"prawo", "p"},
        {"sport", "s"},
        {"religia", "rl"},
        {"historia", "hs"},
        {"informatyka", "i"},
        {"ekonomia", "ek"},
        {"ekonomika", "ek"},
        {"finanse", "52"},
        {"handel", "h"},
        {"geografia", "gg"},
        {"geologia", "gl"},
        {"architektura", "58"},
        {"astronomia", "as"},
        {"anatomia", "an"},
        {"ornitologia", "orn"},
        {"literatura", "ltr"},
        {"wojskowość", "w"},
        {"wojsko", "w"},
        {"technika", "t"},
        {"teatr", "te"},
        {"rolnictwo", "rn"},
        {"filozofia", "fl"},
        {"fotografia", "ft"},
        {"elektryczność", "el"},
        {"elektronika", "el"},
        {"językoznawstwo", "54"},
        {"gramatyka", "gr"},
        {"mineralogia", "mn"},
        // The other subjects of the profiles, and the one register that has a
        // subject code of its own (vulgar).
        {"biologia", "b"},
        {"budownictwo", "u"},
        {"drukarstwo", "d"},
        {"poligrafia", "d"},
        {"górnictwo", "gn"},
        {"leśnictwo", "ls"},
        {"lotnictwo", "lt"},
        {"malarstwo", "ml"},
        {"łowiectwo", "mw"},
        {"polityka", "pt"},
        {"politologia", "pt"},
        {"rzemiosło", "r"},
        {"motoryzacja", "sc"},
        {"edukacja", "sk"},
        {"kulinaria", "kh"},
        {"gastronomia", "kh"},
        {"cukiernictwo", "kh"},
        {"telekomunikacja", "tl"},
        {"kolejnictwo", "k"},
        {"weterynaria", "wt"},
        {"żeglarstwo", "45"},
        {"mechanika", "mc"},
        {"maszynoznawstwo", "mc"},
        {"geometria", "gmt"},
        {"bankowość", "52"},
        {"księgowość", "53"},
        {"fonetyka", "54"},
        {"sztuka", "55"},
        {"marynarka", "mr"},
        {"morski", "mr"},
        {"wulgarnie", "wl"},
    };
    const auto it = table.find(label);
    return it == table.end() ? std::string() : std::string(it->second);
}

void ReadLabels(std::string_view field, Sense& sense) {
    for (const std::string& label : SplitList(field, ",")) {
        if (std::string q = QualifierOfLabel(label); !q.empty()) sense.qualifiers.push_back(q);
        // Every label, register ones too, is shown beside the equivalent.
        std::string text;
        if (LexiconToEngine(label, 0, text) && !text.empty()) sense.labels.push_back(text);
    }
}

bool ReadRussianGlossary(const std::string& path, EntrySet& russian, const CodeTable& ruCodes,
                         const CodeTable& plCodes, int& skipped, bool onlyNew) {
    std::vector<std::string> rows;
    if (!ReadTextLines(path, rows)) return false;
    if (rows.empty()) return true;
    const std::unordered_map<std::string, std::size_t> before =
        onlyNew ? HeadwordsWithSenses(russian) : std::unordered_map<std::string, std::size_t>();
    const Columns c(rows[0]);
    const int cRu = c["ru"], cPos = c["pos"], cGram = c["ru_gram"], cPl = c["pl"], cPlGram = c["pl_gram"],
              cLabels = c["labels"], cCode = c["code"], cGov = c["gov"], cPlCode = c["pl_code"];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto f = SplitFields(rows[i]);
        const std::string_view pos = Field(f, cPos);
        if (WordClassOfPos(pos) < 0) continue;
        std::string ru, pl;
        if (!LexiconToEngine(Field(f, cRu), 6, ru) || !LexiconToEngine(Field(f, cPl), 0, pl) ||
            !SafeHeadword(ru, 6)) {
            ++skipped;
            continue;
        }
        if (onlyNew) {
            // The same word written with another stress is the same headword.
            const auto known = russian.byPlainKey.find(PlainKey(ru, 6));
            if (known != russian.byPlainKey.end() && before.count(known->second)) continue;
        }
        bool pinned = false, plPinned = false;
        std::string code = HandCode(Field(f, cCode), ru, ruCodes, pinned);
        if (code.empty()) code = ruCodes.Find(ru, pos);
        if (code.empty()) code = IsPhrase(ru) ? "99" : DefaultRussianCode(pos, Field(f, cGram));
        if (pinned) russian.pinnedCodes.insert(ru + '\t' + code);
        std::string plCode = HandCode(Field(f, cPlCode), pl, plCodes, plPinned);
        if (plPinned) russian.pinnedEquivalentCodes.insert(pl + '\t' + plCode);
        if (plCode.empty()) plCode = plCodes.Find(pl, pos);
        if (plCode.empty() && !IsPhrase(pl)) plCode = DefaultPolishCode(pos, Field(f, cPlGram));
        Equivalent equivalent{pl, plCode};
        if (WordClassOfPos(pos) == 1)
            CodeTheVerbOfPhrase(equivalent, plCodes, DefaultPolishCode("v", ""));
        else if (WordClassOfPos(pos) == 0 && !plPinned && (plCode.empty() || plCode == "79"))
            CodeThePolishNounOfPhrase(equivalent, plCodes);
        Sense sense;
        sense.government = std::string(Field(f, cGov));
        sense.equivalents.push_back(std::move(equivalent));
        ReadLabels(Field(f, cLabels), sense);
        SubRecord& r = russian.SubRecordOf(russian.GlossaryEntryOf(ru), code);
        const bool repeated = std::any_of(r.senses.begin(), r.senses.end(),
                                          [&](const Sense& s) { return s.equivalents.front().text == pl; });
        if (!repeated) r.senses.push_back(std::move(sense));
    }
    return true;
}

bool ReadPolishGlossary(const std::string& path, EntrySet& polish, const CodeTable& plCodes,
                        const CodeTable& ruCodes, const EntrySet& russian, int& skipped, bool onlyNew) {
    std::vector<std::string> rows;
    if (!ReadTextLines(path, rows)) return false;
    if (rows.empty()) return true;
    const std::unordered_map<std::string, std::size_t> before =
        onlyNew ? HeadwordsWithSenses(polish) : std::unordered_map<std::string, std::size_t>();
    const Columns c(rows[0]);
    const int cPl = c["pl"], cPos = c["pos"], cGram = c["gram"], cLabels = c["labels"], cRu = c["ru"],
              cCode = c["code"], cGov = c["gov"], cRuCode = c["ru_code"];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto f = SplitFields(rows[i]);
        const std::string_view pos = Field(f, cPos);
        if (WordClassOfPos(pos) < 0) continue;
        std::string pl;
        if (!LexiconToEngine(Field(f, cPl), 0, pl) || !SafeHeadword(pl, 0)) {
            ++skipped;
            continue;
        }
        // A reflexive verb stands under its verb, its code marked reflexive,
        // so that the forms of the verb lead to it.
        const bool reflexive = WordClassOfPos(pos) == 1 && pl.size() > 5 && pl.ends_with(" si\xEA");
        if (reflexive) pl.resize(pl.size() - 4);
        if (before.count(pl)) continue;
        bool pinned = false;
        std::string code = HandCode(Field(f, cCode), pl, plCodes, pinned);
        if (code.empty()) code = plCodes.Find(pl, pos);
        if (code.empty()) code = IsPhrase(pl) ? "79" : DefaultPolishCode(pos, Field(f, cGram));
        if (reflexive) code += kReflexiveMark;
        if (pinned) polish.pinnedCodes.insert(pl + '\t' + code);
        Sense sense;
        sense.government = std::string(Field(f, cGov));
        for (const std::string& item : SplitList(Field(f, cRu), ";")) {
            std::string ru;
            if (!LexiconToEngine(item, 6, ru)) {
                ++skipped;
                continue;
            }
            // The Russian word's own code: fitted, else that of its Russian entry.
            bool ruPinned = false;
            std::string ruCode = HandCode(Field(f, cRuCode), ru, ruCodes, ruPinned);
            if (ruPinned) polish.pinnedEquivalentCodes.insert(ru + '\t' + ruCode);
            if (ruCode.empty()) ruCode = ruCodes.Find(ru, pos);
            if (ruCode.empty() && !IsPhrase(ru)) {
                const std::string head = russian.HeadwordOfLemma(ru);
                if (!head.empty()) {
                    const auto& e = russian.entries[russian.byHeadword.at(head)];
                    for (const SubRecord& r : e.subRecords)
                        if (WordClassOfCode(r.code, 6, true, false) ==
                            WordClassOfCode(code, 0, true, false)) {
                            ruCode = r.code;
                            break;
                        }
                }
                if (ruCode.empty()) ruCode = DefaultRussianCode(pos, "");
            }
            Equivalent equivalent{ru, ruCode};
            if (WordClassOfPos(pos) == 1) {
                CodeTheVerbOfPhrase(equivalent, ruCodes, DefaultRussianCode("v", ""));
                if (!ruPinned) StressTheRussianVerb(equivalent, russian);
            } else if (WordClassOfPos(pos) == 0 && !ruPinned && (ruCode.empty() || ruCode == "99"))
                CodeTheNounOfPhrase(equivalent, ruCodes);
            sense.equivalents.push_back(std::move(equivalent));
        }
        if (sense.equivalents.empty()) continue;
        ReadLabels(Field(f, cLabels), sense);
        polish.SubRecordOf(polish.EntryOf(pl), code).senses.push_back(std::move(sense));
    }
    return true;
}

} // namespace pramik2::dictbuild::detail
