// SPDX-License-Identifier: GPL-3.0-or-later
// Coding one headword: its part of speech decides whether the code is fitted
// to attested forms (nouns, adjectives, verbs) or set by rule (every other
// class gets the default code of its word class).
#include "tools/dictbuild/CodeFit.h"

#include <algorithm>
#include <set>

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "morphology/untFormySlowaUzytkownika.h"
#include "morphology/untGenRusFunkcje.h"

namespace pramik2::dictbuild {

using namespace pramik2::literals;

namespace {

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string part(text.substr(start, end - start));
        while (!part.empty() && part.front() == ' ') part.erase(part.begin());
        while (!part.empty() && part.back() == ' ') part.pop_back();
        if (!part.empty()) parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

bool Contains(const std::vector<std::string>& items, std::string_view item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::string GroupPrefix(FitPos pos) {
    switch (pos) {
    case FitPos::Noun: return "n";
    case FitPos::Adjective: return "adj";
    case FitPos::Verb: return "v";
    default: return "";
    }
}

// The glossary's part of speech: fitted, or the word class whose default code
// the headword gets.
struct PosRule {
    FitPos pos = FitPos::Other;
    int wordClass = kClassUnknown;
};

PosRule RuleOfPos(std::string_view pos) {
    if (pos == "n" || pos == "pn" || pos == "acronym") return {FitPos::Noun, kClassNoun};
    if (pos == "adj" || pos == "possessiveAdjective" || pos == "participleAdjective")
        return {FitPos::Adjective, kClassAdjective};
    if (pos == "v" || pos == "modal") return {FitPos::Verb, kClassVerb};
    if (pos == "adv") return {FitPos::Other, kClassAdverb};
    if (pos == "pronoun" || pos == "personalPronoun" || pos == "indefinitePronoun" ||
        pos == "interrogativePronoun")
        return {FitPos::Other, kClassPronoun};
    if (pos == "preposition") return {FitPos::Other, kClassPreposition};
    if (pos == "conjunction") return {FitPos::Other, kClassConjunction};
    if (pos == "interjection") return {FitPos::Other, kClassInterjection};
    if (pos == "particle") return {FitPos::Other, kClassParticle};
    if (pos == "cardinalNumeral" || pos == "indefiniteCardinalNumeral" || pos == "numeralFraction" ||
        pos == "collective")
        return {FitPos::Other, kClassNumeral};
    if (pos == "idiom" || pos == "proverb") return {FitPos::Other, kClassPhrase};
    return {};
}

std::string PercentNote(const FitScore& score) {
    return "best code reproduces " + std::to_string(score.matched) + " of " + std::to_string(score.attested) +
           " attested forms";
}

// The outcome of a fit, or of a rule when nothing could be fitted.
CodedHeadword Finish(const Headword& h, const FitResult& fit, const std::string& fallback,
                     const std::string& missingNote) {
    CodedHeadword out;
    out.lemma = h.lemma;
    out.pos = h.pos;
    if (fit.fitted) {
        out.code = fit.code;
        out.score = fit.score;
        out.fitted = true;
        if (fit.score.Share() < kNearFit) {
            out.note = PercentNote(fit.score);
        } else if (!fit.equallyGood.empty()) {
            // The forms fit two readings (a gender, a lexeme) equally: the first listed was kept.
            std::string others;
            for (const std::string& g : fit.equallyGood) others += (others.empty() ? "" : ", ") + g;
            out.note = "fits " + fit.group + " and " + others + " equally; kept the first";
        }
    } else {
        out.code = fallback;
        out.note = missingNote;
    }
    return out;
}

CodedHeadword ByRule(const Headword& h, int wordClass, int language) {
    CodedHeadword out;
    out.lemma = h.lemma;
    out.pos = h.pos;
    out.code = DefaultCodeOfWordClass(KategoriaFromStored(wordClass), TJezyk{language});
    if (out.code.empty()) out.note = "no code for the part of speech '" + h.pos + "'";
    return out;
}

// The first label of a first sense that makes a noun an animal, a plant, a
// star or a game piece, not a person: its person reading is a figure of speech
// (rekin, pies) or another word (satelita the moon, Strzelec the sign).
bool NamesNonPersonDomain(std::string_view labels) {
    static const std::set<std::string, std::less<>> kDomains = {
        "zoologia",      "ornitologia", "ichtiologia",   "entomologia", "herpetologia",    "botanika",
        "dendrologia",   "mikologia",   "mikrobiologia", "kynologia",   "hipologia",       "zootechnika",
        "pszczelarstwo", "biologia",    "systematyka",   "astronomia",  "termin karciany", "szachy"};
    const std::vector<std::string> items = SplitList(labels, ',');
    return !items.empty() && kDomains.count(items.front()) > 0;
}

} // namespace

PolishNounKind PolishNounNames(const Headword& h, const GroupedForms& attested, const FormsIndex& forms) {
    // Every sense a thing: the Russian equivalents are inanimate nouns (kursor =
    // курсор, klawisz = клавиша). An equivalent the Russian lexicon lacks tells nothing.
    bool animate = false, known = false;
    for (const std::string& e : h.equivalents) {
        const auto found = forms.russianAnimate.find(FormKey(e, FitLanguage::Russian));
        if (found == forms.russianAnimate.end()) continue;
        known = true;
        animate = animate || found->second;
    }
    const PolishNounKind notPerson = known && !animate ? PolishNounKind::Thing : PolishNounKind::Animal;
    // No one writes its personal plural: the outside spelling dictionary knows
    // none of the forms (dzieciacy, prosiacy, psowie, osłowie).
    const auto personal = attested.find("n:m1");
    if (personal != attested.end() && !forms.unwritten.empty()) {
        const auto plural = personal->second.find("pnom");
        if (plural != personal->second.end() &&
            std::all_of(plural->second.begin(), plural->second.end(),
                        [&](const std::string& f) { return forms.unwritten.count(f) > 0; }))
            return notPerson;
    }
    if (NamesNonPersonDomain(h.labels)) return notPerson;
    return animate || !known ? PolishNounKind::Person : PolishNounKind::Thing;
}

void AddPolishForm(FormsIndex& index, std::string_view lemma, std::string_view form, std::string_view tags) {
    for (const TagSlot& ts : PolishTagSlots(tags)) {
        std::string group = GroupPrefix(ts.pos);
        if (!ts.group.empty()) group += ":" + ts.group;
        index.byLemma[std::string(lemma)][group][ts.slot].insert(std::string(form));
    }
}

void NoteRussianAnimacy(FormsIndex& index, std::string_view lemma, std::string_view tags) {
    const std::vector<std::string> g = SplitList(tags.substr(0, tags.find(' ')), ',');
    if (g.empty() || g[0] != "NOUN") return;
    bool& animate = index.russianAnimate[FormKey(lemma, FitLanguage::Russian)];
    animate = animate || Contains(g, "anim");
}

void AddRussianForm(FormsIndex& index, std::string_view lemma, std::string_view lexeme,
                    std::string_view paradigmIndex, std::string_view form, std::string_view tags,
                    std::string_view stress) {
    const std::string key = FormKey(lemma, FitLanguage::Russian);
    for (const TagSlot& ts : RussianTagSlots(tags))
        index.byLemma[key][GroupPrefix(ts.pos) + ":" + std::string(lexeme)][ts.slot].insert(
            std::string(form));
    if (paradigmIndex == "0") {
        if (index.stressedLemma.find(key) == index.stressedLemma.end()) {
            index.stressedLemma[key] = std::string(lemma);
            index.lemmaStressSource[key] = std::string(stress);
        }
        const std::size_t space = tags.find(' ');
        index.lexemeGrammemes[key][std::string(lexeme)] = std::string(tags.substr(0, space));
        NoteRussianAnimacy(index, lemma, tags);
    }
    // The lexicon lists a biaspectual verb as one lexeme whose forms carry
    // either aspect; the lexeme's first form shows only one of them.
    const std::string_view lexemeTags = tags.substr(0, tags.find(' '));
    const std::vector<std::string> g = SplitList(lexemeTags, ',');
    const bool verb = !g.empty() && (g[0] == "INFN" || g[0] == "VERB" || g[0] == "PRTF" || g[0] == "GRND");
    if (verb && (Contains(g, "impf") || Contains(g, "perf"))) {
        const auto first = index.lexemeGrammemes.find(key);
        if (first != index.lexemeGrammemes.end()) {
            const auto head = first->second.find(std::string(lexeme));
            const char* other = Contains(g, "impf") ? "perf" : "impf";
            if (head != first->second.end() && Contains(SplitList(head->second, ','), other))
                index.bothAspects[key].insert(std::string(lexeme));
        }
    }
}

CodedHeadword CodePolishHeadword(const Headword& h, const FormsIndex& forms) {
    const PosRule rule = RuleOfPos(h.pos);
    static const std::string kReflexive = " się"_cp;
    const bool reflexive = EndsWithText(h.lemma, kReflexive, true);
    const std::string bare = reflexive ? h.lemma.substr(0, h.lemma.size() - kReflexive.size()) : h.lemma;
    // Multiword headwords are entered as phrases; their words are not inflected together.
    if (bare.find(' ') != std::string::npos) return ByRule(h, kClassPhrase, 0);
    if (rule.pos == FitPos::Other) return ByRule(h, rule.wordClass, 0);

    static const GroupedForms kNone;
    const auto found = forms.byLemma.find(bare);
    const GroupedForms& attested = found != forms.byLemma.end() ? found->second : kNone;
    const std::vector<std::string> gram = SplitList(h.gram, ',');
    std::vector<Candidate> candidates;
    std::string fallback;
    if (rule.pos == FitPos::Noun) {
        std::vector<std::string> genders;
        for (const std::string& g : gram)
            if (!PolishNounCodes(g).empty()) genders.push_back(g);
        // No gender in the glossary: every gender the forms file gives the lemma.
        if (genders.empty())
            for (const auto& [group, slots] : attested)
                if (group.rfind("n:", 0) == 0) genders.push_back(group.substr(2));
        // A noun filed both as a person and as an animal or a thing keeps the
        // person's declension only when it names one; otherwise its other
        // readings compete (dzieciak: dzieciaki, never dzieciacy).
        // A thing takes the inanimate declension where the lexicon has one
        // (przesuń kursor, not kursora).
        const bool animal = attested.count("n:m2") > 0, thing = attested.count("n:m3") > 0;
        if (Contains(genders, "m1") && (animal || thing)) {
            const PolishNounKind kind = PolishNounNames(h, attested, forms);
            std::vector<std::string> keep;
            if (kind == PolishNounKind::Person)
                keep = genders;
            else if (kind == PolishNounKind::Thing && thing)
                keep = {"m3"};
            else
                for (const std::string& g : genders)
                    if (g != "m1") keep.push_back(g);
            if (keep.empty())
                for (const char* g : {"m2", "m3"})
                    if (attested.count(std::string("n:") + g)) keep.push_back(g);
            genders = std::move(keep);
        }
        for (const std::string& g : genders)
            for (const std::string& code : PolishNounCodes(g)) candidates.push_back({code, "n:" + g});
        fallback = ProposeInflectionCode(kLangPolish, kClassNoun, bare);
    } else if (rule.pos == FitPos::Adjective) {
        // "8" has the synthetic comparative; "89" is indeclinable.
        candidates = {{"8", "adj"}, {"89", "adj"}};
        fallback = "8";
    } else {
        // The glossary's aspect, else the aspects the forms file gives the verb.
        std::vector<std::string> aspects;
        for (const char* a : {"imperf", "perf"})
            if (Contains(gram, a)) aspects.push_back(a);
        if (aspects.empty())
            for (const char* a : {"imperf", "perf"})
                if (attested.count(std::string("v:") + a)) aspects.push_back(a);
        if (aspects.empty()) aspects.push_back("imperf");
        std::vector<std::string> heads;
        // The digits choose between alternative present and past stems of a few verbs.
        static const std::string kDigits = "12356789";
        for (const std::string& aspect : aspects) {
            const std::string head = aspect == "perf" ? "6" : "5";
            const std::string group = "v:" + aspect;
            heads.push_back(head);
            candidates.push_back({head, group});
            for (char d : kDigits) candidates.push_back({head + d, group});
            for (std::size_t i = 0; i < kDigits.size(); ++i)
                for (std::size_t j = i + 1; j < kDigits.size(); ++j)
                    candidates.push_back({head + kDigits[i] + kDigits[j], group});
        }
        fallback = heads.front();
    }
    FitResult fit = FitBest(FitLanguage::Polish, rule.pos, bare, candidates, attested);
    return Finish(h, fit, fallback, "no attested forms");
}

namespace {

bool IsRussianVowel(unsigned char c) {
    static const std::string kVowels = "aeiouyAEIOUYâÂűŰěĚëË"_cp;
    return kVowels.find(static_cast<char>(UnstressRusChar(c))) != std::string::npos;
}

// "" when the lemma's stress is known or needs no mark (one vowel, or ë).
std::string StressProblem(std::string_view lemma, std::string_view source) {
    int vowels = 0;
    bool marked = false;
    for (char ch : lemma) {
        const auto c = static_cast<unsigned char>(ch);
        if (!IsRussianVowel(c)) continue;
        ++vowels;
        if (UnstressRusChar(c) != c || c == 0xEB || c == 0xCB) marked = true;
    }
    // Each word of a phrase is stressed on its own; only single words are checked.
    if (marked || vowels <= 1 || lemma.find(' ') != std::string_view::npos) return "";
    return source == "ambiguous" ? "stress ambiguous" : "stress unknown";
}

bool LexemeFits(FitPos pos, const std::vector<std::string>& grammemes) {
    if (grammemes.empty()) return false;
    if (pos == FitPos::Noun) return grammemes[0] == "NOUN";
    if (pos == FitPos::Adjective) return grammemes[0] == "ADJF";
    if (pos == FitPos::Verb) return grammemes[0] == "INFN" || grammemes[0] == "VERB";
    return false;
}

// What the first Polish noun among a Russian noun's equivalents says of it:
// a person (m1) is a being, an inanimate noun (m3) a thing. An animate one
// (m2) says nothing, since PoliMorf files plants and things there too (dąb,
// grzyb, papieros), nor does a feminine or neuter one: the first equivalent
// with a code decides (существо is istota before twór).
RussianAnimacy RussianAnimacyOfEquivalents(const Headword& h, const FormsIndex& forms) {
    for (const std::string& e : h.equivalents) {
        const auto code = forms.polishNounCode.find(e);
        if (code == forms.polishNounCode.end() || code->second.empty()) continue;
        if (code->second[0] == '0') return RussianAnimacy::Animate;
        if (code->second.rfind("10", 0) == 0) return RussianAnimacy::Unknown;
        if (code->second[0] == '1') return RussianAnimacy::Inanimate;
        return RussianAnimacy::Unknown;
    }
    return RussianAnimacy::Unknown;
}

} // namespace

// The headword with the stress of the forms file's lemma, keeping the
// headword's own capitals (the forms file writes names in lower case).
std::string TransferStress(std::string_view given, std::string_view stressed) {
    if (given.size() != stressed.size()) return std::string(given);
    std::string out(given);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto s = static_cast<unsigned char>(stressed[i]);
        if (UnstressRusChar(s) == s) continue;
        const std::string one(1, static_cast<char>(s));
        out[i] = IsUpperChar(static_cast<unsigned char>(given[i])) ? UpperCase1250(one)[0] : one[0];
    }
    return out;
}

GroupedForms RussianAttestedOfCase(std::string_view headword, std::string_view key,
                                   const GroupedForms& attested, const FormsIndex& forms) {
    int letters = 0;
    for (const char ch : headword) {
        const auto c = static_cast<unsigned char>(ch);
        if (UpperCase1250(std::string(1, ch)) == LowerCase1250(std::string(1, ch))) continue;
        if (!IsUpperChar(c)) return attested;
        ++letters;
    }
    if (letters < 2) return attested;
    static const std::vector<std::string> kNameGrammemes = {"Name", "Surn", "Patr", "Geox",
                                                            "Orgn", "Trad", "Abbr", "Init"};
    const auto lexemes = forms.lexemeGrammemes.find(std::string(key));
    GroupedForms names;
    if (lexemes == forms.lexemeGrammemes.end()) return names;
    for (const auto& [group, slots] : attested) {
        const auto grammemes = lexemes->second.find(group.substr(group.rfind(':') + 1));
        if (grammemes == lexemes->second.end()) continue;
        const std::vector<std::string> g = SplitList(grammemes->second, ',');
        if (std::any_of(kNameGrammemes.begin(), kNameGrammemes.end(),
                        [&](const std::string& n) { return Contains(g, n); }))
            names.emplace(group, slots);
    }
    return names;
}

CodedHeadword CodeRussianHeadword(const Headword& h, const FormsIndex& forms) {
    const PosRule rule = RuleOfPos(h.pos);
    const std::string key = FormKey(h.lemma, FitLanguage::Russian);
    const auto stressed = forms.stressedLemma.find(key);
    Headword stressedHead = h;
    std::string source = "freedict";
    // The forms file carries the stress where the glossary lacks it.
    if (stressed != forms.stressedLemma.end() && StressProblem(h.lemma, "").size() > 0) {
        stressedHead.lemma = TransferStress(h.lemma, stressed->second);
        source = forms.lemmaStressSource.at(key);
    }
    auto withStress = [&](CodedHeadword out) {
        const std::string problem = StressProblem(out.lemma, source);
        if (!problem.empty()) out.note = out.note.empty() ? problem : out.note + "; " + problem;
        return out;
    };
    if (h.lemma.find(' ') != std::string::npos) return withStress(ByRule(stressedHead, kClassPhrase, 6));
    if (rule.pos == FitPos::Other) return withStress(ByRule(stressedHead, rule.wordClass, 6));

    static const GroupedForms kNone;
    const auto found = forms.byLemma.find(key);
    const GroupedForms attested =
        RussianAttestedOfCase(h.lemma, key, found != forms.byLemma.end() ? found->second : kNone, forms);
    std::vector<Candidate> candidates;
    std::string fallback = rule.pos == FitPos::Noun ? ProposeInflectionCode(kLangRussian, kClassNoun, key)
                           : rule.pos == FitPos::Adjective ? "7"
                                                           : "5";
    const auto lexemes = forms.lexemeGrammemes.find(key);
    if (lexemes != forms.lexemeGrammemes.end()) {
        auto commonGender = [](const std::vector<std::string>& g) {
            return Contains(g, "Ms-f") || Contains(g, "ms-f");
        };
        // OpenCorpora writes the common gender "Ms-f" beside "femn" (коллега,
        // судья): such a noun may take either gender's code, and the
        // masculine one wins the tie. Not when the word is also a feminine
        // noun alone (голова the head of a town and of a body, шляпа): that
        // reading keeps the word feminine.
        bool alsoFeminine = false;
        for (const auto& [lexeme, text] : lexemes->second) {
            const std::vector<std::string> g = SplitList(text, ',');
            if (LexemeFits(rule.pos, g) && Contains(g, "femn") && !commonGender(g)) alsoFeminine = true;
        }
        // A noun filed as a being and as a thing (тип a fellow and a type,
        // язык and счётчик too) fits both alike; its Polish equivalent tells
        // which it means, as a masculine Polish noun is a person (m1) or a
        // thing (m3). OpenCorpora's mixed animacy (вирус) counts as a thing's.
        const RussianAnimacy wanted =
            rule.pos == FitPos::Noun ? RussianAnimacyOfEquivalents(h, forms) : RussianAnimacy::Unknown;
        auto animacyOf = [](const std::vector<std::string>& g) {
            return Contains(g, "anim") && !Contains(g, "Inmx") ? RussianAnimacy::Animate
                                                               : RussianAnimacy::Inanimate;
        };
        bool wantedFound = false;
        for (const auto& [lexeme, text] : lexemes->second) {
            const std::vector<std::string> g = SplitList(text, ',');
            if (wanted != RussianAnimacy::Unknown && LexemeFits(rule.pos, g) && animacyOf(g) == wanted)
                wantedFound = true;
        }
        for (const auto& [lexeme, text] : lexemes->second) {
            const std::vector<std::string> g = SplitList(text, ',');
            if (!LexemeFits(rule.pos, g)) continue;
            if (wantedFound && animacyOf(g) != wanted) continue;
            const std::string group = GroupPrefix(rule.pos) + ":" + lexeme;
            if (rule.pos == FitPos::Noun) {
                std::string gender = Contains(g, "Pltm")                ? "plur"
                                     : commonGender(g) && !alsoFeminine ? "ms-f"
                                     : Contains(g, "masc")              ? "masc"
                                     : Contains(g, "femn")              ? "femn"
                                     : Contains(g, "neut")              ? "neut"
                                                                        : "";
                for (const std::string& code : RussianNounCodes(gender, Contains(g, "anim")))
                    candidates.push_back({code, group});
            } else if (rule.pos == FitPos::Adjective) {
                for (const char* code : {"7", "71", "72", "79"}) candidates.push_back({code, group});
            } else {
                const std::string head = Contains(g, "perf") ? "6" : "5";
                for (const std::string& code : {head, head + "1", head + "2"})
                    candidates.push_back({code, group});
                // Both aspects attested: the biaspectual code, which makes the
                // forms of either (present participles and past gerunds alike).
                const auto both = forms.bothAspects.find(key);
                if (both != forms.bothAspects.end() && both->second.count(lexeme))
                    candidates.push_back({"56", group});
            }
        }
    }
    // Generate from the stressed lemma: stressed endings follow from it.
    const FitResult fit = FitBest(FitLanguage::Russian, rule.pos, stressedHead.lemma, candidates, attested);
    return withStress(Finish(stressedHead, fit, fallback, "no attested forms"));
}

} // namespace pramik2::dictbuild
