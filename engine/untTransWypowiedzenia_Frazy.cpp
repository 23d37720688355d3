// SPDX-License-Identifier: GPL-3.0-or-later
// What the splitter takes whole: a sentence of the sentence archive and the
// longest multiword entry of the dictionaries.
#include "engine/untTransWypowiedzenia.h"

#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikNieTlum.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikZdan.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzeniePl_Zapytania.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untZnajdzOpcje.h"

#include <algorithm>
#include <functional>

namespace pramik2 {

namespace {

using namespace pramik2::literals;

// The dictionaries the splitter consults; null where the direction has none.
struct TSlownikiPodzialu {
    TTransSlownikZdan* Archive;
    TTransSlownikNieTlum* DoNotTranslate;
    TTransSlownikGlowny* User;
    TTransSlownikGlowny* Main;
    TTransSlownikGlowny* Surface;
    TTransSlownikOdwolan* Index;
};

TSlownikiPodzialu SplitterDictionaries(const TKontekstTlumaczenia& c) {
    return {c.SentenceArchive(), c.DoNotTranslateList(), c.UserDictionary(),
            c.MainDictionary(),  c.FormDictionary(),     c.FormIndex()};
}

bool Usable(const TTransSlownik* d) {
    return d && d->Count() > 0;
}

bool InDoNotTranslateList(TTransSlownikNieTlum* list, std::string_view text) {
    int position = 0;
    return Usable(list) && list->FindWord(text, position);
}

// Past the next word from p: non-alphanumerics, then alphanumerics.
int PastNextWord(const TKontekstTlumaczenia& c, std::string_view text, int p) {
    auto alnum = [&c](unsigned char ch) { return c.IsLetter(ch) || c.IsDigit(ch); };
    while (p <= Length(text) && !alnum(CharAt(text, p))) ++p;
    while (p <= Length(text) && alnum(CharAt(text, p))) ++p;
    return p;
}

// Keys of growing length, probed nearest first and then onwards from the
// previous position while the dictionary still holds lines that begin with
// the key. next(p) gives the end (exclusive) of the key after one ending at
// p; accept(key, length) is called for every exact hit. noneBegins stays
// true only when the first key was neither found nor the beginning of any
// line: then no text that begins with that key finds anything.
void Probe(bool& noneBegins, TTransSlownik& dictionary, std::string_view text, int p,
           const std::function<int(int)>& next,
           const std::function<TZnajdzOpcje(const std::string&)>& options,
           const std::function<void(const TZnajdzOpcje&, const std::string&, int)>& accept) {
    int index = 0;
    int keys = 0;
    bool anyFound = false;
    while (p <= Length(text) && index >= 0) {
        p = next(p);
        const std::string key = Copy(text, 1, p - 1);
        TZnajdzOpcje r = options(key);
        const bool found = keys == 0 ? dictionary.FindNearest(r, index) : dictionary.FindPrefixFrom(r, index);
        ++keys;
        anyFound = anyFound || found;
        if (found) accept(r, key, p - 1);
    }
    noneBegins = noneBegins && keys == 1 && !anyFound && index < 0;
}

} // namespace

int TWypowiedzenia::MatchArchivedSentence(std::string_view text, std::string& translation) const {
    translation.clear();
    const TKontekstTlumaczenia& context = Context();
    const TSlownikiPodzialu d = SplitterDictionaries(context);
    if (!Usable(d.Archive)) return 0;
    auto alnum = [&context](unsigned char ch) { return context.IsLetter(ch) || context.IsDigit(ch); };
    int i = 1;
    while (i <= Length(text) && PosChar(CharAt(text, i), " '\"(<[{") > 0) ++i;
    int best = 0;
    std::string bestTranslation;
    auto next = [&text, &alnum](int p) {
        while (CharAt(text, p) == ' ') ++p;
        if (alnum(CharAt(text, p))) {
            while (p <= Length(text) && alnum(CharAt(text, p))) ++p;
        } else {
            ++p;
        }
        return p;
    };
    auto plain = [](const std::string& key) {
        TZnajdzOpcje r;
        InitSearchOptions(key, false, r);
        return r;
    };
    bool unused = true;
    Probe(unused, *d.Archive, text, i, next, plain,
          [&](const TZnajdzOpcje& r, const std::string&, int length) {
              const TTransSlownikZdanTlumaczenie* t = d.Archive->GetSentence(r.Index).Translations.GetItem(0);
              if (length > best && t) {
                  best = length;
                  bestTranslation = t->PlainText;
              }
          });
    if (best == 0 || InDoNotTranslateList(d.DoNotTranslate, Copy(text, 1, best))) return 0;
    translation = bestTranslation;
    return best;
}

namespace {

// A phrase key: double blanks reduced, and the Russian compound prepositions
// written with their hyphen as the dictionaries hold them.
std::string NormalisedKey(std::string_view key, int language) {
    std::string k(key);
    for (std::size_t p; (p = k.find("  ")) != std::string::npos;) k.erase(p, 1);
    if (language == kLangRussian) {
        const std::string lower = LowerCase1250(k);
        if (lower == "iz pod" || lower == "iz podo" || lower == "iz za") k[2] = '-';
        // An abbreviation of one-letter parts is written with or without a
        // blank after its dots: the dictionary has it without.
        k = JoinAbbreviationParts(k);
    }
    return k;
}

bool WholeTextIs(std::string_view key, std::string_view text) {
    std::string t(text);
    while (!t.empty() && t.back() == '?') t.pop_back();
    return key == t;
}

bool HasVerbSubrecord(const TTransSlownikSlowo& entry, int language) {
    for (int k = 0; k < entry.SubRecords.Count(); ++k)
        if (WordClassOfCode(entry.SubRecords.GetItem(k)->Code, language, false, true) == kClassVerb)
            return true;
    return false;
}

// The entry of a headword without the no-priority mark, found exactly.
const TTransSlownikSlowo* PriorityEntry(TTransSlownikGlowny* d, std::string_view headword) {
    if (!Usable(d)) return nullptr;
    TZnajdzOpcje r;
    InitSearchOptions(headword, false, r);
    if (!d->Find(r)) return nullptr;
    const TTransSlownikSlowo& e = d->GetEntry(r.Index);
    return e.NoPriority ? nullptr : &e;
}

// The longest multiword entry a text begins with, sought in the user
// dictionary, then in the word-form index and the main dictionary.
class TDopasowanieFrazy {
  public:
    TDopasowanieFrazy(const TKontekstTlumaczenia& context, std::string_view text, bool capital, int language)
        : context_(context), d_(SplitterDictionaries(context)), settings_(context.Settings), text_(text),
          capital_(capital), language_(language), firstBlank_(PosChar(' ', text)) {}

    // The length of the longest phrase and its dictionary key; 0 when none.
    int Match(std::string& resultKey) {
        if (firstBlank_ == 0) return 0;
        // Most words begin no phrase: once the first key (the first two words)
        // was the beginning of no line in any of the dictionaries, a later text
        // that begins with it is not probed again while their lines stay as
        // they are. A context without dictionaries (words outside any list share
        // one) keeps nothing.
        const bool keep = d_.Main != nullptr;
        TPamiecWyszukan& kept = context_.KeptLookUps();
        std::string phraseStart = PhraseStart();
        if (keep && kept.BeginsNoPhrase(phraseStart, context_.LookUpState())) return 0;
        int result = UserPhrase(resultKey);
        if (result == 0) result = IndexOrMainPhrase(resultKey);
        if (keep && noneBegins_) kept.NoteNoPhrase(std::move(phraseStart));
        return result;
    }

    const TSlownikiPodzialu& Dictionaries() const { return d_; }

  private:
    const TKontekstTlumaczenia& context_;
    const TSlownikiPodzialu d_;
    const TUstawieniaSilnika& settings_;
    const std::string_view text_;
    const bool capital_;
    const int language_;
    const int firstBlank_;
    // Whether the first key was the beginning of no line in any dictionary.
    bool noneBegins_ = true;
    bool firstKey_ = true;

    TZnajdzOpcje Options(const std::string& key) const {
        TZnajdzOpcje r;
        SearchOptionsFromSettings(NormalisedKey(key, language_), capital_, settings_, r);
        return r;
    }

    // The first two words with the search options, as kept for a beginning
    // of text that begins no phrase.
    std::string PhraseStart() const {
        std::string start = Copy(text_, 1, PastNextWord(context_, text_, firstBlank_) - 1);
        const TZnajdzOpcje o = Options(std::string());
        start += '\0';
        start +=
            static_cast<char>(capital_ | o.IgnoreFirstCase << 1 | o.CapitalInitial << 2 | o.AllCapitals << 3);
        start += static_cast<char>(o.Options & 0xFF);
        start += static_cast<char>(o.Options >> 8);
        return start;
    }

    // The first key reaches to the end of the second word; each later one
    // grows by a joining character or by the next word.
    int Next(int p) {
        if (firstKey_) {
            firstKey_ = false;
            return PastNextWord(context_, text_, p);
        }
        if (PosChar(CharAt(text_, p), "!'-./?_\x97\xAD") > 0) return p + 1;
        return PastNextWord(context_, text_, p);
    }

    void ProbeFrom(TTransSlownik& dictionary, int from,
                   const std::function<void(const TZnajdzOpcje&, const std::string&, int)>& accept) {
        Probe(
            noneBegins_, dictionary, text_, from, [this](int p) { return Next(p); },
            [this](const std::string& key) { return Options(key); }, accept);
    }

    // A capitalised multiword name matches only text written with capitals.
    bool Verified(TTransSlownik& dictionary, const TZnajdzOpcje& r, const std::string& key) const {
        const std::string searched = NormalisedKey(key, language_);
        const std::string& found = r.Text;
        if (!dictionary.KeysMatch(searched, found, 1, r)) return false;
        if (found == searched) return true;
        return found != CapitalizeWord(searched, false) && found != CapitalizeEachWord(searched, false);
    }

    // Stage 1: the user dictionary.
    int UserPhrase(std::string& userKey) {
        int userLength = 0;
        if (!Usable(d_.User)) return 0;
        firstKey_ = true;
        ProbeFrom(*d_.User, firstBlank_, [&](const TZnajdzOpcje& r, const std::string& key, int n) {
            if (n > userLength && Verified(*d_.User, r, key)) {
                userLength = n;
                userKey = r.Text;
            }
        });
        return userLength;
    }

    // The main dictionary's entry of a word as written, else with its stress
    // mark read as the dictionary writes it.
    const TTransSlownikSlowo* EntryAsWrittenOrMarked(const std::string& word) const {
        const TTransSlownikSlowo* e = PriorityEntry(d_.Main, word);
        return e ? e : PriorityEntry(d_.Main, StressToMark(word, language_, false));
    }

    // Whether a headword's first word is a noun of the main dictionary (the
    // панель of панель инструментов).
    bool LedByNoun(const std::string& headword) const {
        const std::size_t blank = headword.find(' ');
        if (blank == std::string::npos) return false;
        const TTransSlownikSlowo* e = EntryAsWrittenOrMarked(headword.substr(0, blank));
        return e && e->SubRecords.Count() > 0 &&
               WordClassOfCode(e->SubRecords.GetItem(0)->Code, language_, false, true) == kClassNoun;
    }

    // Whether a phrase found in the index or the main dictionary may be
    // joined: not a verb phrase, not a phrase the rules take apart. key is
    // the dictionary's key, searched the text's own.
    bool Joinable(const std::string& key, const std::string& searched, const std::string& headword) const {
        static const std::string rejected =
            "<nie ma><z siłą><z tego><w tym><co do tego><do tego><na tym><od tego><po tym><przez to>"
            "<przy tym><w to><w tym><z sobą><z tego><z tym><mieć za><może być><z czym><o czym><na czym>"
            "<pod czym><w czym><do czego><to jest><z domu><w pięć>"_cp;
        static const std::string wholeTextOnly = "<kto to><co to><kto tam>";
        if (language_ == kLangPolish && InAngleList(key, rejected, false, false)) return false;
        if (language_ == kLangPolish && InAngleList(key, wholeTextOnly, false, false))
            return WholeTextIs(searched, text_);
        // A Russian noun phrase led by its noun (панель инструментов, буфер
        // обмена) is joined after the analysis, by the noun's lemma: joined
        // here it would have no case, and эта панель инструментов no Polish
        // gender to agree with. The modes without context run no joining
        // pass after the analysis, so there the phrase is joined here as
        // found (день рождения: urodziny, not dzień urodzenie).
        // So is an adjective and its noun (нижний колонтитул, целое число),
        // by the pass that joins adjective-noun terms: found here as the
        // headword spells it, Введите целое число would leave the term without
        // the accusative its verb gives it. The modes without context (5 to 7)
        // run no such pass and keep the term as found; so does a label,
        // capitalised in the text (окна Сводная таблица), and a term led by a
        // participle (вложенный документ), which that pass takes for no
        // adjective.
        const bool contextual = Contextual();
        const std::string_view first = text_.substr(0, std::min<std::size_t>(text_.size(), firstBlank_));
        const bool lowerCase = !text_.empty() && LowerCase1250(text_.substr(0, 1)) == text_.substr(0, 1);
        const bool twoWords = contextual && lowerCase && first.find("nn") == std::string_view::npos &&
                              std::count(headword.begin(), headword.end(), ' ') == 1;
        if (language_ == kLangRussian && (twoWords || (contextual && LedByNoun(headword)))) {
            const TTransSlownikSlowo* e = EntryAsWrittenOrMarked(headword);
            if (e && rules::IsNounPhraseEntry(*e, language_)) return false;
        }
        // A language named by its adjective and язык (Польский язык
        // трудный) stays two words even with a capital: the rules give the
        // Polish język its case and put the adjective after it.
        if (language_ == kLangRussian && contextual) {
            const std::string folded = FoldAccents(headword, kLangRussian, false);
            if (folded.ends_with("skij âzyk"_cp.view()) || folded.ends_with("ckij âzyk"_cp.view()))
                return false;
        }
        if (const TTransSlownikSlowo* e = PriorityEntry(d_.Main, headword)) {
            if (e->SubRecords.Count() == 0) return false;
            // An adjective-noun term is joined later, where the pair's
            // cases are known: found here by its nominative, в торговый
            // центр would read as a nominative after в. Without context no
            // pass joins it, and it is taken here in the form found.
            if (contextual && e->SubRecords.GetItem(0)->Code.starts_with(',')) return false;
            if (WordClassOfCode(e->SubRecords.GetItem(0)->Code, language_, false, true) == 25)
                return WholeTextIs(searched, text_);
            return !HasVerbSubrecord(*e, language_);
        }
        if (Usable(d_.Surface)) {
            TZnajdzOpcje r;
            InitSearchOptions(headword, false, r);
            if (d_.Surface->Find(r)) {
                const TTransSlownikSlowo& e = d_.Surface->GetEntry(r.Index);
                return e.SubRecords.Count() > 0 && !HasVerbSubrecord(e, language_);
            }
        }
        return false;
    }

    // Whether the mode weighs context (all but 5 to 7).
    bool Contextual() const { return settings_.TrybPracy < 5 || settings_.TrybPracy > 7; }

    // Whether a form of the index is a declined form of a noun term: an
    // adjective-noun term or a phrase that stands for a noun, found by a form
    // other than its headword.
    bool DeclinedNounTerm(const std::string& form, const std::string& headword) const {
        if (StressToMark(form, language_, false) == StressToMark(headword, language_, false)) return false;
        const TTransSlownikSlowo* e = PriorityEntry(d_.Main, headword);
        return e && e->SubRecords.Count() > 0 &&
               (e->SubRecords.GetItem(0)->Code.starts_with(',') || rules::IsNounPhraseEntry(*e, language_));
    }

    // Stage 2: the word-form index. It holds the declined forms of noun
    // terms (дня рождения, paska narzędzi); with context the rules join those
    // after the analysis, by the lemmas, where the term's case is known, so
    // only the modes without context take them here.
    int IndexPhrase(std::string& indexKey) {
        int indexLength = 0;
        std::string indexSearched, indexHeadword;
        if (!Usable(d_.Index)) return 0;
        firstKey_ = true;
        ProbeFrom(*d_.Index, firstBlank_, [&](const TZnajdzOpcje& r, const std::string& key, int n) {
            if (n <= indexLength || !Verified(*d_.Index, r, key)) return;
            int position = 0;
            if (!d_.Index->FindFormReferences(r.Text, position) || d_.Index->References.Items.empty()) return;
            const std::string headword = d_.Index->References.Items.front()->Lemma;
            if (!PriorityEntry(d_.Main, headword) && !PriorityEntry(d_.Surface, headword)) return;
            if (Contextual() && DeclinedNounTerm(r.Text, headword)) return;
            indexLength = n;
            indexKey = r.Text;
            indexSearched = NormalisedKey(key, language_);
            indexHeadword = headword;
        });
        if (indexLength > 0 && !Joinable(indexKey, indexSearched, indexHeadword)) return 0;
        return indexLength;
    }

    // Stage 3: the main dictionary, for keys longer than stage 2's.
    int MainPhrase(int indexLength, std::string& mainKey) {
        int mainLength = 0;
        std::string mainSearched;
        if (!Usable(d_.Main)) return 0;
        const int from = indexLength > 0 ? indexLength + 1 : firstBlank_;
        firstKey_ = indexLength == 0;
        ProbeFrom(*d_.Main, from, [&](const TZnajdzOpcje& r, const std::string& key, int n) {
            if (n <= mainLength || n <= indexLength || !Verified(*d_.Main, r, key)) return;
            if (d_.Main->GetEntry(r.Index).NoPriority) return;
            mainLength = n;
            mainKey = r.Text;
            mainSearched = NormalisedKey(key, language_);
        });
        noneBegins_ = noneBegins_ && indexLength == 0;
        if (mainLength > 0 && !Joinable(mainKey, mainSearched, mainKey)) return 0;
        return mainLength;
    }

    // Stages 2 and 3: the longer of the two.
    int IndexOrMainPhrase(std::string& resultKey) {
        std::string indexKey, mainKey;
        const int indexLength = IndexPhrase(indexKey);
        const int mainLength = MainPhrase(indexLength, mainKey);
        if (mainLength > indexLength) {
            resultKey = mainKey;
            return mainLength;
        }
        resultKey = indexKey;
        return indexLength;
    }
};

} // namespace

int TWypowiedzenia::MatchPhrase(std::string_view text, bool capital) const {
    TDopasowanieFrazy match(Context(), text, capital, Language);
    std::string resultKey;
    const int result = match.Match(resultKey);
    // A sentence begins with a capital that a phrase of the dictionary does
    // not have. The probes past the first two words walk on from where the
    // capitalised key would stand, away from the phrase's line, so "W każdym
    // razie" and "Od czasu do czasu" are tried again as written in a sentence.
    if (result == 0 && PosChar(' ', text) != 0 && !text.empty() &&
        IsUpperChar(static_cast<unsigned char>(text.front()))) {
        const std::string lower = LowerFirstChar(text);
        if (lower != text) return MatchPhrase(lower, capital);
    }
    if (result > 0 && InDoNotTranslateList(match.Dictionaries().DoNotTranslate, resultKey)) return 0;
    return result;
}

} // namespace pramik2
