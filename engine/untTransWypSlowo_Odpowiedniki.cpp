// SPDX-License-Identifier: GPL-3.0-or-later
// Equivalent queries of a word over its usable meanings (those not from a
// user dictionary), and the equivalents forced by the rules.
#include "engine/untTransWypSlowo.h"

#include "dictionary/untTransSlownikSlowo.h"
#include "engine/untTransKontekst.h"
#include "foundation/untUtils.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <utility>

namespace pramik2 {

// ---- equivalents ----

bool TCustomWypSlowo::PrepareSenses(int i) {
    const int sub = ChooseSubrecord(i, true, true);
    if (sub < 0) return false;
    CollectSenses(i, sub, false, false);
    return true;
}

std::string TCustomWypSlowo::FirstEquivalent(bool firstOnly) {
    if (!Emitted) return "";
    if (!Translatable) return Text;
    if (!NumberText.empty()) return NumberText;
    int firstUsable = -1;
    for (int i = 0; i < Meanings.Count(); ++i) {
        if (!!Meanings.Item(i).IsFromUserDictionary()) continue;
        if (firstUsable < 0) firstUsable = i;
        if (PrepareSenses(i) && !Senses.empty()) return Senses[0]->Text();
        if (firstOnly) break;
    }
    if (firstUsable >= 0) {
        const TTransSlownikPodrekord* sub =
            std::as_const(Meanings.Item(firstUsable).Entry.SubRecords).GetItem(0);
        const TTransSlownikZnaczenie* sense = sub ? sub->Senses.GetItem(0) : nullptr;
        if (sense) return sense->Text();
    }
    return Text;
}

std::string TCustomWypSlowo::EquivalentCodeOfClasses(bool keepMark, TZbiorKlas classMask) {
    const bool anyClass = (classMask & WordClassBit(14)) != 0;
    for (int i = 0; i < Meanings.Count(); ++i) {
        if (!!Meanings.Item(i).IsFromUserDictionary() || !PrepareSenses(i)) continue;
        for (const TTransSlownikZnaczenie* sense : Senses)
            for (int w = 0; w < sense->WordCount(); ++w) {
                std::string code = sense->GetCode(w);
                const int cls = WordClassOfCode(code, Context().TargetLanguage(), false, true);
                if (!anyClass && !(classMask & WordClassBit(cls))) continue;
                if (!keepMark && !code.empty() && code[0] == '*') code.erase(0, 1);
                return code;
            }
    }
    // A word whose category fits none of its sub-records prints the first
    // one's sense (see FirstEquivalent): its code is that sense's.
    for (int i = 0; i < Meanings.Count(); ++i) {
        if (!!Meanings.Item(i).IsFromUserDictionary()) continue;
        const TTransSlownikPodrekord* sub = std::as_const(Meanings.Item(i).Entry.SubRecords).GetItem(0);
        const TTransSlownikZnaczenie* sense = sub ? sub->Senses.GetItem(0) : nullptr;
        if (!sense || sense->WordCount() == 0) break;
        std::string code = sense->GetCode(0);
        const int cls = WordClassOfCode(code, Context().TargetLanguage(), false, true);
        if (!anyClass && !(classMask & WordClassBit(cls))) break;
        if (!keepMark && !code.empty() && code[0] == '*') code.erase(0, 1);
        return code;
    }
    return "";
}

const TTransSlownikRekcja* TCustomWypSlowo::MatchingGovernment(std::string_view preposition,
                                                               std::string_view caseString) {
    std::string cases(caseString);
    for (char& c : cases)
        if (c >= 'A' && c <= 'F') c = SingularCaseChar(c);
    for (int i = 0; i < Meanings.Count(); ++i) {
        if (!!Meanings.Item(i).IsFromUserDictionary() || !PrepareSenses(i) || Senses.empty()) continue;
        const TTransSlownikRekcje& gov = Senses[0]->Government;
        for (int k = 0; k < gov.Count(); ++k) {
            const TTransSlownikRekcja* r = gov.GetItem(k);
            if (r && r->SourcePreposition == preposition && !r->SourceCaseText.empty() &&
                cases.find(r->SourceCaseText[0]) != std::string::npos)
                return r;
        }
        // A Russian row that names its case holds only for that case: ехать
        // на автобусе is jechać autobusem, but ехать на работу is not jechać
        // pracą. A group of no known case takes the preposition's row, and
        // so does any Polish group, whose pronouns' readings the rows do not
        // match (czekać na was). A Polish group that can only be a locative
        // is a place, though, not the object of a row for another case:
        // czekam na dworcu is waiting at the station (жду на вокзале), not
        // waiting for it.
        const bool onlyLocative = !cases.empty() && cases.find_first_not_of('6') == std::string::npos;
        const bool caseKnown = !cases.empty() && (Context().RussianSource() || onlyLocative);
        for (int k = 0; k < gov.Count() && !preposition.empty(); ++k) {
            const TTransSlownikRekcja* r = gov.GetItem(k);
            if (r && r->SourcePreposition == preposition && (r->SourceCaseText.empty() || !caseKnown))
                return r;
        }
    }
    return nullptr;
}

bool TCustomWypSlowo::EquivalentGovernment(std::string& preposition, int& caseNumber,
                                           std::string_view caseString) {
    caseNumber = 0;
    const TTransSlownikRekcja* hit = MatchingGovernment(preposition, caseString);
    if (!hit) return false;
    preposition = hit->TargetPreposition;
    caseNumber = std::max(0, hit->TargetCase());
    return !preposition.empty() || caseNumber > 0;
}

int TCustomWypSlowo::BareGovernedSourceCase(std::string_view caseString) {
    const TTransSlownikRekcja* hit = MatchingGovernment("", caseString);
    return hit ? std::max(0, hit->SourceCase()) : 0;
}

// The gender and number of the first sense of the first dictionary meaning:
// from its last word before a preposition, else from its first word; a Polish
// verbal noun in -anie/-enie is neuter whatever its code says.
bool TCustomWypSlowo::FirstEquivalentGenderAndNumber(TRodzaj& gender, TLiczba& number) {
    gender = TRodzaj::None;
    number = TLiczba::None;
    for (int i = 0; i < Meanings.Count(); ++i) {
        if (!!Meanings.Item(i).IsFromUserDictionary() || !PrepareSenses(i) || Senses.empty()) continue;
        const TTransSlownikZnaczenie& s = *Senses[0];
        for (int w = s.WordCount() - 1; w >= 0 && !IsKnown(gender); --w) {
            const int wordClass = WordClassOfCode(s.GetCode(w), Context().TargetLanguage(), true, true);
            if (wordClass == kClassPreposition) break;
            // An adjective after its noun agrees with it and gives the phrase
            // no gender of its own (pole minowe, rozmowa kwalifikacyjna).
            if (wordClass == kClassAdjective) continue;
            NumberAndGenderOfCode(s.GetCode(w), Context().TargetLanguage(), true, gender, number);
        }
        if (!IsKnown(gender) && s.WordCount() > 0)
            NumberAndGenderOfCode(s.GetCode(0), Context().TargetLanguage(), true, gender, number);
        if (Context().PolishTarget() && s.WordCount() > 0 && EndsWithAnyOf(s.GetWord(0), "anie,enie", true))
            gender = TRodzaj::Neuter;
        return true;
    }
    return false;
}

TRodzaj TCustomWypSlowo::EquivalentTargetGender() {
    if (IsKnown(TargetGender)) return TargetGender;
    TRodzaj gender = TRodzaj::None;
    TLiczba number = TLiczba::None;
    FirstEquivalentGenderAndNumber(gender, number);
    return gender;
}

TLiczba TCustomWypSlowo::EquivalentTargetNumber() {
    if (IsKnown(TargetNumber)) return TargetNumber;
    TRodzaj gender = TRodzaj::None;
    TLiczba number = TLiczba::None;
    FirstEquivalentGenderAndNumber(gender, number);
    return number;
}

void TCustomWypSlowo::ReplaceEquivalent(std::string_view text) {
    for (int i = 0; i < Meanings.Count(); ++i) {
        if (!!Meanings.Item(i).IsFromUserDictionary()) continue;
        const int c = ChooseSubrecord(i, true, false);
        TTransSlownikPodrekord* sub = c >= 0 ? Meanings.Item(i).Entry.SubRecords.GetItem(c) : nullptr;
        if (!sub) continue;
        for (int k = 0; k < sub->Senses.Count(); ++k)
            if (TTransSlownikZnaczenie* s = sub->Senses.GetItem(k)) s->Preferred = false;
    }
    ForceEquivalent(text);
}

void TCustomWypSlowo::ForceEquivalent(std::string_view text) {
    TTransSlownik* dictionary = Context().MainDictionary();
    if (!dictionary) return;
    std::vector<std::string> items;
    SplitToList(text, "/", items);
    if (items.empty()) items.emplace_back();
    for (int i = 0; i < Meanings.Count(); ++i) {
        if (!!Meanings.Item(i).IsFromUserDictionary()) continue;
        // A word whose category fits none of its sub-records prints the first
        // one's sense (see FirstEquivalent): the forced sense goes there too.
        const int c = std::max(ChooseSubrecord(i, true, false), 0);
        TTransSlownikPodrekord* sub = Meanings.Item(i).Entry.SubRecords.GetItem(c);
        if (!sub) continue;
        IncludeFlag(wf::ForcedEquivalent);
        TTransSlownikZnaczenia& senses = sub->Senses;
        const int before = senses.Count();
        for (const std::string& item : items) {
            const int k = senses.AddParsed(item, *dictionary);
            TTransSlownikZnaczenie* s = senses.GetItem(k);
            if (!s) continue;
            if (!s->PerfectivePartner && !s->ImperfectivePartner) s->Preferred = true;
            if (s->Text().empty()) Emitted = false;
        }
        // The appended senses go in front, in their order.
        const int added = senses.Count() - before;
        for (int k = 0; k < added; ++k) senses.Move(before + k, k);
    }
}

} // namespace pramik2
