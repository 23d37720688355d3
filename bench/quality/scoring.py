# SPDX-License-Identifier: GPL-3.0-or-later
"""The measures of the quality report: chrF, the text normalisation before scoring, and the counters of what
a reader should never see in a translation. No process is started here (the spelling check takes the
rejected words as a set), so everything can be tested on small strings."""
from collections import Counter
import re

# Scoring folds ё into е (the references are written with ё, the dictionaries mostly without) and writes every
# quote style as the plain one, so that neither choice costs points.
_FOLD = str.maketrans({"ё": "е", "Ё": "Е", "„": '"', "“": '"', "”": '"', "«": '"', "»": '"', "‟": '"', "″": '"',
                       "‘": "'", "’": "'", "‚": "'", "‛": "'", "‹": "'", "›": "'"})


def normalise(text):
    return text.translate(_FOLD)


def _ngrams(text, n):
    s = "".join(text.split())
    return Counter(s[i:i + n] for i in range(len(s) - n + 1))


class ChrF:
    """Corpus chrF as the development set's chrf.py computes it: character n-grams 1..6 without whitespace,
    matches and totals summed over the sentences for each order, precision and recall averaged over the
    orders, beta 2."""
    ORDER = 6
    BETA = 2.0

    def __init__(self):
        self.match = [0] * self.ORDER
        self.hyp = [0] * self.ORDER
        self.ref = [0] * self.ORDER

    @classmethod
    def stats(cls, hyp, ref):
        out = []
        for n in range(1, cls.ORDER + 1):
            hn, rn = _ngrams(hyp, n), _ngrams(ref, n)
            out.append((sum((hn & rn).values()), sum(hn.values()), sum(rn.values())))
        return out

    def add(self, stats):
        for i, (m, h, r) in enumerate(stats):
            self.match[i] += m
            self.hyp[i] += h
            self.ref[i] += r

    def score(self):
        p = sum(m / t if t else 0 for m, t in zip(self.match, self.hyp)) / self.ORDER
        r = sum(m / t if t else 0 for m, t in zip(self.match, self.ref)) / self.ORDER
        if p + r == 0:
            return 0.0
        b2 = self.BETA * self.BETA
        return 100 * (1 + b2) * p * r / (b2 * p + r)


def sentence_chrf(hyp, ref):
    c = ChrF()
    c.add(ChrF.stats(hyp, ref))
    return c.score()


WORD = re.compile(r"[^\W\d_]+")


def words(text):
    return WORD.findall(text)


def is_cyrillic(word):
    return any("\u0400" <= c <= "\u04ff" for c in word)


def _folded_words(text):
    return {w.casefold() for w in words(normalise(text))}


# Alternatives the translator offers: "first {second, third}".
_BRACES = re.compile(r"(\S*)\s*\{([^{}]*)\}")


def brace_choices(hyp, source, refs):
    """(groups, first_wrong, alternative_right): the brace groups of hyp that are not in the source (a {0}
    placeholder is not an alternative), those whose first choice, the word before the brace, is in no
    reference, and of these the ones where some alternative would have been right."""
    groups = first_wrong = alt_right = 0
    ref_words = set()
    for r in refs:
        ref_words |= _folded_words(r)
    for m in _BRACES.finditer(hyp):
        if "{" + m.group(2) + "}" in source:
            continue
        groups += 1
        first = _folded_words(m.group(1))
        if first and first <= ref_words:
            continue
        first_wrong += 1
        for alt in m.group(2).split(","):
            alt_words = _folded_words(alt)
            if alt_words and alt_words <= ref_words:
                alt_right += 1
                break
    return groups, first_wrong, alt_right


def _excess(pattern, hyp, source):
    return max(0, len(pattern.findall(hyp)) - len(pattern.findall(source)))


_MARKS = re.compile("[′~‵]")
_SPACE_PUNCT = re.compile(r"\s(?:[,;:!?)\]]|\.(?![\w.]))")
_DOUBLE_SPACE = re.compile(r"(?<=\S)  +(?=\S)")

# What a translation must carry over unchanged: printf and Qt placeholders, {name} fields, $VARIABLES, markup
# tags, entities, command-line options, paths, addresses, CamelCase and ALL-CAPS Latin names.
# A printf space flag ("% d") is told from a percent sign before a word ("kolumny % procesora") by what
# follows the conversion letter: a placeholder with a space flag never runs on into further letters.
_PRINTF_REST = r"(?:\*|\d+)?(?:\.(?:\*|\d+))?(?:hh|h|ll|l|L|q|j|z|t)?[diouxXeEfFgGaAcsSpn]"
IDENTIFIER = re.compile(
    r"%%|%(?:\d+\$)?[-+#0']*" + _PRINTF_REST + r"|%(?:\d+\$)?[-+#0']* [-+ #0']*" + _PRINTF_REST + r"(?![^\W\d_])"
    r"|%\d+|%\(\w+\)[sdr]|\{[\w.:]*\}|\$\{?\w+\}?|</?[A-Za-z][^<>]*>|&[a-z]+;"
    r"|(?<![\w-])--?[A-Za-z][\w-]*"
    r"|(?<!\w)(?:~|\.{1,2})?/[\w.~-]+(?:/[\w.~-]*)*"
    r"|\b\w+(?:\.\w+)*@\w+(?:\.\w+)+\b|\bhttps?://\S+"
    r"|(?<![~&_])\b[a-z]+[A-Z]\w*\b|\b[A-Z][a-z]+[A-Z]\w*\b|\b[A-Z][A-Z0-9]+\b")


def identifiers(text):
    return Counter(m.group(0).rstrip(".,:;") for m in IDENTIFIER.finditer(text))


def changed_identifiers(hyp, source, refs=None):
    """The identifiers of the source the output does not carry (a multiset difference). With references, only
    those a reference carries too: a word of the language typed in capitals or inside angle brackets (a
    metavariable such as KATALOG or <hasło>) looks like a name but is translated by a careful translator."""
    lost = identifiers(source) - identifiers(hyp)
    if refs:
        carried = Counter()
        for ref in refs:
            carried |= identifiers(ref)
        lost &= carried
    return sorted(lost.elements())


def garbage(hyp, source, refs, rejected):
    """The counters of one translated sentence. rejected: the output words the target language's spelling
    dictionary rejects, as written (None when no spelling check ran)."""
    groups, first_wrong, alt_right = brace_choices(hyp, source, refs)
    out = {
        "braces": groups,
        "braces_first_wrong": first_wrong,
        "braces_alternative_right": alt_right,
        "marks": _excess(_MARKS, hyp, source),
        "space_before_punct": _excess(_SPACE_PUNCT, hyp, source),
        "double_space": _excess(_DOUBLE_SPACE, hyp, source),
        "identifiers_changed": len(changed_identifiers(hyp, source, refs)),
    }
    if rejected is not None:
        out["misspelt"] = len(misspelt(hyp, source, rejected))
    return out


def misspelt(hyp, source, rejected):
    """The words of hyp that the spelling dictionary rejects and that are not in the source."""
    src = _folded_words(source)
    return [w for w in words(hyp) if w in rejected and w.casefold() not in src]


def rejected_share(text, source, rejected):
    """(rejected words not in the source, all words) of a text: the words of no language a reader meets."""
    return len(misspelt(text, source, rejected)), len(words(text))


# The register of instructions. Russian help addresses the reader with the polite plural (Нажмите); an informal
# singular imperative is told by its plural: the word ends as a singular imperative does and the word with
# -те added is a word too (нажми → нажмите, открой → откройте, кликни → кликните).
# Forms that are also a common word of another class (три numeral, почти adverb, полей genitive, нашли past).
_RU_NOT_IMPERATIVE = {"мой", "три", "почти", "полей", "простой", "дни", "при", "пяти", "шести", "семи", "восьми",
                      "девяти", "десяти"}


def _ru_maybe_imperative(lw):
    return len(lw) >= 3 and lw[-1] in "иьй" and lw not in _RU_NOT_IMPERATIVE and not lw.endswith("шли")


def ru_informal_candidates(text):
    """The words the spelling dictionary must judge to find the informal imperatives of a Russian text."""
    out = set()
    for w in words(text):
        lw = w.casefold()
        if _ru_maybe_imperative(lw):
            out.update((lw, lw + "те"))
    return out


def ru_informal_imperatives(text, known):
    """The Russian informal (2nd person singular) imperatives of text; known(word) says whether the spelling
    dictionary accepts a lower-case word."""
    return [w for w in words(text) if _ru_maybe_imperative(w.casefold()) and known(w.casefold())
            and known(w.casefold() + "те")]


# Polish help addresses one reader with the 2nd person singular or an impersonal form; the plural `wy` shows in
# its pronouns and in verbs in -cie/-ście whose singular is a word too (możecie → możesz, kliknijcie →
# kliknij). Nouns in -cie (w formacie, kliknięcie, picie) have no such singular.
_PL_WY = {"jesteście", "wy", "was", "wam", "wami", "wasz", "wasza", "wasze", "waszego", "waszej", "waszemu", "waszym",
          "waszych", "waszymi", "waszą", "wasi"}
_PL_IMPERATIVE_ENDS = ("j", "rz", "sz", "cz", "ż", "ź", "ń", "l")
_PL_NOT_PLURAL = {"wreszcie", "nareszcie"}
_PL_PAST_PLURAL = re.compile(r"(li|ły)ście$")


def _pl_singular_of_plural(lw):
    """The singular forms that would make lw a 2nd person plural verb."""
    if len(lw) <= 4:
        return []
    out = []
    if lw.endswith("cie"):
        stem = lw[:-3]
        if len(stem) >= 3 or lw == "macie":
            out.append(stem + "sz")
        # The plural imperative: kliknij-cie, wybierz-cie, weź-cie, przestań-cie, pozwól-cie (karcie, punkcie
        # and babcie end otherwise; w mieście is no plural of mieś).
        if stem.endswith(_PL_IMPERATIVE_ENDS) and lw not in _PL_NOT_PLURAL:
            out.append(stem)
    return out


def pl_plural_you_candidates(text):
    """The words the spelling dictionary must judge to find the plural `wy` forms of a Polish text."""
    out = set()
    for w in words(text):
        lw = w.casefold()
        singular = _pl_singular_of_plural(lw)
        if singular:
            out.add(lw)
            out.update(singular)
    return out


def pl_plural_you(text, known):
    """The Polish 2nd person plural forms of text (pronouns and verbs); known(word) says whether the spelling
    dictionary accepts a lower-case word."""
    out = []
    for w in words(text):
        lw = w.casefold()
        if lw in _PL_WY:
            out.append(w)
        elif len(lw) > 6 and _PL_PAST_PLURAL.search(lw) and known(lw):
            out.append(w)
        elif known(lw) and any(known(s) for s in _pl_singular_of_plural(lw)):
            out.append(w)
    return out
