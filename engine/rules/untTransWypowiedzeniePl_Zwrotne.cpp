// SPDX-License-Identifier: GPL-3.0-or-later
// Reflexive verbs of the Russian source: the Polish equivalents that need
// "się" after a Russian verb in -ся.
#include "engine/rules/ReflexiveVerbs.h"

#include "foundation/Cp1250Lit.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Only verbs whose every everyday reading after a Russian -ся verb is the
// reflexive one. Left out on purpose: liczyć (надеяться: liczyć na),
// radzić (справляться: radzić sobie), udawać/udać (притворяться: udawać),
// zapadać (спускаться: noc zapada), stawać (останавливаться), wracać,
// ruszyć (тронуться: pociąg ruszył).
constexpr auto kSieVerbs =
    "<adaptować><aktualizować><zaktualizować><bawić><pobawić><bronić><brać><bujać><całować><pocałować>"
    "<chować><schować><chwalić><pochwalić><cieszyć><ucieszyć><czesać><uczesać><decydować><zdecydować>"
    "<denerwować><zdenerwować><domyślać><domyślić><dostać><dziwić><zdziwić><gniewać><godzić><pogodzić>"
    "<golić><ogolić><gotować><ugotować><gubić><zgubić><interesować><zainteresować><kąpać><wykąpać>"
    "<kierować><kłaniać><ukłonić><kłócić><pokłócić><kojarzyć><kończyć><skończyć><zakończyć><konsultować>"
    "<kontaktować><skontaktować><kręcić><kryć><łączyć><połączyć><podłączyć><rozłączyć><ładować><załadować>"
    "<łamać><złamać><logować><zalogować><wylogować><malować><martwić><zmartwić><męczyć><zmęczyć><mieścić>"
    "<zmieścić><mnożyć><modlić><mylić><pomylić><myć><umyć><nadawać><nazywać><niepokoić><obawiać><objawiać>"
    "<obrażać><obrazić><obracać><obrócić><obudzić><budzić><obejrzeć><oglądać><odbywać><odbyć><oddalać>"
    "<oddalić><odwracać><odwrócić><odzywać><odezwać><ogrzewać><ogrzać><okazać><okazywać><opiekować>"
    "<opierać><oprzeć><opłacać><organizować><osiedlać><osiedlić><otwierać><otworzyć><pochylać><pochylić>"
    "<podnosić><podnieść><poddać><poddawać><podpisać><podpisywać><podwajać><podziewać><pogarszać>"
    "<pogorszyć><pokazać><pokazywać><polepszać><polepszyć><poprawiać><poprawić><poczęstować><popisywać>"
    "<porozumieć><porozumiewać><poruszać><posuwać><powstrzymać><powstrzymywać><poznać><poznawać><pożegnać>"
    "<żegnać><przebierać><przebrać><przeziębić><przedstawiać><przedstawić><przekonać><przekonywać>"
    "<przemieszczać><przenieść><przenosić><przeprowadzać><przeprowadzić><przesiadać><przesiąść>"
    "<przestraszyć><przestawiać><przewracać><przewrócić><przyglądać><przyjrzeć><przygotować>"
    "<przygotowywać><przyłączać><przyłączyć><przytulać><przytulić><przywitać><witać><przyznać><przyznawać>"
    "<przyzwyczaić><przyzwyczajać><psuć><zepsuć><robić><rozbierać><rozebrać><rozchodzić><rozejść>"
    "<rozejrzeć><rozglądać><rozkoszować><rozpocząć><rozpoczynać><rozstać><rozstawać><rozszerzać>"
    "<rozszerzyć><rozwijać><rozwinąć><rozwodzić><rozwieść><roztopić><różnić><równać><rodzić><urodzić><rzucać>"
    "<skarżyć>"
    "<poskarżyć><schylać><schylić><skoncentrować><skracać><skrócić><skupiać><skupić><smażyć><śnić><przyśnić>"
    "<spieszyć><śpieszyć><pospieszyć><spotkać><spotykać><sprawdzać><sprawdzić><sprzedawać><starać><postarać>"
    "<stłuc><topić><trząść><trzymać><troszczyć><ubierać><ubrać><uczyć><nauczyć><ukrywać><ukryć><umawiać>"
    "<umówić><upewnić><upijać><upić><upokarzać><uruchamiać><uruchomić><uspokajać><uspokoić><uśmiechać>"
    "<wahać><widywać><widzieć><włączać><włączyć><wyłączać><wyłączyć><wlec><wprowadzać><wprowadzić>"
    "<wyprowadzać><wyprowadzić><wspinać><wspiąć><wstydzić><wydawać><wyrażać><wypowiadać><wypowiedzieć>"
    "<wyrzec><wyspać><wysypiać><wyświetlać><wyświetlić><zabijać><zachwycać><zaciągać><zaczynać><zacząć>"
    "<zająć><zajmować><zakochać><zamknąć><zamykać><zaopatrywać><zapisać><zapisywać><zapoznać><zarejestrować>"
    "<rejestrować><zastanawiać><zastanowić><zatrzymać><zatrzymywać><zbierać><zebrać><zbliżać><zbliżyć>"
    "<zdarzać><zdarzyć><wydarzyć><zgadzać><zgodzić><zgłaszać><zgłosić><zmieniać><zmienić><zmniejszać>"
    "<zmniejszyć><znajdować><znaleźć><zobaczyć><zwiększać><zwiększyć><zwracać><zwrócić><żywić><złościć>"
    "<ewakuować><drapać><pobrać><przydać><pluskać><nadziewać><wykpić><trącać><przezywać>"_cp;

} // namespace

// Wraps the infinitive in angle brackets and searches kSieVerbs for it, so only a whole entry
// matches: "bawić" finds "<bawić>" but not the tail of "<pobawić>", since the key carries its own
// '<'. The match is exact and case-sensitive, so the infinitive must be a lower-case lemma in the
// same encoding as the list.
bool PolishVerbTakesSieForRussianSja(std::string_view infinitive) {
    // An empty infinitive could never match, because no entry is "<>". An infinitive with a space
    // is a phrase, and the list holds single words only, so both cases return false before the key
    // is built.
    if (infinitive.empty() || infinitive.find(' ') != std::string_view::npos) return false;
    const std::string_view list = kSieVerbs.view();
    std::string key;
    key.reserve(infinitive.size() + 2);
    key += '<';
    key += infinitive;
    key += '>';
    return list.find(key) != std::string_view::npos;
}

// Tests only the tail of the lemma in the source transliteration, where "sâ" stands for -ся (as in
// "okazat'sâ") and "s'" for -сь, with the apostrophe marking the soft sign (as in "bol'še"). Any
// lemma that merely ends in these letters counts, and the test is case-sensitive.
bool IsRussianSjaLemma(std::string_view lemma) {
    return lemma.ends_with("sâ"_cp.view()) || lemma.ends_with("s'");
}

} // namespace pramik2
