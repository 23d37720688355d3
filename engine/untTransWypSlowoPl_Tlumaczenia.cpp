// SPDX-License-Identifier: GPL-3.0-or-later
// Sub-record choice, pruning of the meanings and the translations of the
// pair's word.
#include "engine/rules/ReflexiveVerbs.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowoPl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Linear search of the mode in the given list; an empty list never matches.
bool InModes(int mode, std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

bool Interactive(int mode) {
    // Decides whether alternatives stay for the reader: mode 0, mode 5 and any value outside 1 to
    // 12 count as not interactive.
    return InModes(mode, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12});
}

// A reading the index marks rare (быль beside быть in были, хороший beside
// лучше) beside the preferred reading of another lemma. A name the index puts
// behind a word of lower case (Мира beside мир) is the reader's word where
// the text writes it with a capital inside a sentence (named).
bool RareBesidePreferred(const TZnaczenie& m, const std::string& preferredLemma, bool named) {
    // Only the first byte of the lemma is tested for upper case, so an empty lemma is never
    // treated as a name.
    const bool name = !m.Lemma.empty() && IsUpperChar(static_cast<unsigned char>(m.Lemma[0]));
    // All three tests must hold: a demoted reading of the preferred lemma itself is never rare,
    // and a capitalised lemma survives only when the text word is capitalised inside a sentence.
    return m.IsDemoted() && m.Lemma != preferredLemma && !(named && name);
}

// Without context no rule weighs a rare reading, so it goes before the word
// classes are matched: otherwise it is all that is left where the preferred
// lemma's entry is of another class than its form (лучше, a particle in the
// word lists and an adverb in the dictionary, was read as хороший).
void DropRareReadingsWithoutContext(TZnaczenia& meanings, bool named) {
    // The lemma of the first preferred reading that is not from a user dictionary serves as the
    // reference, and the loop stops at the first hit.
    std::string preferred;
    for (int i = 0; i < meanings.Count() && preferred.empty(); ++i)
        if (meanings.Item(i).IsPreferred() && !meanings.Item(i).IsFromUserDictionary())
            preferred = meanings.Item(i).Lemma;
    // With no preferred reading nothing counts as rare, so every reading stays.
    if (preferred.empty()) return;
    // Walks backwards because Delete shifts the later items down. The preferred reading itself can
    // never be removed, since its lemma equals the reference.
    for (int i = meanings.Count() - 1; i >= 0; --i)
        if (RareBesidePreferred(meanings.Item(i), preferred, named)) meanings.Delete(i);
}

// The word part and the code part (from " *") of a translation line.
std::string WordOfLine(const std::string& line) {
    // Splits at the first " *": "abc *12" gives the word "abc" and the code "12", while a line
    // without " *" is all word with an empty code.
    const std::size_t star = line.find(" *");
    return star == std::string::npos ? line : line.substr(0, star);
}

std::string CodeOfLine(const std::string& line) {
    const std::size_t star = line.find(" *");
    return star == std::string::npos ? std::string() : line.substr(star + 2);
}

const std::string& ReflexiveLabels() {
    // Built once on first use. It is compared as an angle-bracket list against a sub-record's
    // StarCode.
    static const std::string list = std::string("<*R><*r><*\x89><*") + "ř"_cp.str() + ">";
    return list;
}

const std::string& FrequentPolish() {
    // Polish lemmas converted to the code page once. The list is checked against the word's lemma
    // as it stands.
    static const std::string list =
        "<i><na><ten><być><do><on><że><a><ja><ona><od><lub><mieć><ale><móc><gdy><już><tylko><inny><dzień><"
        "oni><dla>"
        "<ty><lecz><jeden><rzec><oko><chcieć><chwila><ręka><albo><powiedzieć><jeszcze><czas><taki><wiedzieć>"
        "<praca><mój><twój><nasz><wasz><głowa><u><kto><rzecz><więc><widzieć><zobaczyć><osoba><rok><tu><tutaj>"
        "<tam><dom><jednak><człowiek><ludzie><bo><dwa><teraz><musieć><myśleć><serce>"_cp.str();
    return list;
}

const std::string& FrequentRussian() {
    // Checked against the lemma after its accents are folded, so both stressed and unstressed
    // spellings match.
    static const std::string list =
        "<i><iz><v><vo><ne><na><â><byt'><čto><on><s><so><a><kak><ětot><ěto><ty><vy><k><ko><my><ona><no><po><"
        "za>"
        "<to><tot><ves'><vsë><u><iž><izo><svoj><tak><o><ob><obo><kotoryj><že><by><ot><oto><moč'><odin><dlâ>"
        "<takoj><skazat'><vot><tol'ko><eşë><govorit'><naš><sebâ><sebe><znat'><god><ego><net><bol'šoj><do>"
        "<kogda><uže><esli><drugoj><čtoby><ili><sam><vremâ><kakoj><idti><nu><novyj><samyj><čelovek><moj>"
        "<lűdi><pervyj><ruka><kto><žizn'><videt'><pod><podo><nado><ni><očen'><bez><bezo><den'><dva><tri><pri>"
        "<daže><hotet'><raz><vidat'><sejčas><teper'><tovariş><zdes'><li><dolžen><sovetskij><tam ><rabota>"
        "<dumat'><glaz><strana><ved'><zemlâ><slovo><gde><pojti><každyj><sila><dat'><voda>"_cp.str();
    return list;
}

} // namespace

// Returns the index of the first sub-record of meaning i that suits the word, or -1. With strict,
// a verb whose flags match nothing falls back to a plain sub-record. With anyClass, a verb may
// also be matched by class code.
int TWypSlowoPl::ChooseSubrecord(int i, bool strict, bool anyClass) {
    // An out-of-range meaning index yields -1 rather than an error.
    if (i < 0 || i >= Meanings.Count()) return -1;
    const TTransSlownikPodrekordy& subs = Meanings.Item(i).Entry.SubRecords;
    const int S = Context().SourceLanguage();
    // AltWordClass, when set, overrides WordClass for every test below.
    TZbiorKlas classes = WordClassBit(AltWordClass != kClassNone ? AltWordClass : WordClass);
    // An adjective also accepts numeral sub-records.
    if (classes & WordClassBit(kClassAdjective)) classes |= WordClassBit(kClassNumeral);
    const bool verb = (classes & WordClassBit(kClassVerb)) != 0;

    // The sub-records' own order breaks ties: the lowest index that fits wins.
    auto first = [&](auto&& fits) {
        for (int k = 0; k < subs.Count(); ++k)
            if (fits(*subs.GetItem(k))) return k;
        return -1;
    };
    auto label = [](const TTransSlownikPodrekord& s, std::string_view list) {
        // An empty StarCode never matches any label list.
        return !s.StarCode.empty() && InAngleList(s.StarCode, list, false, false);
    };
    auto plain = [&](const TTransSlownikPodrekord& s) {
        // A plain sub-record has no reflexive mark and none of the <*C> or <*T> labels.
        return !s.Reflexive && !label(s, ReflexiveLabels()) && !label(s, "<*C><*T>");
    };

    int found = -1;
    if (verb) {
        const bool t = HasFlag(wf::Transitive), in = HasFlag(wf::Intransitive);
        // The branch order matters: the attached-sub flag is tested before the reflexive flags,
        // and transitivity counts only when neither is set. Both or neither of the transitivity
        // flags lead to a plain sub-record.
        if (HasFlag(wf::ReflexiveAttachedSub))
            found =
                first([&](const TTransSlownikPodrekord& s) { return !s.Reflexive && label(s, "<*C><*T>"); });
        else if (HasFlag(wf::Reflexive) || HasFlag(wf::ReflexiveAttached))
            found = first(
                [&](const TTransSlownikPodrekord& s) { return s.Reflexive || label(s, ReflexiveLabels()); });
        else if (t && !in)
            found = first([](const TTransSlownikPodrekord& s) { return s.StarCode == "*t"; });
        else if (in && !t)
            found = first([](const TTransSlownikPodrekord& s) { return s.StarCode == "*i"; });
        else
            found = first(plain);
        // Strict callers get a plain sub-record when the flag-specific search finds nothing.
        if (found < 0 && strict) found = first(plain);
    }
    // Non-verbs always go to the class match. Verbs go there only with anyClass and when no
    // earlier search found anything.
    if (found < 0 && (anyClass || !verb))
        found = first([&](const TTransSlownikPodrekord& s) {
            // A sub-record fits if its code's class is in the word's class set; adjectives also
            // accept code "96".
            return (classes & WordClassBit(WordClassOfCode(s.Code, S, false, true))) != 0 ||
                   ((classes & WordClassBit(kClassAdjective)) && s.Code == "96");
        });
    return found;
}

// Cuts the meanings and their sub-records down before any senses are collected. The pruned list
// then feeds ChooseSubrecord and BuildTranslations.
void TWypSlowoPl::PruneMeanings() {
    // Sub-records and senses go below; nothing may point at them.
    Senses.clear();
    // Unlike the end of the method, this path leaves Meanings empty and does not restore the
    // backup.
    if (HasFlag(wf::NoMeanings)) {
        Meanings.Clear();
        return;
    }
    if (Meanings.Count() == 0) return;
    const int S = Context().SourceLanguage();
    // Keeps a copy of the first meaning with only its first sub-record. If pruning removes
    // everything, this copy is put back.
    TZnaczenie backup;
    backup.Assign(Meanings.Item(0));
    while (backup.Entry.SubRecords.Count() > 1) backup.Entry.SubRecords.Delete(1);
    // Stored in the member because the mask-based filter below reads it.
    ClassMask = WordClassBit(AltWordClass != kClassNone ? AltWordClass : WordClass);

    bool userFits = false;
    // For each meaning, drops other meanings with the same dictionary kind, entry, category and a
    // lower Priority. For example, if meanings 0 (priority 1) and 2 (priority 3) share an entry,
    // the visit at i=2 deletes meaning 0, and i becomes 1 so that it still names the same meaning.
    for (int i = 0; i < Meanings.Count(); ++i) {
        const TZnaczenie& m = Meanings.Item(i);
        for (int j = Meanings.Count() - 1; j >= 0; --j) {
            if (j == i) continue;
            const TZnaczenie& o = Meanings.Item(j);
            if (o.DictionaryKind == m.DictionaryKind && o.EntryIndex == m.EntryIndex &&
                o.Category == m.Category && o.Priority < m.Priority) {
                Meanings.Delete(j);
                if (j < i) --i;
            }
        }
        // userFits becomes true when any remaining user-dictionary meaning passes FitsProfile.
        if (Meanings.Item(i).IsFromUserDictionary() && FitsProfile(i)) userFits = true;
    }

    // Rare readings are dropped only in modes 5 to 7. A capitalised source word that does not
    // start a sentence counts as named.
    if (InModes(Context().Settings.TrybPracy, {5, 6, 7}))
        DropRareReadingsWithoutContext(Meanings, CapitalisedSource && !SentenceStart);

    // Modes 9, 10 and 12 filter sub-records by the word's class mask. The other modes filter by
    // the class set of the meaning's category, always keeping phrase codes.
    const bool byMask = InModes(Context().Settings.TrybPracy, {9, 10, 12});
    bool hit = false;
    for (int i = Meanings.Count() - 1; i >= 0; --i) {
        TZnaczenie& m = Meanings.Item(i);
        TTransSlownikPodrekordy& subs = m.Entry.SubRecords;
        for (int k = subs.Count() - 1; k >= 0; --k) {
            const int cls = WordClassOfCode(std::as_const(subs).GetItem(k)->Code, S, false, true);
            bool keep;
            if (byMask) {
                keep = (ClassMask & WordClassBit(cls)) != 0;
                if (keep)
                    hit = true;
                else
                    keep = !hit && i == 0 && k == 0;
            } else {
                keep = (WordClassSetOfNumber(m.Category, S) & WordClassBit(cls)) || cls == kClassPhrase ||
                       cls == kClassPhrase2;
            }
            if (!keep) subs.Delete(k);
        }
        // A meaning left without sub-records is removed, which can shift the indices of the
        // meanings after it.
        if (subs.Count() == 0) Meanings.Delete(i);
    }

    bool any = false;
    for (int i = 0; i < Meanings.Count(); ++i) {
        TZnaczenie& m = Meanings.Item(i);
        // A sub-record index that is already set is kept; only unset ones are chosen, with the
        // lenient settings.
        if (m.SubrecordIndex < 0) m.SubrecordIndex = ChooseSubrecord(i, false, false);
        any = any || m.SubrecordIndex >= 0;
    }
    // Verbs get a second, stricter pass: strict first, then strict with any class. The first
    // meaning that yields an index ends the search.
    if (!any && (WordClass == kClassVerb || AltWordClass == kClassVerb)) {
        for (int i = 0; i < Meanings.Count() && !any; ++i) {
            int k = ChooseSubrecord(i, true, false);
            if (k < 0) k = ChooseSubrecord(i, true, true);
            if (k >= 0) {
                Meanings.Item(i).SubrecordIndex = k;
                any = true;
            }
        }
    }
    // As a last resort the first meaning uses its first sub-record, unless a user-dictionary
    // meaning fits the profile.
    if (!any && !userFits && Meanings.Count() > 0) Meanings.Item(0).SubrecordIndex = 0;

    // Non-interactive modes narrow the list to the single entry or the pair the output will use.
    if (!Interactive(Context().Settings.TrybPracy)) {
        if (userFits) {
            bool kept = false;
            // Keeps only the first user-dictionary meaning and deletes every other meaning,
            // including the dictionary ones. Because of the deletions, i advances only past the
            // kept meaning.
            for (int i = 0; i < Meanings.Count();) {
                if (!kept && Meanings.Item(i).IsFromUserDictionary()) {
                    kept = true;
                    ++i;
                } else {
                    Meanings.Delete(i);
                }
            }
        } else {
            // The first preferred dictionary meaning with a chosen sub-record is always kept.
            int preferred = -1;
            for (int i = 0; i < Meanings.Count() && preferred < 0; ++i) {
                const TZnaczenie& m = Meanings.Item(i);
                if (m.IsPreferred() && !m.IsFromUserDictionary() && m.SubrecordIndex >= 0) preferred = i;
            }
            // The rules built the sentence round the chosen reading's word
            // class: a reading of another class (начал the verb, начал the
            // nouns' genitive) would not stand in its place, so it is no
            // alternative for the reader. The modes without context ran no
            // rules and keep what the dictionary offers.
            int anchor = preferred;
            // Without a preferred meaning, the first meaning with a chosen sub-record becomes the
            // anchor.
            for (int i = 0; i < Meanings.Count() && anchor < 0; ++i)
                if (Meanings.Item(i).SubrecordIndex >= 0) anchor = i;
            const int mode = Context().Settings.TrybPracy;
            // Modes 5 to 7 are the ones without context.
            const bool contextual = mode < 5 || mode > 7;
            // Without an anchor or without context, anchorClass stays none, which lifts the class
            // filter below.
            const int anchorClass =
                anchor >= 0 && contextual ? WordClassOfNumber(Meanings.Item(anchor).Category, S) : kClassNone;
            // A pronoun's other lemma (ich the possessive or of oni, tego of
            // to or of ten, него of он or оно) writes the same word or one the
            // agreement already ruled out: the chosen one stands alone.
            const bool pronoun = anchorClass == kClassPronoun || anchorClass == kClassDeterminer;
            // A reading the index marks rare beside the preferred reading of
            // another lemma (быль beside быть in были) would only puzzle the
            // reader as an alternative.
            // With context the rules already weighed it (о полке keeps the
            // regiment beside the shelf).
            auto rareBeside = [&](const TZnaczenie& m) {
                // Applies only in the modes without context, and only when a preferred meaning
                // exists.
                return !contextual && preferred >= 0 &&
                       RareBesidePreferred(m, Meanings.Item(preferred).Lemma,
                                           CapitalisedSource && !SentenceStart);
            };
            // At most two meanings are marked: the preferred one, plus the first other meaning
            // that has a sub-record, is not rare, and matches the anchor's class. When the anchor
            // is a pronoun, only the anchor itself can be that other meaning.
            std::vector<bool> keep(static_cast<std::size_t>(Meanings.Count()), false);
            bool otherKept = false;
            for (int i = 0; i < Meanings.Count(); ++i) {
                const TZnaczenie& m = Meanings.Item(i);
                if (i == preferred) {
                    keep[static_cast<std::size_t>(i)] = true;
                } else if (!otherKept && m.SubrecordIndex >= 0 && !rareBeside(m) &&
                           (i == anchor || !pronoun) &&
                           (i == anchor || anchorClass == kClassNone ||
                            WordClassOfNumber(m.Category, S) == anchorClass)) {
                    keep[static_cast<std::size_t>(i)] = otherKept = true;
                }
            }
            // Deletion runs backwards after all marking is done, so the indices in keep stay
            // valid.
            for (int i = Meanings.Count() - 1; i >= 0; --i)
                if (!keep[static_cast<std::size_t>(i)]) Meanings.Delete(i);
        }
    }

    // Add returns the new item's index, into which the backup is copied, so at least one meaning
    // always remains.
    if (Meanings.Count() == 0) Meanings.Item(Meanings.Add()).Assign(backup);
}

// Turns the senses of one sub-record of meaning i into translations, each tagged with i. If
// CollectSenses reports nothing, nothing is added.
void TWypSlowoPl::AddSenseTranslations(int i, int subrecord, bool addRest, bool keepGoing) {
    if (!CollectSenses(i, subrecord, addRest, keepGoing)) return;
    // The loop walks a copy of the sense pointers, not the member itself.
    const std::vector<TTransSlownikZnaczenie*> senses = Senses;
    for (const TTransSlownikZnaczenie* s : senses) {
        TTlumaczenie& t = Translations.Item(Translations.Add());
        // Each sense word becomes one line. AdjustTranslationLines later splits these lines at "
        // *" into word and code.
        for (int k = 0; k < s->WordCount(); ++k) t.Words.push_back(s->GetWordWithCode(k));
        t.Note = s->ContextText();
        t.MeaningIndex = i;
    }
}

// A Russian verb in -ся whose Polish equivalent is a verb that only has the
// sense with "się": the dictionary writes the equivalent bare.
bool TWypSlowoPl::NeedsSieForRussianSja(const std::vector<std::string>& lines) {
    // Applies only in the Russian to Polish direction.
    if (Context().SourceLanguage() != kLangRussian || Context().TargetLanguage() != kLangPolish) return false;
    if (!cat::InfinitiveAndFiniteForms.Has(Category) || !IsRussianSjaLemma(Lemma)) return false;
    // Polish says się once for a verb in -ся and the infinitive after it:
    // Umówiliśmy się spotkać, not spotkać się.
    if (Category == cat::Infinitive && Owner) {
        // A single word "ne" right before the infinitive is stepped over, so the finite verb
        // before it is still found.
        int k = Index() - 1;
        if (k >= 0 && Owner->GetWord(k)->Text == "ne") --k;
        const TCustomWypSlowo* before = k >= 0 ? Owner->GetWord(k) : nullptr;
        if (before && cat::FiniteVerbForms.Has(before->Category) && IsRussianSjaLemma(before->Lemma))
            return false;
    }
    // The first line whose code is a Polish verb decides. Lines without a code are skipped, and
    // with no verb line the answer is false.
    for (const std::string& l : lines) {
        const std::string code = CodeOfLine(l);
        if (code.empty() || WordClassOfCode(code, kLangPolish, true, true) != kClassVerb) continue;
        return PolishVerbTakesSieForRussianSja(WordOfLine(l));
    }
    return false;
}

void TWypSlowoPl::AdjustTranslationLines() {
    // The direction, never the word's own TargetLanguage (the language its
    // text was last written in).
    const int S = Context().SourceLanguage(), T = Context().TargetLanguage();
    for (int n = 0; n < Translations.Count(); ++n) {
        std::vector<std::string>& lines = Translations.Item(n).Words;
        // Adds the reflexive marker when a flag or the -ся rule asks for it and no line carries it
        // yet.
        if (HasFlag(wf::ReflexiveAcrossModal) || NeedsSieForRussianSja(lines)) {
            const std::string marker = T == kLangPolish ? "się"_cp.str() : "sâ"_cp.str();
            // For a Polish target only a whole line word equal to the marker counts. For the other
            // target, a word ending in the marker counts as well.
            const bool has = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return WordOfLine(l) == marker ||
                       (T != kLangPolish && EndsWithText(WordOfLine(l), marker, true));
            });
            if (!has) {
                auto verb = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
                    const std::string code = CodeOfLine(l);
                    return !code.empty() && WordClassOfCode(code, T, true, true) == kClassVerb;
                });
                // In Polish the marker is a line of its own right after the first verb line, or at
                // the end when there is no verb: ["x *c"] becomes ["x *c", marker].
                if (T == kLangPolish) {
                    lines.insert(verb == lines.end() ? lines.end() : verb + 1, marker);
                } else if (verb != lines.end()) {
                    const std::string code = CodeOfLine(*verb);
                    *verb = WordOfLine(*verb) + marker + (code.empty() ? "" : " *" + code);
                } else {
                    // Without any verb line, a separate line is appended instead.
                    lines.push_back("sebâ"_cp.str());
                }
            }
        }
        // With the setting off and a Russian source, the matched adjective line is replaced while
        // the case style of the original word is kept. The other line is replaced only on an exact
        // match.
        if (S == kLangRussian && !Context().Settings.RuSovetskijRadziecki) {
            for (std::string& l : lines) {
                if (LowerCase1250(l) == "radziecki *8")
                    l = ApplyCaseStyle("sowiecki", DetectCaseStyle(WordOfLine(l))) + " *8";
                if (l == "ZSRR") l = "ZSRS";
            }
        }
        // The inserted line goes first, so it becomes the leading equivalent.
        if (T == kLangPolish && HasFlag(wf::StateAdjective) && !lines.empty())
            lines.insert(lines.begin(), "państwowy *8"_cp.str());
        // Acts only when more lines follow the exact first line. When both flags are set,
        // DropCopula wins; the replacement line carries no code.
        if (T == kLangRussian && (HasFlag(wf::DropCopula) || HasFlag(wf::CopulaAsEst)) && lines.size() > 1 &&
            lines.front() == "byt' *5") {
            if (HasFlag(wf::DropCopula))
                lines.erase(lines.begin());
            else
                lines.front() = "est'";
        }
    }
}

// Rebuilds the translations from scratch and resets every result flag first.
void TWypSlowoPl::BuildTranslations() {
    Translations.Clear();
    NotFound = false;
    ChosenTranslation = -1;
    Resolved = false;
    // A silent word is never emitted.
    if (Category == cat::Silent) Emitted = false;
    if (!Emitted) {
        // A word that is not emitted gets one empty translation and returns early. It therefore
        // skips the cleanup below and keeps both NotFound and Resolved false.
        Translations.Add();
        return;
    }
    // Number text takes precedence over the untranslatable check.
    if (!NumberText.empty()) {
        Translations.Item(Translations.Add()).FixedText = NumberText;
    } else if (!Translatable) {
        Translations.Item(Translations.Add()).FixedText = Text;
    } else {
        const bool interactive = Interactive(Context().Settings.TrybPracy);
        // keepGoing is passed on only when there is at most one meaning and the setting is on.
        const bool keepGoing = Meanings.Count() <= 1 && Context().Settings.DrugieZnaczenie;
        for (int i = 0; i < Meanings.Count(); ++i) {
            TZnaczenie& m = Meanings.Item(i);
            // A meaning with no chosen sub-record falls back to its first one.
            if (m.SubrecordIndex < 0) m.SubrecordIndex = 0;
            AddSenseTranslations(i, m.SubrecordIndex, interactive, keepGoing);
            if (m.SecondSubrecordIndex >= 0)
                AddSenseTranslations(i, m.SecondSubrecordIndex, interactive, keepGoing);
        }
        // Interactive modes append the senses of the other sub-records after the chosen ones, so
        // the chosen senses stay in front.
        if (interactive)
            for (int i = 0; i < Meanings.Count(); ++i) {
                const TZnaczenie& m = Meanings.Item(i);
                for (int k = 0; k < m.Entry.SubRecords.Count(); ++k)
                    if (k != m.SubrecordIndex && k != m.SecondSubrecordIndex)
                        AddSenseTranslations(i, k, true, true);
            }
        AdjustTranslationLines();
    }

    // Removes translations that have no words, no fixed text and no note.
    for (int n = Translations.Count() - 1; n >= 0; --n) {
        const TTlumaczenie& t = Translations.Item(n);
        if (t.Words.empty() && t.FixedText.empty() && t.Note.empty()) Translations.Delete(n);
    }
    // In modes 4, 7, 10 and 12, a lemma on the frequent-word list keeps only its first
    // translation.
    if (InModes(Context().Settings.TrybPracy, {4, 7, 10, 12}) && Translations.Count() > 1) {
        const bool russian = Context().RussianSource();
        const std::string lemma = russian ? FoldAccents(Lemma, kLangRussian, false) : Lemma;
        const std::string& list = russian ? FrequentRussian() : FrequentPolish();
        if (InAngleList(lemma, list, false, false))
            while (Translations.Count() > 1) Translations.Delete(Translations.Count() - 1);
    }
    // Lines are compared after trimming spaces; fixed texts are compared exactly.
    auto trimmedWords = [](const TTlumaczenie& t) {
        std::vector<std::string> w;
        for (const std::string& l : t.Words) w.push_back(TrimSet(l, ByteSet::Of(" ")));
        return w;
    };
    // The earlier duplicate is kept and the later one deleted. Empty word lists or empty fixed
    // texts never count as equal.
    for (int a = 0; a < Translations.Count(); ++a)
        for (int b = Translations.Count() - 1; b > a; --b) {
            const TTlumaczenie& x = Translations.Item(a);
            const TTlumaczenie& y = Translations.Item(b);
            const bool sameFixed = !x.FixedText.empty() && x.FixedText == y.FixedText;
            const bool sameWords = !x.Words.empty() && trimmedWords(x) == trimmedWords(y);
            if (sameFixed || sameWords) Translations.Delete(b);
        }

    // An empty result marks the word not found; otherwise the first translation is selected.
    if (Translations.Count() == 0) {
        NotFound = true;
    } else {
        Resolved = true;
        SelectTranslation(0);
    }
}

// Returns the target case of the first government of the first sense, from the first dictionary
// meaning that has a sub-record, senses and a government. Otherwise it returns 0.
int TWypSlowoPl::EquivalentGovernedCase() {
    for (int i = 0; i < Meanings.Count(); ++i) {
        if (Meanings.Item(i).IsFromUserDictionary()) continue;
        const int k = ChooseSubrecord(i, true, true);
        if (k < 0 || !CollectSenses(i, k, false, false)) continue;
        const TTransSlownikZnaczenie* sense = Senses.front();
        if (sense->Government.Count() == 0) continue;
        const int c = sense->Government.GetItem(0)->TargetCase();
        // A non-positive case becomes 0, the same value as "none found".
        return c > 0 ? c : 0;
    }
    return 0;
}

} // namespace pramik2
