// SPDX-License-Identifier: GPL-3.0-or-later
// Verb module, first half of a build: clean-up of the lemma, the readings of the
// verb (prefix splits), the conjugation class with the third person plural of
// the present, and the stress type.
#include <string>

#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "morphology/untGenRusCzasownik_Budowa.h"
#include "morphology/untGenRusFunkcje.h"
#include "morphology/untGenRus_Rules.h"

namespace pramik2::rusverb_detail {

using namespace pramik2::literals;

namespace {

// Verbs in -at' stressed on the stem that mutate their last consonant.
inline constexpr auto kLA1 =
    "<rukopleskat'><vospleskat'><bormotat'><brehat'><vâzat'><gogotat'><grohotat'>"
    "<dremat'><iskat'><kazat'><zakazat'><nakazat'><prikazat'><okazat'><dokazat'>"
    "<pokazat'><skazat'><otkazat'><ukazat'><vykazat'><kvohtat'><klekotat'><klokotat'>"
    "<kolebat'><lepetat'><lizat'><lopotat'><mazat'><nizat'><obâzat'><pahat'><pisat'>"
    "<plakat'><plâsat'><poloskat'><opoâsat'><podpoâsat'><raspoâsat'><poäsat'><prâtat'>"
    "<rezat'><rokotat'><skakat'><strekotat'><sypat'><tesat'><toptat'><trepat'><hlopotat'>"
    "<hlystat'><hnykat'><hohotat'><česat'><šeptat'><şebetat'><şekotat'>"_cp;
// Verbs listed here get class 13 with mark 1 in A1. A2 then gives them two presents: the mutated
// form first and the unmutated Less2 + "űt" form second. The two are swapped for dvigat' itself.
inline constexpr auto kLA2 =
    "<bryzgat'><dvigat'><kapat'><klepat'><metat'><mykat'><svistat'><glodat'><kurlykat'>"
    "<mahat'><murlykat'><pleskat'><poloskat'><tykat'><hnykat'><şepat'><şipat'><klikat'>"
    "<klohtat'><kudahtat'><hlestat'>"_cp;
// BlockA gives these -at' verbs class 32, with a present of Less2 + "t". For example, deržat'
// loses "t'" to give derža, which becomes deržat.
inline constexpr auto kLA3 =
    "<brenčat'><brűzžat'><burčat'><vereşat'><vizžat'><vorčat'><deržat'><soderžat'>"
    "<drebezžat'><drožat'><dyšat'><žužžat'><žurčat'><zvučat'><kričat'><ležat'><molžat'>"
    "<molčat'><mčat'><myčat'><pişat'><ryčat'><slyšat'><stučat'><torčat'><treşat'><určat'>"
    "<fyrčat'><šuršat'>"_cp;
// BlockB_Et gives these -et' verbs class 31, with a present of Less3 + "ât". For example, videt'
// loses "et'" to give vid, which becomes vidât.
inline constexpr auto kLB1 = "<bdet'><blestet'><velet'><vertet'><videt'><viset'><galdet'><glâdet'><goret'>"
                             "<gremet'><gudet'><dudet'><zaviset'><zvenet'><zudet'><kipet'><kišet'><koptet'>"
                             "<korpet'><krâhtet'><letet'><nenavidet'><obidet'><pyhtet'><sverbet'><sviristet'>"
                             "<svistet'><sidet'><sipet'><skorbet'><skripet'><smerdet'><smotret'><sopet'>"
                             "<tarahtet'><terpet'><hrapet'><hripet'><hrustet'><šelestet'><šipet'><šumet'>"_cp;
// BlockB_Rest uses this list in two ways. It gives these -nut' verbs class 8. It also keeps a
// -nút' verb whose whole form is listed here out of class 7.
inline constexpr auto kLB2 =
    "<izbegnut'><pribegnut'><vvergnut'><podvergnut'><izvergnut'><nizvergnut'><povergnut'>"
    "<oprovergnut'><nisprovergnut'><svergnut'><otvergnut'><visnut'><vâznut'><vânut'>"
    "<gasnut'><gibnut'><glohnut'><grâznut'><dohnut'><drognut'><dryhnut'><drâbnut'>"
    "<žuhnut'><zâbnut'><kisnut'><krepnut'><lipnut'><merznut'><merknut'><moknut'>"
    "<molknut'><niknut'><pahnut'><puhnut'><razvergnut'><sipnut'><slabnut'><slepnut'>"
    "<sohnut'><stynut'><tihnut'><istorgnut'><ottorgnut'><rastorgnut'><vtorgnut'><tuhnut'>"
    "<hripnut'><čahnut'>"_cp;
// BlockB_Rest gives these -nut' verbs class 12, as it does the prefixed compounds of stignut',
// vyknut' and dvignut'.
inline constexpr auto kLB3 =
    "<voskresnut'><obvyknut'><privyknut'><otvyknut'><svyknut'><vozdvignut'><zaskoruznut'>"
    "<issâknut'><isčeznut'><promozgnut'><dostignut'><nastrignut'><zastignut'><postignut'>"_cp;

// Stress lists.
inline constexpr auto kLS1 =
    "<gnut'><l'nut'><pnut'><phnut'><tknut'><čhnut'><vernut'><obernut'><očnut'><zapahnut'>"
    "<pahnut'><poperhnut'><zastegnut'><stegnut'><ulepetnut'><prikornut'><rehnut'>"
    "<zapnut'><svihnut'><šelohnut'>"_cp;
// StressStage2 gives class 30 verbs listed here stress type 2 and sets endStress_. Only this list
// and the compounds of the roots beside it do so.
inline constexpr auto kLS2 =
    "<branit'><beredit'><blagoslovit'><blažit'><bludit'><bubnit'><vozbudit'><pobudit'>"
    "<probudit'><probudít'><buzit'><burit'><burlit'><butit'><valit'><vdohnovit'>"
    "<veredit'><soveršit'><veršit'><rukovodit'><soprovodit'><predprovodit'><voprosit'>"
    "<nadelit'><predopredelit'><opredelit'><raspredelit'><podrazdelit'><odelit'><udelit'>"
    "<zubrit'><vkusit'><iskusit'><pokusít'><vlačit'><vmenit'><vodruzit'><vozbranit'>"
    "<vozmutit'><vozrazit'><vopit'><voplotit'><voskresit'><vorožit'><vperit'><prevratit'>"
    "<zavâzit'><gvozdit'><gnusit'><govorit'><pogodit'><ogradit'><grozit'><gromit'>"
    "<gromozdit'><odarit'><otdarit'><vozblagodarit'><poblagodarit'><otblagodarit'>"
    "<blagodarit'><divít'><dolbit'><drobit'><dubit'><egozit'><žurit'><zarazit'><zatočit'>"
    "<istočit'><rastočit'><krovotočit'><slezotočit'><zaşitit'><zvonit'><znobit'><zudit'>"
    "<iznurit'><izumit'><iskazit'><kadit'><kaznit'><kalit'><preklonit'><klubit'>"
    "<vklűčit'><korit'><kosit'><kostit'><krenit'><kroit'><kropit'><okružit'><krušit'>"
    "<kurit'><lebezit'><lišit'><ložít'><izlučit'><oblučit'><razlučit'><slučit'><ulučit'>"
    "<zalučit'><otlučit'><vidoizmenit'><mozžit'><nagradit'><nerestít'><norovit'>"
    "<perenaselit'><oblačit'><preobrazit'><obratit'><osenit'><oskorbit'><osuşestvit'>"
    "<ošelomit'><oşutit'><palit'><parit'><ploit'><pobedit'><povtorit'><podkuz'mit'>"
    "<pološit'><napoit'><uporit'><posetit'><prekratit'><vospretit'><zapretit'><pretit'>"
    "<priklűčít'><prinorovit'><prostit'><razdražit'><otrazit'><porazit'><srazit'>"
    "<razrazit'><razorit'><rešit'><vozrodit'><zarodit'><narodit'><pererodit'><urodit'>"
    "<rodit'><vručit'><zaručit'><priručit'><dosadit'><nasadit'><sverlit'><semenit'>"
    "<skol'zit'><skulit'><smežit'><snabdit'><posobit'><podsobit'><soblaznit'><sovokupit'>"
    "<prisovokupit'><soorudit'><spešit'><storožit'><stremit'><sulit'><tait'><tverdit'>"
    "<tvorit'><zatvorit'><natvorit'><podtvorit'><sotvorit'><rastvorit'><pretvorit'>"
    "<bogotvorit'><olicetvorit'><oplodotvorit'><životvorit'><oživotvorit'><udovletvorit'>"
    "<oduhotvorit'><umirotvorit'><blagotvorit'><ublagotvorit'><tomit'><istrebit'>"
    "<trebit'><utrudit'><turit'><ubedit'><ugodit'><umilit'><uprazdnit'><utolit'>"
    "<učredit'><hranit'><hulit'><šalit'><štormit'><şadit'><şemit'>"_cp;
// StressStage3 gives class 30 verbs listed here stress type 3, unless stage 1 or 2 has already
// decided.
inline constexpr auto kLS3 =
    "<bludit'><brodit'><perebudit'><budit'><pobudit'><razbudit'><probudít'><valit'>"
    "<varit'><vodit'><vozit'><vvoločit'><vzvoločit'><dovoločit'><izvoločit'><otvoločit'>"
    "<perevoločit'><povoločit'><privoločit'><provoločit'><svoločit'><uvoločit'><voločit'>"
    "<vorotit'><gubit'><davit'><zadarit'><nadarit'><peredarit'><podarit'><razdarit'>"
    "<darit'><delit'><dodelit'><obdelit'><otdelit'><podelit'><peredelit'><razdelit'>"
    "<draznit'><dušit'><ženit'><katit'><naklonit'><otklonit'><priklonit'><sklonit'>"
    "<uklonit'><klonit'><kolotit'><kopit'><kormit'><kosit'><raskružit'><krutit'><kupit'>"
    "<zakupit'><nakupit'><okupit'><otkupit'><perekupit'><podkupit'><prikupit'><raskupit'>"
    "<skupit'><kurit'><zakusit'><nadkusit'><obkusit'><otkusit'><perekusit'><prikusit'>"
    "<prokusit'><raskusit'><skusit'><ukusit'><lepit'><lečit'><lovit'><položit'>"
    "<predpoložit'><razložit'><dopolučit'><zapolučit'><nedopolučit'><polučit'><lűbit'>"
    "<zamanit'><otmanit'><peremanit'><pomanit'><podmanit'><primanit'><razmanit'><smanit'>"
    "<umanit'><zamenit'><izmenit'><otmenit'><peremenit'><podmenit'><primenit'><smenit'>"
    "<obmenit'><mesit'><molit'><molotit'><močit'><nahodit'><nosit'><pilit'><platit'>"
    "<prevoshodit'><proglotit'><prosadit'><prosit'><doprosit'><pustit'><zaronit'>"
    "<obronit'><proronit'><uronit'><poručit'><pereručit'><preručit'><rubit'><vsadit'>"
    "<zasadit'><obsadit'><otsadit'><peresadit'><posadit'><podsadit'><rassadit'>"
    "<prisadit'><ssadit'><usadit'><nadsadit'><nasadit'><osadit'><serdit'><skočit'>"
    "<vskočit'><služit'><stanovit'><stelit'><zastrelit'><strelit'><studit'><stupit'>"
    "<sudit'><zatvorit'><otvorit'><pritvorit'><rastvorit'><topit'><toropit'><točit'>"
    "<ottočit'><rastočit'><zatočit'><istočit'><travit'><tužit'><tušit'><udit'><učit'>"
    "<hvalit'><hvatit'><hodit'><horonit'><cedit'><cenit'><zacepit'><šutit'><âvit'>"_cp;
// StressStage3 checks this list for every class, but only after its class-specific tests. It
// therefore only decides for verbs that stages 1 and 2 left at 0.
inline constexpr auto kLS4 =
    "<povalit'><vintit'><navoločit'><podvoločit'><voločít'><povoločít'><provoločít'>"
    "<glušit'><darit'><gorodit'><doit'><zubrit'><krošit'><kružit'><ludit'><manit'>"
    "<vzmanit'><osadit'><poglotit'><poit'><vspoit'><zapoit'><napoit'><opoit'><otpoit'>"
    "<perepoit'><popoit'><podpoit'><propoit'><upoit'><prudit'><râdit'><zarâdit'>"
    "<razrâdit'><selit'><skoblit'><zaslonit'><otslonit'><prislonit'><stročit'><sučit'>"
    "<ševelit'><valit'><varit'><vopit'><delit'><dušit'><katit'><kosit'><krestit'>"
    "<krutit'><pilit'><vspološit'><perepološit'><pološit'><studit'><sušit'><taşit'>"
    "<travit'><trubit'><trudit'><tupit'><horonit'><cenit'><čertit'><âvit'><zvonit'>"
    "<boronit'><burit'><vklűčit'><vorožit'><vručit'><zatit'><dolbit'><krenit'><kroit'>"
    "<mirit'><snežit'><sorit'><sverlit'><peremestit'><pomestit'><umestit'><zarazit'>"
    "<vidoizmenit'>"_cp;

// SplitVerbPrefixes walks this comma list in order. Every prefix that starts the verb and leaves
// at least one syllable adds a reading. Readings are stored in the order of this list, and
// FindListedReading takes the first one that matches, so the order decides which reading wins.
constexpr auto kPrefixes = "v,vz,vs,voz,vos,vy,vý,za,do,iz,is,na,nad,nedo,niz,nis,o,obez,obes,ob,ot,pere,po,"
                           "pod,pre,pred,predu,prinad,pri,"
                           "proiz,protivo,pro,raz,ras,s,u,vosproiz"_cp;
// These are readings only before two consonants (vo-gnat', so-brat').
constexpr auto kVowelPrefixes = "vo,vzo,vozo,izo,nado,nizo,obo,oto,podo,predo,razo,so"_cp;

// In BlockA, the consonants before -at' that take an l in the present: p becomes pl, b becomes bl,
// m becomes ml, and r is kept.
const ByteSet& Bmpr() {
    static const ByteSet s = ByteSet::Of("bmpr");
    return s;
}

// In BlockB_It, after one of these letters -it' gives a present in -at; otherwise it gives -ât.
const ByteSet& HushingBeforeIt() {
    static const ByteSet s = ByteSet::Of("šžč"_cp);
    return s;
}

// Each item of a comma list, in order.
template <typename Fn> void ForEachItem(std::string_view list, Fn fn) {
    // The loop runs while start <= size, so a trailing comma or an empty list yields one empty
    // item. Every caller skips empty items. For example, "a,b" yields "a" and then "b".
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        // With no comma left, the last item runs to the end of the list.
        if (comma == std::string_view::npos) comma = list.size();
        fn(list.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace

// Upper and lower case vowels, accented letters included, built once on first use.
const ByteSet& VerbVowels() {
    static const ByteSet s = ByteSet::Of("AEIOUYaeiouyÁÂÄÉĘËĚÍÓÚŰÜÝáâäéęëěíóúűüý"_cp);
    return s;
}

// Upper and lower case consonants, built once; SplitVerbPrefixes uses them to test the letters
// after a vowel prefix.
const ByteSet& VerbConsonants() {
    static const ByteSet s = ByteSet::Of("BCDFGHJKLMNPRSTVZbcdfghjklmnprstvzŠŚŽšśžŞşČč"_cp);
    return s;
}

// ---------------------------------------------------------------------------
// Helpers

bool VerbBuilder::Repl(std::string_view text, std::string_view pairs, std::string& out) {
    // pairs is a comma list of ending=replacement, as in "yvat'=uűt". out is only meaningful when
    // the call returns true.
    return ReplaceEndingByListRu(text, pairs, out, false, true);
}

// Writes the table cell only when a replacement applied. On failure, the cell keeps its old
// content and false is returned, so callers can chain attempts.
bool VerbBuilder::ReplInto(std::string_view text, std::string_view pairs, int row, int variant) {
    std::string r;
    if (!Repl(text, pairs, r)) return false;
    F(row, variant) = r;
    return true;
}

bool VerbBuilder::EndsRu(std::string_view text, std::string_view suffix) {
    return EndsWithTextRu(text, suffix, false, true);
}

bool VerbBuilder::EndsAnyRu(std::string_view text, std::string_view list) {
    return EndsWithAnyOfRu(text, list, true, true);
}

// These three work on wv_, the whole cleaned verb with its prefix, and never change current_.
bool VerbBuilder::WvListed(std::string_view list) const {
    return rusrules::In(wv_, list);
}
bool VerbBuilder::WvEnds(std::string_view suffix) const {
    return EndsRu(wv_, suffix);
}
bool VerbBuilder::WvEndsAny(std::string_view list) const {
    return EndsAnyRu(wv_, list);
}
// Because it replaces on wv_, the result already holds the prefix. This is used where the prefix
// itself changes, as with -mât' becoming -omnut.
bool VerbBuilder::WvReplace(std::string_view pairs, int row, int variant) {
    return ReplInto(wv_, pairs, row, variant);
}

// current_ is 1-based. A value of 0, or one out of range, falls back to reading 0, the whole verb
// with an empty prefix. SplitVerbPrefixes always adds that reading first.
const Reading& VerbBuilder::Current() const {
    const std::size_t i = current_ >= 1 && current_ <= static_cast<int>(readings_.size())
                              ? static_cast<std::size_t>(current_ - 1)
                              : 0;
    return readings_[i];
}

// Scans the readings in index order and stops at the first whose Stem is in the list, storing its
// 1-based index in current_. With prefixedOnly, reading 0 (the unprefixed verb) is skipped. On no
// match, current_ is left unchanged.
bool VerbBuilder::FindListedReading(std::string_view list, bool prefixedOnly) {
    for (std::size_t i = prefixedOnly ? 1 : 0; i < readings_.size(); ++i) {
        if (rusrules::In(readings_[i].Stem, list)) {
            current_ = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

// The same test as FindListedReading, but current_ is restored, so the reading chosen for later
// steps does not move.
bool VerbBuilder::ListedKeep(std::string_view list, bool prefixedOnly) {
    const int keep = current_;
    const bool found = FindListedReading(list, prefixedOnly);
    current_ = keep;
    return found;
}

// With allReadings false, only the current reading is looked up and current_ stays as it is. With
// true, the readings are tried in order, and the first match both fills the cell and becomes the
// current reading. The cell is written only on a match.
bool VerbBuilder::ReadingPairValue(std::string_view pairs, int row, int variant, bool allReadings) {
    std::string value;
    if (!allReadings) {
        if (!ValueFromPairsRu(Current().Stem, pairs, value, true)) return false;
        F(row, variant) = value;
        return true;
    }
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        if (ValueFromPairsRu(readings_[i].Stem, pairs, value, true)) {
            F(row, variant) = value;
            current_ = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

// Works on the current reading's Stem, so the result lacks that reading's prefix.
// ThirdPersonPlural adds it back afterwards through AttachReadingPrefix.
bool VerbBuilder::ReplaceReadingEnding(std::string_view pairs, int row, int variant) {
    return ReplInto(Current().Stem, pairs, row, variant);
}

// Acts only when current_ points at a prefixed reading (2 or more). It then prepends the prefix to
// every non-empty variant of the row. For example, prefix "na" and cell "pišut" give "napišut".
// Empty cells stay empty.
void VerbBuilder::AttachReadingPrefix(int row) {
    if (current_ < 2 || current_ > static_cast<int>(readings_.size())) return;
    const std::string& prefix = readings_[static_cast<std::size_t>(current_ - 1)].Prefix;
    for (int v = 0; v < kRusVerbVariants; ++v)
        if (!F(row, v).empty()) F(row, v) = prefix + F(row, v);
}

// ---------------------------------------------------------------------------
// Step 1: reset and clean-up

int VerbBuilder::CleanUp(std::string_view lemma, std::string_view code) {
    // Every cell of the form table is cleared first, so each early return below leaves an empty
    // table.
    for (auto& row : t_)
        for (auto& cell : row) cell.clear();
    // Bytes 0 to 32, meaning the space and all control bytes, are trimmed from both inputs.
    const ByteSet blanks = ByteSet::Range(0, 32);
    std::string verb = TrimSet(lemma, blanks);
    code_ = TrimSet(code, blanks);
    info_.Particle.clear();
    info_.LeadingWords.clear();
    info_.TrailingWords.clear();
    // A space in the lemma makes it several words. With a code starting with "%", the first word
    // is the verb, the rest from the first space on goes to TrailingWords, and the "%" is deleted
    // from the code. Otherwise, the last word is the verb and everything before it, trailing space
    // included, goes to LeadingWords. For example, "a b c" gives LeadingWords "a b " and verb "c".
    if (PosChar(' ', verb) > 0) {
        if (StartsWithText(code_, "%", true)) {
            const int p = PosChar(' ', verb);
            // TrailingWords was cleared just above, so it ends up holding only the tail of this
            // lemma.
            info_.TrailingWords = CopyFrom(verb, p) + info_.TrailingWords;
            verb = Copy(verb, 1, p - 1);
            DeleteCharsOfSet(code_, ByteSet::Of("%"));
        } else {
            const std::size_t q = verb.rfind(' ');
            info_.LeadingWords = verb.substr(0, q + 1);
            verb = verb.substr(q + 1);
        }
    }
    // info_ keeps the verb with its digits and particle; only wv_ is stripped below.
    info_.Verb = verb;
    info_.Code = code_;

    wv_ = verb;
    while (!wv_.empty() && IsDigitChar(static_cast<unsigned char>(wv_.back()))) wv_.pop_back();
    // Both endings lose two characters and record the particle "sâ". For example, myt'sâ becomes
    // myt', and nestis' becomes nesti, so -tis' verbs reach the -ti group.
    if (EndsRu(wv_, "sâ"_cp) || EndsRu(wv_, "tis'")) {
        wv_ = CutEnd(wv_, 2);
        info_.Particle = "sâ"_cp;
    }

    // Return codes: 1 means no verb is left, 2 means no code, 3 means the code does not start with
    // 5 or 6, and 0 means success. Later steps rely on code_ being non-empty, as in the code_[0]
    // test in BlockA.
    if (wv_.empty()) return 1;
    if (code_.empty()) return 2;
    if (code_[0] != '5' && code_[0] != '6') return 3;

    info_.MissingForms.reset();
    info_.AvoidedForms.reset();
    // Only the exact code "6" sets Perfective. Codes such as "61" or "62" leave it false, while
    // BlockA still reads their first character.
    info_.Perfective = code_ == "6";
    info_.BothAspects = code_ == "56" || code_ == "65";
    info_.Reflexive = info_.Particle == "sâ"_cp.view();
    // Perfective verbs start from 28, others from 30. A reflexive verb then loses both passive
    // participle flags, and slyhat' keeps only the past active one.
    info_.ParticipleFlags = info_.Perfective ? 28u : 30u;
    if (info_.Reflexive) info_.ParticipleFlags &= ~(kRusPartPresPass | kRusPartPastPass);
    if (WvListed("<slyhat'>")) info_.ParticipleFlags = kRusPartPastAct;

    // The readings are built from the final wv_, so this must follow the stripping of digits and
    // particle.
    SplitVerbPrefixes();
    cls_ = 0;
    mark_ = 0;
    stress_ = 0;
    endStress_ = false;
    tableNoun_ = false;
    // current_ 0 makes Current() use reading 0 until some list test picks another reading.
    current_ = 0;
    // Variant 0 of the infinitive row is the verb without particle or digits.
    F(rusverb::inf, 0) = wv_;
    return 0;
}

// ---------------------------------------------------------------------------
// Step 2: readings

void VerbBuilder::SplitVerbPrefixes() {
    // Reading 0 is always the whole verb with an empty prefix. Each reading stores Stem less three
    // and less two characters, which the class blocks use to build presents.
    readings_.clear();
    auto add = [this](std::string stem, std::string_view prefix) {
        // Five slots are more than the two prefix lists can fill for any verb.
        if (readings_.size() >= 5) return;
        Reading r;
        r.Less3 = CutEnd(stem, 3);
        r.Less2 = CutEnd(stem, 2);
        r.Stem = std::move(stem);
        r.Prefix = std::string(prefix);
        readings_.push_back(std::move(r));
    };
    add(wv_, "");
    // The same 9 is passed to CountSyllables in StressStage2.
    const int alphabet = 9;
    ForEachItem(kPrefixes.view(), [&](std::string_view prefix) {
        if (prefix.empty() || !StartsWithText(wv_, prefix, false)) return;
        std::string rest = CopyFrom(wv_, Length(prefix) + 1);
        // A prefix counts only if the rest keeps a syllable. For vyt', "vy" leaves t', which has
        // none, so only the "v" reading is added.
        if (CountSyllables(rest, alphabet) >= 1) add(std::move(rest), prefix);
    });
    ForEachItem(kVowelPrefixes.view(), [&](std::string_view prefix) {
        if (prefix.empty() || !StartsWithText(wv_, prefix, false)) return;
        std::string rest = CopyFrom(wv_, Length(prefix) + 1);
        // A vowel prefix needs two consonants after it. For sobrat', "so" leaves brat', where b
        // and r pass, so a reading is added; for sorit', r is followed by a vowel, so no reading
        // is added.
        if (CountSyllables(rest, alphabet) >= 1 && VerbConsonants().Has(CharAt(rest, 1)) &&
            VerbConsonants().Has(CharAt(rest, 2)))
            add(std::move(rest), prefix);
    });
}

// ---------------------------------------------------------------------------
// Step 3: conjugation class and third person plural (row 6)

void VerbBuilder::ThirdPersonPlural() {
    // -at' verbs go to BlockA unless they end in -ovat', -evat' or -avat', which BlockB handles.
    const bool blockA = WvEnds("at'") && !WvEndsAny("ovat',evat',avat'");
    bool attach = true;
    if (blockA) {
        BlockA();
    } else if (WvEnds("nut'")) {
        // The -nut' verbs keep the whole verb, prefix included.
        BlockB_Rest();
        // BlockB_Rest builds the -nut' present from wv_, prefix included. Attaching the reading
        // prefix would double it: otdohnut' gives otdohnut directly.
        attach = false;
    } else {
        BlockB();
    }
    // Only the third person plural row gets the prefix back. Branches that write literals or use
    // wv_ rely on current_ not pointing at a prefixed reading.
    if (attach) AttachReadingPrefix(rusverb::pr6);
}

void VerbBuilder::BlockA() {
    // Every form this block writes goes to the third person plural row; variant 0 is the main form
    // and the higher variants are alternatives.
    const int r = rusverb::pr6;
    // A1: preliminary class and mutation mark.
    if (PrefListed("<klikat'>")) {
        cls_ = 13;
    } else if (PrefListed("<rezat'><sypat'>") && EndsWithText(wv_, "át'"_cp, true)) {
        cls_ = 1;
    } else if (Listed(kLA1) || PrefListed("<yskat'><kazat'><orat'><poäsat'>"_cp)) {
        cls_ = 13;
    } else if (Listed(kLA2)) {
        cls_ = 13;
        mark_ = 1;
    } else if (Listed("<alkat'><kolyhat'><krapat'><ryskat'><mykat'><pryskat'><pyhat'><čerpat'>"_cp)) {
        cls_ = 1;
        mark_ = 13;
    }

    // A2: the third person plural. The compounds with a vowel prefix (otobrat',
    // izodrat', otozvat') are tried before brat', drat', zvat', whose reading
    // would keep the vowel (otoberut for otberut).
    std::string v;
    if (Listed("<živopisat'>"_cp)) {
        cls_ = 2;
        // Less3 here and below is the current reading's stem without its last three characters.
        F(r, 0) = Less3() + "uűt"_cp.str();
    } else if (Listed("<istâzat'>"_cp)) {
        F(r, 0) = Less3() + "aűt"_cp.str();
        F(r, 1) = Less3() + "uűt"_cp.str();
    } else if (Listed("<ispytyvat'><nakazyvat'><obâzyvat'><svâzyvat'><ukazyvat'>"_cp)) {
        F(r, 0) = Less3() + "aűt"_cp.str();
        ReplaceReadingEnding("yvat'=uűt"_cp, r, 1);
    } else if (WvListed("<orat'>")) {
        // "shout" (orut, orëš', ori) is the verb meant today; "plough" (orűt) second.
        cls_ = 15;
        // Literal forms from wv_ only; current_ is not touched, so nothing is prefixed to them.
        F(r, 0) = "orut";
        F(r, 1) = "orűt"_cp;
    } else if (WvListed("<slyhat'>")) {
        // no present tense
    } else if (Listed("<vosstat'><ustat'><stat'>")) {
        cls_ = 25;
        // For example, stat' gives st plus anut, which is stanut.
        F(r, 0) = Less3() + "anut";
    } else if (Listed("<klevetat'><roptat'><skrežetat'><trepetat'>"_cp)) {
        cls_ = 13;
        // For example, klevetat' becomes kleveşut.
        ReplaceReadingEnding("tat'=şut"_cp, r, 0);
    } else if (ReadingPairValue(
                   "podostlat'=podstelűt,razostlat'=rasstelűt,vnimat'=vnemlűt,izymat'=izemlűt,"
                   "podymat'=podemlűt,slat'=šlűt,stlat'=stelűt,stradat'=stradaűt,blistat'=bleşut"_cp,
                   r, 0, true)) {
        cls_ = 13;
        ReadingPairValue("vnimat'=vnimaűt,stradat'=straždut,blistat'=blistaűt"_cp, r, 1, false);
    } else if (cls_ != 1 && Listed("<sypat'><trepat'><şipat'>"_cp)) {
        cls_ = 13;
        ReplaceReadingEnding("pat'=plűt"_cp, r, 0);
        ReplaceReadingEnding("pat'=pűt"_cp, r, 1);
        ReplaceReadingEnding("pat'=pât"_cp, r, 2);
    } else if (cls_ == 13 || mark_ == 13) {
        std::string s = Less3();
        std::string changed;
        if (EndsWithAfterSetRu(wv_, Bmpr(), "at'", true)) {
            if (Repl(s, "p=pl,b=bl,m=ml,r=r", changed)) s = changed;
            s += "űt"_cp.str();
        } else {
            // sk, zg and st are listed ahead of the single letters k, g, s, t and z. For example,
            // iskat' gives isk, then iş, then işut.
            if (Repl(s, "sk=ş,zg=zž,st=ş,k=č,g=ž,h=š,s=š,z=ž,t=č,d=ž"_cp, changed)) s = changed;
            s += "ut";
        }
        if (cls_ == 1) {
            F(r, 0) = Less2() + "űt"_cp.str();
            F(r, 1) = s;
        } else {
            F(r, 0) = s;
            if (mark_ == 1) F(r, 1) = Less2() + "űt"_cp.str();
            // dvigat' moves as dvigaet; dvižet is the bookish "sets in motion",
            // and the prefixed imperfectives (vydvigat', nadvigat'sâ) have -aet only.
            if (mark_ == 1 && rusrules::In(Current().Stem, "<dvigat'>")) std::swap(F(r, 0), F(r, 1));
        }
    } else if (ValueFromPairsRu(wv_, "žaždat'=žaždut,stonat'=stonut"_cp, v, true)) {
        F(r, 0) = v;
        if (ValueFromPairsRu(wv_, "žaždat'=žaždaűt,stonat'=stonaűt"_cp, v, true)) F(r, 1) = v;
    } else if (Listed("<vrat'><ždat'><žrat'><lgat'><poprat'><rvat'><ržat'><sosat'><tkat'>"_cp)) {
        cls_ = 15;
        // The stress mark is carried over: "át'" becomes "út" and "at'" becomes "ut". For example,
        // ždat' gives ždut.
        ReplaceReadingEnding("át'=út,at'=ut"_cp, r, 0);
    } else if (Listed("<vobrat'><obobrat'><otobrat'><podobrat'><razobrat'>") &&
               ReplaceReadingEnding("obrat'=berut", r, 0)) {
        cls_ = 16;
    } else if (Listed("<izodrat'><obodrat'><otodrat'><razodrat'><sdrat'>") &&
               ReplaceReadingEnding("odrat'=derut", r, 0)) {
        cls_ = 16;
    } else if (Listed("<otozvat'><podozvat'>") && ReplaceReadingEnding("ozvat'=zovut", r, 0)) {
        cls_ = 16;
    } else if (Listed("<brat'><drat'><zvat'>")) {
        cls_ = 16;
        if (ValueFromPairsRu(wv_, "razobrat'=razberut", v, true)) {
            F(r, 0) = v;
            // razberut already holds the prefix, so current_ is reset to stop AttachReadingPrefix
            // from adding "raz" again.
            current_ = 0;
        } else {
            ReplaceReadingEnding("brat'=berut,drat'=derut,zvat'=zovut", r, 0);
        }
    } else if (Listed("<načat'><začat'><počat'>"_cp)) {
        cls_ = 28;
        // For example, načat' gives nač plus nut, which is načnut.
        F(r, 0) = Less3() + "nut";
    } else if (WvListed("<žat'>"_cp)) {
        cls_ = 28;
        // Code 51 keeps only žnut and code 52 only žmut; any other code gives both, with žmut
        // first.
        if (code_ == "51") {
            F(r, 0) = "žnut"_cp;
        } else if (code_ == "52") {
            F(r, 0) = "žmut"_cp;
        } else {
            F(r, 0) = "žmut"_cp;
            F(r, 1) = "žnut"_cp;
        }
    } else if (Listed("<vžat'><obžat'><otžat'><podžat'><razžat'><sžat'>"_cp)) {
        cls_ = 28;
        if (code_ == "51" || code_ == "61") {
            // The prefix takes an o before the present's consonant pair. For example, sžat' gives
            // sožmut or sožnut.
            ReplaceReadingEnding("žat'=ožnut"_cp, r, 0);
        } else if (code_ == "52" || code_ == "62") {
            ReplaceReadingEnding("žat'=ožmut"_cp, r, 0);
        } else {
            ReplaceReadingEnding("žat'=ožmut"_cp, r, 0);
            ReplaceReadingEnding("žat'=ožnut"_cp, r, 1);
        }
    } else if (code_[0] == '6' && PrefListed("<žat'>"_cp)) {
        // The other perfective compounds of žat' (nažat', požat', prižat',
        // vyžat'): žmut 'press' first, žnut 'reap' second.
        cls_ = 28;
        if (code_ == "61") {
            ReplaceReadingEnding("žat'=žnut"_cp, r, 0);
        } else if (code_ == "62") {
            ReplaceReadingEnding("žat'=žmut"_cp, r, 0);
        } else {
            ReplaceReadingEnding("žat'=žmut"_cp, r, 0);
            ReplaceReadingEnding("žat'=žnut"_cp, r, 1);
        }
    } else if (Listed(kLA3)) {
        cls_ = 32;
        F(r, 0) = Less2() + "t";
    } else if (Listed("<vognat'><obognat'><otognat'><podognat'><razognat'><sognat'>")) {
        cls_ = 32;
        // For example, vognat' gives v plus gonât, which is vgonât.
        ReplaceReadingEnding("ognat'=gonât"_cp, r, 0);
    } else if (Listed("<gnat'>")) {
        cls_ = 32;
        F(r, 0) = "gonât"_cp;
    } else if (Listed("<spat'>")) {
        cls_ = 32;
        F(r, 0) = "spât"_cp;
    } else if (Listed("<mâukat'><bežat'>"_cp)) {
        cls_ = 33;
        ReadingPairValue("mâukat'=mâučat,bežat'=begut"_cp, r, 0, false);
        ReadingPairValue("mâukat'=mâukaűt"_cp, r, 1, false);
    } else if (Listed("<sozdat'><prodat'><dat'>")) {
        // prodat' is listed whole for ras-prodat', which has no reading of dat'.
        cls_ = 33;
        // For example, dat' gives da plus dut, which is dadut, and sozdat' gives sozdadut.
        F(r, 0) = Less2() + "dut";
    } else if (Listed("<uehat'><ehat'>")) {
        cls_ = 33;
        // For example, ehat' gives edut.
        ReplaceReadingEnding("hat'=dut", r, 0);
    } else {
        // The regular default: Less2 plus "űt", as in čitat' becoming čitaűt.
        cls_ = 1;
        F(r, 0) = Less2() + "űt"_cp.str();
    }
}

void VerbBuilder::BlockB() {
    // Each BlockB_ test returns false unless its ending matches, so the first matching ending
    // decides. BlockB_Rest returns false for an unknown ending; that result is dropped here,
    // leaving class 0 and an empty row.
    if (BlockB_Ovat() || BlockB_Evat() || BlockB_Avat() || BlockB_Yat() || BlockB_Et() || BlockB_It()) return;
    BlockB_Rest();
}

// Most -ovat' verbs replace -ovat' with uűt: risovat' gives risuűt.
bool VerbBuilder::BlockB_Ovat() {
    if (!WvEnds("ovat'")) return false;
    // zdorovat'sâ keeps its -ova- (zdorovaűtsâ), as upovat' does.
    if (Listed("<upovat'><zdorovat'>")) {
        cls_ = 1;
        F(rusverb::pr6, 0) = Less2() + "űt"_cp.str();
    } else {
        cls_ = 6;
        ReplaceReadingEnding("ovat'=uűt"_cp, rusverb::pr6, 0);
    }
    return true;
}

bool VerbBuilder::BlockB_Evat() {
    if (!WvEnds("evat'")) return false;
    const int r = rusverb::pr6;
    // The exact lists come first, then longer endings ahead of shorter ones. The -levat' rule
    // therefore never sees tlevat', revat' and the others listed at 545.
    if (Listed("<izdevat'><namerevat'><nedoumevat'><oburevat'><podozrevat'><somnevat'><uveşevat'>"_cp)) {
        cls_ = 1;
        F(r, 0) = Less2() + "űt"_cp.str();
    } else if (WvEndsAny("gostevat',gorevat'")) {
        cls_ = 6;
        ReplaceReadingEnding("evat'=űűt"_cp, r, 0);
    } else if (WvEndsAny("tlevat',silevat',obomlevat',okolevat',revat',dolevat',kolevat',velevat'")) {
        cls_ = 1;
        F(r, 0) = Less2() + "űt"_cp.str();
    } else if (WvEndsAny("levat',voevat',čaevat'"_cp)) {
        cls_ = 6;
        ReplaceReadingEnding("evat'=űűt"_cp, r, 0);
        // Only the -levat' verbs of this branch also get the regular form second.
        if (WvEnds("levat'")) F(r, 1) = Less2() + "űt"_cp.str();
    } else if (WvEndsAny(
                   "devat',sevat',zevat',pevat',bevat',nevat',tevat',vevat',mevat',uevat',aevat',oevat',"
                   "şevat'"_cp)) {
        cls_ = 1;
        F(r, 0) = Less2() + "űt"_cp.str();
    } else if (WvEndsAny("čevat',cevat',ževat',ševat'"_cp)) {
        cls_ = 6;
        ReplaceReadingEnding("evat'=uűt"_cp, r, 0);
    } else {
        cls_ = 6;
        ReplaceReadingEnding("evat'=uűt"_cp, r, 0);
        F(r, 1) = Less2() + "űt"_cp.str();
    }
    return true;
}

bool VerbBuilder::BlockB_Avat() {
    if (!WvEnds("avat'")) return false;
    // The -stavat' and -znavat' compounds count through their readings. For example, davat' gives
    // daűt and vstavat' gives vstaűt.
    if (Listed("<davat'><sozdavat'><soznavat'><poznavat'><vstavat'><dostavat'><zaznavat'><prepodavat'>") ||
        PrefListed("<stavat'><znavat'>")) {
        cls_ = 26;
        ReplaceReadingEnding("avat'=aűt"_cp, rusverb::pr6, 0);
    } else {
        cls_ = 1;
        F(rusverb::pr6, 0) = Less2() + "űt"_cp.str();
    }
    return true;
}

// The compounds vmât', izmât' ... are tried before mât' itself, whose reading
// would give vmnut for vomnut.
bool VerbBuilder::BlockB_Yat() {
    if (!WvEnds("ât'"_cp)) return false;
    const int r = rusverb::pr6;
    if (Listed("<boât'><boât'sâ><stoât'><sostoât'>"_cp)) {
        cls_ = 32;
        F(r, 0) = Less2() + "t";
    } else if (Listed("<vstrât'><zastrât'>"_cp) || PrefListed("<strât'>"_cp)) {
        cls_ = 25;
        F(r, 0) = Less3() + "ânut"_cp.str();
    } else if (Listed("<baât'><bleât'><veât'><graât'><zateât'><kaât'><laât'><leleât'><maât'><nadeât'><reât'>"
                      "<seât'><smeât'><taât'><haât'><čaât'><čuât'><vozliât'><vopiât'><deât'>"_cp)) {
        cls_ = 14;
        ReplaceReadingEnding("ât'=űt,ät'=üt"_cp, r, 0);
    } else if (WvListed("<vmât'><izmât'><obmât'><podmât'><razmât'><smât'>"_cp)) {
        cls_ = 27;
        // Replaced on wv_, so the prefix with its o is part of the result.
        WvReplace("mât'=omnut"_cp, r, 0);
    } else if (Listed("<mât'><raspât'>"_cp)) {
        cls_ = 27;
        // For example, mât' gives m plus nut, which is mnut.
        F(r, 0) = Less3() + "nut";
    } else if (Listed("<zanât'><donât'><nanât'><perenât'><prizanât'><ponât'><pronât'><unât'>"_cp)) {
        cls_ = 28;
        // For example, ponât' gives pojmut.
        ReplaceReadingEnding("nât'=jmut"_cp, r, 0);
    } else if (Listed("<vnât'><obnât'><otnât'><raznât'><snât'><podnât'><pripodnât'>"_cp)) {
        cls_ = 28;
        // For example, snât' gives snimut.
        ReplaceReadingEnding("nât'=nimut"_cp, r, 0);
    } else if (ReadingPairValue("prinât'=primut,iz$ât'=izymut"_cp, r, 0, true)) {
        cls_ = 28;
    } else if (ReadingPairValue("ob$ât'=obymut,ot$ât'=otymut,pod$ât'=podymut,raz$ât'=razymut"_cp, r, 0,
                                true)) {
        cls_ = 28;
        // Only the ob- compound gets a second form.
        ReadingPairValue("ob$ât'=obojmut"_cp, r, 1, false);
    } else if (ReadingPairValue("vzât'=voz'mút"_cp, r, 0, true)) {
        cls_ = 28;
    } else {
        cls_ = 1;
        F(r, 0) = Less2() + "űt"_cp.str();
    }
    return true;
}

bool VerbBuilder::BlockB_Et() {
    if (!WvEnds("et'")) return false;
    const int r = rusverb::pr6;
    // spet' has its class preset before the chain. Code 62 gives class 2, which blocks the pet'
    // branch at 655 and falls through to the default speűt. Other codes give 5, so the pet'
    // reading yields poűt, prefixed later to spoűt.
    if (WvListed("<spet'>"))
        cls_ = code_ == "62" ? 2 : 5;
    else if (WvListed("<pospet'>"))
        cls_ = 2;

    if (Listed("<revet'>")) {
        cls_ = 18;
        // For example, revet' gives revut.
        ReplaceReadingEnding("et'=ut", r, 0);
    } else if (WvListed("<operet'>")) {
        cls_ = 21;
        F(r, 0) = "oboprut";
    } else if (WvListed("<vperet'><otperet'><rasperet'><podperet'><speret'>")) {
        cls_ = 21;
        // rasperet' is listed ahead of peret' in the pairs, so its prefix becomes raz-.
        WvReplace("rasperet'=razoprut,peret'=oprut", r, 0);
    } else if (WvListed("<vteret'><obteret'><otteret'><podteret'><rasteret'><steret'>")) {
        cls_ = 21;
        WvReplace("rasteret'=razotrut,teret'=otrut", r, 0);
    } else if (WvListed("<obmeret'><otmeret'>")) {
        cls_ = 21;
        WvReplace("meret'=omrut", r, 0);
    } else if (WvListed("<isteret'>")) {
        cls_ = 21;
        F(r, 0) = "izotrut";
    } else if (Listed("<meret'><peret'><prosteret'><teret'>")) {
        // After the compounds above: their prefix takes an o before the
        // two consonants of the present (sotrut), which the reading of the
        // simple verb would leave out (strut).
        cls_ = 21;
        // For example, meret' gives mrut.
        ReplaceReadingEnding("eret'=rut", r, 0);
    } else if (cls_ != 2 && Listed("<pet'>")) {
        cls_ = 5;
        F(r, 0) = Less3() + "oűt"_cp.str();
    } else if (Listed("<vdet'><vozdet'><zadet'><nadet'><poddet'><odet'><det'>")) {
        // odet' is listed whole: pere-odet' has no reading of det' alone.
        cls_ = 25;
        // The reading gives denut, and the prefix is added later: nadet' becomes nadenut.
        F(r, 0) = Less2() + "nut";
    } else if (Listed("<zaržavet'><proržavet'><ržavet'><vyzdorovet'><opostylet'><oprotivet'><prozret'>"_cp)) {
        // Two presents: the regular Less2 plus "űt" form first, the -ât form second.
        cls_ = 2;
        F(r, 0) = Less2() + "űt"_cp.str();
        F(r, 1) = Less3() + "ât"_cp.str();
    } else if (Listed(kLB1)) {
        cls_ = 31;
        F(r, 0) = Less3() + "ât"_cp.str();
    } else if (ReadingPairValue("bolet'=bolât,koptet'=koptât,zret'=zreűt"_cp, r, 0, true)) {
        cls_ = 31;
        ReadingPairValue("bolet'=boleűt,koptet'=kopteűt,zret'=zrât"_cp, r, 1, false);
    } else if (Listed("<hotet'>")) {
        cls_ = 33;
        F(r, 0) = "hotât"_cp;
    } else {
        // The default for -et' is regular class 2, as in umet' becoming umeűt.
        cls_ = 2;
        F(r, 0) = Less2() + "űt"_cp.str();
    }
    return true;
}

bool VerbBuilder::BlockB_It() {
    if (!WvEnds("it'")) return false;
    const int r = rusverb::pr6;
    std::string v;
    if (Listed("<počit'><gnit'>"_cp)) {
        cls_ = 3;
        // For example, gnit' gives gn plus iűt, which is gniűt.
        F(r, 0) = Less3() + "iűt"_cp.str();
    } else if (Listed("<zašibit'><otšibit'><podšibit'><perešibit'><ušibit'>"_cp) ||
               PrefListed("<šibit'>"_cp)) {
        cls_ = 22;
        // The stress mark is kept: "it'" becomes "ut" and "ít'" becomes "út".
        ReplaceReadingEnding("it'=ut,ít'=út"_cp, r, 0);
    } else if (WvListed("<vbit'><izbit'><obbit'><otbit'><podbit'><razbit'><sbit'>")) {
        cls_ = 5;
        // Replaced on wv_, so the o joins the prefix: razbit' gives razob'űt.
        WvReplace("bit'=ob'űt"_cp, r, 0);
    } else if (WvListed("<vvit'><vzvit'><nadvit'><obvit'><razvit'><svit'>")) {
        cls_ = 5;
        WvReplace("vit'=ov'űt"_cp, r, 0);
    } else if (WvListed("<vlit'><oblit'><otlit'><podlit'><razlit'><slit'>")) {
        cls_ = 5;
        WvReplace("lit'=ol'űt"_cp, r, 0);
    } else if (WvListed("<otpit'><spit'>")) {
        cls_ = 5;
        WvReplace("pit'=op'űt"_cp, r, 0);
    } else if (WvListed("<všit'><nadšit'><obšit'><otšit'><podšit'><sšit'>"_cp)) {
        cls_ = 5;
        WvReplace("šit'=oš'űt"_cp, r, 0);
    } else if (ValueFromPairsRu(wv_, "raspit'=razop'űt,rasšit'=razoš'űt"_cp, v, true)) {
        cls_ = 5;
        F(r, 0) = v;
    } else if (Listed("<bit'><vit'><lit'><pit'><šit'>"_cp)) {
        // After the compounds that insert o (razob'ût, sol'ût): their prefixes
        // also split off a reading bit', lit' …, which would win otherwise.
        cls_ = 5;
        // For example, bit' gives b plus 'űt, which is b'űt.
        F(r, 0) = Less3() + "'űt"_cp.str();
    } else if (Listed("<brit'>")) {
        cls_ = 5;
        // For example, brit' gives breűt.
        F(r, 0) = Less3() + "eűt"_cp.str();
    } else if (Listed("<žit'>"_cp)) {
        cls_ = 24;
        // For example, žit' gives živut.
        ReplaceReadingEnding("it'=ivut,ít'=ivút"_cp, r, 0);
    } else if (Listed("<ziždit'><zybit'><čtit'>"_cp)) {
        cls_ = 33;
        ReadingPairValue("ziždit'=ziždut,zybit'=zyblűt,čtit'=čtut"_cp, r, 0, false);
        ReadingPairValue("čtit'=čtât"_cp, r, 1, false);
    } else {
        cls_ = 30;
        // The class 30 default. After š, ž or č the present is -at, as in učit' becoming učat.
        // Otherwise Less3 takes -ât, as in hodit' becoming hodât.
        if (EndsWithAfterSetRu(wv_, HushingBeforeIt(), "it'", true))
            ReplaceReadingEnding("it'=at,ít'=át"_cp, r, 0);
        else
            F(r, 0) = Less3() + "ât"_cp.str();
    }
    return true;
}

// The groups from -yt' on.
bool VerbBuilder::BlockB_Rest() {
    const int r = rusverb::pr6;
    // For example, myt' gives moűt, plyt' gives plyvut and styt' gives stynut. The default byt'
    // gives b plus udut, which is budut.
    if (WvEnds("yt'")) {
        if (Listed("<vyt'><kryt'><myt'><nyt'><ryt'>")) {
            cls_ = 5;
            F(r, 0) = Less3() + "oűt"_cp.str();
        } else if (Listed("<plyt'><slyt'>")) {
            cls_ = 24;
            F(r, 0) = Less3() + "yvut";
        } else if (Listed("<styt'>")) {
            // stynut, ostynut, zastynut: the present in -n- of stynut'.
            cls_ = 25;
            F(r, 0) = Less2() + "nut";
        } else {
            cls_ = 33;
            F(r, 0) = Less3() + "udut";
        }
    } else if (WvEnds("nut'")) {
        // Built from wv_, so the prefix stays: gasnut' gives gasnu plus t, which is gasnut. The
        // tests below set only the class.
        F(r, 0) = CutEnd(wv_, 2) + "t";
        // A compound stressed on -nút' keeps -nu- in the past (otdohnút': otdohnúl),
        // though its root is listed; a listed word itself keeps its class.
        if (EndsWithText(wv_, "nút'"_cp, true) && !WvListed(kLB2) && !WvListed("<bleknut'><mâknut'>"_cp))
            cls_ = 7;
        else if (Listed(kLB2) || WvEndsAny("torgnut',vergnut'"))
            cls_ = 8;
        else if (Listed("<bleknut'><mâknut'>"_cp))
            cls_ = 9;
        else if (Listed("<volgnut'><gorknut'><drâhnut'><tusknut'>"_cp))
            cls_ = 10;
        else if (Listed("<brűzgnut'><buhnut'><volgnut'><gorknut'><gruznut'><žolknut'><obrydnut'><podvignut'>"
                        "<skliznut'>"_cp))
            cls_ = 11;
        else if (Listed(kLB3) || PrefListed("<stignut'><vyknut'><dvignut'>"))
            cls_ = 12;
        else
            cls_ = 7;
    } else if (WvEnds("ut'")) {
        // The listed verbs take Less2 plus "űt". The other -ut' verbs take Less2 plus "et".
        cls_ = 4;
        if (Listed("<odet'-obut'><dut'><obut'><razut'><učut'>"_cp))
            F(r, 0) = Less2() + "űt"_cp.str();
        else
            F(r, 0) = Less2() + "et";
    } else if (WvEnds("ot'")) {
        // Both branches replace -ot' with űt; the listed branch only adds molot', which gives
        // melűt.
        cls_ = 17;
        if (Listed("<borot'><kolot'><polot'><porot'><molot'>"))
            ReplaceReadingEnding("molot'=melűt,ot'=űt"_cp, r, 0);
        else
            ReplaceReadingEnding("ot'=űt"_cp, r, 0);
    } else if (WvEnds("st'")) {
        // Every -čest' verb enters this branch through the WvEnds test, even when unlisted.
        if (Listed("<klast'><krast'><past'><prâst'><sest'><čest'><sčest'><rasčest'><občest'><vyčest'><učest'>"
                   "<začest'>"
                   "<načest'><počest'><predpočest'><dočest'><perečest'><pročest'>"_cp) ||
            WvEnds("čest'"_cp)) {
            cls_ = 23;
            // The prefix takes an o: sčest' gives sočtut, and rasčest' gives razočtut.
            if (WvListed("<rasčest'><občest'><sčest'>"_cp))
                WvReplace("rasčest'=razočtut,čest'=očtut"_cp, r, 0);
            else if (Listed("<čest'>"_cp))
                ReplaceReadingEnding("čest'=čtut"_cp, r, 0);
            else if (Listed("<sest'>"))
                ReplaceReadingEnding("sest'=sâdut"_cp, r, 0);
            else if (Listed("<klast'><past'><krast'><prâst'>"_cp))
                ReplaceReadingEnding("st'=dut", r, 0);
            else
                ReplaceReadingEnding("sest'=sâdut,čest'=čtut"_cp, r, 0);
        } else if (Listed("<klâst'>"_cp)) {
            cls_ = 25;
            ReplaceReadingEnding("âst'=ânut"_cp, r, 0);
        } else {
            cls_ = 33;
            // For example, est' gives e plus dât, which is edât.
            F(r, 0) = Less3() + "dât"_cp.str();
        }
    } else if (WvEnds("zt'")) {
        cls_ = 20;
        // For example, gryzt' gives gryzut.
        F(r, 0) = Less2() + "ut";
    } else if (WvEnds("č'"_cp)) {
        cls_ = 19;
        if (WvListed("<izžeč'><obžeč'><otžeč'><podžeč'><razžeč'><sžeč'>"_cp)) {
            // The prefix takes an o: sžeč' gives sožgut.
            WvReplace("žeč'=ožgut"_cp, r, 0);
        } else if (ReadingPairValue("žeč'=žgut,toloč'=tolkut,obleč'=oblekut,vleč'=vlekut,leč'=lâgut"_cp, r, 0,
                                    true)) {
        } else if (Listed("<voloč'><peč'><izreč'><nareč'><obreč'><zareč'><otreč'><seč'><teč'>"_cp) ||
                   PrefListed("<reč'>"_cp)) {
            // For example, peč' gives pekut. The default below turns č' into gut, so moč' gives
            // mogut.
            ReplaceReadingEnding("č'=kut"_cp, r, 0);
        } else {
            ReplaceReadingEnding("č'=gut"_cp, r, 0);
        }
    } else if (WvEnds("ti")) {
        if (Listed("<vezti><nesti><pasti><gresti><pogresti><lezti><polzti><skresti><trâsti>"_cp)) {
            cls_ = 20;
            // Whole words are listed ahead of the bare endings zti and sti. For example, vezti
            // gives vezut and nesti gives nesut.
            ReplaceReadingEnding(
                "pogresti=pogrebut,gresti=grebut,skresti=skrebut,nesti=nesut,pasti=pasut,zti=zut,"
                "sti=sut",
                r, 0);
        } else if (Listed("<blűsti><bresti><vesti><gnesti><obresti><mesti><plesti><rassvesti><cvesti><rasti>"
                          "<gusti><grâsti><mâsti>"_cp)) {
            cls_ = 23;
            if (Listed("<rasti>"))
                F(r, 0) = "rastut";
            else if (Listed("<gnesti><obresti><mesti><plesti><rassvesti><cvesti><mâsti>"_cp))
                ReplaceReadingEnding("sti=tut", r, 0);
            else if (Listed("<blűsti><bresti><vesti><gusti><grâsti>"_cp))
                ReplaceReadingEnding("sti=dut", r, 0);
            else
                ReplaceReadingEnding("sti=tut", r, 0);
        } else if (WvListed("<idti>")) {
            cls_ = 33;
            F(r, 0) = "idut";
        } else if (WvListed("<prijti>")) {
            cls_ = 33;
            F(r, 0) = "pridut";
            F(r, 1) = "prijdut";
        } else {
            cls_ = 33;
            // For example, najti gives naj plus dut, which is najdut.
            F(r, 0) = Less2() + "dut";
        }
    } else {
        return false; // no known ending: class 0, no present
    }
    return true;
}

// ---------------------------------------------------------------------------
// Step 4: stress type

int VerbBuilder::StressStage1() {
    // Each stage returns a stress type or 0. StressType asks them in order and keeps the first
    // non-zero answer, so an earlier stage's exception overrides every later rule. All stages read
    // cls_, so ThirdPersonPlural must run first.
    if (cls_ == 1) return 1;
    // plakat', prâtat', rezat', mazat' keep the stem stress too: plač', prâč', rež', maž'.
    if (cls_ == 13 &&
        Listed("<bryzgat'><dvigat'><kapat'><klikat'><krapat'><kudahtat'><murlykat'><mykat'>"
               "<pryskat'><ryskat'><tykat'><hnykat'><pyhat'><plakat'><prâtat'><rezat'><mazat'>"_cp))
        return 1;
    if (cls_ == 31 && Listed("<videt'><obidet'><zaviset'><nenavidet'>")) return 1;
    if (cls_ == 32 && Listed("<slyšat'>"_cp)) return 1;
    // byt' and its compounds (class 33) keep stage 1.
    if (cls_ == 33 && WvEnds("byt'")) return 1;
    return 0;
}

int VerbBuilder::StressStage2() {
    if (cls_ == 5 && WvEnds("et'")) return 2;
    if (cls_ == 6 && Listed("<kovat'><blevat'><ževat'><klevat'><plevat'><osnovat'><snovat'><sovat'>"_cp))
        return 2;
    // Class 7 verbs also get stress type 2 when wv_ has a single syllable, counted with the same 9
    // as in SplitVerbPrefixes.
    if (cls_ == 7 &&
        (Listed(kLS1) || PrefListed("<vernut'><pahnut'><stegnut'>") || CountSyllables(wv_, 9) == 1))
        return 2;
    if (cls_ == 13 && Listed("<stlat'>")) return 2;
    if (cls_ == 14 && Listed("<smeât'><osmeât'><vopiât'>"_cp)) return 2;
    if (cls_ == 15 && !Listed("<žaždat'><stonat'>"_cp)) return 2;
    // These classes get stress type 2 with no further test.
    if (cls_ == 16 || cls_ == 18 || cls_ == 21 || cls_ == 22 || cls_ == 24 || cls_ == 26) return 2;
    if (cls_ == 19 && Listed("<strič'>"_cp)) return 2;
    if (cls_ == 20 && Listed("<gryzt'>")) return 2;
    if (cls_ == 23 && Listed("<krast'><klast'><past'><prâst'>"_cp)) return 2;
    if (cls_ == 25 && Listed("<klâst'>"_cp)) return 2;
    if (cls_ == 27 && !WvEnds("čat'"_cp)) return 2;
    if (cls_ == 28 &&
        (Listed("<žat'>"_cp) ||
         WvListed("<donât'><zanât'><nanât'><perezanât'><ponât'><pronât'><perenât'><prizanât'><unât'>"_cp)))
        return 2;
    if (cls_ == 33 && WvEndsAny("bežat',čtit',est'"_cp)) return 2;
    if (cls_ == 30 &&
        (Listed(kLS2) || PrefListed("<veršit'><vâzit'><vratit'><gradit'><klűčit'><lučit'><obrazit'>"
                                    "<razit'><sobit'>"_cp))) {
        // Only this branch sets endStress_; it marks the kLS2 type-2 verbs of class 30.
        endStress_ = true;
        return 2;
    }
    // smotret' and terpet' are left out here so that stage 3 gives them type 3.
    if (cls_ == 31 && !Listed("<smotret'><terpet'>")) return 2;
    return 0;
}

int VerbBuilder::StressStage3() {
    if (cls_ == 7 && Listed("<tonut'><obmanut'><tânut'><minut'>"_cp)) return 3;
    // Class 13 goes to type 3 unless stage 1 or 2 has already decided, and except alkat', kolebat'
    // and kolyhat'.
    if (cls_ == 13 && !Listed("<alkat'><kolebat'><kolyhat'>")) return 3;
    if (cls_ == 17) return 3;
    // The hard sign of iz"jat' and its kin is written "$".
    if (cls_ == 28 && Listed("<iz$ât'><ob$ât'><ot$ât'><pod$ât'><raz$ât'>"_cp)) return 3;
    if (cls_ == 31 && Listed("<smotret'><terpet'>")) return 3;
    if (cls_ == 32 && Listed("<deržat'><soderžat'><dyšat'>"_cp)) return 3;
    if (cls_ == 30 &&
        (Listed(kLS3) || PrefListed("<vodit'><kusit'><ložit'><lučit'><manit'><cepit'><menit'><ronit'>"
                                    "<prosit'><sadit'><skočit'><strelit'>"_cp)))
        return 3;
    // This test takes any class, so it must stay last in the stage.
    if (Listed(kLS4) || PrefListed("<slonit'><mestit'><razit'>")) return 3;
    return 0;
}

int VerbBuilder::StressStage4() {
    // Class 19 verbs other than strič', leč' and moč' get type 4. StressStage2 has already given
    // strič' type 2, and leč' and moč' go on to stage 5.
    if (cls_ == 19 && !Listed("<strič'><leč'><moč'>"_cp)) return 4;
    if (cls_ == 20 && WvEnds("ti")) return 4;
    if (cls_ == 23 && WvEndsAny("čest',ti"_cp)) return 4;
    if (cls_ == 33 && (WvListed("<idti>") || WvEnds("jti"))) return 4;
    return 0;
}

int VerbBuilder::StressStage5() {
    // vleč' is excluded; its reading leč' would match the list.
    if (cls_ == 19 && Listed("<moč'><leč'>"_cp) && !Listed("<vleč'>"_cp)) return 5;
    return 0;
}

int VerbBuilder::StressStage6() {
    // Stage 6 is the last fallback. Class 32 verbs not caught earlier get 2, and so do class 30 or
    // 31 verbs marked -ít', without endStress_.
    if (cls_ == 32) return 2;
    if ((cls_ == 30 || cls_ == 31) && EndsWithText(wv_, "ít'"_cp, true)) return 2;
    return 0;
}

void VerbBuilder::StressType() {
    // udarit' is not a compound of darit': its stress stays on the stem (udár', udáriš').
    if (cls_ == 30 && WvEnds("udarit'")) return;
    // The stages run in order and the first non-zero result is kept; if all six return 0, stress_
    // stays 0.
    stress_ = StressStage1();
    if (stress_ == 0) stress_ = StressStage2();
    if (stress_ == 0) stress_ = StressStage3();
    if (stress_ == 0) stress_ = StressStage4();
    if (stress_ == 0) stress_ = StressStage5();
    if (stress_ == 0) stress_ = StressStage6();
}

} // namespace pramik2::rusverb_detail
