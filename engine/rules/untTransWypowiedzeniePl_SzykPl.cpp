// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a Polish noun and the adjective that says what kind of thing
// it is.
//
// Russian puts every adjective before its noun (диалоговое окно, текстовый
// документ, контекстное меню). Polish does so with an adjective that
// describes (nowy dokument, duże okno), but an adjective that classifies,
// made from a noun and naming the kind, follows its noun: okno dialogowe,
// dokument tekstowy, menu kontekstowe, język polski, wartość logiczna.
// Word by word the Russian order reads as a description ("dialogowe okno"),
// which no Polish manual writes. The classifying adjectives are told by
// their suffixes (-owy, -iczny, -yjny) less the describing words that share
// them (nowy, gotowy, typowy, drastyczny), and by a short list of the others
// (kontrolny, binarny, zewnętrzny, miejski). Before a noun that a genitive
// completes (niestandardowy typ danych, źródłowy zakres komórek) the
// adjective stays in front: it belongs to the whole term, and only the
// dialogue window, the context menu, the backup copy and the text field or
// document are named the other way even there (okno dialogowe właściwości,
// kopie zapasowe plików, pole tekstowe formularza).
#include "engine/rules/RegulyLeksykalne.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <array>
#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Whether the Polish adjective lemma names a kind rather than a quality.
bool ClassifyingPolishAdjective(const std::string& lemma) {
    // Describing adjectives with a classifying suffix: age, readiness, health,
    // colours, how usual or basic a thing is.
    static const std::string kDescribing =
        "<nowy><gotowy><zdrowy><surowy><różowy><fioletowy><pomarańczowy><brązowy><granatowy><bordowy>"
        "<typowy><prawidłowy><wyjątkowy><wzorowy><jałowy><podstawowy><dodatkowy><standardowy><częściowy><"
        "ogólnikowy>"
        "<kolorowy><odpowiedni><śliczny><liczny><praktyczny><specyficzny><identyczny><analogiczny>"
        "<klasyczny><fantastyczny><sympatyczny><energiczny><ironiczny><tragiczny><krytyczny><dynamiczny>"
        "<automatyczny><symetryczny><atrakcyjny><tradycyjny><intuicyjny><jednakowy><drastyczny>"
        "<dramatyczny><stopniowy><miejscowy><szczegółowy><charakterystyczny><systematyczny><realistyczny>"
        "<optymistyczny><pesymistyczny><entuzjastyczny><romantyczny><egzotyczny>"_cp;
    // Classifying adjectives with other suffixes.
    static const std::string kClassifying =
        "<kontrolny><binarny><zewnętrzny><wewnętrzny><globalny><lokalny><regionalny><wirtualny>"
        "<komunalny><centralny><federalny><przestrzenny><prostokątny><potomny><dziesiętny><specjalny>"
        "<dwójkowy><ósemkowy><pionowy><poziomy><kalkulacyjny><funkcyjny><miejski><wiejski>"
        "<energooszczędny><ręczny><dwustronny><jednostronny><parzysty><nieparzysty>"_cp;
    if (lemma.size() < 5) return false;
    if (InAngleList(lemma, kClassifying, false, false)) return true;
    if (InAngleList(lemma, kDescribing, false, false)) return false;
    // and their opposites (niegotowy, nieprawidłowy).
    if (lemma.starts_with("nie") && InAngleList(lemma.substr(3), kDescribing, false, false)) return false;
    // Not -ski: a nationality describes as often as it classifies (polskie
    // książki, włoska restauracja).
    static const std::array<std::string_view, 5> kSuffixes{"owy", "iczny", "yczny", "yjny", "ijny"};
    for (std::string_view s : kSuffixes)
        if (std::string_view(lemma).ends_with(s)) return true;
    return false;
}

// polski, niemiecki, szwedzki: the adjectives of a nation, which name its
// language before język.
bool NationalityAdjective(std::string_view lemma) {
    return lemma.size() > 5 && (lemma.ends_with("ski") || lemma.ends_with("cki") || lemma.ends_with("zki"));
}

} // namespace

// The Polish lemma of the adjective at i, when it is one plain word.
std::string TRegulyLeksykalne::PolishAdjectiveLemma(int i) {
    std::string equivalent = Word(i).FirstEquivalent(true);
    const std::size_t cut = equivalent.find(" *");
    if (cut != std::string::npos) equivalent.resize(cut);
    if (equivalent.empty() || equivalent.find(' ') != std::string::npos) return "";
    return LowerCase1250(equivalent);
}

// Whether the word at i is an adjective that classifies its Polish noun.
bool TRegulyLeksykalne::IsClassifyingAdjective(int i) {
    if (!ClassIs(i, kClassAdjective) || HasFlag(i, wf::AsWritten) || HasFlag(i, wf::Untranslated))
        return false;
    // An unknown adjective read as its base noun comes out as that noun in
    // the genitive, which follows its head (фоновое изображение: obraz tła).
    if (HasFlag(i, wf::AdjectiveFromNoun)) return true;
    // A participle says what was done to the thing (выделенный текст:
    // zaznaczony tekst), not its kind.
    if (Word(i).Meanings.HasCategoryIn(ParticipleCategories)) return false;
    // The second part of a hyphenated compound stays with its first
    // (32-битный процессор: 32-bitowy procesor, not 32- procesor bitowy).
    if (ValidWord(i - 1) && WordList.BeforeAfter(i).Before.empty() &&
        WordList.BeforeAfter(i - 1).After.ends_with('-'))
        return false;
    return ClassifyingPolishAdjective(PolishAdjectiveLemma(i));
}

// Whether only blanks stand between the words first..n, before first and
// after n but for a mark that stays glued to the word before it: quotes and
// brackets around a part of the term tie it to its place.
bool TRegulyLeksykalne::PlainTermRun(int first, int n) {
    auto blank = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
    for (int k = first; k <= n; ++k) {
        if (!blank(WordList.BeforeAfter(k).Before)) return false;
        if (k < n && !blank(WordList.BeforeAfter(k).After)) return false;
    }
    const std::string& after = WordList.BeforeAfter(n).After;
    // The dash between a subject and its predicate keeps its own spacing.
    if (ValidWord(n + 1) && (Word(n + 1).Text == kCopulaDash || WordIs(n + 1, "-"))) return false;
    // Nor does the text closing the utterance after a blank (" -").
    if (!ValidWord(n + 1)) return after.empty() && !WordList.ClosingText.starts_with(' ');
    // An opening quote of the label that follows (w oknie dialogowym „Opcje”)
    // belongs to that label, not to the term.
    auto blankOrOpeningQuote = [&](std::string t) {
        for (const std::string_view quote : {"«"_cp.view(), "„"_cp.view(), std::string_view("\"")})
            if (const std::size_t at = t.find_last_not_of(' ');
                at != std::string::npos && t.size() >= quote.size() &&
                t.compare(at + 1 - quote.size(), quote.size(), quote) == 0) {
                t.resize(at + 1 - quote.size());
                break;
            }
        return blank(t);
    };
    if (!blank(after) && !blankOrOpeningQuote(after)) return false;
    if (!blankOrOpeningQuote(WordList.BeforeAfter(n + 1).Before)) return false;
    // A mark that is a word of its own stays glued to the word before it
    // only when it is one of these (an ellipsis would follow the noun).
    const std::string& next = Word(n + 1).Text;
    const auto c = static_cast<unsigned char>(next.empty() ? ' ' : next[0]);
    return IsLetterOrDigit(c) ||
           (next.size() == 1 && std::string_view(",.:;!?)").find(next[0]) != std::string_view::npos);
}

// Whether the words first..n are a whole quoted label (вкладку «Энергосберегающий
// режим»): the opening quote right before first, the closing one right after n,
// blanks between them.
bool TRegulyLeksykalne::QuotedTermRun(int first, int n) {
    auto blank = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
    const std::string& before = WordList.BeforeAfter(first).Before;
    const std::size_t open = before.find_last_not_of(' ');
    if (open == std::string::npos || (before[open] != '\xAB' && before[open] != '\x84')) return false;
    for (int k = first; k <= n; ++k) {
        if (k > first && !blank(WordList.BeforeAfter(k).Before)) return false;
        if (k < n && !blank(WordList.BeforeAfter(k).After)) return false;
    }
    std::string after = WordList.BeforeAfter(n).After;
    if (after.empty()) after = ValidWord(n + 1) ? WordList.BeforeAfter(n + 1).Before : WordList.ClosingText;
    return !after.empty() && (after[0] == '\xBB' || after[0] == '\x94');
}

// Whether a genitive noun group completes the noun at n (тип данных).
bool TRegulyLeksykalne::GenitiveFollows(int n) {
    const int k = n + 1;
    if (!ValidWord(k) || !InNounGroup(k) || Word(k).Group() == Word(n).Group() || GroupStart(k) != k)
        return false;
    const std::string& cases = Word(k).Group()->CaseString;
    return cases.find_first_of("2B") != std::string::npos;
}

// Whether a school subject is joined by и or a comma to the words
// first..n, before or after them.
bool TRegulyLeksykalne::BesideSchoolSubject(int first, int n) {
    static const std::string kSubjects =
        "<matematika><fizika><himiâ><biologiâ><istoriâ><geografiâ><literatura><informatika><algebra>"
        "<geometriâ><fizkul'tura><muzyka><risovanie><fizra>"_cp;
    auto subject = [&](int k) { return ClassIs(k, kClassNoun) && WordInList(k, kSubjects); };
    const bool after = WordIn(n + 1, "<i><,>") && InNounGroup(n + 2) && subject(NounGroupHead(n + 2));
    const bool before = WordIn(first - 1, "<i><,>") && subject(first - 2);
    return after || before;
}

void TRegulyLeksykalne::PlaceClassifyingAdjectivesAfterNoun() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    // An adjective read as its base noun names a kind, which the noun in the
    // singular does whatever the number of the head (игровые поля: pola gry).
    for (int k = 0; k < WordList.Count(); ++k)
        if (HasFlag(k, wf::AdjectiveFromNoun)) Word(k).TargetNumber = TLiczba::Singular;
    for (int n = 1; n < WordList.Count(); ++n) {
        if (!ClassIs(n, kClassNoun) || !InNounGroup(n) || HasFlag(n, wf::AsWritten)) continue;
        // A name or a label keeps the words before it (Текстовый Документ).
        if (Word(n).CapitalisedSource && !Word(n).SentenceStart) continue;
        TCustomWypGrupa* g = Word(n).Group();
        // Before język a nationality names the language, a kind (język
        // polski, języka angielskiego).
        const bool language = PolishAdjectiveLemma(n) == "język"_cp.view();
        // The adjectives right before the noun, joined by и, или or a comma
        // (текстовые и графические объекты: obiekty tekstowe i graficzne).
        // A describing adjective before them stays in front (простой
        // текстовый файл: prosty plik tekstowy), but not one joined to them.
        int first = n;
        bool joined = false, describing = false;
        for (int k = n - 1; k >= 0 && Word(k).Group() == g; --k) {
            if (ClassIs(k, kClassAdjective) && !CategoryIn(k, ParticipleCategories)) {
                if (!IsClassifyingAdjective(k) &&
                    !(language && NationalityAdjective(PolishAdjectiveLemma(k)))) {
                    describing = true;
                    break;
                }
                first = k;
                continue;
            }
            if (first < n && k < first && WordIn(k, "<i><ili><,>"_cp, TWordMatch::IgnoreCase) &&
                ClassIs(k - 1, kClassAdjective) && Word(k - 1).Group() == g) {
                joined = true;
                continue;
            }
            break;
        }
        if (first == n || (joined && describing)) continue;
        // Listed beside a school subject, or after the по of a mark or a
        // test in one, the language is a subject too, named by its adjective
        // alone (русский язык и физкультура: rosyjski i WF; пятёрка по
        // английскому языку: piątka z angielskiego).
        const bool schoolPo = WordIn(first - 1, "<po><po1>", TWordMatch::IgnoreCase) &&
                              HasFlag(first - 1, wf::ForcedEquivalent);
        if (language && (schoolPo || BesideSchoolSubject(first, n))) {
            Word(n).Emitted = false;
            continue;
        }
        // The last of several languages listed before język (на китайском,
        // японском или корейском языке) keeps the list's order.
        if (language && WordIn(first - 1, "<i><ili><,>"_cp) && ClassIs(first - 2, kClassAdjective)) continue;
        const bool quoted = !PlainTermRun(first, n) && QuotedTermRun(first, n);
        if (!quoted && !PlainTermRun(first, n)) continue;
        if (GenitiveFollows(n) && !HasFlag(n - 1, wf::AdjectiveFromNoun) &&
            !InAngleList(PolishAdjectiveLemma(n - 1), "<dialogowy><kontekstowy><zapasowy><tekstowy>"_cp,
                         false, false))
            continue;
        // A conjunction left at the start of the run belongs before it.
        while (first < n && !ClassIs(first, kClassAdjective)) ++first;
        // The noun goes before the run, which keeps its own order.
        const bool closedAfterNoun = quoted && !WordList.BeforeAfter(n).After.empty();
        WordList.MoveWord(n, first);
        if (Word(first).Group() != g && g && g->Index() >= 0) g->SetFirstWord(first);
        // The label's quotes and its capital stay at its ends: „Tryb
        // energooszczędny”.
        if (quoted) {
            std::swap(WordList.BeforeAfter(first).Before, WordList.BeforeAfter(first + 1).Before);
            if (closedAfterNoun) std::swap(WordList.BeforeAfter(first).After, WordList.BeforeAfter(n).After);
            TCustomWypSlowo& opened = Word(first + 1);
            if (opened.CapitalisedSource && !opened.AllCapsSource && !Word(first).CapitalisedSource) {
                opened.CapitalisedSource = false;
                Word(first).CapitalisedSource = true;
            }
        }
    }
}

} // namespace pramik2
