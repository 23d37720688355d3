# SPDX-License-Identifier: GPL-3.0-or-later
"""The LibreOffice extension driven for real: Writer and Calc documents are
translated in place through org.pramik2.translator: commands, with the test
dictionaries, and checked for their text, formatting and objects.

  office_tests.py --oxt FILE --work DIR GROUP...   (groups: writer calc run main damaged)

Prints each check; exits 1 when one fails."""
import argparse
import os
import sys
import threading
import time
import traceback

import uno
import unohelper
from com.sun.star.awt import XCallback
from com.sun.star.awt.FontWeight import BOLD, NORMAL
from com.sun.star.awt.FontSlant import ITALIC
from com.sun.star.text.ControlCharacter import PARAGRAPH_BREAK
from com.sun.star.util import CloseVetoException

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from office import Office, check, failures, finish, prop  # noqa: E402

RU = "Книга в столе."
PL = "Książka jest w stole."
def equal(got, expected, what):
    check(got == expected, "%s: %r%s" % (what, got, "" if got == expected else " (expected %r)" % (expected,)))


# ---- building Writer documents ----

def paragraphs(text):
    out = []
    items = text.createEnumeration()
    while items.hasMoreElements():
        item = items.nextElement()
        if item.supportsService("com.sun.star.text.Paragraph"):
            out.append(item)
    return out


def portions(paragraph):
    out = []
    items = paragraph.createEnumeration()
    while items.hasMoreElements():
        out.append(items.nextElement())
    return out


def writer_paragraphs(office, count, line):
    """A new document of count paragraphs, each the given line."""
    doc = office.new_document("swriter")
    text = doc.Text
    for i in range(count):
        if i:
            text.insertControlCharacter(text.getEnd(), PARAGRAPH_BREAK, False)
        text.insertString(text.getEnd(), line, False)
    return doc, text


def select_in(text, paragraph_start, offset, length):
    cursor = text.createTextCursorByRange(paragraph_start)
    cursor.goRight(offset, False)
    cursor.goRight(length, True)
    return cursor


def writer_sample(office):
    """Bold and italic words, a link, a bookmark, a footnote, a page-number
    field and a table, all around the sentence the test dictionary knows."""
    doc = office.new_document("swriter")
    text = doc.Text
    end = text.getEnd()
    text.insertString(end, RU + " " + RU, False)
    text.insertControlCharacter(text.getEnd(), PARAGRAPH_BREAK, False)
    text.insertString(text.getEnd(), RU, False)
    text.insertControlCharacter(text.getEnd(), PARAGRAPH_BREAK, False)
    text.insertString(text.getEnd(), RU, False)
    text.insertControlCharacter(text.getEnd(), PARAGRAPH_BREAK, False)
    text.insertString(text.getEnd(), RU + " Страница ", False)
    ps = paragraphs(text)
    # Paragraph 1: "столе" bold in the first sentence, the second sentence italic.
    select_in(text, ps[0].getStart(), 8, 5).CharWeight = BOLD
    select_in(text, ps[0].getStart(), 15, 14).CharPosture = ITALIC
    # Paragraph 2: a link on "Книга", a bookmark around "столе".
    select_in(text, ps[1].getStart(), 0, 5).HyperLinkURL = "https://example.org/kniga"
    mark = doc.createInstance("com.sun.star.text.Bookmark")
    mark.Name = "miejsce"
    text.insertTextContent(select_in(text, ps[1].getStart(), 8, 5), mark, True)
    # Paragraph 3: a footnote after the closing mark.
    note = doc.createInstance("com.sun.star.text.Footnote")
    text.insertTextContent(ps[2].getEnd(), note, False)
    note.setString(RU)
    # Paragraph 4: a page-number field at its end.
    field = doc.createInstance("com.sun.star.text.TextField.PageNumber")
    field.NumberingType = 4  # arabic
    field.SubType = uno.Enum("com.sun.star.text.PageNumberType", "CURRENT")
    text.insertTextContent(ps[3].getEnd(), field, False)
    # A table of one row.
    text.insertControlCharacter(text.getEnd(), PARAGRAPH_BREAK, False)
    table = doc.createInstance("com.sun.star.text.TextTable")
    table.initialize(1, 2)
    text.insertTextContent(text.getEnd(), table, False)
    table.getCellByName("A1").setString(RU)
    table.getCellByName("B1").setString(RU + " " + RU)
    # The header with a bold word, the footer with a link on the one-letter
    # word, a text frame with an italic word.
    style = doc.StyleFamilies.getByName("PageStyles").getByName(doc.Text.getStart().PageStyleName)
    style.HeaderIsOn = True
    style.FooterIsOn = True
    header, footer = style.HeaderText, style.FooterText
    header.setString(RU)
    select_in(header, header.getStart(), 0, 5).CharWeight = BOLD
    footer.setString(RU)
    select_in(footer, footer.getStart(), 6, 1).HyperLinkURL = "https://example.org/v"
    frame = doc.createInstance("com.sun.star.text.TextFrame")
    frame.Width, frame.Height = 6000, 2000
    text.insertTextContent(ps[3].getStart(), frame, False)
    frame.getText().setString(RU)
    select_in(frame.getText(), frame.getText().getStart(), 8, 5).CharPosture = ITALIC
    return doc


def text_portions(paragraph):
    return [(p.getString(), p) for p in portions(paragraph) if p.TextPortionType == "Text"]


def check_writer_sample(doc, label):
    text = doc.Text
    ps = paragraphs(text)
    equal(ps[0].getString(), PL + " " + PL, label + ": bold and italic paragraph")
    bold = [s for s, p in text_portions(ps[0]) if p.CharWeight == BOLD]
    equal(bold, ["stole"], label + ": the bold word alone is bold")
    italic = "".join(s for s, p in text_portions(ps[0]) if p.CharPosture == ITALIC)
    equal(italic.strip(), PL, label + ": the italic sentence stays italic")
    linked = [s for s, p in text_portions(ps[1]) if p.HyperLinkURL]
    equal(linked, ["Książka"], label + ": the link stays on its word")
    equal(ps[1].getString(), PL, label + ": linked paragraph")
    marks = doc.Bookmarks
    check(marks.hasByName("miejsce"), label + ": the bookmark is kept")
    if marks.hasByName("miejsce"):
        equal(marks.getByName("miejsce").getAnchor().getString(), "stole", label + ": the bookmark holds its word")
    equal(doc.Footnotes.getCount(), 1, label + ": footnotes")
    if doc.Footnotes.getCount():
        equal(doc.Footnotes.getByIndex(0).getString(), PL, label + ": the footnote is translated")
    kinds = [p.TextPortionType for p in portions(ps[2])]
    check("Footnote" in kinds, label + ": the footnote anchor stays in its paragraph " + str(kinds))
    fields = doc.TextFields.createEnumeration()
    count = 0
    while fields.hasMoreElements():
        fields.nextElement()
        count += 1
    equal(count, 1, label + ": fields")
    check(ps[3].getString().startswith(PL), label + ": the field's paragraph " + repr(ps[3].getString()))
    tables = doc.TextTables
    equal(tables.getCount(), 1, label + ": tables")
    if tables.getCount():
        table = tables.getByIndex(0)
        equal(table.getCellByName("A1").getString(), PL, label + ": table cell A1")
        equal(table.getCellByName("B1").getString(), PL + " " + PL, label + ": table cell B1")
    locales = {(p.CharLocale.Language) for s, p in text_portions(ps[0]) if s.strip()}
    equal(locales, {"pl"}, label + ": the language of the written text")

    style = doc.StyleFamilies.getByName("PageStyles").getByName(doc.Text.getStart().PageStyleName)
    header = paragraphs(style.HeaderText)[0]
    equal(header.getString(), PL, label + ": header")
    equal([s for s, p in text_portions(header) if p.CharWeight == BOLD], ["Książka"],
          label + ": the header's bold word alone is bold")
    equal({p.CharLocale.Language for s, p in text_portions(header) if s.strip()}, {"pl"},
          label + ": the header's language")
    footer = paragraphs(style.FooterText)[0]
    equal(footer.getString(), PL, label + ": footer")
    equal([s for s, p in text_portions(footer) if p.HyperLinkURL], ["w"],
          label + ": the link on a one-letter word stays on it")
    # Word's format brings the frame back as a text box: a shape with a frame.
    frames = [doc.TextFrames.getByIndex(i) for i in range(doc.TextFrames.getCount())]
    for i in range(doc.DrawPage.getCount()):
        shape = doc.DrawPage.getByIndex(i)
        if shape.getPropertySetInfo().hasPropertyByName("TextBox") and shape.TextBox:
            frames.append(shape.TextBoxContent)
    equal(len(frames), 1, label + ": text frames")
    if frames:
        inside = paragraphs(frames[0].getText())[0]
        equal(inside.getString(), PL, label + ": text frame")
        equal([s for s, p in text_portions(inside) if p.CharPosture == ITALIC], ["stole"],
              label + ": the frame's italic word alone is italic")


def group_writer(office, work):
    doc = writer_sample(office)
    office.dispatch(doc, "TranslateAll?dir=ru-pl")
    check_writer_sample(doc, "odt")

    # The same document through Word's format.
    doc = writer_sample(office)
    path = os.path.join(work, "sample.docx")
    doc.storeToURL(uno.systemPathToFileUrl(path), (prop("FilterName", "MS Word 2007 XML"),))
    doc.close(True)
    doc = office.load(path)
    office.dispatch(doc, "TranslateAll?dir=ru-pl")
    check_writer_sample(doc, "docx")
    doc.close(True)

    # Polish into Russian, after the options were asked for (a headless
    # office cancels the dialog at once): the request ends and the next runs.
    doc = office.new_document("swriter")
    doc.Text.setString("Jan mieszka w Krakowie.")
    office.dispatch(doc, "Options")
    office.dispatch(doc, "TranslateAll?dir=pl-ru")
    equal(doc.Text.getString(), "Ян мешка в Кракове.", "pl-ru")
    equal({p.CharLocale.Language for s, p in text_portions(paragraphs(doc.Text)[0])}, {"ru"}, "pl-ru language")
    doc.close(True)

    # A selection of two whole paragraphs: exactly their sentences.
    doc, text = writer_paragraphs(office, 4, RU + " " + RU)
    ps = paragraphs(text)
    chosen = text.createTextCursorByRange(ps[1].getStart())
    chosen.gotoRange(ps[2].getEnd(), True)
    doc.getCurrentController().select(chosen)
    office.dispatch(doc, "TranslateSelection?dir=ru-pl")
    equal([p.getString() for p in paragraphs(text)],
          [RU + " " + RU, PL + " " + PL, PL + " " + PL, RU + " " + RU], "selection of two paragraphs")
    doc.close(True)

    # 1,000 sentences, 250 of them with a bold word.
    doc, text = writer_paragraphs(office, 100, " ".join([RU] * 10))
    for i, p in enumerate(paragraphs(text)):
        for k in range(10):
            if (i * 10 + k) % 4 == 0:
                select_in(text, p.getStart(), k * 15 + 8, 5).CharWeight = BOLD
    started = time.monotonic()
    office.dispatch(doc, "TranslateAll?dir=ru-pl")
    seconds = time.monotonic() - started
    bold = 0
    plain_pl = True
    for p in paragraphs(text):
        for s, portion in text_portions(p):
            if portion.CharWeight == BOLD:
                bold += 1 if s == "stole" else 1000
        plain_pl = plain_pl and p.getString() == " ".join([PL] * 10)
    check(plain_pl, "1000 sentences translated")
    equal(bold, 250, "250 bold words kept")
    print("figure: 1000 sentences through Writer in %.2f s" % seconds, flush=True)
    doc.close(True)


def group_calc(office, work):
    doc = office.new_document("scalc")
    sheet = doc.Sheets.getByIndex(0)
    sheet.getCellByPosition(0, 0).setString(RU)
    sheet.getCellByPosition(0, 1).setValue(12.5)
    sheet.getCellByPosition(0, 2).setFormula("=SUM(A2:A2)")
    rich = sheet.getCellByPosition(1, 0)
    rich.setString(RU)
    cursor = rich.createTextCursor()
    cursor.gotoStart(False)
    cursor.goRight(8, False)
    cursor.goRight(5, True)
    cursor.CharWeight = BOLD
    sheet.getCellByPosition(2, 0).setString(RU)
    sheet.getCellByPosition(2, 3).setString(RU)
    # A cell of two lines: an italic word in the first, a bold one in the second.
    lines = sheet.getCellByPosition(3, 0)
    lines.setString(RU + "\n" + RU)
    for start, length, name, value in ((0, 5, "CharPosture", ITALIC), (len(RU) + 1 + 8, 5, "CharWeight", BOLD)):
        cursor = lines.createTextCursor()
        cursor.gotoStart(False)
        cursor.goRight(start, False)
        cursor.goRight(length, True)
        cursor.setPropertyValue(name, value)
    # A cell whose first word is a link.
    linked = sheet.getCellByPosition(4, 0)
    link = doc.createInstance("com.sun.star.text.TextField.URL")
    link.URL = "https://example.org/kniga"
    link.Representation = "Книга"
    linked.setString(RU[len("Книга"):])
    cursor = linked.createTextCursor()
    cursor.gotoStart(False)
    linked.insertTextContent(cursor, link, False)
    office.dispatch(doc, "TranslateAll?dir=ru-pl")
    equal(sheet.getCellByPosition(0, 0).getString(), PL, "calc text cell")
    equal(sheet.getCellByPosition(0, 1).getValue(), 12.5, "calc number")
    equal(sheet.getCellByPosition(0, 2).getFormula(), "=SUM(A2:A2)", "calc formula")
    rich = sheet.getCellByPosition(1, 0)  # a fresh view of the rewritten cell
    equal(rich.getString(), PL, "calc formatted cell")
    items = rich.getText().createEnumeration().nextElement().createEnumeration()
    bold = []
    while items.hasMoreElements():
        p = items.nextElement()
        if p.CharWeight == BOLD:
            bold.append(p.getString())
    equal(bold, ["stole"], "calc formatted cell keeps its bold word")
    lines = sheet.getCellByPosition(3, 0)
    equal(lines.getString(), PL + "\n" + PL, "calc cell of two lines")
    marked = []
    for line in paragraphs(lines.getText()):
        for p in portions(line):
            if p.CharPosture == ITALIC or p.CharWeight == BOLD:
                marked.append((p.getString(), p.CharPosture == ITALIC, p.CharWeight == BOLD))
    equal(marked, [("Książka", True, False), ("stole", False, True)],
          "calc cell of two lines keeps each line's formatted word")
    linked = sheet.getCellByPosition(4, 0)
    equal(linked.getString(), PL, "calc cell with a link")
    links = [p.TextField for p in portions(paragraphs(linked.getText())[0]) if p.TextPortionType == "TextField"]
    equal([(f.URL, f.Representation) for f in links], [("https://example.org/kniga", "Książka")],
          "calc cell keeps its link, showing the translation")

    # A whole column selected: only its cells in use are visited, quickly.
    for cell in ((0, 0), (1, 0), (2, 0), (2, 3)):
        sheet.getCellByPosition(*cell).setString(RU)
    doc.getCurrentController().select(sheet.getColumns().getByIndex(2))
    started = time.monotonic()
    office.dispatch(doc, "TranslateSelection?dir=ru-pl")
    seconds = time.monotonic() - started
    equal([sheet.getCellByPosition(c, r).getString() for c, r in ((0, 0), (1, 0), (2, 0), (2, 3))],
          [RU, RU, PL, PL], "a selected column translates its own cells only")
    check(seconds < 30, "a selected whole column takes %.2f s (the used rows only)" % seconds)

    # Cells per second.
    rows = 500
    data = tuple((RU, RU) for _ in range(rows))
    sheet.getCellRangeByPosition(0, 0, 1, rows - 1).setDataArray(data)
    started = time.monotonic()
    office.dispatch(doc, "TranslateAll?dir=ru-pl")
    seconds = time.monotonic() - started
    translated = sheet.getCellRangeByPosition(0, 0, 1, rows - 1).getDataArray()
    check(all(v == PL for row in translated for v in row), "%d text cells translated" % (2 * rows))
    print("figure: %d Calc cells in %.2f s" % (2 * rows, seconds), flush=True)
    doc.close(True)

    # A sheet over the cell limit (1,000 rows by 1,001 columns in use) is
    # refused with a message that says the limit and that nothing was done.
    doc = office.new_document("scalc")
    sheet = doc.Sheets.getByIndex(0)
    sheet.getCellByPosition(0, 0).setString(RU)
    sheet.getCellByPosition(1000, 999).setString(RU)
    office.dispatch(doc, "TranslateAll?dir=ru-pl")
    equal([sheet.getCellByPosition(0, 0).getString(), sheet.getCellByPosition(1000, 999).getString()], [RU, RU],
          "a sheet over the cell limit is left as it is")
    with open(os.path.join(office.work, "office.log"), encoding="utf-8", errors="replace") as log:
        said = log.read()
    check("ma 1 001 000 komórek, a naraz można przetłumaczyć najwyżej 1 000 000. Nic nie zostało przetłumaczone"
          in said, "a sheet over the cell limit says so")
    doc.close(True)


def group_run(office, work):
    """Close refused during a run; Stop ends it after the current sentence."""
    # Long enough that the run is still going when the close is tried, on a
    # fast machine too.
    doc, text = writer_paragraphs(office, 1000, " ".join([RU] * 10))
    done = threading.Event()

    def translate():
        try:
            office.dispatch(doc, "TranslateAll?dir=ru-pl")
        finally:
            done.set()

    worker = threading.Thread(target=translate)
    worker.start()
    first = paragraphs(text)[0]
    deadline = time.monotonic() + 60
    while not first.getString().startswith(PL) and time.monotonic() < deadline:
        time.sleep(0.01)
    refused = False
    try:
        doc.close(True)
    except CloseVetoException:
        refused = True
    check(refused and not done.is_set(), "closing during a run is refused")
    office.dispatch(doc, "Stop")
    worker.join(120)
    check(done.is_set(), "Stop ends the run")
    last = paragraphs(text)[-1].getString()
    equal(last, " ".join([RU] * 10), "after Stop the rest stays as it was")
    for p in paragraphs(text):
        s = p.getString()
        check(s.count(PL) + s.count(RU) == 10, "every sentence whole after Stop")
        break
    doc.close(True)


class OnMainThread(unohelper.Base, XCallback):
    """Runs a command on the office's main thread, as its menus do: the
    office calls notify there, and a call made from inside notify runs on
    that same thread."""

    def __init__(self, office, doc, command):
        self.office, self.doc, self.command = office, doc, command
        self.done = threading.Event()

    def notify(self, data):
        try:
            self.office.dispatch(self.doc, self.command)
        finally:
            self.done.set()


def group_main_thread(office, work):
    """A command from the office's own thread: the run serves the office's
    events meanwhile and ends; the document is translated."""
    doc, text = writer_paragraphs(office, 50, " ".join([RU] * 10))
    callback = OnMainThread(office, doc, "TranslateAll?dir=ru-pl")
    office.create("com.sun.star.awt.AsyncCallback").addCallback(callback, None)
    check(callback.done.wait(120), "a run on the office's main thread ends")
    equal({p.getString() for p in paragraphs(text)}, {" ".join([PL] * 10)}, "main thread run translated")
    doc.close(True)


def group_damaged(office, work):
    """A dictionary that did not load: the request says so in a message and
    leaves the document as it was, naming a missing main dictionary; once
    the files are whole again, the next request translates."""
    program = os.environ["PRAMIK2_PROGRAM_DIR"]
    main, index = os.path.join(program, "ruspol2.sg"), os.path.join(program, "rus2.so")
    doc = office.new_document("swriter")
    doc.Text.setString(RU)

    def said():
        with open(os.path.join(office.work, "office.log"), encoding="utf-8", errors="replace") as log:
            return log.read()

    os.rename(main, main + ".off")
    try:
        office.dispatch(doc, "TranslateAll?dir=ru-pl")
    finally:
        os.rename(main + ".off", main)
    equal(doc.Text.getString(), RU, "nothing translated without the main dictionary")
    check("Nie udało się wczytać słowników tłumacza." in said() and "ruspol2.sg" in said(),
          "a missing main dictionary is shown with its file's name")

    # The word-form index unreadable (the office runs as a user, not as root).
    mode = os.stat(index).st_mode
    os.chmod(index, 0)
    try:
        before = said().count("Nie udało się wczytać słowników tłumacza.")
        office.dispatch(doc, "TranslateAll?dir=ru-pl")
    finally:
        os.chmod(index, mode)
    equal(doc.Text.getString(), RU, "nothing translated without the word-form index")
    check(said().count("Nie udało się wczytać słowników tłumacza.") == before + 1,
          "an unreadable dictionary file is shown")

    office.dispatch(doc, "TranslateAll?dir=ru-pl")
    equal(doc.Text.getString(), PL, "translated once the files are whole again")
    doc.close(True)


GROUPS = {"writer": group_writer, "calc": group_calc, "run": group_run, "main": group_main_thread,
          "damaged": group_damaged}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--oxt", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("groups", nargs="+")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    office = Office(args.work, args.oxt)
    install = office.install()
    office.oxt = None
    print("figure: unopkg add took %.2f s" % install, flush=True)
    with office:
        for name in args.groups:
            try:
                GROUPS[name](office, args.work)
            except Exception:
                traceback.print_exc()
                failures.append(name + " raised")
    return finish()


if __name__ == "__main__":
    sys.exit(main())
