"""Checks of the recipe's parsers and heuristics on small hand-made inputs.

    python3 -m unittest discover -s data/recipe -p 'test_*.py'

rebuild.sh runs them before it builds anything.
"""

import sys
import unittest

sys.dont_write_bytecode = True

import coverage  # noqa: E402
import freedict  # noqa: E402
import stress  # noqa: E402

A = stress.ACUTE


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


if __name__ == '__main__':
    unittest.main()
