# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the recipe's parsers and heuristics on small hand-made inputs.

    python3 -m unittest discover -s data/recipe -p 'test_*.py'

rebuild.sh runs them before it builds anything.
"""

import lzma
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True

import adverbs  # noqa: E402
import build_lexicon  # noqa: E402
import coverage  # noqa: E402
import derive  # noqa: E402
import fixes  # noqa: E402
import freedict  # noqa: E402
import numerals  # noqa: E402
import pivot  # noqa: E402
import running_text  # noqa: E402
import stress  # noqa: E402
import stress_fit  # noqa: E402
import verbal_nouns  # noqa: E402

A = stress.ACUTE


def write_russian_forms(folder, rows):
    """A word-form list of (lemma, tags, form) rows, one lexeme per lemma,
    its infinitive first; returns its path."""
    path = os.path.join(folder, 'ru-forms.tsv.xz')
    with lzma.open(path, 'wt', encoding='utf-8') as f:
        f.write('lemma\tlexeme\tindex\tform\ttags\tstress\n')
        for lemma, tags, form in rows:
            index = 0 if tags.startswith('INFN') else 1
            f.write(f'{lemma}\t1\t{index}\t{form}\t{tags}\tfit\n')
    return path


class FreeDictEntries(unittest.TestCase):
    def test_numbered_senses_with_shared_glosses(self):
        text = ('zamek /ˈzãmɛk/ <n>\n'
                '1. замок 2.\n'
                '(architektura, architektoniczny) budynek warowny;\n'
                ' 3.\n'
                '(technologia, technika) mechanizm zamykający drzwi;\n'
                '2. замок, молния\n'
                '(krawiectwo) zapięcie garderoby, (zobacz) zamek błyskawiczny.\n')
        e = freedict.parse_entry(text)
        self.assertEqual((e.headword, e.pos), ('zamek', 'n'))
        self.assertEqual([(s.number, s.equivalents, s.labels) for s in e.senses],
                         [(1, ['замок'], ['architektura', 'technologia']),
                          (2, ['замок', 'молния'], ['krawiectwo'])])

    def test_single_sense_and_superscript_in_pronunciation(self):
        e = freedict.parse_entry('Amadeusz /ˌãmaˈdɛ<sup>w</sup>uʃ/ <pn>\nАмадей\nimię męskie;\n')
        self.assertEqual((e.headword, e.pos), ('Amadeusz', 'pn'))
        self.assertEqual([(s.number, s.equivalents, s.gloss) for s in e.senses], [(1, ['Амадей'], ['imię męskie;'])])

    def test_entry_without_part_of_speech_or_equivalents(self):
        e = freedict.parse_entry('xyz /x/\n')
        self.assertEqual((e.headword, e.pos, e.senses), ('xyz', '', []))
        self.assertIsNone(freedict.parse_entry('\n\n'))

    def test_split_equivalents(self):
        cases = [
            ('кот, кошка', ['кот', 'кошка']),
            ('замок (дверной), засов', ['замок (дверной)', 'засов']),
            ('дом, дом', ['дом']),
            (' , ', []),
        ]
        for text, want in cases:
            self.assertEqual(freedict.split_equivalents(text), want, text)

    def test_labels_only_at_the_start_of_a_gloss(self):
        cases = [
            ('(zoologia, zoologiczny) Felis silvestris', ['zoologia']),
            ('(przenośnie, przenośnia) (potocznie) ukryć', ['przenośnie', 'potocznie']),
            ('(zobacz) coś', []),
            ('kot (zoologia)', []),
        ]
        for line, want in cases:
            self.assertEqual(freedict._labels_of(line), want, line)


class NamesOfCommonWords(unittest.TestCase):
    """A name whose Russian is only a common word with a capital is left out."""

    def test_cases(self):
        common = {'правда', 'вена', 'вишня'}
        cases = [
            ('правда', 'CONJ,Prnt | NOUN,inan,femn | PRCL', True),   # a river called Prawda
            ('вишня', 'NOUN,inan,femn', True),                        # a village
            ('вена', 'NOUN,inan,femn | NOUN,inan,femn,Sgtm,Geox', False),  # Vienna is a name too
            ('силезия', 'NOUN,inan,femn', False),                     # no common word to shadow
            ('правда', '', False),                                    # readings unknown: kept
        ]
        for key, gram, expected in cases:
            with self.subTest(key=key, gram=gram):
                self.assertEqual(build_lexicon.shadows_common_word(key, gram, common), expected)


class Stress(unittest.TestCase):
    def test_put_and_read_stress(self):
        cases = [('молоко', 2, 'молоко' + A), ('Москва', 1, 'Москва' + A), ('кошка', 0, 'ко' + A + 'шка')]
        for word, index, want in cases:
            self.assertEqual(stress.put_stress(word, index), want)
            self.assertEqual(stress.stressed_vowel(want), index)
        self.assertEqual(stress.put_stress('кот', 5), 'кот')  # no such vowel: unchanged

    def test_capital_vowels_of_the_marked_text(self):
        m = stress.MuellerStress()
        m.add_text('прилагАтельное; зАмок, замОк; Англия; кОшка кОшка; дОм')
        self.assertEqual(m.lookup('прилагательное'), 2)
        self.assertEqual(m.lookup('кошка'), 0)
        self.assertEqual(m.lookup('замок'), stress.AMBIGUOUS)
        self.assertIsNone(m.lookup('англия'))  # a capital first letter tells nothing
        self.assertIsNone(m.lookup('дом'))  # one syllable: nothing to learn

    def test_espeak_ipa_syllables(self):
        cases = [('mʌɭʌkˈo', (2, 3)), ('ˈɑa', (0, 2)), ('rajˈon', (1, 2)), ('kˈoʃka', (0, 2)), ('dom', (None, 1))]
        for ipa, want in cases:
            self.assertEqual(stress._ipa_stress_index(ipa), want, ipa)

    def test_stresser_sources(self):
        m = stress.MuellerStress()
        m.add_text('кОшка зАмок замОк')
        s = stress.Stresser(m)
        self.assertEqual(s.word('кошка'), ('ко' + A + 'шка', stress.SRC_DICT))
        self.assertEqual(s.word('замок'), ('замок', stress.SRC_AMBIGUOUS))
        self.assertEqual(s.word('самолёт'), ('самолёт', stress.SRC_YO))
        self.assertEqual(s.word('кот'), ('кот', stress.SRC_MONO))
        self.assertEqual(s.word('собака'), ('собака', ''))
        s.cache['собака'] = 1
        self.assertEqual(s.word('Собака'), ('Соба' + A + 'ка', stress.SRC_ESPEAK))
        self.assertEqual(s.phrase('кошка и собака'), ('ко' + A + 'шка и соба' + A + 'ка', stress.SRC_ESPEAK))
        # A stress the bilingual source wrote wins, also for the unmarked spelling.
        s.add_marked('Герма' + A + 'ния, зАмок')
        self.assertEqual(s.word('германия'), ('герма' + A + 'ния', stress.SRC_WIKT))
        self.assertEqual(s.word('Герма' + A + 'ния'), ('Герма' + A + 'ния', stress.SRC_WIKT))
        s.add_marked('замо' + A + 'к')  # not spread over a homograph
        self.assertEqual(s.word('замок'), ('замок', stress.SRC_AMBIGUOUS))
        # A lemma whose spelling is also another word's form keeps its own stress,
        # but not as that other word's form.
        m.add_text('душА дУша')
        self.assertEqual(s.word('душа'), ('душа' + A, stress.SRC_HAND))
        self.assertEqual(s.word('душа', 'душа'), ('душа' + A, stress.SRC_HAND))
        self.assertEqual(s.word('душа', 'душ'), ('душа', stress.SRC_AMBIGUOUS))
        # по-русски takes the stress of русски, not espeak-ng's guess on по-.
        s.cache.update({'по-русски': 0, 'русски': 0})
        s.want('по-русски')
        self.assertIn('русски', s.espeak_queue)
        self.assertEqual(s.word('по-русски'), ('по-ру' + A + 'сски', stress.SRC_ESPEAK))


class NounStressFit(unittest.TestCase):
    CASES = ('nomn', 'gent', 'datv', 'accs', 'ablt', 'loct')

    @staticmethod
    def noun(lemma, forms, lexeme='NOUN,inan,neut'):
        """Rows of one noun: forms is (number, case, form, source) in paradigm order."""
        return [[lemma, 1, i, f, f'{lexeme} {n},{c}', src] for i, (n, c, f, src) in enumerate(forms)]

    def table(self, sing, plur, sources):
        forms = [('sing', c, f, src) for c, f, src in zip(self.CASES, sing, sources[:6])]
        return forms + [('plur', c, f, src) for c, f, src in zip(self.CASES, plur, sources[6:])]

    def test_a_homograph_of_both_numbers_takes_the_pattern_of_the_known_forms(self):
        # окна́ (genitive singular) is marked; the text cannot say that the plural
        # окна is о́кна, but о́кнам and о́кон decide the plural stem stress.
        sing = ['окно' + A, 'окна' + A, 'окну', 'окно' + A, 'окно' + A + 'м', 'окне' + A]
        plur = ['окна' + A, 'о' + A + 'кон', 'о' + A + 'кнам', 'окна' + A, 'окнами', 'окнах']
        src = ['mueller'] * 2 + ['espeak'] + ['mueller'] * 3 + ['mueller'] * 4 + ['', 'espeak']
        rows = self.noun('окно' + A, self.table(sing, plur, src))
        stress_fit.fit_rows(rows)
        self.assertEqual([r[3] for r in rows[6:]],
                         ['о' + A + 'кна', 'о' + A + 'кон', 'о' + A + 'кнам', 'о' + A + 'кна',
                          'о' + A + 'кнами', 'о' + A + 'кнах'])
        self.assertEqual(rows[1][3], 'окна' + A)  # the singular keeps its mark
        self.assertEqual(rows[2][:4] + [rows[2][5]], ['окно' + A, 1, 2, 'окну' + A, 'fit'])

    def test_a_guess_stays_where_the_known_forms_leave_the_stress_open(self):
        # Only the singular of стол is known: ending or stem stress in the
        # plural are both patterns of Russian, so espeak-ng's guesses stay; a
        # form nobody stressed gets the commonest pattern.
        sing = ['стол', 'стола' + A, 'столу' + A, 'стол', 'столо' + A + 'м', 'столе' + A]
        plur = ['сто' + A + 'лы', 'столов', 'сто' + A + 'лам', 'сто' + A + 'лы', 'стола' + A + 'ми', 'столах']
        src = ['mono', 'mueller', 'mueller', 'mono', 'mueller', 'mueller',
               'espeak', '', 'espeak', 'espeak', 'espeak', '']
        rows = self.noun('стол', self.table(sing, plur, src), 'NOUN,inan,masc')
        stress_fit.fit_rows(rows)
        self.assertEqual([r[3] for r in rows[6:]][:5],
                         ['сто' + A + 'лы', 'столо' + A + 'в', 'сто' + A + 'лам', 'сто' + A + 'лы', 'стола' + A + 'ми'])
        self.assertEqual(rows[5][3], 'столе' + A)

    def test_masculine_plural_in_a_is_stressed_on_it_and_the_second_locative_on_its_ending(self):
        sing = ['го' + A + 'род', 'города', 'го' + A + 'роду', 'го' + A + 'род', 'го' + A + 'родом', 'го' + A + 'роде']
        plur = ['города', 'городо' + A + 'в', 'городам', 'города', 'городами', 'города' + A + 'х']
        src = ['mueller', 'ambiguous'] + ['mueller'] * 4 + ['ambiguous', 'mueller', '', 'ambiguous', '', 'mueller']
        rows = self.noun('го' + A + 'род', self.table(sing, plur, src), 'NOUN,inan,masc')
        rows.append(['го' + A + 'род', 1, 12, 'городу', 'NOUN,inan,masc sing,loc2', 'espeak'])
        stress_fit.fit_rows(rows)
        self.assertEqual(rows[1][3], 'го' + A + 'рода')
        self.assertEqual([rows[6][3], rows[8][3], rows[9][3]], ['города' + A, 'города' + A + 'м', 'города' + A])
        self.assertEqual(rows[12][3], 'городу' + A)


class SenseOrder(unittest.TestCase):
    def test_plain_senses_before_colloquial_before_marked(self):
        cases = [([], 0), (['zoologia'], 0), (['potocznie', 'informatyka'], 1), (['medycyna', 'przenośnie'], 1),
                 (['przestarzałe'], 2), (['zoologia', 'pogardliwie'], 0), (['rzadki', 'potocznie'], 2)]
        for labels, tier in cases:
            self.assertEqual(build_lexicon.label_tier(labels), tier, labels)


class Coverage(unittest.TestCase):
    def test_ambiguous_forms_go_to_the_lemma_with_frequent_forms(self):
        lemmas = {'mnie': {'ja'}, 'mi': {'ja', 'mi'}, 'ja': {'ja'}, 'ladno': {'ladno', 'ladny'}}
        forms = ['mnie', 'ja', 'mi', 'ladno']
        choose = coverage.lemma_chooser(forms, lambda f: lemmas.get(f, ()))
        self.assertEqual(choose('mi'), 'ja')
        self.assertEqual(choose('ladno'), 'ladno')
        self.assertIsNone(choose('xyz'))
        ranked, unknown = coverage.ranked_lemmas(forms + ['xyz'], choose, 10)
        self.assertEqual((ranked, unknown), ([('ja', 'mnie'), ('ladno', 'ladno')], 1))

    def test_two_lists_merge_by_each_forms_best_rank(self):
        # The longer list lacks one-letter words and ranks "dom" lower; the
        # shorter one stops early: every form keeps its best rank, a tie goes
        # to the first list.
        short = ['nie', 'w', 'to', 'dom']
        wide = ['nie', 'to', 'kot', 'dom', 'pies', 'las']
        self.assertEqual(coverage.merged_ranks(short, wide), ['nie', 'w', 'to', 'kot', 'dom', 'pies', 'las'])


class RussianText(unittest.TestCase):
    def write(self, root, rel, text):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        return path

    def test_fortunes_lose_separators_and_attributions(self):
        text = 'Весь мир - театр...\n\t\t-- Евгений Кащеев\n%\nКто-то По-русски сказал.\n%\n'
        self.assertEqual(running_text.words(running_text.fortune_text(text)),
                         ['весь', 'мир', 'театр', 'кто-то', 'по-русски', 'сказал'])

    def test_polish_words_keep_their_letters_and_leave_other_alphabets(self):
        self.assertEqual(running_text.words('Źdźbło biało-czerwone, окно i Łódź.', 'pl'),
                         ['źdźbło', 'biało-czerwone', 'i', 'łódź'])

    def test_only_prose_files_are_read(self):
        with tempfile.TemporaryDirectory() as root:
            fortunes = 'fortunes-ru/usr/share/games/fortunes/ru/'
            self.write(root, fortunes + 'life', 'Жизнь идёт.\n%\n')
            self.write(root, fortunes + 'life.dat', 'Индекс\n')
            os.symlink('life', os.path.join(root, fortunes + 'life.u8'))
            self.write(root, 'help-ru/usr/share/doc/help-ru/index.html',
                       '<html><style>p {}</style><script>var окно;</script><p>Выберите&nbsp;пункт</p></html>')
            self.write(root, 'help-ru/usr/share/doc/help-ru/index.txt', 'Выберите пункт\n')
            counts, files = running_text.count(root, 'ru', {'fortunes-ru': 'everyday', 'help-ru': 'documentation'})
        self.assertEqual(counts['everyday'], {'жизнь': 1, 'идёт': 1})
        self.assertEqual(counts['documentation'], {'выберите': 1, 'пункт': 1})

    def test_documentation_is_weighed_not_pooled(self):
        # The manuals hold four times the words of the everyday text: pooled,
        # "пакет" would lead; weighed, the everyday "жизнь" does.
        counts = {'everyday': {'жизнь': 3, 'пакет': 0, 'и': 7}, 'documentation': {'пакет': 16, 'и': 24}}
        files = {'жизнь': 2, 'пакет': 5, 'и': 9}
        self.assertEqual(running_text.ranked_forms(counts, files), ['и', 'жизнь', 'пакет'])

    def test_forms_of_one_file_and_ties_at_the_cut_are_left_out(self):
        counts = {'everyday': {'кот': 4, 'ах': 2, 'бык': 2, 'як': 2, 'эхо': 5}}
        files = {'кот': 3, 'ах': 2, 'бык': 2, 'як': 2, 'эхо': 1}
        self.assertEqual(running_text.ranked_forms(counts, files, top=2), ['кот'])
        self.assertEqual(running_text.ranked_forms(counts, files, top=4), ['кот', 'ах', 'бык', 'як'])



class Ordinals(unittest.TestCase):
    def test_an_ordinal_kept_among_its_cardinal_becomes_a_lexeme(self):
        rum = build_lexicon.RussianMorphology.__new__(build_lexicon.RussianMorphology)
        rum.lexemes = {'7:сорок': ('сорок', [(0, 'сорок', 'NUMR nomn'), (1, 'сорока', 'NUMR gent'),
                                             (2, 'сороковой', 'ADJF,Anum masc,sing,nomn'),
                                             (3, 'сорокового', 'ADJF,Anum masc,sing,gent')])}
        rum.of_word = {'сороковой': {'7:сорок'}, 'сорок': {'7:сорок'}}
        rum.split_ordinals()
        self.assertEqual(rum.lexemes['7:сорок'][1], [(0, 'сорок', 'NUMR nomn'), (1, 'сорока', 'NUMR gent')])
        self.assertEqual(rum.lexemes['7:сорок:ordinal'],
                         ('сороковой', [(0, 'сороковой', 'ADJF,Anum masc,sing,nomn'),
                                        (1, 'сорокового', 'ADJF,Anum masc,sing,gent')]))
        self.assertEqual(rum.of_word['сороковой'], {'7:сорок:ordinal'})
        self.assertEqual(rum.of_word['сорок'], {'7:сорок'})


    def test_a_verb_led_by_a_participle_is_led_by_its_infinitive(self):
        rum = build_lexicon.RussianMorphology.__new__(build_lexicon.RussianMorphology)
        prtf = 'PRTF,impf,tran,pres,pssv '
        rum.lexemes = {'2:содержимый': ('содержимый', [(0, 'содержимый', prtf + 'masc,sing,nomn'),
                                                       (1, 'содержать', 'INFN,impf,tran'),
                                                       (2, 'содержит', 'VERB,impf,tran sing,3per,pres,indc')])}
        rum.lead_verbs_by_infinitive()
        self.assertEqual(rum.lexemes['2:содержимый'],
                         ('содержать', [(0, 'содержать', 'INFN,impf,tran'),
                                        (1, 'содержимый', prtf + 'masc,sing,nomn'),
                                        (2, 'содержит', 'VERB,impf,tran sing,3per,pres,indc')]))

    def test_a_word_led_by_its_abbreviation_becomes_a_lexeme(self):
        rum = build_lexicon.RussianMorphology.__new__(build_lexicon.RussianMorphology)
        abbr = 'NOUN,inan,masc,Fixd,Abbr '
        rum.lexemes = {'5:мес': ('мес', [(0, 'мес', abbr + 'sing,nomn'), (1, 'мес', abbr + 'sing,gent'),
                                         (2, 'месяц', 'NOUN,inan,masc sing,nomn'),
                                         (3, 'месяца', 'NOUN,inan,masc sing,gent')])}
        rum.of_word = {'месяц': {'5:мес'}, 'мес': {'5:мес'}}
        rum.split_abbreviations()
        self.assertEqual(rum.lexemes['5:мес'][1], [(0, 'мес', abbr + 'sing,nomn'), (1, 'мес', abbr + 'sing,gent')])
        self.assertEqual(rum.lexemes['5:мес:full'],
                         ('месяц', [(0, 'месяц', 'NOUN,inan,masc sing,nomn'),
                                    (1, 'месяца', 'NOUN,inan,masc sing,gent')]))
        self.assertEqual(rum.of_word, {'месяц': {'5:мес:full'}, 'мес': {'5:мес'}})

    def test_a_plural_only_noun_filed_under_an_unlisted_singular_gets_its_plural(self):
        rum = build_lexicon.RussianMorphology.__new__(build_lexicon.RussianMorphology)
        n = 'NOUN,inan,femn '
        rum.lexemes = {'3:деньга': ('деньга', [(0, 'деньга', n + 'sing,nomn'), (1, 'деньги', n + 'sing,gent'),
                                               (2, 'деньги', n + 'plur,nomn'), (3, 'денег', n + 'plur,gent')]),
                       '4:человек': ('человек', [(0, 'человек', 'NOUN,anim,masc sing,nomn'),
                                                 (1, 'люди', 'NOUN,anim,masc plur,nomn')])}
        rum.of_word = {'деньги': {'3:деньга'}, 'денег': {'3:деньга'}, 'люди': {'4:человек'}}
        rum.split_plural_only({'деньги', 'люди'}, {'человек', 'люди', 'деньги'})
        p = 'NOUN,inan,GNdr,Pltm '
        self.assertEqual(rum.lexemes['3:деньга:plural'],
                         ('деньги', [(0, 'деньги', p + 'plur,nomn'), (1, 'денег', p + 'plur,gent')]))
        self.assertEqual(rum.lexemes['3:деньга'][1], [(0, 'деньга', n + 'sing,nomn'), (1, 'деньги', n + 'sing,gent')])
        # деньги is also the singular's genitive; денег is only the plural's.
        self.assertEqual(rum.of_word['деньги'], {'3:деньга', '3:деньга:plural'})
        self.assertEqual(rum.of_word['денег'], {'3:деньга:plural'})
        # A singular with an entry of its own keeps its plural.
        self.assertEqual(len(rum.lexemes['4:человек'][1]), 2)
        self.assertNotIn('4:человек:plural', rum.lexemes)

    def test_a_name_keeps_its_plural_and_the_plural_only_grammemes_come_once(self):
        rum = build_lexicon.RussianMorphology.__new__(build_lexicon.RussianMorphology)
        s = 'NOUN,anim,masc,Surn '
        c = 'NOUN,anim,femn,Ms-f '
        rum.lexemes = {'7:помпей': ('помпей', [(0, 'помпей', s + 'sing,nomn'), (1, 'помпеи', s + 'plur,nomn')]),
                       '8:тупица': ('тупица', [(0, 'тупица', c + 'sing,nomn'),
                                               (1, 'тупицы', 'NOUN,anim,GNdr,Ms-f,Pltm plur,nomn')])}
        rum.of_word = {'помпеи': {'7:помпей'}, 'тупицы': {'8:тупица'}}
        rum.split_plural_only({'помпеи', 'тупицы'}, {'помпеи', 'тупицы'})
        self.assertNotIn('7:помпей:plural', rum.lexemes)
        self.assertEqual(rum.lexemes['8:тупица:plural'][1][0][2], 'NOUN,anim,GNdr,Pltm plur,nomn')

    def test_a_plural_only_place_spelt_as_a_name_gets_the_plural_forms_of_a_thing(self):
        rum = build_lexicon.RussianMorphology.__new__(build_lexicon.RussianMorphology)
        s = 'NOUN,anim,masc,Surn '
        g = 'NOUN,inan,GNdr,Pltm,Geox '
        rum.lexemes = {'7:помпей': ('помпей', [(0, 'помпей', s + 'sing,nomn'), (1, 'помпеи', s + 'plur,nomn'),
                                               (2, 'помпеев', s + 'plur,gent'), (3, 'помпеев', s + 'plur,accs'),
                                               (4, 'помпеях', s + 'plur,loct')]),
                       '9:афины': ('афины', [(0, 'афины', g + 'plur,nomn'), (1, 'афин', g + 'plur,gent')]),
                       '5:рыба': ('рыба', [(0, 'рыба', 'NOUN,anim,femn sing,nomn'),
                                           (1, 'рыбы', 'NOUN,anim,femn plur,nomn')])}
        rum.of_word = {'Помпеи': {'7:помпей'}, 'Афины': {'9:афины'}, 'Яссы': set(), 'Рыбы': {'5:рыба'}}
        rum.split_plural_places({'Помпеи', 'Афины', 'Яссы', 'Рыбы'})
        self.assertEqual(rum.lexemes['7:помпей:place'],
                         ('помпеи', [(0, 'помпеи', g + 'plur,nomn'), (1, 'помпеев', g + 'plur,gent'),
                                     (2, 'помпеи', g + 'plur,accs'), (3, 'помпеях', g + 'plur,loct')]))
        self.assertEqual(rum.of_word['Помпеи'], {'7:помпей', '7:помпей:place'})
        # A place the dictionary knows as one keeps its own lexeme alone, and
        # the plural of a common noun (the sign of the Fishes) stays the noun's.
        self.assertEqual(set(rum.lexemes), {'7:помпей', '7:помпей:place', '9:афины', '5:рыба'})

    def test_plural_place_names_are_the_equivalents_of_polish_names_without_a_singular(self):
        class Morphology:
            rows = {'Pompeje': [('Pompeje', 'subst:pl:nom:p2')], 'Kraków': [('Kraków', 'subst:sg:nom:m3')],
                    'Chiny': [('Chiny', 'subst:pl:nom:p3')]}
            lemma_for = build_lexicon.PolishMorphology.lemma_for
            grammar = build_lexicon.PolishMorphology.grammar
        entries = []
        for headword, equivalents in (('Pompeje', ['Помпе́и']), ('Kraków', ['Кра́ков']),
                                      ('Chiny', ['Кита́й', 'Поднебесная империя'])):
            e = freedict.Entry(headword, 'pn')
            e.senses.append(freedict.Sense(1))
            e.senses[0].equivalents = equivalents
            entries.append(e)
        self.assertEqual(build_lexicon.plural_place_names(entries, Morphology()), {'Помпеи'})


class VerblessEquivalents(unittest.TestCase):
    def test_a_verb_phrase_needs_a_verb(self):
        class Morphology:
            tags = {'учиться': ['INFN,impf,intr'], 'в': ['PREP'], 'университете': ['NOUN,inan,masc sing,loct'],
                    'до': ['PREP'], 'лампочки': ['NOUN,inan,femn sing,gent'], 'голова': ['NOUN,inan,femn sing,nomn'],
                    'идёт': ['VERB,impf,intr sing,3per,pres,indc'], 'кругом': ['ADVB']}

            def word_tags(self, w):
                return self.tags.get(w, [])
        rum = Morphology()
        for phrase, verbless in ((f'в университе{A}те', True), ('до лампочки', True),
                                 ('учиться в университете', False), ('голова идёт кругом', False),
                                 ('университете', False)):
            self.assertEqual(build_lexicon.verbless_phrase(phrase, rum), verbless, phrase)


class HandFiles(unittest.TestCase):
    def test_every_hand_file_gives_its_words_in_both_languages(self):
        import os
        import tempfile
        with tempfile.TemporaryDirectory() as data:
            os.makedirs(os.path.join(data, 'lexicon'))
            os.makedirs(os.path.join(data, 'senses'))
            files = {'lexicon/frequent-ru-pl.tsv': 'ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n'
                                                   'ожида́ться\tv\t\t1\tbyć oczekiwanym\t\t\n'
                                                   'открыва́ться\tv\t\t1\totwierać się\t\t\n',
                     'lexicon/interface-pl-ru.tsv': 'pl\thom\tpos\tgram\tsense\tlabels\tru\tcode\tgov\tru_code\n'
                                                    'hasło\t1\tn\tn2\t1\t\tпаро́ль\t\t\t\n',
                     'senses/false-friends.tsv': 'lang\tword\tpos\tfalse\tusual\treason\n'
                                                 'pl\tdrużyna\tn\tдружи́на\tкома́нда\ta team\n'}
            for name, text in files.items():
                with open(os.path.join(data, name), 'w', encoding='utf-8') as f:
                    f.write(text)
            pl, ru = build_lexicon.hand_words(data)
        self.assertEqual(pl, {'być oczekiwanym', 'otwierać', 'hasło', 'drużyna'})
        self.assertEqual(ru, {'ожидаться', 'открываться', 'пароль', 'дружина', 'команда'})

    def test_polish_words_and_phrases_find_every_lemma_they_may_belong_to(self):
        class Morphology:
            rows = {'pieniądz': [], 'być': [], 'oczekiwany': [], 'oczekiwać': [], 'hasło': []}
            lemmas_of = {'pieniądze': {'pieniądz'}, 'być': {'być'}, 'oczekiwanym': {'oczekiwany', 'oczekiwać'}}
            lemma_for = build_lexicon.PolishMorphology.lemma_for
        plm = Morphology()
        self.assertEqual(build_lexicon.polish_hand_lemmas(plm, {'Hasło', 'pieniądze', 'być oczekiwanym', 'xyz'}),
                         {'hasło', 'pieniądz', 'być', 'oczekiwany', 'oczekiwać'})

    def test_a_verb_that_is_only_a_predicative_reads_as_one(self):
        class Morphology:
            rows = {'warto': [('warto', 'pred')], 'pisać': [('pisać', 'verb:inf:imperf:nonrefl')],
                    'trzeba': [('trzeba', 'pred')], 'szkoda': [('szkoda', 'subst:sg:nom:f+pred')]}
            predicative_only = build_lexicon.PolishMorphology.predicative_only
        plm = Morphology()
        self.assertEqual([w for w in ('warto', 'pisać', 'trzeba', 'szkoda', 'xyz') if plm.predicative_only(w)],
                         ['warto', 'trzeba'])

    def test_a_noun_lexeme_led_by_an_adverb_of_degree_is_dropped(self):
        dump = ('dobrze\tdobrze\tadv:pos\n'
                'dobrze\tlepiej\tadv:com\n'
                'dobrze\tnajlepiej\tadv:sup\n'
                'lepiej\tlepiej\tsubst:sg:acc:m3+subst:sg:nom:m3\n'
                'lepiej\tlepieja\tsubst:sg:gen:m3\n'
                'lepić\tlepię\tverb:fin:sg:pri:imperf\n')
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, 'polimorf.tsv')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(dump)
            plm = build_lexicon.PolishMorphology(path)
        self.assertNotIn('lepiej', plm.rows)
        self.assertEqual(plm.lemmas_of['lepiej'], {'dobrze'})
        self.assertFalse(plm.lemmas_of['lepieja'])
        self.assertEqual(plm.best_lemma('lepiej'), 'dobrze')
        self.assertIn('lepić', plm.rows)


class Pivots(unittest.TestCase):
    # Tiny WikDict dictionaries of two pivot languages, as read from dictd.
    DICTS = {
        'deu-rus': 'Haus <n, neut>\n1. дом\nGebäude zum Wohnen\n2. род\nFamilie\n'
                   'Zimmer <n>\nкомната\nRaum\n',
        'deu-pol': 'Haus <n, neut>\n1. dom\nGebäude zum Wohnen\n2. ród\nFamilie\n'
                   'Zimmer <n>\npokój\nWohnraum\n',
        'pol-deu': 'pokój <n>\nZimmer\nizba\n',
        'fra-rus': 'chambre <n>\nкомната\npièce\n',
        'fra-pol': 'chambre <n>\npokój\nlieu\n',
        'pol-fra': '',
    }

    def reader(self, name, target):
        return self.reader_of(self.DICTS, name, target)

    @staticmethod
    def reader_of(dicts, name, target):
        text = dicts[name]
        entries = [l for l in text.split('\n') if l.endswith('>')]
        chunks, cur = [], []
        for line in text.split('\n'):
            if line in entries and cur:
                chunks.append('\n'.join(cur))
                cur = []
            cur.append(line)
        if cur and cur[0]:
            chunks.append('\n'.join(cur))
        return [freedict.parse_entry(c, target) for c in chunks]

    def test_same_sense_or_enough_paths(self):
        c = pivot.candidates(('deu', 'fra'), self.reader)
        # Haus: dom and дом share the gloss of one sense, ród and род another;
        # dom and род, one path under different senses, are no pair.
        self.assertEqual(sorted(c[('dom', 'n')]), ['дом'])
        self.assertTrue(c[('dom', 'n')]['дом'].same_sense)
        self.assertEqual(sorted(c[('ród', 'n')]), ['род'])
        # Zimmer and chambre: different glosses, two paths, fewer than three.
        self.assertNotIn(('pokój', 'n'), c)

    def test_cognates_need_one_path_only(self):
        # One path of different glosses links a word spelt alike in both
        # languages; the same path links no look-alike of another stem.
        dicts = dict(self.DICTS)
        dicts['deu-rus'] += 'Näherung <n>\nаппроксимация\nMathematik\nрасчёт\n'
        dicts['deu-pol'] += 'Näherung <n>\naproksymacja\nRechnen\nprzybliżenie\n'
        c = pivot.candidates(('deu', 'fra'), lambda name, target: self.reader_of(dicts, name, target))
        self.assertEqual(sorted(c[('aproksymacja', 'n')]), ['аппроксимация'])
        self.assertNotIn(('przybliżenie', 'n'), c)
        cases = [('aproksymacja', 'аппроксимация', True), ('ostrożność', 'осторожность', True),
                 ('koordynata', 'координата', True), ('robotnik', 'работница', False),
                 ('dom', 'дом', False), ('przybliżenie', 'аппроксимация', False)]
        for p, r, want in cases:
            self.assertEqual(pivot.cognate(p, r), want, (p, r))

    def test_part_of_speech_aspect_and_reflexives(self):
        plm = build_lexicon.PolishMorphology.__new__(build_lexicon.PolishMorphology)
        plm.rows = {'czytać': [('czytać', 'verb:inf:imperf')], 'dom': [('dom', 'subst:sg:nom.acc:m3')],
                    'szybki': [('szybki', 'adj:sg:nom.voc:m1.m2.m3:pos')]}
        readings = {'читать': [('читать', 'INFN,impf,tran')], 'прочитать': [('прочитать', 'INFN,perf,tran')],
                    'читаться': [('читаться', 'INFN,impf,intr')], 'дом': [('дом', 'NOUN,inan,masc sing,nomn')],
                    'быстро': [('быстро', 'ADVB')], 'быстрый': [('быстрый', 'ADJF,Qual masc,sing,nomn')]}
        pair = pivot.Pair()
        pair.same_sense = True
        cands = {('czytać', 'v'): {'читать': pair, 'прочитать': pair, 'читаться': pair},
                 ('dom', 'n'): {'дом': pair}, ('szybki', 'adj'): {'быстро': pair, 'быстрый': pair},
                 ('nieznany', 'n'): {'дом': pair}}
        kept, dropped = pivot.checked_pairs(cands, plm, lambda w: readings.get(w, []))
        self.assertEqual({k: [r for r, _, _ in v] for k, v in kept.items()},
                         {('czytać', 'v'): ['читать'], ('dom', 'n'): ['дом'], ('szybki', 'adj'): ['быстрый']})
        self.assertEqual(dropped, {'aspect': 1, 'reflexive': 1, 'Russian word or class': 1,
                                   'Polish word or class': 1})


class Adverbs(unittest.TestCase):
    def test_polish_adverbs_find_their_attested_adjectives(self):
        plm = build_lexicon.PolishMorphology.__new__(build_lexicon.PolishMorphology)
        adj = 'adj:sg:nom.voc:m1.m2.m3:pos'
        plm.rows = {'dobrze': [('dobrze', 'adv:pos')], 'dobry': [('dobry', adj)],
                    'szybko': [('szybko', 'adv:pos')], 'szybki': [('szybki', adj)],
                    'tanio': [('tanio', 'adv:pos')], 'tani': [('tani', adj)],
                    'ładnie': [('ładnie', 'adv:pos')], 'ładny': [('ładny', adj)],
                    'prawie': [('prawie', 'qub')], 'prawy': [('prawy', adj)],
                    'bardzo': [('bardzo', 'adv')], 'lepiej': [('lepiej', 'adv:com')]}
        self.assertEqual(adverbs.polish_pairs(plm),
                         {'dobry': 'dobrze', 'szybki': 'szybko', 'tani': 'tanio', 'ładny': 'ładnie'})

    def test_rows_in_both_directions_only_for_missing_adverbs(self):
        pl_rows = [['jasny', 1, 'adj', '', 1, '', 'я́сный; све́тлый'], ['łatwy', 1, 'adj', '', 1, '', 'лёгкий'],
                   ['łatwo', 1, 'adv', '', 1, '', 'легко́']]
        ru_rows = [['я́сный', 'adj', 'ADJF', 1, 'jasny', '', ''], ['лёгкий', 'adj', 'ADJF', 1, 'łatwy', '', ''],
                   ['лёгкий', 'adj', 'ADJF', 2, 'lekki', '', '']]
        pl_adverb_of = {'jasny': 'jasno', 'łatwy': 'łatwo', 'lekki': 'lekko'}
        ru_adverb_of = {'ясный': 'ясно', 'светлый': 'светло', 'лёгкий': 'легко'}

        class Plain:
            def phrase(self, text):
                return (text, '')

        pl, ru = build_lexicon.adverb_rows(pl_rows, ru_rows, pl_adverb_of, ru_adverb_of, {'łatwo'}, {'ясно'},
                                           Plain())
        self.assertEqual(pl, [['jasno', 1, 'adv', '', 1, '', 'ясно; светло']])
        self.assertEqual(ru, [['легко', 'adv', 'ADVB', 1, 'łatwo', '', ''],
                              ['легко', 'adv', 'ADVB', 2, 'lekko', '', '']])


class Derivations(unittest.TestCase):
    class Plm:
        def __init__(self, lemmas):
            # lemma -> [(form, tags)]: the lemma's own form with the tags given
            self.rows = {l: [(l, t)] for l, t in lemmas.items()}

    def lexicons(self, polish, russian):
        pll = derive.PolishLemmas(self.Plm(polish))
        # russian: word -> tag of its lemma form
        rul = derive.RussianLemmas(lambda ws: [(w, w, '1', russian[w]) for w in ws if w in russian])
        return pll, rul

    def test_relational_adjectives_qualities_and_loans_need_both_words_attested(self):
        pll, rul = self.lexicons(
            {'transport': 'subst:sg:nom:m3', 'transportowy': 'adj:sg:nom:m3:pos', 'aktywny': 'adj:sg:nom:m1:pos',
             'aktywność': 'subst:sg:nom:f', 'szkoła': 'subst:sg:nom:f', 'szkołowy': 'adj:sg:nom:m3:pos',
             'reorganizacja': 'subst:sg:nom:f'},
            {'транспортный': 'ADJF,Qual masc,sing,nomn', 'активность': 'NOUN,inan,femn sing,nomn',
             'реорганизация': 'NOUN,inan,femn sing,nomn'})
        known = [('n', 'transport', 'транспорт'), ('adj', 'aktywny', 'активный'), ('n', 'szkoła', 'школа')]
        got = {(p.rule, p.pl, p.ru) for p in derive.derive(known, pll, rul, {'reorganizacja'}, set(),
                                                              derive.KEPT_RULES)}
        self.assertEqual(got, {('adjective', 'transportowy', 'транспортный'),
                               ('quality', 'aktywność', 'активность'),
                               ('loan', 'reorganizacja', 'реорганизация')})

    def test_compound_numeral_adjectives_from_the_bases_the_dictionary_pairs(self):
        # Two compounds of a base teach it, with the storey one up in Polish;
        # the Polish word must be attested, the Russian one is built.
        pll, rul = self.lexicons(
            {'pięciopokojowy': 'adj:sg:nom:m3:pos', 'pięciopiętrowy': 'adj:sg:nom:m3:pos',
             'dwupokojowy': 'adj:sg:nom:m3:pos', 'pięcioletni': 'adj:sg:nom:m3:pos'},
            {'двухкомнатный': 'ADJF masc,sing,nomn'})
        known = [('adj', 'trzypokojowy', 'трёхкомнатный'), ('adj', 'czteropokojowy', 'четырёхкомнатный'),
                 ('adj', 'dwupiętrowy', 'трёхэтажный'), ('adj', 'trzypiętrowy', 'четырёхэтажный'),
                 ('adj', 'czteroletni', 'четырёхлетний')]
        self.assertIn(('piętrowy', 'этажный', 1), derive.numeral_bases(known))
        got = {(p.pl, p.ru) for p in derive.derive(known, pll, rul, set(), set(), ('numeral',))}
        # -letni is seen once only: no base.
        self.assertEqual(got, {('pięciopokojowy', 'пятикомнатный'), ('pięciopiętrowy', 'шестиэтажный'),
                               ('dwupokojowy', 'двухкомнатный')})

    def test_compounds_pair_a_first_part_with_its_own_counterpart_only(self):
        # samo- is само- and współ- со-; a Russian compound of another first
        # part, or an unattested one, gives nothing.
        pll, rul = self.lexicons(
            {'samoobrona': 'subst:sg:nom:f', 'współautor': 'subst:sg:nom:m1', 'antyautor': 'subst:sg:nom:m1',
             'przedzimowy': 'adj:sg:nom:m3:pos', 'samozimowy': 'adj:sg:nom:m3:pos'},
            {'самооборона': 'NOUN,inan,femn sing,nomn', 'соавтор': 'NOUN,anim,masc sing,nomn',
             'предзимний': 'ADJF,Qual masc,sing,nomn', 'самоавтор': 'NOUN,anim,masc sing,nomn'})
        known = [('n', 'obrona', 'оборона'), ('n', 'autor', 'автор'), ('adj', 'zimowy', 'зимний')]
        got = {(p.rule, p.pl, p.ru) for p in derive.derive(known, pll, rul, set(), set(), ('compound',))}
        self.assertEqual(got, {('compound', 'samoobrona', 'самооборона'), ('compound', 'współautor', 'соавтор'),
                               ('compound', 'przedzimowy', 'предзимний')})

    def test_a_base_pair_shared_by_two_polish_words_or_a_shared_stem_derives_nothing(self):
        pll, rul = self.lexicons(
            {'wino': 'subst:sg:nom:n2', 'wina': 'subst:sg:nom:f', 'winowy': 'adj:sg:nom:m3:pos',
             'bieg': 'subst:sg:nom:m3', 'przebieg': 'subst:sg:nom:m3', 'biegowy': 'adj:sg:nom:m3:pos'},
            {'винный': 'ADJF,Qual masc,sing,nomn', 'беговой': 'ADJF,Qual masc,sing,nomn'})
        # вина and вино share the stem вин-; бег is the first equivalent of two Polish nouns.
        known = [('n', 'wino', 'вино'), ('n', 'wina', 'вина'), ('n', 'bieg', 'бег'), ('n', 'przebieg', 'бег')]
        self.assertEqual(derive.derive(known, pll, rul, set(), set(), ('adjective',)), [])

    def test_aspect_partners_of_one_kind_and_of_the_other_aspect(self):
        pll, rul = self.lexicons({'dojechać': 'verb:inf:perf', 'dojeżdżać': 'verb:inf:imperf'},
                                 {'доезжать': 'INFN,impf,intr', 'доезжить': 'INFN,perf,intr'})
        got = derive.derive([('v', 'dojechać', 'доехать')], pll, rul, set(), set(), ('aspect',))
        self.assertEqual([(p.pl, p.ru) for p in got], [('dojeżdżać', 'доезжать')])

    def test_loan_verbs_in_irovat_may_be_of_both_aspects(self):
        pll, _ = self.lexicons({'konwertować': 'verb:inf:imperf', 'formować': 'verb:inf:imperf',
                                'organizować': 'verb:inf:imperf'}, {})
        both = {'конвертировать', 'формировать', 'организовать'}
        rul = derive.RussianLemmas(lambda ws: [(w, w, '1', t) for w in ws for t in
                                               (('INFN,perf,tran', 'INFN,impf,tran') if w in both else
                                                ('INFN,impf,tran',) if w == 'формовать' else ())])
        got = derive.derive([], pll, rul, {'konwertować', 'formować', 'organizować'}, set(), ('loan',))
        # формовать is spelt first and fits; a verb in -овать of both aspects
        # is still no equivalent of an imperfective (организовать).
        self.assertEqual({(p.pl, p.ru) for p in got}, {('konwertować', 'конвертировать'), ('formować', 'формовать')})

    def test_a_loan_spelt_as_a_russian_word_of_another_meaning_derives_nothing(self):
        pll, _ = self.lexicons({'fiksować': 'verb:inf:imperf', 'formować': 'verb:inf:imperf'}, {})
        rul = derive.RussianLemmas(lambda ws: [(w, w, '1', 'INFN,impf,tran') for w in ws
                                               if w in ('фиксировать', 'формовать')])
        got = derive.derive([], pll, rul, {'fiksować', 'formować'}, set(), ('loan',))
        self.assertEqual({(p.pl, p.ru) for p in got}, {('formować', 'формовать')})

    def test_loan_spelling(self):
        self.assertIn('реорганизация', derive.loan_candidates('reorganizacja')[1])
        self.assertIn('капитализм', derive.loan_candidates('kapitalizm')[1])
        self.assertEqual(derive.loan_candidates('dom'), (None, []))


class ReviewedFixes(unittest.TestCase):
    def test_rows_replaced_dropped_and_added_and_a_stale_fix_stops_the_run(self):
        saved = fixes.FIXES
        fixes.FIXES = {'x.tsv': [('replace', ['a', 1, 'б'], ['a', 1, 'в'], ''),
                                 ('drop', ['c', 2, 'г'], None, ''),
                                 ('add', None, ['d', 1, 'е'], '')]}
        try:
            rows = [['a', 1, 'б'], ['b', 1, 'ж'], ['c', 2, 'г']]
            self.assertEqual(fixes.apply('x.tsv', rows), [['a', 1, 'в'], ['b', 1, 'ж'], ['d', 1, 'е']])
            self.assertEqual(fixes.apply('y.tsv', rows), rows)
            with self.assertRaises(ValueError):
                fixes.apply('x.tsv', [['a', 1, 'б']])
        finally:
            fixes.FIXES = saved

    def test_every_fix_and_reviewed_pair_is_well_formed(self):
        for name, rows in fixes.FIXES.items():
            for kind, row, new, reason in rows:
                self.assertIn(kind, ('replace', 'drop', 'add'), name)
                self.assertEqual(row is None, kind == 'add', name)
                self.assertEqual(new is None, kind == 'drop', name)
                self.assertTrue(reason, name)
        for rule, pos, pl, ru in fixes.REVIEWED_DERIVED:
            self.assertIn(rule, derive.RULES, pl)
            self.assertTrue(stress.ACUTE not in ru and ru.islower() and pl.islower(), pl)


class VerbalNouns(unittest.TestCase):
    NOUN = 'NOUN,inan,neut sing,nomn'
    # What OpenCorpora has in this small world: the verbs with their aspect,
    # the nouns, and the words of other families the rules could reach.
    ATTESTED = {'удалить': 'INFN,perf,tran', 'удалять': 'INFN,impf,tran', 'удаление': NOUN,
                'записать': 'INFN,perf,tran', 'записывать': 'INFN,impf,tran', 'записывание': NOUN,
                'заметить': 'INFN,perf,tran', 'замечать': 'INFN,impf,tran', 'замещать': 'INFN,impf,tran',
                'замечание': NOUN, 'замещение': NOUN,
                'проверить': 'INFN,perf,tran', 'проверять': 'INFN,impf,tran', 'проверка': 'NOUN,inan,femn sing,nomn',
                'купить': 'INFN,perf,tran', 'купать': 'INFN,impf,tran', 'купание': NOUN,
                'объединить': 'INFN,perf,tran', 'объединение': NOUN,
                'остаться': 'INFN,perf,intr', 'оставаться': 'INFN,impf,intr', 'остывать': 'INFN,impf,intr',
                'остывание': NOUN}

    def table(self, verbs):
        rul = derive.RussianLemmas(lambda ws: [(w, w, '1', self.ATTESTED[w]) for w in ws if w in self.ATTESTED])
        return dict((v, (n, c)) for v, n, c in verbal_nouns.verbal_nouns(verbs, rul))

    def test_the_noun_of_the_verb_or_of_its_partner_never_a_word_of_another_family(self):
        got = self.table({'удалить': ('perf', ['удаленный']), 'удалять': ('imperf', []),
                          'записать': ('perf', ['записанный']), 'заметить': ('perf', ['замеченный']),
                          'проверять': ('imperf', []), 'купить': ('perf', ['купленный']),
                          'объединиться': ('perf', []), 'остаться': ('perf', [])})
        self.assertEqual(got, {
            'удалить': ('удаление', '3'),       # its participle
            'удалять': ('удаление', '3'),       # its partner's; удаляние is no word
            'записать': ('записывание', '3'),   # its partner's; записание is no word
            'заметить': ('замечание', '3'),     # the partner its participle shows, not замещать
            'проверять': ('проверка', '2'),     # a reviewed noun in -ка
            'объединиться': ('объединение', '3'),
            # купить: купать is no partner (-ать follows only a hushing or velar
            # consonant); остаться: остывать is no partner of a reflexive verb.
        })

    def test_imperfective_verbs_with_only_a_present_passive_participle(self):
        rows = [('поддерживать', 'INFN,impf,tran', 'поддерживать'),
                ('поддерживать', 'PRTF,impf,tran,pres,pssv masc,sing,nomn', 'поддерживаемый'),
                ('читать', 'INFN,impf,tran', 'читать'),
                ('читать', 'PRTF,impf,tran,pres,pssv masc,sing,nomn', 'читаемый'),
                ('читать', 'PRTF,impf,tran,past,pssv masc,sing,nomn', 'читанный'),
                ('организовать', 'INFN,impf,tran', 'организовать'),
                ('организовать', 'PRTF,impf,tran,pres,pssv masc,sing,nomn', 'организуемый'),
                ('организовать', 'INFN,perf,tran', 'организовать'),
                ('спать', 'INFN,impf,intr', 'спать')]
        with tempfile.TemporaryDirectory() as d:
            path = write_russian_forms(d, rows)
            # читать has both participles, организовать is also perfective,
            # спать has no passive at all.
            self.assertEqual(verbal_nouns.without_past_passive(path), ['поддерживать'])

    def test_passive_participles_of_each_verb(self):
        rows = [('вы́ровнять', 'INFN,perf,tran', 'вы́ровнять'),
                ('вы́ровнять', 'PRTF,perf,tran,past,pssv masc,sing,nomn', 'вы́ровненный'),
                ('вы́ровнять', 'PRTF,perf,tran,past,pssv femn,sing,nomn', 'вы́ровненная'),
                ('вскипяти́ть', 'PRTF,perf,tran,past,pssv masc,sing,nomn', 'вскипячённый'),
                ('печа́тать', 'PRTF,impf,tran,pres,pssv masc,sing,nomn', 'печата́емый'),
                ('печа́тать', 'PRTF,impf,tran,past,pssv masc,sing,nomn', 'печа́танный'),
                ('печа́тать', 'PRTF,impf,tran,pres,pssv,Adjx masc,sing,nomn', 'печата́емый'),
                ('печа́тать', 'PRTF,impf,tran,pres,actv masc,sing,nomn', 'печа́тающий'),
                ('наре́зать', 'INFN,perf,tran', 'наре́зать'),
                ('нарезать', 'INFN,impf,tran', 'нарезать'),
                ('наре́зать', 'PRTF,perf,tran,past,pssv masc,sing,nomn', 'наре́занный'),
                ('нарезать', 'PRTF,impf,tran,pres,pssv masc,sing,nomn', 'нарезаемый'),
                ('спать', 'INFN,impf,intr', 'спать')]
        with tempfile.TemporaryDirectory() as d:
            path = write_russian_forms(d, rows)
            # The masculine nominative only, once, with ё and no stress mark;
            # the active participle and a verb without a passive give nothing,
            # and a verb spelt as a perfective too no present one.
            self.assertEqual(verbal_nouns.passive_participles(path),
                             [('вскипятить', 'вскипячённый', ''), ('выровнять', 'выровненный', ''),
                              ('нарезать', 'нарезанный', ''), ('печатать', 'печатанный', 'печатаемый')])


class NumberSpelling(unittest.TestCase):
    RULES = (
        '%spellout-cardinal-masculine:\n'
        '-x: minus >>;\n'
        '1: jeden;\n2: dwa;\n3: trzy;\n5: pięć;\n'
        '20: <%%tens<[ >>];\n'
        '300: <%spellout-cardinal-feminine<sta[ >>];\n'
        '2000: << $(cardinal,few{tysiące}other{tysięcy})$[ >>];\n'
        '%spellout-cardinal-feminine:\n'
        '3: trzy;\n'
        '%%tens:\n'
        '2: dwadzieścia;\n'
        '%spellout-ordinal-masculine:\n'
        '100: [sto >>|setny];\n'
        '1: pierwszy;\n'
    )

    def speller(self):
        import tempfile, os
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, 'pl-SpelloutRules.txt')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(self.RULES)
            return numerals.Speller('pl', path)

    def test_substitutions_optional_parts_and_plurals(self):
        s = self.speller()
        self.assertEqual(s.spell('%spellout-cardinal-masculine', 20), 'dwadzieścia')
        self.assertEqual(s.spell('%spellout-cardinal-masculine', 23), 'dwadzieścia trzy')
        self.assertEqual(s.spell('%spellout-cardinal-masculine', 300), 'trzysta')
        self.assertEqual(s.spell('%spellout-cardinal-masculine', 3000), 'trzy tysiące')
        self.assertEqual(s.spell('%spellout-cardinal-masculine', 5000), 'pięć tysięcy')
        self.assertEqual(s.spell('%spellout-ordinal-masculine', 100), 'setny')
        self.assertEqual(s.spell('%spellout-ordinal-masculine', 101), 'sto pierwszy')


if __name__ == '__main__':
    unittest.main()
