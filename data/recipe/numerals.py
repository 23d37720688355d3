#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Polish and Russian numerals spelled by CLDR's number-spelling rules.

    numerals.py RBNF_DIR OUT

RBNF_DIR is the rbnf folder of the npm package "cldr-rbnf" (pl-SpelloutRules.txt,
ru-SpelloutRules.txt).  Writes OUT/numerals.tsv: one row per number and kind,
the cardinal (masculine nominative, the dictionary form) and the ordinal
(masculine nominative) of every number that is one word in both languages:
1 to 19, the tens, the hundreds, a thousand, a million, a milliard.

Only the integer rules that those numbers reach are interpreted: substitutions
<<, >>, <%set<, >%set>, =%set=, optional parts [...] and [a|b], and the plural
choice $(cardinal,...)$.
"""

import os
import re
import sys

VALUES = list(range(1, 20)) + list(range(20, 100, 10)) + list(range(100, 1000, 100)) + [1000, 10 ** 6, 10 ** 9]
RULESETS = {'cardinal': '%spellout-cardinal-masculine', 'ordinal': '%spellout-ordinal-masculine'}

_TOKEN = re.compile(r'<<|>>|<(%%?[\w-]+)<|>(%%?[\w-]+)>|=(%%?[\w-]+)=|=#,##0=|\$\(cardinal,(.*?)\)\$')


def read_rules(path):
    """Rule sets by name: lists of (base value, body) for the integer rules, by base."""
    sets, current = {}, None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            if line.startswith('%') and line.endswith(':'):
                current = sets.setdefault(line[:-1], [])
                continue
            key, _, body = line.partition(': ')
            if current is None or not key.isdigit():
                continue
            current.append((int(key), body.rstrip(';')))
    for rules in sets.values():
        rules.sort(key=lambda r: r[0])
    return sets


def plural_category(language, n):
    if n == 1 and language == 'pl':
        return 'one'
    if language == 'ru' and n % 10 == 1 and n % 100 != 11:
        return 'one'
    if 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14:
        return 'few'
    return 'many'


def choose_plural(language, n, choices):
    options = dict(re.findall(r'(\w+)\{([^}]*)\}', choices))
    return options.get(plural_category(language, n), options.get('other', ''))


class Speller:
    def __init__(self, language, path):
        self.language = language
        self.sets = read_rules(path)

    def spell(self, ruleset, n):
        rules = self.sets[ruleset]
        base, body = [r for r in rules if r[0] <= n][-1]
        if body == '=#,##0=':
            return str(n)
        divisor = 10 ** (len(str(base)) - 1)
        quotient, remainder = n // divisor, n % divisor
        # Rules whose base has no zero remainder part (11 ... 19 of some sets)
        # still take the remainder of their power of ten.

        def optional(m):
            inner = m.group(1)
            present, _, absent = inner.partition('|')
            return present if remainder else absent

        body = re.sub(r'\[([^\]]*)\]', optional, body)

        def substitute(m):
            text = m.group(0)
            if text == '<<':
                return self.spell(ruleset, quotient)
            if text == '>>':
                return self.spell(ruleset, remainder)
            if m.group(1):
                return self.spell(m.group(1), quotient)
            if m.group(2):
                return self.spell(m.group(2), remainder)
            if m.group(3):
                return self.spell(m.group(3), n)
            if text == '=#,##0=':
                return str(n)
            return choose_plural(self.language, quotient, m.group(4))

        return _TOKEN.sub(substitute, body).strip()


# The collective numerals, which CLDR does not spell: a short closed list,
# checked against the morphologies like the spelled ones.
COLLECTIVES = [(2, 'dwoje', 'двое'), (3, 'troje', 'трое'), (4, 'czworo', 'четверо'),
               (5, 'pięcioro', 'пятеро'), (6, 'sześcioro', 'шестеро'), (7, 'siedmioro', 'семеро'),
               (8, 'ośmioro', 'восьмеро'), (9, 'dziewięcioro', 'девятеро'), (10, 'dziesięcioro', 'десятеро')]


def numerals(rbnf_dir):
    """Rows (value, kind, Polish, Russian) for every value and kind, the collectives last."""
    pl = Speller('pl', os.path.join(rbnf_dir, 'pl-SpelloutRules.txt'))
    ru = Speller('ru', os.path.join(rbnf_dir, 'ru-SpelloutRules.txt'))
    rows = []
    for value in VALUES:
        for kind, ruleset in RULESETS.items():
            rows.append((value, kind, pl.spell(ruleset, value), ru.spell(ruleset, value)))
    rows += [(value, 'collective', p, r) for value, p, r in COLLECTIVES]
    return rows


def main():
    rbnf_dir, out = sys.argv[1], sys.argv[2]
    rows = numerals(rbnf_dir)
    with open(os.path.join(out, 'numerals.tsv'), 'w', encoding='utf-8') as f:
        f.write('value\tkind\tpl\tru\n')
        for value, kind, p, r in rows:
            f.write(f'{value}\t{kind}\t{p}\t{r}\n')
    print(f'numerals.tsv: {len(rows)} rows', file=sys.stderr)


if __name__ == '__main__':
    main()
