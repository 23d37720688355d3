"""Reviewed corrections of rows the recipe writes, applied as each file is written.

The sources get a few rows wrong in ways no rule of the recipe can tell: the
order of two equivalents, an adjective given as a noun's equivalent, a
reversal that picks the wrong Polish word, and a few set phrases of manuals
the glossary has no entry for.  Each correction names the row as the recipe
writes it, what it becomes, and why; a correction whose row the recipe no
longer writes stops the run, so that a change of the sources is seen instead
of a correction silently doing nothing.

Kinds: ('replace', row, new row), ('drop', row, None), ('add', None, new row:
written after the recipe's own rows).  Rows are lists of fields as the
recipe writes them, stressed where the recipe stresses.
"""

A = '\u0301'  # the stress mark

FIXES = {
    'pl-ru.tsv': [
        ('replace', ['czyli', 1, 'conjunction', '', 1, '', 'т.е.; то есть'],
         ['czyli', 1, 'conjunction', '', 1, '', 'то есть; т.е.'],
         'the abbreviation is no word to write for the conjunction in running text'),
        ('replace', ['koniecznie', 1, 'adv', '', 1, '', f'непреме{A}нно; обяза{A}тельно'],
         ['koniecznie', 1, 'adv', '', 1, '', f'обяза{A}тельно; непреме{A}нно'],
         'обязательно is the everyday word (koniecznie zadzwoń: обязательно позвони)'),
        ('replace', ['orzech', 1, 'n', 'm2,m3', 1, '', f'оре{A}ховый'],
         ['orzech', 1, 'n', 'm2,m3', 1, '', f'оре{A}х'],
         'the source gives the adjective as the first sense of the noun, and the noun as colloquial'),
        ('drop', ['orzech', 1, 'n', 'm2,m3', 2, 'potocznie', f'оре{A}х'], None,
         'the noun is the first sense now'),
        ('drop', ['inny', 2, 'indefinitePronoun', '', 1, '', f'друго{A}й'], None,
         'inny declines as an adjective with its noun (z innym użytkownikiem: с другим пользователем); '
         'read as a pronoun it stood apart and kept the nominative'),
    ],
    'ru-pl.tsv': [
        ('replace', [f'и{A}мя фа{A}йла', 'n', '', 1, 'ścieżka', 'f', 'informatyka'],
         [f'и{A}мя фа{A}йла', 'n', '', 1, 'nazwa pliku', 'f', 'informatyka'],
         'the name of a file is nazwa pliku; a path (ścieżka) holds folders too'),
    ],
    'adverbs-ru-pl.tsv': [
        ('add', None, [f'друг под дру{A}гом', 'adv', 'ADVB', 1, 'jeden pod drugim', '', ''],
         'a fixed adverbial of manuals (one under the other), which no glossary lists'),
        ('add', None, [f'друг за дру{A}гом', 'adv', 'ADVB', 1, 'jeden za drugim', '', ''],
         'a fixed adverbial of manuals (one after the other)'),
        ('add', None, [f'друг с дру{A}гом', 'adv', 'ADVB', 1, 'ze sobą', '', ''],
         'a fixed adverbial of manuals (with each other)'),
        ('add', None, [f'друг от дру{A}га', 'adv', 'ADVB', 1, 'od siebie', '', ''],
         'a fixed adverbial of manuals (from each other)'),
        ('add', None, [f'в настоя{A}щий моме{A}нт', 'adv', 'ADVB', 1, 'obecnie', '', ''],
         'a fixed adverbial of manuals (at present)'),
        ('add', None, [f'таки{A}м о{A}бразом', 'adv', 'ADVB', 1, 'w ten sposób', '', ''],
         'a fixed adverbial of manuals (in this way)'),
    ],
}

# Pairs the derivation rules find right but leave out, each judged: the rule
# that a derivation starts only from an equivalent no other Polish word has
# first drops them since the cognate pivot pairs gave a second Polish word the
# same first equivalent (niezmienny and stały both неизменный, membrana and
# błona both мембрана).  (rule, part of speech, Polish, Russian)
REVIEWED_DERIVED = (
    ('adjective', 'adj', 'bergamotowy', 'бергамотовый'),
    ('adjective', 'adj', 'błonowy', 'мембранный'),
    ('adjective', 'adj', 'krajobrazowy', 'ландшафтный'),
    ('adjective', 'adj', 'magnetowidowy', 'видеомагнитофонный'),
    ('adjective', 'adj', 'naftalinowy', 'нафталиновый'),
    ('quality', 'n', 'ponowność', 'повторность'),
    ('quality', 'n', 'produkcyjność', 'продуктивность'),
    ('quality', 'n', 'stałość', 'неизменность'),
)

# Plural-only Russian nouns that keep a paradigm of their own although their
# singular has an entry: the plural is the word in use (the quotes, a
# person's initials, знаки препинания), and filed under the singular it
# would be read as its plural only.
PLURAL_ONLY_KEPT = ('инициалы', 'кавычки', 'препинания')

# Words of the hand-curated files that take the forms their code generates,
# not the lists' forms, which file them otherwise: подменю is an indeclinable
# neuter (это подменю), zagnieżdżać is reflexive only in PoliMorf, with no
# passive participle (grupy mogą być zagnieżdżane).
CODE_FORMS = ('подменю', 'zagnieżdżać')


def _text(row):
    return '\t'.join(str(f) for f in row)


def apply(name, rows):
    """ROWS of the file NAME with its corrections applied; raises ValueError for
    a correction whose row is not there."""
    fixes = FIXES.get(name, ())
    if not fixes:
        return rows
    out = list(rows)
    index = {_text(r): i for i, r in enumerate(out)}
    dropped = set()
    added = []
    for kind, row, new, _reason in fixes:
        if kind == 'add':
            added.append(new)
            continue
        i = index.get(_text(row))
        if i is None:
            raise ValueError(f'{name}: the corrected row is not written any more: {_text(row)!r}')
        if kind == 'drop':
            dropped.add(i)
        else:
            out[i] = new
    return [r for i, r in enumerate(out) if i not in dropped] + added
