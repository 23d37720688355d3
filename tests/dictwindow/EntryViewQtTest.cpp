// SPDX-License-Identifier: GPL-3.0-or-later
// An entry rendered into the window's real rich-text view: the text and
// the place of each stress mark are those of the renderer, letter for letter.
#include <QApplication>
#include <QTextBlock>
#include <QTextEdit>
#include <cstdlib>

#include <gtest/gtest.h>

#include "DictTestSupport.h"
#include "dictwindow/untEntryRenderer.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "platform/MemoryEditor.h"
#include "platform/qt/QtEditors.h"

using namespace pramik2;
using namespace pramik2::literals;

namespace {

class EntryView : public pramik2::test::DictionaryTest {
  protected:
    std::u16string Render(Editor& view, std::string_view line) {
        auto d = MakeMainFormatDictionary(kKindMain, kLangPolish, kLangRussian);
        TTransSlownikSlowo entry;
        entry.Parse(line, true, *d);
        TEditOutputSettings output;
        TEntryRenderer r(view, output, kLangPolish, kLangRussian);
        r.ShowEntry(entry, true);
        return view.Text();
    }
};

TEST_F(EntryView, StressMarksSitAfterTheirVowelsInTheQtView) {
    const std::string line = "iść _##5 idtí $po:za 5, vyhodít', polučát'sâ"_cp;
    MemoryEditor memory;
    const std::u16string expected = Render(memory, line);
    QTextEdit edit;
    TextEditAdapter adapter(edit);
    const std::u16string shown = Render(adapter, line);
    EXPECT_EQ(QString::fromStdU16String(shown).toStdString(),
              QString::fromStdU16String(expected).toStdString());
    const QString text = edit.toPlainText();
    // Every run is drawn unshaped: shaped, Qt puts the marks over other letters.
    for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            EXPECT_EQ(it.fragment().charFormat().fontStyleStrategy(), QFont::PreferNoShaping)
                << it.fragment().text().toStdString();
    if (const char* picture = std::getenv("PRAMIK2_ENTRY_PICTURE")) {
        edit.resize(500, 120);
        edit.show();
        QApplication::processEvents();
        edit.grab().save(QString::fromLocal8Bit(picture));
    }
    for (const char* word : {"идти\u0301", "выходи\u0301ть", "получа\u0301тьс\u044f"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " in " << text.toStdString();
}

} // namespace
