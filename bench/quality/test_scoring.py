# SPDX-License-Identifier: GPL-3.0-or-later
"""The quality report's measures, the interface recipe's catalogue reader and the real-text recipe's page
reader, on small strings."""
import os
import struct
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "recipe"))
import interface  # noqa: E402
import realtext  # noqa: E402
import scoring  # noqa: E402


class ChrFTest(unittest.TestCase):
    def test_bounds(self):
        self.assertAlmostEqual(scoring.sentence_chrf("Kupiliśmy nową lodówkę.", "Kupiliśmy nową lodówkę."), 100.0)
        self.assertEqual(scoring.sentence_chrf("", "Kupiliśmy"), 0.0)
        self.assertEqual(scoring.sentence_chrf("abc", "xyz"), 0.0)

    def test_whitespace_does_not_count(self):
        self.assertAlmostEqual(scoring.sentence_chrf("Kupiliśmy  nową lodówkę", "Kupiliśmynową lodówkę"), 100.0)

    def test_corpus_sums_statistics_before_scoring(self):
        # A long perfect sentence outweighs a short wrong one: the corpus score is not the mean of the two.
        c = scoring.ChrF()
        long = "Biblioteka jest otwarta do ośmiu wieczorem."
        c.add(scoring.ChrF.stats(long, long))
        c.add(scoring.ChrF.stats("ab", "xy"))
        mean = (scoring.sentence_chrf(long, long) + scoring.sentence_chrf("ab", "xy")) / 2
        self.assertGreater(c.score(), mean)
        self.assertLess(c.score(), 100.0)

    def test_normalise_folds_yo_and_quotes(self):
        self.assertEqual(scoring.normalise("Ёж ещё «тут» „tu” ‘x’"), 'Еж еще "тут" "tu" \'x\'')


class GarbageTest(unittest.TestCase):
    def test_braces(self):
        cases = [
            # hyp, source, refs, (groups, first wrong, alternative right)
            ("w banku {bańce}.", "в банке.", ["w banku."], (1, 0, 0)),
            ("jest otworzona {otwarta}.", "открыта.", ["Jest otwarta."], (1, 1, 1)),
            ("Idę {jadę, chodzę} do domu.", "Иду домой.", ["Wracam do domu."], (1, 1, 0)),
            ("Plik {0} zapisany {zachowany}", "Файл {0} сохранён", ["Plik {0} zapisany"], (1, 0, 0)),
            ("Plik {0}", "Файл {0}", ["Plik {0}"], (0, 0, 0)),
        ]
        for hyp, src, refs, want in cases:
            with self.subTest(hyp=hyp):
                self.assertEqual(scoring.brace_choices(hyp, src, refs), want)

    def test_counters_count_only_what_the_source_lacks(self):
        cases = [
            ("Wczora szoł dożd′ ~x.", "Вчера шёл дождь.", "marks", 2),
            ("Użyj ~/.config ~/x", "Используйте ~/.config ~/x", "marks", 0),
            ("Tak , nie .", "Да, нет.", "space_before_punct", 2),
            ("Plik .txt ( a ) ...", "Файл .txt ( a ) ...", "space_before_punct", 0),
            ("Plik  zapisany  teraz", "Файл сохранён", "double_space", 2),
            ("Plik:  %s", "Файл:  %s", "double_space", 0),
        ]
        for hyp, src, key, want in cases:
            with self.subTest(hyp=hyp, key=key):
                self.assertEqual(scoring.garbage(hyp, src, [hyp], None)[key], want)

    def test_identifiers(self):
        cases = [
            ("%с на шпале", "%s na podkładzie", ["%s"]),
            ("от %1s %2s", "od %1$s %2$s", ["%1$s", "%2$s"]),
            ("Пасьянс ГНОМЭ", "Pasjans GNOME", ["GNOME"]),
            ("Otwórz /etc/fstab, zob. --help i %1", "Откройте /etc/fstab, см. --help и %1", []),
            ("Открыть LibreOffice (<b>{name}</b>)", "Otwórz LibreOffice (<b>{name}</b>)", []),
            ("Открыть (<b>имя</b>)", "Otwórz LibreOffice (<b>{name}</b>)", ["LibreOffice", "{name}"]),
            ("~аЗазнач частоты", "~aZaznacz częstotliwości", []),  # an accelerator, not a name
            ("Два %% и %d", "Dwa %% i %d", []),
            # a percent sign before a word is no placeholder; a space flag before a blank or the end is one
            ("столбцы % процессора", "kolumny % procesora", []),
            ("Занято %c", "Zajęto % d", ["% d"]),
            ("Смещение %c.", "Przesunięcie %- 5d.", ["%- 5d"]),
        ]
        for hyp, src, want in cases:
            with self.subTest(src=src):
                self.assertEqual(scoring.changed_identifiers(hyp, src), want)

    def test_identifiers_count_only_what_a_reference_carries(self):
        cases = [
            # a metavariable the reference translates is a word, not a name
            ("ПАЛАЧ: <значение>", "KAT: <wartość>", ["ПУТЬ: <значение>"], []),
            ("карты Сим и ТУК", "karty SIM i PUK", ["SIM-карты и PUK"], ["PUK", "SIM"]),
            # one reference carrying it is enough; a name twice in the source counts twice
            ("GNOME", "GNOME i GNOME", ["ГНОМ", "GNOME и GNOME"], ["GNOME"]),
            ("ГНОМ", "GNOME", [], ["GNOME"]),  # no reference: every identifier counts
        ]
        for hyp, src, refs, want in cases:
            with self.subTest(src=src):
                self.assertEqual(scoring.changed_identifiers(hyp, src, refs), want)
        self.assertEqual(scoring.garbage("карты Сим", "karty SIM", ["SIM-карты"], None)["identifiers_changed"], 1)
        self.assertEqual(scoring.garbage("ПАЛАЧ", "KAT", ["ПУТЬ"], None)["identifiers_changed"], 0)

    def test_misspelt_leaves_out_words_of_the_source(self):
        rejected = {"Xfce", "nowyj", "Nowyj"}
        self.assertEqual(scoring.misspelt("Nowyj panel Xfce", "Новый панель Xfce", rejected), ["Nowyj"])
        self.assertNotIn("misspelt", scoring.garbage("a", "b", ["a"], None))
        self.assertEqual(scoring.garbage("Nowyj Xfce", "Xfce", ["x"], rejected)["misspelt"], 1)


class RegisterTest(unittest.TestCase):
    # What hunspell would accept, as far as these sentences go.
    RU = {"нажми", "нажмите", "открой", "откройте", "если", "ключи", "мой", "мойте", "дай", "дайте", "выбери",
          "выберите", "синий", "файл", "три", "трите", "нашли", "нашлите"}
    PL = {"możecie", "możesz", "kliknijcie", "kliknij", "jesteście", "jesteś", "zrobiliście", "formacie", "forma",
          "kliknięcie", "picie", "pisz", "macie", "masz", "mieście", "mieś", "liście", "wybierz", "wybierzcie", "karcie", "kar", "wreszcie", "wresz"}

    def test_russian_informal_imperatives(self):
        known = self.RU.__contains__
        cases = [("Нажми кнопку и открой файл.", ["Нажми", "открой"]),
                 ("Нажмите кнопку и откройте файл.", []),
                 ("Если ключи в файле, выбери мой синий.", ["выбери"]),  # мой is a possessive
                 ("Дай!", ["Дай"]),
                 ("Мы нашли три файла.", [])]  # a past plural and a numeral
        for text, want in cases:
            with self.subTest(text=text):
                self.assertEqual(scoring.ru_informal_imperatives(text, known), want)
        self.assertLessEqual({"нажмите", "открой", "откройте"}, scoring.ru_informal_candidates("Нажми и открой"))

    def test_polish_plural_you(self):
        known = self.PL.__contains__
        cases = [("Możecie kliknąć, a wy kliknijcie.", ["Możecie", "wy", "kliknijcie"]),
                 ("Jesteście pewni, że zrobiliście to w formacie PDF?", ["Jesteście", "zrobiliście"]),
                 ("Kliknięcie i picie w mieście na liście.", []),
                 ("Wreszcie na karcie.", []),
                 ("Macie to, wybierzcie plik z waszego folderu.", ["Macie", "wybierzcie", "waszego"]),
                 ("Możesz kliknąć, wybierz plik.", [])]
        for text, want in cases:
            with self.subTest(text=text):
                self.assertEqual(scoring.pl_plural_you(text, known), want)
        self.assertLessEqual({"możecie", "możesz", "kliknijcie", "kliknij"},
                             scoring.pl_plural_you_candidates("Możecie? Kliknijcie."))

    def test_rejected_share_leaves_out_the_source(self):
        self.assertEqual(scoring.rejected_share("Otwórz plik Writer zakladkę", "Откройте файл Writer", {"Writer", "zakladkę"}),
                         (1, 4))


class RealTextTest(unittest.TestCase):
    PAGE = ("<html><body><h1 id=\"hd_id1\">Opcje</h1><p id=\"par_id2\" class=\"paragraph\">Wybierz "
            "<span class=\"switchinline\"><span hidden=\"true\"><span>LibreOffice - Preferencje</span></span>"
            "<span>Narzędzia - Opcje</span></span><br>  - Ładuj.</p><p id=\"par_id3\" class=\"code\">Dim a</p>"
            "<p id=\"par_id2\">Drugi raz</p><p class=\"embedded\">Bez id</p></body></html>")

    def test_page_items(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "x.html")
            with open(path, "w", encoding="utf-8") as f:
                f.write(self.PAGE)
            self.assertEqual(realtext.page_items(path), {
                ("hd_id1", 1): ("heading", "Opcje"),
                ("par_id2", 1): ("paragraph", "Wybierz Narzędzia - Opcje - Ładuj."),
                ("par_id2", 2): ("paragraph", "Drugi raz")})

    def test_usable(self):
        cases = [
            ("Kliknij przycisk OK, aby zamknąć okno.", "Нажмите кнопку OK, чтобы закрыть окно.", True),
            ("Kliknij przycisk OK.", "Нажмите OK.", False),                   # fewer than four words
            ("Click the OK button to close the window.", "Нажмите кнопку OK, чтобы закрыть окно.", False),
            ("Kliknij przycisk OK, aby zamknąć okno.", "Click the OK button to close the window.", False),
            ("Kliknij przycisk OK, aby zamknąć okno i zapisać wszystkie zmiany w dokumencie tekstowym.",
             "Нажмите OK и всё.", False),                                     # lengths too far apart
            ("Otwórz " + "plik " * 150, "Откройте " + "файл " * 150, False),  # too long
        ]
        for pl, ru, want in cases:
            with self.subTest(pl=pl[:40], ru=ru[:40]):
                self.assertEqual(realtext.usable(pl, ru), want)


def write_mo(path, entries, charset="UTF-8"):
    """A little-endian .mo file of {msgid: msgstr} (plus the header entry)."""
    entries = dict(entries)
    entries[""] = f"Content-Type: text/plain; charset={charset}\n"
    keys = sorted(entries)
    ids = [k.encode(charset) for k in keys]
    strs = [entries[k].encode(charset) for k in keys]
    n = len(keys)
    orig_at, trans_at = 28, 28 + 8 * n
    data_at = trans_at + 8 * n
    blob, orig, trans = b"", [], []
    for table, items in ((orig, ids), (trans, strs)):
        for s in items:
            table.append((len(s), data_at + len(blob)))
            blob += s + b"\0"
    head = struct.pack("<7I", 0x950412DE, 0, n, orig_at, trans_at, 0, 0)
    body = b"".join(struct.pack("<2I", *t) for t in orig + trans)
    with open(path, "wb") as f:
        f.write(head + body + blob)


class CatalogueTest(unittest.TestCase):
    def test_read_mo_contexts_and_plurals(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "x.mo")
            write_mo(path, {"Open": "Otwórz", "menu\x04File": "Plik", "%d file\0%d files": "%d plik\0%d pliki\0%d plików",
                            "Untranslated": ""})
            self.assertEqual(interface.read_mo(path),
                             {"Open": "Otwórz", "menu\x04File": "Plik", "%d file": "%d plik"})

    def test_usable(self):
        cases = [
            ("Open file", "Otwórz plik", "Открыть файл", True),
            ("_Open", "_Otwórz", "_Открыть", True),
            ("%s: %s", "%s: %s", "%s: %s", False),          # only placeholders
            ("%s (%d)", "%s (%d)", "%s (%d) шт", False),     # no word on the Polish side
            ("Line\nbreak", "Wiersz\nłamany", "Строка\nразрыв", False),
            ("Terminal", "Terminal", "Терминал", False),     # Polish a copy of the English
            ("Help", "Pomoc", "Help", False),                # Russian untranslated
            ("Files;Folders;", "Pliki;Katalogi;", "Файлы;Папки;", False),
            ("translator-credits", "Jan Kowalski", "Иван Иванов", False),
            ("x" * 201, "y" * 201, "я" * 201, False),
        ]
        for en, pl, ru, want in cases:
            with self.subTest(en=en):
                self.assertEqual(interface.usable(en, pl, ru), want)

    def test_heldout_domains(self):
        for domain, want in (("git", True), ("plpgsql-15", True), ("gtk20-properties", True), ("gtk30", False),
                             ("gitg", False), ("apt", True), ("aptitude", False)):
            with self.subTest(domain=domain):
                self.assertEqual(interface.heldout_domain(domain), want)


if __name__ == "__main__":
    unittest.main()
