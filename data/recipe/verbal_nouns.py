# SPDX-License-Identifier: GPL-3.0-or-later
"""The Russian noun of action of every verb of the lexicon.

    python3 verbal_nouns.py WORK OUT

The Russian generator makes a verb's noun of action from its past passive
participle (удалённый -> удаление), which gives a non-word for most verbs
(удалять -> удаляние, включать -> включание, записать -> записание).  This
step finds the real noun, in this order:

1. a noun in -ние/-тие of the verb itself: from its participle, by the regular
   derivations (-ание, -ение with the stem alternations, -ытие, -ятие);
2. the same of an aspect partner (удалять -> удалить -> удаление, записать ->
   записывать -> записывание, скрывать -> скрыть -> скрытие);
3. a feminine noun in -ка of the verb or a partner (проверять -> проверка,
   отметить -> отметка), among the reviewed ones: most nouns in -ка made so
   are other words.

Every noun must be an OpenCorpora noun lemma, and every partner an
OpenCorpora verb of the other aspect.  A verb with no such noun gets no row,
and the generator's own form stays.

Reads OUT/ru-forms.tsv.xz (the verbs and their participles) and the az
package in WORK/npm; writes
OUT/ru-verbal-nouns.tsv: verb, noun and the noun's grammar code, stress-free,
ё written е, sorted by verb.

It also writes OUT/ru-no-past-passive.tsv, the imperfective verbs that have
a present passive participle and no past passive one (поддерживать:
поддерживаемый): the generator builds a past passive participle for every
transitive verb (поддерживанный, показыванный), and for these writes the
present one instead.

And it writes OUT/ru-passive-participles.tsv, the passive participles
OpenCorpora gives each verb: the generator's rules miss the alternations of
many stems (выровнять: выровненный, not выровнянный; вскипятить:
вскипячённый; вложить: вложенный, not вложённый).
"""

import lzma
import os
import sys

import build_lexicon
import derive

ACUTE = '\u0301'
HEADER = '# verb\tnoun of action\tits grammar code (written by data/recipe/verbal_nouns.py)\n'
NO_PAST_PASSIVE_HEADER = '# imperfective verbs without a past passive participle (written by data/recipe/verbal_nouns.py)\n'
# The grammar codes of the nouns: the neuter declension of the nouns in
# -ние/-тие, the feminine one of those in -ка.
NEUTER_CODE = '3'
FEMININE_CODE = '2'

# Derivations the regular table does not make: verb ending -> noun endings.
EXTRA_ACTION = [('читать', ['чтение']), ('водить', ['ведение', 'вождение']), ('носить', ['несение', 'ношение']),
                ('ходить', ['хождение']), ('йти', ['хождение']), ('вести', ['ведение']), ('нести', ['несение']),
                ('нуть', ['новение', 'нутие']), ('ыть', ['ытие']), ('ять', ['ятие']), ('уть', ['утие']),
                ('ечь', ['ечение'])]
# Aspect partners the shared table lacks: (perfective, imperfective).
EXTRA_ASPECT = [('вести', 'водить', 'vesti'), ('везти', 'возить', 'vezti'), ('честь', 'читать', 'čest'),
                ('тить', 'чать', 'ić'), ('овить', 'авливать', 'ić'), ('оить', 'аивать', 'ić'), ('ить', 'ивать', 'ić'),
                ('ыть', 'ывать', 'yć'), ('ять', 'имать', 'jąć'), ('ать', 'инать', 'cząć'), ('нить', 'инать', 'nić'),
                ('ереть', 'ирать', 'trzeć'), ('ечь', 'екать', 'c')]


# The nouns in -ка that are a verb's noun of action: every candidate the rule
# found was read, and these were right (the others are other words: винтовка,
# листовка, заплатка, пробирка, справка, мордовка).
KA_REVIEWED = frozenset(
    'аблактировка аранжировка бинтовка бомбардировка высадка догадка забастовка зимовка маршировка '
    'нюансировка обработка оговорка отметка перевозка перезагрузка подготовка подковка подсветка подшивка '
    'покупка попытка посадка починка примерка проверка прогулка прокрутка разработка рокировка тренировка '
    'уступка'.split())


# Nouns the rules find for a verb that are another word of its family
# (found in the judged samples): the verb keeps the generator's form.
NOT_ITS_NOUN = frozenset([('судить', 'сужение'), ('ударить', 'ударение'), ('ударять', 'ударение'),
                          ('удариться', 'ударение'), ('ударяться', 'ударение'), ('настроить', 'настроение'),
                          ('настраивать', 'настроение'), ('понести', 'поношение'), ('заниматься', 'занимание'),
                          ('предаваться', 'предание')])


def ka_candidates(verb):
    """Nouns in -ка of the verb (проверить -> проверка, настроить -> настройка)."""
    v = base_of(verb)
    for end in ('ить', 'ать', 'ять', 'еть'):
        # A short stem gives another word (нанять: нанка, a cloth).
        if v.endswith(end) and len(v) - len(end) >= 5:
            stem = v[:-len(end)]
            return [stem + ('йка' if end == 'ить' and stem[-1] in 'аеиоуыэюя' else 'ка')]
    return []


def plain(word):
    return word.replace(ACUTE, '').replace('ё', 'е')


def base_of(verb):
    return verb[:-2] if verb.endswith(('ся', 'сь')) else verb


def own_candidates(verb, participles):
    """The verb's own nouns of action, likeliest first."""
    v = base_of(verb)
    out = []
    for p in participles:
        for end, noun in (('енный', 'ение'), ('нный', 'ние'), ('тый', 'тие')):
            if p.endswith(end):
                out.append(p[:-len(end)] + noun)
                break
    # A participle fixes the stem's alternation; the table's alternations
    # would reach other verbs (заметить: замеченный, not замещение).
    if not (out and v.endswith('ить')):
        out += derive.ru_action(v)
    for end, nouns in EXTRA_ACTION:
        if v.endswith(end) and len(v) >= len(end):
            out += [v[:-len(end)] + n for n in nouns]
    return [x for i, x in enumerate(out) if x not in out[:i]]


def partner_verbs(verb, aspect):
    """Spellings of the verb's aspect partners (of the other aspect); a
    reflexive verb's partners are reflexive (остаться: оставаться, never
    остывать)."""
    # The longest ending that fits first: the particular correspondences
    # before the general ones.
    own = 0 if aspect == 'perf' else 1
    table = sorted(derive.RU_ASPECT + EXTRA_ASPECT, key=lambda row: -len(row[own]))
    base = base_of(verb)
    out = []
    for perf, imperf, _ in table:
        a, b = (perf, imperf) if aspect == 'perf' else (imperf, perf)
        if not base.endswith(a) or len(base) <= len(a) + 1:
            continue
        stem = base[:-len(a)]
        # The spelling rules of the secondary imperfective: -ать and -ивать
        # after a hushing or velar consonant, -ять and -ывать after the others
        # (включить: включать; купить never купать; загнать never загнивать).
        hushing = stem[-1] in 'гкхжчшщ'
        if (perf, imperf) in (('ить', 'ать'), ('ать', 'ивать')) and not hushing:
            continue
        if (perf, imperf) in (('ить', 'ять'), ('ать', 'ывать')) and hushing:
            continue
        out.append(stem + b + verb[len(base):].replace('сь', 'ся'))
    return out


def is_action_noun(word):
    return word.endswith(('ние', 'тие'))


def choose(verb, aspect, participles, lemmas, nouns_of):
    """(noun, code) of action of verb, or None.

    lemmas: RussianLemmas (what OpenCorpora has); nouns_of(verb) gives the
    participles of a partner verb the lexicon has (an empty list otherwise).
    A noun in -ние of the
    verb itself wins over its partner's, and any noun in -ние over one in -ка.
    """
    # Only the first partner OpenCorpora has: the partner table runs from the
    # particular endings to the general ones, and a general one may reach
    # another verb (выбрать: выбирать, not выбривать; подавать: подать, not
    # подавить).
    # The participle's stem shows the alternation, and so which partner is
    # the verb's own (заметить: замеченный, замечать, not замещать).
    other = 'imperf' if aspect == 'perf' else 'perf'
    partners = [p for p in partner_verbs(verb, aspect) if other in lemmas.aspects(p)]
    stems = [p[:-len(end)] for p in participles for end in ('енный', 'нный', 'тый') if p.endswith(end)][:1]
    partners.sort(key=lambda p: not (stems and p.startswith(stems[0])))
    partners = partners[:1]
    for cands in [own_candidates(verb, participles)] + [own_candidates(p, nouns_of(p)) for p in partners]:
        for c in cands:
            if is_action_noun(c) and lemmas.has(c, 'n'):
                return c, NEUTER_CODE
    for v in [verb] + partners:
        for c in ka_candidates(v):
            if c in KA_REVIEWED and lemmas.has(c, 'n'):
                return c, FEMININE_CODE
    return None


def read_verbs(path):
    """{verb: (aspect, [past passive participles])} of the lexicon's verbs."""
    verbs = {}
    with lzma.open(path, 'rt', encoding='utf-8') as f:
        next(f)
        for line in f:
            lemma, _, index, form, tags, _ = line.rstrip('\n').split('\t')
            head = tags.split(' ')[0].split(',')
            if index == '0' and head[0] == 'INFN':
                aspect = 'perf' if 'perf' in head else 'imperf'
                verbs.setdefault(plain(lemma), (aspect, []))
            elif head[0] == 'PRTF' and 'pssv' in head and 'past' in head and 'masc,sing,nomn' in tags:
                entry = verbs.setdefault(plain(lemma), ('imperf', []))
                if plain(form) not in entry[1]:
                    entry[1].append(plain(form))
    return verbs


def without_past_passive(path):
    """The imperfective verbs OpenCorpora gives a present passive participle
    and no past passive one (поддерживать: поддерживаемый, never
    поддерживанный), sorted."""
    aspects, present, past = {}, set(), set()
    with lzma.open(path, 'rt', encoding='utf-8') as f:
        next(f)
        for line in f:
            lemma, _, index, _, tags, _ = line.rstrip('\n').split('\t')
            head = tags.split(' ')[0].split(',')
            verb = plain(lemma)
            if index == '0' and head[0] == 'INFN':
                aspects.setdefault(verb, set()).add('perf' if 'perf' in head else 'imperf')
            elif head[0] == 'PRTF' and 'pssv' in head:
                (past if 'past' in head else present).add(verb)
    return sorted(v for v, a in aspects.items() if a == {'imperf'} and v in present and v not in past)


PASSIVE_HEADER = ('# verb\tpast passive participles\tpresent passive participles, comma-separated, stress-free '
                  'with ё (written by data/recipe/verbal_nouns.py)\n')


def passive_participles(path):
    """[(verb, past, present)] of the verbs OpenCorpora gives a passive
    participle, sorted by verb: each participle's masculine nominative with ё
    and without stress marks, in OpenCorpora's order, comma-separated.  The
    present ones only of a verb that is imperfective alone: one spelt as a
    perfective too (нарезать) may stand for the perfective, whose participle
    is the past one (нарезанный, not нарезаемый)."""
    found, perfective = {}, set()
    with lzma.open(path, 'rt', encoding='utf-8') as f:
        next(f)
        for line in f:
            lemma, _, _, form, tags, _ = line.rstrip('\n').split('\t')
            head = tags.split(' ')[0].split(',')
            if head[0] == 'INFN' and 'perf' in head:
                perfective.add(plain(lemma))
            if head[0] != 'PRTF' or 'pssv' not in head or 'masc,sing,nomn' not in tags:
                continue
            entry = found.setdefault(plain(lemma), ([], []))
            forms = entry[0 if 'past' in head else 1]
            form = form.replace(ACUTE, '')
            if form not in forms:
                forms.append(form)
    return [(verb, ','.join(past), '' if verb in perfective else ','.join(present))
            for verb, (past, present) in sorted(found.items())]


def verbal_nouns(verbs, lemmas):
    """[(verb, noun, code)] sorted by verb; lemmas answers for every candidate."""
    def nouns_of(p):
        return verbs[p][1] if p in verbs else []

    words = set()
    for verb, (aspect, parts) in verbs.items():
        words.update(own_candidates(verb, parts))
        words.update(ka_candidates(verb))
        for p in partner_verbs(verb, aspect):
            words.add(p)
            words.update(own_candidates(p, nouns_of(p)))
            words.update(ka_candidates(p))
    lemmas.ask(words)
    rows = []
    for verb in sorted(verbs):
        aspect, parts = verbs[verb]
        found = choose(verb, aspect, parts, lemmas, nouns_of)
        if found and (verb, found[0]) not in NOT_ITS_NOUN:
            rows.append((verb,) + found)
    return rows


def main():
    work, out = sys.argv[1], sys.argv[2]
    verbs = read_verbs(os.path.join(out, 'ru-forms.tsv.xz'))
    npm = os.path.join(work, 'npm')
    lemmas = derive.RussianLemmas(lambda ws: build_lexicon.run_ru_morph(npm, 'readings', ws))
    rows = verbal_nouns(verbs, lemmas)
    with open(os.path.join(out, 'ru-verbal-nouns.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(HEADER)
        for row in rows:
            f.write('\t'.join(row) + '\n')
    print(f'verbal nouns: {len(rows)} of {len(verbs)} verbs', file=sys.stderr)
    plain_verbs = without_past_passive(os.path.join(out, 'ru-forms.tsv.xz'))
    with open(os.path.join(out, 'ru-no-past-passive.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(NO_PAST_PASSIVE_HEADER)
        for verb in plain_verbs:
            f.write(verb + '\n')
    with open(os.path.join(out, 'ru-passive-participles.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(PASSIVE_HEADER)
        for row in passive_participles(os.path.join(out, 'ru-forms.tsv.xz')):
            f.write('\t'.join(row) + '\n')


if __name__ == '__main__':
    main()
