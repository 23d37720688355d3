// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untGramFunkcje.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Numbers.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untInfoZnacznik.h"

#include <charconv>
#include <cmath>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// One row of the tense and mood names: the tense code, the name in the nominative, and its
// genitive form used inside phrases.
struct TenseNames {
    int code;
    std::string name;
    std::string genitive;
};

const TenseNames* FindTense(int language, int code) {
    // Codes 52, 54 and 55 share the name of code 5. In rows 21..24 both columns hold the same
    // text.
    static const TenseNames kTenseNames[] = {
        {1, "czas teraźniejszy"_cp, "czasu teraźniejszego"_cp},
        {2, "czas przeszły"_cp, "czasu przeszłego"_cp},
        {3, "czas przyszły"_cp, "czasu przyszłego"_cp},
        {4, "tryb przypuszczający"_cp, "trybu przypuszczającego"_cp},
        {5, "tryb rozkazujący"_cp, "trybu rozkazującego"_cp},
        {52, "tryb rozkazujący"_cp, "trybu rozkazującego"_cp},
        {54, "tryb rozkazujący"_cp, "trybu rozkazującego"_cp},
        {55, "tryb rozkazujący"_cp, "trybu rozkazującego"_cp},
        {6, "imiesłów przysłówkowy"_cp, "imiesłowu przysłówkowego"_cp},
        {7, "imiesłów bierny"_cp, "imiesłowu biernego"_cp},
        {8, "imiesłów przysłówkowy czasu przeszłego"_cp, "imiesłowu przysłówkowego czasu przeszłego"_cp},
        {9, "rzeczownik odsłowny"_cp, "rzeczownika odsłownego"_cp},
        {10, "czas przeszły dwuwyrazowy"_cp, "czasu przeszłego dwuwyrazowego"_cp},
        {21, "forma bezosobowa czasu teraźniejszego"_cp, "forma bezosobowa czasu teraźniejszego"_cp},
        {22, "forma bezosobowa czasu przeszłego"_cp, "forma bezosobowa czasu przeszłego"_cp},
        {23, "forma bezosobowa czasu przyszłego"_cp, "forma bezosobowa czasu przyszłego"_cp},
        {24, "forma bezosobowa trybu przypuszczającego"_cp, "forma bezosobowa trybu przypuszczającego"_cp},
        {27, "bezokolicznik"_cp, "bezokolicznika"_cp},
        {61, "imiesłów czynny"_cp, "imiesłowu czynnego"_cp},
        {69, "imiesłów czynny czasu przeszłego"_cp, "imiesłowu czynnego czasu przeszłego"_cp},
        {79, "imiesłów bierny czasu przeszłego"_cp, "imiesłowu biernego czasu przeszłego"_cp},
    };
    // Names exist only when the language is Polish or Russian; in both cases the same Polish text
    // is returned.
    if (language != kLangPolish && language != kLangRussian) return nullptr;
    // This is a linear search: the first row with the code wins, and an unknown code gives
    // nullptr, which the callers turn into an empty string.
    for (const auto& t : kTenseNames)
        if (t.code == code) return &t;
    return nullptr;
}

const ByteSet& PolishVowels() {
    // NeedsPolishPrepositionVowel uses these vowels to tell whether a consonant cluster follows
    // the preposition.
    static const ByteSet s = ByteSet::Of("AEIOUYaeiouyĄąĘęÓó"_cp);
    return s;
}

} // namespace

int ConvertTenseCode(TJezyk sourceLanguage, TJezyk targetLanguage, int code, int fallbackCode) {
    // A code of zero or below is replaced by fallbackCode, and the fallback itself is not checked
    // before conversion.
    if (code <= 0) code = fallbackCode;
    if (sourceLanguage == kLangPolish && targetLanguage == kLangRussian) return code;
    // Russian to Polish only maps 79 to 7. For example, (Russian, Polish, 0, 79) gives 7. Any pair
    // other than these two directions, including a language with itself, gives 0.
    if (sourceLanguage == kLangRussian && targetLanguage == kLangPolish) return code == 79 ? 7 : code;
    return 0;
}

std::string TenseName(int language, int code) {
    const TenseNames* t = FindTense(language, code);
    return t ? t->name : std::string();
}

std::string TenseNameGenitive(int language, int code) {
    const TenseNames* t = FindTense(language, code);
    return t ? t->genitive : std::string();
}

TRodzaj ConvertGenderCode(TJezyk sourceLanguage, TJezyk targetLanguage, TRodzaj genderCode) {
    // Both tables are indexed by the stored gender 0..6. For example, Polish 2 becomes Russian 1,
    // and Russian 2 becomes Polish 3.
    static constexpr int kPolishToRussian[7] = {0, 1, 1, 3, 4, 1, 0};
    static constexpr int kRussianToPolish[7] = {0, 1, 3, 3, 4, 1, 0};
    const int gender = ToStored(genderCode);
    // Any (255), None and every other value outside 0..6 give None, and so does a language pair
    // other than the two directions.
    if (gender < 0 || gender > 6) return TRodzaj::None;
    if (sourceLanguage == kLangPolish && targetLanguage == kLangRussian)
        return RodzajFromStored(kPolishToRussian[gender]);
    if (sourceLanguage == kLangRussian && targetLanguage == kLangPolish)
        return RodzajFromStored(kRussianToPolish[gender]);
    return TRodzaj::None;
}

TPrzypadek ConvertCaseCode(TJezyk /*sourceLanguage*/, TJezyk /*targetLanguage*/, TPrzypadek caseNumber) {
    // Case numbers are shared by both languages (Russian uses 1..6), so the value passes through
    // unchanged whatever the languages.
    return caseNumber;
}

std::string GenderNumberLabel(int language, int gender) {
    // Only Russian gets labels: 0 and 1 give "m", 2 and 3 give "f", 4 gives "n", and 5 and 6 give
    // "pl". Any other language or number gives empty text.
    if (language != kLangRussian) return {};
    switch (gender) {
    case 0:
    case 1: return "m";
    case 2:
    case 3: return "f";
    case 4: return "n";
    case 5:
    case 6: return "pl";
    default: return {};
    }
}

int NumeralAgreementClass(std::string_view quantityWord, double number) {
    // The quantity word decides before the number does: a word in the first list gives 1, and one
    // in the second list gives 2.
    if (InAngleList(quantityWord,
                    "<parę><paru><kilku><kilka><trochę><bardzo dużo><dużo><mało><bardzo mało><wiele>"
                    "<niewiele><mniej><więcej><najmniej><najwięcej><tyle><zbyt wiele><zbyt dużo>"_cp,
                    false, false))
        return 1;
    if (InAngleList(quantityWord, "<duża ilość><pewna ilość><większość><pewna liczba>"_cp, false, false))
        return 2;
    // Not a whole number (a NaN or an infinity counts as one with a fraction).
    if (number - std::trunc(number) != 0.0) return 3;
    long long whole = 0;
    // A value outside the int64 range leaves whole at 0. Such a value then reaches the thousands
    // test on number itself, so 1e19 gives 2.
    if (number >= MinInt64Real && number < MaxInt64Real) whole = static_cast<long long>(number);
    const long long lastDigit = whole % 10;
    const long long lastTwo = whole % 100;
    // Last digit 2..4, except for the teens 12..14, gives 0. Worked cases: 22 gives 0; 12 is
    // excluded and, being at least 5, gives 1; 3000 gives 2; 1 gives 0; 2.5 already returned 3.
    // Negative values give 0, because their remainders are negative.
    if (lastDigit >= 2 && lastDigit <= 4 && !(lastTwo >= 11 && lastTwo <= 14)) return 0;
    if (number >= 1000 && std::fmod(number, 1000.0) == 0.0) return 2;
    return number >= 5 ? 1 : 0;
}

std::string PassThroughForm(std::string_view text) {
    return std::string(text);
}

bool NeedsPolishPrepositionVowel(std::string_view preposition, std::string_view nextWord) {
    const std::string next = LowerCase1250(nextWord);
    // Any listed preposition takes the vowel before "mnie" or "mną". For example, "przez" followed
    // by "mnie" returns true.
    if (InAngleList(preposition, "<przez><bez><z><w><od><przed><nad><pod>", true, false) &&
        InAngleList(next, "<mnie><mną>"_cp, true, false))
        return true;
    const ByteSet& vowels = PolishVowels();
    // For "w", the next word needs at least two bytes, must start with f or w, and its second byte
    // must not be a vowel. "wtorek" gives true, and "wodzie" gives false.
    if (preposition == "w") {
        const unsigned char first = CharAt(next, 1);
        return Length(next) > 1 && (first == 'f' || first == 'w') && !vowels.Has(CharAt(next, 2));
    }
    if (preposition == "z") {
        // For "z", the byte checked is the one after the sibilant: "szkoła" checks 'k' and gives
        // true, while "sok" checks 'o' and gives false. A one-letter "s" fails the length test.
        int position = 0;
        if (StartsWithText(next, "sz", true))
            position = 3;
        else if (ByteSet::Of("szśźż"_cp).Has(CharAt(next, 1)))
            position = 2;
        // ze wszystkimi, ze wsi, ze wschodu, ze względu, ze wstydem
        else if (CharAt(next, 1) == 'w' && ByteSet::Of("szśźż"_cp).Has(CharAt(next, 2)))
            return true;
        return position > 0 && position <= Length(next) && !vowels.Has(CharAt(next, position));
    }
    return false;
}

std::string RussianPrepositionSuffix(std::string_view preposition, std::string_view nextWord,
                                     std::string_view nextLemma) {
    static const ByteSet kVowels = ByteSet::Of("AEIOUYaeiouyÁÂÄÉĘËĚÍÓÚŰÜÝáâäéęëěíóúűüý"_cp);
    static const ByteSet kConsonants = ByteSet::Of("BCDFGHJKLMNPRSTVZbcdfghjklmnprstvzŠŚŽŞČšśžşč"_cp);
    auto in = [](std::string_view word, std::string_view list) {
        return InAngleList(word, list, true, false);
    };
    const unsigned char first = CharAt(nextWord, 1);
    const bool secondIsConsonant = kConsonants.Has(CharAt(nextWord, 2));

    // The pronoun case comes first, so "v", "s", "pod" and the others return "o" before their own
    // branches are reached.
    if (in(preposition, "<v><nad><pod><bez><pered><s>") && in(nextWord, "<mne><mnoj><mnoű>"_cp)) return "o";
    if (in(preposition, "<o>")) {
        if (in(nextWord, "<mne><mnoj><mnoű><čto><vsem><vsëm>"_cp)) return "bo";
        // The possessive его, её, их keeps the bare о (о его планах): after a
        // preposition the pronoun itself is нём, ней, них.
        if (in(nextWord, "<ego><eë><ee><ih>"_cp)) return {};
        // For "o", the order of checks matters. Listed words give "bo", the possessives give
        // nothing, and any other word that starts with a vowel gives "b". An empty word gets no
        // suffix.
        if (!nextWord.empty() && kVowels.Has(first)) return "b";
        return {};
    }
    if (in(preposition, "<v>")) {
        // For "v", the suffix "o" is added before an f or v followed by a consonant, as well as
        // before the listed words. The same pattern with s or z is applied for "s" below.
        if (ByteSet::Of("FVfv").Has(first) && secondIsConsonant) return "o";
        // во многих, во многом: the set phrase of много, as во мне.
        if (in(nextWord, "<rtu><sne><dvor><mnoj><mnoű><mnogih><mnogom>"_cp)) return "o";
        return {};
    }
    if (in(preposition, "<s>")) {
        if (ByteSet::Of("SZsz").Has(first) && secondIsConsonant) return "o";
        if (in(nextWord, "<mnoj><mnoű><mnogimi>"_cp)) return "o";
        return {};
    }
    // For "k", "o" is added only before the three listed words.
    if (in(preposition, "<k>")) return in(nextWord, "<mne><rtu><vsem>") ? "o" : "";
    if (in(preposition, "<bez>")) {
        // For "bez", the lemma is tested, not the form, so every inflected form of that lemma
        // counts. For the second lemma, only forms starting with "vs" count, in any case. In all
        // other cases "bez" falls through to empty.
        if (in(nextLemma, "<vsâkij>"_cp)) return "o";
        if (in(nextLemma, "<ves'>") && StartsWithText(nextWord, "vs", false)) return "o";
    }
    return {};
}

std::string PolishCodeFromRussian(int sourceLanguage, int targetLanguage, std::string_view polishWord,
                                  std::string_view russianCode, const TCechySlowa& russianFeatures) {
    // Only the Russian to Polish direction yields a code; every other pair gives empty text.
    if (sourceLanguage != kLangRussian || targetLanguage != kLangPolish) return {};
    const TRodzaj gender = GenderOfCode(russianCode, kLangRussian, false);
    const bool feminine = gender == TRodzajRu::FeminineAnimate || gender == TRodzajRu::FeminineInanimate;
    // First names, surnames and patronymics get a code whatever their word class: "2" when the
    // Russian gender is feminine, and "02" otherwise.
    if (russianFeatures.Has(kFeatureFirstName) || russianFeatures.Has(kFeatureSurname) ||
        russianFeatures.Has(kFeaturePatronymic))
        return feminine ? "2" : "02";
    auto endsWith = [&](std::string_view list) { return EndsWithAnyOf(polishWord, list, true); };
    switch (WordClassOfCode(russianCode, kLangRussian, true, false)) {
    case kClassNoun: {
        // For nouns, a plural-only Russian noun gets no code. Otherwise the Russian gender and the
        // Polish word's ending choose the code. A masculine noun needs a final consonant, a
        // feminine one needs "a" or "ść", and a neuter one needs "o" or "e". Any other combination
        // gives empty text.
        if (PluralOnlyOfCode(russianCode, kLangRussian, false) == TLiczba::Plural) return {};
        static const ByteSet kConsonants = ByteSet::Of("bcdfghjklmnprstwxzśźłżćń"_cp);
        const bool consonant = kConsonants.Has(LastChar(polishWord));
        if (gender == TRodzajRu::MasculineAnimate && consonant) return "0";
        if (gender == TRodzajRu::MasculineInanimate && consonant) return "1";
        if (feminine && endsWith("a,ść"_cp)) return "2";
        if (gender == TRodzajRu::Neuter && endsWith("o,e")) return "3";
        return {};
    }
    // An adjective gets "8" only when the Polish word ends in "ki" or "y"; other word classes get
    // nothing.
    case kClassAdjective: return endsWith("ki,y") ? "8" : "";
    default: return {};
    }
}

namespace {

bool IsSlotSeparator(unsigned char c) {
    // Only the blank and these five marks divide slot tokens, so a hyphen, a quote or a tab stays
    // inside the token.
    return ByteSet::Of(" !,.:;?").Has(c);
}

// The token that starts at or after position (separators skipped): its start,
// and position moved just past it. False when only separators are left.
bool NextSlotToken(std::string_view text, int& position, int& start, std::string& token) {
    while (position <= Length(text) && IsSlotSeparator(CharAt(text, position))) ++position;
    if (position > Length(text)) return false;
    start = position;
    while (position <= Length(text) && !IsSlotSeparator(CharAt(text, position))) ++position;
    // Worked case: on "a, 12." starting at position 2, the scan skips ", " and gives start 4 and
    // token "12", and it leaves position at 6.
    token = Copy(text, start, position - start);
    return true;
}

// A whole token read as a floating-point number, without the locale.
bool IsNumberToken(const std::string& token) {
    const unsigned char first = FirstChar(token);
    // The first byte must be a digit, which rules out signs, and from_chars must consume the whole
    // token. "12" and "1e3" pass, while "12a" fails. Because '.' and ',' are separators, "1.5"
    // arrives as two tokens, "1" and "5".
    if (first < '0' || first > '9') return false;
    double value = 0;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value, std::chars_format::general);
    return ec == std::errc() && ptr == end;
}

} // namespace

void MarkSlotsInSentencePair(std::string& sentence, std::string& translation) {
    int sp = 1;
    int tp = 1;
    std::string token;
    while (sp <= Length(sentence)) {
        int start = 0;
        if (!NextSlotToken(sentence, sp, start, token)) break;
        std::string_view kind;
        if (IsNumberToken(token))
            kind = "%number%";
        else if (start > 1 && IsUpperChar(FirstChar(token)))
            kind = "%propname%";
        // A token of neither kind is left as it is, because sp already points past it.
        if (kind.empty()) continue;

        int scan = tp;
        int found = 0;
        std::string candidate;
        int candidateStart = 0;
        // The search in the translation starts at tp, just past the last marker placed. This keeps
        // matches in sentence order and never searches a marker's own text. When the token is not
        // found, both texts stay as they were and tp does not move.
        while (NextSlotToken(translation, scan, candidateStart, candidate))
            if (candidate == token) {
                found = candidateStart;
                break;
            }
        if (found == 0) continue;

        // The token is escaped: a '"' or '>' in it would end the tag early
        // and corrupt the archived line.
        std::string marker = "<info tekst=\"";
        marker.append(EscapeSlotText(token)).append("\" typ=\"").append(kind).append("\">");
        // Deleting the token and inserting the marker at the same start replaces it in place.
        // Moving sp past the whole marker keeps the token copy inside the tag from being found
        // again.
        Delete(sentence, start, Length(token));
        Insert(marker, sentence, start);
        sp = start + Length(marker);
        Delete(translation, found, Length(token));
        Insert(marker, translation, found);
        tp = found + Length(marker);
    }
}

std::string OrdinalOfNumeral(std::string_view word) {
    // Each row's cardinal is compared byte for byte, and the ordinal of the first match is
    // returned. A word found in no row comes back unchanged.
    for (const auto& row : NumeralTextTable())
        if (row.cardinal == word) return row.ordinal;
    return std::string(word);
}

} // namespace pramik2
