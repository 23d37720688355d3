# SPDX-License-Identifier: GPL-3.0-or-later
"""Pairs derived by the word formation the two languages share.

From a pair the dictionary already has (transport = транспорт), a regular
derivation of both words gives a new pair (transportowy = транспортный) when
both derived words are attested with the right class: the Polish one as a
PoliMorf lemma, the Russian one as an OpenCorpora lemma.  The rules:

- ``adjective``: the relational adjective in -owy of a noun (= -овый,
  -овой, -евый, -ный, -ной);
- ``quality``: the noun of quality of an adjective (-ość = -ость);
- ``loan``: international words (-acja = -ация, -izm = -изм, -alny =
  -альный …), the Polish word spelt in Cyrillic by the regular
  correspondences; this one needs no known pair.
- ``numeral``: compound numeral adjectives (trzypokojowy = трёхкомнатный),
  every numeral with a base that the dictionary's own compounds pair
  (-pokojowy = -комнатный; -piętrowy = -этажный one storey up); the Polish
  word must be a PoliMorf lemma, the Russian one is built regularly, as
  OpenCorpora lists few of them. Judged on a random 50 of its 135 new pairs:
  50 right; it waits for the next run of the recipe to be kept.
- ``compound``: a noun or adjective with a first part both languages
  write with one fixed part of their own (samoobrona = самооборона,
  współautor = соавтор, antywirusowy = антивирусный, przedzimowy =
  предзимний), both words attested as lemmas of the class;
- ``action`` (nouns of action, -anie/-enie = -ание/-ение), ``prefix``
  (prefixed verbs of a base verb, pod-/prze-/za-/wy- = под-/пере-/за-/вы- …)
  and ``aspect`` (aspect partners, dojechać/dojeżdżać = доехать/доезжать)
  are built here too, but not kept: judged on random samples they gave too
  many wrong pairs (data/reports/derived.md).

A derivation starts only from the first equivalent of a Polish word's first
sense that no other Polish word has first, and each rule was judged on a
random sample of at least 100 of its new pairs before it was kept
(data/reports/derived.md).  The output only fills headwords nothing else
gives.
"""

import collections
import itertools

RULES = ('adjective', 'quality', 'action', 'prefix', 'aspect', 'loan', 'numeral', 'compound')
# The rules whose judged samples were at least 90 % right or acceptable.
KEPT_RULES = ('adjective', 'quality', 'loan', 'compound')
# Equivalents kept per headword and part of speech.
MAX_EQUIVALENTS = 3

# ---------------------------------------------------------------------------
# Polish lemma classes


class PolishLemmas:
    """Class, gender and aspect of PoliMorf lemmas, read from the lemma's own form."""

    def __init__(self, plm):
        self.plm = plm
        self._cache = {}

    def classes(self, lemma):
        c = self._cache.get(lemma)
        if c is not None:
            return c
        c = set()
        for form, tags in self.plm.rows.get(lemma, ()):
            if form != lemma:
                continue
            for t in tags.split('+'):
                f = t.split(':')
                if f[0] == 'subst' and len(f) >= 4 and f[1] == 'sg' and 'nom' in f[2].split('.'):
                    c.add('n')
                elif f[0] == 'adj' and len(f) >= 5 and f[4] == 'pos' and 'nom' in f[2].split('.'):
                    c.add('adj')
                elif f[0] == 'verb' and len(f) >= 3 and f[1] == 'inf':
                    for a in f[2].split('.'):
                        c.add('v:' + a)
        self._cache[lemma] = c
        return c

    def has(self, lemma, cls):
        return cls in self.classes(lemma)

    def aspects(self, lemma):
        return {c[2:] for c in self.classes(lemma) if c.startswith('v:')}

    def gerund(self, verb):
        """The nominative of the verb's gerund when it is a noun lemma too (ocieplenie)."""
        for form, tags in self.plm.rows.get(verb, ()):
            if form.startswith('nie') and not verb.startswith('nie'):
                continue
            for t in tags.split('+'):
                f = t.split(':')
                if f[0] == 'ger' and f[1] == 'sg' and 'nom' in f[2].split('.') and 'aff' in f:
                    if self.has(form, 'n'):
                        return form
        return None


# ---------------------------------------------------------------------------
# Russian: attested lemmas, read through az


def ru_class(tag):
    head = tag.split(' ')[0].split(',')
    pos = head[0]
    if pos == 'NOUN':
        return 'n'
    if pos == 'ADJF':
        return 'adj'
    if pos == 'INFN':
        return 'v:perf' if 'perf' in head else 'v:imperf' if 'impf' in head else 'v'
    return pos


class RussianLemmas:
    """Which candidate spellings are OpenCorpora lemmas, and of what class."""

    def __init__(self, readings):
        # readings(words) -> [(word, lemma, lexeme, tag)]
        self.readings = readings
        self.known = {}

    def ask(self, words):
        new = sorted({w for w in words if w not in self.known})
        for w in new:
            self.known[w] = set()
        for word, lemma, _, tag in self.readings(new):
            if lemma.replace('ё', 'е') == word.replace('ё', 'е'):
                self.known[word].add(ru_class(tag))

    def has(self, word, cls):
        return cls in self.known.get(word, ())

    def aspects(self, word):
        return {c[2:] for c in self.known.get(word, ()) if c.startswith('v:')}


# ---------------------------------------------------------------------------
# Candidate spellings of each rule


def pl_noun_stems(noun):
    stems = []
    if noun.endswith(('a', 'o', 'e', 'y')) and len(noun) > 3:
        stems.append(noun[:-1])
    elif noun.endswith('um') and len(noun) > 4:
        stems.append(noun[:-2])
    elif noun[-1:].isalpha() and noun[-1] not in 'aeiouyąę':
        stems.append(noun)
        if noun.endswith('ek'):
            stems.append(noun[:-2] + 'k')
        if noun.endswith('ec'):
            stems.append(noun[:-2] + 'c')
    out = []
    for s in stems:
        out.append(s)
        if s.endswith('ł'):
            out.append(s[:-1] + 'l')
    return out


def pl_adjectives_of_noun(noun):
    out = []
    for s in pl_noun_stems(noun):
        out += [s + 'owy', s + 'ny']
    return out


def ru_noun_stems(noun):
    stems = []
    if noun.endswith(('ия', 'ие')):
        return []
    if noun.endswith(('а', 'я', 'о', 'е', 'ь', 'й')) and len(noun) > 3:
        stems.append(noun[:-1])
    elif noun[-1:] not in 'аеёиоуыэюя' and noun[-1:].isalpha():
        stems.append(noun)
        if noun.endswith(('ок', 'ек')):
            stems.append(noun[:-2] + 'к')
    out = []
    for s in stems:
        out.append(s)
        for a, b in (('к', 'ч'), ('г', 'ж'), ('х', 'ш'), ('ц', 'ч')):
            if s.endswith(a):
                out.append(s[:-1] + b)
    return out


def ru_adjectives_of_stem(s):
    return [s + 'овый', s + 'овой', s + 'евый', s + 'евой', s + 'ный', s + 'ной']


def pl_quality(adj):
    if adj.endswith('y') and len(adj) > 4:
        return [adj[:-1] + 'ość']
    if adj.endswith(('ki', 'gi')) and len(adj) > 4:
        return [adj[:-1] + 'ość']
    if adj.endswith('i') and len(adj) > 4:
        return [adj[:-1] + 'ość']
    return []


def ru_quality(adj):
    if adj.endswith(('ый', 'ой', 'ий')) and len(adj) > 5:
        return [adj[:-2] + 'ость']
    return []


RU_ACTION = [('ировать', ['ирование']), ('овать', ['ование']), ('евать', ['евание']), ('ывать', ['ывание']),
             ('ивать', ['ивание']), ('ать', ['ание']), ('ять', ['яние']), ('еть', ['ение']),
             ('дить', ['ждение', 'дение']), ('зить', ['жение']), ('сить', ['шение']), ('стить', ['щение']),
             ('тить', ['щение', 'чение']), ('бить', ['бление']), ('вить', ['вление']), ('мить', ['мление']),
             ('пить', ['пление']), ('ить', ['ение'])]


def ru_action(verb):
    v = verb[:-2] if verb.endswith(('ся', 'сь')) else verb
    for end, news in RU_ACTION:
        if v.endswith(end) and len(v) > len(end) + 1:
            return [v[:-len(end)] + n for n in news]
    return []


# Polish prefix -> Russian prefixes, likeliest first.
PREFIXES = [('przed', ['пред']), ('prze', ['пере']), ('przy', ['при']), ('pod', ['под', 'подо']),
            ('nad', ['над', 'надо']), ('roz', ['раз', 'рас', 'разо']), ('wy', ['вы']), ('za', ['за']),
            ('do', ['до']), ('na', ['на']), ('od', ['от', 'ото']), ('po', ['по']), ('u', ['у']),
            ('w', ['в', 'во']), ('ob', ['об', 'обо']), ('o', ['о', 'об'])]


def ru_prefixed(prefix, verb):
    out = [prefix + verb]
    if prefix[-1] not in 'аеиоуыэюя' and verb.startswith('и'):
        out.insert(0, prefix + 'ы' + verb[1:])
    return out


# First parts of compound nouns and adjectives: Polish -> Russian, likeliest
# first. Only those whose judged pairs were at least 90 % right
# (data/reports/derived.md): bez- (bezobrazowy is no безобразный), wielo-
# (wieloczłon is no многочлен), pod- and nad- (podbudowa is no подстройка)
# fell short.
COMPOUND_PARTS = [('anty', ['анти']), ('mikro', ['микро']), ('samo', ['само']), ('współ', ['со']),
                  ('przed', ['пред']), ('auto', ['авто'])]
# A second part shorter than this is seldom the word's own.
COMPOUND_SHORTEST_REST = 4
# Compounds whose Russian twin means something else, found in the judged
# pairs: współodpowiedzialny is jointly responsible (соответственный is
# corresponding), samoczynny automatic (самодеятельный amateur),
# autoodszkodowanie a car's insurance payout (no автокомпенсация), and
# współmieszkanka a flatmate (сожительница is a live-in partner).
COMPOUND_FALSE_FRIENDS = frozenset(['współodpowiedzialny', 'samoczynny', 'autoodszkodowanie', 'współmieszkanka'])


def compounds(pl, ru):
    """(kind, Polish compound) and (kind, Russian compound) candidates of a pair, kind naming the first part."""
    if len(pl) < COMPOUND_SHORTEST_REST or not pl.islower() or ' ' in pl or ' ' in ru or '-' in pl:
        return [], []
    pls = [(pp, pp + pl) for pp, _ in COMPOUND_PARTS if pp + pl not in COMPOUND_FALSE_FRIENDS]
    rus = [(pp, rp + ru) for pp, rps in COMPOUND_PARTS for rp in rps]
    return pls, rus


# Aspect partners: (perfective ending, imperfective ending, kind), both
# languages; a Polish pair and a Russian pair are matched only when they are
# of one kind (the semelfactive -nąć/-ać with -нуть/-ать, the -ić verbs with
# -ить, the secondary imperfectives with theirs, the stems that change).
PL_ASPECT = [('jechać', 'jeżdżać', 'jechać'), ('jść', 'chodzić', 'iść'), ('dać', 'dawać', 'dać'),
             ('stać', 'stawać', 'stać'), ('brać', 'bierać', 'brać'), ('nieść', 'nosić', 'nieść'),
             ('ować', 'owywać', 'ować'), ('nąć', 'ać', 'nąć'), ('ścić', 'szczać', 'ić'), ('cić', 'cać', 'ić'),
             ('dzić', 'dzać', 'ić'), ('sić', 'szać', 'ić'), ('zić', 'żać', 'ić'), ('ić', 'iać', 'ić'),
             ('yć', 'ać', 'ić'), ('ać', 'ywać', 'ać'), ('ać', 'iwać', 'ać')]
RU_ASPECT = [('ехать', 'езжать', 'jechać'), ('йти', 'ходить', 'iść'), ('дать', 'давать', 'dać'),
             ('стать', 'ставать', 'stać'), ('брать', 'бирать', 'brać'), ('нести', 'носить', 'nieść'),
             ('овать', 'овывать', 'ować'), ('нуть', 'ать', 'nąć'), ('нуть', 'ять', 'nąć'),
             ('дить', 'ждать', 'ić'), ('стить', 'щать', 'ić'), ('тить', 'щать', 'ić'), ('зить', 'жать', 'ić'),
             ('сить', 'шать', 'ić'), ('бить', 'блять', 'ić'), ('вить', 'влять', 'ić'), ('мить', 'млять', 'ić'),
             ('пить', 'плять', 'ić'), ('ить', 'ять', 'ić'), ('ить', 'ать', 'ić'), ('ать', 'ывать', 'ać'),
             ('ать', 'ивать', 'ać'), ('ять', 'ивать', 'ać')]


def partners(verb, table, aspect):
    """(kind, spelling) of the aspect partners of a verb of the given aspect."""
    refl = ''
    for r in (' się', 'ся', 'сь'):
        if verb.endswith(r):
            refl, verb = r, verb[:-len(r)]
            break
    if refl == 'сь':
        refl = 'ся'
    out = []
    for perf, imperf, kind in table:
        a, b = (perf, imperf) if aspect == 'perf' else (imperf, perf)
        if verb.endswith(a) and len(verb) > len(a) + 1:
            out.append((kind, verb[:-len(a)] + b + refl))
    return out


# International words: Polish suffix -> Russian suffix, class.
LOAN_SUFFIXES = [('acja', 'ация', 'n'), ('encja', 'енция', 'n'), ('ancja', 'анция', 'n'), ('izm', 'изм', 'n'),
                 ('ista', 'ист', 'n'), ('ologia', 'ология', 'n'), ('grafia', 'графия', 'n'), ('ator', 'атор', 'n'),
                 ('ment', 'мент', 'n'), ('yka', 'ика', 'n'), ('ika', 'ика', 'n'), ('cja', 'ция', 'n'),
                 ('ja', 'ия', 'n'), ('acyjny', 'ационный', 'adj'), ('alny', 'альный', 'adj'),
                 ('ywny', 'ивный', 'adj'), ('yczny', 'ический', 'adj'), ('iczny', 'ический', 'adj'),
                 ('owany', 'ованный', 'adj'), ('ować', 'овать', 'v:imperf'), ('ować', 'ировать', 'v:imperf'),
                 ('izować', 'изировать', 'v:imperf'), ('izować', 'изовать', 'v:imperf')]
# Polish letters -> Cyrillic spellings, longest first.
TRANSLIT = [('szcz', ['щ']), ('ch', ['х']), ('cz', ['ч']), ('sz', ['ш']), ('rz', ['р', 'рж']), ('dż', ['дж']),
            ('ia', ['ия', 'я']), ('ie', ['ие', 'е']), ('io', ['ио', 'ё']), ('iu', ['иу', 'ю']),
            ('ja', ['я', 'ья', 'ия']), ('je', ['е', 'ье', 'ъе']), ('ju', ['ю', 'ью']), ('jo', ['йо', 'ьо']),
            ('a', ['а']), ('b', ['б']), ('c', ['ц', 'к']), ('d', ['д']), ('e', ['е', 'э']), ('f', ['ф']),
            ('g', ['г']), ('h', ['г', 'х']), ('i', ['и']), ('j', ['й']), ('k', ['к']), ('l', ['л', 'ль']),
            ('ł', ['л']), ('m', ['м']), ('n', ['н']), ('o', ['о']), ('p', ['п']), ('r', ['р']), ('s', ['с']),
            ('t', ['т']), ('u', ['у']), ('w', ['в']), ('y', ['и', 'ы']), ('z', ['з']), ('ż', ['ж']),
            ('ź', ['зь']), ('ś', ['сь']), ('ć', ['ть']), ('ń', ['нь']), ('ó', ['у']), ('ą', ['он']),
            ('ę', ['ен']), ('x', ['кс']), ('v', ['в'])]
MAX_SPELLINGS = 96
# Polish loans whose Cyrillic spelling is a Russian word of another meaning,
# found in the judged sample: fiksować is "go crazy" (фиксировать is utrwalać,
# rejestrować), bronować "harrow" (бронировать "book"), filować and flancować
# are trades' words.
LOAN_FALSE_FRIENDS = frozenset(['fiksować', 'zafiksować', 'bronować', 'zabronować', 'filować', 'flancować'])


def transliterations(stem):
    parts = []
    i = 0
    while i < len(stem):
        for a, bs in TRANSLIT:
            if stem.startswith(a, i):
                parts.append(bs)
                i += len(a)
                break
        else:
            return []
    out = []
    for combo in itertools.product(*parts):
        out.append(''.join(combo))
        if len(out) >= MAX_SPELLINGS:
            break
    return out


def loan_candidates(word):
    """The class of the first suffix word ends in, and the Cyrillic spellings of
    every suffix of that class it ends in, in the order of the list
    (konwertować: конвертовать first, then конвертировать)."""
    cls, out = None, []
    for pl_end, ru_end, c in LOAN_SUFFIXES:
        if word.endswith(pl_end) and len(word) > len(pl_end) + 2 and cls in (None, c):
            cls = c
            out += [t + ru_end for t in transliterations(word[:-len(pl_end)])]
    return cls, out


# ---------------------------------------------------------------------------
# The derivation


class Pair(collections.namedtuple('Pair', 'rule pos pl ru base_pl base_ru')):
    pass


# ---------------------------------------------------------------------------
# Compound numeral adjectives: trzypokojowy = трёхкомнатный


# The numeral of a compound adjective as its first part, in each language.
PL_NUMERAL_STEMS = {
    1: 'jedno', 2: 'dwu', 3: 'trzy', 4: 'cztero', 5: 'pięcio', 6: 'sześcio', 7: 'siedmio', 8: 'ośmio',
    9: 'dziewięcio', 10: 'dziesięcio', 11: 'jedenasto', 12: 'dwunasto', 13: 'trzynasto', 14: 'czternasto',
    15: 'piętnasto', 16: 'szesnasto', 17: 'siedemnasto', 18: 'osiemnasto', 19: 'dziewiętnasto',
    20: 'dwudziesto', 30: 'trzydziesto', 40: 'czterdziesto', 50: 'pięćdziesięcio', 60: 'sześćdziesięcio',
    70: 'siedemdziesięcio', 80: 'osiemdziesięcio', 90: 'dziewięćdziesięcio', 100: 'stu', 1000: 'tysiąc',
}
RU_NUMERAL_STEMS = {
    1: 'одно', 2: 'двух', 3: 'трёх', 4: 'четырёх', 5: 'пяти', 6: 'шести', 7: 'семи', 8: 'восьми',
    9: 'девяти', 10: 'десяти', 11: 'одиннадцати', 12: 'двенадцати', 13: 'тринадцати', 14: 'четырнадцати',
    15: 'пятнадцати', 16: 'шестнадцати', 17: 'семнадцати', 18: 'восемнадцати', 19: 'девятнадцати',
    20: 'двадцати', 30: 'тридцати', 40: 'сорока', 50: 'пятидесяти', 60: 'шестидесяти', 70: 'семидесяти',
    80: 'восьмидесяти', 90: 'девяносто', 100: 'сто', 1000: 'тысяче',
}


def numeral_split(word, stems):
    """(numeral, rest) of a compound numeral adjective, the longest stem first
    (dwunasto before dwu); None when the word begins with no numeral stem."""
    plain = word.replace('ё', 'е')
    for n, stem in sorted(stems.items(), key=lambda item: -len(item[1])):
        st = stem.replace('ё', 'е')
        if plain.startswith(st) and len(plain) - len(st) >= 4:
            return n, word[len(stem):]
    return None


def numeral_bases(known):
    """The adjective bases the dictionary pairs after a numeral, with the
    difference of the two numerals: (-pokojowy, -комнатный, 0), and
    (-piętrowy, -этажный, 1), for a Polish storey is one above the ground
    floor (dwupiętrowy = трёхэтажный). A base is kept when at least two
    numerals show it with the same difference and no other."""
    seen = collections.defaultdict(set)
    for pos, p, r in known:
        if pos != 'adj':
            continue
        sp, sr = numeral_split(p, PL_NUMERAL_STEMS), numeral_split(r, RU_NUMERAL_STEMS)
        if sp and sr and 0 <= sr[0] - sp[0] <= 1:
            seen[(sp[1], sr[1])].add((sp[0], sr[0] - sp[0]))
    out = []
    for (bp, br), found in sorted(seen.items()):
        offsets = {d for _, d in found}
        if len(found) >= 2 and len(offsets) == 1:
            out.append((bp, br, offsets.pop()))
    return out


def numeral_adjectives(bp, br, offset):
    """Candidate pairs of one base: every numeral with its Russian partner."""
    out = []
    for n, ps in sorted(PL_NUMERAL_STEMS.items()):
        rs = RU_NUMERAL_STEMS.get(n + offset)
        if rs:
            r = rs + br
            out.append((ps + bp, [r] + ([r.replace('ё', 'е')] if 'ё' in r else [])))
    return out


def base_pairs(known):
    """The pairs a derivation may start from: the first equivalent of a
    Polish word's first sense, where no other Polish word of that part of
    speech has that equivalent first (so that the Russian word stands for the
    Polish one and not only for a near-synonym: gonić = гнать, not бежать)."""
    first = {}
    for pos, p, r in known:
        first.setdefault((pos, p), r)
    backs = collections.Counter((pos, r) for (pos, _), r in first.items())
    out = collections.defaultdict(list)
    for (pos, p), r in first.items():
        if backs[(pos, r)] == 1:
            out[pos].append((p, r))
    return out


def derive(known, pll, rul, pl_loan_words, ru_attested, rules=RULES):
    """Derived pairs.

    known: [(pos, pl, ru)] pairs of single words the dictionary has, in the
    order of its senses; pll: PolishLemmas; rul: RussianLemmas;
    pl_loan_words: Polish lemmas with a loan suffix to spell in Cyrillic;
    ru_attested: Russian words seen in running text, which the Russian word of
    a noun of action must be (OpenCorpora lists many a -ние that nobody
    says: стреляние).  Returns [Pair], in a stable order.
    """
    by_pos = base_pairs(known)
    plans = []  # (rule, pos, [(kind, pl)], pl class, [(kind, ru)], ru class, base pl, base ru)

    def plain(words):
        return [('', w) for w in words]

    if 'adjective' in rules:
        # A stem two nouns of the glossary share may be either's (вина and
        # вино both give вин-, and винный is the wine's): such stems are left.
        pl_stems, ru_stems = collections.Counter(), collections.Counter()
        for p in {p for pos, p, _ in known if pos == 'n'}:
            pl_stems.update(set(pl_noun_stems(p)))
        for r in {r for pos, _, r in known if pos == 'n'}:
            ru_stems.update(set(ru_noun_stems(r)))
        for p, r in by_pos['n']:
            pls = [a for s in pl_noun_stems(p) if pl_stems[s] == 1 for a in (s + 'owy',)]
            rus = [a for s in ru_noun_stems(r) if ru_stems[s] == 1 for a in ru_adjectives_of_stem(s)]
            plans.append(('adjective', 'adj', plain(pls), 'adj', plain(rus), 'adj', p, r))
    if 'quality' in rules:
        for p, r in by_pos['adj']:
            plans.append(('quality', 'n', plain(pl_quality(p)), 'n', plain(ru_quality(r)), 'n', p, r))
    if 'action' in rules:
        for p, r in by_pos['v']:
            g = pll.gerund(p.replace(' się', ''))
            rus = [x for x in ru_action(r) if x in ru_attested]
            plans.append(('action', 'n', plain([g] if g else []), 'n', plain(rus), 'n', p, r))
    if 'prefix' in rules:
        for p, r in by_pos['v']:
            if ' ' in p:
                continue
            for pp, rps in PREFIXES:
                cand = pp + p
                if not pll.aspects(cand):
                    continue
                rus = [x for rp in rps for x in ru_prefixed(rp, r) if x in ru_attested]
                plans.append(('prefix', 'v', plain([cand]), 'v', plain(rus), 'v', p, r))
    if 'aspect' in rules:
        for p, r in by_pos['v']:
            asp = pll.aspects(p)
            if len(asp) != 1 or ' ' in p:
                continue
            a = next(iter(asp))
            other = 'imperf' if a == 'perf' else 'perf'
            plans.append(('aspect', 'v', partners(p, PL_ASPECT, a), 'v:' + other, partners(r, RU_ASPECT, a),
                          'v:' + other, p, r))
    if 'compound' in rules:
        for pos in ('n', 'adj'):
            for p, r in by_pos[pos]:
                pls, rus = compounds(p, r)
                # Each first part is a plan of its own: the Polish compound
                # pairs only with the Russian one of its first part.
                for pp, pc in pls:
                    plans.append(('compound', pos, [(pp, pc)], pos, [(k, c) for k, c in rus if k == pp], pos, p, r))
    if 'numeral' in rules:
        for bp, br, offset in numeral_bases(known):
            for p, rus in numeral_adjectives(bp, br, offset):
                plans.append(('numeral', 'adj', plain([p]), 'adj', plain(rus), 'adj', bp, br))
    if 'loan' in rules:
        for w in sorted(pl_loan_words - LOAN_FALSE_FRIENDS):
            cls, rus = loan_candidates(w)
            if cls:
                pos = 'v' if cls.startswith('v') else cls
                plans.append(('loan', pos, plain([w]), cls, plain(rus), 'v' if pos == 'v' else cls, w, ''))

    rul.ask({c for plan in plans for _, c in plan[4]})
    out = []
    seen = set()
    for rule, pos, pcands, pcls, rcands, rcls, bp, br in plans:
        if rcls == 'v':
            # Any verb of PoliMorf, and a Russian verb of the same aspect.
            pk, pc = next(((k, c) for k, c in pcands if pll.aspects(c)), (None, None))
            if not pc:
                continue
            asp = pll.aspects(pc)
            # Most Russian verbs in -ировать are of both aspects, where the
            # Polish loan in -ować is imperfective (stabilizować,
            # стабилизировать): such a verb fits a loan of either aspect.
            rc = next((c for k, c in rcands
                       if rul.aspects(c) and (rul.aspects(c) <= asp or
                                              (rule == 'loan' and c.endswith('ировать') and
                                               rul.aspects(c) == {'perf', 'imperf'}))), None)
        else:
            pk, pc = next(((k, c) for k, c in pcands if pll.has(c, pcls)), (None, None))
            if not pc:
                continue
            rc = next((c for k, c in rcands if k == pk and rul.has(c, rcls)), None)
            # OpenCorpora lists few compound numeral adjectives (no двухдневный,
            # no пятизначный): the regular Russian compound stands for an
            # attested Polish one.
            if not rc and rule == 'numeral':
                rc = next((c for k, c in rcands if k == pk), None)
        if not rc or (pc, rc) in seen:
            continue
        # A reflexive verb stands for a reflexive one.
        if pos == 'v' and pc.endswith(' się') != rc.endswith(('ся', 'сь')):
            continue
        seen.add((pc, rc))
        out.append(Pair(rule, pos, pc, rc, bp, br))
    return out
