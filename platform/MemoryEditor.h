// SPDX-License-Identifier: GPL-3.0-or-later
// An editor without a window: the rich text, selection and state of an edit
// kept in memory. Tests drive the editor helpers, the formatting snapshot and
// the tracking maps through it, and a headless program can use it where a
// window would hold the text.
//
// Its geometry is a fixed grid: every character is 8 pixels wide, every line
// (paragraph) 16 pixels high, starting at the client origin.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Editor.h"

namespace pramik2 {

class MemoryEditor : public Editor {
  public:
    static constexpr int kCharWidth = 8;
    static constexpr int kLineHeight = 16;

    explicit MemoryEditor(EditKind kind = EditKind::UnicodeRich, int tag = 0);

    EditKind Kind() const override { return kind_; }
    int Tag() const override { return tag_; }
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
    void ReplaceSelection(std::string_view text) override;
    void ReplaceSelectionWide(std::u16string_view text) override;
    void SendChar(unsigned char byte) override;
    void SetSelectionCharset(int charset) override;
    void SetSelectionOffset(int twips) override;
    void SetSelectionAttributes(const EditTextAttributes& attributes) override;
    EditTextAttributes DefaultAttributes() const override { return default_; }
    std::uint32_t BackgroundColour() const override { return 0xFFFFFF; }
    void AppendLine(std::string_view text) override;
    std::uintptr_t ActiveKeyboardLayout() const override { return layout_; }
    void ActivateKeyboardLayout(std::uintptr_t layout) override {
        if (layout) layout_ = layout;
    }

    int TextLength() const override { return static_cast<int>(FullText().size()); }
    std::u16string TextRange(int start, int count) const override;
    std::string Text8() const override;
    void SetTextWide(std::u16string_view text) override;
    int SelStart() const override { return selStart_; }
    int SelLength() const override { return selLength_; }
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
    void BeginUpdate() override { ++updates_; }
    void EndUpdate() override {
        if (updates_ > 0) --updates_;
    }
    bool Modified() const override { return modified_; }
    void SetModified(bool modified) override { modified_ = modified; }
    void SetChangeListener(ChangeListener listener) override { listener_ = std::move(listener); }
    RichText Content() const override { return content_; }
    void SetContent(const RichText& content) override;
    void AddItem(std::u16string_view text) override;
    bool SetCell(int column, int row, std::u16string_view text) override;

    void SetDefaultAttributes(const EditTextAttributes& attributes) { default_ = attributes; }
    int UpdateDepth() const { return updates_; }
    // Lists and grids: the items and the cells (rows of columns).
    const std::vector<std::u16string>& Items() const { return items_; }
    const std::vector<std::vector<std::u16string>>& Cells() const { return cells_; }
    void SetGridSize(int columns, int rows);

  private:
    void Replace(int start, int count, std::u16string_view text);
    void ChangeSelection(const std::function<void(EditTextAttributes&)>& change);
    std::u16string FullText() const;

    EditKind kind_;
    int tag_;
    RichText content_;
    EditTextAttributes default_{"Arial", 10, 0, 0, 1};
    // What typing at an empty selection gives, when set on the caret.
    std::optional<EditTextAttributes> pending_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool readOnly_ = false;
    bool plain_ = false;
    bool modified_ = false;
    int updates_ = 0;
    std::uintptr_t layout_ = 0;
    ChangeListener listener_;
    std::vector<std::u16string> items_;
    std::vector<std::vector<std::u16string>> cells_;
};

} // namespace pramik2
