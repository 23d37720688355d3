# SPDX-License-Identifier: GPL-3.0-or-later
"""Reader of the FreeDict Polish-Russian dictionary in its dictd form.

An entry of the .dict file looks like

    zamek /ˈzãmɛk/ <n>
    1. замок 2.
    (architektura, architektoniczny) budynek warowny;
     3.
    (technologia, technika, techniczny) mechanizm zamykający drzwi;
    2. замок, молния
    (krawiectwo) zapięcie garderoby

The first line carries the headword, its pronunciation and its part of speech
in angle brackets.  Each sense starts with a line of Russian equivalents
("N. " in front when the entry has several senses; a trailing " N." numbers the
first Polish gloss that follows).  Polish glosses follow, each opened by
domain labels in parentheses; a bare " N." line separates two glosses of one
sense.
"""

import gzip
import re
import unicodedata

B64 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/'
ACUTE = '\u0301'

_SENSE_START = re.compile(r'^(\d+)\. (.*)$')
_TRAILING_NUMBER = re.compile(r'\s+\d+\.$')
_GLOSS_SEPARATOR = re.compile(r'^\s+\d+\.\s*$')
_LEADING_LABELS = re.compile(r'^\s*((?:\([^()]*\)\s*)+)')
_LABEL = re.compile(r'\(([^()]*)\)')
_CYRILLIC = re.compile(r'[\u0400-\u04FF]')
# Any letter: the equivalents of a dictionary into a Latin or Greek script.
ANY_LETTER = re.compile(r'[^\W\d_]')

# Parenthesised words at the start of a gloss that say nothing about the domain.
_NOT_LABELS = {'zobacz', 'także', 'też', 'np.', 'lub'}


def _decode_b64(s):
    value = 0
    for ch in s:
        value = value * 64 + B64.index(ch)
    return value


class Sense:
    __slots__ = ('number', 'equivalents', 'labels', 'gloss')

    def __init__(self, number):
        self.number = number
        self.equivalents = []
        self.labels = []
        self.gloss = []


class Entry:
    __slots__ = ('headword', 'pos', 'senses')

    def __init__(self, headword, pos):
        self.headword = headword
        self.pos = pos
        self.senses = []


def split_equivalents(text):
    """Splits "кот, кошка" at the commas that are not inside parentheses."""
    parts, depth, cur = [], 0, []
    for ch in text:
        if ch == '(':
            depth += 1
        elif ch == ')':
            depth = max(0, depth - 1)
        if ch == ',' and depth == 0:
            parts.append(''.join(cur))
            cur = []
        else:
            cur.append(ch)
    parts.append(''.join(cur))
    out = []
    for p in parts:
        p = unicodedata.normalize('NFC', p.strip())
        if p and p not in out:
            out.append(p)
    return out


def _parse_header(line):
    pos_tags = [t for t in re.findall(r'<([^<>]*)>', line) if t not in ('sup', '/sup')]
    pos = pos_tags[-1] if pos_tags else ''
    head = line
    for stop in (' /', ' <'):
        i = head.find(stop)
        if i >= 0:
            head = head[:i]
    return head.strip(), pos


def _labels_of(line):
    m = _LEADING_LABELS.match(line)
    if not m:
        return []
    labels = []
    for group in _LABEL.findall(m.group(1)):
        first = group.split(',')[0].strip()
        if first and first not in _NOT_LABELS:
            labels.append(first)
    return labels


def parse_entry(text, target=_CYRILLIC):
    """Parses one entry; target matches a letter of the equivalents' script."""
    lines = [l for l in text.split('\n') if l.strip()]
    if not lines:
        return None
    headword, pos = _parse_header(lines[0])
    entry = Entry(headword, pos)
    numbered = len(lines) > 1 and _SENSE_START.match(lines[1]) and target.search(lines[1])
    sense = None
    for i, line in enumerate(lines[1:]):
        m = _SENSE_START.match(line) if numbered else None
        if m and target.search(m.group(2)):
            sense = Sense(int(m.group(1)))
            entry.senses.append(sense)
            sense.equivalents = split_equivalents(_TRAILING_NUMBER.sub('', m.group(2)))
            continue
        if not numbered and i == 0:
            sense = Sense(1)
            entry.senses.append(sense)
            sense.equivalents = split_equivalents(_TRAILING_NUMBER.sub('', line))
            continue
        if sense is None or _GLOSS_SEPARATOR.match(line):
            continue
        for label in _labels_of(line):
            if label not in sense.labels:
                sense.labels.append(label)
        sense.gloss.append(line.strip())
    entry.senses = [s for s in entry.senses if s.equivalents]
    return entry


def read_dictd(index_path, dict_path, target=_CYRILLIC):
    """Yields the entries of a dictd dictionary (index + data, plain or dictzip)."""
    opener = gzip.open if dict_path.endswith('.dz') else open
    with opener(dict_path, 'rb') as f:
        data = f.read()
    seen = set()
    with open(index_path, encoding='utf-8') as f:
        for line in f:
            parts = line.rstrip('\n').split('\t')
            if len(parts) != 3 or parts[0].startswith('00database') or parts[0].startswith('00-database'):
                continue
            key = (parts[1], parts[2])
            if key in seen:
                continue
            seen.add(key)
            off, length = _decode_b64(parts[1]), _decode_b64(parts[2])
            if off + length > len(data):
                continue
            entry = parse_entry(data[off:off + length].decode('utf-8', errors='replace'), target)
            if entry is not None and entry.headword and not entry.headword.startswith('00-database'):
                yield entry
