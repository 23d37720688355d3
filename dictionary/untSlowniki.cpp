// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untSlowniki.h"

#include "dictionary/untTransSlownikKwal.h"
#include "foundation/Languages.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"

#include "foundation/StrPrim.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

namespace pramik2 {

namespace {

constexpr int kThisProduct = 14;

// At namespace scope, so that it outlives every object made after start-up:
// an owner with static lifetime (the add-in's controller) may free it.
std::unique_ptr<TSlowniki> gInstance;

std::unique_ptr<TSlowniki>& Instance() {
    return gInstance;
}

// Cells of modes 1..8; modes 7 and 8 (never set) repeat 1 and 2.
using TModeCells = std::string_view[8];

constexpr TModeCells kMain = {"ruspol2.sg", "polrus2.sg", "ruspol2.sg", "polrus2.sg",
                              "ruspol2.sg", "polrus2.sg", "ruspol2.sg", "polrus2.sg"};
constexpr TModeCells kIndex = {"rus2.so", "pol2.so", "rus2.so", "pol2.so", "", "", "rus2.so", "pol2.so"};
constexpr TModeCells kForeignForms = {"ruspol2.sp", "ruspol2.sp", "ruspol2.sp", "ruspol2.sp",
                                      "",           "",           "ruspol2.sp", "ruspol2.sp"};
constexpr TModeCells kNativeForms = {"polrus2.sp", "polrus2.sp", "polrus2.sp", "polrus2.sp",
                                     "",           "",           "polrus2.sp", "polrus2.sp"};
constexpr TModeCells kCollocations = {"ruspol2.skl", "polrus2.skl", "ruspol2.skl", "polrus2.skl", "", "",
                                      "ruspol2.skl", "polrus2.skl"};
constexpr TModeCells kCollocations2 = {"ruspol2.skp", "polrus2.skp", "ruspol2.skp", "polrus2.skp", "", "",
                                       "ruspol2.skp", "polrus2.skp"};
constexpr TModeCells kSourceCategories = {"rus2.skt", "pol2.skt", "rus2.skt", "pol2.skt",
                                          "",         "",         "rus2.skt", "pol2.skt"};
constexpr TModeCells kTargetCategories = {"pol2.skt", "pol2.skt", "pol2.skt", "pol2.skt",
                                          "",         "",         "pol2.skt", "pol2.skt"};
constexpr TModeCells kArchive = {"ruspol2.szd", "polrus2.szd", "ruspol2.szd", "polrus2.szd", "", "",
                                 "ruspol2.szd", "polrus2.szd"};
constexpr TModeCells kUntranslated = {"ruspol2.snt", "polrus2.snt", "ruspol2.snt", "polrus2.snt", "", "",
                                      "ruspol2.snt", "polrus2.snt"};
constexpr TModeCells kNames = {"ruspol2.snw", "polrus2.snw", "ruspol2.snw", "polrus2.snw",
                               "ruspol2.snw", "polrus2.snw", "ruspol2.snw", "polrus2.snw"};

const TModeCells& CellsOf(TPlikSlownika file) {
    switch (file) {
    case TPlikSlownika::Main: return kMain;
    case TPlikSlownika::Index: return kIndex;
    case TPlikSlownika::ForeignForms: return kForeignForms;
    case TPlikSlownika::NativeForms: return kNativeForms;
    case TPlikSlownika::Collocations: return kCollocations;
    case TPlikSlownika::Collocations2: return kCollocations2;
    case TPlikSlownika::SourceCategories: return kSourceCategories;
    case TPlikSlownika::TargetCategories: return kTargetCategories;
    case TPlikSlownika::Archive: return kArchive;
    case TPlikSlownika::Untranslated: return kUntranslated;
    case TPlikSlownika::Names: break;
    }
    return kNames;
}

ByteSet Bytes(std::initializer_list<unsigned char> bytes) {
    ByteSet s;
    for (unsigned char b : bytes) s.Add(b);
    return s;
}

// The sets of the main dictionary of the other direction, the same in both
// directions.
void SetReverseCharSets(TTransSlownikGlowny& d) {
    SetMainFormatCharSets(d, false);
    d.CharSet4 = ByteSet::Of("([{");
    d.CharSet5 = ByteSet::Of("<");
    d.CharSet6 = ByteSet();
    d.CharSet8 = ByteSet::Of("*");
    d.CharSet9 = ByteSet::Of("#,;|");
    d.CharSet10 = Bytes({'[', ']', 0x7C, 0xA6});
    d.CharSet11 = Bytes({'&', '*', 0xAF, 0xB1, 0xC8, 0xF7});
    d.CharSet12 = Bytes({'%', 0x40, 0x86, 0x87, 0x89, 0xA4, 0xA5, 0xA6, 0xAF, 0xB5, 0xBA, 0xDF});
    d.CharSet13 = ByteSet::Of("+");
}

// A second object reading the same lines the same way.
std::unique_ptr<TTransSlownikGlowny> CopyOf(const TTransSlownikGlowny& d) {
    auto c = MakeMainFormatDictionary(d.Kind, d.Language, d.SecondLanguage);
    c->CodecMode = d.CodecMode;
    c->Separator1 = d.Separator1;
    c->Separator2 = d.Separator2;
    c->Separator3 = d.Separator3;
    c->Separator4 = d.Separator4;
    c->Separator5 = d.Separator5;
    c->Marker = d.Marker;
    c->CharSet1 = d.CharSet1;
    c->CharSet2 = d.CharSet2;
    c->CharSet3 = d.CharSet3;
    c->CharSet4 = d.CharSet4;
    c->CharSet5 = d.CharSet5;
    c->CharSet6 = d.CharSet6;
    c->CharSet7 = d.CharSet7;
    c->CharSet8 = d.CharSet8;
    c->CharSet9 = d.CharSet9;
    c->CharSet10 = d.CharSet10;
    c->CharSet11 = d.CharSet11;
    c->CharSet12 = d.CharSet12;
    c->CharSet13 = d.CharSet13;
    c->CompareAlphabet = d.CompareAlphabet;
    c->ParsePhrases = d.ParsePhrases;
    c->HiddenFeatures = d.HiddenFeatures;
    c->BindLines(d.Lines);
    return c;
}

} // namespace

void RebuildMainPositionsInParallel(TTransSlownikGlowny& side) {
    constexpr int kLinesPerThread = 4000;
    const int n = side.Count();
    const int threads = std::min<int>(
        {4, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), n / kLinesPerThread});
    if (threads < 2 || !side.MainLink || side.FilterMode || side.MainLink->FilterMode) {
        side.RebuildMainPositions();
        return;
    }
    side.MainPositions.assign(static_cast<std::size_t>(n), std::string());
    std::vector<std::unique_ptr<TTransSlownikGlowny>> mains, sides;
    for (int t = 0; t < threads; ++t) {
        mains.push_back(CopyOf(*side.MainLink));
        sides.push_back(CopyOf(side));
        sides.back()->MainLink = mains.back().get();
    }
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(threads));
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                try {
                    TTransSlownikGlowny& d = *sides[static_cast<std::size_t>(t)];
                    for (int i = n * t / threads; i < n * (t + 1) / threads; ++i)
                        side.MainPositions[static_cast<std::size_t>(i)] =
                            IntToStr(d.MainInsertPosition(d.GetKey(i)));
                } catch (...) {
                    errors[static_cast<std::size_t>(t)] = std::current_exception();
                }
            });
    }
    for (const auto& e : errors)
        if (e) std::rethrow_exception(e);
}

std::string_view DictionaryFileName(TPlikSlownika file, int appId, int mode) {
    if (appId != kThisProduct || mode < 1 || mode > 8) return {};
    return CellsOf(file)[mode - 1];
}

void CreateDictionaries() {
    FinishLoadingBehind();
    auto s = std::make_unique<TSlowniki>();
    s->DoNotTranslateList =
        std::make_unique<TTransSlownikNieTlum>(kKindWordLists, kCodecOtherList, kLangPolish, '_');
    s->EngineDoNotTranslateList =
        std::make_unique<TTransSlownikNieTlum>(kKindWordLists, kCodecOtherList, kLangPolish, '_');
    s->SourceDataList =
        std::make_unique<TTransSlownikDanych>(kKindWordLists, kCodecOtherList, kLangPolish, '_');
    s->TargetDataList =
        std::make_unique<TTransSlownikDanych>(kKindWordLists, kCodecOtherList, kLangPolish, '_');
    s->TranscriptionWordList =
        std::make_unique<TTransSlownikDanych>(kKindWordLists, kCodecOtherList, kLangRussian, '_');
    for (auto* a : {&s->SentenceArchive, &s->EngineSentenceArchive})
        *a = std::make_unique<TTransSlownikZdan>(kKindSentenceArchive, kCodecOtherList, kLangPolish,
                                                 kLangRussian, kArchiveSeparator1, kArchiveSeparator3);
    s->UserDictionary = MakeMainFormatDictionary(kKindUser, kLangPolish, kLangRussian);
    s->EngineUserDictionary = MakeMainFormatDictionary(kKindUser, kLangPolish, kLangRussian);
    s->MainDictionary = MakeMainFormatDictionary(kKindMain, kLangPolish, kLangRussian);
    s->EngineMainDictionary = MakeMainFormatDictionary(kKindMain, kLangPolish, kLangRussian);
    s->ReverseMainDictionary = MakeMainFormatDictionary(kKindMain, kLangRussian, kLangPolish);
    s->FormDictionary = MakeMainFormatDictionary(kKindSurfaceForms, kLangPolish, kLangRussian);
    s->NamesDictionary = MakeMainFormatDictionary(kKindProperNames, kLangPolish, kLangRussian);
    // Until a mode is configured these carry the sets they are built with.
    for (auto* d : {s->FormDictionary.get(), s->NamesDictionary.get()}) SetMainFormatCharSets(*d, true);
    for (auto* d : {s->MainDictionary.get(), s->EngineMainDictionary.get(), s->ReverseMainDictionary.get()}) {
        d->CharSet4 = ByteSet::Of("([{");
        d->CharSet5 = ByteSet::Of("[");
    }
    for (auto* c : {&s->SourceCategoryDictionary, &s->TargetCategoryDictionary})
        *c = std::make_unique<TTransSlownikKategorii>(kKindCategories, kCodecOtherList, kLangPolish,
                                                      kLangPolish, '=', ',');
    for (auto* c : {&s->CollocationDictionary, &s->CollocationDictionary2})
        *c = std::make_unique<TTransSlownikKolokacji>(kKindCollocations, kCodecOtherList, kLangPolish,
                                                      kLangRussian, '_', ';');
    for (auto* f : {&s->FormIndex, &s->EngineFormIndex})
        *f = std::make_unique<TTransSlownikOdwolan>(kKindFormIndex, kCodecFormIndex, kLangPolish,
                                                    kLangRussian, '\\');
    Instance() = std::move(s);
    CreateQualifierLists();
}

void FreeDictionaries() {
    FinishLoadingBehind();
    FreeQualifierLists();
    Instance().reset();
}

TSlowniki& Dictionaries() {
    WaitForDictionaries();
    if (!Instance()) throw std::logic_error("dictionaries used before CreateDictionaries");
    return *Instance();
}

std::vector<TTransSlownik*> AllDictionaryObjects(TSlowniki& s) {
    return {s.DoNotTranslateList.get(),
            s.EngineDoNotTranslateList.get(),
            s.SourceDataList.get(),
            s.TargetDataList.get(),
            s.TranscriptionWordList.get(),
            s.SentenceArchive.get(),
            s.EngineSentenceArchive.get(),
            s.UserDictionary.get(),
            s.EngineUserDictionary.get(),
            s.MainDictionary.get(),
            s.EngineMainDictionary.get(),
            s.FormDictionary.get(),
            s.ReverseMainDictionary.get(),
            s.NamesDictionary.get(),
            s.SourceCategoryDictionary.get(),
            s.TargetCategoryDictionary.get(),
            s.CollocationDictionary.get(),
            s.CollocationDictionary2.get(),
            s.FormIndex.get(),
            s.EngineFormIndex.get()};
}

void ConfigureDictionaryCharSets() {
    TSlowniki& s = Dictionaries();
    const int S = SourceLanguage;
    const int T = TargetLanguage;
    for (TTransSlownikGlowny* d : {s.MainDictionary.get(), s.EngineMainDictionary.get(),
                                   s.FormDictionary.get(), s.NamesDictionary.get()}) {
        d->SetLanguage(S);
        d->SetSecondLanguage(T);
        SetMainFormatCharSets(*d, false);
        d->ParsePhrases = false;
    }
    s.MainDictionary->ParsePhrases = true;
    s.NamesDictionary->ParsePhrases = true;

    s.ReverseMainDictionary->SetLanguage(T);
    s.ReverseMainDictionary->SetSecondLanguage(S);
    SetReverseCharSets(*s.ReverseMainDictionary);
    s.ReverseMainDictionary->ParsePhrases = false;

    for (TTransSlownik* d : {static_cast<TTransSlownik*>(s.FormIndex.get()),
                             static_cast<TTransSlownik*>(s.EngineFormIndex.get()),
                             static_cast<TTransSlownik*>(s.CollocationDictionary.get()),
                             static_cast<TTransSlownik*>(s.CollocationDictionary2.get()),
                             static_cast<TTransSlownik*>(s.SentenceArchive.get()),
                             static_cast<TTransSlownik*>(s.EngineSentenceArchive.get())}) {
        d->SetLanguage(S);
        d->SetSecondLanguage(T);
    }
    s.SourceCategoryDictionary->SetLanguage(S);
    s.SourceCategoryDictionary->SetSecondLanguage(S);
    s.TargetCategoryDictionary->SetLanguage(T);
    s.TargetCategoryDictionary->SetSecondLanguage(T);
    s.DoNotTranslateList->SetLanguage(S);
    s.EngineDoNotTranslateList->SetLanguage(S);
    s.SourceDataList->SetLanguage(S);
    s.TargetDataList->SetLanguage(T);
    s.TranscriptionWordList->SetLanguage(kLangRussian);
}

} // namespace pramik2
