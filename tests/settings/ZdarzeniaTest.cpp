// SPDX-License-Identifier: GPL-3.0-or-later
// Settings events: listener lists, setters, the interface language and the
// messages between running instances.
#include <poll.h>

#include <string>

#include "SettingsEnv.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/untTransTeksty.h"

using namespace pramik2;
using pramik2::test::SettingsEnv;

namespace {

class ZdarzeniaTest : public SettingsEnv {};

TEST_F(ZdarzeniaTest, ListenersRunInOrderAndOnesAddedMeanwhileWaitForTheNextRun) {
    TTransUstawienia& s = Settings();
    std::string trace;
    s.AddAfterLoadListener([&] {
        trace += "a";
        s.AddAfterLoadListener([&] { trace += "late"; });
    });
    s.AddAfterLoadListener([&] { trace += "b"; });
    s.AddBeforeSaveListener([&] { trace += "s"; });
    s.AddLanguageListener([&] { trace += "L"; });
    s.LoadAll(true);
    EXPECT_EQ(trace, "abL");
    trace.clear();
    s.SaveAll();
    EXPECT_EQ(trace, "s");
    trace.clear();
    s.LoadAll(false);
    EXPECT_EQ(trace, "ablateL"); // the first listener has added another one meanwhile
}

TEST_F(ZdarzeniaTest, SettersStoreAndFireTheirEvents) {
    struct Case {
        const char* what;
        std::function<void(TTransUstawienia&)> call;
        TSettingsEvent TTransUstawienia::*event;
        std::function<bool(const TTransUstawienia&)> stored;
        int fired;
    };
    const std::vector<Case> cases = {
        {"TrybPracy 5", [](auto& s) { s.SetTrybPracy(5); }, &TTransUstawienia::OnTrybPracyChange,
         [](const auto& s) { return s.TrybPracy == 5; }, 1},
        {"TrybPracy 11", [](auto& s) { s.SetTrybPracy(11); }, &TTransUstawienia::OnTrybPracyChange,
         [](const auto& s) { return s.TrybPracy == 0; }, 0},
        {"TrybPracy 200", [](auto& s) { s.SetTrybPracy(200); }, &TTransUstawienia::OnTrybPracyChange,
         [](const auto& s) { return s.TrybPracy == 0; }, 0},
        {"TrybPracy 0 again", [](auto& s) { s.SetTrybPracy(0); }, &TTransUstawienia::OnTrybPracyChange,
         [](const auto& s) { return s.TrybPracy == 0; }, 1},
        {"IkonyGraficzne", [](auto& s) { s.SetIkonyGraficzne(true); },
         &TTransUstawienia::OnIkonyGraficzneChange, [](const auto& s) { return !s.IkonyGraficzne; }, 0},
        {"PasekNarzedziowy", [](auto& s) { s.SetPasekNarzedziowy(false); },
         &TTransUstawienia::OnPasekNarzedziowyChange, [](const auto& s) { return !s.PasekNarzedziowy; }, 1},
        {"WidokPoziomy", [](auto& s) { s.SetWidokPoziomy(false); }, &TTransUstawienia::OnLayoutChange,
         [](const auto& s) { return !s.WidokPoziomy; }, 1},
        {"SlownikWOknie", [](auto& s) { s.SetSlownikWOknie(2); }, &TTransUstawienia::OnLayoutChange,
         [](const auto& s) { return s.SlownikWOknie == 2; }, 1},
        {"PasekLitery", [](auto& s) { s.SetPasekLitery(true); }, &TTransUstawienia::OnPasekLiteryChange,
         [](const auto& s) { return s.PasekLitery; }, 1},
        {"NaWierzchu", [](auto& s) { s.SetNaWierzchu(true); }, &TTransUstawienia::OnNaWierzchuChange,
         [](const auto& s) { return s.NaWierzchu; }, 1},
        {"Autozapis", [](auto& s) { s.SetAutozapis(true); }, &TTransUstawienia::OnAutozapisChange,
         [](const auto& s) { return s.Autozapis; }, 1},
        {"AutozapisTimeMin", [](auto& s) { s.SetAutozapisTimeMin(3); }, &TTransUstawienia::OnAutozapisChange,
         [](const auto& s) { return s.AutozapisTimeMin == 3; }, 1},
    };
    for (const auto& c : cases) {
        TTransUstawienia& s = StartMode(1);
        int fired = 0;
        s.*c.event = [&](TTransUstawienia& sender) {
            EXPECT_EQ(&sender, &s);
            ++fired;
        };
        c.call(s);
        EXPECT_TRUE(c.stored(s)) << c.what;
        EXPECT_EQ(fired, c.fired) << c.what;
    }
}

TEST_F(ZdarzeniaTest, TheInterfaceStaysPolishButARequestReappliesTheTexts) {
    TTransUstawienia& s = Settings();
    int applied = 0;
    s.AddLanguageListener([&] { ++applied; });
    // The defaults already fill the cache of texts.
    ASSERT_EQ(s.Texts.size(), kTextsIds.size());
    EXPECT_EQ(s.Texts[static_cast<std::size_t>(TextSlotOf(TTextId::UnknownError))],
              InterfaceTextAnsi(0, TTextId::UnknownError));
    s.SetJezykInterfejsu(0);
    EXPECT_EQ(applied, 0);
    s.SetJezykInterfejsu(1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(s.JezykInterfejsu, 0);
    EXPECT_EQ(InterfaceLanguage, 0);
    ASSERT_EQ(s.Texts.size(), kTextsIds.size());
    EXPECT_EQ(s.Texts[static_cast<std::size_t>(TextSlotOf(TTextId::OutOfMemory))],
              InterfaceTextAnsi(0, TTextId::OutOfMemory));
    EXPECT_EQ(s.Texts[static_cast<std::size_t>(TextSlotOf(TTextId::Yes))],
              InterfaceTextAnsi(0, TTextId::Yes));
    EXPECT_EQ(s.TextsW.back(), InterfaceText(0, 145, false));
    ASSERT_EQ(s.WorkModes.size(), 11u);
    EXPECT_EQ(s.WorkModes[3].Name, InterfaceTextAnsi(0, 716));
    EXPECT_FALSE(s.WorkModes[3].Name.empty());

    s.SetLiteryPodobne(false); // unchanged: nothing to apply
    EXPECT_EQ(applied, 1);
    s.SetLiteryPodobne(true);
    EXPECT_EQ(applied, 2);
}

// The receiving side of a user dictionary change, by product, modes and sender.
TEST_F(ZdarzeniaTest, ChangesFromInstancesOfTheSameDirectionReloadTheUserDictionary) {
    struct Case {
        int product, senderMode, ownMode;
        bool own;
        bool reloaded;
    };
    const Case cases[] = {
        {14, 5, 1, false, true},  {14, 1, 1, false, true},  {14, 2, 1, false, false},
        {14, 6, 2, false, true},  {13, 1, 1, false, false}, {14, 1, 3, false, false},
        {14, 2, 4, false, false}, {14, 1, 5, false, true},  {14, 1, 1, true, false},
    };
    for (const auto& c : cases) {
        TTransUstawienia& s = StartMode(c.ownMode);
        loader->calls.clear();
        int reloaded = 0;
        s.OnUserDictionaryReloaded = [&](TTransUstawienia&) { ++reloaded; };
        s.UserDictionaryChangedMessage(c.product, c.senderMode, 0, c.own);
        EXPECT_EQ(reloaded, c.reloaded ? 1 : 0) << c.product << " " << c.senderMode << " in " << c.ownMode;
        EXPECT_EQ(loader->Count("LoadUserDictionary " + s.UserDictionaryPath()), c.reloaded ? 1 : 0);
    }
}

TEST_F(ZdarzeniaTest, AChangeFromAnotherInstanceIsNotMistakenForOurOwnBroadcast) {
    auto channel = std::make_unique<ScriptedInstanceMessages>(InstanceIdentity{10, 1});
    ScriptedInstanceMessages& messages = *channel;
    InstallInstanceMessages(std::move(channel));
    TTransUstawienia& s = Settings();
    int reloaded = 0;
    s.OnUserDictionaryReloaded = [&](TTransUstawienia&) { ++reloaded; };

    // We broadcast; before our echo arrives another instance's change does.
    messages.SetEcho(false);
    EXPECT_EQ(s.BroadcastUserDictionaryChange(true), 1);
    EXPECT_TRUE(s.OwnBroadcastPending);
    ASSERT_EQ(messages.Sent().size(), 1u);
    EXPECT_EQ(messages.Sent()[0].Name(), "TransDodajDoSU");
    EXPECT_EQ(messages.Sent()[0].WParam(), MakeWParam(14, 1));
    messages.Inject("TransUsunZSU", MakeWParam(14, 5), 0, InstanceIdentity{20, 2});
    messages.Inject("TransDodajDoSU", MakeWParam(14, 1), 0, InstanceIdentity{10, 1});
    messages.Inject("InnaWiadomosc", MakeWParam(14, 1), 0, InstanceIdentity{20, 2});
    EXPECT_EQ(s.DispatchInstanceMessages(), 3);
    EXPECT_EQ(reloaded, 1);
    EXPECT_FALSE(s.OwnBroadcastPending);
}

// Two instances on real channels: the other one of the same direction
// reloads, the sender and an instance of the other direction do not.
TEST_F(ZdarzeniaTest, TwoRealChannels) {
    const std::string folder = (folder_ / "run").string();
    std::string error;
    auto sender = OpenSocketInstanceMessages(folder, error);
    ASSERT_TRUE(sender) << error;
    auto receiver = OpenSocketInstanceMessages(folder, error);
    ASSERT_TRUE(receiver) << error;
    InstanceMessages& other = *receiver;

    TTransUstawienia& s = StartMode(1);
    InstallInstanceMessages(std::move(sender));
    int ownReloads = 0;
    s.OnUserDictionaryReloaded = [&](TTransUstawienia&) { ++ownReloads; };
    EXPECT_EQ(s.BroadcastUserDictionaryChange(false), 2);

    // The sender's own copy comes back and is passed over.
    ASSERT_TRUE(InstanceMessagesService().Wait(5000));
    EXPECT_EQ(s.DispatchInstanceMessages(), 1);
    EXPECT_EQ(ownReloads, 0);
    EXPECT_FALSE(s.OwnBroadcastPending);

    // The other instance takes the message once in each direction.
    for (int mode : {1, 2}) {
        SetDirection(TTrybProgramu{mode});
        TTransUstawienia receiving;
        receiving.SetDefaults();
        int reloads = 0;
        receiving.OnUserDictionaryReloaded = [&](TTransUstawienia&) { ++reloads; };
        if (mode == 2) {
            SetDirection(kModeTranslateRuPl);
            s.BroadcastUserDictionaryChange(false);
            SetDirection(kModeTranslatePlRu);
        }
        ASSERT_TRUE(other.Wait(5000));
        other.Dispatch([&](const InstanceMessage& m) {
            EXPECT_FALSE(m.IsOwn());
            EXPECT_EQ(m.Name(), "TransUsunZSU");
            receiving.HandleInstanceMessage(m);
        });
        EXPECT_EQ(reloads, mode == 1 ? 1 : 0) << mode;
    }
}

} // namespace
