// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "foundation/untHotKey.h"
#include "foundation/untKeyboardInput.h"
#include "foundation/untSendKeys.h"
#include "foundation/untStaleApp.h"
#include "foundation/untTransTeksty.h"
#include "options/untOpcjeModel.h"
#include "platform/HotKey.h"
#include "tests/settings/DefaultsEnv.h"

using namespace pramik2;

namespace {

// A desktop where some combinations belong to another program.
class FakeHotKeys : public HotKeyService {
  public:
    // Any (modifiers, key) pair in held makes Register fail, as if another program owned that
    // combination; tests fill it directly.
    std::set<std::pair<int, int>> held; // (modifiers, key) of other programs
    // Ids whose registration succeeded; Unregister erases them, so a test can check whether the
    // hot key is currently registered.
    std::set<int> registered;
    // Returns false and records nothing when the pair is held; otherwise records the id, and a
    // repeated id stays a single entry in the set.
    bool Register(int id, int modifiers, int key) override {
        if (held.count({modifiers, key})) return false;
        registered.insert(id);
        return true;
    }
    void Unregister(int id) override { registered.erase(id); }
};

// Each test gets a fresh FakeHotKeys installed as the hot-key service, and keys_ lets it seed held
// combinations and inspect registrations.
class OpcjeModel : public test::DefaultsEnv {
  protected:
    void SetUp() override {
        DefaultsEnv::SetUp();
        // The pointer is taken before the move, because the unique_ptr is empty once the service
        // has taken it.
        auto h = std::make_unique<FakeHotKeys>();
        keys_ = h.get();
        InstallHotKeyService(std::move(h));
    }
    void TearDown() override {
        // Taking the fake out before the base tear-down means the next test starts with no
        // leftover registrations.
        InstallHotKeyService(nullptr);
        DefaultsEnv::TearDown();
    }
    // Sets the program direction from mode, initialises the shared settings and resets them to
    // defaults, in that order, then returns the shared object that the models load from and save
    // to.
    TTransUstawienia& Fresh(int mode) {
        SetDirection(TTrybProgramu{mode});
        InitUstawienia();
        Settings().SetDefaults();
        return Settings();
    }
    FakeHotKeys* keys_ = nullptr;
};

} // namespace

// Modes 1 and 2 show seven pages that differ only in the grammar page (Russian or Polish); the
// add-in modes 3 and 4 show three pages, starting with TlumaczInt.
TEST_F(OpcjeModel, PagesFollowTheProgramMode) {
    using P = TOpcjePage;
    const struct {
        int mode;
        std::vector<P> pages;
    } cases[] = {
        {1,
         {P::Tryb, P::RodzajTekstu, P::Tlumaczenie, P::Preferencje, P::Klawiatura, P::GramatykaRu,
          P::HotKey}},
        {2,
         {P::Tryb, P::RodzajTekstu, P::Tlumaczenie, P::Preferencje, P::Klawiatura, P::GramatykaPl,
          P::HotKey}},
        {3, {P::TlumaczInt, P::RodzajTekstu, P::GramatykaRu}},
        {4, {P::TlumaczInt, P::RodzajTekstu, P::GramatykaPl}},
    };
    // The mode is streamed after the check so that a failing case names itself.
    for (const auto& c : cases) EXPECT_EQ(TOpcjeTransModel(c.mode).VisiblePages(), c.pages) << c.mode;

    TOpcjeTransModel desktop(1), addin(4);
    // Page numbers are not positions in VisiblePages: 7 opens the grammar page of the current
    // direction and 9 opens HotKey, while 8 falls back to the first page.
    EXPECT_EQ(desktop.PageOfNumber(7), P::GramatykaRu);
    EXPECT_EQ(desktop.PageOfNumber(8), P::Tryb) << "an unlisted number opens the first page";
    EXPECT_EQ(desktop.PageOfNumber(9), P::HotKey);
    EXPECT_EQ(addin.PageOfNumber(1), P::TlumaczInt) << "a page hidden in the add-in gives its first one";
    EXPECT_EQ(addin.PageOfNumber(7), P::GramatykaPl);
}

// Mode 1 (Russian source) hides the Pan/Pani choice and uses the Russian conversion texts; modes 2
// and 4 (Polish source) show it, and the add-in mode 4 also hides the cursor and after-import
// options.
TEST_F(OpcjeModel, SourceLanguageChoosesTheConversionTextsAndPanPani) {
    TOpcjeTransModel ru(1), pl(2), plAddin(4);
    EXPECT_FALSE(ru.ShowsPanPani());
    EXPECT_EQ(ru.NietlumaczoneLabelId(), TTextId::RussianUntranslatedWords);
    EXPECT_EQ(ru.ConversionItemIds(),
              (std::array{TTextId::Transcribe, TTextId::Transliterate, TTextId::LeaveInCyrillic}));
    EXPECT_TRUE(pl.ShowsPanPani());
    EXPECT_EQ(pl.NieznaneLabelId(), TTextId::PolishUnknownWords);
    EXPECT_EQ(pl.ConversionItemIds(), (std::array{TTextId::AllWordsToCyrillic, TTextId::OnlyNamesToCyrillic,
                                                  TTextId::NoWordsToCyrillic}));
    EXPECT_TRUE(plAddin.ShowsPanPani());
    EXPECT_FALSE(plAddin.ShowsKursorWDolnym());
    EXPECT_FALSE(plAddin.ShowsTlumaczPoImporcie());
}

TEST_F(OpcjeModel, EditedValuesReachTheSettingsOnlyOnSave) {
    auto& s = Fresh(2);
    TOpcjeTransModel m(2);
    m.Load(s);
    // A freshly defaulted settings object loads as work-mode item 0.
    EXPECT_EQ(m.TrybPracyItem, 0);
    m.TrybPracyItem = 3;
    m.TrybTlumItem = 1;
    m.DrugieZnaczenie = !s.DrugieZnaczenie;
    m.PanPaniGrzecznosciowe = true;
    m.Nietlumaczone = 2;
    m.Nieznane = 1;
    m.KopiujTekst = 3;
    m.DomyslneRozszerzenie = u"_plx";
    // 5000 is beyond the allowed range; Save stores 1000, as checked below.
    m.SetAutozapisTimeMin(5000);
    m.Autozapis = true;
    m.GramatykaPl.TrybRozkazujacy = 2;
    m.GramatykaPl.ZmieniajSzyk = false;
    m.Samples[0].Colour = 0x123456;
    m.Samples[0].Style = fsBold | fsItalic;

    // A dialog that is cancelled drops its model: nothing has changed yet.
    const bool drugie = s.DrugieZnaczenie;
    // Edits sit only in the model until Save, so the settings still hold their defaults here.
    EXPECT_EQ(s.TrybPracy, 0);
    EXPECT_EQ(s.DrugieZnaczenie, drugie);
    EXPECT_EQ(s.PolKonwersjaNietlumaczonych, 0);

    m.Save(s);
    // TrybPracyItem is an index into WorkModes, so Save stores WorkModes[3] and not 3;
    // TrybTlumItem 1 turns SzybkieTlumaczenie on.
    EXPECT_EQ(s.TrybPracy, m.WorkModes[3]);
    EXPECT_TRUE(s.SzybkieTlumaczenie);
    EXPECT_NE(s.DrugieZnaczenie, drugie);
    EXPECT_TRUE(s.PanPaniGrzecznosciowe);
    EXPECT_EQ(s.PolKonwersjaNietlumaczonych, 2);
    EXPECT_EQ(s.PolKonwersjaNieznanych, 1);
    // In mode 2 the two conversion choices go to the Pol* fields only, and the Ru* field keeps its
    // default of 0.
    EXPECT_EQ(s.RuKonwersjaNietlumaczonych, 0) << "the other direction's choice is left alone";
    EXPECT_EQ(s.KopiujTekstZrodlowy, 3);
    EXPECT_EQ(s.DomyslneRozszerzenie, "_plx");
    EXPECT_EQ(s.AutozapisTimeMin, 1000) << "the interval is kept to 1..1000";
    EXPECT_TRUE(s.Autozapis);
    EXPECT_EQ(s.PolGramTrybRozkazujacy, 2);
    EXPECT_FALSE(s.PolGramZmieniajSzykPrzydawkiPrzym);
    // Sample 0 edits the font used for unknown words.
    EXPECT_EQ(s.UnknownFont.Colour, 0x123456u);
    EXPECT_EQ(s.UnknownFont.Style, fsBold | fsItalic);

    // A new model loaded from the saved settings maps the stored work mode back to index 3.
    TOpcjeTransModel again(2);
    again.Load(s);
    EXPECT_EQ(again.TrybPracyItem, 3);
    EXPECT_EQ(again.Nietlumaczone, 2);
    EXPECT_EQ(again.DomyslneRozszerzenie, u"_plx");
}

// The Sovetskij item inverts the stored flag: false loads as item 1 and item 0 saves as true; the
// other grammar items are copied as they are.
TEST_F(OpcjeModel, RussianGrammarRoundTrip) {
    auto& s = Fresh(1);
    s.RuSovetskijRadziecki = false;
    s.RusGramTrybRozkazujacy = 5;
    TOpcjeTransModel m(1);
    m.Load(s);
    EXPECT_EQ(m.GramatykaRu.Sovetskij, 1) << "false selects \"sowiecki\"";
    EXPECT_EQ(m.GramatykaRu.TrybRozkazujacy, 5);
    m.GramatykaRu.Sovetskij = 0;
    m.GramatykaRu.ZaimekVy = 6;
    m.GramatykaRu.ZaimekOni = 1;
    m.Save(s);
    EXPECT_TRUE(s.RuSovetskijRadziecki);
    EXPECT_EQ(s.RuZaimekVy, 6);
    EXPECT_EQ(s.RusGramZaimekOni, 1);
}

// Each group caption embeds its Russian word, quoted, in Cyrillic, while keeping its Polish
// wording; TextNumber labels a failing case.
TEST_F(OpcjeModel, RussianGrammarCaptionsShowTheRussianWordInCyrillic) {
    const std::pair<TTextId, std::u16string_view> cases[] = {{TTextId::VyGroup, u"\"вы\""},
                                                             {TTextId::MyGroup, u"\"мы\""},
                                                             {TTextId::OniGroup, u"\"они\""},
                                                             {TTextId::SovetskijGroup, u"\"советский\""}};
    for (const auto& [id, word] : cases) {
        const std::u16string caption = RussianGrammarCaption(id);
        EXPECT_NE(caption.find(word), std::u16string::npos) << TextNumber(id);
        EXPECT_NE(caption.find(u"jako:"), std::u16string::npos) << TextNumber(id); // the Polish text stays
    }
    // A text without a quoted word is as the table has it.
    EXPECT_EQ(RussianGrammarCaption(TTextId::SovetskijRadziecki),
              InterfaceText(0, TTextId::SovetskijRadziecki, false));
}

// While automatic text-kind detection is ticked, the text-kind list is disabled;
// SetRodzajTekstuAutoByUser returns true, to ask for a warning, only when it ticks a box that was
// unticked.
TEST_F(OpcjeModel, AutocorrectAndTextKindRules) {
    auto& s = Fresh(1);
    TOpcjeTransModel m(1);
    s.RodzajTekstuAuto = true;
    m.Load(s);
    EXPECT_FALSE(m.TextKindListEnabled());
    EXPECT_FALSE(m.SetRodzajTekstuAutoByUser(true)) << "already ticked: no warning";
    EXPECT_FALSE(m.SetRodzajTekstuAutoByUser(false));
    EXPECT_TRUE(m.TextKindListEnabled());
    EXPECT_TRUE(m.SetRodzajTekstuAutoByUser(true)) << "ticking it warns";

    // Translation-mode item 1 disables autocorrect and item 0 enables it.
    m.TrybTlumItem = 1;
    EXPECT_FALSE(m.AutocorrectEnabled());
    m.TrybTlumItem = 0;
    EXPECT_TRUE(m.AutocorrectEnabled());

    // Defaults give 56 built-in profiles, indexes 0..55: none can be changed or removed, and an
    // index of -1 is refused too.
    ASSERT_EQ(s.Profiles.Count(), 56);
    EXPECT_FALSE(m.ProfileChangeEnabled(-1));
    EXPECT_FALSE(m.ProfileChangeEnabled(55)) << "built-in profiles stay as they are";
    EXPECT_FALSE(m.RemoveProfile(s, 3));
    EXPECT_EQ(s.Profiles.Count(), 56);
}

// A text-kind tick made in the model survives a refill after the profile editor has added to the
// settings; Save copies the ticks into each profile's Wybrany flag.
TEST_F(OpcjeModel, ProfileTicksAreStoredAndSurviveARefill) {
    auto& s = Fresh(1);
    TOpcjeTransModel m(1);
    m.Load(s);
    for (auto& k : m.TextKinds) k.Checked = false;
    m.TextKinds[2].Checked = true;

    TDodajProfilModel editor;
    editor.StartAdd(s);
    editor.Name = u"Moje";
    editor.Confirm(s);
    m.RefillTextKinds(s);
    // The profile added by the editor is appended at index 56, after the 56 built-in ones, and as
    // a user profile it may be changed.
    ASSERT_EQ(m.TextKinds.size(), 57u);
    EXPECT_TRUE(m.TextKinds[2].Checked) << "a tick set before the editor ran is kept";
    EXPECT_EQ(m.TextKinds[56].Name, u"Moje");
    EXPECT_TRUE(m.ProfileChangeEnabled(56));

    m.Save(s);
    EXPECT_TRUE(s.Profiles.GetItem(2)->Wybrany);
    EXPECT_FALSE(s.Profiles.GetItem(0)->Wybrany);

    // Removing a user profile shrinks both the settings list and the model's list back to 56.
    EXPECT_TRUE(m.RemoveProfile(s, 56));
    EXPECT_EQ(s.Profiles.Count(), 56);
    EXPECT_EQ(m.TextKinds.size(), 56u);
}

// User profile codes start at 61 and are taken from the profiles present: after both user profiles
// are deleted, the next code is 61 again.
TEST_F(OpcjeModel, ProfileEditorCodesAndContainedSets) {
    auto& s = Fresh(1);
    EXPECT_EQ(NextUserProfileCode(s.Profiles), 61);
    TDodajProfilModel e;
    e.StartAdd(s);
    EXPECT_FALSE(e.OkEnabled()) << "an empty name keeps OK disabled";
    e.Name = u"A";
    EXPECT_TRUE(e.OkEnabled());
    e.Items[5].Checked = true;
    const int a = e.Confirm(s);
    const int codeOf5 = s.Profiles.GetItem(5)->Kod;
    EXPECT_EQ(s.Profiles.GetItem(a)->Kod, 61);
    // Zawiera holds the profile's own code plus the code of each ticked profile.
    EXPECT_EQ(s.Profiles.GetItem(a)->Zawiera, (ByteSet{61, codeOf5}));

    e.StartAdd(s);
    e.Name = u"B";
    // Editor items are indexed like the profile list, so index a is profile A.
    e.Items[static_cast<std::size_t>(a)].Checked = true; // profile A, which includes profile 5
    const int b = e.Confirm(s);
    EXPECT_EQ(s.Profiles.GetItem(b)->Kod, 62);
    // Ticking A adds A's code only; the codes A itself contains, such as profile 5's, are not
    // copied in.
    EXPECT_EQ(s.Profiles.GetItem(b)->Zawiera, (ByteSet{62, 61})) << "only A's own code is added";

    // Editing without ticking anything leaves only its own code; the edit
    // list shows the contained profiles ticked.
    ASSERT_TRUE(e.StartEdit(s, a));
    EXPECT_EQ(e.Name, u"A");
    EXPECT_TRUE(e.Items[5].Checked);
    for (auto& i : e.Items) i.Checked = false;
    e.Name = u"Ą nowa";
    e.Confirm(s);
    EXPECT_EQ(s.Profiles.GetItem(a)->Zawiera, (ByteSet{61}));
    // The name is stored in a one-byte encoding: the test expects its first letter as the single
    // byte shown.
    EXPECT_EQ(s.Profiles.GetItem(a)->Nazwa, "\xA5 nowa");
    // An index beyond the list makes StartEdit return false.
    EXPECT_FALSE(e.StartEdit(s, 99)) << "an index outside the list shows nothing";

    // Deleting the only user profiles and adding one again starts at 61.
    s.Profiles.Delete(b);
    s.Profiles.Delete(a);
    EXPECT_EQ(NextUserProfileCode(s.Profiles), 61);
}

TEST_F(OpcjeModel, HotKeyField) {
    auto& s = Fresh(1);
    TOpcjeTransModel m(1);
    m.Load(s);
    const std::string before = m.HotKeyText;
    // The field starts with the default hot key of Ctrl plus key code 84, the same value s.HotKey
    // holds below.
    EXPECT_EQ(before, ShortCutText(84, kCtrlBit));
    // Keys 33..40 (with Ctrl) and key 9 (with no modifier) are ignored and leave the text alone.
    for (int arrow = 33; arrow <= 40; ++arrow)
        EXPECT_EQ(HotKeyFieldKeyDown(m.HotKeyText, arrow, kCtrlBit, s), THotKeyPress::Ignored);
    EXPECT_EQ(HotKeyFieldKeyDown(m.HotKeyText, 9, 0, s), THotKeyPress::Ignored);
    EXPECT_EQ(m.HotKeyText, before);

    // held is keyed by the ShiftStateToModifiers form, so the fake refuses the combination only if
    // the field converts Ctrl+Alt the same way.
    keys_->held.insert({ShiftStateToModifiers(kCtrlBit | kAltBit), 'K'});
    EXPECT_EQ(HotKeyFieldKeyDown(m.HotKeyText, 'K', kCtrlBit | kAltBit, s), THotKeyPress::Busy);
    EXPECT_EQ(m.HotKeyText, before) << "a combination another program holds is refused";
    // An accepted key returns Taken and rewrites the text; pressing the same combination again
    // returns Unchanged.
    EXPECT_EQ(HotKeyFieldKeyDown(m.HotKeyText, 'Q', kCtrlBit, s), THotKeyPress::Taken);
    EXPECT_EQ(m.HotKeyText, ShortCutText('Q', kCtrlBit));
    EXPECT_EQ(HotKeyFieldKeyDown(m.HotKeyText, 'Q', kCtrlBit, s), THotKeyPress::Unchanged);

    EXPECT_EQ(s.HotKey, 84) << "nothing is stored before confirmation";
    // Save writes the key and its modifiers, then registers kHotKeyId when HotKeyWlacz is set and
    // unregisters it when it is not.
    m.HotKeyWlacz = true;
    m.Save(s);
    EXPECT_EQ(s.HotKey, 'Q');
    EXPECT_EQ(s.HotKeyModifier, ShiftStateToModifiers(kCtrlBit));
    EXPECT_TRUE(s.HotKeyWlaczony);
    EXPECT_TRUE(keys_->registered.count(kHotKeyId)) << "switching it on registers it";
    m.HotKeyWlacz = false;
    m.Save(s);
    EXPECT_FALSE(keys_->registered.count(kHotKeyId));
}

// Round-trips 5 shift states by 5 keys, 25 texts in all; the text, not the key pair, is compared,
// so parsing may normalise the pair as long as it prints the same.
TEST_F(OpcjeModel, ShortCutTextParsesBack) {
    for (int shift : {0, kShiftBit, kCtrlBit, kCtrlBit | kAltBit, kShiftBit | kCtrlBit | kAltBit})
        for (int key : {int('A'), int('Z'), int('5'), 0x70 /* F1 */, 32}) {
            const std::string t = ShortCutText(key, shift);
            ASSERT_FALSE(t.empty());
            const auto back = ParseShortCutText(t);
            ASSERT_TRUE(back.has_value()) << t;
            EXPECT_EQ(ShortCutText(back->first, back->second), t);
        }
    // Text that names no known key parses to nullopt.
    EXPECT_FALSE(ParseShortCutText("Nie+Klawisz").has_value());
}

// The keyboard model holds a row list per language and layout; AssignKey, ClearRow and the layout
// choice change only the model until Save writes them.
TEST_F(OpcjeModel, KeyboardFrame) {
    auto& s = Fresh(1);
    TOpcjeKlawiaturaModel k;
    k.Load(s);
    // With mode-1 defaults the model selects language 6 and shows the layout choice;
    // ChooseLanguage(1) then gives Language() 0, so the item number and the language number
    // differ.
    EXPECT_EQ(k.Language(), 6);
    EXPECT_TRUE(k.LayoutChoiceShown());
    ASSERT_GE(k.Rows().size(), 2u);
    const std::string first = k.CombinationAt(0);
    ASSERT_FALSE(first.empty());

    // The target language hides the layout choice and shows Polish letters.
    k.ChooseLanguage(1);
    EXPECT_EQ(k.Language(), 0);
    EXPECT_FALSE(k.LayoutChoiceShown());
    // For this language the first row's letter begins with two spaces.
    EXPECT_EQ(k.Rows()[0].Letter.substr(0, 2), u"  ");
    k.ChooseLanguage(0);

    // A combination another row has is refused; the same row may take it again.
    const std::string second = k.CombinationAt(1);
    const auto parsed = ParseShortCutText(first);
    ASSERT_TRUE(parsed.has_value());
    // A combination held by another row is refused, leaving both rows as they were, while the row
    // that already holds it gets Assigned.
    EXPECT_EQ(k.AssignKey(1, parsed->first, parsed->second), TShortcutAssign::Duplicate);
    EXPECT_EQ(k.CombinationAt(1), second);
    EXPECT_EQ(k.CombinationAt(0), first);
    EXPECT_EQ(k.AssignKey(0, parsed->first, parsed->second), TShortcutAssign::Assigned);
    // Key 38 with Ctrl is refused as Ignored.
    EXPECT_EQ(k.AssignKey(0, 38, kCtrlBit), TShortcutAssign::Ignored) << "arrow keys are not taken";

    k.ClearRow(1);
    EXPECT_EQ(k.Rows()[1].Combination, u"(nie przypisany)");
    // Shift is dropped from the stored combination, so Ctrl+Alt+Shift+J shows as Ctrl+Alt+J.
    EXPECT_EQ(k.AssignKey(1, 'J', kCtrlBit | kAltBit | kShiftBit), TShortcutAssign::Assigned);
    EXPECT_EQ(k.CombinationAt(1), ShortCutText('J', kCtrlBit | kAltBit)) << "Shift is no part of it";

    // The second Russian layout shows its own list.
    k.ChooseLayout(1);
    EXPECT_EQ(k.LayoutItem(), 1);
    // The row count is compared on its own, because the second layout's list may be empty.
    EXPECT_EQ(k.Rows().size(), s.ShortcutLists[6][1].size());
    if (!s.ShortcutLists[6][1].empty()) {
        EXPECT_EQ(k.CombinationAt(0), s.ShortcutLists[6][1][0]);
    }

    k.SetShortcutsOn(false);
    // Before Save the settings still hold the first layout's original row 1.
    EXPECT_TRUE(s.ShortcutLists[6][0][1] == second) << "the settings wait for confirmation";
    // Save keeps the row-1 edit made on layout 0 even though layout 1 is being shown, and stores
    // KeyboardTabNr 2 and the switched-off key map for language 6.
    k.Save(s);
    EXPECT_FALSE(s.KeyMapEnabled[6]);
    EXPECT_EQ(s.KeyboardTabNr[6], 2);
    EXPECT_EQ(s.ShortcutLists[6][0][1], ShortCutText('J', kCtrlBit | kAltBit));
}

// Mode 5 loads the dictionary-window options; text colour 0 maps to KolorHaslo and Background to
// KolorTlo, and Save also takes a program path under the test root.
TEST_F(OpcjeModel, DictionaryWindowOptions) {
    auto& s = Fresh(5);
    TOpcjeSlZewModel m;
    m.Load(s);
    const TColor haslo = s.KolorHaslo;
    m.TextColours[0] = 0x00AA00;
    m.Background = 0x101010;
    m.DrukujNotatki = false;
    m.SlownikPrzechodzenie = false;
    // Cancel: the model is dropped.
    EXPECT_EQ(s.KolorHaslo, haslo);
    EXPECT_TRUE(s.DrukujNotatki);

    m.Save(s, (Root() / "program" / "Pramik2").string());
    EXPECT_EQ(s.KolorHaslo, 0x00AA00u);
    EXPECT_EQ(s.KolorTlo, 0x101010u);
    EXPECT_FALSE(s.DrukujNotatki);
    EXPECT_FALSE(s.SlownikPrzechodzenie);

    TOpcjeSlZewModel back;
    back.Load(s);
    EXPECT_EQ(back.TextColours[0], 0x00AA00u);
    EXPECT_EQ(back.Background, 0x101010u);
}
