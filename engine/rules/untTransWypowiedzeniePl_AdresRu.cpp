// SPDX-License-Identifier: GPL-3.0-or-later
// Whom a Russian вы speaks to, for a Polish target.
//
// Russian says вы to one person politely and to several people alike; Polish
// tells them apart: one man is Pan, one woman Pani, each with a verb of the
// third person singular, and several people wy (or Państwo in formal
// speech). Unless the user fixed one rendering, the sentence decides: a
// name with a feminine or masculine patronymic, пан/пани, the word for the
// person spoken to, a singular adjective after вы, or a sign of several
// people (вы все, кто из вас, Ребята, …). With no sign at all one person is
// meant, and Pan is the form that does not presume.
#include "engine/rules/RegulyOsob.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The values of the RuZaimekVy setting the choice gives.
constexpr int kWy = 0;
constexpr int kPan = 2;
constexpr int kPani = 3;
constexpr int kPanstwo = 6;

bool TextEndsWith(std::string_view text, std::string_view tail) {
    return text.size() > tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace

bool TZapytaniaPl::PoliteAddressFixedByUser() {
    const int v = WordList.Context().Settings.RuZaimekVy;
    return v >= 2 && v <= kLastFixedVy;
}

int TZapytaniaPl::VyChoice() {
    const int setting = WordList.Context().Settings.RuZaimekVy;
    if (setting <= kLastFixedVy) return setting;
    // In a program's help вы is the reader, whom Polish help addresses in the
    // second person singular: that is made of the plural, not of Pan.
    if (WordList.SoftwareText) return kWy;
    if (vyChoice_ < 0) vyChoice_ = ChooseVyFromSentence();
    return vyChoice_;
}

// A patronymic: feminine -овна/-евна/-ична, masculine -ович/-евич/-ич after
// a name. 3 for a woman's, 1 for a man's, 0 for another word.
int TZapytaniaPl::PatronymicGender(int k) {
    if (!ValidWord(k) || !ValidWord(k - 1) || !Word(k - 1).HasFlag(wf::FirstName)) return 0;
    const std::string& t = Word(k).Text;
    // The word's text may carry the stem of the father's name (петрёвна).
    if (TextEndsWith(t, "vna") || TextEndsWith(t, "čna"_cp.view())) return 3;
    if (TextEndsWith(t, "vič"_cp.view()) || TextEndsWith(t, "ič"_cp.view())) return 1;
    return 0;
}

int TZapytaniaPl::ChooseVyFromSentence() {
    // The person or people spoken to, as Russian names them.
    static const std::string kSeveral =
        "<rebâta><rebâtki><deti><druz'â><kollegi><gospoda><tovarišči><devočki><mal'čiki><studenty>"
        "<passažiry><roditeli><damy><klienty><pokupateli><zriteli><slušateli><sosedi><učeniki><vse>"
        "<uvažaemye><dorogie><milye>"_cp;
    static const std::string kFormalSeveral = "<gospoda><damy><uvažaemye><passažiry><klienty><pokupateli>"_cp;
    static const std::string kWoman = "<pani><gospoža><devuška><madam><uvažaemaâ><dorogaâ><sudarynâ>"_cp;
    static const std::string kMan = "<pan><gospodin><uvažaemyj><molodoj><sudar'>"_cp;
    static const std::string kPolite = "<vy><vas><vam><vami>";
    const int n = WordList.Count();
    int gender = 0;
    for (int k = 0; k < n; ++k) {
        // вы все, вас всех, вы оба, кто из вас, каждый из вас, вы с женой.
        if (WordIn(k, kPolite, kAnyForm)) {
            if (WordIn(k + 1,
                       "<vse><vseh><vsem><vsemi><oba><obe><dvoe><troe><vdvoëm><vdvoem><vtroëm><vtroem>"_cp,
                       kAnyForm) ||
                WordIn(k - 1, "<vse><vseh><vsem><vsemi>", kAnyForm) || WordIs(k - 1, "iz", kAnyForm) ||
                (WordIs(k, "vy", kAnyForm) && WordIs(k + 1, "s", kAnyForm)))
                return kWy;
        }
        // The words that name the person spoken to stand before a comma or
        // an exclamation mark, at the start, or after a comma at the end.
        const bool address = (k == 0 || (ValidWord(k - 1) && Word(k - 1).Text == ",")) ||
                             (ValidWord(k + 1) && (Word(k + 1).Text == "," || Word(k + 1).Text == "!"));
        if (k == 0 && WordIn(k, kSeveral, kAnyForm) && !WordIs(k, "vse", kAnyForm) && ValidWord(k + 1) &&
            (Word(k + 1).Text == "," || Word(k + 1).Text == "!" || ClassIs(k + 1, kClassNoun)))
            return WordIn(k, kFormalSeveral, kAnyForm) ? kPanstwo : kWy;
        // …, ребята!: the final mark may be no word of the list.
        if (address && WordIn(k, kSeveral, kAnyForm) && !WordIs(k, "vse", kAnyForm) &&
            (ValidWord(k + 1) ? Word(k + 1).Text == "," || Word(k + 1).Text == "!"
                              : k > 0 && Word(k - 1).Text == ","))
            return WordIn(k, kFormalSeveral, kAnyForm) ? kPanstwo : kWy;
        if (gender == 0) {
            if (WordIn(k, kWoman, kAnyForm))
                gender = 3;
            else if (WordIn(k, kMan, kAnyForm))
                gender = 1;
            else
                gender = PatronymicGender(k);
            // Анна, вы …: a woman's or a man's name said to its bearer; one
            // that ends a clause of its own is no address (Если увидите
            // Анну, передайте …).
            if (gender == 0 && (k == 0 || Word(k - 1).Text == ",") && ValidWord(k + 1) &&
                Word(k + 1).Text == ",") {
                if (Word(k).HasFlag(wf::FemaleFirstName))
                    gender = 3;
                else if (Word(k).HasFlag(wf::MaleFirstName))
                    gender = 1;
            }
        }
    }
    if (gender == 3) return kPani;
    if (gender == 1) return kPan;
    // Only ваш, with nobody addressed by вы (в вашем городе, в вашем
    // отделе): the people of a place or a firm, several.
    bool pronoun = false, possessive = false;
    for (int k = 0; k < n; ++k) {
        if (WordIn(k, kPolite, kAnyForm)) pronoun = true;
        if (Word(k).Lemma == "vaš"_cp.view()) possessive = true;
    }
    if (possessive && !pronoun) return kWy;
    // Где у вас лежат полотенца?: у вас beside a verb of its own is the
    // home or the firm of the people spoken to; у вас есть stays a
    // possession of one person.
    bool other = false;
    int at = -1;
    for (int k = 0; k < n; ++k) {
        if (WordIn(k, "<vy><vam><vami>", kAnyForm)) other = true;
        if (WordIs(k, "vas", kAnyForm) && WordIs(k - 1, "u", kAnyForm)) at = k;
    }
    if (at >= 0 && !other) {
        const int v = FindClauseVerb(at);
        if (v >= 0 && IsFiniteVerb(v) && Word(v).Lemma != "byt'"_cp.view()) return kWy;
    }
    // вы такая добрая, вы уверена: a singular adjective tells the gender.
    for (int k = 0; k < n; ++k) {
        if (!WordIs(k, "vy", kAnyForm)) continue;
        for (int a = k + 1; a <= k + 3 && a < n; ++a) {
            if (!ClassIs(a, kClassAdjective)) continue;
            const std::string& t = Word(a).Text;
            if (TextEndsWith(t, "aâ"_cp.view())) return kPani;
            break;
        }
    }
    return kPan;
}

// Polish puts the polite noun after its verb: "Nie wie Pan", "Jeśli zapomniał
// Pan hasła", "zobaczy Pan". A question without a question word opens with
// "czy" ("Czy był Pan już w Krakowie?"), and the polite "вы не могли бы"
// asks without the negation ("Czy mógłby Pan …?").
void TRegulyOsob::PlacePoliteSubjectAfterVerb() {
    const int choice = VyChoice();
    if (choice < 2) return;
    static const std::string kQuestionWords =
        "<kto><čto><gde><kuda><kogda><kak><počemu><začem><skol'ko><kakoj><kakaâ><kakoe><kakie><čej><otkuda>"
        "<kotoryj><kotoraâ><kotoroe><li><razve><neuželi><kakih><kakuű><kogo><čego><komu><čem>"_cp;
    const std::string polite = PoliteNounOfVy(choice);
    // The question starts after the words said before a comma (Простите,
    // вы …; Ирина Петровна, вы …); whether it asks with a word of its own.
    auto questionStart = [&](int i, bool& asks) {
        int open = i;
        while (open > 0 && !WordIs(open - 1, ",")) --open;
        asks = false;
        for (int k = open; k <= ClauseEnd(i) && ValidWord(k); ++k)
            if (WordIn(k, kQuestionWords, kAnyForm) || ClassIs(k, kClassConjunction)) asks = true;
        return open;
    };
    bool questionDone = false;
    for (int i = 0; i < WordList.Count(); ++i) {
        // у вас есть made the owner the subject of mieć (Czy ma Pan …?),
        // Вам нужно made the dative the subject of musieć (Musi Pan oddać).
        const bool owner =
            WordEquals(i, "vy") && ((WordIs(i - 1, "u", kAnyForm) && !Word(i - 1).Emitted &&
                                     WordIs(i + 1, "est'"_cp, kAnyForm) && Word(i + 1).Emitted) ||
                                    (WordIn(i + 1, "<nužno><nado1><neobhodimo>"_cp, kAnyForm) &&
                                     HasFlag(i + 1, wf::ForcedEquivalent)));
        if (!(WordEquals(i, "vy") || WordEquals(i, "vy0")) || !Word(i).Emitted ||
            !(GroupTypeIs(i, gt::Subject) || owner))
            continue;
        int v = owner ? i + 1 : FindClauseVerb(i);
        if (v <= i || !InVerbGroup(v) || !(owner || IsFiniteVerb(v)) || !Word(v).Emitted) continue;
        // Only adverbs and the negation stand between: anything else (an
        // object before its verb) keeps the written order.
        bool plain = true;
        for (int k = i + 1; k < v && plain; ++k)
            plain = !Word(k).Emitted || ClassIs(k, kClassAdverb) || WordIs(k, "ne", kAnyForm) ||
                    WordIs(k, "sebâ"_cp, kAnyForm) || WordIs(k, "by", kAnyForm) || WordIs(k, "ne1", kAnyForm);
        if (!plain) continue;
        // Adverbs of their own between the polite noun and its verb keep it
        // before them, as Polish says it (Czy Pan tu mieszka?, Pan dobrze mówi
        // po polsku, Dlaczego Pan tak się denerwuje?); уже and ещё have their
        // own place after it below, себя is the clitic się that the polite noun
        // follows (Jak się Pan czuje?).
        // уже and ещё before a verb that closes the question keep it too
        // (Czy Pan już wybrał?).
        const bool closes = !ValidWord(v + 1) || WordIn(v + 1, "<.><?><!>");
        bool adverbs = false;
        int sebya = -1;
        for (int k = i + 1; k < v; ++k) {
            if (!Word(k).Emitted) continue;
            if (WordIs(k, "sebâ"_cp, kAnyForm))
                sebya = k;
            else if (ClassIs(k, kClassAdverb) && !WordIn(k, "<ne><ne1><by>"_cp, kAnyForm) &&
                     (closes || !WordIn(k, "<uže><eşë><eşe>"_cp, kAnyForm)))
                adverbs = true;
        }
        // The future said with będzie and an infinitive in one word keeps the
        // polite noun before it (Co Pan będzie pić?, Czy Pan będzie płacić
        // kartą?), not after the infinitive.
        const bool compoundFuture = (WordEquals(v, "byt'"_cp) && CategoryIs(v + 1, cat::Infinitive)) ||
                                    (v - 1 > i && WordEquals(v - 1, "byt'"_cp) && !Word(v - 1).Emitted);
        if ((adverbs || compoundFuture) && !owner) {
            if (SourceText.find('?') != std::string::npos && ClauseStart(i) <= i && !questionDone) {
                questionDone = true;
                bool asks = false;
                const int open = questionStart(i, asks);
                if (!asks && open == i) {
                    Word(i).TextBefore = "czy " + Word(i).TextBefore;
                    Word(i).CapitalisedSource = false;
                }
            }
            continue;
        }
        if (sebya >= 0 && sebya + 1 == v) {
            Word(i).Emitted = false;
            Word(sebya).TextAfter = " " + polite + Word(sebya).TextAfter;
            if (Word(i).SentenceStart || i == 0) Word(sebya).CapitalisedSource = true;
            continue;
        }
        TCustomWypSlowo& subject = Word(i);
        subject.Emitted = false;
        // An unstressed pronoun after the verb comes before the polite noun
        // (czy mogłaby mi Pani pomóc): the noun follows the verb's clitics.
        int after = v;
        const int c = WordIs(v + 1, "by", kAnyForm) ? v + 2 : v + 1;
        if (ValidWord(c) && Word(c).Emitted && ClassIs(c, kClassPronoun) &&
            WordIn(c, "<mne><tebe><emu><ej><nam><nas><im><ego>"_cp, kAnyForm))
            after = c;
        TCustomWypSlowo& verb = Word(after);
        verb.TextAfter = " " + polite + verb.TextAfter;
        // Платить будете картой?: the infinitive of the future follows będzie
        // and the polite noun (Czy będzie Pan płacić kartą?).
        if (after == v && WordEquals(v, "byt'"_cp) && i > 0 && CategoryIs(i - 1, cat::Infinitive) &&
            (i == 1 || WordIs(i - 2, ","))) {
            const bool opened = Word(i - 1).CapitalisedSource;
            WordList.MoveWord(i - 1, v + 1);
            --i;
            --v;
            after = v;
            Word(v + 1).CapitalisedSource = false;
            if (opened) Word(v).CapitalisedSource = true;
        }
        // The sentence's capital goes to whatever now opens it.
        const int first = std::max(0, ClauseStart(i));
        if (subject.SentenceStart || i == 0) {
            for (int k = i + 1; k < WordList.Count(); ++k)
                if (Word(k).Emitted) {
                    Word(k).CapitalisedSource = true;
                    break;
                }
        }
        if (questionDone || SourceText.find('?') == std::string::npos || first > i) continue;
        questionDone = true;
        bool asks = false;
        int open = questionStart(i, asks);
        if (asks) continue;
        // вы не могли бы: a request, not a doubt.
        if (WordIs(v - 1, "ne", kAnyForm) || WordIs(v - 1, "ne1", kAnyForm)) {
            if (Word(v).Lemma != "moč'"_cp.view() || !WordIs(v + 1, "by", kAnyForm)) continue;
            Word(v - 1).Emitted = false;
        }
        while (ValidWord(open + 1) && !Word(open).Emitted) ++open;
        TCustomWypSlowo& w = Word(open);
        w.TextBefore = "czy " + w.TextBefore;
        w.CapitalisedSource = false;
        // уже, ещё before the verb follow the polite noun in the question
        // when more follows (Czy był Pan już w Krakowie?, but Czy już
        // wybrał Pan?).
        const bool more = after + 1 <= ClauseEnd(after) && ValidWord(after + 1);
        for (int k = v - 1; more && k > i; --k) {
            if (!Word(k).Emitted || !WordIn(k, "<uže><eşë><eşe>"_cp, kAnyForm)) continue;
            if (k == open) {
                Word(k + 1).TextBefore = w.TextBefore + Word(k + 1).TextBefore;
                w.TextBefore.clear();
            }
            Word(k).CapitalisedSource = false;
            WordList.MoveWord(k, after + 1);
            --v;
            --after;
        }
    }
}

// A question that opens with the polite вы and has no verb of its own (Вы в
// отпуске?, Вы здесь по работе?) gets the Polish copula from the copula pass
// and asks with "czy" (Czy Pan jest na urlopie?).
void TRegulyOsob::AskVerblessPoliteQuestions() {
    if (VyChoice() < 2 || SourceText.find('?') == std::string::npos) return;
    static const std::string kQuestionWords =
        "<kto><čto><gde><kuda><kogda><kak><počemu><začem><skol'ko><kakoj><kakaâ><kakoe><kakie><čej><otkuda>"
        "<kotoryj><kotoraâ><kotoroe><li><razve><neuželi><kakih><kakuű><kogo><čego><komu><čem>"_cp;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordEquals(i, "vy") || !Word(i).Emitted || !Word(i).TextBefore.empty()) continue;
        int open = i;
        while (open > 0 && !WordIs(open - 1, ",")) --open;
        if (open != i) continue;
        bool asks = false, copula = false;
        for (int k = open; ValidWord(k) && !WordIn(k, "<,><.><!><?>"); ++k) {
            if (WordIn(k, kQuestionWords, kAnyForm) || IsFiniteVerb(k) || CategoryIs(k, cat::Infinitive))
                asks = true;
            copula = copula || !Word(k).InsertedBefore.empty() ||
                     (IsNounGroupStart(k) && !Word(k).Group()->BeforeTexts.empty());
        }
        if (asks || !copula) continue;
        Word(i).TextBefore = "czy " + Word(i).TextBefore;
        Word(i).CapitalisedSource = false;
        return;
    }
}

// The copula put in after the polite noun (Вы здесь в отпуске?, Вы сегодня
// заняты?) goes before it, as a verb does: "Czy jest Pan tu na urlopie?",
// "Jest Pani dzisiaj zajęta". What opened the sentence before the noun
// ("czy") opens it before the copula.
void TRegulyOsob::PlacePoliteSubjectAfterCopula() {
    const int choice = VyChoice();
    if (choice < 2) return;
    static const std::string kCopulas = "<jest><są><był><była><byli><były><będzie><będą>"_cp;
    const std::string polite = PoliteNounOfVy(choice);
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!(WordEquals(i, "vy") || WordEquals(i, "vy0")) || !Word(i).Emitted || !IsOneWordGroup(i))
            continue;
        // А вы …?: the polite noun set against someone keeps its place
        // (A Pan jest żonaty?), and so it does after если, когда, что (Jeśli
        // Pan jest gotowy).
        if (WordIs(i - 1, "a", kAnyForm) || ClassIs(i - 1, kClassConjunction)) continue;
        int j = i + 1;
        while (ValidWord(j) && !Word(j).Emitted && Word(j).InsertedBefore.empty()) ++j;
        if (!ValidWord(j)) continue;
        std::string* copula = nullptr;
        if (!Word(j).InsertedBefore.empty())
            copula = &Word(j).InsertedBefore;
        else if (Word(j).Emitted && IsNounGroupStart(j) && !Word(j).Group()->BeforeTexts.empty())
            copula = &Word(j).Group()->BeforeTexts.front();
        if (copula == nullptr) continue;
        const std::size_t end = copula->find(' ');
        const std::string first = copula->substr(0, end);
        if (!InAngleList(first, kCopulas, true, false)) continue;
        TCustomWypSlowo& vy = Word(i);
        std::string text =
            vy.TextBefore + first + " " + polite + (end == std::string::npos ? "" : copula->substr(end));
        if (vy.SentenceStart || WordList.OpensSentence(i)) text = CapitalizeWord(text, false);
        *copula = text;
        vy.TextBefore.clear();
        vy.Emitted = false;
    }
}

// The polite noun a rendering of "vy" gives, as written (Pan, Pani …).
std::string TZapytaniaPl::PoliteNounOfVy(int choice) {
    static const std::string kNouns[] = {"Pan", "Pani", "Panowie", "Panie", "Państwo"_cp};
    return kNouns[choice < 2 ? 0 : choice > 6 ? 4 : choice - 2];
}

namespace {

// The vocative of a Russian first name as Polish writes it in address
// (Irina: Irino, Iwan: Iwanie, Andriej: Andrieju, Piotr: Piotrze).
std::string PolishVocativeOfName(std::string name) {
    if (name.empty()) return name;
    // Polish writes -ия of a name as -ia (Мария: Maria, Mario).
    if (name.size() > 4 && name.ends_with("ija") &&
        std::string_view("aeiouy").find(name[name.size() - 4]) == std::string_view::npos)
        name.erase(name.size() - 2, 1);
    auto ends = [&](std::string_view t) { return TextEndsWith(name, t) || name == t; };
    if (ends("a")) return name.substr(0, name.size() - 1) + "o";
    if (ends("j") || ends("k") || ends("g") || ends("h") || ends("sz") || ends("cz") || ends("ż"_cp.view()))
        return name + "u";
    if (ends("r")) return name + "ze";
    if (ends("ł"_cp.view())) return name.substr(0, name.size() - 1) + "le";
    if (ends("t")) return name.substr(0, name.size() - 1) + "cie";
    if (ends("d")) return name.substr(0, name.size() - 1) + "dzie";
    if (ends("l")) return name + "u";
    return name + "ie";
}

} // namespace

// A first name alone said to its bearer before the clause spoken to him or
// her (Анна, вы придёте?; Иван, ты готов?; Ольга, садитесь) is in the
// vocative, after the polite noun where вы speaks to one person: Pani Anno,
// czy przyjdzie Pani?; Iwanie, jesteś gotowy?
bool TRegulyOsob::RenderFirstNameAddress(int k) {
    // The verb said to the person: an imperative or a second person.
    constexpr int kImperatives[] = {cat::Imperative2Sg,
                                    cat::Imperative2Pl,
                                    cat::Present2PlOrImperative,
                                    cat::Future2PlOrImperative,
                                    cat::Present2Sg,
                                    cat::Present2Pl,
                                    cat::Future2Sg,
                                    cat::Future2Pl};
    TCustomWypSlowo& name = Word(k);
    if (!name.HasFlag(wf::FirstName) || !(k == 0 || WordIs(k - 1, ",")) || !WordIs(k + 1, ",") ||
        !ValidWord(k + 2) || PatronymicGender(k + 1) != 0 || !name.Emitted)
        return false;
    bool spoken = WordIn(k + 2, "<vy><ty>", kAnyForm);
    for (int c : kImperatives) spoken = spoken || CategoryIs(k + 2, c);
    if (!spoken) return false;
    bool polite = !WordIn(k + 2, "<ty><ty0>", kAnyForm) && !CategoryIs(k + 2, cat::Imperative2Sg) &&
                  !CategoryIs(k + 2, cat::Present2Sg) && !CategoryIs(k + 2, cat::Future2Sg);
    for (int w = k + 2; w < WordList.Count(); ++w)
        polite = polite && !WordIn(w, "<ty><tebâ><tebe><toboj>"_cp, kAnyForm);
    polite = polite && VyChoice() >= 2;
    std::string text;
    CyrillicToTranscription(name.Text, true, text);
    text = PolishVocativeOfName(CapitalizeWord(text, true));
    if (polite) text = (VyChoice() == kPani || name.HasFlag(wf::FemaleFirstName) ? "Pani " : "Panie ") + text;
    name.NumberText = text;
    name.TargetLanguage = TargetLang();
    name.IncludeFlag(wf::ForcedEquivalent);
    return true;
}

// A first name and patronymic said to their bearer (Ирина Петровна, вы …;
// Уважаемый Иван Петрович!) are in Polish the polite noun with the first
// name in the vocative: Pani Irino, Panie Iwanie.
void TRegulyOsob::RenderNameAndPatronymicAddress() {
    const int n = WordList.Count();
    for (int k = 0; k + 1 < n; ++k) {
        // …, пан Новак?: the address takes the vocative panie. A surname
        // the dictionary lacks shows its capital only in its text.
        const TCustomWypSlowo& next = Word(k + 1);
        const bool named = next.CapitalisedSource || (next.NotFound && next.Text != LowerCase1250(next.Text));
        if (WordIn(k, "<pan><pani>", kAnyForm) && WordIs(k - 1, ",") && named &&
            (k + 2 >= n || ClassIs(k + 2, kClassNone))) {
            Word(k).NumberText = WordIs(k, "pan", kAnyForm) ? "panie" : "pani";
            Word(k).TargetLanguage = TargetLang();
            Word(k).IncludeFlag(wf::ForcedEquivalent);
            continue;
        }
        // Пани Анна, вы …; Пан Иван, садитесь: a first name said to its
        // bearer after пан or пани is in the vocative (Pani Anno, Panie
        // Iwanie). A surname stays as it is.
        // At the sentence's start пани may be an unknown capitalised word.
        const std::string polite = LowerCase1250(Word(k).Text);
        if ((polite == "pan" || polite == "pani") && (k == 0 || WordIs(k - 1, ",")) &&
            next.HasFlag(wf::FirstName) && PatronymicGender(k + 2) == 0 &&
            (k + 2 >= n || WordIs(k + 2, ",") || WordIs(k + 2, "!") || WordIs(k + 2, "?"))) {
            std::string name;
            CyrillicToTranscription(Word(k + 1).Text, true, name);
            const bool pan = polite == "pan";
            Word(k).NumberText =
                (pan ? "Panie " : "Pani ") + PolishVocativeOfName(CapitalizeWord(name, true));
            if (!Word(k).SentenceStart) Word(k).NumberText[0] = 'p';
            Word(k).TargetLanguage = TargetLang();
            Word(k).IncludeFlag(wf::ForcedEquivalent);
            Word(k + 1).Emitted = false;
            ++k;
            continue;
        }
        if (RenderFirstNameAddress(k)) continue;
        const int gender = PatronymicGender(k + 1);
        if (gender == 0) continue;
        const bool before =
            k == 0 || WordIs(k - 1, ",") ||
            WordIn(k - 1, "<uvažaemyj><uvažaemaâ><dorogoj><dorogaâ><zdravstvujte>"_cp, kAnyForm);
        const bool after = k + 2 >= n || WordIs(k + 2, ",") || WordIs(k + 2, "!") || WordIs(k + 2, "?") ||
                           WordIs(k + 2, ".") || ClassIs(k + 2, kClassNone);
        if (!before || !after) continue;
        std::string name;
        CyrillicToTranscription(Word(k).Text, true, name);
        name = CapitalizeWord(name, true);
        Word(k).NumberText = (gender == 3 ? "Pani " : "Panie ") + PolishVocativeOfName(name);
        // Closing a sentence after a comma, the address is written small
        // (Czy jest Pani zmęczona, pani Olgo?); a greeting keeps the capital
        // of a letter (Dzień dobry, Panie Andrieju!).
        if (WordIs(k - 1, ",") && k + 2 >= n && !Word(k).SentenceStart &&
            !WordIn(k - 2, "<zdravstvujte><zdravstvuj><privet><den'><utro><večer>"_cp, kAnyForm))
            Word(k).NumberText[0] = 'p';
        Word(k).TargetLanguage = TargetLang();
        Word(k).IncludeFlag(wf::ForcedEquivalent);
        Word(k + 1).Emitted = false;
        ++k;
    }
}

} // namespace pramik2
