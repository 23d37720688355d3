// SPDX-License-Identifier: GPL-3.0-or-later
// Editor adapters over the Qt widgets: the rich editor (QTextEdit), the
// single-line edit (QLineEdit), the list box (QListWidget) and the string
// grid (QTableWidget). Each is a Unicode kind, so text always goes in as
// Unicode and the key-by-key typing of 8-bit edits never runs.
//
// The adapters do not own their widgets; the widget must outlive its
// adapter. Main thread only.
#pragma once

#include <QString>

#include <memory>

#include "platform/Editor.h"

class QTextEdit;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QTextCharFormat;

namespace pramik2 {

QString ToQString(std::u16string_view text);
std::u16string FromQString(const QString& text);

// Rich editor. Positions are those of the document (a paragraph break is
// one position) and every text handed out shows a break as CR.
class TextEditAdapter : public Editor {
  public:
    explicit TextEditAdapter(QTextEdit& edit, int tag = 0);
    ~TextEditAdapter() override;

    EditKind Kind() const override { return EditKind::UnicodeRich; }
    int Tag() const override { return tag_; }
    bool ReadOnly() const override;
    void SetReadOnly(bool readOnly) override;
    void ReplaceSelection(std::string_view text) override;
    void ReplaceSelectionWide(std::u16string_view text) override;
    void SendChar(unsigned char byte) override;
    void SetSelectionCharset(int charset) override;
    void SetSelectionOffset(int twips) override;
    void SetSelectionAttributes(const EditTextAttributes& attributes) override;
    EditTextAttributes DefaultAttributes() const override;
    std::uint32_t BackgroundColour() const override;
    void AppendLine(std::string_view text) override;
    std::uintptr_t ActiveKeyboardLayout() const override { return layout_; }
    void ActivateKeyboardLayout(std::uintptr_t layout) override {
        if (layout) layout_ = layout;
    }

    int TextLength() const override;
    std::u16string TextRange(int start, int count) const override;
    void SetTextWide(std::u16string_view text) override;
    int SelStart() const override;
    int SelLength() const override;
    void SetSelection(int start, int length) override;
    int Find(std::u16string_view text, int start, int length, unsigned options) const override;
    EditParagraphAttributes ParagraphAttributes() const override;
    void SetParagraphAttributes(const EditParagraphAttributes& attributes) override;
    EditTextAttributes SelectionAttributes() const override;
    unsigned SelectionConsistency() const override;
    std::vector<EditFormatRun> FormatRuns(int start, int length) const override;
    int CharAtPoint(int x, int y) const override;
    bool PlainTextMode() const override { return plain_; }
    void SetPlainTextMode(bool plain) override { plain_ = plain; }
    void BeginUpdate() override;
    void EndUpdate() override;
    bool Modified() const override;
    void SetModified(bool modified) override;
    void SetChangeListener(ChangeListener listener) override;
    RichText Content() const override;
    void SetContent(const RichText& content) override;

    QTextEdit& Widget() const { return edit_; }

  private:
    EditTextAttributes AttributesOf(const QTextCharFormat& format) const;
    void Changed(int position, int removed, int added);

    QTextEdit& edit_;
    int tag_;
    bool plain_ = false;
    int updates_ = 0;
    std::uintptr_t layout_ = 0;
    ChangeListener listener_;
    QString shadow_; // the text as it was before the last change
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

// Single-line edit: a Unicode plain edit.
class LineEditAdapter : public Editor {
  public:
    explicit LineEditAdapter(QLineEdit& edit, int tag = 0) : edit_(edit), tag_(tag) {}
    EditKind Kind() const override { return EditKind::UnicodePlain; }
    int Tag() const override { return tag_; }
    bool ReadOnly() const override;
    void SetReadOnly(bool readOnly) override;
    void ReplaceSelection(std::string_view text) override;
    void ReplaceSelectionWide(std::u16string_view text) override;
    void SendChar(unsigned char byte) override;
    void SetSelectionCharset(int) override {}
    void SetSelectionOffset(int) override {}
    void SetSelectionAttributes(const EditTextAttributes&) override {}
    EditTextAttributes DefaultAttributes() const override;
    std::uint32_t BackgroundColour() const override;
    void AppendLine(std::string_view text) override;
    std::uintptr_t ActiveKeyboardLayout() const override { return 0; }
    void ActivateKeyboardLayout(std::uintptr_t) override {}
    int TextLength() const override;
    std::u16string TextRange(int start, int count) const override;
    void SetTextWide(std::u16string_view text) override;
    int SelStart() const override;
    int SelLength() const override;
    void SetSelection(int start, int length) override;
    int CharAtPoint(int x, int y) const override;
    bool Modified() const override;
    void SetModified(bool modified) override;

  private:
    QLineEdit& edit_;
    int tag_;
};

// The common part of the list box and the grid: the user reads them, the
// program fills them item by item, and nothing is typed or formatted there.
class ItemViewAdapter : public Editor {
  public:
    explicit ItemViewAdapter(int tag) : tag_(tag) {}
    int Tag() const override { return tag_; }
    bool ReadOnly() const override { return true; }
    void SetReadOnly(bool) override {}
    void ReplaceSelection(std::string_view) override {}
    void ReplaceSelectionWide(std::u16string_view) override {}
    void SendChar(unsigned char) override {}
    void SetSelectionCharset(int) override {}
    void SetSelectionOffset(int) override {}
    void SetSelectionAttributes(const EditTextAttributes&) override {}
    std::uint32_t BackgroundColour() const override { return 0xFFFFFF; }
    void AppendLine(std::string_view) override {}
    std::uintptr_t ActiveKeyboardLayout() const override { return 0; }
    void ActivateKeyboardLayout(std::uintptr_t) override {}
    int TextLength() const override;

  private:
    int tag_;
};

// List box: its items are its lines.
class ListWidgetAdapter : public ItemViewAdapter {
  public:
    explicit ListWidgetAdapter(QListWidget& list, int tag = 0) : ItemViewAdapter(tag), list_(list) {}
    EditKind Kind() const override { return EditKind::UnicodeList; }
    EditTextAttributes DefaultAttributes() const override;
    std::u16string TextRange(int start, int count) const override;
    void SetTextWide(std::u16string_view text) override;
    void AddItem(std::u16string_view text) override;

  private:
    QListWidget& list_;
};

// String grid: rows are lines, cells split by TAB.
class TableWidgetAdapter : public ItemViewAdapter {
  public:
    explicit TableWidgetAdapter(QTableWidget& table, int tag = 0) : ItemViewAdapter(tag), table_(table) {}
    EditKind Kind() const override { return EditKind::UnicodeGrid; }
    EditTextAttributes DefaultAttributes() const override;
    std::u16string TextRange(int start, int count) const override;
    void AddItem(std::u16string_view text) override;
    bool SetCell(int column, int row, std::u16string_view text) override;

  private:
    QTableWidget& table_;
};

} // namespace pramik2
