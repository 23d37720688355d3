# SPDX-License-Identifier: GPL-3.0-or-later
"""The benchmark text of a language, repeated to a number of words."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def text_of(lang, words):
    """Whole paragraphs of bench/text/<lang>.txt, repeated until at least
    `words` words; returns the text and its word count."""
    with open(os.path.join(HERE, "text", lang + ".txt"), encoding="utf-8") as f:
        paragraphs = [p for p in f.read().split("\n") if p.strip()]
    out, count = [], 0
    while count < words:
        for p in paragraphs:
            out.append(p)
            count += len(p.split())
            if count >= words:
                break
    return "\n".join(out) + "\n", count
