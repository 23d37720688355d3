// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransKontekst.h"

#include "dictionary/untSlowniki.h"
#include "foundation/Languages.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "morphology/untFormySlowaUzytkownika.h"
#include "morphology/untGenTlumaczPl.h"
#include "morphology/untGenTlumaczRu.h"
#include "settings/untUstawienia.h"

#include <map>
#include <shared_mutex>

namespace pramik2 {

// Builds the engine's settings by copying each value the engine reads from the live settings
// object one at a time. The subject profiles are reduced to the codes of the selected ones.
TUstawieniaSilnika EngineSettingsOf(const TTransUstawienia& s) {
    TUstawieniaSilnika e;
    e.TrybPracy = s.TrybPracy;
    e.ProfileCodes = s.Profiles.SelectedCodes();
    e.RodzajTekstuAuto = s.RodzajTekstuAuto;
    e.FormatTekstuIn = s.FormatTekstuIn;
    e.BezAkcentow = s.BezAkcentow;
    e.BezAkcentowDuze = s.BezAkcentowDuze;
    e.DeuSS = s.DeuSS;
    e.DeuZapisDwiemaLiterami = s.DeuZapisDwiemaLiterami;
    e.TekstArchaiczny = s.TekstArchaiczny;
    e.TlumaczZWielkiej = s.TlumaczZWielkiej;
    e.TlumaczWielkimi = s.TlumaczWielkimi;
    e.DrugieZnaczenie = s.DrugieZnaczenie;
    e.UzywajArchiwum = s.UzywajArchiwum;
    e.TlumaczenieDoArchiwum = s.TlumaczenieDoArchiwum;
    e.ArchiwumProcent = s.ArchiwumProcent;
    e.KopiujTekstZrodlowy = s.KopiujTekstZrodlowy;
    e.PomijajZaimkiOsobowe = s.PomijajZaimkiOsobowe;
    e.PodmiotMeski = s.PodmiotMeski;
    e.ZmieniajSzykPL = s.ZmieniajSzykPL;
    e.PanPaniGrzecznosciowe = s.PanPaniGrzecznosciowe;
    e.ImperativProsze = s.ImperativProsze;
    e.PrzeszloscDokonane = s.PrzeszloscDokonane;
    e.PrzyszloscDokonane = s.PrzyszloscDokonane;
    e.ModalDokonane = s.ModalDokonane;
    e.InfDokonane = s.InfDokonane;
    // This one assignment copies the whole TUstawieniaRuPl part of s into the base of e. It writes
    // only the base, so the derived fields set above and below keep their values.
    static_cast<TUstawieniaRuPl&>(e) = s;
    e.ZaznaczNieznane = s.ZaznaczNieznane;
    e.ZaznaczNieprzetlumaczone = s.ZaznaczNieprzetlumaczone;
    e.ZaznaczWieloznaczne = s.ZaznaczWieloznaczne;
    e.UzywajAutokorekty = s.UzywajAutokorekty;
    return e;
}

// A Polish source takes the native main, index and surface-form lines, and any other source takes
// the foreign ones. For example, source Polish with loadedSource Russian gives those three lists
// and leaves the other seven null.
TLinieKierunku LinesOfDirection(TSlowniki& d, int source, int loadedSource) {
    const bool polish = source == kLangPolish;
    TLinieKierunku l;
    l.Main = polish ? &d.NativeMainLines : &d.ForeignMainLines;
    l.Index = polish ? &d.NativeIndexLines : &d.ForeignIndexLines;
    l.Forms = polish ? &d.NativeFormLines : &d.ForeignFormLines;
    // The user, archive, untranslated, collocation and category lists exist only for the direction
    // the file set was loaded for. For the other direction they stay null, and the context then
    // builds no dictionary for them.
    if (source == loadedSource) {
        l.User = &d.UserLines;
        l.Archive = &d.ArchiveLines;
        l.DoNotTranslate = &d.UntranslatedLines;
        l.Collocations = &d.CollocationLines;
        l.Collocations2 = &d.CollocationLines2;
        l.SourceCategories = &d.SourceCategoryLines;
        l.TargetCategories = &d.TargetCategoryLines;
    }
    return l;
}

// Delegates with a fresh set, so every default-made TGeneratory works in an inflection set of its
// own.
TGeneratory::TGeneratory() : TGeneratory(std::make_shared<TZestawOdmian>()) {}

// Both lambdas capture the shared_ptr by value. The set therefore lives as long as any copy of
// either function, and copies of TGeneratory share one set.
TGeneratory::TGeneratory(std::shared_ptr<TZestawOdmian> inflections) : Inflections(std::move(inflections)) {
    // Each call runs in the set, on whichever thread calls.
    Polish = [set = Inflections](std::string_view entry, TPrzypadek nounCase, TLiczba number, TRodzaj gender,
                                 TRodzaj subjectGender, TLiczba subjectNumber, int tense, int person,
                                 int degree, TOpcjeFormyPl options, std::string& result) {
        // The scope object is held for the length of the call, so GeneratePolishForm runs in this
        // generator's set and not in whatever set the thread had.
        TZestawOdmian::TZakres scope(*set);
        GeneratePolishForm(entry, nounCase, number, gender, subjectGender, subjectNumber, tense, person,
                           degree, options, result);
    };
    Russian = [set = Inflections](std::string_view lemma, std::string_view code, TPrzypadek nounCase,
                                  TLiczba number, TRodzaj gender, TRodzaj subjectGender,
                                  TLiczba subjectNumber, int tense, int person, int degree,
                                  TOpcjeFormyRu options, std::string& result) {
        TZestawOdmian::TZakres scope(*set);
        GenerateRussianForm(lemma, code, nounCase, number, gender, subjectGender, subjectNumber, tense,
                            person, degree, options, result);
    };
}

namespace {

// With no lines, the dictionary just made is dropped and null is returned. The context member then
// stays null, which is the null pointer every reader checks for.
template <typename T> std::unique_ptr<T> Bound(std::unique_ptr<T> d, TLinieSlownika* lines) {
    if (!lines) return nullptr;
    d->BindLines(lines);
    // A translation searches the same forms over and over.
    d->KeepAnswers = true;
    return d;
}

} // namespace

// Mode starts as 1 for a Russian source and 2 for any other; OfProcess overwrites it. The
// languages are stored narrowed to unsigned char. The kept look-up memory is made even when no
// dictionary is bound.
TKontekstTlumaczenia::TKontekstTlumaczenia(int source, int target, const TUstawieniaSilnika& settings,
                                           const TLinieKierunku& lines, TGeneratory generators)
    : Settings(settings), Mode(source == kLangRussian ? 1 : 2), Generators(std::move(generators)),
      source_(static_cast<unsigned char>(source)), target_(static_cast<unsigned char>(target)),
      letters_(LettersOfLanguage(source)), keptLookUps_(std::make_unique<TPamiecWyszukan>()) {
    // Configured as the file set configures its engine-side objects, each
    // with the languages of this direction.
    user_ = Bound(MakeMainFormatDictionary(kKindUser, source, target), lines.User);
    // The main and surface-form dictionaries have phrase parsing switched off before their lines
    // are bound; the user dictionary keeps its default.
    auto main = MakeMainFormatDictionary(kKindMain, source, target);
    main->ParsePhrases = false;
    main_ = Bound(std::move(main), lines.Main);
    auto forms = MakeMainFormatDictionary(kKindSurfaceForms, source, target);
    forms->ParsePhrases = false;
    forms_ = Bound(std::move(forms), lines.Forms);
    index_ =
        Bound(std::make_unique<TTransSlownikOdwolan>(kKindFormIndex, kCodecFormIndex, source, target, '\\'),
              lines.Index);
    doNotTranslate_ =
        Bound(std::make_unique<TTransSlownikNieTlum>(kKindWordLists, kCodecOtherList, source, '_'),
              lines.DoNotTranslate);
    archive_ = Bound(std::make_unique<TTransSlownikZdan>(kKindSentenceArchive, kCodecOtherList, source,
                                                         target, kArchiveSeparator1, kArchiveSeparator3),
                     lines.Archive);
    collocations_ = Bound(std::make_unique<TTransSlownikKolokacji>(kKindCollocations, kCodecOtherList, source,
                                                                   target, '_', ';'),
                          lines.Collocations);
    collocations2_ = Bound(std::make_unique<TTransSlownikKolokacji>(kKindCollocations, kCodecOtherList,
                                                                    source, target, '_', ';'),
                           lines.Collocations2);
    // The source category list uses the source language on both sides, and the target list the
    // target language on both sides.
    sourceCategories_ = Bound(
        std::make_unique<TTransSlownikKategorii>(kKindCategories, kCodecOtherList, source, source, '=', ','),
        lines.SourceCategories);
    targetCategories_ = Bound(
        std::make_unique<TTransSlownikKategorii>(kKindCategories, kCodecOtherList, target, target, '=', ','),
        lines.TargetCategories);
}

// Cache of the user dictionary's inflected forms. It is valid only for the Lines it was built from
// at that Version. The multimap keeps every reference when one folded form belongs to several
// words or form types.
struct TKontekstTlumaczenia::TFormyUzytkownika {
    const TLinieSlownika* Lines = nullptr;
    std::uint64_t Version = 0;
    std::multimap<std::string, TOdwolanie> ByKey;
};

TKontekstTlumaczenia::~TKontekstTlumaczenia() = default;

// The state is taken over the user, main, surface-form and index dictionaries only; the other
// dictionaries do not enter it.
TPamiecWyszukan::TStan TKontekstTlumaczenia::LookUpState() const {
    return TPamiecWyszukan::StateOf({user_.get(), main_.get(), forms_.get(), index_.get()});
}

namespace {

// Forms are compared as the look-up compares a word: Russian without its
// stress marks, both languages without case.
std::string UserFormKey(std::string_view form, int language) {
    // For example, a Russian form has its stress marks folded out before it is lower-cased, while
    // a Polish form like "Kota" is only lower-cased, to "kota".
    return LowerCase1250(language == kLangRussian ? FoldAccents(form, language, true) : std::string(form));
}

} // namespace

// Returns nothing when the direction has no user dictionary or it has no lines. Otherwise it
// rebuilds the cache when it is missing, was built from other lines or is at an older version,
// then returns copies of every reference stored under the folded form.
std::vector<TOdwolanie> TKontekstTlumaczenia::UserFormReferences(std::string_view form) const {
    if (!user_ || !user_->Lines) return {};
    std::uint64_t version = 0;
    {
        std::shared_lock lines(user_->Lines->Mutex);
        version = user_->Lines->Items.Version();
    }
    // Guards userForms_, which this const method may replace.
    std::lock_guard lock(userFormsMutex_);
    if (!userForms_ || userForms_->Lines != user_->Lines || userForms_->Version != version) {
        auto built = std::make_unique<TFormyUzytkownika>();
        built->Lines = user_->Lines;
        built->Version = version;
        // A reader of its own, so that the entry the look-up holds stays put.
        auto reader = MakeMainFormatDictionary(kKindUser, source_, target_);
        reader->BindLines(user_->Lines);
        for (int i = 0; i < reader->Count(); ++i) {
            const TTransSlownikSlowo& entry = reader->GetEntry(i);
            for (int k = 0; k < entry.SubRecords.Count(); ++k) {
                const TTransSlownikPodrekord* sub = entry.SubRecords.GetItem(k);
                // Only subrecords flagged as holding user forms contribute; all others are
                // skipped.
                if (!sub->UserInfo.Formy) continue;
                // The word class comes from the subrecord's code in the source language and
                // decides which forms UserWordForms yields.
                const int wordClass = WordClassOfCode(sub->Code, source_, false, false);
                for (const TFormaSlowaUzytkownika& f :
                     UserWordForms(source_, wordClass, entry.Headword, sub->Code))
                    for (int type : f.Types) {
                        TOdwolanie ref;
                        ref.Form = f.Form;
                        ref.Code1 = static_cast<unsigned char>(type);
                        ref.Lemma = entry.Headword;
                        ref.Priority = 100; // the user's word leads, as in the user dictionary
                        // The reference is keyed by the same folding the look-up applies. Equal
                        // keys are kept side by side, not merged.
                        built->ByKey.emplace(UserFormKey(f.Form, source_), std::move(ref));
                    }
            }
        }
        userForms_ = std::move(built);
    }
    // Most users add no inflected word: no key to fold for every word read.
    if (userForms_->ByKey.empty()) return {};
    std::vector<TOdwolanie> refs;
    // Everything under the folded key is returned. For example, "Kota" and "kota" reach the same
    // references.
    const auto [first, last] = userForms_->ByKey.equal_range(UserFormKey(form, source_));
    for (auto it = first; it != last; ++it) refs.push_back(it->second);
    return refs;
}

// Uses the process's current source and target languages.
std::unique_ptr<TKontekstTlumaczenia> TKontekstTlumaczenia::OfProcess() {
    return OfProcess(pramik2::SourceLanguage, pramik2::TargetLanguage);
}

// Uses default generators over a new inflection set.
std::unique_ptr<TKontekstTlumaczenia> TKontekstTlumaczenia::OfProcess(int source, int target) {
    return OfProcess(source, target, TGeneratory());
}

// Settings are copied and lines chosen against the process source language, so a context for the
// other direction gets only the main, index and form dictionaries.
std::unique_ptr<TKontekstTlumaczenia> TKontekstTlumaczenia::OfProcess(int source, int target,
                                                                      TGeneratory generators) {
    auto context = std::make_unique<TKontekstTlumaczenia>(
        source, target, EngineSettingsOf(pramik2::Settings()),
        LinesOfDirection(Dictionaries(), source, pramik2::SourceLanguage), std::move(generators));
    // The add-in's modes stay the add-in's in the other direction too.
    const bool addIn = pramik2::ProgramMode == 3 || pramik2::ProgramMode == 4;
    // The add-in modes give 3 for a Russian source and 4 otherwise, and the translator gives 1 and
    // 2. For example, ProgramMode 4 with a Polish source gives 3 + 1 = 4.
    context->Mode = static_cast<std::uint8_t>((addIn ? 3 : 1) + (source == kLangRussian ? 0 : 1));
    return context;
}

// A single static instance, built on the first call with empty lines, default settings and default
// generators; its Mode is 2, since the source is Polish.
TKontekstTlumaczenia& TKontekstTlumaczenia::Detached() {
    // No dictionaries, so nothing in it keeps search state: safe to share.
    static TKontekstTlumaczenia detached(kLangPolish, kLangRussian, TUstawieniaSilnika{}, TLinieKierunku{});
    return detached;
}

bool TKontekstTlumaczenia::RussianSource() const {
    return source_ == kLangRussian;
}
bool TKontekstTlumaczenia::PolishSource() const {
    return source_ == kLangPolish;
}
bool TKontekstTlumaczenia::RussianTarget() const {
    return target_ == kLangRussian;
}
bool TKontekstTlumaczenia::PolishTarget() const {
    return target_ == kLangPolish;
}

// The setting counts only for a Russian source; a Polish source always reads 0, whatever the copy
// holds.
std::uint8_t TKontekstTlumaczenia::FormatTekstuIn() const {
    return RussianSource() ? Settings.FormatTekstuIn : 0;
}

} // namespace pramik2
