# SPDX-License-Identifier: GPL-3.0-or-later
"""Polish-Russian pairs triangulated through other languages' WikDict dictionaries.

For each pivot language X the FreeDict packages give three dictionaries:
pol-X (Polish headwords), X-pol and X-rus (headwords in X).  A Polish word p
and a Russian word r are linked through a pivot word x when p lists x (pol-X)
or x lists p (X-pol), and x lists r (X-rus).  A pair is a candidate when

  * X-pol and X-rus list p and r under the same sense of x: both dictionaries
    come from the same Wiktionary, so a sense of x carries the same gloss
    lines in both; or
  * at least MIN_PATHS distinct pivot words (over all languages) link them; or
  * any pivot word links them and the two are cognates: the same consonants
    once both are spelt in plain Latin letters (aproksymacja = аппроксимация,
    ostrożność = осторожность, analizator = анализатор), see cognate().

Only single words of a part of speech the pivot entry names (noun, verb,
adjective, adverb) are taken; build_lexicon.py then checks part of speech and
verb aspect against PoliMorf and OpenCorpora.
"""

import collections
import difflib
import re
import unicodedata

import freedict

PIVOTS = ('deu', 'fra', 'ita', 'nld', 'swe', 'ell')
MIN_PATHS = 3
DICTD = '/usr/share/dictd'
POS = {'n': 'n', 'v': 'v', 'adj': 'adj', 'adv': 'adv'}

# Both spellings reduced to plain Latin letters for cognate(): the Russian
# letters by their usual Polish counterparts, the Polish digraphs and
# diacritics by one plain letter, so that the consonants of a shared word line
# up (порт-фель / port-fel, сочинение / soczinienie).
_RU_LATIN = dict(zip('абвгдеёжзийклмнопрстуфхцчшщъыьэюя',
                     ('a', 'b', 'w', 'g', 'd', 'e', 'e', 'z', 'z', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'r',
                      's', 't', 'u', 'f', 'h', 'c', 'c', 's', 's', '', 'y', '', 'e', 'u', 'a')))
_PL_LATIN = (('rz', 'z'), ('sz', 's'), ('cz', 'c'), ('ch', 'h'), ('dz', 'z'), ('ą', 'a'), ('ę', 'e'), ('ć', 'c'),
             ('ł', 'l'), ('ń', 'n'), ('ó', 'o'), ('ś', 's'), ('ź', 'z'), ('ż', 'z'), ('v', 'w'), ('x', 'ks'))
_VOWELS = re.compile('[aeiouyj]')
COGNATE_RATIO = 0.85


def _consonants_pl(word):
    w = word.lower()
    for a, b in _PL_LATIN:
        w = w.replace(a, b)
    return _VOWELS.sub('', w)


def _consonants_ru(word):
    w = word.replace('\u0301', '').lower()
    return _VOWELS.sub('', ''.join(_RU_LATIN.get(c, c) for c in w))


def cognate(p, r):
    """Whether Polish p and Russian r are one word spelt two ways: their consonants
    agree without the last one (the endings differ: -ja/-я, -ny/-ный) at a ratio of
    COGNATE_RATIO or more, and with it too (robotnik is not работница).  Stems of
    fewer than four consonants are too short to tell."""
    a, b = _consonants_pl(p), _consonants_ru(r)
    if len(a) < 5 or len(b) < 5:
        return False
    ratio = lambda x, y: difflib.SequenceMatcher(None, x, y).ratio()
    return ratio(a[:-1], b[:-1]) >= COGNATE_RATIO and ratio(a, b) >= COGNATE_RATIO


_PL_SINGLE = re.compile(r'[a-ząćęłńóśźż]+')
_RU_SINGLE = re.compile(r'[а-яё\u0301]+(?:-[а-яё\u0301]+)?')


def packages():
    return [f'dict-freedict-{a}-{b}' for x in PIVOTS for a, b in (('pol', x), (x, 'pol'), (x, 'rus'))]


def _pos(entry):
    return POS.get(entry.pos.split(',')[0].strip())


def _read(name, target):
    return freedict.read_dictd(f'{DICTD}/freedict-{name}.index', f'{DICTD}/freedict-{name}.dict.dz', target)


def _clean(word):
    return unicodedata.normalize('NFC', word.strip())


class Pair:
    __slots__ = ('paths', 'same_sense')

    def __init__(self):
        self.paths = set()
        self.same_sense = False


def candidates(pivots=PIVOTS, reader=_read):
    """{(pl, pos): {ru: Pair}} of every candidate pair, Russian without stress marks."""
    links = collections.defaultdict(Pair)
    for x in pivots:
        # x-word -> [(pos, gloss lines, Russian words)]
        ru_senses = collections.defaultdict(list)
        for e in reader(f'{x}-rus', freedict._CYRILLIC):
            pos = _pos(e)
            if not pos:
                continue
            for s in e.senses:
                words = [w for w in (_clean(q).replace(freedict.ACUTE, '') for q in s.equivalents)
                         if _RU_SINGLE.fullmatch(w)]
                if words:
                    ru_senses[e.headword].append((pos, frozenset(s.gloss), words))
        pl_of = collections.defaultdict(set)  # (x-word, pos) -> Polish words
        for e in reader(f'{x}-pol', freedict.ANY_LETTER):
            pos = _pos(e)
            if not pos or e.headword not in ru_senses:
                continue
            for s in e.senses:
                pls = [w for w in (_clean(q) for q in s.equivalents) if _PL_SINGLE.fullmatch(w)]
                for p in pls:
                    pl_of[(e.headword, pos)].add(p)
                gloss = frozenset(s.gloss)
                for rpos, rgloss, rwords in ru_senses[e.headword]:
                    if rpos == pos and gloss and gloss & rgloss:
                        for p in pls:
                            for r in rwords:
                                links[(p, pos, r)].same_sense = True
        for e in reader(f'pol-{x}', freedict.ANY_LETTER):
            pos = _pos(e)
            if not pos or not _PL_SINGLE.fullmatch(e.headword):
                continue
            for s in e.senses:
                for q in s.equivalents:
                    pl_of[(_clean(q), pos)].add(e.headword)
        for (xw, pos), pls in pl_of.items():
            for rpos, _, rwords in ru_senses.get(xw, ()):
                if rpos != pos:
                    continue
                for p in pls:
                    for r in rwords:
                        links[(p, pos, r)].paths.add((x, xw))
    out = collections.defaultdict(dict)
    for (p, pos, r), pair in links.items():
        if pair.same_sense or len(pair.paths) >= MIN_PATHS or cognate(p, r):
            out[(p, pos)][r] = pair
    return out


# Part of speech of a candidate in each morphology: the PoliMorf class of the
# lemma's own form and the OpenCorpora class of the Russian lemma.
PL_CLASS = {'n': ('subst',), 'v': ('verb',), 'adj': ('adj',), 'adv': ('adv',)}
RU_CLASS = {'n': ('NOUN',), 'v': ('INFN',), 'adj': ('ADJF',), 'adv': ('ADVB',)}
MAX_EQUIVALENTS = 3


def polish_reading(plm, word, pos):
    """Aspects (verbs) or True when PoliMorf has word as a lemma of pos, else None."""
    aspects, found = set(), False
    for form, tags in plm.rows.get(word, ()):
        if form != word:
            continue
        for tag in tags.split('+'):
            f = tag.split(':')
            if f[0] not in PL_CLASS[pos]:
                continue
            if pos == 'v':
                if len(f) >= 3 and f[1] == 'inf':
                    found = True
                    aspects.update(a for a in f[2].split('.') if a in ('imperf', 'perf'))
            elif pos in ('n', 'adj'):
                if len(f) >= 3 and 'nom' in f[2].split('.') and (pos == 'n' or f[-1] == 'pos'):
                    found = True
            else:
                found = True
    if not found:
        return None
    return {'imperf' if a == 'imperf' else 'perf' for a in aspects} if pos == 'v' else True


def russian_reading(tags, pos):
    """The OpenCorpora lexeme grammemes of the fitting readings; aspects of a verb."""
    good = [t for t in tags if t.split(' ')[0].split(',')[0] in RU_CLASS[pos]]
    aspects = set()
    for t in good:
        g = t.split(' ')[0].split(',')
        aspects.update('imperf' if a == 'impf' else 'perf' for a in g if a in ('impf', 'perf'))
    return good, aspects


def _reflexive(word):
    return word.endswith('ся') or word.endswith('сь')


def checked_pairs(cands, plm, ru_tags):
    """Keeps the pairs whose part of speech (and verb aspect) both morphologies confirm.

    ru_tags(word) gives (lemma, tag of the lemma form) of each OpenCorpora
    lexeme whose lemma the word is (ё restored from the lemma).  Returns
    {(pl, pos): [(ru, pair, ru_gram)]} best first: a pair seen under one sense
    before the others, then more pivot paths.  A Russian reflexive verb stands
    for a Polish verb without "się" only when no plain verb does.
    """
    kept, dropped = {}, collections.Counter()
    for (p, pos), rs in sorted(cands.items()):
        pl_aspects = polish_reading(plm, p, pos)
        if pl_aspects is None:
            dropped['Polish word or class'] += len(rs)
            continue
        good = []
        for word, pair in sorted(rs.items()):
            lemmas = ru_tags(word)
            readings, ru_aspects = russian_reading([t for _, t in lemmas], pos)
            r = next((l for l, t in lemmas if t in readings), word)
            if not readings:
                dropped['Russian word or class'] += 1
                continue
            if pos == 'v' and not (pl_aspects & ru_aspects):
                dropped['aspect'] += 1
                continue
            gram = ' | '.join(sorted(set(t.split(' ')[0] for t in readings)))
            good.append((r, pair, gram))
        if pos == 'v' and any(not _reflexive(r) for r, _, _ in good):
            dropped['reflexive'] += sum(1 for r, _, _ in good if _reflexive(r))
            good = [g for g in good if not _reflexive(g[0])]
        good.sort(key=lambda g: (not g[1].same_sense, -len(g[1].paths), g[0]))
        if len(good) > MAX_EQUIVALENTS:
            dropped['too many'] += len(good) - MAX_EQUIVALENTS
            good = good[:MAX_EQUIVALENTS]
        if good:
            kept[(p, pos)] = good
    return kept, dropped
