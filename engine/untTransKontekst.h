// SPDX-License-Identifier: GPL-3.0-or-later
// The context of one translation: its direction, the settings it reads, the
// engine-side dictionary objects it searches with and the generators it
// calls. Every word, group and pass reaches it through its word list, so the
// engine never reads the process direction or the live settings object, and
// two translations (one per direction, say) can run at once in one process.
//
// Contract:
// - The settings are a copy taken when the context is made; changing the live
//   settings afterwards does not reach a running translation.
// - The dictionary objects belong to the context (each keeps its own search
//   state); the line lists they read belong to the dictionary file set and
//   are shared with the window-side objects under the lists' own locks. The
//   lists must outlive the context.
// - A context is used by one thread at a time. Different contexts may be used
//   on different threads at the same time: each has its own dictionary
//   objects and its own inflection set, and they share no lock but those of
//   the line lists.
// - A dictionary the direction has no lines for is a null pointer; every
//   reader checks it.
#pragma once

#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikKolokacji.h"
#include "dictionary/untTransSlownikNieTlum.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikZdan.h"
#include "engine/untPamiecWyszukan.h"
#include "foundation/ByteSet.h"
#include "foundation/Languages.h"
#include "morphology/untGenTlumaczPl.h"
#include "morphology/untGenTlumaczRu.h"
#include "morphology/untZestawOdmian.h"
#include "settings/untUstawienia.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

struct TSlowniki;
class TLinieSlownika;

// The values of the settings that a translation reads, copied when it starts.
// Names are those of the settings object.
struct TUstawieniaSilnika : TUstawieniaRuPl {
    // translation mode and the selected subject profiles (their codes)
    std::uint8_t TrybPracy = 0;
    ByteSet ProfileCodes;
    // the text kind is chosen by the text itself
    bool RodzajTekstuAuto = false;
    // how Russian text is typed (0 Cyrillic)
    std::uint8_t FormatTekstuIn = 0;
    // look-up options
    bool BezAkcentow = false;
    bool BezAkcentowDuze = false;
    bool DeuSS = true;
    bool DeuZapisDwiemaLiterami = false;
    bool TekstArchaiczny = false;
    bool TlumaczZWielkiej = true;
    bool TlumaczWielkimi = true;
    bool DrugieZnaczenie = true;
    // sentence archive
    bool UzywajArchiwum = true;
    bool TlumaczenieDoArchiwum = false;
    std::int32_t ArchiwumProcent = 100;
    std::int32_t KopiujTekstZrodlowy = 0;
    // rules of both directions
    bool PomijajZaimkiOsobowe = true;
    bool PodmiotMeski = true;
    bool ZmieniajSzykPL = true;
    bool PanPaniGrzecznosciowe = false;
    bool ImperativProsze = false;
    bool PrzeszloscDokonane = true;
    bool PrzyszloscDokonane = true;
    bool ModalDokonane = true;
    bool InfDokonane = true;
    // marking of words in the written translation
    bool ZaznaczNieznane = true;
    bool ZaznaczNieprzetlumaczone = true;
    bool ZaznaczWieloznaczne = true;
    bool UzywajAutokorekty = true;
};

// The copy of the values above; read on the thread that owns the settings.
TUstawieniaSilnika EngineSettingsOf(const TTransUstawienia& settings);

// The line lists one direction reads; null where the direction has none.
struct TLinieKierunku {
    TLinieSlownika* Main = nullptr;  // main dictionary keyed by the source language
    TLinieSlownika* Index = nullptr; // word-form index of the source language
    TLinieSlownika* Forms = nullptr; // surface forms keyed by the source language
    TLinieSlownika* User = nullptr;
    TLinieSlownika* Archive = nullptr;
    TLinieSlownika* DoNotTranslate = nullptr;
    TLinieSlownika* Collocations = nullptr;
    TLinieSlownika* Collocations2 = nullptr;
    TLinieSlownika* SourceCategories = nullptr;
    TLinieSlownika* TargetCategories = nullptr;
};

// The lists of the file set for a direction. The main dictionary, the index
// and the surface forms exist for both directions; the user dictionary, the
// archive, the untranslated words, the collocations and the categories only
// for the direction they were loaded for (loadedSource, the source language
// of the program mode when they were loaded).
TLinieKierunku LinesOfDirection(TSlowniki& dictionaries, int source, int loadedSource);

// The generators a translation calls for its target forms; the morphology's
// by default, over an inflection set of their own (untZestawOdmian.h), so
// that two contexts never wait on each other's generators. A copy shares
// the set.
struct TGeneratory {
    std::function<void(std::string_view entry, TPrzypadek nounCase, TLiczba number, TRodzaj gender,
                       TRodzaj subjectGender, TLiczba subjectNumber, int tense, int person, int degree,
                       TOpcjeFormyPl options, std::string& result)>
        Polish;
    std::function<void(std::string_view lemma, std::string_view code, TPrzypadek nounCase, TLiczba number,
                       TRodzaj gender, TRodzaj subjectGender, TLiczba subjectNumber, int tense, int person,
                       int degree, TOpcjeFormyRu options, std::string& result)>
        Russian;
    // The state the morphology's generators work in; the worker of the
    // context installs it on its thread for every other inflection request.
    std::shared_ptr<TZestawOdmian> Inflections;

    // Over a set of their own.
    TGeneratory();
    // Over the set given (a set a context before this one worked in).
    explicit TGeneratory(std::shared_ptr<TZestawOdmian> inflections);
};

// What a translation has done so far, counted as it goes: the splitter's
// utterances and the text it took into them, and the words looked up. A
// cost that grows faster than the text shows as a count that does, so a
// test sees it without a clock.
struct TLicznikPracy {
    std::uint64_t Utterances = 0;    // utterances the splitter made
    std::uint64_t SplitterBytes = 0; // bytes of text the splitter copied into them
    std::uint64_t LookUps = 0;       // words analysed and looked up
    // Per utterance its words squared: the passes compare the words of an
    // utterance with each other, so this bounds their work.
    std::uint64_t WordPairs = 0;
};

class TKontekstTlumaczenia {
  public:
    // A context over the given lists. A null list leaves its dictionary out.
    TKontekstTlumaczenia(int source, int target, const TUstawieniaSilnika& settings,
                         const TLinieKierunku& lines, TGeneratory generators = {});
    ~TKontekstTlumaczenia();
    TKontekstTlumaczenia(const TKontekstTlumaczenia&) = delete;
    TKontekstTlumaczenia& operator=(const TKontekstTlumaczenia&) = delete;

    // A context of the process as it stands: the direction of the program
    // mode, a copy of the settings and the dictionaries of the file set. Call
    // it on the main thread (or wherever the settings are changed), before
    // the translation starts.
    static std::unique_ptr<TKontekstTlumaczenia> OfProcess();
    // The same for a given direction (the other direction reads only its main
    // dictionary, index and surface forms; see LinesOfDirection).
    static std::unique_ptr<TKontekstTlumaczenia> OfProcess(int source, int target);
    static std::unique_ptr<TKontekstTlumaczenia> OfProcess(int source, int target, TGeneratory generators);

    // A context of no dictionaries and default settings (Polish into
    // Russian); what a word outside any list reads.
    static TKontekstTlumaczenia& Detached();

    TJezyk SourceLanguage() const { return TJezyk{source_}; }
    TJezyk TargetLanguage() const { return TJezyk{target_}; }
    bool RussianSource() const;
    bool PolishSource() const;
    bool RussianTarget() const;
    bool PolishTarget() const;

    // The settings copy. A caller may change it before the translation
    // starts (the add-in's own modes, tests).
    TUstawieniaSilnika Settings;
    // The program mode the translation runs in: 1 and 2 the translator (the
    // default of a context made directly, by its source), 3 and 4 the
    // add-in, whose splitter keeps HTML entities as they are written.
    std::uint8_t Mode;
    bool AddInMode() const { return Mode == 3 || Mode == 4; }
    // The input format of Russian text; 0 for a Polish source.
    std::uint8_t FormatTekstuIn() const;

    // Letter tests of the source language (the internal Russian counts its
    // soft and hard signs as letters).
    bool IsLetter(unsigned char c) const { return letters_.Has(c); }
    bool IsDigit(unsigned char c) const { return c >= '0' && c <= '9'; }

    // The engine-side dictionary objects; null when the direction has no
    // lines for them.
    TTransSlownikGlowny* UserDictionary() const { return user_.get(); }
    TTransSlownikGlowny* MainDictionary() const { return main_.get(); }
    TTransSlownikGlowny* FormDictionary() const { return forms_.get(); }
    TTransSlownikOdwolan* FormIndex() const { return index_.get(); }
    TTransSlownikNieTlum* DoNotTranslateList() const { return doNotTranslate_.get(); }
    TTransSlownikZdan* SentenceArchive() const { return archive_.get(); }
    TTransSlownikKolokacji* CollocationDictionary() const { return collocations_.get(); }
    TTransSlownikKolokacji* CollocationDictionary2() const { return collocations2_.get(); }
    TTransSlownikKategorii* SourceCategoryDictionary() const { return sourceCategories_.get(); }
    TTransSlownikKategorii* TargetCategoryDictionary() const { return targetCategories_.get(); }

    TGeneratory Generators;

    // The references of a form of a word the user dictionary holds with its
    // inflection (a noun or an adjective added with its forms): the word-form
    // index, built with the dictionaries, has no line for them. Made from
    // the user dictionary's lines on first use and again after they change.
    std::vector<TOdwolanie> UserFormReferences(std::string_view form) const;

    // What the words' look-ups gave, for the next word of the same form (see
    // untPamiecWyszukan.h), and the state of the lines they searched.
    TPamiecWyszukan& KeptLookUps() const { return *keptLookUps_; }
    // The counts of this context's translations (used by its one thread).
    TLicznikPracy& Work() const { return work_; }
    TPamiecWyszukan::TStan LookUpState() const;

  private:
    struct TFormyUzytkownika;
    unsigned char source_;
    unsigned char target_;
    ByteSet letters_;
    std::unique_ptr<TTransSlownikGlowny> user_, main_, forms_;
    std::unique_ptr<TTransSlownikOdwolan> index_;
    std::unique_ptr<TTransSlownikNieTlum> doNotTranslate_;
    std::unique_ptr<TTransSlownikZdan> archive_;
    std::unique_ptr<TTransSlownikKolokacji> collocations_, collocations2_;
    std::unique_ptr<TTransSlownikKategorii> sourceCategories_, targetCategories_;
    mutable std::mutex userFormsMutex_;
    mutable std::unique_ptr<TFormyUzytkownika> userForms_;
    mutable std::unique_ptr<TPamiecWyszukan> keptLookUps_;
    mutable TLicznikPracy work_;
};

} // namespace pramik2
