// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of software help, addressed as each language's help does.
//
// Polish help speaks to its reader in the second person singular (Kliknij
// przycisk, Możesz zmienić, Jeśli chcesz); Russian help in the polite plural
// (Нажмите кнопку, Вы можете изменить, Если вы хотите). In a text about
// software (untTransRodzajTekstu.h) a Polish second person singular is the
// Russian second person plural, its dropped ты is вы and twój is ваш. A label (Zapisz
// plik) is left to the label rule, which makes it an infinitive.
//
// The other way round, the Russian reader's вы is the Polish second person
// singular: Вы можете изменить is Możesz zmienić, Если вы хотите is Jeśli
// chcesz, ваш файл twój plik, and a plural imperative is the singular one
// even beside вы (Нажмите, если вы хотите: Kliknij, jeśli chcesz). A user who
// has вы rendered as "Pan" or "Państwo" keeps that rendering.
//
// The name of a button, tab or menu after the word for it (przycisk
// Zastosuj, zakładka Sieć, кнопка «Применить») is a label: it keeps its own
// form, a Polish label's imperative is a Russian label's infinitive and the
// other way round, and it stands in the target language's quotes (кнопку
// «Применить», przycisk „Zastosuj”). Quotes are the target language's
// anywhere: «…» in Russian, „…” in Polish.
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>
#include <string_view>
#include <utility>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr int kSecondSingular = 2;
constexpr int kSecondPlural = 5;
// The verb group form of the imperative.
constexpr int kImperativeGroupForm = 55;
// The Polish imperative's form code.
constexpr int kImperativeForm = 5;
constexpr TPrzypadek kNominative = TPrzypadek::Nominative;

// The words for the controls a label names, as lemmas; clicking a button is
// one headword (kliknij przycisk: нажмите кнопку), which names it too. A
// feature named after функция is a label too (Функция Автозамена: Funkcja
// „Autokorekta”), in its own nominative, not in the sentence's case.
const std::string kPolishControls =
    "<przycisk><zakładka><karta><menu><polecenie><opcja><pole><ikona><okno><pasek><lista><sekcja>"
    "<kliknąć przycisk><klikać przycisk>"_cp.str();
const std::string kRussianControls =
    "<knopka><vkladka><menű><komanda><punkt><pole><flažok><značok><okno><panel'><spisok><razdel><parametr>"
    "<panel' instrumentov><pole so spiskom><funkciâ>"_cp.str();

// The menus of an office program's menu bar, Polish and Russian (internal
// letters), as each language's program names them: a path to a command
// starts with one (Wybierz Wstaw - Obraz: Выберите Вставка - Изображение).
const std::pair<std::string, std::string> kMenuNames[] = {
    {"plik", "Fajl"},     {"edycja", "Pravka"}, {"widok", "Vid"},
    {"wstaw", "Vstavka"}, {"format", "Format"}, {"narzędzia"_cp.str(), "Servis"},
    {"okno", "Okno"},     {"pomoc", "Spravka"}, {"tabela", "Tablica"},
    {"dane", "Dannye"},   {"arkusz", "List"},   {"kształt"_cp.str(), "Figura"},
    {"slajd", "Slajd"}};

// The quotes of the target language in the texts around the words.
void UseTargetQuotes(std::string& text, bool russianTarget) {
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (russianTarget && b == 0x84)
            c = '\xAB'; // „
        else if (russianTarget && b == 0x94)
            c = '\xBB'; // ”
        else if (!russianTarget && b == 0xAB)
            c = '\x84'; // «
        else if (!russianTarget && b == 0xBB)
            c = '\x94'; // »
    }
}

} // namespace

void TRegulyOprogramowania::AddressHelpReader() {
    if (!WordList.SoftwareText) return;
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian) return;
    if (IsPolishLabel()) return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        TWypSlowoPl* w = WordList.Word(i);
        if (!w) continue;
        if (w->DroppedPronoun == rules::RuleKeyText("ty0", kLangPolish))
            w->DroppedPronoun = rules::RuleKeyText("wy0", kLangPolish);
        if (Word(i).Category == cat::Imperative2Sg && !HasFlag(i, wf::InstructionToNoOne))
            Word(i).IncludeFlag(wf::HelpReader);
        if (IsVerbGroupStart(i) && Word(i).Group()->PersonNumber == kSecondSingular)
            Word(i).Group()->PersonNumber = kSecondPlural;
        // The reader's own things: twój plik is ваш файл.
        if (WordIn(i, "<twój><twoja><twoje><twojego><twojej><twojemu><twoim><twoją><twoi><twoich><twoimi>"_cp,
                   kAnyCase) &&
            Word(i).ReanalyseAsKey("wasz"))
            continue;
    }
}

// A label is named in its nominative: a form that is no nominative
// singular is the plural (окно «Команды»: okno „Polecenia”; okno
// „Polecenia”: окно «Команды»), not the genitive of one command.
void TRegulyOprogramowania::NameLabelInNominative(TCustomWypSlowo& w) {
    w.CaseOverride = kNominative;
    if (w.CaseString.find('1') == std::string::npos && w.CaseString.find('A') != std::string::npos)
        w.TargetNumber = TLiczba::Plural;
}

void TRegulyOprogramowania::QuoteLabels() {
    const bool russianTarget = TargetLang() == kLangRussian;
    const std::string& controls = russianTarget ? kPolishControls : kRussianControls;
    NameMenuOfPath(russianTarget);
    for (int i = 0; i < WordList.Count(); ++i) {
        TPrzedPo& around = WordList.BeforeAfter(i);
        UseTargetQuotes(around.Before, russianTarget);
        UseTargetQuotes(around.After, russianTarget);
    }
    // A quote that opens or closes the utterance stands outside its words; left
    // alone it would pair with a converted one («Plik”).
    UseTargetQuotes(WordList.LeadingText, russianTarget);
    UseTargetQuotes(WordList.ClosingText, russianTarget);
    // Russian lemmas carry their stress.
    const auto lemmaIn = [&](int k) {
        return ValidWord(k) &&
               InAngleList(russianTarget ? Word(k).Lemma : FoldAccents(Word(k).Lemma, kLangRussian, false),
                           controls, true, true);
    };
    int labelEnd = -1;
    for (int i = 1; i < WordList.Count(); ++i) {
        // The adjective that classifies the control has gone after it (w
        // oknie dialogowym „Otwórz plik”). A label joined by и or или to
        // the label before it names a control of the same kind (флажки
        // Полужирный и Курсив: pola wyboru „Pogrubienie” i „Kursywa”).
        if (!lemmaIn(i - 1) && !(!russianTarget && ClassIs(i - 1, kClassAdjective) && lemmaIn(i - 2)) &&
            !(!russianTarget && i - 2 == labelEnd && CoordinatesLabels(i - 1)))
            continue;
        if (!russianTarget && MenuPathAfterCommandWord(i)) {
            Word(i - 1).Emitted = false;
            continue;
        }
        if (!russianTarget && OpensMenuPath(i)) {
            if (ClassIs(i, kClassNoun)) NameLabelInNominative(Word(i));
            continue;
        }
        TCustomWypSlowo& w = Word(i);
        // An argument's name whose words an underscore joins (pole Dane_X)
        // is written as typed: quotes around its first word would split it.
        if (w.HasFlag(wf::UnderscoreJoined)) continue;
        // A label in plain quotes ("Команды") has its quotes: the target's
        // around them would double them ("„Polecenia”").
        const bool quoted = WordList.BeforeAfter(i).Before.find_first_of("\xAB\x84\"") != std::string::npos;
        // A label the dictionary holds with its capital (Sieć, a name
        // there) is written with it, not marked as capitalised.
        const bool capital = w.CapitalisedSource ||
                             (russianTarget && !w.AllCapsSource && !w.Lemma.empty() &&
                              UpperCase1250(w.Text) != w.Text && w.Text.find('_') == std::string::npos &&
                              LowerCase1250(w.Lemma.substr(0, 1)) != w.Lemma.substr(0, 1));
        if (!quoted && (!capital || w.SentenceStart)) continue;
        if (russianTarget && !w.Lemma.empty() && LowerCase1250(w.Lemma) != w.Lemma &&
            w.Lemma.find(' ') == std::string::npos) {
            // A label the dictionary also holds as a name (Sieć, a
            // constellation there) names the common thing: вкладка «Сеть».
            const std::string common = LowerCase1250(w.Lemma);
            if (w.ReanalyseAsKey(common)) w.CapitalisedSource = true;
        }
        if (russianTarget) {
            // A Polish label's imperative: the Russian label's infinitive.
            if (w.Category == cat::Imperative2Sg)
                w.IncludeFlag(wf::InstructionToNoOne);
            else if (ClassIs(i, kClassNoun))
                NameLabelInNominative(w);
        } else if (w.Category == cat::Infinitive) {
            // A Russian label's infinitive: the Polish label's imperative.
            w.TenseOverride = kImperativeForm;
            w.PersonOverride = kSecondSingular;
        } else if (ClassIs(i, kClassNoun)) {
            NameLabelInNominative(w);
        }
        if (!quoted) {
            const int end = russianTarget ? i : RussianLabelEnd(i);
            WordList.BeforeAfter(i).Before += russianTarget ? "\xAB" : "\x84";
            WordList.BeforeAfter(i).LabelQuotes++;
            WordList.BeforeAfter(end).After.insert(0, russianTarget ? "\xBB" : "\x94");
            labelEnd = end;
            // An infinitive joined to the action is a second action of
            // the label (Найти и заменить: Znajdź i zastąp), a noun joined to
            // the name a second noun of it (Zamiany i wyjątki).
            for (int k = i + 1; k <= end && !russianTarget; ++k) {
                if (!WordIn(k - 1, "<i><ili>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
                    continue;
                if (Word(k).Category == cat::Infinitive) {
                    Word(k).TenseOverride = kImperativeForm;
                    Word(k).PersonOverride = kSecondSingular;
                } else if (ClassIs(i, kClassNoun) && ClassIs(k, kClassNoun)) {
                    NameLabelInNominative(Word(k));
                }
            }
        }
    }
    if (!russianTarget) KeepQuotedLabelsNominative();
}

// Help names a label bare, in either language (kliknij przycisk Zastosuj,
// нажмите кнопку Применить; в поле Стиль линии): the quotes the label rules
// opened only marked where it starts and ends, and a quote around one word
// of a longer label would split it. Quotes of the source stay.
void TRegulyOprogramowania::WriteLabelsUnquoted() {
    for (int i = 0; i < WordList.Count(); ++i) {
        for (; WordList.BeforeAfter(i).LabelQuotes > 0; --WordList.BeforeAfter(i).LabelQuotes) {
            std::string& before = WordList.BeforeAfter(i).Before;
            const std::size_t open = before.find_last_of("\xAB\x84");
            if (open == std::string::npos) break;
            before.erase(open, 1);
            for (int k = i; k < WordList.Count(); ++k) {
                std::string& after = WordList.BeforeAfter(k).After;
                const std::size_t close = after.find_first_of("\xBB\x94");
                if (close == std::string::npos) continue;
                after.erase(close, 1);
                break;
            }
        }
    }
}

// The last word of a Russian label that begins at i: the lower-case words
// right after its first word that belong to it name the same control, its
// adjectives and noun (Дополнительные элементы управления), a genitive
// (Набор символов), an action's object (Сохранить масштаб) or what an
// action named by a noun is done with (Управление макросами); a verb, a
// preposition, a conjunction, a capital, a mark or the sentence's own object
// ends it (на панели Правка стрелку, в поле Имя имя переменной).
int TRegulyOprogramowania::RussianLabelEnd(int i) {
    const bool action = ClassIs(i, kClassVerb);
    const std::string lemma = FoldAccents(Word(i).Lemma, kLangRussian, false);
    const bool actionNoun = lemma.ends_with("nie") || lemma.ends_with("tie");
    int end = i;
    while (ValidWord(end + 1)) {
        const int k = end + 1;
        const std::string between = WordList.BeforeAfter(end).After + WordList.BeforeAfter(k).Before;
        if (between.find_first_not_of(' ') != std::string::npos) break;
        const TCustomWypSlowo& w = Word(k);
        if (w.CapitalisedSource || w.AllCapsSource || !w.Emitted || IsFiniteVerb(k)) break;
        if (JoinsLabelWords(i, k)) {
            end = k + 1;
            continue;
        }
        if (!LabelContentWord(k, action)) {
            // An action's label goes on through its adverbs and the
            // prepositions of its objects (Печатать только выделенный
            // текст, Добавить в словарь, Сохранить как шаблон).
            if (action && ActionLabelBridge(k)) {
                end = k;
                continue;
            }
            break;
        }
        const bool sameGroup = InGroup(k) && InGroup(i) && Word(k).Group() == Word(i).Group();
        const std::string cases = InGroup(k) ? Word(k).Group()->CaseString : w.CaseString;
        // Without a preposition a form that is also a locative (данных,
        // Поле данных) is the genitive.
        const bool genitive = cases.find_first_not_of("2B6F") == std::string::npos &&
                              cases.find_first_of("2B") != std::string::npos;
        const bool instrumental =
            actionNoun && cases.find_first_not_of("5E") == std::string::npos && !cases.empty();
        if (!(action || sameGroup || genitive || instrumental ||
              (end > i && InGroup(end) && InGroup(k) && Word(k).Group() == Word(end).Group())))
            break;
        end = k;
    }
    // A bridge leads to a word of the label or is none of it.
    while (end > i && !LabelContentWord(end, action)) --end;
    return end;
}

// A quoted label that the Russian gives in its nominative (кнопку
// «Полужирный», выберите «Подчёркнутый») is named in the Polish nominative
// too: „Pogrubiony”, not the accusative of an adjective standing for a
// person (Pogrubionego). A quoted word in another case (в «Полужирном»
// режиме) follows the sentence.
void TRegulyOprogramowania::KeepQuotedLabelsNominative() {
    // A participle names a label as an adjective does (Подчёркнутый).
    const auto nominal = [&](int k) {
        return ClassIs(k, kClassNoun) || ClassIs(k, kClassAdjective) || CategoryIn(k, ParticipleCategories);
    };
    int open = -1;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (WordList.BeforeAfter(i).Before.find_first_of("\xAB\x84") != std::string::npos) open = i;
        if (open < 0) continue;
        // The closing quote is after the word or opens the text before the next one.
        const std::string& next =
            ValidWord(i + 1) ? WordList.BeforeAfter(i + 1).Before : WordList.ClosingText;
        const std::size_t mark = next.find_first_not_of(' ');
        const bool closes = WordList.BeforeAfter(i).After.find_first_of("\xBB\x94") != std::string::npos ||
                            (mark != std::string::npos && (next[mark] == '\xBB' || next[mark] == '\x94'));
        if (closes) {
            bool nominative = true;
            for (int k = open; k <= i && nominative; ++k)
                if (nominal(k))
                    nominative =
                        InGroup(k) && Word(k).Group() == Word(open).Group() &&
                        (Word(k).Group()->CaseString.find_first_of("1A") != std::string::npos ||
                         LowerCase1250(Word(k).Text) == FoldAccents(Word(k).Lemma, kLangRussian, false));
            for (int k = open; k <= i && nominative; ++k)
                if (nominal(k)) Word(k).CaseOverride = kNominative;
            open = -1;
        }
    }
}

// The menu a path to a command starts from (Wybierz Wstaw -, Выберите
// Правка -) is named as the target's program names it, in its own form:
// Вставка, not the imperative Вставьте; Edycja, not Poprawka.
void TRegulyOprogramowania::NameMenuOfPath(bool russianTarget) {
    if (!EndsBeforeMenuPathItem()) return;
    int last = WordList.Count() - 1;
    while (last >= 0 && ClassIs(last, kClassNone)) --last;
    if (!ValidWord(last) || !Word(last).CapitalisedSource) return;
    int previous = last - 1;
    while (previous >= 0 && ClassIs(previous, kClassNone)) --previous;
    // Alone, or after a verb of choosing or the word menu.
    if (previous >= 0 && !ClassIs(previous, kClassVerb) &&
        !WordIn(previous, "<menu><menű>"_cp, TWordMatch::IgnoreCase))
        return;
    const std::string typed = russianTarget
                                  ? LowerCase1250(Word(last).Text)
                                  : FoldAccents(LowerCase1250(Word(last).Text), kLangRussian, false);
    for (const auto& menu : kMenuNames) {
        if (typed != (russianTarget ? menu.first : LowerCase1250(menu.second))) continue;
        Word(last).NumberText =
            russianTarget ? menu.second : UpperCase1250(menu.first.substr(0, 1)) + menu.first.substr(1);
        return;
    }
}

void TRegulyOprogramowania::AddressHelpReaderInPolish() {
    // A menu's command in a menu path (Правка - Копировать) is the
    // Polish command's imperative (Edycja - Kopiuj). The sentence may go on
    // after the path's last item, its reader addressed as anywhere (В -
    // LibreOffice - Общие вы найдёте: znajdziesz).
    if (IsMenuPathItem()) {
        for (int i = 0; i < WordList.Count(); ++i) {
            if (Word(i).Category != cat::Infinitive) continue;
            Word(i).TenseOverride = kImperativeForm;
            Word(i).PersonOverride = kSecondSingular;
        }
    }
    if (PoliteAddressFixedByUser() || IsQuestion()) return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (Word(i).Category == cat::Imperative2Pl) SayHelpActionPerfective(i);
        if (IsVerbGroupStart(i)) {
            TCustomWypGrupa& g = *Word(i).Group();
            // A plural second person read as a future where help gives an
            // instruction (С помощью мыши перетащите значок) is the
            // imperative; imperatives are the instruction rule's
            // (MarkInstructionsToNoOne).
            if (g.PersonNumber == kSecondPlural && g.Form != kImperativeGroupForm && !ClauseHasVy(i) &&
                IsInstructionInSoftwareText(i)) {
                // The Polish singular imperative (Przeciągnij ikonę).
                Word(i).TenseOverride = kImperativeForm;
                Word(i).PersonOverride = kSecondSingular;
                continue;
            }
            if (g.PersonNumber == kSecondPlural && g.Form != kImperativeGroupForm &&
                Word(i).Category != cat::Imperative2Pl)
                g.PersonNumber = kSecondSingular;
            continue;
        }
        // вы as the subject goes: the Polish verb's ending names the reader.
        if (WordIs(i, "vy", kAnyCase) && InGroup(i) &&
            Word(i).Group()->CaseString.find('1') != std::string::npos) {
            Word(i).Emitted = false;
            continue;
        }
        const std::string lemma = FoldAccents(Word(i).Lemma, kLangRussian, false);
        if (lemma == "vaš"_cp.view()) Word(i).ReanalyseAsKey("tvoj");
        // The reader in the other cases (вам, вас) is the same one reader:
        // przyślemy ci, not przyślemy wam.
        else if (lemma == "vy"_cp.view() && !WordIs(i, "vy", kAnyCase))
            Word(i).ReanalyseAsKey("ty");
    }
}

// Polish help tells the reader to hold a key down once, in the perfective,
// where Russian help uses the imperfective of a lasting action: Удерживайте
// нажатой клавишу is Przytrzymaj klawisz (the key held down goes without
// saying). Pressing and clicking again and again (нажимайте, щёлкайте), what
// not to do (не удерживайте) and holding a key while doing something else
// (При перетаскивании удерживайте клавишу: przytrzymuj) stay imperfective.
void TRegulyOprogramowania::SayHelpActionPerfective(int i) {
    static const std::pair<std::string, std::string> kPerfectives[] = {
        {"uderživat'"_cp.str(), "przytrzymać *6"_cp.str()}};
    if (!ValidWord(i) || HasFlag(i, wf::ForcedEquivalent) || IsRussianNegation(i - 1)) return;
    int first, last;
    ClauseSpan(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (WordIn(k, "<pri><poka><vo vremâ><odnovremenno>"_cp,
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            return;
    const std::string lemma = FoldAccents(Word(i).Lemma, kLangRussian, false);
    for (const auto& [russian, polish] : kPerfectives) {
        if (lemma != russian) continue;
        Word(i).ForceEquivalent(polish);
        if (russian == "uderživat'"_cp.str() &&
            WordIn(i + 1, "<nažatoj><nažatym><nažatymi>"_cp, TWordMatch::IgnoreCase))
            Word(i + 1).Emitted = false;
        return;
    }
}

// In help a plural second person without вы that no verb or subordinate
// conjunction of its own clause comes before (С помощью мыши перетащите значок), or that goes
// on after и or затем from a plural imperative (Выберите файл и выполните
// команду), is an instruction, not a future.
bool TZapytaniaPl::IsInstructionInSoftwareText(int i) {
    if (!WordList.SoftwareText) return false;
    // Can and want tell what the reader may do (можете закрыть): never an
    // instruction.
    const std::string verb = FoldAccents(Word(i).Lemma, kLangRussian, false);
    if (verb == "moč'"_cp.view() || verb == "hotet'"_cp.view()) return false;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (WordIn(i - 1, "<i><zatem><potom>"_cp, kAnyCase)) {
        for (int k = i - 2; k >= 0; --k) {
            if (WordIn(k, "<.><;><?><!>")) return false;
            if (Word(k).Category == cat::Imperative2Pl) return true;
        }
    }
    // Only the verb's own clause counts: a condition or an adverbial
    // participle set off by a comma before it (Если принтер цветной,
    // установите флажок; Не отпуская кнопку мыши, перетащите указатель)
    // leaves the instruction after the comma an instruction. A relative
    // word in any of its forms (которую хотите) and a conjunction of
    // several words (пока не достигнете) open a clause of their own.
    static const std::string kOpeners =
        "<esli><kogda><čtoby><čto><poka><hotâ><kak><gde><kuda><kotoryj><kakoj><čej>"_cp.str();
    for (int k = i - 1; k >= 0; --k) {
        if (WordIn(k, "<,><;><:>")) break;
        if (IsVerbGroupStart(k) && ClassIs(k, kClassVerb) && Word(k).Category != cat::Infinitive)
            return false;
        const std::string lemma = LowerCase1250(FoldAccents(Word(k).Lemma, kLangRussian, false));
        if (WordIn(k, kOpeners, kAnyCase) ||
            InAngleList(lemma.substr(0, lemma.find(' ')), kOpeners, true, true))
            return false;
    }
    return true;
}

} // namespace pramik2
