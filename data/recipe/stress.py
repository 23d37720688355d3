# SPDX-License-Identifier: GPL-3.0-or-later
"""Stress of Russian words.

The first source is the Russian text of the Mueller English-Russian dictionary
(package mueller7accent-dict), which writes the stressed vowel in capitals:
"прилагАтельное".  Every such word of its text gives one stressed form; a form
seen with different stresses (зАмок / замОк, гОрода / городА) is ambiguous and
left to the next source only when one stress clearly dominates.

The fallback is espeak-ng's Russian voice: its IPA output marks the stressed
syllable with "ˈ"; the syllable is mapped back onto the written vowels.

Stress is written as U+0301 after the stressed vowel.  A word with "ё" carries
its stress in the letter itself and gets no mark; a word of one syllable gets
none either.
"""

import collections
import os
import re
import subprocess

ACUTE = '\u0301'
VOWELS = set('аеёиоуыэюя')
UPPER_VOWELS = set('АЕЁИОУЫЭЮЯ')
_CYR_WORD = re.compile(r'[А-Яа-яЁё]+(?:-[А-Яа-яЁё]+)*')

# Source codes written beside a stressed form.
SRC_DICT = 'mueller'
SRC_ESPEAK = 'espeak'
SRC_YO = 'yo'
SRC_MONO = 'mono'
SRC_WIKT = 'freedict'
SRC_AMBIGUOUS = 'ambiguous'
SRC_HAND = 'hand'
AMBIGUOUS = -1
# Adverbs of manner written with a hyphen (по-ру́сски): the stress is the second part's.
ADVERB_PO = 'по-'

# Lemmas whose spelling is also a form of another word that the dictionary text
# stresses otherwise (душа́ "soul", ду́ша "of the shower"), so that the text
# leaves them ambiguous: the lemma's own stress, for the lemma and its own
# forms of that spelling.
LEMMA_STRESS = {'душа': 'душа́'}


def key(word):
    """Lookup key: lower case, no stress marks, ё as е."""
    return word.replace(ACUTE, '').lower().replace('ё', 'е')


def vowel_count(word):
    return sum(1 for c in word.lower() if c in VOWELS)


def put_stress(word, vowel_index):
    """Marks the vowel_index-th (0-based) vowel of word."""
    n = -1
    for i, c in enumerate(word):
        if c.lower() in VOWELS:
            n += 1
            if n == vowel_index:
                return word[:i + 1] + ACUTE + word[i + 1:]
    return word


def stressed_vowel(stressed):
    """Index of the vowel marked in a stressed word, or None."""
    n = -1
    for i, c in enumerate(stressed):
        if c.lower() in VOWELS:
            n += 1
            if i + 1 < len(stressed) and stressed[i + 1] == ACUTE:
                return n
    return None


class MuellerStress:
    """Stressed forms read from the capital-vowel marks of a text."""

    def __init__(self):
        self.forms = collections.defaultdict(collections.Counter)

    def add_text(self, text):
        for token in _CYR_WORD.findall(text):
            self._add_token(token)

    def _add_token(self, token):
        uppers = [i for i, c in enumerate(token) if c.isupper()]
        if not uppers:
            return
        lower = token.lower()
        if vowel_count(lower) < 2:
            return
        # A capital first letter may be a proper name or the start of a
        # sentence; it counts as the stress only when nothing else is marked,
        # and then we cannot tell: skip.
        marks = [i for i in uppers if i > 0]
        if any(token[i] not in UPPER_VOWELS for i in marks):
            return
        if len(marks) != 1:
            return
        pos = marks[0]
        index = sum(1 for c in lower[:pos] if c in VOWELS)
        self.forms[key(lower)][index] += 1

    def lookup(self, word):
        """Vowel index of the stress of word when the text agrees on it,
        AMBIGUOUS when it shows the word with different stresses, else None."""
        seen = self.forms.get(key(word))
        if not seen:
            return None
        (best, count), = seen.most_common(1)
        total = sum(seen.values())
        if count == total or (total >= 5 and count >= 0.9 * total):
            return best
        return AMBIGUOUS


_IPA_VOWELS = set('aɑæɐəeɛɜiɪɨoɔɵuʊʉyʏøœʌɤɯ')


def _ipa_stress_index(ipa):
    """(stressed nucleus index, nucleus count) in an espeak IPA string.

    Russian has no diphthongs, so every vowel symbol is a syllable of its own
    ("аа" is "ˈɑa"); length and nasal marks do not count.
    """
    nuclei, stressed, pending = 0, None, False
    for ch in ipa:
        if ch == 'ˈ':
            pending = True
        elif ch in _IPA_VOWELS:
            if pending and stressed is None:
                stressed = nuclei
            pending = False
            nuclei += 1
    return stressed, nuclei


def espeak_stress(words, chunk=2000):
    """Vowel index of the stress espeak-ng gives each word (None where unsure)."""
    result = {}
    words = list(words)
    for start in range(0, len(words), chunk):
        part = words[start:start + chunk]
        text = ''.join(w + '.\n' for w in part)
        out = subprocess.run(['espeak-ng', '-v', 'ru', '-q', '--ipa'], input=text.encode('utf-8'),
                             stdout=subprocess.PIPE, check=True).stdout.decode('utf-8')
        lines = [l.strip() for l in out.split('\n') if l.strip()]
        if len(lines) != len(part):
            # espeak joined or split a clause; ask word by word.
            lines = []
            for w in part:
                o = subprocess.run(['espeak-ng', '-v', 'ru', '-q', '--ipa', w], stdout=subprocess.PIPE,
                                   check=True).stdout.decode('utf-8')
                lines.append(o.strip().replace('\n', ' '))
        for w, ipa in zip(part, lines):
            if ' ' in ipa:
                result[w] = None
                continue
            index, nuclei = _ipa_stress_index(ipa)
            result[w] = index if index is not None and nuclei == vowel_count(w) else None
    return result


class Stresser:
    """Gives the stressed spelling of Russian words and where the stress came from."""

    def __init__(self, mueller, cache_path=None):
        self.mueller = mueller
        self.marked = {}  # key -> vowel index, where the bilingual source marked the stress
        self.cache = {}
        self.espeak_queue = set()
        # espeak-ng answers are kept in a work file so that a rerun of the
        # recipe does not ask again for the same words.
        self.cache_path = cache_path
        if cache_path and os.path.exists(cache_path):
            with open(cache_path, encoding='utf-8') as f:
                for line in f:
                    w, _, index = line.rstrip('\n').partition('\t')
                    self.cache[w] = int(index) if index else None

    @staticmethod
    def _trivial(word):
        if 'ё' in word.lower() or ACUTE in word:
            return word, SRC_YO if ACUTE not in word else SRC_WIKT
        if vowel_count(word) < 2:
            return word, SRC_MONO
        return None

    def add_marked(self, text):
        """Takes the stress marks a source already wrote (Герма́ния) as the
        stress of those words wherever they occur."""
        for token in re.findall(r'[А-Яа-яЁё\u0301]+', text):
            index = stressed_vowel(token)
            if index is not None and token.count(ACUTE) == 1:
                self.marked.setdefault(key(token), index)

    def want(self, word):
        """Notes a single word for the espeak-ng fallback if the dictionary lacks it."""
        if self._trivial(word) is None and key(word) not in self.marked and self.mueller.lookup(word) is None:
            self.espeak_queue.add(word.lower())
            if word.lower().startswith(ADVERB_PO):
                self.want(word[len(ADVERB_PO):])

    def run_espeak(self):
        """Asks espeak-ng about the noted words; returns how many it was asked."""
        queue = sorted(w for w in self.espeak_queue if w not in self.cache and re.fullmatch(r'[а-яё-]+', w))
        self.cache.update(espeak_stress(queue))
        self.espeak_queue.clear()
        if self.cache_path:
            with open(self.cache_path, 'w', encoding='utf-8') as f:
                for w in sorted(self.cache):
                    index = self.cache[w]
                    f.write(w + '\t' + ('' if index is None else str(index)) + '\n')
        return len(queue)

    def word(self, word, lemma=None):
        """(stressed word, source); the source is empty when the stress is unknown.
        lemma: the lemma of the lexeme word is a form of, when known."""
        trivial = self._trivial(word)
        if trivial is not None:
            return trivial
        own = LEMMA_STRESS.get(key(word))
        if own is not None and (lemma is None or key(lemma) == key(word)):
            return put_stress(word, stressed_vowel(own)), SRC_HAND
        index = self.mueller.lookup(word)
        if index == AMBIGUOUS:
            # Homographs (ду́ша / душа́): a mark the source wrote on one of
            # them stays where it was written and is not spread.
            return word, SRC_AMBIGUOUS
        marked = self.marked.get(key(word))
        if marked is not None:
            return put_stress(word, marked), SRC_WIKT
        if index is not None:
            return put_stress(word, index), SRC_DICT
        if word.lower().startswith(ADVERB_PO) and len(word) > len(ADVERB_PO):
            # по-ру́сски: espeak-ng stresses the unstressed по- of such adverbs.
            rest, src = self.word(word[len(ADVERB_PO):])
            return word[:len(ADVERB_PO)] + rest, src
        index = self.cache.get(word.lower())
        if index is not None:
            return put_stress(word, index), SRC_ESPEAK
        return word, ''

    def phrase(self, text):
        """Stresses every word of a phrase; the source is that of the weakest word."""
        order = ['', SRC_AMBIGUOUS, SRC_ESPEAK, SRC_WIKT, SRC_DICT, SRC_HAND, SRC_YO, SRC_MONO]
        sources = []

        def one(m):
            w, src = self.word(m.group(0))
            sources.append(src)
            return w

        out = re.sub(r'[А-Яа-яЁё\u0301]+', one, text)
        if not sources:
            return text, ''
        return out, min(sources, key=order.index)
