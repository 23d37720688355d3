// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untZnaczeniaPopup.h"

#include <algorithm>

#include "engine/untTransKontekst.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untZnajdzOpcje.h"
#include "morphology/untFormyHasla.h"

namespace pramik2 {

namespace {

// Strips only blanks, trailing then leading, so " ab  " becomes "ab"; tabs stay.
std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t lead = 0;
    while (lead < s.size() && s[lead] == ' ') ++lead;
    return s.substr(lead);
}

// Appends the entry's sub-records (with their senses) to the list, keeping
// only those of the word-class number's classes when it is above 0.
void AddEntry(const TTransSlownikSlowo& original, int wordClassNumber, int source,
              std::vector<TZnaczeniaPodrekordu>& out) {
    // Works on a copy, so the dictionary's own entry keeps its codes and senses.
    TTransSlownikSlowo entry(original);
    entry.RemoveSpecialCodes(source);
    entry.RemoveExcludedSenses();
    entry.RemoveSlashedSenses();
    // A number of 0 or less means no filtering, and the class set is then not looked up.
    const TZbiorKlas allowed = wordClassNumber > 0 ? WordClassSetOfNumber(wordClassNumber, source) : 0;
    for (int i = 0; i < entry.SubRecords.Count(); ++i) {
        const TTransSlownikPodrekord* sub = entry.SubRecords.GetItem(i);
        if (!sub) continue;
        const int wordClass = WordClassOfCode(sub->Code, source, false, true);
        if (wordClassNumber > 0 && !(allowed & WordClassBit(wordClass))) continue;
        // A sub-record is added even when none of its senses survive; it then has an empty sense
        // list.
        TZnaczeniaPodrekordu record;
        record.WordClass = wordClass;
        for (int s = 0; s < sub->Senses.Count(); ++s) {
            const TTransSlownikZnaczenie* sense = sub->Senses.GetItem(s);
            if (!sense) continue;
            TZnaczenieSensu meaning;
            for (int w = 0; w < sense->WordCount(); ++w) meaning.Words.push_back(sense->GetWordWithCode(w));
            record.Senses.push_back(std::move(meaning));
        }
        out.push_back(std::move(record));
    }
}

} // namespace

bool UsableForMeanings(const TSledzSlowo& word) {
    // Start < End also rules out an empty range.
    return word.Start >= 0 && word.Start < word.End && !word.SourceText.empty() && !word.Lemma.empty();
}

std::vector<TZnaczeniaPodrekordu> CollectMeaningSubRecords(TKontekstTlumaczenia& context,
                                                           const TSledzSlowo& word) {
    std::vector<TZnaczeniaPodrekordu> out;
    if (!UsableForMeanings(word)) return out;
    const int source = context.SourceLanguage();
    const std::string s = PlainWordOfKeyword(word.SourceText, source);
    // A space in either text marks a phrase, and only then is the lemma looked up. Otherwise the
    // word as written serves for both lookups.
    const bool phrase =
        word.Lemma.find(' ') != std::string::npos || word.SourceText.find(' ') != std::string::npos;
    const std::string l = phrase ? PlainWordOfKeyword(word.Lemma, source) : s;
    bool found = false;

    // The user dictionary is searched by the word as written, and its whole entry is taken with no
    // class filtering.
    if (TTransSlownikGlowny* user = context.UserDictionary(); user && user->Lines) {
        int n = 0;
        if (user->FindWord(s, n)) {
            const TTransSlownikSlowo& entry = user->GetEntry(n);
            if (entry.SubRecords.Count() > 0) {
                AddEntry(entry, 0, source, out);
                found = true;
            }
        }
    }
    TTransSlownikGlowny* main = context.MainDictionary();
    // Without a loaded main dictionary, only the user dictionary's sub-records are returned.
    if (!main || !main->Lines) return out;
    if (TTransSlownikOdwolan* index = context.FormIndex(); index && index->Lines) {
        int position = 0;
        // The form index yields references to headwords for the lookup text. Each reference is
        // then searched in the main dictionary in turn.
        if (index->FindFormReferences(l, position)) {
            std::vector<TOdwolanie> references;
            for (const auto& r : index->References.Items) references.push_back(*r);
            for (const TOdwolanie& reference : references) {
                TZnajdzOpcje r;
                InitSearchOptions(reference.Lemma, false, r);
                if (!main->Find(r)) continue;
                TTransSlownikSlowo entry(main->GetEntry(r.Index));
                // A non-empty tail from the search narrows the entry to that group before
                // filtering.
                if (!r.Tail.empty()) entry.KeepGroup(r.Tail);
                entry.RemoveSpecialCodes(source);
                // Special codes are removed before the count. An entry holding nothing else is
                // therefore skipped and does not count as found.
                if (entry.SubRecords.Count() == 0) continue;
                // When the reference's headword differs from the lookup text, only the classes of
                // its Code1 are kept. For the headword itself, every class is kept.
                AddEntry(entry, reference.Lemma != l ? reference.Code1 : 0, source, out);
                found = true;
            }
        }
    }
    // The lemma's own entry is tried only when neither the user dictionary nor the index gave
    // anything.
    if (!found) {
        int n = 0;
        if (main->FindWord(l, n)) {
            TTransSlownikSlowo entry(main->GetEntry(n));
            entry.RemoveSpecialCodes(source);
            if (entry.SubRecords.Count() > 0) AddEntry(entry, 0, source, out);
        }
    }
    return out;
}

std::vector<TPozycjaZnaczen> BuildMeaningItems(std::u16string_view sourceWord,
                                               const std::vector<TZnaczeniaPodrekordu>& subRecords,
                                               const TGenerujSlowo& generate, int targetLanguage) {
    std::vector<TPozycjaZnaczen> items;
    bool header = false;
    for (const TZnaczeniaPodrekordu& sub : subRecords) {
        // The header comes once, before the first sub-record, and carries that sub-record's class.
        // With no sub-records there are no items. A header can stand alone when no sense yields
        // text.
        if (!header) {
            items.push_back({std::u16string(sourceWord), sub.WordClass, true});
            header = true;
        }
        for (const TZnaczenieSensu& sense : sub.Senses) {
            std::string text;
            for (const std::string& w : sense.Words) text += generate(w) + " ";
            // Every word is followed by a blank. Trimming drops the last one and any blanks left
            // at the ends by words that generated empty.
            text = Trimmed(text);
            if (text.empty()) continue;
            const std::u16string caption = TextToWide(text, targetLanguage, true);
            // Repeats are checked against meanings only, so a meaning equal to the source word
            // still gets its own item. Two senses that both generate "dom" give one item.
            const bool listed = std::any_of(items.begin(), items.end(), [&](const TPozycjaZnaczen& i) {
                return !i.Header && i.Caption == caption;
            });
            if (!listed) items.push_back({caption, sub.WordClass, false});
        }
    }
    return items;
}

TGenerujSlowo MeaningGenerator(const TKontekstTlumaczenia& context, const TGenerationRecord& g) {
    const bool polish = context.PolishTarget();
    // The flag, the generators and the record are captured by value in the returned function, so
    // the record passed in may go away after this call.
    const TGeneratory generators = context.Generators;
    return [polish, generators, g](const std::string& line) {
        std::string head, code, form;
        // An empty headword generates nothing. BuildMeaningItems drops the whole text when every
        // word comes out empty.
        SplitAtSpaceStar(line, head, code, true);
        if (head.empty()) return std::string();
        // The Polish generator gets the whole line with its code; the Russian one gets the
        // headword and the code apart.
        if (polish)
            generators.Polish(line, g.Case, g.Number, g.Gender, g.SubjectGender, g.SubjectNumber, g.Form,
                              g.Person, 0, {}, form);
        else
            generators.Russian(head, code, g.Case, g.Number, g.Gender, g.SubjectGender, g.SubjectNumber,
                               g.Form, g.Person, 0, {}, form);
        // A word the generator gives no form for is shown as its headword.
        return form.empty() ? head : form;
    };
}

std::vector<TPozycjaZnaczen> MeaningItemsOf(TKontekstTlumaczenia& context, const TSledzSlowo& word) {
    const std::vector<TZnaczeniaPodrekordu> subRecords = CollectMeaningSubRecords(context, word);
    // When there is nothing to show, there is no header either.
    if (subRecords.empty()) return {};
    // The header is converted with the source language, while the meanings are converted with the
    // target language.
    const std::u16string source = TextToWide(PlainWordOfKeyword(word.SourceText, context.SourceLanguage()),
                                             context.SourceLanguage(), true);
    return BuildMeaningItems(source, subRecords, MeaningGenerator(context, word.Generation),
                             context.TargetLanguage());
}

} // namespace pramik2
