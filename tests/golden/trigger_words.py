#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Feeds the words that start the transfer rules through `pramik2-tool
translate` in both directions: each word alone, first and last in a
three-word utterance, and inside a short sentence. Every run must exit 0,
write nothing on standard error and print a line for every line it was given.

Usage: trigger_words.py TOOL PROGRAM_DIR

Built with the sanitizers, the same run reports any read outside a word's
text (a rule looking at a next word that is missing or one letter long, an
ending taken off a word no longer than itself).
"""
import subprocess
import sys

WORDS = [
    # meaning choice and source preparation
    "może", "Może", "drogi", "droga", "koło", "doma", "дома", "nim", "что", "čto", "будет", "budet",
    "będzie", "Weń", "weń", "kilku", "Państwo", "li", "ли",
    # word formation: endings alone and the words they derive
    "k", "ko", "ce", "kę", "naj", "ość", "ik", "ek", "owy", "by", "bym", "byście",
    "gdzieście", "tyś", "tym", "żeś", "domku", "domik", "zamkowego", "łatwiej", "najłatwiej",
    "słoneczko", "zielonością", "-ście", "m",
    # prepositions, numerals and pronouns
    "nado", "jego", "jej", "ich", "ego", "to", "Ci", "ci", "o", "z", "ze", "za", "s", "v",
    "do", "ta", "maja", "koleją żelazną", "железной дороге", "szybciej", "najbardziej",
    "w", "we", "na", "po", "prawie", "panie", "dzięki", "niczym", "tam", "go",
    "надо", "его", "её", "их", "о", "с", "со", "в", "во", "за", "по", "на", "под", "году", "все",
    # clause roles, negation and function words
    "nie", "ne", "tak", "czy", "który", "jaki", "wolno", "je", "raz", "im", "temu",
    "не", "так", "который", "какой", "раз", "им", "тому",
    # pair lexical rules, clock times and fixed terms
    "godzina", "godzinie", "piątej", "dwudziestej", "назад", "каждый", "среды", "всю", "телевизор",
    "качественно", "обсуждаться", "odlewnicza", "промышленное",
    # forms of address, reflexives, li, dropped pronouns
    "вы", "Вы", "ваш", "вашего", "себе", "собой", "я", "они", "только", "знаете", "читайте", "предлагать",
    # dropped subjects, forms of address, questions, reflexives
    "pan", "Pan", "pani", "Pani", "państwo", "państwa", "sam", "sama", "sobie", "siebie", "Czy", "kto",
    "czytam", "byłam", "nie widziałem go", "себе", "собой", "себя", "сам", "о себе",
    # everyday copula, adverb readings and price verbs
    "jest", "zimno", "jutro", "lat", "gdzie", "холодно", "стоит", "стоят", "была", "интересная",
] + [str(n) for n in range(1, 26)] + ["111"]
FILLER = {"pl-ru": ("dom", "stoi"), "ru-pl": ("дом", "стоит")}
    # the Russian source once more with a polite "vy" (a word is
# inserted) and "oni" translated as "one"
RUNS = [("pl-ru", []), ("ru-pl", []),
        ("ru-pl", ["--set", "RuZaimekVy=6", "--set", "RusGramZaimekOni=1"])]


def lines(direction):
    a, b = FILLER[direction]
    for word in dict.fromkeys(WORDS):
        yield word
        yield f"{word} {a} {b}"
        yield f"{a} {b} {word}"
        yield f"{a.capitalize()}, {word}."


def main():
    tool, program = sys.argv[1], sys.argv[2]
    failed = False
    for direction, settings in RUNS:
        given = list(lines(direction))
        run = subprocess.run([tool, "translate", "--dir", direction, "--program", program] + settings,
                             input="\n".join(given) + "\n", capture_output=True, text=True, timeout=600)
        got = run.stdout.rstrip("\n").split("\n")
        ok = run.returncode == 0 and not run.stderr.strip() and len(got) == len(given)
        print(f"{direction} {' '.join(settings)}: exit {run.returncode}, {len(got)} lines for {len(given)}"
              + ("" if ok else "  FAILED"))
        if run.stderr.strip():
            print(run.stderr[:4000])
        failed |= not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
