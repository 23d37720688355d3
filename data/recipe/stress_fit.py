# SPDX-License-Identifier: GPL-3.0-or-later
"""Stress of inflected Russian nouns, fitted to the forms whose stress is known.

The stress-marked text gives the stress of only some forms of a noun; the
rest were guessed word by word by espeak-ng, which gets moving stress wrong
(сто́лы for столы́, о́кна guessed as окна́ from the genitive singular). A
Russian noun follows one of a few stress patterns: stress on the stem in every
form, on the ending in every form, on the stem in the singular and the ending
in the plural, and so on. For each noun the pattern that agrees with its known
forms is chosen (the commonest such pattern among nouns of the same gender and
ending when several agree), and the forms nobody marked are stressed by it.

A mark of the text is not taken as evidence where the same spelling is a form
of both numbers of the noun (окна: окна́ singular, о́кна plural), since the
text does not say which of them it saw.
"""

import collections
import hashlib

import stress

NOUN_CASES = ('nomn', 'gent', 'datv', 'accs', 'ablt', 'loct')
SLOTS = tuple((n, c) for n in ('sing', 'plur') for c in NOUN_CASES)

# The accent patterns of Russian nouns, one letter per slot in the order of
# SLOTS: S stem, E ending. The accusative follows the nominative or the
# genitive where its form is one of them.
PATTERNS = {
    'a': 'SSSSSS' + 'SSSSSS',
    'b': 'EEEEEE' + 'EEEEEE',
    'c': 'SSSSSS' + 'EEEEEE',
    'd': 'EEEEEE' + 'SSSSSS',
    'e': 'SSSSSS' + 'SEEEEE',
    'f': 'EEEEEE' + 'SEESEE',
    "d'": 'EEESEE' + 'SSSSSS',
    "f'": 'EEESEE' + 'SEESEE',
}
# Patterns tried first when nothing else decides.
ORDER = ('a', 'b', 'c', 'd', 'e', 'f', "d'", "f'")

# Where a form's stress came from, and whether it is known rather than guessed.
KNOWN = {stress.SRC_DICT, stress.SRC_WIKT, stress.SRC_HAND, stress.SRC_YO, stress.SRC_MONO}
SRC_FIT = 'fit'


def _vowels(word):
    return [i for i, c in enumerate(word) if c in stress.VOWELS]


def _common_prefix(words):
    first = min(words)
    last = max(words)
    n = 0
    while n < len(first) and n < len(last) and first[n] == last[n]:
        n += 1
    return n


def slot_of(tag):
    """(number, case) of a noun form's tag, None for other forms and variants."""
    lex, _, form = tag.partition(' ')
    if not lex.startswith('NOUN'):
        return None
    parts = form.split(',')
    if len(parts) != 2 or parts[0] not in ('sing', 'plur') or parts[1] not in NOUN_CASES:
        return None
    return parts[0], parts[1]


class Lexeme:
    """The forms of one noun: plain spelling, slot, stressed vowel index, source."""

    def __init__(self, rows):
        # rows: (form as written, tag, source)
        self.rows = rows
        self.plain = [stress.key(f) for f, _, _ in rows]
        self.slots = [slot_of(t) for _, t, _ in rows]
        # The stem is what the first form of every slot shares; later forms of
        # a slot are variants, or abbreviations the lexeme lists (гор for город).
        first = {}
        for p, s in zip(self.plain, self.slots):
            if s and s not in first:
                first[s] = p
        self.stem = _common_prefix(list(first.values()) or self.plain)
        stem = self.plain[0][:self.stem] if self.plain else ''
        self.slots = [s if p.startswith(stem) else None for p, s in zip(self.plain, self.slots)]
        numbers = collections.defaultdict(set)
        for p, s in zip(self.plain, self.slots):
            if s:
                numbers[p].add(s[0])
        self.both_numbers = {p for p, ns in numbers.items() if len(ns) > 1}
        self.by_slot = {}
        for i, s in enumerate(self.slots):
            if s and s not in self.by_slot:
                self.by_slot[s] = i
        nom = self.by_slot.get(('sing', 'nomn'))
        pnom = self.by_slot.get(('plur', 'nomn'))
        self.a_plural = (nom is not None and pnom is not None and 'masc' in rows[nom][1].partition(' ')[0]
                         and self.plain[nom][-1:] not in stress.VOWELS and self.plain[pnom][-1:] in ('а', 'я'))

    def known(self, i):
        """Vowel index of the stress of row i when a source gives it, else None."""
        form, _, src = self.rows[i]
        if src not in KNOWN:
            return None
        if src in (stress.SRC_DICT, stress.SRC_WIKT) and self.plain[i] in self.both_numbers:
            return None
        if src == stress.SRC_YO:
            v = _vowels(form.lower())
            for n, j in enumerate(v):
                if form[j].lower() == 'ё':
                    return n
            return None
        if src == stress.SRC_MONO:
            return 0 if _vowels(self.plain[i]) else None
        return stress.stressed_vowel(form.lower())

    def ending_vowel(self, i):
        """Vowel index of the ending's vowel of row i (the last vowel when the
        ending has none)."""
        v = _vowels(self.plain[i])
        if not v:
            return None
        for n, j in enumerate(v):
            if j >= self.stem:
                return n
        return len(v) - 1

    def label_letter(self, slot):
        """The slot whose pattern letter the slot follows (accusative = nominative
        or genitive where the spelling is theirs)."""
        if slot[1] == 'accs':
            i = self.by_slot.get(slot)
            for other in ('nomn', 'gent'):
                j = self.by_slot.get((slot[0], other))
                if i is not None and j is not None and self.plain[i] == self.plain[j]:
                    return (slot[0], other)
        return slot

    def predict(self, i, letter, stem_vowel):
        if letter == 'E':
            return self.ending_vowel(i)
        v = _vowels(self.plain[i])
        if not v:
            return None
        # The stem vowel, or the last stem vowel where the form has fewer.
        stem_vowels = [n for n, j in enumerate(v) if j < self.stem] or [0]
        return stem_vowel if stem_vowel in stem_vowels else stem_vowels[-1]


def lexeme_class(lemma_plain, tag):
    lex = tag.partition(' ')[0].split(',')
    gender = next((g for g in ('masc', 'femn', 'neut', 'ms-f') if g in lex), 'other')
    if 'Pltm' in lex:
        gender = 'pltm'
    last = lemma_plain[-1:] or '-'
    if last in 'ая':
        end = 'a'
    elif last in 'оеё':
        end = 'o'
    elif last == 'ь':
        end = 'soft'
    elif last in stress.VOWELS:
        end = 'v'
    else:
        end = 'c'
    return gender + '/' + end


class Fitter:
    def __init__(self):
        self.prior = collections.defaultdict(collections.Counter)

    @staticmethod
    def _stem_vowels(lex, evidence):
        """Stressed stem vowel per number from the known stem-stressed forms."""
        out = {}
        for number in ('sing', 'plur'):
            seen = collections.Counter()
            for i, k in evidence.items():
                s = lex.slots[i]
                if s and s[0] == number and k != lex.ending_vowel(i):
                    seen[k] += 1
            if seen:
                out[number] = seen.most_common(1)[0][0]
        for number in ('sing', 'plur'):
            if number not in out:
                other = out.get('plur' if number == 'sing' else 'sing')
                if other is not None:
                    out[number] = other
        if not out:
            # The lemma's stressed vowel, else the last vowel of the stem.
            i = lex.by_slot.get(('sing', 'nomn'), lex.by_slot.get(('plur', 'nomn'), 0))
            v = _vowels(lex.plain[i])
            stem_vowels = [n for n, j in enumerate(v) if j < lex.stem]
            k = stem_vowels[-1] if stem_vowels else 0
            if evidence.get(i) in stem_vowels:
                k = evidence[i]
            out = {'sing': k, 'plur': k}
        return out

    def consistent(self, lex, evidence):
        """Mismatches of the known forms for every pattern, and the stem vowels."""
        stem_vowel = self._stem_vowels(lex, evidence)
        result = {}
        for name in ORDER:
            pattern = PATTERNS[name]
            bad = 0
            for i, k in evidence.items():
                s = lex.slots[i]
                if not s:
                    continue
                letter = pattern[SLOTS.index(lex.label_letter(s))]
                if lex.predict(i, letter, stem_vowel[s[0]]) != k:
                    bad += 1
            # A masculine plural in -а/-я (города́, учителя́) is stressed on it.
            if lex.a_plural and pattern[SLOTS.index(('plur', 'nomn'))] == 'S':
                bad += 1
            result[name] = bad
        return result, stem_vowel

    def learn(self, lex, cls, evidence):
        """Counts the pattern of a noun whose known forms decide it."""
        if sum(1 for i in evidence if lex.slots[i]) < 4:
            return
        bad, _ = self.consistent(lex, evidence)
        fits = [n for n in ORDER if bad[n] == 0]
        if not fits:
            return
        for n in fits:
            self.prior[cls][n] += 1.0 / len(fits)
            self.prior['*'][n] += 1.0 / len(fits)

    def choose(self, lex, cls, evidence):
        """The pattern with the fewest mismatches of the known forms (the
        commonest of the class among them), the stem vowels, and the patterns
        that fit as well as it does."""
        bad, stem_vowel = self.consistent(lex, evidence)
        least = min(bad.values())
        total = sum(self.prior[cls].values()) or 1.0
        total_all = sum(self.prior['*'].values()) or 1.0

        def weight(n):
            return (self.prior[cls][n] / total + 0.01 * self.prior['*'][n] / total_all, -ORDER.index(n))

        fits = [n for n in ORDER if bad[n] == least]
        return max(fits, key=weight), stem_vowel, fits

    @staticmethod
    def position(lex, i, name, stem_vowel, slot=None):
        s = slot or lex.slots[i]
        letter = 'E' if s == ('sing', 'loc2') else PATTERNS[name][SLOTS.index(lex.label_letter(s))]
        return lex.predict(i, letter, stem_vowel[s[0]])


def _evidence(lex, hidden=frozenset()):
    ev = {}
    for i in range(len(lex.rows)):
        if i in hidden:
            continue
        k = lex.known(i)
        if k is not None:
            ev[i] = k
    return ev


def _nouns(rows):
    """Groups forms rows [lemma, lexeme, index, form, tags, source] by noun lexeme:
    (key, [row positions])."""
    groups = collections.OrderedDict()
    for pos, r in enumerate(rows):
        if not r[4].startswith('NOUN'):
            continue
        groups.setdefault((r[0], r[1]), []).append(pos)
    return groups


def _held_out(lemma):
    return int(hashlib.sha1(lemma.encode('utf-8')).hexdigest()[:4], 16) % 5 == 0


def fit_rows(rows, log=None):
    """Restresses the noun forms of rows (lists [lemma, lexeme, index, form, tags,
    source], changed in place) whose stress was guessed or unknown, by the
    fitted pattern of their noun. Returns the number of forms changed."""
    groups = _nouns(rows)
    lexemes = {}
    fitter = Fitter()
    for k, positions in groups.items():
        lex = Lexeme([(rows[p][3], rows[p][4], rows[p][5]) for p in positions])
        cls = lexeme_class(stress.key(rows[positions[0]][0]), rows[positions[0]][4])
        lexemes[k] = (lex, cls)
        fitter.learn(lex, cls, _evidence(lex))
    changed = 0
    for k, positions in groups.items():
        lex, cls = lexemes[k]
        evidence = _evidence(lex)
        name, stem_vowel, fits = fitter.choose(lex, cls, evidence)
        for n, p in enumerate(positions):
            src = rows[p][5]
            if n in evidence or src in (stress.SRC_YO, stress.SRC_MONO, stress.SRC_HAND):
                continue
            if len(_vowels(lex.plain[n])) < 2:
                continue
            s = lex.slots[n]
            if s is None:
                if not lex.plain[n].startswith(lex.plain[0][:lex.stem]):
                    continue
                # Variants (-ою, -ею) follow their slot's form; the second
                # genitive (чаю) follows the dative, the second locative (в лесу́)
                # is stressed on its ending.
                s = _variant_slot(rows[p][4])
                if s is None:
                    continue
            candidates = {Fitter.position(lex, n, f, stem_vowel, s) for f in fits}
            # espeak-ng's guess stays where the known forms leave the stress of
            # this form open: on such forms it is right more often than the
            # commonest pattern (see evaluate).
            if len(candidates) > 1 and src == stress.SRC_ESPEAK:
                continue
            k_new = Fitter.position(lex, n, name, stem_vowel, s)
            if k_new is None:
                continue
            new = stress.put_stress(rows[p][3].replace(stress.ACUTE, ''), k_new)
            changed += new != rows[p][3]
            rows[p][3] = new
            rows[p][5] = SRC_FIT
    if log:
        log(f'noun stress fitted: {changed} forms changed')
    return changed


def _variant_slot(tag):
    _, _, form = tag.partition(' ')
    parts = form.split(',')
    if len(parts) >= 2 and parts[0] in ('sing', 'plur') and parts[1] in NOUN_CASES:
        return parts[0], parts[1]
    if parts[:2] == ['sing', 'gen2']:
        return 'sing', 'datv'
    if parts[:2] == ['sing', 'loc2']:
        return 'sing', 'loc2'
    return None


def evaluate(rows, espeak):
    """Agreement on held-out forms: the nouns of one lemma in five (by a hash of
    the lemma) lose every second known form but their lemma; the fit, which
    learns its pattern counts only from the other nouns, predicts them.
    espeak: {plain form: vowel index} for the forms of those nouns.
    Returns a Counter: forms, right by the pattern alone, by espeak-ng alone,
    and by both as fit_rows combines them (the pattern where the known forms
    decide the form's stress, else espeak-ng, else the pattern)."""
    groups = _nouns(rows)
    fitter = Fitter()
    held = []
    for k, positions in groups.items():
        lex = Lexeme([(rows[p][3], rows[p][4], rows[p][5]) for p in positions])
        cls = lexeme_class(stress.key(rows[positions[0]][0]), rows[positions[0]][4])
        if _held_out(k[0]):
            held.append((lex, cls))
        else:
            fitter.learn(lex, cls, _evidence(lex))
    out = collections.Counter()
    for lex, cls in held:
        full = _evidence(lex)
        lemma_row = lex.by_slot.get(('sing', 'nomn'), lex.by_slot.get(('plur', 'nomn')))
        candidates = sorted(i for i in full if i != lemma_row and lex.slots[i]
                            and len(_vowels(lex.plain[i])) > 1 and lex.rows[i][2] != stress.SRC_YO)
        hidden = frozenset(candidates[1::2])
        if not hidden:
            continue
        name, stem_vowel, fits = fitter.choose(lex, cls, _evidence(lex, hidden))
        for i in hidden:
            fit = Fitter.position(lex, i, name, stem_vowel)
            decided = len({Fitter.position(lex, i, f, stem_vowel) for f in fits}) == 1
            guess = espeak.get(lex.plain[i])
            out['forms'] += 1
            out['pattern'] += fit == full[i]
            out['espeak'] += guess == full[i]
            out['combined'] += (fit if decided or guess is None else guess) == full[i]
    return out


def _main():
    """python3 stress_fit.py ru-forms.tsv.xz: the held-out agreement (asks
    espeak-ng about the forms of the held-out nouns)."""
    import lzma
    import sys
    with lzma.open(sys.argv[1], 'rt', encoding='utf-8') as f:
        next(f)
        rows = [line.rstrip('\n').split('\t') for line in f]
    words = set()
    for k, positions in _nouns(rows).items():
        if _held_out(k[0]):
            words.update(stress.key(rows[p][3]) for p in positions)
    espeak = stress.espeak_stress(sorted(w for w in words if stress.vowel_count(w) > 1))
    out = evaluate(rows, espeak)
    n = max(out['forms'], 1)
    print(f"held-out noun forms: {out['forms']}")
    for what in ('pattern', 'espeak', 'combined'):
        print(f'  {what}: {out[what]} right ({100.0 * out[what] / n:.1f} %)')


if __name__ == '__main__':
    _main()
