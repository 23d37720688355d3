// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dictbuild/FormTypes.h"

#include <algorithm>
#include <array>

namespace pramik2::dictbuild {

namespace {

// Keeps empty pieces: "a::b" gives "a", "", "b", and an empty input gives one empty piece, so a
// missing field of a tag reads as empty.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) return out;
        start = p + 1;
    }
}

bool Has(const std::vector<std::string_view>& items, std::string_view item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// -- Polish

char PolishCaseChar(std::string_view c, bool plural) {
    // Singular cases map to '1'..'7' and plural ones to 'A'..'G' in the order of names, so plural
    // "inst" gives 'E'. An unknown case gives 0, which callers skip.
    static constexpr std::string_view names[] = {"nom", "gen", "dat", "acc", "inst", "loc", "voc"};
    for (int i = 0; i < 7; ++i)
        if (c == names[i]) return plural ? static_cast<char>('A' + i) : static_cast<char>('1' + i);
    return 0;
}

enum class Gen { M1, M2, M3, F, N, P1, P23 };

// Every value not listed, including an empty field, falls to Gen::N; "p2" and "p3" share one
// value.
Gen PolishGender(std::string_view g) {
    if (g == "m1") return Gen::M1;
    if (g == "m2") return Gen::M2;
    if (g == "m3") return Gen::M3;
    if (g == "f") return Gen::F;
    if (g == "p1") return Gen::P1;
    if (g == "p2" || g == "p3") return Gen::P23;
    return Gen::N;
}

// Adjective type of one Polish case, number and gender.
int PolishAdjectiveType(std::string_view c, bool plural, Gen g) {
    // Gen::P23 counts as neither masculine nor feminine, so its singular forms take the neuter
    // types.
    const bool masc = g == Gen::M1 || g == Gen::M2 || g == Gen::M3;
    const bool fem = g == Gen::F;
    // In the plural only the personal split matters: M1 and P1 take 91 in the nominative and 89 in
    // the accusative, all others 83 in both.
    if (plural) {
        const bool personal = g == Gen::M1 || g == Gen::P1;
        if (c == "nom" || c == "voc") return personal ? 91 : 83;
        if (c == "acc") return personal ? 89 : 83;
        if (c == "gen" || c == "loc") return 89;
        if (c == "dat") return 88;
        if (c == "inst") return 90;
        return 0;
    }
    if (c == "nom" || c == "voc") return masc ? 81 : fem ? 82 : 83;
    if (c == "gen") return fem ? 85 : 84;
    if (c == "dat") return fem ? 85 : 86;
    // The singular accusative follows gender: feminine 87, M3 the nominative's 81, M1 and M2 the
    // genitive's 84, and the rest the neuter 83.
    if (c == "acc") return fem ? 87 : g == Gen::M3 ? 81 : masc ? 84 : 83;
    if (c == "inst") return fem ? 87 : 88;
    if (c == "loc") return fem ? 85 : 88;
    return 0;
}

// Active forms add 80 to the adjective type, but 81 and 91 both become 161. Passive forms add 70,
// but 81 becomes 150 and 91 becomes 151. Example: 82 gives 162 active and 152 passive. A zero type
// stays zero and is later dropped.
int PolishParticipleType(int adjective, bool active) {
    if (adjective == 0) return 0;
    if (active) return adjective == 81 || adjective == 91 ? 161 : adjective + 80;
    if (adjective == 81) return 150;
    if (adjective == 91) return 151;
    return adjective + 70;
}

int PolishVerbalNounType(std::string_view c, bool plural) {
    // The plural nominative, accusative and vocative share 182 with the singular genitive.
    if (!plural) {
        if (c == "nom" || c == "acc" || c == "voc") return 181;
        if (c == "gen") return 182;
        if (c == "dat" || c == "loc") return 183;
        if (c == "inst") return 184;
        return 0;
    }
    if (c == "nom" || c == "acc" || c == "voc") return 182;
    if (c == "gen") return 185;
    if (c == "dat") return 186;
    if (c == "inst") return 187;
    if (c == "loc") return 188;
    return 0;
}

// Any value other than "pri" and "sec", including an empty field, is the third person.
int PersonIndex(std::string_view p) {
    return p == "pri" ? 0 : p == "sec" ? 1 : 2;
}

// Past and conditional forms: sg 1st m/f, 2nd m/f, 3rd m/f/n, then pl
// personal/other for each person, from base (110 past, 123 conditional).
int PolishPastType(int base, bool plural, Gen g, int person) {
    // With base 110: singular feminine first person gives 111, singular neuter third gives 116,
    // plural M1 second gives 119 and plural non-personal third gives 122. Singular neuter first
    // and second give 0 and are dropped.
    if (!plural) {
        const bool fem = g == Gen::F;
        if (person == 0) return g == Gen::N ? 0 : base + (fem ? 1 : 0);
        if (person == 1) return g == Gen::N ? 0 : base + 2 + (fem ? 1 : 0);
        return base + 4 + (fem ? 1 : g == Gen::N ? 2 : 0);
    }
    const bool personal = g == Gen::M1 || g == Gen::P1;
    return base + 7 + person * 2 + (personal ? 0 : 1);
}

void PolishReading(std::string_view reading, FormReading& out) {
    // Fields are colon-separated, with the number in field 1 and case or person in field 2. A
    // leading "verb" field is removed so the class is always f[0].
    std::vector<std::string_view> f = Split(reading, ':');
    if (!f.empty() && f[0] == "verb") f.erase(f.begin());
    if (f.empty()) return;
    const std::string_view cls = f[0];
    auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
    auto add = [&](int t) {
        if (t > 0) out.types.push_back(t);
    };
    // Nouns add case characters to nounCases instead of types, and AllTypes turns them into noun
    // types later. Each case of a dotted list adds one character: "subst:pl:nom.acc" adds "AD".
    if (cls == "subst" || cls == "depr") {
        const bool plural = field(1) == "pl";
        for (std::string_view c : Split(field(2), '.'))
            if (const char ch = PolishCaseChar(c, plural)) out.nounCases += ch;
        return;
    }
    if (cls == "adj" || cls == "pact" || cls == "ppas") {
        const bool plural = field(1) == "pl";
        // Every case is paired with every gender of the dotted lists, so "adj:sg:nom.acc:m3" adds
        // 81 twice; AllTypes removes the repeat.
        for (std::string_view c : Split(field(2), '.'))
            for (std::string_view g : Split(field(3), '.')) {
                const int a = PolishAdjectiveType(c, plural, PolishGender(g));
                add(cls == "adj" ? a : PolishParticipleType(a, cls == "pact"));
            }
        return;
    }
    if (cls == "ger") {
        const bool plural = field(1) == "pl";
        for (std::string_view c : Split(field(2), '.')) add(PolishVerbalNounType(c, plural));
        return;
    }
    if (cls == "fin" || cls == "bedzie") {
        const int base = cls == "fin" ? 101 : 136;
        // "fin:pl:ter" gives 101 + 2 + 3 = 106; "bedzie" counts from 136 in the same way.
        for (std::string_view p : Split(field(2), '.'))
            add(base + PersonIndex(p) + (field(1) == "pl" ? 3 : 0));
        return;
    }
    if (cls == "impt") {
        const bool plural = field(1) == "pl";
        const int person = PersonIndex(field(2));
        // Only the singular second person and the plural first and second persons have a type;
        // other imperative readings add nothing.
        if (!plural && person == 1) add(107);
        if (plural && person == 0) add(108);
        if (plural && person == 1) add(109);
        return;
    }
    if (cls == "praet" || cls == "pot" || cls == "winien") {
        const int base = cls == "pot" ? 123 : 110;
        const bool plural = field(1) == "pl";
        const std::string_view personField = field(3);
        // Field 3 counts as a person only when it is "pri" or "sec"; otherwise the form is third
        // person. "winien" shares the past base 110.
        const int person = personField == "pri" || personField == "sec" ? PersonIndex(personField) : 2;
        for (std::string_view g : Split(field(2), '.'))
            add(PolishPastType(base, plural, PolishGender(g), person));
        return;
    }
    // Each of these classes adds one fixed type and ends the reading.
    if (cls == "inf") return add(100);
    if (cls == "imps") return add(144);
    if (cls == "pcon") return add(142);
    if (cls == "pant") return add(143);
    if (cls == "adjc") return add(81);
    if (cls == "adv") return add(218);
    if (cls == "prep") return add(211);
    if (cls == "conj" || cls == "comp") return add(212);
    if (cls == "qub") return add(213);
    if (cls == "interj") return add(214);
    if (cls == "ppron12" || cls == "ppron3" || cls == "siebie") return add(210);
    // Numerals take 65 for the nominative, accusative and vocative, 67 for the instrumental and 66
    // for any other case, including an empty field. Classes not handled add nothing.
    if (cls == "num" || cls == "numcol") {
        for (std::string_view c : Split(field(2), '.'))
            add(c == "nom" || c == "acc" || c == "voc" ? 65 : c == "inst" ? 67 : 66);
        return;
    }
}

// -- Russian

char RussianCaseChar(const std::vector<std::string_view>& g, bool plural) {
    // The first case in the table found among the tags wins. gen1, gen2, acc2, loc1 and loc2 fold
    // into their main case, and the character follows the same '1'..'7' and 'A'..'G' scheme as the
    // Polish one.
    static constexpr std::pair<std::string_view, int> names[] = {
        {"nomn", 0}, {"gent", 1}, {"gen1", 1}, {"gen2", 1}, {"datv", 2}, {"accs", 3},
        {"acc2", 3}, {"ablt", 4}, {"loct", 5}, {"loc1", 5}, {"loc2", 5}, {"voct", 6}};
    for (const auto& [name, index] : names)
        if (Has(g, name)) return plural ? static_cast<char>('A' + index) : static_cast<char>('1' + index);
    return 0;
}

// Adjective types of one Russian full form (two for an accusative that the
// tag leaves open between the animate and inanimate readings).
std::vector<int> RussianAdjectiveTypes(const std::vector<std::string_view>& g) {
    // The case is always read as singular here; number is tested separately through "plur".
    const char c = RussianCaseChar(g, false);
    const bool anim = Has(g, "anim"), inan = Has(g, "inan");
    if (Has(g, "plur")) {
        switch (c) {
        case '1': return {91};
        // An accusative marked animate takes the genitive's type and one marked inanimate the
        // nominative's. One marked neither takes both, as {91, 92}.
        case '4': return anim ? std::vector<int>{92} : inan ? std::vector<int>{91} : std::vector<int>{91, 92};
        case '2':
        case '6': return {92};
        case '3': return {88};
        case '5': return {93};
        default: return {};
        }
    }
    if (Has(g, "femn")) {
        switch (c) {
        case '1': return {82};
        case '4': return {87};
        // A feminine instrumental tagged "V-oy" takes 89 instead of 85.
        case '5': return {Has(g, "V-oy") ? 89 : 85};
        case '2':
        case '3':
        case '6': return {85};
        default: return {};
        }
    }
    // Without "femn", forms not tagged "neut" are treated as masculine. The vocative and unknown
    // cases give no type.
    const bool neut = Has(g, "neut");
    switch (c) {
    case '1': return {neut ? 83 : 81};
    case '2': return {84};
    case '3': return {86};
    case '4':
        if (neut) return {83};
        return anim ? std::vector<int>{84} : inan ? std::vector<int>{81} : std::vector<int>{81, 84};
    case '5': return {88};
    case '6': return {90};
    default: return {};
    }
}

// "plur" is tested before gender, so a plural short form is 97 whatever its gender. No gender tag
// means the masculine 94.
int RussianShortType(const std::vector<std::string_view>& g) {
    if (Has(g, "plur")) return 97;
    if (Has(g, "femn")) return 95;
    if (Has(g, "neut")) return 96;
    return 94;
}

// Callers add type - 81 to this base, so adjective type 81 maps to the base itself: an active
// present full form of type 84 gives 151 + 3 = 154.
int RussianParticipleBase(const std::vector<std::string_view>& g) {
    const bool passive = Has(g, "pssv");
    const bool past = Has(g, "past");
    if (!passive) return past ? 168 : 151;
    return past ? 221 : 191;
}

// A form with no person tag is third person.
int RussianPerson(const std::vector<std::string_view>& g) {
    if (Has(g, "1per")) return 0;
    if (Has(g, "2per")) return 1;
    return 2;
}

} // namespace

void FormReading::Merge(const FormReading& other) {
    // Merging only appends; repeated types and case characters stay until AllTypes.
    nounCases += other.nounCases;
    types.insert(types.end(), other.types.begin(), other.types.end());
}

// Adds the noun types NounTypesOfCases gives for nounCases to the plain types, sorted with repeats
// removed.
std::vector<int> FormReading::AllTypes() const {
    std::vector<int> all = types;
    const std::vector<int> nouns = NounTypesOfCases(nounCases);
    all.insert(all.end(), nouns.begin(), nouns.end());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

std::vector<int> AgreeingAdjectiveTypes(int language, char caseChar, char gender) {
    // 'A'..'G' is plural and '1'..'7' singular. Any other character gives an index outside 0..6
    // and an empty result, as does gender 'p' with a singular case.
    const bool plural = caseChar >= 'A' && caseChar <= 'G';
    const int index = plural ? caseChar - 'A' : caseChar - '1';
    if (index < 0 || index > 6 || (gender == 'p' && !plural)) return {};
    std::vector<int> out;
    // Language 0 takes the Polish tables, any other language the Russian ones.
    if (language == 0) {
        static constexpr std::string_view cases[] = {"nom", "gen", "dat", "acc", "inst", "loc", "voc"};
        // The Polish singular masculine is tried as M1 and as M3 so both accusative readings come
        // out: '4' with 'm' gives {81, 84}. The plural tries personal M1 and non-personal N. Any
        // gender other than 'm' or 'f' is neuter.
        std::vector<Gen> genders = {Gen::N};
        if (plural)
            genders = {Gen::M1, Gen::N};
        else if (gender == 'm')
            genders = {Gen::M1, Gen::M3};
        else if (gender == 'f')
            genders = {Gen::F};
        for (Gen g : genders)
            if (const int t = PolishAdjectiveType(cases[index], plural, g)) out.push_back(t);
    } else {
        static constexpr std::string_view cases[] = {"nomn", "gent", "datv", "accs", "ablt", "loct", "voct"};
        // The masculine gets neither a gender tag nor an animacy tag, so a Russian singular
        // masculine accusative gives both 81 and 84.
        std::vector<std::string_view> g = {cases[index], plural ? "plur" : "sing"};
        if (!plural && gender == 'f') g.push_back("femn");
        if (!plural && gender == 'n') g.push_back("neut");
        out = RussianAdjectiveTypes(g);
        // The instrumental feminine in -ою beside -ой.
        if (!plural && gender == 'f' && index == 4) out.push_back(89);
    }
    // Sorting and unique remove repeats that two genders can give, such as 89 for the Polish
    // plural genitive from both M1 and N.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

FormReading PolishFormReading(std::string_view tags) {
    FormReading out;
    // A Polish form may carry several readings joined by "+"; all are merged into one result.
    for (std::string_view reading : Split(tags, '+')) PolishReading(reading, out);
    return out;
}

FormReading RussianFormReading(std::string_view tag) {
    FormReading out;
    std::vector<std::string_view> g;
    // Tags may be separated by spaces or commas. Empty items are dropped and the first item is the
    // part of speech.
    for (std::string_view part : Split(tag, ' '))
        for (std::string_view item : Split(part, ','))
            if (!item.empty()) g.push_back(item);
    if (g.empty()) return out;
    const std::string_view pos = g[0];
    auto add = [&](int t) {
        if (t > 0) out.types.push_back(t);
    };
    if (pos == "NOUN") {
        if (const char c = RussianCaseChar(g, Has(g, "plur"))) out.nounCases += c;
    } else if (pos == "ADJF") {
        for (int t : RussianAdjectiveTypes(g)) add(t);
    } else if (pos == "ADJS") {
        add(RussianShortType(g));
    } else if (pos == "COMP") {
        add(99);
    } else if (pos == "PRTF") {
        const int base = RussianParticipleBase(g);
        for (int t : RussianAdjectiveTypes(g))
            if (base != 168 || t <= 93) add(base + t - 81);
    } else if (pos == "PRTS") {
        const int base = RussianParticipleBase(g);
        // Active past short participles get no type. Other short participles add the short type
        // minus 81 to the base, as in 151 + 95 - 81 = 165 for an active present feminine.
        if (base != 168) add(base + RussianShortType(g) - 81);
    } else if (pos == "GRND") {
        add(Has(g, "past") ? 143 : 142);
    } else if (pos == "INFN") {
        add(100);
    } else if (pos == "VERB") {
        const bool plural = Has(g, "plur");
        if (Has(g, "past")) {
            // Plural past forms take 117 whatever the gender; singular ones take feminine 115,
            // neuter 116 and otherwise 114.
            add(plural ? 117 : Has(g, "femn") ? 115 : Has(g, "neut") ? 116 : 114);
        } else if (Has(g, "impr")) {
            // Singular imperatives take 107, plural inclusive ones 108 and other plurals 109.
            add(!plural ? 107 : Has(g, "incl") ? 108 : 109);
        } else {
            // Other finite forms take 101 plus the person, plus 3 in the plural, as PolishReading
            // does for "fin".
            add(101 + RussianPerson(g) + (plural ? 3 : 0));
        }
    } else if (pos == "NUMR") {
        const char c = RussianCaseChar(g, false);
        // A numeral with no case tag is taken as nominative and gets 65.
        add(c == '1' || c == '4' || c == 0 ? 65 : c == '5' ? 67 : 66);
    } else if (pos == "NPRO") {
        add(210);
    } else if (pos == "PREP") {
        add(211);
    } else if (pos == "CONJ") {
        add(212);
    } else if (pos == "PRCL") {
        add(213);
    } else if (pos == "INTJ") {
        add(214);
    } else if (pos == "ADVB" || pos == "PRED") {
        add(218);
    }
    // Any other part of speech leaves the reading empty.
    return out;
}

} // namespace pramik2::dictbuild
