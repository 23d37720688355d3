# SPDX-License-Identifier: GPL-3.0-or-later
"""Adverbs derived from adjectives that have an entry (łatwo from łatwy, ясно from ясный).

A Polish adverb is paired with its adjective by the regular endings (-o, -e
with the consonant alternations of the locative: dobrze from dobry, ładnie
from ładny); a Russian adverb in -о or -е from its adjective in -ый, -ий,
-ой.  Both must be attested: the Polish adverb and adjective as PoliMorf
lemmas of their class, the Russian adverb as an OpenCorpora adverb.  The
translation of the adverb is then the adverb of the adjective's translation.
"""

# Polish adverb ending -> adjective ending, longest first.
PL_ENDINGS = [('ście', 'sty'), ('dzie', 'dy'), ('rze', 'ry'), ('nie', 'ny'), ('wie', 'wy'), ('cie', 'ty'),
              ('sie', 'sy'), ('mie', 'my'), ('pie', 'py'), ('bie', 'by'), ('le', 'ły'), ('ko', 'ki'),
              ('go', 'gi'), ('io', 'i'), ('o', 'y')]

RU_ADJ_ENDINGS = ('ый', 'ий', 'ой')


def polish_adjective_candidates(adverb):
    return [adverb[:-len(a)] + b for a, b in PL_ENDINGS if adverb.endswith(a) and len(adverb) > len(a) + 1]


def polish_pairs(plm):
    """{adjective: adverb} for every PoliMorf adverb whose adjective PoliMorf has."""
    def has(lemma, cls, degree_field):
        # The lemma's own form in the positive degree (an adverb may have none: "adv").
        for form, tags in plm.rows.get(lemma, ()):
            if form != lemma:
                continue
            for t in tags.split('+'):
                f = t.split(':')
                if f[0] == cls and f[degree_field:degree_field + 1] in (['pos'], [] if cls == 'adv' else ['pos']):
                    return True
        return False

    out = {}
    for lemma in sorted(plm.rows):
        if not lemma.islower() or not has(lemma, 'adv', 1):
            continue
        for adj in polish_adjective_candidates(lemma):
            if adj not in out and has(adj, 'adj', 4):
                out[adj] = lemma
                break
    return out


def russian_adverb_candidates(adjective):
    """Spellings the adverb of a Russian adjective may take, likeliest first."""
    if not adjective.endswith(RU_ADJ_ENDINGS) or len(adjective) < 5:
        return []
    stem = adjective[:-2]
    return [stem + 'о', stem + 'е']
