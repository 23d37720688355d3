// SPDX-License-Identifier: GPL-3.0-or-later
// The translator options as the office extension's dialog gets them: the
// add-in's pages for each source language, a confirmed edit stored into
// the settings and kept for the next start, a cancelled or misshapen one
// changing nothing.
#include "addin/AddinOptions.h"
#include "foundation/untStaleApp.h"
#include "tests/settings/DefaultsEnv.h"

#include <gtest/gtest.h>

#include <functional>

namespace pramik2 {
namespace {

class AddinOptions : public test::DefaultsEnv {
  protected:
    TTransUstawienia& Fresh(int mode) {
        SetDirection(TTrybProgramu{mode});
        InitUstawienia();
        Settings().SetDefaults();
        return Settings();
    }
};

std::vector<std::u16string> Captions(const AddinOptionsPage& page) {
    std::vector<std::u16string> out;
    for (const AddinOptionControl& c : page.Controls) out.push_back(c.Caption);
    return out;
}

TEST_F(AddinOptions, EachSourceLanguageGetsTheAddinPages) {
    const struct {
        int mode;
        std::vector<std::u16string> preferences, grammar;
    } cases[] = {
        {3,
         {u"Podawaj drugie znaczenie", u"Tłumacz wyrazy pisane wielkimi literami",
          u"Tłumacz wyrazy zaczynające się od wielkiej litery", u"Wyrazy nietłumaczone:",
          u"Wyrazy nieznane:"},
         {u"Tłumacz \"вы\" i formy 2. osoby liczby mnogiej jako:",
          u"Interpretuj \"мы\" i formy 1. osoby liczby mnogiej jako:", u"Interpretuj \"они\" jako:",
          u"Pomijaj zaimki osobowe", u"Ty/Wy pisane wielką literą",
          u"Tłumacz czas przyszły niedokonany jako:", u"Tłumacz tryb rozkazujący jako:",
          u"Tłumacz \"советский\" jako:"}},
        {4,
         {u"Podawaj drugie znaczenie", u"Tłumacz wyrazy pisane wielkimi literami",
          u"Tłumacz wyrazy zaczynające się od wielkiej litery",
          u"Traktuj wyrazy pan, pani pisane z małej litery jako formy grzecznościowe",
          u"Słowa nietłumaczone - zamieniaj na cyrylicę:", u"Słowa nieznane - zamieniaj na cyrylicę:"},
         {u"Tłumacz polecenia (np. otwórz, kliknij) jako:", u"Zmieniaj szyk przydawki przymiotnikowej"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TOpcjeTransModel model(c.mode);
        model.Load(Fresh(c.mode));
        const AddinOptionsForm form = OptionsFormOf(model);
        EXPECT_EQ(form.Title, u"Opcje");
        EXPECT_EQ(form.Confirm, u"Zatwierdź");
        ASSERT_EQ(form.Pages.size(), 3u);
        EXPECT_EQ(form.Pages[0].Caption, u"Preferencje");
        EXPECT_EQ(form.Pages[1].Caption, u"Rodzaj tekstu");
        EXPECT_EQ(form.Pages[2].Caption, u"Gramatyka");
        EXPECT_EQ(Captions(form.Pages[0]), c.preferences);
        EXPECT_EQ(Captions(form.Pages[2]), c.grammar);
        // The kinds of text: one tick per profile, the list off while the
        // kind is chosen automatically.
        const AddinOptionControl& kinds = form.Pages[1].Controls.at(1);
        EXPECT_EQ(kinds.Type, AddinOptionControl::Kind::TickedList);
        EXPECT_EQ(kinds.EnabledBy, 0);
        EXPECT_EQ(kinds.Items.size(), model.TextKinds.size());
        EXPECT_EQ(kinds.Ticks.size(), kinds.Items.size());
        EXPECT_FALSE(kinds.Items.empty());
    }
}

TEST_F(AddinOptions, ConfirmedEditIsStoredAndKeptForTheNextStart) {
    TTransUstawienia& s = Fresh(3);
    ASSERT_TRUE(s.DrugieZnaczenie);
    ASSERT_EQ(s.RuZaimekVy, 7);
    const bool firstKind = s.Profiles.GetItem(0)->Wybrany;
    ASSERT_TRUE(EditAddinOptions(s, 3, [&](AddinOptionsForm& form) {
        form.Pages[0].Controls[0].Value = 0; // second meaning off
        form.Pages[0].Controls[4].Value = 2; // unknown words left in Cyrillic
        form.Pages[1].Controls[1].Ticks[0] = firstKind ? 0 : 1;
        form.Pages[2].Controls[0].Value = 3; // вы
        return true;
    }));
    EXPECT_FALSE(s.DrugieZnaczenie);
    EXPECT_EQ(s.RuKonwersjaNieznanych, 2);
    EXPECT_EQ(s.RuZaimekVy, 3);
    EXPECT_EQ(s.Profiles.GetItem(0)->Wybrany, !firstKind);
    EXPECT_TRUE(s.TlumaczWielkimi); // untouched controls keep their settings

    TTransUstawienia& again = Fresh(3);
    again.LoadAll(true);
    EXPECT_FALSE(again.DrugieZnaczenie);
    EXPECT_EQ(again.RuZaimekVy, 3);
}

TEST_F(AddinOptions, CancelledOrMisshapenEditChangesNothing) {
    const struct {
        const char* what;
        std::function<bool(AddinOptionsForm&)> edit;
    } cases[] = {
        {"cancelled",
         [](AddinOptionsForm& form) {
             form.Pages[0].Controls[0].Value = 0;
             return false;
         }},
        {"a control dropped",
         [](AddinOptionsForm& form) {
             form.Pages[0].Controls[0].Value = 0;
             form.Pages[2].Controls.pop_back();
             return true;
         }},
        {"a choice out of its items",
         [](AddinOptionsForm& form) {
             form.Pages[0].Controls[0].Value = 0;
             form.Pages[2].Controls[0].Value = 7;
             return true;
         }},
        {"ticks of another list",
         [](AddinOptionsForm& form) {
             form.Pages[0].Controls[0].Value = 0;
             form.Pages[1].Controls[1].Ticks.push_back(1);
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTransUstawienia& s = Fresh(4);
        EXPECT_FALSE(EditAddinOptions(s, 4, c.edit));
        EXPECT_TRUE(s.DrugieZnaczenie);
        TTransUstawienia& again = Fresh(4);
        again.LoadAll(true);
        EXPECT_TRUE(again.DrugieZnaczenie);
    }
}

} // namespace
} // namespace pramik2
