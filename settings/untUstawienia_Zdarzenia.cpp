// SPDX-License-Identifier: GPL-3.0-or-later
// Events of the settings object: listener lists, the setters that fire the
// single events, the interface language and its cached texts, the direction
// swap and the messages by which running instances report a changed user
// dictionary.
#include <filesystem>

#include "foundation/InterfaceTextIds.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Registry.h"
#include "foundation/untUtils_Text.h"
#include "platform/InstanceMessages.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

void Fire(const TSettingsEvent& event, TTransUstawienia& sender) {
    if (event) event(sender);
}

bool EndsWithHlp(std::string_view name) {
    const std::string lower = LowerCase1250(name);
    return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".hlp") == 0;
}

bool TranslatorOrDictionaryMode(int mode) {
    return mode == 1 || mode == 2 || mode == 5 || mode == 6;
}

} // namespace

using T = TTextId;
const std::array<TTextId, 84> kTextsIds = {
    // Buttons.
    T::Yes,
    T::No,
    T::Cancel,
    T::Confirm,
    T::Close,
    T::Add,
    T::Remove,
    T::Modify,
    T::Continue,
    T::Finish,
    T::Choose,
    T::Abort,
    // Files.
    T::AttentionTitle,
    T::AskQuitProgram,
    T::AskSaveUnsavedText,
    T::FileNotFound,
    T::AskSaveChanges,
    T::AskConvertFile,
    // Editing and translating.
    T::NoPrinterInstalled,
    T::TextNotFound,
    T::ReplacementCount,
    T::AskJoinSingleLineBreaks,
    T::AskJoinLikelyHardWrappedLines,
    T::StopTranslating,
    T::AskStopTranslating,
    T::TranslationStoppedByUser,
    T::CommunicationError,
    T::WordsAddedToDictionary,
    T::RejectedWordsLeftInWindow,
    T::AskStopTranslatingToChangeDirection,
    T::KeyCombinationTaken,
    T::PronunciationApproximate,
    T::AutomaticTextKindWarning,
    T::AskShowFirstInterpretations,
    T::ImportFailed,
    T::ExportFailed,
    T::OpenFailed,
    T::SaveFailed,
    T::SendingFailed,
    T::AskRemoveAllNotes,
    T::EntriesFound,
    T::EntriesFoundCapped,
    T::NoEntriesFound,
    // Menu items that switch a part of the window on and off.
    T::SplitScreenVertically,
    T::SplitScreenHorizontally,
    T::EnableAutomaticImport,
    T::DisableAutomaticImport,
    T::ShowToolbar,
    T::HideToolbar,
    T::ShowFormattingBar,
    T::HideFormattingBar,
    T::ShowEditorStatusBars,
    T::HideEditorStatusBars,
    T::ShowProgramStatusBar,
    T::HideProgramStatusBar,
    T::ShowPronunciationBar,
    T::HidePronunciationBar,
    T::ShowLetters,
    T::HideLetters,
    T::ShowIcons,
    T::HideIcons,
    // Languages, then the same in the locative.
    T::Polish,
    T::English,
    T::French,
    T::German,
    T::Italian,
    T::Spanish,
    T::Russian,
    T::NoText,
    T::PolishLocative,
    T::EnglishLocative,
    T::FrenchLocative,
    T::GermanLocative,
    T::ItalianLocative,
    T::SpanishLocative,
    T::RussianLocative,
    T::NoText,
    // Failures and short notes.
    T::OutOfMemory,
    T::UnknownError,
    T::PrintFailed,
    T::HotKeyUsedByAnotherProgram,
    T::PleaseWait,
    T::ClipboardEmpty,
    T::NoSpellingSuggestions,
};

int TextSlotOf(TTextId id) {
    if (TextNumber(id) <= 0) return -1;
    for (std::size_t i = 0; i < kTextsIds.size(); ++i)
        if (kTextsIds[i] == id) return static_cast<int>(i);
    return -1;
}

void TTransUstawienia::FireListeners(const TObjProcArray& listeners) {
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: a callback that registers another one may move the list.
        const TObjProc callback = listeners[i];
        if (callback) callback();
    }
}

void TTransUstawienia::AddAfterLoadListener(TObjProc callback) {
    AfterLoadListeners.push_back(std::move(callback));
}
void TTransUstawienia::AddBeforeSaveListener(TObjProc callback) {
    BeforeSaveListeners.push_back(std::move(callback));
}
void TTransUstawienia::AddLanguageListener(TObjProc callback) {
    LanguageListeners.push_back(std::move(callback));
}
void TTransUstawienia::AddBeforeUserDictionaryListener(TObjProc callback) {
    BeforeUserDictionaryListeners.push_back(std::move(callback));
}
void TTransUstawienia::AddAfterUserDictionaryListener(TObjProc callback) {
    AfterUserDictionaryListeners.push_back(std::move(callback));
}

void TTransUstawienia::SetTrybPracy(std::uint8_t value) {
    if (value >= 32 || (AllowedWorkModes(AppId) & (1u << value)) == 0) return;
    TrybPracy = value;
    Fire(OnTrybPracyChange, *this);
}

void TTransUstawienia::SetPasekNarzedziowy(bool value) {
    if (AppId == 5) return;
    PasekNarzedziowy = value;
    Fire(OnPasekNarzedziowyChange, *this);
}

void TTransUstawienia::SetIkonyGraficzne(bool value) {
    if (AppId == 5 || AppId == 9 || (AppId >= 12 && AppId <= 15)) return;
    IkonyGraficzne = value;
    Fire(OnIkonyGraficzneChange, *this);
}

void TTransUstawienia::SetPasekLitery(bool value) {
    PasekLitery = value;
    Fire(OnPasekLiteryChange, *this);
}

void TTransUstawienia::SetWidokPoziomy(bool value) {
    if (AppId == 5) return;
    WidokPoziomy = value;
    Fire(OnLayoutChange, *this);
}

void TTransUstawienia::SetSlownikWOknie(std::uint8_t value) {
    if (AppId == 5) return;
    SlownikWOknie = value;
    Fire(OnLayoutChange, *this);
}

void TTransUstawienia::SetNaWierzchu(bool value) {
    NaWierzchu = value;
    Fire(OnNaWierzchuChange, *this);
}

void TTransUstawienia::SetJezykInterfejsu(std::uint8_t language) {
    if (language == JezykInterfejsu) return;
    JezykInterfejsu = (AppId == 10 || AppId == 14) ? DefaultInterfaceLanguage : language;
    InterfaceLanguage = JezykInterfejsu;
    ApplyInterfaceLanguage();
}

void TTransUstawienia::SetLiteryPodobne(bool value) {
    if (value == LiteryPodobne) return;
    LiteryPodobne = value;
    ApplyInterfaceLanguage();
}

void TTransUstawienia::SetAutozapis(bool value) {
    Autozapis = value;
    Fire(OnAutozapisChange, *this);
}

void TTransUstawienia::SetAutozapisTimeMin(std::int32_t minutes) {
    AutozapisTimeMin = minutes;
    Fire(OnAutozapisChange, *this);
}

void TTransUstawienia::SetHotKeyWlaczony(bool value) {
    HotKeyWlaczony = value;
}

void TTransUstawienia::LoadTexts() {
    Texts.assign(kTextsIds.size(), std::string());
    TextsW.assign(kTextsIds.size() + kTextsWExtraIds.size(), std::u16string());
    for (std::size_t i = 0; i < kTextsIds.size(); ++i) {
        if (kTextsIds[i] == TTextId::NoText) continue;
        Texts[i] = InterfaceTextAnsi(JezykInterfejsu, kTextsIds[i]);
        TextsW[i] = InterfaceText(JezykInterfejsu, kTextsIds[i], false);
    }
    for (std::size_t i = 0; i < kTextsWExtraIds.size(); ++i)
        TextsW[kTextsIds.size() + i] = InterfaceText(JezykInterfejsu, kTextsWExtraIds[i], false);
}

void TTransUstawienia::SelectHelpFile() {
    const bool dictionary = ProgramMode == kModeDictionaryRuPl || ProgramMode == kModeDictionaryPlRu;
    const std::string_view main = dictionary ? DictionaryHelpFiles(AppId) : TranslatorHelpFiles(AppId);
    const std::string_view alt = dictionary ? DictionaryHelpFilesAlt(AppId) : TranslatorHelpFilesAlt(AppId);
    std::string folder;
    ProgramDir(folder);
    if (JezykInterfejsu != DefaultInterfaceLanguage && !alt.empty() && EndsWithHlp(alt)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder + std::string(alt), ec)) {
            ApplicationHelpFile = folder + std::string(alt);
            return;
        }
    }
    if (EndsWithHlp(main)) ApplicationHelpFile = folder + std::string(main);
}

void TTransUstawienia::ApplyInterfaceLanguage() {
    SelectHelpFile();
    // The screen fonts follow InterfaceFont in the windows (LanguageListeners).
    LoadTexts();
    LoadProfileNames();
    LoadFormatNames();
    for (auto& mode : WorkModes) {
        mode.Name = InterfaceTextAnsi(JezykInterfejsu, TTextId::WorkModeFirst + mode.Mode);
        mode.NameW = InterfaceText(JezykInterfejsu, TTextId::WorkModeFirst + mode.Mode, false);
    }
    FireListeners(LanguageListeners);
}

void TTransUstawienia::SwapDirection() {
    SaveAll();
    SetDirection(PartnerMode);
    LoadAll(false);
}

void TTransUstawienia::SwapDirectionDictionaryWindow() {
    SaveAllDictionaryWindow();
    SetDirection(PartnerMode);
    LoadAllDictionaryWindow(false);
}

void TTransUstawienia::UserDictionaryChangedMessage(int product, int senderMode, int /*dictionaryNumber*/,
                                                    bool own) {
    if (product != AppId || senderMode % 2 != ProgramMode % 2 || !TranslatorOrDictionaryMode(ProgramMode))
        return;
    // Only this instance's own broadcast is passed over; a change another
    // instance made is always reloaded, whatever arrived before it.
    if (own) {
        OwnBroadcastPending = false;
        return;
    }
    DictionaryLoader().LoadUserDictionary(UserDictionaryPath());
    Fire(OnUserDictionaryReloaded, *this);
}

void TTransUstawienia::HandleInstanceMessage(const InstanceMessage& message) {
    if (message.Name() != kTransDodajDoSUName && message.Name() != kTransUsunZSUName) return;
    UserDictionaryChangedMessage(message.HighWord(), message.LowWord(), message.LParam(), message.IsOwn());
}

int TTransUstawienia::DispatchInstanceMessages() {
    return InstanceMessagesService().Dispatch([this](const InstanceMessage& m) { HandleInstanceMessage(m); });
}

int TTransUstawienia::BroadcastUserDictionaryChange(bool added) {
    OwnBroadcastPending = true;
    const int reached =
        InstanceMessagesService().Broadcast(added ? kTransDodajDoSUName : kTransUsunZSUName,
                                            MakeWParam(AppId, ProgramMode), UserDictionaries.Biezacy);
    // Nothing comes back when the message reached nobody, not even us.
    if (reached == 0) OwnBroadcastPending = false;
    return reached;
}

} // namespace pramik2
