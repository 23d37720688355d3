// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untDodajDoSU.h"

#include "foundation/Languages.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUtils_CodePage.h"
#include "grammar/untGramKody.h"
#include "morphology/untFormySlowaUzytkownika.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

// Class 10 (particle) stands before class 9 (numeral), as the lists always had it.
const std::array<TCzescMowy, 12> kCzesciMowy = {{{0, TTextId::NounClass},
                                                 {1, TTextId::VerbClass},
                                                 {2, TTextId::AdjectiveClass},
                                                 {3, TTextId::AdverbClass},
                                                 {4, TTextId::PronounClass},
                                                 {5, TTextId::PrepositionClass},
                                                 {6, TTextId::ConjunctionClass},
                                                 {7, TTextId::InterjectionClass},
                                                 {10, TTextId::ParticleClass},
                                                 {9, TTextId::NumeralClass},
                                                 {12, TTextId::PhraseClass},
                                                 {kUnknownWordClass, TTextId::UnknownClass}}};

// Rows are grouped by language and then by word class, and SelectPosition lists the rows matching
// both in table order, so the first row of each group is the kind selected by default; a Polish
// adjective, pronoun or numeral has a single row, and a Russian side has kinds only for nouns and
// verbs.
const std::array<TSlowoRodzajInfo, 16> kSlowoRodzaje = {{
    {kLangPolish, 0, "1", "męski"},
    {kLangPolish, 0, "2", "żeński"},
    {kLangPolish, 0, "3", "nijaki"},
    {kLangPolish, 0, "488", "męskoosobowy (liczba mnoga)"},
    {kLangPolish, 0, "47", "niemęskoosobowy (liczba mnoga)"},
    {kLangPolish, 1, "5", "niedokonany"},
    {kLangPolish, 1, "6", "dokonany"},
    {kLangPolish, 2, "8", "(nd)"},
    {kLangPolish, 4, "90", "(nd)"},
    {kLangPolish, 9, "95", "(nd)"},
    {kLangRussian, 0, "1", "męski"},
    {kLangRussian, 0, "2", "żeński"},
    {kLangRussian, 0, "3", "nijaki"},
    {kLangRussian, 0, "0", "liczba mnoga"},
    {kLangRussian, 1, "5", "niedokonany"},
    {kLangRussian, 1, "6", "dokonany"},
}};

// An out-of-range position gives an empty string; the name is always taken from the Polish
// interface texts, whatever the sides' languages.
std::u16string PartOfSpeechName(int position) {
    if (position < 0 || position >= static_cast<int>(kCzesciMowy.size())) return {};
    std::u16string text =
        InterfaceText(kLangPolish, kCzesciMowy[static_cast<std::size_t>(position)].TextId, false);
    std::erase(text, u'&');
    return text;
}

// An out-of-range position becomes -1, whose class is kUnknownWordClass, which has no rows, so
// nothing is listed and kind_ is -1. Each call discards the previous kind choice. Example: a
// Polish side at position 1 (class 1) lists rows 5 and 6 and selects the first, "niedokonany"; a
// Russian side at position 2 lists nothing.
void TAddWordSide::SelectPosition(int position) {
    position_ = position >= 0 && position < static_cast<int>(kCzesciMowy.size()) ? position : -1;
    rows_.clear();
    const int wordClass = WordClass();
    for (std::size_t i = 0; i < kSlowoRodzaje.size(); ++i)
        if (kSlowoRodzaje[i].Language == language_ && kSlowoRodzaje[i].WordClass == wordClass)
            rows_.push_back(static_cast<int>(i));
    kind_ = rows_.empty() ? -1 : 0;
}

int TAddWordSide::WordClass() const {
    // Returns the class stored at the position, not the position itself: position 8 gives class 10
    // and position 9 gives class 9.
    return position_ >= 0 ? kCzesciMowy[static_cast<std::size_t>(position_)].WordClass : kUnknownWordClass;
}

std::string TAddWordSide::Code() const {
    // A listed kind's own code wins. With no kind listed, the class's default code is used, and
    // the unknown class gives an empty code; for example, a Russian adjective has no rows and
    // falls back to the default code.
    if (kind_ >= 0 && kind_ < KindCount()) return kSlowoRodzaje[static_cast<std::size_t>(rows_[kind_])].Code;
    const int wordClass = WordClass();
    return wordClass == kUnknownWordClass
               ? std::string()
               : DefaultCodeOfWordClass(KategoriaFromStored(wordClass), TJezyk{language_});
}

// chosen_ is set after SelectPosition, so later ProposeKind calls keep this part of speech but may
// still propose a kind for it.
void TAddWordSide::ChoosePosition(int position) {
    SelectPosition(position);
    chosen_ = true;
}

void TAddWordSide::Restart() {
    // Back to position 0 (noun) with chosen_ cleared, so the next ProposeKind may propose a class
    // from the word again.
    SelectPosition(0);
    chosen_ = false;
}

bool TAddWordSide::SetFromCode(std::string_view code) {
    // Fixes the part of speech first, so that the word's ending will not propose another one
    // afterwards.
    chosen_ = true;
    const int wordClass = WordClassOfCode(code, language_, true, false);
    // Takes the first position whose class matches. If no row of that class has the exact code,
    // SelectPosition has left the first kind selected (or none), and Code() then gives that kind's
    // code rather than the stored one.
    for (std::size_t p = 0; p < kCzesciMowy.size(); ++p) {
        if (kCzesciMowy[p].WordClass != wordClass) continue;
        SelectPosition(static_cast<int>(p));
        for (int k = 0; k < KindCount(); ++k)
            if (kSlowoRodzaje[static_cast<std::size_t>(rows_[k])].Code == code) {
                kind_ = k;
                break;
            }
        return true;
    }
    return false;
}

void TAddWordSide::ProposeKind(std::string_view word) {
    // An empty word changes nothing, not even the part of speech.
    if (word.empty()) return;
    if (!chosen_) {
        const int proposed = ProposeWordClass(language_, word);
        const int wanted = proposed >= 0 ? proposed : kClassNoun;
        // The loop stops as soon as the side already has the wanted class, so a side that is
        // already right is not reselected and keeps its kind. A wanted class absent from the list
        // leaves the position unchanged.
        for (std::size_t p = 0; p < kCzesciMowy.size() && WordClass() != wanted; ++p)
            if (kCzesciMowy[p].WordClass == wanted) SelectPosition(static_cast<int>(p));
    }
    // Only a noun's gender and a verb's aspect show in the ending.
    if ((WordClass() != kClassNoun && WordClass() != kClassVerb) || rows_.empty()) return;
    // A proposed code that matches no listed row leaves the current kind as it was.
    const std::string code = ProposeInflectionCode(language_, WordClass(), word);
    for (int k = 0; k < KindCount(); ++k)
        if (kSlowoRodzaje[static_cast<std::size_t>(rows_[k])].Code == code) {
            kind_ = k;
            return;
        }
}

// The labels are in the same order as rows_, so a label's index is the one SelectKind and
// KindIndex use.
std::vector<std::string> TAddWordSide::KindLabels() const {
    std::vector<std::string> labels;
    for (int row : rows_) labels.emplace_back(kSlowoRodzaje[static_cast<std::size_t>(row)].Label);
    return labels;
}

TAddWordModel::TAddWordModel(TTransSlownikGlowny& userDictionary, int sourceLanguage, int targetLanguage)
    : Source(sourceLanguage), Target(targetLanguage), user_(userDictionary) {
    // Filling both sides at once means their kind lists exist before StartAdd or StartEdit;
    // chosen_ stays false.
    Source.SelectPosition(0);
    Target.SelectPosition(0);
}

// Without codes, a profile is ticked when it is selected for translation; with codes, it is ticked
// when its code is in the set, and codes outside 0..255 are never ticked. Null profile items are
// skipped. Names are converted with the Polish code page.
void TAddWordModel::FillProfiles(TProfileTekstu& profiles, const ByteSet* codes) {
    Profiles.clear();
    for (int i = 0; i < profiles.Count(); ++i) {
        const TProfilTekstu* p = profiles.GetItem(i);
        if (!p) continue;
        const bool ticked = codes ? p->Kod >= 0 && p->Kod < 256 && codes->Has(p->Kod) : p->Wybrany;
        Profiles.push_back({AnsiToWideLang(p->Nazwa, kLangPolish, true), p->Kod, ticked});
    }
}

void TAddWordModel::StartAdd(std::u16string_view word, TProfileTekstu& profiles) {
    editing_ = false;
    LastError.clear();
    // Word is set before the sides restart and propose, so the proposals read the new word.
    // Translation is cleared, so the target side's ProposeKind returns at once and the target
    // keeps the noun and its first kind.
    Word = std::u16string(word);
    WordReadOnly = !word.empty();
    Translation.clear();
    Inflect = true;
    Source.Restart();
    Target.Restart();
    ProposeKinds();
    FillProfiles(profiles, nullptr);
}

void TAddWordModel::ProposeKinds() {
    // Each side's text is converted with that side's own language before the proposal.
    Source.ProposeKind(WideToText(Word, Source.Language()));
    Target.ProposeKind(WideToText(Translation, Target.Language()));
}

bool TAddWordModel::InflectsWord() const {
    return Inflect && InflectsAsUserWord(Source.WordClass());
}

std::u16string TAddWordModel::FormsText() const {
    // Example: a verb giving seventy forms shows its first sixteen followed by ", …"; exactly
    // sixteen forms show no ellipsis.
    if (!InflectsWord()) return {};
    // A verb has some seventy forms: the first ones (infinitive, present,
    // imperative, past) show what the code gives without filling the dialog.
    constexpr std::size_t kShown = 16;
    const std::vector<TFormaSlowaUzytkownika> forms = UserWordForms(
        Source.Language(), Source.WordClass(), WideToText(Word, Source.Language()), Source.Code());
    std::u16string text;
    for (std::size_t i = 0; i < forms.size() && i < kShown; ++i) {
        if (!text.empty()) text += u", ";
        text += TextToWide(forms[i].Form, Source.Language(), true);
    }
    if (forms.size() > kShown) text += u", …";
    return text;
}

namespace {

// The translation is declined with the code of its side when the word goes
// in with its inflection and the translation's class inflects.
std::string TranslationInflection(const TAddWordModel& model) {
    // An empty code stores the translation without inflection, which also happens whenever the
    // word itself is added without inflection.
    return model.Inflect && InflectsAsUserWord(model.Target.WordClass()) ? model.Target.Code()
                                                                         : std::string();
}

} // namespace

bool TAddWordModel::StartEdit(int entry, int subRecord, int sense, TProfileTekstu& profiles) {
    LastError.clear();
    // Every check comes before any member is written, so a false return leaves the model as it
    // was, apart from the cleared LastError.
    if (entry < 0 || entry >= user_.Count()) return false;
    const TTransSlownikSlowo& e = user_.GetEntry(entry);
    const TTransSlownikPodrekord* record = e.SubRecords.GetItem(subRecord);
    const TTransSlownikZnaczenie* s = record ? record->Senses.GetItem(sense) : nullptr;
    if (!s) return false;
    editing_ = true;
    entry_ = entry;
    subRecord_ = subRecord;
    sense_ = sense;
    Word = TextToWide(e.Headword, user_.Language, true);
    WordReadOnly = true;
    // The translation is in the target language, and so is its conversion:
    // read with the source language's script a Russian translation would come
    // back transliterated and be stored so.
    Translation = TextToWide(s->Text(), user_.SecondLanguage, true);
    // Resetting both sides first means a stored code whose class is not in the list leaves that
    // side on the noun. Both sides also end up with chosen_ set, and ProposeKinds is not called,
    // so the stored kinds stay.
    Source.SelectPosition(0);
    Target.SelectPosition(0);
    // The user-info qualifier code, when present, takes precedence over the sub-record's own code.
    Source.SetFromCode(record->UserInfo.Kwal.empty() ? record->Code : record->UserInfo.Kwal);
    Inflect = record->UserInfo.Formy;
    Target.SetFromCode(s->UserInfo.Kwal);
    const ByteSet codes = s->Qualifiers;
    FillProfiles(profiles, &codes);
    return true;
}

// Only ticked profiles with a code in 0..255 go into the set.
ByteSet TAddWordModel::ProfileSet() const {
    ByteSet set;
    for (const TProfilWybor& p : Profiles)
        if (p.Ticked && p.Code >= 0 && p.Code < 256) set.Add(p.Code);
    return set;
}

int TAddWordModel::CommitAdd() {
    LastError.clear();
    // A commit that is not possible returns -1 with LastError left empty, unlike a refusal by the
    // dictionary.
    if (!CanCommit()) return -1;
    const std::string sourceCode = Source.Code();
    // The class is read back from the code, not taken from Source.WordClass(); the unknown class's
    // empty code goes through the same path.
    const int wordClass = WordClassOfCode(sourceCode, Source.Language(), true, false);
    const int index =
        user_.AddTranslationWide(Word, Translation, wordClass, ProfileSet(), false, false, sourceCode,
                                 InflectsWord(), Target.Code(), TranslationInflection(*this));
    if (index < 0) LastError = user_.LastError;
    return index;
}

bool TAddWordModel::CommitEdit() {
    LastError.clear();
    if (!editing_ || !CanCommit()) return false;
    // Only the translation, the profiles and the target codes are passed, so a changed source side
    // or Inflect box is not written by an edit.
    const bool ok = user_.ReplaceSenseWide(entry_, subRecord_, sense_, Translation, ProfileSet(),
                                           Target.Code(), TranslationInflection(*this));
    // A refusal that comes without a reason gets a fixed message, so the dialog always has text to
    // show.
    if (!ok) LastError = user_.LastError.empty() ? "The sense is no longer there." : user_.LastError;
    return ok;
}

} // namespace pramik2
